#pragma once

#include <QString>
#include <QStringList>

// The approved phones by address, kept in this computer's file of the phone sync
// (SyncEinstellungen), never in a database. False when the file could not be written.
namespace SyncFreigaben {

QStringList Liste();
bool IstGenehmigt(const QString &adresse);
bool Genehmige(const QString &adresse, QString &fehler);
bool Entferne(const QString &adresse);

} // namespace SyncFreigaben

namespace Synchronisieren {

// The question put to the user about an unknown phone ("^1" its address), and its answers.
QString ResFreigabeFrage();
QString ResErlauben();
QString ResAblehnen();

} // namespace Synchronisieren
