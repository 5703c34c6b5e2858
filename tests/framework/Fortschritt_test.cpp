#include "support/FortschrittProtokoll.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Fortschritt, WithoutAWindowEveryCallDoesNothing)
{
    Fortschritt::Setze(nullptr);
    Fortschritt::Sichtbar fenster;
    Fortschritt::Fortschritt().SetzeStart(QStringLiteral("x"), 10);
    Fortschritt::Fortschritt().Weiter();
    Fortschritt::Fortschritt().SetzeAktWert(3);
    Fortschritt::Fortschritt().Bewege();
}

TEST(Fortschritt, TheShownWindowIsClosedHoweverTheScopeIsLeft)
{
    FortschrittMitschrift mitschrift;
    try {
        Fortschritt::Sichtbar fenster;
        Fortschritt::Fortschritt().SetzeStart(QStringLiteral("Arbeit"), 2);
        Fortschritt::Fortschritt().Weiter();
        throw std::runtime_error("abgebrochen");
    } catch (const std::runtime_error &) {
    }
    {
        Fortschritt::Sichtbar ohne(false);
    }
    EXPECT_EQ(mitschrift.schritte(),
              QStringList({QStringLiteral("Zeige"), QStringLiteral("Start Arbeit /2"),
                           QStringLiteral("Weiter"), QStringLiteral("Schliesse")}));
}
