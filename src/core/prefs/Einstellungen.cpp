/*
 * Answers currency, date and category name settings as free functions, testing
 * GlobaleDaten::VorEin on every call that needs it and using a fixed default while it is null.
 * DatumTrenn combines two of them: the format from DatumFormat selects the separator in
 * DatumTrennVon.
 */
#include "core/util/Einstellungen.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"

// Before the preferences object exists (inside its own constructor, in tools and tests without
// one) the getters' defaults apply.
namespace Einstellungen {

QString WaehrungTrenn()
{
    return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungTrenn() : QStringLiteral(",");
}

QString WaehrungTausender()
{
    return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungTausender()
                                : QStringLiteral("'");
}

qint64 WaehrungNachstellen()
{
    return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungNachstellen() : 2;
}

qint64 DatumFormat()
{
    if (GlobaleDaten::VorEin)
        return GlobaleDaten::VorEin->GetDatumFormat();
    return GlobaleDaten::Variante() == QLatin1String("Deutsch") ? 0 : 2;
}

QString DatumTrennVon(qint64 format)
{
    // Without a preferences object the variant "Deutsch" gives format 0 and so ".", any other
    // variant gives 2 and so "/". A format outside 0 to 3 has no separator.
    switch (format) {
    case 0:
        return QStringLiteral(".");
    case 1:
    case 2:
    case 3:
        return QStringLiteral("/");
    default:
        return QString();
    }
}

QString DatumTrenn()
{
    return DatumTrennVon(DatumFormat());
}

QString KategorienName(qint64 n)
{
    if (GlobaleDaten::VorEin)
        return GlobaleDaten::VorEin->GetKategorienName(n);
    return Voreinstellungen::ResKategorie() + QString::number(n);
}

} // namespace Einstellungen
