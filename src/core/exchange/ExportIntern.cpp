#include "core/exchange/ExportIntern.h"

#include "core/pictures/HilfsroutinenBilder.h"
#include "core/util/StringUtils.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

#include <cerrno>
#include <functional>

namespace ExportIntern {

namespace {

bool schreibe(const QString &pfad, Sichern sichern, const std::function<bool(QIODevice &)> &inhalt)
{
    GanzeDatei datei(pfad, sichern);
    if (!datei.Oeffne())
        return false;
    if (!inhalt(datei.Geraet())) {
        ExportFehler::Merke(errno);
        datei.Verwirf();
        return false;
    }
    return datei.Commit();
}

// The size the stored bytes claim, read from their header only, and their format (a column
// may hold another encoding than its name says).
QSize kopfGroesse(const QByteArray &daten, QByteArray *format = nullptr)
{
    QBuffer puffer;
    puffer.setData(daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    if (!leser.canRead())
        return QSize();
    if (format)
        *format = leser.format();
    return leser.size();
}

// A preview decodes from stored JPEG bytes where there are any: the decoder scales them while
// decoding, where a PNG is decoded whole first.
const QByteArray &kleinDaten(const BildQuelle &q)
{
    return q.jpeg.isEmpty() ? q.png : q.jpeg;
}

QImage dekodiere(const BildQuelle &q, const QByteArray &daten, QSize ziel = {})
{
    if (!q.bild.isNull())
        return ziel.isValid() ? q.bild.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              : q.bild;
    QBuffer puffer;
    puffer.setData(daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    if (ziel.isValid())
        leser.setScaledSize(ziel);
    return leser.read();
}

QSize groesse(const BildQuelle &q)
{
    if (!q.bild.isNull())
        return q.bild.size();
    return kopfGroesse(kleinDaten(q));
}

// The picture encoded as JPEG; Unbrauchbar for no picture or no height.
BildErgebnis kodiere(const QImage &bild, QByteArray &jpeg)
{
    if (bild.isNull() || bild.height() <= 0)
        return BildErgebnis::Unbrauchbar;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    return bild.save(&puffer, "JPEG") ? BildErgebnis::Geschrieben : BildErgebnis::Fehler;
}

BildErgebnis schreibeDaten(BildErgebnis e, const QByteArray &jpeg, const QString &pfad,
                           Sichern sichern)
{
    if (e != BildErgebnis::Geschrieben)
        return e;
    return schreibe(pfad, sichern, [&jpeg](QIODevice &f) { return f.write(jpeg) == jpeg.size(); })
        ? BildErgebnis::Geschrieben
        : BildErgebnis::Fehler;
}

} // namespace

namespace {

// The reading rule of LeseBild over a column reader; datei loads the linked file.
template<typename Spalte, typename Datei>
BildQuelle quelleAus(const Spalte &spalte, const QString &prefix, const Datei &datei)
{
    BildQuelle q;
    const QByteArray erste = spalte(prefix + QStringLiteral("PNG"));
    if (erste.startsWith("\xFF\xD8")) {
        // A server keeps the JPEG encoding in both columns.
        q.jpeg = erste;
        return q;
    }
    if (!erste.isEmpty()) {
        q.png = erste;
        QByteArray kopie = spalte(prefix + QStringLiteral("JPEG"));
        if (Hilfsroutinen::IstJPEGKopie(q.png, kopie))
            q.jpeg = std::move(kopie);
        return q;
    }
    q.jpeg = spalte(prefix + QStringLiteral("JPEG"));
    if (q.jpeg.isEmpty())
        q.bild = datei();
    return q;
}

} // namespace

BildQuelle LeseBild(const gb::RowSet &rs, const QString &prefix, bool dokument)
{
    return quelleAus([&rs](const QString &s) { return Hilfsroutinen::BildSpalteDaten(rs, s); },
                     prefix, [&] { return Hilfsroutinen::BildLaden(rs, prefix, dokument); });
}

BildQuelle LeseBild(const gb::RowSet &rs, const QString &prefix, bool dokument,
                    const QHash<qint64, QByteArray> &objekte)
{
    if (objekte.isEmpty())
        return LeseBild(rs, prefix, dokument);
    return quelleAus(
        [&](const QString &s) {
            const auto o = objekte.constFind(rs.Integer(s));
            return o != objekte.cend() ? *o : Hilfsroutinen::BildSpalteDaten(rs, s);
        },
        prefix, [&] { return Hilfsroutinen::BildLaden(rs, prefix, dokument); });
}

namespace {

// The columns of the groups ("Bild1" to "Bild4") in the order of the row; empty when a group is
// none of them.
QStringList bildSpalten(const QStringList &gruppen)
{
    static const QRegularExpression gruppe(QStringLiteral("^Bild[1-4]$"));
    QStringList spalten;
    for (const QString &g : gruppen) {
        if (!gruppe.match(g).hasMatch())
            return {};
        spalten << g + QStringLiteral("PNG") << g + QStringLiteral("JPEG")
                << g + QStringLiteral("Pfad");
    }
    return spalten;
}

} // namespace

gb::RowSet LeseBildSpalten(gb::Datenbank &db, const QString &id, const QString &gruppe)
{
    const QStringList spalten = bildSpalten({gruppe});
    if (spalten.isEmpty())
        throw gb::DBFehler(-1, QStringLiteral("no picture group: ") + gruppe);
    return db.SQLSelect(
        QStringLiteral("select %1 from Modelle where ID = ?").arg(spalten.join(u',')), {id});
}

bool LeseModellBilder(gb::Datenbank &db, const QString &id, const QStringList &gruppen,
                      std::vector<BildQuelle> &quellen)
{
    const QStringList spalten = bildSpalten(gruppen);
    if (spalten.isEmpty())
        return false;
    try {
        // Read in the order of the row, each picture on from the one before.
        gb::RowSet rs = db.SQLSelect(
            QStringLiteral("select %1 from Modelle where ID = ?").arg(spalten.join(u',')), {id});
        quellen.clear();
        for (const QString &g : gruppen) {
            if (rs.AfterLastRow()) {
                quellen.emplace_back();
                continue;
            }
            quellen.push_back(quelleAus(
                [&rs](const QString &s) { return rs.Blob(s); }, g,
                [&] { return Hilfsroutinen::GetBildByPfad(rs.Text(g + QStringLiteral("Pfad"))); }));
        }
        return true;
    } catch (const gb::DBFehler &) {
        return false;
    }
}

BildErgebnis JPEGDaten(const BildQuelle &quelle, QByteArray &jpeg)
{
    if (quelle.Leer())
        return BildErgebnis::Unbrauchbar;
    if (!quelle.jpeg.isEmpty()) {
        // Stored JPEG bytes go out as they are: no second loss, no decoding. A PNG's JPEG copy
        // holds what encoding the PNG would give.
        QByteArray format;
        const QSize s = kopfGroesse(quelle.jpeg, &format);
        if (format == "jpeg" && s.isValid() && s.height() > 0) {
            jpeg = quelle.jpeg;
            return BildErgebnis::Geschrieben;
        }
        if (quelle.png.isEmpty() && (!s.isValid() || s.height() <= 0))
            return BildErgebnis::Unbrauchbar;
    }
    return kodiere(dekodiere(quelle, quelle.png.isEmpty() ? quelle.jpeg : quelle.png), jpeg);
}

BildErgebnis VorschauDaten(const BildQuelle &quelle, int hoehe, QByteArray &jpeg)
{
    if (quelle.Leer())
        return BildErgebnis::Unbrauchbar;
    const QSize s = groesse(quelle);
    if (!s.isValid() || s.height() <= 0 || s.width() <= 0)
        return BildErgebnis::Unbrauchbar;
    const int breite = std::max(1, int(qint64(s.width()) * hoehe / s.height()));
    return kodiere(dekodiere(quelle, kleinDaten(quelle), QSize(breite, hoehe)), jpeg);
}

BildErgebnis SchreibeJPEG(const BildQuelle &quelle, const QString &pfad, Sichern sichern)
{
    QByteArray jpeg;
    return schreibeDaten(JPEGDaten(quelle, jpeg), jpeg, pfad, sichern);
}

BildErgebnis SchreibeDaten(const QByteArray &jpeg, const QString &pfad, Sichern sichern)
{
    return schreibeDaten(BildErgebnis::Geschrieben, jpeg, pfad, sichern);
}

namespace {

// The day of a stored date text that starts "yyyy-MM-dd", read without the local-time
// conversion of a full date and time, which looks up the time zone for every value.
QDate tagAusText(const QString &text)
{
    if (text.size() < 10 || text.at(4) != u'-' || text.at(7) != u'-')
        return QDate();
    const auto zahl = [&text](int von, int laenge) {
        int n = 0;
        for (int i = von; i < von + laenge; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    const int jahr = zahl(0, 4);
    const int monat = zahl(5, 2);
    const int tag = zahl(8, 2);
    if (jahr < 0 || monat < 0 || tag < 0)
        return QDate();
    return QDate(jahr, monat, tag);
}

} // namespace

QString DatumText(const gb::RowSet &rs, const QString &spalte, qint64 format)
{
    const QVariant wert = rs.Value(spalte);
    if (wert.isNull())
        return QString();
    if (wert.typeId() == QMetaType::QString) {
        const QString text = wert.toString();
        bool zahl = false;
        const int jahr = text.left(4).toInt(&zahl);
        if (text.isEmpty() || (zahl && text.size() > 4 && text.at(4) == u'-' && jahr < 1716))
            return QString();
        // Only the day is written: the time of day cannot change it.
        const QDate tag = tagAusText(text);
        if (tag.isValid())
            return StringUtils::Date2Text(QDateTime(tag, QTime(0, 0), Qt::UTC), format);
    }
    return StringUtils::Date2Text(gb::DatumAusWert(wert), format);
}

bool SichereID(const QString &id)
{
    if (id.isEmpty())
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z')
            || (u >= u'A' && u <= u'Z') || u == u'-' || u == u'_';
        if (!ok)
            return false;
    }
    return true;
}

QString NurKlammern(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QLatin1String("&#38;");
        else if (c == u'<')
            out += QLatin1String("&#60;");
        else if (c == u'>')
            out += QLatin1String("&#62;");
        else
            out += c;
    }
    return out;
}

bool OrdnerBeschreibbar(const QString &pfad)
{
    // A file is replaced by renaming a new one over it, so the folder decides. Permission
    // bits rather than access(), which always answers yes to root.
    const QFileInfo datei(pfad);
    if (datei.exists() && !datei.isFile())
        return false;
    const QFileInfo ordner(datei.absolutePath());
    return ordner.isDir() && ordner.permission(QFileDevice::WriteOwner) && ordner.isWritable();
}

} // namespace ExportIntern
