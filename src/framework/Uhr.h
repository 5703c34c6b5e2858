#pragma once

#include <QDateTime>

// The program's clock. Tests fix it so that dated rows and log lines are predictable.
namespace Uhr {

QDateTime Jetzt();
void Fixiere(const QDateTime &when); // an invalid date-time releases the clock

} // namespace Uhr
