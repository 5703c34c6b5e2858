#pragma once

#include "core/schema/DBSchemaNummer.h"
#include "framework/Datenbank.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// The rescue of a damaged local file: everything it still holds read into a new file, as a
// recovery tool reads a damaged file, table by table without the indexes, from both ends of a
// table and across the pages that cannot be read, a row whose picture cannot be read with its
// other columns. The new file has the program's schema and its own indexes, built from the
// rows; it is checked whole before it counts as done. The damaged file is only read.
namespace Rettung {

// What a rescue made of a damaged file.
struct Bericht
{
    // The new file holds what could be read, is sound and is a database of the program.
    bool ok = false;
    QString fehler; // why there is none, in the user's words
    QString details; // the library's words
    // What the new file holds.
    qint64 modelle = 0;
    qint64 eintraege = 0; // history entries
    qint64 ersatzteile = 0;
    qint64 bilder = 0; // stored pictures, of models, life-log entries and documents
    // What could not be read, as far as the file's indexes still tell it: models by what
    // tells them apart (class, label, item number), a model read in part with what it lacks,
    // and the other records counted by kind, one line each.
    QStringList modelleFehlend;
    QStringList modelleTeilweise;
    QStringList sonstFehlend;
    // What a model read in part lacks: its pictures (1 to 4) whose bytes are lost, and the rest
    // as its line names it (fields, records), in that order after its name.
    struct Mangel
    {
        QString name;
        QList<int> bilder;
        QStringList sonst;
    };
    // Of each model of modelleTeilweise, by its ID: what its line names (MangelZeile).
    QHash<QString, Mangel> mangelJeModell;
    // The models whose pictures (or those of their life-log entries and documents) are in the
    // new file as they were read though their decoder finds them damaged, one line each, with
    // which: they are kept, since what they still show may be all there is of them.
    QStringList bilderBeschaedigt;
    // The schema number could not be read: the file's tables are this program's, so it was
    // taken as this program's.
    bool schemaGeschaetzt = false;
    // Stopped on request (Stand::Halt): nothing was made.
    bool angehalten = false;

    // Everything was read whole: nothing is missing, and no picture is kept damaged.
    bool AllesGelesen() const
    {
        return modelleFehlend.isEmpty() && modelleTeilweise.isEmpty() && sonstFehlend.isEmpty()
            && bilderBeschaedigt.isEmpty();
    }
};

// How far a rescue is, and its stop: the rescue runs on any thread, and whoever waits for it
// reads the one and asks for the other from its own.
class Stand
{
public:
    // Asks the rescue to stop at its next row; it then makes nothing.
    void Halt() { m_halt.store(true); }
    bool Angehalten() const { return m_halt.load(); }
    // 0 to 1000.
    int Promille() const { return m_promille.load(); }

    // The rescue's side: how far it is, of how much. schritt, where set, runs on the rescue's
    // thread after each move.
    void Setze(qint64 wert, qint64 maximum);
    std::function<void(int promille)> schritt;

private:
    std::atomic<bool> m_halt {false};
    std::atomic<int> m_promille {0};
};

// What the new file is for: a database to go on with, which has to outlast a power cut once the
// rescue says it is done, or a copy that only this run reads and that goes with it.
enum class Zweck { Datenbank, Kopie };

// Reads the damaged file quelle into the new file ziel, which must not exist. On failure or a
// stop ziel is removed again. It touches nothing of the program's own state (no window, no open
// database), so it may run on a worker; stand, where given, tells how far it is and stops it.
Bericht Rette(const QString &quelle, const QString &ziel, Stand *stand = nullptr,
              Zweck zweck = Zweck::Datenbank);

// What the pages of a file that the library refuses say of it (RettungErkennung.cpp), read as
// the rescue reads them: whether it is a database of this program (its header, its list of
// tables, and the schema row of its settings or every table of the program column for column)
// and the schema number that row holds (SchemaUnbekannt where it cannot be read). Only the list
// of tables and the settings' pages are read.
struct Erkennung
{
    bool programm = false;
    qint64 schema = DBAktualisieren::SchemaUnbekannt;
};
Erkennung Erkenne(const QString &pfad);

// Removes a file that a rescue made, with the library's files beside it.
void Entferne(const QString &datei);

// What could not be read and the pictures kept though damaged, one line each, in the user's
// words; empty when everything was read whole (Bericht::AllesGelesen).
QString Fehlend(const Bericht &b);

// The line of a model read in part (Bericht::modelleTeilweise): its name and what it lacks, the
// pictures da aside (held by other means); empty when it lacks nothing else.
QString MangelZeile(const Bericht::Mangel &m, const QList<int> &da = {});

// How a model is told apart: its class (Baureihe) and label, with its item number; "^1" the ID
// where none of them is set.
QString ModellName(const QString &baureihe, const QString &aufschrift, const QString &artikelNummer,
                   const QString &id);

// --- Texts ----------------------------------------------------------------------------------

QString ResFortschritt(const QString &kommentar = QString());
// "^1" the file.
QString ResNichtLesbar(const QString &kommentar = QString());
// "^1" the file.
QString ResAnderesSchema(const QString &kommentar = QString());
QString ResNichtGeschrieben(const QString &kommentar = QString());
// The new file could not be made for a cause other than the disk or the folder.
QString ResBibliothekFehler(const QString &kommentar = QString());
// "^1" models, "^2" history entries, "^3" spare parts, "^4" pictures.
QString ResEnthaelt(const QString &kommentar = QString());
QString ResFehlendModelle(const QString &kommentar = QString());
QString ResTeilweiseModelle(const QString &kommentar = QString());
QString ResFehlendSonst(const QString &kommentar = QString());
QString ResBeschaedigteBilder(const QString &kommentar = QString());
// "^1" the number of the picture.
QString ResBildBeschaedigt(const QString &kommentar = QString());
// "^1" how many, "^2" the kind of record.
QString ResBilderBeschaedigt(const QString &kommentar = QString());
// "^1" the item number.
QString ResArtikelNummer(const QString &kommentar = QString());
// "^1" the model's ID.
QString ResOhneNamen(const QString &kommentar = QString());
// "^1" the number of the picture.
QString ResBild(const QString &kommentar = QString());
// "^1" how many.
QString ResFelder(const QString &kommentar = QString());
// "^1" how many, "^2" the kind of record.
QString ResAnzahl(const QString &kommentar = QString());
// "^1" the kind of record.
QString ResUnbekannt(const QString &kommentar = QString());
QString ResUnbenannt(const QString &kommentar = QString());
QString ResAusIndex(const QString &kommentar = QString());

} // namespace Rettung
