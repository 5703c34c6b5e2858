/*
 * Shows and changes the font, size, bold, italic, underline and colour of one text edit. SetzeText
 * fills the menus and binds the bar to the edit; without an edit the controls change at most their
 * own look. After that, SetStyleInfo carries the format at the cursor into the bar, and the action
 * handlers apply the user's choices to the edit. The controls are built from one table and looked
 * up by name, so the table must be built before anything touches them.
 */
#include "gui/ui/StyleContainer.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "gui/base/Schutz.h"
#include "gui/ui/Behaelter.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>

#include <algorithm>

namespace {

using Formular::Art;
// The names are the keys the accessors below look up, so a renamed element needs its accessor
// changed as well. Positions are relative to the bar and end at its right edge: 531 + 20 = 551.
const Formular::Element form[] = {
    {.name = "FontMenuText", .art = Art::Label, .links = 0, .oben = 1, .breite = 63, .hoehe = 18,
     .tab = 0, .ausrichtung = Qt::AlignLeft | Qt::AlignVCenter,
     .text = Resourcen::ResSchriftartDP},
    {.name = "FontMenuPop", .art = Art::BevelButton, .links = 67, .oben = 0, .breite = 150,
     .hoehe = 20, .tab = 1},
    {.name = "SizeMenuText", .art = Art::Label, .links = 236, .oben = 1, .breite = 58,
     .hoehe = 18, .tab = 2, .ausrichtung = Qt::AlignRight | Qt::AlignVCenter,
     .text = Resourcen::ResGroesseDP},
    {.name = "SizeMenuPop", .art = Art::BevelButton, .links = 300, .oben = 0, .breite = 43,
     .hoehe = 20, .tab = 3},
    {.name = "BoldButton", .art = Art::BevelButton, .links = 375, .oben = 0, .breite = 20,
     .hoehe = 20, .tab = 4, .fett = true, .festText = "B", .umschalter = true},
    {.name = "ItalicButton", .art = Art::BevelButton, .links = 405, .oben = 0, .breite = 20,
     .hoehe = 20, .tab = 5, .kursiv = true, .festText = "I", .umschalter = true},
    {.name = "UnderLineButton", .art = Art::BevelButton, .links = 435, .oben = 0, .breite = 20,
     .hoehe = 20, .tab = 6, .festText = "U", .umschalter = true},
    {.name = "ColorButtonText", .art = Art::Label, .links = 479, .oben = 1, .breite = 44,
     .hoehe = 18, .tab = 7, .ausrichtung = Qt::AlignRight | Qt::AlignVCenter,
     .text = Resourcen::ResFarbeDP},
    {.name = "ColorButton", .art = Art::Leinwand, .links = 531, .oben = 0, .breite = 20,
     .hoehe = 20, .tab = 8, .tabStopp = false},
};

// Positions in this list are what m_groesseIndex stores, for example 4 for "12". Menu and lookup
// both split this one text, which keeps them in step.
const char *const groessen = "9;10;11;13;12;14;16;18;24;36;48;72";

bool farbeStandard(const QColor &start, const QString &titel, QColor &wahl)
{
    const QColor c = QColorDialog::getColor(start, nullptr, titel);
    // Cancelling the dialog yields an invalid colour; wahl then keeps its old value.
    if (!c.isValid())
        return false;
    wahl = c;
    return true;
}

// One choice function for all bars. It is never empty, since it starts with the standard dialog
// and SetzeFarbWahl replaces an empty function by it.
StyleContainer::FarbWahl &farbWahl()
{
    static StyleContainer::FarbWahl fn = farbeStandard;
    return fn;
}

// The size as the bar shows it: a whole size without decimals.
QString groessenText(double pt)
{
    // 12.0 becomes "12" and 10.5 stays "10.5". The caption and the size list are compared as text,
    // so "12.0" would match neither.
    if (pt == std::floor(pt))
        return QString::number(qint64(pt));
    return QString::number(pt);
}

} // namespace

StyleContainer::StyleContainer(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(551, 20);
    m_form = std::make_unique<Formular::Form>(this, QSize(551, 20));
    m_form->Baue(form);
    m_form->SetzeTabReihenfolge();
    // No control of the bar takes the focus, so a click on it leaves the cursor and the focus in
    // the text being styled.
    ColorButton()->setFocusPolicy(Qt::NoFocus);
    for (BevelButton *b : {FontMenuPop(), SizeMenuPop(), BoldButton(), ItalicButton(),
                           UnderLineButton()})
        b->setFocusPolicy(Qt::NoFocus);
    // The font is copied, changed and set again, since a widget hands out its font only for
    // reading.
    QFont u = UnderLineButton()->font();
    u.setUnderline(true);
    UnderLineButton()->setFont(u);

    BoldButton()->Action = [this] { BoldButton_Action(); };
    ItalicButton()->Action = [this] { ItalicButton_Action(); };
    UnderLineButton()->Action = [this] { UnderLineButton_Action(); };
    FontMenuPop()->MenuAction = [this](const QString &e) { FontMenuPop_Action(e); };
    SizeMenuPop()->MenuAction = [this](const QString &e) { SizeMenuPop_Action(e); };
    ColorButton()->MouseDown = [this](int, int) {
        ColorButton_MouseDown();
        return false;
    };
    // Reads m_farbe at each paint, so a new colour needs only update(). On the 20 pixel field the
    // frame takes pixels 0 and 19 and the fill covers 1 to 18.
    ColorButton()->Paint = [this](QPainter &g) {
        const QWidget *k = ColorButton();
        g.setPen(GlobaleDaten::Schwarz);
        g.drawRect(0, 0, k->width() - 1, k->height() - 1);
        g.fillRect(1, 1, k->width() - 2, k->height() - 2, m_farbe);
    };

    for (BevelButton *b : {BoldButton(), ItalicButton(), UnderLineButton()})
        DialogHilfsroutinen::SetzeBevelDarkValue(b);
    for (BevelButton *b : {FontMenuPop(), SizeMenuPop()})
        DialogHilfsroutinen::SetzeBevelDarkButton(b);
    Event_Open();
}

// Defined here, where Formular::Form is a complete type, as the smart pointer needs for deleting
// it.
StyleContainer::~StyleContainer() = default;

StyleContainer *StyleContainer::Einsetzen(QWidget *behaelter)
{
    auto *bar = new StyleContainer(behaelter);
    SetzeInBehaelter(behaelter, bar);
    return bar;
}

// An empty function brings the standard colour dialog back. The change holds for every bar,
// existing ones included.
void StyleContainer::SetzeFarbWahl(FarbWahl fn)
{
    farbWahl() = fn ? std::move(fn) : FarbWahl(farbeStandard);
}

BevelButton *StyleContainer::FontMenuPop() const
{
    return m_form->Hole<BevelButton>(QStringLiteral("FontMenuPop"));
}
BevelButton *StyleContainer::SizeMenuPop() const
{
    return m_form->Hole<BevelButton>(QStringLiteral("SizeMenuPop"));
}
BevelButton *StyleContainer::BoldButton() const
{
    return m_form->Hole<BevelButton>(QStringLiteral("BoldButton"));
}
BevelButton *StyleContainer::ItalicButton() const
{
    return m_form->Hole<BevelButton>(QStringLiteral("ItalicButton"));
}
BevelButton *StyleContainer::UnderLineButton() const
{
    return m_form->Hole<BevelButton>(QStringLiteral("UnderLineButton"));
}
Leinwand *StyleContainer::ColorButton() const
{
    return m_form->Hole<Leinwand>(QStringLiteral("ColorButton"));
}

void StyleContainer::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this);
}

// A null edit is allowed: the menus are filled and the bar stays unbound.
void StyleContainer::SetzeText(QTextEdit *bereich)
{
    ErstelleSchriften();
    ErstelleGroessen();
    m_text = bereich;
    if (!m_text)
        return;
    // The whole text stays selected afterwards, so a style chosen next covers all of it unless the
    // user changes the selection first.
    m_text->selectAll();
    SetzeSchrift();
    SetzeGroesse();
}

void StyleContainer::ErstelleSchriften()
{
    if (GlobaleDaten::SchriftArten.isEmpty()) {
        GlobaleDaten::SchriftArten = QFontDatabase::families();
        std::sort(GlobaleDaten::SchriftArten.begin(), GlobaleDaten::SchriftArten.end());
    }
    for (const QString &s : std::as_const(GlobaleDaten::SchriftArten))
        FontMenuPop()->MenueHinzufuegen(s);
}

void StyleContainer::ErstelleGroessen()
{
    for (const QString &g : QString::fromLatin1(groessen).split(QLatin1Char(';')))
        SizeMenuPop()->MenueHinzufuegen(g);
}

// Needs a bound edit; the callers check that. A family missing from the menu still appears as the
// caption, while m_schriftIndex keeps its last value.
void StyleContainer::SetzeSchrift()
{
    const QString name = m_text->currentCharFormat().font().family();
    FontMenuPop()->setText(name);
    const QStringList e = FontMenuPop()->MenueEintraege();
    const int i = int(e.indexOf(name));
    if (i >= 0)
        m_schriftIndex = i;
}

void StyleContainer::SetzeGroesse()
{
    // A format without a size reports 0, which leaves the caption empty. For 12 the caption is
    // "12" and the index 4; for 15 the caption is "15" and the index stays as it was.
    const QString text = groessenText(std::max(0.0, m_text->currentCharFormat().fontPointSize()));
    SizeMenuPop()->setText(text == QLatin1String("0") ? QString() : text);
    const int i = int(QString::fromLatin1(groessen).split(QLatin1Char(';')).indexOf(text));
    if (i >= 0)
        m_groesseIndex = i;
}

// Compares each value with what the bar shows and touches just the controls that differ, so it can
// run on every cursor move without needless repainting.
void StyleContainer::SetStyleInfo()
{
    if (!m_text)
        return;
    const QTextCharFormat f = m_text->currentCharFormat();
    if (groessenText(std::max(0.0, f.fontPointSize())) != SizeMenuPop()->text())
        SetzeGroesse();
    // Every weight from QFont::Bold upwards counts as bold; a demi-bold text leaves the button
    // off.
    const struct
    {
        BevelButton *knopf;
        bool an;
    } flags[] = {{BoldButton(), f.fontWeight() >= QFont::Bold},
                 {ItalicButton(), f.fontItalic()},
                 {UnderLineButton(), f.fontUnderline()}};
    for (const auto &fl : flags) {
        if (fl.knopf->Wert() != fl.an) {
            fl.knopf->SetzeWert(fl.an);
            DialogHilfsroutinen::SetzeBevelDarkValue(fl.knopf);
        }
    }
    // Without a foreground brush the text has no colour of its own, and the brush would report
    // black. The palette gives the colour in which the text really appears.
    const QColor farbe = f.foreground().style() == Qt::NoBrush
        ? m_text->palette().color(QPalette::Text)
        : f.foreground().color();
    if (farbe != m_farbe) {
        m_farbe = farbe;
        ColorButton()->update();
    }
    if (f.font().family() != FontMenuPop()->text())
        SetzeSchrift();
}

void StyleContainer::BoldButton_Action()
{
    DialogHilfsroutinen::SetzeBevelDarkValue(BoldButton());
    if (!m_text)
        return;
    // The text decides, not the button: the format at the cursor is turned round and set for the
    // whole selection. With a mixed selection, all of it takes the opposite of what stands at the
    // cursor.
    const bool fett = m_text->currentCharFormat().fontWeight() >= QFont::Bold;
    m_text->setFontWeight(fett ? QFont::Normal : QFont::Bold);
}

void StyleContainer::ItalicButton_Action()
{
    DialogHilfsroutinen::SetzeBevelDarkValue(ItalicButton());
    if (m_text)
        m_text->setFontItalic(!m_text->currentCharFormat().fontItalic());
}

void StyleContainer::UnderLineButton_Action()
{
    DialogHilfsroutinen::SetzeBevelDarkValue(UnderLineButton());
    if (m_text)
        m_text->setFontUnderline(!m_text->currentCharFormat().fontUnderline());
}

void StyleContainer::FontMenuPop_Action(const QString &eintrag)
{
    FontMenuPop()->setText(eintrag);
    m_schriftIndex = int(FontMenuPop()->MenueEintraege().indexOf(eintrag));
    // Merges the family into the selection's format, so bold, size and colour stay.
    if (m_text)
        m_text->setFontFamily(eintrag);
}

void StyleContainer::SizeMenuPop_Action(const QString &eintrag)
{
    SizeMenuPop()->setText(eintrag);
    m_groesseIndex = int(QString::fromLatin1(groessen).split(QLatin1Char(';')).indexOf(eintrag));
    if (m_text)
        m_text->setFontPointSize(eintrag.toDouble());
}

void StyleContainer::ColorButton_MouseDown()
{
    if (!m_text)
        return;
    // The dialog opens with the colour the text has at the cursor, found the same way as in
    // SetStyleInfo.
    const QTextCharFormat f = m_text->currentCharFormat();
    const QColor start = f.foreground().style() == Qt::NoBrush
        ? m_text->palette().color(QPalette::Text)
        : f.foreground().color();
    QColor wahl;
    if (!farbWahl()(start, Resourcen::ResTextfarbe(), wahl))
        return;
    // Reached only after a confirmed choice. The field is recoloured here directly and does not
    // wait for the next SetStyleInfo.
    m_text->setTextColor(wahl);
    m_farbe = wahl;
    ColorButton()->update();
}
