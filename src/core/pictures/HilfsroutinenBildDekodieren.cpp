/*
 * Decodes pictures from bytes or files and reports why one fails. The overloads narrow down to one
 * BildAusDaten, which checks format and size before it decodes; the file versions check the path
 * and file size, then pass the bytes on. A size function may ask for a smaller picture. An error
 * and a picture can come back together from BildAusDaten, so callers have to look at both.
 */
#include "core/pictures/HilfsroutinenBilder.h"

#include "core/pictures/HilfsroutinenBilderIntern.h"
#include "core/util/StringUtils.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace Hilfsroutinen {

using Intern::jpegVollstaendig;

QImage BildAusDaten(const QByteArray &daten, BildFehler *fehler)
{
    return BildAusDaten(daten, QSize(), fehler);
}

void SetzeBildGrenze()
{
    QImageReader::setAllocationLimit(BildGrenzeMB);
}

QImage BildAusDaten(const QByteArray &daten, const QSize &passt, BildFehler *fehler)
{
    return BildAusDaten(
        daten,
        [&passt](const QSize &groesse) {
            // An invalid size means full size, so a picture that already fits is never enlarged.
            if (!passt.isValid()
                || (groesse.width() <= passt.width() && groesse.height() <= passt.height()))
                return QSize();
            // A very flat picture would round to nothing: 4000 x 10 into 100 x 100 gives 100 x 0,
            // which the decoder would take as no reduction. The minimum makes it 100 x 1.
            return groesse.scaled(passt, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        },
        nullptr, fehler);
}

QImage BildAusDaten(const QByteArray &daten, const BildGroesseFn &groesseFn, QSize *gespeichert,
                    BildFehler *fehler)
{
    BildFehler f = BildFehler::Keiner;
    QImage bild;
    if (daten.isEmpty()) {
        f = BildFehler::KeinBild;
    } else {
        // QBuffer needs a non-const array; the copy shares its bytes with daten.
        QByteArray kopie = daten;
        QBuffer puffer(&kopie);
        puffer.open(QIODevice::ReadOnly);
        QImageReader r(&puffer);
        r.setDecideFormatFromContent(true);
        const QByteArray format = r.format();
        const QSize groesse = r.size();
        if (format.isEmpty()) {
            // The size from the header is judged at four bytes a pixel before anything is decoded:
            // 4000 x 3000 counts as 48,000,000 bytes. Where the header gives no size, this test is
            // passed over.
            f = BildFehler::KeinBild;
        } else if (groesse.isValid()
                   && qint64(groesse.width()) * groesse.height() * 4
                       > qint64(BildGrenzeMB) * 1024 * 1024) {
            f = BildFehler::ZuGross;
        } else {
            const QSize ziel = groesseFn && groesse.isValid() ? groesseFn(groesse) : QSize();
            // A JPEG decodes far quicker at a fraction of its size.
            if (ziel.isValid() && !ziel.isEmpty() && ziel != groesse)
                r.setScaledSize(ziel);
            if (!r.read(&bild)) {
                f = bild.isNull() && r.error() == QImageReader::UnsupportedFormatError
                    ? BildFehler::KeinBild
                    : BildFehler::Beschaedigt;
            } else if (format == "jpeg" && !jpegVollstaendig(daten)) {
                // The reader can accept a JPEG that is cut short; its picture is still returned,
                // marked as damaged.
                f = BildFehler::Beschaedigt;
            }
            // Reports the size before any reduction and leaves the caller's value alone when
            // nothing was decoded.
            if (gespeichert && !bild.isNull())
                *gespeichert = groesse.isValid() ? groesse : bild.size();
        }
    }
    if (fehler)
        *fehler = f;
    return bild;
}

QString BildFehlerText(BildFehler fehler, const QString &name)
{
    switch (fehler) {
    case BildFehler::Keiner:
        return QString();
    case BildFehler::KeinBild:
        return StringUtils::ErsetzeText(ResKeinBild(), name);
    case BildFehler::Beschaedigt:
        return StringUtils::ErsetzeText(ResBildBeschaedigt(), name);
    case BildFehler::ZuGross:
        return StringUtils::ErsetzeText(ResBildZuGross(), name);
    }
    return QString();
}

QImage GetBildByPfad(const QString &pfad, BildFehler *fehler)
{
    return GetBildByPfad(pfad, {}, nullptr, fehler);
}

QImage GetBildByPfad(const QString &pfad, const BildGroesseFn &groesseFn, QSize *gespeichert,
                     BildFehler *fehler)
{
    if (fehler)
        *fehler = BildFehler::Keiner;
    if (pfad.isEmpty())
        return QImage();
    const QFileInfo info(pfad);
    // An empty path or a missing file gives a null picture with Keiner, so the error alone does
    // not tell whether there is a picture.
    if (!info.isFile())
        return QImage();
    QFile datei(info.filePath());
    if (!datei.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = BildFehler::KeinBild;
        return QImage();
    }
    // A file larger than any picture the program decodes is not read into memory at all.
    if (datei.size() > qint64(BildGrenzeMB) * 1024 * 1024) {
        if (fehler)
            *fehler = BildFehler::ZuGross;
        return QImage();
    }
    BildFehler f = BildFehler::Keiner;
    QImage bild = BildAusDaten(datei.readAll(), groesseFn, gespeichert, &f);
    if (fehler)
        *fehler = f;
    // Unlike BildAusDaten, a damaged picture is withheld here, though gespeichert may already be
    // set.
    return f == BildFehler::Keiner ? bild : QImage();
}

QImage ModernizePicture(const QImage &bild)
{
    if (bild.isNull() || bild.hasAlphaChannel())
        return bild;
    QImage neu(bild.size(), QImage::Format_ARGB32_Premultiplied);
    neu.setDotsPerMeterX(bild.dotsPerMeterX());
    neu.setDotsPerMeterY(bild.dotsPerMeterY());
    // A new QImage starts with undefined pixels, so it is cleared before the picture is drawn.
    neu.fill(Qt::transparent);
    QPainter p(&neu);
    p.drawImage(QPoint(0, 0), bild);
    p.end();
    return neu;
}

} // namespace Hilfsroutinen
