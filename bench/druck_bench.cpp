// Printing at a collector's size, to PDF through the program's own writer, with the options
// dialog and the save dialog answered as the tests answer them:
//   0  the data sheet of 1,000 models, text only (about 2,000 pages; goal: 3 s, 200 MB peak)
//   1  the same models with four 1600 x 1200 photographs each (goal: 15 s)
//   2  the main list of 10,000 models printed (goal: 2 s)
//   3  the same rows with a thumbnail column (goal: 10 s)
//   4  case 1 with the photographs kept as the program keeps a picture in a local file: as PNG
//      and as JPEG at the default quality, each taken from the same picture (goal: 15 s)
// BM_FotosDekodieren is the floor of case 1: its photographs decoded at their drawn size on
// every core.
//
//   GB_BENCH_DIR=/tmp/gb-bench-mine build-bench/bench/bench_druck [--benchmark_filter=...]
//
// The collections are made once into GB_BENCH_DIR (bench/support/Steckbriefe.h and the 10,000
// models of Sammlungen). BM_Druck runs a case in this process: wall and CPU time of the
// process, pages and pages per second. BM_Spitzenspeicher runs it once more in a child, which
// reports the same figures and its peak resident memory (VmHWM) before and after the run.

#include "support/BenchBestand.h"
#include "support/BenchMain.h"
#include "support/Sammlungen.h"
#include "support/Steckbriefe.h"

#include "core/pdf/fpdf.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "framework/Hooks.h"
#include "gui/output/AusgabeLauf.h"
#include "gui/output/DruckPDF.h"
#include "gui/output/ListenDruck.h"
#include "gui/output/SteckbriefDrucken.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/ListBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

const char *const namen[]
    = {"data sheet, text", "data sheet, 4 photos per model", "list, 10,000 rows",
       "list, 10,000 rows with thumbnails", "data sheet, 4 photos per model as PNG and JPEG"};

bool blatt(int nummer)
{
    return nummer <= 1 || nummer == 4;
}

// The collection of a data-sheet case, made when missing.
QString blattDatei(int nummer)
{
    return nummer == 4 ? Steckbriefe::DateiMitPNG() : Steckbriefe::Datei(nummer == 1);
}

double prozessCpu()
{
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec)
        + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// What a written file holds: the page count it declares and its image objects (each picture
// drawn is one of its own).
struct Inhalt
{
    qint64 seiten = 0;
    qint64 bilder = 0;
};

// A list page holds 73 rows, the first page 70 below the list's title.
constexpr qint64 listenSeiten(qint64 zeilen)
{
    return 1 + (zeilen - 70 + 72) / 73;
}

constexpr qint64 alleFotos = qint64(Steckbriefe::Modelle) * Steckbriefe::FotosJeModell;

// What each case's file must hold: its pages (the data sheets' counted by hand in a file of
// each) and every photograph and thumbnail drawn.
const Inhalt soll[] = {
    {1'781, 0},
    {1'993, alleFotos},
    {listenSeiten(Sammlungen::K10Ohne.modelle), 0},
    {listenSeiten(Sammlungen::K10Ohne.modelle), Sammlungen::K10Ohne.modelle},
    {1'993, alleFotos},
};

Inhalt LiesInhalt(const QString &pfad)
{
    Inhalt in;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return in;
    const QByteArray d = f.readAll();
    in.bilder = d.count("/Subtype /Image");
    const qsizetype i = d.lastIndexOf("/Type /Pages");
    const qsizetype c = i < 0 ? -1 : d.indexOf("/Count ", i);
    if (c < 0)
        return in;
    const qsizetype ende = d.indexOf('\n', c);
    in.seiten = d.mid(c + 7, ende - c - 7).trimmed().toLongLong();
    return in;
}

// Every dialog of a run answered: the PDF options with their defaults (A4, Courier 10), the
// file into a folder of this process; a message ends the run as a failure.
struct Antworten
{
    QTemporaryDir ordner;
    QString pfad = ordner.filePath(s("druck.pdf"));
    QString meldung;

    Antworten()
    {
        fpdf::SetzeDateiOeffner([](const QString &) {});
        Hooks::SetSaveFile([this](const QString &, const QString &, const QString &,
                                  const QString &) { return pfad; });
        Hooks::SetMessage([this](const QString &text, const QString &) { meldung = text; });
        Hooks::SetQuestion([](const QString &, const QString &, const QStringList &,
                              const QString &) { return 0; });
        AusgabeLauf::SetzeDialogZeiger([](QDialog &d) {
            if (auto *p = qobject_cast<DruckPDF *>(&d)) {
                p->OK_Action();
                return true;
            }
            return false;
        });
        AusgabeLauf::SetzeAbbruchTasten([] { return false; });
    }
};

// A case ready to print: its collection open as the program's database and its list built.
class Fall
{
public:
    explicit Fall(int nummer)
        : m_nummer(nummer)
    {
        if (blatt(nummer)) {
            m_offen = Sammlungen::OeffneDatei(blattDatei(nummer));
            m_liste = std::make_unique<ListBox>();
            m_liste->SetzeSpaltenAnzahl(1);
            gb::RowSet rs = m_offen->db->SQLSelect(s("SELECT ID, Baureihe FROM Modelle "
                                                     "ORDER BY ID"));
            for (; !rs.AfterLastRow(); rs.MoveNext())
                m_liste->ZeileHinzufuegen({rs.Text(s("Baureihe")), rs.Text(s("ID"))});
            rs.Close();
            return;
        }
        m_offen = Sammlungen::Oeffne(Sammlungen::K10Ohne);
        m_ansicht = std::make_unique<BenchBestand::Ansicht>(*m_offen->db,
                                                            BenchBestand::StandardSpalten());
        m_ansicht->liste->Aktualisiere({});
        QApplication::processEvents();
        if (nummer == 3)
            MitVorschaubildern(*m_ansicht->teile.liste);
    }

    ~Fall()
    {
        m_liste.reset();
        m_ansicht.reset();
        m_offen.reset();
    }

    // Prints once.
    void Laufe()
    {
        QFile::remove(m_antworten.pfad);
        m_antworten.meldung.clear();
        if (blatt(m_nummer))
            Steckbrief::DruckeSteckbrief(m_liste.get());
        else
            Drucken::DruckeListe(m_liste ? m_liste.get()
                                         : static_cast<ListBox *>(m_ansicht->teile.liste),
                                 false, s("Modelle"));
        if (!m_antworten.meldung.isEmpty())
            throw std::runtime_error(m_antworten.meldung.toStdString());
    }

    // What the file of the last print holds, when it is what the case must print; after it,
    // outside the timing.
    Inhalt Geprueft()
    {
        const Inhalt in = LiesInhalt(m_antworten.pfad);
        QFile::remove(m_antworten.pfad);
        const Inhalt &erwartet = soll[m_nummer];
        if (in.seiten != erwartet.seiten || in.bilder != erwartet.bilder)
            throw std::runtime_error(QStringLiteral("%1 pages and %2 pictures, not %3 and %4")
                                         .arg(in.seiten)
                                         .arg(in.bilder)
                                         .arg(erwartet.seiten)
                                         .arg(erwartet.bilder)
                                         .toStdString());
        return in;
    }

private:
    // The window's rows behind a first column whose cells hold a picture each, as the list
    // shows a picture column's cells (decoded, with an alpha channel). First, since the
    // columns that do not fit the page print nothing.
    void MitVorschaubildern(const ListBox &quelle)
    {
        QList<QImage> bilder;
        for (int v = 0; v < 8; ++v) {
            QImage bild(320, 240, QImage::Format_ARGB32_Premultiplied);
            QRandomGenerator zufall(quint32(v + 1));
            for (int y = 0; y < bild.height(); ++y) {
                auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
                for (int x = 0; x < bild.width(); ++x)
                    zeile[x] = qRgb((x + 30 * v) % 256, (y + int(zufall.bounded(20u))) % 256,
                                    (x + y) / 3 % 256);
            }
            bilder << bild;
        }
        const int spalten = quelle.SpaltenAnzahl();
        m_liste = std::make_unique<ListBox>();
        m_liste->SetzeSpaltenAnzahl(spalten + 1);
        m_liste->SetzeUeberschrift(0, s("Bild 1"));
        for (int c = 0; c < spalten; ++c)
            m_liste->SetzeUeberschrift(c + 1, quelle.Ueberschrift(c));
        QStringList breiten {s("60")};
        for (int c = 0; c < spalten; ++c)
            breiten << QString::number(quelle.SpaltenBreite(c));
        m_liste->SetzeSpaltenBreiten(breiten.join(QLatin1Char(',')));
        m_liste->BeginAufbau();
        for (int z = 0; z < quelle.ZeilenAnzahl(); ++z) {
            QStringList zellen {QString()};
            for (int c = 0; c <= spalten; ++c)
                zellen << quelle.Zelle(z, c);
            // As the train overview gives its rows their pictures.
            ListBoxZeile zeile(std::move(zellen));
            zeile.Extras().zellTags.insert(0, bilder.at(z % bilder.size()));
            m_liste->ZeileHinzufuegen(std::move(zeile));
        }
        m_liste->EndeAufbau();
    }

    int m_nummer;
    Antworten m_antworten;
    std::unique_ptr<Sammlungen::Offen> m_offen;
    std::unique_ptr<BenchBestand::Ansicht> m_ansicht;
    std::unique_ptr<ListBox> m_liste;
};

void BM_Druck(benchmark::State &state)
{
    const int nummer = int(state.range(0));
    Inhalt in;
    double cpu = 0;
    try {
        Fall fall(nummer);
        for (auto _ : state) {
            const double c = prozessCpu();
            fall.Laufe();
            cpu += prozessCpu() - c;
            state.PauseTiming();
            in = fall.Geprueft();
            state.ResumeTiming();
        }
    } catch (const std::exception &e) {
        BenchMain::Fehler(state, QString::fromStdString(e.what()));
        return;
    }
    const double n = double(state.iterations());
    state.counters["pages"] = double(in.seiten);
    state.counters["images"] = double(in.bilder);
    state.counters["pages_per_s"]
        = benchmark::Counter(double(in.seiten) * n, benchmark::Counter::kIsRate);
    state.counters["process_cpu_s"] = cpu / n;
    state.SetLabel(namen[nummer]);
}

// The floor of case 1: every stored photograph of its models decoded at the size the sheet
// draws it (Courier 10: three lines, 33 points high, entering the PDF at three times that,
// 128 x 96 pixels), on every core, without the sheet. Wall and CPU time of the process.
void BM_FotosDekodieren(benchmark::State &state)
{
    auto offen = Sammlungen::OeffneDatei(Steckbriefe::Datei(true));
    QList<QByteArray> fotos;
    gb::RowSet rs = offen->db->SQLSelect(
        s("SELECT Bild1JPEG, Bild2JPEG, Bild3JPEG, Bild4JPEG FROM Modelle ORDER BY ID"));
    for (; !rs.AfterLastRow(); rs.MoveNext())
        for (int b = 0; b < 4; ++b)
            if (const QByteArray d = rs.Value(b).toByteArray(); !d.isEmpty())
                fotos << d;
    rs.Close();
    const int kerne = std::max(1, QThread::idealThreadCount());
    double cpu = 0;
    for (auto _ : state) {
        const double c = prozessCpu();
        std::atomic<int> naechstes {0}, gut {0};
        std::vector<std::thread> arbeiter;
        for (int k = 0; k < kerne; ++k)
            arbeiter.emplace_back([&] {
                for (int i; (i = naechstes++) < fotos.size();)
                    if (Hilfsroutinen::BildAusDaten(fotos.at(i), QSize(129, 96)).width() == 128)
                        ++gut;
            });
        for (std::thread &a : arbeiter)
            a.join();
        cpu += prozessCpu() - c;
        if (!BenchMain::Gleich(state, qsizetype(gut), fotos.size(),
                               s("photographs decoded at their drawn size")))
            return;
    }
    if (!BenchMain::Gleich(state, fotos.size(), qsizetype(alleFotos), s("photographs")))
        return;
    state.counters["photos"] = double(fotos.size());
    state.counters["cores"] = kerne;
    state.counters["process_cpu_s"] = cpu / double(state.iterations());
}

// The child: one case set up and printed once, then its figures on one line.
int kind(int nummer)
{
    try {
        Fall fall(nummer);
        const qint64 basis = BenchBestand::SpitzenSpeicher();
        QElapsedTimer uhr;
        const double c = prozessCpu();
        uhr.start();
        fall.Laufe();
        const double wand = double(uhr.nsecsElapsed()) / 1e9;
        const double cpu = prozessCpu() - c;
        const qint64 seiten = fall.Geprueft().seiten;
        printf("%.3f %.3f %lld %lld %lld\n", wand, cpu, static_cast<long long>(seiten),
               static_cast<long long>(basis),
               static_cast<long long>(BenchBestand::SpitzenSpeicher()));
        return 0;
    } catch (const std::exception &e) {
        fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

void BM_Spitzenspeicher(benchmark::State &state)
{
    const int nummer = int(state.range(0));
    // Made here, so that the child only reads.
    if (blatt(nummer))
        blattDatei(nummer);
    else
        Sammlungen::Datei(Sammlungen::K10Ohne);
    QList<QByteArray> w;
    for (auto _ : state) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {s("--kind"), QString::number(nummer)});
        if (!p.waitForFinished(1'800'000) || p.exitStatus() != QProcess::NormalExit
            || p.exitCode() != 0) {
            // Its last line says why.
            BenchMain::Fehler(state,
                              s("the child failed: ")
                                  + QString::fromUtf8(p.readAllStandardError())
                                        .trimmed()
                                        .split(QLatin1Char('\n'))
                                        .last());
            return;
        }
        w = p.readAllStandardOutput().trimmed().split(' ');
    }
    const double wand = w.value(0).toDouble();
    const double seiten = w.value(2).toDouble();
    state.counters["wall_s"] = wand;
    state.counters["cpu_s"] = w.value(1).toDouble();
    state.counters["pages"] = seiten;
    state.counters["pages_per_s"] = wand > 0 ? seiten / wand : 0;
    state.counters["before_MB"] = double(w.value(3).toLongLong()) / (1 << 20);
    state.counters["peak_MB"] = double(w.value(4).toLongLong()) / (1 << 20);
    state.SetLabel(namen[nummer]);
}

} // namespace

BENCHMARK(BM_Druck)->DenseRange(0, 4)->ArgName("case")->Iterations(1)->UseRealTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_FotosDekodieren)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Spitzenspeicher)
    ->DenseRange(0, 3)
    ->ArgName("case")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.value(1) == s("--kind"))
        return kind(args.value(2).toInt());
    return BenchMain::Laufe(argc, argv);
}
