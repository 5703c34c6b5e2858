/*
 * Pins down how progress calls are routed: they reach the window last set, go nowhere once null is
 * set, and a Sichtbar scope brackets them with show and close.
 */
#include "support/FortschrittProtokoll.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Fortschritt, WithoutAWindowEveryCallDoesNothing)
{
    // A window taken away again hears nothing of what follows.
    const auto frueher = std::make_shared<FortschrittProtokoll>();
    Fortschritt::Setze(frueher);
    // The local shared_ptr keeps the recorder alive past this, so its list can still be read
    // below.
    Fortschritt::Setze(nullptr);
    {
        Fortschritt::Sichtbar fenster;
        Fortschritt::Fortschritt().SetzeStart(QStringLiteral("x"), 10);
        Fortschritt::Fortschritt().Weiter();
        Fortschritt::Fortschritt().SetzeAktWert(3);
        Fortschritt::Fortschritt().Bewege();
    }
    EXPECT_NE(&Fortschritt::Fortschritt(), frueher.get());
    EXPECT_EQ(frueher->schritte, QStringList());
}

TEST(Fortschritt, TheShownWindowIsClosedHoweverTheScopeIsLeft)
{
    FortschrittMitschrift mitschrift;
    try {
        Fortschritt::Sichtbar fenster;
        Fortschritt::Fortschritt().SetzeStart(QStringLiteral("Arbeit"), 2);
        Fortschritt::Fortschritt().Weiter();
        // Unwinding destroys fenster before the handler runs, which must record the closing step.
        throw std::runtime_error("abgebrochen");
    } catch (const std::runtime_error &) {
    }
    {
        // Passing false must add neither Zeige nor Schliesse, so the list below ends with the
        // first scope's Schliesse.
        Fortschritt::Sichtbar ohne(false);
    }
    EXPECT_EQ(mitschrift.schritte(),
              QStringList({QStringLiteral("Zeige"), QStringLiteral("Start Arbeit /2"),
                           QStringLiteral("Weiter"), QStringLiteral("Schliesse")}));
}
