#include "gui/editor/EditorTestBasis.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/subrecords/UnterFenster.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMimeData>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using UnterFenster::Art;

namespace {

// The literals hold umlauts, so they are decoded as UTF-8; read as Latin-1, the "ä" of "spät"
// would become two characters.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// A stand-in sub-record editor: registers under its key and clears the flag on close.
class Stellvertreter : public QMainWindow
{
public:
    Stellvertreter(const QString &key, UnterFenster::Oeffner o)
        : oeffner(std::move(o))
        , m_key(key)
    {
        // Closing only posts a deferred delete. A QPointer to the window turns null once that
        // event is delivered, which the tests force with sendPostedEvents.
        setAttribute(Qt::WA_DeleteOnClose);
        FensterRoutinen::LadeFensterInfo(this, m_key);
    }
    UnterFenster::Oeffner oeffner;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        FensterRoutinen::SpeichereFensterInfo(this, m_key);
        QMainWindow::closeEvent(e);
    }

private:
    // The same key must serve for loading and saving, or the open state noted under it would not
    // be the one cleared on close.
    QString m_key;
};

class ListenTest : public EditorTestBasis
{
protected:
    void SetUp() override
    {
        EditorTestBasis::SetUp();
        // A skipped or failed base set-up still returns here, so stop before using fabrik and the
        // preferences.
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::VorEin->SetDatumFormat(0);
        GlobaleDaten::FensterStatusSpeichern = true;
        a = fabrik->Modell({{s("Baureihe"), s("BR 01")}});
        b = fabrik->Modell({{s("Baureihe"), s("BR 03")}});
        DialogHilfsroutinen::SetzeAktualisierung(s("Modelle"), [this] { ++hauptliste; });
    }
    void TearDown() override
    {
        // The registered openers capture local variables of the test body by reference, and those
        // are gone by now.
        for (Art art : {Art::Historie, Art::Funktion, Art::Ersatzteil, Art::Leben, Art::Zug})
            UnterFenster::Setze(art, {});
        // The call-back captures this fixture, so it must go before the fixture is destroyed.
        DialogHilfsroutinen::SetzeAktualisierung(s("Modelle"), {});
        GlobaleDaten::FensterStatusSpeichern = false;
        EditorTestBasis::TearDown();
    }
    // Hides the base method of the same name, hence the qualified call. The order a, b means that
    // row 0 opens a and the next button then leads to b.
    ModellBearbeiten &Oeffne(int zeile) { return EditorTestBasis::Oeffne({a, b}, zeile); }
    static QStringList Spalte(ListBox *l, int spalte)
    {
        QStringList out;
        for (int z = 0; z < l->ZeilenAnzahl(); ++z)
            out << l->Zelle(z, spalte);
        return out;
    }
    // Flags in the order insert, change, delete, copy: {true, false, true, false} means that only
    // insert and delete are enabled.
    struct Knoepfe
    {
        bool einfuegen, aendern, loeschen, kopieren;
        bool operator==(const Knoepfe &) const = default;
    };
    static Knoepfe Hist(ModellBearbeiten &e)
    {
        return {e.HistEinfuegen()->isEnabled(), e.HistAendern()->isEnabled(),
                e.HistLoeschen()->isEnabled(), e.HistKopieren()->isEnabled()};
    }
    static Knoepfe Funk(ModellBearbeiten &e)
    {
        return {e.FunkEinfuegen()->isEnabled(), e.FunkAendern()->isEnabled(),
                e.FunkLoeschen()->isEnabled(), e.FunkKopieren()->isEnabled()};
    }

    QString a, b;
    // Refreshes of the main list so far; a test sets it to 0 right before the step it measures.
    int hauptliste = 0;
};

TEST_P(ListenTest, ListsShowTheModelsRecordsAndButtonsFollowTheSelection)
{
    const QString h1 = fabrik->Historie(
        a, {{s("Titel"), s("spät")}, {s("Datum"), ModellFabrik::Datum(2020, 1, 2, 8)}});
    const QString h2 = fabrik->Historie(
        a, {{s("Titel"), s("früh")}, {s("Datum"), ModellFabrik::Datum(2019, 12, 31, 8)}});
    // An entry of the other model, which must not show up: the list is expected to hold 2 rows,
    // not 3.
    fabrik->Historie(b);
    // Stored with the later date first, so the expected order cannot come from the order of
    // insertion.
    fabrik->Leben(a, {{s("VonDatum"), ModellFabrik::Datum(2001, 1, 1, 8)}});
    fabrik->Leben(a, {{s("VonDatum"), ModellFabrik::Datum(1999, 1, 1, 8)}});
    fabrik->Zug(a, {{s("WagenNr"), s("7")}});
    ModellBearbeiten &e = Oeffne(0);

    ASSERT_EQ(e.HistListe()->ZeilenAnzahl(), 2);
    EXPECT_EQ(e.FunkListe()->ZeilenAnzahl(), 0);
    EXPECT_EQ(e.ZugListe()->ZeilenAnzahl(), 1);
    // The life log sorts by its from-date until another heading is chosen.
    EXPECT_EQ(Spalte(e.LebenListe(), 1), (QStringList {s("01.01.1999"), s("01.01.2001")}));
    // A date heading sorts by time, not by text.
    e.HistListe()->SetzeSortierSpalte(1, true);
    e.HistListe()->Sortiere();
    // As text the 2020 date would come first, whether day or month leads: "02.01" and "01.02" both
    // sort before "31.12" and "12.31".
    EXPECT_EQ(Spalte(e.HistListe(), 2), (QStringList {s("früh"), s("spät")}));
    EXPECT_EQ(e.GetHistID(0), h2);
    EXPECT_EQ(e.GetHistID(1), h1);
    // A rebuild keeps the order the editor steps through.
    e.Aktualisiere();
    EXPECT_EQ(e.GetHistID(0), h2);

    // Insert needs no selection, delete takes one row or more, while change and copy need exactly
    // one.
    EXPECT_EQ(Hist(e), (Knoepfe {true, false, false, false}));
    e.HistListe()->SetzeAusgewaehlt(0, true);
    EXPECT_EQ(Hist(e), (Knoepfe {true, true, true, true}));
    e.HistListe()->SetzeAusgewaehlt(1, true);
    EXPECT_EQ(Hist(e), (Knoepfe {true, false, true, false}));
    EXPECT_EQ(Funk(e), (Knoepfe {true, false, false, false}));

    e.SammlungsNr()->setText(QString());
    e.DimButtons();
    EXPECT_FALSE(e.SammlungsNrCode()->isEnabled());
    // A single space counts as content: the button depends on the text being empty, without
    // trimming.
    e.SammlungsNr()->setText(s(" "));
    e.DimButtons();
    EXPECT_TRUE(e.SammlungsNrCode()->isEnabled());
}

TEST_P(ListenTest, AnOpenEditorHoldsItsListAndClosesWithTheModel)
{
    for (int i = 0; i < 3; ++i)
        fabrik->Historie(a, {{s("Titel"), s("H%1").arg(i)}});
    fabrik->Funktion(a);
    ModellBearbeiten &e = Oeffne(0);
    QPointer<Stellvertreter> editor;
    UnterFenster::Setze(Art::Historie,
                        {[&](const UnterFenster::Oeffner &o) {
                             editor = new Stellvertreter(s("HistorieEinfuegen"), o);
                             editor->show();
                         },
                         [&](const UnterFenster::Oeffner &o, const QString &, int) {
                             editor = new Stellvertreter(s("HistorieAendern"), o);
                             editor->show();
                         }});
    e.HistListe()->SetzeAusgewaehlt(1, true);
    e.FunkListe()->SetzeAusgewaehlt(0, true);
    QTest::mouseClick(e.HistAendern(), Qt::LeftButton);
    ASSERT_FALSE(editor.isNull());
    // Opening the editor drops the selection it was opened from.
    EXPECT_EQ(e.HistListe()->AuswahlAnzahl(), 0);
    e.HistListe()->SetzeAusgewaehlt(0, true);
    // Even with a row selected again, all four history buttons stay off while the editor is open;
    // the function list keeps its own.
    EXPECT_EQ(Hist(e), (Knoepfe {false, false, false, false}));
    EXPECT_EQ(Funk(e), (Knoepfe {true, true, true, true}));
    // Arrows in its list change nothing while the editor is open; the others work.
    e.HistListe()->setFocus();
    e.HistListe()->setCurrentIndex(e.HistListe()->Modell()->index(0, 0));
    QTest::keyClick(e.HistListe(), Qt::Key_Down);
    EXPECT_EQ(e.HistListe()->currentIndex().row(), 0);

    // The editor's call-backs: the list as shown, the model's ID, and a refresh.
    const UnterFenster::Oeffner o = editor->oeffner;
    // o is a copy, because the editor holding the original is destroyed below and o is questioned
    // again afterwards.
    EXPECT_EQ(o.elternID, a);
    EXPECT_EQ(o.ListAnzahl(), 3);
    EXPECT_EQ(o.ListID(2), e.GetHistID(2));
    EXPECT_TRUE(o.IstOffen());

    // Stepping to the next model closes the editor first; its opener no longer answers.
    QTest::mouseClick(e.VorButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(e.ModellID, b);
    EXPECT_FALSE(o.IstOffen());
    // Model a still has its three entries, but the opener belongs to a closed editor and reports
    // an empty list.
    EXPECT_EQ(o.ListAnzahl(), 0);
    EXPECT_EQ(Hist(e).einfuegen, true);

    // Closing the model editor closes an open sub-record editor with it.
    e.HistListe()->SetzeAusgewaehlt(0, false);
    QTest::mouseClick(e.HistEinfuegen(), Qt::LeftButton);
    ASSERT_FALSE(editor.isNull());
    const UnterFenster::Oeffner o2 = editor->oeffner;
    // From here on only the QPointer, the copied opener and UnterFenster are asked, no longer e.
    e.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
    EXPECT_FALSE(o2.IstOffen());
    EXPECT_FALSE(UnterFenster::IstOffen(Art::Historie));
}

TEST_P(ListenTest, CopyAndPasteCopyUnderTheEditedModelWithOneRefresh)
{
    const QString h = fabrik->Historie(a, {{s("Titel"), s("Umbau")}});
    fabrik->Ersatzteil(h);
    QStringList zuege;
    for (int i = 0; i < 3; ++i)
        zuege << fabrik->Zug(a, {{s("WagenNr"), s("%1").arg(i)}});
    ModellBearbeiten &e = Oeffne(0);

    // The copy button duplicates the one selected entry within the model.
    e.HistListe()->SetzeAusgewaehlt(0, true);
    hauptliste = 0;
    QTest::mouseClick(e.HistKopieren(), Qt::LeftButton);
    EXPECT_EQ(e.HistListe()->ZeilenAnzahl(), 2);
    EXPECT_EQ(hauptliste, 1);
    // One part existed before, so 2 shows that copying the entry copied its spare part too.
    EXPECT_EQ(db->db->SelectWert(s("select count(*) from ErsatzTeile")).toInt(), 2);

    // Copy three memberships of model a, paste them into model b: one refresh for all.
    e.ZugListe()->AlleAuswaehlen();
    ASSERT_TRUE(e.ZugListe()->_EditCopy_Action());
    QTest::mouseClick(e.VorButton(), Qt::LeftButton);
    ASSERT_EQ(e.ModellID, b);
    EXPECT_EQ(e.ZugListe()->ZeilenAnzahl(), 0);
    hauptliste = 0;
    ASSERT_TRUE(e.ZugListe()->_EditPaste_Action());
    EXPECT_EQ(e.ZugListe()->ZeilenAnzahl(), 3);
    EXPECT_EQ(hauptliste, 1);
    // The three originals stay with a: the paste copies and does not move.
    EXPECT_EQ(
        db->db->SelectWert(s("select count(*) from Zugbildung where ModellID = ?"), {a}).toInt(),
        3);
    // A paste into a list of another name copies nothing.
    EXPECT_FALSE(e.FunkListe()->_EditPaste_Action());
    EXPECT_EQ(e.FunkListe()->ZeilenAnzahl(), 0);
}

TEST_P(ListenTest, DeletingAsksOnceAndTakesTheSelectedRows)
{
    QStringList ids;
    for (int i = 0; i < 5; ++i)
        ids << fabrik->Funktion(a, {{s("Nummer"), s("F%1").arg(i)}});
    ModellBearbeiten &e = Oeffne(0);
    // The list's page has to be in front, since a hidden widget cannot take the keyboard focus.
    e.Auswahl()->SetzeWert(ModellBearbeitenForm::SeiteDigital);
    for (int z : {0, 2, 4})
        e.FunkListe()->SetzeAusgewaehlt(z, true);
    // Set before the click, because the question comes up and is answered inside it.
    TestUmgebung::AntworteFrage(1); // Cancel
    QTest::mouseClick(e.FunkLoeschen(), Qt::LeftButton);
    EXPECT_EQ(e.FunkListe()->ZeilenAnzahl(), 5);
    // Cancelling keeps the selection, so the Backspace below works on the same rows 0, 2 and 4.
    EXPECT_EQ(e.FunkListe()->AuswahlAnzahl(), 3);
    TestUmgebung::AntworteFrage(0);
    // Backspace in the list deletes on its page.
    e.FunkListe()->setFocus();
    QTest::keyClick(e.FunkListe(), Qt::Key_Backspace);
    // One question for each of the two attempts, not one per selected row, which would give 6.
    EXPECT_EQ(TestUmgebung::Gesehen().fragen.size(), 2);
    EXPECT_EQ(Spalte(e.FunkListe(), 1), (QStringList {s("F1"), s("F3")}));
    EXPECT_EQ(e.FunkListe()->AuswahlAnzahl(), 0);
}

INSTANTIATE_BOTH_KINDS(ListenTest);

} // namespace
