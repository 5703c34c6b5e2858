/*
 * Exports the open local database as a copy and checks both sides: what the copy holds and that
 * the program's own connection still works. The dialog's answer is set before each export, and
 * messages are read back from the test environment. Besides the plain export over an old file, the
 * tests cover targets that are the open file under another name, a folder without write
 * permission, and a cancelled dialog.
 */
#include "core/mainlist/ModelleAktionenTestBasis.h"
#include "core/opening/DBAktualisierenPruefung.h"

#include "core/exchange/Export.h"
#include "core/exchange/ExportDB.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/schema/DBAnlegen.h"
#include "core/util/StringUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

// The copy of the open local file: only a local database has one.
class ExportDBTest : public ModelleAktionenTest
{
protected:
    // A file that cannot be opened gives the same empty result as an empty one, so comparisons
    // need an expected value that is not empty.
    QByteArray Inhalt(const QString &pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opens the file under its own path instead of asking the program's connection, so the count
    // is that of the copy.
    int ModelleIn(const QString &pfad)
    {
        gb::DatenbankPtr kopie = gb::Datenbank::OeffneSQLite(pfad, false);
        return kopie->SelectWert(s("select count(*) from Modelle")).toInt();
    }
};

TEST_P(ExportDBTest, CopyHoldsTheLatestChangeAndTheDatabaseWorksOn)
{
    // A database file as the program makes it, open as the program's database.
    const QString quelle = ordner.filePath(s("quelle.rsd"));
    ASSERT_TRUE(DBAnlegen::DBAnlegen(quelle, 3));
    // A factory writes into the database it was made with, so the fixture's one goes before the
    // global database is replaced.
    fabrik.reset();
    GlobaleDaten::SetzeOffeneDatenbank(gb::Datenbank::OeffneSQLite(quelle, false));
    ModellFabrik(*GlobaleDaten::OffeneDatenbank()).Modell({{s("Baureihe"), s("eben geaendert")}});
    const QString ziel = ordner.filePath(s("kopie.rsd"));
    // The target already exists with content that is no database; the copy has to replace it
    // whole.
    QFile alt(ziel);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("old content");
    alt.close();
    // A journal beside the target would be played into the copy.
    QFile journal(ziel + s("-journal"));
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write("stale");
    journal.close();

    // The export asks for the target in a file dialog, so the answer must be waiting before the
    // call.
    TestUmgebung::AntworteDatei(ziel);
    Export::ExportiereDB();
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ziel + s("-journal")));
    // The one model was written just before the export, so a copy missing the latest change would
    // count 0.
    EXPECT_EQ(ModelleIn(ziel), 1);
    EXPECT_TRUE(DBAktualisieren::Versionspruefung(ziel));
    // Asked again because the version check may report messages of its own.
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());

    // The program works on through the new connection.
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank()->IsOpen());
    ModellFabrik weiter(*GlobaleDaten::OffeneDatenbank());
    weiter.Modell({{s("Baureihe"), s("danach")}});
    // Two models here and still one in the copy show that the connection leads back to the source
    // and not to the exported file.
    EXPECT_EQ(
        GlobaleDaten::OffeneDatenbank()->SelectWert(s("select count(*) from Modelle")).toInt(), 2);
    EXPECT_EQ(ModelleIn(ziel), 1);
    // Its connection, and the lock beside its file, go before the folder does.
    frisch->AlsGlobale();
}

TEST_P(ExportDBTest, TheOpenFileIsNeverTheTarget)
{
    const QString offen = GlobaleDaten::DatenbankPfad;
    const QByteArray vorher = Inhalt(offen);
    const QString link = ordner.filePath(s("hart.rsd"));
    // A hard link is a second name for the same file, with nothing in its path to show it;
    // comparing path texts would miss it.
    ASSERT_EQ(::link(QFile::encodeName(offen).constData(), QFile::encodeName(link).constData()), 0);
    // Four targets: the path itself, the path with a "./" in it, the hard link, and the journal
    // that belongs to the open file.
    for (const QString &ziel :
         {offen, QFileInfo(offen).dir().filePath(s("./") + QFileInfo(offen).fileName()), link,
          offen + s("-journal")}) {
        SCOPED_TRACE(ziel.toStdString());
        EXPECT_EQ(Export::KopiereDB(ziel), Export::DBKopie::GleicheDatei);
    }
    TestUmgebung::AntworteDatei(link);
    Export::ExportiereDB();
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {StringUtils::ErsetzeText(Export::ResGleichDatei())});
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.first().contains(StringUtils::GetProgName()));
    EXPECT_TRUE(GlobaleDaten::OffeneDatenbank()->IsOpen());
    // Byte for byte as before: the refusal has to come before anything is written.
    EXPECT_EQ(Inhalt(offen), vorher);
}

TEST_P(ExportDBTest, AFolderThatCannotBeWrittenIsReportedAndTheTargetStays)
{
    QDir(ordner.path()).mkdir(s("zu"));
    const QString zu = ordner.filePath(s("zu"));
    QFile alt(zu + s("/alt.rsd"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("old content");
    alt.close();
    // Without write permission on the folder no file in it can be created or replaced, though the
    // old target can still be read.
    QFile::setPermissions(zu, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    TestUmgebung::AntworteDatei(zu + s("/alt.rsd"));
    Export::ExportiereDB();
    // Given back before the checks, so that the temporary folder can be cleared whatever they
    // find.
    QFile::setPermissions(zu,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen, QStringList {Resourcen::ResSchreibschutztDatei()});
    EXPECT_EQ(Inhalt(zu + s("/alt.rsd")), QByteArray("old content"));
    EXPECT_TRUE(GlobaleDaten::OffeneDatenbank()->IsOpen());
    // Cancel in the save dialog does nothing.
    Export::ExportiereDB();
    // No new answer was set, so this call counts as cancelled; the one message is still that of
    // the first export.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
}

INSTANTIATE_KIND(ExportDBTest, 3);
