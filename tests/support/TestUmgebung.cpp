#include "support/TestUmgebung.h"

#include "core/opening/VoreinSpeicherDB.h"
#include "core/pdf/fpdf.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Verbindungsfelder.h"
#include "core/util/HilfsroutinenUmgebung.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Schluesselbund.h"
#include "framework/Uhr.h"
#include "framework/Werkstatt.h"
#include "gui/output/AusgabeLauf.h"
#include "gui/ui/PopupMenu.h"
#include "gui/update/LinuxDistribution.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QUuid>

#include <thread>

namespace TestUmgebung {

namespace {
Protokoll protokoll;
QQueue<int> frageAntworten;
std::function<void()> waehrendFrage;
QQueue<QString> dateiAntworten;
QQueue<QColor> farbAntworten;

// Open, save and folder dialogs share this one queue, so answers must be queued in the order the
// dialogs appear. The title is recorded even when no answer is left.
QString nextFile(const QString &title)
{
    protokoll.dateiDialoge << title;
    return dateiAntworten.isEmpty() ? QString() : dateiAntworten.dequeue();
}
} // namespace

void Installiere()
{
    VoreinSpeicherDB::Installiere(GlobaleDaten::OffeneDatenbank());
    Hilfsroutinen::SetzeBildGrenze();
    Schluesselbund::Setze(Schluesselbund::ImSpeicher());
    // A start on a database without a distribution takes the first row, as if confirmed.
    LinuxDistribution::SetzeBeschreibung([] { return QString(); });
    // Nor does the machine's own os-release decide anything.
    Hilfsroutinen::SetzeOsReleasePfad(QStringLiteral("/nonexistent/os-release"));
    LinuxDistribution::SetzeZeigen([](LinuxDistribution &d) {
        d.Auswahl()->SetzeIndex(0);
        d.OK_Action();
    });
    Hooks::SetMessage([](const QString &text, const QString &details) {
        protokoll.meldungen << text;
        protokoll.details << details;
    });
    Hooks::SetQuestion([](const QString &text, const QString &erklaerung, const QStringList &,
                          const QString &details) {
        protokoll.fragen << text;
        protokoll.erklaerungen << erklaerung;
        protokoll.frageDetails << details;
        // Runs after the question is recorded and before the answer is taken, so the callback
        // finds its question in Gesehen() and can still queue the answer to it.
        if (waehrendFrage)
            waehrendFrage();
        return frageAntworten.isEmpty() ? 1 : frageAntworten.dequeue();
    });
    Hooks::SetOpenFile([](const QString &title, const QString &, const QString &,
                          const QString &) { return nextFile(title); });
    Hooks::SetSaveFile([](const QString &title, const QString &, const QString &,
                          const QString &) { return nextFile(title); });
    Hooks::SetQuit([] { ++protokoll.quitAnfragen; });
    Hooks::SetSelectFolder([](const QString &title, const QString &) { return nextFile(title); });
    Hooks::SetSelectColor([](const QString &prompt, QColor &farbe) {
        protokoll.farbDialoge << prompt;
        if (farbAntworten.isEmpty())
            return false;
        // An invalid colour is used up like any other answer; farbe keeps its old value then.
        const QColor c = farbAntworten.dequeue();
        if (!c.isValid())
            return false;
        farbe = c;
        return true;
    });
    // A print run never waits for a dialog or opens a file on the desktop; tests that print
    // answer the dialogs themselves.
    AusgabeLauf::SetzeDialogZeiger([](QDialog &) { return false; });
    AusgabeLauf::SetzeAbbruchTasten([] { return false; });
    fpdf::SetzeDateiOeffner([](const QString &) {});
}

// The reference stays valid across Zuruecksetzen, which assigns to the same object; a case that
// needs the earlier state must copy it.
Protokoll &Gesehen()
{
    return protokoll;
}

void AntworteFrage(int button)
{
    frageAntworten.enqueue(button);
}

void WaehrendFrage(std::function<void()> fn)
{
    waehrendFrage = std::move(fn);
}

void AntworteDatei(const QString &path)
{
    dateiAntworten.enqueue(path);
}

void AntworteFarbe(const QColor &farbe)
{
    farbAntworten.enqueue(farbe);
}

void Zuruecksetzen()
{
    protokoll = Protokoll();
    frageAntworten.clear();
    // A callback often refers to locals of its case, so it must not outlive the case.
    waehrendFrage = nullptr;
    dateiAntworten.clear();
    farbAntworten.clear();
    Hooks::ResetQuitRequest();
    Debug::SetzeAusgabe(false, QString());
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    GlobaleDaten::DatenbankTyp = 0;
    GlobaleDaten::DatenbankPfad.clear();
    GlobaleDaten::DatenbankName.clear();
    GlobaleDaten::DatenbankHost.clear();
    GlobaleDaten::DatenbankPort = 0;
    GlobaleDaten::DatenbankUserName.clear();
    GlobaleDaten::DatenbankPassword.clear();
    GlobaleDaten::ForceQuit = false;
    GlobaleDaten::LeerePuffer();
    Schluesselbund::Setze(Schluesselbund::ImSpeicher());
}

FesteUhr::FesteUhr(const QDateTime &when)
{
    Uhr::Fixiere(when);
}

FesteUhr::~FesteUhr()
{
    // A null time lifts the fixing. An outer FesteUhr is not restored, so these objects do not
    // nest.
    Uhr::Fixiere(QDateTime());
}

HalteWerkstatt::HalteWerkstatt(const QString &name, std::chrono::milliseconds hoechstens)
{
    // The check below holds copies of the future and of the counter pointers, not of this, so a
    // job still inside it does not depend on the object. Being shared, the future can be waited on
    // by several threads, and once open it lets later jobs through at once.
    const std::shared_future<void> tor = m_frei.get_future().share();
    gb::Werkstatt::SetzePruefung([tor, name, hoechstens, angekommen = m_angekommen,
                                  nebenher = m_nebenher,
                                  faden = std::this_thread::get_id()](const QString &werkstatt) {
        if (werkstatt != name)
            return;
        // Counted before m_angekommen, so that a test which sees a job arrive also finds it in
        // Nebenher().
        if (std::this_thread::get_id() != faden)
            ++*nebenher;
        ++*angekommen;
        // 0 means no limit; with 200 ms the job goes on after that time even if the gate is still
        // shut.
        if (hoechstens.count() > 0)
            tor.wait_for(hoechstens);
        else
            tor.wait();
    });
}

HalteWerkstatt::~HalteWerkstatt()
{
    Oeffne();
    gb::Werkstatt::SetzePruefung({});
}

void HalteWerkstatt::Oeffne()
{
    // A second set_value() would throw, and the destructor calls this again after a test has
    // opened the gate itself. The flag is a plain bool, so call it from one thread only.
    if (!m_offen)
        m_frei.set_value();
    m_offen = true;
}

QString PgHost()
{
    return qEnvironmentVariable("GB_TEST_PGHOST");
}

int PgPort()
{
    // Unset, not a number or 0 all give 5432.
    return qEnvironmentVariableIntValue("GB_TEST_PGPORT") ?: 5432;
}

QString PgUser()
{
    const QString u = qEnvironmentVariable("GB_TEST_PGUSER");
    return u.isEmpty() ? QStringLiteral("postgres") : u;
}

bool HatPostgreSQL()
{
    if (!PgHost().isEmpty())
        return true;
    // scripts/test starts a server and sets this: there a case that would skip for want of a
    // server fails, so that a run without the server can never pass. The failure is fatal, so
    // that the case's body never runs on the database its set-up did not make.
    if (qEnvironmentVariableIntValue("GB_TEST_PG_REQUIRED") == 1)
        [] {
            // FAIL() returns without a value, which a function returning bool does not allow,
            // hence the void lambda. It leaves only the lambda; the function itself goes on to
            // return false.
            FAIL() << "GB_TEST_PG_REQUIRED is set but no PostgreSQL server is configured "
                      "(GB_TEST_PGHOST)";
        }();
    return false;
}

namespace {
gb::DatenbankPtr adminConnection()
{
    // Goes to the server's postgres database, as a database cannot be dropped over a connection to
    // itself.
    return gb::Datenbank::OeffnePostgreSQL(QStringLiteral("postgres"), PgHost(), PgPort(),
                                            PgUser(), QString());
}
} // namespace

FrischeDatenbank::FrischeDatenbank(int t)
    : typ(t)
{
    if (typ == gb::DBTyp::PostgreSQL) {
        // A random name keeps cases running in parallel apart. It is lower case because PostgreSQL
        // folds the unquoted name in CREATE DATABASE, while the connection below uses it as
        // spelled.
        name = QStringLiteral("gbtest_")
               + QUuid::createUuid().toString(QUuid::Id128).left(16).toLower();
        auto admin = adminConnection();
        admin->SQLExecute(QStringLiteral("CREATE DATABASE ") + name);
        admin->Close();
        db = gb::Datenbank::OeffnePostgreSQL(name, PgHost(), PgPort(), PgUser(), QString());
    } else {
        m_dir = std::make_unique<QTemporaryDir>();
        pfad = m_dir->filePath(QStringLiteral("Trains.rsd"));
        db = gb::Datenbank::OeffneSQLite(pfad, true);
    }
}

FrischeDatenbank::~FrischeDatenbank()
{
    // Another database may have become the global one since; that one is left alone.
    if (GlobaleDaten::OffeneDatenbank() == db)
        GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    if (db)
        db->Close();
    db.reset();
    if (typ == gb::DBTyp::PostgreSQL) {
        // An exception must not leave a destructor. If the server cannot be reached, the database
        // simply stays. FORCE cuts connections that are still open, such as one from
        // ZweiteVerbindung.
        try {
            auto admin = adminConnection();
            admin->SQLExecute(QStringLiteral("DROP DATABASE IF EXISTS ") + name
                              + QStringLiteral(" WITH (FORCE)"));
        } catch (const gb::DBFehler &) {
        }
    }
}

gb::DatenbankPtr FrischeDatenbank::ZweiteVerbindung() const
{
    if (typ == gb::DBTyp::PostgreSQL)
        return gb::Datenbank::OeffnePostgreSQL(name, PgHost(), PgPort(), PgUser(), QString());
    return gb::Datenbank::OeffneSQLite(pfad, false);
}

bool FrischeDatenbank::SendetNoch(const QString &tabelle) const
{
    // For PostgreSQL only, since it reads pg_stat_activity. Its own connection and other databases
    // are left out. The name is matched as a beginning and without regard to case: zug also finds
    // a select from Zuglauf.
    const gb::DatenbankPtr andere = ZweiteVerbindung();
    return andere
               ->SelectWert(
                   QStringLiteral("select count(*) from pg_stat_activity where datname = "
                                  "current_database() and pid <> pg_backend_pid() and state = "
                                  "'active' and query ilike ?"),
                   {QStringLiteral("%from ") + tabelle + QLatin1Char('%')})
               .toInt()
        > 0;
}

void FrischeDatenbank::AlsGlobale()
{
    // Only one of pfad and name is filled, depending on typ. Host, port and user are not set here.
    // The buffers are emptied last, once all the fields describe the new database.
    GlobaleDaten::SetzeOffeneDatenbank(db);
    GlobaleDaten::DatenbankTyp = typ;
    GlobaleDaten::DatenbankPfad = pfad;
    GlobaleDaten::DatenbankName = name;
    GlobaleDaten::LeerePuffer();
}

std::string KindName(const ::testing::TestParamInfo<int> &info)
{
    // Becomes the end of the test's name, where GoogleTest allows only letters, digits and
    // underscores.
    return info.param == gb::DBTyp::PostgreSQL ? "PostgreSQL" : "SQLite";
}

} // namespace TestUmgebung
