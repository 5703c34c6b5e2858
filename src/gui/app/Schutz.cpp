/*
 * Reports an unhandled error through the application object, or directly when there is none.
 */
#include "gui/app/Schutz.h"

#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "gui/app/App.h"

namespace Schutz {

namespace {
bool imHandler = false;
} // namespace

void Unbehandelt(const QString &meldung)
{
    // While a report is running or the quit is requested, a further error is only logged.
    if (Hooks::QuitRequested() || imHandler) {
        Debug::SchreibeDebug(meldung);
        return;
    }
    imHandler = true;
    if (app *a = App::Instanz())
        a->Event_UnhandledException(meldung);
    else
        app::Unbehandelt(meldung);
    imHandler = false;
}

} // namespace Schutz

namespace App {

void Geschuetzt(const std::function<void()> &body)
{
    Schutz::Ausfuehren(body);
}

} // namespace App
