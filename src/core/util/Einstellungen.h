#pragma once

#include <QString>

// The settings that the text conversions depend on, read anew at every call through the
// preferences object (GlobaleDaten::VorEin), with the getters' defaults while there is none.
namespace Einstellungen {

QString WaehrungTrenn(); // decimal separator of amounts, default ","
QString WaehrungTausender(); // thousands separator of amounts, default "'"
qint64 WaehrungNachstellen(); // decimal places of amounts, default 2
// The date format number 0 to 3; the first read stores the language variant's default.
qint64 DatumFormat();
QString DatumTrenn(); // "." for format 0, "/" for 1 to 3, empty otherwise
QString KategorienName(qint64 n);

// The separator of a date format number.
QString DatumTrennVon(qint64 format);

} // namespace Einstellungen
