#include "core/prefs/GlobaleDaten.h"
#include "gui/update/About.h"
#include "gui/update/EinzelFenster.h"
#include "gui/update/LinuxDistribution.h"
#include "gui/update/UpdateFortschritt.h"
#include "gui/update/UpdateFragen.h"
#include "support/TexteSichtbar.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The windows of the update folder, in English and in German: no text is cut or covered.
class UpdateTexte : public ::testing::TestWithParam<bool>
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
    static void Pruefe(QWidget *w)
    {
        QPointer<QWidget> fenster(w);
        w->show();
        QCoreApplication::processEvents();
        const QList<VerdeckterText> verdeckt = VerdeckteTexte(w);
        EXPECT_TRUE(verdeckt.isEmpty()) << w->objectName().toStdString() << "\n"
                                        << Beschreibe(verdeckt);
        delete fenster.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::optional<DeutscheTexte> deutsch;
    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
};

TEST_P(UpdateTexte, EveryWindowShowsItsTextsWhole)
{
    auto *fragen = new UpdateFragen;
    fragen->SetzeHinweis(QString());
    Pruefe(fragen);
    About &splash = About::Instanz();
    splash.SetzeStart();
    Pruefe(&splash);
    About &box = About::Instanz();
    box.SetzeAufruf();
    Pruefe(&box);
    Pruefe(&UpdateFortschritt::Instanz());
    Pruefe(&LinuxDistribution::Instanz());
    QImage bild(300, 200, QImage::Format_RGB32);
    bild.fill(Qt::gray);
    Pruefe(EinzelFenster::Zeige(bild, QStringLiteral("BR 01")));
}

INSTANTIATE_TEST_SUITE_P(Sprachen, UpdateTexte, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Deutsch" : "English"; });

} // namespace
