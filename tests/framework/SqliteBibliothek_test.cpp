#include "framework/SqliteBibliothek.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sqlite3.h>

namespace {

// The shared object of Qt's core: a library with no SQLite at all.
QString qtKern()
{
    Dl_info info {};
    dladdr(reinterpret_cast<void *>(&qVersion), &info);
    return QString::fromLocal8Bit(info.dli_fname);
}

} // namespace

// The driver installed here works with the system's SQLite, which the program is linked to.
TEST(SqliteBibliothek, TheDriverUsesTheProgramsLibrary)
{
    EXPECT_EQ(gb::SqliteBibliothekFehler(), QString());
}

// The driver's library linked against the program's SQLite passes; one with a copy of its own,
// or one that reaches no SQLite, is refused with both versions named.
TEST(SqliteBibliothek, ADriverOnAnotherSQLiteIsRefused)
{
    const struct
    {
        QString pfad;
        bool gut;
        const char *seine;
    } faelle[] = {
        {QStringLiteral(GB_SQLITE_GLEICH), true, ""},
        {QStringLiteral(GB_SQLITE_FREMD), false, "SQLite 0.0.0-fremd"},
        {qtKern(), false, "SQLite ?"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        const QString fehler = gb::detail::SqliteBibliothekFehler(f.pfad);
        EXPECT_EQ(fehler.isEmpty(), f.gut) << fehler.toStdString();
        if (f.gut)
            continue;
        EXPECT_TRUE(fehler.contains(QLatin1String(f.seine))) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QString::fromLatin1(sqlite3_libversion())));
    }
}

// A program whose SQLite is not the driver's, as another SQLite put before the system's makes
// it, opens no local file and makes none; the same program without it does.
TEST(SqliteBibliothek, AProgramOnAnotherSQLiteOpensNoLocalFile)
{
    QTemporaryDir ordner;
    for (const bool fremd : {false, true}) {
        SCOPED_TRACE(fremd);
        const QString datei = ordner.filePath(fremd ? QStringLiteral("fremd.rsd")
                                                    : QStringLiteral("gleich.rsd"));
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        if (fremd)
            umgebung.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(GB_SQLITE_FREMD));
        QProcess kopie;
        kopie.setProcessEnvironment(umgebung);
        kopie.start(QStringLiteral(GB_ZWEITE_KOPIE), {QStringLiteral("oeffne"), datei});
        ASSERT_TRUE(kopie.waitForFinished(60000));
        const QString aus = QString::fromUtf8(kopie.readAllStandardOutput());
        const QString fehler = QString::fromUtf8(kopie.readAllStandardError());
        if (fremd) {
            EXPECT_EQ(kopie.exitCode(), 1) << aus.toStdString();
            EXPECT_TRUE(fehler.contains(QLatin1String("the program with SQLite 0.0.0-fremd")))
                << fehler.toStdString();
            EXPECT_FALSE(QFileInfo::exists(datei));
        } else {
            EXPECT_EQ(kopie.exitCode(), 0) << fehler.toStdString();
            EXPECT_EQ(aus.trimmed(), QStringLiteral("offen"));
            EXPECT_TRUE(QFileInfo::exists(datei));
        }
    }
}
