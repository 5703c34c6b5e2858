/*
 * Keeps the rows in order-number order while neighbours change places. KannHoch and KannTief say
 * whether a move stays within its area; Tausche does not check the area itself, so its caller must
 * ask them first.
 */
#include "core/prefs/VoreinListen.h"

#include "core/prefs/GlobaleDaten.h"

#include <algorithm>

namespace VoreinListen {

QString Zeile::Name() const
{
    return GlobaleDaten::Variante() == QLatin1String("Deutsch") ? feldDeutsch : feldEnglisch;
}

namespace {

bool gueltig(const std::vector<Zeile> &zeilen, int i)
{
    return i >= 0 && i < int(zeilen.size());
}

} // namespace

bool KannHoch(const std::vector<Zeile> &zeilen, int i)
{
    return gueltig(zeilen, i) && i > 0 && zeilen[i - 1].bereich == zeilen[i].bereich;
}

bool KannTief(const std::vector<Zeile> &zeilen, int i)
{
    return gueltig(zeilen, i) && i + 1 < int(zeilen.size())
        && zeilen[i + 1].bereich == zeilen[i].bereich;
}

int Tausche(std::vector<Zeile> &zeilen, int i, int j)
{
    // An invalid or equal pair changes nothing and gives i back.
    if (!gueltig(zeilen, i) || !gueltig(zeilen, j) || i == j)
        return i;
    std::swap(zeilen[i].nummer, zeilen[j].nummer);
    // Equal numbers stay where they are; otherwise the two rows change places.
    if (zeilen[i].nummer == zeilen[j].nummer)
        return i;
    // Numbers 10 and 20 of rows A and B are by now 20 and 10; moving the rows too gives B 10, A
    // 20. In a list that was sorted before, the sort then moves nothing, which is why j is A's
    // place.
    std::swap(zeilen[i], zeilen[j]);
    Sortiere(zeilen);
    return j;
}

void Sortiere(std::vector<Zeile> &zeilen)
{
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const Zeile &a, const Zeile &b) { return a.nummer < b.nummer; });
}

} // namespace VoreinListen
