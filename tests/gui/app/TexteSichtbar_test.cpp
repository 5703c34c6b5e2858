/*
 * Shows the program's dialogs, main window and model editor for real and fails when a text in them
 * is cut or covered. Each test runs once per language; the fixture loads the German texts before a
 * window is built. A test shows a window, lets the events run so that the layout settles, then
 * hands the widget to VerdeckteTexte and expects an empty result. The dialogs need no database;
 * the other two tests first call Hauptfenster, which sets up the database, the settings and the
 * window that TearDown takes down again.
 */
#include "core/prefs/GlobaleDaten.h"
#include "core/rescue/Rettung.h"
#include "framework/Programm.h"
#include "gui/dbadmin/KopiereDBLokal.h"
#include "gui/dbadmin/KopiereDBServer.h"
#include "gui/dbadmin/ServerEingabe.h"
#include "gui/dbadmin/WaehleDB.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/editor/WebFetchKonfigurieren.h"
#include "gui/mainwindow/Modelle.h"
#include "gui/ui/BildReduzieren.h"
#include "gui/ui/Finden.h"
#include "gui/ui/FortschrittFenster.h"
#include "gui/ui/QrPopUp.h"
#include "gui/ui/TabPanel.h"
#include "support/ModellFabrik.h"
#include "support/TexteSichtbar.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Every window in English and in German: no text is cut or covered.
class TexteSichtbar : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (GetParam()) {
            deutsch.emplace();
            ASSERT_TRUE(deutsch->Geladen());
        }
    }
    void TearDown() override
    {
        // Only Hauptfenster fills db, so the dialog tests end here, as does a run whose German
        // texts failed to load in SetUp.
        if (!db)
            return;
        // The editor closes before the main window, and both before the settings and the database
        // go. VorEin is cleared ahead of u.vor, so the global pointer is already null when the
        // settings are destroyed.
        if (ModellBearbeiten *e = ModellBearbeiten::Offen())
            e->close();
        SchliesseHauptfenster();
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        db->db->Close();
    }
    static void Zeige(QWidget &w)
    {
        w.show();
        QCoreApplication::processEvents();
    }
    // The main window on a database with a few models.
    Modelle &Hauptfenster()
    {
        db = OffeneProgrammDatenbank(3);
        db->AlsGlobale();
        u.MitVoreinstellungen();
        ModellFabrik(*db->db).VieleModelle(3);
        // Asked for last, so that the database, the settings and the three models are in place
        // when the window fills its list.
        Modelle &m = Fenster::Modelle();
        QCoreApplication::processEvents();
        return m;
    }

    WechselUmgebung u;
    std::optional<DeutscheTexte> deutsch;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
};

TEST_P(TexteSichtbar, Dialogs)
{
    const struct
    {
        const char *name;
        // A factory instead of a finished widget: each window is built inside the loop, after
        // SetUp chose the language, and is destroyed before the next one is made.
        std::function<QWidget *()> neu;
    } fenster[] = {
        {"WaehleDB", [] { return new WaehleDB; }},
        {"ServerEingabe", [] { return new ServerEingabe; }},
        {"KopiereDBLokal", [] { return new KopiereDBLokal; }},
        {"KopiereDBServer", [] { return new KopiereDBServer; }},
        {"Finden", [] { return new Finden; }},
        {"BildReduzieren", [] { return new BildReduzieren; }},
        {"QrPopUp", [] { return new QrPopUp; }},
        {"WebFetchKonfigurieren", [] { return new WebFetchKonfigurieren; }},
        {"FortschrittFenster",
         [] {
             auto *f = new FortschrittFenster;
             f->SetzeStart(ModellBearbeitenForm::ResWebFetchFortschritt(), 0);
             return f;
         }},
        // As the rescue shows it: with its Cancel, the text set once it is shown.
        {"FortschrittFenster of the rescue",
         [] {
             auto *f = new FortschrittFenster;
             f->SetzeAbbrechen([] {});
             f->Zeige();
             f->SetzeStart(Programm::MitName(Rettung::ResFortschritt()), 1000);
             f->SetzeAktWert(400);
             return f;
         }},
    };
    for (const auto &f : fenster) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<QWidget> w(f.neu());
        Zeige(*w);
        const auto verdeckt = VerdeckteTexte(w.get());
        EXPECT_TRUE(verdeckt.isEmpty()) << Beschreibe(verdeckt);
    }
}

TEST_P(TexteSichtbar, MainWindowWithItsPanelShownAndHidden)
{
    Modelle &m = Hauptfenster();
    EXPECT_TRUE(m.ErweitertBereich()->isVisible());
    auto verdeckt = VerdeckteTexte(&m);
    EXPECT_TRUE(verdeckt.isEmpty()) << Beschreibe(verdeckt);
    // The click hides the panel and changes the layout, so the texts are measured a second time.
    m.ErweitertButton()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(m.ErweitertBereich()->isVisible());
    verdeckt = VerdeckteTexte(&m);
    EXPECT_TRUE(verdeckt.isEmpty()) << Beschreibe(verdeckt);
}

TEST_P(TexteSichtbar, ModelEditorOnEveryPage)
{
    Modelle &m = Hauptfenster();
    // Insert mode, as the main window opens it.
    m.Einfuege();
    QCoreApplication::processEvents();
    ModellBearbeiten *e = ModellBearbeiten::Offen();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isVisible());
    TabPanel *seiten = e->Auswahl();
    // Adding or removing a page means changing this number; the loop then visits the indexes 0 to
    // 5.
    ASSERT_EQ(seiten->SeitenAnzahl(), 6);
    for (int i = 0; i < seiten->SeitenAnzahl(); ++i) {
        SCOPED_TRACE(seiten->Titel(i).toStdString());
        seiten->SetzeWert(i);
        QCoreApplication::processEvents();
        ASSERT_TRUE(seiten->Seite(i)->isVisible());
        const auto verdeckt = VerdeckteTexte(e);
        EXPECT_TRUE(verdeckt.isEmpty()) << Beschreibe(verdeckt);
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, TexteSichtbar, ::testing::Values(false, true),
                         [](const auto &info) {
                             // Gives test names such as Sprachen/TexteSichtbar.Dialogs/German;
                             // true stands for German, as in SetUp.
                             return std::string(info.param ? "German" : "English");
                         });

} // namespace
