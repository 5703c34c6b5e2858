#include "gui/editor/ModellBearbeitenForm.h"

#include "gui/editor/ModellBearbeitenFormTabellen.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/TabPanel.h"
#include "gui/ui/TextFeld.h"

#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QTabBar>

#include <limits>

ModellBearbeitenForm::ModellBearbeitenForm(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("ModellBearbeiten"));
    // Close and minimise only: the width is fixed, so there is nothing to maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(ResFenstertitel());
    setMenuBar(HauptMenue::Instanz()->ErzeugeMenuBar(this));
    m_inhalt = new QWidget(this);
    m_inhalt->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(m_inhalt);
    // The controls are placed for the design size and follow the window from there.
    m_inhalt->resize(DesignGroesse);

    Baue();

    // The sizes count the content below the menu bar.
    const int menue = menuBar()->sizeHint().height();
    setMinimumSize(DesignGroesse.width(), MinHoehe + menue);
    setMaximumSize(DesignGroesse.width(), MaxHoehe);
    resize(DesignGroesse.width(), DesignGroesse.height() + menue);
    // Places the controls now, so that code run before the first show reads real places.
    m_inhalt->resize(DesignGroesse);
    m_form->Layout()->setGeometry(m_inhalt->rect());
}

ModellBearbeitenForm::~ModellBearbeitenForm() = default;

void ModellBearbeitenForm::Baue()
{
    using namespace ModellBearbeitenTabellen;
    m_form = std::make_unique<Formular::Form>(m_inhalt, DesignGroesse);
    for (const auto tabelle :
         {Kopf(), Modell(), Original(), Digital(), Ausstattung(), Fensterknoepfe()})
        for (const auto &e : tabelle)
            m_form->Baue(e);
    m_form->SetzeTabReihenfolge();

    // Bevel buttons take the focus only once the window's opening prepares them.
    for (QWidget *w : m_form->Alle())
        if (qobject_cast<BevelButton *>(w))
            w->setFocusPolicy(Qt::NoFocus);
    // The Tab key passes over the tab bar to the page's controls.
    if (QTabBar *reiter = Auswahl()->Reiter())
        reiter->setFocusPolicy(Qt::NoFocus);

    TextArea *notiz = NotizFeld();
    notiz->setTabChangesFocus(true);
    notiz->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notiz->setLineWrapMode(QTextEdit::WidgetWidth);
    Stile()->setFocusPolicy(Qt::NoFocus);

    StandardKnoepfe::Setze(this, nullptr, Abbrechen());

    m_bildSocket = new QNetworkAccessManager(this);
    m_bildSocket->setObjectName(QStringLiteral("BildSocket"));
}

QWidget *ModellBearbeitenForm::Control(const QString &name, int index) const
{
    return m_form->Element(name, index);
}

int ModellBearbeitenForm::ControlIndex(const QWidget *w)
{
    const int i = Formular::Index(w);
    return i >= 0 ? i : std::numeric_limits<int>::min();
}

int ModellBearbeitenForm::ControlSeite(const QWidget *w) const
{
    const TabPanel *p = Auswahl();
    for (int i = 0; p && w && i < p->SeitenAnzahl(); ++i)
        if (p->Seite(i)->isAncestorOf(w))
            return i;
    return -1;
}

MenuItem *ModellBearbeitenForm::Menue(const char *name, int index) const
{
    return HauptMenue::Instanz()->Finde(QLatin1String(name), index);
}

MenuItem *ModellBearbeitenForm::WebFetch(int index) const
{
    return index >= 1 && index <= 9 ? Menue("WebFetch", index) : nullptr;
}
