#pragma once

#include "core/pictures/HilfsroutinenBilder.h"
#include "framework/Werkstatt.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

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

// The workers that read and decode the pictures of a sheet, so that the main thread neither
// reads nor copies their bytes. On a local file each reads through a read-only connection of
// its own to the file; without one (a server) the caller reads the bytes and the workers only
// decode them. The caller holds every result until it draws it: a job that does not fit waits
// for room, and the caller reads ahead only while none waits.
class BildLeser
{
public:
    using Bilder = std::vector<BildVorab>;

    // datei: the local database file, empty for none; grenze: the bytes of the pictures in
    // flight.
    BildLeser(const QString &datei, qint64 grenze);

    bool LiestSelbst() const { return m_w.MitDatei(); }
    bool Wartet() const { return m_w.WartenAufPlatz() > 0; }
    // The pictures of these groups of the model, read on one worker in one pass over the row
    // (LiestSelbst only), since reaching a later picture of a row reads past the earlier ones.
    // bytes: what the job holds while it runs; done, it holds its pictures.
    gb::Zusage<Bilder> Lies(const QString &modellID, const QStringList &gruppen,
                            Hilfsroutinen::BildGroesseFn groesse, qint64 bytes);
    // Bytes read by the caller, decoded on a worker.
    gb::Zusage<Bilder> Dekodiere(Hilfsroutinen::BildQuelle quelle,
                                 Hilfsroutinen::BildGroesseFn groesse, qint64 bytes);

private:
    gb::Werkstatt m_w;
};

} // namespace Steckbrief
