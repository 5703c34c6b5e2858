/*
 * Opens each catalogue window once per language and hands it to PruefeTexte(), which does the
 * actual checking. The table holds functions instead of widgets, so a window is built only when
 * its turn comes, after the fixture has set up language and database.
 */
#include "gui/catalog/KategorienBearbeiten.h"
#include "gui/catalog/VorgabeSeite.h"
#include "gui/catalog/VorgabeVerwalten.h"
#include "gui/catalog/ZusatzInfo.h"
#include "gui/ui/KalenderPopUp.h"
#include "gui/ui/NotizBearbeiten.h"
#include "gui/ui/URLEingabe.h"
#include "support/ModellFabrik.h"
#include "support/TexteTest.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The pickers, small dialogs and catalogue windows in English and in German: no text is cut
// or covered.
class KatalogTexte : public TexteTest
{
protected:
    void SetUp() override
    {
        TexteTest::SetUp();
        // A fatal failure in the base SetUp() only returns from that function, so without this
        // check the next line could use a database that was not opened.
        if (HasFatalFailure())
            return;
        id = ModellFabrik(*db->db).Vorgabe(QStringLiteral("Hersteller"), QStringLiteral("Roco"));
    }

    // The maker record that both ZusatzInfo variants load.
    QString id;
};

TEST_P(KatalogTexte, JedesFensterZeigtSeineTexteGanz)
{
    // Declared before the windows because the calendar is given its address and must not outlive
    // it.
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
        // Destroys each window before the next one is built.
        std::unique_ptr<QWidget> w(f.neu());
        PruefeTexte(*w);
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, KatalogTexte, ::testing::Bool(), TexteTest::Sprache);

} // namespace
