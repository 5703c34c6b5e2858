#include "gui/mainwindow/Modelle.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"
#include "gui/app/DatenbankMenue.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

namespace {

QPointer<Modelle> instanz;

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
    setWindowTitle(Programm::Name());
    m_ablage = menuBar()->addMenu(ResAblage());
    App::BaueDatenbankMenue(m_ablage);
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
    setWindowTitle(db.isEmpty() ? Programm::Name() : Programm::Name() + QStringLiteral(" - ") + db);
    QApplication::restoreOverrideCursor();
}

void Modelle::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The window is deleted later; from now on the accessor makes a new one.
    if (instanz == this)
        instanz.clear();
    // Closing the main window by hand ends the program; closing it for a switch does not.
    if (GlobaleDaten::AutoBeenden)
        Hooks::RequestQuit();
}

QString Modelle::ResAblage(const QString &)
{
    return QCoreApplication::translate("Modelle", "File", "ResAblage");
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
    }
    instanz->show();
    return *instanz;
}

} // namespace Fenster
