#pragma once

#include <QString>

#include <functional>

// The two steps of the window bases that belong to the application object. The application
// object installs its menu-enabling pass here, as it installs its dialogs in Hooks, so that
// this floor calls nothing above it.
namespace Anwendung {

// The unhandled-exception path, also taken when no application object runs: the ID counter
// stored, the database closed and dropped, the message shown, the quit asked.
void Unbehandelt(const QString &meldung);
// The report Unbehandelt shows for a message (empty when the exception had none).
QString UnhandledMeldung(const QString &meldung);

// The application object's menu-enabling pass; none when no application object runs.
void SetzeMenuePass(std::function<void()> pass);
// Runs the installed pass; false when there is none.
bool EnableMenuItems();

} // namespace Anwendung
