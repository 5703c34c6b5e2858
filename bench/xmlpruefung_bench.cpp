// The XML import window's check of large exchange files, as the window runs it, with a
// heartbeat on the window's thread (a 10 ms timer): the longest gap between two beats is how
// long the window was held (goal: never over 150 ms). The files, at the sizes they come in:
//
//   0  one model element of 200,000 attributes (4 MB), refused with the attribute limit
//   1  248 MB of elements that are no models, refused with their faults
//   2  a sound 50 MB file of 450,000 small models, checked without a fault
//
// "gap_ms" is the longest gap, "wall_s" and "cpu_s" the check's wall time and the process's CPU
// time (all threads), the medians of the iterations.
//
//   build/bench/bench_xmlpruefung [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/LeereDatenbank.h"

#include "core/exchange/ImportXML.h"
#include "framework/Hooks.h"
#include "gui/exchange/ImportDialogXML.h"
#include "gui/ui/FortschrittFenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Writes a head, n pieces and a tail in blocks; the file's size.
qint64 schreibe(const QString &pfad, const QByteArray &kopf, qint64 n,
                const std::function<QByteArray(qint64)> &stueck, const QByteArray &schluss)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return -1;
    QByteArray block = kopf;
    for (qint64 i = 0; i < n; ++i) {
        block += stueck(i);
        if (block.size() > (1 << 20)) {
            f.write(block);
            block.clear();
        }
    }
    block += schluss;
    f.write(block);
    return f.size();
}

struct Fall
{
    const char *name;
    QByteArray kopf;
    qint64 anzahl;
    std::function<QByteArray(qint64)> stueck;
    QByteArray schluss;
    qint64 mindestens; // bytes the file must have
    bool ok; // the check finds no fault
};

const Fall &fall(int nr)
{
    static const Fall faelle[] = {
        {"attributes", "<Gleisbuch><Liste><Zeile", 200'000,
         [](qint64 i) { return " a" + QByteArray::number(i) + "=\"" + QByteArray(10, 'v') + '"'; },
         "><Class>A</Class></Zeile></Liste></Gleisbuch>", 4'000'000, false},
        {"no models", "<Gleisbuch><Liste>\n", 248'000'000 / 5,
         [](qint64) { return QByteArray("<a/>\n"); }, "</Liste></Gleisbuch>", 247'000'000, false},
        {"models", "<Gleisbuch><Liste>", 450'000,
         [](qint64 i) {
             return "<Zeile><Class>BR " + QByteArray::number(i) + "</Class>\n<Number>01 "
                 + QByteArray::number(i % 1000)
                 + "</Number>\n<Text>Ein kleines Modell mit etwas Text</Text>\n</Zeile>\n";
         },
         "</Liste></Gleisbuch>", 50'000'000, true},
    };
    return faelle[nr];
}

void BM_XmlPruefenImFenster(benchmark::State &state)
{
    const Fall &f = fall(int(state.range(0)));
    LeereDatenbank l;
    const QString pfad = l.dir.filePath(s("austausch.xml"));
    if (!BenchMain::Pruefe(state,
                           schreibe(pfad, f.kopf, f.anzahl, f.stueck, f.schluss) >= f.mindestens,
                           s("the file was not written")))
        return;
    QStringList meldungen;
    Hooks::SetMessage([&](const QString &text, const QString &) { meldungen << text; });
    FortschrittFenster::Installiere();
    std::vector<double> luecken, wand, cpu;
    for (auto _ : state) {
        ImportDialogXML d(nullptr);
        d.show();
        QCoreApplication::processEvents();
        meldungen.clear();
        QElapsedTimer herz;
        qint64 groesste = 0;
        QTimer takt;
        takt.setInterval(10);
        QObject::connect(&takt, &QTimer::timeout,
                         [&] { groesste = std::max(groesste, herz.restart()); });
        const double cpuStart = ProzessCpu();
        QElapsedTimer uhr;
        uhr.start();
        herz.start();
        takt.start();
        d.SetzeDatei(pfad);
        groesste = std::max(groesste, herz.elapsed());
        takt.stop();
        wand.push_back(double(uhr.nsecsElapsed()) / 1e9);
        cpu.push_back(ProzessCpu() - cpuStart);
        luecken.push_back(double(groesste));
        const bool gut = f.ok
            ? d.OK()->isEnabled() && meldungen.isEmpty()
            : !d.OK()->isEnabled() && (!meldungen.isEmpty() || !d.Fehler().isEmpty());
        if (!BenchMain::Pruefe(state, gut,
                               s("the check gave the wrong verdict: ") + meldungen.join(u' ')))
            break;
        if (f.name == std::string("attributes")
            && !BenchMain::Gleich(
                state, meldungen,
                QStringList {ImportXML::Grenzmeldung(ImportXML::Grenze::Attribute, 1)},
                s("the message")))
            break;
        d.reject();
    }
    Hooks::SetMessage({});
    state.SetLabel(f.name);
    state.counters["gap_ms"] = median(luecken);
    state.counters["wall_s"] = median(wand);
    state.counters["cpu_s"] = median(cpu);
}

} // namespace

BENCHMARK(BM_XmlPruefenImFenster)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QApplication app(argc, argv);
    return BenchMain::Laufe(argc, argv);
}
