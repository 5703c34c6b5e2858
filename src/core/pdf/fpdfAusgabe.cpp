#include "core/pdf/fpdf.h"

#include "core/prefs/Resourcen.h"
#include "core/util/HilfsroutinenBasis.h"
#include "framework/Debug.h"
#include "framework/Festschreiben.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {

QByteArray EscapeBytes(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        switch (c) {
        case '\\':
        case '(':
        case ')':
            out.append('\\').append(c);
            break;
        case '\r':
            // A bare carriage return inside a string is read back as a line feed.
            out.append("\\r");
            break;
        default:
            out.append(c);
        }
    }
    return out;
}

void SetzeOffset(QList<qint64> &offsets, qint64 objekt, qint64 offset)
{
    if (offsets.size() <= objekt)
        offsets.resize(objekt + 1, 0);
    offsets[objekt] = offset;
}

} // namespace

void fpdf::out(const QString &line)
{
    out(Kodiert(line));
}

void fpdf::out(const QByteArray &line)
{
    QByteArray &ziel = state == 2 ? pages[Page] : buffer;
    ziel.append(line);
    ziel.append('\n');
}

void fpdf::newobj()
{
    ++n;
    SetzeOffset(offsets, n, buffer.size());
    out(QByteArray::number(n) + " 0 obj");
}

void fpdf::putstream(const QByteArray &data)
{
    out(QByteArrayLiteral("stream"));
    out(data);
    out(QByteArrayLiteral("endstream"));
}

QString fpdf::escape(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('(') || c == QLatin1Char(')'))
            out.append(QLatin1Char('\\')).append(c);
        else if (c == QLatin1Char('\r'))
            out.append(QLatin1String("\\r"));
        else
            out.append(c);
    }
    return out;
}

QString fpdf::textstring(const QString &text)
{
    return QLatin1Char('(') + escape(text) + QLatin1Char(')');
}

QByteArray fpdf::TextstringBytes(const QString &text) const
{
    return '(' + EscapeBytes(Kodiert(text)) + ')';
}

QByteArray fpdf::InfoString(const QString &text) const
{
    bool einfach = true;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
            einfach = false;
            break;
        }
    }
    if (einfach)
        return '(' + EscapeBytes(text.toLatin1()) + ')';
    // Beyond plain ASCII a literal string would be read as PDFDocEncoding; UTF-16BE with its
    // byte-order mark is shown as given.
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

void fpdf::putheader()
{
    out(QStringLiteral("%PDF-") + PDFVersion);
}

void fpdf::putpages()
{
    const qint64 nb = Page;
    if (!AliasNbPagesText.isEmpty()) {
        const QByteArray alias = Kodiert(AliasNbPagesText);
        const QByteArray zahl = QByteArray::number(nb);
        for (qint64 j = 1; j <= nb; ++j)
            pages[j].replace(alias, zahl);
    }
    double wPtDef, hPtDef;
    if (DefOrientation == QLatin1String("P")) {
        wPtDef = fwPt;
        hPtDef = fhPt;
    } else {
        wPtDef = fhPt;
        hPtDef = fwPt;
    }
    for (qint64 j = 1; j <= nb; ++j) {
        newobj();
        out(QByteArrayLiteral("<</Type /Page"));
        out(QByteArrayLiteral("/Parent 1 0 R"));
        if (OrientationChanges.contains(j))
            out("/MediaBox [0 0 " + Zahl(hPtDef) + ' ' + Zahl(wPtDef) + ']');
        out(QByteArrayLiteral("/Resources 2 0 R"));
        const auto bereiche = PageLinks.constFind(j);
        if (bereiche != PageLinks.cend()) {
            QByteArray annots;
            for (const PdfLinkBereich &pl : *bereiche) {
                QByteArray aktion;
                if (const PdfLinkZiel *ziel = links.value(pl.link)) {
                    // A target that never got a page leads nowhere; it gets no annotation.
                    if (ziel->page < 1 || ziel->page > nb)
                        continue;
                    const double hoehe = OrientationChanges.contains(ziel->page) ? wPtDef : hPtDef;
                    aktion = "/Dest [" + QByteArray::number(2 * ziel->page + 1) + " 0 R /XYZ 0 "
                        + Zahl(hoehe - ziel->y * k) + " null]>>";
                } else {
                    const QUrl url(pl.link, QUrl::TolerantMode);
                    const QByteArray uri = url.isValid() ? url.toEncoded() : Kodiert(pl.link);
                    aktion = "/A <</S /URI /URI (" + EscapeBytes(uri) + ")>>>>";
                }
                annots += "<</Type /Annot /Subtype /Link /Rect [" + Zahl(pl.x) + ' ' + Zahl(pl.y)
                    + ' ' + Zahl(pl.x + pl.w) + ' ' + Zahl(pl.y - pl.h) + "] /Border [0 0 0] "
                    + aktion;
            }
            if (!annots.isEmpty())
                out("/Annots [" + annots + ']');
        }
        out("/Contents " + QByteArray::number(n + 1) + " 0 R>>");
        out(QByteArrayLiteral("endobj"));

        QByteArray daten = pages[j];
        QByteArray filter;
        if (Compress) {
            // A page whose compression fails is written as it is, never as an empty stream.
            QByteArray gepackt = gzcompress(daten);
            if (!gepackt.isEmpty()) {
                daten = std::move(gepackt);
                filter = QByteArrayLiteral("/Filter /FlateDecode ");
            }
        }
        newobj();
        out("<<" + filter + "/Length " + QByteArray::number(daten.size()) + ">>");
        putstream(daten);
        out(QByteArrayLiteral("endobj"));
    }
    SetzeOffset(offsets, 1, buffer.size());
    out(QByteArrayLiteral("1 0 obj"));
    out(QByteArrayLiteral("<</Type /Pages"));
    QByteArray kids = "/Kids [";
    for (qint64 j = 1; j <= nb; ++j)
        kids += QByteArray::number(2 * j + 1) + " 0 R ";
    out(kids + ']');
    out("/Count " + QByteArray::number(nb));
    out("/MediaBox [0 0 " + Zahl(wPtDef) + ' ' + Zahl(hPtDef) + ']');
    out(QByteArrayLiteral(">>"));
    out(QByteArrayLiteral("endobj"));
}

void fpdf::putfonts()
{
    for (qsizetype f = 0; f < Fonts.size(); ++f) {
        PdfSchrift &font = *Fonts.at(f);
        font.n = n + 1;
        newobj();
        out(QByteArrayLiteral("<</Type /Font"));
        out(QStringLiteral("/BaseFont /") + font.name);
        out(QByteArrayLiteral("/Subtype /Type1"));
        if (font.name != QLatin1String("Symbol") && font.name != QLatin1String("ZapfDingbats"))
            out(QByteArrayLiteral("/Encoding /WinAnsiEncoding"));
        out(QByteArrayLiteral(">>"));
        out(QByteArrayLiteral("endobj"));
    }
}

void fpdf::putresources()
{
    putfonts();
    putimages();
    SetzeOffset(offsets, 2, buffer.size());
    out(QByteArrayLiteral("2 0 obj"));
    out(QByteArrayLiteral("<<"));
    putresourcedict();
    out(QByteArrayLiteral(">>"));
    out(QByteArrayLiteral("endobj"));
}

void fpdf::putresourcedict()
{
    out(QByteArrayLiteral("/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]"));
    out(QByteArrayLiteral("/Font <<"));
    for (qsizetype f = 0; f < Fonts.size(); ++f) {
        const PdfSchrift &font = *Fonts.at(f);
        out("/F" + QByteArray::number(font.i) + ' ' + QByteArray::number(font.n) + " 0 R");
    }
    out(QByteArrayLiteral(">>"));
    out(QByteArrayLiteral("/XObject <<"));
    putxobjectdict();
    out(QByteArrayLiteral(">>"));
}

void fpdf::putxobjectdict()
{
    for (qsizetype b = 0; b < Images.size(); ++b) {
        const PdfBild &bild = Images.at(b);
        out("/I" + QByteArray::number(bild.i) + ' ' + QByteArray::number(bild.n) + " 0 R");
    }
}

void fpdf::putinfo()
{
    out("/Producer " + InfoString(QStringLiteral("REZO v") + REZOVersion));
    const std::pair<const char *, const QString *> eintraege[] = {{"/Title ", &Title},
                                                                  {"/Subject ", &Subject},
                                                                  {"/Author ", &Author},
                                                                  {"/Keywords ", &Keywords},
                                                                  {"/Creator ", &Creator}};
    for (const auto &[schluessel, wert] : eintraege) {
        if (!wert->isEmpty())
            out(schluessel + InfoString(*wert));
    }
    const QString stempel
        = Hilfsroutinen::GetDatumHeute().toString(QStringLiteral("yyyyMMddHHmmss"));
    out("/CreationDate " + InfoString(QStringLiteral("D:") + stempel));
}

void fpdf::putcatalog()
{
    out(QByteArrayLiteral("/Type /Catalog"));
    out(QByteArrayLiteral("/Pages 1 0 R"));
    if (ZoomMode == QLatin1String("fullpage"))
        out(QByteArrayLiteral("/OpenAction [3 0 R /Fit]"));
    else if (ZoomMode == QLatin1String("fullwidth"))
        out(QByteArrayLiteral("/OpenAction [3 0 R /FitH null]"));
    else if (ZoomMode == QLatin1String("real"))
        out(QByteArrayLiteral("/OpenAction [3 0 R /XYZ null null 1]"));
    if (LayoutMode == QLatin1String("single"))
        out(QByteArrayLiteral("/PageLayout /SinglePage"));
    else if (LayoutMode == QLatin1String("continuous"))
        out(QByteArrayLiteral("/PageLayout /OneColumn"));
    else if (LayoutMode == QLatin1String("two"))
        out(QByteArrayLiteral("/PageLayout /TwoColumnLeft"));
}

void fpdf::puttrailer()
{
    out("/Size " + QByteArray::number(n + 1));
    out("/Root " + QByteArray::number(n) + " 0 R");
    out("/Info " + QByteArray::number(n - 1) + " 0 R");
}

void fpdf::enddoc()
{
    // Page content only ever goes to the pages; the file starts with its header.
    buffer.clear();
    // Image data can make up most of the file: room for it up front spares copying a large
    // buffer over and over as it grows.
    qsizetype schaetzung = 4096 + 512 * (Page + Fonts.size() + Images.size());
    for (qsizetype b = 0; b < Images.size(); ++b)
        schaetzung += Images.at(b).data.size() + Images.at(b).pal.size();
    buffer.reserve(schaetzung);
    putheader();
    putpages();
    putresources();
    newobj();
    out(QByteArrayLiteral("<<"));
    putinfo();
    out(QByteArrayLiteral(">>"));
    out(QByteArrayLiteral("endobj"));
    newobj();
    out(QByteArrayLiteral("<<"));
    putcatalog();
    out(QByteArrayLiteral(">>"));
    out(QByteArrayLiteral("endobj"));

    const qint64 xref = buffer.size();
    out(QByteArrayLiteral("xref"));
    out("0 " + QByteArray::number(n + 1));
    out(QByteArrayLiteral("0000000000 65535 f "));
    char eintrag[32];
    for (qint64 i = 1; i <= n; ++i) {
        const qint64 offset = i < offsets.size() ? offsets[i] : 0;
        const int laenge = std::snprintf(eintrag, sizeof eintrag, "%010lld 00000 n ",
                                         static_cast<long long>(offset));
        out(QByteArray(eintrag, laenge));
    }
    out(QByteArrayLiteral("trailer"));
    out(QByteArrayLiteral("<<"));
    puttrailer();
    out(QByteArrayLiteral(">>"));
    out(QByteArrayLiteral("startxref"));
    out(QByteArray::number(xref));
    out(QByteArrayLiteral("%%EOF"));
    state = 3;
}

bool fpdf::Output(const QString &name, const QString &dest)
{
    try {
        if (state < 3)
            Close();
        QString datei = name;
        QString ziel = dest.toUpper();
        if (datei.isEmpty()) {
            datei = QStringLiteral("doc.pdf");
            ziel = QStringLiteral("F");
        }
        if (ziel == QLatin1String("F")) {
            QSaveFile file(datei);
            const bool geschrieben = file.open(QIODevice::WriteOnly)
                && file.write(buffer) == buffer.size() && Datei::Festschreiben(file);
            if (!geschrieben) {
                // An older file of the name would only mislead; nothing is opened.
                Error(Resourcen::ResSchreibschutztDatei());
                return false;
            }
            OeffneDatei(QFileInfo(datei).absoluteFilePath());
            return true;
        }
        if (ziel == QLatin1String("S"))
            return true;
        Error(QCoreApplication::translate("fpdf", "Incorrect output destination: ") + dest);
        return false;
    } catch (const std::exception &e) {
        Debug::SchreibeDebug(QStringLiteral("PDF output failed: ") + QString::fromUtf8(e.what()));
        return false;
    } catch (...) {
        Debug::SchreibeDebug(QStringLiteral("PDF output failed: unknown"));
        return false;
    }
}
