/*
 * Supports PDF tests with a fixture, wrappers around command-line tools and builders for image
 * data. The fixture points the file opener, which is shared by the whole process, at its own list
 * for each test, then replaces it again. Its checking methods finish a document, put the bytes in
 * the temporary folder and have qpdf judge them. The tool wrappers go through one process runner
 * that returns exit code and output together, and the readers on top split that output into fields
 * or rows. The image builders work on JPEG segments and PNG chunks byte by byte, so tests can form
 * files Qt would not write itself.
 */
#include "PdfTestHilfe.h"

#include "support/TestUmgebung.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>

#include <zlib.h>

void PdfTest::SetUp()
{
    TestUmgebung::Zuruecksetzen();
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
    // folder.
    ASSERT_TRUE(m_dir.isValid());
    // The callback holds this fixture's address, which is why TearDown must replace it before the
    // fixture is destroyed.
    fpdf::SetzeDateiOeffner([this](const QString &pfad) { geoeffnet << pfad; });
}

void PdfTest::TearDown()
{
    // Never the desktop's opener inside the tests.
    fpdf::SetzeDateiOeffner([](const QString &) {});
}

QStringList PdfTest::Meldungen() const
{
    return TestUmgebung::Gesehen().meldungen;
}

QString PdfTest::SchreibeGeprueft(fpdf &pdf, const QString &name)
{
    const QString pfad = Pfad(name);
    // EXPECT rather than ASSERT lets the function go on and return the path after a failure.
    EXPECT_TRUE(pdf.Output(pfad, QStringLiteral("F")));
    EXPECT_TRUE(PdfPeers::QpdfOk(pfad));
    return pfad;
}

QByteArray PdfTest::FertigGeprueft(fpdf &pdf)
{
    // The name must not be empty, because an empty one leads to doc.pdf being written even for
    // destination "S".
    EXPECT_TRUE(pdf.Output(QStringLiteral("unbenutzt"), QStringLiteral("S")));
    // The counter runs on across calls and tests in the process, so two documents finished in one
    // test get separate files.
    static int nummer = 0;
    const QString pfad = Pfad(QStringLiteral("speicher%1.pdf").arg(++nummer));
    EXPECT_TRUE(PdfFixtur::Schreibe(pfad, pdf.buffer));
    EXPECT_TRUE(PdfPeers::QpdfOk(pfad));
    return pdf.buffer;
}

namespace PdfPeers {

Ergebnis Lauf(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    // Warnings sent to stderr land in the same text as stdout, so a failed check can show them.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, argumente);
    Ergebnis e;
    // This is also false when the program could not be started, so a missing tool ends here too,
    // with exitCode still -1. After a timeout, the destructor of p kills the process.
    if (!p.waitForFinished(60000)) {
        e.ausgabe = programm + QStringLiteral(" did not finish");
        return e;
    }
    // A crashed process has no meaningful exit code, so it is mapped to -1 and cannot pass for
    // success.
    e.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.ausgabe = QString::fromUtf8(p.readAll());
    return e;
}

::testing::AssertionResult QpdfOk(const QString &pfad)
{
    const Ergebnis e = Lauf(QStringLiteral("qpdf"), {QStringLiteral("--check"), pfad});
    if (e.exitCode == 0 && e.ausgabe.contains(QLatin1String("No syntax or stream encoding errors")))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "qpdf --check " << pfad.toStdString() << " exit " << e.exitCode << ":\n"
        << e.ausgabe.toStdString();
}

QString Text(const QString &pfad)
{
    return Lauf(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout"), pfad,
                 QStringLiteral("-")})
        .ausgabe;
}

QString Info(const QString &pfad)
{
    return Lauf(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pfad})
        .ausgabe;
}

QMap<QString, QString> InfoWerte(const QString &pfad, int seiten)
{
    QStringList argumente {QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // With seiten 3 this adds "-f 1 -l 3", and pdfinfo then prints one size line per page; with 0
    // it keeps to its short form.
    if (seiten > 0)
        argumente << QStringLiteral("-f") << QStringLiteral("1") << QStringLiteral("-l")
                  << QString::number(seiten);
    argumente << pfad;
    QMap<QString, QString> werte;
    const QStringList zeilen
        = Lauf(QStringLiteral("pdfinfo"), argumente).ausgabe.split(QLatin1Char('\n'));
    for (const QString &zeile : zeilen) {
        // Only the first colon separates name and value, so a time such as 12:30:00 stays whole in
        // the value. Lines without a colon, or starting with one, are dropped, and a repeated name
        // keeps its last value.
        const qsizetype doppelpunkt = zeile.indexOf(QLatin1Char(':'));
        if (doppelpunkt > 0)
            werte.insert(zeile.left(doppelpunkt), zeile.mid(doppelpunkt + 1).trimmed());
    }
    return werte;
}

QString Fonts(const QString &pfad)
{
    return Lauf(QStringLiteral("pdffonts"), {pfad}).ausgabe;
}

QString Images(const QString &pfad)
{
    return Lauf(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pfad}).ausgabe;
}

QList<QStringList> ImageZeilen(const QString &pfad)
{
    QList<QStringList> zeilen;
    const QStringList ausgabe = Images(pfad).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < ausgabe.size(); ++i) { // after the heading and its rule
        const QStringList spalten = ausgabe[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // More than ten columns means index 10, the object number, can be read without a further
        // check; the empty last line falls out here.
        if (spalten.size() > 10)
            zeilen << spalten;
    }
    return zeilen;
}

QStringList ExtrahiereBilder(const QString &pfad, const QString &ordner)
{
    // pdfimages does not create the folder itself. Everything found in it is returned, so it
    // should be empty beforehand; the tool's numbered names make name order the image order.
    QDir().mkpath(ordner);
    Lauf(QStringLiteral("pdfimages"),
         {QStringLiteral("-png"), QStringLiteral("-j"), pfad, ordner + QStringLiteral("/img")});
    QStringList dateien;
    for (const QString &name : QDir(ordner).entryList(QDir::Files, QDir::Name))
        dateien << ordner + QLatin1Char('/') + name;
    return dateien;
}

} // namespace PdfPeers

namespace PdfFixtur {

QImage Bild(int breite, int hoehe, QImage::Format format)
{
    // ARGB32 matches QRgb, so the pixels can be written straight into the scan lines; the wanted
    // format is produced only at the end.
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    for (int y = 0; y < hoehe; ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        // The gradient spans 0 to 255 whatever the size: width 5 gives red 0, 63, 127, 191, 255.
        // qMax keeps a width or height of 1 from dividing by zero.
        for (int x = 0; x < breite; ++x)
            zeile[x]
                = qRgb(x * 255 / qMax(1, breite - 1), y * 255 / qMax(1, hoehe - 1), (x * y) % 256);
    }
    QPainter maler(&bild);
    maler.setPen(QPen(Qt::black, 3));
    maler.drawEllipse(QRect(breite / 8, hoehe / 8, breite * 3 / 4, hoehe * 3 / 4));
    maler.end();
    return bild.convertToFormat(format);
}

QByteArray Jpeg(const QImage &bild, int qualitaet, bool progressiv)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, "jpeg");
    schreiber.setQuality(qualitaet);
    schreiber.setProgressiveScanWrite(progressiv);
    EXPECT_TRUE(schreiber.write(bild)) << schreiber.errorString().toStdString();
    return daten;
}

QByteArray Png(const QImage &bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(bild.save(&puffer, "PNG"));
    return daten;
}

bool Schreibe(const QString &pfad, const QByteArray &daten)
{
    QFile f(pfad);
    // A short write counts as failure. The file is closed on return, so another program can read
    // it right away.
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

QByteArray JpegMitVorschau(const QByteArray &jpeg, const QByteArray &vorschau)
{
    QByteArray app1 = QByteArray("Exif\0\0", 6) + vorschau;
    // The length field counts its own two bytes but not the marker: a 1000-byte preview gives 6 +
    // 1000 + 2 = 1008, stored as 03 F0. Two bytes hold at most 65535, so the preview may have up
    // to 65527 bytes.
    const int laenge = int(app1.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char(laenge >> 8)).append(char(laenge & 0xFF)).append(app1);
    // The new segment goes directly behind the two-byte start marker, ahead of all other segments.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray JpegVierKomponenten(const QByteArray &grau)
{
    QByteArray vorSof, sof, nachSof, sosKopf, daten;
    qsizetype pos = 2;
    // Each segment is two marker bytes plus a length that includes itself. The walk stops at the
    // scan header, since the entropy-coded data behind it has no length and is taken up to the
    // last end marker.
    while (pos + 4 <= grau.size()) {
        const uchar marker = uchar(grau[pos + 1]);
        const int laenge = (uchar(grau[pos + 2]) << 8) | uchar(grau[pos + 3]);
        const QByteArray segment = grau.mid(pos, 2 + laenge);
        pos += 2 + laenge;
        if (marker == 0xC0) {
            sof = segment;
        } else if (marker == 0xDA) {
            sosKopf = segment;
            daten = grau.mid(pos, grau.lastIndexOf("\xFF\xD9") - pos);
            break;
        } else if (sof.isEmpty()) {
            vorSof += segment;
        } else {
            nachSof += segment;
        }
    }
    // 13 is marker 2, length 2, precision 1, size 4, count 1 and 3 for one component. The fixed
    // positions used below rely on it.
    EXPECT_EQ(sof.size(), 13) << "expected a one-component baseline JPEG";
    EXPECT_EQ(sosKopf.size(), 10);
    // The new length is 8 + 4 * 3 = 20, or 0x14. Precision and size are copied, and each component
    // repeats the grey one's sampling and table bytes behind its own id.
    QByteArray neuerSof = sof.left(2) + QByteArray("\x00\x14", 2) + sof.mid(4, 5) + char(4);
    for (char id = 1; id <= 4; ++id)
        neuerSof += id + sof.mid(11, 2);
    QByteArray jpeg = QByteArray("\xFF\xD8", 2) + vorSof + neuerSof + nachSof;
    for (char id = 1; id <= 4; ++id) {
        QByteArray sos = sosKopf;
        // Byte 5 is the component id, after marker, length and component count; it ties this copy
        // of the scan to one entry of the frame header.
        sos[5] = id;
        jpeg += sos + daten;
    }
    return jpeg + QByteArray("\xFF\xD9", 2);
}

namespace {
quint32 U32(const QByteArray &d, qsizetype pos)
{
    // Unsigned bytes keep values from 0x80 up from being sign-extended. There is no bounds check;
    // the caller must have four bytes at pos.
    const auto *p = reinterpret_cast<const uchar *>(d.constData()) + pos;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}
void Haenge32(QByteArray &d, quint32 v)
{
    d.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}
} // namespace

QList<Chunk> PngChunks(const QByteArray &png)
{
    QList<Chunk> chunks;
    qsizetype pos = 8;
    // 12 is length, type and CRC, the size of an empty chunk. A 13-byte IHDR moves pos from 8 to
    // 33. The stored CRC is skipped, not checked.
    while (pos + 12 <= png.size()) {
        const quint32 laenge = U32(png, pos);
        chunks.append({png.mid(pos + 4, 4), png.mid(pos + 8, laenge)});
        pos += 12 + laenge;
    }
    return chunks;
}

QByteArray PngAus(const QList<Chunk> &chunks)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    for (const Chunk &c : chunks) {
        Haenge32(png, quint32(c.daten.size()));
        // The CRC covers type and data but not the length, so both are joined first.
        const QByteArray typUndDaten = c.typ + c.daten;
        png.append(typUndDaten);
        Haenge32(png,
                 quint32(crc32(0, reinterpret_cast<const Bytef *>(typUndDaten.constData()),
                               uInt(typUndDaten.size()))));
    }
    return png;
}

} // namespace PdfFixtur
