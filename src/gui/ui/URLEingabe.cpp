/*
 * Builds a modal dialog from a table of controls and keeps its outcome in the Diag members, apart
 * from the text fields. The constructor creates the controls before it wires them, since each
 * accessor looks its control up in m_form by name. While the address is edited a title is derived
 * from it; OK copies the fields into the Diag members, Abbrechen empties them. GetWerte reads
 * those members alone, so it tells what the last button handler left there.
 */
#include "gui/ui/URLEingabe.h"

#include "core/prefs/Resourcen.h"
#include "core/util/StringUtils.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/TextFeld.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

using Formular::Art;
// The names are the keys the accessors pass to Hole, so renaming a row here means renaming it
// there. Fields and OK end at the same right edge: 58 + 367 and 363 + 62 both give 425, which
// leaves 20 of the width of 445.
const Formular::Element form[] = {
    {.name = "TitelText", .art = Art::Label, .links = 20, .oben = 20, .breite = 48, .hoehe = 18,
     .tab = 0, .text = Resourcen::ResTitelDP},
    {.name = "Titel", .art = Art::TextFeld, .links = 58, .oben = 18, .breite = 367, .hoehe = 22,
     .tab = 1, .maxLaenge = 250},
    {.name = "UrlText", .art = Art::Label, .links = 20, .oben = 50, .breite = 48, .hoehe = 18,
     .tab = 2, .text = URLEingabe::ResURLDP},
    {.name = "URL", .art = Art::TextFeld, .links = 58, .oben = 48, .breite = 367, .hoehe = 22,
     .tab = 3, .maxLaenge = 250},
    {.name = "TextText", .art = Art::Label, .links = 20, .oben = 80, .breite = 48, .hoehe = 18,
     .tab = 4, .text = Resourcen::ResTextDP},
    {.name = "Text", .art = Art::TextFeld, .links = 58, .oben = 78, .breite = 367, .hoehe = 22,
     .tab = 5, .maxLaenge = 250},
    {.name = "Abbrechen", .art = Art::PushButton, .links = 253, .oben = 131, .breite = 90,
     .hoehe = 20, .tab = 6, .text = Resourcen::ResAbbrechen},
    {.name = "OK", .art = Art::PushButton, .links = 363, .oben = 131, .breite = 62, .hoehe = 20,
     .tab = 7, .festText = "OK"},
};

} // namespace

QString URLEingabe::ResFenstertitel()
{
    return QCoreApplication::translate("URLEingabe", "Enter URL", "ResFenstertitel");
}

QString URLEingabe::ResURLDP()
{
    return QCoreApplication::translate("URLEingabe", "URL:", "ResURLDP");
}

URLEingabe::URLEingabe(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowMinimizeButtonHint)
{
    setModal(true);
    setWindowTitle(ResFenstertitel());
    setFixedSize(445, 171);
    m_form = std::make_unique<Formular::Form>(this, QSize(445, 171));
    m_form->Baue(form);
    m_form->SetzeTabReihenfolge();
    StandardKnoepfe::Setze(this, OK(), Abbrechen());

    URL()->TextChange = [this] { URL_TextChange(); };
    connect(Abbrechen(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { Abbrechen_Action(); }); });
    connect(OK(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { OK_Action(); }); });
    Event_Open();
}

URLEingabe::~URLEingabe() = default;

TextFeld *URLEingabe::Titel() const
{
    return m_form->Hole<TextFeld>(QStringLiteral("Titel"));
}
TextFeld *URLEingabe::URL() const
{
    return m_form->Hole<TextFeld>(QStringLiteral("URL"));
}
TextFeld *URLEingabe::Text() const
{
    return m_form->Hole<TextFeld>(QStringLiteral("Text"));
}
QPushButton *URLEingabe::Abbrechen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Abbrechen"));
}
QPushButton *URLEingabe::OK() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("OK"));
}

// The three arguments are overwritten even when the result is false. Before a button is used, and
// after Abbrechen, they come back empty.
bool URLEingabe::GetWerte(QString &titel, QString &url, QString &text) const
{
    titel = DiagTitel;
    url = DiagURL;
    text = DiagText;
    return DiagOK;
}

// Runs at the end of the constructor, before the dialog is shown. The focus skips the title, which
// comes first in the tab order, because the address fills it.
void URLEingabe::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this, OK(), Abbrechen());
    URL()->setFocus();
}

// Runs on each change of the address and replaces the whole title, also one typed by hand, so a
// title of the user's own has to be entered after the address.
void URLEingabe::URL_TextChange()
{
    QString titel;
    StringUtils::URL2Titel(URL()->text(), titel);
    Titel()->setText(titel);
}

// The values are stored before accept ends exec, so the opener finds them at once. Empty fields
// are taken as they are and still give true.
void URLEingabe::OK_Action()
{
    DiagTitel = Titel()->text();
    DiagURL = URL()->text();
    DiagText = Text()->text();
    DiagOK = true;
    accept();
}

void URLEingabe::Abbrechen_Action()
{
    DiagTitel.clear();
    DiagURL.clear();
    DiagText.clear();
    DiagOK = false;
    reject();
}
