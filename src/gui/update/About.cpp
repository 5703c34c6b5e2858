#include "gui/update/About.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "gui/base/Bilder.h"
#include "gui/base/Menue.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

using Formular::Art;

// Held in a function so that it is constructed at the first call, whatever the order of static
// initialisation. While it is empty, Version_Open asks the system for the keys.
About::TastaturFn &tastatur()
{
    static About::TastaturFn fn;
    return fn;
}

// Control finds the widgets by these names. OK and StartText share the bottom right area, and just
// one of them is visible at a time once SetzeStart or SetzeAufruf has run.
const Formular::Element Tabelle[] = {
    {.name = "Schweineschnaeuzchen",
     .art = Art::Leinwand,
     .links = 20,
     .oben = 20,
     .breite = 241,
     .hoehe = 177,
     .tabStopp = false},
    {.name = "SchriftLin",
     .art = Art::Leinwand,
     .links = 285,
     .oben = 19,
     .breite = 198,
     .hoehe = 38,
     .tabStopp = false,
     .sichtbar = false},
    {.name = "Version",
     .art = Art::Label,
     .links = 285,
     .oben = 65,
     .breite = 204,
     .hoehe = 18,
     .tabStopp = false,
     .fett = true,
     .ausrichtung = Qt::AlignCenter,
     .text = &GlobaleDaten::VersionsAusgabe},
    {.name = "Copyright",
     .art = Art::Label,
     .links = 285,
     .oben = 87,
     .breite = 204,
     .hoehe = 18,
     .tabStopp = false,
     .ausrichtung = Qt::AlignCenter,
     .text = &About::Firma},
    {.name = "OK",
     .art = Art::PushButton,
     .links = 431,
     .oben = 177,
     .breite = 58,
     .hoehe = 20,
     .festText = "OK"},
    {.name = "StartText",
     .art = Art::Label,
     .links = 285,
     .oben = 181,
     .breite = 111,
     .hoehe = 22,
     .tabStopp = false,
     .sichtbar = false,
     .text = &About::ResStarte},
};

// The picture fitted into its canvas and centred there; a missing one leaves the canvas empty.
void zeigeBild(Leinwand *leinwand, const QPixmap &bild)
{
    leinwand->setFocusPolicy(Qt::NoFocus);
    if (bild.isNull())
        return;
    // The pixmap is captured by value, because painting happens long after this function has
    // returned.
    leinwand->Paint = [leinwand, bild](QPainter &g) {
        // A picture of 482 x 200 in the canvas of 241 x 177 is halved to 241 x 100 and drawn at
        // (0, 38), so equal bands stay free above and below, to within a pixel.
        const QPixmap passend
            = bild.scaled(leinwand->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QPoint ecke((leinwand->width() - passend.width()) / 2,
                          (leinwand->height() - passend.height()) / 2);
        g.drawPixmap(ecke, passend);
    };
}

} // namespace

About::About(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("About"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(StringUtils::GetProgName());
    setFixedSize(Groesse);
    // The form is needed only while building. The controls are children of the dialog and outlive
    // it, which is why the accessors search by object name.
    Formular::Form form(this, Groesse);
    form.Baue(Tabelle);
    form.SetzeTabReihenfolge();
    zeigeBild(Schweineschnaeuzchen(), Bilder::Aboutbild());
    zeigeBild(SchriftLin(), Bilder::SchriftzugLin());
    // Black on the light box, whatever the desktop's colours.
    for (QLabel *l : {Version(), Copyright()}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
    QPalette p = StartText()->palette();
    p.setColor(QPalette::WindowText, QColor(14, 34, 130));
    StartText()->setPalette(p);
    // Return and Escape both dismiss the box.
    StandardKnoepfe::Setze(this, OK(), OK());
    connect(OK(), &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { OK_Action(); }); });
    Merke(this);
    Version_Open();
    Copyright_Open();
    Event_Open();
}

void About::SetzeTastatur(TastaturFn fn)
{
    tastatur() = std::move(fn);
}

// Gives null for a name that is no direct child; the accessors also give null when the widget is
// of another class.
QWidget *About::Control(const char *name) const
{
    return findChild<QWidget *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

Leinwand *About::Schweineschnaeuzchen() const
{
    return qobject_cast<Leinwand *>(Control("Schweineschnaeuzchen"));
}
Leinwand *About::SchriftLin() const
{
    return qobject_cast<Leinwand *>(Control("SchriftLin"));
}
QLabel *About::Version() const
{
    return qobject_cast<QLabel *>(Control("Version"));
}
QLabel *About::Copyright() const
{
    return qobject_cast<QLabel *>(Control("Copyright"));
}
QPushButton *About::OK() const
{
    return qobject_cast<QPushButton *>(Control("OK"));
}
QLabel *About::StartText() const
{
    return qobject_cast<QLabel *>(Control("StartText"));
}

// Meant to run once for each box, as a second run could append the build number again. With the
// text "V ^0", version "7.1" and build 123 the label reads "V 7.1", or "V 7.1-123" when Alt, Meta
// or Control is held. The keys count at the moment of construction, not when a hidden box is shown
// again.
void About::Version_Open()
{
    QString text = Version()->text();
    const int pos = text.indexOf(QLatin1String("^0"));
    if (pos >= 0)
        text.replace(pos, 2, StringUtils::GetProgVersion());
    const Qt::KeyboardModifiers tasten
        = tastatur() ? tastatur()() : QGuiApplication::queryKeyboardModifiers();
    if (tasten & (Qt::AltModifier | Qt::MetaModifier | Qt::ControlModifier))
        text += QLatin1Char('-') + QString::number(GB_VERSION_BUILD);
    Version()->setText(text);
}

// Trimming removes the blank that would remain at the end if the year were empty.
void About::Copyright_Open()
{
    QString text = Copyright()->text();
    const int pos = text.indexOf(QLatin1String("^0"));
    if (pos >= 0)
        text.replace(pos, 2, StringUtils::GetProgJahr());
    Copyright()->setText(text.trimmed());
}

void About::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this);
    SchriftLin()->setVisible(true);
}

// repaint draws at once instead of waiting for the event loop, which may not be running yet while
// the program starts.
void About::SetzeStart()
{
    setWindowTitle(StringUtils::GetProgName());
    OK()->setVisible(false);
    StartText()->setVisible(true);
    repaint();
    Schweineschnaeuzchen()->repaint();
}

// Reverses SetzeStart. The title goes through ErsetzeText because ResTitel carries the placeholder
// ^P.
void About::SetzeAufruf()
{
    setWindowTitle(StringUtils::ErsetzeText(ResTitel()));
    OK()->setVisible(true);
    StartText()->setVisible(false);
    repaint();
    Schweineschnaeuzchen()->repaint();
}

// hide has to come before close: reject does nothing in this class, and QDialog refuses a close if
// it is still visible after reject. The value 5 is the last row of the LinuxDistribution dialog,
// stored as row 4 plus 1; with it the box stays alive but hidden. Without settings it is closed,
// and WA_DeleteOnClose frees it.
void About::OK_Action()
{
    hide();
    Menue::AnfrageAktualisieren();
    if (!GlobaleDaten::VorEin || GlobaleDaten::VorEin->GetLinuxDistribution() != 5)
        close();
}

QString About::ResTitel()
{
    return QCoreApplication::translate("About", "About ^P", "ResTitel");
}

QString About::ResStarte()
{
    return QCoreApplication::translate("About", "Starting...", "ResStarte");
}

QString About::Firma()
{
    // The maker's name is a name, not a text to translate.
    return QStringLiteral("Gleisbuch-Projekt ^0");
}
