#include "PrefsUmgebung.h"

#include "core/prefs/SyncEinstellungen.h"
#include "support/Dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using V = Voreinstellungen;
using W = SyncEinstellungen::Werte;

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

class SyncEinstellungenTest : public PrefsOrdnerTest
{
};

} // namespace

TEST_P(SyncEinstellungenTest, TheDatabaseNeitherGivesNorKeepsThem)
{
    // Rows such as a shared server or a received file may carry.
    direkt(s("iOSSyncDirekt"), 1, s("1"));
    direkt(s("Port"), 1, s("8443"));
    direkt(s("SyncGeraete"), 1, s("127.0.0.1;192.168.1.20"));
    vor->ResetPuffer();
    EXPECT_FALSE(V::GetiOSSyncDirekt());
    EXPECT_EQ(V::GetPort(), s("8080"));
    EXPECT_EQ(SyncEinstellungen::Lese(), W {});

    EXPECT_TRUE(V::SetiOSSyncDirekt(true));
    EXPECT_TRUE(V::SetPort(s("9090")));
    W w = SyncEinstellungen::Lese();
    w.geraete = QStringList {s("192.168.1.30")};
    QString fehler;
    ASSERT_TRUE(SyncEinstellungen::Schreibe(w, fehler)) << fehler.toStdString();
    EXPECT_TRUE(V::GetiOSSyncDirekt());
    EXPECT_EQ(V::GetPort(), s("9090"));
    // The database keeps what it had; the settings are in the preference folder, for the owner.
    EXPECT_EQ(zeilen(s("iOSSyncDirekt")), QStringList {s("1")});
    EXPECT_EQ(zeilen(s("Port")), QStringList {s("8443")});
    EXPECT_EQ(zeilen(s("SyncGeraete")), QStringList {s("127.0.0.1;192.168.1.20")});
    EXPECT_EQ(SyncEinstellungen::Pfad(), QDir(ordner.path()).filePath(s("Gleisbuch.sync")));
    EXPECT_EQ(Dateien::lies(SyncEinstellungen::Pfad()), QByteArray("1\n9090\n192.168.1.30\n"));
    EXPECT_EQ(QFileInfo(SyncEinstellungen::Pfad()).permissions()
                  & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

TEST_P(SyncEinstellungenTest, TheLocalFileReadsLineByLine)
{
    struct Fall
    {
        const char *text;
        W werte;
    };
    const Fall faelle[] = {
        {"", W {}},
        {"1\n", W {true, s("8080"), {}}},
        {"1\r\n8081\r\n10.0.0.2\r\n", W {true, s("8081"), {s("10.0.0.2")}}},
        {"yes\n8081", W {false, s("8081"), {}}},
        {"0\n\n", W {false, QString(), {}}},
        {"1\n80\n10.0.0.2\n\n 10.0.0.3 \n10.0.0.2\n",
         W {true, s("80"), {s("10.0.0.2"), s("10.0.0.3")}}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(SyncEinstellungen::AusText(f.text), f.werte) << f.text;
    // No value shifts the lines after it.
    EXPECT_EQ(SyncEinstellungen::Text(W {true, s("80\n10.0.0.9"), {s("10.0.0.2")}}),
              QByteArray("1\n8010.0.0.9\n10.0.0.2\n"));
}

TEST_P(SyncEinstellungenTest, AFileChangedBesideTheProgramIsReadAgain)
{
    QString fehler;
    ASSERT_TRUE(SyncEinstellungen::Schreibe(W {true, s("8080"), {s("10.0.0.2")}}, fehler));
    EXPECT_EQ(SyncEinstellungen::Lese().geraete, QStringList {s("10.0.0.2")});
    // Another copy of the program approves another phone, in a file of the same length put in
    // the old one's place.
    const QString neben = SyncEinstellungen::Pfad() + s(".neu");
    Dateien::schreibe(neben, "1\n8080\n10.0.0.3\n");
    ASSERT_EQ(::rename(QFile::encodeName(neben).constData(),
                       QFile::encodeName(SyncEinstellungen::Pfad()).constData()),
              0);
    EXPECT_EQ(SyncEinstellungen::Lese().geraete, QStringList {s("10.0.0.3")});
    QFile::remove(SyncEinstellungen::Pfad());
    EXPECT_EQ(SyncEinstellungen::Lese(), W {});
}

TEST_P(SyncEinstellungenTest, SettingsThatCannotBeStoredLeaveTheOldOnes)
{
    QString fehler;
    ASSERT_TRUE(SyncEinstellungen::Schreibe(W {true, s("8081"), {}}, fehler));
    // A folder in the file's place: nothing can be written.
    GlobaleDaten::PrefOrdner = QDir(ordner.path()).filePath(s("weg"));
    Dateien::schreibe(GlobaleDaten::PrefOrdner, "a file, no folder");
    EXPECT_FALSE(SyncEinstellungen::Schreibe(W {true, s("9000"), {}}, fehler));
    EXPECT_TRUE(fehler.contains(s("phone synchronization"))) << qPrintable(fehler);
    EXPECT_FALSE(V::SetiOSSyncDirekt(true));
    // Without a preference folder nothing is stored and the defaults are read.
    GlobaleDaten::PrefOrdner.clear();
    EXPECT_FALSE(SyncEinstellungen::Schreibe(W {true, s("9000"), {}}, fehler));
    EXPECT_EQ(SyncEinstellungen::Lese(), W {});
    GlobaleDaten::PrefOrdner = ordner.path();
    EXPECT_EQ(SyncEinstellungen::Lese(), (W {true, s("8081"), {}}));
}

INSTANTIATE_BOTH_KINDS(SyncEinstellungenTest);
