#pragma once

#include <QDateTime>

// The program's dates, the money factor and the target system: the part of Hilfsroutinen that
// needs neither a database nor the preferences.
namespace Hilfsroutinen {

QDateTime GetDatumHeute();
QDateTime GetDatumUngueltig();
// True for a date that counts as given (its year is 1716 or later).
bool IstDatum(const QDateTime &d);
qint64 Faktorisieren(qint64 n);
qint64 GetTargetOS();

} // namespace Hilfsroutinen
