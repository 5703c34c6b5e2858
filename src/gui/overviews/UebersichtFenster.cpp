#include "gui/overviews/UebersichtFenster.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Datenbank.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Schutz.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/PopMenues.h"
#include "gui/ui/PopupMenu.h"

#include <QPushButton>

UebersichtFenster::UebersichtFenster(const QString &key, const QString &titel, QWidget *parent)
    : ListenFenster(key, titel, QSize(730, 370), QSize(730, 240), parent)
{
}

void UebersichtFenster::Baue(std::span<const Formular::Element> tabelle, const char *vorgabe,
                             const QString &vorgabeArt)
{
    m_vorgabe = vorgabe;
    BaueFormular(tabelle);
    const auto geschuetzt = [](auto fn) { return [fn] { Schutz::Ausfuehren(fn); }; };
    // The popups' open handlers: the presets and level 1 of the categories.
    PopMenues::ErstellePopVorgabeWerte(Vorgabe(), vorgabeArt, true, false);
    PopMenues::ErstellePopHersteller(Hersteller(), true, false);
    ErstelleKategorienListe(1);
    Vorgabe()->Change = Hersteller()->Change = geschuetzt([this] { FilterChange(); });
    for (int n = 1; n <= 5; ++n) {
        Kategorie(n)->Change = geschuetzt([this, n] {
            if (m_kaskade)
                return;
            ErstelleKategorienListe(n + 1);
            FilterChange();
        });
    }
    connect(Aendern(), &QPushButton::clicked, this, geschuetzt([this] { Aendere(); }));
    ListBox *l = Hauptliste();
    l->Change = [this] { DimButtons(); };
    l->DoubleClick = [this] {
        if (Aendern()->isEnabled())
            Aendere();
    };
    l->KeyDown = [l](const QString &taste) { return DialogHilfsroutinen::ListSprung(taste, l); };
    l->SetzeTippSprung(false);
    l->MouseDown = [](int, int) {
        CMRoutinen::CMStandard();
        return false;
    };
    l->SetzeWechselFarbe(GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetListHintergrund());
}

PopupMenu *UebersichtFenster::Vorgabe() const
{
    return Hole<PopupMenu>(m_vorgabe);
}
PopupMenu *UebersichtFenster::Hersteller() const
{
    return Hole<PopupMenu>("Hersteller");
}
PopupMenu *UebersichtFenster::Kategorie(int n) const
{
    return n >= 1 && n <= 5 ? Hole<PopupMenu>("Kategorie", n) : nullptr;
}

// ---- Filters ---------------------------------------------------------------------------------

namespace {

DBInterface::PopupWahl wahl(const PopupMenu *p)
{
    DBInterface::PopupWahl w;
    w.index = p->isEnabled() ? p->Index() : -1;
    if (w.index >= 0)
        w.tag = p->ZeilenTag(w.index).toString();
    return w;
}

} // namespace

DBInterface::UebersichtFilter UebersichtFenster::Filter() const
{
    DBInterface::UebersichtFilter f;
    f.vorgabe = wahl(Vorgabe());
    f.hersteller = wahl(Hersteller());
    for (int n = 1; n <= 5; ++n)
        f.kategorie[size_t(n - 1)] = wahl(Kategorie(n));
    return f;
}

Uebersicht::Positionen UebersichtFenster::Positionen() const
{
    Uebersicht::Positionen p {Vorgabe()->Index(), Hersteller()->Index()};
    for (int n = 1; n <= 5; ++n)
        p << Kategorie(n)->Index();
    return p;
}

void UebersichtFenster::SetzeLetztWerte()
{
    m_letzt = Positionen();
}

bool UebersichtFenster::FilterGeaendert() const
{
    return Positionen() != m_letzt;
}

void UebersichtFenster::ErstelleKategorienListe(int ebene)
{
    if (ebene > 5 || !GlobaleDaten::Datenbank)
        return;
    for (int n = 1; n <= 5; ++n)
        m_ebenen[size_t(n - 1)].index = Kategorie(n)->Index();
    ModellListe::ErstelleKategorienListe(m_ebenen, ebene);
    SchreibeKategorien(ebene);
}

// The core has rebuilt every level from ab down: the popups take the lists without cascading
// a second time.
void UebersichtFenster::SchreibeKategorien(int ab)
{
    const bool vorher = m_kaskade;
    m_kaskade = true;
    for (int n = qMax(ab, 1); n <= 5; ++n) {
        const ModellListe::KategorieEbene &e = m_ebenen[size_t(n - 1)];
        PopupMenu *p = Kategorie(n);
        p->Leeren();
        for (const ModellListe::KategorieEintrag &k : e.eintraege)
            p->ZeileHinzufuegen(QString(k.wert).replace(QLatin1Char('&'), QLatin1String("&&")),
                                k.nummer.isEmpty() ? QVariant() : QVariant(k.nummer));
        p->SetzeIndex(e.index);
        p->setEnabled(e.aktiv());
    }
    m_kaskade = vorher;
}

// ---- The model editor ------------------------------------------------------------------------

void UebersichtFenster::Aendere()
{
    OeffneModell(SpalteModellID());
}

// ---- Opening and closing ---------------------------------------------------------------------

void UebersichtFenster::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeFensterInfo(this, Key());
    m_registriert = true;
    LadeSpalten();
    if (Voreinstellungen *vor = GlobaleDaten::VorEin) {
        // Every restore runs the popup's change handler, as a choice of the user does; a
        // position the popup no longer has falls back to its empty row.
        const auto stelle = [&](PopupMenu *p, int nummer) {
            p->SetzeIndex(int(vor->GetFensterWertIndex(Key(), nummer, 0, p->ZeilenAnzahl())));
        };
        stelle(Hersteller(), 2);
        stelle(Vorgabe(), 3);
        for (int n = 1; n <= 5; ++n)
            stelle(Kategorie(n), n + 3);
    }
    FindeInfo.clear();
    m_letzt = Uebersicht::Positionen(7, 0);
    Aktualisiere();
}

void UebersichtFenster::Event_Close()
{
    FensterRoutinen::SpeichereFensterInfo(this, Key());
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    if (!vor || !GlobaleDaten::Datenbank)
        return;
    SpeichereSpalten();
    vor->SetFensterWert(Key(), 2, QString::number(Hersteller()->Index()));
    vor->SetFensterWert(Key(), 3, QString::number(Vorgabe()->Index()));
    for (int n = 1; n <= 5; ++n)
        vor->SetFensterWert(Key(), n + 3, QString::number(Kategorie(n)->Index()));
}
