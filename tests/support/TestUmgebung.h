#pragma once

#include "framework/Datenbank.h"

#include <QColor>
#include <QDateTime>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>

// Shared fixtures for the tests: scripted answers for the dialog hooks, a fixed clock, fresh
// databases of either kind and a private preference folder.
namespace TestUmgebung {

// Installs the scripted hooks and an in-memory credential store. Called once by main().
void Installiere();

// What the program showed and asked since the last Zuruecksetzen().
struct Protokoll
{
    QStringList meldungen;   // message boxes
    QStringList details; // their details, one for each (empty where it had none)
    QStringList fragen;      // questions
    QStringList erklaerungen; // their explanations
    QStringList frageDetails; // their details, one for each
    QStringList dateiDialoge; // file and folder dialog titles
    QStringList farbDialoge; // colour picker prompts
    int quitAnfragen = 0;
};
Protokoll &Gesehen();

// Queued answers; an empty queue answers "cancel" / no file.
void AntworteFrage(int button);
// Runs while each question is open, before it is answered (what another writer does then).
void WaehrendFrage(std::function<void()> fn);
// A file or a chosen folder.
void AntworteDatei(const QString &path);
// A confirmed colour; an invalid one cancels the picker.
void AntworteFarbe(const QColor &farbe);
// Clears the record, the answer queues, the quit request, the debug log and the global state.
void Zuruecksetzen();

// Fixes the clock for the lifetime of the object.
class FesteUhr
{
public:
    explicit FesteUhr(const QDateTime &when);
    ~FesteUhr();
};

// Holds each job of the workshop named name before it starts, until Oeffne or the end of the
// object (what a slow thread would do: another client's commit falls before the job), or,
// where hoechstens is given, that long at most (so that a test of a program that would wait
// for the job fails instead of hanging).
class HalteWerkstatt
{
public:
    explicit HalteWerkstatt(const QString &name,
                            std::chrono::milliseconds hoechstens = std::chrono::milliseconds(0));
    ~HalteWerkstatt();
    HalteWerkstatt(const HalteWerkstatt &) = delete;
    HalteWerkstatt &operator=(const HalteWerkstatt &) = delete;
    void Oeffne();
    // How many of its jobs have come to the gate, and how many of them on a thread other than
    // the one that made the object.
    int Angekommen() const { return m_angekommen->load(); }
    int Nebenher() const { return m_nebenher->load(); }

private:
    std::promise<void> m_frei;
    bool m_offen = false;
    std::shared_ptr<std::atomic<int>> m_angekommen = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> m_nebenher = std::make_shared<std::atomic<int>>(0);
};

// Whether a PostgreSQL server for tests is configured (scripts/test starts one). Without one,
// and with GB_TEST_PG_REQUIRED=1 (scripts/test sets it), it also records a failure.
bool HatPostgreSQL();

// A fresh, empty database of the given kind (3 SQLite, 5 PostgreSQL) in a temporary place,
// removed again when the object dies.
class FrischeDatenbank
{
public:
    explicit FrischeDatenbank(int typ);
    ~FrischeDatenbank();
    gb::DatenbankPtr db;
    int typ;
    QString pfad;     // SQLite file
    QString name;     // PostgreSQL database
    // A second, independent connection to the same database.
    gb::DatenbankPtr ZweiteVerbindung() const;
    // On a server: whether a select from the table is still running on another connection,
    // its rows still being sent.
    bool SendetNoch(const QString &tabelle) const;
    // Makes this the program's open database (GlobaleDaten).
    void AlsGlobale();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QString PgHost();
int PgPort();
QString PgUser();

// Parameterised tests over both database kinds: INSTANTIATE_BOTH_KINDS(MyTest).
std::string KindName(const ::testing::TestParamInfo<int> &info);

} // namespace TestUmgebung

#define INSTANTIATE_BOTH_KINDS(Suite)                                                          \
    INSTANTIATE_TEST_SUITE_P(Kinds, Suite, ::testing::Values(3, 5), TestUmgebung::KindName)
// A parameterised suite whose cases apply to one kind only (3 SQLite, 5 PostgreSQL).
#define INSTANTIATE_KIND(Suite, typ)                                                           \
    INSTANTIATE_TEST_SUITE_P(Kinds, Suite, ::testing::Values(typ), TestUmgebung::KindName)

// Skips a parameterised test on PostgreSQL when no server is configured.
#define SKIP_WITHOUT_SERVER(typ)                                                               \
    do {                                                                                       \
        if ((typ) == 5 && !TestUmgebung::HatPostgreSQL())                                      \
            GTEST_SKIP() << "no PostgreSQL server configured (GB_TEST_PGHOST)";                \
    } while (0)
