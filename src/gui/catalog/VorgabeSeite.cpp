/*
 * Edits preset values one kind at a time, with the kinds in the left list and the values in the
 * right one. A newly selected kind goes through ErstelleVorgabeListe, which first saves the values
 * on screen under LetztVorgabeArt and then loads the new ones. Edits, insertions and deletions set
 * VorgabeDirty, without which nothing is saved, and deletions are gathered in VorgabeLoeschListe
 * until then. m_laedt keeps the kind list's Change quiet while the page itself fills that list or
 * selects in it.
 */
#include "gui/catalog/VorgabeSeite.h"

#include "core/catalog/VorgabeArten.h"
#include "core/prefs/Resourcen.h"
#include "gui/base/Schutz.h"
#include "gui/catalog/VorgabeWerte.h"
#include "gui/ui/Behaelter.h"
#include "gui/ui/Formular.h"
#include "gui/ui/ListBox.h"

#include <QPushButton>

namespace {

using Formular::Art;
using Formular::Element;

std::vector<Element> formular(QPoint u)
{
    // Positions are given in window coordinates and moved by the origin of the placeholder. With
    // an origin of 20, 50 the kind list stands at 10, 8 and the page measures 620 by 420.
    return {
        {.name = "VorgabeArtListe", .art = Art::ListBox, .links = 30 - u.x(),
         .oben = 58 - u.y(), .breite = 200, .hoehe = 397, .tab = 0, .spalten = 1},
        {.name = "VorgabeWerteListe", .art = Art::ListBox, .links = 240 - u.x(),
         .oben = 58 - u.y(), .breite = 285, .hoehe = 397, .tab = 1, .spalten = 1},
        {.name = "VorgabeEinfuegen", .art = Art::PushButton, .links = 549 - u.x(),
         .oben = 387 - u.y(), .breite = 80, .hoehe = 20, .tab = 2,
         .text = Resourcen::ResEinfuegen},
        {.name = "VorgabeLoeschen", .art = Art::PushButton, .links = 549 - u.x(),
         .oben = 428 - u.y(), .breite = 80, .hoehe = 20, .tab = 3,
         .text = Resourcen::ResLoeschen},
    };
}

} // namespace

VorgabeSeite::VorgabeSeite(QWidget *parent, QPoint ursprung)
    : QWidget(parent)
{
    const QSize design(640 - ursprung.x(), 470 - ursprung.y());
    resize(design);
    m_form = std::make_unique<Formular::Form>(this, design);
    const std::vector<Element> f = formular(ursprung);
    m_form->Baue(f);
    m_form->SetzeTabReihenfolge();

    ListBox *arten = VorgabeArtListe();
    VorgabeWerte::Einrichten(arten);
    ListBox *werte = VorgabeWerteListe();
    VorgabeWerte::Einrichten(werte);

    arten->Change = [this] { VorgabeArtListe_Change(); };
    werte->Change = [this] { VorgabeWerteListe_Change(); };
    werte->CellAction = [this](int zeile, int spalte) {
        VorgabeWerteListe_CellTextChange();
        VorgabeWerteListe_CellLostFocus(zeile, spalte);
    };
    connect(VorgabeEinfuegen(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { VorgabeEinfuegen_Action(); }); });
    connect(VorgabeLoeschen(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { VorgabeLoeschen_Action(); }); });

    // The kinds, sorted by their texts.
    std::vector<ListBoxZeile> zeilen;
    for (const QString &t : VorgabeArten::ListenTexte())
        zeilen.emplace_back(QStringList {t});
    arten->SetzeSortierSpalte(0);
    // A selection change during the fill would load values too early; VorgabeArtListe_Open does
    // the first load itself.
    m_laedt = true;
    arten->Fuelle(std::move(zeilen));
    m_laedt = false;
    VorgabeArtListe_Open();
}

VorgabeSeite::~VorgabeSeite()
{
    // An edit still open commits while the lists are taken down; by then there is no form.
    for (ListBox *l : {VorgabeArtListe(), VorgabeWerteListe()}) {
        l->CellAction = nullptr;
        l->Change = nullptr;
    }
}

VorgabeSeite *VorgabeSeite::Einsetzen(QWidget *behaelter, QPoint ursprung)
{
    auto *s = new VorgabeSeite(behaelter, ursprung);
    SetzeInBehaelter(behaelter, s);
    return s;
}

ListBox *VorgabeSeite::VorgabeArtListe() const
{
    return m_form->Hole<ListBox>(QStringLiteral("VorgabeArtListe"));
}
ListBox *VorgabeSeite::VorgabeWerteListe() const
{
    return m_form->Hole<ListBox>(QStringLiteral("VorgabeWerteListe"));
}
QPushButton *VorgabeSeite::VorgabeEinfuegen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("VorgabeEinfuegen"));
}
QPushButton *VorgabeSeite::VorgabeLoeschen() const
{
    return m_form->Hole<QPushButton>(QStringLiteral("VorgabeLoeschen"));
}

QString VorgabeSeite::GetVorgabeArt() const
{
    const ListBox *l = VorgabeArtListe();
    const int z = l->AuswahlIndex();
    // The list is sorted, so a row number says nothing about the kind; the key is looked up from
    // the row's text instead.
    return z < 0 ? QString() : VorgabeArten::KeyVonListenText(l->Zelle(z, 0));
}

void VorgabeSeite::VorgabeArtListe_Open()
{
    // With no previous kind, the save at the start of ErstelleVorgabeListe stores nothing and only
    // empties the deletion list.
    LetztVorgabeArt.clear();
    // The selection is made silently and followed by one explicit load, so the values are not
    // loaded twice.
    m_laedt = true;
    VorgabeArtListe()->SetzeAuswahlIndex(0);
    m_laedt = false;
    ErstelleVorgabeListe();
}

void VorgabeSeite::VorgabeArtListe_Change()
{
    if (!m_laedt)
        ErstelleVorgabeListe();
}

void VorgabeSeite::VorgabeWerteListe_Change()
{
    DimVorgabeWerte();
}

void VorgabeSeite::VorgabeWerteListe_CellTextChange()
{
    VorgabeDirty = true;
}

void VorgabeSeite::VorgabeWerteListe_CellLostFocus(int, int)
{
    VorgabeWerte::NachBearbeitung(VorgabeWerteListe());
}

void VorgabeSeite::VorgabeEinfuegen_Action()
{
    EinfuegeVorgabe();
}

void VorgabeSeite::VorgabeLoeschen_Action()
{
    LoescheVorgabe();
}

void VorgabeSeite::ErstelleVorgabeListe()
{
    // Must come before the fill, while the value list still holds the old kind's rows. When the
    // selection moves from kind A to kind B, GetVorgabeArt already returns B, so the rows are
    // saved under LetztVorgabeArt, which is still A.
    SpeichereVorgabeListe();
    const QString art = GetVorgabeArt();
    if (art.isEmpty()) {
        DimVorgabeWerte();
        return;
    }
    VorgabeWerte::Fuelle(VorgabeWerteListe(), art);
    // Key and flag are set only after the fill, so they describe the rows now on screen.
    LetztVorgabeArt = art;
    VorgabeDirty = false;
    DimVorgabeWerte();
}

void VorgabeSeite::DimVorgabeWerte()
{
    VorgabeLoeschen()->setEnabled(VorgabeWerteListe()->AuswahlIndex() >= 0);
}

void VorgabeSeite::EinfuegeVorgabe()
{
    VorgabeDirty = true;
    VorgabeWerte::Einfuegen(VorgabeWerteListe());
}

void VorgabeSeite::LoescheVorgabe()
{
    // When nothing was deleted, the flag stays as it was and an unchanged list is not saved on
    // that account.
    if (!VorgabeWerte::Loesche(VorgabeWerteListe(), VorgabeLoeschListe))
        return;
    DimVorgabeWerte();
    VorgabeDirty = true;
}

void VorgabeSeite::SpeichereVorgabeListe()
{
    // Deletions noted for one kind must not reach the next, so the list is emptied even when
    // nothing is saved.
    if (!VorgabeDirty || LetztVorgabeArt.isEmpty()) {
        VorgabeLoeschListe.clear();
        return;
    }
    VorgabeWerte::Speichere(VorgabeWerteListe(), LetztVorgabeArt, VorgabeLoeschListe, true);
    VorgabeLoeschListe.clear();
}
