#include "gui/mainwindow/Modelle.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"
#include "gui/app/FensterRoutinen.h"
#include "gui/app/HauptMenue.h"
#include "gui/app/Menue.h"
#include "gui/app/Schutz.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

namespace {

QPointer<Modelle> instanz;
const QString fensterKey = QStringLiteral("Modelle");

QString beschreibung()
{
    const gb::DatenbankPtr &db = GlobaleDaten::Datenbank;
    if (!db || !db->IsOpen())
        return QString();
    if (db->IstPostgreSQL())
        return GlobaleDaten::DatenbankName + QLatin1Char('@') + GlobaleDaten::DatenbankHost;
    return QDir::toNativeSeparators(db->Pfad());
}

} // namespace

Modelle::Modelle(QWidget *parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(fensterKey);
    setWindowTitle(Programm::Name());
    setMenuBar(HauptMenue::Instanz()->ErzeugeMenuBar(this));
    m_info = new QLabel(this);
    m_info->setAlignment(Qt::AlignCenter);
    setCentralWidget(m_info);
    resize(800, 600);
    instanz = this;
}

Modelle::~Modelle() = default;

Modelle *Modelle::Offen()
{
    return instanz.data();
}

QMenu *Modelle::Ablage() const
{
    return menuBar()->findChild<QMenu *>(QStringLiteral("AblageMenu"));
}

void Modelle::Oeffne()
{
    if (m_registriert)
        return;
    m_registriert = true;
    FensterRoutinen::LadeFensterInfo(this, fensterKey);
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

void Modelle::Aktualisiere()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString db = beschreibung();
    m_anzahl = 0;
    if (db.isEmpty()) {
        m_info->setText(ResKeineDB());
    } else {
        try {
            m_anzahl = GlobaleDaten::DB()
                           .SelectWert(QStringLiteral("SELECT COUNT(*) FROM Modelle"))
                           .toLongLong();
        } catch (const gb::DBFehler &e) {
            Debug::SchreibeDebug(e.message());
        }
        m_info->setText(StringUtils::ErsetzeText(ResInfo(), QString::number(m_anzahl), db));
    }
    const QString titel
        = db.isEmpty() ? Programm::Name() : Programm::Name() + QStringLiteral(" - ") + db;
    // The Window menu finds the window by its title: a registered window re-enters it.
    if (m_registriert && titel != windowTitle()) {
        Menue::FensterMenueDelete(windowTitle());
        setWindowTitle(titel);
        Menue::FensterMenueAdd(titel);
    } else {
        setWindowTitle(titel);
    }
    QApplication::restoreOverrideCursor();
}

void Modelle::closeEvent(QCloseEvent *event)
{
    event->accept();
    Schutz::Ausfuehren([this] {
        if (m_registriert) {
            m_registriert = false;
            FensterRoutinen::SpeichereFensterInfo(this, fensterKey);
        }
    });
    // The window is deleted later; from now on the accessor makes a new one.
    if (instanz == this)
        instanz.clear();
    // Closing the main window by hand ends the program; closing it for a switch does not.
    if (GlobaleDaten::AutoBeenden)
        Hooks::RequestQuit();
}

QString Modelle::ResInfo(const QString &)
{
    return QCoreApplication::translate("Modelle", "^1 models in ^2", "ResInfo");
}

QString Modelle::ResKeineDB(const QString &)
{
    return QCoreApplication::translate("Modelle", "No database is open.", "ResKeineDB");
}

namespace Fenster {

::Modelle &Modelle()
{
    if (!instanz) {
        auto *m = new ::Modelle();
        m->Aktualisiere();
        m->Oeffne();
    }
    instanz->show();
    return *instanz;
}

} // namespace Fenster
