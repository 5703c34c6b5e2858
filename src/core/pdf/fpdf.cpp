/*
 * Sets up a PDF document and supplies the helpers that its drawing and writing code builds on. The
 * constructor turns unit, format and orientation into page sizes, kept both in points and in user
 * units, with k as the factor between them. Margins, line width and the page break position are
 * derived from these, so k and h must be settled first. Wrong arguments are reported through Error
 * and replaced by usable values or ignored. SeiteBereit uses state to decide whether content may
 * be drawn, and Zahl and Kodiert produce the bytes for numbers and text.
 */
#include "core/pdf/fpdf.h"

#include "core/pdf/PdfZlib.h"
#include "core/pdf/SchriftBreiten.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include <cmath>

namespace {

// The static inside the function is created at first use, so it is ready even for callers that run
// during static initialisation. All documents of the process share it.
std::function<void(const QString &)> &dateiOeffner()
{
    static std::function<void(const QString &)> oeffner;
    return oeffner;
}

// k is the number of points in one unit: 72 / 25.4, about 2.835, for a millimetre.
struct Einheit
{
    const char *text;
    double k;
};
constexpr Einheit einheiten[]
    = {{"pt", 1.0}, {"mm", 72.0 / 25.4}, {"cm", 72.0 / 2.54}, {"in", 72.0}};

// Portrait sizes in points; landscape is made by swapping them in the constructor.
struct Format
{
    const char *text;
    double breite;
    double hoehe;
};
constexpr Format formate[] = {{"a3", 841.89, 1190.55},
                              {"a4", 595.28, 841.89},
                              {"a5", 420.94, 595.28},
                              {"letter", 612, 792},
                              {"legal", 612, 1008}};

} // namespace

PdfRahmen::PdfRahmen(int zahl)
    : istZahl(true)
    , zahl(zahl)
{
}

// Text that reads as a number counts as one, so " 1 " gives the frame. "LTR" stays a list of
// letters with istZahl false, and empty text counts as the number 0, no border.
PdfRahmen::PdfRahmen(const QString &text)
    : text(text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    istZahl = ok || text.isEmpty();
    zahl = ok ? wert : 0;
}

fpdf::fpdf(const QString &orientation, const QString &unit, const QString &format, double width,
           double height)
{
    pages.append(QByteArray());
    DrawColor = QStringLiteral("0 G");
    FillColor = QStringLiteral("0 g");
    TextColor = QStringLiteral("0 g");

    static const char *const kerne[][2] = {{"courier", "Courier"},
                                           {"courierB", "Courier-Bold"},
                                           {"courierI", "Courier-Oblique"},
                                           {"courierBI", "Courier-BoldOblique"},
                                           {"helvetica", "Helvetica"},
                                           {"helveticaB", "Helvetica-Bold"},
                                           {"helveticaI", "Helvetica-Oblique"},
                                           {"helveticaBI", "Helvetica-BoldOblique"},
                                           {"times", "Times-Roman"},
                                           {"timesB", "Times-Bold"},
                                           {"timesI", "Times-Italic"},
                                           {"timesBI", "Times-BoldItalic"},
                                           {"symbol", "Symbol"},
                                           {"zapfdingbats", "ZapfDingbats"}};
    for (const auto &kern : kerne)
        CoreFonts.insert(QLatin1String(kern[0]), QLatin1String(kern[1]));
    for (const auto &tabelle : SchriftBreiten::Alle())
        kCTs.insert(tabelle.schluessel, tabelle.text);

    InternalEncoding = PdfKodierung::UTF8;

    const QString einheit = unit.toLower();
    bool gefunden = false;
    for (const auto &e : einheiten) {
        if (einheit == QLatin1String(e.text)) {
            k = e.k;
            gefunden = true;
        }
    }
    // k still has its initial value 1 here, so an unknown unit is treated as points.
    if (!gefunden)
        Error(QCoreApplication::translate("fpdf", "Incorrect unit: ") + unit);

    // Only without a format name do width and height count; they are in user units and become
    // points through k.
    if (format.isEmpty()) {
        fwPt = width * k;
        fhPt = height * k;
    } else {
        const QString f = format.toLower();
        gefunden = false;
        for (const auto &fm : formate) {
            if (f == QLatin1String(fm.text)) {
                fwPt = fm.breite;
                fhPt = fm.hoehe;
                gefunden = true;
            }
        }
        if (!gefunden) {
            Error(QCoreApplication::translate("fpdf", "Unknown page format: ") + format);
            // A page without size would make a document no reader shows; A4 stands in.
            fwPt = formate[1].breite;
            fhPt = formate[1].hoehe;
        }
    }
    // For A4 in millimetres, 595.28 / 2.835 gives about 210.
    fw = fwPt / k;
    fh = fhPt / k;

    const QString o = orientation.toLower();
    if (o == QLatin1String("p") || o == QLatin1String("portrait")) {
        DefOrientation = QStringLiteral("P");
        wPt = fwPt;
        hPt = fhPt;
    } else if (o == QLatin1String("l") || o == QLatin1String("landscape")) {
        // Only the current size is swapped; fwPt and fhPt keep the size of the format as given.
        DefOrientation = QStringLiteral("L");
        wPt = fhPt;
        hPt = fwPt;
    } else {
        // DefOrientation keeps its initial "P", which matches the unswapped size set here.
        Error(QCoreApplication::translate("fpdf", "Incorrect orientation: ") + o);
        wPt = fwPt;
        hPt = fhPt;
    }
    CurOrientation = DefOrientation;
    w = wPt / k;
    h = hPt / k;

    // 28.35 points are about one centimetre, so in millimetres the margin is about 10.
    const double margin = 28.35 / k;
    // Calls to virtual methods in a constructor run the versions of this class, not the overrides
    // of a derived one.
    SetMargins(margin, margin);
    cMargin = margin / 10;
    LineWidth = 0.567 / k;
    // The bottom margin is cut to whole user units: 20 in millimetres, which puts the trigger on
    // portrait A4 at about 277.
    SetAutoPageBreak(true, qint64(2 * margin));
    SetDisplayMode(QStringLiteral("fullwidth"), QStringLiteral("continuous"));
    SetCompression();
    PDFVersion = QStringLiteral("1.3");
}

fpdf::~fpdf() = default;

void fpdf::SetzeDateiOeffner(std::function<void(const QString &)> oeffner)
{
    dateiOeffner() = std::move(oeffner);
}

// A right margin of -1 means the same as the left.
void fpdf::SetMargins(double left, double top, double right)
{
    lMargin = left;
    tMargin = top;
    rMargin = right == -1 ? left : right;
}

// The trigger is computed from h as it stands at this call.
void fpdf::SetAutoPageBreak(bool autoBreak, qint64 margin)
{
    AutoPageBreak = autoBreak;
    bMargin = double(margin);
    PageBreakTrigger = h - double(margin);
}

// Zoom and layout are checked separately; an unknown one is reported and leaves its previous
// setting in force.
void fpdf::SetDisplayMode(const QString &zoom, const QString &layout)
{
    static const QStringList zooms {QStringLiteral("fullpage"), QStringLiteral("fullwidth"),
                                    QStringLiteral("real"), QStringLiteral("default")};
    static const QStringList layouts {QStringLiteral("single"), QStringLiteral("continuous"),
                                      QStringLiteral("two"), QStringLiteral("default")};
    if (zooms.contains(zoom))
        ZoomMode = zoom;
    else
        Error(QCoreApplication::translate("fpdf", "Incorrect zoom display mode: ") + zoom);
    if (layouts.contains(layout))
        LayoutMode = layout;
    else
        Error(QCoreApplication::translate("fpdf", "Incorrect layout display mode: ") + layout);
}

void fpdf::Open()
{
    state = 1;
}

void fpdf::SetCompression()
{
    Compress = zlib::zlibAvailable();
}

QByteArray fpdf::gzcompress(const QByteArray &data)
{
    return zlib::zlibCompress(data);
}

void fpdf::Error(const QString &message)
{
    Hooks::Message(message);
}

// Builds the digits from a scaled integer, backwards from the end of the buffer, so the decimal
// sign is a point in any locale. -3.14159 with 2 decimals becomes -314 and then "-3.14". NaN and
// infinity are written as 0.
QByteArray fpdf::Zahl(double value, int decimals) const
{
    if (!std::isfinite(value))
        value = 0;
    static constexpr qint64 faktoren[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    // Up to 1e12 times the largest factor 1e6 is 1e18, which still fits into qint64; anything
    // beyond takes the slower general route.
    if (decimals < 0 || decimals > 6 || std::fabs(value) > 1e12)
        return QByteArray::number(value, 'f', qBound(0, decimals, 17));
    const qint64 faktor = faktoren[decimals];
    qint64 ganz = qint64(std::llround(value * double(faktor)));
    char puffer[40];
    char *ende = puffer + sizeof puffer;
    char *p = ende;
    // The sign is taken after rounding, so -0.001 with 2 decimals gives "0.00" without a minus.
    const bool negativ = ganz < 0;
    if (negativ)
        ganz = -ganz;
    for (int i = 0; i < decimals; ++i) {
        *--p = char('0' + ganz % 10);
        ganz /= 10;
    }
    if (decimals > 0)
        *--p = '.';
    // Runs at least once, so that 0.05 keeps its leading zero.
    do {
        *--p = char('0' + ganz % 10);
        ganz /= 10;
    } while (ganz > 0);
    if (negativ)
        *--p = '-';
    return QByteArray(p, ende - p);
}

// Only the number of characters after the point in the pattern matters: "0.00" gives two decimals,
// "0" none.
QString fpdf::fNum(double value, const QString &pattern)
{
    const qsizetype punkt = pattern.indexOf(QLatin1Char('.'));
    const int stellen = punkt < 0 ? 0 : int(pattern.size() - punkt - 1);
    return QString::fromLatin1(Zahl(value, stellen));
}

QByteArray fpdf::Kodiert(const QString &text) const
{
    return PdfText::Kodiere(text, InternalEncoding);
}

bool fpdf::SeiteBereit()
{
    if (state == 2)
        return true;
    if (state == 3) {
        Error(QCoreApplication::translate("fpdf",
                                          "The document is finished; nothing more can be drawn "
                                          "on it."));
        return false;
    }
    AddPage(QString());
    // AddPage returns nothing, so the state shows whether a page was really begun.
    return state == 2;
}

// fromLocalFile is needed because a plain path with a drive letter would be read as a URL with
// that letter as its scheme.
void fpdf::OeffneDatei(const QString &pfad)
{
    if (dateiOeffner())
        dateiOeffner()(pfad);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}
