#pragma once

#include <QString>
#include <QStringList>

// This process's resident memory as Linux counts it, and the current test run again in a
// process of its own, for tests that bound the memory of a piece of work.
namespace Speicher {

// Gives freed memory back to the system and forgets the peak so far: the resident memory now,
// in kB.
qint64 Neubeginn();
// The peak resident memory since, in kB.
qint64 Spitze();

// The role this process runs the current test in (GB_TEST_ROLLE); empty in the test run itself.
QString Rolle();

struct Kind
{
    int rc = -1; // -1: it crashed or did not end in time
    QStringList zeilen; // what it wrote on lines beginning with "kind ", without that
    QString ausgabe; // all it wrote
};
// Runs the current test again in a process of its own, in that role.
Kind ImKind(const QString &rolle);
// The child's report line.
void Melde(const QString &zeile);

} // namespace Speicher
