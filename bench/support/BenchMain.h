#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QtGlobal>

namespace BenchMain {

// Widgets need a platform; without a display they draw offscreen.
inline void OffscreenOhneAnzeige()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Whether a benchmark of this run found its work undone or done wrong.
inline bool &Falsch()
{
    static bool falsch = false;
    return falsch;
}

// A figure of work not done, or done wrong, measures nothing: the benchmark stops with what
// went wrong, and the program ends failing. What a run cannot have (no server) is no failure
// and takes state.SkipWithError alone. The loop goes on after this: leave it.
inline void Fehler(benchmark::State &state, const QString &was)
{
    Falsch() = true;
    state.SkipWithError(was.toUtf8().constData());
}

inline bool Pruefe(benchmark::State &state, bool gut, const QString &was)
{
    if (!gut)
        Fehler(state, was);
    return gut;
}

template<typename T> QString AlsText(const T &wert)
{
    QString text;
    QDebug(&text).nospace().noquote() << wert;
    return text;
}

// The result against the one it must be: the difference stops the benchmark.
template<typename T>
bool Gleich(benchmark::State &state, const T &ist, const T &soll, const QString &was)
{
    if (ist == soll)
        return true;
    Fehler(state, QStringLiteral("%1: %2, not %3").arg(was, AlsText(ist), AlsText(soll)));
    return false;
}

// Runs the benchmarks the command line names; the exit status fails when one found its work
// undone or wrong, or the command line was not understood.
inline int Laufe(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Falsch() ? 1 : 0;
}

} // namespace BenchMain
