#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

namespace gb {
class Datenbank;
class Transaktion;
} // namespace gb

// What the sub-record editors' records share: the values every written row gets, the commit
// that reports a refused one, dates as the date fields show them, and the preset texts of one
// list build.
namespace UnterSatz {

// A text column's value: the empty text, never NULL.
QString Text(const QString &s);
// Eingearbeitet of a row written here, and Geaendert: now.
QString Ungueltig();
QString Jetzt();
// Commits; a refused commit (also a server's ROLLBACK answer) throws gb::DBFehler after the
// transaction was rolled back.
void Commit(gb::Transaktion &t, gb::Datenbank &db);
// A stored date as the date field shows it: empty for no date and years before 1716.
QString DatumText(const QDateTime &d);

// The RTF a text area gives for a stored note (plain text, stored RTF), so that a stored note
// compares equal to the same note shown; without one the stored RTF is compared as it is.
using StyledNorm = std::function<QString(const QString &plain, const QString &styled)>;
// Whether the shown RTF differs from the stored note.
bool StyledGeaendert(const QString &plain, const QString &styled, const QString &gezeigt,
                     const StyledNorm &norm);

// Preset texts by ID, each read once per object.
class VorgabeTexte
{
public:
    QString Text(const QString &id);

private:
    QHash<QString, QString> m_texte;
};

} // namespace UnterSatz
