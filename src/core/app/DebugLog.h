#pragma once

#include "framework/Debug.h"

// The parts of the debug log that need the program's state: the switch and the folder from
// GlobaleDaten, the MacRoman file encoding and the title with the program's version.
namespace Debug {

// Takes the debug switch and the preference folder from GlobaleDaten and starts this run's
// log. Called once at start-up, right after the preference folder has been chosen.
void ErstelleDebug();

// "Debugausgaben für Gleisbuch 10.3.1": the header's title and the system log's first entry.
QString Titel();

} // namespace Debug
