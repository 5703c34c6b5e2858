#include "gui/update/UpdateFortschritt.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/update/UpdateLaden.h"
#include "core/util/StringUtils.h"
#include "gui/base/Schutz.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <limits>

namespace {

QPointer<UpdateFortschritt> instanz;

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

int alsInt(qint64 wert)
{
    return int(qBound(qint64(0), wert, qint64(std::numeric_limits<int>::max())));
}

} // namespace

UpdateFortschritt::UpdateFortschritt(QWidget *parent)
    : QWidget(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("UpdateFortschritt"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(Groesse);
    auto *inhalt = new QWidget(this);
    inhalt->setGeometry(QRect(QPoint(0, 0), Groesse));
    Formular::Form form(inhalt, Groesse);
    form.Baue(Tabelle);
    form.SetzeTabReihenfolge();
    m_hinweis = form.Hole<QLabel>(QStringLiteral("Hinweis"));
    m_balken = form.Hole<QProgressBar>(QStringLiteral("FortschrittBalken"));
    m_abbrechen = form.Hole<QPushButton>(QStringLiteral("Abbrechen"));
    m_balken->setTextVisible(false);
    m_balken->setRange(0, 0);
    // A range of 0 to 0 would be Qt's busy animation: the bar stays empty instead.
    m_balken->setMaximum(1);
    m_balken->setValue(0);
    connect(m_abbrechen, &QPushButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { Abbrechen_Action(); }); });
    StandardKnoepfe::Setze(this, nullptr, m_abbrechen);
    instanz = this;
    // Opening.
    setWindowTitle(StringUtils::GetProgName());
    DialogHilfsroutinen::DialogPrepare(this);
    show();
}

UpdateFortschritt::~UpdateFortschritt()
{
    if (instanz == this)
        instanz.clear();
}

UpdateFortschritt &UpdateFortschritt::Instanz()
{
    if (!instanz)
        new UpdateFortschritt();
    return *instanz;
}

UpdateFortschritt *UpdateFortschritt::Offen()
{
    return instanz.data();
}

void UpdateFortschritt::Verbinde(UpdateLaden *laden)
{
    connect(laden, &UpdateLaden::Start, laden, [](qint64 m) { Instanz().SetzeStart(m); });
    connect(laden, &UpdateLaden::AktWert, laden, [](qint64 w) { Instanz().SetzeAktWert(w); });
    connect(laden, &UpdateLaden::Ende, laden, [] {
        if (UpdateFortschritt *f = Offen())
            f->close();
    });
}

void UpdateFortschritt::SetzeStart(qint64 maximum)
{
    m_balken->setMaximum(qMax(alsInt(maximum), 1));
    m_balken->setValue(0);
    if (isVisible())
        repaint();
}

void UpdateFortschritt::SetzeAktWert(qint64 wert)
{
    m_balken->setValue(qMin(alsInt(wert), m_balken->maximum()));
}

void UpdateFortschritt::Abbrechen_Action()
{
    if (auto *laden = qobject_cast<UpdateLaden *>(GlobaleDaten::UpdateVerfuegbar.data()))
        laden->Abbrechen();
}

QString UpdateFortschritt::ResHinweis()
{
    return QCoreApplication::translate("UpdateFortschritt", "Loading program...", "ResHinweis");
}
