#pragma once

#include <QList>
#include <QString>

#include <functional>

// What the settings need of the phone synchronisation: its server started or stopped, the
// phones the user approved, and this computer's address as the phone should use it. The
// synchronisation fills the hooks; until it does, the server calls do nothing and no phone is
// approved.
namespace SyncDienst {

struct Geraet
{
    QString kennung; // how the synchronisation knows the phone
    QString name;    // as the user sees it
};

// With true the server (re)starts on the stored port; with false it stops listening.
void SetzeServerRestart(std::function<void(bool an)> fn);
void ServerRestart(bool an);

void SetzeGeraete(std::function<QList<Geraet>()> liste,
                  std::function<bool(const QString &kennung)> entferne);
QList<Geraet> GenehmigteGeraete();
// False when the phone could not be removed (or nobody keeps approvals yet).
bool EntferneGeraet(const QString &kennung);

// This computer's network address as the phone should use it, as text: one the server listens
// on; empty when there is none or nobody has said yet.
void SetzeLokaleAdresse(std::function<QString()> fn);
QString LokaleAdresse();

// Held while work runs that a phone request must not meet halfway (a sync file export or
// import, a backup, a database copy or import, the database chooser): the server refuses
// every request meanwhile. Nests.
class Sperre
{
public:
    Sperre();
    ~Sperre();
    Sperre(const Sperre &) = delete;
    Sperre &operator=(const Sperre &) = delete;
};
// True while a Sperre is held or the windows layer reports such work (a modal dialog).
bool Gesperrt();
void SetzeBeschaeftigt(std::function<bool()> fn);

} // namespace SyncDienst
