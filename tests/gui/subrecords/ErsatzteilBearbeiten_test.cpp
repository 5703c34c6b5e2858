#include "EditorTestBasis.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/util/StringUtils.h"
#include "gui/subrecords/ErsatzteilListe.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "support/MenueNachDialog.h"
#include "support/Modal.h"

#include <QToolTip>

namespace {

class ErsatzteilTest : public SubEditorTest
{
protected:
    // The spare part editor opened from the history editor's list, as the user does.
    ErsatzteilBearbeiten &NeuesTeil(HistorieBearbeiten &h)
    {
        h.Einfuege();
        QCoreApplication::processEvents();
        return *ErsatzteilBearbeiten::Offen();
    }
    ErsatzteilBearbeiten &Teil(HistorieBearbeiten &h, int zeile)
    {
        h.Hauptliste()->SetzeAuswahlIndex(zeile);
        h.Aendere();
        QCoreApplication::processEvents();
        return *ErsatzteilBearbeiten::Offen();
    }
    QString Komma() { return GlobaleDaten::VorEin->GetWaehrungTrenn(); }
};

TEST_P(ErsatzteilTest, ANewPartStartsWithItsDefaultsAndIsStoredUnderTheEntry)
{
    HistorieBearbeiten &h = Neu();
    ErsatzteilBearbeiten &e = NeuesTeil(h);
    EXPECT_EQ(e.windowTitle(), ErsatzteilBearbeiten::ResFenstertitel());
    EXPECT_EQ(e.Art()->Index(), 0);
    const QString art = e.Art()->ZeilenTag(0).toString();
    EXPECT_EQ(e.Hersteller()->Index(), 0);
    EXPECT_EQ(e.Hersteller()->AnzeigeText(0), QString());
    EXPECT_EQ(e.Anzahl()->text(), s("1"));
    EXPECT_TRUE(e.Einzel()->text().isEmpty());
    EXPECT_TRUE(e.OK()->isEnabled());
    EXPECT_EQ(e.OK()->text(), Resourcen::ResEinfuegen());
    EXPECT_EQ(e.EinzelWaehrung()->text(), GlobaleDaten::VorEin->GetWaehrungVor());
    EXPECT_FALSE(h.ErsatzEinfuegen()->isEnabled());
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    // The entry is not saved yet, the part is, and the history editor's list shows it.
    EXPECT_EQ(Anzahl("ErsatzTeile", s("HistorieID = ? and Anzahl = 1 and Preis = 0 and Art = ?"),
                     {h.HistorieID, art}),
              1);
    EXPECT_EQ(h.Hauptliste()->ZeilenAnzahl(), 1);
    EXPECT_EQ(h.Hauptliste()->Zelle(0, 0), e.Art()->AnzeigeText(0));
}

// Unit and total price follow each other through the quantity, cut toward zero.
TEST_P(ErsatzteilTest, PricesFollowEachOtherThroughTheQuantity)
{
    fabrik->Ersatzteil(eintraege[0], {{s("Anzahl"), 3}, {s("Preis"), 2000}});
    HistorieBearbeiten &h = Aendere(0);
    ErsatzteilBearbeiten &e = Teil(h, 0);
    EXPECT_EQ(e.Einzel()->text(), Betrag(666));
    EXPECT_EQ(e.Gesamt()->text(), Betrag(2000));
    Tippe(e.Anzahl(), s("4"));
    EXPECT_EQ(e.Gesamt()->text(), Betrag(2664));
    Tippe(e.Gesamt(), Betrag(-2000));
    Tippe(e.Anzahl(), s("3"));
    Tippe(e.Gesamt(), Betrag(-2000));
    EXPECT_EQ(e.Einzel()->text(), Betrag(-666));
    // An emptied quantity: marked, nothing recomputed, OK off.
    Tippe(e.Anzahl(), QString());
    EXPECT_FALSE(e.OK()->isEnabled());
    EXPECT_EQ(e.Anzahl()->placeholderText(), s("?"));
    EXPECT_EQ(e.Einzel()->text(), Betrag(-666));
    // Ctrl with the arrows steps the quantity; the arrows beside it too, without bounds.
    QTest::keyClick(e.Anzahl(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(e.Anzahl()->text(), s("1"));
    e.AnzahlArrows_Schritt(-1);
    e.AnzahlArrows_Schritt(-1);
    EXPECT_EQ(e.Anzahl()->text(), s("-1"));
    EXPECT_TRUE(e.OK()->isEnabled());
}

TEST_P(ErsatzteilTest, GarbageInTheNumberFieldsIsMarkedAndBlocksOK)
{
    HistorieBearbeiten &h = Neu();
    ErsatzteilBearbeiten &e = NeuesTeil(h);
    struct Fall
    {
        TextFeld *feld;
        QString text;
        bool ok;
    };
    const Fall faelle[] = {
        {e.Anzahl(), s("abc"), false},
        {e.Anzahl(), s("99999999999"), false},
        {e.Anzahl(), s("1,5"), true},
        {e.Einzel(), s("x"), false},
        {e.Einzel(), Betrag(1) + s("1"), false},
        {e.Gesamt(), s("99999999999"), false},
        {e.Gesamt(), s("-") + Betrag(150), true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        e.Anzahl()->setText(s("1"));
        e.Einzel()->setText(QString());
        e.Gesamt()->setText(QString());
        f.feld->setText(f.text);
        EXPECT_EQ(e.OK()->isEnabled(), f.ok);
        EXPECT_EQ(f.feld->font().italic(), !f.ok);
    }
    // A total that grows beyond what the column keeps is marked, not written.
    e.Gesamt()->setText(QString());
    e.Einzel()->setText(Betrag(2000000000));
    e.Anzahl()->setText(s("2"));
    EXPECT_FALSE(e.OK()->isEnabled());
    EXPECT_EQ(e.Gesamt()->text(), Resourcen::ResFehler());
}

// A price typed with another thousands mark than the one set ("1.250,00" where the settings
// take "'" and "."): marked with Insert off as before, and the field says what it expects,
// at once beside it as it is typed and in its tooltip. A price that reads takes the hint away.
TEST_P(ErsatzteilTest, APriceThatDoesNotReadSaysWhatTheFieldExpects)
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    vor->SetWaehrungTrenn(s("."));
    vor->SetWaehrungTausender(s("'"));
    vor->SetWaehrungNachstellen(s("2"));
    HistorieBearbeiten &h = Neu();
    ErsatzteilBearbeiten &e = NeuesTeil(h);
    const QString erwartet = StringUtils::ErsetzeText(DialogHilfsroutinen::ResBetragErwartet(),
                                                      s("1'250.00"), s("1250.00"));
    for (TextFeld *feld : {e.Einzel(), e.Gesamt()}) {
        SCOPED_TRACE(feld->objectName().toStdString());
        Tippe(feld, s("1.250,00"));
        EXPECT_FALSE(e.OK()->isEnabled());
        EXPECT_TRUE(feld->font().italic());
        EXPECT_EQ(feld->toolTip(), erwartet);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), erwartet);
        Tippe(feld, s("1'250.00"));
        EXPECT_TRUE(e.OK()->isEnabled());
        EXPECT_EQ(feld->toolTip(), QString());
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
    }
}

TEST_P(ErsatzteilTest, FormulasAreEvaluatedOnLeavingAndComeBackOnEntering)
{
    HistorieBearbeiten &h = Neu();
    ErsatzteilBearbeiten &e = NeuesTeil(h);
    e.Anzahl()->setText(s("3"));
    Tippe(e.Gesamt(), s("12+3"));
    EXPECT_FALSE(e.OK()->isEnabled());
    e.ArtikelNr()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(e.Gesamt()->text(), Betrag(1500));
    EXPECT_EQ(e.Einzel()->text(), Betrag(500));
    EXPECT_TRUE(e.OK()->isEnabled());
    e.Gesamt()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(e.Gesamt()->text(), s("12+3"));
    for (const char *falsch : {"1/0", "(1+2", "1+2)"}) {
        SCOPED_TRACE(falsch);
        Tippe(e.Gesamt(), s(falsch));
        e.ArtikelNr()->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(e.Gesamt()->text(), Resourcen::ResFehler());
        EXPECT_FALSE(e.OK()->isEnabled());
        e.Gesamt()->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(e.Gesamt()->text(), s(falsch));
    }
}

// The quantity is one whole number on both kinds, by the insert and by the update.
TEST_P(ErsatzteilTest, AQuantityWithDecimalsIsStoredCutTowardZero)
{
    fabrik->Ersatzteil(eintraege[0], {{s("Anzahl"), 3}});
    HistorieBearbeiten &h = Aendere(0);
    ErsatzteilBearbeiten &e = Teil(h, 0);
    // Typing stops at the mask's digits; a text set by code (the pick list) is not masked.
    e.Anzahl()->setText(s("2") + Komma() + s("7"));
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    EXPECT_EQ(Wert("ErsatzTeile", h.GetID(0), "Anzahl").toLongLong(), 2);
    ErsatzteilBearbeiten &neu = NeuesTeil(h);
    neu.Anzahl()->setText(s("1") + Komma() + s("5"));
    QTest::mouseClick(neu.OK(), Qt::LeftButton);
    EXPECT_EQ(Anzahl("ErsatzTeile", s("HistorieID = ? and Anzahl = 1"), {eintraege[0]}), 1);
}

TEST_P(ErsatzteilTest, SavesRefusedOrForAnEntryGoneWriteNothingAndKeepTheWindow)
{
    fabrik->Ersatzteil(eintraege[0], {{s("Preis"), 100}});
    HistorieBearbeiten &h = Aendere(0);
    ErsatzteilBearbeiten &e = Teil(h, 0);
    Tippe(e.Gesamt(), Betrag(700));
    Verweigere("ErsatzTeile", "UPDATE");
    QTest::mouseClick(e.OK(), Qt::LeftButton);
    EXPECT_FALSE(e.Geschlossen());
    EXPECT_EQ(e.Gesamt()->text(), Betrag(700));
    EXPECT_EQ(Wert("ErsatzTeile", h.GetID(0), "Preis").toLongLong(), 100);
    e.close();
    // The stored entry deleted while a new part is edited: no part is hung on it.
    ErsatzteilBearbeiten &neu = NeuesTeil(h);
    DBInterface::DBDelHistorieID(GlobaleDaten::DB(), eintraege[0]);
    const int vorher = Anzahl("ErsatzTeile");
    QTest::mouseClick(neu.OK(), Qt::LeftButton);
    EXPECT_FALSE(neu.Geschlossen());
    EXPECT_EQ(Anzahl("ErsatzTeile"), vorher);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.last(),
              ErsatzteilBearbeiten::ResHistorieGeloescht());
}

TEST_P(ErsatzteilTest, AnEditorWhoseHistoryEditorClosedWritesNothing)
{
    HistorieBearbeiten &h = Neu();
    ErsatzteilBearbeiten &e = NeuesTeil(h);
    QPointer<ErsatzteilBearbeiten> teil(&e);
    h.close();
    // Closing the history editor closes its spare part editor.
    EXPECT_TRUE(!teil || teil->Geschlossen());
    // An editor set up for the old entry cannot write once the history editor moved on.
    HistorieBearbeiten &h2 = Neu();
    ErsatzteilBearbeiten &e2 = NeuesTeil(h2);
    h2.HistorieID = s("anderer");
    const int vorher = Anzahl("ErsatzTeile");
    QTest::mouseClick(e2.OK(), Qt::LeftButton);
    EXPECT_EQ(Anzahl("ErsatzTeile"), vorher);
    EXPECT_EQ(TestUmgebung::Gesehen().meldungen.last(), UnterEditor::ResOeffnerGeschlossen());
}

TEST_P(ErsatzteilTest, StepsThroughTheHistoryEditorsListAsShown)
{
    for (const char *nummer : {"30", "10", "20"})
        fabrik->Ersatzteil(eintraege[0], {{s("ArtikelNummer"), s(nummer)}});
    HistorieBearbeiten &h = Aendere(0);
    h.Hauptliste()->SetzeSortierSpalte(2, true);
    h.ErstelleListe();
    ErsatzteilBearbeiten &e = Teil(h, 0);
    EXPECT_EQ(e.ArtikelNr()->text(), s("10"));
    EXPECT_EQ(e.windowTitle(), ErsatzteilBearbeiten::ResAendernTitel());
    QTest::keyClick(e.ArtikelNr(), Qt::Key_PageDown);
    EXPECT_EQ(e.ArtikelNr()->text(), s("20"));
    // Auto-save: the change is written and the history editor's list refreshed.
    GlobaleDaten::VorEin->SetAutoSpeichern(true);
    e.ArtikelNr()->setText(s("25"));
    QTest::keyClick(e.ArtikelNr(), Qt::Key_PageDown);
    EXPECT_EQ(e.ArtikelNr()->text(), s("30"));
    EXPECT_EQ(h.Hauptliste()->Zelle(1, 2), s("25"));
    EXPECT_FALSE(e.VorButton()->isEnabled());
}

TEST_P(ErsatzteilTest, ThePickListFillsThePartAndThePickedTotalWins)
{
    fabrik->Ersatzteil(eintraege[1],
                       {{s("Art"), rad},
                        {s("Hersteller"), werk},
                        {s("ArtikelNummer"), s("A7")},
                        {s("Anzahl"), 4},
                        {s("Preis"), 1000},
                        {s("Textfeld"), s("gebraucht")},
                        {s("TextStyled"), s("")}});
    HistorieBearbeiten &h = Neu();
    ErsatzteilBearbeiten &e = NeuesTeil(h);
    e.Einzel()->setText(Betrag(99));
    SobaldOffen<ErsatzteilListe>([](ErsatzteilListe &l) {
        l.Hauptliste()->SetzeAuswahlIndex(0);
        QTest::mouseClick(l.OK(), Qt::LeftButton);
    });
    e.Ersatzteile_Action();
    EXPECT_EQ(e.Hersteller()->AnzeigeText(e.Hersteller()->Index()), s("Werk & Co"));
    EXPECT_EQ(e.ArtikelNr()->text(), s("A7"));
    EXPECT_EQ(e.Anzahl()->text(), s("4"));
    EXPECT_EQ(e.Gesamt()->text(), Betrag(1000));
    EXPECT_EQ(e.Einzel()->text(), Betrag(250));
    EXPECT_EQ(e.Text()->toPlainText(), s("gebraucht"));
}

TEST_P(ErsatzteilTest, MenusOfTheEntryEditorsComeBackWholeAfterEveryKindOfDialog)
{
    HistorieBearbeiten &h = Neu();
    MenueNachDialog::PruefeDialoge(&h, MenueNachDialog::ExportImport());
    ErsatzteilBearbeiten &e = NeuesTeil(h);
    MenueNachDialog::PruefeDialoge(&e, MenueNachDialog::ExportImport());
}

INSTANTIATE_BOTH_KINDS(ErsatzteilTest);

} // namespace
