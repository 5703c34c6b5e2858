/*
 * Keeps four replaceable callbacks in file-wide variables: a setter overwrites the previous
 * callback, and the matching trigger runs it synchronously.
 */
#include "core/app/VerwaltungHooks.h"

namespace VerwaltungHooks {

namespace {
Fn teste;
Fn schreibe;
Fn freigeben;
Fn sicherung;

void rufe(const Fn &fn)
{
    // Calling an empty std::function throws std::bad_function_call, so a hook that is unset or was
    // reset is skipped.
    if (fn)
        fn();
}
} // namespace

void SetzeTesteSemaphore(Fn fn)
{
    teste = std::move(fn);
}

void SetzeSchreibeSemaphore(Fn fn)
{
    schreibe = std::move(fn);
}

void SetzeGibSemaphoreFrei(Fn fn)
{
    freigeben = std::move(fn);
}

void SetzeAutoDatensicherung(Fn fn)
{
    sicherung = std::move(fn);
}

void TesteSemaphore()
{
    rufe(teste);
}

void SchreibeSemaphore()
{
    rufe(schreibe);
}

void GibSemaphoreFrei()
{
    rufe(freigeben);
}

void AutoDatensicherung()
{
    rufe(sicherung);
}

} // namespace VerwaltungHooks
