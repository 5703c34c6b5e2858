/*
 * Opens the subrecord editors and pick lists to see that their texts and columns show whole, and
 * resizes the history editor to see its controls follow the window edges. The parameterised cases
 * run once per language on records made through ModellFabrik, then hand a window to Pruefe or
 * measure its columns. The last case stands outside that fixture, so it opens its own database,
 * makes it the global one and takes the globals down again by hand.
 */
#include "core/prefs/GlobaleDaten.h"
#include "gui/subrecords/ErsatzteilBearbeiten.h"
#include "gui/subrecords/ErsatzteilListe.h"
#include "gui/subrecords/FunktionenListe.h"
#include "gui/subrecords/HistorieBearbeiten.h"
#include "gui/subrecords/HistorieListe.h"
#include "support/ModellFabrik.h"
#include "support/TexteTest.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The history entry editor, the spare part editor and the two pick lists, in English and in
// German, in both modes: no text is cut or covered.
class SubrecordTexte : public TexteTest
{
};

TEST_P(SubrecordTexte, EditorsInBothModes)
{
    // An entry needs a model and a part needs an entry, so the rows are made in that order; change
    // mode then has real IDs to load.
    ModellFabrik f(*db->db);
    const QString modell = f.Modell();
    const QString historie = f.Historie(modell);
    const QString teil = f.Ersatzteil(historie);
    for (bool aendern : {false, true}) {
        SCOPED_TRACE(aendern ? "change" : "insert");
        HistorieBearbeiten &h = Fenster::HistorieBearbeiten();
        // A load that fails ends the test, since checking a form without its record would prove
        // nothing.
        if (aendern)
            ASSERT_TRUE(h.SetzeAendern(historie, 0));
        else
            h.SetzeEinfuegen(modell);
        Pruefe(h);
        ErsatzteilBearbeiten &e = Fenster::ErsatzteilBearbeiten();
        if (aendern)
            ASSERT_TRUE(e.SetzeAendern(teil, 0));
        else
            e.SetzeEinfuegen(historie);
        Pruefe(e);
    }
}

TEST_P(SubrecordTexte, PickLists)
{
    // This case makes no records: it is about the windows' own texts, while the next one brings
    // long entries.
    HistorieListe h;
    Pruefe(h);
    ErsatzteilListe e;
    Pruefe(e);
}

// A first opening fits the pick lists' columns to their headings and to long entries.
TEST_P(SubrecordTexte, PickListColumnsShowTheirHeadingsAndEntriesWhole)
{
    ModellFabrik f(*db->db);
    const QString aktion = f.Vorgabe(QStringLiteral("Aktion"), QStringLiteral("Repair"));
    const QString teil = f.Vorgabe(QStringLiteral("Ersatzteil"), QStringLiteral("Wheel set"));
    const QString h
        = f.Historie(f.Modell(),
                     {{QStringLiteral("Aktion"), aktion},
                      {QStringLiteral("Titel"),
                       QStringLiteral("Wheel sets replaced on both bogies, new traction tyres")}});
    f.Ersatzteil(h,
                 {{QStringLiteral("Art"), teil},
                  {QStringLiteral("ArtikelNummer"), QStringLiteral("E 700 123 456 789 0")},
                  {QStringLiteral("Textfeld"),
                   QStringLiteral("Front bogie with pick-up shoe and both traction tyres")}});
    // The events have to run between show() and the measuring, so that the window is laid out by
    // then. The second call of GekuerzteSpalten is made only on failure, to name the columns.
    const auto pruefe = [](QWidget &w) {
        w.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(GekuerzteSpalten(&w).isEmpty()) << Beschreibe(GekuerzteSpalten(&w));
        w.close();
    };
    HistorieListe hl;
    pruefe(hl);
    ErsatzteilListe el;
    pruefe(el);
    FunktionenListe fl;
    pruefe(fl);
}

// The form's controls keep to the window edges their locks name.
TEST(HistorieForm, ControlsFollowTheEdgesTheyAreLockedTo)
{
    WechselUmgebung u;
    auto db = OffeneProgrammDatenbank(gb::DBTyp::SQLite);
    db->AlsGlobale();
    u.MitVoreinstellungen();
    HistorieBearbeiten &h = Fenster::HistorieBearbeiten();
    h.SetzeEinfuegen(QStringLiteral("1"));
    h.show();
    QCoreApplication::processEvents();
    // What the window holds besides its content. Adding it to both resizes makes the content grow
    // from 420 to exactly 520 high.
    const int menue = h.height() - h.Inhalt()->height();
    h.resize(591, 420 + menue);
    QCoreApplication::processEvents();
    EXPECT_EQ(h.Hauptliste()->height(), 77);
    // The places before the second resize; both directions then grow by 100, so a control either
    // moves, stretches or stays by that amount.
    const QRect titel = h.Titel()->geometry();
    const QRect datum = h.Datum()->geometry();
    const QRect liste = h.Hauptliste()->geometry();
    const QRect text = h.Text()->geometry();
    const QRect ok = h.OK()->geometry();
    const QRect einfuegen = h.ErsatzEinfuegen()->geometry();
    h.resize(691, 520 + menue);
    QCoreApplication::processEvents();
    EXPECT_EQ(h.Titel()->width(), titel.width() + 100);
    EXPECT_EQ(h.Datum()->x(), datum.x() + 100);
    EXPECT_EQ(h.Hauptliste()->height(), liste.height() + 100);
    EXPECT_EQ(h.Text()->height(), text.height());
    EXPECT_EQ(h.OK()->geometry().topLeft(), ok.topLeft() + QPoint(100, 100));
    EXPECT_EQ(h.ErsatzEinfuegen()->x(), einfuegen.x());
    EXPECT_EQ(h.ErsatzEinfuegen()->y(), einfuegen.y() + 100);
    // Not narrower than designed.
    EXPECT_EQ(h.minimumWidth(), 591);
    h.close();
    // The window is deleted while preferences and database still exist, and the global pointer is
    // cleared before u.vor goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobaleDaten::VorEin = nullptr;
    u.vor.reset();
    db->db->Close();
}

INSTANTIATE_TEST_SUITE_P(Sprachen, SubrecordTexte, ::testing::Bool(), TexteTest::Sprache);

} // namespace
