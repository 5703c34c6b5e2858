#include "core/prefs/Resourcen.h"

#include <QCoreApplication>

namespace Resourcen {

QString ResSchreibschutztDatei()
{
    return QCoreApplication::translate(
        "Resourcen",
        "Write protected or open by another program\n\nBecause of this, it is not possible to "
        "write the file. Please select another one folder, remove the protection or close the "
        "file in the other program.",
        "ResSchreibschutztDatei");
}

} // namespace Resourcen
