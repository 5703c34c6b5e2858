#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <malloc.h>

// This process's resident memory as Linux counts it, and the current test run again in a
// process of its own, for tests that bound the memory of a piece of work. The figures are
// inline, for the helper programs too.
namespace Speicher {

// A figure of /proc/self/status in kB ("VmRSS:", "VmHWM:"); -1 when there is none.
inline qint64 Stand(const char *feld)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &z : f.readAll().split('\n')) {
        if (z.startsWith(feld))
            return z.mid(qsizetype(qstrlen(feld))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Gives freed memory back to the system and forgets the peak so far: the resident memory now,
// in kB.
inline qint64 Neubeginn()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
    f.close();
    return Stand("VmRSS:");
}

// The peak resident memory since, in kB.
inline qint64 Spitze()
{
    return Stand("VmHWM:");
}

// Whether the figures bound the program's memory: under AddressSanitizer (scripts/test
// --sanitize) its allocator pads every block and holds freed ones back, and a bound of ours
// says nothing about that. The work is done and checked all the same.
constexpr bool Messbar()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

// The role this process runs the current test in (GB_TEST_ROLLE); empty in the test run itself.
QString Rolle();

struct Kind
{
    int rc = -1; // -1: it crashed or did not end in time
    QStringList zeilen; // what it wrote on lines beginning with "kind ", without that
    QString ausgabe; // all it wrote
};
// Runs the current test again in a process of its own, in that role; einKern pins it to one
// core, so that the workers' budget is one.
Kind ImKind(const QString &rolle, bool einKern = false);
// The child's report line.
void Melde(const QString &zeile);

} // namespace Speicher
