/*
 * Keeps the field rows twice, in m_listen and in the list box, with row i of one matching row i of
 * the other, so an index from the list serves for the vector as it is. Lade fills both from the
 * database. Ticks travel from the list into the vector, and the arrow buttons swap two
 * neighbouring rows in both. The Dirty flag decides whether TrageEin hands the rows over when the
 * page is stored.
 */
#include "gui/prefswindow/VoreinMenueListen.h"

#include "core/opening/VoreinSpeichern.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "gui/base/Bilder.h"
#include "gui/ui/DialogHilfsroutinen.h"

#include <QPainter>

namespace {

// The order numbers as the hidden column holds them: at least three digits.
QString nummer(qint64 n)
{
    // The width is a minimum: 7 gives "007", 42 gives "042", and 1234 stays "1234".
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace

void VoreinMenueListen::Baue()
{
    // A click on an arrow leaves the keyboard focus where it was.
    for (BevelButton *b : {HochButton(), TiefButton()})
        b->setFocusPolicy(Qt::NoFocus);
    ListBox *l = AusgabeListe();
    l->SetzeMehrfachAuswahl(false);
    // Column 0 holds the name. The tick columns are 1 for the main list, 2 for the data sheet and
    // 3 for the HTML export; Lade changes column 1 back to a plain cell for single rows.
    l->SetzeSpaltenArt(1, ListBoxModell::Haken);
    l->SetzeSpaltenArt(2, ListBoxModell::Haken);
    l->SetzeSpaltenArt(3, ListBoxModell::Haken);
    l->SetzeWechselFarbe(true);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void VoreinMenueListen::Binde()
{
    ListBox *l = AusgabeListe();
    l->Change = [this] {
        DimListAus();
        Dirty = true;
    };
    l->CellAction = [this](int zeile, int spalte) {
        // zeile indexes m_listen directly, so a row outside the vector has to end here.
        if (zeile < 0 || zeile >= int(m_listen.size()))
            return;
        VoreinListen::Zeile &z = m_listen[size_t(zeile)];
        const bool an = AusgabeListe()->Haken(zeile, spalte);
        // For a field that cannot be a column of the main list, a tick in column 1 matches no
        // branch and leaves the row as it was.
        if (spalte == 1 && z.inModellListe)
            z.modellListe = an;
        else if (spalte == 2)
            z.steckbrief = an;
        else if (spalte == 3)
            z.exportHTML = an;
        Dirty = true;
    };
    l->CellBackgroundPaint = [](QPainter &g, int zeile, int, const QRect &r) {
        DialogHilfsroutinen::SchreibeListenHintergrund(g, r, zeile);
        return false;
    };
    HochButton()->Action = [this] { HochButton_Action(); };
    TiefButton()->Action = [this] { TiefButton_Action(); };
}

void VoreinMenueListen::Lade()
{
    m_listen = VoreinSpeichern::LadeListen(GlobaleDaten::DB());
    ListBox *l = AusgabeListe();
    std::vector<ListBoxZeile> zeilen;
    zeilen.reserve(m_listen.size());
    for (const VoreinListen::Zeile &z : m_listen) {
        // Nine cells per row: 0 is the name, 1 to 3 and 6 carry ticks and so have empty texts, 4
        // and 5 are the padded numbers, 7 and 8 the field names. Verschiebe writes the same
        // columns, so a new layout has to be made in both places.
        ListBoxZeile r({z.Name(), QString(), QString(), QString(), nummer(z.nummer),
                        nummer(z.bereich), QString(), z.feldDeutsch, z.feldEnglisch});
        auto &extra = r.Extras();
        // Only fields that can be a column of the main list get a List box.
        if (z.inModellListe)
            extra.haken.insert(1, z.modellListe);
        else
            extra.zellArt.insert(1, ListBoxModell::Normal);
        extra.haken.insert(2, z.steckbrief);
        extra.haken.insert(3, z.exportHTML);
        extra.haken.insert(6, z.inModellListe);
        zeilen.push_back(std::move(r));
    }
    l->Fuelle(std::move(zeilen));
    l->SetzeAuswahlIndex(-1);
    // Cleared after the filling and the selection, because the list's Change handler sets the
    // flag.
    Dirty = false;
    DimListAus();
    DialogHilfsroutinen::SetzeBevelDarkIcon(HochButton(), Bilder::HochpfeilDark());
    DialogHilfsroutinen::SetzeBevelDarkIcon(TiefButton(), Bilder::TiefpfeilDark());
}

void VoreinMenueListen::TrageEin(VoreinSpeichern::Auftrag &a) const
{
    if (Dirty)
        a.listen = ListenZeilen();
}

std::vector<VoreinListen::Zeile> VoreinMenueListen::ListenZeilen() const
{
    // The boxes as the list shows them, however they were set.
    std::vector<VoreinListen::Zeile> z = m_listen;
    const ListBox *l = AusgabeListe();
    // Stops at the shorter of the two; a row the list does not have keeps its values from
    // m_listen.
    for (int i = 0; i < int(z.size()) && i < l->ZeilenAnzahl(); ++i) {
        // A field without a box in this column gets false, whatever the list answers for the cell.
        z[size_t(i)].modellListe = z[size_t(i)].inModellListe && l->Haken(i, 1);
        z[size_t(i)].steckbrief = l->Haken(i, 2);
        z[size_t(i)].exportHTML = l->Haken(i, 3);
    }
    return z;
}

void VoreinMenueListen::DimListAus()
{
    const int i = AusgabeListe()->AuswahlIndex();
    HochButton()->setEnabled(VoreinListen::KannHoch(m_listen, i));
    TiefButton()->setEnabled(VoreinListen::KannTief(m_listen, i));
}

void VoreinMenueListen::HochButton_Action()
{
    Verschiebe(-1);
}

void VoreinMenueListen::TiefButton_Action()
{
    Verschiebe(1);
}

void VoreinMenueListen::Verschiebe(int nach)
{
    ListBox *l = AusgabeListe();
    const int i = l->AuswahlIndex();
    // Asked again here, before i is used as an index, since without a selection it is no row at
    // all.
    const bool erlaubt = nach < 0 ? VoreinListen::KannHoch(m_listen, i)
                                  : VoreinListen::KannTief(m_listen, i);
    if (!erlaubt)
        return;
    // The ticks have to be read back before the swap: the loop below writes m_listen over both
    // rows, and a tick known to the list alone would be lost.
    m_listen = ListenZeilen();
    const int j = i + nach;
    // With row 4 selected and nach -1, j is 3: rows 4 and 3 are exchanged in the vector, and then
    // both are rewritten in the list.
    const int neu = VoreinListen::Tausche(m_listen, i, j);
    // The two rows change places with everything they show.
    for (int z : {i, j}) {
        const VoreinListen::Zeile &r = m_listen[size_t(z)];
        l->SetzeZelle(z, 0, r.Name());
        if (r.inModellListe) {
            // The kind of cell moves with the row; otherwise the box of the row that stood here
            // before would remain.
            l->SetzeZellArt(z, 1, ListBoxModell::Haken);
            l->SetzeHaken(z, 1, r.modellListe);
        } else {
            l->SetzeZellArt(z, 1, ListBoxModell::Normal);
        }
        l->SetzeHaken(z, 2, r.steckbrief);
        l->SetzeHaken(z, 3, r.exportHTML);
        l->SetzeZelle(z, 4, nummer(r.nummer));
        l->SetzeZelle(z, 5, nummer(r.bereich));
        l->SetzeHaken(z, 6, r.inModellListe);
        l->SetzeZelle(z, 7, r.feldDeutsch);
        l->SetzeZelle(z, 8, r.feldEnglisch);
    }
    l->SetzeAuswahlIndex(neu);
    Dirty = true;
    // The row has a new position, so what the arrows allow may have changed.
    DimListAus();
}
