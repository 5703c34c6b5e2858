// The five chart computations over 10,000 and 100,000 seeded models, the expense chart with
// spare parts over 100,000 history entries of two spare parts each, and the redraw of a chart
// of 61 bars. Goal: a computation under 200 ms, the redraw under 50 ms. With GB_TEST_PGHOST
// set (scripts/start-postgres) the computations also run on PostgreSQL.
//
//   build/bench/bench_diagramme [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/ModellFabrik.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/reports/Diagramme.h"
#include "core/schema/DBSchema.h"
#include "gui/reports/DiagrammAnzeige.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <map>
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
    QString pgName;
};

QString pgHost()
{
    return qEnvironmentVariable("GB_TEST_PGHOST");
}

gb::DatenbankPtr pgVerbindung(const QString &name)
{
    return gb::Datenbank::OeffnePostgreSQL(
        name, pgHost(), qEnvironmentVariableIntValue("GB_TEST_PGPORT") ?: 5432,
        qEnvironmentVariable("GB_TEST_PGUSER", "postgres"), QString());
}

std::map<std::tuple<int, int, int>, Bestand> &alle()
{
    static std::map<std::tuple<int, int, int>, Bestand> a;
    return a;
}

// One seeded database per kind, model count and history count, kept for the whole run. Every
// model has a catalogue price and a current value, every tenth was sold 400 days ago, so that
// each chart has amounts to add. The history entries lie in the last five years, two spare
// parts each.
Bestand &bestand(int typ, int modelle, int historie)
{
    Bestand &b = alle()[{typ, modelle, historie}];
    if (b.db)
        return b;
    if (typ == gb::DBTyp::PostgreSQL) {
        b.pgName = QStringLiteral("gbbench_")
            + QUuid::createUuid().toString(QUuid::Id128).left(12).toLower();
        pgVerbindung(QStringLiteral("postgres"))
            ->SQLExecute(QStringLiteral("CREATE DATABASE ") + b.pgName);
        b.db = pgVerbindung(b.pgName);
    } else {
        b.dir = std::make_unique<QTemporaryDir>();
        b.db = gb::Datenbank::OeffneSQLite(b.dir->filePath(QStringLiteral("Trains.rsd")), true);
    }
    DBSchema::Erstelle(b.db.get(), typ);
    ModellFabrik f(*b.db);
    const QStringList ids = f.VieleModelle(modelle);
    const QDate verkauft = QDate::currentDate().addDays(-400);
    b.db->SQLExecute(s("update Modelle set KatalogPreis = KaufPreis + 250, "
                       "AktuellerWert = KaufPreis / 2"));
    b.db->SQLExecute(s("update Modelle set VerkaufsPreis = KaufPreis + 100, VerkaufsDatum = ? "
                       "where ArtikelNummer like '%0'"),
                     {ModellFabrik::Datum(verkauft.year(), verkauft.month(), verkauft.day())});
    if (historie > 0) {
        gb::Transaktion tx(*b.db);
        const QDate heute = QDate::currentDate();
        for (int i = 0; i < historie; ++i) {
            const QDate tag = heute.addDays(-(i % 1800));
            const QString h = f.Historie(
                ids.at(i % ids.size()),
                {{s("Datum"), ModellFabrik::Datum(tag.year(), tag.month(), tag.day())}});
            f.Ersatzteil(h, {{s("Preis"), 100 + i % 900}});
            f.Ersatzteil(h, {{s("Preis"), 50 + i % 400}});
        }
        if (!tx.Commit())
            throw gb::DBFehler(b.db->ErrorCode(), b.db->ErrorMessage());
    }
    if (typ == gb::DBTyp::PostgreSQL)
        b.db->SQLExecute(QStringLiteral("ANALYZE"));
    return b;
}

qint64 summe(const QString &sql, const QVariantList &werte = {})
{
    return GlobaleDaten::DB().SelectWert(sql, werte).toLongLong();
}

// The chart's amounts against the database's own sums: a purchase or a sale counts once, in its
// period (a spare part in its entry's), so the axis holds all of those from its first period
// on; a model held counts in every period it is held, this month among them unless it was sold.
bool summenGleich(benchmark::State &state, Diagramme::Art art, const GraphikAchse::Achse &a,
                  bool ersatzteile)
{
    if (!BenchMain::Pruefe(state, !a.werte.isEmpty(), s("no periods")))
        return false;
    const Diagramme::Konfiguration &k = Diagramme::Konfig(art);
    const QString wert = QString::fromLatin1(k.wert);
    if (k.regel == Diagramme::Regel::Bestand)
        return BenchMain::Gleich(
            state, a.werte.last().Betrag,
            summe(s("select sum(Anzahl * %1) from Modelle where VerkaufsPreis = 0").arg(wert)),
            s("this month's amount"));
    qint64 gesamt = 0;
    for (const GraphikAchse::GraphikWert &w : a.werte)
        gesamt += w.Betrag;
    const QString anfang
        = ModellFabrik::Datum(int(a.werte.first().Jahr), int(a.werte.first().Monat), 1);
    qint64 soll = summe(s("select sum(Anzahl * %1) from Modelle where %2 >= ?")
                            .arg(wert, QString::fromLatin1(k.datum)),
                        {anfang});
    if (ersatzteile)
        soll += summe(s("select sum(Ersatzteile.Preis) from Ersatzteile join Historie on "
                        "Ersatzteile.HistorieID = Historie.ID where Historie.Datum >= ?"),
                      {anfang});
    return BenchMain::Gleich(state, gesamt, soll, s("the amounts on the axis"));
}

void rechne(benchmark::State &state, Diagramme::Art art, int typ, bool ersatzteile)
{
    if (typ == gb::DBTyp::PostgreSQL && pgHost().isEmpty()) {
        state.SkipWithError("GB_TEST_PGHOST not set");
        return;
    }
    const int anzahl = static_cast<int>(state.range(0));
    Bestand &b = ersatzteile ? bestand(typ, 10000, anzahl) : bestand(typ, anzahl, 0);
    GlobaleDaten::SetzeOffeneDatenbank(b.db);
    GlobaleDaten::DatenbankTyp = typ;
    Diagramme::Filter f;
    f.ansicht = 0;
    f.ersatzteile = ersatzteile;
    GraphikAchse::Achse a;
    for (auto _ : state) {
        a = Diagramme::Berechne(GlobaleDaten::DB(), art, f);
        benchmark::DoNotOptimize(a);
    }
    if (summenGleich(state, art, a, ersatzteile))
        state.SetItemsProcessed(state.iterations() * anzahl);
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
}

#define DIAGRAMM(Name, Welche)                                                                        \
    void BM_##Name##_SQLite(benchmark::State &state)                                               \
    {                                                                                              \
        rechne(state, Diagramme::Art::Welche, gb::DBTyp::SQLite, false);                              \
    }                                                                                              \
    void BM_##Name##_PostgreSQL(benchmark::State &state)                                           \
    {                                                                                              \
        rechne(state, Diagramme::Art::Welche, gb::DBTyp::PostgreSQL, false);                          \
    }                                                                                              \
    BENCHMARK(BM_##Name##_SQLite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);         \
    BENCHMARK(BM_##Name##_PostgreSQL)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

DIAGRAMM(Ausgaben, Ausgaben)
DIAGRAMM(Einnahmen, Einnahmen)
DIAGRAMM(AktWert, AktWert)
DIAGRAMM(KatPreis, KatPreis)
DIAGRAMM(KaufPreis, KaufPreis)

void BM_AusgabenErsatzteile_SQLite(benchmark::State &state)
{
    rechne(state, Diagramme::Art::Ausgaben, gb::DBTyp::SQLite, true);
}
void BM_AusgabenErsatzteile_PostgreSQL(benchmark::State &state)
{
    rechne(state, Diagramme::Art::Ausgaben, gb::DBTyp::PostgreSQL, true);
}
BENCHMARK(BM_AusgabenErsatzteile_SQLite)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AusgabenErsatzteile_PostgreSQL)->Arg(100000)->Unit(benchmark::kMillisecond);

// The chart of December's monthly axis: the empty position and 60 months, drawn into the
// control and rendered to a picture of the window's size.
void BM_Zeichnen61(benchmark::State &state)
{
    GraphikAchse::Achse a = GraphikAchse::GraphikInit(0, QDate(2025, 12, 15));
    for (qsizetype i = 0; i < a.werte.size(); ++i)
        a.werte[i].Betrag = 1000 + (i * 7919) % 50000;
    const GraphikAchse::ChartDaten d = GraphikAchse::Zeichnen(a, 2, QColor(0xFF, 0x00, 0x80));
    DiagrammAnzeige anzeige;
    anzeige.resize(820, 380);
    anzeige.show();
    for (auto _ : state) {
        anzeige.Zeige(d);
        benchmark::DoNotOptimize(anzeige.Bild());
    }
    BenchMain::Gleich(state, anzeige.Kategorien().size(), qsizetype(61), s("bars"));
}
BENCHMARK(BM_Zeichnen61)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QApplication app(argc, argv);
    const int status = BenchMain::Laufe(argc, argv);
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    for (auto &[schluessel, b] : alle()) {
        b.db->Close();
        if (!b.pgName.isEmpty())
            pgVerbindung(QStringLiteral("postgres"))
                ->SQLExecute(QStringLiteral("DROP DATABASE ") + b.pgName);
    }
    return status;
}
