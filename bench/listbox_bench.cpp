/*
 * Times filling and sorting a ListBox with generated rows, the row count coming from each
 * benchmark's registration. The two fill benchmarks show the widget and process events inside the
 * timed part, so layout and painting count. The two sort benchmarks fill an unshown list once and
 * time only choosing the column and sorting. Fills are checked after every pass, sorts once after
 * the loop, against values that follow from the row generator.
 */
#include "support/BenchMain.h"
#include "gui/ui/ListBox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// A main list of 100,000 models: 12 shown columns and the record ID past them.
std::vector<ListBoxZeile> Modelle(int n)
{
    // Cells depend only on i, so the checks can work out what to expect: row 99999 holds "BR 179",
    // number 37299, "Notiz 99999" in column 11 and ID 199999 in column 12.
    std::vector<ListBoxZeile> zeilen;
    zeilen.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        QStringList z;
        z.reserve(13);
        z << QStringLiteral("BR %1").arg(i % 230) << QStringLiteral("Märklin")
          << QString::number(37000 + i % 997) << QStringLiteral("DB") << QStringLiteral("III")
          << QStringLiteral("H0") << QStringLiteral("%1,%2 €").arg(i % 500).arg(i % 100)
          << QStringLiteral("12.03.2019") << QStringLiteral("Dampflok") << QStringLiteral("Vitrine")
          << QStringLiteral("gut") << QStringLiteral("Notiz %1").arg(i)
          << QString::number(100000 + i);
        zeilen.emplace_back(std::move(z));
    }
    return zeilen;
}

// Stops the run when the list does not hold what was built: a benchmark of work not done
// measures nothing.
bool Geprueft(benchmark::State &state, const ListBox &liste, int n)
{
    return BenchMain::Pruefe(state,
                             liste.ZeilenAnzahl() == n
                                 && liste.Zelle(n - 1, 11) == QStringLiteral("Notiz %1").arg(n - 1),
                             QStringLiteral("the list does not hold the rows built"));
}

void Aufbau(benchmark::State &state)
{
    const int n = int(state.range(0));
    ListBox liste;
    liste.SetzeSpaltenAnzahl(12);
    liste.resize(1000, 600);
    liste.show();
    for (auto _ : state) {
        state.PauseTiming();
        // Fuelle takes the rows by move, so each pass needs a new set, built while the clock is
        // stopped.
        auto zeilen = Modelle(n);
        state.ResumeTiming();
        // The list is not emptied between passes; the row count check holds only if this replaces
        // the previous rows.
        liste.Fuelle(std::move(zeilen));
        QApplication::processEvents(); // lets the view lay out and paint once
        if (!Geprueft(state, liste, n))
            break;
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(Aufbau)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same, with the rows added one by one inside a build (the way list builders write).
void AufbauZeilenweise(benchmark::State &state)
{
    const int n = int(state.range(0));
    ListBox liste;
    liste.SetzeSpaltenAnzahl(12);
    liste.resize(1000, 600);
    liste.show();
    // Built once before the timing; the loop only reads it, so every pass adds the same rows.
    const auto vorlage = Modelle(n);
    for (auto _ : state) {
        liste.BeginAufbau();
        // Passed as each row's tag, counting from 0, so the last row must carry n - 1.
        int r = 0;
        for (const auto &z : vorlage)
            liste.ZeileHinzufuegen(z.zellen, r++);
        liste.EndeAufbau();
        QApplication::processEvents();
        if (!Geprueft(state, liste, n)
            || !BenchMain::Gleich(state, liste.ZeilenTag(n - 1).toInt(), n - 1,
                                  QStringLiteral("the last row's tag")))
            break;
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(AufbauZeilenweise)->Arg(100000)->Unit(benchmark::kMillisecond);

void SortierenText(benchmark::State &state)
{
    ListBox liste;
    liste.SetzeSpaltenAnzahl(12);
    liste.Fuelle(Modelle(int(state.range(0))));
    bool auf = true;
    for (auto _ : state) {
        // Flipping the direction makes each pass after the first reverse an already sorted list.
        liste.SetzeSortierSpalte(11, auf);
        liste.Sortiere();
        auf = !auf;
    }
    // "Notiz 99999" sorts last of the texts ascending, first descending.
    const int letzte = liste.ZeilenAnzahl() - 1;
    // After the loop auf is the opposite of the last direction: one pass sorts ascending and
    // leaves false, so "Notiz 0" is expected first. The texts fit 100,000 rows only; with 1,000
    // the greatest would be "Notiz 999".
    if (BenchMain::Gleich(state, liste.Zelle(0, 11),
                          auf ? QStringLiteral("Notiz 99999") : QStringLiteral("Notiz 0"),
                          QStringLiteral("the first row sorted by the text column")))
        BenchMain::Gleich(state, liste.Zelle(letzte, 11),
                          auf ? QStringLiteral("Notiz 0") : QStringLiteral("Notiz 99999"),
                          QStringLiteral("the last row sorted by the text column"));
}
BENCHMARK(SortierenText)->Arg(100000)->Unit(benchmark::kMillisecond);

void SortierenZahl(benchmark::State &state)
{
    ListBox liste;
    liste.SetzeSpaltenAnzahl(12);
    liste.Fuelle(Modelle(int(state.range(0))));
    liste.CompareRows = [](const ListBoxZeile &z, int spalte, ListBoxSchluessel &s) {
        s.wert = z.Zelle(spalte).toDouble(&s.zahl);
        return s.zahl;
    };
    bool auf = true;
    for (auto _ : state) {
        liste.SetzeSortierSpalte(2, auf);
        liste.Sortiere();
        auf = !auf;
    }
    // The last sort was ascending when auf flipped back to false.
    const int letzte = liste.ZeilenAnzahl() - 1;
    // Numbers run from 37000 to 37000 + 996 and about 100 rows share each, so only the number is
    // compared, not which row came first.
    if (BenchMain::Gleich(state, liste.Zelle(0, 2).toInt(), auf ? 37996 : 37000,
                          QStringLiteral("the first row sorted by the number column")))
        BenchMain::Gleich(state, liste.Zelle(letzte, 2).toInt(), auf ? 37000 : 37996,
                          QStringLiteral("the last row sorted by the number column"));
}
BENCHMARK(SortierenZahl)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Comes before QApplication, whose constructor selects the platform plugin.
    BenchMain::OffscreenOhneAnzeige();
    QApplication app(argc, argv);
    return BenchMain::Laufe(argc, argv);
}
