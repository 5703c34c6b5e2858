// The rescue of a damaged collection file, which the user waits for before a read-only run or
// a new database: the whole file read into a new one, beside the SQLite library's own copy of
// the same sound file into a new one (VACUUM INTO) in the same run. Collections of 100,000
// models with a picture each, of 10,000 with four and of 100,000 without pictures, each copy
// with one page overwritten as a failing disk leaves it:
//   0  a leaf of the model rows in the middle of the table: the library copies the models from
//      an image of the file whose tree is made whole over the other leaves, those of that page
//      rebuilt from the list's index;
//   1  a leaf of the main list's index: the rows and the other indexes are copied as they are,
//      that index made anew;
//   2  the models' root page: every leaf is found among the pages no tree reaches, and a tree
//      made over them.
// Every model comes back. The second anchor is the library's own copy of the sound file's
// models row by row (INSERT ... SELECT, its indexes kept as it goes): the least a rescue that
// has to write the models' table row by row can cost.
//
//   cmake -B build -DGB_BUILD_BENCH=ON && cmake --build build --target bench_rettung
//   build/bench/bench_rettung

#include "support/BenchMain.h"
#include "support/Sammlungen.h"

#include "core/rescue/Rettung.h"
#include "core/schema/DBSchema.h"
#include "framework/Datenbank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

const Sammlungen::Art *arten[]
    = {&Sammlungen::K100Eins, &Sammlungen::K10Vier, &Sammlungen::K100Ohne};

const char *schaeden[] = {"model_leaf", "list_index_leaf", "model_root"};

// The new file, of this process's own: several runs may share the folder.
QString ziel()
{
    return QDir(Sammlungen::Ordner())
        .filePath(QStringLiteral("gerettet-%1.rsd").arg(QCoreApplication::applicationPid()));
}

void entferne(const QString &datei)
{
    for (const char *rest : {"", "-journal"})
        QFile::remove(datei + QLatin1String(rest));
}

// The page that damage of that kind overwrites.
qint64 seiteFuer(gb::Datenbank &db, int schaden)
{
    const auto mitte = [&](const char *name) {
        return db
            .SelectWert(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = "
                                       "'leaf' ORDER BY pageno LIMIT 1 OFFSET (SELECT count(*) / "
                                       "2 FROM dbstat WHERE name = ? AND pagetype = 'leaf')"),
                        {QString::fromLatin1(name), QString::fromLatin1(name)})
            .toLongLong();
    };
    switch (schaden) {
    case 0:
        return mitte("Modelle");
    case 1:
        return mitte("ModelleListe");
    default:
        return db
            .SelectWert(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = ?"),
                        {QStringLiteral("Modelle")})
            .toLongLong();
    }
}

// The damaged copy of a collection.
QString kaputt(const Sammlungen::Art &art, int schaden)
{
    return QDir(Sammlungen::Ordner())
        .filePath(QStringLiteral("%1_kaputt_%2.rsd")
                      .arg(QString::fromLatin1(art.name), QString::fromLatin1(schaeden[schaden])));
}

// A copy of the collection with random bytes over the page of the damage, made once. Of the
// collections with pictures (gigabytes each) only one damaged copy is kept at a time.
QString beschaedigt(const Sammlungen::Art &art, int schaden)
{
    const QString quelle = Sammlungen::Datei(art);
    const QString kopie = kaputt(art, schaden);
    if (QFileInfo::exists(kopie))
        return kopie;
    for (const Sammlungen::Art *andere : arten)
        for (int s = 0;
             art.mitBildern > 0 && andere->mitBildern > 0 && s < int(std::size(schaeden)); ++s)
            QFile::remove(kaputt(*andere, s));
    const QString neu = kopie + QStringLiteral(".neu");
    QFile::remove(neu);
    if (!QFile::copy(quelle, neu))
        qFatal("no copy of the collection");
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(neu);
    const int groesse = db->SelectWert(QStringLiteral("PRAGMA page_size")).toInt();
    const qint64 seite = seiteFuer(*db, schaden);
    db->Close();
    QByteArray bytes(groesse, Qt::Uninitialized);
    QRandomGenerator zufall(67);
    zufall.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    QFile f(neu);
    if (seite < 2 || !f.open(QIODevice::ReadWrite) || !f.seek((seite - 1) * groesse)
        || f.write(bytes) != bytes.size())
        qFatal("the page was not overwritten");
    f.close();
    QFile::rename(neu, kopie);
    return kopie;
}

qint64 modelle(const QString &datei)
{
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(datei);
    const qint64 n = db->SelectWert(QStringLiteral("SELECT count(*) FROM Modelle")).toLongLong();
    db->Close();
    return n;
}

void BM_Rettung(benchmark::State &state)
{
    const Sammlungen::Art &art = *arten[state.range(0)];
    const QString kaputt = beschaedigt(art, int(state.range(1)));
    Rettung::Bericht b;
    for (auto _ : state) {
        state.PauseTiming();
        entferne(ziel());
        state.ResumeTiming();
        b = Rettung::Rette(kaputt, ziel(), nullptr, Rettung::Zweck::Kopie);
    }
    if (BenchMain::Pruefe(state, b.ok, b.fehler + QLatin1Char(' ') + b.details)
        && BenchMain::Gleich(state, b.modelle, qint64(art.modelle), QStringLiteral("models"))
        && BenchMain::Gleich(state, modelle(ziel()), qint64(art.modelle),
                             QStringLiteral("models in the file"))
        && BenchMain::Pruefe(state,
                             b.bilder >= qint64(art.mitBildern) * art.bilderJeModell * 9 / 10,
                             QStringLiteral("%1 pictures").arg(b.bilder)))
        state.SetBytesProcessed(state.iterations() * QFileInfo(kaputt).size());
    state.SetLabel(
        QStringLiteral("%1 %2")
            .arg(QString::fromLatin1(art.name), QString::fromLatin1(schaeden[state.range(1)]))
            .toStdString());
    entferne(ziel());
}

// The end of an anchor's runs: the copy holds every model, and it goes.
void ende(benchmark::State &state, const Sammlungen::Art &art, const QString &quelle)
{
    if (BenchMain::Gleich(state, modelle(ziel()), qint64(art.modelle), QStringLiteral("models")))
        state.SetBytesProcessed(state.iterations() * QFileInfo(quelle).size());
    state.SetLabel(art.name);
    entferne(ziel());
}

// The library's own copy of the sound file, which reads every page and writes a new file: what
// a rescue of its reading row by row is measured against.
void BM_VacuumInto(benchmark::State &state)
{
    const Sammlungen::Art &art = *arten[state.range(0)];
    const QString quelle = Sammlungen::Datei(art);
    for (auto _ : state) {
        state.PauseTiming();
        entferne(ziel());
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(quelle);
        state.ResumeTiming();
        db->SQLExecute(QStringLiteral("VACUUM INTO ?"), {ziel()});
        state.PauseTiming();
        db->Close();
        state.ResumeTiming();
    }
    ende(state, art, quelle);
}

// The library's own copy of the sound file's models row by row into a new file with the
// program's tables and indexes: each row read and written again, each index kept as it goes.
void BM_ZeilenweiseKopie(benchmark::State &state)
{
    const Sammlungen::Art &art = *arten[state.range(0)];
    const QString quelle = Sammlungen::Datei(art);
    for (auto _ : state) {
        state.PauseTiming();
        entferne(ziel());
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(ziel(), true);
        db->SQLExecute(QStringLiteral("PRAGMA synchronous = OFF"));
        for (const QString &sql : DBSchema::ErstellungsAnweisungen(gb::DBTyp::SQLite))
            db->SQLExecute(sql);
        gb::HaengeLesendAn(*db, QStringLiteral("quelle"), quelle);
        state.ResumeTiming();
        {
            gb::Transaktion tx(*db);
            // The condition keeps the library from copying the records as they are.
            db->SQLExecute(QStringLiteral("INSERT INTO main.Modelle SELECT * FROM quelle.Modelle "
                                          "WHERE rowid IS NOT NULL"));
            if (!tx.Commit())
                qFatal("not committed");
        }
        state.PauseTiming();
        gb::Abhaengen(*db, QStringLiteral("quelle"));
        db->Close();
        state.ResumeTiming();
    }
    ende(state, art, quelle);
}

} // namespace

// The machine is shared: each figure is the median of three runs, the library's copy first and
// last. The time of the process's CPU, since the rescue judges its rows on several threads.
#define GB_BENCH(fn)                                                                               \
    BENCHMARK(fn)                                                                                  \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime()                                                                            \
        ->MeasureProcessCPUTime()                                                                  \
        ->Iterations(1)                                                                            \
        ->Repetitions(3)                                                                           \
        ->ReportAggregatesOnly(true)
GB_BENCH(BM_VacuumInto)->DenseRange(0, 2);
GB_BENCH(BM_ZeilenweiseKopie)->DenseRange(0, 2);
GB_BENCH(BM_Rettung)->ArgsProduct({{0, 1, 2}, {0, 1, 2}});
GB_BENCH(BM_VacuumInto)->Name("BM_VacuumInto/nachher")->DenseRange(0, 2);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchMain::Laufe(argc, argv);
}
