#pragma once

#include <QString>

// Stand-in for the commands whose windows are not built yet: each such menu command and
// start-up step calls here until its window exists.
namespace Spaeter {

// Tells the user that the command cannot be used yet.
void NichtVerfuegbar();

QString ResNichtVerfuegbar();

} // namespace Spaeter
