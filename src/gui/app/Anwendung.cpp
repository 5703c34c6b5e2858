/*
 * Forwards unhandled errors and menu enabling to the current app object, if any.
 */
#include "gui/base/Anwendung.h"

#include "gui/app/App.h"

namespace Anwendung {

void Unbehandelt(const QString &meldung)
{
    if (app *a = App::Instanz())
        a->Event_UnhandledException(meldung);
    else
        app::Unbehandelt(meldung);
}

bool EnableMenuItems()
{
    app *a = App::Instanz();
    if (!a)
        return false;
    a->Event_EnableMenuItems();
    // True also when VorEin is null and the pass adjusted nothing.
    return true;
}

} // namespace Anwendung
