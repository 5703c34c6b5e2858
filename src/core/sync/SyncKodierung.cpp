/*
 * Converts dates, flags, numbers, categories and pictures to and from the text that travels in the
 * markup, and cuts that markup into pieces. The readers answer unusable input with a fallback such
 * as an invalid date, 0, a null picture or nullopt, so a caller sees no separate error. Outgoing
 * pictures pass through ReduziereBild before BildZuText encodes them; Text2Bild is the way back.
 * TeileAn and GetTeilInhalt both find their tags through FindeMarke, so its matching rules decide
 * how a text is split.
 */
#include "core/sync/SyncKodierung.h"

#include "core/pictures/HilfsroutinenBilder.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"

#include <QBuffer>
#include <QRegularExpression>

#include <cmath>

namespace Synchronisieren {

namespace {

// Date2SQLDate writes this for a missing date, and SQLDate2Date recognises it by its first ten
// characters, so the two must change together.
const QString KeinDatumText = QStringLiteral("1970-01-01 00:00:00 +0000");

// A field of the date text by position (1-based, as the layout counts); -1 when it holds
// anything but digits.
int feld(const QString &text, int von, int bis)
{
    // Keeps at(i) below in range, and makes a text that ends too early count as unreadable.
    if (text.size() < bis)
        return -1;
    int wert = 0;
    for (int i = von - 1; i < bis; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        wert = wert * 10 + (c.unicode() - '0');
    }
    return wert;
}

} // namespace

QString MML(const QString &inhalt)
{
    return QStringLiteral("<MML>") + inhalt + QStringLiteral("</MML>");
}

QDateTime SQLDate2Date(const QString &text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("1970-01-01")))
        return Hilfsroutinen::GetDatumUngueltig();
    // The separators and whatever follows position 19 are not looked at: "2024-03-05 07:08:09
    // +0000" gives 2024, 3, 5, 7, 8, 9. A text with the day alone fails at the hour.
    const int werte[] = {feld(t, 1, 4),   feld(t, 6, 7),   feld(t, 9, 10),
                         feld(t, 12, 13), feld(t, 15, 16), feld(t, 18, 19)};
    for (int w : werte) {
        if (w < 0)
            return Hilfsroutinen::GetDatumUngueltig();
    }
    const QDate tag(werte[0], werte[1], werte[2]);
    const QTime zeit(werte[3], werte[4], werte[5]);
    // An impossible date is no date rather than a date the phone never meant.
    if (!tag.isValid() || !zeit.isValid())
        return Hilfsroutinen::GetDatumUngueltig();
    // A clock time that the local zone skips keeps its clock time, as a stored date does.
    return gb::Wanduhr(tag, zeit);
}

QString Date2SQLDate(const QDateTime &datum)
{
    if (!datum.isValid() || datum.date().year() < 1716)
        return KeinDatumText;
    // The offset is fixed text, not a conversion: the clock time goes out as it stands, and
    // SQLDate2Date takes it back the same way without reading the offset.
    return datum.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

QString SQLKategorie2Kategorie(const QString &text)
{
    return text == QLatin1String("-undefined-") ? QString() : text;
}

QString Kategorie2SQLKategorie(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-undefined-") : text;
}

bool Text2Boolean(const QString &text)
{
    // Anything but exactly "1" is false, "true" and " 1" included.
    return text == QLatin1String("1");
}

QString Boolean2Text(bool wert)
{
    return wert ? QStringLiteral("1") : QStringLiteral("0");
}

double Text2Zahl(const QString &text)
{
    // Anchored at the start only, so trailing text is dropped: "12.5 kg" gives 12.5 and "1,5"
    // gives 1.
    static const QRegularExpression zahl(
        QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d{1,3})?"));
    const QRegularExpressionMatch m = zahl.match(text);
    if (!m.hasMatch())
        return 0;
    const double wert = m.captured(0).trimmed().toDouble();
    // An exponent of three digits can still overflow: "1e999" becomes infinite and so counts as 0.
    return std::isfinite(wert) ? wert : 0;
}

std::optional<qint64> Text2Ganzzahl(const QString &text, qint64 min, qint64 max)
{
    // "-2.9" becomes -2. Text without a number arrives here as 0, so it yields nullopt only when 0
    // lies outside the range.
    const double wert = std::trunc(Text2Zahl(text));
    if (wert < static_cast<double>(min) || wert > static_cast<double>(max))
        return std::nullopt;
    return static_cast<qint64>(wert);
}

QImage ReduziereBild(const QImage &bild, int breite, int hoehe)
{
    if (bild.isNull() || breite < 1 || hoehe < 1)
        return QImage();
    const int w = bild.width();
    const int h = bild.height();
    if (w < 1 || w > 10000 || h < 10 || h > 10000)
        return QImage();
    // The larger ratio wins so that both sides fit: 4000 x 3000 into 800 x 800 gives max(5, 3.75)
    // = 5, hence 800 x 600. A factor below 1 enlarges.
    const double faktor = std::max(double(w) / breite, double(h) / hoehe);
    const int nw = int(w / faktor);
    const int nh = int(h / faktor);
    // A very flat picture can lose a side: 10000 x 10 into 100 x 100 has factor 100, and the
    // height is cut to 0.
    if (nw < 1 || nh < 1)
        return QImage();
    return bild.scaled(nw, nh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString BildZuText(const QImage &bild, int breite, int hoehe)
{
    const QImage klein = ReduziereBild(bild, breite, hoehe);
    if (klein.isNull())
        return QString();
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    // JPEG has no alpha: flatten onto white rather than letting transparent parts go black.
    if (!klein.hasAlphaChannel()) {
        if (!klein.save(&puffer, "JPEG", 100))
            return QString();
        return QString::fromLatin1(jpeg.toBase64());
    }
    QImage flach(klein.size(), QImage::Format_RGB32);
    flach.fill(Qt::white);
    {
        // Premultiplied channels already carry their alpha, so adding 255 - a blends with white.
        // Half-transparent black (a = 128) becomes 127, a fully transparent pixel 255. No channel
        // exceeds a, so the sum stays within 255.
        QImage quelle = klein.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < flach.height(); ++y) {
            auto *ziel = reinterpret_cast<QRgb *>(flach.scanLine(y));
            const auto *q = reinterpret_cast<const QRgb *>(quelle.constScanLine(y));
            for (int x = 0; x < flach.width(); ++x) {
                const QRgb p = q[x];
                const int a = qAlpha(p);
                ziel[x] = qRgb(qRed(p) + (255 - a), qGreen(p) + (255 - a), qBlue(p) + (255 - a));
            }
        }
    }
    if (!flach.save(&puffer, "JPEG", 100))
        return QString();
    return QString::fromLatin1(jpeg.toBase64());
}

bool BildSenden(std::optional<qint64> geaendert, std::optional<qint64> letztAbgleich,
                bool globalReset)
{
    // Without both times there is nothing to compare, so the picture is sent.
    if (globalReset || !geaendert || !letztAbgleich)
        return true;
    // Equality sends too: a change in the same millisecond as the comparison time would otherwise
    // be missed.
    return *geaendert >= *letztAbgleich;
}

QImage Text2Bild(const QString &text)
{
    if (text.isEmpty())
        return QImage();
    // Decoding is strict: a character outside the Base64 alphabet rejects the whole text instead
    // of being skipped.
    const auto ergebnis = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!ergebnis || ergebnis.decoded.isEmpty())
        return QImage();
    Hilfsroutinen::BildFehler fehler = Hilfsroutinen::BildFehler::Keiner;
    const QImage bild = Hilfsroutinen::BildAusDaten(ergebnis.decoded, &fehler);
    if (fehler != Hilfsroutinen::BildFehler::Keiner)
        return QImage();
    return bild;
}

qsizetype FindeMarke(QStringView text, QStringView marke, qsizetype ab)
{
    if (marke.isEmpty() || marke.front() != u'<')
        return text.indexOf(marke, ab, Qt::CaseInsensitive);
    // Jumps from one '<' to the next and compares the marker only there.
    for (qsizetype i = text.indexOf(u'<', ab); i >= 0; i = text.indexOf(u'<', i + 1)) {
        if (text.sliced(i).startsWith(marke, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

QStringList TeileAn(const QString &text, const QString &marke)
{
    QStringList teile;
    for (const QStringView teil : TeileAn(QStringView(text), QStringView(marke)))
        teile << teil.toString();
    return teile;
}

QList<QStringView> TeileAn(QStringView text, QStringView marke)
{
    // An empty marker must not reach the loop below: it would match without moving start forward,
    // and the loop would never end.
    if (marke.isEmpty())
        return text.split(marke, Qt::KeepEmptyParts, Qt::CaseInsensitive);
    QList<QStringView> teile;
    qsizetype start = 0;
    for (qsizetype i = FindeMarke(text, marke); i >= 0; i = FindeMarke(text, marke, start)) {
        teile << text.sliced(start, i - start);
        start = i + marke.size();
    }
    // The rest is added even when empty, so n markers give n + 1 parts: "a<Zeile>b<Zeile>" gives
    // "a", "b" and "".
    teile << text.sliced(start);
    return teile;
}

QString GetTeilInhalt(const QString &text, const QString &tag)
{
    const QString auf = QLatin1Char('<') + tag.toLower() + QLatin1Char('>');
    const QString zu = QStringLiteral("</") + tag.toLower() + QLatin1Char('>');
    const qsizetype a = FindeMarke(text, auf);
    if (a < 0)
        return QString();
    const qsizetype start = a + auf.size();
    // Searching from start skips a closing tag that stands before the opening one. The first one
    // after it ends the content, so elements of the same name cannot be nested.
    const qsizetype z = FindeMarke(text, zu, start);
    return z < 0 ? text.mid(start) : text.mid(start, z - start);
}

QStringView TeileParameter(QStringView befehl, QString &name)
{
    name.clear();
    const qsizetype ende = befehl.indexOf(QLatin1Char('>'));
    if (!befehl.startsWith(QLatin1Char('<')) || ende < 0)
        return {};
    name = befehl.sliced(1, ende - 1).toString();
    QStringView parameter = befehl.sliced(ende + 1);
    const QString zu = QStringLiteral("</") + name + QLatin1Char('>');
    // Only a closing tag at the very end is removed; the same tag further inside stays part of the
    // parameters. "<x>1</X>" gives the name "x" and "1".
    if (parameter.endsWith(zu, Qt::CaseInsensitive))
        parameter.chop(zu.size());
    return parameter;
}

bool GueltigeID(const QString &id)
{
    static const QRegularExpression muster(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return muster.match(id).hasMatch();
}

bool HaeltMarker(const QString &text)
{
    // Every alternative below begins with '<', so text without one is spared the expression.
    if (!text.contains(QLatin1Char('<')))
        return false;
    // Only a whole tag counts: "a < b" and "<b>" are no markers, while any run of letters ending
    // in "tabelle" is one.
    static const QRegularExpression marker(
        QStringLiteral("<(/?mml|/?[a-z]*tabelle|zeile|spalte|continue|finish|globalreset|"
                       "shortmessage|start|content|fehler|cnt)>"),
        QRegularExpression::CaseInsensitiveOption);
    return marker.match(text).hasMatch();
}

QString GetSyncDateiName(const QDateTime &jetzt)
{
    return StringUtils::GetProgName() + QStringLiteral(" (")
        + jetzt.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(").mml");
}

} // namespace Synchronisieren
