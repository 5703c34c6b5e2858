#include "UntereditorBasis.h"

#include "framework/Hooks.h"
#include "gui/subrecords/ErsatzteilBearbeiten.h"
#include "gui/subrecords/FunktionBearbeiten.h"
#include "gui/subrecords/LebenBearbeiten.h"
#include "gui/subrecords/ZugBearbeiten.h"

#include <QCloseEvent>
#include <QWindow>

#include <functional>

// An opener that closes or steps away from its record while a sub-record editor it opened holds
// unsaved input: the editor asks first, and the opener waits for the answer. The real editors
// in windows of their own beside the main window and the model editor.

namespace {

void Fertig()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window's close box, as the window system delivers it.
void SchliessKnopf(QWidget *fenster)
{
    QCloseEvent e;
    QCoreApplication::sendEvent(fenster->windowHandle(), &e);
    Fertig();
}

class UnterfensterTest : public UntereditorBasis
{
protected:
    void SetUp() override
    {
        UntereditorBasis::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Three entries, so that the history editor can step both ways from the middle one.
        for (const char *titel : {"Radsatz", "Motor", "Kupplung"})
            eintraege << fabrik->Historie(modell(), {{s("Titel"), s(titel)}});
        Fertig();
    }

public:
    // The model in the middle of the main list, so that the editor steps both ways.
    QString modell() const { return ids[1]; }

    ModellBearbeiten *OeffneModell()
    {
        ModellBearbeiten &m = Aendere(ZeileVonID(modell()));
        Fertig();
        return &m;
    }
    // The history editor on the middle entry of the model's list.
    HistorieBearbeiten *OeffneHistorie(ModellBearbeiten *m)
    {
        m->HistListe()->AuswahlAufheben();
        m->HistListe()->SetzeAusgewaehlt(1, true);
        m->DimButtons();
        m->HistAendern()->click();
        Fertig();
        return HistorieBearbeiten::Offen();
    }

    QStringList eintraege;
};

INSTANTIATE_KIND(UnterfensterTest, 3);

// What an opener does: its Cancel, its close box, or a step to the next or previous record.
enum class Tat { Abbrechen, SchliessKnopf, Vor, Zurueck };

// The opener of the sub-record editor under test.
struct Oeffner
{
    QWidget *fenster;
    QAbstractButton *abbrechen;
    QAbstractButton *vor;
    QAbstractButton *zurueck;
    std::function<QString()> satz; // the record the opener shows
};

struct Unterart
{
    const char *name;
    // Opens the opener (and the windows before it) and from it the editor of the new entry;
    // the opener as it is then.
    std::function<Oeffner(UnterfensterTest &, ModellBearbeiten *)> oeffne;
    std::function<UnterEditor *()> offen;
    bool aendern; // the editor on a stored entry, else on a new one
};

Oeffner modellOeffner(ModellBearbeiten *m)
{
    return {m, m->Abbrechen(), m->VorButton(), m->RueckButton(), [m] { return m->ModellID; }};
}

Oeffner historienOeffner(HistorieBearbeiten *h)
{
    return {h, h->Abbrechen(), h->VorButton(), h->RueckButton(), [h] { return h->HistorieID; }};
}

// A new entry from the model editor's page of that kind.
template<class E>
Unterart vomModell(const char *name, QPushButton *(ModellBearbeitenForm::*einfuegen)() const)
{
    return {name,
            [einfuegen](UnterfensterTest &, ModellBearbeiten *m) {
                m->DimButtons();
                (m->*einfuegen)()->click();
                Fertig();
                return modellOeffner(m);
            },
            [] { return static_cast<UnterEditor *>(E::Offen()); }, false};
}

// A new spare part from the history editor on the model's middle entry; its opener under test
// the history editor, or the model editor behind it.
Unterart ersatzteil(const char *name, bool historie)
{
    return {name,
            [historie](UnterfensterTest &t, ModellBearbeiten *m) {
                HistorieBearbeiten *h = t.OeffneHistorie(m);
                if (!h)
                    return Oeffner {};
                h->ErsatzEinfuegen()->click();
                Fertig();
                return historie ? historienOeffner(h) : modellOeffner(m);
            },
            [] { return static_cast<UnterEditor *>(ErsatzteilBearbeiten::Offen()); }, false};
}

const Unterart arten[] = {
    vomModell<HistorieBearbeiten>("new history entry", &ModellBearbeitenForm::HistEinfuegen),
    vomModell<FunktionBearbeiten>("new decoder function", &ModellBearbeitenForm::FunkEinfuegen),
    vomModell<LebenBearbeiten>("new life log entry", &ModellBearbeitenForm::LebenEinfuegen),
    vomModell<ZugBearbeiten>("new train membership", &ModellBearbeitenForm::ZugEinfuegen),
    {"changed history entry",
     [](UnterfensterTest &t, ModellBearbeiten *m) {
         return t.OeffneHistorie(m) ? modellOeffner(m) : Oeffner {};
     },
     [] { return static_cast<UnterEditor *>(HistorieBearbeiten::Offen()); }, true},
    ersatzteil("new spare part, from the history editor", true),
    ersatzteil("new spare part, from the model editor through the history editor", false),
};

const char *name(Tat tat)
{
    switch (tat) {
    case Tat::Abbrechen:
        return "Cancel";
    case Tat::SchliessKnopf:
        return "close box";
    case Tat::Vor:
        return "next";
    case Tat::Zurueck:
        return "previous";
    }
    return "";
}

// The user's answer to the editor's question; Keine when nothing was typed and none comes.
enum class Antwort { Verwerfen, Behalten, Keine };

} // namespace

TEST_P(UnterfensterTest, AnOpenerWaitsForTheAnswerOfAnEditorWithUnsavedInput)
{
    const TestUmgebung::Protokoll &g = TestUmgebung::Gesehen();
    for (const Unterart &art : arten) {
        for (Tat tat : {Tat::Abbrechen, Tat::SchliessKnopf, Tat::Vor, Tat::Zurueck}) {
            for (Antwort antwort : {Antwort::Verwerfen, Antwort::Behalten, Antwort::Keine}) {
                SCOPED_TRACE(s("%1, opener's %2, %3")
                                 .arg(s(art.name), s(name(tat)),
                                      s(antwort == Antwort::Verwerfen      ? "lost"
                                            : antwort == Antwort::Behalten ? "kept"
                                                                           : "nothing typed"))
                                 .toStdString());
                ModellBearbeiten *m = OeffneModell();
                const Oeffner o = art.oeffne(*this, m);
                ASSERT_NE(o.fenster, nullptr);
                UnterEditor *e = art.offen();
                ASSERT_NE(e, nullptr);
                ASSERT_TRUE(e->isVisible());
                ASSERT_EQ(e->Aendern, art.aendern);
                QPointer<QWidget> oeffner = o.fenster;
                const QString satz = o.satz();
                const QString getippt = s("lose Schraube");
                if (antwort != Antwort::Keine)
                    QTest::keyClicks(e->Text(), getippt);
                const QString text = e->Text()->toPlainText();

                const qsizetype fragen = g.fragen.size();
                const qsizetype meldungen = g.meldungen.size();
                if (antwort != Antwort::Keine)
                    TestUmgebung::AntworteFrage(antwort == Antwort::Verwerfen ? 0 : 1);
                switch (tat) {
                case Tat::Abbrechen:
                    QTest::mouseClick(o.abbrechen, Qt::LeftButton);
                    break;
                case Tat::SchliessKnopf:
                    SchliessKnopf(o.fenster);
                    break;
                case Tat::Vor:
                    ASSERT_TRUE(o.vor->isEnabled());
                    QTest::mouseClick(o.vor, Qt::LeftButton);
                    break;
                case Tat::Zurueck:
                    ASSERT_TRUE(o.zurueck->isEnabled());
                    QTest::mouseClick(o.zurueck, Qt::LeftButton);
                    break;
                }
                Fertig();

                EXPECT_EQ(g.meldungen.size(), meldungen) << g.meldungen.join(s("\n")).toStdString();
                if (antwort == Antwort::Keine) {
                    EXPECT_EQ(g.fragen.size(), fragen) << g.fragen.join(s("\n")).toStdString();
                } else {
                    ASSERT_EQ(g.fragen.size(), fragen + 1) << g.fragen.join(s("\n")).toStdString();
                    EXPECT_EQ(g.fragen.last(), UnterEditor::ResUngespeichert());
                }
                if (antwort == Antwort::Behalten) {
                    // Both windows stay as they were, the typed text with them.
                    ASSERT_EQ(art.offen(), e);
                    EXPECT_FALSE(e->Geschlossen());
                    EXPECT_TRUE(e->isVisible());
                    EXPECT_EQ(e->Text()->toPlainText(), text);
                    ASSERT_FALSE(oeffner.isNull());
                    EXPECT_TRUE(oeffner->isVisible());
                    EXPECT_EQ(o.satz(), satz);
                    EXPECT_EQ(ModellBearbeiten::Offen(), m);
                } else {
                    EXPECT_EQ(art.offen(), nullptr);
                    const bool schritt = tat == Tat::Vor || tat == Tat::Zurueck;
                    EXPECT_EQ(oeffner.isNull() || !oeffner->isVisible(), !schritt);
                    if (schritt && !oeffner.isNull()) {
                        EXPECT_NE(o.satz(), satz);
                    }
                }
                EXPECT_EQ(g.quitAnfragen, 0);
                EXPECT_FALSE(Hooks::QuitRequested());
                UnterFenster::SchliesseAlle();
                if (ModellBearbeiten *offen = ModellBearbeiten::Offen())
                    offen->close();
                Fertig();
                ASSERT_EQ(ModellBearbeiten::Offen(), nullptr);
            }
        }
    }
}

// A new history entry's spare parts go with it: the entry asks before its opener leaves it,
// even with nothing typed into its own fields.
TEST_P(UnterfensterTest, ANewEntryWithSparePartsAsksBeforeItsOpenerCloses)
{
    const TestUmgebung::Protokoll &g = TestUmgebung::Gesehen();
    ModellBearbeiten *m = OeffneModell();
    m->DimButtons();
    m->HistEinfuegen()->click();
    Fertig();
    HistorieBearbeiten *h = HistorieBearbeiten::Offen();
    ASSERT_NE(h, nullptr);
    h->ErsatzEinfuegen()->click();
    Fertig();
    ErsatzteilBearbeiten *t = ErsatzteilBearbeiten::Offen();
    ASSERT_NE(t, nullptr);
    Tippe(t->ArtikelNr(), s("4711"));
    t->OK()->click();
    Fertig();
    ASSERT_EQ(ErsatzteilBearbeiten::Offen(), nullptr);
    ASSERT_EQ(h->GetListAnzahl(), 1);

    const qsizetype fragen = g.fragen.size();
    TestUmgebung::AntworteFrage(1);
    QTest::mouseClick(m->Abbrechen(), Qt::LeftButton);
    Fertig();
    ASSERT_EQ(g.fragen.size(), fragen + 1);
    EXPECT_EQ(g.fragen.last(), UnterEditor::ResUngespeichert());
    EXPECT_EQ(HistorieBearbeiten::Offen(), h);
    EXPECT_EQ(ModellBearbeiten::Offen(), m);

    // Let go, the entry's spare part goes with it.
    const QString historie = h->HistorieID;
    TestUmgebung::AntworteFrage(0);
    QTest::mouseClick(m->Abbrechen(), Qt::LeftButton);
    Fertig();
    EXPECT_EQ(g.fragen.size(), fragen + 2);
    EXPECT_EQ(HistorieBearbeiten::Offen(), nullptr);
    EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
    EXPECT_EQ(
        db->db->SelectWert(s("select count(*) from ErsatzTeile where HistorieID = ?"), {historie})
            .toInt(),
        0);
}
