#include "gui/app/App.h"

#include "framework/Hooks.h"
#include "framework/Programm.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace App {

namespace {

void installHooks()
{
    Hooks::SetMessage([](const QString &text) {
        QMessageBox box(QMessageBox::NoIcon, Programm::Name(), text, QMessageBox::Ok);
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

} // namespace

int Starte(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Programm::Name());
    installHooks();
    QMainWindow window;
    window.setWindowTitle(Programm::Name());
    window.setCentralWidget(new QLabel(QStringLiteral("Gleisbuch")));
    window.resize(800, 600);
    window.show();
    return app.exec();
}

} // namespace App
