// The five chart windows: their texts and the figures where their forms differ.
#include "gui/reports/Graphiken.h"

#include <QCoreApplication>

namespace AusgabenGraph {
QString ResFensterTitel()
{
    return QCoreApplication::translate("AusgabenGraph", "Costs", "ResFensterTitel");
}
QString ResErsatzteileEinbeziehen()
{
    return QCoreApplication::translate("AusgabenGraph", "Include spare parts",
                                       "ResErsatzteileEinbeziehen");
}
} // namespace AusgabenGraph

namespace EinnahmenGraph {
QString ResFensterTitel()
{
    return QCoreApplication::translate("EinnahmenGraph", "Earn", "ResFensterTitel");
}
} // namespace EinnahmenGraph

namespace AktWertGraph {
QString ResFensterTitel()
{
    return QCoreApplication::translate("AktWertGraph", "Price", "ResFensterTitel");
}
} // namespace AktWertGraph

namespace KatPreisGraph {
QString ResFensterTitel()
{
    return QCoreApplication::translate("KatPreisGraph", "Catalog Price", "ResFensterTitel");
}
} // namespace KatPreisGraph

namespace KaufPreisGraph {
QString ResFensterTitel()
{
    return QCoreApplication::translate("KaufPreisGraph", "Purchase Price", "ResFensterTitel");
}
} // namespace KaufPreisGraph

const Graphiken::Fenster &Graphiken::Figuren(Art art)
{
    static const Fenster tabelle[] = {
        [] {
            Fenster f {Art::Ausgaben, &AusgabenGraph::ResFensterTitel};
            f.hinweisDurchsichtig = false;
            f.merktAlle = true;
            return f;
        }(),
        [] {
            Fenster f {Art::Einnahmen, &EinnahmenGraph::ResFensterTitel};
            f.ansichtTextBreite = 59;
            f.herstellerTextBreite = 70;
            f.ortTextBreite = 33;
            f.ortOben = 51;
            f.haendlerOben = 20;
            f.aktualisierenBreite = 104;
            f.kategorieTextBreite = 67;
            f.hinweisHoehe = 366;
            return f;
        }(),
        [] {
            Fenster f {Art::AktWert, &AktWertGraph::ResFensterTitel};
            f.herstellerTextBreite = 67;
            f.ortOben = 51;
            f.aktualisierenLinks = 696;
            f.aktualisierenBreite = 104;
            f.kategorieTextBreite = 68;
            f.kategorieLinks = 88;
            f.schliessenOben = 50;
            f.hinweisBreite = 805;
            f.hinweisHoehe = 366;
            return f;
        }(),
        [] {
            Fenster f {Art::KatPreis, &KatPreisGraph::ResFensterTitel};
            f.herstellerTextBreite = 68;
            f.aktualisierenBreite = 104;
            f.kategorieTextBreite = 68;
            f.kategorieLinks = 88;
            f.schliessenOben = 48;
            return f;
        }(),
        [] {
            Fenster f {Art::KaufPreis, &KaufPreisGraph::ResFensterTitel};
            f.herstellerTextBreite = 67;
            f.ortTextBreite = 34;
            f.aktualisierenBreite = 104;
            return f;
        }(),
    };
    return tabelle[size_t(art)];
}
