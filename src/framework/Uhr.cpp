/*
 * Gives the local time cut to whole seconds, or the fixed time, unchanged, while a valid one is
 * set.
 */
#include "framework/Uhr.h"

namespace Uhr {

namespace {
QDateTime fixed;
}

QDateTime Jetzt()
{
    if (fixed.isValid())
        return fixed;
    QDateTime now = QDateTime::currentDateTime();
    // Stored dates carry whole seconds.
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}

void Fixiere(const QDateTime &when)
{
    fixed = when;
}

} // namespace Uhr
