#pragma once

#include "framework/Datenbank.h"

#include <QString>
#include <QVariant>

// Helpers shared by the files of DBInterface; not for other modules.
namespace DBInterface::Intern {

// A text key as a bound value. A null QString would bind as SQL NULL and match nothing, so it
// goes out as the empty text, which is what the caller means.
inline QVariant Text(const QString &s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

// Runs a select and hands the row set back unchanged.
gb::RowSet Select(gb::Datenbank &db, const QString &sql, const QVariantList &params = {});

// Runs a statement, then the error routine (unless ohnePruefung).
void Execute(gb::Datenbank &db, const QString &sql, const QVariantList &params = {},
             bool ohnePruefung = false);

} // namespace DBInterface::Intern
