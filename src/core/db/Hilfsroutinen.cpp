#include "core/db/Hilfsroutinen.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Uhr.h"

#include <QStringList>

#include <cmath>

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

bool istZahl(const QString &s)
{
    for (const QChar c : s) {
        if (!c.isDigit() && c != QLatin1Char('-'))
            return false;
    }
    return true;
}

bool istServer()
{
    return GlobaleDaten::DatenbankTyp > gb::DBTyp::SQLite;
}

} // namespace

void ErzeugeIDSequenz(gb::Datenbank &db)
{
    if (db.IstPostgreSQL())
        db.SQLExecute(QStringLiteral("CREATE SEQUENCE IF NOT EXISTS gb_unique_id MINVALUE 0 "
                                     "MAXVALUE 9223372036854775807 START 0"));
}

qint64 HebeServerMarke(gb::Datenbank &db, qint64 mindestens, bool neueID)
{
    // Databases made by this program have the sequence; an older one gets it here.
    if (db.SelectWert(QStringLiteral("SELECT to_regclass('gb_unique_id') IS NULL")).toBool())
        ErzeugeIDSequenz(db);
    db.SQLSelect(QStringLiteral("SELECT pg_advisory_lock(?)"), {IDSperre}).Close();
    qint64 marke = 0;
    const bool ok = db.Tolerant([&] {
        marke = db.SelectWert(QStringLiteral("SELECT setval('gb_unique_id', GREATEST((SELECT "
                                             "last_value FROM gb_unique_id) + ?, ?::bigint))"),
                              {neueID ? 1 : 0, mindestens})
                    .toLongLong();
    });
    const int code = db.ErrorCode();
    const QString message = db.ErrorMessage();
    db.SQLSelect(QStringLiteral("SELECT pg_advisory_unlock(?)"), {IDSperre}).Close();
    if (!ok)
        throw gb::DBFehler(code, message);
    return marke;
}

void GetMaxID(const QString &tabelle, double &zaehler)
{
    if (!seedTables().contains(tabelle) && !furtherTables().contains(tabelle))
        throw gb::DBFehler(-1, QStringLiteral("Unknown table: %1").arg(tabelle));
    gb::Datenbank &db = GlobaleDaten::DB();
    gb::RowSet rs = db.SQLSelect(QStringLiteral("select Max( ID) from ") + tabelle);
    const QString max = rs.AfterLastRow() ? QString() : rs.Value(0).toString().trimmed();
    rs.Close();
    if (!istZahl(max))
        return;
    bool ok = false;
    const double wert = max.toDouble(&ok);
    if (ok && wert > zaehler)
        zaehler = wert;
}

void LadeUniqueID(bool alleTabellen)
{
    const double boden = std::round(GetDatumHeute().toMSecsSinceEpoch() / 1000.0) + ZeitVersatz;
    if (GlobaleDaten::VorEin)
        GlobaleDaten::LastUniqueID = static_cast<qint64>(GlobaleDaten::VorEin->GetLastUniqueID());
    double zaehler = static_cast<double>(GlobaleDaten::LastUniqueID);
    if (zaehler < boden)
        zaehler = boden;
    if (GlobaleDaten::Datenbank && GlobaleDaten::Datenbank->IsOpen()) {
        for (const QString &t : seedTables())
            GetMaxID(t, zaehler);
        if (alleTabellen) {
            for (const QString &t : furtherTables())
                GetMaxID(t, zaehler);
        }
    }
    GlobaleDaten::LastUniqueID = static_cast<qint64>(zaehler);
}

void SpeichereUniqueID()
{
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetLastUniqueID(static_cast<double>(GlobaleDaten::LastUniqueID));
}

QString GetUniqueID()
{
    if (istServer()) {
        const qint64 vorher = GlobaleDaten::LastUniqueID;
        try {
            LadeUniqueID(false);
            gb::Datenbank &db = GlobaleDaten::DB();
            if (db.IstPostgreSQL()) {
                GlobaleDaten::LastUniqueID =
                    HebeServerMarke(db, GlobaleDaten::LastUniqueID + 1, true);
            } else {
                ++GlobaleDaten::LastUniqueID;
            }
        } catch (...) {
            GlobaleDaten::LastUniqueID = vorher;
            throw;
        }
        SpeichereUniqueID();
    } else {
        ++GlobaleDaten::LastUniqueID;
    }
    return QString::number(GlobaleDaten::LastUniqueID);
}

QDateTime GetDatumHeute()
{
    return Uhr::Jetzt();
}

QDateTime GetDatumUngueltig()
{
    return QDateTime(QDate(1715, 1, 1), QTime(0, 0));
}

bool IstDatum(const QDateTime &d)
{
    return d.isValid() && d.date().year() >= 1716;
}

qint64 Faktorisieren(qint64 n)
{
    qint64 f = 1;
    for (qint64 i = 0; i < n && i < 18; ++i)
        f *= 10;
    return f;
}

qint64 GetTargetOS()
{
    return 0;
}

} // namespace Hilfsroutinen
