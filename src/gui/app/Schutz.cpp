#include "gui/app/Schutz.h"

#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"

namespace Schutz {

namespace {
UnbehandeltFn handler;
bool imHandler = false;
} // namespace

void SetzeUnbehandelt(UnbehandeltFn fn)
{
    handler = std::move(fn);
}

void Unbehandelt(const QString &meldung)
{
    if (Hooks::QuitRequested() || imHandler) {
        Debug::SchreibeDebug(meldung);
        return;
    }
    imHandler = true;
    try {
        if (handler) {
            handler(meldung);
        } else {
            Hooks::Message(Programm::Name() + QLatin1Char('\n') + meldung);
            Hooks::RequestQuit();
        }
    } catch (...) {
        // The report itself failed: quitting is all that is left.
        Hooks::RequestQuit();
    }
    imHandler = false;
}

} // namespace Schutz
