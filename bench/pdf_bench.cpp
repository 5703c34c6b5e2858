// The PDF writer against Qt's own QPdfWriter, each producing the same documents in one run:
// 2,000 pages of text, and 200 pages with one 1600 x 1200 JPEG photo each.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGB_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_pdf && build-bench/bench/bench_pdf

#include "support/BenchMain.h"

#include "core/pdf/rezo.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// These counts set the work and also the check: Groesse compares the pages found in a file with
// textSeiten or fotoSeiten. A text document holds 2,000 x 50 = 100,000 lines.
constexpr int textSeiten = 2000;
constexpr int zeilenJeSeite = 50;
constexpr int fotoSeiten = 200;

// Made on the first call and shared by all four benchmarks, whose file names differ so that none
// overwrites another's. The static lives until the program ends, and its destructor removes the
// folder.
QTemporaryDir &Ordner()
{
    static QTemporaryDir ordner;
    return ordner;
}

// Both text benchmarks call this inside the timed loop, so building the string is part of both
// figures.
QString Zeile(int seite, int zeile)
{
    return QStringLiteral("Modell %1-%2: Baureihe 01 118, Märklin 39010, Preis 329,00 € – "
                          "Epoche III, Zustand sehr gut")
        .arg(seite)
        .arg(zeile);
}

// Photo-like pictures saved as JPEG files, one distinct file name per page, so that every page
// reads its own file.
const QStringList &Fotos()
{
    // The lambda runs once, on the first call. Both photo benchmarks make that call before their
    // loops, which keeps the drawing and encoding out of the measured time.
    static const QStringList dateien = [] {
        QStringList namen;
        QList<QByteArray> varianten;
        for (int v = 0; v < 4; ++v) {
            QImage bild(1600, 1200, QImage::Format_RGB32);
            for (int y = 0; y < bild.height(); ++y) {
                auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
                // The remainders keep each channel within 0 to 255, and v shifts red and blue so
                // that the variants differ. For v = 1, x = 300, y = 100 red is 340 % 256 = 84 and
                // blue is (328 + 60) % 256 = 132.
                for (int x = 0; x < bild.width(); ++x)
                    zeile[x]
                        = qRgb((x + v * 40) % 256, (y * 3 + x / 7) % 256, ((x ^ y) + v * 60) % 256);
            }
            QByteArray jpeg;
            QBuffer puffer(&jpeg);
            puffer.open(QIODevice::WriteOnly);
            QImageWriter schreiber(&puffer, "jpeg");
            schreiber.setQuality(85);
            schreiber.write(bild);
            varianten << jpeg;
        }
        for (int seite = 0; seite < fotoSeiten; ++seite) {
            const QString name = Ordner().filePath(QStringLiteral("foto%1.jpg").arg(seite));
            QFile f(name);
            f.open(QIODevice::WriteOnly);
            // The four variants take turns: page 6 gets variant 6 % 4 = 2. With 200 pages each
            // variant lies in 50 files.
            f.write(varianten[seite % varianten.size()]);
            namen << name;
        }
        return namen;
    }();
    return dateien;
}

// The file's size, once it is known to be a PDF with every page written: a writer that wrote
// less stops the run.
void Groesse(benchmark::State &state, const QString &pfad, int seiten)
{
    // A file that cannot be opened leaves the content empty, so it fails the check below with 0
    // pages.
    QFile f(pfad);
    const QByteArray inhalt = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    // The lookahead rejects a letter after the word, so the page tree's /Type /Pages is not
    // counted as a page.
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    // Latin-1 turns each byte into one character, so binary streams cannot upset the conversion.
    const qsizetype gefunden = QString::fromLatin1(inhalt).count(seite);
    if (!BenchMain::Pruefe(
            state, inhalt.startsWith("%PDF-") && gefunden == seiten,
            QStringLiteral("%1: %2 pages, not %3").arg(pfad).arg(gefunden).arg(seiten)))
        return;
    state.counters["bytes"] = double(inhalt.size());
}

void BM_Text_Rezo(benchmark::State &state)
{
    const QString pfad = Ordner().filePath(QStringLiteral("text-rezo.pdf"));
    for (auto _ : state) {
        rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
        // The line contains a euro sign and an en dash, which Windows Latin 1 has and ISO 8859-1
        // lacks.
        pdf.SetEnconding(PdfKodierung::WindowsLatin1);
        pdf.SetFont(QStringLiteral("helvetica"), QString(), 10);
        pdf.SetTitle(QStringLiteral("Benchmark"));
        for (int seite = 0; seite < textSeiten; ++seite) {
            pdf.AddPage();
            // The last line is at 50 + 49 * 15 = 785, still within A4's height of about 842
            // points.
            for (int zeile = 0; zeile < zeilenJeSeite; ++zeile)
                pdf.Text(40, 50 + zeile * 15, Zeile(seite, zeile));
        }
        pdf.Output(pfad, QStringLiteral("F"));
    }
    Groesse(state, pfad, textSeiten);
}

void BM_Text_QPdfWriter(benchmark::State &state)
{
    const QString pfad = Ordner().filePath(QStringLiteral("text-qt.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(pfad);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 72 dots per inch one painter unit is one point, so the coordinates can be the same
        // numbers as in BM_Text_Rezo.
        writer.setResolution(72);
        writer.setTitle(QStringLiteral("Benchmark"));
        QPainter maler(&writer);
        maler.setFont(QFont(QStringLiteral("Helvetica"), 10));
        for (int seite = 0; seite < textSeiten; ++seite) {
            // The painter starts on a first page of its own; a newPage() before it would give
            // 2,001 pages and fail the check in Groesse.
            if (seite > 0)
                writer.newPage();
            for (int zeile = 0; zeile < zeilenJeSeite; ++zeile)
                maler.drawText(QPointF(40, 50 + zeile * 15), Zeile(seite, zeile));
        }
        // Ending the painter completes the PDF, so that work is timed and the file is finished
        // before Groesse reads it.
        maler.end();
    }
    Groesse(state, pfad, textSeiten);
}

void BM_Jpeg_Rezo(benchmark::State &state)
{
    const QStringList &fotos = Fotos();
    const QString pfad = Ordner().filePath(QStringLiteral("fotos-rezo.pdf"));
    for (auto _ : state) {
        rezo pdf(QStringLiteral("P"), QStringLiteral("pt"), QStringLiteral("a4"));
        for (const QString &foto : fotos) {
            pdf.AddPage();
            pdf.Image(foto, 30, 30, 535);
        }
        pdf.Output(pfad, QStringLiteral("F"));
    }
    Groesse(state, pfad, fotoSeiten);
}

void BM_Jpeg_QPdfWriter(benchmark::State &state)
{
    const QStringList &fotos = Fotos();
    const QString pfad = Ordner().filePath(QStringLiteral("fotos-qt.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(pfad);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        QPainter maler(&writer);
        bool erste = true;
        for (const QString &foto : fotos) {
            if (!erste)
                writer.newPage();
            erste = false;
            // The JPEG is decoded to pixels here, inside the timed loop.
            const QImage bild(foto);
            // The height follows the photo's proportions: 535.0 * 1200 / 1600 = 401.25. The
            // floating-point factor keeps the fraction that integer division would drop.
            maler.drawImage(QRectF(30, 30, 535, 535.0 * 1200 / 1600), bild);
        }
        maler.end();
    }
    Groesse(state, pfad, fotoSeiten);
}

} // namespace

// The fixed count replaces the library's own search for one: each benchmark writes its document
// three times and reports the time per iteration.
BENCHMARK(BM_Text_Rezo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Text_QPdfWriter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Jpeg_Rezo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Jpeg_QPdfWriter)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    // This has to precede the QGuiApplication, which picks its platform plugin when constructed. A
    // value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Nothing the writer shows may stop a benchmark.
    fpdf::SetzeDateiOeffner([](const QString &) {});
    return BenchMain::Laufe(argc, argv);
}
