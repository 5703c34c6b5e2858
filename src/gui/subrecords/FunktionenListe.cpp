/*
 * Fills a pick dialog with one row per model from the open database and hands back the ID of the
 * row chosen. The constructor opens the window, but its rows wait for SetzeWerte, which stores the
 * ID to leave out and then builds the list. GetWerte is meant for after the dialog has ended,
 * since it depends on how it was closed.
 */
#include "gui/subrecords/FunktionenListe.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/subrecords/FunktionenListeDaten.h"
#include "framework/Debug.h"
#include "gui/ui/FormZeile.h"

#include <QCoreApplication>

namespace {

using namespace Formular;
using Z = Formular::Zeile;

const QString Key = QStringLiteral("FunktionenListe");

// clang-format off
const Formular::Element form[] = {
    Z("Hauptliste", Art::ListBox, 20, 20, 700, 260, 0).Kanten(LTRB).Liste(5).KeinStopp()
        .Text(FunktionenListe::ResHauptListe).Ev("CellBackgroundPaint Change DoubleClick"),
    Z("OK", Art::PushButton, 640, 300, 80, 20, 1).Kanten(RB).Text(Resourcen::ResEinfuegen)
        .Aus().Ev("Action"),
    Z("Abbrechen", Art::PushButton, 530, 300, 90, 20, 2).Kanten(RB)
        .Text(Resourcen::ResAbbrechen).Ev("Action"),
};
// clang-format on

} // namespace

FunktionenListe::FunktionenListe(QWidget *parent)
    : AuswahlListe(Key, form, parent)
{
    setWindowTitle(ResFensterTitel());
    Oeffne();
}

void FunktionenListe::SetzeWerte(const QString &altID)
{
    // Both members must be set before ErstelleListe runs: it returns at once while m_gesetzt is
    // false, and it passes m_altID to the query.
    m_altID = altID;
    m_gesetzt = true;
    ErstelleListe();
    DimOK();
}

void FunktionenListe::ErstelleListe()
{
    // Built once the model being edited is known.
    if (!m_gesetzt)
        return;
    // Rows are gathered here first, so without an open database the list is filled with none.
    std::vector<ListBoxZeile> zeilen;
    if (GlobaleDaten::OffeneDatenbank()) {
        try {
            for (const FunktionenListeDaten::Zeile &z :
                 FunktionenListeDaten::Zeilen(GlobaleDaten::DB(), m_altID))
                zeilen.emplace_back(QStringList {z.baureihe, z.betriebsNr, z.hersteller,
                                                 z.artikelNummer, z.text, z.id});
        } catch (const gb::DBFehler &f) {
            // The list stays empty and only Cancel ends the dialog.
            Debug::SchreibeDebug(QStringLiteral("FunktionenListe: ") + f.message());
        }
        if (Voreinstellungen *vor = GlobaleDaten::VorEin)
            Hauptliste()->SetzeSchrift(vor->GetSchriftArtBildschirm(),
                                       int(vor->GetSchriftGroesseBildschirm()));
    }
    Hauptliste()->Fuelle(std::move(zeilen));
}

bool FunktionenListe::GetWerte(QString &uniqueID) const
{
    // Index 5 is the sixth cell, which ErstelleListe fills with the ID behind the five titled
    // columns. A change to the column order there has to be followed here.
    uniqueID = OKGedrueckt() ? Gewaehlt().value(5) : QString();
    return OKGedrueckt();
}

QString FunktionenListe::ResFensterTitel()
{
    return QCoreApplication::translate("FunktionenListe", "Models with digital functions",
                                       "ResFensterTitel");
}

QString FunktionenListe::ResHauptListe()
{
    // Five titles separated by tabs, one for each column declared with Liste(5) in the form table;
    // the ID cell has no title.
    return QCoreApplication::translate("FunktionenListe", "Class\tNumber\tMaker\tItem Number\tText",
                                       "ResHauptListe");
}
