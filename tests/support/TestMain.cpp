/*
 * Prepares Qt and the scripted dialogs, runs the tests and cancels the shared workshop's jobs
 * while the application object still exists.
 */
#include "support/TestUmgebung.h"

#include "framework/Werkstatt.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// One application object for the whole run, preferences in a private folder.
int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, which reads it; a platform the caller chose
    // is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gleisbuch"));
    ::testing::InitGoogleTest(&argc, argv);
    TestUmgebung::Installiere();
    const int rc = RUN_ALL_TESTS();
    gb::Werkstatt::Allgemein().Abbrechen();
    return rc;
}
