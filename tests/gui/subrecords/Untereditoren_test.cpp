/*
 * Works the function, train and life log editors and the function pick list against a real
 * database, from opening through typing, saving and stepping to closing, and checks the rows they
 * leave behind. The fixture installs the editors, makes a model with presets and plays the opener,
 * whose rows are read from the table at each call. A test opens an editor through UnterFenster,
 * reaches it by its class's Offen(), drives it with keys, clicks or direct calls and reads the
 * columns with Wert. Messages, questions and file choices run through TestUmgebung, where answers
 * have to be laid ready before the action that needs them.
 */
#include "core/dbbase/Hilfsroutinen.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "framework/Werkstatt.h"
#include "gui/subrecords/FunktionBearbeiten.h"
#include "gui/subrecords/FunktionenListe.h"
#include "gui/subrecords/LebenBearbeiten.h"
#include "gui/subrecords/Untereditoren.h"
#include "gui/subrecords/ZugBearbeiten.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/PopMenues.h"
#include "support/MenueNachDialog.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/TexteSichtbar.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The texts hold umlauts, so the source bytes are read as UTF-8.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

// Readable failure messages.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A program database of the parameter's kind with a model and a few presets, the editors
// installed, and an opener whose list is the model's rows of the table in ID order.
class UntereditorenTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        db = OffeneProgrammDatenbank(GetParam());
        db->AlsGlobale();
        u.MitVoreinstellungen();
        GlobaleDaten::VorEin->SetDatumFormat(0); // dd.mm.yyyy
        GlobaleDaten::VorEin->SetAutoSpeichern(false);
        GlobaleDaten::FensterStatusSpeichern = true;
        // Without this UnterFenster::Einfuegen would answer false, and Offen() would have no
        // editor to give.
        Untereditoren::Installiere();
        fabrik = std::make_unique<ModellFabrik>(*db->db);
        // Only the presets of the tests.
        db->db->SQLExecute(s("delete from Vorgabewerte where Art in ('Funktion', 'Zugbildung', "
                             "'Lackierung')"));
        modell = fabrik->Modell({{s("Baureihe"), s("BR 50")}});
        // These are the presets' IDs. The rows refer to a preset by its ID, so the tests compare a
        // stored column with licht and a popup's text with "Licht".
        licht = fabrik->Vorgabe(s("Funktion"), s("Licht"));
        horn = fabrik->Vorgabe(s("Funktion"), s("Horn"));
        rheingold = fabrik->Vorgabe(s("Zugbildung"), s("Rheingold"));
        gruen = fabrik->Vorgabe(s("Lackierung"), s("grün"));
        ASSERT_TRUE(ordner.isValid());
    }
    // Windows go first, while the database and preferences they use still exist. The preset editor
    // is unset because a test's lambda captures its local variables by reference, and fabrik works
    // on the connection, so it goes before Close().
    void TearDown() override
    {
        for (QWidget *w : std::initializer_list<QWidget *> {
                 FunktionBearbeiten::Offen(), ZugBearbeiten::Offen(), LebenBearbeiten::Offen()})
            if (w)
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PopMenues::SetzeEditor({});
        GlobaleDaten::FensterStatusSpeichern = false;
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        fabrik.reset();
        if (db && db->db)
            db->db->Close();
    }

    // The opener: the model editor's list of that table for the model.
    UnterFenster::Oeffner Oeffner(const QString &tabelle)
    {
        UnterFenster::Oeffner o;
        o.elternID = modell;
        o.aktualisiere = [this] { ++aktualisiert; };
        // The table's name is captured by value because the callbacks outlive this call. Each one
        // queries again, so a row that a save has just added is counted at once.
        o.anzahl = [this, tabelle] { return int(Ids(tabelle).size()); };
        o.id = [this, tabelle](int z) { return Ids(tabelle).value(z); };
        o.offen = [this] { return oeffnerOffen; };
        return o;
    }
    // A table name cannot be bound as a parameter and is put into the text, while the model's ID
    // is bound. The order by ID gives the row numbers their meaning: the stepping tests count on
    // the entry made first being row 0.
    QStringList Ids(const QString &tabelle)
    {
        QStringList out;
        gb::RowSet rs = db->db->SQLSelect(
            s("select ID from %1 where ModellID = ? order by ID").arg(tabelle), {modell});
        for (; !rs.AfterLastRow(); rs.MoveNext())
            out << rs.Text(s("ID"));
        return out;
    }
    // Reads past the editor straight from the table, so that a test sees what was stored and not
    // what a form shows.
    QVariant Wert(const QString &tabelle, const QString &id, const char *spalte)
    {
        return db->db->SelectWert(s("select %1 from %2 where ID = ?").arg(s(spalte), tabelle),
                                  {id});
    }
    int Anzahl(const char *tabelle)
    {
        return db->db->SelectWert(s("select count(*) from %1").arg(s(tabelle))).toInt();
    }
    // Types with real key events, so that length limits and checks on input act as they do for a
    // user. The Delete key clears the field first, because typing no characters would leave the
    // selected text standing.
    static void Tippe(QLineEdit *feld, const QString &text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
    }
    // Gives -1 when no row shows the text.
    static int Zeile(PopupMenu *p, const QString &text)
    {
        for (int i = 0; i < p->ZeilenAnzahl(); ++i)
            if (p->AnzeigeText(i) == text)
                return i;
        return -1;
    }
    // Makes the database refuse every insert and update of the table.
    void Verweigere(const QString &tabelle)
    {
        // PostgreSQL needs a function for the trigger to call, and one trigger can cover both
        // events. The word 'refused' is what the tests look for in the error details.
        if (GetParam() == gb::DBTyp::PostgreSQL) {
            db->db->SQLExecute(s("CREATE OR REPLACE FUNCTION nein() RETURNS trigger LANGUAGE "
                                 "plpgsql AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$"));
            db->db->SQLExecute(s("CREATE TRIGGER nein BEFORE INSERT OR UPDATE ON %1 FOR EACH "
                                 "ROW EXECUTE FUNCTION nein()")
                                   .arg(tabelle));
        } else {
            // An SQLite trigger takes a single event, so there is one for each; %1 serves both as
            // part of the name and as the event, which makes neinINSERT BEFORE INSERT.
            for (const char *wann : {"INSERT", "UPDATE"})
                db->db->SQLExecute(s("CREATE TRIGGER nein%1 BEFORE %1 ON %2 BEGIN "
                                     "SELECT RAISE(ABORT, 'refused'); END")
                                       .arg(s(wann), tabelle));
        }
    }
    QString BildDatei(const char *name, QColor farbe, QSize groesse = QSize(40, 20))
    {
        QImage bild(groesse, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it is filled before it is saved. The tests know
        // the picture again by its size, 40 by 20 unless they ask for another.
        bild.fill(farbe);
        const QString pfad = ordner.filePath(s(name));
        EXPECT_TRUE(bild.save(pfad, "PNG"));
        return pfad;
    }
    FunktionBearbeiten &NeueFunktion()
    {
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that has a result.
        EXPECT_TRUE(UnterFenster::Einfuegen(UnterFenster::Art::Funktion, Oeffner(s("Funktionen"))));
        return *FunktionBearbeiten::Offen();
    }
    bool pg() const { return GetParam() == gb::DBTyp::PostgreSQL; }

    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    std::unique_ptr<ModellFabrik> fabrik;
    QTemporaryDir ordner;
    QString modell, licht, horn, rheingold, gruen;
    int aktualisiert = 0;
    bool oeffnerOffen = true;
};

INSTANTIATE_BOTH_KINDS(UntereditorenTest);

// ---- Decoder functions -----------------------------------------------------------------------

TEST_P(UntereditorenTest, NewFunctionIsTypedInSavedAndRefreshesItsOpener)
{
    // The row's ID already exists when the window opens, before anything is stored. It has to be
    // copied before OK is clicked, as e must not be used once the window has closed.
    FunktionBearbeiten &e = NeueFunktion();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.windowTitle(), FunktionBearbeiten::ResFensterTitel());
    EXPECT_TRUE(e.RueckButton()->isHidden());
    EXPECT_TRUE(e.OK()->isEnabled());
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen(s("FunktionEinfuegen")));
    // The presets in value order, the editor entry last, the first one chosen.
    ASSERT_EQ(e.Funktion()->ZeilenAnzahl(), 3);
    EXPECT_EQ(e.Funktion()->AnzeigeText(0), s("Horn"));
    EXPECT_EQ(e.Funktion()->Index(), 0);
    const QString id = e.FunktionID;
    ASSERT_FALSE(id.isEmpty());

    e.Funktion()->SetzeIndex(Zeile(e.Funktion(), s("Licht")));
    Tippe(e.Nummer(), s("F0 und noch mehr")); // ten characters at most
    Tippe(e.Wert(), s("Spitzenlicht"));
    e.Text()->setPlainText(s("vorn weiß"));
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(FunktionBearbeiten::Offen(), nullptr);
    EXPECT_TRUE(TestUmgebung::Gesehen().meldungen.isEmpty());
    EXPECT_EQ(aktualisiert, 1);
    EXPECT_EQ(Wert(s("Funktionen"), id, "ModellID").toString(), modell);
    EXPECT_EQ(Wert(s("Funktionen"), id, "Funktion").toString(), licht);
    EXPECT_EQ(Wert(s("Funktionen"), id, "Nummer").toString(), s("F0 und noc"));
    EXPECT_EQ(Wert(s("Funktionen"), id, "Wert").toString(), s("Spitzenlicht"));
    EXPECT_EQ(Wert(s("Funktionen"), id, "Textfeld").toString(), s("vorn weiß"));
    // The note goes into two columns, as plain text and as styled text, even when it was entered
    // without any styling.
    EXPECT_FALSE(Wert(s("Funktionen"), id, "TextStyled").toString().isEmpty());
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen(s("FunktionEinfuegen")));
}

TEST_P(UntereditorenTest, CancelWritesNothingAndUsesUpTheID)
{
    FunktionBearbeiten &e = NeueFunktion();
    const QString id = e.FunktionID;
    Tippe(e.Wert(), s("Horn"));
    QTest::mouseClick(e.Abbrechen(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Anzahl("Funktionen"), 0);
    EXPECT_EQ(aktualisiert, 0);
    // The ID was drawn on opening and is not given back on Cancel, so gaps between IDs are normal.
    // They are compared as numbers, since as text "9" would come after "10".
    EXPECT_GT(Hilfsroutinen::GetUniqueID(GlobaleDaten::DB()).toLongLong(), id.toLongLong());
}

TEST_P(UntereditorenTest, ChangedFunctionIsSavedBeforeTheStepAndUnchangedOneIsNot)
{
    const QString a = fabrik->Funktion(
        modell, {{s("Funktion"), horn}, {s("Nummer"), s("1")}, {s("Textfeld"), s("nur Text")}});
    const QString b = fabrik->Funktion(modell, {{s("Funktion"), licht}, {s("Nummer"), s("2")}});
    // Row 0, because a was made before b and the opener sorts by ID; stepping down therefore has
    // to reach b.
    ASSERT_TRUE(UnterFenster::Aendern(UnterFenster::Art::Funktion, Oeffner(s("Funktionen")), a, 0));
    FunktionBearbeiten &e = *FunktionBearbeiten::Offen();
    EXPECT_EQ(e.windowTitle(), FunktionBearbeiten::ResAendernTitel());
    EXPECT_EQ(e.OK()->text(), Resourcen::ResAendern());
    EXPECT_EQ(e.Nummer()->text(), s("1"));
    EXPECT_EQ(e.Text()->toPlainText(), s("nur Text"));
    // A note stored as plain text and a loaded record count as unchanged.
    EXPECT_FALSE(e.IsGeaendert());
    EXPECT_FALSE(e.RueckButton()->isEnabled());
    EXPECT_TRUE(e.VorButton()->isEnabled());

    // Unchanged: no question, nothing written.
    QTest::keyClick(e.Nummer(), Qt::Key_PageDown);
    EXPECT_EQ(e.FunktionID, b);
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    // The row still has the date of change it was made with, so the step did not run an update
    // that merely wrote the same values.
    EXPECT_EQ(Wert(s("Funktionen"), a, "Geaendert").toString().left(10), s("2024-01-01"));

    // Changed and answered "Change": saved, the opener refreshed, the step made.
    Tippe(e.Wert(), s("Fernlicht"));
    // Answer 0 is the button "Change". The editor now shows b, so it is b that is saved before the
    // step back to a.
    TestUmgebung::AntworteFrage(0);
    QTest::keyClick(e.Wert(), Qt::Key_PageUp);
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 1);
    EXPECT_EQ(Wert(s("Funktionen"), b, "Wert").toString(), s("Fernlicht"));
    EXPECT_EQ(aktualisiert, 1);
    EXPECT_EQ(e.FunktionID, a);
    EXPECT_EQ(e.ListIndex, 0);
}

TEST_P(UntereditorenTest, WithoutPresetsOnlyTheEditorEntryIsThereAndNothingIsStored)
{
    // The remaining entry opens another window and is no value. It must not be taken as the
    // choice, so the index stays at -1 and the row gets no preset.
    db->db->SQLExecute(s("delete from Vorgabewerte where Art = 'Funktion'"));
    FunktionBearbeiten &e = NeueFunktion();
    ASSERT_EQ(e.Funktion()->ZeilenAnzahl(), 1);
    EXPECT_EQ(e.Funktion()->AnzeigeText(0), PopMenues::ResVorgabeAendern());
    EXPECT_EQ(e.Funktion()->Index(), -1);
    const QString id = e.FunktionID;
    ASSERT_TRUE(e.DBEinfuegen());
    EXPECT_EQ(Wert(s("Funktionen"), id, "Funktion").toString(), s(""));
}

TEST_P(UntereditorenTest, EditorEntryOpensThePresetEditorOnceAndShowsItsValue)
{
    int geoeffnet = 0;
    // Stands in for the preset editor: it adds a preset of the kind it is given and returns the
    // value to show.
    PopMenues::SetzeEditor([&](const QString &, const QString &art) {
        ++geoeffnet;
        fabrik->Vorgabe(art, s("Rauch"));
        return s("Rauch");
    });
    FunktionBearbeiten &e = NeueFunktion();
    // Choosing the last entry calls the function above. The popup is then read again and has 3 + 1
    // rows; selecting "Rauch" in it must not open the preset editor a second time, so the counter
    // is 1.
    e.Funktion()->SetzeIndex(e.Funktion()->ZeilenAnzahl() - 1);
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(e.Funktion()->ZeilenAnzahl(), 4);
    EXPECT_EQ(e.Funktion()->Text(), s("Rauch"));

    // Closed without a value: the preset chosen before comes back.
    PopMenues::SetzeEditor([&](const QString &, const QString &) {
        ++geoeffnet;
        // A null string means that the preset editor was closed without a choice.
        return QString();
    });
    e.Funktion()->SetzeIndex(Zeile(e.Funktion(), s("Horn")));
    // The popup has four rows by now, so the entry is looked up by the count and not by a fixed
    // index. "Horn" was chosen just before and is what has to come back.
    e.Funktion()->SetzeIndex(e.Funktion()->ZeilenAnzahl() - 1);
    EXPECT_EQ(geoeffnet, 2);
    EXPECT_EQ(e.Funktion()->Text(), s("Horn"));
}

// ---- Faults: failed writes, a closed opener, a deleted model ---------------------------------

TEST_P(UntereditorenTest, FailedWriteIsReportedKeepsTheInputAndStopsTheStep)
{
    const QString a = fabrik->Funktion(modell, {{s("Nummer"), s("1")}});
    fabrik->Funktion(modell, {{s("Nummer"), s("2")}});
    GlobaleDaten::VorEin->SetAutoSpeichern(true);
    ASSERT_TRUE(UnterFenster::Aendern(UnterFenster::Art::Funktion, Oeffner(s("Funktionen")), a, 0));
    FunktionBearbeiten &e = *FunktionBearbeiten::Offen();
    // Called after both rows were made, since the triggers would refuse those inserts as well.
    Verweigere(s("Funktionen"));
    Tippe(e.Wert(), s("neu"));
    EXPECT_FALSE(e.WechselVor());
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    // The user reads a message without the database's wording; that wording is kept in the
    // details.
    EXPECT_FALSE(TestUmgebung::Gesehen().meldungen.first().contains(s("refused")))
        << TestUmgebung::Gesehen().meldungen.first().toStdString();
    EXPECT_TRUE(TestUmgebung::Gesehen().details.first().contains(s("refused")));
    EXPECT_EQ(e.FunktionID, a);
    EXPECT_EQ(e.Wert()->text(), s("neu"));
    EXPECT_EQ(aktualisiert, 0);
    // The failed save has to end its transaction, or later writes would run inside one that nobody
    // commits.
    EXPECT_EQ(db->db->TransaktionsTiefe(), 0);

    // OK likewise: the window stays open with its input.
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_NE(FunktionBearbeiten::Offen(), nullptr);
    // The messages were not cleared, so 2 means that the click on OK added exactly one.
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 2);
    EXPECT_EQ(Wert(s("Funktionen"), a, "Wert").toString(), s(""));
}

TEST_P(UntereditorenTest, EditorsWhoseOpenerClosedWriteNothing)
{
    // Both editors are opened while the opener still exists, and it closes afterwards. Editors of
    // different kinds can be open side by side.
    ASSERT_TRUE(UnterFenster::Einfuegen(UnterFenster::Art::Zug, Oeffner(s("Zugbildung"))));
    ASSERT_TRUE(UnterFenster::Einfuegen(UnterFenster::Art::Leben, Oeffner(s("Lebenslauf"))));
    oeffnerOffen = false;
    ZugBearbeiten &z = *ZugBearbeiten::Offen();
    LebenBearbeiten &l = *LebenBearbeiten::Offen();
    QTest::mouseClick(z.OK(), Qt::LeftButton);
    QTest::mouseClick(l.OK(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Counts cannot be negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(Anzahl("Zugbildung") + Anzahl("Lebenslauf"), 0);
    EXPECT_EQ(
        TestUmgebung::Gesehen().meldungen,
        QStringList({UnterEditor::ResOeffnerGeschlossen(), UnterEditor::ResOeffnerGeschlossen()}));
}

TEST_P(UntereditorenTest, ModelDeletedWhileItsEditorIsOpenGetsNoRows)
{
    FunktionBearbeiten &e = NeueFunktion();
    ASSERT_TRUE(UnterFenster::Einfuegen(UnterFenster::Art::Leben, Oeffner(s("Lebenslauf"))));
    // The model is deleted directly in the database, past the open editors, and the opener stays
    // open. The refusal therefore has to come from looking for the model again before writing.
    DBInterface::DBDelModellID(GlobaleDaten::DB(), modell);
    Tippe(e.Wert(), s("Licht"));
    EXPECT_FALSE(e.DBEinfuegen());
    EXPECT_FALSE(LebenBearbeiten::Offen()->DBEinfuegen());
    EXPECT_EQ(Anzahl("Funktionen") + Anzahl("Lebenslauf"), 0);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen,
              QStringList({ModellUnterEditor::ResModellGeloescht(),
                           ModellUnterEditor::ResModellGeloescht()}));
    EXPECT_EQ(aktualisiert, 0);
}

// ---- Train memberships -----------------------------------------------------------------------

TEST_P(UntereditorenTest, TrainMembershipStoresCarNumberAndTitleAsTyped)
{
    ASSERT_TRUE(UnterFenster::Einfuegen(UnterFenster::Art::Zug, Oeffner(s("Zugbildung"))));
    ZugBearbeiten &e = *ZugBearbeiten::Offen();
    EXPECT_EQ(e.windowTitle(), ZugBearbeiten::ResFensterTitel());
    // The fixture leaves a single preset of this kind, so the first one chosen is known.
    EXPECT_EQ(e.Zug()->Text(), s("Rheingold"));
    const QString id = e.ZugID;
    Tippe(e.WagenNr(), s("3a"));
    Tippe(e.Titel(), s("Wagen 3"));
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The preset's ID is stored, whereas the car number "3a" and the title are stored as typed.
    EXPECT_EQ(Wert(s("Zugbildung"), id, "Zug").toString(), rheingold);
    EXPECT_EQ(Wert(s("Zugbildung"), id, "WagenNr").toString(), s("3a"));
    EXPECT_EQ(Wert(s("Zugbildung"), id, "Titel").toString(), s("Wagen 3"));

    // A stored train that is no preset shows the first one and counts as a change.
    const QString alt = fabrik->Zug(modell, {{s("Zug"), s("weg")}, {s("WagenNr"), s("")}});
    // Row 1, as the membership saved above was made earlier and is row 0.
    ASSERT_TRUE(UnterFenster::Aendern(UnterFenster::Art::Zug, Oeffner(s("Zugbildung")), alt, 1));
    ZugBearbeiten &z = *ZugBearbeiten::Offen();
    EXPECT_EQ(z.Zug()->Text(), s("Rheingold"));
    EXPECT_TRUE(z.IsGeaendert());
    // Saving replaces "weg" with the ID of the train shown. Form and row agree again, so the
    // record no longer counts as changed.
    EXPECT_TRUE(z.DBAenderung());
    EXPECT_EQ(Wert(s("Zugbildung"), alt, "Zug").toString(), rheingold);
    EXPECT_FALSE(z.IsGeaendert());
}

// ---- Life log --------------------------------------------------------------------------------

TEST_P(UntereditorenTest, TypedNotesEndAt2000Characters)
{
    // offen is a plain function pointer. The lambdas name UnterEditor * as their result because
    // each Offen() returns its own class's pointer.
    struct Fall
    {
        UnterFenster::Art art;
        const char *tabelle;
        UnterEditor *(*offen)();
    };
    const Fall faelle[] = {
        {UnterFenster::Art::Funktion, "Funktionen",
         []() -> UnterEditor * { return FunktionBearbeiten::Offen(); }},
        {UnterFenster::Art::Zug, "Zugbildung",
         []() -> UnterEditor * { return ZugBearbeiten::Offen(); }},
        {UnterFenster::Art::Leben, "Lebenslauf",
         []() -> UnterEditor * { return LebenBearbeiten::Offen(); }},
    };
    for (const Fall &f : faelle) {
        ASSERT_TRUE(UnterFenster::Einfuegen(f.art, Oeffner(s(f.tabelle)))) << f.tabelle;
        UnterEditor *e = f.offen();
        ASSERT_NE(e, nullptr);
        // Stored text is never cut; what the user types beyond the limit is.
        e->Text()->setPlainText(QString(1998, QLatin1Char('b')));
        // 1998 characters are there, so "x" and "y" fill the note up to 2000 and "z" and "!" are
        // dropped. The cursor has to go to the end first: after setPlainText it stands at the
        // start, and the typed letters would land before the others.
        e->Text()->setFocus();
        e->Text()->moveCursor(QTextCursor::End);
        QTest::keyClicks(e->Text(), s("xyz!"));
        QCoreApplication::processEvents();
        EXPECT_EQ(e->Text()->toPlainText().size(), 2000) << f.tabelle;
        EXPECT_TRUE(e->Text()->toPlainText().endsWith(s("xy"))) << f.tabelle;
        // Closed and deleted within the round, so that the next round starts without this window.
        e->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(UntereditorenTest, NewLifeLogEntryStartsAfterTheLastOneAndChecksItsDates)
{
    // The last entry is the one that starts last, not the one that ends last: the second starts on
    // 01.05.2019 and ends on 31.12.2020, so the new one begins on 01.01.2021. Going by the latest
    // end, 15.03.2021, would give 16.03.2021.
    fabrik->Leben(modell,
                  {{s("VonDatum"), ModellFabrik::Datum(2018, 1, 1)},
                   {s("BisDatum"), ModellFabrik::Datum(2021, 3, 15)}});
    fabrik->Leben(modell,
                  {{s("VonDatum"), ModellFabrik::Datum(2019, 5, 1)},
                   {s("BisDatum"), ModellFabrik::Datum(2020, 12, 31)}});
    ASSERT_TRUE(UnterFenster::Einfuegen(UnterFenster::Art::Leben, Oeffner(s("Lebenslauf"))));
    LebenBearbeiten &e = *LebenBearbeiten::Offen();
    EXPECT_EQ(e.windowTitle(), LebenBearbeiten::ResFensterTitel());
    EXPECT_EQ(e.Von()->text(), s("01.01.2021"));
    EXPECT_EQ(e.Lackierung()->Index(), 0); // the empty row
    EXPECT_TRUE(e.OK()->isEnabled());

    // gueltig stands for three things at once: the BisOK flag, an enabled OK button and upright
    // type. An invalid date is shown in italics.
    struct Fall
    {
        const char *text;
        bool gueltig;
    };
    // 30.02.2024 does not exist, "1.3.24" passes in its short form, and 31.12.1715 is refused
    // although the calendar has that day.
    for (const Fall &f : {Fall {"30.02.2024", false}, Fall {"", true}, Fall {"1.3.24", true},
                          Fall {"31.12.1715", false}, Fall {"xx", false}}) {
        SCOPED_TRACE(f.text);
        Tippe(e.Bis(), s(f.text));
        EXPECT_EQ(e.BisOK, f.gueltig);
        EXPECT_EQ(e.OK()->isEnabled(), f.gueltig);
        EXPECT_EQ(e.Bis()->font().italic(), !f.gueltig);
    }
    // Till before From is no error; leaving the field writes the date in the set format.
    Tippe(e.Bis(), s("1.3.19"));
    // Called directly, so the result does not depend on the window system moving the focus. The
    // year 19 becomes 2019, which lies before the From date 01.01.2021.
    e.Bis()->LostFocus();
    EXPECT_EQ(e.Bis()->text(), s("01.03.2019"));
    EXPECT_TRUE(e.OK()->isEnabled());
    // Ctrl+Down steps the date by one day.
    Tippe(e.Von(), s("01.03.2024"));
    // Down goes back in time; 2024 is a leap year, so the day before 1 March is 29 February.
    QTest::keyClick(e.Von(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(e.Von()->text(), s("29.02.2024"));
}

TEST_P(UntereditorenTest, LifeLogEntryWithPictureIsSavedInOneGoAndAPictureThatIsNoneIsRefused)
{
    ASSERT_TRUE(UnterFenster::Einfuegen(UnterFenster::Art::Leben, Oeffner(s("Lebenslauf"))));
    LebenBearbeiten &e = *LebenBearbeiten::Offen();
    const QString id = e.LebenID;
    e.Dienststelle()->setText(s("Bw Köln"));
    e.Lackierung()->SetzeIndex(Zeile(e.Lackierung(), s("grün")));

    // A file that is no picture: told, nothing replaced.
    const QString kaputt = ordner.filePath(s("kein.png"));
    {
        // The braces end the file's life here, so the bytes are written and the file is closed
        // before the import reads it.
        QFile f(kaputt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("das ist kein Bild");
    }
    TestUmgebung::AntworteDatei(kaputt);
    e.BildImportiere();
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_TRUE(e.LebenBild.isNull());
    // The refused file leaves no trace: no picture, no path, and no mark that a picture waits to
    // be saved.
    EXPECT_FALSE(e.BildDirty);
    EXPECT_TRUE(e.BildPfad.isEmpty());

    const QString datei = BildDatei("lok.png", Qt::red);
    TestUmgebung::AntworteDatei(datei);
    e.BildImportiere();
    EXPECT_EQ(e.LebenBild.size(), QSize(40, 20));
    EXPECT_EQ(e.BildPfad, datei);
    EXPECT_TRUE(e.BildDirty);
    // The tool tip invites the user to insert a picture, so it goes once there is one.
    EXPECT_TRUE(e.Bild()->toolTip().isEmpty());

    QTest::mouseClick(e.OK(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(LebenBearbeiten::Offen(), nullptr);
    EXPECT_EQ(Wert(s("Lebenslauf"), id, "Dienststelle").toString(), s("Bw Köln"));
    EXPECT_EQ(Wert(s("Lebenslauf"), id, "Lackierung").toString(), gruen);
    EXPECT_EQ(Wert(s("Lebenslauf"), id, "BildPfad").toString(), datei);
    EXPECT_FALSE(Wert(s("Lebenslauf"), id, "BildPNG").isNull());
    // Entry and picture are one save, so the opener is refreshed once and not twice.
    EXPECT_EQ(aktualisiert, 1);

    // Loaded again: the picture is there and nothing counts as changed.
    ASSERT_TRUE(UnterFenster::Aendern(UnterFenster::Art::Leben, Oeffner(s("Lebenslauf")), id, 0));
    LebenBearbeiten &c = *LebenBearbeiten::Offen();
    EXPECT_EQ(c.windowTitle(), LebenBearbeiten::ResAendernTitel());
    EXPECT_EQ(c.LebenBild.size(), QSize(40, 20));
    // Loading must not set the mark for a new picture, or a step through the list would ask about
    // entries nobody touched.
    EXPECT_FALSE(c.IsGeaendert());
    // Removed and saved: it stays removed, although its file is still there.
    c.BildLoesche();
    EXPECT_TRUE(c.IsGeaendert());
    ASSERT_TRUE(c.DBAenderung());
    // The path is cleared along with the picture. If it stayed, the file could bring the removed
    // picture back on loading.
    EXPECT_TRUE(Wert(s("Lebenslauf"), id, "BildPNG").isNull());
    EXPECT_EQ(Wert(s("Lebenslauf"), id, "BildPfad").toString(), s(""));
    // An unknown ID is answered with false; the next line then loads the real row again.
    EXPECT_FALSE(c.WerteEintragen(s("gibt es nicht")));
    ASSERT_TRUE(c.WerteEintragen(id));
    EXPECT_TRUE(c.LebenBild.isNull());
    if (pg()) {
        // On PostgreSQL the pictures are large objects, which stay behind when a column stops
        // referring to them. A count of 0 shows that the removal deleted the objects too.
        EXPECT_EQ(db->db->SelectWert(s("select count(*) from pg_largeobject_metadata")).toInt(), 0);
    }
}

// OK stores the entry with its new picture or, when the picture fails to encode, tells the user
// and writes nothing: neither the row nor a large object on a server. The failures are real
// ones: a picture wider than JPEG can hold, and a worker's job that throws in the encoder's place.
TEST_P(UntereditorenTest, LifeLogEntryIsStoredWithItsPictureOrNotAtAll)
{
    // Counts the server's large objects. SQLite has none, so there the comparisons hold with 0 on
    // both sides.
    const auto objekte = [this] {
        return pg() ? db->db->SelectWert(s("select count(*) from pg_largeobject_metadata")).toInt()
                    : 0;
    };
    const int vorher = objekte();
    ASSERT_TRUE(UnterFenster::Einfuegen(UnterFenster::Art::Leben, Oeffner(s("Lebenslauf"))));
    LebenBearbeiten &e = *LebenBearbeiten::Offen();
    e.Dienststelle()->setText(s("Bw Hamm"));
    // One failing round: its name for the trace, the picture to paste, and whether the encoder's
    // job is made to throw.
    const struct
    {
        const char *fall;
        QImage bild;
        bool wirft;
    } faelle[] = {
        // JPEG holds at most 65,500 pixels a side.
        {"a picture too wide for JPEG", QImage(70000, 2, QImage::Format_RGB32), false},
        {"a job that threw", QImage(30, 20, QImage::Format_RGB32), true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        TestUmgebung::Gesehen().meldungen.clear();
        if (f.wirft)
            gb::Werkstatt::SetzePruefung([](const QString &) { throw std::runtime_error("seam"); });
        // The pictures come from the clipboard, the way a user would paste them; 70,000 pixels is
        // beyond the limit, while 30 by 20 would encode without the thrown error.
        QGuiApplication::clipboard()->setImage(f.bild);
        e.BildEinfuegen();
        QTest::mouseClick(e.OK(), Qt::LeftButton);
        QCoreApplication::processEvents();
        // The hook is global and is unset right after the click; otherwise the good picture
        // further down would fail as well.
        gb::Werkstatt::SetzePruefung({});
        EXPECT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
        // The same window has to be open still, since the next round and the good picture go on
        // using e.
        ASSERT_EQ(LebenBearbeiten::Offen(), &e);
        EXPECT_EQ(Anzahl("Lebenslauf"), 0);
        EXPECT_EQ(objekte(), vorher);
        // A failure must not leave a transaction open, or the saves that follow would run inside
        // it.
        EXPECT_EQ(db->db->TransaktionsTiefe(), 0);
    }
    QImage gut(30, 20, QImage::Format_RGB32);
    gut.fill(Qt::darkMagenta);
    QGuiApplication::clipboard()->setImage(gut);
    e.BildEinfuegen();
    // Copied before the click, as the window is gone once the save succeeds.
    const QString id = e.LebenID;
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(LebenBearbeiten::Offen(), nullptr);
    EXPECT_EQ(Wert(s("Lebenslauf"), id, "Dienststelle").toString(), s("Bw Hamm"));
    EXPECT_FALSE(Wert(s("Lebenslauf"), id, "BildJPEG").isNull());
    // A saved picture makes two large objects on PostgreSQL. The two failed rounds added none, so
    // the difference is exactly 2 there and 0 on SQLite.
    EXPECT_EQ(objekte(), vorher + (pg() ? 2 : 0));
}

TEST_P(UntereditorenTest, MenusOfTheLifeLogEditorComeBackWholeAfterEveryKindOfDialog)
{
    ASSERT_TRUE(UnterFenster::Einfuegen(UnterFenster::Art::Leben, Oeffner(s("Lebenslauf"))));
    MenueNachDialog::PruefeDialoge(LebenBearbeiten::Offen(), MenueNachDialog::ExportImport());
}

TEST_P(UntereditorenTest, PictureCommandsAndDrops)
{
    ASSERT_TRUE(UnterFenster::Einfuegen(UnterFenster::Art::Leben, Oeffner(s("Lebenslauf"))));
    LebenBearbeiten &e = *LebenBearbeiten::Offen();
    EXPECT_EQ(e.Bild()->toolTip(), Resourcen::HlpBildEinsetzen());
    MenueFenster &m = e;
    // The menu's state is worked out when this is called and does not follow the picture by
    // itself, so it is called again after the drop.
    m.EnableMenuItems();
    EXPECT_FALSE(e.Menue("BearbeitenVollbild")->Enabled());

    // A dropped ".png" file takes its path; a TIFF file is not taken at all.
    const QString png = BildDatei("a.png", Qt::blue);
    QMimeData datei;
    datei.setUrls({QUrl::fromLocalFile(png)});
    EXPECT_TRUE(e.Bild()->Nimmt(&datei));
    // The image passed is null and just the path is given, so the editor has to read the picture
    // from the file.
    e.Bild()->Drop(QImage(), png);
    EXPECT_EQ(e.BildPfad, png);
    EXPECT_TRUE(e.BildDirty);
    m.EnableMenuItems();
    EXPECT_TRUE(e.Menue("BearbeitenVollbild")->Enabled());
    QMimeData tiff;
    tiff.setUrls({QUrl::fromLocalFile(ordner.filePath(s("a.tif")))});
    EXPECT_FALSE(e.Bild()->Nimmt(&tiff));

    // Cut, then paste: the picture back, without its path.
    e.BildKontext(101);
    EXPECT_TRUE(e.LebenBild.isNull());
    // The clipboard holds the picture alone. That it once came from a.png is lost, so BildPfad has
    // to be empty and must not keep the old path.
    e.BildKontext(103);
    EXPECT_EQ(e.LebenBild.size(), QSize(40, 20));
    EXPECT_TRUE(e.BildPfad.isEmpty());

    // Export proposes the title and writes a PNG file.
    const QString ziel = ordner.filePath(s("export.png"));
    // The export asks for a file name, so the answer is laid ready first.
    TestUmgebung::AntworteDatei(ziel);
    e.BildKontext(104);
    EXPECT_EQ(QImage(ziel).size(), QSize(40, 20));
    // Unknown codes do nothing.
    e.BildKontext(0);
    e.BildKontext(999);
    EXPECT_EQ(e.LebenBild.size(), QSize(40, 20));
}

TEST_P(UntereditorenTest, InvalidDateStopsTheStepWithAMessage)
{
    const QString a = fabrik->Leben(modell, {{s("Dienststelle"), s("A")}});
    // The second entry gives the step somewhere to go. Without it a refused step could simply mean
    // the end of the list.
    fabrik->Leben(modell, {{s("Dienststelle"), s("B")}});
    GlobaleDaten::VorEin->SetAutoSpeichern(true);
    ASSERT_TRUE(UnterFenster::Aendern(UnterFenster::Art::Leben, Oeffner(s("Lebenslauf")), a, 0));
    LebenBearbeiten &e = *LebenBearbeiten::Offen();
    EXPECT_TRUE(e.VorButton()->isEnabled());
    Tippe(e.Von(), s("30.02.2024"));
    EXPECT_FALSE(e.OK()->isEnabled());
    // Auto-save is on, so no question could stop the step; the invalid date alone has to.
    EXPECT_FALSE(e.WechselVor());
    EXPECT_EQ(e.LebenID, a);
    // The row was made without a From date and reads as a date in 1715. Finding that year still
    // there shows that nothing was written.
    EXPECT_EQ(Wert(s("Lebenslauf"), a, "VonDatum").toString().left(4), s("1715"));
}

// ---- Pick list -------------------------------------------------------------------------------

TEST_P(UntereditorenTest, PickListHandsBackThePickedModelsID)
{
    const QString roco = fabrik->Vorgabe(s("Hersteller"), s("Roco"));
    const QString andere = fabrik->Modell(
        {{s("Baureihe"), s("V 200")}, {s("Hersteller"), roco}, {s("ArtikelNummer"), s("4711")}});
    // Five functions, and yet the list below shows one row: it lists models, not functions.
    for (int n = 0; n < 5; ++n)
        fabrik->Funktion(andere);
    // The edited model has a function too and still must not be offered as a source for itself.
    fabrik->Funktion(modell);

    FunktionenListe l;
    l.SetzeWerte(modell);
    ASSERT_EQ(l.Hauptliste()->ZeilenAnzahl(), 1);
    EXPECT_EQ(l.Hauptliste()->Zelle(0, 0), s("V 200"));
    // The manufacturer was stored as a preset ID; the list shows its text.
    EXPECT_EQ(l.Hauptliste()->Zelle(0, 2), s("Roco"));
    EXPECT_EQ(l.Hauptliste()->Zelle(0, 3), s("4711"));
    EXPECT_FALSE(l.OK()->isEnabled());
    l.Hauptliste()->SetzeAuswahlIndex(0);
    EXPECT_TRUE(l.OK()->isEnabled());
    QTest::mouseClick(l.OK(), Qt::LeftButton);
    // Starts with a value of its own, so that GetWerte has to overwrite it for the next check to
    // pass.
    QString id = s("x");
    EXPECT_TRUE(l.GetWerte(id));
    EXPECT_EQ(id, andere);

    FunktionenListe leer;
    // The same data seen from the other side: now modell is the one offered.
    leer.SetzeWerte(andere); // only the edited model and one other have functions
    EXPECT_EQ(leer.Hauptliste()->ZeilenAnzahl(), 1);
    QTest::mouseClick(leer.Abbrechen(), Qt::LeftButton);
    // After Cancel the variable, which still held the ID picked above, has to be emptied as well,
    // so a caller cannot go on with an old choice.
    EXPECT_FALSE(leer.GetWerte(id));
    EXPECT_TRUE(id.isEmpty());
}

// ---- Every window's texts, in English and German ---------------------------------------------

// Cases that do not depend on the database kind, run once.
class UntereditorenLokalTest : public UntereditorenTest
{
};
INSTANTIATE_KIND(UntereditorenLokalTest, 3);

TEST_P(UntereditorenLokalTest, EveryTextIsShownWholeInEnglishAndGerman)
{
    for (bool deutsch : {false, true}) {
        SCOPED_TRACE(deutsch ? "German" : "English");
        // The German texts exist in the second round only and have to be loaded before the windows
        // are built. fenster is declared after this, so at the end of a round the windows are
        // destroyed before the texts are.
        std::optional<DeutscheTexte> texte;
        if (deutsch) {
            texte.emplace();
            ASSERT_TRUE(texte->Geladen());
        }
        std::vector<std::unique_ptr<QWidget>> fenster;
        fenster.emplace_back(new FunktionBearbeiten);
        fenster.emplace_back(new ZugBearbeiten);
        fenster.emplace_back(new LebenBearbeiten);
        auto *liste = new FunktionenListe;
        liste->SetzeWerte(QString());
        fenster.emplace_back(liste);
        for (auto &w : fenster) {
            SCOPED_TRACE(w->objectName().toStdString());
            // The unique_ptr owns the window. With the attribute left on, close() would arrange a
            // second deletion of the same object.
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            w->show();
            // Lets the window lay itself out, so that the check measures the final places of the
            // controls.
            QCoreApplication::processEvents();
            const auto verdeckt = VerdeckteTexte(w.get());
            EXPECT_TRUE(verdeckt.isEmpty()) << Beschreibe(verdeckt);
            w->close();
        }
    }
}

} // namespace
