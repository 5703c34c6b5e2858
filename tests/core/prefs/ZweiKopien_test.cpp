#include "core/dbbase/DBSperre.h"
#include "core/opening/DBAnlegenDialog.h"
#include "core/opening/DBWechsel.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Verbindungsdatei.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBAktualisieren.h"
#include "core/schema/DBAnlegen.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"
#include "support/Dateien.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"
#include "support/ZweiteKopie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QByteArray verbindung(const QString &pfad)
{
    Verbindungsdatei::Felder f {3, pfad, {}, {}, 0, {}, {}};
    QByteArray b;
    EXPECT_TRUE(Verbindungsdatei::Schreibe(f, b));
    return b;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// A second copy of the program on one local file

class ZweiKopien : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db = ProgrammDatenbank(gb::DBTyp::SQLite);
        u.SchreibeDatei(verbindung(db->pfad));
    }
    void TearDown() override { VergissDatenbank(); }
    void erwarteAbgewiesen(const QByteArray &vorher)
    {
        // The message names the file that is in use, as this copy named it.
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
                  QStringList {Programm::MitName(DBSperre::ResInBenutzung())
                                   .replace(QStringLiteral("^1"),
                                            QDir::toNativeSeparators(db->pfad))});
        EXPECT_TRUE(GlobaleDaten::ForceQuit);
        EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 1);
        EXPECT_EQ(u.aufrufe.waehleDB, 0) << "no chooser for a file in use";
        EXPECT_FALSE(GlobaleDaten::OffeneDatenbank());
        EXPECT_EQ(Dateien::lies(db->pfad), vorher);
    }

    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
};

TEST_F(ZweiKopien, SecondCopyAtStartUpIsRefusedAndChangesNothing)
{
    ZweiteKopie erste({QStringLiteral("sperre"), db->pfad});
    ASSERT_EQ(erste.Zeile(), QStringLiteral("gesperrt"));
    const QByteArray vorher = Dateien::lies(db->pfad);

    Voreinstellungen v;
    erwarteAbgewiesen(vorher);
    EXPECT_EQ(erste.Ende(), 0);
}

TEST_F(ZweiKopien, SecondCopyChoosingTheFileIsRefused)
{
    ZweiteKopie erste({QStringLiteral("sperre"), db->pfad});
    ASSERT_EQ(erste.Zeile(), QStringLiteral("gesperrt"));
    const QByteArray vorher = Dateien::lies(db->pfad);
    TestUmgebung::AntworteDatei(db->pfad);

    EXPECT_TRUE(DBWechsel::WaehleOeffnen(false)); // the chooser closes: a quit is under way
    erwarteAbgewiesen(vorher);
}

TEST_F(ZweiKopien, OpenFileIsLockedAgainstOtherCopiesUntilClosed)
{
    Voreinstellungen v;
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_TRUE(QFileInfo::exists(DBSperre::SperrDatei(db->pfad)));
    {
        ZweiteKopie zweite({QStringLiteral("sperre"), db->pfad});
        EXPECT_EQ(zweite.Zeile(), QStringLiteral("belegt"));
    }
    // Within this process the lock is shared, not refused.
    EXPECT_TRUE(DBSperre::Nimm(db->pfad).has_value());

    VergissDatenbank();
    EXPECT_FALSE(QFileInfo::exists(DBSperre::SperrDatei(db->pfad)));
    ZweiteKopie dritte({QStringLiteral("sperre"), db->pfad});
    EXPECT_EQ(dritte.Zeile(), QStringLiteral("gesperrt"));
}

// The same file reached by another name: a hard link to it in its own folder or in another
// one, a symbolic link to it, or a path through a linked folder. Both copies must meet at one
// lock, whichever name each uses.
TEST_F(ZweiKopien, CopyReachingTheFileByAnotherNameIsRefused)
{
    QTemporaryDir anderswo;
    ASSERT_TRUE(anderswo.isValid());
    const QFileInfo echt(db->pfad);
    const auto hartLink = [&](const QString &ziel) {
        EXPECT_EQ(::link(QFile::encodeName(echt.absoluteFilePath()).constData(),
                         QFile::encodeName(ziel).constData()),
                  0)
            << ziel.toStdString();
        return ziel;
    };
    const QString nebenan = hartLink(echt.absoluteDir().filePath(QStringLiteral("Zweit.rsd")));
    const QString fremd = hartLink(anderswo.filePath(QStringLiteral("Hart.rsd")));
    const QString link = anderswo.filePath(QStringLiteral("Verweis.rsd"));
    ASSERT_TRUE(QFile::link(echt.absoluteFilePath(), link));
    const QString ordnerLink = anderswo.filePath(QStringLiteral("Ordner"));
    ASSERT_TRUE(QFile::link(echt.absolutePath(), ordnerLink));
    const QString durchOrdner = QDir(ordnerLink).filePath(echt.fileName());

    for (const QString &anderer : {nebenan, fremd, link, durchOrdner}) {
        SCOPED_TRACE(anderer.toStdString());
        // The other copy came first, by the other name: this one is refused at start-up.
        {
            TestUmgebung::Zuruecksetzen();
            GlobaleDaten::PrefOrdner = u.PrefOrdner();
            ZweiteKopie erste({QStringLiteral("sperre"), anderer});
            ASSERT_EQ(erste.Zeile(), QStringLiteral("gesperrt"));
            const QByteArray vorher = Dateien::lies(db->pfad);
            Voreinstellungen v;
            erwarteAbgewiesen(vorher);
            EXPECT_EQ(erste.Ende(), 0);
        }
        // This copy has the file open: the other one, by the other name, finds it taken.
        {
            TestUmgebung::Zuruecksetzen();
            GlobaleDaten::PrefOrdner = u.PrefOrdner();
            Voreinstellungen v;
            ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
            ZweiteKopie zweite({QStringLiteral("sperre"), anderer});
            EXPECT_EQ(zweite.Zeile(), QStringLiteral("belegt"));
            EXPECT_EQ(zweite.Ende(), 0);
            VergissDatenbank();
        }
    }
    QFile::remove(nebenan);
}

// A database made anew under the name: the file that takes the name is locked itself, so a
// hard link made to it afterwards does not let a second copy in.
TEST_F(ZweiKopien, NewDatabaseIsLockedThroughAHardLinkToIt)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString neu = ordner.filePath(QStringLiteral("Neu.rsd"));
    TestUmgebung::AntworteDatei(neu);
    ASSERT_TRUE(DBAnlegen::DBAnlegen(gb::DBTyp::SQLite));
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    const QString hart = ordner.filePath(QStringLiteral("Hart.rsd"));
    ASSERT_EQ(::link(QFile::encodeName(neu).constData(), QFile::encodeName(hart).constData()), 0);
    ZweiteKopie zweite({QStringLiteral("sperre"), hart});
    EXPECT_EQ(zweite.Zeile(), QStringLiteral("belegt"));
    EXPECT_EQ(zweite.Ende(), 0);
}

// A lock file that a copy on another computer left behind (it crashed, or the computer did):
// the file is refused, and the message says where that copy ran and which file to delete.
TEST_F(ZweiKopien, LockFileOfAnotherComputerIsNamedWithItsComputer)
{
    const QString sperrDatei = DBSperre::SperrDatei(db->pfad);
    {
        QFile f(sperrDatei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("4242\nGleisbuch\nanderer-rechner\n");
    }
    const QByteArray vorher = Dateien::lies(db->pfad);
    Voreinstellungen v;
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    const QString meldung = TestUmgebung::Gesehen().meldungen.first();
    EXPECT_TRUE(meldung.startsWith(Programm::MitName(DBSperre::ResInBenutzung())
                                       .replace(QStringLiteral("^1"),
                                                QDir::toNativeSeparators(db->pfad))))
        << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QStringLiteral("anderer-rechner"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QDir::toNativeSeparators(sperrDatei))) << meldung.toStdString();
    EXPECT_TRUE(GlobaleDaten::ForceQuit);
    EXPECT_FALSE(GlobaleDaten::OffeneDatenbank());
    EXPECT_EQ(Dateien::lies(db->pfad), vorher);
    EXPECT_TRUE(QFileInfo::exists(sperrDatei)) << "another computer's lock is not taken over";
    QFile::remove(sperrDatei);
}

TEST_F(ZweiKopien, LockLeftByACrashedCopyIsTakenOver)
{
    {
        ZweiteKopie abgestuerzt({QStringLiteral("sperre"), db->pfad});
        ASSERT_EQ(abgestuerzt.Zeile(), QStringLiteral("gesperrt"));
        abgestuerzt.Toete();
    }
    ASSERT_TRUE(QFileInfo::exists(DBSperre::SperrDatei(db->pfad)));

    Voreinstellungen v;
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    ZweiteKopie zweite({QStringLiteral("sperre"), db->pfad});
    EXPECT_EQ(zweite.Zeile(), QStringLiteral("belegt"));
}

// A file that another process holds is "locked", not "write protected", however it holds it;
// one that another process is reading cannot take the version stamp either.
TEST_F(ZweiKopien, FileLockedByAnotherProcessShowsTheLockedText)
{
    for (const char *wie : {"exklusiv", "schreibend", "lesend"}) {
        SCOPED_TRACE(wie);
        TestUmgebung::Zuruecksetzen();
        GlobaleDaten::PrefOrdner = u.PrefOrdner();
        ZweiteKopie andere({QStringLiteral("halte"), db->pfad, QLatin1String(wie)});
        ASSERT_EQ(andere.Zeile(), QStringLiteral("gehalten"));
        const QByteArray vorher = Dateien::lies(db->pfad);

        Voreinstellungen v;
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
                  QStringList {Programm::MitName(DBAktualisieren::ResSchreibGesperrt())});
        EXPECT_TRUE(GlobaleDaten::ForceQuit);
        EXPECT_EQ(u.aufrufe.waehleDB, 0);
        EXPECT_FALSE(GlobaleDaten::OffeneDatenbank());
        EXPECT_EQ(andere.Ende(), 0);
        EXPECT_EQ(Dateien::lies(db->pfad), vorher);
    }
}

// ---------------------------------------------------------------------------------------------
// The connection file names a database as soon as it is created or chosen

class VerbindungSofort : public ::testing::Test
{
protected:
    // The next start, after the program was killed: it must open the file without asking.
    void naechsterStart(const QString &pfad)
    {
        VergissDatenbank();
        TestUmgebung::Zuruecksetzen();
        GlobaleDaten::PrefOrdner = u.PrefOrdner();
        const int chooser = u.aufrufe.waehleDB;
        Voreinstellungen v;
        EXPECT_EQ(u.aufrufe.waehleDB, chooser) << "the chooser asked again";
        ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
        EXPECT_EQ(QFileInfo(GlobaleDaten::OffeneDatenbank()->Pfad()).canonicalFilePath(),
                  QFileInfo(pfad).canonicalFilePath());
    }
    WechselUmgebung u;
};

TEST_F(VerbindungSofort, CreatedInTheChooserAtTheFirstStart)
{
    const QString neu = QDir(u.PrefOrdner()).filePath(QStringLiteral("Neu.rsd"));
    u.waehleSchritte.enqueue([&] {
        TestUmgebung::AntworteDatei(neu);
        return DBWechsel::WaehleNeu(false);
    });
    {
        Voreinstellungen v;
        ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    }
    EXPECT_EQ(Verbindungsdatei::Lese(u.DateiInhalt()).felder.pfad,
              QDir::toNativeSeparators(QFileInfo(neu).absoluteFilePath()));
    naechsterStart(neu);
    VergissDatenbank();
}

TEST_F(VerbindungSofort, ChosenInTheChooserOrOpenedFromTheMenu)
{
    auto erste = ProgrammDatenbank(gb::DBTyp::SQLite);
    auto zweite = ProgrammDatenbank(gb::DBTyp::SQLite);
    u.waehleSchritte.enqueue([&] {
        TestUmgebung::AntworteDatei(erste->pfad);
        return DBWechsel::WaehleOeffnen(false);
    });
    {
        Voreinstellungen v;
        ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    }
    naechsterStart(erste->pfad);

    u.MitVoreinstellungen();
    TestUmgebung::AntworteDatei(zweite->pfad);
    DBWechsel::LokalOeffnen();
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank());
    naechsterStart(zweite->pfad);
    VergissDatenbank();
}

// ---------------------------------------------------------------------------------------------
// Where the file dialogs open

TEST(DialogOrdner, DocumentsFolderOrTheFolderOfTheOpenDatabase)
{
    WechselUmgebung u;
    QStringList ordner;
    const auto merke = [&](const QString &, const QString &o, const QString &, const QString &) {
        ordner << o;
        return QString();
    };
    Hooks::SetOpenFile(merke);
    Hooks::SetSaveFile(merke);
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString erwartet = QFileInfo(dokumente).isDir() ? dokumente : QDir::homePath();

    DBWechsel::WaehleOeffnen(false);
    DBWechsel::WaehleNeu(false);
    ASSERT_EQ(ordner, (QStringList {erwartet, erwartet}));

    auto db = OffeneProgrammDatenbank(gb::DBTyp::SQLite);
    GlobaleDaten::SetzeOffeneDatenbank(db->db);
    GlobaleDaten::DatenbankTyp = gb::DBTyp::SQLite;
    ordner.clear();
    DBWechsel::LokalOeffnen();
    DBWechsel::LokalNeu();
    const QString hier = QFileInfo(db->pfad).absolutePath();
    EXPECT_EQ(ordner, (QStringList {hier, hier}));
    EXPECT_NE(hier, QDir::currentPath());
    TestUmgebung::Installiere();
}
