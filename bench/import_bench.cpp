// The imports on a collection of 100,000 models (SQLite, and PostgreSQL with GB_BENCH_PG):
// the check and the insertion of 10,000 rows of 30 fields with missing presets added and
// automatic serial and collection numbers on (goals: a check pass under 1 s, the import at
// 10,000 rows/s or more), and the check and import passes of an exchange file of 10,000 models
// with three sub-records each and no pictures into an empty local database, as the import
// window runs it with "overwrite" off and on (goal: 10,000 models/s, wall), with the reading
// alone and the anchors: the same rows inserted through the SQLite library's own calls, one
// and 64 to a statement. The imported rows are removed again outside the timing. The
// rates are wall rates ("rows/s", "models/s"); the client process's CPU rates stand beside
// them ("_cpu").
//
//   build/bench/bench_import [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/LeereDatenbank.h"
#include "support/Sammlungen.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/exchange/ImportVorschau.h"
#include "core/exchange/ImportXML.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>


#include <sqlite3.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

constexpr int Zeilen = 10'000;


// The rate a collector sees is the wall rate (a server works while the client waits); the
// client's CPU rate stands beside it. Only the timed passes count, not the cleaning between.
struct Raten
{
    double wand = 0;
    double cpu = 0;
    QElapsedTimer uhr;
    double cpuStart = 0;

    void Start()
    {
        cpuStart = ProzessCpu();
        uhr.start();
    }
    void Stop()
    {
        wand += double(uhr.nsecsElapsed()) / 1e9;
        cpu += ProzessCpu() - cpuStart;
    }
    void Melde(benchmark::State &state, const char *name) const
    {
        const double n = double(Zeilen) * double(state.iterations());
        state.counters[name] = wand > 0 ? n / wand : 0;
        state.counters[std::string(name) + "_cpu"] = cpu > 0 ? n / cpu : 0;
    }
};

// 30 fields: texts, presets (a few values new to the lists), numbers, amounts, dates, years,
// flags and a category level.
const std::pair<int, const char *> Felder[] = {
    {1, ""}, {7, "BR %1"}, {8, "%1"}, {11, "Hersteller %2"}, {12, "IV"}, {13, "A%1"},
    {16, "Vitrine %2"}, {18, "1"}, {21, "0,5"}, {22, "24,5"}, {33, "Händler %2"},
    {35, "grün"}, {36, "x"}, {38, "Aufschrift %1"}, {40, "1985"}, {41, "1990"},
    {43, "12,50"}, {44, "99,00"}, {46, "89,90 €"}, {47, "12.03.1999"}, {48, ""},
    {49, ""}, {50, "Text %1"}, {58, "Dampflok"}, {59, "S 36.20"}, {61, "L-%1"},
    {66, "110"}, {67, "1620"}, {71, "1934"}, {76, "Zweizylinder"},
};

ImportVorschau::Vorschau vorschau()
{
    ImportVorschau::Zuordnung z(ImportFelder::ImportAnzahl, 0);
    int spalte = 0;
    for (const auto &[f, muster] : Felder)
        z[f - 1] = ++spalte;
    ImportVorschau::Vorschau v = ImportVorschau::Spalten(z);
    QStringList zeilen;
    for (int i = 0; i < Zeilen; ++i) {
        QStringList zelle;
        for (const auto &[f, muster] : Felder)
            zelle << s(muster).replace(s("%1"), QString::number(i)).replace(
                s("%2"), QString::number(i % 25));
        zeilen << zelle.join(QLatin1Char(';'));
    }
    ImportVorschau::Fuelle(v, zeilen, s(";"));
    return v;
}

// The presets the collection held before the imports: the ones an import added go again.
QStringList &alteVorgaben()
{
    static QStringList ids;
    return ids;
}

void aufraeumen(gb::Datenbank &db)
{
    gb::Transaktion t(db);
    db.SQLExecute(s("delete from Modelle where Textfeld like 'Text %'"));
    QStringList neu;
    for (gb::RowSet rs = db.SQLSelect(s("select ID from Vorgabewerte")); !rs.AfterLastRow();
         rs.MoveNext()) {
        if (!alteVorgaben().contains(rs.Text(s("ID"))))
            neu << rs.Text(s("ID"));
    }
    for (const QString &id : std::as_const(neu))
        db.SQLExecute(s("delete from Vorgabewerte where ID = ?"), {id});
    t.Commit();
}

std::unique_ptr<Sammlungen::Offen> oeffne(bool server)
{
    auto o = Sammlungen::Oeffne(Sammlungen::K100Ohne, server);
    if (!o)
        return o;
    o->vor->SetDatumFormat(0);
    o->vor->SetAutoSeriennummer(true);
    o->vor->SetAutoSammlungsnummer(true);
    Hilfsroutinen::LadeUniqueID(GlobaleDaten::DB(), true);
    alteVorgaben().clear();
    for (gb::RowSet rs = o->db->SQLSelect(s("select ID from Vorgabewerte")); !rs.AfterLastRow();
         rs.MoveNext())
        alteVorgaben() << rs.Text(s("ID"));
    // The models a run that broke off left behind.
    aufraeumen(*o->db);
    return o;
}

qint64 anzahl(gb::Datenbank &db, const QString &sql, const QVariantList &werte = {})
{
    return db.SelectWert(sql, werte).toLongLong();
}

// The fields of the one row that sql finds, each as the text it must read as.
bool zeileGleich(benchmark::State &state, gb::Datenbank &db, const QString &was, const QString &sql,
                 const QVariantList &werte,
                 const std::vector<std::pair<const char *, QString>> &soll)
{
    gb::RowSet rs = db.SQLSelect(sql, werte);
    int zeilen = 0;
    for (; !rs.AfterLastRow(); rs.MoveNext(), ++zeilen) {
        for (const auto &[spalte, wert] : soll) {
            if (!BenchMain::Gleich(state, rs.Text(s(spalte)), wert, was + s(", ") + s(spalte)))
                return false;
        }
    }
    return BenchMain::Gleich(state, zeilen, 1, was);
}

// What a tabular import must leave: every row a model, and one of them (a maker, a place and a
// dealer new to the lists) with each of its fields as the file gave it.
bool tabelleGeprueft(benchmark::State &state, gb::Datenbank &db, int geschrieben)
{
    const int i = 4711;
    return BenchMain::Gleich(state, geschrieben, Zeilen, s("rows written"))
        && BenchMain::Gleich(state,
                             anzahl(db,
                                    s("select count(*) from Modelle where Textfeld like "
                                      "'Text %'")),
                             qint64(Zeilen), s("models imported"))
        && zeileGleich(state, db, s("model %1").arg(i),
                       s("select Baureihe, BetriebsNr, ArtikelNummer, Aufschrift, LieferNr,"
                         " Bauart, Gattung, Antrieb, Kategorie1, KaufDatum, KaufPreis,"
                         " AktuellerWert, KatalogPreis, VerkaufsPreis, Laenge, ModellGewicht,"
                         " Gewicht, Leistung, Anzahl,"
                         " case when Gesupert then 1 else 0 end as Gesupert,"
                         " ErstProduktJahr, LetztProduktJahr, Baujahr,"
                         " (select Wert from Vorgabewerte where ID = Hersteller) as Hersteller,"
                         " (select Wert from Vorgabewerte where ID = Epoche) as Epoche,"
                         " (select Wert from Vorgabewerte where ID = Ort) as Ort,"
                         " (select Wert from Vorgabewerte where ID = Haendler) as Haendler,"
                         " (select Wert from Vorgabewerte where ID = Lackierung) as Lackierung"
                         " from Modelle where Textfeld = ?"),
                       {s("Text %1").arg(i)},
                       {{"Baureihe", s("BR %1").arg(i)},
                        {"BetriebsNr", QString::number(i)},
                        {"ArtikelNummer", s("A%1").arg(i)},
                        {"Aufschrift", s("Aufschrift %1").arg(i)},
                        {"LieferNr", s("L-%1").arg(i)},
                        {"Bauart", s("Dampflok")},
                        {"Gattung", s("S 36.20")},
                        {"Antrieb", s("Zweizylinder")},
                        {"Kategorie1", s("Top")},
                        {"KaufDatum", s("1999-03-12 00:00:00")},
                        {"KaufPreis", s("8990")},
                        {"AktuellerWert", s("1250")},
                        {"KatalogPreis", s("9900")},
                        {"VerkaufsPreis", s("0")},
                        {"Laenge", s("24.5")},
                        {"ModellGewicht", s("0.5")},
                        {"Gewicht", s("110")},
                        {"Leistung", s("1620")},
                        {"Gesupert", s("1")},
                        {"Anzahl", s("1")},
                        {"ErstProduktJahr", s("1985")},
                        {"LetztProduktJahr", s("1990")},
                        {"Baujahr", s("1934")},
                        {"Hersteller", s("Hersteller %1").arg(i % 25)},
                        {"Epoche", s("IV")},
                        {"Ort", s("Vitrine %1").arg(i % 25)},
                        {"Haendler", s("Händler %1").arg(i % 25)},
                        {"Lackierung", s("grün")}});
}

void BM_Pruefen(benchmark::State &state)
{
    auto o = oeffne(state.range(0) != 0);
    if (!o) {
        state.SkipWithError("no server (GB_BENCH_PG)");
        return;
    }
    ImportVorschau::Vorschau v = vorschau();
    const qint64 vorher = anzahl(*o->db, s("select count(*) from Vorgabewerte"));
    Raten r;
    for (auto _ : state) {
        r.Start();
        const bool ok = ImportVorschau::Teste(GlobaleDaten::DB(), v, true, true, QString());
        r.Stop();
        if (!BenchMain::Pruefe(state, ok, s("check failed")))
            return;
    }
    // Every cell passed, no row matches a stored model, and the check wrote nothing.
    qsizetype falsch = 0;
    for (const QVector<bool> &zeile : std::as_const(v.fehler))
        falsch += zeile.count(true);
    if (BenchMain::Gleich(state, falsch, qsizetype(0), s("cells marked"))
        && BenchMain::Gleich(state, v.treffer.count(s("1")), qsizetype(0), s("rows matched"))
        && BenchMain::Gleich(state, anzahl(*o->db, s("select count(*) from Vorgabewerte")), vorher,
                             s("presets after the check")))
        r.Melde(state, "rows/s");
    aufraeumen(*o->db);
}

void BM_Importieren(benchmark::State &state)
{
    auto o = oeffne(state.range(0) != 0);
    if (!o) {
        state.SkipWithError("no server (GB_BENCH_PG)");
        return;
    }
    ImportVorschau::Vorschau v = vorschau();
    ImportVorschau::Teste(GlobaleDaten::DB(), v, false, true, QString());
    Raten r;
    for (auto _ : state) {
        r.Start();
        const ImportVorschau::Ergebnis e
            = ImportVorschau::Importiere(GlobaleDaten::DB(), v, false, QString(), {}, true);
        r.Stop();
        state.PauseTiming();
        const bool gut = BenchMain::Pruefe(state, e.ok, s("the import failed: ") + e.meldung)
            && tabelleGeprueft(state, *o->db, e.geschrieben);
        aufraeumen(*o->db);
        if (!gut)
            return;
        state.ResumeTiming();
    }
    r.Melde(state, "rows/s");
}

QByteArray austauschDatei()
{
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Gleisbuch><Liste>";
    for (int i = 0; i < Zeilen; ++i) {
        const QByteArray n = QByteArray::number(i);
        x += "<Zeile><Class>BR " + n + "</Class>\n<Number>" + n
            + "</Number>\n<ItemNumber>A" + n + "</ItemNumber>\n<Number>1</Number>\n"
            "<Length>24,5</Length>\n<Optimized>x</Optimized>\n<PurchasePrice>89,90</PurchasePrice>\n"
            "<PurchaseDate>12.03.1999</PurchaseDate>\n<FirstYear>1985</FirstYear>\n"
            "<Label>Aufschrift</Label>\n<Notice>4E6F74697A</Notice>\n"
            "<History><Zeile><Date>01.02.2000</Date>\n<Title>Gekauft</Title>\n"
            "<Text>626569204DFC6C6C6572</Text>\n</Zeile>\n</History>\n"
            "<Functions><Zeile><Number>F0</Number>\n<Value>Licht</Value>\n</Zeile>\n</Functions>\n"
            "<LifeCycle><Zeile><Home>Bw Hamm</Home>\n<From>01.01.1950</From>\n</Zeile>\n"
            "</LifeCycle>\n</Zeile>\n";
    }
    x += "</Liste></Gleisbuch>";
    return x;
}

// The exchange file in the folder; empty when it cannot be written.
QString austauschPfad(const QTemporaryDir &dir)
{
    const QString pfad = dir.filePath(s("austausch.xml"));
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(austauschDatei()) >= 0 ? pfad : QString();
}

// What an exchange file's import must leave: every model with its entry, its function and its
// life-log entry, and one of them with each field as the file gave it.
bool austauschGeprueft(benchmark::State &state, gb::Datenbank &db, int geschrieben)
{
    if (!BenchMain::Gleich(state, geschrieben, Zeilen, s("models written")))
        return false;
    for (const char *tabelle : {"Modelle", "Historie", "Funktionen", "Lebenslauf"}) {
        if (!BenchMain::Gleich(state, anzahl(db, s("select count(*) from ") + s(tabelle)),
                               qint64(Zeilen), s("rows of ") + s(tabelle)))
            return false;
    }
    const int i = 4711;
    const QString id
        = db.SelectWert(s("select ID from Modelle where Baureihe = ?"), {s("BR %1").arg(i)})
              .toString();
    return zeileGleich(state, db, s("model %1").arg(i),
                       s("select ArtikelNummer, Laenge, case when Gesupert then 1 else 0 end"
                         " as Gesupert, KaufPreis, KaufDatum,"
                         " ErstProduktJahr, Aufschrift, NotizPlain from Modelle where ID = ?"),
                       {id},
                       {{"ArtikelNummer", s("A%1").arg(i)},
                        {"Laenge", s("24.5")},
                        {"Gesupert", s("1")},
                        {"KaufPreis", s("8990")},
                        {"KaufDatum", s("1999-03-12 00:00:00")},
                        {"ErstProduktJahr", s("1985")},
                        {"Aufschrift", s("Aufschrift")},
                        {"NotizPlain", s("Notiz")}})
        && zeileGleich(state, db, s("its history entry"),
                       s("select Datum, Titel, Textfeld from Historie where ModellID = ?"), {id},
                       {{"Datum", s("2000-02-01 00:00:00")},
                        {"Titel", s("Gekauft")},
                        {"Textfeld", s("bei Müller")}})
        && zeileGleich(state, db, s("its function"),
                       s("select Nummer, Wert from Funktionen where ModellID = ?"), {id},
                       {{"Nummer", s("F0")}, {"Wert", s("Licht")}})
        && zeileGleich(state, db, s("its life-log entry"),
                       s("select Dienststelle, VonDatum from Lebenslauf where ModellID = ?"), {id},
                       {{"Dienststelle", s("Bw Hamm")}, {"VonDatum", s("1950-01-01 00:00:00")}});
}

void BM_XmlPruefen(benchmark::State &state)
{
    LeereDatenbank l;
    const ImportXML::Datei d = ImportXML::Lies(austauschPfad(l.dir));
    if (!d.ok) {
        BenchMain::Fehler(state, s("file"));
        return;
    }
    Raten r;
    for (auto _ : state) {
        r.Start();
        const bool ok = ImportXML::Pruefung(GlobaleDaten::DB(), false, l.dir.path()).Teste(d).isEmpty();
        r.Stop();
        if (!BenchMain::Pruefe(state, ok, s("check failed")))
            return;
    }
    if (BenchMain::Gleich(state, anzahl(*l.db, s("select count(*) from Modelle")), qint64(0),
                          s("models after the check")))
        r.Melde(state, "models/s");
}

// The pass as the import window runs it, with "overwrite" off and on (the window's default):
// the file read while the models are written.
void BM_XmlImportieren(benchmark::State &state)
{
    LeereDatenbank l;
    const QString pfad = austauschPfad(l.dir);
    if (pfad.isEmpty()) {
        BenchMain::Fehler(state, s("file"));
        return;
    }
    Raten r;
    for (auto _ : state) {
        r.Start();
        const ImportXML::Ergebnis e = ImportXML::LiesUndImportiere(
            GlobaleDaten::DB(), pfad, state.range(0) != 0, l.dir.path());
        r.Stop();
        state.PauseTiming();
        const bool gut = BenchMain::Pruefe(state, e.gelesen, s("the file was not read"))
            && austauschGeprueft(state, *l.db, e.geschrieben);
        gb::Transaktion t(*l.db);
        for (const char *tab : {"Modelle", "Historie", "Funktionen", "Lebenslauf"})
            l.db->SQLExecute(s("delete from ") + s(tab));
        t.Commit();
        if (!gut)
            return;
        state.ResumeTiming();
    }
    r.Melde(state, "models/s");
}

// Reading the file alone: the part of a pass that the tree reader takes.
void BM_XmlLesen(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString pfad = austauschPfad(dir);
    Raten r;
    for (auto _ : state) {
        r.Start();
        const ImportXML::Datei d = ImportXML::Lies(pfad);
        r.Stop();
        if (!BenchMain::Pruefe(state,
                               d.ok && d.wurzel.kinder.size() == 1
                                   && d.wurzel.kinder[0].kinder.size() == Zeilen,
                               s("not every model read")))
            return;
    }
    r.Melde(state, "models/s");
}

// The anchor of the import pass: the very rows it writes (read back from a first import),
// inserted through the SQLite library's own calls in one transaction, table by table, with
// each value bound as stored, one row per statement and 64 (as the import writes them).
// Nothing is read, converted or looked up.
void BM_XmlAnker(benchmark::State &state)
{
    const auto n = std::size_t(state.range(0));
    LeereDatenbank l;
    if (!austauschGeprueft(state, *l.db,
                           ImportXML::LiesUndImportiere(GlobaleDaten::DB(), austauschPfad(l.dir),
                                                        false, l.dir.path())
                               .geschrieben))
        return;
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    l.db->Close();
    sqlite3 *h = nullptr;
    if (sqlite3_open_v2(l.dir.filePath(s("leer.rsd")).toUtf8().constData(), &h,
                        SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK) {
        BenchMain::Fehler(state, s("open"));
        sqlite3_close(h);
        return;
    }
    struct Tabelle
    {
        QByteArray name, insert, gruppe; // gruppe: one row's "(?,...)"
        int spalten = 0;
        std::vector<sqlite3_value *> werte;
    };
    std::vector<Tabelle> tabellen;
    for (const char *name : {"Modelle", "Historie", "Funktionen", "Lebenslauf"}) {
        Tabelle tab;
        tab.name = name;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(h, "select * from " + tab.name, -1, &st, nullptr);
        tab.spalten = sqlite3_column_count(st);
        QByteArray namen, marken;
        for (int i = 0; i < tab.spalten; ++i) {
            namen += (i ? "," : "") + QByteArray(sqlite3_column_name(st, i));
            marken += i ? ",?" : "?";
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < tab.spalten; ++i)
                tab.werte.push_back(sqlite3_value_dup(sqlite3_column_value(st, i)));
        }
        sqlite3_finalize(st);
        tab.gruppe = "(" + marken + ")";
        tab.insert = "insert into " + tab.name + " (" + namen + ") values " + tab.gruppe;
        tabellen.push_back(std::move(tab));
    }
    const auto leeren = [&] {
        sqlite3_exec(h, "begin", nullptr, nullptr, nullptr);
        for (const Tabelle &tab : tabellen)
            sqlite3_exec(h, "delete from " + tab.name, nullptr, nullptr, nullptr);
        sqlite3_exec(h, "commit", nullptr, nullptr, nullptr);
    };
    const auto zaehle = [&](const QByteArray &tabelle) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(h, "select count(*) from " + tabelle, -1, &st, nullptr);
        const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        return n;
    };
    leeren();
    Raten r;
    for (auto _ : state) {
        r.Start();
        bool ok = sqlite3_exec(h, "begin", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (const Tabelle &tab : tabellen) {
            const std::size_t spalten = std::size_t(tab.spalten);
            const std::size_t zeilen = tab.werte.size() / spalten;
            std::size_t z = 0;
            // Whole statements of n rows, then the rest one by one.
            for (const std::size_t je : {n, std::size_t(1)}) {
                QByteArray sql = tab.insert;
                for (std::size_t k = 1; k < je; ++k)
                    sql += "," + tab.gruppe;
                sqlite3_stmt *st = nullptr;
                ok = ok && sqlite3_prepare_v2(h, sql, -1, &st, nullptr) == SQLITE_OK;
                for (; ok && z + je <= zeilen; z += je) {
                    for (std::size_t w = 0; w < je * spalten; ++w)
                        sqlite3_bind_value(st, int(w) + 1, tab.werte[z * spalten + w]);
                    ok = sqlite3_step(st) == SQLITE_DONE;
                    sqlite3_reset(st);
                }
                sqlite3_finalize(st);
            }
        }
        ok = ok && sqlite3_exec(h, "commit", nullptr, nullptr, nullptr) == SQLITE_OK;
        r.Stop();
        state.PauseTiming();
        bool gut = BenchMain::Pruefe(state, ok, s("an insert failed"));
        for (const Tabelle &tab : tabellen)
            gut = gut
                && BenchMain::Gleich(state, zaehle(tab.name), Zeilen,
                                     s("rows of ") + QString::fromLatin1(tab.name));
        leeren();
        if (!gut)
            break;
        state.ResumeTiming();
    }
    r.Melde(state, "models/s");
    for (Tabelle &tab : tabellen) {
        for (sqlite3_value *v : tab.werte)
            sqlite3_value_free(v);
    }
    sqlite3_close(h);
}

} // namespace

// Times are wall times; "rows/s" and "models/s" are wall rates, "_cpu" the client process's.
BENCHMARK(BM_Pruefen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Importieren)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_XmlPruefen)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_XmlImportieren)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_XmlLesen)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_XmlAnker)
    ->Arg(1)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchMain::Laufe(argc, argv);
}
