#pragma once

#include "core/dbbase/DBSperre.h"
#include "framework/Datenbank.h"

#include <QString>

// The rescue of a damaged local file in the run (Rettung.h): the read-only run on a readable
// copy, and the rescue into a new database that takes the open one's place.
namespace Rettung {

// What the program goes on with after a damaged file was told: the database and its path as the
// connection file names it; no database for the quit.
struct Weiter
{
    gb::DatenbankPtr db;
    QString pfad;
};

// The read-only run of the damaged file of alt (its path as the connection file names it, held
// by sperre): the file is read into a copy in the temporary folder, which is opened read-only
// in its place and removed when that connection closes; the damaged file's connection and lock
// stay with it. What the copy holds and lacks is told. Where no copy can be made (told), the
// damaged file itself is read, read-only. No database when the user stopped the reading or the
// run quits meanwhile: nothing of the copy stays.
Weiter NurLesen(const gb::DatenbankPtr &alt, const QString &pfad, const DBSperre::Sperre &sperre);
// Asks for a new file, reads the damaged file beschaedigt into it, checks it as a start checks a
// file and opens it (told, with what it holds and lacks); alt, the damaged file's connection, is
// kept until the new one closes, and what it reads is read (a copy played with the journal beside
// the file, where there was one). The new file is made in a folder of its own beside the chosen
// name (RettungsOrdner::NeuBei) and takes the name once it is complete. No database when the
// user cancelled or it failed (told).
Weiter InNeueDatei(const QString &beschaedigt, const gb::DatenbankPtr &alt = {});
// The read-only run's menu command: the damaged file rescued into a new database, which takes
// the open one's place.
void NeueDatenbank();

// --- Texts ----------------------------------------------------------------------------------

// "^1" the damaged file.
QString ResNurLesenKopie(const QString &kommentar = QString());
// "^1" the damaged file, "^2" why.
QString ResKeineKopie(const QString &kommentar = QString());
QString ResKeinPlatz(const QString &kommentar = QString());
// "^1" the damaged file, "^2" the new one.
QString ResGerettet(const QString &kommentar = QString());
QString ResDialogTitel(const QString &kommentar = QString());
// "^1" the damaged file's name without its extension.
QString ResDateiName(const QString &kommentar = QString());

} // namespace Rettung
