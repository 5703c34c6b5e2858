#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The folders that hold a file a run makes and that goes when the run ends, or that takes
// another name once it is complete: a read-only run's copy of a damaged file in the temporary
// folder, a rescue's new database beside the name it is to take. Each is marked as this
// program's and as in use for as long as its process lives: a file in it that the process holds
// a lock on, which the system lets go when the process ends, however it ends (a kill -9 too). A
// run that was killed leaves its folder behind, and the next start removes the folders whose
// marking nobody holds any more: only folders of this program, of the current user, never one
// that a running copy of the program uses and never through a symbolic link. A folder outside
// the temporary folder is found by its record in the settings folder.
namespace RettungsOrdner {

// One folder; removed with everything in it when the object goes.
class Ordner
{
public:
    ~Ordner();
    Ordner(const Ordner &) = delete;
    Ordner &operator=(const Ordner &) = delete;

    QString Pfad() const { return m_pfad; }

private:
    friend std::unique_ptr<Ordner> Neu(QString &fehler);
    friend std::unique_ptr<Ordner> NeuBei(const QString &ziel, QString &fehler);
    friend std::unique_ptr<Ordner> MitJournal(const QString &datei, QString &kopie,
                                              QString &fehler);
    Ordner() = default;
    // A new folder made from muster (mkdtemp), opened and marked (with zeichen in its marking).
    static std::unique_ptr<Ordner> Mache(QByteArray muster, QString &fehler,
                                         const QByteArray &zeichen = QByteArray());

    QString m_pfad;
    QString m_vermerk; // its record in the settings folder, if any
    int m_ordner = -1; // the folder, opened
    int m_marke = -1; // the marking, locked
};

// A new folder in the temporary folder, marked; nullptr when none can be made (fehler says why).
std::unique_ptr<Ordner> Neu(QString &fehler);
// A new hidden folder beside the file ziel, for a file that is to take ziel's name once it is
// complete, marked and recorded in the settings folder together with ziel's lock file
// (DBSperre::SperrDatei): a run killed before the file took the name leaves the folder, and the
// lock file of a file never made, to the next start. nullptr when none can be made.
std::unique_ptr<Ordner> NeuBei(const QString &ziel, QString &fehler);

// Whether a journal or a write-ahead log lies beside the local file datei, which the library
// would play into the file as it opens it.
bool HatJournal(const QString &datei);
// datei copied with its journal and write-ahead log into a new folder (Neu) and opened there
// once, so that the library plays them into the copy, the log's pages written into it: the copy
// (kopie) then holds what the library reads of datei, with nothing beside it, and datei and its
// journal keep every byte. nullptr where no copy can be made (fehler says why); throws DBFehler
// where the library cannot open the copy.
std::unique_ptr<Ordner> MitJournal(const QString &datei, QString &kopie, QString &fehler);

// Removes the folders that a run of this program made and whose process has gone (those in the
// temporary folder, and those its records in the settings folder name, with the lock file of a
// file never made); how many.
int RaeumeAuf();

// The name of the marking in a folder.
QString Marke();

} // namespace RettungsOrdner
