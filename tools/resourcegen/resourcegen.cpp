// Paints every picture resource of the program and writes it as PNG into the folder given on
// the command line. The pictures are plain vector drawings made here, so that they can be
// drawn again at will; the committed PNGs in resources/bilder are this program's output.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace {

// The target folder. main sets it before the first picture, since speichere builds its paths from
// it.
QString ziel;
// Counts successful saves only; main compares the sum with the expected number at the end.
int geschrieben = 0;

// Strokes of the light icons, and of their dark-mode twins.
const QColor hellStrich(60, 60, 60);
// The dark twins use light strokes and a paler accent so that they stand out on a dark background.
const QColor dunkelStrich(228, 228, 228);
const QColor akzentHell(200, 0, 0);
const QColor akzentDunkel(255, 120, 100);

// Reports a failed save and returns false instead of ending the program, so the remaining pictures
// are still written.
bool speichere(const QString &name, const QImage &bild)
{
    const QString pfad = QDir(ziel).filePath(name + QStringLiteral(".png"));
    if (!bild.save(pfad, "PNG")) {
        QTextStream(stderr) << "cannot write " << pfad << '\n';
        return false;
    }
    ++geschrieben;
    return true;
}

QImage leer(int w, int h)
{
    // A new QImage has undefined pixels, so the fill is needed: whatever the drawing leaves out
    // must be transparent.
    QImage bild(w, h, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    return bild;
}

using Zeichner = std::function<void(QPainter &, const QColor &strich, const QColor &akzent)>;

// An icon and its dark twin from one drawing.
bool iconPaar(const QString &name, int w, int h, const Zeichner &zeichne)
{
    bool ok = true;
    // The same drawing runs twice with other colours, so a Zeichner must take its colours from the
    // arguments. "MailIcon" gives MailIcon.png and MailIconDark.png.
    for (bool dunkel : {false, true}) {
        QImage bild = leer(w, h);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        zeichne(p, dunkel ? dunkelStrich : hellStrich, dunkel ? akzentDunkel : akzentHell);
        // Painting is ended before the image is passed on for saving.
        p.end();
        ok &= speichere(dunkel ? name + QStringLiteral("Dark") : name, bild);
    }
    return ok;
}

QPen stift(const QColor &farbe, double breite)
{
    QPen pen(farbe, breite);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Drawn for a 16 x 16 box. The accent strip covers the top of the frame, and the two binding rings
// come after it so that they stay visible.
void kalender(QPainter &p, const QColor &strich, const QColor &akzent)
{
    p.setPen(stift(strich, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 3.5, 13, 11), 1.5, 1.5);
    p.fillRect(QRectF(2, 4, 12, 3), akzent);
    p.drawLine(QPointF(5, 1.5), QPointF(5, 5));
    p.drawLine(QPointF(11, 1.5), QPointF(11, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(strich);
    // Two rows of three day marks, at x = 4, 7, 10 and y = 8.5, 11.5. The last one ends at (11.8,
    // 13.3), inside the frame.
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c)
            p.drawRect(QRectF(4 + c * 3, 8.5 + r * 3, 1.8, 1.8));
    }
}

// A filled triangle pointing in the direction (dx, dy) in a w x h box.
void dreieck(QPainter &p, const QColor &farbe, int w, int h, int dx, int dy, double rand)
{
    // The size follows the shorter side, less the margin rand. For 12 x 12 with rand 2 and dx =
    // -1, a is 4: the tip lies at x = 2.8, the base at x = 8.4 from y = 2 to 10.
    const double cx = w / 2.0, cy = h / 2.0;
    const double a = std::min(w, h) / 2.0 - rand;
    QPolygonF poly;
    // dx wins: dy counts only when dx is 0. Both are meant as -1, 0 or 1, because they also scale
    // the length.
    if (dx != 0) {
        poly << QPointF(cx + dx * a * 0.8, cy) << QPointF(cx - dx * a * 0.6, cy - a)
             << QPointF(cx - dx * a * 0.6, cy + a);
    } else {
        poly << QPointF(cx, cy + dy * a * 0.8) << QPointF(cx - a, cy - dy * a * 0.6)
             << QPointF(cx + a, cy - dy * a * 0.6);
    }
    p.setPen(stift(farbe, 1.0));
    p.setBrush(farbe);
    p.drawPolygon(poly);
}

// A large arrow: a shaft with a head.
void grosserPfeil(QPainter &p, const QColor &farbe, int richtung)
{
    QPainterPath pfad;
    // The centre of the 24 x 24 box, fixed here, so other sizes need another value. richtung
    // mirrors the x values around it: 1 puts the tip at x = 21 and the tail at 4, -1 puts them at
    // 3 and 20.
    const double m = 12;
    pfad.moveTo(m + richtung * 9, m);
    pfad.lineTo(m + richtung * 1, m - 8);
    pfad.lineTo(m + richtung * 1, m - 3.5);
    pfad.lineTo(m - richtung * 8, m - 3.5);
    pfad.lineTo(m - richtung * 8, m + 3.5);
    pfad.lineTo(m + richtung * 1, m + 3.5);
    pfad.lineTo(m + richtung * 1, m + 8);
    pfad.closeSubpath();
    p.setPen(stift(farbe, 1.0));
    p.setBrush(farbe);
    p.drawPath(pfad);
}

void ersatzteil(QPainter &p, const QColor &strich, const QColor &akzent)
{
    // A list with a cog beside it: "pick from the list".
    p.setPen(stift(strich, 1.2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(1.5, 3.5 + i * 4), QPointF(7.5, 3.5 + i * 4));
    const QPointF mitte(11.5, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(stift(akzent, 1.4));
    // Eight teeth, 45 degrees apart, from radius 2.8 to 4.2 around the cog's ring. As y grows
    // downwards, i = 2 gives the lower tooth, from (11.5, 10.8) to (11.5, 12.2).
    for (int i = 0; i < 8; ++i) {
        const double w = i * M_PI / 4;
        p.drawLine(mitte + QPointF(std::cos(w) * 2.8, std::sin(w) * 2.8),
                   mitte + QPointF(std::cos(w) * 4.2, std::sin(w) * 4.2));
    }
    p.drawEllipse(mitte, 2.6, 2.6);
}

void mail(QPainter &p, const QColor &strich, const QColor &akzent)
{
    p.setPen(stift(strich, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 5, 16, 11), 1.5, 1.5);
    // The flap is an open line in the accent colour, drawn over the upper edge of the envelope;
    // its point hangs down to y = 11.5.
    p.setPen(stift(akzent, 1.4));
    p.drawPolyline(QPolygonF {QPointF(2.5, 5.5), QPointF(10, 11.5), QPointF(17.5, 5.5)});
}

void web(QPainter &p, const QColor &strich, const QColor &akzent)
{
    const QPointF m(10, 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(stift(strich, 1.4));
    p.drawEllipse(m, 8, 8);
    p.setPen(stift(akzent, 1.1));
    p.drawEllipse(m, 3.5, 8);
    p.drawLine(QPointF(2, 10), QPointF(18, 10));
    // The upper and lower parallels are shorter to stay inside the circle: 4 above the centre it
    // is about 6.9 wide to either side, and the line takes 6.5.
    p.drawLine(QPointF(3.5, 6), QPointF(16.5, 6));
    p.drawLine(QPointF(3.5, 14), QPointF(16.5, 14));
}

// Leaves the accent unused, so the icon has one colour in both twins.
void qrIcon(QPainter &p, const QColor &strich, const QColor &)
{
    p.setPen(Qt::NoPen);
    p.setBrush(strich);
    // Three finder patterns and a few modules.
    for (const QPointF &ecke : {QPointF(1, 1), QPointF(10, 1), QPointF(1, 10)}) {
        // Both squares go into one path, whose default odd-even rule leaves the inner one empty.
        // That makes a frame 1 wide, into which the centre square is then drawn.
        QPainterPath ring;
        ring.addRect(QRectF(ecke, QSizeF(5, 5)));
        ring.addRect(QRectF(ecke + QPointF(1, 1), QSizeF(3, 3)));
        p.drawPath(ring);
        p.drawRect(QRectF(ecke + QPointF(2, 2), QSizeF(1, 1)));
    }
    const int module[][2]
        = {{8, 8}, {10, 9}, {12, 8}, {9, 11}, {11, 12}, {13, 13}, {8, 13}, {13, 10}};
    for (const auto &m : module)
        p.drawRect(QRectF(m[0], m[1], 1.6, 1.6));
}

// A bevel-button face for dark mode.
QImage flaeche(int w, int h, bool aktiv)
{
    QImage bild = leer(w, h);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, 0, h);
    if (aktiv) {
        verlauf.setColorAt(0, QColor(98, 98, 102));
        verlauf.setColorAt(1, QColor(72, 72, 76));
        p.setPen(QPen(QColor(40, 40, 42), 1));
    } else {
        verlauf.setColorAt(0, QColor(62, 62, 64));
        verlauf.setColorAt(1, QColor(56, 56, 58));
        p.setPen(QPen(QColor(48, 48, 50), 1));
    }
    p.setBrush(verlauf);
    // The half-pixel offset puts the 1 wide border exactly on whole pixels; at whole coordinates
    // antialiasing would smear it over two.
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    // A faint light line just below the upper border makes the active face look raised. It stops 3
    // short of both sides, where the corners curve.
    if (aktiv) {
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.drawLine(QPointF(3, 1.5), QPointF(w - 3, 1.5));
    }
    return bild;
}

// The about box's picture: a locomotive in front of a low sun, on a track.
QImage aboutBild()
{
    const int s = 128;
    QImage bild = leer(s, s);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The glow is centred a little above the middle, at (64, 57.6), with a radius of 76.8, and
    // darkens towards the rim.
    QRadialGradient himmel(QPointF(s / 2.0, s * 0.45), s * 0.6);
    himmel.setColorAt(0, QColor(255, 236, 170));
    himmel.setColorAt(0.55, QColor(236, 150, 84));
    himmel.setColorAt(1, QColor(96, 60, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(himmel);
    p.drawEllipse(QRectF(2, 2, s - 4, s - 4));

    // From here to restore the clip keeps the scenery inside the disc, so shapes may run past its
    // edge. Later shapes cover earlier ones, so the order of drawing sets what lies in front.
    p.save();
    QPainterPath kreis;
    kreis.addEllipse(QRectF(2, 2, s - 4, s - 4));
    p.setClipPath(kreis);
    // Ground and track.
    p.setBrush(QColor(52, 64, 48));
    p.drawRect(QRectF(0, 92, s, s - 92));
    p.setPen(QPen(QColor(120, 96, 72), 3));
    // Sleepers are 6 long and 10 apart. Starting at -4 lets the first one run in from the left
    // edge.
    for (int x = -4; x < s; x += 10)
        p.drawLine(QPointF(x, 100), QPointF(x + 6, 100));
    p.setPen(QPen(QColor(190, 190, 196), 2));
    p.drawLine(QPointF(0, 97), QPointF(s, 97));

    // The locomotive: boiler, cab, chimney, dome, wheels.
    const QColor koerper(28, 34, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(koerper);
    // The parts overlap and share one colour without an outline, so they merge into one
    // silhouette.
    p.drawRoundedRect(QRectF(26, 58, 56, 22), 6, 6);
    p.drawRect(QRectF(76, 44, 24, 36));
    p.drawRect(QRectF(72, 40, 32, 5));
    p.drawRect(QRectF(34, 44, 8, 16));
    p.drawRect(QRectF(31, 41, 14, 4));
    p.drawEllipse(QRectF(52, 50, 12, 10));
    p.drawRect(QRectF(22, 78, 84, 6));
    QPolygonF schienenraeumer;
    schienenraeumer << QPointF(22, 84) << QPointF(14, 94) << QPointF(30, 94) << QPointF(30, 84);
    p.drawPolygon(schienenraeumer);
    p.setBrush(QColor(200, 0, 0));
    p.drawRect(QRectF(26, 72, 56, 3));
    p.setBrush(QColor(255, 236, 170));
    p.drawRect(QRectF(81, 49, 14, 10));
    p.drawEllipse(QRectF(20, 62, 7, 7));
    // The wheels reach down to 88 + 8 = 96, the top of the rail, which is 2 wide around y = 97.
    // The body colour is set again on each pass because the hub changes the brush.
    for (double x : {40.0, 62.0, 88.0}) {
        p.setBrush(koerper);
        p.drawEllipse(QPointF(x, 88), 8, 8);
        p.setBrush(QColor(200, 0, 0));
        p.drawEllipse(QPointF(x, 88), 3, 3);
    }
    p.setPen(QPen(QColor(170, 170, 176), 2));
    p.drawLine(QPointF(40, 88), QPointF(88, 88));
    // Steam.
    p.setPen(Qt::NoPen);
    // Partly transparent, so the sky shows through the steam.
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(38, 32), 7, 5);
    p.drawEllipse(QPointF(48, 24), 9, 6);
    p.drawEllipse(QPointF(62, 18), 11, 7);
    p.restore();

    // restore brought back the sky brush along with the unclipped state; without NoBrush the rim's
    // ellipse would paint the sky over the whole scene.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 48), 3));
    p.drawEllipse(QRectF(2.5, 2.5, s - 5, s - 5));
    return bild;
}

// The program's name as lettering, in the given colour, with an underline in the accent.
QImage schriftzug(const QString &familie, bool kursiv, const QColor &farbe, const QColor &akzent)
{
    const int w = 240, h = 56;
    QImage bild = leer(w, h);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Qt substitutes another font when the family is not installed, and nothing reports it. The
    // lettering therefore depends on the fonts of the machine.
    QFont font(familie);
    font.setPixelSize(38);
    font.setBold(true);
    font.setItalic(kursiv);
    QPainterPath text;
    // As a path the text can be measured by its real outline and scaled without loss. It starts on
    // the baseline at 0, so box.top() is negative.
    text.addText(0, 0, font, QStringLiteral("Gleisbuch"));
    const QRectF box = text.boundingRect();
    // The smaller factor keeps the proportions and fits the text into 228 x 42. A box of 200 x 30
    // gets 1.14 from the width, not 1.4 from the height.
    const double skala = std::min((w - 12) / box.width(), (h - 14) / box.height());
    // Centres the text across and puts its top at y = 4. The shift comes before the scale and so
    // counts in picture pixels, which is why the box values are multiplied by skala here.
    p.translate((w - box.width() * skala) / 2 - box.left() * skala, 4 - box.top() * skala);
    p.scale(skala, skala);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPath(text);
    // The underline is given in picture pixels and would be scaled and shifted along with the text
    // otherwise.
    p.resetTransform();
    p.setPen(QPen(akzent, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, h - 5), QPointF(w - 12, h - 5));
    return bild;
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the application object, which picks its platform plugin when constructed.
    // With "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after Qt has taken the options it knows out of argc. Wrong usage ends with 2, a
    // failure while writing with 1.
    if (argc != 2) {
        QTextStream(stderr) << "usage: resourcegen <folder>\n";
        return 2;
    }
    ziel = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(ziel))
        return 1;

    // The &= still runs the call on its right when ok is already false, so one failed picture does
    // not hold back the rest.
    bool ok = true;
    ok &= iconPaar(QStringLiteral("KalenderIcon"), 16, 16, kalender);
    ok &= iconPaar(
        QStringLiteral("Linkspfeil"), 12, 12,
        [](QPainter &p, const QColor &s, const QColor &) { dreieck(p, s, 12, 12, -1, 0, 2); });
    ok &= iconPaar(
        QStringLiteral("Rechtspfeil"), 12, 12,
        [](QPainter &p, const QColor &s, const QColor &) { dreieck(p, s, 12, 12, 1, 0, 2); });
    ok &= iconPaar(QStringLiteral("LinksPfeilGross"), 24, 24,
                   [](QPainter &p, const QColor &s, const QColor &) { grosserPfeil(p, s, -1); });
    ok &= iconPaar(QStringLiteral("RechtsPfeilGross"), 24, 24,
                   [](QPainter &p, const QColor &s, const QColor &) { grosserPfeil(p, s, 1); });
    ok &= iconPaar(
        QStringLiteral("Hochpfeil"), 16, 16,
        [](QPainter &p, const QColor &s, const QColor &) { dreieck(p, s, 16, 16, 0, -1, 3); });
    ok &= iconPaar(
        QStringLiteral("Tiefpfeil"), 16, 16,
        [](QPainter &p, const QColor &s, const QColor &) { dreieck(p, s, 16, 16, 0, 1, 3); });
    ok &= iconPaar(
        QStringLiteral("RechtsMittel"), 8, 12,
        [](QPainter &p, const QColor &s, const QColor &) { dreieck(p, s, 8, 12, 0, 1, 1); });
    ok &= iconPaar(QStringLiteral("ErsatzteilBild"), 16, 16, ersatzteil);
    ok &= iconPaar(QStringLiteral("MailIcon"), 20, 20, mail);
    ok &= iconPaar(QStringLiteral("WebIcon"), 20, 20, web);
    ok &= iconPaar(QStringLiteral("QrCodeIcon"), 16, 16, qrIcon);

    // Sizes of the button faces, each painted active and inactive. The size becomes part of the
    // file name: 21 x 20 gives Enabled21x20 and Disabled21x20.
    const QSize groessen[] = {{18, 18}, {20, 20}, {21, 20}, {21, 21}, {22, 18}, {22, 22}, {24, 24},
                              {26, 18}, {43, 20}, {45, 22}, {50, 22}, {80, 20}, {150, 20}};
    for (bool aktiv : {true, false}) {
        for (const QSize &g : groessen) {
            const QString name
                = QStringLiteral("%1%2x%3")
                      .arg(aktiv ? QStringLiteral("Enabled") : QStringLiteral("Disabled"))
                      .arg(g.width())
                      .arg(g.height());
            ok &= speichere(name, flaeche(g.width(), g.height(), aktiv));
        }
    }

    ok &= speichere(QStringLiteral("Aboutbild"), aboutBild());
    // rot and hellrot repeat the values of akzentHell and akzentDunkel, so a new accent colour has
    // to be entered here as well.
    const QColor tinte(28, 34, 44), hell(236, 236, 240), rot(200, 0, 0), hellrot(255, 120, 100);
    ok &= speichere(QStringLiteral("SchriftzugLin"),
                    schriftzug(QStringLiteral("DejaVu Sans"), false, tinte, rot));
    ok &= speichere(QStringLiteral("SchriftzugMac"),
                    schriftzug(QStringLiteral("DejaVu Serif"), false, tinte, rot));
    ok &= speichere(QStringLiteral("SchriftzugMacDark"),
                    schriftzug(QStringLiteral("DejaVu Serif"), false, hell, hellrot));
    ok &= speichere(QStringLiteral("SchriftzugWin"),
                    schriftzug(QStringLiteral("DejaVu Sans Condensed"), false, tinte, rot));
    ok &= speichere(QStringLiteral("SchriftzugStore"),
                    schriftzug(QStringLiteral("DejaVu Sans"), true, tinte, rot));
    ok &= speichere(QStringLiteral("SchriftzugX"),
                    schriftzug(QStringLiteral("DejaVu Sans Mono"), false, tinte, rot));
    ok &= speichere(QStringLiteral("SchriftzugXDark"),
                    schriftzug(QStringLiteral("DejaVu Sans Mono"), false, hell, hellrot));

    QTextStream(stdout) << geschrieben << " pictures written to " << ziel << '\n';
    // 12 icon pairs make 24, 13 sizes in two states 26, the about picture 1 and the lettering 7:
    // 58 in all. Adding or dropping a picture means changing this number, or the program ends with
    // 1.
    return ok && geschrieben == 58 ? 0 : 1;
}
