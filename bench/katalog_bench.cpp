// The category tree on SQLite: opening the category editor on a tree of five levels with 2,000
// categories on each (every level's first category is the parent of all 2,000 on the level
// below, so each of the five lists shows 2,000 rows), renaming a category that 100,000 models
// use, and the in-use test that a delete runs over the category's subtree and those models.
// Goals: each under 200 ms; the rename writes one row, whatever the number of models.
//
//   build/bench/bench_katalog [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/ModellFabrik.h"

#include "core/catalog/Kategorien.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"
#include "gui/catalog/KategorienBearbeiten.h"
#include "gui/catalog/KategorienContainer.h"
#include "gui/ui/ListBox.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

constexpr int breite = 2000;
constexpr int modelle = 100000;

struct Bestand
{
    std::unique_ptr<QTemporaryDir> dir;
    gb::DatenbankPtr db;
    std::unique_ptr<Voreinstellungen> vor;
    QStringList pfad; // the first category of each level
};

Bestand &speicher()
{
    static Bestand b;
    return b;
}

Bestand &bestand()
{
    Bestand &b = speicher();
    if (b.db)
        return b;
    b.dir = std::make_unique<QTemporaryDir>();
    b.db = gb::Datenbank::OeffneSQLite(b.dir->filePath(s("Trains.rsd")), true);
    DBSchema::Erstelle(b.db.get(), gb::DBTyp::SQLite);
    ModellFabrik f(*b.db);
    f.VieleModelle(modelle);
    {
        gb::Transaktion t(*b.db);
        QString mother = s("Top");
        for (int ebene = 1; ebene <= 5; ++ebene) {
            for (int i = 0; i < breite; ++i)
                f.Kategorie(ebene, mother, s("k%1_%2").arg(ebene).arg(i, 4, 10, QLatin1Char('0')),
                            s("Kategorie %1.%2").arg(ebene).arg(i, 4, 10, QLatin1Char('0')));
            mother = s("k%1_0000").arg(ebene);
            b.pfad.append(mother);
        }
        // Every model holds the whole path of the first categories.
        b.db->SQLExecute(s("update Modelle set Kategorie1 = ?, Kategorie2 = ?, Kategorie3 = ?, "
                           "Kategorie4 = ?, Kategorie5 = ?"),
                         {b.pfad[0], b.pfad[1], b.pfad[2], b.pfad[3], b.pfad[4]});
        t.Commit();
    }
    b.db->SQLExecute(s("ANALYZE"));
    GlobaleDaten::SetzeOffeneDatenbank(b.db);
    GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
    b.vor = std::make_unique<Voreinstellungen>(false);
    GlobaleDaten::VorEin = b.vor.get();
    GlobaleDaten::LeerePuffer();
    KategorienBearbeiten::SetzeGesamtAktualisiere({});
    return b;
}

// From nothing to the shown window with its five filled lists.
void BM_OpenCategoryEditor(benchmark::State &state)
{
    bestand();
    for (auto _ : state) {
        auto *f = new KategorienBearbeiten;
        f->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        bool gut = true;
        for (int n = 1; gut && n <= 5; ++n)
            gut = BenchMain::Gleich(state, f->KatContainer()->Kategorie(n)->ZeilenAnzahl(), breite,
                                    s("categories on level %1").arg(n));
        delete f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!gut)
            return;
        state.ResumeTiming();
    }
}

// The end of an edit in the level-3 list: the category on every model's path gets a new name.
void BM_RenameUsedCategory(benchmark::State &state)
{
    Bestand &b = bestand();
    KategorienContainer c;
    ListBox *l = c.Kategorie(3);
    int n = 0;
    for (auto _ : state) {
        l->SetzeZelle(0, 0, s("Kategorie 3.0000 (%1)").arg(++n));
        c.Kategorie_CellLostFocus(3, 0, 0);
    }
    // One row renamed, whatever the number of models that use it.
    if (BenchMain::Gleich(
            state,
            b.db->SelectWert(s("select Wert from Kategorien where Nummer = ?"), {b.pfad[2]})
                .toString(),
            s("Kategorie 3.0000 (%1)").arg(n), s("the category's name")))
        BenchMain::Gleich(
            state,
            b.db->SelectWert(s("select count(*) from Modelle where Kategorie3 = ?"), {b.pfad[2]})
                .toInt(),
            modelle, s("models on the renamed category"));
}

// A delete's in-use test over the level-1 category's subtree (8,001 categories) and the models.
void BM_InUseTest(benchmark::State &state)
{
    Bestand &b = bestand();
    const int spalte = int(state.range(0));
    // 0: every model holds the path (found at once); 1: no model holds any of the subtree.
    if (spalte == 1)
        b.db->SQLExecute(s("update Modelle set Kategorie1 = 'x', Kategorie2 = 'x', Kategorie3 = "
                           "'x', Kategorie4 = 'x', Kategorie5 = 'x'"));
    bool benutzt = false;
    for (auto _ : state)
        benutzt = Kategorien(*b.db).InBenutzung(b.pfad[0]);
    BenchMain::Gleich(state, benutzt, spalte == 0, s("in use"));
    if (spalte == 1)
        b.db->SQLExecute(s("update Modelle set Kategorie1 = ?, Kategorie2 = ?, Kategorie3 = ?, "
                           "Kategorie4 = ?, Kategorie5 = ?"),
                         {b.pfad[0], b.pfad[1], b.pfad[2], b.pfad[3], b.pfad[4]});
}

} // namespace

BENCHMARK(BM_OpenCategoryEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenameUsedCategory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InUseTest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QApplication app(argc, argv);
    const int status = BenchMain::Laufe(argc, argv);
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    Bestand &b = speicher();
    b.vor.reset();
    if (b.db)
        b.db->Close();
    return status;
}
