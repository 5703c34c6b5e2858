#include "core/dbbase/Hilfsroutinen.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Hilfsroutinen {

namespace {

// Seconds between 1904-01-01 and 1970-01-01: the counter's time floor keeps the epoch of the
// program's first databases.
constexpr qint64 ZeitVersatz = 2082848400;

// The advisory lock under which server clients raise the shared ID mark.
constexpr qint64 IDSperre = 0x47424944; // "GBID"

const QStringList &seedTables()
{
    static const QStringList t{QStringLiteral("Eingearbeitet"), QStringLiteral("Ersatzteile"),
                               QStringLiteral("Funktionen"),    QStringLiteral("Geloescht"),
                               QStringLiteral("Historie"),      QStringLiteral("Lebenslauf"),
                               QStringLiteral("Modelle"),       QStringLiteral("Zugbildung")};
    return t;
}

const QStringList &furtherTables()
{
    static const QStringList t{QStringLiteral("Dokumente"), QStringLiteral("ListenAusgabe"),
                               QStringLiteral("Vorgabewerte")};
    return t;
}

// Where the IDs of a database come from.
enum class Quelle { Server, Datei, Speicher };

Quelle quelleFuer(const gb::Datenbank &db)
{
    if (db.IDZaehler().ausSpeicher || !db.IsOpen())
        return Quelle::Speicher;
    if (Dialekt::IstDatei(db))
        return Quelle::Datei;
    return Dialekt::IstServer(db) ? Quelle::Server : Quelle::Speicher;
}

// The row of the settings table that holds a database's stored counter.
const QVariantList &zaehlerZeile()
{
    static const QVariantList z {QStringLiteral("LastUniqueID"), 1};
    return z;
}

// One above the largest leading whole number of each of the text columns of Modelle, all read
// in one pass over the table.
QStringList naechsteNummern(gb::Datenbank &db, const QStringList &spalten)
{
    gb::RowSet rs
        = db.SQLSelect(Dialekt::MaxFuehrendeZahlen(db, spalten, QStringLiteral("Modelle")));
    QStringList naechste;
    for (int i = 0; i < spalten.size(); ++i)
        naechste << PlusEins(rs.AfterLastRow() ? QString() : rs.Value(i).toString().trimmed());
    rs.Close();
    return naechste;
}

// The stored counter, read and raised inside the write transaction: two copies of the program
// on one file (one that slipped past the lock file) never hand out the same ID. Returns the
// new ID, at least mindestens; with schritt 0 the larger of mindestens and the stored counter,
// which it then holds.
qint64 hebeGespeichert(gb::Datenbank &db, qint64 mindestens, qint64 schritt)
{
    const QVariantList &schluessel = zaehlerZeile();
    gb::Transaktion tx(db);
    // The first write takes the file's write lock: until this transaction ends no other
    // connection can raise the counter, so what the select reads stays true.
    db.SQLExecute(QStringLiteral("UPDATE Voreinstellung SET Wert = Wert "
                                 "WHERE Feld = ? AND Nummer = ?"),
                  schluessel);
    const QVariant gespeichert = db.SelectWert(
        QStringLiteral("SELECT Wert FROM Voreinstellung WHERE Feld = ? AND Nummer = ?"),
        schluessel);
    qint64 id = mindestens;
    bool ok = false;
    const double zahl = gespeichert.toString().toDouble(&ok);
    // A block of schritt IDs ends here: all of them above the stored counter.
    if (ok && std::isfinite(zahl) && zahl + static_cast<double>(schritt) > static_cast<double>(id))
        id = static_cast<qint64>(zahl) + schritt;
    const QString wert = QString::number(id);
    if (gespeichert.isValid()) {
        db.SQLExecute(QStringLiteral("UPDATE Voreinstellung SET Wert = ? "
                                     "WHERE Feld = ? AND Nummer = ?"),
                      {wert, schluessel.at(0), schluessel.at(1)});
    } else {
        db.InsertRecord(QStringLiteral("Voreinstellung"),
                        {{QStringLiteral("Feld"), schluessel.at(0)},
                         {QStringLiteral("Nummer"), schluessel.at(1)},
                         {QStringLiteral("Wert"), wert}});
    }
    if (!tx.Commit())
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
    // The settings cache must not keep the row as it was.
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->VergissFeld(QStringLiteral("LastUniqueID"));
    return id;
}

} // namespace

void ErzeugeIDSequenz(gb::Datenbank &db)
{
    if (Dialekt::HatSequenzen(db.Typ()))
        db.SQLExecute(Dialekt::ErzeugeSequenz(QStringLiteral("gb_unique_id")));
}

qint64 HebeServerMarke(gb::Datenbank &db, qint64 mindestens, bool neueID)
{
    return HebeServerMarkeUm(db, mindestens, neueID ? 1 : 0);
}

qint64 HebeServerMarkeUm(gb::Datenbank &db, qint64 mindestens, qint64 schritt)
{
    // Databases made by this program have the sequence; an older one gets it here.
    if (db.SelectWert(QStringLiteral("SELECT to_regclass('gb_unique_id') IS NULL")).toBool())
        ErzeugeIDSequenz(db);
    db.SQLSelect(QStringLiteral("SELECT pg_advisory_lock(?)"), {IDSperre}).Close();
    qint64 marke = 0;
    const bool ok = db.Tolerant([&] {
        marke = db.SelectWert(QStringLiteral("SELECT setval('gb_unique_id', GREATEST((SELECT "
                                             "last_value FROM gb_unique_id) + ?, ?::bigint))"),
                              {schritt, mindestens})
                    .toLongLong();
    });
    const int code = db.ErrorCode();
    const QString message = db.ErrorMessage();
    db.SQLSelect(QStringLiteral("SELECT pg_advisory_unlock(?)"), {IDSperre}).Close();
    if (!ok)
        throw gb::DBFehler(code, message);
    return marke;
}

namespace {

// A counter as a number: 0 for none, and for a text that is no whole number.
double alsZahl(const QVariant &wert)
{
    const QString text = wert.toString().trimmed();
    bool ok = false;
    const double zahl = StringUtils::IstZahl(text) ? text.toDouble(&ok) : 0;
    return ok && std::isfinite(zahl) ? zahl : 0;
}

// Raises zaehler to the largest ID of each table and, with gespeichert, to the stored counter,
// all read in one statement: on a server each statement waits for an answer.
void hoechste(gb::Datenbank &db, const QStringList &tabellen, bool gespeichert, double &zaehler)
{
    QStringList teile;
    for (const QString &t : tabellen) {
        if (!seedTables().contains(t) && !furtherTables().contains(t))
            throw gb::DBFehler(-1, QStringLiteral("Unknown table: %1").arg(t));
        teile << QStringLiteral("(select Max( ID) from %1)").arg(t);
    }
    QVariantList werte;
    if (gespeichert) {
        teile << QStringLiteral("(select Wert from %1 where Feld = ? and Nummer = ? limit 1)")
                     .arg(Dialekt::Einstellungen(db));
        werte = zaehlerZeile();
    }
    gb::RowSet rs
        = db.SQLSelect(QStringLiteral("select ") + teile.join(QStringLiteral(", ")), werte);
    for (int i = 0; !rs.AfterLastRow() && i < teile.size(); ++i)
        zaehler = std::max(zaehler, alsZahl(rs.Value(i)));
    rs.Close();
}

// Raises db's counter to the time floor and to what db holds. A damaged key index leaves it
// as it is: a read-only run takes no new record IDs.
void lade(gb::Datenbank &db, bool alleTabellen, bool gespeichert)
{
    gb::Datenbank::Zaehler &z = db.IDZaehler();
    const double boden = std::round(GetDatumHeute().toMSecsSinceEpoch() / 1000.0) + ZeitVersatz;
    double zaehler = std::max(static_cast<double>(z.letzte), boden);
    if (db.IsOpen()) {
        QStringList tabellen = seedTables();
        if (alleTabellen)
            tabellen += furtherTables();
        try {
            hoechste(db, tabellen, gespeichert, zaehler);
        } catch (const gb::DBFehler &e) {
            if (!Schreibschutz::Schaden(e))
                throw;
            Debug::SchreibeDebug(QStringLiteral("Record-ID counter not checked: ") + e.message());
        }
    }
    z.letzte = static_cast<qint64>(zaehler);
    z.geladen = true;
}

} // namespace

void LadeUniqueID(gb::Datenbank &db, bool alleTabellen)
{
    lade(db, alleTabellen, true);
}

void SpeichereUniqueID(gb::Datenbank &db)
{
    // A damaged file open read-only keeps what this run counted in memory.
    if (!db.IsOpen() || Schreibschutz::Aktiv(db))
        return;
    qint64 wert = db.IDZaehler().letzte;
    if (Dialekt::IstServer(db) && Dialekt::HatSequenzen(db.Typ())) {
        try {
            wert = std::max(wert, HebeServerMarke(db, wert));
        } catch (const gb::DBFehler &e) {
            Debug::SchreibeDebug(e.message());
        }
    }
    const bool ok = db.Tolerant([&] {
        // A counter stored as it is, or higher (another copy's), is not written again: a quit
        // then writes nothing into a file used before.
        const QVariant gespeichert
            = db.SelectWert(QStringLiteral("SELECT Wert FROM %1 WHERE Feld = ? AND Nummer = ?")
                                .arg(Dialekt::Einstellungen(db)),
                            zaehlerZeile());
        if (alsZahl(gespeichert) < static_cast<double>(wert))
            hebeGespeichert(db, wert, 0);
    });
    if (!ok)
        Debug::DBErrorDebug(&db);
}

void HebeUniqueID(gb::Datenbank &db, qint64 mindestens)
{
    gb::Datenbank::Zaehler &z = db.IDZaehler();
    z.letzte = std::max(z.letzte, mindestens);
    if (Dialekt::IstServer(db) && Dialekt::HatSequenzen(db.Typ()))
        HebeServerMarke(db, mindestens);
}

IDsAusSpeicher::IDsAusSpeicher(gb::Datenbank &db)
    : m_db(db)
    , m_vorher(db.IDZaehler().ausSpeicher)
{
    db.IDZaehler().ausSpeicher = true;
}

IDsAusSpeicher::~IDsAusSpeicher()
{
    m_db.IDZaehler().ausSpeicher = m_vorher;
}

QString GetUniqueID(gb::Datenbank &db)
{
    return GetUniqueIDs(db, 1).constFirst();
}

QStringList GetUniqueIDs(gb::Datenbank &db, int anzahl)
{
    QStringList ids;
    if (anzahl <= 0)
        return ids;
    gb::Datenbank::Zaehler &z = db.IDZaehler();
    const qint64 vorher = z.letzte;
    try {
        switch (quelleFuer(db)) {
        case Quelle::Server:
            // The counter that this copy keeps is only the floor: the mark decides.
            lade(db, false, !z.geladen);
            z.letzte = Dialekt::HatSequenzen(db.Typ())
                ? HebeServerMarkeUm(db, z.letzte + anzahl, anzahl)
                : z.letzte + anzahl;
            break;
        case Quelle::Datei:
            if (!z.geladen)
                lade(db, false, true);
            z.letzte = hebeGespeichert(db, z.letzte + anzahl, anzahl);
            break;
        case Quelle::Speicher:
            if (!z.geladen)
                lade(db, false, true);
            z.letzte += anzahl;
            break;
        }
    } catch (...) {
        z.letzte = vorher;
        throw;
    }
    for (qint64 id = z.letzte - anzahl + 1; id <= z.letzte; ++id)
        ids << QString::number(id);
    return ids;
}

QString PlusEins(const QString &zahl)
{
    bool ok = false;
    const qint64 n = zahl.isEmpty() ? 0 : zahl.toLongLong(&ok);
    if (zahl.isEmpty() || (ok && n < std::numeric_limits<qint64>::max()))
        return QString::number(n + 1);
    if (zahl.startsWith(QLatin1Char('-')))
        return QStringLiteral("0"); // below -2^63: nothing a counter starts from
    // Beyond 64 bits the number is counted as the database holds it, in decimal digits.
    QString ziffern = zahl;
    int i = ziffern.size() - 1;
    while (i >= 0 && ziffern.at(i) == QLatin1Char('9'))
        ziffern[i--] = QLatin1Char('0');
    if (i < 0 || !ziffern.at(i).isDigit())
        ziffern.insert(i + 1, QLatin1Char('1'));
    else
        ziffern[i] = QChar(ziffern.at(i).unicode() + 1);
    return ziffern;
}

namespace {

// The numbers asked for whose setting is on; the others stay empty.
NaechsteNummern nummern(gb::Datenbank &db, bool serie, bool sammlung)
{
    Voreinstellungen *v = GlobaleDaten::VorEin;
    serie = serie && v && v->GetAutoSeriennummer();
    sammlung = sammlung && v && v->GetAutoSammlungsnummer();
    QStringList spalten;
    if (serie)
        spalten << QStringLiteral("Seriennummer");
    if (sammlung)
        spalten << QStringLiteral("SammlungsNummer");
    if (spalten.isEmpty())
        return {};
    const QStringList n = naechsteNummern(db, spalten);
    return {serie ? n.front() : QString(), sammlung ? n.back() : QString()};
}

} // namespace

NaechsteNummern GetNaechsteNummern(gb::Datenbank &db)
{
    return nummern(db, true, true);
}

QString GetNaechstSerienNr(gb::Datenbank &db)
{
    return nummern(db, true, false).serie;
}

QString GetNaechstSammlungsNr(gb::Datenbank &db)
{
    return nummern(db, false, true).sammlung;
}

} // namespace Hilfsroutinen
