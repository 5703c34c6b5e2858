/*
 * Shows the options of a PDF output and turns the controls into Optionen::PdfWerte. The
 * constructor builds the form, fills the popups and restores the choices of the last use, so a
 * caller can still disable the borders before showing the dialog. OK reads the controls into
 * m_werte through SpeichereWerte, and GetWerte hands that copy out. Unlike DruckCUPS, it neither
 * proposes measures nor checks them while the user types.
 */
#include "gui/output/DruckPDF.h"

#include "core/prefs/Resourcen.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/FormZeile.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

using namespace Formular;
using Z = Formular::Zeile;

// clang-format off
const Formular::Element form[] = {
    Z("PapierformatText", Art::Label, 20, 20, 90, 18, 0).KeinStopp()
        .Text(DruckPDF::ResPapierformatDP),
    Z("Papierformat", Art::PopupMenu, 109, 20, 186, 20, 1),
    Z("AusrichtungText", Art::Label, 20, 50, 90, 18, 2).KeinStopp()
        .Text(DruckPDF::ResAusrichtungDP),
    Z("Ausrichtung", Art::PopupMenu, 109, 50, 186, 20, 3),
    Z("SchriftArtText", Art::Label, 20, 80, 90, 18, 4).KeinStopp()
        .Text(Resourcen::ResSchriftartDP),
    Z("SchriftArt", Art::PopupMenu, 109, 80, 186, 20, 5),
    Z("SchriftGroesseText", Art::Label, 20, 110, 90, 18, 6).KeinStopp()
        .Text(DruckPDF::ResGroesseDP),
    Z("SchriftGroesse", Art::PopupMenu, 109, 110, 89, 20, 7),
    Z("BlattRandText", Art::Label, 20, 140, 90, 18, 8).KeinStopp().Text(DruckPDF::ResRandDP),
    Z("BlattRand", Art::TextFeld, 109, 138, 50, 22, 9).Feld(250),
    Z("BlattRandEinheit", Art::Label, 165, 140, 40, 18, 10).KeinStopp().Text(Resourcen::ResPixel),
    Z("BlattLinksText", Art::Label, 20, 170, 90, 18, 11).KeinStopp().Text(DruckPDF::ResLinksDP),
    Z("BlattLinks", Art::TextFeld, 109, 168, 50, 22, 12).Feld(250),
    Z("BlattLinksEinheit", Art::Label, 165, 170, 40, 18, 13).KeinStopp()
        .Text(Resourcen::ResPixel),
    Z("Abbrechen", Art::PushButton, 92, 216, 90, 20, 14).Text(Resourcen::ResAbbrechen),
    Z("OK", Art::PushButton, 217, 216, 78, 20, 15).Text(Resourcen::ResOK),
};
// clang-format on

} // namespace

// Baue comes first because the accessors search the built form, and Event_Open last because it
// restores rows that must exist by then.
DruckPDF::DruckPDF(QWidget *parent)
    : DruckOptionen(ResFensterTitel(), QSize(315, 256), QStringLiteral("WertePDF"), parent)
{
    Baue(form);
    Fuelle(Papierformat(), Optionen::Zeilen(ResPapierformate()));
    Fuelle(Ausrichtung(), Optionen::Zeilen(ResAusrichtungen()));
    // The font rows are there before the stored values are restored.
    Fuelle(SchriftArt(), Optionen::PdfSchriften());
    Event_Open();
}

DruckPDF::~DruckPDF() = default;

PopupMenu *DruckPDF::Papierformat() const
{
    return Hole<PopupMenu>("Papierformat");
}

PopupMenu *DruckPDF::Ausrichtung() const
{
    return Hole<PopupMenu>("Ausrichtung");
}

PopupMenu *DruckPDF::SchriftArt() const
{
    return Hole<PopupMenu>("SchriftArt");
}

PopupMenu *DruckPDF::SchriftGroesse() const
{
    return Hole<PopupMenu>("SchriftGroesse");
}

QLineEdit *DruckPDF::BlattRand() const
{
    return Hole<QLineEdit>("BlattRand");
}

QLineEdit *DruckPDF::BlattLinks() const
{
    return Hole<QLineEdit>("BlattLinks");
}

void DruckPDF::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this, OK(), Abbrechen());
    // The last argument is the row used when none is stored. Rows count from 0, so 1 is DIN A4 and
    // 0 is portrait in the untranslated lists.
    Wiederherstellen(Papierformat(), 1, 1);
    Wiederherstellen(Ausrichtung(), 2, 0);
    Wiederherstellen(SchriftArt(), 3, 1);
    // The sizes have to be filled in before row 4 is restored, because the stored row is looked up
    // together with the number of rows.
    Fuelle(SchriftGroesse(), Optionen::PdfGroessen());
    Wiederherstellen(SchriftGroesse(), 4, 1);
    // With nothing stored, the borders stay as the form made them; SpeichereWerte then gives
    // Randmass the standard measure to go with the text.
    Wiederherstellen(BlattRand(), 5);
    Wiederherstellen(BlattLinks(), 6);
}

// The numbers must pair with those in Event_Open, otherwise a choice comes back in another
// control.
void DruckPDF::Event_Close()
{
    Merke(Papierformat(), 1);
    Merke(Ausrichtung(), 2);
    Merke(SchriftArt(), 3);
    Merke(SchriftGroesse(), 4);
    Merke(BlattRand(), 5);
    Merke(BlattLinks(), 6);
}

// Labels and units are disabled along with the fields, hence the lookup as QWidget. A disabled
// field keeps its text, so SpeichereWerte still reads it and Event_Close still stores it.
void DruckPDF::DisableBorder()
{
    for (const char *n : {"BlattRandText", "BlattRand", "BlattRandEinheit", "BlattLinksText",
                          "BlattLinks", "BlattLinksEinheit"})
        Hole<QWidget>(n)->setEnabled(false);
}

// Writes to werte after a cancel too, when m_werte has not been filled from the controls, so the
// result must be checked first.
bool DruckPDF::GetWerte(Optionen::PdfWerte &werte) const
{
    werte = m_werte;
    return OKGedrueckt();
}

void DruckPDF::SpeichereWerte()
{
    // Paper and orientation go by row number because their texts are translated. Font and size are
    // taken from the text of the row itself.
    m_werte.papier = Optionen::PdfPapier(Papierformat()->Index());
    m_werte.ausrichtung = Optionen::PdfAusrichtung(Ausrichtung()->Index());
    m_werte.schrift = SchriftArt()->Text();
    m_werte.groesse = Optionen::Ganzzahl(SchriftGroesse()->Text());
    // The standard measures go in unscaled, while DruckCUPS multiplies them by the factor of the
    // resolution.
    m_werte.rand = Optionen::Randmass(BlattRand()->text(), Optionen::StandardRand);
    m_werte.links = Optionen::Randmass(BlattLinks()->text(), Optionen::StandardLinks);
}

QString DruckPDF::ResFensterTitel()
{
    return QCoreApplication::translate("DruckPDF", "Export to PDF", "ResFensterTitel");
}

QString DruckPDF::ResPapierformatDP()
{
    return QCoreApplication::translate("DruckPDF", "Paper size:", "ResPapierformatDP");
}

// Translations must keep the five rows in this order: PdfPapier, the default row 1 and the stored
// window value go by number. A size inserted before DIN A4 would silently shift all three.
QString DruckPDF::ResPapierformate()
{
    return QCoreApplication::translate("DruckPDF", "DIN A3\rDIN A4\rDIN A5\rLetter\rLegal",
                                       "ResPapierformate");
}

QString DruckPDF::ResAusrichtungDP()
{
    return QCoreApplication::translate("DruckPDF", "Orientation:", "ResAusrichtungDP");
}

// The order is fixed here too, since PdfAusrichtung receives only the row number.
QString DruckPDF::ResAusrichtungen()
{
    return QCoreApplication::translate("DruckPDF", "Portrait\rLandscape", "ResAusrichtungen");
}

QString DruckPDF::ResGroesseDP()
{
    return QCoreApplication::translate("DruckPDF", "Size:", "ResGroesseDP");
}

QString DruckPDF::ResRandDP()
{
    return QCoreApplication::translate("DruckPDF", "Border:", "ResRandDP");
}

QString DruckPDF::ResLinksDP()
{
    return QCoreApplication::translate("DruckPDF", "Left border:", "ResLinksDP");
}
