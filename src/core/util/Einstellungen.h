#pragma once

#include <QString>

// The settings that the text conversions depend on. util cannot see the preferences: prefs/
// implements the source and the start-up installs it (EinstellungenVorein). Each call reads
// the setting anew through it.
namespace Einstellungen {

class Quelle
{
public:
    virtual ~Quelle() = default;
    virtual QString WaehrungTrenn() const = 0;
    virtual QString WaehrungTausender() const = 0;
    virtual qint64 WaehrungNachstellen() const = 0;
    virtual qint64 DatumFormat() const = 0;
    virtual QString KategorienName(qint64 n) const = 0;
};

// The source lives as long as the program; nullptr removes it. Without one every call logs a
// critical message and gives the fixed default named below.
void Installiere(const Quelle *quelle);
const Quelle *Installiert();

QString WaehrungTrenn(); // decimal separator of amounts, default ","
QString WaehrungTausender(); // thousands separator of amounts, default "'"
qint64 WaehrungNachstellen(); // decimal places of amounts, default 2
// The date format number 0 to 3; the first read stores the language variant's default.
// Default without a source 2.
qint64 DatumFormat();
QString KategorienName(qint64 n); // default "Categorie " and the number

// The separator of a date format number.
QString DatumTrennVon(qint64 format);

} // namespace Einstellungen
