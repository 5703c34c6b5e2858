/*
 * Skipped pages are not counted, so they cause no page break.
 */
#include "core/output/Ausgabe.h"

bool Ausgabe::BeginneSeite(qint64 seite)
{
    if (!Zeichnen(seite))
        return false;
    if (m_gezeichnet > 0)
        Seitenwechsel();
    ++m_gezeichnet;
    return true;
}
