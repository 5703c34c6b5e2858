#pragma once

#include "core/queries/Abgleich.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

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

// ---- A save beside other clients' writes (see Abgleich) ---------------------------------------

// A text column as a part of its own: changed when the shown text differs from the loaded one.
Abgleich::Teil TextTeil(const QString &schluessel, const QString &spalte, const QString &geladen,
                        const QString &gezeigt);
// The note (Textfeld and TextStyled) as one part, "Text" like its text area, written as the
// editors store it.
Abgleich::Teil NotizTeil(bool eigen, const QString &plain, const QString &styled);
// One update of a sub-record's row inside the caller's transaction: the row read and locked,
// each part decided against basis and, while none is in conflict, the parts to write written in
// one statement with the columns every write sets (immer). A part written by a routine of its
// own (selbst) is the caller's to write. Nothing when the row is gone; a plan with conflicts
// wrote nothing.
std::optional<Abgleich::Plan> SchreibeTeile(gb::Datenbank &db, const QString &tabelle,
                                            const QString &id,
                                            const QVector<std::pair<QString, QVariant>> &immer,
                                            const QVector<Abgleich::Teil> &teile,
                                            const Abgleich::Basis &basis);
// A part's values as its editor shows them, joined by " / ": presets as their text in db, dates
// in the date format, amounts as money, the note by its text; empty for a picture.
QString Anzeige(gb::Datenbank &db, const QString &tabelle, const QStringList &spalten,
                const Abgleich::Stand &werte);

// Preset texts of one database by ID, each read once per object.
class VorgabeTexte
{
public:
    explicit VorgabeTexte(gb::Datenbank &db)
        : m_db(db)
    {
    }
    QString Text(const QString &id);

private:
    gb::Datenbank &m_db;
    QHash<QString, QString> m_texte;
};

} // namespace UnterSatz
