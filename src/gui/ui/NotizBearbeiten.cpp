/*
 * Modal dialog for editing a note's title and formatted text. The constructor builds the controls
 * from the table below; the caller then hands in the note with SetWerte, shows the dialog and
 * collects the result with GetWerte. OK_Action and Abbrechen_Action write the Diag fields before
 * they close the dialog, and GetWerte reads only those, not the controls.
 */
#include "gui/ui/NotizBearbeiten.h"

#include "core/prefs/Resourcen.h"
#include "core/util/Rtf.h"
#include "core/util/StringUtils.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/StyleContainer.h"
#include "gui/ui/TextFeld.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

using Formular::Art;
// Places are given for a window of 591 by 297, the size passed to the form. Titel, Text and OK end
// at 571 (59 + 512 and 509 + 62), which leaves 20 at the right. The accessors find controls by
// name, so a name changed here must change there too.
const Formular::Element form[] = {
    {.name = "TitelText",
     .art = Art::Label,
     .links = 20,
     .oben = 20,
     .breite = 48,
     .hoehe = 18,
     .tab = 0,
     .text = Resourcen::ResTitelDP},
    {.name = "Titel",
     .art = Art::TextFeld,
     .links = 59,
     .oben = 18,
     .breite = 512,
     .hoehe = 22,
     .kanten = AnchorLayout::Kanten(AnchorLayout::L | AnchorLayout::T | AnchorLayout::R),
     .tab = 1,
     .maxLaenge = 250},
    {.name = "Stile",
     .art = Art::Behaelter,
     .links = 20,
     .oben = 50,
     .breite = 551,
     .hoehe = 20,
     .tab = 2,
     .tabStopp = false},
    {.name = "TextText",
     .art = Art::Label,
     .links = 20,
     .oben = 83,
     .breite = 48,
     .hoehe = 18,
     .tab = 3,
     .text = Resourcen::ResTextDP},
    {.name = "Text",
     .art = Art::TextArea,
     .links = 59,
     .oben = 83,
     .breite = 512,
     .hoehe = 159,
     .kanten
     = AnchorLayout::Kanten(AnchorLayout::L | AnchorLayout::T | AnchorLayout::R | AnchorLayout::B),
     .tab = 4,
     .maxLaenge = 2048},
    {.name = "Abbrechen",
     .art = Art::PushButton,
     .links = 399,
     .oben = 257,
     .breite = 90,
     .hoehe = 20,
     .kanten = AnchorLayout::Kanten(AnchorLayout::R | AnchorLayout::B),
     .tab = 5,
     .text = Resourcen::ResAbbrechen},
    {.name = "OK",
     .art = Art::PushButton,
     .links = 509,
     .oben = 257,
     .breite = 62,
     .hoehe = 20,
     .kanten = AnchorLayout::Kanten(AnchorLayout::R | AnchorLayout::B),
     .tab = 6,
     .festText = "OK"},
};

} // namespace

QString NotizBearbeiten::ResFenstertitel()
{
    // The source text and the third argument, which tells equal texts apart, both belong to the
    // key of the translation; changing either one loses the translated title.
    return QCoreApplication::translate("NotizBearbeiten", "Notice", "ResFenstertitel");
}

NotizBearbeiten::NotizBearbeiten(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowMinimizeButtonHint)
{
    setModal(true);
    setWindowTitle(ResFenstertitel());
    setMinimumSize(591, 297);
    setMaximumSize(32000, 32000);
    resize(591, 297);
    m_form = std::make_unique<Formular::Form>(this, QSize(591, 297));
    m_form->Baue(form);
    m_form->SetzeTabReihenfolge();
    // The accessors and the style bar need the controls that Baue has created, so this and the
    // lines below have to follow it.
    m_stile = StyleContainer::Einsetzen(m_form->Element(QStringLiteral("Stile")));
    TextArea *text = Text();
    // Tab moves on to the next control instead of putting a tab character into the note.
    text->setTabChangesFocus(true);
    text->setAcceptRichText(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StandardKnoepfe::Setze(this, OK(), Abbrechen());

    // Both signals are needed: the cursor can move without a selection, and a selection can change
    // while the cursor stays. Either may bring another style under the bar.
    connect(text, &QTextEdit::cursorPositionChanged, this,
            [this] { Schutz::Ausfuehren([this] { Text_SelChange(); }); });
    connect(text, &QTextEdit::selectionChanged, this,
            [this] { Schutz::Ausfuehren([this] { Text_SelChange(); }); });
    connect(Abbrechen(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { Abbrechen_Action(); }); });
    connect(OK(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { OK_Action(); }); });
    Text_Open();
    Event_Open();
}

NotizBearbeiten::~NotizBearbeiten() = default;

TextFeld *NotizBearbeiten::Titel() const
{
    return m_form->Hole<TextFeld>(QStringLiteral("Titel"));
}
StyleContainer *NotizBearbeiten::Stile() const
{
    return m_stile;
}
TextArea *NotizBearbeiten::Text() const
{
    return m_form->Hole<TextArea>(QStringLiteral("Text"));
}
QPushButton *NotizBearbeiten::Abbrechen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Abbrechen"));
}
QPushButton *NotizBearbeiten::OK() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("OK"));
}

void NotizBearbeiten::SetWerte(const QString &titel, const QString &plainText, const QString &rtf)
{
    Titel()->setText(titel);
    // The formatted text is preferred. If it is empty or cannot be read, the plain text fills the
    // field, so an older or damaged note still shows its words.
    if (rtf.isEmpty() || !Rtf::Lese(StringUtils::KorrLinuxToRTF(rtf), *Text()->document()))
        Text()->setPlainText(plainText);
}

bool NotizBearbeiten::GetWerte(QString &titel, QString &plainText, QString &rtf) const
{
    // The three texts are overwritten whatever the result, so a caller must check the return value
    // before storing them: after Abbrechen they are empty.
    titel = DiagTitel;
    plainText = DiagPlainText;
    rtf = DiagStyledText;
    return DiagOK;
}

void NotizBearbeiten::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this, OK(), Abbrechen());
}

void NotizBearbeiten::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A dialog can be shown more than once, for example after being hidden. Binding and focus
    // belong to the first time only, so later ones leave the cursor where the user had it.
    if (m_geoeffnet)
        return;
    m_geoeffnet = true;
    // Bound when the dialog opens, after SetWerte, so that the bar shows the note's style.
    m_stile->SetzeText(Text());
    Titel()->setFocus();
}

void NotizBearbeiten::Text_Open()
{
    DialogHilfsroutinen::SetzeDarkMode(Text());
}

void NotizBearbeiten::Text_SelChange()
{
    m_stile->SetStyleInfo();
}

void NotizBearbeiten::OK_Action()
{
    DiagTitel = Titel()->text();
    DiagPlainText = Text()->toPlainText();
    // The counterpart of the correction SetWerte applies when loading; the two have to stay a
    // pair, or the text changes between saving and opening.
    DiagStyledText = StringUtils::KorrLinuxFromRTF(Rtf::Schreibe(*Text()->document()));
    DiagOK = true;
    // Comes last, since accept() ends the modal loop and the caller may call GetWerte right after
    // it.
    accept();
}

void NotizBearbeiten::Abbrechen_Action()
{
    DiagTitel.clear();
    DiagPlainText.clear();
    DiagStyledText.clear();
    DiagOK = false;
    reject();
}
