/*
 * Checks that a text too wide for its control becomes readable: the control widens where there is
 * room, otherwise its font shrinks, down to 9 pixels, and the neighbour is never overlapped.
 * Fenster builds a small form from table rows, with "T" carrying the text under test and "N"
 * standing next to or over it. Showing the window and running its events brings on the fit, so
 * starting values have to be read before Zeige. VerdeckteTexte, which returns the texts that can't
 * be read whole, is the judge before and after.
 */
#include "gui/ui/AnchorLayout.h"
#include "gui/ui/Formular.h"
#include "support/TestUmgebung.h"
#include "support/TexteSichtbar.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Formular::Art;

// Font size in pixels that el gives its rows; a control measuring less than this has been shrunk
// by the fit.
constexpr int Gross = 14;

Formular::Element el(const char *name, Art art, int l, int t, int w, int h)
{
    return {.name = name,
            .art = art,
            .links = l,
            .oben = t,
            .breite = w,
            .hoehe = h,
            .textGroesse = Gross};
}

// Check boxes, radio buttons and push buttons are all reached through QAbstractButton, while a
// group box carries its text as a title. A widget of another kind, or null, is passed over
// silently.
void SetzeText(QWidget *w, const QString &text)
{
    if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(text);
    else if (auto *g = qobject_cast<QGroupBox *>(w))
        g->setTitle(text);
}

// QFontInfo tells the size of the font really in use, which holds even when the widget's font was
// not requested in pixels.
int Pixel(const QWidget *w)
{
    return QFontInfo(w->font()).pixelSize();
}

// A window of 400 × 100 with a form: the control "T" with its text and whatever else a case
// puts beside it.
class Fenster : public QWidget
{
public:
    // The window starts at the form's design size, so no anchoring shifts the controls at first.
    // The text is set last because "T" exists only after its row is built. Nothing is shown yet,
    // which lets a test see the text still cut.
    Fenster(const QList<Formular::Element> &zeilen, const QString &text)
    {
        resize(400, 100);
        form = std::make_unique<Formular::Form>(this, QSize(400, 100));
        for (const auto &e : zeilen)
            form->Baue(e);
        SetzeText(T(), text);
    }
    QWidget *T() const { return form->Element(QStringLiteral("T")); }
    QWidget *N() const { return form->Element(QStringLiteral("N")); }
    // Layout requests and other posted events are delivered only when events run, so geometry and
    // fonts are to be read after this, not after a bare show.
    void Zeige()
    {
        show();
        QCoreApplication::processEvents();
    }

    // As a member it is destroyed before the QWidget base, so the form goes while its window still
    // exists.
    std::unique_ptr<Formular::Form> form;
};

class TexteEinpassenTest : public ::testing::Test
{
protected:
    void SetUp() override { TestUmgebung::Zuruecksetzen(); }
};

const QString Kaufdatum = QStringLiteral("Purchase Date:");

// The two expected outcomes: Waechst keeps the font and gains width, Kleiner takes a font from 9
// to 13 pixels and gains no width.
enum class Weg { Waechst, Kleiner };

struct Fall
{
    const char *name;
    Formular::Element t;
    int nachbar; // the neighbour's left edge
    QString text;
    Weg weg;
};

TEST_F(TexteEinpassenTest, ATextTooWideForItsControlGrowsOrShrinksUntilItReadsWhole)
{
    // The neighbour's left edge decides the outcome. A label at 10 with width 40 ends before 50
    // and has 200 free pixels up to 250, so it grows. With width 70 it ends right at the field at
    // 80 and can only shrink its font. With width 104 it reaches to 114, 34 pixels under the
    // field, and must give up width as well.
    const Fall faelle[] = {
        {"label with room", el("T", Art::Label, 10, 10, 40, 18), 250, Kaufdatum, Weg::Waechst},
        {"label beside its field", el("T", Art::Label, 10, 10, 70, 18), 80, Kaufdatum,
         Weg::Kleiner},
        {"label reaching under its field", el("T", Art::Label, 10, 10, 104, 18), 80, Kaufdatum,
         Weg::Kleiner},
        {"button", el("T", Art::PushButton, 10, 10, 70, 20), 82, QStringLiteral("Aktualisieren"),
         Weg::Kleiner},
        {"button with room", el("T", Art::PushButton, 10, 10, 60, 20), 250,
         QStringLiteral("Aktualisieren"), Weg::Waechst},
        {"check box", el("T", Art::CheckBox, 10, 10, 110, 20), 122,
         QStringLiteral("Lebenslauf zeigen"), Weg::Kleiner},
        {"radio button", el("T", Art::RadioButton, 10, 10, 90, 20), 250,
         QStringLiteral("Lebenslauf zeigen"), Weg::Waechst},
        {"group box", el("T", Art::GroupBox, 10, 10, 120, 60), 132,
         QStringLiteral("Maximale Bildgröße"), Weg::Kleiner},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // The neighbour covers rows 8 to 29 and so lies level with the control's text. Being built
        // later, it is also stacked above "T" and hides whatever reaches under it.
        Fenster fenster({f.t, el("N", Art::TextFeld, f.nachbar, 8, 100, 22)}, f.text);
        QWidget *t = fenster.T();
        const QRect vorher = t->geometry();
        // The case is one: before the fit its text is cut.
        EXPECT_FALSE(VerdeckteTexte(&fenster).isEmpty());
        fenster.Zeige();
        EXPECT_TRUE(VerdeckteTexte(&fenster).isEmpty()) << Beschreibe(VerdeckteTexte(&fenster));
        EXPECT_FALSE(t->geometry().intersects(fenster.N()->geometry()));
        // The fit may change the width and the font, but not the top left corner or the height.
        EXPECT_EQ(t->geometry().topLeft(), vorher.topLeft());
        EXPECT_EQ(t->height(), vorher.height());
        if (f.weg == Weg::Waechst) {
            EXPECT_EQ(Pixel(t), Gross);
            EXPECT_GT(t->width(), vorher.width());
        } else {
            EXPECT_LT(Pixel(t), Gross);
            EXPECT_GE(Pixel(t), 9);
            EXPECT_LE(t->width(), vorher.width());
        }
        // The layout keeps the new place.
        fenster.resize(500, 120);
        // The new size has the layout place its controls again. A width given to the widget alone,
        // unknown to the layout, would fall back to the design here and cut the text once more.
        QCoreApplication::processEvents();
        EXPECT_TRUE(VerdeckteTexte(&fenster).isEmpty()) << Beschreibe(VerdeckteTexte(&fenster));
    }
}

// Qt hands a parent's font down to children that set none of their own, so shrinking the box for
// its title could shrink the check box inside as well.
TEST_F(TexteEinpassenTest, AGroupBoxTakingASmallerFontLeavesTheFontOfItsControls)
{
    Formular::Element innen = el("K", Art::CheckBox, 20, 40, 100, 20);
    innen.container = "T";
    // This row does not ask for Gross, so the test measures the size of "K" before the fit instead
    // of assuming 14.
    innen.textGroesse = 0;
    Fenster fenster(
        {el("T", Art::GroupBox, 10, 10, 120, 60), innen, el("N", Art::TextFeld, 132, 8, 100, 22)},
        QStringLiteral("Maximale Bildgröße"));
    QWidget *k = fenster.form->Element(QStringLiteral("K"));
    SetzeText(k, QStringLiteral("Modelle"));
    const int vorher = Pixel(k);
    fenster.Zeige();
    EXPECT_LT(Pixel(fenster.T()), Gross);
    EXPECT_EQ(Pixel(k), vorher);
}

// Controls lying on the window within a group box's frame, stacked above it, rather than in it.
TEST_F(TexteEinpassenTest, AGroupBoxFramingControlsBesideItKeepsItsWidth)
{
    // The box spans columns 10 to 209, and the button (20 to 69) and field (80 to 179) lie inside
    // it as siblings. If they counted as neighbours on the right, the box would be narrowed or its
    // title shrunk for no reason.
    Fenster fenster(
        {el("T", Art::GroupBox, 10, 10, 200, 80), el("K", Art::PushButton, 20, 50, 50, 22),
         el("F", Art::TextFeld, 80, 50, 100, 22), el("N", Art::TextFeld, 250, 8, 100, 22)},
        QStringLiteral("Speed:"));
    SetzeText(fenster.form->Element(QStringLiteral("K")), QStringLiteral("mm"));
    const QRect vorher = fenster.T()->geometry();
    fenster.Zeige();
    EXPECT_EQ(fenster.T()->geometry(), vorher);
    EXPECT_EQ(Pixel(fenster.T()), Gross);
    EXPECT_TRUE(VerdeckteTexte(&fenster).isEmpty()) << Beschreibe(VerdeckteTexte(&fenster));
}

TEST_F(TexteEinpassenTest, AGroupBoxCoversATextBesideItWithItsTitleFrameOrFromAbove)
{
    // The box covers 10 to 209 across and 10 to 89 down. A button at 20, 50 lies clear inside the
    // frame; one at 14, 8 meets the title on the top edge; one from 180 to 239 crosses the right
    // edge at 209. The last case repeats the first place and differs only in stacking.
    const struct
    {
        const char *name;
        Formular::Element knopf;
        bool oben; // the box stacked above the button
        bool verdeckt;
    } faelle[] = {
        {"framed", el("K", Art::PushButton, 20, 50, 50, 22), false, false},
        {"over the title", el("K", Art::PushButton, 14, 8, 50, 22), false, true},
        {"across the frame", el("K", Art::PushButton, 180, 50, 60, 22), false, true},
        {"under the box", el("K", Art::PushButton, 20, 50, 50, 22), true, true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // Not shown: the check alone, without the fit.
        Fenster fenster({el("T", Art::GroupBox, 10, 10, 200, 80), f.knopf},
                        QStringLiteral("Speed:"));
        QWidget *k = fenster.form->Element(QStringLiteral("K"));
        SetzeText(k, QStringLiteral("mm"));
        if (f.oben)
            fenster.T()->raise();
        // Only the button's text decides. The title "Speed:" may be reported as well when the two
        // overlap, so a list that is merely not empty would prove nothing.
        bool knopfVerdeckt = false;
        for (const VerdeckterText &v : VerdeckteTexte(&fenster))
            knopfVerdeckt = knopfVerdeckt || v.text == QLatin1String("mm");
        EXPECT_EQ(knopfVerdeckt, f.verdeckt) << Beschreibe(VerdeckteTexte(&fenster));
    }
}

TEST_F(TexteEinpassenTest, ATextThatCannotFitTakesTheSmallestFontAndStillLeavesItsNeighbour)
{
    // The label ends at column 39 and the field begins at 42, so there is next to no room to grow.
    // The fit has to stop at the smallest font and leave the text cut rather than run into the
    // field.
    Fenster fenster({el("T", Art::Label, 10, 10, 30, 18), el("N", Art::TextFeld, 42, 8, 100, 22)},
                    QStringLiteral("A caption far too long for any font"));
    fenster.Zeige();
    EXPECT_EQ(Pixel(fenster.T()), 9);
    EXPECT_FALSE(fenster.T()->geometry().intersects(fenster.N()->geometry()));
    EXPECT_FALSE(VerdeckteTexte(&fenster).isEmpty());
}

TEST_F(TexteEinpassenTest, TextsThatFitAndOverlaysStayAsDesigned)
{
    struct Fall
    {
        const char *name;
        QList<Formular::Element> zeilen;
        bool ueberlagernd;
        bool nachbarVerborgen;
    };
    // In the second and third case the two controls overlap by design, and the label must not be
    // narrowed for it. The overlay is recognisable by letting the mouse through, the alternative
    // by being hidden and starting at 60, inside the label's own 10 to 159.
    const Fall faelle[] = {
        {"fits",
         {el("T", Art::Label, 10, 10, 150, 18), el("N", Art::TextFeld, 170, 8, 100, 22)},
         false,
         false},
        // A note over a list, letting the mouse through to it.
        {"overlay",
         {el("T", Art::Label, 10, 10, 300, 60), el("N", Art::ListBox, 20, 5, 300, 80)},
         true,
         false},
        // Another control for the same place, shown instead of it.
        {"hidden alternative",
         {el("T", Art::Label, 10, 10, 150, 18), el("N", Art::TextFeld, 60, 8, 100, 22)},
         false,
         true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Fenster fenster(f.zeilen, Kaufdatum);
        // This and the neighbour's visibility have to be set before Zeige, because the fit runs on
        // showing.
        fenster.T()->setAttribute(Qt::WA_TransparentForMouseEvents, f.ueberlagernd);
        // A child hidden explicitly stays hidden when its window is shown.
        fenster.N()->setVisible(!f.nachbarVerborgen);
        const QRect vorher = fenster.T()->geometry();
        fenster.Zeige();
        EXPECT_EQ(fenster.T()->geometry(), vorher);
        EXPECT_EQ(Pixel(fenster.T()), Gross);
        EXPECT_TRUE(VerdeckteTexte(&fenster).isEmpty()) << Beschreibe(VerdeckteTexte(&fenster));
    }
}

// Unlike a hidden alternative lying on the label's own place, this field starts at 80, beyond the
// label's end at 49. It may appear at any time, so its place stays reserved.
TEST_F(TexteEinpassenTest, AHiddenNeighbourOnTheRightLimitsTheGrowth)
{
    Fenster fenster({el("T", Art::Label, 10, 10, 40, 18), el("N", Art::TextFeld, 80, 8, 100, 22)},
                    Kaufdatum);
    fenster.N()->hide();
    fenster.Zeige();
    // QRect::right is the last column inside, so 79 is the furthest that stays off a field
    // starting at 80.
    EXPECT_LE(fenster.T()->geometry().right(), 79);
    EXPECT_LT(Pixel(fenster.T()), Gross);
    // Showing the field now must not cover the text that was fitted while it was hidden.
    fenster.N()->show();
    EXPECT_TRUE(VerdeckteTexte(&fenster).isEmpty()) << Beschreibe(VerdeckteTexte(&fenster));
}

// A window that sets its text again on a language change, as a translated window does.
class Sprachfenster : public Fenster
{
public:
    Sprachfenster()
        : Fenster({el("T", Art::Label, 10, 10, 60, 18), el("N", Art::TextFeld, 72, 8, 100, 22)},
                  Text())
    {
    }
    // Static, because the constructor calls it for the base class's argument, before the object
    // itself exists.
    static QString Text() { return QCoreApplication::translate("Sprachfenster", "Date:"); }

protected:
    // The new text is in place before the base class handles the event.
    void changeEvent(QEvent *e) override
    {
        if (e->type() == QEvent::LanguageChange)
            SetzeText(T(), Text());
        Fenster::changeEvent(e);
    }
};

class Langform : public QTranslator
{
public:
    // Answers with the long form for every source text of the one context. A null string means no
    // translation, so Qt falls back to the source text elsewhere.
    QString translate(const char *context, const char *, const char *, int) const override
    {
        if (QLatin1String(context) != QLatin1String("Sprachfenster"))
            return QString();
        return QStringLiteral("Kaufdatum:");
    }
    // A QTranslator without loaded data counts as empty, and installTranslator refuses an empty
    // one without sending a language change.
    bool isEmpty() const override { return false; }
};

TEST_F(TexteEinpassenTest, ALanguageChangeFitsTheNewTextsAndUndoesTheOldFit)
{
    Sprachfenster fenster;
    fenster.Zeige();
    // "Date:" fits its 60 pixels, so the place after showing is still the designed one and can
    // serve as the reference for the way back.
    const QRect design = fenster.T()->geometry();
    EXPECT_EQ(Pixel(fenster.T()), Gross);

    Langform deutsch;
    QCoreApplication::installTranslator(&deutsch);
    QCoreApplication::processEvents();
    // Qt posts the language change to the windows; the second round leaves room for work put off
    // while handling it.
    QCoreApplication::processEvents();
    EXPECT_EQ(qobject_cast<QLabel *>(fenster.T())->text(), QStringLiteral("Kaufdatum:"));
    EXPECT_LT(Pixel(fenster.T()), Gross);
    EXPECT_TRUE(VerdeckteTexte(&fenster).isEmpty()) << Beschreibe(VerdeckteTexte(&fenster));

    // Back to the short text: the fit has to start from the design again, or the label would keep
    // the small font that "Kaufdatum:" needed.
    QCoreApplication::removeTranslator(&deutsch);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(qobject_cast<QLabel *>(fenster.T())->text(), QStringLiteral("Date:"));
    EXPECT_EQ(Pixel(fenster.T()), Gross);
    EXPECT_EQ(fenster.T()->geometry(), design);

    // Fitting again changes nothing.
    Formular::TexteEinpassen(&fenster);
    EXPECT_EQ(Pixel(fenster.T()), Gross);
    EXPECT_EQ(fenster.T()->geometry(), design);
}

TEST_F(TexteEinpassenTest, AWindowNotBuiltFromATableGetsTheSameFitFromOneCall)
{
    QWidget fenster;
    fenster.resize(300, 60);
    // No form and no AnchorLayout here, just a child placed by hand, with free room from 50 to the
    // window's edge at 300.
    auto *label = new QLabel(Kaufdatum, &fenster);
    label->setGeometry(10, 10, 40, 18);
    QFont f = label->font();
    f.setPixelSize(Gross);
    label->setFont(f);
    // Works at once on a window not yet shown, as the wider label is expected before any event has
    // run.
    Formular::TexteEinpassen(&fenster);
    EXPECT_GT(label->width(), 40);
    EXPECT_TRUE(VerdeckteTexte(&fenster).isEmpty()) << Beschreibe(VerdeckteTexte(&fenster));
    // Longer text set later: the next showing fits it.
    label->setText(Kaufdatum + Kaufdatum + Kaufdatum);
    // No second call to TexteEinpassen: the earlier one has to keep working for this window when
    // it is shown.
    fenster.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(VerdeckteTexte(&fenster).isEmpty()) << Beschreibe(VerdeckteTexte(&fenster));
}

} // namespace
