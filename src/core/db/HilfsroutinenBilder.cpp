/*
 * Stores, replaces, removes and reads the pictures kept in database columns, and decodes pictures
 * from bytes or files. A picture group has a PNG and a JPEG column: a local database holds the
 * bytes in them, one with large objects holds object IDs. Writing goes from the name check in
 * pruefe through KodiereBild to schreibeBild, which updates the row in one transaction. Reading
 * goes from BildSpalteDaten or BildQuelleLokal to BildAusDaten, where the size limit, scaling and
 * the check for damage are applied.
 */
#include "core/db/HilfsroutinenBilder.h"

#include "core/db/Dialekt.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/util/PngKodierer.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Werkstatt.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSet>
#include <QVector>

#include <atomic>
#include <cstring>
#include <future>
#include <memory>

namespace Hilfsroutinen {

namespace {

struct BildTabelle
{
    const char *tabelle;
    QStringList gruppen;
    bool hatPfad; // the groups have Pfad and date columns (Dokumente has neither)
};

// The tables that hold pictures; the names go into statements, so nothing else is accepted.
const BildTabelle *bildTabelle(const QString &tabelle)
{
    static const BildTabelle tabellen[] = {
        {"Modelle",
         {QStringLiteral("Bild1"), QStringLiteral("Bild2"), QStringLiteral("Bild3"),
          QStringLiteral("Bild4")},
         true},
        {"Lebenslauf", {QStringLiteral("Bild")}, true},
        {"Dokumente", {QStringLiteral("Bild")}, false},
    };
    for (const BildTabelle &t : tabellen) {
        if (tabelle.compare(QLatin1String(t.tabelle), Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

[[noreturn]] void unbekannt(const QString &was)
{
    throw gb::DBFehler(-1, StringUtils::ErsetzeText(ResKeineBildgruppe(), was));
}

// The table's canonical spelling and the groups' own, or an error naming what was refused.
const BildTabelle &pruefe(const QString &tabelle, const QStringList &gruppen, QStringList &namen)
{
    const BildTabelle *t = bildTabelle(tabelle);
    if (!t || gruppen.isEmpty())
        unbekannt(tabelle);
    // Each group is matched without regard to case and passed on in the table's spelling, in the
    // order asked for: "bild2" of "modelle" comes back as "Bild2", from which the callers build
    // Bild2PNG and Bild2JPEG. One unknown name refuses the whole call.
    for (const QString &g : gruppen) {
        QString gefunden;
        for (const QString &x : t->gruppen) {
            if (x.compare(g, Qt::CaseInsensitive) == 0)
                gefunden = x;
        }
        if (gefunden.isEmpty())
            unbekannt(tabelle + QLatin1Char('.') + g);
        namen << gefunden;
    }
    return *t;
}

bool aufServer()
{
    return GlobaleDaten::Datenbank && GlobaleDaten::Datenbank->IsOpen()
        && Dialekt::GrosseObjekte(*GlobaleDaten::Datenbank);
}

QByteArray kodiere(const QImage &bild, const char *format)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter w(&puffer, format);
    if (!w.write(bild))
        return QByteArray();
    return daten;
}

// Walks the marker segments of a JPEG stream up to its end marker: false when the data end
// before it (a truncated file, which the decoder would fill up in grey without complaint).
bool jpegVollstaendig(const QByteArray &d)
{
    const auto *p = reinterpret_cast<const unsigned char *>(d.constData());
    const qsizetype n = d.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    qsizetype i = 2;
    for (;;) {
        if (i >= n || p[i] != 0xFF)
            return false;
        while (i < n && p[i] == 0xFF)
            ++i;
        if (i >= n)
            return false;
        const unsigned char m = p[i++];
        if (m == 0xD9)
            return true;
        // These markers (TEM and the restart markers) stand alone: no length follows, and reading
        // one would misplace all that comes after.
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7))
            continue;
        if (i + 2 > n)
            return false;
        // The big-endian length counts its own two bytes but not the marker: 00 10 is 16, two for
        // the length and 14 of content. Less than 2 is therefore malformed.
        const qsizetype laenge = (qsizetype(p[i]) << 8) | p[i + 1];
        if (laenge < 2 || i + laenge > n)
            return false;
        i += laenge;
        if (m != 0xDA)
            continue;
        // Entropy-coded data: runs to the next marker that is neither a stuffed 0xFF nor a
        // restart marker.
        for (;;) {
            const void *ff = std::memchr(p + i, 0xFF, size_t(n - i));
            if (!ff)
                return false;
            i = static_cast<const unsigned char *>(ff) - p;
            if (i + 1 >= n)
                return false;
            // FF 00 is a data byte 0xFF and FF D0 to FF D7 are restart markers within the scan, so
            // both are stepped over. After FF FF only one byte is skipped, as the second may begin
            // the marker. Anything else ends the scan and the outer loop goes on from its 0xFF; a
            // progressive picture has several scans.
            const unsigned char b = p[i + 1];
            if (b == 0x00 || (b >= 0xD0 && b <= 0xD7)) {
                i += 2;
                continue;
            }
            if (b == 0xFF) {
                ++i;
                continue;
            }
            break;
        }
    }
}

quint32 grossEndian(const unsigned char *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// What the header of a PNG stream tells: its size, and whether any pixel may be transparent
// (an alpha channel, or a transparent colour before the image data). An invalid size for
// anything else.
struct PngKopf
{
    QSize groesse;
    bool deckend = false;
};

PngKopf pngKopf(const QByteArray &d)
{
    static const unsigned char signatur[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto *p = reinterpret_cast<const unsigned char *>(d.constData());
    const qsizetype n = d.size();
    PngKopf k;
    // 33 bytes are the signature (8) and the whole IHDR chunk (4 length, 4 type, 13 data, 4
    // checksum), so the fixed offsets read below lie within the data.
    if (n < 33 || std::memcmp(p, signatur, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return k;
    const quint32 breite = grossEndian(p + 16);
    const quint32 hoehe = grossEndian(p + 20);
    if (breite < 1 || hoehe < 1 || breite > 0x7FFFFFFF || hoehe > 0x7FFFFFFF)
        return k;
    // Colour types 0, 2 and 3 (grey, RGB, palette) have no alpha channel but can still be
    // transparent through a tRNS chunk, which the loop looks for. With an alpha channel the answer
    // is known and the loop is not entered.
    const unsigned char farbArt = p[25];
    bool deckend = farbArt == 0 || farbArt == 2 || farbArt == 3;
    for (qsizetype i = 33; deckend;) {
        if (i + 8 > n)
            return k; // ends before its image data
        if (std::memcmp(p + i + 4, "IDAT", 4) == 0)
            break;
        if (std::memcmp(p + i + 4, "tRNS", 4) == 0)
            deckend = false;
        // A chunk takes 12 bytes besides its data: length, type and checksum of 4 each. One with 6
        // bytes of data moves i by 18.
        i += 12 + qsizetype(grossEndian(p + i));
    }
    k.groesse = QSize(int(breite), int(hoehe));
    k.deckend = deckend;
    return k;
}

// The size in a JPEG stream's frame header, read without decoding.
QSize jpegGroesse(const QByteArray &d)
{
    QByteArray kopie = d;
    QBuffer puffer(&kopie);
    puffer.open(QIODevice::ReadOnly);
    QImageReader r(&puffer, "jpeg");
    return r.canRead() ? r.size() : QSize();
}

// Unlinks the objects the group's columns of the row name now (an object already gone is
// skipped). One statement, so the old IDs are read where they are dropped.
void loeseObjekte(gb::Datenbank &db, const BildTabelle &t, const QStringList &gruppen,
                  const QString &id)
{
    // Each group gives two selects, so the ID is bound twice per group. UNION also merges equal
    // results: an object named by both columns is listed once and not unlinked a second time.
    QStringList spalten;
    for (const QString &g : gruppen) {
        spalten
            << QStringLiteral("SELECT %1PNG FROM %2 WHERE ID = ?").arg(g, QLatin1String(t.tabelle))
            << QStringLiteral("SELECT %1JPEG FROM %2 WHERE ID = ?")
                   .arg(g, QLatin1String(t.tabelle));
    }
    QVariantList params;
    for (int i = 0; i < spalten.size(); ++i)
        params << id;
    Dialekt::LoescheObjekte(db, spalten.join(QStringLiteral(" UNION ")), params);
}

// How this is filled decides which columns schreibeBild sets: nurGeaendert sets the group's
// changed date alone, a shellPfad sets the two path columns of a document, and otherwise the
// group's path is set with the dates of the row and of the group.
struct Herkunft
{
    QString pfad;
    QString shellPfad;
    QDateTime eingearbeitet;
    QDateTime geaendert;
    bool nurGeaendert = false; // only the group's changed date
};

// What removing the groups' pictures sets in their row: no encodings and, unless the path is
// kept, the empty path.
gb::DatabaseRow leer(const BildTabelle &t, const QStringList &gruppen, bool pfadBehalten)
{
    const bool pfad = t.hatPfad && !pfadBehalten;
    gb::DatabaseRow z;
    for (const QString &g : gruppen) {
        z.append({g + QStringLiteral("PNG"), QVariant()});
        z.append({g + QStringLiteral("JPEG"), QVariant()});
        if (pfad)
            z.append({g + QStringLiteral("Pfad"), QStringLiteral("")});
    }
    return z;
}

// The assignments of an update, a value that is none written as NULL.
void zuweisen(const gb::DatabaseRow &z, QStringList &setzen, QVariantList &werte)
{
    // NULL is written into the text and takes no placeholder, so werte can be shorter than setzen:
    // two columns, the first without a value and the second with one, give two assignments and one
    // bound value.
    for (const auto &[spalte, wert] : z) {
        if (!wert.isValid()) {
            setzen << spalte + QStringLiteral(" = NULL");
        } else {
            setzen << spalte + QStringLiteral(" = ?");
            werte << wert;
        }
    }
}

// Writes both encodings of a group of one row and, when given, its origin and the other columns
// of dazu, in one statement within one transaction.
void schreibeBild(const BildTabelle &t, const QString &gruppe, const QString &id,
                  const BildKodiert &kodiert, const Herkunft *herkunft,
                  const gb::DatabaseRow &dazu = {})
{
    gb::Datenbank &db = GlobaleDaten::DB();
    const bool pg = Dialekt::GrosseObjekte(db);
    const QByteArray &jpeg = kodiert.jpeg;
    // With large objects both columns are filled from the JPEG, so a missing PNG is no error
    // there; a local database needs both encodings.
    const QByteArray &png = pg ? kodiert.jpeg : kodiert.png;
    if (jpeg.isEmpty() || png.isEmpty())
        throw gb::DBFehler(-1, BildFehlerText(BildFehler::KeinBild, gruppe));

    QStringList setzen {gruppe + QStringLiteral("PNG = ?"), gruppe + QStringLiteral("JPEG = ?")};
    QVariantList werte;
    if (herkunft) {
        if (herkunft->nurGeaendert) {
            setzen << gruppe + QStringLiteral("Geaendert = ?");
            werte << gb::DatumText(herkunft->geaendert);
        } else if (!herkunft->shellPfad.isEmpty()) {
            setzen << QStringLiteral("DateiPfadAbs = ?") << QStringLiteral("DateiPfadShell = ?");
            werte << herkunft->pfad << herkunft->shellPfad;
        } else {
            setzen << gruppe + QStringLiteral("Pfad = ?") << QStringLiteral("Eingearbeitet = ?")
                   << QStringLiteral("Geaendert = ?")
                   << gruppe + QStringLiteral("Eingearbeitet = ?")
                   << gruppe + QStringLiteral("Geaendert = ?");
            werte << herkunft->pfad << gb::DatumText(herkunft->eingearbeitet)
                  << gb::DatumText(herkunft->geaendert) << gb::DatumText(herkunft->eingearbeitet)
                  << gb::DatumText(herkunft->geaendert);
        }
    }
    // The others go first, each column once: the picture's own values win, and of the others
    // the last, as when each had been written in turn.
    QStringList andere;
    QVariantList andereWerte;
    gb::DatabaseRow uebrig;
    // Column names are compared in lower case, the name being the part of an assignment before its
    // first space. Going backwards and prepending keeps the last of several equal columns and
    // still leaves the rest in order: A=1, B=2, a=3 becomes B=2, a=3.
    QSet<QString> gesehen;
    for (const QString &z : std::as_const(setzen))
        gesehen.insert(z.left(z.indexOf(QLatin1Char(' '))).toLower());
    for (auto it = dazu.crbegin(); it != dazu.crend(); ++it) {
        const QString name = it->first.toLower();
        if (!gesehen.contains(name)) {
            gesehen.insert(name);
            uebrig.prepend(*it);
        }
    }
    zuweisen(uebrig, andere, andereWerte);
    const QString update
        = QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?")
              .arg(QLatin1String(t.tabelle), (andere + setzen).join(QStringLiteral(", ")));

    gb::Transaktion tx(db);
    // Depth 1 right after opening means that no caller has a transaction around this one. Only
    // then does a failed Commit throw here.
    const bool aussen = db.TransaktionsTiefe() == 1;
    // An UPDATE that matches no row is no error in SQL, so a missing row is looked for first,
    // before objects are made that no row would name.
    if (!db.SelectWert(
               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = ?").arg(QLatin1String(t.tabelle)),
               {id})
             .toLongLong())
        throw gb::DBFehler(-1, QStringLiteral("%1: no row %2").arg(QLatin1String(t.tabelle), id));
    // The bound values must follow the question marks in the text: other columns, PNG, JPEG,
    // origin, ID. A change to the order of the assignments has to be made here too.
    QVariantList params = andereWerte;
    if (pg) {
        // New objects for the new picture: a reused object would keep the tail of a longer
        // old picture. The old ones go in the same transaction.
        loeseObjekte(db, t, {gruppe}, id);
        const auto [erstes, zweites] = Dialekt::ZweiObjekte(db, jpeg);
        params << erstes << zweites;
    } else {
        params << png << jpeg;
    }
    params << werte << id;
    db.SQLExecute(update, params);
    if (!tx.Commit() && aussen)
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
}

} // namespace

QImage BildAusDaten(const QByteArray &daten, BildFehler *fehler)
{
    return BildAusDaten(daten, QSize(), fehler);
}

void SetzeBildGrenze()
{
    // Qt holds this limit for the whole process, so it governs each QImageReader. BildAusDaten
    // compares with the same BildGrenzeMB beforehand, which lets it report ZuGross rather than a
    // failed read.
    QImageReader::setAllocationLimit(BildGrenzeMB);
}

QImage BildAusDaten(const QByteArray &daten, const QSize &passt, BildFehler *fehler)
{
    return BildAusDaten(
        daten,
        [&passt](const QSize &groesse) {
            if (!passt.isValid()
                || (groesse.width() <= passt.width() && groesse.height() <= passt.height()))
                return QSize();
            // A very flat or narrow picture can lose a side altogether: 4000 x 10 fitted into 100
            // x 100 gives 100 x 0, which expandedTo raises to 100 x 1. An empty target would be
            // ignored and the picture decoded at full size.
            return groesse.scaled(passt, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        },
        nullptr, fehler);
}

// A picture can come back together with Beschaedigt, for instance from a JPEG cut short, so
// callers that must have a whole one look at fehler and not just for null. gespeichert receives
// the stored size even if the picture was scaled, and is left as it was when there is no picture.
QImage BildAusDaten(const QByteArray &daten, const BildGroesseFn &groesseFn, QSize *gespeichert,
                    BildFehler *fehler)
{
    BildFehler f = BildFehler::Keiner;
    QImage bild;
    if (daten.isEmpty()) {
        f = BildFehler::KeinBild;
    } else {
        QByteArray kopie = daten;
        QBuffer puffer(&kopie);
        puffer.open(QIODevice::ReadOnly);
        QImageReader r(&puffer);
        r.setDecideFormatFromContent(true);
        // Both are asked for before the pixels are decoded, so a huge picture is refused without
        // its memory being taken. Four bytes per pixel are reckoned, in 64 bits: 50000 x 50000 x 4
        // is 10,000,000,000, far beyond a 32-bit int.
        const QByteArray format = r.format();
        const QSize groesse = r.size();
        if (format.isEmpty()) {
            f = BildFehler::KeinBild;
        } else if (groesse.isValid()
                   && qint64(groesse.width()) * groesse.height() * 4
                       > qint64(BildGrenzeMB) * 1024 * 1024) {
            f = BildFehler::ZuGross;
        } else {
            const QSize ziel = groesseFn && groesse.isValid() ? groesseFn(groesse) : QSize();
            // A JPEG decodes far quicker at a fraction of its size.
            if (ziel.isValid() && !ziel.isEmpty() && ziel != groesse)
                r.setScaledSize(ziel);
            if (!r.read(&bild)) {
                f = bild.isNull() && r.error() == QImageReader::UnsupportedFormatError
                    ? BildFehler::KeinBild
                    : BildFehler::Beschaedigt;
            } else if (format == "jpeg" && !jpegVollstaendig(daten)) {
                f = BildFehler::Beschaedigt;
            }
            if (gespeichert && !bild.isNull())
                *gespeichert = groesse.isValid() ? groesse : bild.size();
        }
    }
    if (fehler)
        *fehler = f;
    return bild;
}

QString BildFehlerText(BildFehler fehler, const QString &name)
{
    switch (fehler) {
    case BildFehler::Keiner:
        return QString();
    case BildFehler::KeinBild:
        return StringUtils::ErsetzeText(ResKeinBild(), name);
    case BildFehler::Beschaedigt:
        return StringUtils::ErsetzeText(ResBildBeschaedigt(), name);
    case BildFehler::ZuGross:
        return StringUtils::ErsetzeText(ResBildZuGross(), name);
    }
    return QString();
}

QImage GetBildByPfad(const QString &pfad, BildFehler *fehler)
{
    return GetBildByPfad(pfad, {}, nullptr, fehler);
}

// An empty path or one that is no file gives a null picture with Keiner: nothing there is no
// error. A file that exists but cannot be opened is reported as KeinBild. Unlike BildAusDaten,
// this returns no partly decoded picture.
QImage GetBildByPfad(const QString &pfad, const BildGroesseFn &groesseFn, QSize *gespeichert,
                     BildFehler *fehler)
{
    if (fehler)
        *fehler = BildFehler::Keiner;
    if (pfad.isEmpty())
        return QImage();
    const QFileInfo info(pfad);
    if (!info.isFile())
        return QImage();
    QFile datei(info.filePath());
    if (!datei.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = BildFehler::KeinBild;
        return QImage();
    }
    // A file larger than any picture the program decodes is not read into memory at all.
    if (datei.size() > qint64(BildGrenzeMB) * 1024 * 1024) {
        if (fehler)
            *fehler = BildFehler::ZuGross;
        return QImage();
    }
    BildFehler f = BildFehler::Keiner;
    QImage bild = BildAusDaten(datei.readAll(), groesseFn, gespeichert, &f);
    if (fehler)
        *fehler = f;
    return f == BildFehler::Keiner ? bild : QImage();
}

// Null pictures and those with an alpha channel come back as they are; others are repainted into a
// format with alpha. The resolution is copied by hand because a new QImage does not take it from
// the old one, and its pixels start undefined, hence the fill.
QImage ModernizePicture(const QImage &bild)
{
    if (bild.isNull() || bild.hasAlphaChannel())
        return bild;
    QImage neu(bild.size(), QImage::Format_ARGB32_Premultiplied);
    neu.setDotsPerMeterX(bild.dotsPerMeterX());
    neu.setDotsPerMeterY(bild.dotsPerMeterY());
    neu.fill(Qt::transparent);
    QPainter p(&neu);
    p.drawImage(QPoint(0, 0), bild);
    p.end();
    return neu;
}

bool IsPictureAvailable(const gb::RowSet &rs, qint64 n)
{
    if (n < 1 || n > 4)
        return false;
    return !rs.Text(QStringLiteral("Bild%1Pfad").arg(n)).isEmpty();
}

// With large objects schreibeBild and BildSpalten store the JPEG in both columns, so a PNG would
// be made in vain.
bool MitPNG()
{
    return !aufServer();
}

namespace {

// The JPEG of a picture taken by whichever comes first: a worker, or the thread that made the
// PNG meanwhile.
struct JpegBeiseite
{
    std::atomic<bool> genommen {false};
    // Written by the worker before fertig is set and read only after the wait, so it needs no lock
    // of its own.
    QByteArray jpeg;
    std::promise<void> fertig;
};

} // namespace

std::optional<BildKodiert> KodiereBild(const QImage &bild, bool mitPNG, bool beiseite)
{
    if (bild.isNull())
        return std::nullopt;
    BildKodiert k;
    k.groesse = bild.size();
    std::shared_ptr<JpegBeiseite> b;
    std::future<void> fertig;
    if (beiseite && mitPNG) {
        b = std::make_shared<JpegBeiseite>();
        fertig = b->fertig.get_future();
        // The job holds its own reference to b and its own QImage, so it may still run after this
        // function has returned.
        gb::Werkstatt::Allgemein().StelleSofort([b, bild] {
            if (b->genommen.exchange(true))
                return;
            // set_value must be reached even if the encoder throws: the waiting thread holds b as
            // well, so the promise would not be destroyed and the wait would never end. The empty
            // jpeg carries the failure to the check at the end.
            try {
                b->jpeg = kodiere(bild, "JPEG");
            } catch (...) {
                b->jpeg.clear();
            }
            b->fertig.set_value();
        });
    }
    if (mitPNG) {
        k.png = PngKodierer::Kodiere(bild);
        if (k.png.isEmpty()) {
            if (b)
                b->genommen.store(true); // a worker not begun leaves it
            return std::nullopt;
        }
    }
    // The thread waits only for a worker that has begun. A job still in the queue loses the JPEG
    // to this exchange and returns as soon as it starts.
    if (b && b->genommen.exchange(true)) {
        fertig.wait();
        k.jpeg = std::move(b->jpeg);
    } else {
        k.jpeg = kodiere(bild, "JPEG");
    }
    if (k.jpeg.isEmpty() || (mitPNG && k.png.isEmpty()))
        return std::nullopt;
    return k;
}

// Gives the values of the PNG and the JPEG column, in that order, for a statement of the caller's
// own. Large objects are made at once, so the call and the statement belong in one transaction, or
// a failed statement leaves objects that no row names.
std::pair<QVariant, QVariant> BildSpalten(const BildKodiert &kodiert, const QString &prefix)
{
    gb::Datenbank &db = GlobaleDaten::DB();
    const bool pg = Dialekt::GrosseObjekte(db);
    if (kodiert.jpeg.isEmpty() || (!pg && kodiert.png.isEmpty()))
        throw gb::DBFehler(-1, BildFehlerText(BildFehler::KeinBild, prefix));
    if (pg) {
        const auto [erstes, zweites] = Dialekt::ZweiObjekte(db, kodiert.jpeg);
        return {erstes, zweites};
    }
    return {kodiert.png, kodiert.jpeg};
}

bool BildSpeichern(const gb::RowSet &rs, const QString &tabelle, const QString &prefix,
                   const QImage &bild, const QString &pfad, const QString &shellPfad,
                   const QDateTime &eingearbeitet, const QDateTime &geaendert)
{
    if (bild.isNull())
        return false;
    // Checked before the encoding, which takes far longer than the check.
    QStringList namen;
    pruefe(tabelle, {prefix}, namen);
    const std::optional<BildKodiert> k = KodiereBild(bild, MitPNG(), true);
    if (!k)
        throw gb::DBFehler(-1, BildFehlerText(BildFehler::KeinBild, prefix));
    return BildSpeichern(rs, tabelle, prefix, *k, pfad, shellPfad, eingearbeitet, geaendert);
}

bool BildSpeichern(const gb::RowSet &rs, const QString &tabelle, const QString &prefix,
                   const BildKodiert &kodiert, const QString &pfad, const QString &shellPfad,
                   const QDateTime &eingearbeitet, const QDateTime &geaendert,
                   const gb::DatabaseRow &dazu)
{
    QStringList namen;
    const BildTabelle &t = pruefe(tabelle, {prefix}, namen);
    // The origin columns the call would write must be the table's own.
    if (shellPfad.isEmpty() != t.hatPfad)
        unbekannt(tabelle + QLatin1Char('.')
                  + (shellPfad.isEmpty() ? namen.first() + QStringLiteral("Pfad")
                                         : QStringLiteral("DateiPfadShell")));
    const Herkunft herkunft {pfad, shellPfad, eingearbeitet, geaendert};
    schreibeBild(t, namen.first(), rs.Text(QStringLiteral("ID")), kodiert, &herkunft, dazu);
    return true;
}

bool BildErsetzen(const QString &tabelle, const QString &id, const QString &prefix,
                  const QImage &bild, const QDateTime &geaendert)
{
    if (bild.isNull())
        return false;
    // Checked before the encoding, which takes far longer than the check.
    QStringList namen;
    pruefe(tabelle, {prefix}, namen);
    const std::optional<BildKodiert> k = KodiereBild(bild, MitPNG(), true);
    if (!k)
        throw gb::DBFehler(-1, BildFehlerText(BildFehler::KeinBild, prefix));
    return BildErsetzen(tabelle, id, prefix, *k, geaendert);
}

bool BildErsetzen(const QString &tabelle, const QString &id, const QString &prefix,
                  const BildKodiert &kodiert, const QDateTime &geaendert)
{
    QStringList namen;
    const BildTabelle &t = pruefe(tabelle, {prefix}, namen);
    // Only the group's changed date is written, so the path and Eingearbeitet stay as they are.
    // With an invalid date, or a table without date columns, the null pointer leaves the two
    // encodings as the only change.
    Herkunft datum;
    datum.geaendert = geaendert;
    datum.nurGeaendert = true;
    schreibeBild(t, namen.first(), id, kodiert,
                 geaendert.isValid() && t.hatPfad ? &datum : nullptr);
    return true;
}

// With large objects the column holds an object's ID, not the picture's bytes. Code that reads an
// encoding has to go through here or know that the database is local.
QByteArray BildSpalteDaten(const gb::RowSet &rs, const QString &spalte)
{
    if (aufServer())
        return Dialekt::LiesObjekt(*GlobaleDaten::Datenbank, rs.Integer(spalte));
    return rs.Blob(spalte);
}

QImage LadeBildSpalte(const gb::RowSet &rs, const QString &spalte, BildFehler *fehler)
{
    return LadeBildSpalte(rs, spalte, {}, nullptr, fehler);
}

QImage LadeBildSpalte(const gb::RowSet &rs, const QString &spalte, const BildGroesseFn &groesseFn,
                      QSize *gespeichert, BildFehler *fehler)
{
    const QByteArray daten = BildSpalteDaten(rs, spalte);
    // An empty column is a picture not stored, which is no error and is not logged. Damaged data
    // are logged with column and ID, and what could be decoded is still returned.
    if (daten.isEmpty()) {
        if (fehler)
            *fehler = BildFehler::Keiner;
        return QImage();
    }
    BildFehler f = BildFehler::Keiner;
    QImage bild = BildAusDaten(daten, groesseFn, gespeichert, &f);
    if (f != BildFehler::Keiner)
        Debug::SchreibeDebug(QStringLiteral("Bild nicht lesbar: ") + spalte + QStringLiteral(" ")
                             + rs.Text(QStringLiteral("ID")));
    if (fehler)
        *fehler = f;
    return bild;
}

// Compares headers, not pixels: the JPEG must be complete and of the PNG's size. deckend is set
// only when the answer is true.
bool IstJPEGKopie(const QByteArray &png, const QByteArray &jpeg, bool *deckend)
{
    const PngKopf k = pngKopf(png);
    if (!k.groesse.isValid() || !jpegVollstaendig(jpeg) || jpegGroesse(jpeg) != k.groesse)
        return false;
    if (deckend)
        *deckend = k.deckend;
    return true;
}

// The copy is taken along only for a PNG without transparency, which a JPEG cannot hold; the PNG's
// header is looked at first, so that the JPEG column is not read in vain. Without a PNG the JPEG
// becomes the main data.
BildQuelle BildQuelleLokal(const gb::RowSet &rs, const QString &prefix)
{
    BildQuelle q;
    q.alpha = true;
    q.spalte = prefix + QStringLiteral("PNG");
    q.daten = rs.Blob(q.spalte);
    const QString jpeg = prefix + QStringLiteral("JPEG");
    if (q.daten.isEmpty()) {
        q.spalte = jpeg;
        q.daten = rs.Blob(q.spalte);
    } else if (pngKopf(q.daten).deckend) {
        bool deckend = false;
        QByteArray kopie = rs.Blob(jpeg);
        if (IstJPEGKopie(q.daten, kopie, &deckend) && deckend)
            q.kopie = std::move(kopie);
    }
    return q;
}

qint64 GespeicherteBytes(gb::Datenbank &db, const QString &modellID, const QStringList &gruppen)
{
    QStringList namen;
    pruefe(QStringLiteral("Modelle"), gruppen, namen);
    QStringList laengen;
    // length(NULL) is NULL and would turn the whole sum into NULL; with coalesce a group with a
    // PNG of 900 bytes and no JPEG counts 900.
    for (const QString &g : std::as_const(namen))
        laengen << QStringLiteral("coalesce(length(%1PNG), 0) + coalesce(length(%1JPEG), 0)")
                       .arg(g);
    return db.SelectWert(QStringLiteral("select %1 from Modelle where ID = ?")
                             .arg(laengen.join(QStringLiteral(" + "))),
                         {modellID})
        .toLongLong();
}

// Reading is kept apart from BildDekodieren, which needs neither the row set nor the database.
// With large objects the JPEG is read only when the PNG column yields nothing.
BildQuelle BildQuelleLesen(const gb::RowSet &rs, const QString &prefix)
{
    if (!aufServer())
        return BildQuelleLokal(rs, prefix);
    BildQuelle q;
    q.spalte = prefix + QStringLiteral("PNG");
    q.daten = BildSpalteDaten(rs, q.spalte);
    if (q.daten.isEmpty()) {
        q.spalte = prefix + QStringLiteral("JPEG");
        q.daten = BildSpalteDaten(rs, q.spalte);
    }
    return q;
}

QImage BildDekodieren(const BildQuelle &quelle, const BildGroesseFn &groesseFn, QSize *gespeichert,
                      BildFehler *fehler)
{
    if (fehler)
        *fehler = BildFehler::Keiner;
    if (quelle.daten.isEmpty())
        return QImage();
    if (!quelle.kopie.isEmpty() && groesseFn) {
        // Smaller than stored, the JPEG copy looks the same and decodes at a fraction of its
        // size, where the PNG is decoded whole first. Should it fail, the PNG still serves.
        const QSize g = pngKopf(quelle.daten).groesse;
        // The target must be smaller in both directions: from 1600 x 1200 a target of 400 x 300
        // uses the copy, one of 1600 x 300 does not.
        const QSize ziel = groesseFn(g);
        if (ziel.isValid() && !ziel.isEmpty() && ziel.width() < g.width()
            && ziel.height() < g.height()) {
            // Own variables, so that a failed try with the copy leaves the caller's fehler and
            // gespeichert untouched for the PNG that follows.
            BildFehler f = BildFehler::Keiner;
            QSize s;
            const QImage bild = BildAusDaten(quelle.kopie, groesseFn, &s, &f);
            if (f == BildFehler::Keiner && !bild.isNull()) {
                if (gespeichert)
                    *gespeichert = s;
                return quelle.alpha ? ModernizePicture(bild) : bild;
            }
        }
    }
    const QImage bild = BildAusDaten(quelle.daten, groesseFn, gespeichert, fehler);
    return quelle.alpha ? ModernizePicture(bild) : bild;
}

QImage BildLaden(const gb::RowSet &rs, const QString &prefix, bool dokument)
{
    return BildLaden(rs, prefix, dokument, {}, nullptr);
}

// The sources are tried in turn: the PNG column, the JPEG column and, on a local database, the
// file the row names. With a groesseFn a local picture first tries the quicker JPEG copy. With
// large objects the stored path is not followed and ModernizePicture is not applied.
QImage BildLaden(const gb::RowSet &rs, const QString &prefix, bool dokument,
                 const BildGroesseFn &groesseFn, QSize *gespeichert)
{
    const QString png = prefix + QStringLiteral("PNG");
    const QString jpeg = prefix + QStringLiteral("JPEG");
    if (aufServer()) {
        QImage bild = LadeBildSpalte(rs, png, groesseFn, gespeichert);
        if (bild.isNull())
            bild = LadeBildSpalte(rs, jpeg, groesseFn, gespeichert);
        return bild;
    }
    if (groesseFn) {
        const BildQuelle q = BildQuelleLokal(rs, prefix);
        if (!q.kopie.isEmpty()) {
            const QImage bild = BildDekodieren(q, groesseFn, gespeichert);
            if (!bild.isNull())
                return bild;
        }
    }
    QImage bild = ModernizePicture(LadeBildSpalte(rs, png, groesseFn, gespeichert));
    if (bild.isNull() || bild.depth() == 0)
        bild = ModernizePicture(LadeBildSpalte(rs, jpeg, groesseFn, gespeichert));
    if (bild.isNull())
        bild = GetBildByPfad(
            rs.Text(dokument ? QStringLiteral("DateiPfadAbs") : prefix + QStringLiteral("Pfad")),
            groesseFn, gespeichert);
    return bild;
}

void BildLoeschen(gb::RowSet &rs, const QString &tabelle, const QString &gruppe, bool pfadBehalten)
{
    BildLoeschen(rs, tabelle, QStringList {gruppe}, pfadBehalten);
}

void BildLoeschen(gb::RowSet &rs, const QString &tabelle, const QStringList &gruppen,
                  bool pfadBehalten)
{
    gb::Datenbank &db = GlobaleDaten::DB();
    QStringList spalten;
    const BildTabelle &t = pruefe(tabelle, gruppen, spalten);
    const bool pg = Dialekt::GrosseObjekte(db);

    // Only the IDs are taken from the row set, which may be older than a picture stored since;
    // all of them first, so that the updates never run under an open cursor of the table.
    QStringList ids;
    // Runs from the row set's current row to its end and leaves it there, so a caller that wants
    // the rows again has to go back itself.
    for (; !rs.AfterLastRow(); rs.MoveNext())
        ids << rs.Text(QStringLiteral("ID"));

    QStringList setzen;
    QVariantList leerWerte;
    zuweisen(leer(t, spalten, pfadBehalten), setzen, leerWerte);
    const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?")
                               .arg(QLatin1String(t.tabelle), setzen.join(QStringLiteral(", ")));

    gb::Transaktion tx(db);
    const bool aussen = db.TransaktionsTiefe() == 1;
    for (const QString &id : std::as_const(ids)) {
        // The objects go before the update, which sets to NULL the very columns their IDs are read
        // from.
        if (pg)
            loeseObjekte(db, t, spalten, id);
        db.SQLExecute(update, QVariantList(leerWerte) << id);
    }
    if (!tx.Commit() && aussen)
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
}

gb::DatabaseRow BildLeer(const QString &tabelle, const QStringList &gruppen)
{
    // On a server the objects go first, which only BildLoeschen does.
    if (aufServer())
        throw gb::DBFehler(-1, QStringLiteral("BildLeer: a server's pictures are large objects"));
    QStringList spalten;
    return leer(pruefe(tabelle, gruppen, spalten), spalten, false);
}

// Qt finds a translation by context, source text and the third argument together, so a change to
// one of them no longer matches an existing translation. ErsetzeText is given the refused name for
// ^1.
QString ResKeineBildgruppe()
{
    return QCoreApplication::translate("Hilfsroutinen", "Unknown picture group: ^1",
                                       "ResKeineBildgruppe");
}

QString ResKeinBild()
{
    return QCoreApplication::translate("Hilfsroutinen", "\"^1\" is not a picture that ^P can read.",
                                       "ResKeinBild");
}

QString ResBildBeschaedigt()
{
    return QCoreApplication::translate(
        "Hilfsroutinen", "The picture \"^1\" is damaged or incomplete.", "ResBildBeschaedigt");
}

QString ResBildZuGross()
{
    return QCoreApplication::translate("Hilfsroutinen", "The picture \"^1\" is too large for ^P.",
                                       "ResBildZuGross");
}

} // namespace Hilfsroutinen
