#pragma once

#include "DBInterfaceTestBasis.h"

#include "core/pictures/HilfsroutinenBilder.h"
#include "core/queries/DBInterface.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <zlib.h>

// Pictures for the storage and reduction tests, and the stored state of a picture group.
namespace BildTest {

inline QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// An opaque picture without alpha channel whose every pixel differs from its neighbours, so
// that a mix-up of pictures, sizes or orientation shows.
inline QImage Verlauf(int breite, int hoehe, int dpm = 3780)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x)
            zeile[x] = qRgb((x * 255) / qMax(1, breite - 1), (y * 255) / qMax(1, hoehe - 1),
                            (x + y) % 256);
    }
    bild.setDotsPerMeterX(dpm);
    bild.setDotsPerMeterY(dpm + 100);
    return bild;
}

inline QByteArray Kodiert(const QImage &bild, const char *format, bool progressiv = false)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter w(&puffer, format);
    w.setProgressiveScanWrite(progressiv);
    w.write(bild);
    return daten;
}

inline bool IstPNG(const QByteArray &d)
{
    return d.startsWith("\x89PNG\r\n\x1a\n");
}

inline bool IstJPEG(const QByteArray &d)
{
    return d.startsWith("\xFF\xD8\xFF");
}

// A PNG whose header announces a picture of breite × hoehe pixels; its data are a few bytes.
inline QByteArray RiesenPNG(quint32 breite, quint32 hoehe)
{
    const auto chunk = [](const char *typ, const QByteArray &inhalt) {
        QByteArray c;
        char laenge[4];
        qToBigEndian<quint32>(quint32(inhalt.size()), laenge);
        c.append(laenge, 4);
        QByteArray rumpf = QByteArray(typ, 4) + inhalt;
        c += rumpf;
        char pruef[4];
        qToBigEndian<quint32>(
            quint32(crc32(0, reinterpret_cast<const Bytef *>(rumpf.constData()), rumpf.size())),
            pruef);
        c.append(pruef, 4);
        return c;
    };
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(breite, ihdr.data());
    qToBigEndian<quint32>(hoehe, ihdr.data() + 4);
    ihdr[8] = 8; // bit depth
    ihdr[9] = 6; // RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr)
        + chunk("IDAT", QByteArray::fromHex("789c030000000001")) + chunk("IEND", {});
}

// A JPEG whose frame header announces 60000 × 60000 pixels.
inline QByteArray RiesenJPEG()
{
    QByteArray d = Kodiert(Verlauf(16, 16), "JPEG");
    const qsizetype sof = d.indexOf(QByteArray("\xFF\xC0", 2));
    qToBigEndian<quint16>(60000, d.data() + sof + 5);
    qToBigEndian<quint16>(60000, d.data() + sof + 7);
    return d;
}

} // namespace BildTest

// A fresh database with the program's tables, open as the program's database.
class BildDBTest : public DBInterfaceTest
{
protected:
    int GrosseObjekte()
    {
        return db().SelectWert(BildTest::s("select count(*) from pg_largeobject_metadata")).toInt();
    }
    // The bytes a picture column holds: the column itself on SQLite, its large object on
    // PostgreSQL (empty when the column is NULL or 0 or the object is gone).
    QByteArray Inhalt(const QString &tabelle, const QString &id, const QString &spalte)
    {
        const QVariant v = db().SelectWert(
            BildTest::s("SELECT %1 FROM %2 WHERE ID = ?").arg(spalte, tabelle), {id});
        if (!pg())
            return v.toByteArray();
        if (v.isNull() || v.toLongLong() <= 0)
            return QByteArray();
        return db()
            .SelectWert(
                BildTest::s("SELECT lo_get(oid) FROM pg_largeobject_metadata WHERE oid = ?"),
                {v.toLongLong()})
            .toByteArray();
    }
    qint64 Objekt(const QString &tabelle, const QString &id, const QString &spalte)
    {
        return db()
            .SelectWert(BildTest::s("SELECT %1 FROM %2 WHERE ID = ?").arg(spalte, tabelle), {id})
            .toLongLong();
    }
    QString Text(const QString &tabelle, const QString &id, const QString &spalte)
    {
        gb::RowSet rs
            = db().SQLSelect(BildTest::s("SELECT * FROM %1 WHERE ID = ?").arg(tabelle), {id});
        return rs.Text(spalte);
    }
    QString Datum(const QString &tabelle, const QString &id, const QString &spalte)
    {
        gb::RowSet rs
            = db().SQLSelect(BildTest::s("SELECT * FROM %1 WHERE ID = ?").arg(tabelle), {id});
        return gb::DatumText(rs.Date(spalte));
    }
};
