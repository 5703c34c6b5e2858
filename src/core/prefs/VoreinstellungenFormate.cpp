/*
 * Holds how amounts, dates and measurements are written: currency texts, separators, decimal
 * places, the date format and the units. Nearly all pairs work alike: the getter asks for the
 * stored text with a built-in default, and the setter stores its text unchecked. Changing a unit
 * converts no values here. The date format is the exception, since its getter may also write.
 */
#include "core/prefs/Voreinstellungen.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/VoreinstellungenWerte.h"
#include "core/util/Einstellungen.h"

using namespace VoreinstellungenWerte;

QString Voreinstellungen::GetWaehrungVor()
{
    return LadeText(QStringLiteral("WaehrungVor"), QStringLiteral("Eur"));
}

void Voreinstellungen::SetWaehrungVor(const QString &wert)
{
    SpeichereFeld(QStringLiteral("WaehrungVor"), wert);
}

QString Voreinstellungen::GetWaehrungNach()
{
    return LadeText(QStringLiteral("WaehrungNach"), QStringLiteral("Cen"));
}

void Voreinstellungen::SetWaehrungNach(const QString &wert)
{
    SpeichereFeld(QStringLiteral("WaehrungNach"), wert);
}

QString Voreinstellungen::GetWaehrungTrenn()
{
    return LadeText(QStringLiteral("WaehrungTrenn"), QStringLiteral(","));
}

void Voreinstellungen::SetWaehrungTrenn(const QString &wert)
{
    SpeichereFeld(QStringLiteral("WaehrungTrenn"), wert);
}

QString Voreinstellungen::GetWaehrungTausender()
{
    return LadeText(QStringLiteral("WaehrungTausender"), QStringLiteral("'"));
}

void Voreinstellungen::SetWaehrungTausender(const QString &wert)
{
    SpeichereFeld(QStringLiteral("WaehrungTausender"), wert);
}

qint64 Voreinstellungen::GetWaehrungNachstellen()
{
    // Reads the same field as GetWaehrungNachstellenText. The default 2 here and the "2" there
    // must stay equal, or the two would disagree while nothing is stored.
    return LadeGanzzahl(QStringLiteral("WaehrungNachstellen"), 2);
}

QString Voreinstellungen::GetWaehrungNachstellenText()
{
    return LadeText(QStringLiteral("WaehrungNachstellen"), QStringLiteral("2"));
}

void Voreinstellungen::SetWaehrungNachstellen(const QString &wert)
{
    // The text is stored as given, without a test that it is a number; GetWaehrungNachstellen is
    // the one that interprets it.
    SpeichereFeld(QStringLiteral("WaehrungNachstellen"), wert);
}

qint64 Voreinstellungen::GetDatumFormat()
{
    // Worked out before the lookup because it serves two cases: nothing stored, and a stored text
    // that is no number. In the second case the field is not rewritten, so the result goes on
    // following the variant.
    const qint64 vorgabe = GlobaleDaten::Variante() == QLatin1String("Deutsch") ? 0 : 2;
    QString wert;
    if (LadeFeld(QStringLiteral("DatumFormat"), wert))
        return Ganzzahl(wert, vorgabe);
    // The first read fixes the format, so that a later change of language leaves it alone.
    SpeichereFeld(QStringLiteral("DatumFormat"), GanzzahlText(vorgabe));
    // If the first call runs under "Deutsch", "0" is stored. After a switch to another variant
    // vorgabe is 2, yet the lookup above finds the "0" and returns 0.
    return vorgabe;
}

void Voreinstellungen::SetDatumFormat(qint64 format)
{
    // Once a format is stored, GetDatumFormat finds it and no longer writes its own default.
    SpeichereFeld(QStringLiteral("DatumFormat"), GanzzahlText(format));
}

QString Voreinstellungen::GetLaengeModellEinheit()
{
    // Model and original have separate length units, mm and m by default, just as their weights
    // have g and t; changing one leaves the other alone.
    return LadeText(QStringLiteral("LaengeModellEinheit"), QStringLiteral("mm"));
}

void Voreinstellungen::SetLaengeModellEinheit(const QString &wert)
{
    SpeichereFeld(QStringLiteral("LaengeModellEinheit"), wert);
}

QString Voreinstellungen::GetLaengeOriginalEinheit()
{
    return LadeText(QStringLiteral("LaengeOriginalEinheit"), QStringLiteral("m"));
}

void Voreinstellungen::SetLaengeOriginalEinheit(const QString &wert)
{
    SpeichereFeld(QStringLiteral("LaengeOriginalEinheit"), wert);
}

QString Voreinstellungen::GetModellGewichtEinheit()
{
    return LadeText(QStringLiteral("ModellGewichtEinheit"), QStringLiteral("g"));
}

void Voreinstellungen::SetModellGewichtEinheit(const QString &wert)
{
    SpeichereFeld(QStringLiteral("ModellGewichtEinheit"), wert);
}

QString Voreinstellungen::GetOriginalGewichtEinheit()
{
    return LadeText(QStringLiteral("OriginalGewichtEinheit"), QStringLiteral("t"));
}

void Voreinstellungen::SetOriginalGewichtEinheit(const QString &wert)
{
    SpeichereFeld(QStringLiteral("OriginalGewichtEinheit"), wert);
}

QString Voreinstellungen::GetLeistungEinheit()
{
    return LadeText(QStringLiteral("LeistungEinheit"), QStringLiteral("kW"));
}

void Voreinstellungen::SetLeistungEinheit(const QString &wert)
{
    SpeichereFeld(QStringLiteral("LeistungEinheit"), wert);
}

QString Voreinstellungen::GetAnzugEinheit()
{
    return LadeText(QStringLiteral("AnzugEinheit"), QStringLiteral("Nm"));
}

void Voreinstellungen::SetAnzugEinheit(const QString &wert)
{
    SpeichereFeld(QStringLiteral("AnzugEinheit"), wert);
}

QString Voreinstellungen::GetGeschwindigkeitEinheit()
{
    return LadeText(QStringLiteral("GeschwindigkeitEinheit"), QStringLiteral("km/h"));
}

void Voreinstellungen::SetGeschwindigkeitEinheit(const QString &wert)
{
    SpeichereFeld(QStringLiteral("GeschwindigkeitEinheit"), wert);
}
