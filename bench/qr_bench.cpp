#include "core/util/QrCode.h"

#include <QImage>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

// The phone app's link of a typical collection number, and one that needs version 40.
const QString kurzerLink = QStringLiteral("gleisbuch://H0-4711/2");
QString langerLink()
{
    QString s = QStringLiteral("gleisbuch://");
    for (int i = 0; s.size() < 12 + 2319; ++i)
        s += QChar(0x30 + (i * 37) % 0x4F); // digits, signs and letters of both cases
    return s;
}

void encodeText(benchmark::State &state, const QString &text)
{
    QImage picture;
    int version = 0;
    for (auto _ : state) {
        QrCode qr;
        benchmark::DoNotOptimize(qr.encodeText(text, QrCode::ECC::M, picture));
        version = qr.version();
    }
    state.counters["version"] = version;
    state.counters["encodes/s"]
        = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void symbolOnly(benchmark::State &state, const QString &text)
{
    for (auto _ : state) {
        QrCode qr;
        benchmark::DoNotOptimize(qr.makeSegments(text) && qr.encodeSegments(QrCode::ECC::M));
    }
    state.counters["encodes/s"]
        = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EncodeText_ShortLink(benchmark::State &state)
{
    encodeText(state, kurzerLink);
}
void BM_EncodeText_Version40(benchmark::State &state)
{
    encodeText(state, langerLink());
}
void BM_Symbol_ShortLink(benchmark::State &state)
{
    symbolOnly(state, kurzerLink);
}
void BM_Symbol_Version40(benchmark::State &state)
{
    symbolOnly(state, langerLink());
}

} // namespace

BENCHMARK(BM_EncodeText_ShortLink)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeText_Version40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Symbol_ShortLink)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Symbol_Version40)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
