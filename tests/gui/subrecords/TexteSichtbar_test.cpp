#include "core/prefs/GlobaleDaten.h"
#include "gui/subrecords/ErsatzteilBearbeiten.h"
#include "gui/subrecords/ErsatzteilListe.h"
#include "gui/subrecords/HistorieBearbeiten.h"
#include "gui/subrecords/HistorieListe.h"
#include "support/TexteSichtbar.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The history entry editor, the spare part editor and the two pick lists, in English and in
// German, in both modes: no text is cut or covered.
class SubrecordTexte : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (GetParam()) {
            deutsch.emplace();
            ASSERT_TRUE(deutsch->Geladen());
        }
        db = OffeneProgrammDatenbank(gb::DBTyp::SQLite);
        db->AlsGlobale();
        u.MitVoreinstellungen();
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        db->db->Close();
    }
    static void Pruefe(QWidget &w)
    {
        w.show();
        QCoreApplication::processEvents();
        const QList<VerdeckterText> verdeckt = VerdeckteTexte(&w);
        EXPECT_TRUE(verdeckt.isEmpty()) << w.objectName().toStdString() << "\n"
                                        << Beschreibe(verdeckt);
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::optional<DeutscheTexte> deutsch;
    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
};

TEST_P(SubrecordTexte, EditorsInBothModes)
{
    for (bool aendern : {false, true}) {
        SCOPED_TRACE(aendern ? "change" : "insert");
        HistorieBearbeiten &h = Fenster::HistorieBearbeiten();
        if (aendern)
            h.SetzeAendern(QStringLiteral("1"), 0);
        else
            h.SetzeEinfuegen(QStringLiteral("1"));
        Pruefe(h);
        ErsatzteilBearbeiten &e = Fenster::ErsatzteilBearbeiten();
        if (aendern)
            e.SetzeAendern(QStringLiteral("1"), 0);
        else
            e.SetzeEinfuegen(QStringLiteral("1"));
        Pruefe(e);
    }
}

TEST_P(SubrecordTexte, PickLists)
{
    HistorieListe h;
    Pruefe(h);
    ErsatzteilListe e;
    Pruefe(e);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, SubrecordTexte, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) {
                             return std::string(i.param ? "German" : "English");
                         });

} // namespace
