#pragma once

#include <QString>

#include <memory>

// The folders in the temporary folder that hold a read-only run's copy of a damaged file. Each
// is marked as this program's and as in use for as long as its process lives: a file in it
// that the process holds a lock on, which the system lets go when the process ends, however it
// ends (a kill -9 too). A run that was killed leaves its copy behind, and the next start
// removes the folders whose marking nobody holds any more: only folders of this program, of
// the current user, never one that a running copy of the program uses and never through a
// symbolic link.
namespace RettungsOrdner {

// One folder of a copy; removed with everything in it when the object goes.
class Ordner
{
public:
    ~Ordner();
    Ordner(const Ordner &) = delete;
    Ordner &operator=(const Ordner &) = delete;

    QString Pfad() const { return m_pfad; }

private:
    friend std::unique_ptr<Ordner> Neu(QString &fehler);
    Ordner() = default;

    QString m_pfad;
    int m_ordner = -1; // the folder, opened
    int m_marke = -1; // the marking, locked
};

// A new folder in the temporary folder, marked; nullptr when none can be made (fehler says why).
std::unique_ptr<Ordner> Neu(QString &fehler);

// Removes the folders of the temporary folder that a run of this program made and whose process
// has gone; how many.
int RaeumeAuf();

// The name of the marking in a folder.
QString Marke();

} // namespace RettungsOrdner
