#include "gui/app/Seiteneinrichtung.h"

#include "core/output/Drucken.h"

namespace Seiteneinrichtung {

// The printing runs read the same text; the form lives with them.
QString Text(const QPageLayout &layout)
{
    return Drucken::SeitenText(layout);
}

bool Lese(const QString &text, QPageLayout &layout)
{
    const std::optional<QPageLayout> gelesen = Drucken::LeseSeitenText(text);
    if (!gelesen)
        return false;
    layout = *gelesen;
    return true;
}

} // namespace Seiteneinrichtung
