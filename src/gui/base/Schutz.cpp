#include "gui/base/Schutz.h"

#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "gui/base/Anwendung.h"

namespace Schutz {

namespace {
bool imHandler = false;
} // namespace

void Unbehandelt(const QString &meldung)
{
    if (Hooks::QuitRequested() || imHandler) {
        Debug::SchreibeDebug(meldung);
        return;
    }
    imHandler = true;
    Anwendung::Unbehandelt(meldung);
    imHandler = false;
}

} // namespace Schutz

namespace App {

void Geschuetzt(const std::function<void()> &body)
{
    Schutz::Ausfuehren(body);
}

} // namespace App
