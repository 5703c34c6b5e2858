/*
 * Turns the text of a data-sheet field into styled runs and sets them word by word in the value
 * column. Laeufe cuts the RTF, or else the plain text, into runs; DruckeZeileStyled draws the
 * label and sends the runs down through DruckeStyle (line ends), DruckeStyleZeile (words) and
 * DruckeStyleWort (wrapping and drawing). The position x and the height h of the open line go
 * through these calls by reference, so one line may hold several runs; ZeilPos moves on by h when
 * a line closes. Style changes go through SetzeStil, which keeps m_aktuell and the surface m_f in
 * step.
 */
#include "core/output/Ausgabe.h"
#include "core/output/Steckbrief.h"
#include "core/output/Zeichenflaeche.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/Rtf.h"
#include "core/util/StringUtils.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace Steckbrief {

namespace {

// Cuts toward zero, so a text height of 13.8 counts as 13. Infinity and NaN give 0, since
// converting them to an integer is undefined.
qint64 Ganz(double wert)
{
    return std::isfinite(wert) ? qint64(std::trunc(wert)) : 0;
}

// The PDF writer knows these families; a run in any other font is set in the run's font.
bool IstPdfSchrift(const QString &name)
{
    // The whole name is compared, without regard to case: "arial" matches, "Arial Narrow" does
    // not.
    static const char *const namen[]
        = {"Arial", "Courier", "Helvetica", "Times", "Symbol", "ZapfDingbats"};
    for (const char *n : namen)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

bool IstZeilenende(char32_t c)
{
    // U+2028 is what a QTextDocument holds for a line break inside a block, so such a break within
    // a run ends the line too.
    return c == U'\n' || c == U'\v' || c == U'\r' || c == U'\u2028' || c == U'\u2029';
}

std::vector<Lauf> Laeufe(const QString &plain, const QString &rtf)
{
    std::vector<Lauf> laeufe;
    if (rtf.isEmpty()) {
        if (!plain.isEmpty())
            laeufe.push_back({plain, {}, 0, false, false, false, {}});
        return laeufe;
    }
    QTextDocument doc;
    if (!Rtf::Lese(StringUtils::KorrLinuxToRTF(rtf), doc)) {
        // Text that is no RTF prints as the plain text beside it.
        if (!plain.isEmpty())
            laeufe.push_back({plain, {}, 0, false, false, false, {}});
        return laeufe;
    }
    bool ersterBlock = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // The break between two blocks joins the run before it and so takes that run's style:
        // blocks "a", "" and "b" give the runs "a\n\n" and "b". If only empty blocks came before,
        // there is no such run yet, and one without a style of its own is made to hold the break.
        if (!ersterBlock) {
            if (laeufe.empty())
                laeufe.push_back({QStringLiteral("\n"), {}, 0, false, false, false, {}});
            else
                laeufe.back().text += QLatin1Char('\n');
        }
        ersterBlock = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            const QTextCharFormat f = frag.charFormat();
            Lauf l;
            l.text = frag.text();
            const QStringList familien = f.fontFamilies().toStringList();
            l.schrift = familien.isEmpty() ? QString() : familien.first();
            l.groesse = f.fontPointSize();
            l.fett = f.fontWeight() >= QFont::Bold;
            l.kursiv = f.fontItalic();
            l.unterstrichen = f.fontUnderline();
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                l.farbe = f.foreground().color();
            laeufe.push_back(std::move(l));
        }
    }
    return laeufe;
}

Blatt::Stil Blatt::HoleStil() const
{
    return m_aktuell;
}

void Blatt::SetzeStil(const Stil &s)
{
    // The surface has no getter for italic, underline or colour, so HoleStil answers from this
    // copy; a style set on m_f directly would leave it stale.
    m_aktuell = s;
    m_f.SetzeSchrift(s.schrift, s.groesse);
    m_f.SetzeStil(s.fett, s.kursiv, s.unterstrichen);
    m_f.SetzeFarbe(s.farbe);
}

void Blatt::DruckeZeileStyled(const QString &label, const QString &plain, const QString &rtf)
{
    const std::vector<Lauf> laeufe = Laeufe(plain, rtf);
    // A field without runs takes no line, and its label is left out too.
    if (laeufe.empty())
        return;
    if (Zeichnen())
        Zeichnen::LinksGanz(m_f, label + QLatin1Char(':'), m_links, ZeilPos, true);
    // The standard style is the surface's font at a whole-number size, plain and black. It is the
    // base of each formatted run, the style during page breaks (m_standard) and the one left
    // behind at the end.
    m_aktuell.schrift = m_f.Familie();
    m_aktuell.groesse = std::trunc(m_f.Groesse());
    m_aktuell.fett = false;
    m_aktuell.kursiv = false;
    m_aktuell.unterstrichen = false;
    m_aktuell.farbe = Qt::black;
    const Stil standard = m_aktuell;
    m_standard = standard;
    const qint64 lh = LinienHoehe();
    qint64 x = 0;
    qint64 h = 0;
    const bool formatiert
        = GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetSteckbriefFormatiert();
    const Ausgabe &a = m_a;
    for (const Lauf &l : laeufe) {
        if (formatiert) {
            // Starting from the standard, not from the run before, keeps a run's settings from
            // carrying over to the next. A run of 12 points at a factor of 2 is set at 24.
            Stil s = standard;
            if (!l.schrift.isEmpty()) {
                s.schrift = l.schrift;
                // The PDF writer has its core fonts only; any other goes to the run's font.
                if (a.Ziel() == Drucken::Ziel::PDF && !IstPdfSchrift(l.schrift))
                    s.schrift = a.Masse().schrift;
            }
            // Run sizes are points: on a printer page and a CUPS page picture alike they
            // grow by the factor of the resolution.
            if (l.groesse > 0)
                s.groesse = std::clamp(l.groesse, 1.0, 500.0) * double(a.Masse().faktor);
            s.fett = l.fett;
            s.kursiv = l.kursiv;
            s.unterstrichen = l.unterstrichen;
            s.farbe = l.farbe.isValid() ? l.farbe : QColor(Qt::black);
            SetzeStil(s);
        }
        DruckeStyle(x, h, lh, l.text);
    }
    // Closes the last line, which DruckeStyle leaves open. After a text that ended with a line end
    // h is 0, and nothing is added.
    ZeilPos += h;
    SetzeStil(standard);
}

void Blatt::DruckeStyle(qint64 &x, qint64 &h, qint64 lh, const QString &text)
{
    QString puffer;
    const QList<uint> zeichen = text.toUcs4();
    for (uint c : zeichen) {
        if (!IstZeilenende(char32_t(c))) {
            puffer += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
            continue;
        }
        // Room is asked for before the buffered words are printed, and in the standard style; the
        // run's style must be back before DruckeStyleZeile measures those words.
        const Stil temp = HoleStil();
        SetzeStil(m_standard);
        const qint64 a = std::max({lh, h, Ganz(m_f.TextHoehe())});
        Seitenvorschub(a, h);
        SetzeStil(temp);
        DruckeStyleZeile(x, h, lh, puffer);
        // An empty line still takes the height of its text.
        if (h == 0)
            h = Ganz(m_f.TextHoehe());
        ZeilPos += h;
        h = 0;
        x = 0;
        puffer.clear();
    }
    // What follows the last line end stays on the open line, so the next run goes on at this x.
    DruckeStyleZeile(x, h, lh, puffer);
}

void Blatt::DruckeStyleZeile(qint64 &x, qint64 &h, qint64 lh, const QString &text)
{
    if (text.isEmpty())
        return;
    const QStringList felder = text.split(QLatin1Char(' '));
    for (qsizetype i = 0; i < felder.size(); ++i) {
        // The space stays with the word before it and counts in its width: "a  b" gives "a ", " "
        // and "b". The empty piece after a closing space is skipped.
        const QString wort
            = i + 1 < felder.size() ? felder[i] + QLatin1Char(' ') : felder[i];
        if (!wort.isEmpty())
            DruckeStyleWort(x, h, lh, wort);
    }
}

void Blatt::DruckeStyleWort(qint64 &x, qint64 &h, qint64 lh, const QString &wort)
{
    const qint64 w = Ganz(m_f.TextBreite(wort));
    const qint64 th = Ganz(m_f.TextHoehe());
    h = std::max(h, th);
    // A word wider than the whole column starts a line of its own, without an empty line
    // before it when the current line holds nothing yet; it is clipped at the right margin.
    if (WertSpalteBreite - x < w && x > 0) {
        // In a column 100 wide with x at 70, a word of 40 finds only 30 left and comes here: the
        // line closes, and the word starts the next one at x = 0 with its own height.
        const Stil temp = HoleStil();
        SetzeStil(m_standard);
        const qint64 a = std::max(lh, h);
        Seitenvorschub(a, h);
        SetzeStil(temp);
        x = 0;
        ZeilPos += h;
        h = th;
    }
    // ZeilPos is the baseline for text of height lh; taller text sits lower by the difference.
    // With ZeilPos 100, lh 12 and th 18 the baseline is 106.
    const qint64 y = ZeilPos - lh + th;
    // Only the drawing depends on Zeichnen(); x and h are kept up either way. A shortened word
    // still adds its full width to x, so the word after it wraps.
    if (Zeichnen()) {
        const qint64 frei = WertSpalteBreite - x;
        const QString text = w <= frei ? wort : Zeichnen::Kuerzen(m_f, wort, frei);
        if (!text.isEmpty())
            m_f.Text(double(WertSpalteStart + x), double(y), text);
    }
    x += w;
}

} // namespace Steckbrief
