/*
 * Shows one fixed, translatable notice through the message hook and needs no window or state of
 * its own.
 */
#include "gui/base/Spaeter.h"

#include "framework/Hooks.h"

#include <QCoreApplication>

namespace Spaeter {

void NichtVerfuegbar()
{
    Hooks::Message(ResNichtVerfuegbar());
}

QString ResNichtVerfuegbar()
{
    return QCoreApplication::translate("Spaeter", "This function is not available yet.",
                                       "ResNichtVerfuegbar");
}

} // namespace Spaeter
