/*
 * Records which menu items a window offers, shows several kinds of dialog and compares the record
 * after each one with the first. PruefeDialoge drives this: Stand makes the record, and imDialog
 * sets up a timer that does its work inside the dialog, because showing a dialog blocks the caller
 * until it closes. Waehlbar reads single items back out of the record, so it depends on the text
 * form that sammle writes.
 */
#include "support/MenueNachDialog.h"

#include "support/TestUmgebung.h"

#include "framework/Hooks.h"
#include "gui/app/App.h"
#include "gui/base/HauptMenue.h"
#include "gui/base/Menue.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace MenueNachDialog {

namespace {

// Walks a menu and its submenus depth first. The flag oben carries the state of the menus above,
// so an enabled item inside a disabled submenu is written as "=0".
void sammle(QMenu *menu, const QString &pfad, bool oben, QStringList &stand)
{
    const QList<QAction *> aktionen = menu->actions();
    // The index also counts separators and hidden items, so an item's place does not shift when a
    // neighbour is hidden.
    for (int i = 0; i < aktionen.size(); ++i) {
        QAction *a = aktionen[i];
        if (a->isSeparator() || !a->isVisible())
            continue;
        const bool an = oben && a->isEnabled();
        if (QMenu *unter = a->menu()) {
            const QString name = pfad + QLatin1Char('/') + unter->objectName();
            stand << name + (an ? QStringLiteral("=1") : QStringLiteral("=0"));
            sammle(unter, name, an, stand);
        } else {
            // The nine web-fetch items share one name: their place tells them apart.
            stand << pfad + QLatin1Char('/') + a->objectName() + QLatin1Char('#')
                    + QString::number(i) + (an ? QStringLiteral("=1") : QStringLiteral("=0"));
        }
    }
}

// While the front dialog is open: the enabling pass, then whether the modal rule disabled the
// entries of the submenus, then the dialog is closed.
void imDialog(bool &gesehen, bool &exportAus)
{
    // Has to be called before the dialog is shown; the timer then fires in the dialog's own event
    // loop. The two flags are held by reference and must live until the timer has stopped.
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &gesehen, &exportAus] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the work starts, so that no later tick can do it twice. Deletion is
        // deferred because this code is still running from the timer's own signal.
        timer->stop();
        timer->deleteLater();
        gesehen = true;
        Menue::Aktualisiere();
        HauptMenue *bar = HauptMenue::Instanz();
        // Read while the dialog is still modal. Closing it comes last, since that ends the state
        // being tested and lets the blocked caller go on.
        exportAus = !bar->Finde(QStringLiteral("ExportierenXML"))->Enabled()
            && !bar->Finde(QStringLiteral("AblageDatei"))->Enabled();
        dialog->reject();
    });
    timer->start();
}

void vorn(QWidget *fenster)
{
    fenster->raise();
    fenster->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
}

} // namespace

QStringList Stand(QWidget *fenster)
{
    QStringList stand;
    QMenuBar *bar = fenster->findChild<QMenuBar *>();
    if (!bar) {
        ADD_FAILURE() << "the window has no menu bar";
        return stand;
    }
    for (QAction *a : bar->actions()) {
        QMenu *m = a->menu();
        if (!m)
            continue;
        // Runs whatever is connected to the opening of the menu without showing it. Submenus get
        // no such signal here; sammle reads them as the pass has left them.
        Q_EMIT m->aboutToShow();
        sammle(m, m->objectName(), a->isEnabled(), stand);
    }
    return stand;
}

bool Waehlbar(const QStringList &stand, const char *name)
{
    for (const QString &eintrag : stand) {
        // From "A/B/ExportierenXML#0=1" this removes "=1", then "#0", and compares what follows
        // the last slash. Entries of submenus have no '#' and keep their full length.
        QString pfad = eintrag.left(eintrag.size() - 2);
        pfad = pfad.left(pfad.indexOf(QLatin1Char('#')) < 0 ? pfad.size()
                                                            : pfad.indexOf(QLatin1Char('#')));
        if (pfad.mid(pfad.lastIndexOf(QLatin1Char('/')) + 1) == QLatin1String(name))
            return eintrag.endsWith(QStringLiteral("=1"));
    }
    // An unknown name fails the test, so a renamed item cannot pass for one that is merely
    // disabled.
    ADD_FAILURE() << "no item " << name;
    return false;
}

QStringList ExportImport()
{
    return {QStringLiteral("ExportierenXML"),  QStringLiteral("ExportierenBild"),
            QStringLiteral("ExportierenHTML"), QStringLiteral("ExportierenPDF"),
            QStringLiteral("ImportierenXML"),  QStringLiteral("ImportierenBild")};
}

QStringList Datenbank()
{
    return {QStringLiteral("LokalNeu"), QStringLiteral("LokalOeffnen"),
            QStringLiteral("PostgreSQLNeu"), QStringLiteral("PostgreSQLOeffnen")};
}

void PruefeDialoge(QWidget *fenster, const QStringList &waehlbar)
{
    vorn(fenster);
    const QStringList vorher = Stand(fenster);
    // An empty record would equal another empty one and make the later comparisons pass without
    // checking anything.
    ASSERT_FALSE(vorher.isEmpty());

    struct Art
    {
        const char *name;
        std::function<void()> zeige;
    };
    const Art arten[] = {
        {"modal dialog",
         [&] {
             QDialog dialog(fenster);
             dialog.setModal(true);
             dialog.resize(200, 100);
             dialog.exec();
         }},
        {"question",
         [] {
             // Puts a real message box behind the question hook for this round. The answer is
             // fixed at 1, however the box was closed.
             Hooks::SetQuestion([](const QString &text, const QString &erklaerung,
                                   const QStringList &knoepfe, const QString &) {
                 std::unique_ptr<QMessageBox> box(App::FrageFenster(text, erklaerung, knoepfe));
                 box->exec();
                 return 1;
             });
             Hooks::Question(QStringLiteral("Delete?"), QString(),
                             {QStringLiteral("OK"), QStringLiteral("Cancel")});
         }},
        {"file dialog",
         [] {
             Hooks::SetOpenFile([](const QString &titel, const QString &ordner, const QString &,
                                   const QString &filter) {
                 // Qt's own dialog is a widget that imDialog can find and reject, which a dialog
                 // of the platform would not be.
                 QFileDialog::Options o = QFileDialog::DontUseNativeDialog;
                 return QFileDialog::getOpenFileName(nullptr, titel, ordner, filter, nullptr, o);
             });
             Hooks::OpenFile(QStringLiteral("Open"), QDir::tempPath(), QString());
         }},
    };
    for (const Art &art : arten) {
        SCOPED_TRACE(art.name);
        bool gesehen = false;
        bool exportAus = false;
        // Started first, because the next call returns only once the timer has closed the dialog.
        // Both flags begin as false, so a dialog that was never seen counts as a failure.
        imDialog(gesehen, exportAus);
        art.zeige();
        TestUmgebung::Installiere();
        EXPECT_TRUE(gesehen);
        EXPECT_TRUE(exportAus) << "the modal rule did not run";
        // Lets events queued by the closing dialog run before the window is activated and its
        // menus are read.
        QCoreApplication::processEvents();
        vorn(fenster);
        const QStringList nachher = Stand(fenster);
        EXPECT_EQ(nachher, vorher);
        for (const QString &name : waehlbar)
            EXPECT_TRUE(Waehlbar(nachher, qPrintable(name))) << qPrintable(name);
    }
}

} // namespace MenueNachDialog
