/*
 * Decides which columns the main list shows and under which headings, and how a kind of column is
 * aligned and searched. The column set-up reads the list-column table into two parallel lists,
 * German keys and visible headings; the category names are put over the headings in a second step,
 * which finds its columns by key and so must follow the first.
 */
#include "core/mainlist/ModellListeSpalten.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/queries/DBInterface.h"
#include "core/util/Einstellungen.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

namespace ModellListe {

Ausrichtung AusrichtungVon(Art art)
{
    switch (art) {
    case Art::Betrag:
    case Art::Ganzzahl:
    case Art::Anzahl:
    case Art::Mass:
    case Art::Jahr:
        return Ausrichtung::Rechts;
    case Art::Flagge:
        return Ausrichtung::Zentriert;
    default:
        return Ausrichtung::Standard;
    }
}

bool WirdDurchsucht(Art art)
{
    return art != Art::Flagge && art != Art::Bild;
}

int BildNummer(const Feld &feld)
{
    if (feld.art != Art::Bild)
        return 0;
    // The picture number is the fifth character of the column name, read as a digit: '3' - '0' is
    // 3.
    return feld.spalte[4] - '0';
}

bool IsSpalteAusgeben(const gb::RowSet &rs)
{
    if (!rs.Boolean(QStringLiteral("ModellListe")))
        return false;
    return rs.Boolean(QStringLiteral("InModellListe"));
}

Spalten ErstelleModellTitel(gb::Datenbank &db)
{
    return ErstelleModellTitel(db, GlobaleDaten::Variante() == QLatin1String("Deutsch"));
}

Spalten ErstelleModellTitel(gb::Datenbank &db, bool deutsch)
{
    Debug::SchreibeDebug(QStringLiteral("ModellTitel"));
    gb::RowSet rs = DBInterface::DBSelListenAusgabeBereich(db, 1);
    Spalten s;
    // The limit counts accepted columns, so skipped rows do not use it up.
    for (; !rs.AfterLastRow() && s.titelNamen.size() < MaxSpalten; rs.MoveNext()) {
        if (!IsSpalteAusgeben(rs))
            continue;
        const QString feldDeutsch = rs.Text(QStringLiteral("FeldDeutsch"));
        // Both lists grow together, which keeps key and heading at the same index.
        s.ueberschriften << (deutsch ? feldDeutsch : rs.Text(QStringLiteral("FeldEnglisch")));
        s.titelNamen << feldDeutsch;
    }
    rs.Close();
    Debug::SchreibeDebug(QStringLiteral("Modelltitel Ende"));
    return s;
}

void SetzeKategorienTitel(Spalten &spalten)
{
    for (qsizetype i = 0; i < spalten.titelNamen.size() && i < spalten.ueberschriften.size(); ++i) {
        for (int n = 1; n <= 5; ++n) {
            if (spalten.titelNamen.at(i).compare(QStringLiteral("Kategorie %1").arg(n),
                                                 Qt::CaseInsensitive)
                == 0) {
                // Only the heading changes; the key must stay, as the column's field is looked up
                // by it.
                spalten.ueberschriften[i] = Einstellungen::KategorienName(n);
                break;
            }
        }
    }
}

} // namespace ModellListe
