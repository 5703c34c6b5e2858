/*
 * Sends the data sheets of chosen models to an output run. For a list, the user's answer decides
 * between all rows and the selected ones, and those rows yield the model IDs; the other entry
 * point passes its one ID directly. Both ways end in Drucke, which reads the field table, starts
 * the run, writes the sheets and afterwards reports what was left out.
 */
#include "gui/output/SteckbriefDrucken.h"

#include "core/output/Steckbrief.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/rescue/SchreibschutzLuecken.h"
#include "framework/Hooks.h"
#include "gui/output/AusgabeLauf.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/ListBox.h"
#include "gui/ui/ListBoxListe.h"

#include <QCoreApplication>

namespace Steckbrief {

namespace {

// ganz: the sheet is of the whole list.
void Drucke(QWidget *parent, const QStringList &ids, bool ganz)
{
    // Read before any dialog: with nothing marked the sheet would hold frames only.
    gb::Datenbank &db = GlobaleDaten::DB();
    const FeldTabelle felder = LeseFelder(db);
    if (felder.Leer()) {
        Hooks::Message(ResKeineFelder());
        return;
    }
    std::unique_ptr<AusgabeLauf> lauf = AusgabeLauf::Starte(parent, Resourcen::ResSteckbrief());
    if (!lauf)
        return;
    // Both are handed to the writing by pointer and reported only after Beende.
    QStringList ausgelassen;
    Schreibschutz::AusDateien ausDateien;
    DruckeDokument(db, *lauf, felder, ids, &ausgelassen, &ausDateien);
    lauf->Beende();
    Schreibschutz::MeldeAusgelassen(ausgelassen, ids, ganz, ausDateien);
}

} // namespace

int TesteMarkiert(ListBox *liste)
{
    if (!liste || liste->AuswahlAnzahl() < 1)
        return 2;
    // The cast relies on the dialog's values being those the caller tests: 2 for the whole list, 1
    // for the selection, below 1 for cancel.
    return int(DialogHilfsroutinen::HazardCaution(ResExportMeldung(), QString(),
                                                  ResGesamteListe(), ResMarkierteEintraege(),
                                                  Resourcen::ResAbbrechen()));
}

void DruckeSteckbrief(ListBox *liste)
{
    if (!liste)
        return;
    const int wahl = TesteMarkiert(liste);
    if (wahl < 1)
        return;
    QStringList ids;
    // Columns count from 0, so this index is one past the last column: with 10 columns the ID is
    // read from cell 10, after the cells 0 to 9.
    const int spalte = liste->SpaltenAnzahl();
    for (int z = 0; z < liste->ZeilenAnzahl(); ++z)
        if (wahl == 2 || liste->Ausgewaehlt(z))
            ids << liste->Zelle(z, spalte);
    Drucke(liste->window(), ids, wahl == 2);
}

void DruckeSteckbrief(QWidget *parent, const QString &modellID)
{
    Drucke(parent, {modellID}, false);
}

QString ResExportMeldung()
{
    return QCoreApplication::translate("Steckbrief", "What do you want to export?",
                                       "ResExportMeldung");
}

QString ResGesamteListe()
{
    return QCoreApplication::translate("Steckbrief", "Whole list", "ResGesamteListe");
}

QString ResMarkierteEintraege()
{
    return QCoreApplication::translate("Steckbrief", "Selected entries",
                                       "ResMarkierteEintraege");
}

} // namespace Steckbrief
