/*
 * Lays out the periods of a chart and finds a date's period by arithmetic instead of a search.
 * GraphikInit makes the axis, GetGraphikIndex and Addiere place amounts on it, and Zeichnen copies
 * it into labels and scaled values. The arithmetic holds only while werte stays as GraphikInit
 * filled it, with no period inserted or removed.
 */
#include "core/reports/GraphikAchse.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/util/HilfsroutinenBasis.h"

#include <algorithm>

namespace GraphikAchse {

bool IstJaehrlich(qint64 ansicht)
{
    return ansicht == 1;
}

QByteArray KuerzeLabel(const QString &text)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= 10)
        return utf8;
    // Nine ASCII letters and an "ä" make 11 bytes: byte 10 is the second half of the "ä", so the
    // cut moves back to 9 and drops it whole.
    qsizetype ende = 10;
    // Back to the first byte of the character the cut would split.
    while (ende > 0 && (uchar(utf8.at(ende)) & 0xC0) == 0x80)
        --ende;
    utf8.truncate(ende);
    return utf8;
}

Achse GraphikInit(qint64 ansicht, const QDate &heute)
{
    Achse a;
    a.jaehrlich = IstJaehrlich(ansicht);
    const int jahr = heute.year();
    const auto vierstellig
        = [](int j) { return QStringLiteral("%1").arg(j, 4, 10, QLatin1Char('0')); };
    if (a.jaehrlich) {
        a.werte.reserve(49);
        for (int j = jahr - 48; j <= jahr; ++j)
            a.werte.append({0, KuerzeLabel(vierstellig(j)), 0, j});
        return a;
    }
    const QStringList monate = GlobaleDaten::GraphikMonate().split(QLatin1Char(','));
    a.werte.reserve(60);
    for (int j = jahr - 4; j <= jahr; ++j) {
        const int bis = j == jahr ? heute.month() : 12;
        for (int m = 1; m <= bis; ++m) {
            // January carries the year instead of its name. A list with too few names leaves the
            // label empty.
            const QString label = m == 1 ? vierstellig(j) : monate.value(m - 1);
            a.werte.append({0, KuerzeLabel(label), m, j});
        }
    }
    return a;
}

qint64 GetGraphikIndex(const Achse &achse, const QDateTime &datum, bool clamp)
{
    // A null column reads as an invalid QDateTime: no date, like the stored invalid date.
    return GetGraphikIndex(achse, datum.isValid() ? datum.date() : QDate(), clamp);
}

qint64 GetGraphikIndex(const Achse &achse, const QDate &tag, bool clamp)
{
    // Tested before clamp, which would otherwise turn a missing sale date into period 0 and end
    // the holding there in bestand.
    if (!tag.isValid() || tag.year() == 1715 || achse.werte.isEmpty())
        return -1;
    const int jahr = tag.year();
    const int monat = tag.month();
    const GraphikWert &erste = achse.werte.first();
    if (clamp) {
        const bool davor = achse.jaehrlich
            ? jahr < erste.Jahr
            : (jahr < erste.Jahr || (jahr == erste.Jahr && monat < erste.Monat));
        if (davor)
            return 0;
    }
    // The axis has no gaps, so the index follows from the distance to the first period.
    qint64 i = achse.jaehrlich ? qint64(jahr) - erste.Jahr
                               : (qint64(jahr) - erste.Jahr) * 12 + (monat - erste.Monat);
    // On a monthly axis from January 2020 to March 2024 (51 periods), March 2021 gives 12 + 2 =
    // 14; April 2024 gives 51 and is off the axis.
    if (i < 0 || i >= achse.werte.size())
        return -1;
    return i;
}

qint64 GetGraphikStart(const Achse &achse)
{
    for (qsizetype i = 0; i < achse.werte.size(); ++i)
        if (achse.werte.at(i).Betrag != 0)
            return i;
    // With every amount 0 the chart still gets one bar, the latest period.
    return achse.werte.size() - 1;
}

void Addiere(Achse &achse, qint64 index, qint64 betrag)
{
    if (index < 0 || index >= achse.werte.size())
        return;
    qint64 &b = achse.werte[index].Betrag;
    b = Summe(b, betrag);
}

ChartDaten Zeichnen(const Achse &achse, qint64 nachstellen, const QColor &farbe)
{
    ChartDaten d;
    d.farbe = farbe;
    d.nachstellen = std::clamp<qint64>(nachstellen, 0, 18);
    const qint64 erste = GetGraphikStart(achse);
    const qint64 letzte = achse.werte.size() - 1;
    // An empty axis has -1 for both ends and returns without labels or values.
    if (letzte < erste || erste < 0)
        return d;
    const double faktor = double(Hilfsroutinen::Faktorisieren(nachstellen));
    // Labels and values grow in step, so the first period drawn is at position 1 in both lists.
    d.labels << QString();
    d.werte << 0.0;
    for (qint64 i = erste; i <= letzte; ++i) {
        const GraphikWert &w = achse.werte.at(i);
        d.labels << QString::fromUtf8(w.Label);
        d.werte << double(w.Betrag) / faktor;
    }
    return d;
}

} // namespace GraphikAchse
