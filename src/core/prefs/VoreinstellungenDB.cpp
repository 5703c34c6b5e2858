#include "core/prefs/Voreinstellungen.h"

// The connection file and opening the database it names.

void Voreinstellungen::OeffnePrefDatei() { }
void Voreinstellungen::OeffneDB() { }
void Voreinstellungen::Speichern() { }
