#include "core/db/Hilfsroutinen.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"

#include <QStringList>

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

bool istServer()
{
    return GlobaleDaten::DatenbankTyp > gb::DBTyp::SQLite;
}

// One above the largest leading whole number of a text column of Modelle. SQLite's cast takes
// the leading number of a text and 0 when there is none; PostgreSQL's would fail on such a
// text, so there the same number is cut out first. numeric keeps numbers of any length.
QString naechsteNummer(const QString &spalte)
{
    gb::Datenbank &db = GlobaleDaten::DB();
    const QString sql = db.IstPostgreSQL()
        ? QStringLiteral("SELECT max(cast(coalesce(substring(%1 from '^\\s*([-+]{0,1}[0-9]+)'), "
                         "CASE WHEN %1 IS NULL THEN NULL ELSE '0' END) as numeric))::text "
                         "FROM Modelle")
        : QStringLiteral("Select max( cast( %1 as integer)) from Modelle");
    gb::RowSet rs = db.SQLSelect(sql.arg(spalte));
    const QString max = rs.AfterLastRow() ? QString() : rs.Value(0).toString().trimmed();
    rs.Close();
    bool ok = false;
    const qint64 n = max.isEmpty() ? 0 : max.toLongLong(&ok);
    if (max.isEmpty() || (ok && n < std::numeric_limits<qint64>::max()))
        return QString::number(n + 1);
    if (max.startsWith(QLatin1Char('-')))
        return QStringLiteral("0"); // below -2^63: nothing a counter starts from
    // Beyond 64 bits the number is counted as the database holds it, in decimal digits.
    QString ziffern = max;
    int i = ziffern.size() - 1;
    while (i >= 0 && ziffern.at(i) == QLatin1Char('9'))
        ziffern[i--] = QLatin1Char('0');
    if (i < 0 || !ziffern.at(i).isDigit())
        ziffern.insert(i + 1, QLatin1Char('1'));
    else
        ziffern[i] = QChar(ziffern.at(i).unicode() + 1);
    return ziffern;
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
    if (!StringUtils::IstZahl(max))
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

QString GetNaechstSerienNr()
{
    if (!GlobaleDaten::VorEin || !GlobaleDaten::VorEin->GetAutoSeriennummer())
        return QString();
    return naechsteNummer(QStringLiteral("Seriennummer"));
}

QString GetNaechstSammlungsNr()
{
    if (!GlobaleDaten::VorEin || !GlobaleDaten::VorEin->GetAutoSammlungsnummer())
        return QString();
    return naechsteNummer(QStringLiteral("SammlungsNummer"));
}

} // namespace Hilfsroutinen
