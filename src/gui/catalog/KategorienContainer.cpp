/*
 * Edits a five-level category tree as five lists, each showing the children of the row selected in
 * the list to its left. A row keeps the category's text in cell 0 and its number in cell 1, and
 * the number is what identifies it to the database. A selection runs Kategorie_Change, which
 * refills the next level, whose own first selection carries the cascade on to level 5. Inserting
 * and deleting write to the database and then rebuild the level from it, while a rename writes the
 * one row and leaves the list standing.
 */
#include "gui/catalog/KategorienContainer.h"

#include "core/catalog/Kategorien.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Hooks.h"
#include "gui/base/Schutz.h"
#include "gui/catalog/ZellFilter.h"
#include "gui/ui/Behaelter.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/TextFeld.h"

#include <QCoreApplication>

#include <vector>

namespace {

using Formular::Art;
using Formular::Element;
// Lists are tied to top and bottom and so take up extra height, while the buttons stay at the
// bottom edge. In a placeholder 420 high instead of 416, a list grows from 341 to 345.
constexpr AnchorLayout::Kanten LTB(AnchorLayout::L | AnchorLayout::T | AnchorLayout::B);
constexpr AnchorLayout::Kanten LB(AnchorLayout::L | AnchorLayout::B);

std::vector<Element> formular()
{
    static const int links[] = {1, 126, 251, 376, 501};
    static const int plus[] = {16, 141, 266, 391, 516};
    static const int minus[] = {50, 174, 300, 425, 550};
    std::vector<Element> f;
    for (int i = 1; i <= 5; ++i)
        f.push_back({.name = "KategorienName", .art = Art::TextFeld, .links = links[i - 1],
                     .oben = 1, .breite = 100, .hoehe = 22, .tab = i - 1, .index = i});
    for (int i = 1; i <= 5; ++i)
        f.push_back({.name = "Kategorie", .art = Art::ListBox, .links = links[i - 1], .oben = 30,
                     .breite = 100, .hoehe = 341, .kanten = LTB, .tab = 4 + i, .tabStopp = false,
                     .index = i, .spalten = 1});
    // Names take tab positions 0 to 4 and lists 5 to 9, so the button pairs start at 10: level 1
    // gets 10 and 11, level 5 gets 18 and 19.
    for (int i = 1; i <= 5; ++i) {
        f.push_back({.name = "KategorienEinfuegen", .art = Art::BevelButton,
                     .links = plus[i - 1], .oben = 383, .breite = 22, .hoehe = 22, .kanten = LB,
                     .tab = 8 + 2 * i, .index = i, .festText = "+"});
        f.push_back({.name = "KategorienLoeschen", .art = Art::BevelButton,
                     .links = minus[i - 1], .oben = 383, .breite = 22, .hoehe = 22, .kanten = LB,
                     .tab = 9 + 2 * i, .index = i, .festText = "-"});
    }
    return f;
}

} // namespace

QString KategorienContainer::ResKategorieVorhanden()
{
    return QCoreApplication::translate(
        "KategorienContainer",
        "The category which you wanted to deleted is already used for a project.\r\rYou cannot "
        "delete it.",
        "ResKategorieVorhanden");
}

QString KategorienContainer::ResNeuEintrag()
{
    return QCoreApplication::translate("KategorienContainer", "New", "ResNeuEintrag");
}

KategorienContainer::KategorienContainer(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(604, 416);
    m_form = std::make_unique<Formular::Form>(this, QSize(604, 416));
    const std::vector<Element> f = formular();
    m_form->Baue(f);
    m_form->SetzeTabReihenfolge();

    for (qint64 n = 1; n <= 5; ++n) {
        ListBox *l = Kategorie(n);
        l->SetzeUeberschriftenSichtbar(false);
        l->SetzeSpaltenBreiten(QStringLiteral("*"));
        l->SetzeMehrfachAuswahl(false);
        l->SetzeSortierbar(0, false);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->SetzeWechselFarbe(true);
        l->SetzeTippSprung(false);
        l->setFocusPolicy(Qt::ClickFocus);
        BegrenzeZellEditor(l, MaxNamenLaenge, QString(Kategorien::VerbotenesZeichen()));
        // The handlers are in place before the lists are first filled below, because that filling
        // already relies on Change to reach the lower levels.
        l->Change = [this, n] { Kategorie_Change(n); };
        l->KeyDown = [this, n](const QString &taste) { return Kategorie_KeyDown(n, taste); };
        l->CellAction = [this, n](int zeile, int spalte) {
            Kategorie_CellLostFocus(n, zeile, spalte);
        };
        KategorienEinfuegen(n)->Action = [this, n] { KategorienEinfuegen_Action(n); };
        KategorienLoeschen(n)->Action = [this, n] { KategorienLoeschen_Action(n); };
        KategorienEinfuegen(n)->setFocusPolicy(Qt::NoFocus);
        KategorienLoeschen(n)->setFocusPolicy(Qt::NoFocus);
    }

    // The open handlers, then the container's own.
    for (qint64 n = 1; n <= 5; ++n)
        KategorienName_Open(n);
    // The ascending order matters: level n looks up the row selected on level n - 1, which must be
    // filled by then.
    for (qint64 n = 1; n <= 5; ++n)
        Kategorie_Open(n);
    for (qint64 n = 1; n <= 5; ++n) {
        KategorienEinfuegen_Open(n);
        KategorienLoeschen_Open(n);
    }
    Event_Open();
}

KategorienContainer::~KategorienContainer()
{
    // An edit still open commits while the lists are taken down; by then there is no form.
    for (qint64 n = 1; n <= 5; ++n) {
        ListBox *l = Kategorie(n);
        l->CellAction = nullptr;
        l->Change = nullptr;
    }
}

KategorienContainer *KategorienContainer::Einsetzen(QWidget *behaelter)
{
    auto *c = new KategorienContainer(behaelter);
    SetzeInBehaelter(behaelter, c);
    return c;
}

TextFeld *KategorienContainer::KategorienName(qint64 i) const
{
    return m_form->Hole<TextFeld>(QStringLiteral("KategorienName"), int(i));
}

ListBox *KategorienContainer::Kategorie(qint64 i) const
{
    return m_form->Hole<ListBox>(QStringLiteral("Kategorie"), int(i));
}

BevelButton *KategorienContainer::KategorienEinfuegen(qint64 i) const
{
    return m_form->Hole<BevelButton>(QStringLiteral("KategorienEinfuegen"), int(i));
}

BevelButton *KategorienContainer::KategorienLoeschen(qint64 i) const
{
    return m_form->Hole<BevelButton>(QStringLiteral("KategorienLoeschen"), int(i));
}

void KategorienContainer::SpeichereNamen()
{
    // Without loaded preferences there is nowhere to store the names, and the typed texts are
    // simply left in their fields.
    if (!GlobaleDaten::VorEin)
        return;
    for (qint64 n = 1; n <= 5; ++n)
        GlobaleDaten::VorEin->SetKategorienName(n, KategorienName(n)->text());
}

// ---- Handlers --------------------------------------------------------------------------------

void KategorienContainer::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this);
    for (qint64 n = 1; n <= 5; ++n) {
        // Replaces the NoFocus set in the constructor: the buttons can now be reached with Tab,
        // but a click on one does not move the focus to it.
        KategorienEinfuegen(n)->setFocusPolicy(Qt::TabFocus);
        KategorienLoeschen(n)->setFocusPolicy(Qt::TabFocus);
    }
}

void KategorienContainer::KategorienName_Open(qint64 n)
{
    if (GlobaleDaten::VorEin)
        KategorienName(n)->setText(GlobaleDaten::VorEin->GetKategorienName(n));
}

void KategorienContainer::Kategorie_Open(qint64 n)
{
    ErstelleKategorienListe(n);
}

void KategorienContainer::Kategorie_Change(qint64 n)
{
    // The array is indexed by the level itself, 1 to 5, without an offset.
    if (m_fuellt[std::size_t(n)])
        return;
    // For level 5 this asks for level 6, which ErstelleKategorienListe refuses, and that ends the
    // cascade.
    ErstelleKategorienListe(n + 1);
    DimKategorien(n);
}

bool KategorienContainer::Kategorie_KeyDown(qint64, const QString &taste)
{
    return taste == QString(Kategorien::VerbotenesZeichen());
}

void KategorienContainer::Kategorie_CellLostFocus(qint64 n, int zeile, int)
{
    ListBox *l = Kategorie(n);
    // The row is checked first because the list may have been refilled with fewer rows since the
    // edit began.
    if (zeile < 0 || zeile >= l->ZeilenAnzahl())
        return;
    QString wert = l->Zelle(zeile, 0);
    // A pasted apostrophe never reaches the table.
    wert.remove(Kategorien::VerbotenesZeichen());
    if (wert != l->Zelle(zeile, 0))
        l->SetzeZelle(zeile, 0, wert);
    // The number in cell 1 picks the category, so two rows with the same text are still told
    // apart.
    Kategorien(GlobaleDaten::DB()).Umbenennen(l->Zelle(zeile, 1), wert);
}

void KategorienContainer::KategorienEinfuegen_Action(qint64 n)
{
    EinfuegeKategorie(n);
}

void KategorienContainer::KategorienEinfuegen_Open(qint64 n)
{
    DialogHilfsroutinen::SetzeBevelDarkButton(KategorienEinfuegen(n));
}

void KategorienContainer::KategorienLoeschen_Action(qint64 n)
{
    LoescheKategorie(n);
}

void KategorienContainer::KategorienLoeschen_Open(qint64 n)
{
    DialogHilfsroutinen::SetzeBevelDarkButton(KategorienLoeschen(n));
}

// ---- The tree --------------------------------------------------------------------------------

QString KategorienContainer::GewaehlteNummer(qint64 ebene) const
{
    // An empty result stands for a level outside 1 to 5 as well as for no selection. Inserting
    // below level 1 and deleting then do nothing, while ErstelleKategorienListe falls back to the
    // root.
    if (ebene < 1 || ebene > 5)
        return {};
    const ListBox *l = Kategorie(ebene);
    const int z = l->AuswahlIndex();
    return z < 0 ? QString() : l->Zelle(z, 1);
}

// Refills one level from the database and, through the selection it makes, all levels below it.
// Levels outside 1 to 5 are ignored, so callers may pass n + 1 unchecked.
void KategorienContainer::ErstelleKategorienListe(qint64 ebene)
{
    if (ebene < 1 || ebene > 5)
        return;
    QString mother = Kategorien::Wurzel();
    if (ebene > 1) {
        const QString oben = GewaehlteNummer(ebene - 1);
        if (!oben.isEmpty())
            mother = oben;
    }
    ListBox *l = Kategorie(ebene);
    std::vector<ListBoxZeile> zeilen;
    // With no open database the list is still filled, with no rows, so that old entries disappear
    // from this level and the ones below.
    if (GlobaleDaten::OffeneDatenbank() && GlobaleDaten::OffeneDatenbank()->IsOpen()) {
        for (const Kategorien::Kategorie &k : Kategorien(GlobaleDaten::DB()).Ebene(ebene, mother))
            zeilen.emplace_back(QStringList {k.wert, k.nummer});
    }
    // The selection lost with the old rows cascades nothing: the first row's selection below
    // fills the levels underneath once.
    m_fuellt[std::size_t(ebene)] = true;
    l->Fuelle(std::move(zeilen));
    m_fuellt[std::size_t(ebene)] = false;
    l->SetzeSpaltenArt(0, ListBoxModell::Editierbar);
    // An empty list has no row to select, so the cascade is continued by hand. If level 2 comes up
    // empty, Kategorie_Change(2) refills level 3, and so on, and no level keeps children of a
    // category that is no longer shown.
    if (l->ZeilenAnzahl() > 0)
        l->SetzeAuswahlIndex(0);
    else
        Kategorie_Change(ebene);
    // This call also sets the insert button, which depends on the level above. Selecting a row on
    // level 2 refills level 3, and it is here that inserting on level 3 becomes possible.
    DimKategorien(ebene);
}

void KategorienContainer::DimKategorien(qint64 ebene)
{
    if (ebene < 1 || ebene > 5)
        return;
    KategorienLoeschen(ebene)->setEnabled(Kategorie(ebene)->AuswahlIndex() >= 0);
    // Level 1 is left out because its parent is the root, which needs no selection.
    if (ebene > 1)
        KategorienEinfuegen(ebene)->setEnabled(Kategorie(ebene - 1)->AuswahlIndex() >= 0);
    for (BevelButton *b : {KategorienEinfuegen(ebene), KategorienLoeschen(ebene)})
        DialogHilfsroutinen::SetzeBevelDarkButton(b);
}

void KategorienContainer::EinfuegeKategorie(qint64 ebene)
{
    QString mother = Kategorien::Wurzel();
    if (ebene > 1) {
        // Below level 1 a new category needs a selected parent; without one nothing is written.
        mother = GewaehlteNummer(ebene - 1);
        if (mother.isEmpty())
            return;
    }
    // The number of the row selected on this level goes along as well; it is empty when the level
    // has no rows yet.
    Kategorien(GlobaleDaten::DB())
        .Einfuegen(ebene, mother, GewaehlteNummer(ebene), ResNeuEintrag());
    // The rebuild selects the first row, so the new one has to be marked afterwards.
    ErstelleKategorienListe(ebene);
    MarkiereNeuKategorie(ebene);
}

// Finds the new row by its text, and the last match wins: with the rows A, New, B, New it selects
// row 3. Nothing happens when no row matches.
void KategorienContainer::MarkiereNeuKategorie(qint64 ebene)
{
    ListBox *l = Kategorie(ebene);
    int letzte = -1;
    for (int z = 0; z < l->ZeilenAnzahl(); ++z)
        if (l->Zelle(z, 0) == ResNeuEintrag())
            letzte = z;
    // A row that is already selected is not selected again, which spares another refill of the
    // levels below.
    if (letzte >= 0 && letzte != l->AuswahlIndex())
        l->SetzeAuswahlIndex(letzte);
}

void KategorienContainer::LoescheKategorie(qint64 ebene)
{
    const QString nummer = GewaehlteNummer(ebene);
    if (nummer.isEmpty())
        return;
    // A refused deletion leaves the list and its selection untouched. After a successful one the
    // rebuild selects the first row and so replaces the children of the deleted category below.
    if (!Kategorien(GlobaleDaten::DB()).Loesche(nummer)) {
        Hooks::Message(ResKategorieVorhanden());
        return;
    }
    ErstelleKategorienListe(ebene);
}
