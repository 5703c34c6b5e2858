/*
 * Runs ImportDB::Importieren on real database files in a temporary folder, with the question and
 * the file dialog answered in advance through TestUmgebung. The fixture opens a database marked
 * "alt" as the program's global one, and the files to choose lie in a second folder, the usable
 * ones marked "neu". Marker, folder listing, global state and recorded messages then tell a
 * replaced database from an untouched one. Answers must be queued before the import is called, and
 * the record of questions and messages runs on until Zuruecksetzen clears it.
 */
#include "DBDateien.h"

#include "core/dbadmin/ImportDB.h"
#include "core/opening/DBAktualisierenPruefung.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/Verbindungsdatei.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBAktualisieren.h"
#include "core/schema/DBSchemaNummer.h"
#include "core/util/StringUtils.h"
#include "framework/Programm.h"
#include "support/Beschaedigung.h"
#include "support/Dateien.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ordner = dir.filePath(QStringLiteral("daten"));
        fremd = dir.filePath(QStringLiteral("fremd"));
        QDir().mkpath(ordner);
        QDir().mkpath(fremd);
        datei = DBDateien::Neu(ordner, QStringLiteral("Trains.rsd"), QStringLiteral("alt"));
        DBDateien::OeffneAlsGlobale(umgebung, datei);
        offen = GlobaleDaten::OffeneDatenbank().get();
    }

    // OK in the question, the file in the dialog, and the import.
    void Importiere(const QString &gewaehlt)
    {
        // Button 0 agrees and 1 declines. Both answers have to be in place before the call, since
        // the import asks while it runs.
        TestUmgebung::AntworteFrage(0);
        TestUmgebung::AntworteDatei(gewaehlt);
        ImportDB::Importieren();
    }

    // The open database goes on as it was: same connection, same file, nothing beside it.
    void ErwarteUnveraendert(const QString &fall)
    {
        EXPECT_EQ(GlobaleDaten::OffeneDatenbank().get(), offen) << qPrintable(fall);
        // ASSERT leaves this helper but not the calling test, so it guards the dereference in the
        // next line and nothing after the call.
        ASSERT_TRUE(GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen());
        EXPECT_EQ(DBDateien::Marke(*GlobaleDaten::OffeneDatenbank()), QStringLiteral("alt"));
        // The list is compared as a whole: a leftover safety copy such as Trains.rba fails it just
        // as a missing Trains.rsd does.
        EXPECT_EQ(DBDateien::Inhalt(ordner), QStringList{QStringLiteral("Trains.rsd")})
            << qPrintable(fall);
        EXPECT_FALSE(GlobaleDaten::ForceQuit) << qPrintable(fall);
        EXPECT_EQ(TestUmgebung::Gesehen().quitAnfragen, 0) << qPrintable(fall);
    }

    WechselUmgebung umgebung;
    QTemporaryDir dir;
    QString ordner;
    QString fremd;
    QString datei;
    // Not owned: the global state holds the connection. The tests compare the address and never
    // reach through it, because a successful import puts another connection in its place.
    gb::Datenbank *offen = nullptr;
};

} // namespace

TEST_F(ImportTest, CancelInTheQuestionOrTheDialogChangesNothing)
{
    const QString neu = DBDateien::Neu(fremd, QStringLiteral("Neu.rsd"), QStringLiteral("neu"));
    TestUmgebung::AntworteFrage(1);
    ImportDB::Importieren();
    EXPECT_TRUE(TestUmgebung::Gesehen().dateiDialoge.isEmpty());
    ErwarteUnveraendert(QStringLiteral("question"));
    // Now the question is agreed to but no file is queued, which stands for a cancelled dialog.
    // Nothing is reset between the two runs, so the record ends with one dialog and two questions.
    TestUmgebung::AntworteFrage(0);
    ImportDB::Importieren();
    EXPECT_EQ(TestUmgebung::Gesehen().dateiDialoge.size(), 1);
    ErwarteUnveraendert(QStringLiteral("dialog"));
    EXPECT_EQ(TestUmgebung::Gesehen().fragen,
              QStringList(2, QStringLiteral("Do you wants to overwrite the internal database?")));
}

// The refusal must not depend on how the path is written. The upper-case name has to be recognised
// whatever the file system makes of it, and "../daten/Trains.rsd" seen from ordner leads back to
// the same file.
TEST_F(ImportTest, TheFileInUseIsRefusedUnderAnySpelling)
{
    for (const QString &pfad : {datei, QString(datei).replace(QStringLiteral("Trains.rsd"),
                                                              QStringLiteral("TRAINS.RSD")),
                                QDir(ordner).filePath(QStringLiteral("../daten/Trains.rsd"))}) {
        TestUmgebung::Zuruecksetzen();
        DBDateien::OeffneAlsGlobale(umgebung, datei);
        offen = GlobaleDaten::OffeneDatenbank().get();
        Importiere(pfad);
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
                  QStringList {QStringLiteral(
                      "Current database chosen\n\nThe chosen database is already in use by "
                      "Gleisbuch. You cannot import it.\n\nPlease choose another file.")});
        ErwarteUnveraendert(pfad);
    }
}

TEST_F(ImportTest, ImportReplacesTheContentUnderTheOldName)
{
    const QString neu = DBDateien::Neu(fremd, QStringLiteral("Neu.rsd"), QStringLiteral("neu"));
    const QByteArray gewaehltVorher = Dateien::lies(neu);
    // An older safety copy is replaced, and gone after the import.
    Dateien::schreibe(QDir(ordner).filePath(QStringLiteral("Trains.rba")), "alte Sicherung");
    // With the connection file gone, the one read at the end can come from the import alone.
    QFile::remove(umgebung.PrefDatei());
    // Three states: -1 means the windows were not asked to close, 0 that they were closed while
    // sync was still free, 1 that sync was already locked. The test wants 1, and wants the lock
    // gone once the import returns.
    int fensterBelegt = -1;
    DBWechsel::Oberflaeche o = DBWechsel::AktuelleOberflaeche();
    o.FensterSchliessen = [&] { fensterBelegt = SyncDienst::Gesperrt(); };
    DBWechsel::SetzeOberflaeche(o);

    Importiere(neu);

    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty())
        << qPrintable(TestUmgebung::Gesehen().meldungen.join('|'));
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen());
    EXPECT_NE(GlobaleDaten::OffeneDatenbank().get(), offen);
    EXPECT_EQ(DBDateien::Marke(*GlobaleDaten::OffeneDatenbank()), QStringLiteral("neu"));
    EXPECT_EQ(GlobaleDaten::DatenbankTyp, 3);
    EXPECT_EQ(GlobaleDaten::DatenbankPfad, QDir::toNativeSeparators(datei));
    // The new connection holds the file's lock.
    EXPECT_EQ(DBDateien::Inhalt(ordner),
              (QStringList{QStringLiteral("Trains.rsd"), QStringLiteral("Trains.rsd.lock")}));
    EXPECT_EQ(Dateien::lies(neu), gewaehltVorher);
    // The update hook runs once, and by then the imported database is already the global one: the
    // pointer noted in the hook equals the present connection.
    EXPECT_EQ(umgebung.aufrufe.aktualisiere, 1);
    EXPECT_EQ(umgebung.aufrufe.dbBeiAktualisiere, GlobaleDaten::OffeneDatenbank().get());
    EXPECT_EQ(fensterBelegt, 1);
    EXPECT_FALSE(SyncDienst::Gesperrt());
    EXPECT_FALSE(GlobaleDaten::ForceQuit);
    // The connection file names kind 3 and the same path.
    const Verbindungsdatei::Gelesen g = Verbindungsdatei::Lese(umgebung.DateiInhalt());
    EXPECT_EQ(g.felder.typ, 3);
    EXPECT_EQ(g.felder.pfad, QDir::toNativeSeparators(datei));
}

// A received file with another computer's phone sync switched on and phones approved: the
// imported database does not carry those rows, and the file chosen keeps them.
TEST_F(ImportTest, AnotherComputersPhoneSyncStaysBehind)
{
    const QString neu = DBDateien::Neu(fremd, QStringLiteral("Neu.rsd"), QStringLiteral("neu"));
    const QStringList felder {QStringLiteral("iOSSyncDirekt"), QStringLiteral("Port"),
                              QStringLiteral("SyncGeraete")};
    // Counts the three settings by name. One row is inserted per name below, so 3 means all are
    // there and 0 that none came along.
    const QString zaehle = QStringLiteral("SELECT COUNT(*) FROM Voreinstellung WHERE Feld IN "
                                          "('iOSSyncDirekt', 'Port', 'SyncGeraete')");
    {
        gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(neu, false);
        for (const QString &feld : felder)
            d->SQLExecute(QStringLiteral("INSERT INTO Voreinstellung (Feld, Nummer, Wert) "
                                         "VALUES (?, 1, '127.0.0.1')"),
                          {feld});
        d->Close();
    }
    Importiere(neu);
    ASSERT_TRUE(GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen());
    EXPECT_EQ(DBDateien::Marke(*GlobaleDaten::OffeneDatenbank()), QStringLiteral("neu"));
    EXPECT_EQ(GlobaleDaten::OffeneDatenbank()->SelectWert(zaehle).toLongLong(), 0);
    gb::DatenbankPtr gewaehlt = gb::Datenbank::OeffneSQLite(neu, false);
    EXPECT_EQ(gewaehlt->SelectWert(zaehle).toLongLong(), 3);
    gewaehlt->Close();
}

TEST_F(ImportTest, UnusableFilesAreRefusedWithTheOpenDatabaseUnchanged)
{
    struct Fall
    {
        const char *name;
        // A function and not a path, so that the file is made inside the loop when its turn comes,
        // after the reset.
        std::function<QString()> mache;
        // Either the literal start of the message or one of the two words "kaputt" and "keine",
        // which the lambda text turns into the full message with the path filled in.
        QString meldungAnfang;
    };
    const auto programm = [this](const QString &name) {
        return DBDateien::Neu(fremd, name, QStringLiteral("neu"));
    };
    const auto schema = [&](const QString &name, int nummer) {
        const QString p = programm(name);
        gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(p, false);
        db->SQLExecute(QStringLiteral("UPDATE Voreinstellung SET Wert = ? WHERE Feld = 'Schema'"),
                       {QString::number(nummer)});
        db->Close();
        return p;
    };
    const Fall faelle[] = {
        {"text",
         [&] {
             const QString p = QDir(fremd).filePath("Liste.rsd");
             Dateien::schreibe(p, "Dies ist keine Datenbank.\n");
             return p;
         },
         QStringLiteral("keine")},
        {"truncated",
         [&] {
             const QString p = programm(QStringLiteral("Kurz.rsd"));
             QFile f(p);
             // The first half stays, so the file still begins like an SQLite database while the
             // pages behind it are gone. That makes it damaged, not foreign.
             f.resize(f.size() / 2);
             return p;
         },
         QStringLiteral("kaputt")},
        {"newer",
         [&] {
             return schema(QStringLiteral("Neuer.rsd"), int(DBAktualisieren::AktuellesSchema) + 1);
         },
         QStringLiteral("You used a newer Version of Gleisbuch")},
        {"too old", [&] { return schema(QStringLiteral("Uralt.rsd"), 16); }, QString()},
        {"backup",
         [&] {
             // The content is valid; the name alone marks it as a backup. On 5 March 2024 it would
             // be Trains-2403051200.rsd, the date as yyMMdd followed by 1200.
             return programm(QStringLiteral("Trains-")
                             + QDate::currentDate().toString(QStringLiteral("yyMMdd"))
                             + QStringLiteral("1200.rsd"));
         },
         QStringLiteral("You selected a backup file of Gleisbuch")},
        {"write protected",
         [&] {
             const QString p = programm(QStringLiteral("Schutz.rsd"));
             QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
             return p;
         },
         QStringLiteral("The file ")},
        {"missing", [&] { return QDir(fremd).filePath("Fehlt.rsd"); }, QStringLiteral("The file ")},
        {"damaged",
         [&] {
             // Stamped by this version: only reading every page finds the damage.
             const QString p = programm(QStringLiteral("Kaputt.rsd"));
             // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile
             // in a function that returns a QString. The check has to come before the damage: it
             // is to see an intact file and accept it.
             EXPECT_TRUE(DBAktualisieren::Versionspruefung(p));
             Beschaedigung::Ueberschreibe(p, QStringLiteral("ListenAusgabe"));
             return p;
         },
         QStringLiteral("kaputt")},
        {"another program's database",
         [&] {
             const QString p = QDir(fremd).filePath("Fremd.rsd");
             gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(p, true);
             db->SQLExecute(QStringLiteral("CREATE TABLE Liste (Name TEXT)"));
             db->Close();
             return p;
         },
         QStringLiteral("keine")},
    };
    // Which of the two a file is, with what the user can do: a damaged file opened offers the
    // read-only run and the rescue.
    const auto text = [](const QString &anfang, const QString &gewaehlt) {
        const QString datei = QDir::toNativeSeparators(QFileInfo(gewaehlt).absoluteFilePath());
        if (anfang == QLatin1String("kaputt"))
            return Programm::MitName(StringUtils::ErsetzeText(ImportDB::ResBeschaedigt(), datei));
        if (anfang == QLatin1String("keine"))
            return Programm::MitName(
                StringUtils::ErsetzeText(ImportDB::ResKeineProgrammDatenbank(), datei));
        return anfang;
    };
    for (const Fall &f : faelle) {
        TestUmgebung::Zuruecksetzen();
        GlobaleDaten::SetzeOffeneDatenbank(gb::Datenbank::OeffneSQLite(datei, false));
        GlobaleDaten::DatenbankPfad = datei;
        GlobaleDaten::DatenbankTyp = 3;
        offen = GlobaleDaten::OffeneDatenbank().get();
        const QString gewaehlt = f.mache();
        // Taken after the file was made, so that a cut or overwritten file is compared in its
        // damaged state.
        const QByteArray vorher = Dateien::lies(gewaehlt);
        Importiere(gewaehlt);
        ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1) << f.name;
        EXPECT_TRUE(
            TestUmgebung::Gesehen().meldungen.first().startsWith(text(f.meldungAnfang, gewaehlt)))
            << f.name << ": " << qPrintable(TestUmgebung::Gesehen().meldungen.first());
        ErwarteUnveraendert(QString::fromUtf8(f.name));
        EXPECT_EQ(Dateien::lies(gewaehlt), vorher) << f.name;
    }
}

TEST_F(ImportTest, SafetyCopyPath)
{
    // An .rsd at the very end is exchanged, in either case of letters; in /d.rsd/Trains.rsd the
    // folder keeps its name. Another ending is kept and .rba is added, so the copy of Trains.db
    // does not collide with that of Trains.rsd.
    const std::pair<const char *, const char *> faelle[] = {
        {"/d/Trains.rsd", "/d/Trains.rba"},
        {"/d/Trains.RSD", "/d/Trains.rba"},
        {"/d.rsd/Trains.rsd", "/d.rsd/Trains.rba"},
        {"/d/Trains", "/d/Trains.rba"},
        {"/d/Trains.db", "/d/Trains.db.rba"},
    };
    for (const auto &[pfad, sicherung] : faelle)
        EXPECT_EQ(ImportDB::SicherungsPfad(QString::fromUtf8(pfad)), QString::fromUtf8(sicherung));
}
