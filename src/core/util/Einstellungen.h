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

// The source lives as long as the program; nullptr removes it. A read without one stops the
// program with a message naming the setting, as a settings object without its store does.
void Installiere(const Quelle *quelle);
const Quelle *Installiert();

QString WaehrungTrenn(); // decimal separator of amounts
QString WaehrungTausender(); // thousands separator of amounts, empty for none
qint64 WaehrungNachstellen(); // decimal places of amounts, 0 to 2
// The date format number 0 to 3; the first read stores the language variant's default.
qint64 DatumFormat();
QString KategorienName(qint64 n);

// The separator of a date format number.
QString DatumTrennVon(qint64 format);

} // namespace Einstellungen
