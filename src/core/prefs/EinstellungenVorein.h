#pragma once

// The source of util's settings (Einstellungen) over the preferences object
// (GlobaleDaten::VorEin), with the getters' defaults while there is none.
namespace EinstellungenVorein {

// Installs it for the whole program; called at start-up by VoreinSpeicherDB::Installiere.
void Installiere();

} // namespace EinstellungenVorein
