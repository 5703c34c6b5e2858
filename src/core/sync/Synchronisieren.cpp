/*
 * Carries out the text commands of an exchange against one Zustand and answers each with a short
 * MML text, or with Fehler when it is refused or fails. Synchronisiere splits the command and
 * catches what is thrown, ausfuehren picks the work by name. TesteVerbindung sets the exchange's
 * stamp and AbgleichZeit the comparison time; until both have come, table commands are refused.
 * Rows of tables go on to GetTabelle and SetTabelle, while deletions are read, logged and applied
 * here.
 */
#include "core/sync/Synchronisieren.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/queries/DBInterface.h"
#include "core/sync/SyncKodierung.h"
#include "core/sync/SyncTabellen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"

#include <exception>

namespace Synchronisieren {

namespace {

std::function<void()> &aktualisierung()
{
    static std::function<void()> fn;
    return fn;
}

bool ist(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The deletion operation for a received table name; nullptr for a table not deleted here.
using Loeschen = void (*)(gb::Datenbank &, const QString &);
// Ties a table name as received to the spelling written to the log and the function that deletes
// one row by its ID.
struct Loeschziel
{
    const char *name;
    const char *logName;
    Loeschen fn;
};

const Loeschziel *loeschziel(const QString &tabelle)
{
    static const Loeschziel ziele[] = {
        {"Ersatzteile", "Ersatzteile", &DBInterface::DBDelErsatzteilID},
        {"Historie", "Historie", &DBInterface::DBDelHistorieID},
        {"Kategorie", "Kategorien", &DBInterface::DBDelKategorienID},
        {"Kategorien", "Kategorien", &DBInterface::DBDelKategorienID},
        {"Lebenslauf", "Lebenslauf", &DBInterface::DBDelLebenID},
        {"Modelle", "Modelle", &DBInterface::DBDelModellID},
        {"Vorgabewerte", "Vorgabewerte", &DBInterface::DBDelVorgabewerteID},
    };
    for (const Loeschziel &z : ziele) {
        if (ist(tabelle, z.name))
            return &z;
    }
    return nullptr;
}

// The command's database, open; none or a closed one is the error of no database.
gb::Datenbank &offen(const gb::DatenbankPtr &db)
{
    if (!db || !db->IsOpen())
        throw gb::KeineDatenbank();
    return *db;
}

QString ausfuehren(const gb::DatenbankPtr &db, Zustand &z, const QString &name,
                   QStringView parameter)
{
    if (ist(name, "TesteVerbindung")) {
        z.eingearbeitet = Hilfsroutinen::GetDatumHeute();
        return QStringLiteral("<MML><VerbindungOK></MML>");
    }
    if (ist(name, "GlobalReset")) {
        // Only the first character counts: "1" switches the reset on, "0" or an empty parameter
        // switches it off again. It holds for the later commands on the same Zustand.
        z.globalReset = parameter.startsWith(QLatin1Char('1'));
        return QStringLiteral("<MML><GlobalResetOK></MML>");
    }
    if (ist(name, "AbgleichZeit")) {
        // A transfer under way would otherwise go on with rows chosen by another comparison time.
        // Once dropped, a piecewise table answers without rows until a Get with Art "Start" reads
        // the IDs anew.
        z.DropCursors();
        z.letztAbgleich = SQLDate2Date(parameter.toString());
        return QStringLiteral("<MML><AbgleichZeitOK></MML>");
    }
    if (ist(name, "SetAktualisieren")) {
        BereinigeGeloescht(offen(db));
        GlobaleDaten::LeerePuffer();
        GesamtAktualisierung();
        return QStringLiteral("<MML><SetAktualisierenOK></MML>");
    }
    const bool get = name.startsWith(QLatin1String("Get"), Qt::CaseInsensitive);
    const bool set = name.startsWith(QLatin1String("Set"), Qt::CaseInsensitive);
    // Both prefixes are three characters long, so "GetModelle" gives "Modelle". For a name without
    // a prefix the result means nothing, and the check below turns it away.
    const QString tabelle = name.mid(3);
    const Tabelle *t = FindeTabelle(tabelle);
    const bool geloescht = ist(tabelle, "Geloescht");
    if ((!get && !set) || (!t && !geloescht))
        return Fehler;
    if (!z.Bereit()) {
        Debug::SchreibeDebug(QStringLiteral("Sync: %1 before the time exchange refused").arg(name));
        return Fehler;
    }
    // Cursors read from a database that has been replaced name rows of another catalogue.
    if (z.datenbank.lock() != db) {
        z.DropCursors();
        z.datenbank = db;
    }
    gb::Datenbank &offene = offen(db);
    // Has to return before the table branches: t may be null here, and they dereference it.
    if (geloescht)
        return get ? GetGeloescht(offene, z, true) : SetGeloescht(offene, z, parameter.toString());
    if (get)
        return GetTabelle(offene, *t, z, parameter.toString(), true, false);
    // Refused rows don't change the acknowledgement; their number only reaches the log.
    const Empfang e = SetTabelle(offene, *t, z, parameter);
    if (e.ungueltig > 0)
        Debug::SchreibeDebug(QStringLiteral("Sync: Set%1 wrote %2 rows, refused %3")
                                 .arg(t->name)
                                 .arg(e.geschrieben)
                                 .arg(e.ungueltig));
    return t->ack();
}

} // namespace

QString Synchronisiere(const gb::DatenbankPtr &db, Zustand &z, const QString &befehl)
{
    QString name;
    const QStringView parameter = TeileParameter(QStringView(befehl), name);
    // A failure becomes Fehler for the phone and its cause goes to the log. What the command had
    // already changed in z stays changed.
    try {
        return ausfuehren(db, z, name, parameter);
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(QStringLiteral("Sync: %1 failed: %2").arg(name, e.message()));
    } catch (const std::exception &e) {
        Debug::SchreibeDebug(
            QStringLiteral("Sync: %1 failed: %2").arg(name, QString::fromLocal8Bit(e.what())));
    }
    return Fehler;
}

// With a global reset the whole deletion log goes out, otherwise what DBSelGeloeschtDatum selects
// for the comparison time. A row holding a marker is left out, since it would break the markup.
// Without wrap the bare rows come back, and an empty text means there were none.
QString GetGeloescht(gb::Datenbank &db, const Zustand &z, bool wrap)
{
    gb::RowSet rs = z.globalReset
        ? DBInterface::DBSelGeloescht(db)
        : DBInterface::DBSelGeloeschtDatum(
            db, z.letztAbgleich.value_or(Hilfsroutinen::GetDatumUngueltig()));
    QString text;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const QString id = rs.Text(QStringLiteral("LoeschID"));
        const QString tabelle = rs.Text(QStringLiteral("LoeschTabelle"));
        if (HaeltMarker(id) || HaeltMarker(tabelle))
            continue;
        if (!text.isEmpty())
            text += Zeile;
        text += Date2SQLDate(rs.Date(QStringLiteral("LoeschDatum"))) + Spalte + id + Spalte
            + tabelle;
    }
    rs.Close();
    return wrap ? MML(text) : text;
}

QString SetGeloescht(gb::Datenbank &db, const Zustand &z, const QString &zeilen)
{
    Q_UNUSED(z)
    const QString ack = QStringLiteral("<MML><SetGeloeschtOK></MML>");
    if (zeilen.isEmpty())
        return ack;
    gb::Transaktion tx(db);
    bool fehler = false;
    int abgelehnt = 0;
    for (const QString &zeile : TeileAn(zeilen, Zeile)) {
        const QStringList f = TeileAn(zeile, Spalte);
        // A row that isn't exactly date, ID and table is passed over without being counted as
        // refused.
        if (f.size() != 3)
            continue;
        const QDateTime datum = SQLDate2Date(f.at(0));
        // Unescaped before the check below, so that GueltigeID judges the characters that are
        // really stored.
        const QString id = StringUtils::ConvertFromXML(f.at(1));
        const QString tabelle = StringUtils::ConvertFromXML(f.at(2));
        const Loeschziel *ziel = loeschziel(tabelle);
        // A table name travels back to the phone unescaped: held to an ID's characters.
        if (!GueltigeID(id) || (!ziel && !GueltigeID(tabelle))) {
            ++abgelehnt;
            continue;
        }
        if (!db.Tolerant([&] {
                if (!ziel) {
                    // Nothing to delete here (decoder functions, say), but the log keeps it.
                    DBInterface::SetDelTableEmpfangen(db, tabelle, id, datum);
                    return;
                }
                // Logged under the table's own spelling and with the received date: a row for
                // "kategorie" is entered as "Kategorien".
                DBInterface::SetDelTable(db, QString::fromLatin1(ziel->logName), id, datum);
                ziel->fn(db, id);
            })) {
            // The first failing row ends the loop, but the rows before it are still committed
            // below. The phone gets Fehler all the same, because the error is thrown after the
            // commit.
            fehler = true;
            break;
        }
    }
    if (abgelehnt > 0)
        Debug::SchreibeDebug(
            QStringLiteral("Sync: SetGeloescht refused %1 rows (table or ID)").arg(abgelehnt));
    // Kept before the commit, which may replace the database's last error with its own outcome.
    const int code = db.ErrorCode();
    const QString meldung = db.ErrorMessage();
    if (!tx.Commit())
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
    if (fehler)
        throw gb::DBFehler(code, meldung);
    return ack;
}

void BereinigeGeloescht(gb::Datenbank &db)
{
    // The limit is midnight at the start of the same day last year: on 15 June, entries up to the
    // end of 14 June of the year before go, and those of the 15th stay.
    const QDate grenze = Hilfsroutinen::GetDatumHeute().addYears(-1).date();
    db.TryExecute(QStringLiteral("delete from Geloescht where LoeschDatum < ?"),
                  {gb::DatumText(QDateTime(grenze, QTime(0, 0)))});
}

void SetzeGesamtAktualisierung(std::function<void()> fn)
{
    // Replaces the callback set before; an empty function switches the refresh off, as
    // GesamtAktualisierung then does nothing.
    aktualisierung() = std::move(fn);
}

void GesamtAktualisierung()
{
    if (aktualisierung())
        aktualisierung()();
}

} // namespace Synchronisieren
