/*
 * Edits the values of one preset kind in a modal window. Zeige runs the whole course: it asks for
 * write access, builds the window, loads the kind through Setze, waits in exec() and returns what
 * Lese yields. Edits stay in the list and deletions are gathered in VorgabeLoeschListe. Only OK
 * writes both and then empties the preset cache; Cancel lets them go with the window.
 */
#include "gui/catalog/VorgabeVerwalten.h"

#include "core/dbbase/Schreibschutz.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/util/StringUtils.h"
#include "gui/base/Schutz.h"
#include "gui/catalog/VorgabeWerte.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBox.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

using Formular::Art;
const Formular::Element form[] = {
    {.name = "Hauptliste", .art = Art::ListBox, .links = 20, .oben = 20, .breite = 280,
     .hoehe = 370, .tab = 0, .tabStopp = false, .spalten = 1},
    {.name = "Einfuegen", .art = Art::PushButton, .links = 315, .oben = 20, .breite = 90,
     .hoehe = 20, .tab = 1, .text = Resourcen::ResEinfuegen},
    {.name = "Loeschen", .art = Art::PushButton, .links = 315, .oben = 60, .breite = 90,
     .hoehe = 20, .tab = 2, .text = Resourcen::ResLoeschen},
    {.name = "Abbrechen", .art = Art::PushButton, .links = 315, .oben = 330, .breite = 90,
     .hoehe = 20, .tab = 3, .text = Resourcen::ResAbbrechen},
    {.name = "OK", .art = Art::PushButton, .links = 315, .oben = 370, .breite = 90, .hoehe = 20,
     .tab = 4, .festText = "OK"},
};

} // namespace

QString VorgabeVerwalten::ResFenstertitel()
{
    // The mark ^1 stands for the name that Setze fills in; with the name Colours the title ends in
    // (Colours).
    return QCoreApplication::translate("VorgabeVerwalten", "Administer default values (^1)",
                                       "ResFenstertitel");
}

VorgabeVerwalten::VorgabeVerwalten(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowMinimizeButtonHint)
{
    setModal(true);
    setWindowTitle(ResFenstertitel());
    setFixedSize(425, 410);
    m_form = std::make_unique<Formular::Form>(this, QSize(425, 410));
    m_form->Baue(form);
    m_form->SetzeTabReihenfolge();
    ListBox *l = Hauptliste();
    VorgabeWerte::Einrichten(l);
    // The list takes the focus by mouse only, so Tab moves among the buttons.
    l->setFocusPolicy(Qt::ClickFocus);
    l->Change = [this] { Hauptliste_Change(); };
    l->CellAction = [this](int zeile, int spalte) { Hauptliste_CellLostFocus(zeile, spalte); };
    StandardKnoepfe::Setze(this, OK(), Abbrechen());
    // Pairs each button with its handler, so that all four clicks run through the same guard.
    const struct
    {
        QPushButton *knopf;
        void (VorgabeVerwalten::*fn)();
    } knoepfe[] = {{Einfuegen(), &VorgabeVerwalten::Einfuegen_Action},
                   {Loeschen(), &VorgabeVerwalten::Loeschen_Action},
                   {Abbrechen(), &VorgabeVerwalten::Abbrechen_Action},
                   {OK(), &VorgabeVerwalten::OK_Action}};
    for (const auto &k : knoepfe) {
        // The pointer is copied because the table is gone once the constructor returns; a lambda
        // holding a reference to k would dangle at the first click.
        const auto fn = k.fn;
        connect(k.knopf, &QPushButton::clicked, this,
                [this, fn] { Schutz::Ausfuehren([this, fn] { (this->*fn)(); }); });
    }
    // No kind is known yet at this point, so the list is not loaded until Setze.
    Event_Open();
}

VorgabeVerwalten::~VorgabeVerwalten()
{
    // An edit still open commits while the list is taken down; by then there is no form.
    Hauptliste()->CellAction = nullptr;
    Hauptliste()->Change = nullptr;
}

QString VorgabeVerwalten::Zeige(const QString &name, const QString &art)
{
    // When writing is refused, no window appears and the caller gets an empty string.
    if (Schreibschutz::Verweigert())
        return QString();
    // A new window for each call means that no deletions or edited value carry over from the last
    // one. Lese is read after OK and Cancel alike.
    VorgabeVerwalten v;
    v.Setze(name, art);
    v.exec();
    return v.Lese();
}

ListBox *VorgabeVerwalten::Hauptliste() const
{
    return m_form->Hole<ListBox>(QStringLiteral("Hauptliste"));
}
QPushButton *VorgabeVerwalten::Einfuegen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Einfuegen"));
}
QPushButton *VorgabeVerwalten::Loeschen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Loeschen"));
}
QPushButton *VorgabeVerwalten::Abbrechen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("Abbrechen"));
}
QPushButton *VorgabeVerwalten::OK() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("OK"));
}

void VorgabeVerwalten::Setze(const QString &name, const QString &art)
{
    setWindowTitle(StringUtils::ErsetzeText(ResFenstertitel(), name));
    // The key has to be set before ErstelleListe, which loads the values by it.
    VorgabefeldName = art;
    AenderWert.clear();
    ErstelleListe();
}

void VorgabeVerwalten::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this, OK(), Abbrechen());
}

void VorgabeVerwalten::ErstelleListe()
{
    VorgabeWerte::Fuelle(Hauptliste(), VorgabefeldName);
    // Called directly, so that the delete button is also right when the fill reports no selection
    // change, as with an empty list.
    DimTasten();
}

void VorgabeVerwalten::DimTasten()
{
    Loeschen()->setEnabled(Hauptliste()->AuswahlIndex() >= 0);
}

void VorgabeVerwalten::Hauptliste_Change()
{
    DimTasten();
}

void VorgabeVerwalten::Hauptliste_CellLostFocus(int zeile, int)
{
    ListBox *l = Hauptliste();
    if (zeile < 0 || zeile >= l->ZeilenAnzahl())
        return;
    // Read first, while zeile still points at the edited row; NachBearbeitung gets the whole list
    // and may change its rows.
    AenderWert = l->Zelle(zeile, 0);
    VorgabeWerte::NachBearbeitung(l);
}

void VorgabeVerwalten::Einfuegen_Action()
{
    VorgabeWerte::Einfuegen(Hauptliste());
}

void VorgabeVerwalten::Loeschen_Action()
{
    // The deletion is only noted here and takes effect when SpeichereListe passes the notes on.
    if (VorgabeWerte::Loesche(Hauptliste(), VorgabeLoeschListe))
        DimTasten();
}

void VorgabeVerwalten::OK_Action()
{
    // Saving comes first, so that the emptied cache is filled again from the new values. If saving
    // throws, the cache is kept and the window stays open with the edits.
    SpeichereListe();
    GlobaleDaten::VorgabePuffer.clear();
    accept();
}

void VorgabeVerwalten::Abbrechen_Action()
{
    reject();
}

void VorgabeVerwalten::SpeichereListe()
{
    // There is no change flag here: OK writes the list even when nothing was edited. The notes are
    // emptied afterwards so that the same deletions are not passed on twice.
    VorgabeWerte::Speichere(Hauptliste(), VorgabefeldName, VorgabeLoeschListe, false);
    VorgabeLoeschListe.clear();
}
