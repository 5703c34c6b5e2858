// The phone exchange through a client on the loopback, on SQLite and (with GB_TEST_PGHOST,
// GB_TEST_PGPORT, GB_TEST_PGUSER set, as scripts/with-postgres does) on PostgreSQL: 1,000 models
// with four 1600 x 1200 pictures, 5,000 history and 2,000 life-log entries fetched, sent back
// and fetched again (the counts and contents are checked; a difference ends the benchmark with
// an error). Goals: 1,000 models sent in 10 s with pictures, under 1 s without; received in 2 s
// without pictures (BM_ModelleEmpfangen, on both kinds). The sync file export and import of
// 10,000 models report the peak memory of the process (goal under 300 MB). On a server,
// BM_ModelleEmpfangen sends once more, untimed, through a relay that counts the statements and
// round trips of the receive (counters statements, round_trips, prepared).
//
//   build/bench/bench_sync [--benchmark_filter=...]

#include "support/BenchMain.h"
#include "support/ModellFabrik.h"
#include "support/PgZaehler.h"
#include "support/PngBoden.h"
#include "support/Steckbriefe.h"
#include "support/SyncKlient.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"
#include "core/sync/SyncDatei.h"
#include "core/sync/SyncFreigaben.h"
#include "core/sync/SyncServer.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <atomic>
#include <thread>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <sys/resource.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

QByteArray foto(QColor farbe)
{
    QImage bild(1600, 1200, QImage::Format_RGB32);
    QPainter p(&bild);
    QLinearGradient g(0, 0, 1600, 1200);
    g.setColorAt(0, farbe);
    g.setColorAt(1, Qt::white);
    p.fillRect(bild.rect(), g);
    p.end();
    QByteArray daten;
    QBuffer b(&daten);
    b.open(QIODevice::WriteOnly);
    bild.save(&b, "JPEG", 85);
    return daten;
}

struct Bestand
{
    std::unique_ptr<QTemporaryDir> dir;
    gb::DatenbankPtr db;
    std::unique_ptr<Voreinstellungen> vor;
};

gb::DatenbankPtr oeffne(int typ, const QString &name, QTemporaryDir &dir)
{
    if (typ == gb::DBTyp::SQLite)
        return gb::Datenbank::OeffneSQLite(dir.filePath(name + s(".rsd")), true);
    const QString host = qEnvironmentVariable("GB_TEST_PGHOST");
    if (host.isEmpty())
        return nullptr;
    const int port = qEnvironmentVariableIntValue("GB_TEST_PGPORT") ?: 5432;
    const QString user = qEnvironmentVariable("GB_TEST_PGUSER");
    {
        auto v = gb::Datenbank::OeffnePostgreSQL(s("postgres"), host, port, user, {});
        v->TryExecute(s("DROP DATABASE IF EXISTS ") + name);
        v->SQLExecute(s("CREATE DATABASE ") + name);
    }
    return gb::Datenbank::OeffnePostgreSQL(name, host, port, user, {});
}

void alsProgramm(Bestand &b, int typ)
{
    GlobaleDaten::SetzeOffeneDatenbank(b.db);
    GlobaleDaten::DatenbankTyp = typ;
    GlobaleDaten::VorEin = nullptr;
    b.vor = std::make_unique<Voreinstellungen>(false);
    GlobaleDaten::VorEin = b.vor.get();
    Hilfsroutinen::LadeUniqueID(GlobaleDaten::DB(), true);
}

// 1,000 models with four pictures changed in 2020 (the models in 2024), 5,000 history and
// 2,000 life-log entries.
std::map<int, Bestand> &bestaende()
{
    static std::map<int, Bestand> alle;
    return alle;
}

std::map<std::pair<int, std::string>, Bestand> &eigeneBestaende()
{
    static std::map<std::pair<int, std::string>, Bestand> alle;
    return alle;
}

Bestand &bestand(int typ)
{
    Bestand &b = bestaende()[typ];
    if (!b.db) {
        b.dir = std::make_unique<QTemporaryDir>();
        b.db = oeffne(typ, s("gb_bench_sync"), *b.dir);
        if (!b.db)
            return b;
        DBSchema::Erstelle(b.db.get(), typ);
        Hilfsroutinen::ErzeugeIDSequenz(*b.db);
        ModellFabrik f(*b.db);
        const QStringList ids = f.VieleModelle(1000);
        const QColor farben[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow};
        QByteArray bilder[4];
        for (int n = 0; n < 4; ++n)
            bilder[n] = foto(farben[n]);
        gb::Transaktion t(*b.db);
        for (const QString &id : ids) {
            for (int n = 1; n <= 4; ++n)
                b.db->SQLExecute(s("update Modelle set Bild%1JPEG = ?, Bild%1Geaendert = ?, "
                                   "Geaendert = ? where ID = ?")
                                     .arg(n),
                                 {f.Bild(bilder[n - 1]), ModellFabrik::Datum(2020, 1, 1),
                                  ModellFabrik::Datum(2024, 6, 1), id});
        }
        for (int i = 0; i < 5000; ++i)
            f.Historie(ids.at(i % 1000), {{s("Titel"), s("Eintrag %1").arg(i)},
                                          {s("Textfeld"), s("Text %1").arg(i)}});
        for (int i = 0; i < 2000; ++i)
            f.Leben(ids.at(i % 1000), {{s("Dienststelle"), s("Bw %1").arg(i)}});
        t.Commit();
    }
    alsProgramm(b, typ);
    return b;
}

// A database of its own per kind and name, with the program's tables, made on first use (neu
// then set); none without a server, and the benchmark says so.
Bestand *eigenerBestand(benchmark::State &state, int typ, const char *name, bool &neu)
{
    Bestand &b = eigeneBestaende()[{typ, name}];
    neu = false;
    if (!b.db) {
        b.dir = std::make_unique<QTemporaryDir>();
        b.db = oeffne(typ, s(name), *b.dir);
        if (!b.db) {
            state.SkipWithError("no PostgreSQL server (GB_TEST_PGHOST)");
            return nullptr;
        }
        DBSchema::Erstelle(b.db.get(), typ);
        Hilfsroutinen::ErzeugeIDSequenz(*b.db);
        neu = true;
    }
    return &b;
}

struct Server
{
    // The client on the loopback is approved like a phone, in a preference folder of its own.
    Server()
    {
        if (GlobaleDaten::PrefOrdner.isEmpty())
            GlobaleDaten::PrefOrdner = ordner.path();
        QString fehler;
        if (!SyncFreigaben::Genehmige(s("127.0.0.1"), fehler))
            qFatal("the loopback phone not approved: %s", qPrintable(fehler));
        SyncServer::Instanz().Starte([] { return QList {QHostAddress(QHostAddress::LocalHost)}; },
                                     0, GlobaleDaten::ProgrammQuelle());
    }
    ~Server()
    {
        SyncServer::Instanz().Stoppe();
        SyncFreigaben::Entferne(s("127.0.0.1"));
        if (GlobaleDaten::PrefOrdner == ordner.path())
            GlobaleDaten::PrefOrdner.clear();
    }
    quint16 Port() const { return SyncServer::Instanz().Port(); }
    QTemporaryDir ordner;
};

// A phone on a thread of its own with blocking reads, so that the server's event loop runs
// freely on this thread meanwhile: the tests' client shares the thread with the server and lets
// it run only every 10 ms, which a transfer of megabytes would time instead of the server. The
// requests go out in turn on one connection, as a phone sends them; the answers' bodies come
// back in their order (an empty one where none came).
class Telefon
{
public:
    explicit Telefon(quint16 port)
        : m_port(port)
    {
    }

    void Befehl(const QString &name, const QString &parameter = QString())
    {
        m_rumpfe << QStringLiteral("<MML><ShortMessage><%1>%2</%1></MML>").arg(name, parameter);
    }
    void Beginne(const QString &abgleich)
    {
        Befehl(QStringLiteral("TesteVerbindung"));
        Befehl(QStringLiteral("GlobalReset"));
        Befehl(QStringLiteral("AbgleichZeit"), abgleich);
    }
    // A long command in pieces of 1 MB.
    void Lang(const QString &name, const QString &parameter)
    {
        m_rumpfe << QStringLiteral("<MML><Start></MML>");
        const QString befehl = QStringLiteral("<%1>%2</%1>").arg(name, parameter);
        for (qsizetype i = 0; i < befehl.size(); i += 1 << 20)
            m_rumpfe << QStringLiteral("<MML><Content>") + befehl.mid(i, 1 << 20)
                    + QStringLiteral("</MML>");
        m_rumpfe << QStringLiteral("<MML><Finish></MML>");
    }

    // Sends everything, running this thread's events until the last answer is in.
    QStringList Sende()
    {
        QStringList antworten;
        std::atomic<bool> fertig {false};
        std::thread faden([&] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress(QHostAddress::LocalHost), m_port);
            if (socket.waitForConnected(60000)) {
                QByteArray eingang;
                int nummer = 0;
                for (const QString &r : std::as_const(m_rumpfe)) {
                    const QByteArray daten = r.toUtf8();
                    socket.write("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Request: "
                                 + QByteArray::number(++nummer) + "\r\nContent-Length: "
                                 + QByteArray::number(daten.size()) + "\r\n\r\n" + daten);
                    QString antwort;
                    for (;;) {
                        const qsizetype ende = eingang.indexOf("\r\n\r\n");
                        const qsizetype cl = eingang.indexOf("Content-Length: ");
                        if (ende >= 0 && cl >= 0 && cl < ende) {
                            const qint64 laenge =
                                eingang.mid(cl + 16, eingang.indexOf('\r', cl) - cl - 16)
                                    .toLongLong();
                            if (eingang.size() - ende - 4 >= laenge) {
                                antwort = QString::fromUtf8(eingang.mid(ende + 4, laenge));
                                eingang.remove(0, ende + 4 + laenge);
                                break;
                            }
                        }
                        if (!socket.waitForReadyRead(60000))
                            break;
                        eingang += socket.readAll();
                    }
                    antworten << antwort;
                }
            }
            fertig = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
        });
        while (!fertig)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        faden.join();
        m_rumpfe.clear();
        return antworten;
    }

private:
    quint16 m_port;
    QStringList m_rumpfe;
};

QStringList holeFlach(SyncKlient &k, const char *tabelle)
{
    const QString inhalt = SyncKlient::MMLInhalt(k.Befehl(s("Get") + s(tabelle)));
    return inhalt.isEmpty() ? QStringList() : inhalt.split(s("<Zeile>"));
}

// range(0): kind; range(1): 1 pictures in full, 0 pictures unchanged.
void BM_ModelleSenden(benchmark::State &state)
{
    const int typ = int(state.range(0));
    if (!bestand(typ).db) {
        state.SkipWithError("no PostgreSQL server (GB_TEST_PGHOST)");
        return;
    }
    const bool bilder = state.range(1) == 1;
    Server server;
    SyncKlient k(server.Port());
    for (auto _ : state) {
        k.Beginne(s("2024-01-01 00:00:00 +0000"), bilder);
        const QStringList zeilen = k.HoleAlle(s("Modelle"));
        state.PauseTiming();
        // Every model, with its four pictures when they go out in full and none otherwise.
        qsizetype mitBildern = 0;
        for (const QString &z : zeilen)
            mitBildern += z.split(s("<Spalte>")).filter(QRegularExpression(s("^/9j/"))).size() == 4;
        if (!BenchMain::Gleich(state, zeilen.size(), qsizetype(1000), s("models"))
            || !BenchMain::Gleich(state, mitBildern, bilder ? qsizetype(1000) : qsizetype(0),
                                  s("models with their four pictures")))
            return;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ModelleSenden)
    ->Args({gb::DBTyp::SQLite, 0})
    ->Args({gb::DBTyp::SQLite, 1})
    ->Args({gb::DBTyp::PostgreSQL, 0})
    ->Args({gb::DBTyp::PostgreSQL, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A phone sends 1,000 models (pictures unchanged): SetModelle alone, timed from the time
// exchange to the answer (goal on PostgreSQL: 2 s). The rows are those fetched before, so every
// row updates a stored model; they are fetched again at the end and must come back unchanged.
void BM_ModelleEmpfangen(benchmark::State &state)
{
    const int typ = int(state.range(0));
    if (!bestand(typ).db) {
        state.SkipWithError("no PostgreSQL server (GB_TEST_PGHOST)");
        return;
    }
    Server server;
    SyncKlient k(server.Port());
    const QString seit = s("2023-01-01 00:00:00 +0000");
    k.Beginne(seit);
    const QStringList modelle = k.HoleAlle(s("Modelle"));
    if (!BenchMain::Gleich(state, modelle.size(), qsizetype(1000), s("models fetched")))
        return;
    const QString alle = modelle.join(s("<Zeile>"));
    const auto empfange = [&] {
        Telefon telefon(server.Port());
        telefon.Beginne(seit);
        telefon.Lang(s("SetModelle"), alle);
        const QStringList antworten = telefon.Sende();
        return !antworten.isEmpty() && antworten.last() == s("<MML><SetModelleOK></MML>");
    };
    for (auto _ : state) {
        if (!BenchMain::Pruefe(state, empfange(), s("SetModelle was refused")))
            return;
    }
    if (typ == gb::DBTyp::PostgreSQL) {
        PgZaehler zaehler(qEnvironmentVariable("GB_TEST_PGHOST"),
                          qEnvironmentVariableIntValue("GB_TEST_PGPORT") ?: 5432);
        Bestand gezaehlt;
        gezaehlt.db = gb::Datenbank::OeffnePostgreSQL(s("gb_bench_sync"), s("127.0.0.1"),
                                                      zaehler.Port(),
                                                      qEnvironmentVariable("GB_TEST_PGUSER"), {});
        alsProgramm(gezaehlt, typ);
        // Only the receive: the exchange's start goes before the count.
        k.Beginne(seit);
        zaehler.Zuruecksetzen();
        const bool ok = k.Lang(s("SetModelle"), alle, 1 << 20) == s("<MML><SetModelleOK></MML>");
        const PgZaehler::Stand z = zaehler.Zaehler();
        alsProgramm(bestand(typ), typ);
        if (!BenchMain::Pruefe(state, ok, s("SetModelle through the relay was refused")))
            return;
        state.counters["statements"] = double(z.anweisungen);
        state.counters["round_trips"] = double(z.runden);
        state.counters["prepared"] = double(z.vorbereitet);
    }
    k.Beginne(seit);
    QStringList wieder = k.HoleAlle(s("Modelle"));
    QStringList a = modelle;
    a.sort();
    wieder.sort();
    if (!BenchMain::Pruefe(state, wieder == a, s("the models came back changed, lost or doubled")))
        return;
    state.counters["models/s"] = benchmark::Counter(1000.0 * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
// Wall time; the CPU column is the whole process's (phone and server share it).
BENCHMARK(BM_ModelleEmpfangen)
    ->Arg(gb::DBTyp::SQLite)
    ->Arg(gb::DBTyp::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// A phone sends 64 models, each with a new camera-like 1600 x 1200 photograph as its first
// picture, 16 models to a command (a long command takes at most 16 MB): SetModelle alone, timed;
// every picture is decoded and stored in both encodings on every core ahead of its row. Goal as
// for the imports: per picture within 1.3 x the one-picture floor over the cores. The floor (the
// fastest of three on one thread) and the parallel floor (as many pictures on as many threads as
// there are cores) are measured after each iteration, as in bench_bilderimport, whose counters
// these are. Before each iteration, outside the timing, the stored pictures are cleared
// (stored:0) or each model is given a photograph of its own in full (stored:1: the phone's
// photograph replaces the one the desktop keeps); after it every model must hold the phone's
// picture, in its size.
void BM_BilderEmpfangen(benchmark::State &state)
{
    constexpr int Anzahl = 64;
    const int typ = int(state.range(0));
    const bool gespeichert = state.range(1) != 0;
    bool neu = false;
    Bestand *bp = eigenerBestand(state, typ, "gb_bench_sync_bilder", neu);
    if (!bp)
        return;
    Bestand &b = *bp;
    if (neu) {
        ModellFabrik f(*b.db);
        const QStringList ids = f.VieleModelle(Anzahl);
        QByteArray fotos[4];
        for (int v = 0; v < 4; ++v) {
            QBuffer puffer(&fotos[v]);
            puffer.open(QIODevice::WriteOnly);
            Steckbriefe::Foto(v + 1).save(&puffer, "JPEG");
        }
        gb::Transaktion t(*b.db);
        for (int i = 0; i < Anzahl; ++i)
            b.db->SQLExecute(s("update Modelle set Bild1JPEG = ?, Bild1Geaendert = ?, "
                               "Geaendert = ? where ID = ?"),
                             {f.Bild(fotos[i % 4]), ModellFabrik::Datum(2024, 1, 1),
                              ModellFabrik::Datum(2024, 6, 1), ids.at(i)});
        t.Commit();
    }
    alsProgramm(b, typ);
    Server server;
    SyncKlient k(server.Port());
    const QString seit = s("2023-01-01 00:00:00 +0000");
    // With a reset the pictures go out in full, as a new phone gets them.
    k.Beginne(seit, true);
    const QStringList modelle = k.HoleAlle(s("Modelle"));
    if (!BenchMain::Gleich(state, modelle.size(), qsizetype(Anzahl), s("models fetched")))
        return;
    // The desktop sends a phone its pictures small; the phone sends back the photographs it
    // took: each row's picture becomes one of four camera-like photographs in full.
    QString fotos[4];
    for (int v = 0; v < 4; ++v) {
        QByteArray jpeg;
        QBuffer puffer(&jpeg);
        puffer.open(QIODevice::WriteOnly);
        Steckbriefe::Foto(v + 1).save(&puffer, "JPEG");
        fotos[v] = QString::fromLatin1(jpeg.toBase64());
    }
    QStringList zeilen;
    int ersetzt = 0;
    for (int i = 0; i < Anzahl; ++i) {
        QStringList felder = modelle.at(i).split(s("<Spalte>"));
        for (QString &f : felder) {
            if (f.startsWith(s("/9j/"))) { // a JPEG's first bytes in base64
                f = fotos[i % 4];
                ++ersetzt;
            }
        }
        zeilen << felder.join(s("<Spalte>"));
    }
    if (!BenchMain::Gleich(state, ersetzt, Anzahl, s("fetched rows with their picture")))
        return;
    // A long command takes at most 16 MB: the phone sends its photographs 16 models at a time.
    QStringList stapel;
    for (int i = 0; i < Anzahl; i += 16)
        stapel << zeilen.mid(i, 16).join(s("<Zeile>"));
    const QImage bild = Steckbriefe::Foto(1);
    const int kerne = QThread::idealThreadCount();
    bool bodenGut = true;
    std::vector<double> ms, cpu, boden, parallel, verhaeltnis;
    // The desktop's own photograph: another than the phone's, and larger, so that a picture
    // left unreplaced shows in the check after the iteration.
    std::optional<Hilfsroutinen::BildKodiert> alt;
    if (gespeichert)
        alt = Hilfsroutinen::KodiereBild(Steckbriefe::Foto(5, QSize(1800, 1350)), true);
    const auto leere = [&] {
        gb::RowSet rs = b.db->SQLSelect(s("select ID from Modelle"));
        if (!alt) {
            Hilfsroutinen::BildLoeschen(GlobaleDaten::DB(), rs, s("Modelle"),
                                        QStringList {s("Bild1")}, false);
            return;
        }
        gb::Transaktion t(*b.db);
        for (; !rs.AfterLastRow(); rs.MoveNext())
            Hilfsroutinen::BildErsetzen(GlobaleDaten::DB(), s("Modelle"), rs.Text(s("ID")),
                                        s("Bild1"), *alt, {});
        t.Commit();
    };
    for (auto _ : state) {
        state.PauseTiming();
        leere();
        Telefon telefon(server.Port());
        telefon.Beginne(seit);
        for (const QString &teil : std::as_const(stapel))
            telefon.Lang(s("SetModelle"), teil);
        timespec c0 {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
        QElapsedTimer uhr;
        uhr.start();
        state.ResumeTiming();
        const QStringList antworten = telefon.Sende();
        const bool ok = antworten.size() >= 3 + stapel.size()
            && antworten.count(s("<MML><SetModelleOK></MML>")) == stapel.size();
        state.PauseTiming();
        ms.push_back(double(uhr.nsecsElapsed()) / 1e6);
        timespec c1 {};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
        cpu.push_back(double(c1.tv_sec - c0.tv_sec) * 1e3 + double(c1.tv_nsec - c0.tv_nsec) / 1e6);
        state.SetIterationTime(ms.back() / 1e3);
        if (!BenchMain::Pruefe(state, ok, s("SetModelle was refused")))
            return;
        int gross = 0;
        gb::RowSet rs = b.db->SQLSelect(s("select * from Modelle"));
        for (; !rs.AfterLastRow(); rs.MoveNext())
            gross += Hilfsroutinen::BildLaden(rs, s("Bild1"), false).size() == bild.size();
        rs.Close();
        if (!BenchMain::Gleich(state, gross, Anzahl, s("pictures stored")))
            return;
        boden.push_back(PngBoden::Schnellste(bild, bodenGut));
        parallel.push_back(PngBoden::Parallel(bild, Anzahl, kerne, bodenGut));
        verhaeltnis.push_back(ms.back() / Anzahl / (boden.back() / kerne));
        state.ResumeTiming();
    }
    if (!BenchMain::Pruefe(state, bodenGut, s("the floor's PNG does not read back")))
        return;
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["per_picture_ms"] = median(ms) / Anzahl;
    state.counters["floor_ms"] = median(boden);
    state.counters["cores"] = kerne;
    state.counters["ratio"] = median(verhaeltnis);
    state.counters["parallel_floor_ms"] = median(parallel);
    state.counters["parallel_floor_ratio"] = median(parallel) / (median(boden) / kerne);
    state.counters["ratio_to_parallel_floor"] = median(ms) / Anzahl / median(parallel);
    state.counters["cpu_per_picture_ms"] = median(cpu) / Anzahl;
    state.counters["cpu_ratio"] = median(cpu) / Anzahl / median(boden);
}
BENCHMARK(BM_BilderEmpfangen)
    ->ArgNames({"", "stored"})
    ->Args({gb::DBTyp::SQLite, 0})
    ->Args({gb::DBTyp::PostgreSQL, 0})
    ->Args({gb::DBTyp::SQLite, 1})
    ->Args({gb::DBTyp::PostgreSQL, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

// The models, history and life log fetched, sent back (pictures unchanged) and fetched again.
void BM_HinUndZurueck(benchmark::State &state)
{
    const int typ = int(state.range(0));
    if (!bestand(typ).db) {
        state.SkipWithError("no PostgreSQL server (GB_TEST_PGHOST)");
        return;
    }
    Server server;
    SyncKlient k(server.Port());
    const QString seit = s("2023-01-01 00:00:00 +0000");
    k.Beginne(seit);
    const QStringList modelle = k.HoleAlle(s("Modelle"));
    const QStringList historie = holeFlach(k, "Historie");
    const QStringList leben = k.HoleAlle(s("Lebenslauf"));
    if (!BenchMain::Gleich(state, modelle.size(), qsizetype(1000), s("models fetched"))
        || !BenchMain::Gleich(state, historie.size(), qsizetype(5000), s("history entries fetched"))
        || !BenchMain::Gleich(state, leben.size(), qsizetype(2000), s("life-log entries fetched")))
        return;
    for (auto _ : state) {
        k.Beginne(seit);
        if (k.Lang(s("SetModelle"), modelle.join(s("<Zeile>")), 1 << 20)
                != s("<MML><SetModelleOK></MML>")
            || k.Lang(s("SetHistorie"), historie.join(s("<Zeile>")), 1 << 20)
                != s("<MML><SetHistorieOK></MML>")
            || k.Lang(s("SetLebenslauf"), leben.join(s("<Zeile>")), 1 << 20)
                != s("<MML><SetLebenslaufOK></MML>")) {
            BenchMain::Fehler(state, s("a set command was refused"));
            return;
        }
    }
    // A new exchange: the rows stamped by the last one go out again.
    k.Beginne(seit);
    QStringList wieder = k.HoleAlle(s("Modelle"));
    QStringList a = modelle;
    a.sort();
    wieder.sort();
    BenchMain::Pruefe(state,
                      wieder == a && holeFlach(k, "Historie").size() == 5000
                          && k.HoleAlle(s("Lebenslauf")).size() == 2000,
                      s("the rows came back changed, lost or doubled"));
}
BENCHMARK(BM_HinUndZurueck)
    ->Arg(gb::DBTyp::SQLite)
    ->Arg(gb::DBTyp::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The models a sync file holds: the rows of its model table, which "<Zeile>" separates.
qsizetype modelleImFile(const QByteArray &inhalt)
{
    const QByteArray anfang = "<ModelleTabelle>";
    const qsizetype a = inhalt.indexOf(anfang);
    const qsizetype e = inhalt.indexOf("</ModelleTabelle>", a);
    if (a < 0 || e < 0)
        return -1;
    const QByteArray tabelle = inhalt.mid(a + anfang.size(), e - a - anfang.size());
    return tabelle.isEmpty() ? 0 : tabelle.count("<Zeile>") + 1;
}

// The sync file of 10,000 models (no pictures) written and read back; peak memory reported.
void BM_DateiZehntausend(benchmark::State &state)
{
    const int typ = int(state.range(0));
    bool neu = false;
    Bestand *bp = eigenerBestand(state, typ, "gb_bench_sync_datei", neu);
    if (!bp)
        return;
    Bestand &b = *bp;
    if (neu)
        ModellFabrik(*b.db).VieleModelle(10000);
    alsProgramm(b, typ);
    const QString pfad = b.dir->filePath(s("Export.mml"));
    for (auto _ : state) {
        if (!BenchMain::Pruefe(state, SyncDatei::Exportiere(*b.db, pfad, false),
                               s("export failed")))
            return;
        state.PauseTiming();
        QFile datei(pfad);
        const qsizetype imFile
            = datei.open(QIODevice::ReadOnly) ? modelleImFile(datei.readAll()) : -1;
        state.ResumeTiming();
        if (!BenchMain::Pruefe(state, SyncDatei::SyncImport(*b.db, pfad), s("import failed")))
            return;
        // Every model went into the file, and came back onto itself.
        state.PauseTiming();
        if (!BenchMain::Gleich(state, imFile, qsizetype(10000), s("models in the file"))
            || !BenchMain::Gleich(state,
                                  b.db->SelectWert(s("select count(*) from Modelle")).toInt(),
                                  10000, s("models after the import")))
            return;
        state.ResumeTiming();
    }
    rusage r {};
    getrusage(RUSAGE_SELF, &r);
    state.counters["peak_MB"] = double(r.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_DateiZehntausend)
    ->Arg(gb::DBTyp::SQLite)
    ->Arg(gb::DBTyp::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    BenchMain::OffscreenOhneAnzeige();
    QApplication app(argc, argv);
    const int status = BenchMain::Laufe(argc, argv);
    // The collections' connections close, and their files go, while the application is alive.
    GlobaleDaten::VorEin = nullptr;
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    bestaende().clear();
    eigeneBestaende().clear();
    return status;
}
