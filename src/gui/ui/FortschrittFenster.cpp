#include "gui/ui/FortschrittFenster.h"

#include "core/util/StringUtils.h"
#include "framework/Fortschritt.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Formular.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <limits>

namespace {

QPointer<FortschrittFenster> instanz;

const Formular::Element Tabelle[] = {
    {.name = "Hinweis", .art = Formular::Art::Label, .links = 20, .oben = 20, .breite = 308,
     .hoehe = 18, .tabStopp = false},
    {.name = "FortschrittBalken", .art = Formular::Art::ProgressBar, .links = 20, .oben = 51,
     .breite = 308, .hoehe = 24, .tabStopp = false},
};

// What the lower layers call, passed on to the window of the moment.
class Anzeige : public Fortschritt::Anzeige
{
public:
    void Zeige() override
    {
        FortschrittFenster &f = FortschrittFenster::Instanz();
        f.show();
    }
    void Schliesse() override
    {
        if (FortschrittFenster *f = FortschrittFenster::Offen())
            f->close();
    }
    void SetzeStart(const QString &hinweis, qint64 maximum) override
    {
        FortschrittFenster::Instanz().SetzeStart(hinweis, maximum);
    }
    void Weiter() override { FortschrittFenster::Instanz().Weiter(); }
    void SetzeAktWert(qint64 wert) override { FortschrittFenster::Instanz().SetzeAktWert(wert); }
    void Bewege() override { FortschrittFenster::Instanz().Bewege(); }
    void SetzeRefreshRate(int rate) override
    {
        FortschrittFenster::Instanz().SetzeRefreshRate(rate);
    }
};

} // namespace

FortschrittFenster::FortschrittFenster(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Groesse);
    auto *inhalt = new QWidget(this);
    inhalt->setGeometry(QRect(QPoint(0, 0), Groesse));
    Formular::Form form(inhalt, Groesse);
    form.Baue(Tabelle);
    m_hinweis = form.Hole<QLabel>(QStringLiteral("Hinweis"));
    m_balken = form.Hole<QProgressBar>(QStringLiteral("FortschrittBalken"));
    m_balken->setTextVisible(false);
    SetzeBereich(0);
    instanz = this;
    Event_Open();
}

FortschrittFenster::~FortschrittFenster()
{
    if (instanz == this)
        instanz.clear();
}

FortschrittFenster &FortschrittFenster::Instanz()
{
    if (!instanz)
        new FortschrittFenster();
    return *instanz;
}

FortschrittFenster *FortschrittFenster::Offen()
{
    return instanz.data();
}

void FortschrittFenster::Installiere()
{
    Fortschritt::Setze(std::make_shared<Anzeige>());
}

void FortschrittFenster::Event_Open()
{
    setWindowTitle(StringUtils::GetProgName());
    DialogHilfsroutinen::DialogPrepare(this);
}

void FortschrittFenster::Ereignisse()
{
    QCoreApplication::processEvents();
}

void FortschrittFenster::Neuzeichnen()
{
    ++m_neu;
    if (isVisible())
        repaint();
}

void FortschrittFenster::SetzeStart(const QString &text, qint64 maximum)
{
    m_hinweis->setText(text);
    SetzeBereich(maximum);
    RefreshRate = 500;
    Ereignisse();
    Neuzeichnen();
}

void FortschrittFenster::SetzeBereich(qint64 maximum)
{
    // The bar counts in int; a larger maximum is cut to what it can show. A maximum of 0 is a
    // bar that stays empty, not Qt's busy animation.
    m_maximum = int(qBound(qint64(0), maximum, qint64(std::numeric_limits<int>::max())));
    m_balken->setRange(0, qMax(m_maximum, 1));
    m_balken->setValue(0);
}

void FortschrittFenster::Weiter()
{
    if (m_balken->value() < m_maximum) {
        m_balken->setValue(m_balken->value() + 1);
        Neuzeichnen();
    }
    Ereignisse();
}

void FortschrittFenster::SetzeAktWert(qint64 wert)
{
    m_balken->setValue(int(qBound(qint64(std::numeric_limits<int>::min()), wert,
                                          qint64(std::numeric_limits<int>::max()))));
    Ereignisse();
}

void FortschrittFenster::Bewege()
{
    ++RefreshValue;
    if (RefreshRate < RefreshValue) {
        Neuzeichnen();
        RefreshValue = 0;
    }
    Ereignisse();
}

void FortschrittFenster::SetzeRefreshRate(int rate)
{
    RefreshRate = rate;
}
