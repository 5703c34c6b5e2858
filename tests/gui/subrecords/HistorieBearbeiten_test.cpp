/*
 * Drives the history entry editor through its fields, keys and buttons and checks the window as
 * well as the rows left in the database. Neu() opens it for a new entry and Aendere(n) for the
 * stored entry at position n; eintraege lists those as Eins, Zwei and Drei. Answers to questions
 * are queued with AntworteFrage before the action that asks, and Gesehen() keeps the messages
 * shown. The counter aktualisiert tells how often the opener was refreshed, and oeffnerOffen plays
 * an opener that has gone away.
 */
#include "EditorTestBasis.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/queries/DBInterface.h"
#include "core/util/DialogPruefung.h"
#include "gui/subrecords/HistorieListe.h"
#include "gui/subrecords/UnterFenster.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/KalenderPopUp.h"
#include "support/Modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>

namespace {

using HistorieTest = SubEditorTest;

TEST_P(HistorieTest, ANewEntryConfirmedUntouchedGetsTheDefaults)
{
    HistorieBearbeiten &h = Neu();
    EXPECT_EQ(h.windowTitle(), HistorieBearbeiten::ResFensterTitel());
    EXPECT_TRUE(h.RueckButton()->isHidden());
    EXPECT_TRUE(h.OK()->isEnabled());
    EXPECT_EQ(h.Datum()->text(), s("15.03.2024"));
    // The entry has its ID before any row exists, which lets spare parts refer to it early; here
    // the ID serves to find the row that OK writes.
    const QString id = h.HistorieID;
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(h.Aktion()->Index(), 0);
    // The row's tag, not its visible text, is what the Aktion column must hold after the save.
    const QString erste = h.Aktion()->ZeilenTag(0).toString();
    QTest::mouseClick(h.OK(), Qt::LeftButton);
    EXPECT_TRUE(h.Geschlossen());
    EXPECT_EQ(aktualisiert, 1);
    EXPECT_EQ(Wert("Historie", id, "ModellID").toString(), modell);
    // The first action preset in the order of its text.
    EXPECT_EQ(Wert("Historie", id, "Aktion").toString(), erste);
    // The day shown as 15.03.2024 is stored with the time at midnight.
    EXPECT_EQ(gb::DatumText(gb::DatumAusWert(Wert("Historie", id, "Datum"))),
              s("2024-03-15 00:00:00"));
    // The test enters nothing for Eingearbeitet, so this is the value the editor itself puts into
    // a new row.
    EXPECT_EQ(gb::DatumText(gb::DatumAusWert(Wert("Historie", id, "Eingearbeitet"))),
              s("1715-01-01 00:00:00"));
    EXPECT_EQ(gb::DatumText(gb::DatumAusWert(Wert("Historie", id, "Geaendert"))),
              gb::DatumText(jetzt));
}

TEST_P(HistorieTest, TheTypedNoteEndsAt2000Characters)
{
    HistorieBearbeiten &h = Neu();
    // Starting at 1999 characters puts the limit between the two typed keys: x becomes the 2000th
    // character and stays, y would be the 2001st and is dropped.
    h.Text()->setPlainText(QString(1999, QLatin1Char('b')));
    h.Text()->setFocus();
    // setPlainText leaves the cursor at the start; without this move x would land in front and the
    // endsWith check below would fail.
    h.Text()->moveCursor(QTextCursor::End);
    QTest::keyClicks(h.Text(), s("xy"));
    QCoreApplication::processEvents();
    EXPECT_EQ(h.Text()->toPlainText().size(), 2000);
    EXPECT_TRUE(h.Text()->toPlainText().endsWith(QLatin1Char('x')));
}

// The date alone decides OK: empty is valid, an impossible date is marked.
TEST_P(HistorieTest, TheDateFieldDecidesOKAndStepsWithControlArrows)
{
    HistorieBearbeiten &h = Neu();
    struct Fall
    {
        const char *text;
        bool ok;
    };
    // 31.02.2024 has the right form but names no real day, while 29.02.2024 passes because 2024 is
    // a leap year. The last case shows that a year as early as 1716 is accepted.
    for (const Fall &f : {Fall {"31.02.2024", false}, Fall {"", true}, Fall {"29.02.2024", true},
                          Fall {"abc", false}, Fall {"01.01.1716", true}}) {
        SCOPED_TRACE(f.text);
        Tippe(h.Datum(), s(f.text));
        EXPECT_EQ(h.OK()->isEnabled(), f.ok);
        // Italics are the mark for an unreadable date, so they must be on exactly when OK is off.
        EXPECT_EQ(h.Datum()->font().italic(), !f.ok);
    }
    // From an empty field the first Ctrl+Up only fills in 15.03.2024. The second adds a day and
    // gives the 16th, and two steps down from there end on the 14th.
    Tippe(h.Datum(), QString());
    QTest::keyClick(h.Datum(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(h.Datum()->text(), s("15.03.2024"));
    QTest::keyClick(h.Datum(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(h.Datum()->text(), s("16.03.2024"));
    QTest::keyClick(h.Datum(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(h.Datum(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(h.Datum()->text(), s("14.03.2024"));
    // Leaving the field writes a date it reads in the date format.
    Tippe(h.Datum(), s("1.2.24"));
    // The text is rewritten when the field loses the focus, so the focus has to move on first.
    // 1.2.24 then gets its leading zeros and a four-digit year.
    h.Titel()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(h.Datum()->text(), s("01.02.2024"));
}

TEST_P(HistorieTest, ChangeModeLoadsStepsAndWritesWithoutAChangeTest)
{
    HistorieBearbeiten &h = Aendere(1);
    EXPECT_EQ(h.windowTitle(), HistorieBearbeiten::ResAendernTitel());
    EXPECT_EQ(h.OK()->text(), Resourcen::ResAendern());
    EXPECT_EQ(h.Titel()->text(), s("Zwei"));
    EXPECT_EQ(h.Text()->toPlainText(), s("Zwei Text"));
    EXPECT_FALSE(h.IsGeaendert());
    // The step goes from position 1 to position 2, the last of the three entries, which is why the
    // forward button is off afterwards.
    QTest::keyClick(h.Titel(), Qt::Key_PageDown);
    EXPECT_EQ(h.Titel()->text(), s("Drei"));
    EXPECT_FALSE(h.VorButton()->isEnabled());
    // A change, the question answered Change: saved, then the step.
    h.Titel()->setText(s("Drei neu"));
    // The answer has to be queued before the key press, because the question comes up while the
    // key is being handled.
    TestUmgebung::AntworteFrage(0);
    // Sent to the note field this time: Page Up steps to the previous entry from there too,
    // instead of paging through the text.
    QTest::keyClick(h.Text(), Qt::Key_PageUp);
    EXPECT_EQ(Wert("Historie", eintraege[2], "Titel").toString(), s("Drei neu"));
    EXPECT_EQ(h.Titel()->text(), s("Zwei"));
    EXPECT_EQ(aktualisiert, 1);
    // Nothing was changed on Zwei, yet OK still writes: the opener is refreshed a second time and
    // the row gets a new change stamp.
    QTest::mouseClick(h.OK(), Qt::LeftButton);
    EXPECT_EQ(aktualisiert, 2);
    EXPECT_EQ(gb::DatumText(gb::DatumAusWert(Wert("Historie", eintraege[1], "Geaendert"))),
              gb::DatumText(jetzt));
}

// A refused save: the message says so, with the database's own words in its details; nothing
// is written, the window stays open with its input, the opener is not refreshed and the new
// entry's parts are kept.
TEST_P(HistorieTest, AFailedSaveKeepsTheWindowItsInputAndItsSpareParts)
{
    HistorieBearbeiten &h = Neu();
    const QString id = h.HistorieID;
    // This part refers to an entry that has no row in Historie yet. It may only be removed once
    // that entry is given up, not when a save merely fails.
    fabrik->Ersatzteil(id);
    h.Aktualisiere();
    Tippe(h.Titel(), s("nicht gespeichert"));
    // The refusal is switched on after the window is open and filled in, so it hits the INSERT
    // that OK triggers.
    Verweigere("Historie", "INSERT");
    const int vorher = Anzahl("Historie");
    QTest::mouseClick(h.OK(), Qt::LeftButton);
    EXPECT_FALSE(h.Geschlossen());
    EXPECT_EQ(h.Titel()->text(), s("nicht gespeichert"));
    EXPECT_EQ(Anzahl("Historie"), vorher);
    EXPECT_EQ(aktualisiert, 0);
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_FALSE(TestUmgebung::Gesehen().meldungen.first().contains(s("refused")));
    EXPECT_TRUE(TestUmgebung::Gesehen().details.first().contains(s("refused")));
    EXPECT_EQ(Anzahl("ErsatzTeile", s("HistorieID = ?"), {id}), 1);
    // Deleted parts leave a row in Geloescht, so zero here confirms that the failed save did not
    // clean up behind the open window.
    EXPECT_EQ(Anzahl("Geloescht"), 0);
    // Given up: the entry never existed, so its parts go, logged.
    h.close();
    EXPECT_EQ(Anzahl("ErsatzTeile", s("HistorieID = ?"), {id}), 0);
    EXPECT_EQ(Anzahl("Geloescht"), 1);
}

TEST_P(HistorieTest, ARefusedUpdateChangesNothing)
{
    // The refusal stays in force to the end of this test, so both the click on OK and the later
    // step run into it.
    HistorieBearbeiten &h = Aendere(0);
    Tippe(h.Titel(), s("neu"));
    Verweigere("Historie", "UPDATE");
    QTest::mouseClick(h.OK(), Qt::LeftButton);
    EXPECT_FALSE(h.Geschlossen());
    EXPECT_EQ(Wert("Historie", eintraege[0], "Titel").toString(), s("Eins"));
    EXPECT_EQ(aktualisiert, 0);
    // With auto-save the refused save also stops the step.
    GlobaleDaten::VorEin->SetAutoSpeichern(true);
    // The typed title still differs from the stored Eins, so the step has to save first. As that
    // save fails, the position stays at 0 and the input remains in the field.
    QTest::keyClick(h.Titel(), Qt::Key_PageDown);
    EXPECT_EQ(h.ListIndex, 0);
    EXPECT_EQ(h.Titel()->text(), s("neu"));
}

TEST_P(HistorieTest, SparePartsOfANewEntryGoOnlyWhenItIsNeverSaved)
{
    struct Fall
    {
        const char *name;
        bool speichern;
        // How many of the entry's two spare parts must still be there once the window is closed.
        int bleiben;
    };
    for (const Fall &f : {Fall {"cancelled", false, 0}, Fall {"saved", true, 2}}) {
        SCOPED_TRACE(f.name);
        // Both cases share one database and its log keeps growing, so each case compares with the
        // count at its own start: 2 new rows after Cancel, 0 after a save.
        const int geloescht = Anzahl("Geloescht");
        HistorieBearbeiten &h = Neu();
        const QString id = h.HistorieID;
        fabrik->Ersatzteil(id);
        fabrik->Ersatzteil(id);
        if (f.speichern)
            QTest::mouseClick(h.OK(), Qt::LeftButton);
        else
            QTest::mouseClick(h.Abbrechen(), Qt::LeftButton);
        // Delivers the pending deleteLater requests at once, so that the closed window is gone
        // before the parts are counted and before the next Neu().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Anzahl("ErsatzTeile", s("HistorieID = ?"), {id}), f.bleiben);
        EXPECT_EQ(Anzahl("Geloescht") - geloescht, 2 - f.bleiben);
    }
    // A change window never deletes.
    fabrik->Ersatzteil(eintraege[0]);
    Aendere(0).close();
    EXPECT_EQ(Anzahl("ErsatzTeile", s("HistorieID = ?"), {eintraege[0]}), 1);
}

TEST_P(HistorieTest, AModelDeletedWhileTheEditorIsOpenGetsNoEntry)
{
    HistorieBearbeiten &h = Neu();
    DBInterface::DBDelModellID(GlobaleDaten::DB(), modell);
    // Counted after the model was deleted, so entries that disappear together with it do not blur
    // the comparison.
    const int vorher = Anzahl("Historie");
    QTest::mouseClick(h.OK(), Qt::LeftButton);
    EXPECT_FALSE(h.Geschlossen());
    EXPECT_EQ(Anzahl("Historie"), vorher);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.value(0), HistorieBearbeiten::ResModellGeloescht());
}

TEST_P(HistorieTest, AnEntryDeletedMeanwhileIsReportedNotRecreated)
{
    HistorieBearbeiten &h = Aendere(0);
    DBInterface::DBDelHistorieID(GlobaleDaten::DB(), eintraege[0]);
    // No field was touched. Change mode writes all the same, and that is how the missing row comes
    // to light even without an edit.
    QTest::mouseClick(h.OK(), Qt::LeftButton);
    EXPECT_FALSE(h.Geschlossen());
    // The update must not turn into an insert: an entry deleted elsewhere stays deleted.
    EXPECT_EQ(Anzahl("Historie", s("ID = ?"), {eintraege[0]}), 0);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.value(0),
              HistorieBearbeiten::ResEintragGeloescht());
}

TEST_P(HistorieTest, AnEditorWhoseOpenerClosedWritesNothing)
{
    HistorieBearbeiten &h = Neu();
    // The opener goes away while the editor is already open, so the editor has to ask again when
    // OK is pressed; an answer taken on opening would be out of date.
    oeffnerOffen = false;
    const int vorher = Anzahl("Historie");
    QTest::mouseClick(h.OK(), Qt::LeftButton);
    EXPECT_EQ(Anzahl("Historie"), vorher);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.value(0), UnterEditor::ResOeffnerGeschlossen());
}

TEST_P(HistorieTest, ListButtonsFollowTheSelection)
{
    for (int i = 0; i < 3; ++i)
        fabrik->Ersatzteil(eintraege[0]);
    HistorieBearbeiten &h = Aendere(0);
    CopyListe *l = h.Hauptliste();
    ASSERT_EQ(l->ZeilenAnzahl(), 3);
    struct Fall
    {
        std::vector<int> zeilen;
        bool aendern, loeschen, kopieren;
    };
    // Changing and copying need exactly one selected row, deleting needs at least one, and
    // inserting does not depend on the selection.
    for (const Fall &f : {Fall {{}, false, false, false}, Fall {{1}, true, true, true},
                          Fall {{0, 2}, false, true, false}}) {
        // The list is the same one in all cases, so the rows selected by the previous case have to
        // be cleared first.
        l->AuswahlAufheben();
        for (int z : f.zeilen)
            l->SetzeAusgewaehlt(z, true);
        EXPECT_EQ(h.ErsatzAendern()->isEnabled(), f.aendern);
        EXPECT_EQ(h.ErsatzLoeschen()->isEnabled(), f.loeschen);
        EXPECT_EQ(h.ErsatzKopieren()->isEnabled(), f.kopieren);
        EXPECT_TRUE(h.ErsatzEinfuegen()->isEnabled());
    }
    // While the spare part editor is open only insert stays as it was.
    l->AuswahlAufheben();
    l->SetzeAusgewaehlt(0, true);
    h.Aendere();
    ASSERT_TRUE(ErsatzteilBearbeiten::Offen());
    // Two selected rows would normally enable the delete button, as the last case above shows; the
    // open spare part editor takes precedence.
    l->SetzeAusgewaehlt(1, true);
    EXPECT_FALSE(h.ErsatzAendern()->isEnabled());
    EXPECT_FALSE(h.ErsatzLoeschen()->isEnabled());
    EXPECT_FALSE(h.ErsatzEinfuegen()->isEnabled());
    // Stepping closes it, also when no step follows.
    h.WechselZurueck();
    EXPECT_TRUE(ErsatzteilBearbeiten::Offen() == nullptr
                || ErsatzteilBearbeiten::Offen()->Geschlossen());
}

TEST_P(HistorieTest, BackspaceDeletesTheSelectedPartsAfterAskingAndKeepsTheTitle)
{
    QStringList teile;
    for (int i = 0; i < 5; ++i)
        teile << fabrik->Ersatzteil(eintraege[0], {{s("ArtikelNummer"), QString::number(i)}});
    HistorieBearbeiten &h = Aendere(0);
    CopyListe *l = h.Hauptliste();
    // Column 2 holds the item numbers 0 to 4, so after the rebuild row z shows teile[z]. Deleting
    // rows 0, 2 and 4 must leave teile[1] and teile[3]; a deletion that went by shifting row
    // numbers would hit others.
    l->SetzeSortierSpalte(2, true);
    h.ErstelleListe();
    for (int z : {0, 2, 4})
        l->SetzeAusgewaehlt(z, true);
    // Cancel: nothing.
    TestUmgebung::AntworteFrage(1);
    // The key goes to the title field, but as long as rows are selected it is taken as a command
    // for the list and the title keeps its text.
    QTest::keyClick(h.Titel(), Qt::Key_Backspace);
    EXPECT_EQ(h.Titel()->text(), s("Eins"));
    EXPECT_EQ(Anzahl("ErsatzTeile"), 5);
    TestUmgebung::AntworteFrage(0);
    QTest::keyClick(h.Titel(), Qt::Key_Backspace);
    EXPECT_EQ(h.Titel()->text(), s("Eins"));
    EXPECT_EQ(Anzahl("ErsatzTeile"), 2);
    EXPECT_EQ(Anzahl("Geloescht"), 3);
    EXPECT_EQ(l->ZeilenAnzahl(), 2);
    EXPECT_EQ(h.GetID(0), teile[1]);
    EXPECT_EQ(h.GetID(1), teile[3]);
    // With no row selected Backspace edits the title.
    h.Titel()->setFocus();
    // Puts the cursor behind the last letter without selecting anything, so Backspace removes just
    // the final s of Eins.
    h.Titel()->end(false);
    QTest::keyClick(h.Titel(), Qt::Key_Backspace);
    EXPECT_EQ(h.Titel()->text(), s("Ein"));
}

TEST_P(HistorieTest, TheListSortsItemNumbersByValueQuantitiesAsTextAndPricesByAmount)
{
    const struct
    {
        const char *nummer;
        int anzahl;
        int preis;
    } teile[] = {{"10", 9, 100000}, {"9", 10, 900}, {"12.5", 2, 5}, {"12", 1, 70}};
    // The four parts are chosen so that the orders differ: 9 comes before 10 by value but after it
    // as text, and the price order matches neither the item numbers nor the quantities.
    for (const auto &t : teile)
        fabrik->Ersatzteil(
            eintraege[0],
            {{s("ArtikelNummer"), s(t.nummer)}, {s("Anzahl"), t.anzahl}, {s("Preis"), t.preis}});
    HistorieBearbeiten &h = Aendere(0);
    CopyListe *l = h.Hauptliste();
    const auto spalte = [&](int sp) {
        QStringList out;
        for (int z = 0; z < l->ZeilenAnzahl(); ++z)
            out << l->Zelle(z, sp);
        return out;
    };
    l->SetzeSortierSpalte(2, true);
    l->Sortiere();
    // 12 and 12.5 count as equal and keep their order.
    EXPECT_EQ(spalte(2), (QStringList {s("9"), s("10"), s("12.5"), s("12")}));
    // Compared as text, 10 sorts between 1 and 2; by value it would come last.
    l->SetzeSortierSpalte(3, true);
    l->Sortiere();
    EXPECT_EQ(spalte(3), (QStringList {s("1"), s("10"), s("2"), s("9")}));
    // The amounts 5, 70, 900 and 100000 belong to the item numbers 12.5, 12, 9 and 10, so the item
    // column is read to verify the price order.
    l->SetzeSortierSpalte(4, true);
    l->Sortiere();
    EXPECT_EQ(spalte(2), (QStringList {s("12.5"), s("12"), s("9"), s("10")}));
    // The spare part editor steps in the order shown.
    EXPECT_EQ(h.GetID(0), l->Zelle(0, 6));
    EXPECT_EQ(h.GetListAnzahl(), 4);
}

TEST_P(HistorieTest, CopyAndPasteDuplicateSparePartsIntoTheOpenEntry)
{
    const QString teil = fabrik->Ersatzteil(eintraege[1], {{s("Anzahl"), 4}, {s("Preis"), 999}});
    const QString zweites = fabrik->Ersatzteil(eintraege[1]);
    HistorieBearbeiten &h = Aendere(0);
    // The part belongs to the second entry while the first one is open. The copy is then looked
    // for by quantity and price under the open entry's ID.
    h.Kopiere(teil);
    EXPECT_EQ(h.Hauptliste()->ZeilenAnzahl(), 1);
    EXPECT_EQ(
        Anzahl("ErsatzTeile", s("HistorieID = ? and Anzahl = 4 and Preis = 999"), {eintraege[0]}),
        1);
    // A record list on the clipboard, as the list of another entry puts it there.
    auto *daten = new QMimeData;
    // Only the IDs of the parts travel, encoded under a type of their own for spare part lists.
    // One copy from before plus two pasted parts make three rows.
    daten->setData(ListenFormat::MimeTyp(s("ErsatzListe")), ListenFormat::Kodiere({teil, zweites}));
    // The clipboard takes ownership of daten, so the test must not delete it.
    QApplication::clipboard()->setMimeData(daten);
    h.Hauptliste()->setFocus();
    EXPECT_TRUE(h.Hauptliste()->_EditPaste_Action());
    EXPECT_EQ(h.Hauptliste()->ZeilenAnzahl(), 3);
    // A part deleted before the paste adds nothing.
    DBInterface::DBDelErsatzteilID(GlobaleDaten::DB(), teil);
    h.Kopiere(teil);
    EXPECT_EQ(h.Hauptliste()->ZeilenAnzahl(), 3);
}

TEST_P(HistorieTest, ThePickListFillsTheEntryAndTakesOverItsSparePartsOnRequest)
{
    fabrik->Historie(fabrik->Modell(),
                     {{s("Aktion"), wartung},
                      {s("Titel"), s("Öl")},
                      {s("Textfeld"), s("nachgefüllt")},
                      {s("TextStyled"), s("")}});
    for (int i = 0; i < 2; ++i)
        fabrik->Ersatzteil(eintraege[2]);
    HistorieBearbeiten &h = Neu();
    // Taking over an entry fills in title, note and action but must leave the date alone, so the
    // date is remembered for comparison.
    const QString datum = h.Datum()->text();
    // The handler has to be in place before the action starts, because the dialog is operated and
    // closed before the action returns. The row is searched by its title, which keeps the test
    // independent of the list's order.
    SobaldOffen<HistorieListe>([](HistorieListe &l) {
        ListBox *liste = l.Hauptliste();
        for (int z = 0; z < liste->ZeilenAnzahl(); ++z)
            if (liste->Zelle(z, 1) == s("Drei"))
                liste->SetzeAuswahlIndex(z);
        l.ErsatzteileBox()->setChecked(true);
        QTest::mouseClick(l.OK(), Qt::LeftButton);
    });
    h.Historieneintraege_Action();
    EXPECT_EQ(h.Titel()->text(), s("Drei"));
    EXPECT_EQ(h.Text()->toPlainText(), s("Drei Text"));
    EXPECT_EQ(h.Aktion()->AnzeigeText(h.Aktion()->Index()), s("Reparatur"));
    EXPECT_EQ(h.Datum()->text(), datum);
    EXPECT_EQ(h.Hauptliste()->ZeilenAnzahl(), 2);
    // The box opens as it was left, also after Cancel; Cancel changes nothing.
    SobaldOffen<HistorieListe>([](HistorieListe &l) {
        EXPECT_TRUE(l.ErsatzteileBox()->isChecked());
        // OK waits for a chosen row; unlike the tick in the box, the earlier choice is not carried
        // over.
        EXPECT_FALSE(l.OK()->isEnabled());
        QTest::mouseClick(l.Abbrechen(), Qt::LeftButton);
    });
    // A title that matches no stored entry, so that a Cancel which still copied something would
    // show.
    h.Titel()->setText(s("bleibt"));
    h.Historieneintraege_Action();
    EXPECT_EQ(h.Titel()->text(), s("bleibt"));
    EXPECT_EQ(h.Hauptliste()->ZeilenAnzahl(), 2);
    // Cancelled new entry: the taken-over parts go again.
    const QString id = h.HistorieID;
    h.close();
    EXPECT_EQ(Anzahl("ErsatzTeile", s("HistorieID = ?"), {id}), 0);
}

TEST_P(HistorieTest, ClosingKeepsTheListLayoutPerMode)
{
    HistorieBearbeiten &h = Aendere(0);
    // Sorting by column 4 in descending order differs from what a new window starts with, so a
    // layout that was not kept cannot go unnoticed.
    h.Hauptliste()->SetzeSortierSpalte(4, false);
    h.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Value 2 of the window's settings is the sort column and value 3 the direction, with -1 for
    // descending. The default of 0 makes a missing value fail both checks.
    EXPECT_EQ(GlobaleDaten::VorEin->GetFensterWert(s("HistorieAendern"), 2, qint64(0)), 4);
    EXPECT_EQ(GlobaleDaten::VorEin->GetFensterWert(s("HistorieAendern"), 3, qint64(0)), -1);
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen(s("HistorieAendern")));
    // Insert mode keeps a layout of its own and still starts at column 0, although the change
    // window has just stored column 4.
    HistorieBearbeiten &neu = Neu();
    EXPECT_EQ(neu.Hauptliste()->SortierSpalte(), 0);
    neu.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HistorieBearbeiten &wieder = Aendere(0);
    EXPECT_EQ(wieder.Hauptliste()->SortierSpalte(), 4);
    EXPECT_FALSE(wieder.Hauptliste()->Aufsteigend());
}

TEST_P(HistorieTest, AnActionThatNoLongerExistsShowsTheFirstPresetNeverThePresetEditor)
{
    // No preset has the ID weg, so the popup falls back to its first row. That differs from the
    // stored action, and the entry counts as changed before the user has done anything.
    db->db->SQLExecute(s("update Historie set Aktion = 'weg' where ID = ?"), {eintraege[0]});
    HistorieBearbeiten &h = Aendere(0);
    EXPECT_EQ(h.Aktion()->Index(), 0);
    EXPECT_TRUE(h.IsGeaendert());
    h.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Without any action preset the popup holds only the preset editor's entry: no choice.
    db->db->SQLExecute(s("delete from Vorgabewerte where Art = 'Aktion'"));
    HistorieBearbeiten &ohne = Aendere(0);
    // Index -1 makes LeseWerte return an empty action, so the preset editor's entry cannot end up
    // as a stored value.
    EXPECT_EQ(ohne.Aktion()->Index(), -1);
    EXPECT_TRUE(ohne.LeseWerte().aktion.isEmpty());
}

TEST_P(HistorieTest, TheCalendarWritesThePickedDateAndClearsTheMark)
{
    HistorieBearbeiten &h = Neu();
    // An impossible date first, so that the pick has both a mark to clear and a disabled OK to
    // restore.
    Tippe(h.Datum(), s("31.02.2024"));
    EXPECT_FALSE(h.OK()->isEnabled());
    SobaldOffen<KalenderPopUp>([](KalenderPopUp &k) { k.OK_Action(); });
    QTest::mouseClick(h.DatumKalender(), Qt::LeftButton);
    EXPECT_TRUE(DialogHilfsroutinen::IstDatumText(h.Datum()->text()));
    // An empty field enables OK as well, so that check alone would not prove that the calendar
    // wrote anything.
    EXPECT_FALSE(h.Datum()->text().isEmpty());
    EXPECT_TRUE(h.OK()->isEnabled());
    EXPECT_FALSE(h.Datum()->font().italic());
}

// The model editor's lists open the editors through the openers' interface.
TEST_P(HistorieTest, OpenersOpenTheEditorThroughTheirInterface)
{
    HistorieBearbeiten::Installiere();
    // The opener describes itself through callbacks: how many rows it has, the ID at a position,
    // how to refresh it and whether it is still open. The editor needs no knowledge of the window
    // behind them.
    UnterFenster::Oeffner o;
    o.elternID = modell;
    o.anzahl = [this] { return int(eintraege.size()); };
    o.id = [this](int z) { return eintraege.value(z); };
    o.aktualisiere = [this] { ++aktualisiert; };
    o.offen = [this] { return oeffnerOffen; };
    ASSERT_TRUE(UnterFenster::Einfuegen(UnterFenster::Art::Historie, o));
    HistorieBearbeiten *h = HistorieBearbeiten::Offen();
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->ModellID, modell);
    EXPECT_TRUE(UnterFenster::IstOffen(UnterFenster::Art::Historie));
    QTest::mouseClick(h->OK(), Qt::LeftButton);
    EXPECT_EQ(aktualisiert, 1);
    // Removes the closed window for good, so that the next Offen() can only return the newly
    // opened one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // ID and position are handed over together. The position is what lets the editor step, and at
    // 2 there are entries before it, so the back button is on.
    ASSERT_TRUE(UnterFenster::Aendern(UnterFenster::Art::Historie, o, eintraege[2], 2));
    h = HistorieBearbeiten::Offen();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->Titel()->text(), s("Drei"));
    EXPECT_TRUE(h->RueckButton()->isEnabled());
    UnterFenster::SchliesseAlle();
    EXPECT_TRUE(h->Geschlossen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // An opener without its answer counts as gone: nothing is written.
    o.offen = {};
    ASSERT_TRUE(UnterFenster::Einfuegen(UnterFenster::Art::Historie, o));
    const int vorher = Anzahl("Historie");
    QTest::mouseClick(HistorieBearbeiten::Offen()->OK(), Qt::LeftButton);
    EXPECT_EQ(Anzahl("Historie"), vorher);
}

INSTANTIATE_BOTH_KINDS(HistorieTest);

} // namespace
