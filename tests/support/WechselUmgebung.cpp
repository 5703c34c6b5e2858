/*
 * Gives a test its own preference folder and log, and replaces the user interface of DBWechsel
 * with callbacks that count their calls and answer from queues filled by the test. The constructor
 * and destructor both reset the global state, so one test does not see what another left. The free
 * functions build program databases, close what is open and read single values back.
 */
#include "support/WechselUmgebung.h"

#include "core/opening/DBWechselServer.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/schema/DBAnlegen.h"
#include "framework/Debug.h"
#include "gui/mainwindow/Modelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>

WechselUmgebung::WechselUmgebung()
{
    TestUmgebung::Zuruecksetzen();
    DBWechsel::VergissLoginVersuch();
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::PrefOrdner = m_dir.path();
    Debug::SetzeAusgabe(true, m_dir.filePath(QStringLiteral("GleisbuchLog.txt")));

    // The callbacks capture this, so the object must stay where it is, and the destructor replaces
    // them before it is gone.
    DBWechsel::Oberflaeche o;
    o.FensterSchliessen = [this] { ++aufrufe.fensterSchliessen; };
    o.Aktualisiere = [this] {
        ++aufrufe.aktualisiere;
        aufrufe.dbBeiAktualisiere = GlobaleDaten::OffeneDatenbank().get();
    };
    o.ServerEingabe = [this] {
        ++aufrufe.login;
        // The suggestion is recorded before any answer, as it stood when the login was asked for.
        aufrufe.loginVorschlag = DBWechsel::LoginVorschlag();
        if (logins.isEmpty())
            return false;
        // An empty entry in the queue stands for a cancelled login, just like an empty queue. Only
        // real data is taken over and answered with true.
        const std::optional<DBWechsel::ServerDaten> d = logins.dequeue();
        if (!d)
            return false;
        DBWechsel::UebernehmeLogin(d->name, d->host, QString::number(d->port), d->user,
                                   d->password);
        return true;
    };
    o.KopiereDBLokal = [this] {
        ++aufrufe.kopiereLokal;
        aufrufe.typBeiKopie = GlobaleDaten::DatenbankTyp;
    };
    o.KopiereDBServer = [this] {
        ++aufrufe.kopiereServer;
        aufrufe.typBeiKopie = GlobaleDaten::DatenbankTyp;
    };
    o.WaehleDB = [this] {
        ++aufrufe.waehleDB;
        // Steps run in order until one returns true, which ends the choice with false and leaves
        // the later steps queued. If none does, the program is told to quit.
        while (!waehleSchritte.isEmpty()) {
            if (waehleSchritte.dequeue()())
                return false;
        }
        DBWechsel::WaehleBeenden();
        return true;
    };
    DBWechsel::SetzeOberflaeche(std::move(o));
}

WechselUmgebung::~WechselUmgebung()
{
    // The global pointer does not own the preferences, so it is cleared before they are destroyed.
    // The database is closed only after that.
    GlobaleDaten::VorEin = nullptr;
    vor.reset();
    if (GlobaleDaten::OffeneDatenbank())
        GlobaleDaten::OffeneDatenbank()->Close();
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    GlobaleDaten::PrefOrdner.clear();
    DBWechsel::SetzeOberflaeche({});
    DBWechsel::VergissLoginVersuch();
    TestUmgebung::Zuruecksetzen();
}

void WechselUmgebung::MitVoreinstellungen()
{
    // The object stays owned by vor; the global is a plain pointer to it.
    vor = std::make_unique<Voreinstellungen>(false);
    GlobaleDaten::VorEin = vor.get();
}

QString WechselUmgebung::PrefOrdner() const
{
    return m_dir.path();
}

QString WechselUmgebung::PrefDatei() const
{
    return m_dir.filePath(QStringLiteral("Gleisbuch.ini"));
}

QByteArray WechselUmgebung::DateiInhalt() const
{
    QFile f(PrefDatei());
    // A file that cannot be opened reads as empty, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WechselUmgebung::SchreibeDatei(const QByteArray &inhalt) const
{
    QFile f(PrefDatei());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(inhalt);
}

QByteArray WechselUmgebung::Log() const
{
    QFile f(m_dir.filePath(QStringLiteral("GleisbuchLog.txt")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WechselUmgebung::IrgendwoSichtbar(const QString &text) const
{
    const auto &g = TestUmgebung::Gesehen();
    // Looks through messages and questions first, then through the raw bytes of the log and the
    // preference file, where the text is compared as UTF-8.
    for (const QString &m : g.meldungen + g.fragen) {
        if (m.contains(text))
            return true;
    }
    const QByteArray utf8 = text.toUtf8();
    return Log().contains(utf8) || DateiInhalt().contains(utf8);
}

std::unique_ptr<TestUmgebung::FrischeDatenbank> ProgrammDatenbank(int typ)
{
    auto f = std::make_unique<TestUmgebung::FrischeDatenbank>(typ);
    // Made apart from the program's open database and settings.
    Voreinstellungen *vorEin = std::exchange(GlobaleDaten::VorEin, nullptr);
    const int offenTyp = std::exchange(GlobaleDaten::DatenbankTyp, 0);
    const gb::DatenbankPtr offen = GlobaleDaten::OffeneDatenbank();
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    const bool ok = DBAnlegen::DBAnlegen(f->db.get(), typ);
    // The globals are put back before the result is checked, so a failed creation leaves them as
    // they were.
    GlobaleDaten::VorEin = vorEin;
    GlobaleDaten::DatenbankTyp = offenTyp;
    GlobaleDaten::SetzeOffeneDatenbank(offen);
    EXPECT_TRUE(ok);
    if (typ != gb::DBTyp::PostgreSQL)
        f->db->Close();
    return f;
}

std::unique_ptr<TestUmgebung::FrischeDatenbank> OffeneProgrammDatenbank(int typ)
{
    auto f = ProgrammDatenbank(typ);
    // ProgrammDatenbank closes everything but PostgreSQL, so a closed database here is opened
    // again from its path.
    if (!f->db->IsOpen())
        f->db = gb::Datenbank::OeffneSQLite(f->pfad, false);
    return f;
}

DBWechsel::ServerDaten TestServer(const QString &name, const QString &password)
{
    return {name, TestUmgebung::PgHost(), TestUmgebung::PgPort(), TestUmgebung::PgUser(), password};
}

void VergissDatenbank()
{
    if (GlobaleDaten::OffeneDatenbank())
        GlobaleDaten::OffeneDatenbank()->Close();
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    GlobaleDaten::DatenbankPfad.clear();
    GlobaleDaten::DatenbankTyp = 0;
}

void SchliesseHauptfenster()
{
    // Switched off only while the main window closes, and set to true afterwards whatever it was
    // before.
    GlobaleDaten::AutoBeenden = false;
    if (Modelle *m = Modelle::Offen())
        m->close();
    // Carries out the pending deletion at once, without waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobaleDaten::AutoBeenden = true;
}

int FreierPort()
{
    QTcpServer s;
    // Port 0 lets the system pick a free one. It is released again before the return, so nothing
    // reserves it for the caller.
    s.listen(QHostAddress::LocalHost, 0);
    const int port = s.serverPort();
    s.close();
    return port;
}

std::optional<QString> OffenFlag(gb::Datenbank &db, const QString &key)
{
    gb::RowSet rs = db.SQLSelect(
        QStringLiteral("SELECT Wert FROM Voreinstellung WHERE Feld = ? AND Nummer = 1"),
        {QStringLiteral("Offen") + key});
    // No row gives nullopt, which keeps a missing entry apart from one stored with an empty value.
    if (rs.AfterLastRow())
        return std::nullopt;
    return rs.Text(QStringLiteral("Wert"));
}
