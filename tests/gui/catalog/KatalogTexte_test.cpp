#include "core/prefs/GlobaleDaten.h"
#include "gui/catalog/KategorienBearbeiten.h"
#include "gui/catalog/VorgabeSeite.h"
#include "gui/catalog/VorgabeVerwalten.h"
#include "gui/catalog/ZusatzInfo.h"
#include "gui/ui/KalenderPopUp.h"
#include "gui/ui/NotizBearbeiten.h"
#include "gui/ui/URLEingabe.h"
#include "support/ModellFabrik.h"
#include "support/TexteSichtbar.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// The pickers, small dialogs and catalogue windows in English and in German: no text is cut
// or covered.
class KatalogTexte : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (GetParam()) {
            deutsch.emplace();
            ASSERT_TRUE(deutsch->Geladen());
        }
        db = OffeneProgrammDatenbank(3);
        db->AlsGlobale();
        u.MitVoreinstellungen();
        id = ModellFabrik(*db->db).Vorgabe(QStringLiteral("Hersteller"), QStringLiteral("Roco"));
    }
    void TearDown() override
    {
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        db->db->Close();
    }

    WechselUmgebung u;
    std::optional<DeutscheTexte> deutsch;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    QString id;
};

TEST_P(KatalogTexte, JedesFensterZeigtSeineTexteGanz)
{
    QLineEdit feld(QStringLiteral("05.03.2024"));
    const struct
    {
        const char *name;
        std::function<QWidget *()> neu;
    } fenster[] = {
        {"KalenderPopUp",
         [&] {
             auto *k = new KalenderPopUp;
             k->SetzeDatum(&feld, 10, 10);
             return k;
         }},
        {"URLEingabe", [] { return new URLEingabe; }},
        {"NotizBearbeiten", [] { return new NotizBearbeiten; }},
        {"KategorienBearbeiten", [] { return new KategorienBearbeiten; }},
        {"VorgabeVerwalten",
         [] {
             auto *v = new VorgabeVerwalten;
             v->Setze(QStringLiteral("Maker"), QStringLiteral("Hersteller"));
             return v;
         }},
        {"VorgabeSeite", [] { return new VorgabeSeite(nullptr, {20, 40}); }},
        {"ZusatzInfo Adresse",
         [&] {
             auto *z = new ZusatzInfo;
             z->SetzeWerte(id, true);
             return z;
         }},
        {"ZusatzInfo Notiz",
         [&] {
             auto *z = new ZusatzInfo;
             z->SetzeWerte(id, false);
             return z;
         }},
    };
    for (const auto &f : fenster) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<QWidget> w(f.neu());
        w->show();
        QCoreApplication::processEvents();
        const auto verdeckt = VerdeckteTexte(w.get());
        EXPECT_TRUE(verdeckt.isEmpty()) << Beschreibe(verdeckt);
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, KatalogTexte, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Deutsch" : "English"; });

} // namespace
