#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "framework/Hooks.h"
#include "gui/base/Anwendung.h"
#include "gui/base/Schutz.h"

#include <stdexcept>

// Without an application object an exception that reaches the guard still takes the whole
// path: the database closed and dropped, the report shown, the quit asked.
TEST(Anwendung, UnhandledPathWithoutApplicationObject)
{
    WechselUmgebung u;
    const auto db = OffeneProgrammDatenbank(3);
    db->AlsGlobale();
    u.MitVoreinstellungen();
    EXPECT_FALSE(Schutz::Ausfuehren([] { throw std::runtime_error("mount failed"); }));
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank(), nullptr);
    EXPECT_TRUE(Hooks::QuitRequested());
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {QStringLiteral("Gleisbuch must be terminated because of the error\n"
                                          "    mount failed\n\n\rIf this error occurs more "
                                          "frequently, conatact the author, please.")});
}

TEST(Anwendung, MenuPassRunsOnlyWhileInstalled)
{
    int laeufe = 0;
    EXPECT_FALSE(Anwendung::EnableMenuItems());
    Anwendung::SetzeMenuePass([&] { ++laeufe; });
    EXPECT_TRUE(Anwendung::EnableMenuItems());
    Anwendung::SetzeMenuePass(nullptr);
    EXPECT_FALSE(Anwendung::EnableMenuItems());
    EXPECT_EQ(laeufe, 1);
}
