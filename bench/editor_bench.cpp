// The model editor on collections of 1,000 and 100,000 models: opening it in change mode on a
// model with four pictures and 50 sub-records (window, controls, popups, the load), and
// stepping on through 100 models (four pictures each) with Page Down. Goals: open under 100 ms,
// a step under 50 ms, whatever the collection size. The collections are local files; with
// GB_BENCH_PG="host port user" the same models are copied into server databases too (server:1).
// BM_OKVierBilder: OK on Insert with four new 1600 x 1200 camera-like photographs, timed on the
// window's thread from OK to the closed window (goal: 150 ms), its thread's CPU time beside
// it (ok_thread_cpu_ms); wait:1 gives the workers the time a user spends editing after
// choosing the pictures, wait:0 presses OK at once. Anchor in the same run: the four pictures
// encoded one after another on the window's thread, as OK did before (anchor_ms).
//
//   build/bench/bench_editor [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/ModellFabrik.h"
#include "support/Sammlungen.h"
#include "support/Steckbriefe.h"

#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"
#include "gui/editor/ModellBearbeiten.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <map>

#include <ctime>
#include <memory>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// A photo-sized picture with some structure, encoded.
QByteArray bild(const char *format, QColor farbe)
{
    QImage b(1200, 800, QImage::Format_RGB32);
    QPainter g(&b);
    QLinearGradient verlauf(0, 0, 1200, 800);
    verlauf.setColorAt(0, farbe);
    verlauf.setColorAt(1, Qt::white);
    g.fillRect(b.rect(), verlauf);
    for (int i = 0; i < 40; ++i)
        g.drawEllipse(QPoint(i * 29, 400 + (i % 7) * 30), 40, 25);
    g.end();
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    b.save(&puffer, format);
    return daten;
}

struct Bestand
{
    std::unique_ptr<QTemporaryDir> dir;
    gb::DatenbankPtr db;
    std::unique_ptr<Voreinstellungen> vor;
    QStringList ids; // in the order the editor steps through them
    QString voll; // the model with pictures and sub-records
};

std::map<std::pair<int, bool>, Bestand> &alle()
{
    static std::map<std::pair<int, bool>, Bestand> a;
    return a;
}

// The collection of anzahl models, as a local file or copied into a server database; its db
// stays empty when there is no server.
Bestand &bestand(int anzahl, bool server)
{
    Bestand &b = alle()[{anzahl, server}];
    if (!b.db && server) {
        Bestand &lokal = bestand(anzahl, false);
        b.db = Sammlungen::PgKopie(s("gb_bench_editor_%1").arg(anzahl), *lokal.db);
        b.ids = lokal.ids;
        b.voll = lokal.voll;
        if (!b.db)
            return b;
    }
    if (!b.db) {
        b.dir = std::make_unique<QTemporaryDir>();
        b.db = gb::Datenbank::OeffneSQLite(b.dir->filePath(s("Trains.rsd")), true);
        DBSchema::Erstelle(b.db.get(), gb::DBTyp::SQLite);
        ModellFabrik f(*b.db);
        b.ids = f.VieleModelle(anzahl);
        for (const char *art : {"Hersteller", "Haendler", "Epoche", "Gesellschaft", "Ort"})
            for (int i = 0; i < 20; ++i)
                f.Vorgabe(s(art), s("%1 %2").arg(s(art)).arg(i));
        gb::DatabaseRow felder;
        QVariantList bilder;
        const QColor farben[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow};
        for (int n = 1; n <= 4; ++n) {
            bilder << bild("PNG", farben[n - 1]) << bild("JPEG", farben[n - 1]);
            felder.append({s("Bild%1PNG").arg(n), f.Bild(bilder.at(2 * n - 2).toByteArray())});
            felder.append({s("Bild%1JPEG").arg(n), f.Bild(bilder.at(2 * n - 1).toByteArray())});
        }
        felder.append({s("Baureihe"), s("BR 01")});
        gb::Transaktion t(*b.db);
        // The models stepped through have four pictures each as well.
        for (int i = 0; i < 101; ++i)
            b.db->SQLExecute(s("update Modelle set Bild1PNG = ?, Bild1JPEG = ?, Bild2PNG = ?, "
                               "Bild2JPEG = ?, Bild3PNG = ?, Bild3JPEG = ?, Bild4PNG = ?, "
                               "Bild4JPEG = ? where ID = ?"),
                             bilder + QVariantList {b.ids.at(i)});
        b.voll = f.Modell(felder);
        for (int i = 0; i < 20; ++i) {
            const QString h = f.Historie(b.voll);
            if (i % 4 == 0)
                f.Ersatzteil(h);
        }
        for (int i = 0; i < 10; ++i) {
            f.Funktion(b.voll);
            f.Leben(b.voll);
        }
        for (int i = 0; i < 5; ++i) {
            f.Zug(b.voll);
            f.Doku(b.voll);
        }
        t.Commit();
        b.db->SQLExecute(s("ANALYZE"));
        b.ids.prepend(b.voll);
    }
    GlobaleDaten::SetzeOffeneDatenbank(b.db);
    GlobaleDaten::DatenbankTyp = b.db->Typ();
    GlobaleDaten::VorEin = nullptr;
    b.vor = std::make_unique<Voreinstellungen>(false);
    GlobaleDaten::VorEin = b.vor.get();
    GlobaleDaten::LeerePuffer();
    ModellBearbeiten::SetzeListe({[&b] { return int(b.ids.size()); },
                                  [&b](int zeile) { return b.ids.value(zeile); }});
    return b;
}

void schliesse()
{
    if (ModellBearbeiten *e = ModellBearbeiten::Offen())
        e->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The editor shows the model at that position with its four pictures; the full model also
// with its 50 sub-records.
bool geladen(benchmark::State &state, ModellBearbeiten &e, const Bestand &b, int zeile)
{
    if (!BenchMain::Gleich(state, e.ModellID, b.ids.at(zeile), s("model"))
        || !BenchMain::Gleich(state, e.ListIndex, qint64(zeile), s("position")))
        return false;
    for (int n = 0; n < 4; ++n)
        if (!BenchMain::Pruefe(state, !e.Bilder.Bild[std::size_t(n)].isNull(),
                               s("picture %1 not loaded").arg(n + 1)))
            return false;
    if (zeile > 0)
        return true;
    return BenchMain::Gleich(state, e.HistListe()->ZeilenAnzahl(), 20, s("history entries"))
        && BenchMain::Gleich(state, e.FunkListe()->ZeilenAnzahl(), 10, s("functions"))
        && BenchMain::Gleich(state, e.LebenListe()->ZeilenAnzahl(), 10, s("life-log entries"))
        && BenchMain::Gleich(state, e.ZugListe()->ZeilenAnzahl(), 5, s("trains"))
        && BenchMain::Gleich(state, e.DokuListe()->ZeilenAnzahl(), 5, s("documents"));
}

// From nothing to the shown editor with the loaded model, as the main window's Change does.
void BM_Open(benchmark::State &state)
{
    Bestand &b = bestand(int(state.range(0)), state.range(1) != 0);
    if (!b.db) {
        state.SkipWithError("no server (GB_BENCH_PG)");
        return;
    }
    for (auto _ : state) {
        ModellBearbeiten &e = Fenster::ModellBearbeiten();
        e.hide();
        e.SetzeAendern(b.voll, 0);
        e.show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        const bool gut = geladen(state, e, b, 0);
        schliesse();
        if (!gut)
            return;
        state.ResumeTiming();
    }
}

// One step is one Page Down in a field; each iteration steps 100 times.
void BM_Step(benchmark::State &state)
{
    Bestand &b = bestand(int(state.range(0)), state.range(1) != 0);
    if (!b.db) {
        state.SkipWithError("no server (GB_BENCH_PG)");
        return;
    }
    ModellBearbeiten &e = Fenster::ModellBearbeiten();
    e.SetzeAendern(b.ids.at(1), 1);
    e.show();
    QCoreApplication::processEvents();
    qint64 langsamste = 0;
    qint64 summe = 0;
    qint64 schritte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e.SetzeAendern(b.ids.at(1), 1);
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            e.DialogBlaettern(QString(QChar(12)));
            QCoreApplication::processEvents();
            const qint64 ns = uhr.nsecsElapsed();
            langsamste = qMax(langsamste, ns);
            summe += ns;
            ++schritte;
        }
        state.PauseTiming();
        if (!geladen(state, e, b, 101))
            break;
        state.ResumeTiming();
    }
    state.counters["step_ms"] = schritte ? double(summe) / double(schritte) / 1e6 : 0.0;
    state.counters["slowest_step_ms"] = double(langsamste) / 1e6;
    schliesse();
}

double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void BM_OKVierBilder(benchmark::State &state)
{
    Bestand &b = bestand(1000, state.range(1) != 0);
    if (!b.db) {
        state.SkipWithError("no server (GB_BENCH_PG)");
        return;
    }
    const bool warten = state.range(0) != 0;
    static QTemporaryDir ordner;
    QStringList dateien;
    QList<QImage> quellen; // each file's photograph as it decodes
    for (int n = 1; n <= 4; ++n) {
        const QString pfad = ordner.filePath(s("foto%1.jpg").arg(n));
        if (!QFile::exists(pfad))
            Steckbriefe::Foto(n).save(pfad, "JPEG");
        dateien << pfad;
        quellen << QImage(pfad).convertToFormat(QImage::Format_RGB32);
    }
    double wand = 0, cpu = 0, anker = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            // The anchor: what OK encoded on the window's thread before.
            QElapsedTimer uhr;
            uhr.start();
            for (const QString &d : dateien) {
                const QImage bild = Hilfsroutinen::BildAusDaten([&] {
                    QFile f(d);
                    f.open(QIODevice::ReadOnly);
                    return f.readAll();
                }());
                const std::optional<Hilfsroutinen::BildKodiert> k
                    = Hilfsroutinen::KodiereBild(bild, Hilfsroutinen::MitPNG(*b.db));
                if (!BenchMain::Pruefe(state, k.has_value() && bild.size() == QSize(1600, 1200),
                                       s("the anchor did not encode")))
                    return;
            }
            anker += double(uhr.nsecsElapsed()) / 1e6;
        }
        ModellBearbeiten &e = Fenster::ModellBearbeiten();
        e.hide();
        e.SetzeEinfuegen(s("BR 10"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        e.show();
        QCoreApplication::processEvents();
        const QString id = e.ModellID;
        for (int n = 0; n < 4; ++n) {
            e.BildAuswahl(n)->click();
            if (!BenchMain::Pruefe(state, e.Bilder.BildDatei(dateien.at(n)),
                                   s("a photo was not taken")))
                return;
        }
        while (warten && !e.Bilder.Kodiert())
            QThread::msleep(5);
        state.ResumeTiming();
        QElapsedTimer uhr;
        uhr.start();
        const double cpu0 = threadCpuMs();
        e.OK_Action();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cpu += threadCpuMs() - cpu0;
        wand += double(uhr.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        bool gut
            = BenchMain::Pruefe(state, !ModellBearbeiten::Offen(), s("the editor did not close"));
        gb::RowSet rs = b.db->SQLSelect(s("SELECT * FROM Modelle WHERE ID = ?"), {id});
        gut = gut && BenchMain::Pruefe(state, !rs.AfterLastRow(), s("the model was not stored"));
        // Each slot holds its own photograph as a JPEG, and on a local file as a PNG of the
        // file's very pixels (a server keeps the JPEG in that column too).
        for (int n = 1; gut && n <= 4; ++n) {
            const QImage png = Hilfsroutinen::LadeBildSpalte(rs, s("Bild%1PNG").arg(n));
            gut = BenchMain::Pruefe(state,
                                    Hilfsroutinen::MitPNG(*b.db)
                                        ? png.convertToFormat(QImage::Format_RGB32)
                                            == quellen.at(n - 1)
                                        : png.size() == QSize(1600, 1200),
                                    s("picture %1's PNG is not its photograph").arg(n))
                && BenchMain::Gleich(
                      state, Hilfsroutinen::LadeBildSpalte(rs, s("Bild%1JPEG").arg(n)).size(),
                      QSize(1600, 1200), s("picture %1's JPEG").arg(n));
        }
        if (!rs.AfterLastRow())
            Hilfsroutinen::BildLoeschen(
                GlobaleDaten::DB(), rs, s("Modelle"),
                QStringList {s("Bild1"), s("Bild2"), s("Bild3"), s("Bild4")}, false);
        rs.Close();
        b.db->SQLExecute(s("DELETE FROM Modelle WHERE ID = ?"), {id});
        if (!gut)
            return;
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["ok_ms"] = wand / n;
    state.counters["ok_thread_cpu_ms"] = cpu / n;
    state.counters["anchor_ms"] = anker / n;
}

} // namespace

BENCHMARK(BM_OKVierBilder)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->ArgNames({"wait", "server"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(BM_Open)
    ->ArgsProduct({{1000, 100000}, {0, 1}})
    ->ArgNames({"models", "server"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Step)
    ->ArgsProduct({{1000, 100000}, {0, 1}})
    ->ArgNames({"models", "server"})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QApplication app(argc, argv);
    const int status = BenchMain::Laufe(argc, argv);
    ModellBearbeiten::SetzeListe({});
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    for (auto &[art, b] : alle()) {
        b.vor.reset();
        if (b.db)
            b.db->Close();
    }
    return status;
}
