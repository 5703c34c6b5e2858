#include "core/schema/DBAktualisierenBilder.h"

#include "core/dbbase/Dialekt.h"
#include "core/pictures/BildAuftrag.h"
#include "core/pictures/BildVorrat.h"
#include "core/util/PngKodierer.h"
#include "framework/Datenbank.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <optional>

namespace DBAktualisieren::Intern {

namespace {

// How many rows ahead of the one being written the pictures are converted.
constexpr std::size_t Vorlauf = 32;

QByteArray zielFormat(const QString &spalte)
{
    return spalte.endsWith(QLatin1String("JPEG"), Qt::CaseInsensitive) ? QByteArrayLiteral("jpeg")
                                                                       : QByteArrayLiteral("png");
}

// The picture in the target format. Bytes already in that format stay as they are (so a JPEG
// is not compressed a second time), and bytes that no reader understands are kept unchanged
// rather than dropped.
QByteArray umkodiert(const QByteArray &bytes, const QByteArray &format)
{
    QBuffer puffer;
    puffer.setData(bytes);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    if (leser.format() == format)
        return bytes;
    const QImage bild = leser.read();
    if (bild.isNull())
        return bytes;
    if (format == "png") {
        const QByteArray neu = PngKodierer::Kodiere(bild);
        return neu.isEmpty() ? bytes : neu;
    }
    QByteArray neu;
    QBuffer aus(&neu);
    aus.open(QIODevice::WriteOnly);
    if (!bild.save(&aus, format.constData()))
        return bytes;
    return neu;
}

} // namespace

BildKopie::BildKopie(gb::Datenbank &db, std::vector<std::pair<int, QString>> bilder,
                     std::function<void(const QVector<QVariant> &zeile)> schreibe)
    : m_db(db)
    , m_bilder(std::move(bilder))
    , m_schreibe(std::move(schreibe))
    , m_werkstatt(gb::Werkstatt::Art {QStringLiteral("upgrade"), 0, BildVorrat::Grenze, QString()})
{
}

void BildKopie::Kopiere(const QVector<QVariant> &alt)
{
    Wartend w;
    w.alt = alt;
    for (const auto &[i, spalte] : m_bilder)
        w.bilder.emplace_back(i, starte(alt.at(i), spalte));
    m_wartend.push_back(std::move(w));
    while (m_wartend.size() > Vorlauf)
        schreibeAeltesten();
}

void BildKopie::Ende()
{
    while (!m_wartend.empty())
        schreibeAeltesten();
}

void BildKopie::schreibeAeltesten()
{
    Wartend w = std::move(m_wartend.front());
    m_wartend.pop_front();
    for (auto &[i, u] : w.bilder)
        w.alt[i] = wert(u);
    m_schreibe(w.alt);
}

BildKopie::Umkodierung BildKopie::starte(const QVariant &alt, const QString &spalte)
{
    Umkodierung u;
    u.alt = alt;
    if (alt.isNull())
        return u;
    if (!Dialekt::GrosseObjekte(m_db)) {
        if (alt.typeId() != QMetaType::QByteArray)
            return u;
        u.bytes = alt.toByteArray();
        if (u.bytes.isEmpty())
            return u;
    } else {
        // On the server the column holds the ID of a large object.
        u.oid = alt.toLongLong();
        if (u.oid == 0)
            return u;
        bool vorhanden = false;
        u.bytes = Dialekt::LiesObjekt(m_db, u.oid, &vorhanden);
        if (!vorhanden)
            return u; // a dangling ID stays what it was
    }
    u.neu = m_werkstatt.Stelle(
        [b = u.bytes, format = zielFormat(spalte)] { return umkodiert(b, format); },
        BildAuftrag::Bytes(u.bytes));
    // A row waits for its pictures' room only behind the rows before it.
    while (!m_wartend.empty() && u.neu.WartetAufPlatz())
        schreibeAeltesten();
    return u;
}

QVariant BildKopie::wert(Umkodierung &u)
{
    if (!u.neu.Gueltig())
        return u.alt;
    const std::optional<QByteArray> neu = u.neu.Hole();
    if (!neu)
        throw gb::DBFehler(-1, QStringLiteral("Bild nicht umgewandelt: ") + u.neu.Fehler());
    if (!Dialekt::GrosseObjekte(m_db))
        return QVariant(*neu);
    if (*neu == u.bytes)
        return u.alt;
    const qint64 neuOid = Dialekt::NeuesObjekt(m_db, *neu);
    m_ersetzt.insert(u.oid);
    return neuOid;
}

void BildKopie::AlteFreigeben()
{
    for (const qint64 oid : std::as_const(m_ersetzt))
        Dialekt::LoescheObjekt(m_db, oid);
    m_ersetzt.clear();
}

} // namespace DBAktualisieren::Intern
