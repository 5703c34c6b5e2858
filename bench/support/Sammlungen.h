#pragma once

#include "framework/Datenbank.h"

#include <QString>

#include <functional>
#include <memory>

class Voreinstellungen;

// Collections at a real collector's size for the benchmarks, made once into a folder that
// outlives the run (GB_BENCH_DIR, /tmp/gb-bench without it) and taken from there by every later
// run: generating gigabytes of pictures takes minutes.
namespace Sammlungen {

struct Art
{
    const char *name;
    int modelle;
    int mitBildern; // how many of the models hold pictures
    int bilderJeModell; // 1 to 4, in Bild1JPEG to Bild4JPEG
    int bildKB; // size of each picture
    bool alteFolge; // the Modelle table as files made before the pictures moved last
};

// 10,000 models, every list column filled, no pictures.
inline constexpr Art K10Ohne {"k10_ohne", 10'000, 0, 0, 0, false};
// The same with four 100 KB pictures each (about 4 GB).
inline constexpr Art K10Vier {"k10_vier", 10'000, 10'000, 4, 100, false};
// One 100 KB picture each, stored the old way (pictures before most list columns) and the
// new way.
inline constexpr Art K10EinsAlt {"k10_eins_alt", 10'000, 10'000, 1, 100, true};
inline constexpr Art K10Eins {"k10_eins", 10'000, 10'000, 1, 100, false};
// 100,000 models without pictures, and with one 20 KB picture each (about 2 GB).
inline constexpr Art K100Ohne {"k100_ohne", 100'000, 0, 0, 0, false};
inline constexpr Art K100Eins {"k100_eins", 100'000, 100'000, 1, 20, false};
// A million models without pictures (about 1.9 GB, ten minutes to make), for how start-up
// and the list grow.
inline constexpr Art K1000Ohne {"k1000_ohne", 1'000'000, 0, 0, 0, false};

QString Ordner();
// The file of the collection, made now when it is not there yet.
QString Datei(const Art &art);
// The file name.rsd in Ordner(), made now by fuelle on a new database of the program's tables
// when it is not there yet or was left unfinished.
QString Datei(const QString &name, const std::function<void(gb::Datenbank &)> &fuelle);

// The server for the PostgreSQL cases: GB_BENCH_PG="host port user"; empty host without it.
struct Server
{
    QString host;
    int port = 0;
    QString user;
};
Server PgServer();
// A server database holding the collection (copied from its local file by the program's own
// copy), made now when it is not there yet; nullptr without a server.
gb::DatenbankPtr PgDatenbank(const Art &art);
// The same for a collection file of a benchmark's own, given by the function that makes it.
gb::DatenbankPtr PgDatenbank(const QString &name, const std::function<QString()> &datei);
QString PgName(const Art &art);
// A fresh server database name holding a copy of quelle (by the program's own copy); nullptr
// without a server.
gb::DatenbankPtr PgKopie(const QString &name, gb::Datenbank &quelle);

// Opens the collection as the program's database with its settings, as the program runs it.
struct Offen
{
    gb::DatenbankPtr db;
    std::unique_ptr<Voreinstellungen> vor;
    ~Offen();
};
std::unique_ptr<Offen> Oeffne(const Art &art, bool server = false);
// The same for any collection file.
std::unique_ptr<Offen> OeffneDatei(const QString &pfad);

// A JPEG of about kb kilobytes that decodes.
QByteArray Jpeg(int kb);

} // namespace Sammlungen
