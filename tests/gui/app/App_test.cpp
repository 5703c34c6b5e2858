#include "support/Beschaedigung.h"
#include "support/Dateien.h"
#include "support/GemalterFortschritt.h"
#include "support/Modal.h"
#include "support/ModellFabrik.h"
#include "support/Rettungsmass.h"
#include "support/Sammlung.h"
#include "support/Speicher.h"
#include "support/Stoerungen.h"
#include "support/TestUmgebung.h"
#include "support/TexteSichtbar.h"
#include "support/WechselUmgebung.h"

#include "core/app/VerwaltungHooks.h"
#include "core/dbadmin/Datensicherung.h"
#include "core/dbbase/DBSperre.h"
#include "core/dbbase/DBStoerung.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/exchange/Export.h"
#include "core/exchange/ExportHTML.h"
#include "core/exchange/Import.h"
#include "core/mainlist/ListenQuelle.h"
#include "core/opening/DBAktualisierenPruefung.h"
#include "core/opening/DBPruefung.h"
#include "core/opening/DBWechsel.h"
#include "core/opening/RettungOeffnen.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/ResourcenSpalten.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/SyncEinstellungen.h"
#include "core/prefs/Verbindungsdatei.h"
#include "core/prefs/Verbindungsfelder.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/rescue/Rettung.h"
#include "core/schema/DBAktualisieren.h"
#include "core/schema/DBAnlegen.h"
#include "core/schema/DBSchemaNummer.h"
#include "core/sync/SyncDatei.h"
#include "core/sync/SyncFreigaben.h"
#include "core/sync/SyncServer.h"
#include "core/util/MacRoman.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"
#include "framework/Werkstatt.h"
#include "gui/app/App.h"
#include "gui/app/DatenbankMenue.h"
#include "gui/app/Desktop.h"
#include "gui/app/Seiteneinrichtung.h"
#include "gui/base/Anwendung.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Menue.h"
#include "gui/base/MenueFenster.h"
#include "gui/base/Schutz.h"
#include "gui/base/Spaeter.h"
#include "gui/dbadmin/ServerEingabe.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/mainwindow/Hauptliste.h"
#include "gui/mainwindow/Modelle.h"
#include "gui/output/AusgabeLauf.h"
#include "gui/output/DruckPDF.h"
#include "gui/output/SteckbriefDrucken.h"
#include "gui/overviews/Tacho.h"
#include "gui/prefswindow/VoreinMenue.h"
#include "gui/prefswindow/VoreinMenueAllgemein.h"
#include "gui/subrecords/ErsatzteilBearbeiten.h"
#include "gui/subrecords/HistorieBearbeiten.h"
#include "gui/subrecords/Untereditoren.h"
#include "gui/sync/SyncFreigabe.h"
#include "gui/ui/BildReduzieren.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/FortschrittFenster.h"
#include "gui/ui/ListBoxListe.h"
#include "gui/ui/PopupMenu.h"
#include "gui/update/About.h"
#include "gui/update/LinuxDistribution.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// An item of the program's menu bar by name, as the code that enables or relabels it finds it.
MenuItem *item(const char *name, int index = 0)
{
    return HauptMenue::Instanz()->Finde(QLatin1String(name), index);
}

using Dateien::lies;

const auto alleRechte = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// A window of another subsystem: registers under its key and records when it closes.
class Fremdfenster : public QWidget, public MenueFenster
{
public:
    Fremdfenster(const QString &key, QStringList &protokoll)
        : m_key(key)
        , m_protokoll(protokoll)
    {
        setWindowTitle(key);
        FensterRoutinen::LadeFensterInfo(this, key);
        show();
    }
    std::function<bool(const QString &)> aktion;

    bool MenuAction(const QString &name, int) override { return aktion && aktion(name); }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        m_protokoll << m_key;
        FensterRoutinen::SpeichereFensterInfo(this, m_key);
        event->accept();
    }

private:
    QString m_key;
    QStringList &m_protokoll;
};

// Records the close of the main window.
class SchliessSpion : public QObject
{
public:
    SchliessSpion(QStringList &protokoll, QObject *parent)
        : QObject(parent)
        , m_protokoll(protokoll)
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            m_protokoll << QStringLiteral("Modelle");
        return false;
    }

private:
    QStringList &m_protokoll;
};

} // namespace

class StartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HauptMenue::Freigeben();
        programm = QDir(dir.path()).filePath(QStringLiteral("programm"));
        home = QDir(dir.path()).filePath(QStringLiteral("home/.config/Gleisbuch"));
        QDir().mkpath(programm);
        Debug::SetzeSystemLog([this](const QString &t) { systemLog << t; });
        Desktop::SetzeOeffner([this](const QUrl &u) {
            geoeffnet << u;
            return true;
        });
        VerwaltungHooks::SetzeSchreibeSemaphore(
            [this] { protokoll << QStringLiteral("Semaphore"); });
        VerwaltungHooks::SetzeGibSemaphoreFrei([this] { ++freigegeben; });
    }

    void TearDown() override
    {
        VerwaltungHooks::SetzeTesteSemaphore(nullptr);
        VerwaltungHooks::SetzeSchreibeSemaphore(nullptr);
        VerwaltungHooks::SetzeGibSemaphoreFrei(nullptr);
        Debug::SetzeSystemLog(nullptr);
        Desktop::SetzeOeffner(nullptr);
        Programm::SetzeOrdner(QString());
        TestUmgebung::Installiere();
        GlobaleDaten::ForceQuit = false;
        GlobaleDaten::AutoBeenden = true;
        GlobaleDaten::FensterStatusSpeichern = false;
        GlobaleDaten::DebugAusgeben = false;
        GlobaleDaten::DokuAvailable = false;
        QFile::setPermissions(home, alleRechte);
        HauptMenue::Freigeben();
    }

    // A program database of all tables, named by a connection file in the folder.
    void MitDatenbank(const QString &ordner)
    {
        if (!db)
            db = ProgrammDatenbank(3);
        Verbindungsdatei::Felder f;
        f.typ = 3;
        f.pfad = db->pfad;
        QByteArray daten;
        ASSERT_TRUE(Verbindungsdatei::Schreibe(f, daten));
        QDir().mkpath(ordner);
        ASSERT_TRUE(Verbindungsdatei::SchreibeDatei(
            QDir(ordner).filePath(QStringLiteral("Gleisbuch.ini")), daten));
    }

    // A program database of 200 models, used before (its pages are read beside the start),
    // named by the connection file in home.
    void MitGebrauchterDatenbank()
    {
        db = ProgrammDatenbank(3);
        {
            gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(db->pfad, false);
            ModellFabrik(*d).VieleModelle(200);
            d->Close();
        }
        ASSERT_TRUE(DBAktualisieren::Versionspruefung(db->pfad));
        MitDatenbank(home);
    }

    // Runs the program; waehrend runs once its event loop runs. Gives Ausfuehren's result; a
    // run that has not ended after frist fails.
    int Lauf(const std::function<void(app &)> &waehrend = {}, int frist = 30'000)
    {
        // The log of the set-up is not the run's.
        Debug::SetzeAusgabe(false, QString());
        systemLog.clear();
        app anwendung({programm, home});
        anwendung.SetzeDokumente(dokumente);
        schleife = false;
        QTimer start;
        start.setSingleShot(true);
        QObject::connect(&start, &QTimer::timeout, [&] {
            // Not in an event loop of the start-up's own (a rescue's): the run's comes later.
            if (!anwendung.SchleifeLaeuft()) {
                start.start(10);
                return;
            }
            schleife = true;
            if (waehrend)
                waehrend(anwendung);
            else
                Hooks::RequestQuit();
        });
        start.start(0);
        // A run that never asks to quit fails instead of hanging.
        QTimer notbremse;
        notbremse.setSingleShot(true);
        QObject::connect(&notbremse, &QTimer::timeout, [] {
            ADD_FAILURE() << "the run did not end";
            Hooks::RequestQuit();
        });
        notbremse.start(frist);
        return anwendung.Ausfuehren();
    }

    // A second connection to the program database.
    gb::DatenbankPtr Nachsehen() { return gb::Datenbank::OeffneSQLite(db->pfad, false); }

    std::optional<QString> Flag(const QString &key)
    {
        auto v = Nachsehen();
        auto flag = OffenFlag(*v, key);
        v->Close();
        return flag;
    }

    void SetzeFlag(const QString &key, const QString &wert)
    {
        auto v = Nachsehen();
        v->SQLExecute(QStringLiteral("DELETE FROM Voreinstellung WHERE Feld = ? AND Nummer = 1"),
                      {QStringLiteral("Offen") + key});
        v->InsertRecord(QStringLiteral("Voreinstellung"),
                        {{QStringLiteral("Feld"), QStringLiteral("Offen") + key},
                         {QStringLiteral("Nummer"), 1},
                         {QStringLiteral("Wert"), wert}});
        v->Close();
    }

    static void waehle(const char *name)
    {
        HauptMenue::Instanz()->Finde(QLatin1String(name))->Action()->trigger();
    }

    // A collection of 200 models, each with a history entry, one with a large picture, used
    // before, named by the connection file in home; ids the models in the order they were made
    // (the article number of the n-th is 10000 + n).
    void MitSammlung(QStringList &ids)
    {
        db = ProgrammDatenbank(3);
        ids = FuelleSammlung(db->pfad);
        ASSERT_TRUE(DBAktualisieren::Versionspruefung(db->pfad));
        MitDatenbank(home);
    }

    // Fills the program's database file at pfad as MitSammlung does; the models' IDs.
    static QStringList FuelleSammlung(const QString &pfad)
    {
        QStringList ids;
        {
            gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(pfad, false);
            ModellFabrik f(*d);
            ids = f.VieleModelle(200);
            gb::Transaktion tx(*d);
            for (const QString &id : std::as_const(ids))
                f.Historie(id,
                           {{QStringLiteral("Titel"), QStringLiteral("Revision")},
                            {QStringLiteral("Textfeld"), QString(300, QLatin1Char('h'))}});
            // Noise does not compress: the picture fills many pages of its own. The same noise
            // each time: two collections made so lay out their pages alike.
            QImage rauschen(800, 600, QImage::Format_RGB32);
            QRandomGenerator zufall(4711);
            for (int y = 0; y < rauschen.height(); ++y)
                for (int x = 0; x < rauschen.width(); ++x)
                    rauschen.setPixel(x, y, zufall.generate());
            QByteArray jpeg;
            QBuffer puffer(&jpeg);
            puffer.open(QIODevice::WriteOnly);
            rauschen.save(&puffer, "JPEG", 95);
            d->SQLExecute(QStringLiteral("UPDATE Modelle SET Bild1JPEG = ? WHERE ID = ?"),
                          {f.Bild(jpeg), ids.at(100)});
            tx.Commit();
            d->Close();
        }
        return ids;
    }

    // The collection of MitSammlung with the pages of seiten (pairs of a table or index and a
    // kind of page) overwritten, as a failing disk leaves them; the damaged file's checksum.
    std::string BeschaedigteSammlung(QStringList &ids, const QStringList &seiten)
    {
        TestUmgebung::Zuruecksetzen();
        MitSammlung(ids);
        for (qsizetype i = 0; i + 1 < seiten.size(); i += 2)
            Beschaedigung::Ueberschreibe(db->pfad, seiten.at(i), seiten.at(i + 1));
        return Beschaedigung::Pruefsumme(db->pfad);
    }

    // Runs dann once bedingung holds, looked at every 10 ms by the thread's events, never waiting
    // in between: the run's first turn may come among the events that work of its start lets
    // run (a rescue's window being drawn), which a wait there would hold.
    static void Sobald(std::function<bool()> bedingung, std::function<void()> dann)
    {
        auto *takt = new QTimer(qApp);
        takt->setInterval(10);
        QObject::connect(takt, &QTimer::timeout, [takt, bedingung, dann] {
            if (!bedingung())
                return;
            takt->stop();
            takt->deleteLater();
            dann();
        });
        takt->start();
    }

    // The same collection run once by the program before it was damaged: the windows' state is
    // in the file, so that a start writes nothing before its main window stands, and the damage
    // is found beside it.
    std::string BenutzteBeschaedigteSammlung(QStringList &ids, bool alterStempel = false)
    {
        TestUmgebung::Zuruecksetzen();
        MitSammlung(ids);
        Lauf();
        if (alterStempel) {
            auto d = Nachsehen();
            d->SQLExecute(QStringLiteral("UPDATE Voreinstellung SET Wert = '9.0.1' WHERE Feld = "
                                         "'Version' AND Nummer = 1"));
            d->Close();
        }
        TestUmgebung::Zuruecksetzen();
        Beschaedigung::Ueberschreibe(db->pfad, QStringLiteral("Modelle"), QStringLiteral("leaf"));
        return Beschaedigung::Pruefsumme(db->pfad);
    }

    // After a read-only run on a damaged file: it went on to the quit and wrote nothing.
    void LiefBisZumEnde(const std::string &vorher)
    {
        EXPECT_TRUE(schleife) << "the run ended at its start";
        EXPECT_FALSE(GlobaleDaten::ForceQuit);
        EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher) << "written into the file";
    }

    // The data sheet's PDF options answered with OK while it lives.
    struct PdfOptionenOK
    {
        PdfOptionenOK()
        {
            AusgabeLauf::SetzeDialogZeiger([](QDialog &d) {
                auto *pdf = qobject_cast<DruckPDF *>(&d);
                if (pdf)
                    pdf->OK_Action();
                return pdf != nullptr;
            });
        }
        ~PdfOptionenOK()
        {
            AusgabeLauf::SetzeDialogZeiger([](QDialog &) { return false; });
        }
    };

    // In a run on a damaged file: the main window, active, once the damaged-file question has
    // been answered; nullptr (a failure) when it is not there.
    static Modelle *NachDerFrage()
    {
        EXPECT_TRUE(
            QTest::qWaitFor([] { return !TestUmgebung::Gesehen().fragen.isEmpty(); }, 10'000));
        Modelle *m = Modelle::Offen();
        EXPECT_NE(m, nullptr) << "no main window";
        if (!m)
            return nullptr;
        m->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m));
        // The window goes on with what the answer gave while its list is read beside it.
        EXPECT_TRUE(QTest::qWaitFor([m] { return !m->Liste().BautNebenher(); }, 60'000));
        return m;
    }

    // The models of the damaged file that its library cannot read whole (the row with its
    // pictures, or its history), read on a connection of its own: each row by its row ID, as
    // an index that can still be read gives it.
    QSet<QString> Unlesbar(const QStringList &ids)
    {
        QSet<QString> aus;
        gb::DatenbankPtr d = gb::Datenbank::OeffneSQLiteLesend(db->pfad);
        const auto zeilen = [&](const QString &tabelle, const QString &spalte,
                                const QStringList &indexe, const QString &id) {
            for (const QString &index : indexe) {
                try {
                    QList<qint64> rowids;
                    gb::RowSet rs = d->SQLSelect(QStringLiteral("SELECT rowid FROM %1 INDEXED BY "
                                                                "%2 WHERE %3 = ?")
                                                     .arg(tabelle, index, spalte),
                                                 {id});
                    for (; !rs.AfterLastRow(); rs.MoveNext())
                        rowids << rs.Value(0).toLongLong();
                    rs.Close();
                    return rowids;
                } catch (const gb::DBFehler &) {
                }
            }
            ADD_FAILURE() << "no index of " << tabelle.toStdString() << " can be read";
            return QList<qint64>();
        };
        const auto lesbar = [&](const QString &tabelle, const QList<qint64> &rowids) {
            try {
                for (const qint64 r : rowids) {
                    gb::RowSet rs = d->SQLSelect(
                        QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(tabelle), {r});
                    for (int s = 0; s < rs.ColumnCount(); ++s)
                        rs.Value(s);
                    rs.Close();
                }
                return true;
            } catch (const gb::DBFehler &) {
                return false;
            }
        };
        for (const QString &id : ids) {
            const QList<qint64> modell = zeilen(
                QStringLiteral("Modelle"), QStringLiteral("ID"),
                {QStringLiteral("ModelleID"), QStringLiteral("sqlite_autoindex_Modelle_1")}, id);
            const QList<qint64> eintraege
                = zeilen(QStringLiteral("Historie"), QStringLiteral("ModellID"),
                         {QStringLiteral("HistorieMD")}, id);
            if (modell.size() != 1 || eintraege.size() != 1
                || !lesbar(QStringLiteral("Modelle"), modell)
                || !lesbar(QStringLiteral("Historie"), eintraege))
                aus.insert(id);
        }
        d->Close();
        return aus;
    }

    // A collection of 20,000 models, whose rescue takes seconds, named by the connection file in
    // home, with a page of its models overwritten; the damaged file's checksum.
    std::string GrosseBeschaedigteSammlung()
    {
        TestUmgebung::Zuruecksetzen();
        db = ProgrammDatenbank(3);
        Sammlung::Fuelle(db->pfad, 20'000);
        MitDatenbank(home);
        Beschaedigung::Ueberschreibe(db->pfad, QStringLiteral("Modelle"));
        return Beschaedigung::Pruefsumme(db->pfad);
    }

    WechselUmgebung u;
    QTemporaryDir dir;
    QString programm;
    QString home;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    QStringList systemLog;
    QList<QUrl> geoeffnet;
    QStringList protokoll;
    int freigegeben = 0;
    bool schleife = false;
    QStringList dokumente;
};

TEST_F(StartTest, StartsOnTheDatabaseOfTheConnectionFileAndQuitsInOrder)
{
    MitDatenbank(home);
    gb::DatenbankPtr offen;
    const int rc = Lauf([&](app &) {
        EXPECT_EQ(GlobaleDaten::PrefOrdner, home);
        EXPECT_TRUE(GlobaleDaten::DebugAusgeben);
        ASSERT_NE(GlobaleDaten::VorEin, nullptr);
        ASSERT_NE(GlobaleDaten::OffeneDatenbank(), nullptr);
        EXPECT_EQ(GlobaleDaten::OffeneDatenbank()->Pfad(), db->pfad);
        EXPECT_TRUE(GlobaleDaten::FensterStatusSpeichern);
        EXPECT_TRUE(GlobaleDaten::AutoBeenden);
        EXPECT_FALSE(GlobaleDaten::ForceQuit);
        EXPECT_FALSE(GlobaleDaten::UpdateManuell);
        offen = GlobaleDaten::OffeneDatenbank();
        EXPECT_GE(offen->IDZaehler().letzte, 1'000'000'000);
        EXPECT_EQ(GlobaleDaten::Rot, QColor(200, 0, 0));

        Modelle *haupt = Modelle::Offen();
        ASSERT_NE(haupt, nullptr);
        EXPECT_TRUE(haupt->isVisible());
        ASSERT_NE(haupt->menuBar(), nullptr);
        EXPECT_EQ(haupt->menuBar()->actions().size(), 5);
        EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen(QStringLiteral("Modelle")));
        // The start-up adjustment and the web-fetch texts.
        EXPECT_EQ(item("HelpMenuDatenschutz"), nullptr);
        EXPECT_EQ(item("AppleAbout")->Text(), QStringLiteral("About Gleisbuch..."));
        EXPECT_EQ(item("WebFetch", 3)->Text(), QStringLiteral("URL 3"));
        MenuItem *fenster = HauptMenue::Instanz()->Finde(QStringLiteral("FensterListe"));
        ASSERT_EQ(fenster->Count(), 1);
        EXPECT_EQ(fenster->Item(0)->Text(), haupt->windowTitle());
        EXPECT_EQ(fenster->Item(0)->Shortcut(), QStringLiteral("Ctrl+0"));

        // A change of focus brings the menus up to date.
        item("AblageReorg")->SetEnabled(false);
        QWidget anderes;
        anderes.show();
        anderes.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([] { return item("AblageReorg")->Enabled(); }));
        anderes.close();

        waehle("AblageBeenden");
        EXPECT_FALSE(GlobaleDaten::FensterStatusSpeichern);
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(schleife);
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), nullptr);
    EXPECT_EQ(GlobaleDaten::VorEin, nullptr);
    EXPECT_EQ(protokoll, QStringList {QStringLiteral("Semaphore")});
    EXPECT_EQ(freigegeben, 0);
    // The main window was closed by the shutdown and keeps its flag; the counter is stored.
    EXPECT_EQ(Modelle::Offen(), nullptr);
    EXPECT_EQ(Flag(QStringLiteral("Modelle")), QStringLiteral("1"));
    auto v = Nachsehen();
    EXPECT_EQ(v->SelectWert(QStringLiteral("SELECT Wert FROM Voreinstellung WHERE Feld = ?"),
                            {QStringLiteral("LastUniqueID")})
                  .toString(),
              QString::number(offen->IDZaehler().letzte));
    v->Close();
    // The debug log of the run, its header in MacRoman.
    const QByteArray log = lies(QDir(home).filePath(QStringLiteral("GleisbuchLog.txt")));
    const QString titel
        = QStringLiteral("Debug output for Gleisbuch ") + StringUtils::GetProgVersion();
    EXPECT_TRUE(log.startsWith(MacRoman::AusText(titel + QStringLiteral(" ("))));
    // The English interface writes no German title.
    EXPECT_FALSE(log.contains("Debugausgaben"));
    ASSERT_FALSE(systemLog.isEmpty());
    EXPECT_EQ(systemLog.first(), titel);
}

// A copy of a sound file with random bytes over one page of its models, started on: the
// damage is told before anything is written into the file, and every byte of it stays as it
// was through the run and the quit. Read-only, the main window shows the models, and a backup
// asked for is refused, the backup folder left empty. Either way the run lets go of the file:
// its lock file would keep every other copy (on a file server, every other computer) off it.
TEST_F(StartTest, ADamagedFileIsToldAndKeepsEveryByteThroughTheRunAndTheQuit)
{
    for (const int antwort : {0, 1}) { // read-only, quit
        SCOPED_TRACE(antwort);
        TestUmgebung::Zuruecksetzen();
        MitGebrauchterDatenbank();
        Beschaedigung::Ueberschreibe(db->pfad, QStringLiteral("Modelle"));
        const std::string vorher = Beschaedigung::Pruefsumme(db->pfad);
        const QString frage
            = Programm::MitName(DBPruefung::ResBeschaedigt())
                  .replace(QStringLiteral("^1"), QDir::toNativeSeparators(db->pfad));
        QTemporaryDir sicherungen;
        TestUmgebung::AntworteFrage(antwort);
        TestUmgebung::AntworteDatei(sicherungen.path());
        Lauf([&](app &) {
            EXPECT_TRUE(
                QTest::qWaitFor([] { return !TestUmgebung::Gesehen().fragen.isEmpty(); }, 10'000));
            EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher);
            if (antwort == 1)
                return; // the question asked for the quit
            ASSERT_NE(Modelle::Offen(), nullptr);
            EXPECT_EQ(Modelle::Offen()->GetListAnzahl(), 200);
            waehle("AblageDatensicherung");
            EXPECT_EQ(TestUmgebung::Gesehen().meldungen.last(),
                      Programm::MitName(Datensicherung::ResBackupNurLesen())
                          .replace(QStringLiteral("^1"), QDir::toNativeSeparators(db->pfad)));
            waehle("AblageBeenden");
        });
        EXPECT_EQ(TestUmgebung::Gesehen().fragen, QStringList {frage});
        EXPECT_EQ(GlobaleDaten::ForceQuit, antwort == 1);
        EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher) << "written into the file";
        EXPECT_TRUE(QDir(sicherungen.path())
                        .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        EXPECT_FALSE(QFileInfo::exists(DBSperre::SperrDatei(db->pfad))) << "the lock file stays";
    }
}

// While the file's check still runs beside the main window, nothing can be started: the record
// buttons and every menu command but Quit are off, and stay off however often the menus are
// passed; its verdict, here the damaged file's question, comes first. A sound file's verdict turns
// them on again.
TEST_F(StartTest, NothingCanBeStartedBeforeTheFileCheckHasGivenItsVerdict)
{
    for (const bool beschaedigt : {true, false}) {
        SCOPED_TRACE(beschaedigt ? "damaged" : "sound");
        TestUmgebung::Zuruecksetzen();
        MitGebrauchterDatenbank();
        // A run before has left its windows' state in it: the start writes nothing then and
        // does not wait for the check.
        Lauf();
        if (beschaedigt) {
            Beschaedigung::Ueberschreibe(db->pfad, QStringLiteral("Modelle"));
        } else {
            // A sound file changed elsewhere: read at its next opening.
            gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(db->pfad, false);
            ModellFabrik(*d).VieleModelle(1);
            d->Close();
        }
        // The one core the budget gives is held by a job of the test's: the check waits for it.
        gb::Werkstatt::SetzeBudget(1);
        std::promise<void> begonnen;
        std::promise<void> weiter;
        std::shared_future<void> frei = weiter.get_future().share();
        gb::Werkstatt halter({QStringLiteral("holder"), 1, 0, {}});
        auto gehalten = halter.Stelle([&begonnen, frei] {
            begonnen.set_value();
            frei.wait();
            return gb::Erledigt {};
        });
        begonnen.get_future().wait();
        TestUmgebung::AntworteFrage(1); // quit
        const auto alleAus = [] {
            QStringList an;
            QList<MenuItem *> offen = HauptMenue::Instanz()->Items();
            while (!offen.isEmpty()) {
                MenuItem *i = offen.takeLast();
                if (i->Count() > 0)
                    offen += i->Items();
                else if (i->Enabled() && i->Name() != QLatin1String("AblageBeenden"))
                    an << i->Name();
            }
            return an.join(QLatin1Char(' ')).toStdString();
        };
        Lauf([&](app &) {
            Modelle *m = Modelle::Offen();
            ASSERT_NE(m, nullptr);
            EXPECT_TRUE(Schreibschutz::Unentschieden());
            for (int pass = 0; pass < 2; ++pass) {
                m->activateWindow();
                QTest::qWait(20);
                Menue::Aktualisiere();
                EXPECT_FALSE(m->Einfuegen()->isEnabled());
                EXPECT_FALSE(m->Aendern()->isEnabled());
                EXPECT_FALSE(m->Loeschen()->isEnabled());
                EXPECT_FALSE(m->Kopieren()->isEnabled());
                EXPECT_EQ(alleAus(), "") << "commands on before the verdict";
                EXPECT_TRUE(item("AblageBeenden")->Enabled());
            }
            EXPECT_EQ(TestUmgebung::Gesehen().fragen, QStringList());
            weiter.set_value();
            if (beschaedigt) {
                // The question, answered with Quit.
                EXPECT_TRUE(QTest::qWaitFor(
                    [] { return !TestUmgebung::Gesehen().fragen.isEmpty(); }, 10'000));
                return;
            }
            EXPECT_TRUE(QTest::qWaitFor([] { return !Schreibschutz::Unentschieden(); }, 10'000));
            EXPECT_TRUE(QTest::qWaitFor([m] { return m->Einfuegen()->isEnabled(); }, 10'000));
            Menue::Aktualisiere();
            EXPECT_TRUE(item("LokalOeffnen")->Enabled());
            EXPECT_EQ(TestUmgebung::Gesehen().fragen, QStringList());
            Hooks::RequestQuit();
        });
        EXPECT_TRUE(gehalten.Hole());
        gb::Werkstatt::SetzeBudget(0);
        EXPECT_EQ(GlobaleDaten::ForceQuit, beschaedigt);
    }
}

// Read-only, the main window says so below its list, and nothing that would write can be done:
// the record buttons and the menu commands that would write are off, and what still asks to
// write (a key, a pasted list, a document handed over, a window that was open already) is
// refused with a message that names the read-only run, and the phone server stops. The exports
// work; every byte of the file stays.
TEST_F(StartTest, AReadOnlyRunSaysSoRefusesEveryWriteAndStillExports)
{
    MitGebrauchterDatenbank();
    Beschaedigung::Ueberschreibe(db->pfad, QStringLiteral("Modelle"));
    const std::string vorher = Beschaedigung::Pruefsumme(db->pfad);
    const QString verweigert = Programm::MitName(Schreibschutz::ResVerweigert());
    QTemporaryDir ausgabe;
    const QString liste = QDir(ausgabe.path()).filePath(QStringLiteral("liste.txt"));
    const QString mml = QDir(ausgabe.path()).filePath(QStringLiteral("phone.mml"));
    Dateien::schreibe(mml, QByteArray());
    // This computer's direct phone sync is on: the server started with the main window.
    const int port = FreierPort();
    GlobaleDaten::PrefOrdner = home;
    SyncEinstellungen::Werte sync = SyncEinstellungen::Lese();
    sync.direkt = true;
    sync.port = QString::number(port);
    QString fehler;
    ASSERT_TRUE(SyncEinstellungen::Schreibe(sync, fehler)) << fehler.toStdString();
    SyncFreigabe::Installiere();
    TestUmgebung::AntworteFrage(0); // read-only
    Lauf([&](app &anwendung) {
        ASSERT_TRUE(
            QTest::qWaitFor([] { return !TestUmgebung::Gesehen().fragen.isEmpty(); }, 10'000));
        // A phone would write into the file.
        EXPECT_FALSE(SyncServer::Instanz().Laeuft());
        QTcpSocket phone;
        phone.connectToHost(QHostAddress::LocalHost, quint16(port));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return phone.state() == QAbstractSocket::UnconnectedState; }, 10'000));
        EXPECT_EQ(phone.error(), QAbstractSocket::ConnectionRefusedError);
        Modelle *m = Modelle::Offen();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->GetListAnzahl(), 200);
        m->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m));
        const auto *zeile = m->findChild<QLabel *>(QStringLiteral("Schreibschutz"));
        ASSERT_NE(zeile, nullptr) << "the main window does not say that the run is read-only";
        EXPECT_TRUE(zeile->isVisible());
        EXPECT_EQ(zeile->text(), Schreibschutz::ResHinweis());
        EXPECT_TRUE(VerdeckteTexte(m).isEmpty()) << Beschreibe(VerdeckteTexte(m));

        m->HauptlisteBox()->SetzeAusgewaehlt(0, true);
        m->DimButtons();
        for (const QPushButton *k : {m->Einfuegen(), m->Aendern(), m->Loeschen(), m->Kopieren()})
            EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
        Menue::Aktualisiere();
        const auto an = [](const char *name) {
            return HauptMenue::Instanz()->Finde(QLatin1String(name))->Enabled();
        };
        for (const char *name : {"AblageReorg", "AblageReduzieren", "BearbeitenVoreinstellungen",
                                 "ImportierenDatei", "ImportierenClipboard", "ImportierenXML",
                                 "ImportierenDB", "SyncImport", "EditLoeschen"})
            EXPECT_FALSE(an(name)) << name;
        for (const char *name :
             {"ExportierenDatei", "ExportierenXML", "ExportierenHTML", "ExportierenPDF",
              "AblageDrucken", "AblageSteckbrief", "SyncExportKomplett", "LokalOeffnen"})
            EXPECT_TRUE(an(name)) << name;

        const auto gesagt = [&](const char *was, const std::function<void()> &tue) {
            TestUmgebung::Gesehen().meldungen.clear();
            tue();
            EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {verweigert}) << was;
        };
        gesagt("insert", [&] { m->Einfuege(); });
        gesagt("backspace", [&] {
            m->HauptlisteBox()->setFocus();
            QTest::keyClick(m->HauptlisteBox(), Qt::Key_Backspace);
        });
        gesagt("pasted models", [&] {
            m->HauptlisteBox()->SetzeAusgewaehlt(1, true);
            m->HauptlisteBox()->MenuAction(QStringLiteral("EditCopy"), 0);
            m->HauptlisteBox()->MenuAction(QStringLiteral("EditPaste"), 0);
        });
        gesagt("a phone's file", [&] { anwendung.Event_OpenDocument(mml); });
        TestUmgebung::Gesehen().meldungen.clear();
        Schutz::Ausfuehren([] {
            GlobaleDaten::DB().SQLExecute(QStringLiteral("UPDATE Modelle SET Achsfolge = 'x'"));
        });
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
                  QStringList {StringUtils::ErsetzeText(DBStoerung::ResAbgebrochen(), verweigert)})
            << "a window open before the choice";
        EXPECT_EQ(m->GetListAnzahl(), 200);

        m->HauptlisteBox()->AuswahlAufheben();
        TestUmgebung::AntworteDatei(liste);
        waehle("ExportierenDatei");
        EXPECT_EQ(lies(liste).count('\n'), 200);
        waehle("AblageBeenden");
    });
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher) << "written into the file";
}

// A copy damaged in one place, opened read-only to rescue the collection: the run reads what
// the file still holds into a copy of its own (at least what the SQLite shell's dump gives
// back), says once what it holds, and goes on to the quit whatever it meets. The list holds
// every model, the indexes giving back those whose rows are lost; every export of the whole
// list writes them all and names at its end each model that lacks something (its row, a
// picture, its history), by its item number; an export of models that lack nothing names
// none. The same with one core for the workers. Every byte of the file stays.
TEST_F(StartTest, AReadOnlyRunExportsEverythingTheFileStillHoldsAndNamesWhatItLacks)
{
    const bool einKern = Speicher::Rolle() == QLatin1String("ein Kern");
    const struct Fall
    {
        const char *name;
        QStringList seiten; // table or index, kind of page
        bool mitWerkstatt; // where the workers' pictures matter: also on one core
    } faelle[] = {
        // The list's own index, and the key index that the start reads the highest ID from.
        {"two index pages", {"ModelleListe", "leaf", "HistorieID", "leaf"}, false},
        {"the models' key index", {"sqlite_autoindex_Modelle_1", "leaf"}, false},
        // The settings' key index, which the schema's row is read through before the question.
        {"the settings' key index", {"sqlite_autoindex_Voreinstellung_1", "leaf"}, false},
        {"the settings' rows", {"Voreinstellung", "leaf"}, false},
        {"a page of model rows", {"Modelle", "leaf"}, true},
        {"a page of a picture", {"Modelle", "overflow"}, true},
        {"a page of history entries", {"Historie", "leaf"}, false},
        {"the categories' rows", {"Kategorien", "leaf"}, false},
        {"the categories' index", {"KategorienID", "leaf"}, false},
        {"the list columns' index", {"ListenBN", "leaf"}, false},
        {"the list columns' rows", {"ListenAusgabe", "leaf"}, false},
    };
    if (einKern) {
        ASSERT_EQ(gb::Werkstatt::Budget(), 1);
    }
    const PdfOptionenOK pdf;
    for (const Fall &fall : faelle) {
        if (einKern && !fall.mitWerkstatt)
            continue;
        SCOPED_TRACE(fall.name);
        QStringList ids;
        const std::string vorher = BeschaedigteSammlung(ids, fall.seiten);
        const QSet<QString> unlesbar = Unlesbar(ids);
        QTemporaryDir ausgabe;
        const auto datei
            = [&](const char *name) { return QDir(ausgabe.path()).filePath(QLatin1String(name)); };
        const Sammlung::Zahlen dump = Sammlung::AusDump(db->pfad, ausgabe.path());
        EXPECT_LE(dump.modelle, 200);
        const QString bericht = Programm::MitName(Rettung::ResNurLesenKopie().replace(
            QStringLiteral("^1"), QDir::toNativeSeparators(db->pfad)));
        TestUmgebung::AntworteFrage(0); // read-only
        Lauf([&](app &) {
            Modelle *m = NachDerFrage();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->GetListAnzahl(), 200);
            EXPECT_FALSE(Hooks::QuitRequested());
            // Told once what the copy holds, and nothing else.
            ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1)
                << TestUmgebung::Gesehen().meldungen.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().startsWith(bericht))
                << TestUmgebung::Gesehen().meldungen.first().toStdString();

            // Each model that lacks something is named by its item number, and no other: the
            // first in the text, with how many they are, all of them in the details of a long
            // list.
            const auto nenntGenau = [&](const QStringList &meldungen, const char *befehl) {
                SCOPED_TRACE(befehl);
                if (unlesbar.isEmpty()) {
                    EXPECT_EQ(meldungen, QStringList());
                    return;
                }
                ASSERT_EQ(meldungen.size(), 1);
                ASSERT_EQ(TestUmgebung::Gesehen().details.size(), 1);
                const QString ende = meldungen.first() + QLatin1Char('\n')
                    + TestUmgebung::Gesehen().details.first();
                EXPECT_TRUE(meldungen.first().startsWith(
                    unlesbar.size() == 1
                        ? Schreibschutz::ResAusgelassenEins()
                        : Schreibschutz::ResAusgelassen().replace(
                            QStringLiteral("^1"), QString::number(unlesbar.size()))));
                for (int i = 0; i < ids.size(); ++i)
                    EXPECT_EQ(ende.contains(Rettung::ResArtikelNummer().replace(
                                  QStringLiteral("^1"), QString::number(10000 + i))),
                              unlesbar.contains(ids.at(i)))
                        << i;
            };
            const auto exportiere = [&](const char *befehl, const QString &pfad) {
                TestUmgebung::Gesehen().meldungen.clear();
                TestUmgebung::Gesehen().details.clear();
                TestUmgebung::AntworteDatei(pfad);
                waehle(befehl);
                EXPECT_FALSE(Hooks::QuitRequested()) << befehl;
                return TestUmgebung::Gesehen().meldungen;
            };

            nenntGenau(exportiere("ExportierenXML", datei("liste.xml")), "XML");
            const QByteArray xml = lies(datei("liste.xml"));
            for (int i = 0; i < ids.size(); ++i)
                EXPECT_TRUE(xml.contains(QByteArray::number(10000 + i))) << i;

            nenntGenau(exportiere("ExportierenHTML", datei("index.htm")), "HTML");
            EXPECT_EQ(lies(datei("index.htm")).count("<TR"), 1 + 200);

            nenntGenau(exportiere("ExportierenDatei", datei("liste.txt")), "text");
            EXPECT_EQ(lies(datei("liste.txt")).count('\n'), 200);

            nenntGenau(exportiere("AblageSteckbrief", datei("steckbrief.pdf")), "data sheet");
            EXPECT_TRUE(QFileInfo::exists(datei("steckbrief.pdf")));

            // A model that lacks nothing, exported alone, names none.
            int ganz = 0;
            while (ganz < m->GetListAnzahl() && unlesbar.contains(m->GetID(ganz)))
                ++ganz;
            ASSERT_LT(ganz, m->GetListAnzahl());
            m->HauptlisteBox()->SetzeAusgewaehlt(ganz, true);
            TestUmgebung::AntworteFrage(2); // "Selected entries"
            EXPECT_EQ(exportiere("ExportierenXML", datei("einer.xml")), QStringList());
            m->HauptlisteBox()->AuswahlAufheben();
            EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher);
            waehle("AblageBeenden");
        });
        LiefBisZumEnde(vorher);
    }
    if (!einKern) {
        const Speicher::Kind kind = Speicher::ImKind(QStringLiteral("ein Kern"), true);
        EXPECT_EQ(kind.rc, 0) << kind.ausgabe.toStdString();
    }
}

// A model's picture whose middle page a page of another photograph of the same length took,
// its chain left whole, in a file damaged elsewhere too (a leaf of the list's index, which the
// rescue makes anew): the read-only run's box names the picture damaged by its model's class
// and item number, and the copy holds it as it was read. For the JPEG and for the PNG it is
// stored with.
TEST_F(StartTest, AReadOnlyRunNamesAPictureItsDecoderFindsCorruptAndKeepsItAsRead)
{
    for (const char *spalte : {"Bild1JPEG", "Bild1PNG"}) {
        SCOPED_TRACE(spalte);
        TestUmgebung::Zuruecksetzen();
        db = ProgrammDatenbank(3);
        const Sammlung::Inhalt inhalt = Sammlung::Fuelle(db->pfad);
        MitDatenbank(home);
        ASSERT_EQ(inhalt.gleichLang.size(), 2);
        const QString id = inhalt.gleichLang.at(0);
        const Beschaedigung::Schaden schaden
            = Beschaedigung::Vertauscht(db->pfad, QStringLiteral("Modelle"), QLatin1String(spalte));
        ASSERT_TRUE(schaden.ok()) << schaden.fehler.toStdString();
        const QString wert = QStringLiteral("SELECT %1 FROM Modelle WHERE ID = ?").arg(spalte);
        QByteArray gelesen;
        {
            gb::DatenbankPtr d = gb::Datenbank::OeffneSQLiteLesend(db->pfad);
            gelesen = d->SelectWert(wert, {id}).toByteArray();
            d->Close();
        }
        ASSERT_FALSE(gelesen.isEmpty());
        Beschaedigung::Ueberschreibe(db->pfad, QStringLiteral("ModelleListe"));
        const std::string vorher = Beschaedigung::Pruefsumme(db->pfad);
        const int n = int(inhalt.ids.indexOf(id));
        const QString zeile = Rettung::ModellName(QStringLiteral("BR %1").arg(n % 250), {},
                                                  QString::number(10000 + n), id)
            + QStringLiteral(": ")
            + Rettung::ResBildBeschaedigt().replace(QStringLiteral("^1"), QStringLiteral("1"));
        const QString bericht = Programm::MitName(Rettung::ResNurLesenKopie().replace(
            QStringLiteral("^1"), QDir::toNativeSeparators(db->pfad)));
        TestUmgebung::AntworteFrage(0); // read-only
        Lauf([&](app &) {
            Modelle *m = NachDerFrage();
            ASSERT_NE(m, nullptr);
            ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1)
                << TestUmgebung::Gesehen().meldungen.join(QLatin1Char('|')).toStdString();
            const QString box = TestUmgebung::Gesehen().meldungen.first();
            EXPECT_TRUE(box.startsWith(bericht)) << box.toStdString();
            EXPECT_TRUE(box.endsWith(QStringLiteral("\r\r") + Rettung::ResBeschaedigteBilder()
                                     + QStringLiteral("\r") + zeile))
                << box.toStdString();
            EXPECT_EQ(GlobaleDaten::DB().SelectWert(wert, {id}).toByteArray(), gelesen)
                << "not kept as it was read";
            waehle("AblageBeenden");
        });
        LiefBisZumEnde(vorher);
    }
}

// A model whose two pictures' bytes the damage took (a page of the first overwritten), whose
// row still names their files on the disk, larger than the database held them: the read-only
// run's XML export, web pages and data sheet hold both pictures, taken from those files, and
// their end box says that they do, instead of naming them left out.
TEST_F(StartTest, AReadOnlyRunsExportsSayTheyHoldThePicturesTakenFromTheirFiles)
{
    TestUmgebung::Zuruecksetzen();
    db = ProgrammDatenbank(3);
    const Sammlung::Inhalt inhalt = Sammlung::Fuelle(db->pfad);
    MitDatenbank(home);
    const QString id = inhalt.zweiBilder;
    QTemporaryDir originale;
    QStringList pfade;
    for (int b = 1; b <= 2; ++b) {
        pfade << QDir(originale.path()).filePath(QStringLiteral("lok%1.jpg").arg(b));
        QImage bild(1800, 1350, QImage::Format_RGB32);
        bild.fill(QColor::fromHsv(100 * b, 160, 200));
        ASSERT_TRUE(bild.save(pfade.last(), "JPEG"));
    }
    {
        gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(db->pfad, false);
        d->SQLExecute(
            QStringLiteral("UPDATE Modelle SET Bild1Pfad = ?, Bild2Pfad = ? WHERE ID = ?"),
            {QDir::toNativeSeparators(pfade.at(0)), QDir::toNativeSeparators(pfade.at(1)), id});
        d->Close();
    }
    // The model's chain is the file's longest: its second page lies inside the first picture.
    std::vector<std::vector<int>> ketten
        = Beschaedigung::Ketten(db->pfad, QStringLiteral("Modelle"));
    ASSERT_FALSE(ketten.empty());
    std::sort(ketten.begin(), ketten.end(),
              [](const auto &a, const auto &b) { return a.size() < b.size(); });
    ASSERT_GT(ketten.back().size(), 4u);
    ASSERT_TRUE(Beschaedigung::Seiten(db->pfad, {ketten.back().at(1)}).ok());
    const std::string vorher = Beschaedigung::Pruefsumme(db->pfad);
    const int n = int(inhalt.ids.indexOf(id));
    const QString name = Rettung::ModellName(QStringLiteral("BR %1").arg(n % 250), {},
                                             QString::number(10000 + n), id);
    const auto bild = [](int b) {
        return Rettung::ResBild().replace(QStringLiteral("^1"), QString::number(b));
    };
    const QString ende = Schreibschutz::ResAusDateien() + QStringLiteral("\r\r") + name
        + QStringLiteral(": ") + bild(1) + QStringLiteral(", ") + bild(2);
    const PdfOptionenOK pdf;
    QTemporaryDir ausgabe;
    const auto datei
        = [&](const char *name) { return QDir(ausgabe.path()).filePath(QLatin1String(name)); };
    TestUmgebung::AntworteFrage(0); // read-only
    Lauf([&](app &) {
        Modelle *m = NachDerFrage();
        ASSERT_NE(m, nullptr);
        // The copy lacks both pictures.
        ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().contains(
            name + QStringLiteral(": ") + bild(1) + QStringLiteral(", ") + bild(2)))
            << TestUmgebung::Gesehen().meldungen.first().toStdString();
        const auto exportiere = [&](const char *befehl, const QString &pfad) {
            SCOPED_TRACE(befehl);
            TestUmgebung::Gesehen().meldungen.clear();
            TestUmgebung::AntworteDatei(pfad);
            waehle(befehl);
            EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {ende})
                << TestUmgebung::Gesehen().meldungen.join(QLatin1Char('|')).toStdString();
        };
        exportiere("ExportierenXML", datei("liste.xml"));
        // Beside it, each picture as its file holds it.
        int vonDatei = 0;
        for (const QFileInfo &f : QDir(ausgabe.path()).entryInfoList({QStringLiteral("*.jpg")}))
            if (f.fileName().contains(id) && QImage(f.filePath()).size() == QSize(1800, 1350))
                ++vonDatei;
        EXPECT_EQ(vonDatei, 2);
        exportiere("ExportierenHTML", datei("index.htm"));
        exportiere("AblageSteckbrief", datei("steckbrief.pdf"));
        waehle("AblageBeenden");
    });
    LiefBisZumEnde(vorher);
}

// Where the temporary folder takes no readable copy, the read-only run reads the damaged file
// itself: the exports end by naming each model that they could not read, and the list names
// the one it cannot open, by its class, label and item number as the list's index still holds
// them (their rows are lost), never by their categories. Every byte of the file stays.
TEST_F(StartTest, AReadOnlyRunOfTheFileItselfNamesWhatItCannotReadByClassLabelAndItemNumber)
{
    TestUmgebung::Zuruecksetzen();
    QStringList ids;
    MitSammlung(ids);
    {
        gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(db->pfad, false);
        d->SQLExecute(QStringLiteral("UPDATE Modelle SET Aufschrift = 'DB'"));
        d->Close();
    }
    Beschaedigung::Ueberschreibe(db->pfad, QStringLiteral("Modelle"));
    const std::string vorher = Beschaedigung::Pruefsumme(db->pfad);
    const QSet<QString> unlesbar = Unlesbar(ids);
    ASSERT_FALSE(unlesbar.isEmpty());
    QStringList namen;
    for (int i = 0; i < ids.size(); ++i)
        if (unlesbar.contains(ids.at(i)))
            namen << Rettung::ModellName(QStringLiteral("BR %1").arg(i % 250), QStringLiteral("DB"),
                                         QString::number(10000 + i), ids.at(i));
    namen.sort();
    const std::string erwartet = namen.join(QLatin1Char('\n')).toStdString();
    QTemporaryDir ausgabe;
    const auto datei
        = [&](const char *name) { return QDir(ausgabe.path()).filePath(QLatin1String(name)); };
    // No temporary folder for the copy: a file stands at its place.
    const QByteArray tmp = qgetenv("TMPDIR");
    const QString keiner = datei("keiner");
    Dateien::schreibe(keiner, QByteArray("a file, not a folder"));
    qputenv("TMPDIR", QFile::encodeName(keiner));
    const PdfOptionenOK pdf;
    TestUmgebung::AntworteFrage(0); // read-only
    Lauf([&](app &) {
        Modelle *m = NachDerFrage();
        qputenv("TMPDIR", tmp);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(GlobaleDaten::OffeneDatenbank()->Pfad(), db->pfad) << "not the file itself";
        ASSERT_TRUE(Schreibschutz::Aktiv());

        // The names an end lists, in its text after the first line or in its details, sorted
        // one a line.
        const auto genannt = [](const char *was) {
            SCOPED_TRACE(was);
            QStringList namen;
            const TestUmgebung::Protokoll &p = TestUmgebung::Gesehen();
            EXPECT_EQ(p.meldungen.size(), 1);
            if (p.meldungen.size() != 1)
                return std::string();
            const QStringList details = p.details.first().split(QLatin1Char('\n'));
            for (const QString &zeile : p.details.first().isEmpty()
                     ? p.meldungen.first().split(QLatin1Char('\r')).mid(2)
                     : details)
                namen << zeile;
            namen.sort();
            return namen.join(QLatin1Char('\n')).toStdString();
        };
        const auto exportiere = [&](const char *befehl, const QString &pfad) {
            TestUmgebung::Gesehen() = TestUmgebung::Protokoll();
            TestUmgebung::AntworteDatei(pfad);
            waehle(befehl);
            EXPECT_FALSE(Hooks::QuitRequested()) << befehl;
        };
        exportiere("ExportierenXML", datei("liste.xml"));
        EXPECT_EQ(genannt("XML"), erwartet);
        exportiere("ExportierenHTML", datei("index.htm"));
        EXPECT_EQ(genannt("HTML"), erwartet);
        exportiere("AblageSteckbrief", datei("steckbrief.pdf"));
        EXPECT_EQ(genannt("data sheet"), erwartet);

        // The list names the model that it cannot open the same way.
        int kaputt = 0;
        while (kaputt < m->GetListAnzahl() && !unlesbar.contains(m->GetID(kaputt)))
            ++kaputt;
        ASSERT_LT(kaputt, m->GetListAnzahl());
        const int i = int(ids.indexOf(m->GetID(kaputt)));
        TestUmgebung::Gesehen() = TestUmgebung::Protokoll();
        m->HauptlisteBox()->SetzeAusgewaehlt(kaputt, true);
        m->Aendere();
        ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen.first().toStdString(),
                  Schreibschutz::ResModellUnlesbar()
                      .replace(QStringLiteral("^1"),
                               Rettung::ModellName(QStringLiteral("BR %1").arg(i % 250),
                                                   QStringLiteral("DB"), QString::number(10000 + i),
                                                   ids.at(i)))
                      .toStdString());
        if (ModellBearbeiten *e = ModellBearbeiten::Offen())
            e->close();
        EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher);
        waehle("AblageBeenden");
    });
    qputenv("TMPDIR", tmp);
    LiefBisZumEnde(vorher);
}

// Read-only, the main list takes clicks and keys: a row is selected, the arrow keys move on,
// and the selection is what "Selected entries" exports. A double-click opens the model to be
// looked at, its fields, pictures and history shown, with nothing that saves it; so does a
// model whose row is lost, as the indexes give it back.
TEST_F(StartTest, AReadOnlyRunSelectsRowsAndOpensAModelToLookAt)
{
    QStringList ids;
    const std::string vorher
        = BeschaedigteSammlung(ids, {QStringLiteral("Modelle"), QStringLiteral("leaf")});
    const QSet<QString> unlesbar = Unlesbar(ids);
    ASSERT_FALSE(unlesbar.isEmpty());
    QTemporaryDir ausgabe;
    const QString text = QDir(ausgabe.path()).filePath(QStringLiteral("auswahl.txt"));
    TestUmgebung::AntworteFrage(0); // read-only
    Lauf([&](app &) {
        Modelle *m = NachDerFrage();
        ASSERT_NE(m, nullptr);
        CopyListe *liste = m->HauptlisteBox();
        const auto mitte
            = [&](int r) { return liste->visualRect(liste->model()->index(r, 0)).center(); };
        int lesbar = -1, kaputt = -1;
        for (int r = 0; r < m->GetListAnzahl() && (lesbar < 0 || kaputt < 0); ++r)
            (unlesbar.contains(m->GetID(r)) ? kaputt : lesbar) = r;
        ASSERT_GE(lesbar, 0);
        ASSERT_GE(kaputt, 0);

        liste->scrollTo(liste->model()->index(lesbar, 0));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte(lesbar));
        EXPECT_EQ(liste->AuswahlAnzahl(), 1);
        EXPECT_TRUE(liste->Ausgewaehlt(lesbar));
        QTest::keyClick(liste, Qt::Key_Down);
        EXPECT_TRUE(liste->Ausgewaehlt(lesbar + 1)) << "the arrow key did not move on";
        QTest::keyClick(liste, Qt::Key_Up);
        ASSERT_TRUE(liste->Ausgewaehlt(lesbar));

        TestUmgebung::Gesehen().meldungen.clear();
        TestUmgebung::AntworteFrage(2); // "Selected entries"
        TestUmgebung::AntworteDatei(text);
        waehle("ExportierenDatei");
        EXPECT_EQ(lies(text).count('\n'), 1);

        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte(lesbar));
        ModellBearbeiten *editor = ModellBearbeiten::Offen();
        ASSERT_NE(editor, nullptr) << "the double-click opened nothing";
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->ID(), m->GetID(lesbar));
        EXPECT_FALSE(editor->OK()->isEnabled()) << "a read-only model can be saved";
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("View Model"));
        EXPECT_EQ(editor->HistListe()->ZeilenAnzahl(), 1);
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty())
            << TestUmgebung::Gesehen().meldungen.join(QLatin1Char('|')).toStdString();
        // Typed into, it closes without a question and without a write.
        editor->close();
        EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty())
            << TestUmgebung::Gesehen().meldungen.join(QLatin1Char('|')).toStdString();
        m->DimButtons();

        // A model whose row is lost is there as the list's index holds it, with its history
        // entry and without its pictures, and opens to be looked at too.
        liste->scrollTo(liste->model()->index(kaputt, 0));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte(kaputt));
        ASSERT_TRUE(liste->Ausgewaehlt(kaputt));
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte(kaputt));
        editor = ModellBearbeiten::Offen();
        ASSERT_NE(editor, nullptr) << "the double-click opened nothing";
        EXPECT_EQ(editor->ID(), m->GetID(kaputt));
        EXPECT_EQ(editor->HistListe()->ZeilenAnzahl(), 1);
        EXPECT_FALSE(editor->OK()->isEnabled());
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty())
            << TestUmgebung::Gesehen().meldungen.join(QLatin1Char('|')).toStdString();
        editor->close();
        EXPECT_FALSE(Hooks::QuitRequested());
        waehle("AblageBeenden");
    });
    LiefBisZumEnde(vorher);
}

// A collection whose history entries, or models, have a leaf of another collection of the
// program (made alike, with IDs of its own) in the place of one of theirs, which every page of
// the file reads sound with: the start's check finds it by the table's own indexes, and the
// damaged-file question comes before anything is written. Read-only, the run reads a copy that
// holds none of the other collection's rows, and the XML export of the whole list ends by naming
// each model that lacks what the leaf held (its history entry, or its row, which the list's
// index gives back), by its item number, and no other. Every byte of the file stays.
TEST_F(StartTest, ALeafOfAnotherCollectionIsFoundAtTheStartAndTheReadOnlyExportNamesWhatItLacks)
{
    const auto spalte = [](const QString &pfad, const QString &sql) {
        gb::DatenbankPtr d = gb::Datenbank::OeffneSQLiteLesend(pfad);
        QStringList werte;
        gb::RowSet rs = d->SQLSelect(sql);
        for (; !rs.AfterLastRow(); rs.MoveNext())
            werte << rs.Value(0).toString() + QLatin1Char('|') + rs.Value(1).toString();
        rs.Close();
        d->Close();
        return werte;
    };
    for (const QString &tabelle : {QStringLiteral("Historie"), QStringLiteral("Modelle")}) {
        SCOPED_TRACE(tabelle.toStdString());
        QStringList ids;
        TestUmgebung::Zuruecksetzen();
        MitSammlung(ids);
        auto andere = ProgrammDatenbank(3);
        FuelleSammlung(andere->pfad);
        // The records of the sound file, each with its model: those the leaf held are lacking.
        const QString sql = tabelle == QLatin1String("Historie")
            ? QStringLiteral("SELECT ID, ModellID FROM Historie NOT INDEXED")
            : QStringLiteral("SELECT ID, ID FROM Modelle NOT INDEXED");
        const QStringList heil = spalte(db->pfad, sql);
        const Beschaedigung::Schaden schaden
            = Beschaedigung::Fremd(db->pfad, andere->pfad, tabelle);
        ASSERT_TRUE(schaden.ok()) << schaden.fehler.toStdString();
        {
            gb::DatenbankPtr d = gb::Datenbank::OeffneSQLiteLesend(db->pfad);
            const QString befund = d->SelectWert(QStringLiteral("PRAGMA quick_check")).toString();
            ASSERT_EQ(befund, QStringLiteral("ok")) << befund.toStdString();
            d->Close();
        }
        QSet<QString> da;
        for (const QString &z : spalte(db->pfad, sql))
            da.insert(z.section(QLatin1Char('|'), 0, 0));
        QSet<QString> fehlend;
        for (const QString &z : heil)
            if (!da.contains(z.section(QLatin1Char('|'), 0, 0)))
                fehlend.insert(z.section(QLatin1Char('|'), 1, 1));
        ASSERT_GT(fehlend.size(), 1);
        const std::string vorher = Beschaedigung::Pruefsumme(db->pfad);
        QTemporaryDir ausgabe;
        const QString xml = QDir(ausgabe.path()).filePath(QStringLiteral("liste.xml"));
        TestUmgebung::AntworteFrage(0); // read-only
        Lauf([&](app &) {
            Modelle *m = NachDerFrage();
            if (!m) {
                Hooks::RequestQuit();
                return;
            }
            EXPECT_EQ(TestUmgebung::Gesehen().fragen,
                      QStringList {
                          Programm::MitName(DBPruefung::ResBeschaedigt())
                              .replace(QStringLiteral("^1"), QDir::toNativeSeparators(db->pfad))});
            EXPECT_TRUE(Schreibschutz::Aktiv()) << "opened writable";
            EXPECT_EQ(m->GetListAnzahl(), 200);
            for (int r = 0; r < m->GetListAnzahl(); ++r)
                EXPECT_TRUE(ids.contains(m->GetID(r))) << "a model of the other collection";

            TestUmgebung::Gesehen().meldungen.clear();
            TestUmgebung::Gesehen().details.clear();
            TestUmgebung::AntworteDatei(xml);
            waehle("ExportierenXML");
            const QStringList meldungen = TestUmgebung::Gesehen().meldungen;
            const QStringList details = TestUmgebung::Gesehen().details;
            EXPECT_EQ(meldungen.size(), 1) << "the end box does not name what the copy lacks";
            EXPECT_EQ(details.size(), 1);
            if (meldungen.size() == 1 && details.size() == 1) {
                EXPECT_TRUE(meldungen.first().startsWith(Schreibschutz::ResAusgelassen().replace(
                    QStringLiteral("^1"), QString::number(fehlend.size()))))
                    << meldungen.first().toStdString();
                const QString ende = meldungen.first() + QLatin1Char('\n') + details.first();
                for (int i = 0; i < ids.size(); ++i)
                    EXPECT_EQ(ende.contains(Rettung::ResArtikelNummer().replace(
                                  QStringLiteral("^1"), QString::number(10000 + i))),
                              fehlend.contains(ids.at(i)))
                        << i;
            }
            EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher);
            waehle("AblageBeenden");
        });
        LiefBisZumEnde(vorher);
    }
}

// Read-only, every window and command works on the readable copy and the run goes on: the
// overviews and evaluations, the exports, the data sheet and the charts, over copies damaged
// where one of them reads (an index that only an overview uses, the list's own index, a table
// whose rows the start reads). None of them meets the damage, and none says a part cannot be
// read. Every byte of the file stays.
TEST_F(StartTest, AReadOnlyRunOpensEveryWindowOnWhatTheFileStillHolds)
{
    const char *faelle[] = {
        "ErsatzTeileAHAAPT", // the spare-parts overview's
        "ZugbildungZ", // the marshaling overview's
        "ModelleListe", // the list's own, and the category distribution's
        "Historie",
        "Kategorien", // read at the start, with the presets
    };
    const PdfOptionenOK pdf;
    for (const char *fall : faelle) {
        SCOPED_TRACE(fall);
        QStringList ids;
        const std::string vorher
            = BeschaedigteSammlung(ids, {QLatin1String(fall), QStringLiteral("leaf")});
        QTemporaryDir ausgabe;
        TestUmgebung::AntworteFrage(0); // read-only
        Lauf([&](app &) {
            Modelle *m = NachDerFrage();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->GetListAnzahl(), 200);
            // The exports of the main list first, while it is in front.
            for (const char *befehl :
                 {"ExportierenXML", "ExportierenHTML", "ExportierenDatei", "AblageSteckbrief",
                  "AuswertungErsatzteile", "AuswertungHistorie", "AuswertungKategorien",
                  "AuswertungZugbildung", "AuswertungTacho", "BalkenAusgaben", "BalkenKaufpreis"}) {
                TestUmgebung::AntworteDatei(QDir(ausgabe.path()).filePath(QLatin1String(befehl)));
                waehle(befehl);
                QCoreApplication::processEvents();
                ASSERT_FALSE(Hooks::QuitRequested()) << befehl;
            }
            const QString teil = Schreibschutz::ResTeilUnlesbar();
            for (const QString &t : TestUmgebung::Gesehen().meldungen)
                EXPECT_FALSE(t.contains(teil)) << t.toStdString();
            EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher);
            waehle("AblageBeenden");
        });
        LiefBisZumEnde(vorher);
    }
}

// In the read-only run, File > Rescue to a New Database... (there only) writes everything the
// damaged file still holds into a new file and goes on with it, writable: the main window shows
// the models and no longer says the run is read-only, and the command is gone again. The
// damaged file keeps every byte and the read-only copy goes.
TEST_F(StartTest, TheReadOnlyRunsRescueGoesOnWithANewDatabase)
{
    QStringList ids;
    const std::string vorher
        = BeschaedigteSammlung(ids, {QStringLiteral("Modelle"), QStringLiteral("leaf")});
    QTemporaryDir ausgabe;
    const QString neu = QDir(ausgabe.path()).filePath(QStringLiteral("gerettet.rsd"));
    TestUmgebung::AntworteFrage(0); // read-only
    QString kopie;
    Lauf([&](app &) {
        Modelle *m = NachDerFrage();
        ASSERT_NE(m, nullptr);
        kopie = GlobaleDaten::OffeneDatenbank()->Pfad();
        Menue::Aktualisiere();
        ASSERT_TRUE(item("AblageRetten")->Visible());
        ASSERT_TRUE(item("AblageRetten")->Enabled());
        TestUmgebung::Gesehen().meldungen.clear();
        TestUmgebung::AntworteDatei(neu);
        waehle("AblageRetten");
        ASSERT_TRUE(QTest::qWaitFor([] { return Modelle::Offen() != nullptr; }, 10'000));
        m = Modelle::Offen();
        EXPECT_FALSE(Schreibschutz::Aktiv());
        EXPECT_EQ(GlobaleDaten::DatenbankPfad, QDir::toNativeSeparators(neu));
        EXPECT_TRUE(QTest::qWaitFor([&] { return m->GetListAnzahl() == 200; }, 10'000));
        ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().startsWith(Programm::MitName(
            StringUtils::ErsetzeText(Rettung::ResGerettet(), QDir::toNativeSeparators(db->pfad),
                                     QDir::toNativeSeparators(neu)))));
        const auto *zeile = m->findChild<QLabel *>(QStringLiteral("Schreibschutz"));
        EXPECT_TRUE(!zeile || !zeile->isVisible());
        Menue::Aktualisiere();
        EXPECT_FALSE(item("AblageRetten")->Visible());
        EXPECT_TRUE(GlobaleDaten::DB().TryExecute(
            QStringLiteral("UPDATE Modelle SET Achsfolge = Achsfolge")));
        EXPECT_FALSE(QFileInfo::exists(kopie)) << "the read-only copy stays";
        waehle("AblageBeenden");
    });
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher) << "written into the file";
    EXPECT_EQ(DBPruefung::PruefeDatei(neu), DBPruefung::Befund::Heil);
    EXPECT_FALSE(QFileInfo::exists(DBSperre::SperrDatei(db->pfad)));
}

// The rescue's progress window, the real one, while a rescue runs: how long the window's thread
// was held at a stretch, as a timer of 10 ms on it sees it, and a way to stop the rescue as its
// user would, once it has run a while.
class RettungsFenster
{
public:
    enum class Halt { Nie, Abbrechen, Escape, Schliessen };

    explicit RettungsFenster(Halt halt = Halt::Nie)
        : m_halt(halt)
    {
        FortschrittFenster::Installiere();
        m_takt.setInterval(10);
        QObject::connect(&m_takt, &QTimer::timeout, [this] { tick(); });
        m_takt.start();
        m_uhr.start();
    }
    ~RettungsFenster() { Fortschritt::Setze(nullptr); }

    qint64 laengste = 0; // ms
    int ticks = 0; // while the window showed
    bool gehalten = false; // the stop was given
    bool mitAbbrechen = false; // the window had its Cancel button

private:
    void tick()
    {
        FortschrittFenster *f = FortschrittFenster::Offen();
        const bool offen = f && f->isVisible();
        if (offen && m_offen) {
            laengste = std::max(laengste, m_uhr.elapsed());
            ++ticks;
        }
        if (offen && !m_offen)
            m_seit.start();
        m_offen = offen;
        m_uhr.restart();
        if (!offen)
            return;
        mitAbbrechen = mitAbbrechen || f->Abbrechen()->isVisible();
        if (m_halt == Halt::Nie || gehalten || m_seit.elapsed() < 300)
            return;
        gehalten = true;
        switch (m_halt) {
        case Halt::Abbrechen:
            QTest::mouseClick(f->Abbrechen(), Qt::LeftButton);
            break;
        case Halt::Escape:
            QTest::keyClick(f->focusWidget() ? f->focusWidget() : f, Qt::Key_Escape);
            break;
        case Halt::Schliessen:
            f->close();
            break;
        case Halt::Nie:
            break;
        }
    }

    Halt m_halt;
    QTimer m_takt;
    QElapsedTimer m_uhr;
    QElapsedTimer m_seit;
    bool m_offen = false;
};

// How long a run that rescues a large collection may take.
constexpr int RettungsFrist = 300'000;

// The read-only run's copy is read beside the window: while it is read, the window's thread is
// never held for long, and the progress window says how far it is, with a Cancel button.
TEST_F(StartTest, TheReadOnlyRunsCopyIsReadWhileTheWindowGoesOn)
{
    const std::string vorher = GrosseBeschaedigteSammlung();
    QTemporaryDir temp;
    TestUmgebung::AntworteFrage(0); // read-only
    RettungsFenster fenster;
    Stoerungen::MitTmpdir(temp.path(), [&] {
        Lauf(
            [&](app &) {
                Modelle *m = NachDerFrage();
                ASSERT_NE(m, nullptr);
                EXPECT_EQ(m->GetListAnzahl(), 20'000);
                waehle("AblageBeenden");
            },
            RettungsFrist);
    });
    LiefBisZumEnde(vorher);
    EXPECT_GT(fenster.ticks, 20) << "the progress window was hardly shown";
    EXPECT_TRUE(fenster.mitAbbrechen);
    // A generous bound: the rescue itself held the window for the better part of a second.
    EXPECT_LT(fenster.laengste, 400)
        << "the window's thread was held " << fenster.laengste << " ms at a stretch";
    EXPECT_TRUE(QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// Once the damaged file's question is answered, the window goes on with the copy and reads its
// list beside its thread (it had held it a quarter of a second on 100,000 models): a gate holds
// the list's rows on their worker while a timer on the window's thread keeps firing, the busy
// wheel shows and no record button is on; let through, the copy's models fill the list.
TEST_F(StartTest, AfterTheDamagedFilesQuestionTheCopysListIsReadBesideTheWindow)
{
    QStringList ids;
    const std::string vorher = BenutzteBeschaedigteSammlung(ids);
    App::InstalliereDatenbankOberflaeche();
    TestUmgebung::AntworteFrage(0); // read-only
    TestUmgebung::HalteWerkstatt tor(QStringLiteral("list"), std::chrono::seconds(60));
    int ticks = 0;
    QTimer takt;
    takt.setInterval(5);
    QObject::connect(&takt, &QTimer::timeout, [&] { ++ticks; });
    bool gehalten = false;
    bool gelesen = false;
    Lauf([&](app &) {
        Sobald([&] { return !TestUmgebung::Gesehen().fragen.isEmpty(); },
               [&] {
                   takt.start();
                   ticks = 0;
               });
        Sobald(
            [&] { return tor.Angekommen() == 1 && takt.isActive() && ticks >= 5; },
            [&] {
                gehalten = true;
                EXPECT_EQ(tor.Nebenher(), 1);
                Modelle *m = Modelle::Offen();
                ASSERT_NE(m, nullptr);
                EXPECT_TRUE(Schreibschutz::Aktiv());
                EXPECT_TRUE(m->Liste().BautNebenher());
                EXPECT_TRUE(m->InArbeit()->isVisible());
                for (QPushButton *k : {m->Einfuegen(), m->Aendern(), m->Loeschen(), m->Kopieren()})
                    EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
                // Nothing prints or exports the empty rows meanwhile.
                m->activateWindow();
                Menue::Aktualisiere();
                for (const char *name : {"AblageDrucken", "ExportierenDatei", "EditAlles"})
                    EXPECT_FALSE(item(name)->Enabled()) << name;
                tor.Oeffne();
                Sobald([m] { return !m->Liste().BautNebenher(); },
                       [&, m] {
                           gelesen = true;
                           EXPECT_GT(m->GetListAnzahl(), 150);
                           EXPECT_NE(GlobaleDaten::OffeneDatenbank()->Pfad(), db->pfad);
                           EXPECT_FALSE(m->InArbeit()->isVisible());
                           Menue::Aktualisiere();
                           EXPECT_TRUE(item("ExportierenDatei")->Enabled());
                           waehle("AblageBeenden");
                       });
            });
    });
    EXPECT_TRUE(gehalten) << "the copy's list was not read beside the window";
    EXPECT_TRUE(gelesen);
    DBWechsel::SetzeOberflaeche({});
    LiefBisZumEnde(vorher);
}

// The rescue's progress window, the real one, on a file used before (the main window stands when
// the damage is found, and no window is active once the question's box has gone) and on one
// last stamped by an older version (found at the start, before any window): it is shown and
// painted before the rescue's work begins, belongs to the main window where there is one, so that
// a window manager keeps it in front of it, its bar ends at its end, and the end box follows its
// closing: the new file carries its stamp by then, so that the start's check of it has nothing
// to write and reads no page of it in between (seconds on a large file).
TEST_F(StartTest, TheRescuesWindowIsInFrontFromBeforeItsWorkUntilItsEndBox)
{
    for (const bool alterStempel : {false, true}) {
        SCOPED_TRACE(alterStempel ? "older stamp" : "used before");
        QStringList ids;
        const std::string vorher = BenutzteBeschaedigteSammlung(ids, alterStempel);
        App::InstalliereDatenbankOberflaeche();
        QTemporaryDir ausgabe;
        const QString neu = QDir(ausgabe.path()).filePath(QStringLiteral("gerettet.rsd"));
        TestUmgebung::AntworteFrage(2); // rescue
        TestUmgebung::AntworteDatei(neu);
        // The question's box has gone, and the window system has not made another window
        // active yet.
        TestUmgebung::WaehrendFrage([] { QApplication::setActiveWindow(nullptr); });
        GemalterFortschritt fenster;
        gb::Werkstatt::SetzePruefung([&fenster](const QString &name) {
            if (name == QLatin1String("rescue"))
                fenster.Merke(QStringLiteral("Arbeit"));
        });
        std::optional<bool> gestempelt;
        int meldungenDann = -1;
        fenster.beimSchliessen = [&] {
            meldungenDann = int(TestUmgebung::Gesehen().meldungen.size());
            // Made in a hidden folder of its own beside the chosen name.
            const QStringList dort
                = QDir(ausgabe.path())
                      .entryList({QLatin1Char('.') + Programm::Name() + QStringLiteral("-*")},
                                 QDir::Dirs | QDir::Hidden);
            if (dort.size() != 1)
                return;
            auto d = gb::Datenbank::OeffneSQLiteLesend(
                QDir(QDir(ausgabe.path()).filePath(dort.first()))
                    .filePath(QStringLiteral("neu.rsd")));
            gestempelt = DBAktualisieren::StempelAktuell(d.get());
            d->Close();
        };
        QWidget *hauptfenster = nullptr;
        Lauf([&](app &) {
            Sobald(
                [&] {
                    return Modelle::Offen()
                        && GlobaleDaten::DatenbankPfad == QDir::toNativeSeparators(neu);
                },
                [&] {
                    hauptfenster = Modelle::Offen();
                    waehle("AblageBeenden");
                });
        });
        EXPECT_NE(hauptfenster, nullptr) << "the run did not go on with the new database";
        gb::Werkstatt::SetzePruefung({});
        TestUmgebung::WaehrendFrage({});
        DBWechsel::SetzeOberflaeche({});
        EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher) << "written into the file";
        EXPECT_EQ(fenster.Ablauf(),
                  QStringList({QStringLiteral("Zeige"), QStringLiteral("Gemalt"),
                               QStringLiteral("Arbeit"), QStringLiteral("Schliesse")}));
        ASSERT_EQ(fenster.eigner.size(), 1);
        if (!alterStempel) {
            EXPECT_NE(fenster.eigner.first(), nullptr) << "shown without an owner";
            EXPECT_EQ(fenster.eigner.first(), hauptfenster);
        }
        ASSERT_FALSE(fenster.staende.isEmpty()) << "the bar was never painted past its start";
        EXPECT_EQ(fenster.staende.last().wert, fenster.staende.last().maximum)
            << "the bar closed at " << fenster.staende.last().wert;
        EXPECT_EQ(meldungenDann, 0);
        ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().startsWith(Programm::MitName(
            StringUtils::ErsetzeText(Rettung::ResGerettet(), QDir::toNativeSeparators(db->pfad),
                                     QDir::toNativeSeparators(neu)))));
        ASSERT_TRUE(gestempelt.has_value()) << "no new file when the window closed";
        EXPECT_TRUE(*gestempelt) << "the start's check of the new file writes its stamp after "
                                    "the window, reading every page first";
        EXPECT_FALSE(GlobaleDaten::ForceQuit);
    }
}

// Cancel, Escape and closing the progress window each stop the rescue, on each of its paths:
// the read-only run's copy and a new database at the start, which come back to the damaged
// file's question (answered with Quit then), and the read-only run's menu command, which goes
// back to the run. The rescue said it stopped; nothing it made stays (no copy, no folder, no new
// file, no lock file), and the damaged file keeps every byte.
TEST_F(StartTest, CancelEscapeOrClosingTheProgressWindowStopsTheRescueAndMakesNothing)
{
    const std::string vorher = GrosseBeschaedigteSammlung();
    const QString frage = Programm::MitName(DBPruefung::ResBeschaedigt())
                              .replace(QStringLiteral("^1"), QDir::toNativeSeparators(db->pfad));
    const struct
    {
        const char *name;
        RettungsFenster::Halt halt;
    } wege[] = {{"Cancel", RettungsFenster::Halt::Abbrechen},
                {"Escape", RettungsFenster::Halt::Escape},
                {"closed", RettungsFenster::Halt::Schliessen}};
    const struct
    {
        const char *name;
        int antwort; // to the damaged file's question
        bool imLauf; // the menu command of the read-only run
    } pfade[] = {{"read-only copy", 0, false}, {"new database", 2, false}, {"menu", 0, true}};
    const auto leer = [](const QString &ordner) {
        const QStringList drin
            = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_TRUE(drin.isEmpty()) << drin.join(QLatin1Char(' ')).toStdString();
    };
    for (const auto &weg : wege) {
        for (const auto &pfad : pfade) {
            SCOPED_TRACE(std::string(weg.name) + ", " + pfad.name);
            TestUmgebung::Zuruecksetzen();
            QTemporaryDir temp;
            QTemporaryDir ausgabe;
            const QString neu = QDir(ausgabe.path()).filePath(QStringLiteral("gerettet.rsd"));
            TestUmgebung::AntworteFrage(pfad.antwort);
            if (pfad.antwort == 2)
                TestUmgebung::AntworteDatei(neu);
            std::optional<RettungsFenster> fenster;
            if (!pfad.imLauf)
                fenster.emplace(weg.halt);
            Stoerungen::MitTmpdir(temp.path(), [&] {
                Lauf(
                    [&](app &) {
                        Modelle *m = NachDerFrage();
                        ASSERT_NE(m, nullptr);
                        ASSERT_TRUE(Schreibschutz::Aktiv());
                        const QString offen = GlobaleDaten::DatenbankPfad;
                        fenster.emplace(weg.halt);
                        TestUmgebung::AntworteDatei(neu);
                        waehle("AblageRetten");
                        EXPECT_TRUE(fenster->gehalten);
                        // Back in the run, as it was.
                        EXPECT_EQ(Modelle::Offen(), m);
                        EXPECT_TRUE(Schreibschutz::Aktiv());
                        EXPECT_EQ(GlobaleDaten::DatenbankPfad, offen);
                        EXPECT_EQ(m->GetListAnzahl(), 20'000);
                        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.size() == 1)
                            << TestUmgebung::Gesehen()
                                   .meldungen.join(QLatin1Char('|'))
                                   .toStdString();
                        leer(ausgabe.path());
                        // The menu, held while the progress window was in front, comes back.
                        EXPECT_TRUE(QTest::qWaitFor([] { return item("AblageBeenden")->Enabled(); },
                                                    10'000));
                        waehle("AblageBeenden");
                    },
                    RettungsFrist);
            });
            ASSERT_TRUE(fenster);
            EXPECT_TRUE(fenster->gehalten) << "the rescue ended before it was stopped";
            EXPECT_TRUE(fenster->mitAbbrechen);
            EXPECT_TRUE(systemLog.contains(QStringLiteral("Rettung angehalten: ")
                                           + QDir::toNativeSeparators(db->pfad)))
                << systemLog.join(QLatin1Char('|')).toStdString();
            if (pfad.imLauf) {
                EXPECT_EQ(TestUmgebung::Gesehen().fragen, QStringList {frage});
            } else {
                // The question again, answered with Quit; nothing else was told.
                EXPECT_EQ(TestUmgebung::Gesehen().fragen, (QStringList {frage, frage}));
                EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList());
                EXPECT_TRUE(GlobaleDaten::ForceQuit);
            }
            leer(temp.path());
            leer(ausgabe.path());
            EXPECT_EQ(Beschaedigung::Pruefsumme(db->pfad), vorher) << "written into the file";
            EXPECT_FALSE(QFileInfo::exists(DBSperre::SperrDatei(db->pfad)));
        }
    }
}

// A file cut short, as an interrupted copy or a full disk leaves it, whose header and list of
// tables can still be read, is a damaged file like any other: the start asks what to do; the
// read-only run shows every model whose page is still in the file, its rescue gives them to a
// new database to go on with, and the file keeps every byte. So is a file whose header a flipped
// bit damaged (its page size, its count of pages), which the library refuses or reads as other
// pages: the read-only run and the rescue read it by the pages themselves, every model of it.
TEST_F(StartTest, AFileCutShortOrWithADamagedHeaderGetsTheDamagedFileQuestionAndAllItHolds)
{
    struct Fall
    {
        const char *name;
        std::function<Beschaedigung::Schaden(const QString &)> schade;
        bool gekuerzt; // the file is shorter than its header says
    };
    const Fall faelle[] = {
        {"one page", [](const QString &p) { return Beschaedigung::Kuerze(p, 1); }, true},
        {"22 % of its pages", [](const QString &p) { return Beschaedigung::KuerzeAnteil(p, 0.22); },
         true},
        {"page size 4096", [](const QString &p) { return Beschaedigung::Seitengroesse(p, 4096); },
         false},
        {"page size 65536", [](const QString &p) { return Beschaedigung::Seitengroesse(p, 65536); },
         true},
        {"count of pages half the file's",
         [](const QString &p) {
             return Beschaedigung::Kopfseiten(p, quint32(Beschaedigung::Seitenzahl(p) / 2));
         },
         false},
    };
    for (const Fall &fall : faelle) {
        for (const int antwort : {0, 2}) { // read-only, rescue
            SCOPED_TRACE(std::string(fall.name) + (antwort == 0 ? " read-only" : " rescue"));
            QStringList ids;
            TestUmgebung::Zuruecksetzen();
            MitSammlung(ids);
            QTemporaryDir ausgabe;
            const QString heil = QDir(ausgabe.path()).filePath(QStringLiteral("heil.rsd"));
            ASSERT_TRUE(QFile::copy(db->pfad, heil));
            const Beschaedigung::Schaden schaden = fall.schade(db->pfad);
            ASSERT_TRUE(schaden.fehler.isEmpty()) << schaden.fehler.toStdString();
            ASSERT_EQ(DBAktualisieren::IstVollstaendig(db->pfad), !fall.gekuerzt);
            const std::string vorher = Beschaedigung::Pruefsumme(db->pfad);
            const QString frage
                = Programm::MitName(DBPruefung::ResBeschaedigt())
                      .replace(QStringLiteral("^1"), QDir::toNativeSeparators(db->pfad));
            // The models whose page lies before the cut.
            const Rettungsmass::Erwartung soll = Rettungsmass::Erwarte(heil, schaden.seiten);
            ASSERT_TRUE(soll.fehler.isEmpty()) << soll.fehler.toStdString();
            const int vorDemSchnitt = int(soll.tabellen.at(QStringLiteral("Modelle")).ganz.size());
            ASSERT_GT(vorDemSchnitt, 0);
            const QString neu = QDir(ausgabe.path()).filePath(QStringLiteral("gerettet.rsd"));
            TestUmgebung::AntworteFrage(antwort);
            TestUmgebung::AntworteDatei(neu);
            int angezeigt = -1;
            Lauf([&](app &) {
                Modelle *m = NachDerFrage();
                ASSERT_NE(m, nullptr);
                EXPECT_EQ(Schreibschutz::Aktiv(), antwort == 0);
                ASSERT_TRUE(QTest::qWaitFor([&] { return m->GetListAnzahl() > 0; }, 10'000));
                angezeigt = m->GetListAnzahl();
                waehle("AblageBeenden");
            });
            EXPECT_EQ(TestUmgebung::Gesehen().fragen, QStringList {frage});
            LiefBisZumEnde(vorher);
            // Every model whose page lies before the cut, and those the list's index still holds;
            // every model where no page is lost.
            EXPECT_GE(angezeigt, vorDemSchnitt);
            EXPECT_LE(angezeigt, 200);
            if (schaden.seiten.empty()) {
                EXPECT_EQ(angezeigt, 200);
            }
            if (antwort == 2) {
                EXPECT_EQ(DBPruefung::PruefeDatei(neu), DBPruefung::Befund::Heil);
                gb::DatenbankPtr g = gb::Datenbank::OeffneSQLiteLesend(neu);
                EXPECT_EQ(g->SelectWert(QStringLiteral("SELECT count(*) FROM Modelle")).toInt(),
                          angezeigt);
                g->Close();
            }
            EXPECT_FALSE(QFileInfo::exists(DBSperre::SperrDatei(db->pfad)));
        }
    }
}

// A file found sound and let go of is not read at its next openings; then the blocks of one
// page of its models are overwritten beneath its mounted file system (a loop-mounted image),
// which leaves everything the file system records of it as it was: only reading the file
// finds that. It is read again once its last read that found it sound is a week old, or at
// its tenth opening since, and the damage is told; the runs between read nothing of it.
TEST_F(StartTest, DamageThatKeepsTheFilesRecordIsFoundByAReadAWeekOrTenOpeningsLater)
{
    SKIP_WITHOUT_ROOT();
    struct Fall
    {
        const char *name;
        qint64 tageSpaeter; // between two openings
        int gefundenBei; // the opening, counted from the one that found it sound
    } faelle[] = {{"a week later", 7, 1}, {"the same day", 0, 10}};
    const QDateTime start(QDate(2024, 3, 4), QTime(9, 0));
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        TestUmgebung::Zuruecksetzen();
        QFile::remove(QDir(home).filePath(QStringLiteral("Gleisbuch.checked")));
        Stoerungen::Abbild abbild(64 * 1024 * 1024);
        ASSERT_TRUE(abbild.Bereit());
        Stoerungen::MitTmpdir(abbild.Pfad(), [&] { MitGebrauchterDatenbank(); });
        ASSERT_TRUE(db->pfad.startsWith(abbild.Pfad()));
        // Every run waits for a read that it began, so that a damage it read is told.
        const auto oeffne = [&](qint64 tage) {
            const TestUmgebung::FesteUhr uhr(start.addDays(tage));
            const qsizetype vorher = TestUmgebung::Gesehen().fragen.size();
            TestUmgebung::AntworteFrage(1); // quit
            Lauf([&](app &) {
                EXPECT_TRUE(QTest::qWaitFor(
                    [] {
                        return Hooks::QuitRequested() || !GlobaleDaten::OffeneDatenbank()
                            || !GlobaleDaten::OffeneDatenbank()->SchreibenGehalten();
                    },
                    10'000));
                if (!Hooks::QuitRequested())
                    waehle("AblageBeenden");
            });
            EXPECT_FALSE(QFileInfo::exists(DBSperre::SperrDatei(db->pfad)));
            return TestUmgebung::Gesehen().fragen.size() > vorher;
        };
        ASSERT_FALSE(oeffne(0)) << "the sound file was taken for damaged";

        const QString vorher = DBPruefung::Abdruck(db->pfad);
        const int seite = Beschaedigung::BlattSeite(db->pfad, QStringLiteral("Modelle"));
        const int groesse = Beschaedigung::SeitenGroesse(db->pfad);
        ASSERT_GT(seite, 1);
        QByteArray zufall(groesse, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(zufall.data()),
                                              zufall.size() / 4);
        ASSERT_TRUE(abbild.Ueberschreibe(db->pfad, qint64(seite - 1) * groesse, zufall));
        ASSERT_EQ(DBPruefung::Abdruck(db->pfad), vorher) << "the file system noticed the damage";
        ASSERT_EQ(DBPruefung::PruefeDatei(db->pfad), DBPruefung::Befund::Beschaedigt);

        for (int n = 1; n <= fall.gefundenBei; ++n) {
            SCOPED_TRACE(n);
            const bool gefunden = oeffne(fall.tageSpaeter * n);
            ASSERT_EQ(gefunden, n == fall.gefundenBei);
        }
        EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
        EXPECT_TRUE(GlobaleDaten::ForceQuit);
        db.reset();
    }
}

// File › Backup says where the copy went.
TEST_F(StartTest, TheBackupMenuCommandSaysWhereTheCopyWent)
{
    MitDatenbank(home);
    QTemporaryDir sicherungen;
    Lauf([&](app &) {
        GlobaleDaten::VorEin->SetBackupOrdnerPfad(sicherungen.path());
        waehle("AblageDatensicherung");
        const QStringList kopien = QDir(sicherungen.path()).entryList(QDir::Files);
        ASSERT_EQ(kopien.size(), 1);
        EXPECT_EQ(
            TestUmgebung::Gesehen().meldungen,
            QStringList {Datensicherung::ResBackupGeschrieben().replace(
                QStringLiteral("^1"),
                QDir::toNativeSeparators(QDir(sicherungen.path()).filePath(kopien.first())))});
        Hooks::RequestQuit();
    });
}

TEST_F(StartTest, TheDistributionIsAskedForOnceAndDecidesWhetherTheSplashIsKept)
{
    MitDatenbank(home);
    int gefragt = 0;
    int zeile = 4;
    LinuxDistribution::SetzeZeigen([&](LinuxDistribution &d) {
        ++gefragt;
        // The splash stands while start-up asks.
        EXPECT_TRUE(About::Offen() && About::Offen()->isVisible());
        d.Auswahl()->SetzeIndex(zeile);
        d.OK_Action();
    });
    Lauf([&](app &) {
        EXPECT_EQ(GlobaleDaten::VorEin->GetLinuxDistribution(), 5);
        // Fedora: the splash is hidden and kept for the About item.
        ASSERT_NE(About::Offen(), nullptr);
        EXPECT_FALSE(About::Offen()->isVisible());
        Hooks::RequestQuit();
    });
    EXPECT_EQ(gefragt, 1);
    delete About::Offen();

    // The next start on the same database does not ask again; one whose settings lost the row
    // does.
    Lauf([&](app &) {
        EXPECT_EQ(GlobaleDaten::VorEin->GetLinuxDistribution(), 5);
        Hooks::RequestQuit();
    });
    EXPECT_EQ(gefragt, 1);
    delete About::Offen();
    {
        auto v = Nachsehen();
        v->SQLExecute(QStringLiteral("DELETE FROM Voreinstellung WHERE Feld = ?"),
                      {QStringLiteral("LinuxDistribution")});
        v->Close();
    }
    zeile = 0;
    Lauf([&](app &) {
        EXPECT_TRUE(!About::Offen() || !About::Offen()->isVisible());
        Hooks::RequestQuit();
    });
    EXPECT_EQ(gefragt, 2);
    // Any other choice closes the splash.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(About::Offen(), nullptr);
    TestUmgebung::Installiere();
}

TEST_F(StartTest, ConnectionFileBesideTheProgramMeansNoDebugOutput)
{
    MitDatenbank(programm);
    const int rc = Lauf([&](app &) {
        EXPECT_EQ(GlobaleDaten::PrefOrdner, programm);
        EXPECT_FALSE(GlobaleDaten::DebugAusgeben);
        EXPECT_NE(GlobaleDaten::OffeneDatenbank(), nullptr);
        Hooks::RequestQuit();
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(systemLog.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(programm).filePath(QStringLiteral("GleisbuchLog.txt"))));
    // The home folder is not looked at.
    EXPECT_FALSE(QFile::exists(home));
}

// The installed program starts through a link of another name (bin/gleisbuch, the desktop
// entry's Exec): it keeps its settings in the folder of the program's name all the same, and
// opens the database that the connection file there names.
TEST_F(StartTest, TheProgramStartedThroughALinkOfAnotherNameUsesTheFolderOfItsOwnName)
{
    MitDatenbank(home);
    const QString heim = QDir(dir.path()).filePath(QStringLiteral("home"));
    const QString link = QDir(dir.path()).filePath(QStringLiteral("bin/gleisbuch"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(link).path()));
    ASSERT_TRUE(QFile::link(QStringLiteral(GB_PROGRAMM), link));
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("HOME"), heim);
    umgebung.remove(QStringLiteral("XDG_CONFIG_HOME"));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    programm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programm.start(link, {});
    ASSERT_TRUE(programm.waitForStarted());
    // Open, the database has its lock file beside it; without the connection file the start
    // would wait in the database chooser, in a folder named after the link.
    const QString sperre = DBSperre::SperrDatei(db->pfad);
    const QString verlinkt = QDir(heim).filePath(QStringLiteral(".config/gleisbuch"));
    const bool entschieden = QTest::qWaitFor(
        [&] {
            return QFile::exists(sperre) || QFile::exists(verlinkt)
                || programm.state() == QProcess::NotRunning;
        },
        30'000);
    const bool offen = QFile::exists(sperre);
    programm.kill();
    programm.waitForFinished();
    EXPECT_TRUE(entschieden) << "the start came to neither folder";
    EXPECT_TRUE(offen) << "the database of the connection file was not opened";
    EXPECT_FALSE(QFile::exists(verlinkt));
    EXPECT_TRUE(QFile::exists(QDir(home).filePath(QStringLiteral("GleisbuchLog.txt"))));
}

TEST_F(StartTest, UnreadableConnectionFileBesideTheProgramFallsBackToTheHomeFolder)
{
    MitDatenbank(programm);
    MitDatenbank(home);
    ASSERT_TRUE(QFile::setPermissions(QDir(programm).filePath(QStringLiteral("Gleisbuch.ini")),
                                      QFileDevice::WriteOwner));
    Lauf([&](app &) {
        EXPECT_EQ(GlobaleDaten::PrefOrdner, home);
        EXPECT_TRUE(GlobaleDaten::DebugAusgeben);
        Hooks::RequestQuit();
    });
    EXPECT_TRUE(QFile::exists(QDir(home).filePath(QStringLiteral("GleisbuchLog.txt"))));
}

TEST_F(StartTest, HomeFolderThatCannotBeWrittenEndsTheStartBeforeTheEventLoop)
{
    QDir().mkpath(home);
    ASSERT_TRUE(QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const int rc = Lauf();
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(schleife);
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {QStringLiteral("It is not possible to write the preference file. "
                                          "\r\rPlease check your system. Gleisbuch must be "
                                          "terminated.")});
    EXPECT_EQ(Modelle::Offen(), nullptr);
    EXPECT_TRUE(systemLog.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(home).filePath(QStringLiteral("GleisbuchLog.txt"))));
    // The forced quit writes nothing back, but frees a semaphore the run may hold.
    EXPECT_TRUE(protokoll.isEmpty());
    EXPECT_EQ(freigegeben, 1);
}

// The menu-enabling pass is the application object's while it lives, and no pass of a gone one
// stays installed.
TEST_F(StartTest, TheMenuPassIsTheApplicationObjectsWhileItLives)
{
    MitDatenbank(home);
    bool lief = false;
    Lauf([&](app &) {
        lief = Anwendung::EnableMenuItems();
        Hooks::RequestQuit();
    });
    EXPECT_TRUE(lief);
    EXPECT_FALSE(Anwendung::EnableMenuItems());
}

TEST_F(StartTest, MissingHomeFolderIsMade)
{
    MitDatenbank(programm + QStringLiteral("-nicht"));
    Lauf([](app &) { Hooks::RequestQuit(); });
    EXPECT_TRUE(QFileInfo(home).isDir());
}

TEST_F(StartTest, ForcedQuitInTheSemaphoreTestReturnsFromTheStartWithoutOpeningAnything)
{
    MitDatenbank(home);
    const QByteArray verbindung = lies(QDir(home).filePath(QStringLiteral("Gleisbuch.ini")));
    bool einstellungen = true;
    VerwaltungHooks::SetzeTesteSemaphore([&] {
        GlobaleDaten::ForceQuit = true;
        Hooks::RequestQuit();
    });
    VerwaltungHooks::SetzeAutoDatensicherung([&] { protokoll << QStringLiteral("Sicherung"); });
    const int rc = Lauf([&](app &) { einstellungen = GlobaleDaten::VorEin != nullptr; });
    VerwaltungHooks::SetzeAutoDatensicherung(nullptr);
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(schleife);
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), nullptr);
    EXPECT_EQ(Modelle::Offen(), nullptr);
    EXPECT_TRUE(protokoll.isEmpty());
    EXPECT_EQ(freigegeben, 1);
    EXPECT_EQ(lies(QDir(home).filePath(QStringLiteral("Gleisbuch.ini"))), verbindung);
}

TEST_F(StartTest, RetiredServerKindIsRefusedWithItsMessage)
{
    Verbindungsdatei::Felder f;
    f.typ = 4;
    f.name = QStringLiteral("sammlung");
    f.host = QStringLiteral("cubesql.example");
    QByteArray daten;
    ASSERT_TRUE(Verbindungsdatei::Schreibe(f, daten));
    QDir().mkpath(home);
    ASSERT_TRUE(Verbindungsdatei::SchreibeDatei(
        QDir(home).filePath(QStringLiteral("Gleisbuch.ini")), daten));
    // The user quits in the chooser that follows.
    const int rc = Lauf();
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(schleife);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {Voreinstellungen::ResKeinCubeSQL()});
    EXPECT_EQ(u.aufrufe.waehleDB, 1);
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), nullptr);
    EXPECT_EQ(Modelle::Offen(), nullptr);
}

TEST_F(StartTest, SecondCopyOnALockedDatabaseIsToldAndChangesNothing)
{
    MitDatenbank(home);
    auto erste = Nachsehen();
    const QByteArray vorher = lies(db->pfad);
    erste->SQLExecute(QStringLiteral("BEGIN EXCLUSIVE"));
    const int rc = Lauf();
    erste->SQLExecute(QStringLiteral("ROLLBACK"));
    erste->Close();
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(schleife);
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.first(),
              StringUtils::ErsetzeText(DBAktualisieren::ResSchreibGesperrt()));
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(lies(db->pfad), vorher);
}

// An exception that escapes a start-up step is reported, and the run still ends in order.
struct Ausnahme
{
    std::function<void()> wirf;
    const char *zweiteZeile;
};

class StartAusnahme : public StartTest, public ::testing::WithParamInterface<Ausnahme>
{
};

TEST_P(StartAusnahme, IsReportedAndOnlyTheSemaphoreIsWrittenBack)
{
    MitDatenbank(home);
    VerwaltungHooks::SetzeTesteSemaphore(GetParam().wirf);
    const int rc = Lauf();
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(schleife);
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), nullptr);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {QStringLiteral("Gleisbuch must be terminated because of the error\n")
                           + QString::fromUtf8(GetParam().zweiteZeile)
                           + QStringLiteral("\n\n\rIf this error occurs more frequently, conatact "
                                            "the author, please.")});
    EXPECT_EQ(protokoll, QStringList {QStringLiteral("Semaphore")});
}

INSTANTIATE_TEST_SUITE_P(
    Arten, StartAusnahme,
    ::testing::Values(
        Ausnahme {[] { throw gb::DBFehler(1, QStringLiteral("no such table: Semaphore")); },
                  "    no such table: Semaphore"},
        Ausnahme {[] { throw std::runtime_error("mount failed"); }, "    mount failed"},
        Ausnahme {[] { throw 42; }, "   unkown error"}));

TEST_F(StartTest, FlagsOfEditorsChartsAndOverviewsAreClearedTheOthersKept)
{
    MitDatenbank(home);
    for (const char *key : {"Tacho", "ModelleAendern", "Zugbildung", "KaufPreisGraph", "Vollbild"})
        SetzeFlag(QLatin1String(key), QStringLiteral("1"));
    Lauf([](app &) { Hooks::RequestQuit(); });
    EXPECT_EQ(Flag(QStringLiteral("Tacho")), QStringLiteral("1"));
    EXPECT_EQ(Flag(QStringLiteral("Vollbild")), QStringLiteral("1"));
    EXPECT_EQ(Flag(QStringLiteral("ModelleAendern")), QStringLiteral("0"));
    EXPECT_EQ(Flag(QStringLiteral("Zugbildung")), QStringLiteral("0"));
    EXPECT_EQ(Flag(QStringLiteral("KaufPreisGraph")), QStringLiteral("0"));
    EXPECT_EQ(Flag(QStringLiteral("HistorieEinfuegen")), QStringLiteral("0"));
}

TEST_F(StartTest, ShutdownClosesTheMainWindowThenEditorsThenChartsAndKeepsTheirFlags)
{
    MitDatenbank(home);
    std::vector<std::unique_ptr<Fremdfenster>> fenster;
    Lauf([&](app &) {
        Modelle::Offen()->installEventFilter(new SchliessSpion(protokoll, Modelle::Offen()));
        for (const char *key : {"AusgabenGraph", "Zugbildung", "ModelleAendern"})
            fenster.push_back(std::make_unique<Fremdfenster>(QLatin1String(key), protokoll));
        waehle("AblageBeenden");
    });
    EXPECT_EQ(protokoll,
              (QStringList {QStringLiteral("Modelle"), QStringLiteral("ModelleAendern"),
                            QStringLiteral("AusgabenGraph"), QStringLiteral("Zugbildung"),
                            QStringLiteral("Semaphore")}));
    for (const char *key : {"Modelle", "ModelleAendern", "AusgabenGraph", "Zugbildung"})
        EXPECT_EQ(Flag(QLatin1String(key)), QStringLiteral("1")) << key;
}

TEST_F(StartTest, GeometryOfTheMainWindowComesBackInTheNextRun)
{
    MitDatenbank(home);
    Lauf([&](app &) {
        Modelle::Offen()->move(60, 70);
        Modelle::Offen()->resize(1200, 650);
        // Quit by its shortcut: the shared action answers in the window that has the focus.
        Modelle::Offen()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Modelle::Offen()));
        QTest::keyClick(Modelle::Offen(), Qt::Key_Q, Qt::ControlModifier);
    });
    QRect wieder;
    Lauf([&](app &) {
        wieder = QRect(Modelle::Offen()->pos(), Modelle::Offen()->size());
        Hooks::RequestQuit();
    });
    EXPECT_EQ(wieder, QRect(60, 70, 1200, 650));
}

TEST_F(StartTest, ClosingTheMainWindowQuitsAndClearsItsFlag)
{
    MitDatenbank(home);
    const int rc = Lauf([&](app &) { Modelle::Offen()->close(); });
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(Flag(QStringLiteral("Modelle")), QStringLiteral("0"));
    EXPECT_EQ(protokoll, QStringList {QStringLiteral("Semaphore")});
}

TEST_F(StartTest, FrontWindowAnswersFirstThenTheApplication)
{
    MitDatenbank(home);
    QStringList gefragt;
    Lauf([&](app &) {
        auto zug = std::make_unique<Fremdfenster>(QStringLiteral("Zugbildung"), protokoll);
        zug->aktion = [&](const QString &name) {
            gefragt << name;
            return name == QLatin1String("AblageReduzieren");
        };
        zug->activateWindow();
        (void)QTest::qWaitForWindowActive(zug.get());
        waehle("AblageReduzieren");
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
        // A command the front window does not take goes to the application.
        waehle("AuswertungTacho");
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
        ASSERT_NE(Tacho::Offen(), nullptr);
        Tacho::Offen()->close();
        zug->close();
        zug.reset();
        Modelle::Offen()->activateWindow();
        (void)QTest::qWaitForWindowActive(Modelle::Offen());
        bool reduzieren = false;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<BildReduzieren *>(QApplication::activeModalWidget());
            reduzieren = d != nullptr;
            if (d)
                d->Abbrechen_Action();
        });
        waehle("AblageReduzieren");
        EXPECT_TRUE(reduzieren);
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
        Hooks::RequestQuit();
    });
    EXPECT_EQ(
        gefragt,
        (QStringList {QStringLiteral("AblageReduzieren"), QStringLiteral("AuswertungTacho")}));
}

TEST_F(StartTest, ExceptionInACommandIsReportedAndEndsTheRun)
{
    MitDatenbank(home);
    const QByteArray verbindung = lies(QDir(home).filePath(QStringLiteral("Gleisbuch.ini")));
    gb::DatenbankPtr offen;
    const int rc = Lauf([&](app &) {
        offen = GlobaleDaten::OffeneDatenbank();
        auto w = new Fremdfenster(QStringLiteral("Tacho"), protokoll);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->aktion = [](const QString &) -> bool {
            throw gb::DBFehler(11, QStringLiteral("database disk image is malformed"));
        };
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w);
        waehle("AblageReorg");
        // The report closed the database at once; the rest follows the loop's end.
        EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), nullptr);
    });
    EXPECT_EQ(rc, 0);
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().contains(
        QStringLiteral("\n    database disk image is malformed\n")));
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    EXPECT_EQ(protokoll.last(), QStringLiteral("Tacho"));
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Semaphore")));
    // The counter was stored before the database closed; the connection file stays.
    auto v = Nachsehen();
    EXPECT_EQ(v->SelectWert(QStringLiteral("SELECT Wert FROM Voreinstellung WHERE Feld = ?"),
                            {QStringLiteral("LastUniqueID")})
                  .toString(),
              QString::number(offen->IDZaehler().letzte));
    v->Close();
    EXPECT_EQ(lies(QDir(home).filePath(QStringLiteral("Gleisbuch.ini"))), verbindung);
}

TEST_F(StartTest, QuitAskedInsideAModalDialogLetsTheHandlerFinishFirst)
{
    MitDatenbank(home);
    bool nachDialogOffen = false;
    const int rc = Lauf([&](app &) {
        QDialog dialog(Modelle::Offen());
        QTimer::singleShot(0, &dialog, [] { Hooks::RequestQuit(); });
        dialog.exec();
        nachDialogOffen
            = GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen();
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(nachDialogOffen);
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), nullptr);
    EXPECT_EQ(protokoll, QStringList {QStringLiteral("Semaphore")});
}

TEST_F(StartTest, OpenedDocumentsStartOnlyTheSynchronisationImport)
{
    MitDatenbank(home);
    const QString mml = QDir(dir.path()).filePath(QStringLiteral("fehlt.MML"));
    Lauf([&](app &) {
        for (const QString &datei :
             {mml, QStringLiteral("/tmp/Sammlung.rsd"), QStringLiteral("/tmp/a.ml")}) {
            QFileOpenEvent ereignis(datei);
            QCoreApplication::sendEvent(qApp, &ereignis);
        }
        Hooks::RequestQuit();
    });
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              (QStringList {StringUtils::ErsetzeText(SyncDatei::ResNichtLesbar(), mml),
                            app::ResOpenByEvent(), app::ResOpenByEvent()}));
}

TEST_F(StartTest, FilesNamedAtLaunchAreOpenedOnceTheProgramRuns)
{
    MitDatenbank(home);
    const QString mml = QDir(dir.path()).filePath(QStringLiteral("Export.mml"));
    const QString rsd = QDir(dir.path()).filePath(QStringLiteral("Sammlung.rsd"));
    for (const QString &pfad : {mml, rsd}) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A whole sync file of changes without rows: one cut short is refused before any question.
    QByteArray leer;
    for (const char *t : {"Ersatzteile", "Funktionen", "Historie", "Kategorien", "Lebenslauf",
                          "Modelle", "Vorgabewerte", "Geloescht"})
        leer += QByteArray("<") + t + "Tabelle></" + t + "Tabelle>";
    Dateien::schreibe(mml, leer);
    // Arguments that name no file (options, missing files) are passed over.
    dokumente = {QStringLiteral("--gtest_filter=*"), mml,
                 QDir(dir.path()).filePath(QStringLiteral("fehlt.mml")), rsd, dir.path()};
    Lauf([&](app &) {
        QCoreApplication::sendPostedEvents();
        Hooks::RequestQuit();
    });
    // The sync file is offered for import by name (and cancelled here); the database file is
    // not opened this way.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {app::ResOpenByEvent()});
    ASSERT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.first().contains(QStringLiteral("Export.mml")));

    // A start that ends before the event loop opens nothing.
    TestUmgebung::Zuruecksetzen();
    ASSERT_TRUE(QFile::remove(QDir(home).filePath(QStringLiteral("Gleisbuch.ini"))));
    ASSERT_TRUE(QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    dokumente = {mml};
    Lauf();
    EXPECT_FALSE(schleife);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {StringUtils::ErsetzeText(app::ResFehlerPrefSchreibgeschuetzt())});
}

TEST_F(StartTest, HelpMenuOpensTheMakersPagesAndTheUserGuideCopy)
{
    MitDatenbank(home);
    const QString ressourcen = QDir(programm).filePath(QStringLiteral("Gleisbuch Resources"));
    Lauf([&](app &) {
        waehle("AutorWeb");
        waehle("ProduktWeb");
        waehle("AutorMail");
        waehle("AutorForum");
        // No guide found at start-up: its item cannot be chosen.
        waehle("HelpMenueDoku");
        Hooks::RequestQuit();
    });
    ASSERT_EQ(geoeffnet.size(), 4);
    EXPECT_EQ(geoeffnet.at(0), QUrl(GlobaleDaten::AutorURL()));
    EXPECT_EQ(geoeffnet.at(1), QUrl(GlobaleDaten::ProduktURL()));
    EXPECT_TRUE(geoeffnet.at(2).toString().contains(QStringLiteral("subject=Gleisbuch")));
    EXPECT_FALSE(geoeffnet.at(2).toString().contains(QStringLiteral("^P")));
    EXPECT_EQ(geoeffnet.at(3), QUrl(app::ForumURL()));

    QDir().mkpath(ressourcen);
    QFile guide(QDir(ressourcen).filePath(QStringLiteral("User guide.pdf")));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.write("%PDF-1.4 Anleitung");
    guide.close();
    geoeffnet.clear();
    // Someone else's link under the name a copy in the shared folder would take: it must
    // neither be followed nor removed.
    QTemporaryDir fremd;
    const QString opfer = QDir(fremd.path()).filePath(QStringLiteral("opfer.txt"));
    {
        QFile f(opfer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("unberuehrt");
    }
    const QString falle = QDir(QDir::tempPath()).filePath(QStringLiteral("User guide.pdf"));
    const bool fallenGelegt = !QFileInfo::exists(falle) && QFile::link(opfer, falle);
    Lauf([&](app &) {
        EXPECT_TRUE(GlobaleDaten::DokuAvailable);
        waehle("HelpMenueDoku");
        waehle("HelpMenueDoku");
        Hooks::RequestQuit();
    });
    if (fallenGelegt) {
        EXPECT_TRUE(QFileInfo(falle).isSymLink());
        QFile::remove(falle);
    }
    EXPECT_EQ(lies(opfer), QByteArray("unberuehrt"));
    ASSERT_EQ(geoeffnet.size(), 2);
    EXPECT_EQ(geoeffnet.at(0), geoeffnet.at(1));
    const QFileInfo kopie(geoeffnet.first().toLocalFile());
    EXPECT_NE(kopie.absoluteFilePath(), QFileInfo(guide.fileName()).absoluteFilePath());
    EXPECT_EQ(kopie.fileName(), QStringLiteral("User guide.pdf"));
    EXPECT_EQ(lies(kopie.filePath()), QByteArray("%PDF-1.4 Anleitung"));
    // In a folder of its own inside the temporary folder, for its owner only.
    const QFileInfo ordner(kopie.absolutePath());
    EXPECT_EQ(QFileInfo(ordner.absolutePath()).canonicalFilePath(),
              QFileInfo(QDir::tempPath()).canonicalFilePath());
    EXPECT_NE(ordner.absoluteFilePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_EQ(ordner.permissions()
                  & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                     | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());

    // A folder of that name that others may write is not used again.
    ASSERT_TRUE(QFile::setPermissions(ordner.absoluteFilePath(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner | QFileDevice::WriteOther
                                          | QFileDevice::ExeOther));
    geoeffnet.clear();
    Lauf([&](app &) {
        waehle("HelpMenueDoku");
        Hooks::RequestQuit();
    });
    ASSERT_EQ(geoeffnet.size(), 1);
    const QFileInfo neu(geoeffnet.first().toLocalFile());
    EXPECT_NE(neu.absolutePath(), kopie.absolutePath());
    EXPECT_EQ(lies(neu.filePath()), QByteArray("%PDF-1.4 Anleitung"));
    QDir(ordner.absoluteFilePath()).removeRecursively();
    QDir(neu.absolutePath()).removeRecursively();
}

TEST(WebAdresse, OnlyWebAndMailAddressesReachTheDesktopUnchanged)
{
    struct Fall
    {
        const char *text;
        bool angenommen;
    };
    const Fall faelle[] = {
        {"https://www.gleisbuch.example/Seiten/Englisch/", true},
        {"http://forum.gleisbuch.example/", true},
        {"mailto:info@gleisbuch.example?subject=Gleisbuch", true},
        {"www.gleisbuch.example", false}, // no scheme is added
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"smb://server/share", false},
        {"https://", false},
        {"mailto:", false},
        {"", false},
    };
    for (const Fall &f : faelle) {
        const QUrl url = app::WebAdresse(QString::fromLatin1(f.text));
        EXPECT_EQ(!url.isEmpty(), f.angenommen) << f.text;
        if (f.angenommen) {
            EXPECT_EQ(url.toString(), QString::fromLatin1(f.text)) << f.text;
        }
    }
}

TEST_F(StartTest, EveryBoundItemIsAnItemOfTheBar)
{
    app anwendung({programm, home});
    const QStringList gebunden = anwendung.GebundeneItems();
    ASSERT_EQ(gebunden.size(), 40);
    EXPECT_EQ(gebunden.first(), QStringLiteral("AppleAbout"));
    EXPECT_EQ(gebunden.last(), QStringLiteral("HelpMenuDatenschutz"));
    for (const QString &name : gebunden)
        EXPECT_NE(HauptMenue::Instanz()->Finde(name), nullptr) << qPrintable(name);
    EXPECT_FALSE(anwendung.Handler(QStringLiteral("EditCut")));
    // Before the settings exist a menu-enabling pass changes nothing.
    item("AblageReorg")->SetEnabled(false);
    anwendung.Event_EnableMenuItems();
    EXPECT_FALSE(item("AblageReorg")->Enabled());
    EXPECT_TRUE(item("ExportierenExcel")->Enabled());
}

// The spreadsheet items as each window in front leaves them, the same in English and German:
// the main window offers both, the list overviews the export only, the other windows neither.
TEST_F(StartTest, TheSpreadsheetItemsFollowTheFrontWindowInEitherLanguage)
{
    MitDatenbank(home);
    struct Fall
    {
        const char *befehl; // what brings the window to the front; none for the main window
        const char *fenster;
        bool exportieren, importieren;
    };
    const Fall faelle[] = {{nullptr, "Modelle", true, true},
                           {"AuswertungErsatzteile", "Ersatzteile", true, false},
                           {"AuswertungHistorie", "Historie", true, false},
                           {"AuswertungKategorien", "Kategorien", true, false},
                           {"AuswertungZugbildung", "Zugbildung", true, false},
                           {"AuswertungTacho", "Tacho", false, false},
                           {"BalkenAusgaben", "AusgabenGraph", false, false}};
    for (const bool deutsch : {false, true}) {
        SCOPED_TRACE(deutsch ? "German" : "English");
        std::optional<DeutscheTexte> texte;
        if (deutsch) {
            texte.emplace();
            ASSERT_TRUE(texte->Geladen());
        }
        HauptMenue::Freigeben();
        Lauf([&](app &) {
            for (const Fall &f : faelle) {
                SCOPED_TRACE(f.fenster);
                if (f.befehl)
                    waehle(f.befehl);
                for (int i = 0; i < 5; ++i)
                    QCoreApplication::processEvents();
                QWidget *vorn = Menue::FrontFenster();
                ASSERT_NE(vorn, nullptr);
                EXPECT_EQ(vorn->objectName(), QLatin1String(f.fenster));
                // As the user sees them: the window's own File menu opened, the keys walked
                // down to the submenu and into it, and the item read while it is on the screen.
                auto *bar = qobject_cast<QMainWindow *>(vorn)->menuBar();
                const auto an = [bar](const char *menue, const char *name) {
                    QMenu *datei = bar->findChild<QMenu *>(QLatin1String("AblageMenu"));
                    QMenu *m = bar->findChild<QMenu *>(QLatin1String(menue));
                    bar->setActiveAction(datei->menuAction());
                    EXPECT_TRUE(QTest::qWaitFor([datei] { return datei->isVisible(); }, 5000));
                    for (int i = 0; i < 40 && datei->activeAction() != m->menuAction(); ++i)
                        QTest::keyClick(datei, Qt::Key_Down);
                    QTest::keyClick(datei, Qt::Key_Right);
                    EXPECT_TRUE(QTest::qWaitFor([m] { return m->isVisible(); }, 5000)) << menue;
                    // What the focus moving to the menu asks for comes in between.
                    QTest::qWait(20);
                    bool zustand = false;
                    bool gefunden = false;
                    for (QAction *a : m->actions()) {
                        if (a->objectName() == QLatin1String(name)) {
                            zustand = a->isEnabled();
                            gefunden = true;
                        }
                    }
                    EXPECT_TRUE(gefunden) << name;
                    m->hide();
                    datei->hide();
                    EXPECT_TRUE(
                        QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 5000));
                    return zustand;
                };
                EXPECT_EQ(an("AblageExportieren", "ExportierenExcel"), f.exportieren);
                EXPECT_EQ(an("AblageImportieren", "ImportierenExcel"), f.importieren);
                EXPECT_FALSE(an("AblageExportieren", "ExportierenNumbers"));
                EXPECT_FALSE(an("AblageImportieren", "ImportierenNumbers"));
            }
            Hooks::RequestQuit();
        });
    }
}

TEST_F(StartTest, PageSetupIsStoredOnOKAndKeptOnCancel)
{
    MitDatenbank(home);
    Lauf([&](app &a) {
        const auto antworte = [](bool ok) {
            QTimer::singleShot(50, [ok] {
                auto *d = qobject_cast<QPageSetupDialog *>(QApplication::activeModalWidget());
                ASSERT_NE(d, nullptr);
                ok ? d->accept() : d->reject();
            });
        };
        antworte(true);
        a.AblagePapierformat_Action();
        const QString gespeichert = GlobaleDaten::VorEin->GetPapierformat(false);
        QPageLayout layout;
        EXPECT_TRUE(Seiteneinrichtung::Lese(gespeichert, layout));
        antworte(false);
        a.AblagePapierformat_Action();
        EXPECT_EQ(GlobaleDaten::VorEin->GetPapierformat(false), gespeichert);
        Hooks::RequestQuit();
    });
}

TEST_F(StartTest, EditPreferencesOpensTheWindowAndOKRefreshesTheMainList)
{
    MitDatenbank(home);
    Lauf([&](app &a) {
        SobaldOffen<VoreinMenue>([](VoreinMenue &f) {
            f.Allgemein().Vorkomma()->setText(QStringLiteral("CHF"));
            f.OK()->click();
        });
        waehle("BearbeitenVoreinstellungen");
        EXPECT_EQ(VoreinMenue::Offen(), nullptr);
        EXPECT_EQ(GlobaleDaten::VorEin->GetWaehrungVor(), QStringLiteral("CHF"));
        (void)a;
        Hooks::RequestQuit();
    });
}

TEST(Seiteneinrichtung, TextCarriesPaperOrientationAndMargins)
{
    const QPageLayout eigenes(QPageSize(QSizeF(300, 500), QPageSize::Point), QPageLayout::Landscape,
                              QMarginsF(10, 20, 30, 40), QPageLayout::Point);
    for (const QPageLayout &layout :
         {QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36)),
          eigenes}) {
        QPageLayout gelesen;
        ASSERT_TRUE(Seiteneinrichtung::Lese(Seiteneinrichtung::Text(layout), gelesen));
        EXPECT_TRUE(gelesen.pageSize().isEquivalentTo(layout.pageSize()));
        EXPECT_EQ(gelesen.orientation(), layout.orientation());
        EXPECT_EQ(gelesen.margins(QPageLayout::Point), layout.margins(QPageLayout::Point));
    }
    QPageLayout unberuehrt;
    for (const char *text :
         {"", "Seite1;abc", "Seite1;0;1;1;7;0;0;0;0", "Seite1;9999;1;1;0;0;0;0;0"})
        EXPECT_FALSE(Seiteneinrichtung::Lese(QLatin1String(text), unberuehrt)) << text;
}

TEST(Berichtsfenster, FlaggedOpenIsOnlyBroughtForwardOtherwiseShownAndFilled)
{
    WechselUmgebung u;
    auto db = OffeneProgrammDatenbank(3);
    db->AlsGlobale();
    u.MitVoreinstellungen();
    QWidget fenster;
    int gefuellt = 0;
    const auto fuelle = [&] { ++gefuellt; };

    app::ZeigeBericht(QStringLiteral("AusgabenGraph"), &fenster, fuelle);
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(gefuellt, 1);

    // Its Open event registers it; from then on the command only brings it forward.
    GlobaleDaten::VorEin->SetOffen(QStringLiteral("AusgabenGraph"));
    app::ZeigeBericht(QStringLiteral("AusgabenGraph"), &fenster, fuelle);
    EXPECT_EQ(gefuellt, 1);

    fenster.close();
    GlobaleDaten::VorEin->ResetOffen(QStringLiteral("AusgabenGraph"));
    app::ZeigeBericht(QStringLiteral("AusgabenGraph"), &fenster, fuelle);
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(gefuellt, 2);
}

TEST_F(StartTest, DatabaseSwitchClosesTheWindowsAndReopensTheMainWindowOnTheNewOne)
{
    MitDatenbank(home);
    App::InstalliereDatenbankOberflaeche();
    const QString neu = QDir(dir.path()).filePath(QStringLiteral("Neu.rsd"));
    std::vector<std::unique_ptr<Fremdfenster>> fenster;
    Lauf([&](app &) {
        Modelle *alt = Modelle::Offen();
        fenster.push_back(std::make_unique<Fremdfenster>(QStringLiteral("Historie"), protokoll));
        TestUmgebung::AntworteDatei(neu);
        waehle("LokalNeu");
        EXPECT_EQ(protokoll, QStringList {QStringLiteral("Historie")});
        ASSERT_NE(Modelle::Offen(), nullptr);
        EXPECT_NE(Modelle::Offen(), alt);
        EXPECT_TRUE(Modelle::Offen()->isVisible());
        EXPECT_EQ(GlobaleDaten::OffeneDatenbank()->Pfad(), QDir::cleanPath(neu));
        // Closing the main window quits again, and the new database has it registered.
        EXPECT_TRUE(GlobaleDaten::AutoBeenden);
        EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen(QStringLiteral("Modelle")));
        MenuItem *liste = HauptMenue::Instanz()->Finde(QStringLiteral("FensterListe"));
        ASSERT_EQ(liste->Count(), 1);
        EXPECT_EQ(liste->Item(0)->Text(), Modelle::Offen()->windowTitle());
        Hooks::RequestQuit();
    });
    // In the old database the windows closed for the switch are marked closed.
    EXPECT_EQ(Flag(QStringLiteral("Modelle")), QStringLiteral("0"));
    EXPECT_EQ(Flag(QStringLiteral("Historie")), QStringLiteral("0"));
}

// ---- A switch while an editor holds unsaved input ---------------------------------------------

namespace {

void Fertig()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string Zeilen(const QStringList &texte)
{
    return texte.join(QLatin1Char('\n')).toStdString();
}

int Historien(gb::Datenbank &d, const QString &modell)
{
    const QString sql = QStringLiteral("SELECT count(*) FROM Historie WHERE ModellID = ?");
    return d.SelectWert(sql, {modell}).toInt();
}

} // namespace

// The program on a database of the parameter's kind holding one stored model, with the real
// sub-record editors as the program installs them. Each run opens the model's editor as the main
// window does and from its History page a new entry, whose title is typed.
class WechselMitEingabe : public StartTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        StartTest::SetUp();
        SKIP_WITHOUT_SERVER(GetParam());
        HistorieBearbeiten::Installiere();
        Untereditoren::Installiere();
        App::InstalliereDatenbankOberflaeche();
    }
    void TearDown() override
    {
        using UArt = UnterFenster::Art;
        for (UArt art : {UArt::Historie, UArt::Funktion, UArt::Ersatzteil, UArt::Leben, UArt::Zug})
            UnterFenster::Setze(art, {});
        StartTest::TearDown();
    }

    bool server() const { return GetParam() == gb::DBTyp::PostgreSQL; }

    // A fresh database of the kind with one model, named by the connection file in home.
    void Sammlung()
    {
        // The quit of the last run is over: the next database is made as outside a run.
        Hooks::ResetQuitRequest();
        db = ProgrammDatenbank(GetParam());
        if (!server()) {
            gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(db->pfad, false);
            modell = ModellFabrik(*d).Modell({{QStringLiteral("Baureihe"), baureihe}});
            d->Close();
            MitDatenbank(home);
            return;
        }
        modell = ModellFabrik(*db->db).Modell({{QStringLiteral("Baureihe"), baureihe}});
        Verbindungsdatei::Felder f;
        f.typ = gb::DBTyp::PostgreSQL;
        f.name = db->name;
        f.host = TestUmgebung::PgHost();
        f.port = TestUmgebung::PgPort();
        f.user = TestUmgebung::PgUser();
        QByteArray daten;
        ASSERT_TRUE(Verbindungsdatei::Schreibe(f, daten));
        QDir().mkpath(home);
        ASSERT_TRUE(Verbindungsdatei::SchreibeDatei(
            QDir(home).filePath(QStringLiteral("Gleisbuch.ini")), daten));
    }

    // The history entries of the model in the database the run began on, read after the run.
    int GespeicherteEintraege()
    {
        if (server())
            return Historien(*db->db, modell);
        gb::DatenbankPtr v = Nachsehen();
        const int n = Historien(*v, modell);
        v->Close();
        return n;
    }

    // In a run: the model's editor, opened from the main list; nullptr (a failure) when it
    // did not open.
    ModellBearbeiten *OeffneModell()
    {
        Modelle *haupt = Modelle::Offen();
        EXPECT_NE(haupt, nullptr);
        if (!haupt)
            return nullptr;
        haupt->HauptlisteBox()->SetzeAusgewaehlt(0, true);
        haupt->DimButtons();
        QTest::mouseClick(haupt->Aendern(), Qt::LeftButton);
        Fertig();
        ModellBearbeiten *e = ModellBearbeiten::Offen();
        EXPECT_NE(e, nullptr);
        if (e) {
            EXPECT_EQ(e->ModellID, modell);
        }
        return e;
    }

    // From the editor's History page a new entry, its title typed; nullptr (a failure) when
    // its editor did not open.
    HistorieBearbeiten *NeuerEintrag(ModellBearbeiten *e)
    {
        if (!e)
            return nullptr;
        e->DimButtons();
        e->HistEinfuegen()->click();
        Fertig();
        HistorieBearbeiten *h = HistorieBearbeiten::Offen();
        EXPECT_NE(h, nullptr);
        if (h)
            QTest::keyClicks(h->Titel(), titel);
        return h;
    }

    // The main window in front, where the user chooses the commands of the Database submenu.
    static void HauptfensterVorn()
    {
        Modelle *haupt = Modelle::Offen();
        ASSERT_NE(haupt, nullptr);
        haupt->raise();
        haupt->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(haupt));
    }

    // The server login's OK on the test server's database of that name.
    static void Anmelden(const QString &name)
    {
        SobaldOffen<ServerEingabe>([name](ServerEingabe &d) {
            d.Name()->setText(name);
            d.Host()->setText(TestUmgebung::PgHost());
            d.Port()->setText(QString::number(TestUmgebung::PgPort()));
            d.User()->setText(TestUmgebung::PgUser());
            d.Passwort()->clear();
            QTest::mouseClick(d.OK(), Qt::LeftButton);
        });
    }

    const QString baureihe = QStringLiteral("BR 50");
    const QString titel = QStringLiteral("Radreifen neu");
    QString modell;
};

INSTANTIATE_BOTH_KINDS(WechselMitEingabe);

// Each command that replaces the open database and closes the windows for it asks the entry's
// editor first, with the question its opener's close asks, once the user has named the target.
// Cancel stops the command before anything changed: every window stays with what was typed, and
// the database stays open and as it was. Close proceeds as the opener's close does: the entry
// is lost, the editors close, and the program goes on in the other database.
TEST_P(WechselMitEingabe, ASwitchAsksAnEditorWithATypedEntryAndItsCancelKeepsEverything)
{
    // Another collection of two models, a file and on a server.
    auto andereDatei = ProgrammDatenbank(gb::DBTyp::SQLite);
    {
        gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(andereDatei->pfad, false);
        ModellFabrik(*d).VieleModelle(2);
        d->Close();
    }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> andererServer;
    if (server()) {
        andererServer = ProgrammDatenbank(gb::DBTyp::PostgreSQL);
        ModellFabrik(*andererServer->db).VieleModelle(2);
    }
    const QString neu = QDir(dir.path()).filePath(QStringLiteral("Neu.rsd"));

    struct Fall
    {
        const char *name;
        const char *item;
        // The answers of the command's own dialogs; weiter is false when the user keeps the
        // editors, so that a dialog that would follow the question gets none.
        std::function<void(bool weiter)> antworten;
        int fragen; // the command's own questions before the editor's
        int dateiDialoge; // the file dialogs before the editor's question
        int modelle; // the models of the database open afterwards
    };
    const auto oeffneDatei = [&](bool) { TestUmgebung::AntworteDatei(andereDatei->pfad); };
    std::vector<Fall> faelle;
    if (server()) {
        faelle.push_back({"open a server database", "PostgreSQLOeffnen",
                          [&](bool) { Anmelden(andererServer->name); }, 0, 0, 2});
        faelle.push_back({"open a local file", "LokalOeffnen", oeffneDatei, 0, 1, 2});
    } else {
        faelle.push_back({"open a local file", "LokalOeffnen", oeffneDatei, 0, 1, 2});
        // The windows close before the save dialog, which may still be cancelled: the question
        // comes first.
        faelle.push_back({"new local file", "LokalNeu",
                          [&](bool weiter) {
                              if (weiter)
                                  TestUmgebung::AntworteDatei(neu);
                          },
                          0, 0, 0});
        faelle.push_back({"import a database file", "ImportierenDB",
                          [&](bool) {
                              TestUmgebung::AntworteFrage(0);
                              TestUmgebung::AntworteDatei(andereDatei->pfad);
                          },
                          1, 1, 2});
    }

    const TestUmgebung::Protokoll &g = TestUmgebung::Gesehen();
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Sammlung();
        const auto pruefe = [&] {
            const gb::DatenbankPtr alt = GlobaleDaten::OffeneDatenbank();
            const QString pfad = GlobaleDaten::DatenbankPfad;
            Modelle *haupt = Modelle::Offen();
            ModellBearbeiten *e = OeffneModell();
            HistorieBearbeiten *h = NeuerEintrag(e);
            ASSERT_NE(h, nullptr);
            const qsizetype meldungen = g.meldungen.size();

            // Cancel.
            qsizetype fragen = g.fragen.size();
            qsizetype dialoge = g.dateiDialoge.size();
            HauptfensterVorn();
            f.antworten(false);
            TestUmgebung::AntworteFrage(1);
            waehle(f.item);
            Fertig();
            ASSERT_EQ(g.fragen.size(), fragen + f.fragen + 1) << Zeilen(g.fragen);
            EXPECT_EQ(g.fragen.last(), UnterEditor::ResUngespeichert());
            EXPECT_EQ(g.dateiDialoge.size(), dialoge + f.dateiDialoge);
            EXPECT_EQ(g.meldungen.size(), meldungen) << Zeilen(g.meldungen);
            ASSERT_EQ(HistorieBearbeiten::Offen(), h);
            EXPECT_TRUE(h->isVisible());
            EXPECT_EQ(h->Titel()->text(), titel);
            ASSERT_EQ(ModellBearbeiten::Offen(), e);
            EXPECT_TRUE(e->isVisible());
            EXPECT_EQ(e->ModellID, modell);
            EXPECT_EQ(Modelle::Offen(), haupt);
            EXPECT_TRUE(haupt->isVisible());
            EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), alt);
            EXPECT_TRUE(alt->IsOpen());
            EXPECT_EQ(GlobaleDaten::DatenbankTyp, GetParam());
            EXPECT_EQ(GlobaleDaten::DatenbankPfad, pfad);
            if (server()) {
                EXPECT_EQ(GlobaleDaten::DatenbankName, db->name);
            }
            EXPECT_EQ(alt->SelectWert(QStringLiteral("SELECT count(*) FROM Modelle")).toInt(), 1);
            EXPECT_EQ(Historien(*alt, modell), 0);

            // Close.
            fragen = g.fragen.size();
            HauptfensterVorn();
            f.antworten(true);
            TestUmgebung::AntworteFrage(0);
            waehle(f.item);
            Fertig();
            ASSERT_EQ(g.fragen.size(), fragen + f.fragen + 1) << Zeilen(g.fragen);
            EXPECT_EQ(g.fragen.last(), UnterEditor::ResUngespeichert());
            EXPECT_EQ(g.meldungen.size(), meldungen) << Zeilen(g.meldungen);
            EXPECT_EQ(HistorieBearbeiten::Offen(), nullptr);
            EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
            EXPECT_NE(GlobaleDaten::OffeneDatenbank(), alt);
            EXPECT_FALSE(alt->IsOpen());
            ASSERT_NE(Modelle::Offen(), nullptr);
            EXPECT_TRUE(Modelle::Offen()->isVisible());
            EXPECT_EQ(Modelle::Offen()->GetListAnzahl(), f.modelle);
            // Closing the main window for the switch is no quit.
            EXPECT_FALSE(Hooks::QuitRequested());
        };
        Lauf([&](app &) {
            pruefe();
            Hooks::RequestQuit();
        });
        EXPECT_EQ(GespeicherteEintraege(), 0);
    }
}

// Every window holding unsaved input is asked, innermost first, as the model editor's own close
// asks: the new history entry, then the model editor whose save failed. A Cancel in either keeps
// every window, also one whose question was answered with Close already; Close in both proceeds.
// A quit asks nothing, as before.
TEST_P(WechselMitEingabe, EveryWindowIsAskedInnermostFirstAndACancelInAnyKeepsThemAll)
{
    auto andere = ProgrammDatenbank(GetParam());
    const char *item = server() ? "PostgreSQLOeffnen" : "LokalOeffnen";
    const auto antworten = [&] {
        if (server())
            Anmelden(andere->name);
        else
            TestUmgebung::AntworteDatei(andere->pfad);
    };
    const QString getippt = QStringLiteral("BR 50 Umbau");
    const QStringList beide
        = {UnterEditor::ResUngespeichert(), ModellBearbeiten::ResNichtGespeichert()};
    const TestUmgebung::Protokoll &g = TestUmgebung::Gesehen();
    for (const bool beenden : {false, true}) {
        SCOPED_TRACE(beenden ? "then quit" : "then Close in both");
        Sammlung();
        qsizetype fragenVorEnde = -1;
        const auto pruefe = [&] {
            const gb::DatenbankPtr alt = GlobaleDaten::OffeneDatenbank();
            ModellBearbeiten *e = OeffneModell();
            ASSERT_NE(e, nullptr);
            // The model's save fails: the typed series lives in its editor only.
            if (server()) {
                alt->SQLExecute(QStringLiteral("CREATE FUNCTION nein() RETURNS trigger "
                                               "LANGUAGE plpgsql AS "
                                               "$$ BEGIN RAISE EXCEPTION 'nein'; END $$"));
                alt->SQLExecute(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON Modelle "
                                               "FOR EACH ROW EXECUTE FUNCTION nein()"));
            } else {
                alt->SQLExecute(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON Modelle "
                                               "BEGIN SELECT RAISE(ABORT, 'nein'); END"));
            }
            e->raise();
            e->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(e));
            QTest::keyClicks(e->Baureihe(), QStringLiteral(" Umbau"));
            ASSERT_EQ(e->Baureihe()->text(), getippt);
            const qsizetype meldungen = g.meldungen.size();
            QTest::mouseClick(e->OK(), Qt::LeftButton);
            Fertig();
            ASSERT_EQ(g.meldungen.size(), meldungen + 1);
            ASSERT_EQ(ModellBearbeiten::Offen(), e);
            HistorieBearbeiten *h = NeuerEintrag(e);
            ASSERT_NE(h, nullptr);

            struct Schritt
            {
                QList<int> antworten;
                QStringList fragen;
            };
            const Schritt behalten[] = {{{1}, {UnterEditor::ResUngespeichert()}}, {{0, 1}, beide}};
            for (const Schritt &s : behalten) {
                const qsizetype fragen = g.fragen.size();
                HauptfensterVorn();
                antworten();
                for (int a : s.antworten)
                    TestUmgebung::AntworteFrage(a);
                waehle(item);
                Fertig();
                EXPECT_EQ(Zeilen(g.fragen.mid(fragen)), Zeilen(s.fragen));
                ASSERT_EQ(HistorieBearbeiten::Offen(), h);
                EXPECT_TRUE(h->isVisible());
                EXPECT_EQ(h->Titel()->text(), titel);
                ASSERT_EQ(ModellBearbeiten::Offen(), e);
                EXPECT_TRUE(e->isVisible());
                EXPECT_EQ(e->Baureihe()->text(), getippt);
                EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), alt);
                EXPECT_TRUE(alt->IsOpen());
            }

            fragenVorEnde = g.fragen.size();
            if (beenden) {
                waehle("AblageBeenden");
                return;
            }
            HauptfensterVorn();
            antworten();
            TestUmgebung::AntworteFrage(0);
            TestUmgebung::AntworteFrage(0);
            waehle(item);
            Fertig();
            EXPECT_EQ(Zeilen(g.fragen.mid(fragenVorEnde)), Zeilen(beide));
            EXPECT_EQ(HistorieBearbeiten::Offen(), nullptr);
            EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
            EXPECT_NE(GlobaleDaten::OffeneDatenbank(), alt);
            EXPECT_FALSE(alt->IsOpen());
            EXPECT_NE(Modelle::Offen(), nullptr);
        };
        Lauf([&](app &) {
            pruefe();
            Hooks::RequestQuit();
        });
        if (beenden) {
            EXPECT_EQ(g.fragen.size(), fragenVorEnde) << "the quit asked";
        }
        EXPECT_EQ(GespeicherteEintraege(), 0);
    }
}

// A database file received from someone else, or the rows of a shared server, with the phone
// sync switched on and phones approved: opening it, as a user does, starts no listener and
// approves nobody. The phone sync is this computer's setting.
TEST_F(StartTest, ADatabaseWithThePhoneSyncOnStartsNoListenerAndApprovesNobody)
{
    const int port = FreierPort();
    const auto pflanze = [&](gb::Datenbank &d) {
        const std::pair<const char *, QString> zeilen[] = {
            {"iOSSyncDirekt", QStringLiteral("1")},
            {"Port", QString::number(port)},
            {"SyncGeraete", QStringLiteral("127.0.0.1;192.168.1.20")},
        };
        for (const auto &[feld, wert] : zeilen) {
            d.SQLExecute(QStringLiteral("DELETE FROM Voreinstellung WHERE Feld = ?"),
                         {QString::fromUtf8(feld)});
            d.InsertRecord(QStringLiteral("Voreinstellung"),
                           {{QStringLiteral("Feld"), QString::fromUtf8(feld)},
                            {QStringLiteral("Nummer"), 1},
                            {QStringLiteral("Wert"), wert}});
        }
    };
    const auto nichtsOffen = [&](const char *fall) {
        EXPECT_FALSE(SyncServer::Instanz().Laeuft()) << fall;
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, quint16(port));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return s.state() == QAbstractSocket::UnconnectedState; }, 10000))
            << fall;
        EXPECT_EQ(s.error(), QAbstractSocket::ConnectionRefusedError) << fall;
        for (const char *a : {"127.0.0.1", "192.168.1.20"})
            EXPECT_FALSE(SyncFreigaben::IstGenehmigt(QString::fromUtf8(a))) << fall << " " << a;
        EXPECT_TRUE(SyncDienst::GenehmigteGeraete().isEmpty()) << fall;
    };
    // Made before the first run: a run leaves the program's settings store behind.
    MitDatenbank(home);
    auto zweite = ProgrammDatenbank(3);
    for (const QString &pfad : {db->pfad, zweite->pfad}) {
        auto d = gb::Datenbank::OeffneSQLite(pfad, false);
        pflanze(*d);
        d->Close();
    }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> server;
    if (TestUmgebung::HatPostgreSQL()) {
        server = ProgrammDatenbank(5);
        pflanze(*server->db);
    }
    SyncFreigabe::Installiere();

    // Started on a planted local file.
    Lauf([&](app &) {
        ASSERT_NE(Modelle::Offen(), nullptr);
        nichtsOffen("local file at start");
        Hooks::RequestQuit();
    });

    // A planted file opened from the running program.
    App::InstalliereDatenbankOberflaeche();
    Lauf([&](app &) {
        TestUmgebung::AntworteDatei(zweite->pfad);
        waehle("LokalOeffnen");
        ASSERT_NE(GlobaleDaten::OffeneDatenbank(), nullptr);
        EXPECT_EQ(GlobaleDaten::OffeneDatenbank()->Pfad(), QDir::cleanPath(zweite->pfad));
        nichtsOffen("local file opened");
        Hooks::RequestQuit();
    });

    // Started on a server database whose rows were planted by anyone who can write them.
    if (server) {
        Verbindungsdatei::Felder f;
        f.typ = 5;
        f.name = server->name;
        f.host = TestUmgebung::PgHost();
        f.port = TestUmgebung::PgPort();
        f.user = TestUmgebung::PgUser();
        QByteArray daten;
        ASSERT_TRUE(Verbindungsdatei::Schreibe(f, daten));
        ASSERT_TRUE(Verbindungsdatei::SchreibeDatei(
            QDir(home).filePath(QStringLiteral("Gleisbuch.ini")), daten));
        Lauf([&](app &) {
            ASSERT_NE(GlobaleDaten::OffeneDatenbank(), nullptr);
            EXPECT_TRUE(GlobaleDaten::OffeneDatenbank()->IstPostgreSQL());
            ASSERT_NE(Modelle::Offen(), nullptr);
            nichtsOffen("server database");
            Hooks::RequestQuit();
        });
    }
    SyncServer::Instanz().Stoppe();
    SyncServer::Instanz().SetzeFreigabeFrage(nullptr);
    SyncDienst::SetzeServerRestart({});
    SyncDienst::SetzeGeraete({}, {});
    SyncDienst::SetzeLokaleAdresse({});
    SyncDienst::SetzeBeschaeftigt({});
}

// ---- Translations -----------------------------------------------------------------------------

TEST(AppUebersetzungen, GermanAlsoInstallsQtsOwnTextsForTheStandardDialogs)
{
    const auto knopf = [](QDialogButtonBox::StandardButton b) {
        QDialogButtonBox box(b);
        return box.button(b)->text().remove(QLatin1Char('&'));
    };
    const auto dateiDialog = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    // The program's own catalogue is not part of this test: only Qt's is there.
    const QString ohneEigene = QStringLiteral("/nonexistent/gleisbuch_de.qm");

    EXPECT_EQ(App::InstalliereUebersetzungen(QLocale(QLocale::English, QLocale::UnitedStates),
                                             ohneEigene),
              0);
    EXPECT_EQ(knopf(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));

    ASSERT_EQ(
        App::InstalliereUebersetzungen(QLocale(QLocale::German, QLocale::Germany), ohneEigene), 1)
        << "qtbase_de.qm missing in "
        << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    struct Fall
    {
        QString gezeigt;
        QString deutsch;
    };
    const Fall faelle[] = {
        {knopf(QDialogButtonBox::Cancel), QStringLiteral("Abbrechen")},
        {knopf(QDialogButtonBox::Yes), QStringLiteral("Ja")},
        {knopf(QDialogButtonBox::No), QStringLiteral("Nein")},
        {knopf(QDialogButtonBox::Save), QStringLiteral("Speichern")},
        {dateiDialog(), QStringLiteral("Suchen in:")},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(f.gezeigt, f.deutsch);
    App::EntferneUebersetzungen();
    EXPECT_EQ(knopf(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
    EXPECT_EQ(dateiDialog(), QStringLiteral("Look in:"));
}

TEST(AppUebersetzungen, TextsThatWereGermanInTheEnglishInterface)
{
    FileTypes::Initialize();
    const auto spalte
        = [](int n) { return Resourcen::ResSpaltenEnglisch().split(QLatin1Char(';')).value(n); };
    const auto datei = [](const FileTypes::FileType *t) { return t->Anzeige(); };
    struct Fall
    {
        const char *wo;
        std::function<QString()> text;
        QString englisch;
        QString deutsch;
    };
    const auto s = [](const char *t) { return QString::fromUtf8(t); };
    const Fall faelle[] = {
        {"Steckbrief", [] { return Steckbrief::ResGesamteListe(); }, s("Whole list"),
         s("Gesamte Liste")},
        {"Export", [] { return Export::ResGesamteListe(); }, s("Whole list"), s("Gesamte Liste")},
        {"title label", [] { return Resourcen::ResTitelDP(); }, s("Title:"), s("Titel:")},
        {"list column", [&] { return spalte(49); }, s("Text (Model)"), s("Text (Model)")},
        {"HTML foot", [] { return Export::ResUntertitel(); },
         s("This list was created on ^1 with ^P."), s("Diese Liste wurde am ^1 mit ^P erstellt.")},
        {"log title", [] { return Debug::TitelZeile(); }, s("Debug output for ^P"),
         s("Debugausgaben für ^P")},
        {"amount", [] { return Import::ResFehlerBetrag(); }, s("The value \"^1\" is not an amount"),
         s("Der Wert \"^1\" ist kein Betrag")},
        {"export file", [] { return Export::ResGleichDatei(); },
         s("Current database chosen\n\nThe chosen database is already in use by ^P. You cannot "
           "export it.\n\nPlease choose another file."),
         s("Aktuelle Datenbank gewählt\n\nDiese gewählte Datenbank wird bereits von ^P genutzt. "
           "Diese können Sie nicht exportieren.\n\nBitte wählen Sie eine andere Datei.")},
        {"sync server", [] { return Synchronisieren::ResFehler(); },
         s("The error ^1 occurred while starting the server."),
         s("Beim Starten des Servers ist der Fehler ^1 aufgetreten.")},
        {"speedometer", [] { return Tacho::HlpDistanz(); },
         s("Enter the length of the test track here."),
         s("Geben Sie hier die Länge der Teststrecke ein.")},
        {"spare parts", [] { return ErsatzteilBearbeiten::HlpErsatzteilListe(); },
         s("This list shows all spare parts entered so far."),
         s("Diese Liste zeigt alle bisher erfassten Ersatzteile.")},
        {"track preset", [] { return DBAnlegen::VorgabeGleissystem(); }, s("2-rail;3-rail"),
         s("2 Leiter;3 Leiter")},
        {"file filter", [&] { return FileTypes::DialogFilter(s("Datenbank")); },
         s("Database (*.rsd)"), s("Datenbank (*.rsd)")},
        {"file type", [&] { return datei(FileTypes::TextDatei()); }, s("Text file"),
         s("TextDatei")},
        {"file type", [&] { return datei(FileTypes::BildJpeg()); }, s("Picture (jpeg)"),
         s("Bild (jpeg)")},
        {"file filter", [] { return FileTypes::PDFDatei()->Filter(); }, s("PDF file (*.pdf)"),
         s("PDF-Datei (*.pdf)")},
        {"chart month", [] { return GlobaleDaten::GraphikMonate(QLocale::c()).section(',', 4, 4); },
         s("May"), s("May")},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(f.text(), f.englisch) << f.wo;
    {
        DeutscheTexte deutsch;
        ASSERT_TRUE(deutsch.Geladen());
        for (const Fall &f : faelle)
            EXPECT_EQ(f.text(), f.deutsch) << f.wo;
    }
    // The names the callers filter by stay what they were.
    EXPECT_EQ(FileTypes::DialogFilter(QStringLiteral("Datenbank")),
              QStringLiteral("Database (*.rsd)"));
}
