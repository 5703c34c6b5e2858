// The database administration's file work on a 1 GB database, each beside a plain copy of the
// same file in the same run: the backup, the import of a database file, and the file-server
// copy-in and copy-out. The database is made once per run (a program database with 1 GB of
// picture-like bytes in a table of its own) in a temporary folder.
//
//   cmake -B build -DGB_BUILD_BENCH=ON && cmake --build build --target bench_dbverwaltung
//   build/bench/bench_dbverwaltung

#include "support/BenchMain.h"

#include "core/dbadmin/Datensicherung.h"
#include "core/dbadmin/ImportDB.h"
#include "core/dbadmin/ServerSemaphore.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Verbindungsdatei.h"
#include "core/schema/DBAnlegen.h"
#include "framework/Datenbank.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr int MegaBytes = 1024;

QTemporaryDir &ordner()
{
    static QTemporaryDir dir;
    return dir;
}

QString pfad(const char *name)
{
    return ordner().filePath(QString::fromUtf8(name));
}

// The 1 GB program database, made on first use.
const QString &grosseDatenbank()
{
    static const QString datei = [] {
        const QString p = pfad("Gross.rsd");
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(p, true);
        if (!DBAnlegen::DBAnlegen(db.get(), gb::DBTyp::SQLite))
            qFatal("schema not made");
        db->SQLExecute(QStringLiteral("CREATE TABLE Ballast (ID INTEGER PRIMARY KEY, Daten BLOB)"));
        QByteArray block(1 << 20, Qt::Uninitialized);
        QRandomGenerator zufall(22);
        gb::Transaktion tx(*db);
        for (int i = 0; i < MegaBytes; ++i) {
            zufall.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            db->SQLExecute(QStringLiteral("INSERT INTO Ballast (Daten) VALUES (?)"), {block});
        }
        if (!tx.Commit())
            qFatal("rows not written");
        db->Close();
        return p;
    }();
    return datei;
}

void meldungIstFehler(benchmark::State &state)
{
    Hooks::SetMessage(
        [&state](const QString &text, const QString &) { BenchMain::Fehler(state, text); });
}

// Whether the copy holds the bytes of the file it was made from.
bool gleicheBytes(benchmark::State &state, const QString &kopie, const QString &quelle)
{
    QFile a(kopie), b(quelle);
    bool gleich
        = a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.size() == b.size();
    while (gleich && !b.atEnd())
        gleich = a.read(1 << 20) == b.read(1 << 20);
    return BenchMain::Pruefe(state, gleich,
                             QStringLiteral("%1 does not hold the bytes of %2").arg(kopie, quelle));
}

qint64 ballast()
{
    return GlobaleDaten::OffeneDatenbank()
        ->SelectWert(QStringLiteral("SELECT COUNT(*) FROM Ballast"))
        .toLongLong();
}

void setzeBytes(benchmark::State &state)
{
    state.SetBytesProcessed(state.iterations() * QFileInfo(grosseDatenbank()).size());
}

void oeffneAlsGlobale(const QString &datei)
{
    GlobaleDaten::SetzeOffeneDatenbank(gb::Datenbank::OeffneSQLite(datei, false));
    GlobaleDaten::DatenbankPfad = datei;
    GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
}

void schliesseGlobale()
{
    if (GlobaleDaten::OffeneDatenbank())
        GlobaleDaten::OffeneDatenbank()->Close();
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
}

// The connection file of the preference folder names the local file.
void verbindungsdatei(const QString &lokal)
{
    GlobaleDaten::PrefOrdner = ordner().path();
    Verbindungsdatei::Felder f;
    f.typ = 3;
    f.pfad = lokal;
    QByteArray daten;
    Verbindungsdatei::Schreibe(f, daten);
    Verbindungsdatei::SchreibeDatei(ordner().filePath(QStringLiteral("Gleisbuch.ini")), daten);
}

// A plain copy; range(0): 1 made durable (as every file the program writes is), range(1): 1
// onto an existing file of the same size (as the import and the copy-in replace the database
// file, whose blocks are freed then), 0 onto a new one (as the backup and the copy-out).
void BM_KopieSchlicht(benchmark::State &state)
{
    const std::filesystem::path quelle = grosseDatenbank().toStdString();
    const std::filesystem::path ziel = pfad("Schlicht.rsd").toStdString();
    const bool sync = state.range(0) != 0;
    const bool ersetzen = state.range(1) != 0;
    const auto aufPlatte = [&] {
        const int fd = ::open(ziel.c_str(), O_RDONLY);
        ::fdatasync(fd);
        ::close(fd);
    };
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(ziel);
        // The file replaced is on the disk, as a database file is.
        if (ersetzen) {
            std::filesystem::copy_file(quelle, ziel);
            aufPlatte();
        }
        state.ResumeTiming();
        // Replacing a file frees its blocks, as the import and the copy-in do.
        std::filesystem::remove(ziel);
        std::filesystem::copy_file(quelle, ziel);
        if (sync)
            aufPlatte();
    }
    const bool gut = gleicheBytes(state, QString::fromStdString(ziel.string()), grosseDatenbank());
    std::filesystem::remove(ziel);
    if (gut)
        setzeBytes(state);
}

void BM_Datensicherung(benchmark::State &state)
{
    meldungIstFehler(state);
    oeffneAlsGlobale(grosseDatenbank());
    const QString sicherungen = pfad("sicherungen");
    QDir().mkpath(sicherungen);
    const QString ziel = QDir(sicherungen).filePath(QStringLiteral("Gross-2401010000.rsd"));
    for (auto _ : state) {
        const bool gesichert = Datensicherung::SichereDatei(ziel, 1);
        // A message has stopped the run already.
        if (state.error_occurred())
            break;
        state.PauseTiming();
        const bool gut = BenchMain::Pruefe(state, gesichert, QStringLiteral("backup failed"))
            && gleicheBytes(state, ziel, grosseDatenbank());
        QFile::remove(ziel);
        if (!gut)
            break;
        state.ResumeTiming();
    }
    schliesseGlobale();
    setzeBytes(state);
}

void BM_ImportDB(benchmark::State &state)
{
    meldungIstFehler(state);
    // The open database is as large as the chosen one.
    const QString offen = pfad("Offen.rsd");
    QFile::remove(offen);
    QFile::copy(grosseDatenbank(), offen);
    oeffneAlsGlobale(offen);
    verbindungsdatei(offen);
    Hooks::SetQuestion([](const QString &, const QString &, const QStringList &,
                          const QString &) { return 0; });
    Hooks::SetOpenFile([](const QString &, const QString &, const QString &, const QString &) {
        return grosseDatenbank();
    });
    for (auto _ : state) {
        // The open database lacks a row the chosen one has, so that only an import that took
        // the chosen file's rows passes.
        state.PauseTiming();
        GlobaleDaten::OffeneDatenbank()->SQLExecute(
            QStringLiteral("DELETE FROM Ballast WHERE ID = (SELECT MIN(ID) FROM Ballast)"));
        state.ResumeTiming();
        ImportDB::Importieren();
        if (state.error_occurred())
            break;
        state.PauseTiming();
        if (!BenchMain::Pruefe(state, GlobaleDaten::OffeneDatenbank() && !GlobaleDaten::ForceQuit,
                               QStringLiteral("import failed"))
            || !BenchMain::Gleich(state, ballast(), qint64(MegaBytes),
                                  QStringLiteral("rows of the chosen file in the open one")))
            break;
        state.ResumeTiming();
    }
    schliesseGlobale();
    setzeBytes(state);
}

// The local copy and the server copy of one database for the file-server benchmarks.
struct Server
{
    Server()
    {
        QDir().mkpath(serverOrdner);
        QFile::remove(lokal);
        QFile::copy(grosseDatenbank(), lokal);
        verbindungsdatei(lokal);
    }
    QString serverOrdner = pfad("server");
    QString lokal = pfad("Lokal.rsd");
    QString serverKopie = QDir(serverOrdner).filePath(QStringLiteral("Lokal.rsd"));
};

void setzeZeit(const QString &datei, const QDateTime &zeit)
{
    QFile f(datei);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(zeit, QFileDevice::FileModificationTime);
}

void BM_ServerKopieRein(benchmark::State &state)
{
    meldungIstFehler(state);
    Server s;
    // The same file as the plain copies read, so that both find it alike in the page cache.
    QFile::remove(s.serverKopie);
    if (::link(QFile::encodeName(grosseDatenbank()).constData(),
               QFile::encodeName(s.serverKopie).constData())
        != 0) {
        BenchMain::Fehler(state, QStringLiteral("no hard link"));
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        setzeZeit(s.lokal, QDateTime::currentDateTime().addSecs(-7200));
        setzeZeit(s.serverKopie, QDateTime::currentDateTime().addSecs(-3600));
        state.ResumeTiming();
        ServerSemaphore::DBAktualisieren(s.serverOrdner);
        if (state.error_occurred())
            break;
        state.PauseTiming();
        if (!BenchMain::Pruefe(state,
                               QFileInfo(s.lokal).lastModified()
                                   >= QDateTime::currentDateTime().addSecs(-60),
                               QStringLiteral("not copied in"))
            || !gleicheBytes(state, s.lokal, s.serverKopie))
            break;
        state.ResumeTiming();
    }
    setzeBytes(state);
}

void BM_ServerKopieRaus(benchmark::State &state)
{
    meldungIstFehler(state);
    Server s;
    for (auto _ : state) {
        const bool gesichert = ServerSemaphore::DBSichern(s.serverOrdner);
        if (state.error_occurred())
            break;
        state.PauseTiming();
        const bool gut = BenchMain::Pruefe(state, gesichert, QStringLiteral("copy-out failed"))
            && gleicheBytes(state, s.serverKopie, s.lokal);
        QFile::remove(s.serverKopie);
        if (!gut)
            break;
        state.ResumeTiming();
    }
    setzeBytes(state);
}

} // namespace

// The machine is shared: each figure is the median of three runs of two copies, and the plain
// copies run first and last.
#define GB_BENCH(fn)                                                                           \
    BENCHMARK(fn)                                                                              \
        ->Unit(benchmark::kMillisecond)                                                        \
        ->UseRealTime()                                                                        \
        ->Iterations(2)                                                                        \
        ->Repetitions(3)                                                                       \
        ->ReportAggregatesOnly(true)
GB_BENCH(BM_KopieSchlicht)->ArgNames({"sync", "ersetzen"})->ArgsProduct({{0, 1}, {0, 1}});
GB_BENCH(BM_Datensicherung);
GB_BENCH(BM_ImportDB);
GB_BENCH(BM_ServerKopieRein);
GB_BENCH(BM_ServerKopieRaus);
GB_BENCH(BM_KopieSchlicht)
    ->Name("BM_KopieSchlicht/nachher")
    ->ArgNames({"sync", "ersetzen"})
    ->ArgsProduct({{0, 1}, {0, 1}});

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchMain::Laufe(argc, argv);
}
