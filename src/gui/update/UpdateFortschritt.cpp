/*
 * Shows a running download's progress in an application-modal window and carries the wish to
 * cancel back to it. Verbinde ties the window to the download's signals: Start and AktWert reach
 * it through Instanz, while Ende closes it only if Offen returns one. Cancelling goes the other
 * way, through the download held in GlobaleDaten::UpdateVerfuegbar, and leaves the window open
 * until Ende arrives.
 */
#include "gui/update/UpdateFortschritt.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/update/UpdateLaden.h"
#include "gui/base/Schutz.h"
#include "gui/ui/Knoepfe.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>

#include <limits>

namespace {

const Formular::Element Tabelle[] = {
    {.name = "FortschrittBalken",
     .art = Formular::Art::ProgressBar,
     .links = 20,
     .oben = 51,
     .breite = 308,
     .hoehe = 24,
     .tab = 0},
    {.name = "Hinweis",
     .art = Formular::Art::Label,
     .links = 20,
     .oben = 20,
     .breite = 308,
     .hoehe = 16,
     .tab = 1,
     .tabStopp = false,
     .text = &UpdateFortschritt::ResHinweis},
    {.name = "Abbrechen",
     .art = Formular::Art::PushButton,
     .links = 238,
     .oben = 95,
     .breite = 90,
     .hoehe = 20,
     .tab = 2,
     .festText = "Abbrechen"},
};

// Clamps a 64-bit count to what the bar's int can hold: -5 gives 0, 3000000000 gives 2147483647.
int alsInt(qint64 wert)
{
    return int(qBound(qint64(0), wert, qint64(std::numeric_limits<int>::max())));
}

} // namespace

UpdateFortschritt::UpdateFortschritt(QWidget *parent)
    : FortschrittBasis(Groesse, Tabelle, parent)
{
    setObjectName(QStringLiteral("UpdateFortschritt"));
    setWindowModality(Qt::ApplicationModal);
    m_abbrechen = Hole<QPushButton>("Abbrechen");
    connect(m_abbrechen, &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { Abbrechen_Action(); }); });
    StandardKnoepfe::Setze(this, nullptr, m_abbrechen);
    Merke(this);
    Event_Open();
    show();
}

void UpdateFortschritt::Verbinde(UpdateLaden *laden)
{
    // The download is the context object too, so the connections go when it does, and no window
    // has to exist yet.
    connect(laden, &UpdateLaden::Start, laden, [](qint64 m) { Instanz().SetzeStart(m); });
    connect(laden, &UpdateLaden::AktWert, laden, [](qint64 w) { Instanz().SetzeAktWert(w); });
    connect(laden, &UpdateLaden::Ende, laden, [] {
        if (UpdateFortschritt *f = Offen())
            f->close();
    });
}

void UpdateFortschritt::SetzeStart(qint64 maximum)
{
    SetzeBereich(maximum);
    if (isVisible())
        repaint();
}

void UpdateFortschritt::SetzeAktWert(qint64 wert)
{
    QProgressBar *balken = FortschrittBalken();
    // QProgressBar ignores values beyond its range, so the count is capped: 120 of 100 shows as
    // 100.
    balken->setValue(qMin(alsInt(wert), balken->maximum()));
}

void UpdateFortschritt::Abbrechen_Action()
{
    // The cast gives null when no download is stored, and the click then does nothing.
    if (auto *laden = qobject_cast<UpdateLaden *>(GlobaleDaten::UpdateVerfuegbar.data()))
        laden->Abbrechen();
}

QString UpdateFortschritt::ResHinweis()
{
    return QCoreApplication::translate("UpdateFortschritt", "Loading program...", "ResHinweis");
}
