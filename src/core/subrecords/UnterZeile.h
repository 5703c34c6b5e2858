#pragma once

#include "core/queries/Abgleich.h"
#include "framework/Datenbank.h"

#include <QString>
#include <QVector>

#include <functional>
#include <utility>

// What the record computations of the decoder function, train membership and life-log editors
// share: one row of a model's sub-record table written in one transaction on the database
// given, with the checks every write makes inside it, and the change test of text columns.
// Every statement of a write goes to the database given, the look-up of the model's row too.
namespace UnterZeile {

enum class Ergebnis {
    Geschrieben,
    KeinSatz, // the row to update is gone (deleted meanwhile); nothing written
    KeinModell, // the model the row belongs to is gone; nothing written
    Konflikt, // another client changed a part this copy changed too; nothing written
};

// Columns with the values to write, in order; texts, or dates as the database stores them.
using Felder = QVector<std::pair<QString, QVariant>>;

// The note as the editors store it: the plain text and the RTF of the styled text, with the
// characters of code 255 taken out.
void NotizFelder(Felder &felder, const QString &plain, const QString &styled);
// Whether the note differs from the stored one's two columns. styledGeladen is the RTF the
// text area gave right after loading: a note stored as plain text only counts as unchanged
// while the area still gives that.
bool NotizGeaendert(const QString &plainGespeichert, const QString &styledGespeichert,
                    const QString &plain, const QString &styled, const QString &styledGeladen);

// Whether rows may be written for the model: it has its row, or it never had one (a model
// being inserted, whose editor may write its sub-records first) and was not deleted. A refused
// query throws gb::DBFehler.
bool ModellDa(gb::Datenbank &db, const QString &modellID);

// Inserts the row (ID, ModellID, then the fields) into a sub-record table ("Funktionen",
// "Zugbildung", "Lebenslauf"), then runs danach, in one transaction. KeinModell when the model
// is gone. A refused statement or commit throws gb::DBFehler with nothing written.
Ergebnis Einfuegen(gb::Datenbank &db, const QString &tabelle, const QString &id,
                   const QString &modellID, const Felder &felder,
                   const std::function<void()> &danach = {});
// Updates the row with that ID, then runs danach with the plan, in one transaction: the parts
// are decided against basis (see Abgleich) and the columns every write sets (immer) go with
// them. KeinSatz when the row is gone, KeinModell when its model is, Konflikt (with the
// conflicts) when another client changed a part this copy changed too; nothing is written
// then. After the commit basis holds what was written.
Ergebnis Aendern(gb::Datenbank &db, const QString &tabelle, const QString &id,
                 const QString &modellID, const Felder &immer, const QVector<Abgleich::Teil> &teile,
                 Abgleich::Basis &basis, QVector<Abgleich::Konflikt> *konflikte,
                 const std::function<void(const Abgleich::Plan &)> &danach = {});

} // namespace UnterZeile
