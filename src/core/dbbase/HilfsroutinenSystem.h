#pragma once

#include <QString>

// What start-up needs of the program's surroundings: the left-over update archive and the
// user guide beside the program.
namespace Hilfsroutinen {

// Deletes "Gleisbuch.zip" from the temporary folder when it is there.
void DeleteDownload();
// Whether the user guide lies in the resources folder beside the program.
bool GetDokuAvailable();
// The user guide's path (whether or not it exists).
QString DokuPfad();
// The resources folder beside the program.
QString ResourcenPfad();

} // namespace Hilfsroutinen
