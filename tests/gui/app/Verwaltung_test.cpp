/*
 * Runs the database import and the backup on a local database of three models with the main window
 * open, then checks that window, the open connection and the global state. SetUp installs the
 * database interface and the progress window before the main window is made; TearDown closes the
 * window and takes the progress handler out again. Both commands work on the file behind the open
 * window, so the tests ask for the window and the connection afresh afterwards.
 */
#include "core/dbadmin/Datensicherung.h"
#include "core/dbadmin/ImportDB.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Datenbank.h"
#include "framework/Fortschritt.h"
#include "gui/app/DatenbankMenue.h"
#include "gui/mainwindow/Modelle.h"
#include "gui/ui/FortschrittFenster.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The import of a database file and the backup with the real main window and progress window,
// as the File menu's commands run them.
class VerwaltungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        App::InstalliereDatenbankOberflaeche();
        FortschrittFenster::Installiere();
        lokal = OffeneProgrammDatenbank(3);
        lokal->AlsGlobale();
        u.MitVoreinstellungen();
        ModellFabrik(*lokal->db).VieleModelle(3);
        GlobaleDaten::AutoBeenden = true;
        Fenster::Modelle();
    }

    void TearDown() override
    {
        GlobaleDaten::AutoBeenden = false;
        if (Modelle *m = Modelle::Offen())
            m->close();
        // Delivers pending deleteLater calls at once, since no event loop runs between the tests
        // to do it; widgets waiting for it are gone before lokal is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlobaleDaten::AutoBeenden = true;
        Fortschritt::Setze(nullptr);
    }

    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> lokal;
};

TEST_F(VerwaltungTest, ImportShowsTheImportedModelsInTheMainWindow)
{
    ASSERT_EQ(Modelle::Offen()->GetListAnzahl(), 3);
    auto andere = OffeneProgrammDatenbank(3);
    ModellFabrik(*andere->db).VieleModelle(7);
    andere->db->Close();

    // Both answers have to be set beforehand, since Importieren asks while it runs.
    TestUmgebung::AntworteFrage(0);
    TestUmgebung::AntworteDatei(andere->pfad);
    ImportDB::Importieren();

    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    Modelle *m = Modelle::Offen();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    // Seven and not ten: the import replaces the three local models instead of adding to them.
    EXPECT_EQ(m->GetListAnzahl(), 7);
    // The path is still the local one, while the connection that was open before the import is
    // closed.
    EXPECT_EQ(GlobaleDaten::DatenbankPfad, QDir::toNativeSeparators(lokal->pfad));
    EXPECT_FALSE(lokal->db->IsOpen());
    // Closing the windows for the replacement is no quit.
    EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0);
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
}

TEST_F(VerwaltungTest, BackupKeepsTheMainWindowWorkingOnTheReopenedFile)
{
    QTemporaryDir ordner;
    GlobaleDaten::VorEin->SetBackupOrdnerPfad(ordner.path());
    ASSERT_TRUE(Datensicherung::Datensicherung());
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 1);
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen());
    // The list is read again from the reopened connection.
    Modelle::Offen()->Aktualisiere();
    EXPECT_EQ(Modelle::Offen()->GetListAnzahl(), 3);
    EXPECT_GT(GlobaleDaten::VorEin->GetLetztDatensicherung(), 0.0);
}
