/*
 * Lets a test start its own program again with a filter for just that test, and tells the two runs
 * apart by an environment variable that Rolle reads. The child prints through Melde; ImKind picks
 * those lines out of the merged output.
 */
#include "support/Speicher.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <iostream>

#include <sched.h>

namespace Speicher {

QString Rolle()
{
    return qEnvironmentVariable("GB_TEST_ROLLE");
}

Kind ImKind(const QString &rolle, bool einKern)
{
    const ::testing::TestInfo *t = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess p;
    if (einKern) {
        // Runs in the child between fork and exec, so the test run keeps its own cores. It takes
        // the first core the process may use: of cores 2 to 5, core 2.
        p.setChildProcessModifier([] {
            cpu_set_t erlaubt;
            if (sched_getaffinity(0, sizeof erlaubt, &erlaubt) != 0)
                return;
            for (int k = 0; k < CPU_SETSIZE; ++k) {
                if (!CPU_ISSET(k, &erlaubt))
                    continue;
                cpu_set_t einer;
                CPU_ZERO(&einer);
                CPU_SET(k, &einer);
                sched_setaffinity(0, sizeof einer, &einer);
                return;
            }
        });
    }
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("GB_TEST_ROLLE"), rolle);
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=%1.%2")
                 .arg(QString::fromUtf8(t->test_suite_name()), QString::fromUtf8(t->name()))});
    Kind k;
    // After four minutes the child is killed and rc stays -1, but its output up to then is still
    // read.
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
    } else if (p.exitStatus() == QProcess::NormalExit) {
        k.rc = p.exitCode();
    }
    k.ausgabe = QString::fromUtf8(p.readAll());
    for (const QString &z : k.ausgabe.split(QLatin1Char('\n'))) {
        if (z.startsWith(QLatin1String("kind ")))
            k.zeilen << z.mid(5).trimmed();
    }
    return k;
}

void Melde(const QString &zeile)
{
    std::cout << "kind " << zeile.toStdString() << std::endl;
}

} // namespace Speicher
