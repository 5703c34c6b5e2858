#include "gui/mainwindow/Modelle.h"

#include "core/prefs/GlobaleDaten.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"
#include "gui/app/FensterRoutinen.h"
#include "gui/app/HauptMenue.h"
#include "gui/app/Schutz.h"

#include <QCloseEvent>

namespace {
Modelle *instanz = nullptr;
const QString fensterKey = QStringLiteral("Modelle");
} // namespace

Modelle *Modelle::Instanz()
{
    if (!instanz)
        instanz = new Modelle();
    return instanz;
}

bool Modelle::Existiert()
{
    return instanz != nullptr;
}

void Modelle::Freigeben()
{
    delete instanz;
    instanz = nullptr;
}

Modelle::Modelle()
{
    setObjectName(fensterKey);
    setWindowTitle(Programm::Name());
    setMinimumSize(600, 400);
    resize(1000, 640);
    setCentralWidget(new QWidget(this));
    setMenuBar(HauptMenue::Instanz()->ErzeugeMenuBar(this));
}

Modelle::~Modelle()
{
    if (instanz == this)
        instanz = nullptr;
}

void Modelle::setVisible(bool visible)
{
    // Opening: the window takes its stored place and registers before it appears.
    if (visible && !m_registriert) {
        m_registriert = true;
        Schutz::Ausfuehren([this] { FensterRoutinen::LadeFensterInfo(this, fensterKey); });
    }
    QMainWindow::setVisible(visible);
}

bool Modelle::MenuAction(const QString &name, int index)
{
    Q_UNUSED(index)
    if (name == QLatin1String("AblageSchliessen")) {
        close();
        return true;
    }
    return false;
}

void Modelle::closeEvent(QCloseEvent *event)
{
    Schutz::Ausfuehren([this] {
        if (m_registriert) {
            m_registriert = false;
            FensterRoutinen::SpeichereFensterInfo(this, fensterKey);
        }
        if (GlobaleDaten::AutoBeenden)
            Hooks::RequestQuit();
    });
    event->accept();
}
