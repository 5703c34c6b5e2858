#include "gui/catalog/VorgabeSeite.h"

#include "core/catalog/VorgabeArten.h"
#include "core/catalog/VorgabeListe.h"
#include "core/db/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "framework/Hooks.h"
#include "gui/base/Schutz.h"
#include "gui/catalog/ZellFilter.h"
#include "gui/ui/Formular.h"
#include "gui/ui/ListBox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

using Formular::Art;
using Formular::Element;

std::vector<Element> formular(QPoint u)
{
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

void einzelneSpalte(ListBox *l)
{
    l->SetzeUeberschriftenSichtbar(false);
    l->SetzeMehrfachAuswahl(false);
    l->SetzeWechselFarbe(true);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

QString VorgabeSeite::ResVorgabe()
{
    return QCoreApplication::translate("VoreinMenue", "Default values", "ResVorgabe");
}

VorgabeSeite::VorgabeSeite(QWidget *parent, QPoint ursprung)
    : QWidget(parent)
{
    m_form = std::make_unique<Formular::Form>(
        this, QSize(640 - ursprung.x(), 470 - ursprung.y()));
    const std::vector<Element> f = formular(ursprung);
    m_form->Baue(f);
    m_form->SetzeTabReihenfolge();

    ListBox *arten = VorgabeArtListe();
    einzelneSpalte(arten);
    arten->SetzeSortierbar(0, false);
    ListBox *werte = VorgabeWerteListe();
    einzelneSpalte(werte);
    werte->SetzeSortierbar(0, false);
    BegrenzeZellEditor(werte, MaxNamenLaenge);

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
    auto *lay = new QHBoxLayout(behaelter);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(s);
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
    return z < 0 ? QString() : VorgabeArten::KeyVonListenText(l->Zelle(z, 0));
}

void VorgabeSeite::VorgabeArtListe_Open()
{
    LetztVorgabeArt.clear();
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
    ListBox *l = VorgabeWerteListe();
    l->SetzeSortierSpalte(0);
    l->Sortiere();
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
    SpeichereVorgabeListe();
    const QString art = GetVorgabeArt();
    if (art.isEmpty()) {
        DimVorgabeWerte();
        return;
    }
    std::vector<ListBoxZeile> zeilen;
    if (GlobaleDaten::Datenbank && GlobaleDaten::Datenbank->IsOpen())
        for (const VorgabeListe::Eintrag &e : VorgabeListe::Lade(art))
            zeilen.emplace_back(QStringList {e.wert, e.id});
    ListBox *l = VorgabeWerteListe();
    l->SetzeSortierSpalte(-1);
    l->Fuelle(std::move(zeilen));
    l->SetzeSpaltenArt(0, ListBoxModell::Editierbar);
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
    ListBox *l = VorgabeWerteListe();
    l->SetzeSortierSpalte(-1);
    const int z = l->ZeileHinzufuegen(
        QStringList {Resourcen::ResNeuEintrag(), Hilfsroutinen::GetUniqueID()});
    VorgabeDirty = true;
    l->SetzeAuswahlIndex(z);
    l->BearbeiteZelle(z, 0);
    l->SetzeSortierSpalte(0);
}

void VorgabeSeite::LoescheVorgabe()
{
    ListBox *l = VorgabeWerteListe();
    const int z = l->AuswahlIndex();
    if (z < 0)
        return;
    const QString id = l->Zelle(z, 1);
    if (VorgabeArten::InBenutzung(id)) {
        Hooks::Message(Resourcen::ResVorgabeVorhanden());
        return;
    }
    l->ZeileEntfernen(z);
    l->AuswahlAufheben();
    DimVorgabeWerte();
    VorgabeDirty = true;
    VorgabeLoeschListe.append(id);
}

void VorgabeSeite::SpeichereVorgabeListe()
{
    if (!VorgabeDirty || LetztVorgabeArt.isEmpty()) {
        VorgabeLoeschListe.clear();
        return;
    }
    VorgabeListe::Speichern s;
    s.art = LetztVorgabeArt;
    s.geloescht = VorgabeLoeschListe;
    s.eingearbeitetZuruecksetzen = true;
    const ListBox *l = VorgabeWerteListe();
    for (int z = 0; z < l->ZeilenAnzahl(); ++z)
        s.eintraege.push_back({l->Zelle(z, 1), l->Zelle(z, 0)});
    VorgabeListe::Speichere(s);
    VorgabeLoeschListe.clear();
}
