/*
 * Shows spare parts as folder rows that open into their uses. A build turns the panel's filter
 * into tags, reads the groups from the database and fills the list with one folder each; the uses
 * are queried only when a folder is expanded, from that row's cells and the category filter.
 * DimButtons runs on filter changes and around each build, and sets the hint and the Change
 * button. The window on record is held in instanz, and Fenster::Ersatzteile() creates one when
 * there is none.
 */
#include "gui/overviews/Ersatzteile.h"

#include "core/overviews/ErsatzteilUebersicht.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/ZeitUtils.h"
#include "framework/Debug.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/PopupMenu.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Does not own the window: it turns null when the window is deleted, so the next request creates a
// new one.
QPointer<Ersatzteile> instanz;
const QString fensterKey = QStringLiteral("Ersatzteile");

using namespace Formular;
using namespace ListenZeilen;

// In the form's order of creation.
const Formular::Element form[] = {
    Z("ArtText", Art::Label, 19, 20, 34, 18, 0),
    Z("Art", Art::PopupMenu, 57, 20, 120, 20, 1),
    Z("HerstellerText", Art::Label, 211, 20, 68, 18, 2),
    Z("Hersteller", Art::PopupMenu, 280, 20, 150, 20, 3),
    Rad(575, 22, 4, RT),
    Z("Aktualisieren", Art::PushButton, 605, 20, 105, 20, 5).Kanten(RT),
    Liste(20, 90, 690, 220, 12, ErsatzteilUebersicht::Spalten, &Ersatzteile::ResHauptliste,
          "50,50,50,50,50,50,50,50,50,50,50"),
    Hinweis(19, 114, 692, 196, 13),
    Z("Schliessen", Art::PushButton, 625, 330, 85, 20, 17).Kanten(RB).KeinStopp(),
    Z("Aendern", Art::PushButton, 100, 330, 80, 20, 16).Kanten(LB),
    Kategorie(5, 588, 11),
    Kategorie(4, 464, 10),
    Kategorie(3, 339, 9),
    Kategorie(2, 214, 8),
    Kategorie(1, 89, 7),
    Z("KategorieText", Art::Label, 20, 50, 67, 18, 6),
    Klappe("ZuKlappen", 55, 326, 15),
    Klappe("AufKlappen", 20, 326, 14),
};

} // namespace

Ersatzteile::Ersatzteile(QWidget *parent)
    : UebersichtFenster(fensterKey, ResFensterTitel(), parent)
{
    instanz = this;
    Baue(form, "Art", Resourcen::ResArtDP(), QStringLiteral("Ersatzteil"),
         ErsatzteilUebersicht::SpalteDatum);
    ListBox *l = Hauptliste();
    // Columns count from 0: 4 is Number and 5 is Price in the heading text. A heading inserted
    // before them has to move these numbers too.
    l->SetzeSpaltenAusrichtung(4, Qt::AlignRight | Qt::AlignVCenter);
    l->SetzeSpaltenAusrichtung(5, Qt::AlignRight | Qt::AlignVCenter);
    l->ExpandRow = [this](int zeile) { ErweitereListe(zeile); };
}

Ersatzteile::~Ersatzteile()
{
    // A later window may already have taken the pointer over, and its entry must stay. Clearing it
    // here makes Offen() return nullptr while the base destructors still run.
    if (instanz == this)
        instanz.clear();
}

Ersatzteile *Ersatzteile::Offen()
{
    return instanz.data();
}

int Ersatzteile::SpalteModellID() const
{
    return ErsatzteilUebersicht::SpalteModellID;
}

void Ersatzteile::DimButtons()
{
    const bool geaendert = FilterGeaendert();
    DimHinweis(geaendert, false);
    const ListBox *l = Hauptliste();
    const int zeile = l->AuswahlIndex();
    // Change needs exactly one selected row that names a model. After a filter change the list no
    // longer matches the panel, so the button is off then too.
    bool an = !geaendert && l->AuswahlAnzahl() == 1 && zeile >= 0
        && !l->Zelle(zeile, ErsatzteilUebersicht::SpalteModellID).isEmpty();
    // While one of these two model windows is open the button stays off; without preferences the
    // test is skipped.
    if (Voreinstellungen *vor = GlobaleDaten::VorEin; vor
        && (vor->IstOffen(QStringLiteral("ModelleAendern"))
            || vor->IstOffen(QStringLiteral("ModelleEinfuegen"))))
        an = false;
    Aendern()->setEnabled(an);
    update();
}

void Ersatzteile::ErstelleListe()
{
    Debug::SchreibeDebug(QStringLiteral("Ersatzteile"));
    SetzeLetztWerte();
    DimButtons();
    const DBInterface::UebersichtFilter f = Filter();
    ErsatzteilUebersicht::Filter filter;
    // A popup without a choice passes an empty string as its tag; the five category levels below
    // follow the same rule.
    filter.art = f.vorgabe.gesetzt() ? f.vorgabe.tag : QString();
    filter.hersteller = f.hersteller.gesetzt() ? f.hersteller.tag : QString();
    for (int n = 0; n < 5; ++n)
        filter.kategorie[size_t(n)]
            = f.kategorie[size_t(n)].gesetzt() ? f.kategorie[size_t(n)].tag : QString();
    Uebersicht::Zeilen gruppen = ErsatzteilUebersicht::Gruppen(GlobaleDaten::DB(), filter);
    ListBox *l = Hauptliste();
    if (Voreinstellungen *vor = GlobaleDaten::VorEin)
        l->SetzeSchrift(vor->GetSchriftArtBildschirm(), int(vor->GetSchriftGroesseBildschirm()));
    LassEreignisseLaufen();
    std::vector<ListBoxZeile> zeilen;
    zeilen.reserve(gruppen.size());
    for (QStringList &g : gruppen) {
        // The cells are moved out of gruppen, so g must not be read after this.
        ListBoxZeile z(std::move(g));
        z.ordner = true;
        zeilen.push_back(std::move(z));
    }
    // No selection, sort column, scroll position or opened folder survives a rebuild.
    l->AuswahlAufheben();
    l->SetzeSortierSpalte(-1);
    l->Fuelle(std::move(zeilen));
    l->SetzeScrollPosition(0);
    l->SetzeScrollPositionX(0);
    Debug::SchreibeDebug(QStringLiteral("Ersatzteile Ende"));
    DimButtons();
}

void Ersatzteile::ErweitereListe(int zeile)
{
    Debug::SchreibeDebug(QStringLiteral("Ersatzteile erweitern"));
    DimButtons();
    ListBox *l = Hauptliste();
    const ListBoxZeile *ordner = l->ZeileDaten(zeile);
    if (!ordner)
        return;
    std::array<QString, 5> kategorie;
    const DBInterface::UebersichtFilter f = Filter();
    for (int n = 0; n < 5; ++n)
        kategorie[size_t(n)]
            = f.kategorie[size_t(n)].gesetzt() ? f.kategorie[size_t(n)].tag : QString();
    // Verwendungen runs once, before the first row is added, so ordner is no longer read when
    // ZeileHinzufuegen changes the list.
    for (QStringList &z :
         ErsatzteilUebersicht::Verwendungen(GlobaleDaten::DB(), ordner->zellen, kategorie))
        l->ZeileHinzufuegen(std::move(z));
    Debug::SchreibeDebug(QStringLiteral("Ersatzteile erweiernEnde"));
    InArbeit()->setVisible(false);
}

QString Ersatzteile::ResFensterTitel()
{
    return QCoreApplication::translate("Ersatzteile", "Spare Parts", "ResFensterTitel");
}

QString Ersatzteile::ResHauptliste()
{
    return QCoreApplication::translate("Ersatzteile",
                                       "Item\tMaker\tItem Number\tText\tNumber\tPrice\tAction\t"
                                       "Date\tTitle\tText\tClass\tNumber\tMaker\tSerial "
                                       "number\tText",
                                       "ResHauptliste");
}

namespace Fenster {

::Ersatzteile &Ersatzteile()
{
    // The constructor enters the new window in instanz, so code called by Event_Open already finds
    // it through Offen().
    if (!instanz) {
        auto *e = new ::Ersatzteile();
        Schutz::Ausfuehren([e] { e->Event_Open(); });
    }
    return *instanz;
}

} // namespace Fenster
