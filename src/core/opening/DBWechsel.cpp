#include "core/opening/DBWechsel.h"
#include "core/opening/DBWechselServer.h"

#include "core/dbbase/DBSperre.h"
#include "core/dbbase/DBStoerung.h"
#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/opening/DBAktualisierenPruefung.h"
#include "core/opening/DBAnlegenDialog.h"
#include "core/opening/DBPruefung.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Verbindungsfelder.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBAktualisieren.h"
#include "core/schema/DBAnlegen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <utility>

namespace DBWechsel {

namespace {

Oberflaeche oberflaeche;
// The values of the last login whose connection failed: the next login offers them again
// while the connection fields go on describing the database in use.
std::optional<ServerDaten> letzterVersuch;

// Everything a switch changes, to put back when it fails.
struct Zustand
{
    gb::DatenbankPtr db;
    int typ = 0;
    QString pfad;
    ServerDaten server;
};

Zustand merke()
{
    return {GlobaleDaten::OffeneDatenbank(), GlobaleDaten::DatenbankTyp,
            GlobaleDaten::DatenbankPfad, AusVerbindungsfeldern()};
}

// A failed attempt: the previous database stays the open one and the fields describe it again;
// what was entered is kept for the next login.
void scheitert(const Zustand &vorher, const gb::DatenbankPtr &neu)
{
    const ServerDaten eingegeben = AusVerbindungsfeldern();
    if (neu && neu != vorher.db)
        neu->Close();
    GlobaleDaten::SetzeOffeneDatenbank(vorher.db);
    GlobaleDaten::DatenbankTyp = vorher.typ;
    GlobaleDaten::DatenbankPfad = vorher.pfad;
    InVerbindungsfelder(vorher.server);
    letzterVersuch = eingegeben;
}

void geglueckt(const Zustand &vorher)
{
    letzterVersuch.reset();
    // The connection file names the new database at once: after a crash the next start opens
    // it instead of asking again.
    Voreinstellungen::Speichern();
    // The previous connection is closed here, not left to whoever still holds it.
    if (vorher.db && vorher.db != GlobaleDaten::OffeneDatenbank())
        vorher.db->Close();
}

void meldeFehler(const gb::DBFehler &e)
{
    DBStoerung::Melde(ResWechselFehler(), e);
}

void schliesseFenster()
{
    if (oberflaeche.FensterSchliessen)
        oberflaeche.FensterSchliessen();
}

void aktualisiere()
{
    if (!Beendet() && oberflaeche.Aktualisiere)
        oberflaeche.Aktualisiere();
}

bool login()
{
    return oberflaeche.ServerEingabe && oberflaeche.ServerEingabe();
}

bool warServer(const Zustand &z)
{
    return Dialekt::IstServer(z.typ) && !Dialekt::Abgeloest(z.typ) && !z.server.host.isEmpty()
        && !z.server.name.isEmpty();
}

// A new local file in the save dialog, created and opened. On failure the previous database
// stays open and the path names it again.
bool neueLokaleDatei(const Zustand &vorher)
{
    bool ok = false;
    try {
        GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
        ok = DBAnlegen::DBAnlegen(gb::DBTyp::SQLite);
    } catch (const gb::DBFehler &e) {
        meldeFehler(e);
    }
    // The copy window still sees the previous kind.
    GlobaleDaten::DatenbankTyp = vorher.typ;
    if (Beendet())
        return false;
    if (!ok) {
        GlobaleDaten::SetzeOffeneDatenbank(vorher.db);
        GlobaleDaten::DatenbankPfad = vorher.pfad;
        return false;
    }
    if (warServer(vorher) && oberflaeche.KopiereDBLokal)
        oberflaeche.KopiereDBLokal();
    GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
    geglueckt(vorher);
    return true;
}

// A new server database: the login, the connection and the tables. On failure the previous
// database stays open.
bool neuerServer(const Zustand &vorher)
{
    if (!login())
        return false;
    gb::DatenbankPtr neu = VerbindeServer();
    if (!neu) {
        scheitert(vorher, neu);
        return false;
    }
    GlobaleDaten::SetzeOffeneDatenbank(neu);
    bool ok = false;
    try {
        ok = DBAnlegen::DBAnlegen(neu.get(), gb::DBTyp::PostgreSQL);
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
        Hooks::Message(DBAnlegen::ResAnlegeFehler());
    }
    if (Beendet())
        return false;
    if (!ok) {
        Hooks::Message(FehlerDBServer(AusVerbindungsfeldern()));
        scheitert(vorher, neu);
        return false;
    }
    if (oberflaeche.KopiereDBServer)
        oberflaeche.KopiereDBServer();
    GlobaleDaten::DatenbankTyp = gb::DBTyp::PostgreSQL;
    geglueckt(vorher);
    return true;
}

// Checks and opens a local file. The previous database stays open until the new one is.
bool oeffneLokal(const Zustand &vorher, const QString &pfad, const QString &fehlertext)
{
    if (!QFileInfo(pfad).isFile()) {
        Hooks::Message(fehlertext);
        return false;
    }
    // Taken before the check, which may upgrade the file.
    const auto sperre = DBSperre::Nimm(pfad);
    if (!sperre) {
        DBSperre::MeldeZweiteKopie(pfad, bool(GlobaleDaten::OffeneDatenbank()));
        return false;
    }
    bool geprueft = false;
    auto seiten = DBAktualisieren::Seiten::Ungelesen;
    try {
        geprueft = DBAktualisieren::Versionspruefung(pfad, &seiten);
    } catch (const gb::DBFehler &e) {
        if (!Beendet())
            meldeFehler(e);
        return false;
    }
    // A refusal has shown its message (and, for most reasons, begun the quit).
    if (!geprueft || Beendet())
        return false;
    gb::DatenbankPtr neu;
    try {
        neu = DBAktualisieren::OeffneGeprueft(pfad, seiten);
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
        Hooks::Message(fehlertext);
        return false;
    }
    neu->HalteSperre(*sperre);
    // A damaged file may be gone on with as a copy, or a new database.
    QString weiter = pfad;
    if (!DBPruefung::Uebernimm(neu, weiter, seiten, *sperre)) {
        neu->Close();
        return false;
    }
    GlobaleDaten::SetzeOffeneDatenbank(neu);
    GlobaleDaten::DatenbankPfad = QDir::toNativeSeparators(QFileInfo(weiter).absoluteFilePath());
    GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
    geglueckt(vorher);
    return true;
}

// The login has stored the values: connects, checks and upgrades.
bool oeffneServer(const Zustand &vorher)
{
    gb::DatenbankPtr neu = VerbindeServer();
    if (!neu) {
        scheitert(vorher, neu);
        return false;
    }
    // The upgrade driver takes up the ID counter from the program's database: it must be
    // this one.
    GlobaleDaten::SetzeOffeneDatenbank(neu);
    GlobaleDaten::DatenbankTyp = gb::DBTyp::PostgreSQL;
    bool ok = false;
    try {
        ok = DBAktualisieren::Versionspruefung(neu.get())
            && DBAktualisieren::AktualisiereDB(neu.get(), gb::DBTyp::PostgreSQL);
    } catch (const gb::DBFehler &e) {
        if (!Beendet())
            meldeFehler(e);
    }
    if (Beendet())
        return false;
    if (!ok) {
        scheitert(vorher, neu);
        return false;
    }
    geglueckt(vorher);
    return true;
}

QString dateiFilter()
{
    FileTypes::Initialize();
    return FileTypes::DialogFilter(QStringLiteral("Datenbank"));
}

} // namespace

void SetzeOberflaeche(Oberflaeche o)
{
    oberflaeche = std::move(o);
}

const Oberflaeche &AktuelleOberflaeche()
{
    return oberflaeche;
}

// The settings and lookups of the previous database are dropped, the ID counter is taken up
// from the new one (its IDs may run ahead of the counter in memory), and the main window is
// marked open in the new database's settings.
void NachWechsel()
{
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->ResetPuffer();
    GlobaleDaten::LeerePuffer();
    try {
        if (GlobaleDaten::OffeneDatenbank())
            Hilfsroutinen::LadeUniqueID(*GlobaleDaten::OffeneDatenbank(), true);
    } catch (const gb::DBFehler &e) {
        Debug::SchreibeDebug(e.message());
    }
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetOffen(QStringLiteral("Modelle"));
}

ServerDaten AusVerbindungsfeldern()
{
    return {GlobaleDaten::DatenbankName, GlobaleDaten::DatenbankHost, GlobaleDaten::DatenbankPort,
            GlobaleDaten::DatenbankUserName, GlobaleDaten::DatenbankPassword};
}

void InVerbindungsfelder(const ServerDaten &d)
{
    GlobaleDaten::DatenbankName = d.name;
    GlobaleDaten::DatenbankHost = d.host;
    GlobaleDaten::DatenbankPort = d.port;
    GlobaleDaten::DatenbankUserName = d.user;
    GlobaleDaten::DatenbankPassword = d.password;
}

ServerDaten LoginVorschlag()
{
    return letzterVersuch.value_or(AusVerbindungsfeldern());
}

void VergissLoginVersuch()
{
    letzterVersuch.reset();
}

int PortAusText(const QString &text)
{
    static const QRegularExpression zahl(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = zahl.match(text);
    if (!m.hasMatch())
        return 0;
    const double d = std::trunc(m.captured(0).toDouble());
    if (!std::isfinite(d))
        return 0;
    if (d >= 2147483647.0)
        return 2147483647;
    if (d <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(d);
}

void UebernehmeLogin(const QString &name, const QString &host, const QString &port,
                     const QString &user, const QString &password)
{
    InVerbindungsfelder({name, host, PortAusText(port), user, password});
}

QString FehlerDBServer(const ServerDaten &d)
{
    return StringUtils::ErsetzeText(Resourcen::ResFehlerDBServer(), d.name, d.host,
                                    QString::number(d.port), d.user, QString());
}

QString PasswortFehlt(const ServerDaten &d)
{
    return StringUtils::ErsetzeText(Resourcen::ResPasswortFehlt(), d.name, d.host,
                                    QString::number(d.port), d.user, QString());
}

QString AnmeldungAbgewiesen(const ServerDaten &d, const QString &grund)
{
    return StringUtils::ErsetzeText(Resourcen::ResAnmeldungAbgewiesen(), d.name, d.host,
                                    QString::number(d.port), d.user, grund);
}

gb::DatenbankPtr VerbindeServer(bool melden, bool *abgewiesen)
{
    const ServerDaten d = AusVerbindungsfeldern();
    try {
        return gb::Datenbank::OeffnePostgreSQL(d.name, d.host, d.port, d.user, d.password);
    } catch (const gb::DBFehler &e) {
        QString grund = e.message();
        if (!d.password.isEmpty())
            grund.replace(d.password, QStringLiteral("***"));
        Debug::SchreibeDebug(QStringLiteral("Keine Verbindung zum Server: ") + grund);
        const bool nein = e.code() == gb::DBFehlerAbgewiesen;
        if (abgewiesen)
            *abgewiesen = nein;
        if (melden)
            Hooks::Message(nein ? AnmeldungAbgewiesen(d, grund) : FehlerDBServer(d));
        return {};
    }
}

bool Beendet()
{
    return GlobaleDaten::ForceQuit || Hooks::QuitRequested();
}

bool FensterFreigeben()
{
    return !oberflaeche.FensterFreigeben || oberflaeche.FensterFreigeben();
}

QString DialogOrdner()
{
    const gb::DatenbankPtr &offen = GlobaleDaten::OffeneDatenbank();
    if (offen && offen->IsOpen() && !offen->Pfad().isEmpty()) {
        // The read-only run of a damaged file shows a copy elsewhere: the file's own folder.
        const QFileInfo datei(GlobaleDaten::DatenbankPfad.isEmpty() ? offen->Pfad()
                                                                    : GlobaleDaten::DatenbankPfad);
        if (datei.absoluteDir().exists())
            return datei.absolutePath();
    }
    return QString(); // the dialog hook opens the documents folder
}

// ---------------------------------------------------------------------------------------------

void LokalNeu()
{
    // The windows close before the save dialog, whose Cancel leaves them closed: the question
    // comes first.
    if (!FensterFreigeben())
        return;
    schliesseFenster();
    if (neueLokaleDatei(merke()))
        NachWechsel();
    aktualisiere();
}

void LokalOeffnen()
{
    const QString pfad = Hooks::OpenFile(QString(), DialogOrdner(), dateiFilter());
    if (pfad.isEmpty())
        return;
    if (!GlobaleDaten::OffeneDatenbank() || !GlobaleDaten::OffeneDatenbank()->IsOpen())
        return;
    if (!FensterFreigeben())
        return;
    schliesseFenster();
    if (oeffneLokal(merke(), pfad, DBAnlegen::ResNoDB()))
        NachWechsel();
    aktualisiere();
}

void PostgreSQLNeu()
{
    if (!neuerServer(merke()))
        return;
    NachWechsel();
    aktualisiere();
}

void PostgreSQLOeffnen()
{
    const Zustand vorher = merke();
    if (!login())
        return;
    // The login has stored what was entered: a window the user keeps leaves the fields
    // describing the database in use, and the next login offers the entry again.
    if (!FensterFreigeben()) {
        scheitert(vorher, nullptr);
        return;
    }
    schliesseFenster();
    if (oeffneServer(vorher))
        NachWechsel();
    aktualisiere();
}

// ---------------------------------------------------------------------------------------------

bool WaehleNeu(bool server)
{
    const Zustand vorher = merke();
    const bool ok = server ? neuerServer(vorher) : neueLokaleDatei(vorher);
    if (ok)
        GlobaleDaten::LeerePuffer();
    return ok || Beendet();
}

bool WaehleOeffnen(bool server)
{
    const Zustand vorher = merke();
    bool ok = false;
    if (server) {
        ok = login() && oeffneServer(vorher);
    } else {
        const QString pfad = Hooks::OpenFile(QString(), DialogOrdner(), dateiFilter());
        ok = !pfad.isEmpty() && oeffneLokal(vorher, pfad, ResNoDBWaehleDB());
    }
    if (ok)
        GlobaleDaten::LeerePuffer();
    return ok || Beendet();
}

void WaehleBeenden()
{
    GlobaleDaten::ForceQuit = true;
}

bool WaehleServerZuerst()
{
    const int typ = GlobaleDaten::DatenbankTyp;
    return Dialekt::IstServer(typ) && !Dialekt::Abgeloest(typ);
}

// ---------------------------------------------------------------------------------------------

QString ResNoDBWaehleDB(const QString &)
{
    return QCoreApplication::translate("WaehleDB", "You selected no valid database.", "ResNoDB");
}

QString ResWechselFehler(const QString &)
{
    return QCoreApplication::translate("DBWechsel", "The database cannot be used.\r\r^1",
                                       "ResWechselFehler");
}

} // namespace DBWechsel
