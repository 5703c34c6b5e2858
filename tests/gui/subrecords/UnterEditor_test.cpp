#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/subrecords/UnterEditor.h"
#include "gui/ui/Eingabe.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Formular::Art;
using Formular::Element;
// OR-ed edge locks for the control table below, cast back to the type its rows take.
constexpr auto LT = AnchorLayout::Kanten(AnchorLayout::L | AnchorLayout::T);
constexpr auto LB = AnchorLayout::Kanten(AnchorLayout::L | AnchorLayout::B);
constexpr auto RB = AnchorLayout::Kanten(AnchorLayout::R | AnchorLayout::B);

// The least record editor on the frame: one text field whose value is kept per ID, so that the
// frame's stepping, saving and closing can be watched.
class ProbeEditor : public UnterEditor
{
public:
    // The two keys decide under which name the window counts as open and what it hands on when it
    // closes: "ProbeEinfuegen" in insert mode, "ProbeAendern" in change mode.
    ProbeEditor()
        : UnterEditor({QStringLiteral("ProbeEditor"), QStringLiteral("ProbeEinfuegen"),
                       QStringLiteral("ProbeAendern"), QSize(300, 120), QSize(300, 100)})
    {
        // Controls are found by the names given here; Titel() looks up "Titel", so the name has to
        // be the same in both places.
        static const Element tabelle[] = {
            {"Titel", Art::TextFeld, 20, 20, 200, 22, LT},
            {"RueckButton", Art::BevelButton, 20, 80, 26, 26, LB},
            {"VorButton", Art::BevelButton, 60, 80, 26, 26, LB},
            {"Abbrechen", Art::PushButton, 120, 85, 80, 20, RB},
            {"OK", Art::PushButton, 210, 85, 80, 20, RB},
        };
        BaueForm(tabelle);
        RahmenOeffnen();
    }
    TextFeld *Titel() const { return Hole<TextFeld>(QStringLiteral("Titel")); }

    // ListIndex is set before DimVorZurueck, which dims the buttons by the row's place in the
    // opener's list: of three rows, row 1 leaves both enabled and row 2 dims the forward one. The
    // result of WerteEintragen is not looked at, so an unknown ID leaves the former record
    // showing.
    void SetzeAendern(const QString &id, int zeile)
    {
        Registriere(true);
        ListIndex = zeile;
        RueckButton()->show();
        VorButton()->show();
        DimVorZurueck();
        WerteEintragen(id);
    }
    // A new record has no place in the list, so the step buttons are hidden; ListIndex and m_id
    // keep their values.
    void SetzeEinfuegen()
    {
        Registriere(false);
        RueckButton()->hide();
        VorButton()->hide();
    }
    // The ID is looked up before anything is assigned, so a failed load leaves both the ID and the
    // field as they were. m_id and the text change together because IsGeaendert compares the field
    // with the entry under m_id.
    bool WerteEintragen(const QString &id) override
    {
        if (!gespeichert.contains(id))
            return false;
        m_id = id;
        Titel()->setText(gespeichert.value(id));
        return true;
    }
    // Compares with the stored value instead of keeping a flag, so a record just loaded or just
    // saved counts as unchanged.
    bool IsGeaendert() const override { return Titel()->text() != gespeichert.value(m_id); }
    // Counts attempts, failed ones included. The map is written before the opener is refreshed, as
    // the refresh may already bring the rows in a new order; a refused save returns before both.
    bool DBAenderung() override
    {
        ++speicherungen;
        if (speichernScheitert || !SchreibenErlaubt())
            return false;
        gespeichert[m_id] = Titel()->text();
        OeffnerAktualisieren();
        return true;
    }
    // The probe only changes records.
    bool DBEinfuegen() override { return false; }
    QString ID() const { return m_id; }

    QMap<QString, QString> gespeichert;
    bool speichernScheitert = false;
    int speicherungen = 0;
    // Starts as "-" so that a window that closed without a key can be told from one that has not
    // closed.
    QString geschlossenMit = QStringLiteral("-");

protected:
    void Event_Close(const QString &key) override { geschlossenMit = key; }

private:
    QString m_id;
};

// The parameter is the kind of database. The opener's callbacks capture this, so the editor has to
// be gone before the fixture is; TearDown sees to that.
class UnterEditorTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        db = OffeneProgrammDatenbank(GetParam());
        db->AlsGlobale();
        u.MitVoreinstellungen();
        GlobaleDaten::VorEin->SetAutoSpeichern(false);
        GlobaleDaten::FensterStatusSpeichern = true;
        e = new ProbeEditor();
        for (const char *id : {"1", "2", "3"})
            e->gespeichert.insert(QString::fromLatin1(id), QStringLiteral("Titel ") + id);
        ids = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        UnterEditorOeffner o;
        // Count and ID are read from ids at the time of the call, so a test can shorten or replace
        // the list while the editor is open. A row outside the list gives an empty ID.
        o.anzahl = [this] { return int(ids.size()); };
        o.id = [this](int z) { return ids.value(z); };
        // A new order comes into force only within the refresh; until the save the editor still
        // sees the old rows.
        o.aktualisiere = [this] {
            ++aktualisiert;
            if (!umsortiert.isEmpty())
                ids = umsortiert;
        };
        o.offen = [this] { return oeffnerOffen; };
        e->SetzeOeffner(o);
    }
    // Runs after a skipped SetUp too, when e and db are still null, hence the checks. The deferred
    // deletes are sent while the preferences are still there, as the closing editor belongs to
    // them.
    void TearDown() override
    {
        if (e)
            e->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlobaleDaten::FensterStatusSpeichern = false;
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        if (db && db->db)
            db->db->Close();
    }
    // True means that the editor took the key, not that it moved to another record.
    bool Taste(int code) { return e->DialogBlaettern(Eingabe::Taste(code)); }

    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    // Goes null once the window has deleted itself, which lets a test watch the deletion and
    // TearDown pass over a window already gone.
    QPointer<ProbeEditor> e;
    QStringList ids;
    int aktualisiert = 0;
    // The rows as a refresh reads them (a save moved an entry); empty: as they are.
    QStringList umsortiert;
    bool oeffnerOffen = true;
};

TEST_P(UnterEditorTest, PageKeysStepThroughTheOpenersListAndStopAtItsEnds)
{
    // Starts on row 1 of 0 to 2: down goes to row 2, a second down stays there, and two ups lead
    // over row 1 to row 0.
    e->SetzeAendern(QStringLiteral("2"), 1);
    EXPECT_TRUE(e->RueckButton()->isEnabled());
    EXPECT_TRUE(e->VorButton()->isEnabled());
    EXPECT_TRUE(Taste(Eingabe::BildRunter));
    EXPECT_EQ(e->ID(), QStringLiteral("3"));
    EXPECT_EQ(e->ListIndex, 2);
    EXPECT_FALSE(e->VorButton()->isEnabled());
    // The last row: the key is taken, nothing moves.
    EXPECT_TRUE(Taste(Eingabe::BildRunter));
    EXPECT_EQ(e->ListIndex, 2);
    EXPECT_TRUE(Taste(Eingabe::BildHoch));
    EXPECT_TRUE(Taste(Eingabe::BildHoch));
    EXPECT_EQ(e->ID(), QStringLiteral("1"));
    EXPECT_FALSE(e->RueckButton()->isEnabled());
    // Nothing was typed, so the four keys led to no save attempt and no question.
    EXPECT_EQ(e->speicherungen, 0);
    EXPECT_TRUE(TestUmgebung::Gesehen().fragen.isEmpty());
    // Keys other than the page keys are the field's.
    EXPECT_FALSE(Taste(Eingabe::Rueckschritt));
    EXPECT_FALSE(e->DialogBlaettern(QStringLiteral("a")));
}

TEST_P(UnterEditorTest, InsertModeTakesThePageKeysWithoutStepping)
{
    e->SetzeEinfuegen();
    // The keys are taken although there is nothing to step to, so they do not reach the field; the
    // row stays at its starting value 0.
    EXPECT_TRUE(Taste(Eingabe::BildRunter));
    EXPECT_TRUE(Taste(Eingabe::BildHoch));
    EXPECT_EQ(e->ListIndex, 0);
    EXPECT_EQ(e->Key(), QStringLiteral("ProbeEinfuegen"));
}

// A changed record before a step: asked, saved or given up, or saved silently with auto-save.
TEST_P(UnterEditorTest, AChangedRecordIsSavedOrGivenUpBeforeTheStep)
{
    // One round: antwort is the index of the scripted button, and gespeichert tells whether the
    // typed title ends up in the map.
    struct Fall
    {
        const char *name;
        bool automatisch;
        int antwort; // -1: no question expected
        bool gespeichert;
    };
    // Cancel gives up the input, not the step: "Titel 1" stays stored and the editor still goes on
    // to "2".
    const Fall faelle[] = {
        {"answered Change", false, 0, true},
        {"answered Cancel", false, 1, false},
        {"auto-save", true, -1, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // The rounds share one editor. If the map kept "neu" from the first round, the same text
        // typed again would count as unchanged, and the second round would see no question.
        TestUmgebung::Zuruecksetzen();
        e->gespeichert[QStringLiteral("1")] = QStringLiteral("Titel 1");
        GlobaleDaten::VorEin->SetAutoSpeichern(f.automatisch);
        e->SetzeAendern(QStringLiteral("1"), 0);
        aktualisiert = 0;
        e->Titel()->setText(QStringLiteral("neu"));
        // The question comes up within WechselVor, so its answer has to be waiting beforehand.
        if (f.antwort >= 0)
            TestUmgebung::AntworteFrage(f.antwort);
        EXPECT_TRUE(e->WechselVor());
        EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), f.antwort >= 0 ? 1 : 0);
        EXPECT_EQ(e->gespeichert.value(QStringLiteral("1")),
                  f.gespeichert ? QStringLiteral("neu") : QStringLiteral("Titel 1"));
        EXPECT_EQ(aktualisiert, f.gespeichert ? 1 : 0);
        EXPECT_EQ(e->ID(), QStringLiteral("2"));
        EXPECT_EQ(e->Titel()->text(), QStringLiteral("Titel 2"));
    }
}

TEST_P(UnterEditorTest, AFailedSaveStopsTheStepAndKeepsTheInput)
{
    // With auto-save on, the step goes straight to DBAenderung. That returns false before the map
    // is written and the opener refreshed, so row, ID and input stay and the counter remains 0.
    GlobaleDaten::VorEin->SetAutoSpeichern(true);
    e->SetzeAendern(QStringLiteral("1"), 0);
    e->Titel()->setText(QStringLiteral("neu"));
    e->speichernScheitert = true;
    EXPECT_FALSE(e->WechselVor());
    EXPECT_EQ(e->ListIndex, 0);
    EXPECT_EQ(e->ID(), QStringLiteral("1"));
    EXPECT_EQ(e->Titel()->text(), QStringLiteral("neu"));
    EXPECT_EQ(aktualisiert, 0);
}

TEST_P(UnterEditorTest, AnEditorWhoseOpenerClosedWritesNothing)
{
    GlobaleDaten::VorEin->SetAutoSpeichern(true);
    e->SetzeAendern(QStringLiteral("1"), 0);
    e->Titel()->setText(QStringLiteral("neu"));
    // The opener goes away between the typing and the step. The save is then refused with one
    // message, the map keeps "Titel 1" and the refresh is not reached.
    oeffnerOffen = false;
    EXPECT_FALSE(e->WechselVor());
    EXPECT_EQ(e->gespeichert.value(QStringLiteral("1")), QStringLiteral("Titel 1"));
    EXPECT_EQ(aktualisiert, 0);
    ASSERT_EQ(TestUmgebung::Gesehen().meldungen.size(), 1);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.first(), UnterEditor::ResOeffnerGeschlossen());
}

TEST_P(UnterEditorTest, StepButtonsFollowOKAndAnInvalidRecordIsNotSaved)
{
    GlobaleDaten::VorEin->SetAutoSpeichern(true);
    e->SetzeAendern(QStringLiteral("2"), 1);
    e->Titel()->setText(QStringLiteral("neu"));
    // A disabled OK button stands for an invalid record. DimVorZurueck is called afterwards
    // because the step buttons are to follow OK; row 1 has neighbours on both sides, so its place
    // alone would leave them enabled.
    e->OK()->setEnabled(false);
    e->DimVorZurueck();
    EXPECT_FALSE(e->RueckButton()->isEnabled());
    EXPECT_FALSE(e->VorButton()->isEnabled());
    // The key is taken, yet neither a step nor a save attempt follows, although auto-save is on
    // and row 2 exists.
    EXPECT_TRUE(Taste(Eingabe::BildRunter));
    EXPECT_EQ(e->ListIndex, 1);
    EXPECT_EQ(e->speicherungen, 0);
}

TEST_P(UnterEditorTest, AListThatShrankMeanwhileEndsTheStep)
{
    e->SetzeAendern(QStringLiteral("2"), 1);
    // Row 1 of three becomes the last of two after the buttons were set, so the step has to ask
    // for the count anew. Afterwards the list has a third row again, but "weg" is not in the map
    // and WerteEintragen refuses it.
    ids.removeLast();
    EXPECT_FALSE(e->WechselVor());
    EXPECT_EQ(e->ListIndex, 1);
    // A row whose record is gone is reported, not shown half-loaded.
    ids = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("weg")};
    EXPECT_FALSE(e->WechselVor());
    EXPECT_EQ(e->ID(), QStringLiteral("2"));
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.value(0), UnterEditor::ResEintragFehlt());
}

// A save that moves the entry's row in the opener's list (a history entry's new date) goes on
// to the entry the user saw beside it, not to the one that came to stand in the next row.
TEST_P(UnterEditorTest, ASaveThatMovesTheRowStepsOntoTheEntrySeenBesideIt)
{
    // One round: the entry shown and its row, the direction of the step, the rows after the
    // refresh, and the entry and row to arrive at.
    struct Fall
    {
        const char *name;
        const char *gezeigt;
        int zeile;
        int richtung;
        const char *danach[3]; // the opener's rows once the save refreshed it
        const char *ziel;
        int zielZeile;
    };
    // In the first round "2" is next to "1". After the save the rows are 2, 3, 1, and plain
    // counting from row 0 to row 1 would land on "3"; the right goal is "2", now in row 0. In the
    // second round, counting back from row 2 to row 1 would land on "1", while "2" now stands in
    // row 2.
    const Fall faelle[] = {
        {"on, the first to the end", "1", 0, 1, {"2", "3", "1"}, "2", 0},
        {"back, the last to the front", "3", 2, -1, {"3", "1", "2"}, "2", 2},
    };
    GlobaleDaten::VorEin->SetAutoSpeichern(true);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // The refresh of the round before left ids reordered, so the starting order is put back
        // before the entry is loaded by its row.
        ids = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        umsortiert.clear();
        for (const char *id : f.danach)
            umsortiert << QString::fromLatin1(id);
        e->SetzeAendern(QString::fromLatin1(f.gezeigt), f.zeile);
        e->Titel()->setText(QStringLiteral("neu ") + QString::fromLatin1(f.gezeigt));
        EXPECT_TRUE(f.richtung > 0 ? e->WechselVor() : e->WechselZurueck());
        EXPECT_EQ(e->gespeichert.value(QString::fromLatin1(f.gezeigt)),
                  QStringLiteral("neu ") + QString::fromLatin1(f.gezeigt));
        EXPECT_EQ(e->ID(), QString::fromLatin1(f.ziel));
        EXPECT_EQ(e->ListIndex, f.zielZeile);
    }
}

TEST_P(UnterEditorTest, ClosingHandsOnTheModesKeyAndClearsTheOpenFlag)
{
    e->SetzeAendern(QStringLiteral("1"), 0);
    EXPECT_TRUE(GlobaleDaten::VorEin->IstOffen(QStringLiteral("ProbeAendern")));
    e->close();
    // Closing only posts the deletion, so the window can still be asked for the key it handed on;
    // it goes when the deferred deletes are sent.
    ASSERT_TRUE(e);
    EXPECT_EQ(e->geschlossenMit, QStringLiteral("ProbeAendern"));
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen(QStringLiteral("ProbeAendern")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(e);
}

TEST_P(UnterEditorTest, FileCloseClosesAndAnUnregisteredWindowHandsOnNoKey)
{
    // Neither SetzeEinfuegen nor SetzeAendern ran, so no mode was registered. An empty key instead
    // of the starting "-" shows that Event_Close did run.
    MenueFenster *m = e.data();
    EXPECT_TRUE(m->MenuAction(QStringLiteral("AblageSchliessen"), 0));
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->geschlossenMit.isEmpty());
    EXPECT_FALSE(m->MenuAction(QStringLiteral("EditCopy"), 0));
}

INSTANTIATE_BOTH_KINDS(UnterEditorTest);

} // namespace
