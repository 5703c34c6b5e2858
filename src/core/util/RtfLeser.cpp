/*
 * Parses RTF in one pass and fills a text document through a cursor. Los splits the input into
 * braces, control words and plain characters. Steuerung turns words into changes of the current
 * state z or into characters, and Zeichen sends characters to the text or the tables, or drops
 * them. Text gathers in puffer until its format changes and then goes out through Ausgeben, while
 * Absatzende closes a paragraph. The font and colour tables have to come before the text that
 * refers to them, because their numbers are resolved when a run is inserted.
 */
#include "core/util/Rtf.h"

#include "core/util/MacRoman.h"

#include <QColor>
#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace Rtf {

namespace {

// Deeper nesting than any writer produces; beyond it the text is refused rather than read
// with unbounded memory.
constexpr size_t kMaxTiefe = 2000;

// Where Zeichen sends the characters of the current group. It is part of Zustand, so a closing
// brace leads back to the enclosing group's destination.
enum class Ziel { Text, Schriften, Farben, Ueberspringen };

// Character styles as the RTF numbers them; Format turns them into Qt's. A value of -1 means not
// declared: no property is set then, and the document's default stays in force.
struct Zeichenformat
{
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    int schrift = -1;
    int groesse = -1; // half points
    int vordergrund = -1;
    int hintergrund = -1;
    int hochTief = 0; // 1 superscript, 2 subscript

    // Zeichen starts a new run when the formats differ, so a new style field has to take part in
    // this comparison; the defaulted operator sees to that by itself.
    bool operator==(const Zeichenformat &) const = default;
};

// Paragraph properties, with lengths in twips. The flags with a trailing underscore record that a
// length was declared, so that an explicit 0 sets a margin while a missing word leaves the
// property unset.
struct Absatzformat
{
    int ausrichtung = 0; // 0 left, 1 centre, 2 right, 3 justified
    int links = 0;
    int rechts = 0;
    int ersteZeile = 0;
    int davor = 0;
    int danach = 0;
    bool links_ = false, rechts_ = false, ersteZeile_ = false, davor_ = false, danach_ = false;
};

// What an opening brace saves and a closing brace restores. Anything that must outlast its group,
// such as the tables and the code page, is a member of Leser instead.
struct Zustand
{
    Zeichenformat zeichen;
    Absatzformat absatz;
    int uc = -1; // fall-back units after "\\u", -1 until the RTF declares them
    Ziel ziel = Ziel::Text;
};

// The Windows-1252 characters of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr char16_t kCp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Control characters have no place in a font name; blanks around it are not part of it.
QString Schriftname(const QString &roh)
{
    QString s;
    for (const QChar c : roh) {
        if (c.unicode() >= 0x20)
            s += c;
    }
    return s.trimmed();
}

// ASCII only, unlike QChar::isLetter: an umlaut right after a control word is text and must end
// the word.
bool IstBuchstabe(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool IstZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int HexWert(QChar c)
{
    if (IstZiffer(c))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

// Good for one run, as Los does not reset the members. q and dok are references, so both must
// outlive the object.
class Leser
{
public:
    Leser(const QString &rtf, QTextDocument &d)
        : q(rtf)
        , dok(d)
        , cursor(&d)
    {
    }

    bool Los(QString *fehler)
    {
        qsizetype start = 0;
        while (start < q.size() && q.at(start).isSpace())
            ++start;
        // Only the opening is checked. An RTF that later breaks off without its closing braces is
        // still read, and Los returns true with what it found.
        if (!QStringView(q).mid(start).startsWith(QLatin1String("{\\rtf"))) {
            Fehler(fehler, QStringLiteral("not RTF"));
            return false;
        }
        pos = start;
        while (pos < q.size()) {
            const QChar c = q.at(pos);
            if (c == QLatin1Char('{')) {
                ++pos;
                if (stapel.size() >= kMaxTiefe) {
                    Fehler(fehler, QStringLiteral("RTF nested too deeply"));
                    // Text from before this brace may already have been inserted, so the document
                    // is emptied again.
                    dok.clear();
                    return false;
                }
                stapel.push_back(z);
            } else if (c == QLatin1Char('}')) {
                ++pos;
                // Called while z still belongs to the closing group; restoring the state first
                // would hide that the group held a font entry.
                GruppeEnde();
                // The bottom entry is the state from before the outermost brace. It is not
                // restored, because Absatzende below still needs the paragraph format that z holds
                // for the last paragraph.
                if (stapel.size() <= 1)
                    break; // the end of the document; what follows is not part of it
                z = stapel.back();
                stapel.pop_back();
            } else if (c == QLatin1Char('\\')) {
                Steuerung();
            } else {
                ++pos;
                if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                    continue;
                Zeichen(c);
            }
        }
        // The last paragraph may have no \par behind it, so its text and format are applied here
        // without opening another block.
        Ausgeben();
        Absatzende(false);
        return true;
    }

private:
    static void Fehler(QString *fehler, const QString &text)
    {
        if (fehler)
            *fehler = text;
    }

    // ---- output

    void Zeichen(QChar c)
    {
        switch (z.ziel) {
        case Ziel::Text:
            // A run keeps the format that held when its characters arrived. Without the flush,
            // text already buffered would take on the new format.
            if (puffer.isEmpty() || !(pufferFormat == z.zeichen)) {
                Ausgeben();
                pufferFormat = z.zeichen;
            }
            puffer += c;
            break;
        case Ziel::Schriften:
            // The name ends at ";"; what follows up to the next entry is not part of it.
            if (schriftFertig)
                break;
            if (c == QLatin1Char(';')) {
                schriften.insert(schriftNummer, Schriftname(schriftName));
                schriftName.clear();
                schriftFertig = true;
            } else {
                schriftName += c;
            }
            break;
        case Ziel::Farben:
            // Only the separator counts here; the components came in through Steuerung. An entry
            // without any of them is stored as an invalid colour: in ";\red255;" entry 0 is
            // invalid and entry 1 is red.
            if (c == QLatin1Char(';')) {
                farben.push_back(farbeGesetzt ? QColor(rot, gruen, blau) : QColor());
                rot = gruen = blau = 0;
                farbeGesetzt = false;
            }
            break;
        case Ziel::Ueberspringen:
            break;
        }
    }

    void Text(const QString &s)
    {
        for (QChar c : s)
            Zeichen(c);
    }

    QTextCharFormat Format(const Zeichenformat &f) const
    {
        QTextCharFormat cf;
        if (f.fett)
            cf.setFontWeight(QFont::Bold);
        if (f.kursiv)
            cf.setFontItalic(true);
        if (f.unterstrichen)
            cf.setFontUnderline(true);
        if (f.durchgestrichen)
            cf.setFontStrikeOut(true);
        if (f.schrift >= 0) {
            const auto it = schriften.constFind(f.schrift);
            if (it != schriften.constEnd() && !it.value().isEmpty())
                cf.setFontFamilies(QStringList {it.value()});
        }
        // 24 half points give 12 points and 21 give 10.5; a 0 leaves the size unset.
        if (f.groesse > 0)
            cf.setFontPointSize(f.groesse / 2.0);
        // Entry 0 of the colour table is the automatic colour.
        if (f.vordergrund > 0 && size_t(f.vordergrund) < farben.size()
            && farben[f.vordergrund].isValid())
            cf.setForeground(farben[f.vordergrund]);
        if (f.hintergrund > 0 && size_t(f.hintergrund) < farben.size()
            && farben[f.hintergrund].isValid())
            cf.setBackground(farben[f.hintergrund]);
        if (f.hochTief == 1)
            cf.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (f.hochTief == 2)
            cf.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        return cf;
    }

    void Ausgeben()
    {
        if (puffer.isEmpty())
            return;
        cursor.insertText(puffer, Format(pufferFormat));
        puffer.clear();
    }

    // Applies z.absatz to the whole current block, since RTF settles a paragraph's format at its
    // end: \qc anywhere before \par centres all of it. The format stays in z for the next
    // paragraph until \pard resets it or the group ends. With neuer a further block is opened,
    // with empty formats so that it inherits nothing.
    void Absatzende(bool neuer)
    {
        Ausgeben();
        QTextBlockFormat bf;
        const Absatzformat &a = z.absatz;
        switch (a.ausrichtung) {
        case 1:
            bf.setAlignment(Qt::AlignHCenter);
            break;
        case 2:
            bf.setAlignment(Qt::AlignRight);
            break;
        case 3:
            bf.setAlignment(Qt::AlignJustify);
            break;
        default:
            break;
        }
        // 20 twips make a point, so \li720 becomes 36.
        if (a.links_)
            bf.setLeftMargin(a.links / 20.0);
        if (a.rechts_)
            bf.setRightMargin(a.rechts / 20.0);
        if (a.ersteZeile_)
            bf.setTextIndent(a.ersteZeile / 20.0);
        if (a.davor_)
            bf.setTopMargin(a.davor / 20.0);
        if (a.danach_)
            bf.setBottomMargin(a.danach / 20.0);
        cursor.setBlockFormat(bf);
        if (neuer)
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }

    // A closing brace ends the font or colour entry that the group held.
    void GruppeEnde()
    {
        // Catches an entry closed without its ";", as in "{\f0 Arial}". One that ended properly
        // has schriftFertig set and is left alone.
        if (z.ziel == Ziel::Schriften && !schriftFertig && !schriftName.isEmpty()) {
            schriften.insert(schriftNummer, Schriftname(schriftName));
            schriftName.clear();
            schriftFertig = true;
        }
    }

    // ---- control words

    struct Wort
    {
        QString name;
        bool hatZahl = false;
        qint64 zahl = 0;
    };

    // Reads the control word or symbol at pos (which is at the backslash). Returns false for a
    // control symbol, whose character is then in symbol.
    bool LeseWort(Wort &w, QChar &symbol)
    {
        ++pos; // the backslash
        if (pos >= q.size()) {
            symbol = QChar();
            return false;
        }
        if (!IstBuchstabe(q.at(pos))) {
            symbol = q.at(pos);
            ++pos;
            return false;
        }
        const qsizetype anfang = pos;
        while (pos < q.size() && IstBuchstabe(q.at(pos)) && pos - anfang < 32)
            ++pos;
        w.name = q.mid(anfang, pos - anfang);
        bool negativ = false;
        // A minus counts only with a digit behind it; otherwise it stays in the input as text.
        if (pos < q.size() && q.at(pos) == QLatin1Char('-') && pos + 1 < q.size()
            && IstZiffer(q.at(pos + 1))) {
            negativ = true;
            ++pos;
        }
        if (pos < q.size() && IstZiffer(q.at(pos))) {
            w.hatZahl = true;
            qint64 v = 0;
            while (pos < q.size() && IstZiffer(q.at(pos))) {
                // The value stops growing at twelve digits, long before qint64 could overflow. The
                // remaining digits are still consumed, so they do not turn into text.
                if (v < 100000000000LL)
                    v = v * 10 + (q.at(pos).unicode() - '0');
                ++pos;
            }
            w.zahl = negativ ? -v : v;
        }
        // One blank after the word is its delimiter and is swallowed; a second one is text.
        if (pos < q.size() && q.at(pos) == QLatin1Char(' '))
            ++pos;
        return true;
    }

    // One byte of a hexadecimal escape as a character. With code page 1252, 0x80 becomes the euro
    // sign through kCp1252, while 0xE4 passes through as the Latin-1 character of the same number.
    QChar Byte(int b) const
    {
        if (b < 0x80)
            return QChar(char16_t(b));
        if (codepage == 10000)
            return MacRoman::ZuText(QByteArray(1, char(b))).at(0);
        if (codepage == 1252 && b < 0xA0)
            return QChar(kCp1252[b - 0x80]);
        return QChar(char16_t(b));
    }

    // Handles the control word at pos. The order of the tests matters: bin, u and uc come first
    // because they govern how far to read on, and so apply inside skipped groups too. Then the two
    // tables take only their own words, and what remains is destinations, text and styles.
    void Steuerung()
    {
        Wort w;
        QChar symbol;
        if (!LeseWort(w, symbol)) {
            Symbol(symbol);
            return;
        }
        const QString &n = w.name;
        const int zahl = int(std::clamp<qint64>(w.zahl, -2000000000, 2000000000));
        // A switch such as \b turns on without a number and off with \b0.
        const bool an = !w.hatZahl || w.zahl != 0;

        // Raw data may hold braces and backslashes that would upset the nesting if they were
        // parsed. The count is limited to the text's length before it is added, so pos cannot
        // overflow.
        if (n == QLatin1String("bin")) {
            // Binary data: skip it unread.
            if (w.hatZahl && w.zahl > 0)
                pos = qMin(q.size(), pos + qsizetype(qMin<qint64>(w.zahl, q.size())));
            return;
        }
        if (n == QLatin1String("u")) {
            if (w.hatZahl) {
                // Numbers may be written as signed 16-bit, so -3913 stands for 61623, which is
                // 0xF0B7.
                qint64 code = w.zahl;
                if (code < 0)
                    code += 65536;
                // A code point beyond 16 bits, as some writers put it, instead of a pair.
                if (code >= 0 && code <= 0x10FFFF) {
                    const char32_t z32 = char32_t(code);
                    for (const QChar c : QString::fromUcs4(&z32, 1))
                        Zeichen(c);
                }
            }
            // The substitute is passed over even where the number yielded no character. The count
            // comes from z because it belongs to the group.
            pos = ErsatzEnde(q, pos, z.uc);
            return;
        }
        if (n == QLatin1String("uc")) {
            z.uc = qBound(0, zahl, 16);
            return;
        }
        if (z.ziel == Ziel::Ueberspringen)
            return;

        if (z.ziel == Ziel::Farben) {
            if (n == QLatin1String("red"))
                rot = qBound(0, zahl, 255), farbeGesetzt = true;
            else if (n == QLatin1String("green"))
                gruen = qBound(0, zahl, 255), farbeGesetzt = true;
            else if (n == QLatin1String("blue"))
                blau = qBound(0, zahl, 255), farbeGesetzt = true;
            return;
        }
        // Here \f begins an entry, whereas in text it selects one. Clearing schriftFertig lets
        // Zeichen collect a name again.
        if (z.ziel == Ziel::Schriften) {
            if (n == QLatin1String("f")) {
                schriftNummer = zahl;
                schriftName.clear();
                schriftFertig = false;
            }
            return;
        }

        // Destinations whose content is not text of the note.
        static const QStringList ueberspringen = {
            QStringLiteral("stylesheet"),
            QStringLiteral("info"),
            QStringLiteral("pict"),
            QStringLiteral("object"),
            QStringLiteral("header"),
            QStringLiteral("headerl"),
            QStringLiteral("headerr"),
            QStringLiteral("headerf"),
            QStringLiteral("footer"),
            QStringLiteral("footerl"),
            QStringLiteral("footerr"),
            QStringLiteral("footerf"),
            QStringLiteral("footnote"),
            QStringLiteral("annotation"),
            QStringLiteral("fldinst"),
            QStringLiteral("xe"),
            QStringLiteral("tc"),
            QStringLiteral("txe"),
            QStringLiteral("rxe"),
            QStringLiteral("bkmkstart"),
            QStringLiteral("bkmkend"),
            QStringLiteral("listtable"),
            QStringLiteral("listoverridetable"),
            QStringLiteral("revtbl"),
            QStringLiteral("rsidtbl"),
            QStringLiteral("generator"),
            QStringLiteral("filetbl"),
            QStringLiteral("themedata"),
            QStringLiteral("nonshppict"),
            QStringLiteral("shp"),
            QStringLiteral("datastore"),
            QStringLiteral("latentstyles"),
            QStringLiteral("colorschememapping"),
            QStringLiteral("pntext"),
            QStringLiteral("pntxta"),
            QStringLiteral("pntxtb"),
        };
        if (n == QLatin1String("fonttbl")) {
            Ausgeben();
            z.ziel = Ziel::Schriften;
            return;
        }
        if (n == QLatin1String("colortbl")) {
            Ausgeben();
            z.ziel = Ziel::Farben;
            return;
        }
        // The skip lasts until the group closes and z is restored. Groups opened inside it are
        // skipped as well, since an opening brace leaves z as it is.
        if (ueberspringen.contains(n)) {
            Ausgeben();
            z.ziel = Ziel::Ueberspringen;
            return;
        }

        Zeichenformat &f = z.zeichen;
        Absatzformat &a = z.absatz;
        // These ends of larger units all become a plain paragraph end. The chain has no final
        // else, so an unknown word is ignored while the text around it is kept.
        if (n == QLatin1String("par") || n == QLatin1String("sect") || n == QLatin1String("page")
            || n == QLatin1String("row"))
            Absatzende(true);
        else if (n == QLatin1String("line"))
            Zeichen(QChar(0x2028));
        else if (n == QLatin1String("tab") || n == QLatin1String("cell"))
            Zeichen(QLatin1Char('\t'));
        else if (n == QLatin1String("emdash"))
            Zeichen(QChar(0x2014));
        else if (n == QLatin1String("endash"))
            Zeichen(QChar(0x2013));
        else if (n == QLatin1String("lquote"))
            Zeichen(QChar(0x2018));
        else if (n == QLatin1String("rquote"))
            Zeichen(QChar(0x2019));
        else if (n == QLatin1String("ldblquote"))
            Zeichen(QChar(0x201C));
        else if (n == QLatin1String("rdblquote"))
            Zeichen(QChar(0x201D));
        else if (n == QLatin1String("bullet"))
            Zeichen(QChar(0x2022));
        else if (n == QLatin1String("plain"))
            f = Zeichenformat();
        else if (n == QLatin1String("pard"))
            a = Absatzformat();
        else if (n == QLatin1String("b"))
            f.fett = an;
        else if (n == QLatin1String("i"))
            f.kursiv = an;
        else if (n == QLatin1String("ul"))
            f.unterstrichen = an;
        else if (n == QLatin1String("ulnone"))
            f.unterstrichen = false;
        else if (n == QLatin1String("strike"))
            f.durchgestrichen = an;
        else if (n == QLatin1String("f"))
            f.schrift = zahl;
        else if (n == QLatin1String("fs"))
            f.groesse = w.hatZahl ? qBound(0, zahl, 3276) : -1;
        else if (n == QLatin1String("cf"))
            f.vordergrund = zahl;
        else if (n == QLatin1String("cb") || n == QLatin1String("highlight"))
            f.hintergrund = zahl;
        else if (n == QLatin1String("super"))
            f.hochTief = 1;
        else if (n == QLatin1String("sub"))
            f.hochTief = 2;
        else if (n == QLatin1String("nosupersub"))
            f.hochTief = 0;
        else if (n == QLatin1String("ql"))
            a.ausrichtung = 0;
        else if (n == QLatin1String("qc"))
            a.ausrichtung = 1;
        else if (n == QLatin1String("qr"))
            a.ausrichtung = 2;
        else if (n == QLatin1String("qj"))
            a.ausrichtung = 3;
        else if (n == QLatin1String("li"))
            a.links = zahl, a.links_ = true;
        else if (n == QLatin1String("ri"))
            a.rechts = zahl, a.rechts_ = true;
        else if (n == QLatin1String("fi"))
            a.ersteZeile = zahl, a.ersteZeile_ = true;
        else if (n == QLatin1String("sb"))
            a.davor = zahl, a.davor_ = true;
        else if (n == QLatin1String("sa"))
            a.danach = zahl, a.danach_ = true;
        else if (n == QLatin1String("ansicpg"))
            codepage = zahl;
        else if (n == QLatin1String("mac"))
            codepage = 10000;
        else if (n == QLatin1String("ansi"))
            codepage = 1252;
    }

    void Symbol(QChar s)
    {
        if (s.isNull())
            return;
        switch (s.unicode()) {
        case '*':
            // An optional destination: its content is nothing we show.
            Ausgeben();
            // Holds until the group ends, so the destination word that follows is not looked up:
            // in "{\*\generator X;}" Steuerung returns before it reaches the list.
            z.ziel = Ziel::Ueberspringen;
            return;
        case '\'': {
            // pos is just past the quote. \'e4 gives 14 * 16 + 4 = 228. With a digit missing or
            // wrong nothing is consumed, and what follows is read as ordinary input.
            if (pos + 1 < q.size()) {
                const int hoch = HexWert(q.at(pos));
                const int tief = HexWert(q.at(pos + 1));
                if (hoch >= 0 && tief >= 0) {
                    pos += 2;
                    Zeichen(Byte(hoch * 16 + tief));
                }
            }
            return;
        }
        case '\\':
        case '{':
        case '}':
            Zeichen(s);
            return;
        case '~':
            Zeichen(QChar(0x00A0));
            return;
        case '-':
            Zeichen(QChar(0x00AD));
            return;
        case '_':
            Zeichen(QChar(0x2011));
            return;
        case '\n':
        case '\r':
            // A backslash before a line break means \par. The check keeps table and skipped groups
            // from adding paragraphs. After \r\n the \n is left to Los, which drops it.
            if (z.ziel == Ziel::Text)
                Absatzende(true);
            return;
        default:
            return;
        }
    }

    const QString &q;
    QTextDocument &dok;
    QTextCursor cursor;
    qsizetype pos = 0;
    Zustand z;
    std::vector<Zustand> stapel;
    QString puffer;
    Zeichenformat pufferFormat;
    int codepage = 1252;

    QHash<int, QString> schriften;
    int schriftNummer = 0;
    // Kept outside z so that a nested group within the entry, such as "{\*\falt ...}", does not
    // lose the name begun before it.
    QString schriftName;
    bool schriftFertig = false;
    std::vector<QColor> farben;
    int rot = 0, gruen = 0, blau = 0;
    // Tells an entry for black, \red0\green0\blue0, from one without components.
    bool farbeGesetzt = false;
};

} // namespace

qsizetype ErsatzEnde(const QString &q, qsizetype pos, int anzahl)
{
    const auto hexEscape = [&](qsizetype p) {
        return p + 3 < q.size() && q.at(p) == QLatin1Char('\\') && q.at(p + 1) == QLatin1Char('\'')
            && HexWert(q.at(p + 2)) >= 0 && HexWert(q.at(p + 3)) >= 0;
    };
    if (anzahl < 0) {
        if (pos < q.size() && q.at(pos) == QLatin1Char('?'))
            return pos + 1;
        return hexEscape(pos) ? pos + 4 : pos;
    }
    // Each round steps over one unit: with anzahl 1, "\'e4x" moves pos by 4 and "?x" by 1.
    // Stopping at a brace keeps the nesting that Los tracks intact.
    for (int n = 0; n < anzahl && pos < q.size(); ++n) {
        const QChar c = q.at(pos);
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            break;
        if (c != QLatin1Char('\\')) {
            ++pos;
            continue;
        }
        if (pos + 1 >= q.size())
            return q.size();
        if (q.at(pos + 1) == QLatin1Char('\'')) {
            pos = qMin(q.size(), pos + 4);
            continue;
        }
        if (!IstBuchstabe(q.at(pos + 1))) {
            pos += 2;
            continue;
        }
        // A control word is one unit together with its number and one delimiting blank, the same
        // extent that LeseWort reads.
        ++pos;
        while (pos < q.size() && IstBuchstabe(q.at(pos)))
            ++pos;
        if (pos + 1 < q.size() && q.at(pos) == QLatin1Char('-') && IstZiffer(q.at(pos + 1)))
            ++pos;
        while (pos < q.size() && IstZiffer(q.at(pos)))
            ++pos;
        if (pos < q.size() && q.at(pos) == QLatin1Char(' '))
            ++pos;
    }
    return pos;
}

bool Lese(const QString &rtf, QTextDocument &dokument, QString *fehler)
{
    // Cleared before anything is checked, so that a refused text leaves it empty, and before Leser
    // places its cursor.
    dokument.clear();
    Leser leser(rtf, dokument);
    return leser.Los(fehler);
}

} // namespace Rtf
