#include "core/pictures/BildAuftrag.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {

using Hilfsroutinen::BildFehler;

BildAuftrag::Ergebnis arbeite(BildAuftrag::Quelle &q, bool mitPNG, bool beiseite)
{
    BildAuftrag::Ergebnis e;
    BildFehler fehler = BildFehler::Keiner;
    QImage bild;
    if (!q.base64.isEmpty()) {
        // Bytes that are not base64 are no picture, as an empty text is none.
        auto roh = QByteArray::fromBase64Encoding(
            q.base64, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
        q.base64.clear();
        if (roh)
            q.daten = std::move(roh.decoded);
    }
    if (!q.datei.isEmpty())
        bild = Hilfsroutinen::GetBildByPfad(q.datei, &fehler);
    else if (!q.daten.isEmpty())
        bild = Hilfsroutinen::BildAusDaten(q.daten, &fehler);
    else
        bild = std::move(q.bild);
    q.daten.clear();
    if (bild.isNull() || fehler != BildFehler::Keiner) {
        e.fehler = Hilfsroutinen::BildFehlerText(
            fehler == BildFehler::Keiner ? BildFehler::KeinBild : fehler, q.name);
        return e;
    }
    e.gelesen = true;
    if (q.bearbeite) {
        bild = q.bearbeite(bild);
        if (bild.isNull()) {
            e.unveraendert = true;
            return e;
        }
    }
    if (auto k = Hilfsroutinen::KodiereBild(bild, mitPNG, beiseite))
        e.kodiert = std::make_shared<const Hilfsroutinen::BildKodiert>(std::move(*k));
    else
        e.fehler = Hilfsroutinen::BildFehlerText(BildFehler::KeinBild, q.name);
    if (q.mitBild)
        e.bild = std::move(bild);
    return e;
}

} // namespace

BildAuftrag::Ergebnis BildAuftrag::Jetzt(bool mitPNG, Quelle quelle)
{
    return arbeite(quelle, mitPNG, true);
}

qint64 BildAuftrag::Bytes(const QString &datei)
{
    QImageReader r(datei);
    const QSize g = r.size();
    return QFileInfo(datei).size() + (g.isValid() ? qint64(g.width()) * g.height() * 4 : 0);
}

qint64 BildAuftrag::Bytes(const QByteArray &daten)
{
    QBuffer puffer;
    puffer.setData(daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader r(&puffer);
    const QSize g = r.size();
    return daten.size() + (g.isValid() ? qint64(g.width()) * g.height() * 4 : 0);
}

qint64 BildAuftrag::BytesBase64(const QByteArray &base64)
{
    // The header is near the start; whole groups of four characters. Where it lies further in
    // (large metadata before a JPEG's frame), more is decoded, at last all of it.
    const qint64 ohneKopf = base64.size() / 4 * 3;
    for (const qsizetype vorn : {qsizetype(8 * 1024), qsizetype(64 * 1024)}) {
        const qsizetype kopf = std::min<qsizetype>(base64.size(), vorn) & ~qsizetype(3);
        if (const auto roh = QByteArray::fromBase64Encoding(base64.left(kopf))) {
            const qint64 mitPixeln = Bytes(roh.decoded);
            if (mitPixeln > roh.decoded.size())
                return mitPixeln - roh.decoded.size() + ohneKopf;
        }
        if (kopf >= base64.size() - 3)
            break;
    }
    const auto ganz = QByteArray::fromBase64Encoding(base64);
    return ganz ? Bytes(ganz.decoded) : ohneKopf;
}

BildAuftrag BildAuftrag::Starte(bool mitPNG, Quelle quelle, qint64 bytes, gb::Werkstatt *werkstatt)
{
    BildAuftrag a;
    a.m_name = quelle.name;
    if (bytes < 0)
        bytes = quelle.daten.size() + quelle.bild.sizeInBytes();
    gb::Werkstatt &w = werkstatt ? *werkstatt : gb::Werkstatt::Allgemein();
    // A picture of its own (an editor's) has its two encodings made at once; a workshop of the
    // caller's already keeps every core busy with one picture each.
    const bool beiseite = !werkstatt;
    // Never waits: the caller holds the results itself and takes them in its own order; one
    // that does not fit waits in the workshop until room comes back or it is taken.
    a.m_zusage = w.Stelle(
        [quelle = std::move(quelle), mitPNG, beiseite]() mutable {
            return arbeite(quelle, mitPNG, beiseite);
        },
        bytes);
    return a;
}

const BildAuftrag::Ergebnis &BildAuftrag::Hole()
{
    if (!m_fertig) {
        m_fertig = std::make_shared<Ergebnis>();
        if (std::optional<Ergebnis> e = m_zusage.Hole())
            *m_fertig = std::move(*e);
        else
            m_fertig->fehler = Hilfsroutinen::BildFehlerText(BildFehler::KeinBild, m_name);
    }
    return *m_fertig;
}
