/*
 * Turns texts into pieces of HTML: escaped cell texts, links, file names, and styled notes whose
 * RTF is read into a QTextDocument and written out again with plain old tags. Callers put these
 * pieces into a page as they come, so a text must pass through x or attribut before it meets
 * markup, and just once. Nothing is kept between calls.
 */
#include "core/exchange/ExportHTMLIntern.h"

#include "core/util/Rtf.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"

#include <QTextBlock>
#include <QTextDocument>

namespace Export {

namespace html {

QString x(const QString &text)
{
    QString t = text;
    // The pair goes first: with a lone CR replaced before it, CR LF would become two line breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), '\n');
    return StringUtils::ConvertToXML(t);
}

QString attribut(const QString &text)
{
    QString out = ExportIntern::NurKlammern(text);
    // The quotes come after NurKlammern, so that it does not see the ampersands of the references
    // put in here. Both kinds are needed: link quotes with double quotes, the face of a font with
    // single ones.
    out.replace(QLatin1Char('"'), QLatin1String("&#34;"));
    out.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return out;
}

QString link(const QString &ziel, const QString &text)
{
    // The target is escaped here, the text is not: it has to arrive as finished markup, as zurueck
    // does by calling x itself.
    return QLatin1String("<A href=\"") + attribut(ziel) + QLatin1String("\">") + text
        + QLatin1String("</A>");
}

QString dateiName(const QString &seite, const QString &id, const QString &nach, const char *endung)
{
    // The page name is translated text, so it is tested for separators as well as the ID. Callers
    // take the empty result as "no page, no link".
    if (!ExportIntern::SichereID(id) || seite.contains(QLatin1Char('/'))
        || seite.contains(QLatin1Char('\\'))) {
        Debug::SchreibeDebug(QStringLiteral("ExportiereHTML: no file for \"%1\"").arg(id));
        return QString();
    }
    return seite + id + nach + QLatin1String(endung);
}

QString rechts(const QString &text)
{
    return QLatin1String("<DIV align=right>") + x(text) + QLatin1String("</DIV>");
}

} // namespace html

namespace {

QString hex2(int wert)
{
    // Padded to two digits, as a colour needs: 10 gives "0A", 255 gives "FF".
    return QString::number(wert, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

} // namespace

using html::attribut;
using html::x;

int PointsToHTMLSize(int punkte)
{
    // Each bound belongs to the smaller size: 15 gives 2, 16 gives 3, and everything above 38
    // gives 7.
    if (punkte <= 12)
        return 1;
    if (punkte <= 15)
        return 2;
    if (punkte <= 17)
        return 3;
    if (punkte <= 21)
        return 4;
    if (punkte <= 26)
        return 5;
    if (punkte <= 38)
        return 6;
    return 7;
}

QString HTMLStyled(const QString &plain, const QString &styled)
{
    if (styled.isEmpty())
        return x(plain);
    QTextDocument dokument;
    Rtf::Lese(StringUtils::KorrLinuxToRTF(styled), dokument);
    const double standard = dokument.defaultFont().pointSizeF();
    QString out;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        const bool letzter = !block.next().isValid();
        QTextBlock::iterator it = block.begin();
        // An empty paragraph has no fragment to carry its line end, so it is written here; the
        // last one gets none.
        if (it.atEnd() && !letzter) {
            out += x(QStringLiteral("\n"));
            continue;
        }
        for (; !it.atEnd(); ++it) {
            const QTextFragment teil = it.fragment();
            const QTextCharFormat f = teil.charFormat();
            QString text = teil.text();
            // A step ahead and back tells whether this is the paragraph's last fragment. That one
            // takes the line end, and x makes the break of it: paragraphs "a" and "b" give a, one
            // break, b.
            ++it;
            const bool ende = it.atEnd();
            --it;
            if (ende && !letzter)
                text += QLatin1Char('\n');
            const bool fett = f.fontWeight() >= QFont::Bold;
            const bool kursiv = f.fontItalic();
            const bool unter = f.fontUnderline();
            if (fett)
                out += QLatin1String("<B>");
            if (kursiv)
                out += QLatin1String("<I>");
            if (unter)
                out += QLatin1String("<U>");
            QString tag;
            const QStringList familien = f.fontFamilies().toStringList();
            const QString schrift = familien.isEmpty() ? QString() : familien.first();
            if (!schrift.isEmpty())
                tag += QLatin1String(" face='") + attribut(schrift) + QLatin1Char('\'');
            const double groesse = f.fontPointSize() > 0 ? f.fontPointSize() : standard;
            // 12 and 13 points stay without a size. Fractions are cut off: 15.5 becomes 15 and
            // gives size 2.
            if (groesse != 12 && groesse != 13)
                tag += QStringLiteral(" size='%1'").arg(PointsToHTMLSize(int(groesse)));
            // Without a brush no colour was set; it counts as black, and black writes no colour.
            const QColor farbe = f.foreground().style() == Qt::NoBrush ? QColor(Qt::black)
                                                                       : f.foreground().color();
            if (farbe.red() != 0 || farbe.green() != 0 || farbe.blue() != 0)
                tag += QLatin1String(" color='#") + hex2(farbe.red()) + hex2(farbe.green())
                    + hex2(farbe.blue()) + QLatin1Char('\'');
            if (!tag.isEmpty())
                out += QLatin1String("<font") + tag + QLatin1Char('>');
            out += x(text);
            if (!tag.isEmpty())
                out += QLatin1String("</font>");
            if (fett)
                out += QLatin1String("</B>");
            if (kursiv)
                out += QLatin1String("</I>");
            if (unter)
                out += QLatin1String("</U>");
        }
    }
    return out;
}
} // namespace Export
