/*
 * Asks the user whether an address may synchronise and passes the answer to SyncServer.
 * Installiere registers Frage with the server; the box stays open without blocking, and its
 * finished signal delivers the answer later.
 */
#include "gui/sync/SyncFreigabe.h"

#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/SyncDienst.h"
#include "core/sync/SyncFreigaben.h"
#include "core/sync/SyncServer.h"
#include "core/util/StringUtils.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace SyncFreigabe {

namespace {

// Open boxes by address. The QPointer turns null when a box is destroyed, so a leftover entry
// leads to a new box.
QHash<QString, QPointer<QMessageBox>> &offen()
{
    static QHash<QString, QPointer<QMessageBox>> boxen;
    return boxen;
}

} // namespace

QMessageBox *Frage(const QString &adresse)
{
    QPointer<QMessageBox> &box = offen()[adresse];
    if (box) {
        box->raise();
        return box;
    }
    box = new QMessageBox(QMessageBox::Question, StringUtils::GetProgName(),
                          StringUtils::ErsetzeText(Synchronisieren::ResFreigabeFrage(), adresse));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Must not be modal: the busy test set in Installiere would otherwise count this question
    // itself as work under way.
    box->setWindowModality(Qt::NonModal);
    QPushButton *ja = box->addButton(Synchronisieren::ResErlauben(), QMessageBox::AcceptRole);
    QPushButton *nein = box->addButton(Synchronisieren::ResAblehnen(), QMessageBox::RejectRole);
    // Enter and Escape both refuse; allowing takes a deliberate choice.
    box->setDefaultButton(nein);
    box->setEscapeButton(nein);
    QObject::connect(box, &QMessageBox::finished, box, [adresse, ja, b = box.data()] {
        // Only a click on the allow button counts as yes; any other way of finishing is a no.
        SyncServer::Instanz().Beantworte(adresse, b->clickedButton() == ja);
        // Once the entry is gone, a later request from this address asks anew.
        offen().remove(adresse);
    });
    box->show();
    return box;
}

void Installiere()
{
    Synchronisieren::InstalliereDienst(GlobaleDaten::ProgrammQuelle());
    SyncServer::Instanz().SetzeFreigabeFrage([](const QString &adresse) { Frage(adresse); });
    // A modal dialog means work under way (a copy, the chooser, an import): no phone meanwhile.
    SyncDienst::SetzeBeschaeftigt([] { return QApplication::activeModalWidget() != nullptr; });
}

} // namespace SyncFreigabe
