/*
 * Builds a modal dialog of nine rows, each with a name, a web address and a button whose menu
 * inserts placeholders into the address. The constructor creates the controls from a table, wires
 * them up and lets Event_Open fill them from the preferences. Edits stay in the text fields until
 * OK_Action writes them back, so cancelling has nothing to undo. The pointer instanz leads to the
 * current window, which deletes itself on closing and must not be used after exec() has returned.
 */
#include "gui/editor/WebFetchKonfigurieren.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "gui/base/Menue.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopMenues.h"
#include "gui/ui/TextFeld.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <vector>

namespace {

// A QPointer becomes null when its window is destroyed, so Instanz can tell a closed window from
// an open one.
QPointer<WebFetchKonfigurieren> instanz;

using Formular::Art;

QString abbrechenText()
{
    return Resourcen::ResAbbrechen();
}

// Rows 1 to 9, 30 pixels apart, then Cancel and OK.
std::vector<Formular::Element> Tabelle()
{
    std::vector<Formular::Element> t;
    for (int n = 1; n <= 9; ++n) {
        // Row 9 gets d = 240 and tab = 40: its text fields start at 258 and end at 280, above the
        // buttons at 304, and its tab numbers run to 44, just below the 45 of Cancel.
        const int d = 30 * (n - 1);
        const int tab = 5 * (n - 1);
        t.push_back({.name = "NameText", .art = Art::Label, .links = 20, .oben = 20 + d,
                     .breite = 55, .hoehe = 18, .tab = tab, .tabStopp = false, .index = n,
                     .text = WebFetchKonfigurieren::ResNameText});
        t.push_back({.name = "Name", .art = Art::TextFeld, .links = 84, .oben = 18 + d,
                     .breite = 120, .hoehe = 22, .tab = tab + 1, .maxLaenge = 25, .index = n});
        t.push_back({.name = "URLText", .art = Art::Label, .links = 221, .oben = 20 + d,
                     .breite = 40, .hoehe = 18, .tab = tab + 2, .tabStopp = false, .index = n,
                     .text = WebFetchKonfigurieren::ResURLText});
        t.push_back({.name = "URL", .art = Art::TextFeld, .links = 272, .oben = 18 + d,
                     .breite = 444, .hoehe = 22, .tab = tab + 3, .maxLaenge = 250, .index = n});
        t.push_back({.name = "URLPopup", .art = Art::BevelButton, .links = n == 2 ? 728 : 727,
                     .oben = 18 + d, .breite = 21, .hoehe = 20, .tab = tab + 4, .tabStopp = false,
                     .index = n});
    }
    t.push_back({.name = "Abbrechen", .art = Art::PushButton, .links = 576, .oben = 304,
                 .breite = 90, .hoehe = 20, .tab = 45, .text = abbrechenText});
    t.push_back({.name = "OK", .art = Art::PushButton, .links = 686, .oben = 304, .breite = 62,
                 .hoehe = 20, .tab = 46, .festText = "OK"});
    return t;
}

} // namespace

WebFetchKonfigurieren::WebFetchKonfigurieren(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowMinimizeButtonHint)
{
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ResFenstertitel());
    setFixedSize(Groesse);
    auto *inhalt = new QWidget(this);
    inhalt->setGeometry(QRect(QPoint(0, 0), Groesse));
    m_form = std::make_unique<Formular::Form>(inhalt, Groesse);
    const std::vector<Formular::Element> tabelle = Tabelle();
    m_form->Baue(tabelle);
    m_form->SetzeTabReihenfolge();
    for (int n = 1; n <= 9; ++n) {
        // Without a focus policy a click on the button leaves the keyboard focus in the address
        // field, whose caret and selection URLPopup_Action reads.
        URLPopup(n)->setFocusPolicy(Qt::NoFocus);
        // n is captured by value, so each button keeps its own row number after the loop has moved
        // on.
        URLPopup(n)->MenuAction = [this, n](const QString &eintrag) { URLPopup_Action(n, eintrag); };
    }
    connect(OK(), &QPushButton::clicked, this, [this] { Schutz::Ausfuehren([this] { OK_Action(); }); });
    connect(Abbrechen(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { Abbrechen_Action(); }); });
    instanz = this;
    Event_Open();
}

WebFetchKonfigurieren::~WebFetchKonfigurieren()
{
    // The base class would null the pointer only later in the destruction. The comparison spares
    // the entry of another window that has been constructed since.
    if (instanz == this)
        instanz.clear();
}

WebFetchKonfigurieren &WebFetchKonfigurieren::Instanz()
{
    // The constructor enters the new window in instanz, so the result of new need not be kept
    // here.
    if (!instanz)
        new WebFetchKonfigurieren();
    return *instanz;
}

void WebFetchKonfigurieren::Zeige()
{
    QPointer<WebFetchKonfigurieren> f = &Instanz();
    f->exec();
}

// This lookup and the ones below use the element names and row numbers entered in Tabelle, so a
// name changed there has to change here too.
QLabel *WebFetchKonfigurieren::NameText(int index) const
{
    return m_form->Hole<QLabel>(QStringLiteral("NameText"), index);
}
TextFeld *WebFetchKonfigurieren::Name(int index) const
{
    return m_form->Hole<TextFeld>(QStringLiteral("Name"), index);
}
QLabel *WebFetchKonfigurieren::URLText(int index) const
{
    return m_form->Hole<QLabel>(QStringLiteral("URLText"), index);
}
TextFeld *WebFetchKonfigurieren::URL(int index) const
{
    return m_form->Hole<TextFeld>(QStringLiteral("URL"), index);
}
BevelButton *WebFetchKonfigurieren::URLPopup(int index) const
{
    return m_form->Hole<BevelButton>(QStringLiteral("URLPopup"), index);
}
QPushButton *WebFetchKonfigurieren::Abbrechen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Abbrechen"));
}
QPushButton *WebFetchKonfigurieren::OK() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("OK"));
}

void WebFetchKonfigurieren::Event_Open()
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    for (int n = 1; n <= 9; ++n) {
        // The table gave the labels their raw text with the mark ^1; here row 3 gets its own
        // number in place of the mark.
        NameText(n)->setText(StringUtils::ErsetzeText(ResNameText(), QString::number(n)));
        URLText(n)->setText(StringUtils::ErsetzeText(ResURLText(), QString::number(n)));
        // Without preferences the fields stay as built, but the rows still get their labels and
        // menus.
        if (vor) {
            Name(n)->setText(vor->GetWebFetchName(n));
            URL(n)->setText(vor->GetWebFetchURL(n));
        }
        DialogHilfsroutinen::SetzeBevelDarkButton(URLPopup(n));
        PopMenues::ErstelleBevelWebFetchVariablen(URLPopup(n));
    }
    DialogHilfsroutinen::DialogPrepare(this, OK(), Abbrechen());
    StandardKnoepfe::Setze(this, OK(), Abbrechen());
    // Runs after the labels have received their numbers, so it works on the final texts.
    Formular::TexteEinpassen(this);
}

void WebFetchKonfigurieren::URLPopup_Action(int n, const QString &eintrag)
{
    TextFeld *feld = URL(n);
    if (!feld || eintrag.isEmpty())
        return;
    const QString t = feld->text();
    // selectionStart() is -1 when nothing is selected, hence the caret position in that case. In
    // the text abcd with bc selected, s is 1 and l is 2. An entry X is three characters long with
    // its angle brackets; it lands between a and d, and the caret goes to 4, right behind it.
    const int s = feld->hasSelectedText() ? feld->selectionStart() : feld->cursorPosition();
    const int l = feld->hasSelectedText() ? int(feld->selectedText().size()) : 0;
    const QString platzhalter = QLatin1Char('<') + eintrag + QLatin1Char('>');
    feld->setText(t.left(s) + platzhalter + t.mid(s + l));
    feld->setCursorPosition(s + int(platzhalter.size()));
}

void WebFetchKonfigurieren::OK_Action()
{
    // Without preferences nothing is stored, yet the dialog closes in the same way.
    if (Voreinstellungen *vor = GlobaleDaten::VorEin) {
        for (int n = 1; n <= 9; ++n) {
            vor->SetWebFetchName(n, Name(n)->text());
            vor->SetWebFetchURL(n, URL(n)->text());
        }
    }
    hide();
    // Has to follow the loop above, since the menu takes its item names from the stored rows.
    Menue::SetzeFetchMenu();
    accept();
    close();
}

void WebFetchKonfigurieren::Abbrechen_Action()
{
    hide();
    reject();
    close();
}

QString WebFetchKonfigurieren::ResFenstertitel()
{
    return QCoreApplication::translate("WebFetchKonfigurieren", "Load Pictures from Web",
                                       "ResFenstertitel");
}

QString WebFetchKonfigurieren::ResNameText()
{
    return QCoreApplication::translate("WebFetchKonfigurieren", "Name ^1:", "ResNameText");
}

QString WebFetchKonfigurieren::ResURLText()
{
    return QCoreApplication::translate("WebFetchKonfigurieren", "URL ^1:", "ResURLText");
}
