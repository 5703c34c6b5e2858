/*
 * Writes a text document as RTF that the reader can turn back. Los first lets Sammle walk the
 * paragraphs and fragments into rumpf, and on the way Schrift and Farbe hand out table numbers.
 * Only then are the tables complete, so the header is built last and put in front of the body. A
 * Schreiber serves for one call of Los, because rumpf is not reset.
 */
#include "core/util/Rtf.h"

#include <QColor>
#include <QHash>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace Rtf {

namespace {

// Twips (1/20 point) of a margin in points.
int Twips(double punkte)
{
    // Rounded to the nearest twip: 12.5 points give 250.
    return static_cast<int>(std::lround(punkte * 20.0));
}

QString Familie(const QTextCharFormat &f)
{
    const QStringList familien = f.fontFamilies().toStringList();
    return familien.isEmpty() ? QString() : familien.first();
}

// A font table entry ends at ";" and holds no control characters; readers trim it.
QString Schriftname(const QString &name)
{
    QString s;
    for (const QChar c : name) {
        if (c != QLatin1Char(';') && c.unicode() >= 0x20)
            s += c;
    }
    return s.trimmed();
}

void SchreibeText(QString &ziel, QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case '\\':
            ziel += QLatin1String("\\\\");
            break;
        case '{':
            ziel += QLatin1String("\\{");
            break;
        case '}':
            ziel += QLatin1String("\\}");
            break;
        case '\t':
            ziel += QLatin1String("\\tab ");
            break;
        case 0x2028:
            ziel += QLatin1String("\\line ");
            break;
        default:
            if (u >= 0x20 && u < 0x80) {
                ziel += c;
            } else {
                // RTF numbers are signed 16-bit; "?" stands in for readers without Unicode.
                ziel += QLatin1String("\\u");
                ziel += QString::number(u > 0x7FFF ? int(u) - 0x10000 : int(u));
                ziel += QLatin1Char('?');
            }
        }
    }
}

class Schreiber
{
public:
    explicit Schreiber(const QTextDocument &d)
        : dok(d)
    {
    }

    QString Los()
    {
        Sammle();
        QString kopf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1");
        kopf += Rtf::Kennung();
        if (!schriften.isEmpty()) {
            kopf += QLatin1String("{\\fonttbl");
            for (int i = 0; i < schriften.size(); ++i) {
                kopf += QStringLiteral("{\\f%1\\fnil ").arg(i);
                SchreibeText(kopf, schriften.at(i));
                kopf += QLatin1String(";}");
            }
            kopf += QLatin1Char('}');
        }
        if (!farben.isEmpty()) {
            // The leading ";" makes entry 0 the automatic colour, which is why Farbe counts from
            // 1.
            kopf += QLatin1String("{\\colortbl;");
            for (const QRgb &rgb : std::as_const(farben))
                kopf += QStringLiteral("\\red%1\\green%2\\blue%3;")
                            .arg(qRed(rgb))
                            .arg(qGreen(rgb))
                            .arg(qBlue(rgb));
            kopf += QLatin1Char('}');
        }
        kopf += QLatin1Char('\n');
        return kopf + rumpf + QLatin1Char('}');
    }

private:
    // The table number of a colour, entered on first use. Alpha is masked off, so colours that
    // differ only in it share an entry. The list's size after appending is the number: the first
    // colour gets 1.
    int Farbe(const QBrush &b)
    {
        const QRgb rgb = b.color().rgb() & 0xFFFFFF;
        auto it = farbNummer.constFind(rgb);
        if (it != farbNummer.constEnd())
            return it.value();
        farben << rgb;
        farbNummer.insert(rgb, int(farben.size()));
        return int(farben.size());
    }

    // Fonts count from 0, their position in schriften, and Los writes them in that order.
    int Schrift(const QString &name)
    {
        auto it = schriftNummer.constFind(name);
        if (it != schriftNummer.constEnd())
            return it.value();
        schriftNummer.insert(name, int(schriften.size()));
        schriften << name;
        return int(schriften.size()) - 1;
    }

    void Absatz(const QTextBlockFormat &f)
    {
        // Paragraph properties carry over in RTF until \pard, so each paragraph starts with a
        // reset; left alignment then needs no word.
        rumpf += QLatin1String("\\pard");
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            rumpf += QLatin1String("\\qc");
        else if (a & Qt::AlignJustify)
            rumpf += QLatin1String("\\qj");
        else if (a & Qt::AlignRight)
            rumpf += QLatin1String("\\qr");
        const struct
        {
            const char *wort;
            int property;
        } raender[] = {
            {"\\li", QTextFormat::BlockLeftMargin},   {"\\ri", QTextFormat::BlockRightMargin},
            {"\\fi", QTextFormat::TextIndent},        {"\\sb", QTextFormat::BlockTopMargin},
            {"\\sa", QTextFormat::BlockBottomMargin},
        };
        for (const auto &r : raender) {
            // Only properties that are set are written, so an explicit 0 comes back as 0 and an
            // unset one stays unset.
            if (f.hasProperty(r.property))
                rumpf
                    += QLatin1String(r.wort) + QString::number(Twips(f.doubleProperty(r.property)));
        }
        // Ends the last word. Without it a text starting with 5 would turn \li720 into \li7205.
        rumpf += QLatin1Char(' ');
    }

    void Lauf(const QTextCharFormat &f, QStringView text)
    {
        QString worte;
        const QString familie = Schriftname(Familie(f));
        if (!familie.isEmpty())
            worte += QStringLiteral("\\f%1").arg(Schrift(familie));
        // Half points: 10.5 points become \fs21.
        if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
            worte += QStringLiteral("\\fs%1").arg(std::lround(f.fontPointSize() * 2.0));
        if (f.fontWeight() >= QFont::DemiBold)
            worte += QLatin1String("\\b");
        if (f.fontItalic())
            worte += QLatin1String("\\i");
        if (f.fontUnderline())
            worte += QLatin1String("\\ul");
        if (f.fontStrikeOut())
            worte += QLatin1String("\\strike");
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            worte += QLatin1String("\\super");
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            worte += QLatin1String("\\sub");
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            worte += QStringLiteral("\\cf%1").arg(Farbe(f.foreground()));
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            worte += QStringLiteral("\\cb%1").arg(Farbe(f.background()));
        if (worte.isEmpty()) {
            SchreibeText(rumpf, text);
            return;
        }
        // The braces confine the styles to this run, so none has to be switched off again.
        rumpf += QLatin1Char('{') + worte + QLatin1Char(' ');
        SchreibeText(rumpf, text);
        rumpf += QLatin1Char('}');
    }

    void Sammle()
    {
        bool erster = true;
        for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
            // \par stands between paragraphs and not after the last one, where it would come back
            // as an extra empty paragraph.
            if (!erster)
                rumpf += QLatin1String("\\par\n");
            erster = false;
            Absatz(b.blockFormat());
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                if (frag.isValid())
                    Lauf(frag.charFormat(), frag.text());
            }
        }
    }

    const QTextDocument &dok;
    QString rumpf;
    // The list keeps the order for the header and the hash finds a number by name, so both have to
    // grow together, as do farben and farbNummer.
    QStringList schriften;
    QHash<QString, int> schriftNummer;
    QList<QRgb> farben;
    QHash<QRgb, int> farbNummer;
};

} // namespace

QString Kennung()
{
    // VonUns searches for this exact text, so changing it would stop notes written before from
    // being recognised.
    return QStringLiteral("{\\*\\generator Gleisbuch;}");
}

// Los puts the group at characters 34 to 58, well inside the 200 looked at.
bool VonUns(const QString &rtf)
{
    // The header comes first; a note's text cannot produce the group there.
    return QStringView(rtf).left(200).contains(Kennung());
}

QString Schreibe(const QTextDocument &dokument)
{
    return Schreiber(dokument).Los();
}

} // namespace Rtf
