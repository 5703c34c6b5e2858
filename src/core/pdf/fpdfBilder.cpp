#include "core/pdf/fpdf.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

quint32 U32(const QByteArray &d, qsizetype pos)
{
    const auto *p = reinterpret_cast<const uchar *>(d.constData()) + pos;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

int U16(const QByteArray &d, qsizetype pos)
{
    const auto *p = reinterpret_cast<const uchar *>(d.constData()) + pos;
    return (int(p[0]) << 8) | int(p[1]);
}

int U8(const QByteArray &d, qsizetype pos)
{
    return uchar(d[pos]);
}

bool IstFrameKopf(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

void fpdf::Image(const QString &file, double xi, double yi, double wi, double hi,
                 const QString &type, const QString &link)
{
    if (!SeiteBereit())
        return;
    const PdfBild *bild = Images.value(file);
    if (!bild) {
        QString typ = type;
        if (typ.isEmpty()) {
            // The extension of the file's own name: a dot in a folder name is no extension.
            const QString name = QFileInfo(file).fileName();
            const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
            if (punkt < 0) {
                Error(QCoreApplication::translate(
                          "fpdf", "Image file has no extension and no type was specified: ")
                      + file);
                return;
            }
            typ = name.mid(punkt + 1);
        }
        typ = typ.toLower();
        std::optional<PdfBild> neu;
        if (typ == QLatin1String("jpg") || typ == QLatin1String("jpeg")) {
            neu = parseJPG(file);
        } else if (typ == QLatin1String("png")) {
            neu = parsePNG(file);
        } else {
            Error(QCoreApplication::translate("fpdf", "Unsupported image type: ") + typ);
            return;
        }
        if (!neu)
            return;
        neu->i = Images.size() + 1;
        Images.insert(file, std::move(*neu));
        bild = Images.value(file);
    }
    PlatziereBild(*bild, xi, yi, wi, hi, link);
}

void fpdf::PlatziereBild(const PdfBild &bild, double xi, double yi, double wi, double hi,
                         const QString &link)
{
    if (wi == 0 && hi == 0) {
        wi = double(bild.w) / k;
        hi = double(bild.h) / k;
    }
    if (wi == 0)
        wi = hi * double(bild.w) / double(bild.h);
    if (hi == 0)
        hi = wi * double(bild.h) / double(bild.w);
    out("q " + Zahl(wi * k) + " 0 0 " + Zahl(hi * k) + ' ' + Zahl(xi * k) + ' '
        + Zahl((h - (yi + hi)) * k) + " cm /I" + QByteArray::number(bild.i) + " Do Q");
    if (!link.isEmpty())
        Link(xi, yi, wi, hi, link);
}

int fpdf::jpegnextmarker(const QByteArray &daten, qsizetype &pos)
{
    const qsizetype ende = daten.size();
    while (pos < ende) {
        if (uchar(daten[pos++]) != 0xFF)
            continue;
        // Further 0xFF bytes are fill bytes before the marker code.
        while (pos < ende && uchar(daten[pos]) == 0xFF)
            ++pos;
        if (pos >= ende)
            return -1;
        const int code = uchar(daten[pos++]);
        if (code != 0)
            return code;
    }
    return -1;
}

std::optional<PdfJpegGroesse> fpdf::GetImageSize(const QByteArray &daten)
{
    qsizetype pos = 0;
    if (jpegnextmarker(daten, pos) != 0xD8)
        return std::nullopt;
    const qsizetype ende = daten.size();
    for (;;) {
        const int marker = jpegnextmarker(daten, pos);
        if (marker < 0 || marker == 0xD8 || marker == 0xD9)
            return std::nullopt;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no segment follows these
        // Every other marker heads a segment: it is skipped by its length, so that an embedded
        // thumbnail with its own markers is passed over whole.
        if (pos + 2 > ende)
            return std::nullopt;
        const int laenge = U16(daten, pos);
        if (laenge < 2 || pos + laenge > ende)
            return std::nullopt;
        if (IstFrameKopf(marker)) {
            if (laenge < 8)
                return std::nullopt;
            PdfJpegGroesse g;
            g.bits = U8(daten, pos + 2);
            g.height = U16(daten, pos + 3);
            g.width = U16(daten, pos + 5);
            g.channels = U8(daten, pos + 7);
            if (g.width == 0 || g.height == 0 || g.channels == 0 || g.bits == 0)
                return std::nullopt;
            return g;
        }
        pos += laenge;
    }
}

std::optional<PdfBild> fpdf::parseJPG(const QString &file)
{
    QFile datei(file);
    QByteArray daten;
    if (datei.open(QIODevice::ReadOnly))
        daten = datei.readAll();
    const std::optional<PdfJpegGroesse> g = GetImageSize(daten);
    if (!g) {
        Error(QCoreApplication::translate("fpdf", "Missing or incorrect image file: ") + file);
        return std::nullopt;
    }
    PdfBild bild;
    bild.w = g->width;
    bild.h = g->height;
    bild.bpc = g->bits;
    bild.cs = g->channels == 3 ? QStringLiteral("DeviceRGB")
        : g->channels == 4     ? QStringLiteral("DeviceCMYK")
                               : QStringLiteral("DeviceGray");
    bild.f = QStringLiteral("DCTDecode");
    bild.data = daten;
    return bild;
}

std::optional<PdfBild> fpdf::parsePNG(const QString &file)
{
    const auto fehler = [&](const char *text) -> std::optional<PdfBild> {
        Error(QCoreApplication::translate("fpdf", text) + file);
        return std::nullopt;
    };
    QFile datei(file);
    if (!datei.open(QIODevice::ReadOnly))
        return fehler(QT_TRANSLATE_NOOP("fpdf", "Cannot read image file: "));
    const QByteArray d = datei.readAll();
    datei.close();
    const qsizetype groesse = d.size();

    if (groesse < 8 || std::memcmp(d.constData(), "\x89PNG\r\n\x1a\n", 8) != 0)
        return fehler(QT_TRANSLATE_NOOP("fpdf", "Not a PNG file: "));
    // Every length read from the file is checked against what the file holds.
    if (groesse < 33 || std::memcmp(d.constData() + 12, "IHDR", 4) != 0 || U32(d, 8) != 13)
        return fehler(QT_TRANSLATE_NOOP("fpdf", "Incorrect PNG file: "));
    const quint32 breite = U32(d, 16);
    const quint32 hoehe = U32(d, 20);
    if (breite == 0 || hoehe == 0 || breite > 0x7FFFFFFF || hoehe > 0x7FFFFFFF)
        return fehler(QT_TRANSLATE_NOOP("fpdf", "Incorrect PNG file: "));
    const int bpc = U8(d, 24);
    if (bpc > 8)
        return fehler(QT_TRANSLATE_NOOP("fpdf", "16-bit depth not supported: "));
    const int ct = U8(d, 25);
    PdfBild bild;
    if (ct == 0)
        bild.cs = QStringLiteral("DeviceGray");
    else if (ct == 2)
        bild.cs = QStringLiteral("DeviceRGB");
    else if (ct == 3)
        bild.cs = QStringLiteral("Indexed");
    else
        return fehler(QT_TRANSLATE_NOOP("fpdf", "Alpha channel not supported: "));
    if (U8(d, 26) != 0)
        return fehler(QT_TRANSLATE_NOOP("fpdf", "Unknown compression method: "));
    if (U8(d, 27) != 0)
        return fehler(QT_TRANSLATE_NOOP("fpdf", "Unknown filter method: "));
    if (U8(d, 28) != 0)
        return fehler(QT_TRANSLATE_NOOP("fpdf", "Interlacing not supported: "));
    const bool tiefeGueltig = ct == 2 ? bpc == 8 : (bpc == 1 || bpc == 2 || bpc == 4 || bpc == 8);
    if (!tiefeGueltig)
        return fehler(QT_TRANSLATE_NOOP("fpdf", "Incorrect PNG file: "));

    bild.w = breite;
    bild.h = hoehe;
    bild.bpc = bpc;
    bild.f = QStringLiteral("FlateDecode");
    bild.parms = QStringLiteral("/DecodeParms <</Predictor 15 /Colors ")
        + (ct == 2 ? QStringLiteral("3") : QStringLiteral("1"))
        + QStringLiteral(" /BitsPerComponent ") + QString::number(bpc)
        + QStringLiteral(" /Columns ") + QString::number(breite) + QStringLiteral(">>");

    qsizetype pos = 33;
    while (pos < groesse) {
        if (groesse - pos < 12)
            return fehler(QT_TRANSLATE_NOOP("fpdf", "Incorrect PNG file: "));
        const quint32 laenge = U32(d, pos);
        if (laenge > 0x7FFFFFFF || qsizetype(laenge) > groesse - pos - 12)
            return fehler(QT_TRANSLATE_NOOP("fpdf", "Incorrect PNG file: "));
        const QByteArrayView typ(d.constData() + pos + 4, 4);
        const QByteArrayView inhalt(d.constData() + pos + 8, qsizetype(laenge));
        if (typ == "PLTE") {
            if (laenge % 3 != 0 || laenge > 768)
                return fehler(QT_TRANSLATE_NOOP("fpdf", "Incorrect PNG file: "));
            bild.pal = inhalt.toByteArray();
        } else if (typ == "tRNS") {
            if (ct == 0 && laenge >= 2) {
                bild.trns.append(uchar(inhalt[1]));
            } else if (ct == 2 && laenge >= 6) {
                bild.trns.append(uchar(inhalt[1]));
                bild.trns.append(uchar(inhalt[3]));
                bild.trns.append(uchar(inhalt[5]));
            } else if (ct == 3) {
                const qsizetype null = inhalt.indexOf('\0');
                if (null >= 0)
                    bild.trns.append(int(null));
            }
        } else if (typ == "IDAT") {
            bild.data.append(inhalt.data(), inhalt.size());
        } else if (typ == "IEND") {
            break;
        }
        pos += 12 + qsizetype(laenge);
    }
    if (bild.cs == QLatin1String("Indexed") && bild.pal.isEmpty())
        return fehler(QT_TRANSLATE_NOOP("fpdf", "Missing palette in "));
    if (bild.data.isEmpty())
        return fehler(QT_TRANSLATE_NOOP("fpdf", "Incorrect PNG file: "));
    return bild;
}

void fpdf::putimages()
{
    for (qsizetype b = 0; b < Images.size(); ++b) {
        PdfBild &bild = Images.at(b);
        newobj();
        bild.n = n;
        out(QByteArrayLiteral("<</Type /XObject"));
        out(QByteArrayLiteral("/Subtype /Image"));
        out("/Width " + QByteArray::number(bild.w));
        out("/Height " + QByteArray::number(bild.h));
        if (bild.cs == QLatin1String("Indexed")) {
            out("/ColorSpace [/Indexed /DeviceRGB " + QByteArray::number(bild.pal.size() / 3 - 1)
                + ' ' + QByteArray::number(bild.n + 1) + " 0 R]");
        } else {
            out(QStringLiteral("/ColorSpace /") + bild.cs);
            if (bild.cs == QLatin1String("DeviceCMYK"))
                out(QByteArrayLiteral("/Decode [1 0 1 0 1 0 1 0]"));
        }
        out("/BitsPerComponent " + QByteArray::number(bild.bpc));
        if (!bild.f.isEmpty())
            out(QStringLiteral("/Filter /") + bild.f);
        if (!bild.parms.isEmpty())
            out(bild.parms);
        if (!bild.trns.isEmpty()) {
            QByteArray maske = "/Mask [";
            for (qsizetype t = 0; t < bild.trns.size(); ++t) {
                if (t > 0)
                    maske += ' ';
                const QByteArray wert = QByteArray::number(bild.trns[t]);
                maske += wert + ' ' + wert;
            }
            out(maske + ']');
        }
        out("/Length " + QByteArray::number(bild.data.size()) + ">>");
        putstream(bild.data);
        out(QByteArrayLiteral("endobj"));

        if (bild.cs == QLatin1String("Indexed")) {
            newobj();
            QByteArray palette = bild.pal;
            QByteArray filter;
            if (Compress) {
                QByteArray gepackt = gzcompress(palette);
                if (!gepackt.isEmpty()) {
                    palette = std::move(gepackt);
                    filter = QByteArrayLiteral("/Filter /FlateDecode ");
                }
            }
            out("<<" + filter + "/Length " + QByteArray::number(palette.size()) + ">>");
            putstream(palette);
            out(QByteArrayLiteral("endobj"));
        }
    }
}
