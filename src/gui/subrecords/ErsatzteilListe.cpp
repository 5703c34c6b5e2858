/*
 * Offers the spare parts already used as a sortable pick list and hands the chosen row back as
 * texts. ErstelleListe puts seven values into each row, and GetWerte reads them back by the same
 * positions, so the two orders have to be changed together. ErsatzteilSpalten sets up alignment
 * and sorting on a given list box, apart from the dialog itself.
 */
#include "gui/subrecords/ErsatzteilListe.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/subrecords/ErsatzteilSatz.h"
#include "core/subrecords/HistorieSatz.h"
#include "framework/Debug.h"
#include "gui/ui/FormZeile.h"

#include <QCoreApplication>

namespace {

using namespace Formular;
using Z = Formular::Zeile;

// clang-format off
const Formular::Element form[] = {
    Z("Hauptliste", Art::ListBox, 20, 20, 700, 260, 0).Kanten(LTRB).Liste(6).KeinStopp()
        .Text(Resourcen::ResErsatzteileListe)
        .Ev("CompareRows CellBackgroundPaint Change DoubleClick"),
    Z("OK", Art::PushButton, 640, 300, 80, 20, 1).Kanten(RB).Text(Resourcen::ResEinfuegen)
        .Aus().Ev("Action"),
    Z("Abbrechen", Art::PushButton, 530, 300, 90, 20, 2).Kanten(RB)
        .Text(Resourcen::ResAbbrechen).Ev("Action"),
};
// clang-format on

bool ersatzteilSortierung(const ListBoxZeile &z, int spalte, ListBoxSchluessel &s)
{
    // False leaves the comparison to the list's text order. The size check protects at(): a row
    // with four cells has no index 4, so sorting by price falls back to text for it.
    if ((spalte != 2 && spalte != 4) || z.zellen.size() <= spalte)
        return false;
    s.zahl = true;
    // Texts would sort "10" before "9"; a numeric key puts 9 first.
    s.wert = spalte == 2 ? HistorieSatz::ArtikelNummerSchluessel(z.zellen.at(spalte))
                         : HistorieSatz::PreisSchluessel(z.zellen.at(spalte));
    return true;
}

} // namespace

void ErsatzteilSpalten(ListBox *liste)
{
    liste->SetzeSpaltenAusrichtung(2, Qt::AlignLeft | Qt::AlignVCenter);
    liste->SetzeSpaltenAusrichtung(3, Qt::AlignRight | Qt::AlignVCenter);
    liste->SetzeSpaltenAusrichtung(4, Qt::AlignRight | Qt::AlignVCenter);
    liste->SetzeSpaltenAusrichtung(5, Qt::AlignLeft | Qt::AlignVCenter);
    liste->CompareRows = ersatzteilSortierung;
}

ErsatzteilListe::ErsatzteilListe(QWidget *parent)
    : AuswahlListe(QStringLiteral("ErsatzteilListe"), form, parent)
{
    setWindowTitle(ResFensterTitel());
    ErsatzteilSpalten(Hauptliste());
    // Called last and from this class: while the AuswahlListe constructor runs, a virtual call
    // would not yet reach this class's ErstelleListe.
    Oeffne();
}

void ErsatzteilListe::ErstelleListe()
{
    std::vector<ListBoxZeile> zeilen;
    if (GlobaleDaten::OffeneDatenbank()) {
        try {
            for (ErsatzteilSatz::BenutzterTeil &t :
                 ErsatzteilSatz(GlobaleDaten::DB()).BenutzteTeile())
                zeilen.emplace_back(QStringList {t.art, t.hersteller, t.artikelNummer, t.anzahl,
                                                 t.preis, t.textfeld, t.textStyled});
        } catch (const gb::DBFehler &f) {
            // A failed query is only logged. The dialog still opens, with the rows collected up to
            // then.
            Debug::SchreibeDebug(QStringLiteral("ErsatzteilListe: ") + f.message());
        }
    }
    Fuelle(std::move(zeilen));
}

bool ErsatzteilListe::GetWerte(QString &art, QString &hersteller, QString &artikelNummer,
                               QString &anzahl, QString &preis, QString &textfeld,
                               QString &textStyled) const
{
    const QStringList z = Gewaehlt();
    // value() gives an empty string for a missing index, so an empty selection needs no check of
    // its own. The arguments are overwritten even when the result is false, so callers have to
    // test it before using them.
    art = z.value(0);
    hersteller = z.value(1);
    artikelNummer = z.value(2);
    anzahl = z.value(3);
    preis = z.value(4);
    textfeld = z.value(5);
    textStyled = z.value(6);
    return OKGedrueckt();
}

QString ErsatzteilListe::ResFensterTitel()
{
    return QCoreApplication::translate("ErsatzteilListe", "Used spare parts", "ResFensterTitel");
}
