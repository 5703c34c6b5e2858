/*
 * Runs a small stopwatch window that turns a typed distance, a gauge and two clock readings into a
 * time and three speeds. The start/stop button and the timer tick both write EndeZeit and then
 * reach Ausgeben(), which passes the state to TachoRechnung and shows the texts it returns. Edits
 * of the distance go through DistanzTesten() and DimOK() first, because the button and the
 * calculation both depend on DistanzOK. Fenster::Tacho() creates the window on demand and then
 * runs Event_Open(), which needs the finished form to restore the saved inputs into it.
 */
#include "gui/overviews/Tacho.h"

#include "core/overviews/TachoRechnung.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/FormZeile.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <chrono>

namespace {

// The pointer turns null by itself when the window is destroyed. closeEvent() clears it even
// earlier, because the deletion after a close is deferred.
QPointer<Tacho> instanz;
// Serves as object name and as key of the stored settings, so a new value would lose the saved
// geometry and inputs.
const QString fensterKey = QStringLiteral("Tacho");

using namespace Formular;
using Z = Formular::Zeile;

// A steady clock does not jump when the system time is set. Its starting point is arbitrary, so
// only differences of two readings mean anything; 2500000 microseconds more are 2.5 seconds more.
double steadyUhr()
{
    using namespace std::chrono;
    return double(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count())
        / 1000000.0;
}

// Returns a reference so that SetzeUhr() can replace the function in place. The local static is
// set up on first use and is shared by all instances.
std::function<double()> &uhr()
{
    static std::function<double()> u = steadyUhr;
    return u;
}

// clang-format off
const Formular::Element form[] = {
    Z("EingabeBox", Art::GroupBox, 20, 20, 180, 90, 0),
    Z("NennGroesse", Art::PopupMenu, 108, 49, 62, 20, 1).In("EingabeBox")
        .Hilfe(&Tacho::HlpNennGroesse),
    Z("NenGroesseText", Art::Label, 30, 49, 78, 18, 0).In("EingabeBox")
        .Hilfe(&Tacho::HlpNennGroesse),
    Z("Distanz", Art::TextFeld, 93, 77, 62, 22, 3).In("EingabeBox").Hilfe(&Tacho::HlpDistanz),
    Z("DistanzText", Art::Label, 30, 79, 57, 18, 2).In("EingabeBox").Hilfe(&Tacho::HlpDistanz),
    Z("DistanzEinheit", Art::Label, 164, 79, 22, 18, 4).In("EingabeBox")
        .Hilfe(&Tacho::HlpDistanz),
    Z("AusgabeBox", Art::GroupBox, 222, 20, 318, 90, 1),
    Z("ZeitText", Art::Label, 232, 50, 50, 18, 0).In("AusgabeBox").Hilfe(&Tacho::HlpZeit),
    Z("Zeit", Art::Label, 283, 50, 75, 18, 1).Rechts().In("AusgabeBox").Hilfe(&Tacho::HlpZeit),
    Z("Modell", Art::Label, 283, 80, 75, 18, 5).Rechts().In("AusgabeBox")
        .Hilfe(&Tacho::HlpModell),
    Z("ModellText", Art::Label, 232, 80, 50, 18, 4).In("AusgabeBox").Hilfe(&Tacho::HlpModell),
    Z("Original", Art::Label, 449, 50, 75, 18, 3).Rechts().In("AusgabeBox")
        .Hilfe(&Tacho::HlpOriginal),
    Z("OriginalText", Art::Label, 378, 50, 65, 18, 2).In("AusgabeBox")
        .Hilfe(&Tacho::HlpOriginal),
    Z("Korrigiert", Art::Label, 449, 80, 75, 18, 7).Rechts().In("AusgabeBox")
        .Hilfe(&Tacho::HlpKorrigiert),
    Z("KorrigiertText", Art::Label, 378, 80, 65, 18, 6).In("AusgabeBox")
        .Hilfe(&Tacho::HlpKorrigiert),
    Z("StartStop", Art::PushButton, 20, 133, 80, 20, 2),
    Z("Schliessen", Art::PushButton, 455, 133, 85, 20, 3),
};
// clang-format on

} // namespace

Tacho::Tacho(QWidget *parent)
    : QMainWindow(parent)
{
    // The window deletes itself after an accepted close, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(fensterKey);
    setWindowTitle(ResFensterTitel());
    setMenuBar(HauptMenue::Instanz()->ErzeugeMenuBar(this));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    instanz = this;
    m_inhalt = new QWidget(this);
    m_inhalt->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(m_inhalt);
    const QSize design(560, 173);
    // The element getters look into m_form, so nothing before Baue() may use them.
    m_form = std::make_unique<Formular::Form>(m_inhalt, design);
    m_form->Baue(form);
    const struct
    {
        const char *name;
        QString text;
    } texte[] = {
        {"NenGroesseText", ResNennGroesseDP()},
        {"DistanzText", ResDistanzDP()},
        {"DistanzEinheit", QStringLiteral("cm")},
        {"ZeitText", ResZeitDP()},
        {"ModellText", ResModellDP()},
        {"OriginalText", ResOriginalDP()},
        {"KorrigiertText", ResKorrigiertDP()},
    };
    // Each name must match a Label entry of the form table, since the cast result is used without
    // a check.
    for (const auto &t : texte)
        qobject_cast<QLabel *>(Element(QLatin1String(t.name)))->setText(t.text);
    qobject_cast<QGroupBox *>(Element(QStringLiteral("EingabeBox")))->setTitle(ResEingabeDP());
    AusgabeBox()->setTitle(ResAusgabeDP());
    StartStop()->setText(ResStart());
    StartStop()->setToolTip(HlpStartStop());
    Schliessen()->setText(Resourcen::ResSchliessen());
    // The rows follow the numbering of TachoRechnung, because Ausgeben() hands the popup's index
    // straight to Berechne().
    for (int i = 0; i < TachoRechnung::Spurweiten; ++i)
        NennGroesse()->ZeileHinzufuegen(QLatin1String(TachoRechnung::Spurweite(i)));
    NennGroesse()->SetzeIndex(0);
    StandardKnoepfe::Setze(this, StartStop(), Schliessen());

    m_timer = new QTimer(this);
    m_timer->setInterval(10);
    // Wraps a handler into a function without arguments that runs it through Schutz.
    const auto geschuetzt = [](auto fn) { return [fn] { Schutz::Ausfuehren(fn); }; };
    connect(m_timer, &QTimer::timeout, this, geschuetzt([this] { Wiederholung_Action(); }));
    connect(StartStop(), &QPushButton::clicked, this, geschuetzt([this] { StartStop_Action(); }));
    connect(Schliessen(), &QPushButton::clicked, this, [this] { close(); });
    // Another gauge is applied to the two times already taken, so a finished run can be evaluated
    // again without a new measurement.
    NennGroesse()->Change = geschuetzt([this] { Ausgeben(); });
    // The test comes first, as both calls after it read DistanzOK.
    Distanz()->TextChange = geschuetzt([this] {
        DistanzTesten();
        DimOK();
        Ausgeben();
    });
    // A decimal comma becomes a point, "12,5" turning into "12.5". This waits until the field is
    // left, so the text does not change under the user's typing.
    Distanz()->LostFocus = geschuetzt([this] {
        const QString neu = QString(Distanz()->text()).replace(QLatin1Char(','), QLatin1Char('.'));
        if (neu != Distanz()->text())
            Distanz()->setText(neu);
        DistanzTesten();
        DimOK();
    });

    // The menu bar takes its height from the window, so it is added to the design height: a bar of
    // 22 pixels gives 173 + 22 = 195.
    const int menueHoehe = menuBar()->sizeHint().height();
    setFixedSize(design.width(), design.height() + menueHoehe);
    // Lays the form out at its design size now, so the elements have their places before the
    // window is first shown.
    m_inhalt->resize(design);
    m_form->Layout()->setGeometry(m_inhalt->rect());
}

Tacho::~Tacho()
{
    // A successor may already be registered when the deferred deletion arrives; the comparison
    // keeps its entry intact.
    if (instanz == this)
        instanz.clear();
}

// Gives null when no window is open and never creates one, unlike Fenster::Tacho().
Tacho *Tacho::Offen()
{
    return instanz.data();
}

QWidget *Tacho::Element(const QString &name) const
{
    return m_form->Element(name);
}
// Like the getters below, this finds the widget by its name in the form table. qobject_cast gives
// null for another widget class, so the type here must fit the Art of the entry.
PopupMenu *Tacho::NennGroesse() const
{
    return qobject_cast<PopupMenu *>(Element(QStringLiteral("NennGroesse")));
}
TextFeld *Tacho::Distanz() const
{
    return qobject_cast<TextFeld *>(Element(QStringLiteral("Distanz")));
}
QPushButton *Tacho::StartStop() const
{
    return qobject_cast<QPushButton *>(Element(QStringLiteral("StartStop")));
}
QPushButton *Tacho::Schliessen() const
{
    return qobject_cast<QPushButton *>(Element(QStringLiteral("Schliessen")));
}
QGroupBox *Tacho::AusgabeBox() const
{
    return qobject_cast<QGroupBox *>(Element(QStringLiteral("AusgabeBox")));
}
QLabel *Tacho::Zeit() const
{
    return qobject_cast<QLabel *>(Element(QStringLiteral("Zeit")));
}
QLabel *Tacho::Modell() const
{
    return qobject_cast<QLabel *>(Element(QStringLiteral("Modell")));
}
QLabel *Tacho::Original() const
{
    return qobject_cast<QLabel *>(Element(QStringLiteral("Original")));
}
QLabel *Tacho::Korrigiert() const
{
    return qobject_cast<QLabel *>(Element(QStringLiteral("Korrigiert")));
}

void Tacho::SetzeUhr(std::function<double()> u)
{
    // An empty function would throw when called, so the steady clock takes its place. Swapping
    // during a measurement would mix readings of two clocks.
    uhr() = u ? std::move(u) : std::function<double()>(steadyUhr);
}

// ---- Measuring -------------------------------------------------------------------------------

void Tacho::StartStop_Action()
{
    // TimerAktiv alone decides whether the click starts or stops; the button text only follows it.
    if (!TimerAktiv) {
        TimerAktiv = true;
        StartZeit = uhr()();
        m_timer->start();
        StartStop()->setText(ResStop());
    } else {
        TimerAktiv = false;
        // Reads the clock once more instead of keeping the value of the last tick. With StartZeit
        // 100.0 and a reading of 102.5, the run spans 2.5 seconds.
        EndeZeit = uhr()();
        m_timer->stop();
        StartStop()->setText(ResStart());
        Ausgeben();
    }
}

void Tacho::Wiederholung_Action()
{
    // The elapsed time comes from the clock and not from counting ticks, so late or dropped ticks
    // do not falsify it.
    EndeZeit = uhr()();
    Ausgeben();
}

void Tacho::Ausgeben()
{
    const TachoRechnung::Ergebnis e = TachoRechnung::Berechne(
        Distanz()->text(), DistanzOK, StartZeit, EndeZeit, NennGroesse()->Index());
    // Disabling the box greys out its labels too, which keep their last texts until there is a
    // result to show again.
    if (!e.zeigen) {
        AusgabeBox()->setEnabled(false);
        return;
    }
    AusgabeBox()->setEnabled(true);
    Zeit()->setText(e.zeit);
    Modell()->setText(e.modell);
    Original()->setText(e.original);
    Korrigiert()->setText(e.korrigiert);
}

// Only updates the flag; DimOK() has to follow to make the result visible.
void Tacho::DistanzTesten()
{
    DistanzOK = StringUtils::IstFlieskomma(Distanz()->text());
}

void Tacho::DimOK()
{
    StartStop()->setEnabled(DistanzOK);
    DialogHilfsroutinen::SetzeTextFehler(Distanz(), DistanzOK);
    // Comes after setEnabled(), so that the standard buttons are set with the button's new state
    // in place.
    StandardKnoepfe::Setze(this, StartStop(), Schliessen());
}

// ---- Opening and closing ---------------------------------------------------------------------

void Tacho::Event_Open()
{
    DialogHilfsroutinen::DialogPrepare(this);
    FensterRoutinen::LadeDialogInfo(this, fensterKey);
    // From here on closeEvent() saves the window's state; a window that did not get this far
    // writes nothing.
    m_registriert = true;
    if (Voreinstellungen *vor = GlobaleDaten::VorEin) {
        // Value 1 is the gauge row and value 2 the distance text, the same numbers Event_Close()
        // writes. The row count goes along as the bound for the stored row.
        NennGroesse()->SetzeIndex(
            int(vor->GetFensterWertIndex(fensterKey, 1, 0, NennGroesse()->ZeilenAnzahl())));
        QString text;
        if (vor->GetFensterWert(fensterKey, 2, text))
            Distanz()->setText(text);
    }
    StartZeit = EndeZeit = 0;
    TimerAktiv = false;
    // Tested here explicitly, so the start button also gets its proper state when no distance was
    // stored.
    DistanzTesten();
    DimOK();
    m_timer->stop();
}

void Tacho::Event_Close()
{
    FensterRoutinen::SpeichereFensterInfo(this, fensterKey);
    // The geometry is saved in any case, the inputs only while settings exist and a database is
    // open.
    if (Voreinstellungen *vor = GlobaleDaten::VorEin; vor && GlobaleDaten::OffeneDatenbank()) {
        vor->SetFensterWert(fensterKey, 1, QString::number(NennGroesse()->Index()));
        vor->SetFensterWert(fensterKey, 2, Distanz()->text());
    }
}

void Tacho::closeEvent(QCloseEvent *event)
{
    // A running measurement ends with the window; no tick reaches it after.
    m_timer->stop();
    TimerAktiv = false;
    event->accept();
    if (m_registriert) {
        // Cleared before saving, so a second close event does not save again.
        m_registriert = false;
        Schutz::Ausfuehren([this] { Event_Close(); });
    }
    // The object lives on until the event loop deletes it. Without this, Fenster::Tacho() could
    // still return the closing window.
    if (instanz == this)
        instanz.clear();
}

bool Tacho::MenuAction(const QString &name, int index)
{
    Q_UNUSED(index)
    // Close closes this window as it closes every other.
    if (name == QLatin1String("AblageSchliessen")) {
        close();
        return true;
    }
    // Tells the caller that the command was not handled here.
    return false;
}

// ---- Texts -----------------------------------------------------------------------------------

QString Tacho::ResFensterTitel()
{
    // The context, the source text and the third argument together identify a translation;
    // changing one of them detaches the existing translations.
    return QCoreApplication::translate("Tacho", "Tachometer", "ResFensterTitel");
}

QString Tacho::ResEingabeDP()
{
    return QCoreApplication::translate("Tacho", "Input:", "ResEingabeDP");
}

QString Tacho::ResNennGroesseDP()
{
    return QCoreApplication::translate("Tacho", "Gauge:", "ResNennGroesseDP");
}

QString Tacho::ResDistanzDP()
{
    return QCoreApplication::translate("Tacho", "Distance:", "ResDistanzDP");
}

QString Tacho::ResAusgabeDP()
{
    return QCoreApplication::translate("Tacho", "Output:", "ResAusgabeDP");
}

QString Tacho::ResZeitDP()
{
    return QCoreApplication::translate("Tacho", "Time:", "ResZeitDP");
}

QString Tacho::ResModellDP()
{
    return QCoreApplication::translate("Tacho", "Model:", "ResModellDP");
}

QString Tacho::ResOriginalDP()
{
    return QCoreApplication::translate("Tacho", "Original:", "ResOriginalDP");
}

QString Tacho::ResKorrigiertDP()
{
    return QCoreApplication::translate("Tacho", "Corrected:", "ResKorrigiertDP");
}

QString Tacho::ResStart()
{
    return QCoreApplication::translate("Tacho", "Start", "ResStart");
}

QString Tacho::ResStop()
{
    return QCoreApplication::translate("Tacho", "Stop", "ResStop");
}

QString Tacho::HlpNennGroesse()
{
    // The form table holds the address of this and other help functions, so they must stay static
    // and free of arguments.
    return QCoreApplication::translate("Tacho", "Enter the gauge of the model you want to measure.",
                                       "HlpNennGroesse");
}

QString Tacho::HlpDistanz()
{
    return QCoreApplication::translate("Tacho", "Enter the length of the test track here.",
                                       "HlpDistanz");
}

QString Tacho::HlpZeit()
{
    return QCoreApplication::translate("Tacho", "Here, you see the time you entered.", "HlpZeit");
}

QString Tacho::HlpModell()
{
    return QCoreApplication::translate("Tacho", "This is the speed of the model.", "HlpModell");
}

QString Tacho::HlpOriginal()
{
    return QCoreApplication::translate("Tacho", "This is the range of speed of the original.",
                                       "HlpOriginal");
}

QString Tacho::HlpKorrigiert()
{
    return QCoreApplication::translate(
        "Tacho", "This is the range of speed as you would see the original.", "HlpKorrigiert");
}

QString Tacho::HlpStartStop()
{
    // Not part of the form table: the constructor sets this text as the button's tooltip.
    return QCoreApplication::translate("Tacho", "Start and stop the measurement here.",
                                       "HlpStartStop");
}

namespace Fenster {

::Tacho &Tacho()
{
    // The constructor enters the new window into instanz, so no assignment is needed here. The
    // window has no parent and owns itself; the reference is valid only until it is closed and
    // should not be kept.
    if (!instanz) {
        auto *t = new ::Tacho();
        Schutz::Ausfuehren([t] { t->Event_Open(); });
    }
    return *instanz;
}

} // namespace Fenster
