/*
 * Times the making of QR symbols at error correction level M, for a short link and for one that
 * fills the largest version. encodeText measures the way from text to QImage, symbolOnly just the
 * segments and the symbol without a picture. Both use a new QrCode in each iteration and pass its
 * result to geprueft, so a wrong version ends the benchmark before its counters are set.
 */
#include "support/BenchMain.h"

#include "core/util/QrCode.h"

#include <QImage>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

// The phone app's link of a typical collection number, and one that needs version 40.
const QString kurzerLink = QStringLiteral("gleisbuch://H0-4711/2");
// The short link has 21 characters; as bytes at level M, version 1 holds 14 and version 2 holds
// 26.
constexpr int kurzeVersion = 2;
QString langerLink()
{
    QString s = QStringLiteral("gleisbuch://");
    // The target of 12 + 2319 = 2331 characters is what version 40 holds in bytes at level M. The
    // codes run from 0x30 to 0x7E, so each is one byte in UTF-8; the text begins 0, U, z, P.
    for (int i = 0; s.size() < 12 + 2319; ++i)
        s += QChar(0x30 + (i * 37) % 0x4F); // digits, signs and letters of both cases
    return s;
}

// A symbol of another version, or none, means the work was not done: the run stops.
bool geprueft(benchmark::State &state, bool ok, int version, int erwartet)
{
    return BenchMain::Pruefe(state, ok && version == erwartet,
                             QStringLiteral("no symbol of version %1 (%2, version %3)")
                                 .arg(erwartet)
                                 .arg(ok)
                                 .arg(version));
}

void encodeText(benchmark::State &state, const QString &text, int erwartet)
{
    QImage picture;
    int version = 0;
    for (auto _ : state) {
        QrCode qr;
        const bool ok = qr.encodeText(text, QrCode::ECC::M, picture);
        benchmark::DoNotOptimize(ok);
        version = qr.version();
        if (!geprueft(state, ok && !picture.isNull(), version, erwartet))
            return;
    }
    state.counters["version"] = version;
    state.counters["encodes/s"]
        = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void symbolOnly(benchmark::State &state, const QString &text, int erwartet)
{
    for (auto _ : state) {
        QrCode qr;
        // encodeSegments works on what makeSegments left in qr, and is skipped if that failed.
        const bool ok = qr.makeSegments(text) && qr.encodeSegments(QrCode::ECC::M);
        benchmark::DoNotOptimize(ok);
        if (!geprueft(state, ok, qr.version(), erwartet))
            return;
    }
    // kIsRate divides the count by the measured time: 1,000 iterations in 0.5 s give 2,000.
    state.counters["encodes/s"]
        = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_EncodeText_ShortLink(benchmark::State &state)
{
    encodeText(state, kurzerLink, kurzeVersion);
}
void BM_EncodeText_Version40(benchmark::State &state)
{
    encodeText(state, langerLink(), 40);
}
void BM_Symbol_ShortLink(benchmark::State &state)
{
    symbolOnly(state, kurzerLink, kurzeVersion);
}
void BM_Symbol_Version40(benchmark::State &state)
{
    symbolOnly(state, langerLink(), 40);
}

} // namespace

BENCHMARK(BM_EncodeText_ShortLink)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeText_Version40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Symbol_ShortLink)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Symbol_Version40)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchMain::Laufe(argc, argv);
}
