#pragma once

#include "core/sync/SyncZustand.h"
#include "framework/Datenbank.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

// The synchronised tables, one descriptor each, and the engine that sends and receives their
// rows. Every table (the six side tables and the models) is a row of one table; the engine
// reads the descriptor to know the fields, their order and their encodings. The engine works on
// the database it is given, which the command's start takes (the dispatcher, the sync file).
namespace Synchronisieren {

// How a field goes out.
enum class Aus {
    Text,      // the stored text, NULL as empty
    Ganz,      // the column read as a whole number
    Gleit,     // the column read as a double, shortest exact form
    Datum,     // a date text
    Flag,      // "1" / "0"
    Kategorie, // "-undefined-" for empty
    Bild,      // the picture text of the group named in extra
    BildDatum, // the group's change date, now when NULL
    Geaendert, // the change date the selection used
    GeaendertGespeichert, // the stored change date, no date when NULL
};

// How a received field is written.
enum class Ein {
    Schluessel, // the ID
    Verweis,    // the ID of another row: empty or a valid ID, taken as received
    Text,       // character references converted
    Ganz,       // cut toward zero, within the column's range
    Betrag,     // an amount in minor units, within the range every way in holds
    Gleit,
    Datum,
    Flag,
    Kategorie,
    Vorgabe,    // a preset reference corrected for the kind in extra
    Bild,       // the picture text of the group in extra, applied after the row is saved
};

struct Feld
{
    QString spalte; // column; for a picture field the group prefix
    Aus aus;
    Ein ein;
    QString extra; // preset kind
    QVariant neuOhne; // written into a new row when the received layout lacks the field
};

struct Tabelle
{
    QString name;        // "Ersatzteile": the commands Get/Set + name and the file section
    QString tabelle;     // the database table
    QString ordnung;     // ORDER BY of the getter
    QVector<Feld> felder;
    QVector<int> anzahlen; // the field counts a received row may have
    bool stueckweise = false; // answered in pieces through a cursor
    // The picture step stamps the row's change date with the exchange's time stamp and takes
    // the received picture date as its incorporation date (life log), not the other way.
    bool bildStempelAlsGeaendert = false;
    QVector<std::pair<QString, QVariant>> immer; // columns set on every received row
    QVector<std::pair<QString, QVariant>> neu;   // columns set on a new row only
    QString ack() const { return QStringLiteral("<MML><Set") + name + QStringLiteral("OK></MML>"); }
};

// The seven tables in the order of the sync file's sections.
const QVector<Tabelle> &Tabellen();
// The table of that name (case ignored), or nullptr.
const Tabelle *FindeTabelle(const QString &name);

// Where sent rows go: appended to an answer, or written to a file as they come.
struct Ausgabe
{
    std::function<void(const QString &teil)> schreibe;
    qint64 laenge = 0;
    bool leer = true;
    int uebersprungen = 0; // rows kept back because a text holds a marker
    void Anhaengen(const QString &teil)
    {
        schreibe(teil);
        laenge += teil.size();
        leer = false;
    }
};

// A piece is closed after the row that takes it beyond this many characters.
constexpr qint64 StueckGrenze = 20000;

// Sends the rows of the table that the changed-row rule selects. Without pieces (ganz) every
// row goes out; with pieces the cursor of the state is opened (start) or continued, and the
// result tells whether more rows follow.
enum class Rest { Fertig, Weiter };
Rest Sende(gb::Datenbank &db, const Tabelle &t, Zustand &z, Ausgabe &aus, bool ganz, bool start);

// The rows of a getter as one text, and the answer for the phone.
QString GetTabelle(gb::Datenbank &db, const Tabelle &t, Zustand &z, const QString &parameter,
                   bool wrap, bool ganz);

// Writes the received rows in one transaction, a savepoint per row. Returns the number of
// rows written; a row the database refuses ends the command (the rows before stay) with a
// gb::DBFehler.
struct Empfang
{
    int geschrieben = 0;
    int ungueltig = 0; // well-formed but with a value the exchange refuses
    QStringList abgelehnt; // the IDs of those rows
    QVector<std::pair<QString, QString>> ohneBild; // ID and group of a picture that is none
};
Empfang SetTabelle(gb::Datenbank &db, const Tabelle &t, const Zustand &z, QStringView zeilen);

// Whether SetTabelle takes the received row (split into its fields) for its ID and values;
// the preset references, which it corrects, are not looked at.
bool PruefeZeile(const Tabelle &t, const QList<QStringView> &felder, QString &grund);

// The pieces of a long command received so far (puffer, without the markup of the pieces):
// the pictures of its complete rows are decoded and encoded now, on every core, while the
// phone sends the rest. With ende, the command is whole and its last row is taken too; its
// SetTabelle then takes the pictures from there. Only rows as SetTabelle will split them are
// looked at; what it refuses is never stored. The pictures are encoded as db keeps them; none
// are started without a database, and those started for another one are dropped.
void LiesVoraus(const gb::DatenbankPtr &db, Zustand &z, const QString &puffer, bool ende);

// The preset reference to store for a received value of that kind.
QString KorrigiereVorgabewert(gb::Datenbank &db, const QString &wert, const QString &art);

// Raises the record-ID counter (and a server's shared mark) above received numeric IDs.
void HebeIDMarke(gb::Datenbank &db, const QStringList &ids);

} // namespace Synchronisieren
