#include "core/util/StringUtils.h"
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
    // The splash is titled with the program's name, the about box in the interface's language
    // (the title shows in a task bar).
    const QString name = StringUtils::GetProgName();
    About &splash = About::Instanz();
    splash.SetzeStart();
    EXPECT_EQ(splash.windowTitle(), name);
    Pruefe(&splash);
    About &box = About::Instanz();
    box.SetzeAufruf();
    EXPECT_EQ(box.windowTitle(), (GetParam() ? QStringLiteral("Über ") : QStringLiteral("About "))
                                     + name);
    Pruefe(&box);
    Pruefe(&UpdateFortschritt::Instanz());
    Pruefe(&LinuxDistribution::Instanz());
    QImage bild(300, 200, QImage::Format_RGB32);
    bild.fill(Qt::gray);
    Pruefe(EinzelFenster::Zeige(bild, QStringLiteral("BR 01")));
}

INSTANTIATE_TEST_SUITE_P(Sprachen, UpdateTexte, ::testing::Bool(), TexteTest::Sprache);

} // namespace
