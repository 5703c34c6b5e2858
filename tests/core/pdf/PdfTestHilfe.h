#pragma once

#include "core/pdf/rezo.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for Qt texts.
inline void PrintTo(const QByteArray &b, std::ostream *os)
{
    *os << '"' << b.toStdString() << '"';
}
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// Each PDF test gets a temporary folder, a clean message record and a file opener that only
// records what would have been opened.
class PdfTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString Pfad(const QString &name) const { return m_dir.filePath(name); }
    QStringList Meldungen() const;

    // Writes the document to a file and checks it with qpdf; returns the path.
    QString SchreibeGeprueft(fpdf &pdf, const QString &name);
    // Finishes the document in memory (destination "S"), checks it with qpdf and returns it.
    QByteArray FertigGeprueft(fpdf &pdf);

    QStringList geoeffnet;

private:
    QTemporaryDir m_dir;
};

namespace PdfPeers {

struct Ergebnis
{
    int exitCode = -1;
    QString ausgabe;
};
Ergebnis Lauf(const QString &programm, const QStringList &argumente);

// qpdf --check: exit code 0 and no warnings.
::testing::AssertionResult QpdfOk(const QString &pfad);
QString Text(const QString &pfad); // pdftotext, UTF-8, layout kept
QString Info(const QString &pfad); // pdfinfo, UTF-8
// pdfinfo's fields by name ("Pages", "Title", "Page    2 size", ...), values trimmed; with
// pages given it lists the page sizes up to that page.
QMap<QString, QString> InfoWerte(const QString &pfad, int seiten = 0);
QString Fonts(const QString &pfad); // pdffonts
QString Images(const QString &pfad); // pdfimages -list
// The rows of pdfimages -list, each split into its columns (page num type width height color
// comp bpc enc interp object ID ...).
QList<QStringList> ImageZeilen(const QString &pfad);
// Extracts the images (JPEG as they are stored, others as PNG) into the folder; returns the
// files in order.
QStringList ExtrahiereBilder(const QString &pfad, const QString &ordner);

} // namespace PdfPeers

namespace PdfFixtur {

// A picture with a colour gradient and some structure, so that encoders have work to do.
QImage Bild(int breite, int hoehe, QImage::Format format = QImage::Format_RGB32);
QByteArray Jpeg(const QImage &bild, int qualitaet = 90, bool progressiv = false);
QByteArray Png(const QImage &bild);
bool Schreibe(const QString &pfad, const QByteArray &daten);

// A JPEG with an APP1 segment holding another whole JPEG, as cameras store a thumbnail.
QByteArray JpegMitVorschau(const QByteArray &jpeg, const QByteArray &vorschau);

// A four-component (CMYK) JPEG made from a grey one from Qt: the grey scan serves, unchanged,
// as one non-interleaved scan per component.
QByteArray JpegVierKomponenten(const QByteArray &grauJpeg);

// PNG chunks: read and rebuilt with correct CRCs.
struct Chunk
{
    QByteArray typ;
    QByteArray daten;
};
QList<Chunk> PngChunks(const QByteArray &png);
QByteArray PngAus(const QList<Chunk> &chunks);

} // namespace PdfFixtur
