#pragma once

#include "framework/Datenbank.h"

#include <QTemporaryDir>

#include <memory>

class Voreinstellungen;

// An empty local database of the program's tables, open as the program's, with preferences of
// its own (dates in format 0) and its record IDs loaded; the imports' benchmarks write into it.
// Gone with the object.
struct LeereDatenbank
{
    LeereDatenbank();
    ~LeereDatenbank();
    LeereDatenbank(const LeereDatenbank &) = delete;
    LeereDatenbank &operator=(const LeereDatenbank &) = delete;

    QTemporaryDir dir;
    gb::DatenbankPtr db;
    std::unique_ptr<Voreinstellungen> vor;
};

// The CPU time of the whole process so far, every thread's, in seconds.
double ProzessCpu();
