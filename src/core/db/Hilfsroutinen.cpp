#include "core/db/Hilfsroutinen.h"

#include "core/db/Dialekt.h"
#include "core/db/Schreibschutz.h"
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

bool ausSpeicher = false;

// Whether the program's open database takes its IDs from a server's mark.
bool istServer()
{
    return !ausSpeicher && GlobaleDaten::Datenbank && GlobaleDaten::Datenbank->IsOpen()
        && Dialekt::IstServer(*GlobaleDaten::Datenbank);
}

// Where the IDs for a connection come from. The connection written to decides, not the kind
// alone, which outlives a closed server and names it while a local file is being made.
enum class Quelle { Server, Datei, Speicher };

Quelle quelleFuer(const gb::Datenbank *db)
{
    // A database being made on a connection of its own: nobody else uses it yet.
    if (!db || db != GlobaleDaten::Datenbank.get() || !db->IsOpen())
        return Quelle::Speicher;
    if (Dialekt::IstDatei(*db))
        return Quelle::Datei;
    // A server database whose kind is not set yet is still being made; its mark is raised
    // once it is complete.
    return istServer() ? Quelle::Server : Quelle::Speicher;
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

// The stored counter of a local file, read and raised inside the write transaction: two
// copies of the program on one file (one that slipped past the lock file) never hand out the
// same ID. Returns the new ID, at least mindestens.
qint64 hebeDateiZaehler(gb::Datenbank &db, qint64 mindestens, qint64 schritt = 1)
{
    const QVariantList schluessel {QStringLiteral("LastUniqueID"), 1};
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

// GetMaxID for several tables in one statement: on a server each statement waits for an
// answer.
void maxIDs(const QStringList &tabellen, double &zaehler)
{
    QStringList teile;
    for (const QString &t : tabellen) {
        if (!seedTables().contains(t) && !furtherTables().contains(t))
            throw gb::DBFehler(-1, QStringLiteral("Unknown table: %1").arg(t));
        teile << QStringLiteral("(select Max( ID) from %1)").arg(t);
    }
    gb::RowSet rs = GlobaleDaten::DB().SQLSelect(QStringLiteral("select ")
                                                 + teile.join(QStringLiteral(", ")));
    for (int i = 0; !rs.AfterLastRow() && i < tabellen.size(); ++i) {
        const QString max = rs.Value(i).toString().trimmed();
        bool ok = false;
        const double wert = StringUtils::IstZahl(max) ? max.toDouble(&ok) : 0;
        if (ok && wert > zaehler)
            zaehler = wert;
    }
    rs.Close();
}

} // namespace

void LadeUniqueID(bool alleTabellen)
{
    const double boden = std::round(GetDatumHeute().toMSecsSinceEpoch() / 1000.0) + ZeitVersatz;
    if (GlobaleDaten::VorEin)
        GlobaleDaten::LastUniqueID = static_cast<qint64>(GlobaleDaten::VorEin->GetLastUniqueID());
    double zaehler = static_cast<double>(GlobaleDaten::LastUniqueID);
    if (zaehler < boden)
        zaehler = boden;
    if (GlobaleDaten::Datenbank && GlobaleDaten::Datenbank->IsOpen()) {
        QStringList tabellen = seedTables();
        if (alleTabellen)
            tabellen += furtherTables();
        try {
            maxIDs(tabellen, zaehler);
        } catch (const gb::DBFehler &e) {
            // A damaged key index: a read-only run takes no new record IDs.
            if (!Schreibschutz::Schaden(e))
                throw;
            Debug::SchreibeDebug(QStringLiteral("Record-ID counter not checked: ") + e.message());
        }
    }
    GlobaleDaten::LastUniqueID = static_cast<qint64>(zaehler);
}

void SpeichereUniqueID()
{
    if (!GlobaleDaten::VorEin)
        return;
    double wert = static_cast<double>(GlobaleDaten::LastUniqueID);
    // What another copy stored, or handed out through the server's mark, is never lowered.
    wert = std::max(wert, GlobaleDaten::VorEin->GetLastUniqueID());
    if (istServer() && GlobaleDaten::Datenbank
        && Dialekt::HatSequenzen(GlobaleDaten::Datenbank->Typ())) {
        try {
            wert = std::max(wert, static_cast<double>(HebeServerMarke(
                                      *GlobaleDaten::Datenbank, GlobaleDaten::LastUniqueID)));
        } catch (const gb::DBFehler &e) {
            Debug::SchreibeDebug(e.message());
        }
    }
    GlobaleDaten::VorEin->SetLastUniqueID(wert);
}

IDsAusSpeicher::IDsAusSpeicher()
    : m_vorher(ausSpeicher)
{
    ausSpeicher = true;
}

IDsAusSpeicher::~IDsAusSpeicher()
{
    ausSpeicher = m_vorher;
}

QString GetUniqueID()
{
    return GetUniqueID(GlobaleDaten::Datenbank.get());
}

QString GetUniqueID(gb::Datenbank *db)
{
    switch (quelleFuer(db)) {
    case Quelle::Server: {
        const qint64 vorher = GlobaleDaten::LastUniqueID;
        try {
            LadeUniqueID(false);
            if (Dialekt::HatSequenzen(db->Typ())) {
                // The sequence alone makes the ID unique: no row is written, so no client
                // waits on another's open transaction.
                GlobaleDaten::LastUniqueID =
                    HebeServerMarke(*db, GlobaleDaten::LastUniqueID + 1, true);
            } else {
                ++GlobaleDaten::LastUniqueID;
            }
        } catch (...) {
            GlobaleDaten::LastUniqueID = vorher;
            throw;
        }
        break;
    }
    case Quelle::Datei:
        GlobaleDaten::LastUniqueID = hebeDateiZaehler(*db, GlobaleDaten::LastUniqueID + 1);
        break;
    case Quelle::Speicher:
        ++GlobaleDaten::LastUniqueID;
        break;
    }
    return QString::number(GlobaleDaten::LastUniqueID);
}

QStringList GetUniqueIDs(int anzahl)
{
    return GetUniqueIDs(GlobaleDaten::Datenbank.get(), anzahl);
}

QStringList GetUniqueIDs(gb::Datenbank *db, int anzahl)
{
    QStringList ids;
    if (anzahl <= 0)
        return ids;
    switch (quelleFuer(db)) {
    case Quelle::Server: {
        const qint64 vorher = GlobaleDaten::LastUniqueID;
        try {
            LadeUniqueID(false);
            if (Dialekt::HatSequenzen(db->Typ()))
                GlobaleDaten::LastUniqueID = HebeServerMarkeUm(
                    *db, GlobaleDaten::LastUniqueID + anzahl, anzahl);
            else
                GlobaleDaten::LastUniqueID += anzahl;
        } catch (...) {
            GlobaleDaten::LastUniqueID = vorher;
            throw;
        }
        break;
    }
    case Quelle::Datei:
        GlobaleDaten::LastUniqueID
            = hebeDateiZaehler(*db, GlobaleDaten::LastUniqueID + anzahl, anzahl);
        break;
    case Quelle::Speicher:
        GlobaleDaten::LastUniqueID += anzahl;
        break;
    }
    for (qint64 id = GlobaleDaten::LastUniqueID - anzahl + 1; id <= GlobaleDaten::LastUniqueID;
         ++id)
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
