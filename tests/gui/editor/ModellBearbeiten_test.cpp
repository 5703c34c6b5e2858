/*
 * Drives the model editor through its own widgets, on both kinds of database, and then checks the
 * editor, the main list and the stored row. haupt().Einfuege() or Aendere(row) opens the editor,
 * Tippe types into a field, and OK or a page key saves or steps; Wert then reads the stored column
 * and Zelle the list cell. The cases start from four models, listed as BR 01, BR 03, BR 18 and BR
 * 41, with their IDs in ids. Answers to questions are set in TestUmgebung before the action that
 * asks, and Gesehen() collects the questions and messages shown.
 */
#include "EditorFelderBasis.h"

#include "core/prefs/OffeneDatenbank.h"
#include "framework/Debug.h"
#include "support/MenueNachDialog.h"
#include "support/TexteSichtbar.h"

#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace {

using EditorTest = EditorBasis;

// gtest runs a TEST_P case only when its suite is instantiated. This may stand ahead of the cases,
// because the two are paired only at start-up; pg() tells a case which database it is on.
INSTANTIATE_BOTH_KINDS(EditorTest);

} // namespace

TEST_P(EditorTest, NewModelTypedInAndSavedShowsInTheMainList)
{
    haupt().Einfuege();
    ModellBearbeiten *e = ModellBearbeiten::Offen();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->IstEinfuegen());
    EXPECT_TRUE(e->RueckButton()->isHidden());
    EXPECT_TRUE(e->OK()->isEnabled());
    // The ID exists as soon as the editor opens, before anything is stored. It is copied here
    // because the editor is gone after OK, and the saved row must carry the same ID.
    const QString id = e->ModellID;
    ASSERT_FALSE(id.isEmpty());

    Tippe(e->Baureihe(), s("BR 52"));
    e->Hersteller()->SetzeIndex(Zeile(e->Hersteller(), s("Werk Nord")));
    e->Kategorie(1)->SetzeIndex(Zeile(e->Kategorie(1), s("Dampf")));
    // The level below follows the choice: its category and "Change".
    ASSERT_EQ(e->Kategorie(2)->ZeilenAnzahl(), 2);
    // Row 0 is preselected and never touched here, yet it counts as a choice: the list shows it as
    // "Tender" after the save.
    EXPECT_EQ(e->Kategorie(2)->Index(), 0);
    Tippe(e->ArtikelNr(), s("4711"));
    Tippe(e->KaufPreis(), s("129,90"));
    Tippe(e->KaufDatum(), s("03.05.2021"));
    Tippe(e->Anzahl(), s("2"));
    Tippe(e->Bauart(), s("1'E h2"));
    QTest::mouseClick(e->Sound(), Qt::LeftButton);
    EXPECT_TRUE(e->IsGeaendert());
    QTest::mouseClick(e->OK(), Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    const int z = ZeileVon(s("BR 52"));
    ASSERT_GE(z, 0);
    EXPECT_EQ(haupt().GetID(z), id);
    EXPECT_EQ(Zelle(z, "Hersteller"), s("Werk Nord"));
    EXPECT_EQ(Zelle(z, "Kategorie 1"), s("Dampf"));
    EXPECT_EQ(Zelle(z, "Kategorie 2"), s("Tender"));
    EXPECT_EQ(Zelle(z, "Artikelnummer"), s("4711"));
    EXPECT_EQ(Zelle(z, "Kaufdatum"), s("03.05.2021"));
    EXPECT_EQ(Zelle(z, "Bauart"), s("1'E h2"));
    // Only the start is compared, so the case does not depend on what the cell shows behind the
    // amount.
    EXPECT_TRUE(Zelle(z, "Kaufpreis").startsWith(s("129,90"))) << Zelle(z, "Kaufpreis").toStdString();
    EXPECT_EQ(Wert(id, "Anzahl").toInt(), 2);
    // Money is stored as a whole number of hundredths: 129,90 becomes 12990.
    EXPECT_EQ(Wert(id, "KaufPreis").toLongLong(), 12990);
    EXPECT_TRUE(Wert(id, "Sound").toBool());
    // No year was typed; the column still holds 10000, not null, which would read as 0 here.
    EXPECT_EQ(Wert(id, "Baujahr").toInt(), 10000);
}

// Walks ModellSatz::Felder() instead of naming the controls, so a field added there is tested
// without a change here, as long as its kind has a branch below. getippt collects what was entered
// and is compared with what a newly opened editor reads back, which covers saving, loading and
// display in one go.
TEST_P(EditorTest, ChangedModelReloadsWithEveryFieldAsTyped)
{
    ModellBearbeiten *e = &Aendere(ZeileVon(s("BR 03")));
    const QString id = e->ModellID;
    EXPECT_EQ(id, ids[1]);
    EXPECT_EQ(e->windowTitle(), ModellBearbeitenForm::ResAendernTitel());
    EXPECT_EQ(e->Baureihe()->text(), s("BR 03"));
    EXPECT_FALSE(e->IsGeaendert());

    // Every field takes a new value the way the user gives it.
    ModellSatz::Werte getippt;
    // Counts the fields, including those that leave the loop body early, and goes into the typed
    // values. Neighbouring fields of one kind thus get different values, and two mixed-up columns
    // show in the comparison.
    int n = 0;
    for (const Feld &f : ModellSatz::Felder()) {
        ++n;
        // A field whose index is not above 0 is asked for with -1.
        QWidget *c = e->Control(f.element, f.index > 0 ? f.index : -1);
        ASSERT_NE(c, nullptr) << f.element.toStdString();
        QString text;
        switch (f.art) {
        case Art::Text:
            text = s("%1 Nr. %2").arg(f.element).arg(n);
            break;
        case Art::Betrag:
            // Always two decimals, as the amount is compared as text later: field 12 gives
            // "12,52".
            text = s("%1,5%2").arg(n).arg(n % 10);
            break;
        case Art::Anzahl:
            text = QString::number(n);
            break;
        case Art::Jahr:
            text = QString::number(1900 + n);
            break;
        case Art::Datum:
            // The remainder keeps the day between 1 and 28, which February has in any year: field
            // 30 gives 30 % 28 + 1 = 3, so "03.02.1930". The year has four digits only while n has
            // two.
            text = s("%1.02.19%2").arg(n % 28 + 1, 2, 10, QLatin1Char('0')).arg(n);
            break;
        case Art::Messwert:
            text = s("%1,25").arg(n);
            break;
        // A popup is chosen from, not typed into, so this branch skips the typing below. Only the
        // manufacturer gets a new choice; the others keep their row and must come back unchanged.
        // The row's tag is recorded, not its text, because that is what LeseWerte is compared
        // with.
        case Art::Vorgabe: {
            auto *p = qobject_cast<PopupMenu *>(c);
            ASSERT_NE(p, nullptr);
            if (f.element == s("Hersteller"))
                p->SetzeIndex(Zeile(p, s("Werk Sued")));
            getippt.texte[f.spalte] = PopMenues::RowTag2Index(p);
            continue;
        }
        // Left until after the loop, because choosing a category refills the level below it.
        case Art::Kategorie:
            continue;
        case Art::Schalter:
            // One click toggles, so expecting true relies on the box being off in the model as it
            // was opened.
            QTest::mouseClick(qobject_cast<QCheckBox *>(c), Qt::LeftButton);
            getippt.schalter[f.spalte] = true;
            continue;
        }
        auto *feld = qobject_cast<TextFeld *>(c);
        ASSERT_NE(feld, nullptr) << f.element.toStdString();
        // The text is cut before it is typed, so that the expected value is what the field can
        // hold. A MaxLaenge of 0 means there is no limit to cut to.
        if (feld->MaxLaenge() > 0)
            text = text.left(feld->MaxLaenge());
        Tippe(feld, text);
        getippt.texte[f.spalte] = text;
    }
    e->Kategorie(1)->SetzeIndex(Zeile(e->Kategorie(1), s("Dampf")));
    getippt.texte[s("Kategorie1")] = s("9001");
    e->NotizFeld()->setFocus();
    QTest::keyClicks(e->NotizFeld(), s("Eine Notiz"));
    ASSERT_TRUE(e->OK()->isEnabled());
    // The editor keeps separate change flags for its groups of fields. The entries above must have
    // set all five, or part of the input could be left out of the save.
    EXPECT_TRUE(e->AllgemeinDirty && e->ModellDirty && e->DigitalDirty && e->OriginalDirty
                && e->NotizDirty);
    QTest::mouseClick(e->OK(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(ModellBearbeiten::Offen(), nullptr);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());

    // The series text was built from the field's name and its position, so Baureihe has to be the
    // ninth field; one inserted before it changes this text. If no row matches, row 0 is opened
    // instead of a negative row, and the ID check below decides whether it is the right model.
    e = &Aendere(ZeileVon(s("Baureihe Nr. 9")) >= 0 ? ZeileVon(s("Baureihe Nr. 9")) : 0);
    ASSERT_EQ(e->ModellID, id);
    const ModellSatz::Werte geladen = e->LeseWerte();
    for (auto it = getippt.texte.cbegin(); it != getippt.texte.cend(); ++it)
        EXPECT_EQ(geladen.Text(it.key()), it.value()) << it.key().toStdString();
    for (auto it = getippt.schalter.cbegin(); it != getippt.schalter.cend(); ++it)
        EXPECT_EQ(geladen.Schalter(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(e->NotizFeld()->toPlainText(), s("Eine Notiz"));
    EXPECT_EQ(Wert(id, "NotizPlain").toString(), s("Eine Notiz"));
    // Filling the controls from the database must not count as a change by the user.
    EXPECT_FALSE(e->IsGeaendert());
}

// The title says what the editor is for, in either language: a new model, a model to change,
// and in a read-only run, where nothing saves it, a model to look at.
TEST_P(EditorTest, TheTitleSaysWhatTheEditorIsFor)
{
    const struct Fall
    {
        bool deutsch;
        const char *einfuegen, *aendern, *ansehen;
    } faelle[] = {
        {false, "Insert Model", "Change Model", "View Model"},
        {true, "Modell einfügen", "Modell ändern", "Modell ansehen"},
    };
    // Closes the editor and carries out its deferred deletion at once, so the next one opens with
    // no old one left. A failing ASSERT_EQ returns only from the lambda: the failure is recorded
    // and the loop goes on.
    const auto schliesse = [] {
        if (ModellBearbeiten *e = ModellBearbeiten::Offen())
            e->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(ModellBearbeiten::Offen(), nullptr);
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.deutsch ? "de" : "en");
        // The German texts apply as long as this object lives. The optional creates it only for
        // the German case, and the end of the pass removes it before the next case starts.
        std::optional<DeutscheTexte> de;
        if (fall.deutsch) {
            de.emplace();
            ASSERT_TRUE(de->Geladen());
        }
        haupt().Einfuege();
        ASSERT_NE(ModellBearbeiten::Offen(), nullptr);
        EXPECT_EQ(ModellBearbeiten::Offen()->windowTitle().toStdString(), fall.einfuegen);
        schliesse();
        EXPECT_EQ(Aendere(ZeileVon(s("BR 03"))).windowTitle().toStdString(), fall.aendern);
        schliesse();
        // Set before the editor is opened, since title and OK are checked right after opening. It
        // belongs to the shared database object, so it is taken back at the end of the pass;
        // otherwise the next pass would try to insert in read-only mode.
        GlobaleDaten::DB().NurLesen();
        ModellBearbeiten &e = Aendere(ZeileVon(s("BR 03")));
        EXPECT_EQ(e.windowTitle().toStdString(), fall.ansehen);
        EXPECT_FALSE(e.OK()->isEnabled());
        schliesse();
        GlobaleDaten::DB().NurLesen(false);
    }
}

// Starts at row 1 and goes 2, 3 to the last row, then back 2, 1, 0 to the first. Keys and buttons
// are mixed on purpose of coverage: both must move ListIndex, the shown model and the button
// states together.
TEST_P(EditorTest, PageKeysAndButtonsStepThroughTheMainList)
{
    ModellBearbeiten &e = Aendere(1);
    EXPECT_EQ(e.Baureihe()->text(), s("BR 03"));
    EXPECT_TRUE(e.RueckButton()->isEnabled());
    EXPECT_TRUE(e.VorButton()->isEnabled());

    e.Baureihe()->setFocus();
    QTest::keyClick(e.Baureihe(), Qt::Key_PageDown);
    EXPECT_EQ(e.ListIndex, 2);
    EXPECT_EQ(e.Baureihe()->text(), s("BR 18"));
    EXPECT_EQ(e.ModellID, haupt().GetID(2));
    QTest::mouseClick(e.VorButton(), Qt::LeftButton);
    EXPECT_EQ(e.Baureihe()->text(), s("BR 41"));
    EXPECT_FALSE(e.VorButton()->isEnabled()); // the last row
    // The key does not pass through the disabled button, so the end of the list has to hold for it
    // separately: ListIndex stays 3.
    QTest::keyClick(e.Baureihe(), Qt::Key_PageDown);
    EXPECT_EQ(e.ListIndex, 3);
    EXPECT_EQ(e.Baureihe()->text(), s("BR 41"));

    e.Text()->setFocus();
    QTest::keyClick(e.Text(), Qt::Key_PageUp);
    EXPECT_EQ(e.Baureihe()->text(), s("BR 18"));
    QTest::mouseClick(e.RueckButton(), Qt::LeftButton);
    QTest::mouseClick(e.RueckButton(), Qt::LeftButton);
    EXPECT_EQ(e.ListIndex, 0);
    EXPECT_EQ(e.Baureihe()->text(), s("BR 01"));
    EXPECT_FALSE(e.RueckButton()->isEnabled());
    QTest::keyClick(e.Text(), Qt::Key_PageUp);
    EXPECT_EQ(e.ListIndex, 0);
    // The arrows stay with the field; nothing was asked, nothing changed.
    QTest::keyClick(e.Text(), Qt::Key_Down);
    EXPECT_EQ(e.ListIndex, 0);
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    EXPECT_FALSE(e.IsGeaendert());
}

TEST_P(EditorTest, AStepWithChangesAsksOrSavesByThePreference)
{
    ModellBearbeiten &e = Aendere(0);
    // "Cancel": the step happens and the change is given up.
    Tippe(e.Bauart(), s("verworfen"));
    // The answer must be in place before the key is sent, because the question comes up while the
    // key is being handled.
    TestUmgebung::AntworteFrage(1);
    QTest::keyClick(e.Bauart(), Qt::Key_PageDown);
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    EXPECT_EQ(e.ListIndex, 1);
    EXPECT_FALSE(e.IsGeaendert());
    EXPECT_EQ(Wert(ids[0], "Bauart").toString(), s(""));

    // "Change": saved, then on.
    Tippe(e.Bauart(), s("gespeichert"));
    TestUmgebung::AntworteFrage(0);
    QTest::keyClick(e.Bauart(), Qt::Key_PageDown);
    EXPECT_EQ(Wert(ids[1], "Bauart").toString(), s("gespeichert"));
    EXPECT_EQ(e.ListIndex, 2);

    // Auto-save: no question.
    GlobaleDaten::VorEin->SetAutoSpeichern(true);
    Tippe(e.Bauart(), s("still"));
    QTest::keyClick(e.Bauart(), Qt::Key_PageUp);
    // The count runs over the whole case. It is still 2 from the steps before, so this step asked
    // nothing.
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 2);
    EXPECT_EQ(Wert(ids[2], "Bauart").toString(), s("still"));
    // Going up from row 2 lands on row 1, which shows the value saved there earlier.
    EXPECT_EQ(e.Bauart()->text(), s("gespeichert"));
}

// A step shows the model that the list showed beside the edited one, whatever the save did to
// the list: with no sort column (the record ID orders it), with a sort column whose cell the
// change moves, and with one whose cells are all equal (the record ID orders among them). A
// server gives an updated row back at the end of an unordered result.
TEST_P(EditorTest, AStepShowsTheModelTheListShowedBesideTheEditedOne)
{
    // One step with a change. The model expected afterwards is the one at zeile + richtung before
    // the save, wherever the save moves it.
    struct Fall
    {
        const char *name;
        const char *spalte; // the list's sort column; none orders by the record ID
        bool baureihe; // the change goes to the series (the sort column's cell), else Bauart
        const char *text;
        // The list row that is opened and changed.
        int zeile;
        // 1 steps to the next row with Page Down, -1 to the previous one with Page Up.
        int richtung;
    };
    const Fall faelle[] = {
        {"no sort column, next", nullptr, false, "neu", 1, 1},
        {"no sort column, previous", nullptr, false, "neu", 2, -1},
        {"sorted, moved behind the next", "Baureihe", true, "BR 99", 1, 1},
        {"sorted, moved before the previous", "Baureihe", true, "BR 00", 2, -1},
        {"sorted by equal cells", "Hersteller", false, "neu", 1, 1},
        {"sorted by equal cells, previous", "Hersteller", false, "neu", 2, -1},
    };
    const QStringList reihen {s("BR 01"), s("BR 03"), s("BR 18"), s("BR 41")};
    for (const bool autoSpeichern : {true, false}) {
        GlobaleDaten::VorEin->SetAutoSpeichern(autoSpeichern);
        for (const Fall &f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (autoSpeichern ? ", auto-save" : ", asked"));
            // -1 means no sort column. The refresh also brings in the series restored at the end
            // of the pass before.
            haupt().Liste().SetzeSortSpalte(f.spalte ? Spalte(f.spalte) : -1, true);
            haupt().Aktualisiere();
            // Confirms the ID order first; the cases without a sort column say nothing about it
            // otherwise. ids is sorted in a copy, as it is kept in the order of the series.
            if (!f.spalte) {
                QStringList folge;
                for (int z = 0; z < haupt().GetListAnzahl(); ++z)
                    folge << haupt().GetID(z);
                QStringList sortiert = ids;
                sortiert.sort();
                EXPECT_EQ(folge, sortiert);
            }
            ModellBearbeiten &e = Aendere(f.zeile);
            const QString bearbeitet = e.ModellID;
            // Read before the save, because the row numbers may no longer fit afterwards. With BR
            // 03 in row 1 changed to BR 99, the list becomes 01, 18, 41, 99: BR 18 was seen in row
            // 2 and now stands in row 1.
            const QString gesehen = haupt().GetID(f.zeile + f.richtung);
            TextFeld *feld = f.baureihe ? e.Baureihe() : e.Bauart();
            Tippe(feld, s(f.text));
            if (!autoSpeichern)
                TestUmgebung::AntworteFrage(0);
            QTest::keyClick(feld, f.richtung > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
            EXPECT_EQ(Wert(bearbeitet, f.baureihe ? "Baureihe" : "Bauart").toString(), s(f.text));
            EXPECT_EQ(e.ModellID, gesehen);
            // ListIndex is checked through the list, not against a number, since the right row
            // depends on how the save reordered it.
            EXPECT_EQ(haupt().GetID(int(e.ListIndex)), gesehen);
            // The editor is closed and deleted before the rows are reset directly in the table, so
            // the next case opens a new one on the original values.
            e.close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (int i = 0; i < ids.size(); ++i)
                db->db->SQLExecute(s("update Modelle set Baureihe = ?, Bauart = ? where ID = ?"),
                                   {reihen[i], s(""), ids[i]});
        }
    }
}

TEST_P(EditorTest, AnInvalidFieldBlocksStepsAndOK)
{
    // Auto-save is switched on below, so no question could hold up a step; only the invalid field
    // keeps the editor on row 1.
    ModellBearbeiten &e = Aendere(1);
    GlobaleDaten::VorEin->SetAutoSpeichern(true);
    Tippe(e.Laenge(), s("12 mm"));
    EXPECT_FALSE(e.OK()->isEnabled());
    EXPECT_FALSE(e.VorButton()->isEnabled());
    EXPECT_FALSE(e.RueckButton()->isEnabled());
    QTest::keyClick(e.Laenge(), Qt::Key_PageDown);
    QTest::keyClick(e.Laenge(), Qt::Key_PageUp);
    e.WechselVor(); // also when called directly
    EXPECT_EQ(e.ListIndex, 1);
    // None of the three attempts may have written anything, not even the 12 in front of the unit.
    EXPECT_EQ(Wert(ids[1], "Laenge").toDouble(), 0.0);
    EXPECT_TRUE(e.IsGeaendert());

    // An empty count is invalid, while "0" further down is accepted. Both fields must be valid
    // before OK and the steps come back.
    Tippe(e.Anzahl(), s(""));
    EXPECT_EQ(e.Anzahl()->placeholderText(), s("?"));
    Tippe(e.Laenge(), s("12,5"));
    EXPECT_FALSE(e.OK()->isEnabled()); // the count is still empty
    Tippe(e.Anzahl(), s("0"));
    EXPECT_TRUE(e.OK()->isEnabled());
    EXPECT_TRUE(e.VorButton()->isEnabled());
    QTest::keyClick(e.Anzahl(), Qt::Key_PageDown);
    EXPECT_EQ(e.ListIndex, 2);
    // The comma typed as decimal sign arrives as the number 12.5.
    EXPECT_EQ(Wert(ids[1], "Laenge").toDouble(), 12.5);
}

// The message says what happened in the interface's language; the database's own words, in
// its library's, go to the message's details and to the debug log.
TEST_P(EditorTest, AFailedSaveKeepsTheEditorOpenWithItsChanges)
{
    QTemporaryDir ordner;
    // Sends the debug output to a file in the temporary folder, where the case can read it.
    Debug::SetzeAusgabe(true, ordner.filePath(s("log.txt")));
    // Opens the file anew on each call, so it sees what was logged since. An unreadable file gives
    // an empty text, and the check for "refused" then fails.
    const auto log = [] {
        QFile f(Debug::LogDatei());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    };
    ModellBearbeiten &e = Aendere(0);
    const QString id = e.ModellID;
    // A trigger that refuses updates of Modelle makes the save fail inside the database itself.
    // PostgreSQL needs a function for it, SQLite can raise the error in the trigger body.
    if (pg()) {
        db->db->SQLExecute(s("CREATE FUNCTION nein() RETURNS trigger LANGUAGE plpgsql AS "
                             "$$ BEGIN RAISE EXCEPTION 'refused'; END $$"));
        db->db->SQLExecute(s("CREATE TRIGGER nein BEFORE UPDATE ON Modelle FOR EACH ROW "
                             "EXECUTE FUNCTION nein()"));
    } else {
        db->db->SQLExecute(s("CREATE TRIGGER nein BEFORE UPDATE ON Modelle BEGIN "
                             "SELECT RAISE(ABORT, 'refused'); END"));
    }
    Tippe(e.Bauart(), s("neu"));
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    ASSERT_EQ(ModellBearbeiten::Offen(), &e);
    // A reference to the running log, so the second message appears in it further down.
    const TestUmgebung::Protokoll &g = TestUmgebung::Gesehen();
    ASSERT_EQ(g.meldungen.size(), 1);
    EXPECT_EQ(g.meldungen.value(0),
              s("The model could not be saved. Nothing was changed.\r\r"
                "The database reported an error."));
    EXPECT_TRUE(g.details.value(0).contains(s("refused"))) << g.details.value(0).toStdString();
    EXPECT_TRUE(log().contains(s("refused")));
    EXPECT_TRUE(e.OriginalDirty);
    EXPECT_EQ(e.Bauart()->text(), s("neu"));
    // The failed save must have ended its transaction; one left open would take in the statements
    // that follow.
    EXPECT_EQ(db->db->TransaktionsTiefe(), 0);

    // A step with auto-save fails the same way and stays on the model; in German the message
    // is German to its end.
    {
        // Lives only for the key press, because the message is put together while the step fails.
        // The save after the block runs with the former texts again.
        DeutscheTexte deutsch;
        ASSERT_TRUE(deutsch.Geladen());
        GlobaleDaten::VorEin->SetAutoSpeichern(true);
        QTest::keyClick(e.Bauart(), Qt::Key_PageDown);
    }
    EXPECT_EQ(e.ListIndex, 0);
    EXPECT_EQ(e.ModellID, id);
    EXPECT_TRUE(e.IsGeaendert());
    ASSERT_EQ(g.meldungen.size(), 2);
    EXPECT_EQ(g.meldungen.value(1),
              s("Das Modell konnte nicht gespeichert werden. Es wurde nichts verändert.\r\r"
                "Die Datenbank hat einen Fehler gemeldet."));
    EXPECT_TRUE(g.details.value(1).contains(s("refused")));

    // PostgreSQL names the table when dropping a trigger. With the obstacle gone, the same editor
    // must save what it kept.
    db->db->SQLExecute(pg() ? s("DROP TRIGGER nein ON Modelle") : s("DROP TRIGGER nein"));
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
    EXPECT_EQ(Wert(id, "Bauart").toString(), s("neu"));
}

TEST_P(EditorTest, AModelDeletedByAnotherClientIsReportedOnOK)
{
    ModellBearbeiten &e = Aendere(2);
    const QString id = e.ModellID;
    // Gives the model a dependent entry, so that closing has something to tidy.
    const QString hist = fabrik->Historie(id);
    Tippe(e.Bauart(), s("nie gespeichert"));
    // A second connection stands for the other client: the editor learns of the deletion only when
    // it tries to save.
    gb::DatenbankPtr zweite = db->ZweiteVerbindung();
    zweite->SQLExecute(s("delete from Modelle where ID = ?"), {id});
    zweite->Close();
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    ASSERT_EQ(ModellBearbeiten::Offen(), &e);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList {ModellBearbeiten::ResModellGeloescht()});
    EXPECT_EQ(e.Bauart()->text(), s("nie gespeichert"));
    // OK must not bring the deleted model back by inserting it again.
    EXPECT_EQ(db->db->SelectWert(s("select count(*) from Modelle where ID = ?"), {id}).toInt(),
              0);
    // Closing tidies what still refers to the model.
    e.close();
    EXPECT_EQ(db->db->SelectWert(s("select count(*) from Historie where ID = ?"), {hist}).toInt(),
              0);
}

TEST_P(EditorTest, ClosingANeverSavedModelDeletesItsEntriesOnlyWhenSureItIsMissing)
{
    haupt().Einfuege();
    ModellBearbeiten *e = ModellBearbeiten::Offen();
    ASSERT_NE(e, nullptr);
    const QString id = e->ModellID;
    const QString hist = fabrik->Historie(id);
    fabrik->Ersatzteil(hist);
    fabrik->Funktion(id);
    // Counts whole tables, which works because the entries made above are the only ones in them.
    const auto anzahl = [this](const char *tabelle) {
        return db->db->SelectWert(s("select count(*) from %1").arg(s(tabelle))).toInt();
    };
    // The test for the row fails: nothing goes, and the user hears of it.
    db->db->SQLExecute(s("ALTER TABLE Modelle RENAME TO ModelleWeg"));
    // With the table renamed, the lookup for the model fails. That does not prove the model is
    // missing, and deleting on it could cost a saved model its entries, so all three must remain.
    e->close();
    db->db->SQLExecute(s("ALTER TABLE ModelleWeg RENAME TO Modelle"));
    EXPECT_EQ(anzahl("Historie"), 1);
    EXPECT_EQ(anzahl("ErsatzTeile"), 1);
    EXPECT_EQ(anzahl("Funktionen"), 1);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A second editor on the same new model, then Cancel: the entries go.
    haupt().Einfuege();
    e = ModellBearbeiten::Offen();
    // Puts the first model's ID into the new editor, since the entries still in the tables belong
    // to it. Now the lookup works and finds no row, so the three counts go from 1 to 0.
    e->ModellID = id;
    QTest::mouseClick(e->Abbrechen(), Qt::LeftButton);
    EXPECT_EQ(anzahl("Historie"), 0);
    EXPECT_EQ(anzahl("ErsatzTeile"), 0);
    EXPECT_EQ(anzahl("Funktionen"), 0);
}

// Formel returns a reference to the formula kept for a field, with an index for numbered fields.
// One formula of either sort is set; a step must clear both, or they would turn up at the next
// model.
TEST_P(EditorTest, AFormulaBelongsToTheModelItWasTypedFor)
{
    ModellBearbeiten &e = Aendere(0);
    e.Formel(s("KaufPreis")) = s("1+2");
    e.Formel(s("Hoechst"), 2) = s("100*1,2");
    QTest::keyClick(e.Baureihe(), Qt::Key_PageDown);
    EXPECT_EQ(e.ListIndex, 1);
    EXPECT_TRUE(e.FormelnLeer());
}

// The list shrinks from four rows to two, BR 18 and BR 41, while the editor still counts from row
// 3. Page Down must not leave BR 41, the first Page Up settles on its new row 1, and only the
// second one reaches BR 18 in row 0.
TEST_P(EditorTest, StepsStopAtTheEndOfAListThatShrank)
{
    ModellBearbeiten &e = Aendere(3);
    EXPECT_EQ(e.Baureihe()->text(), s("BR 41"));
    // Another client removes two models; the main list is rebuilt while the editor is open.
    db->db->SQLExecute(s("delete from Modelle where ID in (?, ?)"), {ids[0], ids[1]});
    haupt().Aktualisiere();
    ASSERT_EQ(haupt().GetListAnzahl(), 2);
    QTest::keyClick(e.Baureihe(), Qt::Key_PageDown);
    EXPECT_EQ(e.Baureihe()->text(), s("BR 41"));
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    QTest::keyClick(e.Baureihe(), Qt::Key_PageUp);
    EXPECT_EQ(e.ListIndex, 1);
    EXPECT_EQ(e.Baureihe()->text(), s("BR 41"));
    QTest::keyClick(e.Baureihe(), Qt::Key_PageUp);
    EXPECT_EQ(e.ListIndex, 0);
    EXPECT_EQ(e.Baureihe()->text(), s("BR 18"));
}

// With the filter "BR", renaming row 1 to "Koef II" drops it from the list, and BR 18 moves up
// from row 2 to row 1. The step therefore has to keep ListIndex at 1; going on to row 2 would skip
// BR 18 and show BR 41.
TEST_P(EditorTest, ASavedModelThatLeavesTheListHandsItsRowToTheNext)
{
    haupt().Baureihe()->setText(s("BR"));
    haupt().Aktualisiere();
    ASSERT_EQ(haupt().GetListAnzahl(), 4);
    GlobaleDaten::VorEin->SetAutoSpeichern(true);
    ModellBearbeiten &e = Aendere(1);
    Tippe(e.Baureihe(), s("Koef II"));
    QTest::keyClick(e.Baureihe(), Qt::Key_PageDown);
    EXPECT_EQ(haupt().GetListAnzahl(), 3);
    EXPECT_EQ(e.ListIndex, 1);
    EXPECT_EQ(e.Baureihe()->text(), s("BR 18"));
}

TEST_P(EditorTest, ARowOfNullsOpensAndSaves)
{
    const QString id = ModellFabrik::NeueID();
    // Only the ID and the series get a value. "AAA" sorts ahead of the BR models, which puts the
    // row at 0.
    db->db->SQLExecute(s("insert into Modelle (ID, Baureihe) values (?, 'AAA')"), {id});
    haupt().Aktualisiere();
    ModellBearbeiten &e = Aendere(0);
    ASSERT_EQ(e.ModellID, id);
    EXPECT_TRUE(e.OK()->isEnabled());
    // A missing count shows as 0, because an empty one would be invalid and block OK; a missing
    // date stays empty.
    EXPECT_EQ(e.Anzahl()->text(), s("0"));
    EXPECT_EQ(e.KaufDatum()->text(), s(""));
    Tippe(e.Bauart(), s("x"));
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_EQ(Wert(id, "Bauart").toString(), s("x"));
}

TEST_P(EditorTest, InsertStartsFromTheFilterPanelAndEachModeKeepsItsListSettings)
{
    Modelle &m = haupt();
    m.Baureihe()->setText(s("BR 5"));
    m.Hersteller()->SetzeIndex(Zeile(m.Hersteller(), s("Werk Nord")));
    m.Kategorie(1)->SetzeIndex(Zeile(m.Kategorie(1), s("Dampf")));
    m.Einfuege();
    ModellBearbeiten *e = ModellBearbeiten::Offen();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), ModellBearbeitenForm::ResFenstertitel());
    EXPECT_EQ(e->Baureihe()->text(), s("BR 5"));
    EXPECT_EQ(PopMenues::RowTag2Index(e->Hersteller()), roco);
    // The main window's first category is the editor's row 0, where the level starts anyway.
    EXPECT_EQ(e->Kategorie(1)->Index(), 0);
    // Values taken over from the filter are a starting point, not input, so they do not count as
    // changes.
    EXPECT_FALSE(e->IsGeaendert());
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen(s("ModelleEinfuegen")));
    // Column 2 descending differs from the defaults checked below, so a saved setting can be told
    // from an untouched one.
    e->HistListe()->SetzeSortierSpalte(2, false);
    e->close();
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen(s("ModelleEinfuegen")));
    QString wert;
    // Closing stores the list's settings under the mode's own window name: value 6 is the sort
    // column, and value 11 is -1 for descending. The name used by change mode must still have no
    // value 6.
    ASSERT_TRUE(GlobaleDaten::VorEin->GetFensterWert(s("ModelleEinfuegen"), 6, wert));
    EXPECT_EQ(wert, s("2"));
    ASSERT_TRUE(GlobaleDaten::VorEin->GetFensterWert(s("ModelleEinfuegen"), 11, wert));
    EXPECT_EQ(wert, s("-1"));
    EXPECT_FALSE(GlobaleDaten::VorEin->GetFensterWert(s("ModelleAendern"), 6, wert));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Change mode starts from its own defaults; insert mode from what it left.
    ModellBearbeiten &a = Aendere(0);
    EXPECT_EQ(a.HistListe()->SortierSpalte(), 1);
    EXPECT_TRUE(a.HistListe()->Aufsteigend());
    EXPECT_EQ(a.DokuListe()->SortierSpalte(), 0);
    a.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m.Einfuege();
    EXPECT_EQ(ModellBearbeiten::Offen()->HistListe()->SortierSpalte(), 2);
    EXPECT_FALSE(ModellBearbeiten::Offen()->HistListe()->Aufsteigend());
}

TEST_P(EditorTest, MenusActOnTheEditorWhileItIsInFront)
{
    ModellBearbeiten &e = Aendere(0);
    e.Auswahl()->SetzeWert(ModellBearbeitenForm::SeiteNotiz);
    e.NotizFeld()->setPlainText(s("alles hier"));
    // The result tells whether the editor handled the command; the selection shows that it went to
    // the note field.
    EXPECT_TRUE(e.MenuAction(s("EditAlles"), 0));
    EXPECT_EQ(e.NotizFeld()->textCursor().selectedText(), s("alles hier"));
    e.EnableMenuItems();
    EXPECT_FALSE(e.EditLoeschen()->Enabled());
    EXPECT_FALSE(e.BearbeitenVollbild()->Enabled()); // the model has no pictures
    // Commands that concern the whole database, and the preferences, must be off while a model is
    // being edited.
    for (const char *name :
         {"AblageDatenbank", "AblageDatensicherung", "AblageReorg", "BearbeitenVoreinstellungen"})
        EXPECT_FALSE(HauptMenue::Instanz()->Finde(s(name))->Enabled()) << name;

    // Export with unsaved changes asks first; "Cancel" saves nothing.
    Tippe(e.Bauart(), s("vor dem Export"));
    // No answer was set for this question, and it then counts as "Cancel".
    e.MenuAction(s("ExportierenXML"), 0);
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    EXPECT_EQ(Wert(ids[0], "Bauart").toString(), s(""));
    TestUmgebung::AntworteFrage(0);
    e.MenuAction(s("ExportierenXML"), 0);
    EXPECT_EQ(Wert(ids[0], "Bauart").toString(), s("vor dem Export"));
    EXPECT_FALSE(e.IsGeaendert());

    // The export saved the changes, so closing by the menu has nothing left to ask.
    EXPECT_TRUE(e.MenuAction(s("AblageSchliessen"), 0));
    EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
}

TEST_P(EditorTest, MenusOfTheEditorComeBackWholeAfterEveryKindOfDialog)
{
    ModellBearbeiten &e = Aendere(0);
    MenueNachDialog::PruefeDialoge(&e, MenueNachDialog::ExportImport());
}
