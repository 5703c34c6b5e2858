/*
 * Asks for the distribution and stores the answer as a number from 1 to 5 in the settings. Frage
 * obtains the single instance, whose constructor builds the controls, fills the list and lets
 * LinuxDistribution_Open preselect a row. OK_Action turns the chosen row into the stored number.
 * The row order is shared by the list, by Vorauswahl and by the stored value, so it can be changed
 * only in all of them together.
 */
#include "gui/update/LinuxDistribution.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/HilfsroutinenUmgebung.h"
#include "gui/base/Schutz.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopupMenu.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace {

using Formular::Art;

// Like zeigen below, an empty function means the real thing: here the system's own description,
// there a modal exec. Each has to be set before Frage to have an effect.
LinuxDistribution::BeschreibungFn &beschreibung()
{
    static LinuxDistribution::BeschreibungFn fn;
    return fn;
}

LinuxDistribution::ZeigenFn &zeigen()
{
    static LinuxDistribution::ZeigenFn fn;
    return fn;
}

const Formular::Element Tabelle[] = {
    {.name = "Canvas1",
     .art = Art::Leinwand,
     .links = 20,
     .oben = 20,
     .breite = 32,
     .hoehe = 32,
     .tab = 0,
     .tabStopp = false},
    {.name = "Hinweistext",
     .art = Art::Label,
     .links = 73,
     .oben = 20,
     .breite = 420,
     .hoehe = 160,
     .tab = 1,
     .tabStopp = false,
     .text = &LinuxDistribution::ResHinweis},
    {.name = "OK",
     .art = Art::PushButton,
     .links = 413,
     .oben = 230,
     .breite = 80,
     .hoehe = 30,
     .tab = 6,
     .text = &Resourcen::ResOK},
    {.name = "LinuxDistribution",
     .art = Art::PopupMenu,
     .links = 383,
     .oben = 185,
     .breite = 110,
     .hoehe = 30,
     .tab = 7},
    {.name = "LinuxDistributionText",
     .art = Art::Label,
     .links = 268,
     .oben = 193,
     .breite = 103,
     .hoehe = 18,
     .tab = 8,
     .tabStopp = false,
     .text = &Resourcen::ResDistributionDP},
};

} // namespace

LinuxDistribution::LinuxDistribution(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("LinuxDistribution"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ResFenstertitel());
    setModal(true);
    setFixedSize(Groesse);
    // Needed only while building; afterwards the accessors find the controls as children of the
    // dialog.
    Formular::Form form(this, Groesse);
    form.Baue(Tabelle);
    form.SetzeTabReihenfolge();
    Hinweistext()->setWordWrap(true);
    Hinweistext()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Canvas1()->setFocusPolicy(Qt::NoFocus);
    Canvas1()->Paint = [this](QPainter &g) {
        g.drawPixmap(0, 0, style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    };
    // Row i is stored as i + 1: Ubuntu 1, Mint 2, Suse 3, Manjaro 4, Fedora 5. A row inserted in
    // the middle would change the meaning of values already saved, and About::OK_Action tests for
    // the 5.
    PopupMenu *p = Auswahl();
    for (const QString &zeile : {Resourcen::ResUbuntu(), Resourcen::ResMint(), Resourcen::ResSuse(),
                                 Resourcen::ResManjaro(), Resourcen::ResFedora()})
        p->ZeileHinzufuegen(zeile);
    // Only a starting value; LinuxDistribution_Open sets the row again at the end of the
    // constructor.
    p->SetzeIndex(0);
    OK()->setDefault(true);
    StandardKnoepfe::Setze(this, OK(), nullptr);
    connect(OK(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { OK_Action(); }); });
    Merke(this);
    LinuxDistribution_Open();
}

// The dialog may be gone when showing ends, because exec deletes a dialog that has
// WA_DeleteOnClose. The QPointer then turns null and the close is skipped. If a function set with
// SetzeZeigen leaves the dialog alive, it is closed here, so the next question starts with a new
// one.
void LinuxDistribution::Frage()
{
    LinuxDistribution &d = Instanz();
    QPointer<LinuxDistribution> offen(&d);
    if (zeigen())
        zeigen()(d);
    else
        d.exec();
    if (offen)
        offen->close();
}

void LinuxDistribution::SetzeZeigen(ZeigenFn fn)
{
    zeigen() = std::move(fn);
}

void LinuxDistribution::SetzeBeschreibung(BeschreibungFn fn)
{
    beschreibung() = std::move(fn);
}

// Gives the first name found in the text, whatever the case: "Linux Mint" gives 1, "openSUSE"
// gives 2. A text naming both Ubuntu and Mint gives 0, as the order of the names decides. Anything
// else, an empty text included, gives 4, so Fedora's row is also the fallback.
int LinuxDistribution::Vorauswahl(const QString &text)
{
    static const char *const namen[] = {"Ubuntu", "Mint", "Suse", "Manjaro"};
    for (int i = 0; i < 4; ++i) {
        if (text.contains(QLatin1String(namen[i]), Qt::CaseInsensitive))
            return i;
    }
    return 4;
}

QWidget *LinuxDistribution::Control(const char *name) const
{
    return findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

Leinwand *LinuxDistribution::Canvas1() const
{
    return qobject_cast<Leinwand *>(Control("Canvas1"));
}
QLabel *LinuxDistribution::Hinweistext() const
{
    return qobject_cast<QLabel *>(Control("Hinweistext"));
}
QPushButton *LinuxDistribution::OK() const
{
    return qobject_cast<QPushButton *>(Control("OK"));
}
// The list bears the same object name as the dialog itself. That does no harm, as findChild
// searches the children and not the object it is called on.
PopupMenu *LinuxDistribution::Auswahl() const
{
    return qobject_cast<PopupMenu *>(Control("LinuxDistribution"));
}

// A negative row means that the system's own data matched none. Only then is the description
// fetched, and Vorauswahl always gives a valid row for it.
void LinuxDistribution::LinuxDistribution_Open()
{
    // The system's os-release names its distribution and family; the description of
    // lsb_release decides only where that names none of the rows.
    int zeile = Hilfsroutinen::DistributionDesSystems();
    if (zeile < 0) {
        // The description comes with a time-out: a missing or hanging command gives an empty
        // one.
        const QString text
            = beschreibung() ? beschreibung()() : Hilfsroutinen::GetLinuxDistribution();
        zeile = Vorauswahl(text);
    }
    Auswahl()->SetzeIndex(zeile);
}

// The bound turns an index of -1, no selection, into row 0, so the stored value stays within 1 to
// 5; index 2 is stored as 3. Without settings nothing is stored, but the dialog still ends. accept
// gives exec its result, and the close after it serves a dialog that was shown without exec.
void LinuxDistribution::OK_Action()
{
    const int zeile = qBound(0, Auswahl()->Index(), 4);
    if (GlobaleDaten::VorEin)
        GlobaleDaten::VorEin->SetLinuxDistribution(zeile + 1);
    accept();
    close();
}

QString LinuxDistribution::ResFenstertitel()
{
    return QCoreApplication::translate("LinuxDistribution", "Select distribution",
                                       "ResFenstertitel");
}

QString LinuxDistribution::ResHinweis()
{
    return QCoreApplication::translate(
        "LinuxDistribution",
        "There are some differences, each distribution shows the controls. To give you the best "
        "view, select your distribution here. \n\nIf your distribution is not listed here, please "
        "select a similar one first. Then you can test the other available ones in the settings.",
        "ResHinweis");
}
