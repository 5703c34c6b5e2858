#pragma once

#include <QString>

// The two steps of the window bases that belong to the application object. They are declared
// here and defined in gui/app, so that nothing on this floor includes a header from above.
namespace Anwendung {

// The unhandled-exception path: the running application object's, or the one without it.
void Unbehandelt(const QString &meldung);
// The application object's menu-enabling pass; false when no application object runs.
bool EnableMenuItems();

} // namespace Anwendung
