/*
 * Checks that the print and delete commands come from a local file in the preference folder and
 * not from the settings table, and that standard commands stand in where the file gives none.
 * Schreibe and Lese are tested as a pair, AusText on raw text. The suite runs once per database
 * kind.
 */
#include "PrefsUmgebung.h"

#include "core/prefs/DruckBefehle.h"
#include "support/Dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>


namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

class DruckBefehleTest : public PrefsOrdnerTest
{
};

} // namespace

TEST_P(DruckBefehleTest, TheDatabaseNeitherGivesNorKeepsTheCommands)
{
    // Rows such as a shared server or a received file may carry.
    direkt(s("CUPSDrucken"), 1, s("touch /tmp/planted"));
    direkt(s("CUPSLoeschen"), 1, s("touch /tmp/planted"));
    // The rows were written past the settings store, so its buffer is dropped; otherwise a row not
    // yet read could pass for an ignored one.
    vor->ResetPuffer();
    EXPECT_EQ(DruckBefehle::Lese(), (DruckBefehle::Werte {s("lpr -o media=^1 ^2"), s("rm ^1")}));

    QString fehler;
    EXPECT_TRUE(DruckBefehle::Schreibe({s("lp -d Office ^2"), QString()}, fehler));
    // A stored empty command stays empty.
    EXPECT_EQ(DruckBefehle::Lese(), (DruckBefehle::Werte {s("lp -d Office ^2"), QString()}));
    // The database keeps what it had; the commands are in the preference folder.
    EXPECT_EQ(zeilen(s("CUPSDrucken")), QStringList {s("touch /tmp/planted")});
    EXPECT_EQ(zeilen(s("CUPSLoeschen")), QStringList {s("touch /tmp/planted")});
    EXPECT_EQ(DruckBefehle::Pfad(), QDir(ordner.path()).filePath(s("Gleisbuch.cups")));
    EXPECT_EQ(Dateien::lies(DruckBefehle::Pfad()), QByteArray("lp -d Office ^2\n\n"));
    EXPECT_EQ(QFileInfo(DruckBefehle::Pfad()).permissions()
                  & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

TEST_P(DruckBefehleTest, TheLocalFileReadsLineByLine)
{
    struct Fall
    {
        const char *text;
        const char *drucken;
        const char *loeschen;
    };
    // A missing line gives the standard command, an empty line an empty one: "lp ^2\n" has no
    // second line and yields "rm ^1", while "\n\n" yields two empty commands. Line ends may be CR
    // LF, and lines after the second are ignored.
    const Fall faelle[] = {
        {"", "lpr -o media=^1 ^2", "rm ^1"},
        {"lp ^2\n", "lp ^2", "rm ^1"},
        {"lp ^2\r\nshred -u ^1\r\n", "lp ^2", "shred -u ^1"},
        {"lp ^2\nshred ^1", "lp ^2", "shred ^1"},
        {"\n\n", "", ""},
        {"a\nb\nc\n", "a", "b"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(DruckBefehle::AusText(f.text),
                  (DruckBefehle::Werte {s(f.drucken), s(f.loeschen)}))
            << f.text;
}

TEST_P(DruckBefehleTest, ACommandThatCannotBeStoredLeavesTheOldOne)
{
    QString fehler;
    ASSERT_TRUE(DruckBefehle::Schreibe({s("lp ^2"), s("rm ^1")}, fehler));
    // The file holds one command per line, so a line break inside the first would make its tail
    // read back as the delete command.
    EXPECT_FALSE(DruckBefehle::Schreibe({s("lp ^2\nrm -rf ~"), s("rm ^1")}, fehler));
    EXPECT_TRUE(fehler.contains(QDir::toNativeSeparators(DruckBefehle::Pfad())))
        << qPrintable(fehler);
    EXPECT_EQ(DruckBefehle::Lese().drucken, s("lp ^2"));
    // Without a preference folder nothing is stored and the standard commands are read.
    GlobaleDaten::PrefOrdner.clear();
    EXPECT_FALSE(DruckBefehle::Schreibe({s("lp ^2"), s("rm ^1")}, fehler));
    EXPECT_EQ(DruckBefehle::Lese().drucken, s("lpr -o media=^1 ^2"));
}

INSTANTIATE_BOTH_KINDS(DruckBefehleTest);
