// The history entry editor on a SQLite collection of 1,000 models, one of which has 500 history
// entries: opening it in change mode on an entry in the middle of that model's list (window,
// controls, action popup, the load, the spare-parts list of 10 or 500 parts), opening it for a
// new entry, and opening the pick list of used entries over those 500 entries. Goal: each
// opening under 200 ms.
//
//   build/bench/bench_historie [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/ModellFabrik.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"
#include "gui/subrecords/HistorieBearbeiten.h"
#include "gui/subrecords/HistorieListe.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

struct Bestand
{
    std::unique_ptr<QTemporaryDir> dir;
    gb::DatenbankPtr db;
    std::unique_ptr<Voreinstellungen> vor;
    QString modell;
    QStringList eintraege; // the model's 500 entries, as its history list shows them
    QString mitVielen; // the entry with 500 spare parts
};

Bestand &daten()
{
    static Bestand b;
    return b;
}

Bestand &bestand()
{
    Bestand &b = daten();
    if (!b.db) {
        b.dir = std::make_unique<QTemporaryDir>();
        b.db = gb::Datenbank::OeffneSQLite(b.dir->filePath(s("Trains.rsd")), true);
        DBSchema::Erstelle(b.db.get(), gb::DBTyp::SQLite);
        ModellFabrik f(*b.db);
        f.VieleModelle(1000);
        QStringList aktionen;
        for (int i = 0; i < 20; ++i) {
            aktionen << f.Vorgabe(s("Aktion"), s("Aktion %1").arg(i));
            f.Vorgabe(s("Ersatzteil"), s("Teil %1").arg(i));
            f.Vorgabe(s("Hersteller"), s("Werk %1").arg(i));
        }
        gb::Transaktion t(*b.db);
        b.modell = f.Modell();
        for (int i = 0; i < 500; ++i) {
            const QString h = f.Historie(b.modell,
                                         {{s("Aktion"), aktionen.at(i % 20)},
                                          {s("Titel"), s("Eintrag %1").arg(i % 37)},
                                          {s("Textfeld"), s("Text %1").arg(i)}});
            b.eintraege << h;
            for (int k = 0; k < 10; ++k)
                f.Ersatzteil(h,
                             {{s("ArtikelNummer"), QString::number(1000 + k)},
                              {s("Anzahl"), k + 1},
                              {s("Preis"), 1250 * k}});
        }
        b.mitVielen = b.eintraege.at(251);
        for (int k = 0; k < 490; ++k)
            f.Ersatzteil(
                b.mitVielen,
                {{s("ArtikelNummer"), QString::number(k)}, {s("Anzahl"), 1}, {s("Preis"), 99 * k}});
        t.Commit();
        b.db->SQLExecute(s("ANALYZE"));
        GlobaleDaten::SetzeOffeneDatenbank(b.db);
        GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
        b.vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = b.vor.get();
        GlobaleDaten::LeerePuffer();
    }
    return b;
}

UnterEditorOeffner oeffner(Bestand &b)
{
    UnterEditorOeffner o;
    o.anzahl = [&b] { return int(b.eintraege.size()); };
    o.id = [&b](int zeile) { return b.eintraege.value(zeile); };
    return o;
}

void schliesse()
{
    if (HistorieBearbeiten *e = HistorieBearbeiten::Offen())
        e->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// From nothing to the shown editor with the loaded entry, as the model editor's Change does;
// the argument is the number of the entry's spare parts.
void BM_OeffneAendern(benchmark::State &state)
{
    Bestand &b = bestand();
    const int zeile = state.range(0) == 500 ? 251 : 250;
    const QString id = b.eintraege.at(zeile);
    for (auto _ : state) {
        HistorieBearbeiten &e = Fenster::HistorieBearbeiten();
        e.hide();
        e.SetzeOeffner(oeffner(b));
        e.SetzeAendern(id, zeile);
        e.show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        const bool gut = BenchMain::Gleich(state, e.HistorieID, id, s("entry"))
            && BenchMain::Gleich(state, e.ModellID, b.modell, s("model"))
            && BenchMain::Gleich(state, e.GetListAnzahl(), qint64(state.range(0)),
                                 s("spare parts"));
        schliesse();
        if (!gut)
            return;
        state.ResumeTiming();
    }
}

void BM_OeffneNeu(benchmark::State &state)
{
    Bestand &b = bestand();
    for (auto _ : state) {
        HistorieBearbeiten &e = Fenster::HistorieBearbeiten();
        e.hide();
        e.SetzeOeffner(oeffner(b));
        e.SetzeEinfuegen(b.modell);
        e.show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        const bool gut = BenchMain::Pruefe(state, e.isVisible(), s("the editor is not shown"))
            && BenchMain::Gleich(state, e.ModellID, b.modell, s("model"))
            && BenchMain::Gleich(state, e.GetListAnzahl(), qint64(0), s("spare parts"));
        schliesse();
        if (!gut)
            return;
        state.ResumeTiming();
    }
}

// The pick list over the collection's entries, built once as it opens.
void BM_OeffneHistorieListe(benchmark::State &state)
{
    bestand();
    for (auto _ : state) {
        HistorieListe l;
        l.show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        // Each of the 500 entries has a text of its own: none is the same as another.
        const bool gut = BenchMain::Gleich(state, l.Hauptliste()->ZeilenAnzahl(), 500,
                                           s("entries in the pick list"));
        l.close();
        if (!gut)
            return;
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_OeffneAendern)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OeffneNeu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OeffneHistorieListe)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QApplication app(argc, argv);
    const int status = BenchMain::Laufe(argc, argv);
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    Bestand &b = daten();
    b.vor.reset();
    if (b.db)
        b.db->Close();
    return status;
}
