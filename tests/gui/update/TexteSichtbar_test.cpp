#include "gui/update/About.h"
#include "gui/update/EinzelFenster.h"
#include "gui/update/LinuxDistribution.h"
#include "gui/update/UpdateFortschritt.h"
#include "gui/update/UpdateFragen.h"
#include "support/TexteTest.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The windows of the update folder, in English and in German: no text is cut or covered.
class UpdateTexte : public TexteTest
{
protected:
    // These windows outlive a close; a window of the other language must not be found.
    static void Pruefe(QWidget *w)
    {
        QPointer<QWidget> fenster(w);
        PruefeTexte(*w);
        delete fenster.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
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

INSTANTIATE_TEST_SUITE_P(Sprachen, UpdateTexte, ::testing::Bool(), TexteTest::Sprache);

} // namespace
