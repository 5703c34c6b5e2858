#include "core/pdf/fpdf.h"

#include <QCoreApplication>

namespace {

// Helvetica and Times have a table per style; Courier, Symbol and ZapfDingbats one for all.
QString BreitenSchluessel(const QString &family, const QString &style)
{
    if (family == QLatin1String("helvetica") || family == QLatin1String("times"))
        return family + style.toLower();
    return family;
}

QString OrdneStil(QString style)
{
    if (style == QLatin1String("IB"))
        style = QStringLiteral("BI");
    return style;
}

} // namespace

void fpdf::SetFont(const QString &familyArg, const QString &styleArg, int size)
{
    QString family = familyArg.toLower();
    QString style = styleArg.toUpper();
    if (family.isEmpty())
        family = FontFamily;
    if (family == QLatin1String("arial"))
        family = QStringLiteral("helvetica");
    else if (family == QLatin1String("symbol") || family == QLatin1String("zapfdingbats"))
        style.clear();

    const qsizetype u = style.indexOf(QLatin1Char('U'));
    Underline = u >= 0;
    if (Underline)
        style.remove(u, 1);
    style = OrdneStil(style);
    if (size == 0)
        size = FontSizePt;
    if (family == FontFamily && style == FontStyle && size == FontSizePt)
        return;

    const QString fontkey = family + style;
    if (!Fonts.contains(fontkey)) {
        const QString *name = CoreFonts.value(fontkey);
        if (!name) {
            // The previous font stays selected, so that widths and pages keep a real font.
            Error(QCoreApplication::translate("fpdf", "Undefined font: ") + family
                  + QLatin1Char(' ') + style);
            return;
        }
        const QString tabelle = BreitenSchluessel(family, style);
        if (!CharWidths.contains(tabelle)) {
            if (!LoadCharTable(tabelle))
                Error(QCoreApplication::translate("fpdf", "Could not include font file"));
            if (!CharWidths.contains(tabelle)) {
                Error(QCoreApplication::translate("fpdf", "Could not include font metric file"));
                return;
            }
        }
        auto font = std::make_shared<PdfSchrift>();
        font->i = Fonts.size() + 1;
        font->type = QStringLiteral("core");
        font->name = *name;
        font->cw = CharWidths.value(tabelle);
        Fonts.insert(fontkey, std::move(font));
    }
    FontFamily = family;
    FontStyle = style;
    FontSizePt = size;
    FontSize = size / k;
    CurrentFont = *Fonts.value(fontkey);
    if (state == 2)
        out(SchriftZeile(CurrentFont->i, FontSizePt));
}

QByteArray fpdf::SchriftZeile(qint64 nummer, int size) const
{
    return "BT /F" + QByteArray::number(nummer) + ' ' + Zahl(size) + " Tf ET";
}

void fpdf::SetFontSize(int size)
{
    if (size == FontSizePt)
        return;
    FontSizePt = size;
    FontSize = size / k;
    if (state == 2 && CurrentFont)
        out(SchriftZeile(CurrentFont->i, size));
}

double fpdf::Breite(char32_t zeichen, int ersatzCode) const
{
    uint code = PdfText::ZeichenCode(zeichen, InternalEncoding);
    if (code > 255) {
        if (ersatzCode < 0)
            return 0;
        code = uint(ersatzCode);
    }
    return (*CurrentFont->cw)[code];
}

double fpdf::GetStringWidth(const QString &text)
{
    if (!CurrentFont || !CurrentFont->cw)
        return 0;
    // Measured in the encoding the text is written in, so the euro sign of Windows Latin-1
    // counts with the width of the glyph that is drawn.
    const PdfBreiten &cw = *CurrentFont->cw;
    qint64 summe = 0;
    const qsizetype laenge = text.size();
    for (qsizetype i = 0; i < laenge; ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < laenge
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
            ++i;
        }
        const uint code = PdfText::ZeichenCode(c, InternalEncoding);
        if (code < 256)
            summe += cw[code];
    }
    return double(summe) * FontSize / 1000.0;
}

void fpdf::AddFont(const QString &familyArg, const QString &styleArg, const QString &fileArg)
{
    QString family = familyArg.toLower();
    QString file = fileArg;
    if (file.isEmpty())
        file = QString(family).remove(QLatin1Char(' ')) + styleArg.toLower();
    if (family == QLatin1String("arial"))
        family = QStringLiteral("helvetica");
    const QString style = OrdneStil(styleArg.toUpper());
    if (Fonts.contains(family + style)) {
        Error(QCoreApplication::translate("fpdf", "Font already added: ") + family
              + QLatin1Char(' ') + style);
        return;
    }
    if (!LoadCharTable(file))
        Error(QCoreApplication::translate("fpdf", "Could not include font definition file"));
}

bool fpdf::LoadCharTable(const QString &key)
{
    const auto it = kCTs.constFind(key);
    if (it == kCTs.cend())
        return false;
    auto tabelle = std::make_shared<PdfBreiten>();
    tabelle->fill(0);
    const QByteArray &text = *it;
    qsizetype anfang = 0;
    while (anfang < text.size()) {
        qsizetype ende = text.indexOf(':', anfang);
        if (ende < 0)
            ende = text.size();
        const QByteArrayView feld(text.constData() + anfang, ende - anfang);
        anfang = ende + 1;
        const qsizetype semikolon = feld.indexOf(';');
        if (semikolon < 0)
            continue;
        bool ok = false;
        const int code = feld.first(semikolon).toInt(&ok);
        if (!ok || code < 0 || code > 255)
            continue;
        (*tabelle)[code] = int(feld.sliced(semikolon + 1).toDouble());
    }
    CharWidths.insert(key, std::move(tabelle));
    return true;
}

void fpdf::SetEnconding(PdfKodierung encoding)
{
    InternalEncoding = encoding;
}

bool fpdf::SchriftGewaehlt(const QString &txt)
{
    if (CurrentFont && CurrentFont->cw)
        return true;
    Error(QCoreApplication::translate("fpdf", "No font has been selected for the text: ") + txt);
    return false;
}
