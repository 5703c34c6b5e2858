/*
 * Saves settings pages through VoreinSpeichern::Speichere and checks that an order is stored whole
 * or not at all. An order carries optional parts, and the tests fill in the ones they need, call
 * Speichere and read the results back from the tables, the settings store and the semaphore file.
 * To provoke a failure partway through, the fixture installs triggers that refuse two marker
 * values, while other cases use entries that Speichere itself turns down. The list rows are also
 * loaded and written directly, without an order around them.
 */
#include "core/opening/VoreinSpeichern.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/ListenSpalten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/SemaDatei.h"
#include "core/prefs/SyncEinstellungen.h"
#include "core/prefs/Voreinstellungen.h"
#include "support/TestUmgebung.h"
#include "support/VoreinTestBasis.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// A program database of the test's kind with its settings store, a private preference folder
// for the semaphore settings file.
class VoreinSpeichernTest : public VoreinTestBasis
{
protected:
    // QString() compares equal to an empty string, so a test expecting QString() here accepts a
    // missing row as well as an empty value.
    QString wert(const char *feld)
    {
        return d().SelectWert(s("SELECT Wert FROM Voreinstellung WHERE Feld = ? AND Nummer = 1"),
                              {s(feld)})
            .toString();
    }
    qint64 zeilen(const char *sql) { return d().SelectWert(s(sql)).toLongLong(); }
    // From now on the database refuses the settings value "verweigert" and the list field
    // "Verweigert".
    void verweigere()
    {
        // PostgreSQL triggers need a function to call, so each table gets its own, named after it.
        // Trigger names there are local to a table, which is why both can be called gb_nein;
        // SQLite's share one namespace and need the suffixes used below.
        if (d().IstPostgreSQL()) {
            const std::pair<const char *, const char *> regeln[] = {
                {"Voreinstellung", "NEW.Wert = 'verweigert'"},
                {"ListenAusgabe", "NEW.FeldEnglisch = 'Verweigert'"},
            };
            for (const auto &[tabelle, regel] : regeln) {
                d().SQLExecute(s("CREATE FUNCTION gb_nein_%1() RETURNS trigger LANGUAGE plpgsql "
                                 "AS $$ BEGIN IF %2 THEN RAISE EXCEPTION 'refused'; END IF; "
                                 "RETURN NEW; END $$")
                                   .arg(s(tabelle), s(regel)));
                d().SQLExecute(s("CREATE TRIGGER gb_nein BEFORE INSERT OR UPDATE ON %1 FOR "
                                 "EACH ROW EXECUTE FUNCTION gb_nein_%1()")
                                   .arg(s(tabelle)));
            }
            return;
        }
        // An SQLite trigger covers a single event, so inserting and updating a setting need one
        // each. ABORT undoes just the refused statement and leaves the transaction open, so
        // earlier writes go away only if the saving code rolls back.
        for (const char *art : {"INSERT", "UPDATE"}) {
            d().SQLExecute(s("CREATE TRIGGER gb_nein_v_%1 BEFORE %1 ON Voreinstellung WHEN "
                             "NEW.Wert = 'verweigert' BEGIN SELECT RAISE(ABORT, 'refused'); END")
                               .arg(s(art)));
        }
        // Only inserts are refused here; a list row changed by UPDATE would get past this trigger.
        d().SQLExecute(s("CREATE TRIGGER gb_nein_l BEFORE INSERT ON ListenAusgabe WHEN "
                         "NEW.FeldEnglisch = 'Verweigert' BEGIN SELECT RAISE(ABORT, "
                         "'refused'); END"));
    }
};

} // namespace

TEST_P(VoreinSpeichernTest, OnlyTheChangedPagesAreWritten)
{
    VoreinSpeichern::Auftrag a;
    VoreinSeiten::Export e = VoreinSeiten::LadeExport(vor());
    // Not every value is stored as the page holds it: 11 is expected back as 12 and "12.7" as
    // "12", while the separator 2 stays 2.
    e.bildVon = 11;
    e.vorschauHoehe = s("12.7");
    e.exportTrenn = 2;
    a.exportSeite = e;
    QString fehler;
    ASSERT_TRUE(VoreinSpeichern::Speichere(d(), a, fehler)) << fehler.toStdString();
    EXPECT_EQ(wert("SteckbriefBildGroesseVon"), s("12"));
    EXPECT_EQ(wert("HTMLVorschauHoehe"), s("12"));
    EXPECT_EQ(wert("ExportTrennZeichen"), s("2"));
    // All sixteen of the page, none of another page, no semaphore file.
    EXPECT_EQ(wert("HTMLUebersicht"), s("Overview"));
    EXPECT_EQ(wert("WaehrungTrenn"), QString());
    EXPECT_EQ(wert("Port"), QString());
    EXPECT_FALSE(QFile::exists(SemaDatei::Pfad()));
    EXPECT_FALSE(QFile::exists(SyncEinstellungen::Pfad()));
}

TEST_P(VoreinSpeichernTest, AFailedWriteLeavesEverythingAsItWas)
{
    vor().SetWaehrungVor(s("CHF"));
    SetzeSync(vor().GetiOSSyncDirekt(), s("8081"));
    const qint64 listen = zeilen("SELECT COUNT(*) FROM ListenAusgabe");
    // The cases below change row 50 and exchange rows 0 and 1, so the seed must be long enough for
    // these indexes.
    ASSERT_GT(listen, 100);
    // The lowest ID serves as a fingerprint of the rows. A successful save gives them new IDs, as
    // the end of this test checks, so finding the same ID after a failure shows the old rows are
    // still there, which the count alone would not.
    const QString ersteID = d().SelectWert(s("SELECT ID FROM ListenAusgabe ORDER BY ID")).toString();
    QFile f(SemaDatei::Pfad());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0\nalt\n");
    f.close();
    verweigere();

    // Every part of the template differs from what is stored (CHF to USD, port 8081 to 9000, two
    // list rows exchanged), so a part that survived a failed save would show.
    VoreinSpeichern::Auftrag vorlage;
    VoreinSeiten::Allgemein al = VoreinSeiten::LadeAllgemein(vor());
    al.vorkomma = s("USD");
    vorlage.allgemein = al;
    VoreinSeiten::Sync sy = VoreinSeiten::LadeSync(SemaDatei::Pfad());
    sy.port = s("9000");
    sy.sema.aktiv = true;
    vorlage.sync = sy;
    vorlage.semaPfad = SemaDatei::Pfad();
    auto listenZeilen = VoreinSpeichern::LadeListen(d());
    std::swap(listenZeilen[0].nummer, listenZeilen[1].nummer);
    vorlage.listen = listenZeilen;

    // Each refused part undoes all: a settings value, a list row, a page of another folder.
    struct Fall
    {
        const char *name;
        std::function<void(VoreinSpeichern::Auftrag &)> verderbe;
    };
    const Fall faelle[] = {
        {"setting", [](auto &a) { a.allgemein->nachkomma = s("verweigert"); }},
        {"list row", [](auto &a) { (*a.listen)[50].feldEnglisch = s("Verweigert"); }},
        {"other page", [](auto &a) { a.weitere.push_back([] { return false; }); }},
        {"other page raising",
         [](auto &a) {
             // The table does not exist, so the statement raises instead of returning false.
             // Speichere has to turn that into its own false and message; an exception escaping it
             // would fail the test.
             a.weitere.push_back([]() -> bool {
                 GlobaleDaten::DB().SQLExecute(s("INSERT INTO KeineTabelle VALUES (1)"));
                 return true;
             });
         }},
    };
    for (const Fall &fall : faelle) {
        // Each case spoils its own copy, which keeps the template fit for the next case and for
        // the final save.
        VoreinSpeichern::Auftrag a = vorlage;
        fall.verderbe(a);
        QString fehler;
        EXPECT_FALSE(VoreinSpeichern::Speichere(d(), a, fehler)) << fall.name;
        EXPECT_TRUE(fehler.startsWith(s("The settings could not be saved."))) << fall.name;
        // The row and the settings object are checked separately, since a rollback in the database
        // does not by itself reset a value held in memory.
        EXPECT_EQ(wert("WaehrungVor"), s("CHF")) << fall.name;
        EXPECT_EQ(vor().GetWaehrungVor(), s("CHF")) << fall.name;
        EXPECT_EQ(vor().GetPort(), s("8081")) << fall.name;
        EXPECT_EQ(zeilen("SELECT COUNT(*) FROM ListenAusgabe"), listen) << fall.name;
        EXPECT_EQ(d().SelectWert(s("SELECT ID FROM ListenAusgabe ORDER BY ID")).toString(),
                  ersteID)
            << fall.name;
        QFile g(SemaDatei::Pfad());
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll(), QByteArray("0\nalt\n")) << fall.name;
    }

    // And the same order, unspoilt, goes through whole.
    QString fehler;
    // The triggers are still in place, but nothing in the unspoilt order matches them.
    ASSERT_TRUE(VoreinSpeichern::Speichere(d(), vorlage, fehler)) << fehler.toStdString();
    EXPECT_EQ(vor().GetWaehrungVor(), s("USD"));
    // The port is this computer's: in its file, not in the database.
    EXPECT_EQ(Voreinstellungen::GetPort(), s("9000"));
    EXPECT_EQ(wert("Port"), QString());
    const auto neu = VoreinSpeichern::LadeListen(d());
    ASSERT_EQ(qint64(neu.size()), listen);
    EXPECT_EQ(neu[0].feldDeutsch, listenZeilen[1].feldDeutsch); // the two exchanged places
    EXPECT_NE(d().SelectWert(s("SELECT ID FROM ListenAusgabe ORDER BY ID")).toString(), ersteID);
    SemaDatei::Werte w;
    ASSERT_TRUE(SemaDatei::Lese(SemaDatei::Pfad(), w));
    EXPECT_TRUE(w.aktiv);
}

TEST_P(VoreinSpeichernTest, RefusedEntriesStoreNothing)
{
    SetzeSync(vor().GetiOSSyncDirekt(), s("8081"));
    struct Fall
    {
        const char *port;
        const char *komma;
        const char *maxBackup;
    };
    // Each case has one bad entry and is otherwise valid. In the last two the port 8080 is
    // acceptable, yet 8081 must remain, because a refusal on the general page also holds back the
    // sync page.
    const Fall faelle[] = {{"", ",", "3"}, {"0", ",", "3"}, {"12a", ",", "3"},
                           {"8080", "", "3"}, {"8080", ",", "0"}};
    for (const Fall &f : faelle) {
        VoreinSpeichern::Auftrag a;
        VoreinSeiten::Sync sy = VoreinSeiten::LadeSync(SemaDatei::Pfad());
        sy.port = s(f.port);
        a.sync = sy;
        a.semaPfad = SemaDatei::Pfad();
        VoreinSeiten::Allgemein al = VoreinSeiten::LadeAllgemein(vor());
        al.komma = s(f.komma);
        al.maxBackup = s(f.maxBackup);
        a.allgemein = al;
        QString fehler;
        EXPECT_FALSE(VoreinSpeichern::Speichere(d(), a, fehler)) << f.port;
        EXPECT_FALSE(fehler.isEmpty());
        EXPECT_EQ(Voreinstellungen::GetPort(), s("8081")) << f.port;
        EXPECT_EQ(wert("MaxBackup"), QString()) << f.port;
        // No semaphore file exists at the start, so a single one written by any case would show
        // here.
        EXPECT_FALSE(QFile::exists(SemaDatei::Pfad())) << f.port;
    }
}

TEST_P(VoreinSpeichernTest, TheListRowsComeBackAsTheyWere)
{
    // The seed's last row, a sub-record's field, has no List box.
    const int n = int(ListenSpalten::Alle().size());
    auto z = VoreinSpeichern::LadeListen(d());
    ASSERT_EQ(int(z.size()), n);
    EXPECT_TRUE(z[0].inModellListe);
    // Rows are numbered from 1 and the vector from 0, so index n - 1 is the row with Nummer n that
    // the UPDATE below addresses.
    EXPECT_FALSE(z[size_t(n - 1)].inModellListe);
    // A row without a List box is saved without the flag, whatever the table held.
    d().SQLExecute(s("UPDATE ListenAusgabe SET ModellListe = ? WHERE Nummer = ?"), {true, n});
    z = VoreinSpeichern::LadeListen(d());
    // The flag is already dropped on loading, so the write below replaces the true in the table
    // with false.
    EXPECT_FALSE(z[size_t(n - 1)].modellListe);
    z[3].steckbrief = false;
    VoreinSpeichern::SchreibeListen(d(), z);
    EXPECT_EQ(int(VoreinSpeichern::LadeListen(d()).size()), n);
    EXPECT_FALSE(
        d().SelectWert(s("SELECT ModellListe FROM ListenAusgabe WHERE Nummer = ?"), {n}).toBool());
    EXPECT_FALSE(VoreinSpeichern::LadeListen(d())[3].steckbrief);
    // Together with the row count above, this shows that no two rewritten rows share an ID.
    EXPECT_EQ(zeilen("SELECT COUNT(DISTINCT ID) FROM ListenAusgabe"), n);
}

INSTANTIATE_BOTH_KINDS(VoreinSpeichernTest);
