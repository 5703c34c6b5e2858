#pragma once

#include <QString>

class QMessageBox;

// The question whether a phone may synchronise, asked without blocking the program: the
// server refuses the phone until the user has answered.
namespace SyncFreigabe {

// Installs the question into the sync server, the server's refusal while a modal dialog runs,
// and the settings' hooks of the server.
void Installiere();
// Shows the question for the address (one box per address; a second call raises it).
QMessageBox *Frage(const QString &adresse);

} // namespace SyncFreigabe
