/*
 * Supplies the settings behind the Einstellungen::Quelle interface: Installiere hands over the
 * address of one VoreinQuelle, whose methods look at GlobaleDaten::VorEin anew on each call. The
 * source can therefore be installed before the preferences object exists, and its answers pass
 * from the defaults to that object's values without a second installation.
 */
#include "core/prefs/EinstellungenVorein.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/Einstellungen.h"

namespace {

// Before the preferences object exists (inside its own constructor, in tools and tests without
// one) the getters' defaults apply.
class VoreinQuelle final : public Einstellungen::Quelle
{
public:
    QString WaehrungTrenn() const override
    {
        return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungTrenn()
                                    : QStringLiteral(",");
    }

    QString WaehrungTausender() const override
    {
        return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungTausender()
                                    : QStringLiteral("'");
    }

    qint64 WaehrungNachstellen() const override
    {
        return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetWaehrungNachstellen() : 2;
    }

    qint64 DatumFormat() const override
    {
        if (GlobaleDaten::VorEin)
            return GlobaleDaten::VorEin->GetDatumFormat();
        return GlobaleDaten::Variante() == QLatin1String("Deutsch") ? 0 : 2;
    }

    QString KategorienName(qint64 n) const override
    {
        if (GlobaleDaten::VorEin)
            return GlobaleDaten::VorEin->GetKategorienName(n);
        // The number follows the word directly, with no space added here.
        return Voreinstellungen::ResKategorie() + QString::number(n);
    }
};

} // namespace

namespace EinstellungenVorein {

void Installiere()
{
    // Static because only its address is passed on: a plain local would be gone when this function
    // returns. A repeated call passes the same object again.
    static const VoreinQuelle quelle;
    Einstellungen::Installiere(&quelle);
}

} // namespace EinstellungenVorein
