#pragma once

#include "core/db/HilfsroutinenBilder.h"
#include "core/db/Lesefaeden.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <future>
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

    bool LiestSelbst() const { return m_faeden.MitDatei(); }
    // The pictures of these groups of the model, read on one thread in one pass over the row
    // (LiestSelbst only), since reaching a later picture of a row reads past the earlier ones.
    std::vector<std::future<BildVorab>> Lies(const QString &modellID, const QStringList &gruppen,
                                             Hilfsroutinen::BildGroesseFn groesse);
    // Bytes read by the caller, decoded on a thread.
    std::future<BildVorab> Dekodiere(Hilfsroutinen::BildQuelle quelle,
                                     Hilfsroutinen::BildGroesseFn groesse);

private:
    struct Auftrag
    {
        QString modellID;
        QStringList gruppen;
        Hilfsroutinen::BildQuelle quelle;
        Hilfsroutinen::BildGroesseFn groesse;
        std::vector<std::promise<BildVorab>> ergebnisse;
    };
    std::vector<std::future<BildVorab>> stelle(Auftrag a);
    static void liesModell(gb::Datenbank &db, Auftrag &a);

    Lesefaeden m_faeden;
};

} // namespace Steckbrief
