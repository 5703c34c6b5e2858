#pragma once

#include "core/modeleditor/ModellSatz.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// What the files of ModellSatz share; not for other modules.
namespace ModellSatzIntern {

inline const QString Tabelle = QStringLiteral("Modelle");

// A text as bound: never NULL, the columns hold the empty text.
QString textWert(const QString &s);
QString datumText(const QDateTime &d);

QString bildPrefix(int slot);
// A slot's two encodings and its path.
QStringList bildSpalten(int slot);
// What the editor compares its saves with: every column it may write, and the slots' pictures.
const QStringList &basisSpalten();

} // namespace ModellSatzIntern
