#pragma once

// Joins the update check to its windows: the question window for another version.
namespace UpdateFenster {

void Installiere();

// The Help menu's check: marked as the user's and sent to the version page.
void PruefeManuell();

} // namespace UpdateFenster
