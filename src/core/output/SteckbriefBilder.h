#pragma once

#include "core/db/HilfsroutinenBilder.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace Steckbrief {

// A picture decoded for the sheet; a null picture when none came, so that the main thread loads
// it from the other sources.
struct BildVorab
{
    QImage bild;
    QSize gespeichert;
    Hilfsroutinen::BildFehler fehler = Hilfsroutinen::BildFehler::Keiner;
};

// Threads that read and decode the pictures of a sheet, so that the main thread neither reads
// nor copies their bytes. On a local file each thread reads through a connection of its own to
// the file, opened and closed on that thread; without one (a server) the caller reads the
// bytes and the threads only decode them.
class BildLeser
{
public:
    // datei: the local database file, empty for none.
    BildLeser(const QString &datei, int faeden);
    ~BildLeser();
    BildLeser(const BildLeser &) = delete;
    BildLeser &operator=(const BildLeser &) = delete;

    bool LiestSelbst() const { return !m_datei.isEmpty(); }
    // The picture of group prefix of the model, read on a thread (LiestSelbst only).
    std::future<BildVorab> Lies(const QString &modellID, const QString &prefix,
                                Hilfsroutinen::BildGroesseFn groesse);
    // Bytes read by the caller, decoded on a thread.
    std::future<BildVorab> Dekodiere(Hilfsroutinen::BildQuelle quelle,
                                     Hilfsroutinen::BildGroesseFn groesse);

private:
    struct Auftrag
    {
        QString modellID;
        QString prefix;
        Hilfsroutinen::BildQuelle quelle;
        Hilfsroutinen::BildGroesseFn groesse;
        std::promise<BildVorab> ergebnis;
    };
    std::future<BildVorab> stelle(Auftrag a);
    void arbeite();

    QString m_datei;
    std::mutex m_sperre;
    std::condition_variable m_wecker;
    std::deque<Auftrag> m_auftraege;
    bool m_ende = false;
    std::vector<std::thread> m_faeden;
};

} // namespace Steckbrief
