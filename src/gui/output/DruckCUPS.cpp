/*
 * Shows the options of a CUPS print and turns the controls into Optionen::CupsWerte. The
 * constructor builds the controls from a table, fills the popups and restores the last choices.
 * From then on a change of paper or resolution overwrites the four measures with a proposal, and a
 * change of width or height decides whether OK is enabled. OK reads the controls into m_werte and
 * writes the two commands through DruckBefehle, while the window values named WerteCUPS are kept
 * on cancelling too.
 */
#include "gui/output/DruckCUPS.h"

#include "core/output/Drucken.h"
#include "core/prefs/DruckBefehle.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Hooks.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/FormZeile.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"

#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>

namespace {

using namespace Formular;
using Z = Formular::Zeile;

// clang-format off
const Formular::Element form[] = {
    Z("PapierformatText", Art::Label, 20, 20, 90, 18, 0).KeinStopp()
        .Text(DruckCUPS::ResPapierformatDP),
    Z("Papierformat", Art::PopupMenu, 115, 20, 150, 20, 1).Ev("Change"),
    Z("DruckAufloesungText", Art::Label, 20, 50, 90, 18, 2).KeinStopp()
        .Text(DruckCUPS::ResAufloesungDP),
    Z("DruckAufloesung", Art::PopupMenu, 115, 50, 150, 20, 3).Ev("Change"),
    Z("Detailbox", Art::GroupBox, 20, 80, 319, 87, 4).KeinStopp().Text(DruckCUPS::ResDetailsDP),
    Z("RandText", Art::Label, 30, 105, 60, 18, 0).In("Detailbox").KeinStopp()
        .Text(DruckCUPS::ResRandDP),
    Z("Rand", Art::TextFeld, 92, 103, 50, 22, 1).In("Detailbox").Feld(250),
    Z("PixelText", Art::Label, 146, 105, 38, 18, 2).In("Detailbox").KeinStopp().Index(0)
        .Text(Resourcen::ResPixel),
    Z("BreiteText", Art::Label, 186, 105, 50, 18, 3).In("Detailbox").KeinStopp()
        .Text(DruckCUPS::ResBreiteDP),
    Z("Breite", Art::TextFeld, 238, 103, 50, 22, 4).In("Detailbox").Feld(250),
    Z("PixelText", Art::Label, 292, 105, 38, 18, 5).In("Detailbox").KeinStopp().Index(2)
        .Text(Resourcen::ResPixel),
    Z("LinksText", Art::Label, 30, 135, 60, 18, 6).In("Detailbox").KeinStopp()
        .Text(DruckCUPS::ResLinksDP),
    Z("Links", Art::TextFeld, 92, 133, 50, 22, 7).In("Detailbox").Feld(250),
    Z("PixelText", Art::Label, 146, 135, 38, 18, 8).In("Detailbox").KeinStopp().Index(1)
        .Text(Resourcen::ResPixel),
    Z("HoeheText", Art::Label, 186, 135, 50, 18, 9).In("Detailbox").KeinStopp()
        .Text(DruckCUPS::ResHoeheDP),
    Z("Hoehe", Art::TextFeld, 238, 133, 50, 22, 10).In("Detailbox").Feld(250),
    Z("PixelText", Art::Label, 292, 135, 38, 18, 11).In("Detailbox").KeinStopp().Index(3)
        .Text(Resourcen::ResPixel),
    Z("Detailbox1", Art::GroupBox, 20, 179, 319, 87, 5).KeinStopp()
        .Text(DruckCUPS::ResDruckParameterDP),
    Z("DruckParaText", Art::Label, 30, 206, 60, 18, 0).In("Detailbox1").KeinStopp()
        .Text(DruckCUPS::ResDruckenDP),
    Z("DruckPara", Art::TextFeld, 92, 204, 218, 22, 1).In("Detailbox1").Feld(250),
    Z("DruckParaStandard", Art::BevelButton, 314, 206, 18, 18, 2).In("Detailbox1").KeinStopp()
        .Groesse(11).Fest("S"),
    Z("LoeschParaText", Art::Label, 30, 236, 60, 18, 3).In("Detailbox1").KeinStopp()
        .Text(DruckCUPS::ResLoeschenDP),
    Z("LoeschPara", Art::TextFeld, 92, 234, 218, 22, 4).In("Detailbox1").Feld(250),
    Z("LoeschParaStandard", Art::BevelButton, 314, 236, 18, 18, 5).In("Detailbox1").KeinStopp()
        .Groesse(11).Fest("S"),
    Z("Abbrechen", Art::PushButton, 149, 297, 90, 20, 6).Text(Resourcen::ResAbbrechen),
    Z("OK", Art::PushButton, 259, 297, 80, 20, 7).Text(Resourcen::ResOK),
};
// clang-format on

} // namespace

// The steps depend on their order: the accessors need the built form, restoring a row needs the
// filled popups, and the size check has to be connected before Event_Open sets the fields.
DruckCUPS::DruckCUPS(QWidget *parent)
    : DruckOptionen(ResFensterTitel(), QSize(359, 337), QStringLiteral("WerteCUPS"), parent)
{
    Baue(form);
    Fuelle(Papierformat(), Optionen::Zeilen(ResPapierFormate()));
    Fuelle(DruckAufloesung(), Optionen::Zeilen(ResAufloesungen()));
    connect(DruckParaStandard(), &QAbstractButton::clicked, this,
            [this] { App::Geschuetzt([this] { DruckParaStandard_Action(); }); });
    connect(LoeschParaStandard(), &QAbstractButton::clicked, this,
            [this] { App::Geschuetzt([this] { LoeschParaStandard_Action(); }); });
    // QLineEdit sends textChanged for setText as well as for typing, so proposals and restored
    // numbers are checked like the user's own.
    for (QLineEdit *feld : {Breite(), Hoehe()})
        connect(feld, &QLineEdit::textChanged, this, [this] { PruefeGroesse(); });

    Event_Open();
    // A popup change makes the proposal; set after the stored rows are restored, so the
    // stored numbers are not overwritten at opening.
    Papierformat()->Change = [this] { SetDetail(); };
    DruckAufloesung()->Change = [this] { SetDetail(); };
}

DruckCUPS::~DruckCUPS() = default;

// This and the following accessors look their control up by its name in the form table, so a name
// changed there must be changed here too. None of them may be used before Baue.
PopupMenu *DruckCUPS::Papierformat() const
{
    return Hole<PopupMenu>("Papierformat");
}

PopupMenu *DruckCUPS::DruckAufloesung() const
{
    return Hole<PopupMenu>("DruckAufloesung");
}

QLineEdit *DruckCUPS::Rand() const
{
    return Hole<QLineEdit>("Rand");
}

QLineEdit *DruckCUPS::Breite() const
{
    return Hole<QLineEdit>("Breite");
}

QLineEdit *DruckCUPS::Links() const
{
    return Hole<QLineEdit>("Links");
}

QLineEdit *DruckCUPS::Hoehe() const
{
    return Hole<QLineEdit>("Hoehe");
}

QLineEdit *DruckCUPS::DruckPara() const
{
    return Hole<QLineEdit>("DruckPara");
}

QLineEdit *DruckCUPS::LoeschPara() const
{
    return Hole<QLineEdit>("LoeschPara");
}

BevelButton *DruckCUPS::DruckParaStandard() const
{
    return Hole<BevelButton>("DruckParaStandard");
}

BevelButton *DruckCUPS::LoeschParaStandard() const
{
    return Hole<BevelButton>("LoeschParaStandard");
}

void DruckCUPS::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this, OK(), Abbrechen());
    DialogHilfsroutinen::SetzeBevelDarkButton(DruckParaStandard());
    DialogHilfsroutinen::SetzeBevelDarkButton(LoeschParaStandard());
    // Row 0 is the fallback for both popups: DIN A4 and 150 dpi in the untranslated lists.
    Wiederherstellen(Papierformat(), 1, 0);
    Wiederherstellen(DruckAufloesung(), 2, 0);
    // The proposal must come between the rows and the numbers. It reads both rows, and a field
    // without a stored number keeps what it wrote: with only the width stored, left, border and
    // height stay as proposed.
    SetDetail();
    Wiederherstellen(Links(), 3);
    Wiederherstellen(Rand(), 4);
    Wiederherstellen(Breite(), 5);
    Wiederherstellen(Hoehe(), 6);
    // The commands come from DruckBefehle and not from the window values. Event_Close does not
    // keep them, so an edited command is lost on cancelling.
    const DruckBefehle::Werte befehle = DruckBefehle::Lese();
    DruckPara()->setText(befehle.drucken);
    LoeschPara()->setText(befehle.loeschen);
    // textChanged stays silent when a field is set to the text it already has, so this call makes
    // sure that OK matches the fields at opening.
    PruefeGroesse();
}

// The numbers must pair with those in Event_Open: 3 is the left margin and 4 the border, although
// the form shows the border first. The texts are kept as typed, so an unusable width left at a
// cancel can come back at the next opening and switch OK off again.
void DruckCUPS::Event_Close()
{
    Merke(Papierformat(), 1);
    Merke(DruckAufloesung(), 2);
    Merke(Links(), 3);
    Merke(Rand(), 4);
    Merke(Breite(), 5);
    Merke(Hoehe(), 6);
}

// Replaces all four measures, including numbers the user has typed, by the proposal for the two
// chosen rows.
void DruckCUPS::SetDetail()
{
    const Optionen::CupsVorschlag p
        = Optionen::Vorschlag(Papierformat()->Index(), DruckAufloesung()->Index());
    // The resolution enters m_werte here and not in SpeichereWerte, so whatever moves that popup
    // must also run SetDetail. A proposal without a resolution leaves the former value.
    if (p.aufloesung > 0)
        m_werte.aufloesung = p.aufloesung;
    Links()->setText(QString::number(p.links));
    Rand()->setText(QString::number(p.rand));
    Breite()->setText(QString::number(p.breite));
    Hoehe()->setText(QString::number(p.hoehe));
}

void DruckCUPS::PruefeGroesse()
{
    // Width and height are judged as a pair, so both fields get the same mark. While SetDetail
    // runs, the check also sees the new width beside the old height; setting the height then
    // settles it.
    const bool ok = Drucken::CupsGroesseOK(Optionen::Ganzzahl(Breite()->text()),
                                           Optionen::Ganzzahl(Hoehe()->text()));
    OK()->setEnabled(ok);
    DialogHilfsroutinen::SetzeTextFehler(Breite(), ok);
    DialogHilfsroutinen::SetzeTextFehler(Hoehe(), ok);
}

void DruckCUPS::SpeichereWerte()
{
    // An empty name for the row leaves the paper that m_werte already holds.
    const QString papier = Optionen::CupsPapier(Papierformat()->Index());
    if (!papier.isEmpty())
        m_werte.papier = papier;
    // Only the factor is wanted here, so row 0 is passed in place of the chosen paper. This relies
    // on the factor depending on the resolution alone.
    const Optionen::CupsVorschlag p = Optionen::Vorschlag(0, DruckAufloesung()->Index());
    if (p.faktor > 0)
        m_werte.faktor = p.faktor;
    m_werte.breite = Optionen::Ganzzahl(Breite()->text());
    m_werte.hoehe = Optionen::Ganzzahl(Hoehe()->text());
    // The margins count device pixels, so the standard measures grow with the resolution: with a
    // factor of 2, Randmass is given twice StandardLinks. The lower bound of 1 keeps a factor of 0
    // from turning the standard into 0.
    const qint64 faktor = std::max<qint64>(1, m_werte.faktor);
    m_werte.links = Optionen::Randmass(Links()->text(), Optionen::StandardLinks * faktor);
    m_werte.rand = Optionen::Randmass(Rand()->text(), Optionen::StandardRand * faktor);
    QString fehler;
    // A failed write is only reported. OK_Action goes on to keep the window values and accept the
    // dialog, so GetWerte still returns true.
    if (!DruckBefehle::Schreibe({DruckPara()->text(), LoeschPara()->text()}, fehler))
        Hooks::Message(fehler);
}

// Copies m_werte even when it returns false, so a caller must check the result before using werte.
// After a cancel only the resolution follows the controls.
bool DruckCUPS::GetWerte(Optionen::CupsWerte &werte) const
{
    werte = m_werte;
    return OKGedrueckt();
}

void DruckCUPS::OK_Action()
{
    if (OK()->isEnabled())
        DruckOptionen::OK_Action();
}

// Changes the field only; the command is written when OK runs SpeichereWerte.
void DruckCUPS::DruckParaStandard_Action()
{
    DruckPara()->setText(Optionen::StandardDruckBefehl());
}

void DruckCUPS::LoeschParaStandard_Action()
{
    LoeschPara()->setText(Optionen::StandardLoeschBefehl());
}

// Static because the constructor calls it for an argument of the base class, before the object
// exists.
QString DruckCUPS::ResFensterTitel()
{
    return QCoreApplication::translate("DruckCUPS", "Print", "ResFensterTitel");
}

// The form table takes the label texts as functions and not as strings, so these must stay static
// and without parameters.
QString DruckCUPS::ResPapierformatDP()
{
    return QCoreApplication::translate("DruckCUPS", "Paper size:", "ResPapierformatDP");
}

// The rows are separated by carriage returns. CupsPapier, Vorschlag and the stored window value go
// by the row number, so a translation must keep the count and order of the rows.
QString DruckCUPS::ResPapierFormate()
{
    return QCoreApplication::translate("DruckCUPS", "DIN A4\rLetter", "ResPapierFormate");
}

QString DruckCUPS::ResAufloesungDP()
{
    return QCoreApplication::translate("DruckCUPS", "Resolution:", "ResAufloesungDP");
}

// The order matters here as well: Vorschlag gets the row number and never sees the text.
QString DruckCUPS::ResAufloesungen()
{
    return QCoreApplication::translate("DruckCUPS", "150 dpi\r300 dpi\r600 dpi",
                                       "ResAufloesungen");
}

QString DruckCUPS::ResDetailsDP()
{
    return QCoreApplication::translate("DruckCUPS", "Details:", "ResDetailsDP");
}

// The last argument of translate is part of the key of a translation, so renaming it detaches the
// existing ones.
QString DruckCUPS::ResRandDP()
{
    return QCoreApplication::translate("DruckCUPS", "Border:", "ResRandDP");
}

QString DruckCUPS::ResBreiteDP()
{
    return QCoreApplication::translate("DruckCUPS", "Width:", "ResBreiteDP");
}

QString DruckCUPS::ResLinksDP()
{
    return QCoreApplication::translate("DruckCUPS", "Left:", "ResLinksDP");
}

QString DruckCUPS::ResHoeheDP()
{
    return QCoreApplication::translate("DruckCUPS", "Height:", "ResHoeheDP");
}

QString DruckCUPS::ResDruckParameterDP()
{
    return QCoreApplication::translate("DruckCUPS", "Parameter for Printing:",
                                       "ResDruckParameterDP");
}

QString DruckCUPS::ResDruckenDP()
{
    return QCoreApplication::translate("DruckCUPS", "Print:", "ResDruckenDP");
}

QString DruckCUPS::ResLoeschenDP()
{
    return QCoreApplication::translate("DruckCUPS", "Delete:", "ResLoeschenDP");
}
