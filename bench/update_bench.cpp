// The update download and the full-size picture window: 200 MB of archive from a server on
// 127.0.0.1 into a file, with progress and the checksum checked (goal: at least 100 MB/s and
// under 20 MB of memory beyond what the program held before), and a 6000 x 4000 JPEG from its
// bytes to the picture window's first paint (goal: at most 300 ms), beside the former way, in
// which the opener decoded the picture in full before the window opened.
//
//   build/bench/bench_update [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/HttpServer.h"

#include "core/update/UpdateLaden.h"
#include "framework/Hooks.h"
#include "gui/ui/Knoepfe.h"
#include "gui/update/EinzelFenster.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 Groesse = 200 * 1000 * 1000;

// The process's resident set in kB: now, and its peak since the last reset.
qint64 speicher(const char *feld)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &zeile : f.readAll().split('\n'))
        if (zeile.startsWith(feld))
            return zeile.mid(qstrlen(feld)).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

void setzeSpitzeZurueck()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void BM_Download200MB(benchmark::State &state)
{
    HttpServer server;
    server.Setze("/archiv.zip", {200, {}, {}, HttpServer::Antwort::Art::Strom, Groesse});
    // The archive the server streams: Groesse bytes of 'x'.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QByteArray stueck(1000 * 1000, 'x');
    for (qint64 i = 0; i < Groesse / stueck.size(); ++i)
        hash.addData(stueck);
    const QByteArray pruefsumme = hash.result().toHex();
    QTemporaryDir tmp;
    Hooks::SetMessage([](const QString &, const QString &) {});
    Hooks::SetQuit([] {});
    qint64 extra = 0;
    for (auto _ : state) {
        setzeSpitzeZurueck();
        const qint64 vorher = speicher("VmRSS:");
        UpdateLaden laden;
        laden.SetzePruefsumme(pruefsumme);
        qint64 werte = 0;
        QObject::connect(&laden, &UpdateLaden::AktWert, &laden, [&werte] { ++werte; });
        bool gespeichert = false;
        QEventLoop schleife;
        QObject::connect(&laden, &UpdateLaden::Fertig, &schleife, [&](bool ok) {
            gespeichert = ok;
            schleife.quit();
        });
        laden.Starte(QUrl(server.Url("/archiv.zip")), tmp.filePath(QStringLiteral("a.zip")));
        schleife.exec();
        extra = qMax(extra, speicher("VmHWM:") - vorher);
        // Stored with its checksum checked, every byte in the file, the progress told.
        if (!BenchMain::Pruefe(state, gespeichert && werte > 0,
                               QStringLiteral("the download failed"))
            || !BenchMain::Gleich(state, QFileInfo(tmp.filePath(QStringLiteral("a.zip"))).size(),
                                  Groesse, QStringLiteral("bytes in the file")))
            return;
    }
    state.SetBytesProcessed(state.iterations() * Groesse);
    state.counters["extra_MB"] = double(extra) / 1024.0;
}
BENCHMARK(BM_Download200MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

QByteArray jpeg(QSize groesse)
{
    QImage b(groesse, QImage::Format_RGB32);
    QPainter g(&b);
    QLinearGradient verlauf(0, 0, groesse.width(), groesse.height());
    verlauf.setColorAt(0, QColor(40, 90, 160));
    verlauf.setColorAt(1, Qt::white);
    g.fillRect(b.rect(), verlauf);
    for (int i = 0; i < 80; ++i)
        g.drawEllipse(QPoint(i * groesse.width() / 80, groesse.height() / 2 + (i % 9) * 60), 90,
                      70);
    g.end();
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    b.save(&puffer, "JPEG", 90);
    return daten;
}

// One window per iteration, timed from the picture's source to the canvas's first paint; the
// counter voll_ms is the time until the picture in full has replaced a quick copy.
template<typename Quelle> void zeigeBild(benchmark::State &state, Quelle bild)
{
    double voll = 0;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        EinzelFenster *w = EinzelFenster::Zeige(bild(), QStringLiteral("BR 01"));
        if (!BenchMain::Pruefe(state, w != nullptr, QStringLiteral("no window")))
            break;
        w->Anzeige()->grab();
        state.SetIterationTime(double(uhr.nsecsElapsed()) / 1e9);
        if (w->Vorlaeufig()) {
            QEventLoop schleife;
            QObject::connect(w, &EinzelFenster::Vollstaendig, &schleife, &QEventLoop::quit);
            schleife.exec();
        }
        voll += double(uhr.nsecsElapsed()) / 1e6;
        // The picture in full in the end.
        const QSize gezeigt = w->AktBild.size();
        delete w;
        if (!BenchMain::Gleich(state, gezeigt, QSize(6000, 4000), QStringLiteral("the picture")))
            break;
    }
    state.counters["voll_ms"] = voll / double(qMax<qint64>(state.iterations(), 1));
}

// From the JPEG's bytes, which the window decodes.
void BM_PictureWindowFirstPaint(benchmark::State &state)
{
    const QByteArray daten = jpeg(QSize(6000, 4000));
    zeigeBild(state, [&daten] { return daten; });
}
BENCHMARK(BM_PictureWindowFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime();

// The opener decodes in full and hands the window the picture.
void BM_PictureWindowDecodedByTheOpener(benchmark::State &state)
{
    const QByteArray daten = jpeg(QSize(6000, 4000));
    zeigeBild(state, [&daten] { return QImage::fromData(daten, "JPEG"); });
}
BENCHMARK(BM_PictureWindowDecodedByTheOpener)->Unit(benchmark::kMillisecond)->UseManualTime();

// The window's own part: from the decoded picture.
void BM_PictureWindowFromImage(benchmark::State &state)
{
    const QImage bild = QImage::fromData(jpeg(QSize(6000, 4000)), "JPEG");
    zeigeBild(state, [&bild] { return bild; });
}
BENCHMARK(BM_PictureWindowFromImage)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QApplication app(argc, argv);
    return BenchMain::Laufe(argc, argv);
}
