#pragma once

#include <QString>

namespace Hilfsroutinen {

// Opens a web address in the desktop's default browser (a mailto address in the mail
// program). A text without a scheme is taken as an http address; anything that is not a web
// or mail address is refused with a message and nothing is opened. Returns whether the
// address was handed over.
bool StarteBrowser(const QString &adresse);

} // namespace Hilfsroutinen
