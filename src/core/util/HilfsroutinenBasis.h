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
// The one range of amounts (minor units) that every way in holds: what the amount columns hold
// on both database kinds, so that whatever is stored can be exported, imported again and
// copied to a server.
constexpr qint64 BetragMin = -2147483647LL - 1;
constexpr qint64 BetragMax = 2147483647LL;
bool BetragImBereich(qint64 betrag);
qint64 GetTargetOS();

} // namespace Hilfsroutinen
