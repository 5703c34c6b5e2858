#include "gui/app/App.h"

#include "core/db/Hilfsroutinen.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Programm.h"
#include "gui/app/DatenbankMenue.h"
#include "gui/app/Schutz.h"
#include "gui/mainwindow/Modelle.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <memory>

namespace App {

namespace {

// The program's texts mark line breaks with carriage returns.
QString zeilen(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'),
                                                                              QLatin1Char('\n'));
}

void installHooks()
{
    Hooks::SetMessage([](const QString &text) {
        QMessageBox box(QMessageBox::NoIcon, Programm::Name(), zeilen(text), QMessageBox::Ok);
        box.exec();
    });
    Hooks::SetQuestion(
        [](const QString &text, const QString &explanation, const QStringList &buttons) {
            QMessageBox box(QMessageBox::Warning, Programm::Name(), text);
            box.setInformativeText(explanation);
            QList<QAbstractButton *> made;
            for (int i = 0; i < buttons.size(); ++i) {
                const auto role = i == 0   ? QMessageBox::AcceptRole
                                  : i == 1 ? QMessageBox::RejectRole
                                           : QMessageBox::DestructiveRole;
                made << box.addButton(buttons.at(i), role);
            }
            box.exec();
            const int index = made.indexOf(box.clickedButton());
            return index < 0 ? 1 : index;
        });
    Hooks::SetOpenFile([](const QString &title, const QString &folder, const QString &,
                          const QString &filter) {
        return QFileDialog::getOpenFileName(nullptr, title, folder, filter);
    });
    Hooks::SetSaveFile([](const QString &title, const QString &folder, const QString &name,
                          const QString &filter) {
        return QFileDialog::getSaveFileName(nullptr, title,
                                            folder.isEmpty() ? name : folder + '/' + name, filter);
    });
    Hooks::SetQuit([] { QCoreApplication::quit(); });
}

// The connection file, the ID counter and the database are left as they are after a forced
// quit and when no database is open.
void schliesse()
{
    if (GlobaleDaten::ForceQuit || !GlobaleDaten::Datenbank || !GlobaleDaten::Datenbank->IsOpen())
        return;
    Geschuetzt([] {
        Hilfsroutinen::SpeichereUniqueID();
        if (GlobaleDaten::VorEin)
            GlobaleDaten::VorEin->Speichern();
        GlobaleDaten::Datenbank->Close();
    });
}

} // namespace

int Starte(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Programm::Name());
    // The main window closes for every switch of database; quitting is asked for explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    installHooks();
    InstalliereDatenbankOberflaeche();
    FileTypes::Initialize();

    GlobaleDaten::PrefOrdner = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(GlobaleDaten::PrefOrdner);
    GlobaleDaten::DebugAusgeben = true;
    Debug::SetzeAusgabe(true, QDir(GlobaleDaten::PrefOrdner)
                                  .filePath(Programm::Name() + QStringLiteral("Log.txt")));

    // Reads the connection file and opens its database, or lets the user choose one.
    std::unique_ptr<Voreinstellungen> vorEin;
    Geschuetzt([&] { vorEin = std::make_unique<Voreinstellungen>(); });
    if (!vorEin || GlobaleDaten::ForceQuit || Hooks::QuitRequested())
        return 0;
    GlobaleDaten::VorEin = vorEin.get();
    Geschuetzt([] {
        Hilfsroutinen::LadeUniqueID(true);
        GlobaleDaten::VorEin->SetOffen(QStringLiteral("Modelle"));
        Fenster::Modelle();
    });
    if (GlobaleDaten::ForceQuit || Hooks::QuitRequested())
        return 0;
    GlobaleDaten::AutoBeenden = true;
    const int rc = app.exec();
    schliesse();
    GlobaleDaten::VorEin = nullptr;
    return rc;
}

} // namespace App
