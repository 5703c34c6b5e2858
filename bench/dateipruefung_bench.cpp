// The start's check of a local file, which the first write of a run waits for: every page read
// (the library's quick_check, the anchor, measured in the same run) and then each table's rows
// against its indexes (DBPruefung::Pruefe, which does both, as the start runs it). Collections
// of 100,000 models with a picture each and without pictures; each figure the median of five
// runs, wall time and the process's CPU time. The anchor runs first and last: the machine is
// shared.
//
//   cmake -B build -DGB_BUILD_BENCH=ON && cmake --build build --target bench_dateipruefung
//   build/bench/bench_dateipruefung

#include "support/BenchMain.h"
#include "support/Sammlungen.h"

#include "core/opening/DBPruefung.h"
#include "framework/Datenbank.h"

#include <QCoreApplication>

#include <functional>

namespace {

const Sammlungen::Art *arten[] = {&Sammlungen::K100Eins, &Sammlungen::K100Ohne};

qint64 modelle(gb::Datenbank &db)
{
    return db.SelectWert(QStringLiteral("SELECT count(*) FROM Modelle")).toLongLong();
}

// Every page read by the library, as the start read the file before it also compared the
// indexes.
void BM_QuickCheck(benchmark::State &state)
{
    const Sammlungen::Art &art = *arten[state.range(0)];
    const QString datei = Sammlungen::Datei(art);
    QStringList befund;
    for (auto _ : state) {
        state.PauseTiming();
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(datei);
        befund.clear();
        state.ResumeTiming();
        gb::RowSet rs = db->SQLSelect(QStringLiteral("PRAGMA quick_check"));
        for (; !rs.AfterLastRow(); rs.MoveNext())
            befund << rs.Value(0).toString();
        rs.Close();
        state.PauseTiming();
        if (!BenchMain::Gleich(state, modelle(*db), qint64(art.modelle), QStringLiteral("models")))
            return;
        db->Close();
        state.ResumeTiming();
    }
    BenchMain::Gleich(state, befund, QStringList {QStringLiteral("ok")},
                      QStringLiteral("quick_check"));
    state.SetLabel(art.name);
}

// One of the start's checks on the sound file, which must find it sound.
void pruefeHeil(benchmark::State &state,
                const std::function<DBPruefung::Befund(gb::Datenbank &, QString *)> &pruefe)
{
    const Sammlungen::Art &art = *arten[state.range(0)];
    const QString datei = Sammlungen::Datei(art);
    DBPruefung::Befund befund = DBPruefung::Befund::Ungeprueft;
    QString text;
    for (auto _ : state) {
        state.PauseTiming();
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(datei);
        state.ResumeTiming();
        befund = pruefe(*db, &text);
        state.PauseTiming();
        if (!BenchMain::Gleich(state, modelle(*db), qint64(art.modelle), QStringLiteral("models")))
            return;
        db->Close();
        state.ResumeTiming();
    }
    BenchMain::Pruefe(state, befund == DBPruefung::Befund::Heil,
                      QStringLiteral("not found sound: ") + text);
    state.SetLabel(art.name);
}

// The start's check as it runs now: quick_check and the tables against their indexes.
void BM_Pruefe(benchmark::State &state)
{
    pruefeHeil(state,
               [](gb::Datenbank &db, QString *text) { return DBPruefung::Pruefe(db, text); });
}

// The tables against their indexes alone.
void BM_PruefeIndexe(benchmark::State &state)
{
    pruefeHeil(state,
               [](gb::Datenbank &db, QString *text) { return DBPruefung::PruefeIndexe(db, text); });
}

} // namespace

#define GB_BENCH(fn)                                                                               \
    BENCHMARK(fn)                                                                                  \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime()                                                                            \
        ->MeasureProcessCPUTime()                                                                  \
        ->Iterations(1)                                                                            \
        ->Repetitions(5)                                                                           \
        ->ReportAggregatesOnly(true)
GB_BENCH(BM_QuickCheck)->DenseRange(0, 1);
GB_BENCH(BM_Pruefe)->DenseRange(0, 1);
GB_BENCH(BM_PruefeIndexe)->DenseRange(0, 1);
GB_BENCH(BM_QuickCheck)->Name("BM_QuickCheck/nachher")->DenseRange(0, 1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchMain::Laufe(argc, argv);
}
