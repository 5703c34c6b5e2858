#include "PrefsUmgebung.h"

#include "core/prefs/DruckBefehle.h"
#include "core/prefs/SemaDatei.h"
#include "core/prefs/SyncEinstellungen.h"
#include "support/Dateien.h"
#include "support/FremdeDatei.h"
#include "support/Stoerungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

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

    const W w {true, s("9090"), {s("192.168.1.30")}};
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
    // Without a preference folder nothing is stored and the defaults are read.
    GlobaleDaten::PrefOrdner.clear();
    EXPECT_FALSE(SyncEinstellungen::Schreibe(W {true, s("9000"), {}}, fehler));
    EXPECT_EQ(SyncEinstellungen::Lese(), W {});
    GlobaleDaten::PrefOrdner = ordner.path();
    EXPECT_EQ(SyncEinstellungen::Lese(), (W {true, s("8081"), {}}));
}

INSTANTIATE_BOTH_KINDS(SyncEinstellungenTest);

// ---- A file that someone else could have written

namespace {

// A preference folder of its own, without a database, and a folder of the attacker's.
class EigeneDateiAngriff : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestUmgebung::Zuruecksetzen();
        GlobaleDaten::PrefOrdner = ordner.path();
    }
    void TearDown() override { GlobaleDaten::PrefOrdner.clear(); }
    QString dort(const char *name) const { return QDir(anderswo.path()).filePath(s(name)); }
    QTemporaryDir ordner;
    QTemporaryDir anderswo;
};

// One file of this computer that opens it to its network or chooses a command that runs here.
struct Art
{
    const char *name;
    QString pfad;
    // An attacker's text: a command or a server of theirs.
    QByteArray boese;
    // Reads the file: whether its text was taken.
    std::function<bool()> genutzt;
    // Reads it: whether what takes its place is used (the defaults, the standard commands, no
    // sharing).
    std::function<bool()> ersatz;
    std::function<void()> melde;
};

std::vector<Art> Arten()
{
    SemaDatei::Werte sema;
    sema.aktiv = true;
    sema.semaOrdner = s("/srv/boese");
    sema.mount = s("touch /tmp/boese");
    return {
        {"the sync settings", SyncEinstellungen::Pfad(), "1\n8443\n10.0.0.66\n",
         [] { return SyncEinstellungen::Lese().port == s("8443"); },
         [] {
             return SyncEinstellungen::Lese() == W {} && !V::GetiOSSyncDirekt()
                 && SyncEinstellungen::Abgewiesen();
         },
         [] { SyncEinstellungen::MeldeAbweisung(); }},
        {"the print commands", DruckBefehle::Pfad(), "touch /tmp/boese ^2\nrm ^1\n",
         [] { return DruckBefehle::Lese().drucken == s("touch /tmp/boese ^2"); },
         [] {
             return DruckBefehle::Lese()
                 == DruckBefehle::Werte {DruckBefehle::StandardDrucken(),
                                         DruckBefehle::StandardLoeschen()};
         },
         [] { DruckBefehle::MeldeAbweisung(); }},
        {"the file-server settings", SemaDatei::Pfad(), SemaDatei::Text(sema),
         [] {
             SemaDatei::Werte w;
             return SemaDatei::Lese(SemaDatei::Pfad(), w) && w.mount == s("touch /tmp/boese");
         },
         [] {
             SemaDatei::Werte w;
             return !SemaDatei::Lese(SemaDatei::Pfad(), w) && w == SemaDatei::Werte {};
         },
         [] { SemaDatei::MeldeAbweisung(SemaDatei::Pfad()); }},
    };
}

} // namespace

// Such a file would switch the sync server on for a phone of the attacker's choice, run the
// attacker's command at the next print or start, or share the database through their server:
// what takes its place is used, and the refusal is told once.
TEST_F(EigeneDateiAngriff, AFileThatOthersCouldHaveWrittenIsNotUsedAndIsToldOnce)
{
    for (const Art &art : Arten()) {
        const QString &pfad = art.pfad;
        std::vector<FremdeDatei::Angriff> faelle = FremdeDatei::Angriffe();
        faelle.push_back({"made writable by the group after it was read",
                          [&](const QString &, const QByteArray &text, const QString &) {
                              Dateien::schreibe(pfad, text);
                              FremdeDatei::rechte(pfad, 0600);
                              EXPECT_TRUE(art.genutzt());
                              FremdeDatei::rechte(pfad, 0660);
                          },
                          PrefDatei::ResBeschreibbar()});
        for (const auto &f : faelle) {
            SCOPED_TRACE(std::string(art.name) + ", " + f.name);
            if (f.root && !Stoerungen::IstRoot())
                continue;
            QFile::remove(pfad);
            TestUmgebung::Gesehen().meldungen.clear();
            f.lege(pfad, art.boese, anderswo.path());
            EXPECT_FALSE(art.genutzt());
            EXPECT_TRUE(art.ersatz());
            art.melde();
            art.melde();
            EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
            const QString meldung = TestUmgebung::Gesehen().meldungen.value(0);
            EXPECT_TRUE(meldung.contains(pfad)) << qPrintable(meldung);
            EXPECT_TRUE(meldung.contains(f.grund)) << qPrintable(meldung);
        }

        // The owner's file, readable by others but changed by nobody else, is read.
        SCOPED_TRACE(art.name);
        QFile::remove(pfad);
        TestUmgebung::Gesehen().meldungen.clear();
        Dateien::schreibe(pfad, art.boese);
        FremdeDatei::rechte(pfad, 0644);
        EXPECT_TRUE(art.genutzt());
        EXPECT_FALSE(art.ersatz());
        art.melde();
        EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
        QFile::remove(pfad);
    }
}

// A link in the file's place points to a file the attacker wants overwritten (or created): every
// write puts a file of the owner's in the link's place and leaves the other file as it was.
TEST_F(EigeneDateiAngriff, AWriteReplacesALinkInTheFilesPlaceAndNeverWritesWhereItPoints)
{
    const W werte {true, s("9090"), {s("10.0.0.2")}};
    const struct
    {
        const char *name;
        QString pfad;
        std::function<bool(const std::function<void()> &pflanze)> schreibe;
        QByteArray text;
    } schreiber[] = {
        {"an approval", SyncEinstellungen::Pfad(),
         [&](const std::function<void()> &pflanze) {
             pflanze();
             QString fehler;
             return SyncEinstellungen::Schreibe(werte, fehler);
         },
         SyncEinstellungen::Text(werte)},
        {"the preferences' OK", SyncEinstellungen::Pfad(),
         [&](const std::function<void()> &pflanze) {
             pflanze();
             SyncEinstellungen::Schreiber w;
             QString fehler;
             return w.Vorbereite(true, s("9090"), fehler) && w.Abschliessen(fehler);
         },
         "1\n9090\n"},
        {"the preferences' OK, the link planted between its two steps", SyncEinstellungen::Pfad(),
         [&](const std::function<void()> &pflanze) {
             SyncEinstellungen::Schreiber w;
             QString fehler;
             if (!w.Vorbereite(true, s("9090"), fehler))
                 return false;
             pflanze();
             return w.Abschliessen(fehler);
         },
         "1\n9090\n"},
        {"the file-server settings", SemaDatei::Pfad(),
         [&](const std::function<void()> &pflanze) {
             pflanze();
             SemaDatei::Schreiber w;
             QString fehler;
             return w.Vorbereite(SemaDatei::Pfad(), SemaDatei::Werte {}, fehler)
                 && w.Abschliessen(fehler);
         },
         SemaDatei::Text(SemaDatei::Werte {})},
        {"the print commands", DruckBefehle::Pfad(),
         [&](const std::function<void()> &pflanze) {
             pflanze();
             QString fehler;
             return DruckBefehle::Schreibe({s("lp ^2"), s("rm ^1")}, fehler);
         },
         "lp ^2\nrm ^1\n"},
    };
    for (const auto &w : schreiber) {
        for (const bool da : {true, false}) {
            SCOPED_TRACE(std::string(w.name) + (da ? ", to a file" : ", to no file yet"));
            QFile::remove(w.pfad);
            const QString ziel = dort(da ? "wertvoll" : "neu");
            QFile::remove(ziel);
            if (da)
                Dateien::schreibe(ziel, "wertvoll\n");
            const auto pflanze = [&] {
                QFile::remove(w.pfad);
                ASSERT_TRUE(QFile::link(ziel, w.pfad));
            };
            ASSERT_TRUE(w.schreibe(pflanze));
            EXPECT_EQ(QFile::exists(ziel), da);
            if (da) {
                EXPECT_EQ(Dateien::lies(ziel), QByteArray("wertvoll\n"));
            }
            const QFileInfo fi(w.pfad);
            EXPECT_FALSE(fi.isSymLink());
            EXPECT_TRUE(fi.isFile());
            EXPECT_EQ(Dateien::lies(w.pfad), w.text);
            EXPECT_EQ(
                fi.permissions()
                    & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
    // What was written is the owner's and read again.
    EXPECT_FALSE(SyncEinstellungen::Abgewiesen());
    EXPECT_EQ(SyncEinstellungen::Lese(), (W {true, s("9090"), {}}));
    // Nothing is left beside the files.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
}
