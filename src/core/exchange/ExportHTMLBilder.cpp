#include "core/exchange/ExportHTMLIntern.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "framework/Debug.h"

namespace Export::html {

BildDateien macheBild(const ExportIntern::BildQuelle &quelle, int hoehe)
{
    BildDateien b;
    b.ausDatei = quelle.jpeg.isEmpty() && quelle.png.isEmpty() && !quelle.bild.isNull();
    b.gross = ExportIntern::JPEGDaten(quelle, b.grossDaten);
    if (b.gross == ExportIntern::BildErgebnis::Geschrieben)
        b.klein = ExportIntern::VorschauDaten(quelle, hoehe, b.kleinDaten);
    return b;
}

bool Schreiber::fertig(const Wartend &m)
{
    for (const Wartend::Bild &b : m.bilder)
        if (b.dateien && !b.dateien->Bereit())
            return false;
    return true;
}

QString Schreiber::schreibeBild(Wartend::Bild &b)
{
    using E = ExportIntern::BildErgebnis;
    std::optional<BildDateien> gemacht = b.dateien ? b.dateien->Nimm(b.stelle) : std::nullopt;
    if (!gemacht) {
        // Its worker failed (no memory left, a decoder that threw): the picture is left out.
        Debug::SchreibeDebug(QStringLiteral("HTML export: no picture ") + b.gross
                             + QStringLiteral(": ") + (b.dateien ? b.dateien->Fehler() : QString()));
        return QString();
    }
    BildDateien d = std::move(*gemacht);
    if (d.ungelesen) {
        // Read here, the picture's own columns alone.
        try {
            gb::RowSet rs = ExportIntern::LeseBildSpalten(m_db, b.modell, b.gruppe);
            d = rs.AfterLastRow()
                ? BildDateien()
                : macheBild(ExportIntern::LeseBild(rs, b.gruppe, false), m_vorschau);
        } catch (const gb::DBFehler &e) {
            if (!Schreibschutz::Schaden(e))
                throw;
            // The rest of the model is written already: only the picture is missing.
            Debug::SchreibeDebug(QStringLiteral("HTML export: picture of ") + b.modell
                                 + QStringLiteral(" not readable: ") + e.message());
            if (!m_ausgelassen.contains(b.modell))
                m_ausgelassen << b.modell;
            return QString();
        }
    }
    if (d.gross == E::Fehler)
        m_fehler = true;
    if (d.gross != E::Geschrieben || m_fehler)
        return QString();
    if (ExportIntern::SchreibeDaten(d.grossDaten, m_ordner + QLatin1Char('/') + b.gross,
                                    Sichern::AmEnde)
        == E::Fehler) {
        m_fehler = true;
        return QString();
    }
    if (d.klein == E::Fehler)
        m_fehler = true;
    if (d.klein != E::Geschrieben || m_fehler)
        return QString();
    if (ExportIntern::SchreibeDaten(d.kleinDaten, m_ordner + QLatin1Char('/') + b.klein,
                                    Sichern::AmEnde)
        == E::Fehler) {
        m_fehler = true;
        return QString();
    }
    // A model's picture ("Bild1" to "Bild4") whose bytes the database does not hold.
    if (const int nummer = b.gruppe.mid(4).toInt(); d.ausDatei && !b.modell.isEmpty() && nummer > 0)
        m_ausDateien[b.modell] << nummer;
    return link(b.gross,
                QLatin1String("<IMG src=\"") + attribut(b.klein)
                    + QLatin1String("\" border=0>"));
}

// The full-size picture and its preview beside the pages, made on a worker; the linked
// preview takes its place in the page once they are written. Returns no text.
QString Schreiber::bild(Puffer &d, const QString &vor, const QString &id, const QString &nach,
                        ExportIntern::BildQuelle quelle)
{
    if (quelle.Leer())
        return QString();
    if (const std::optional<size_t> i = platz(d, vor, id, nach)) {
        // The job holds the stored bytes and makes files of about as many.
        const qint64 bytes = 2
            * (qint64(quelle.jpeg.size()) + qint64(quelle.png.size())
               + qint64(quelle.bild.sizeInBytes()));
        m_aktuell->bilder[*i].dateien = starte(
            [quelle = std::move(quelle), hoehe = m_vorschau](gb::Datenbank *) {
                return std::vector<BildDateien> {macheBild(quelle, hoehe)};
            },
            bytes);
    }
    return QString();
}

// A picture's place in the page and its files' names, as the model's picture at the index
// given back; none when its names cannot be made.
std::optional<size_t> Schreiber::platz(Puffer &d, const QString &vor, const QString &id,
                                       const QString &nach)
{
    Wartend::Bild b;
    b.gross = dateiName(BildSeite() + vor, id, nach, ".jpg");
    b.klein = dateiName(VorschauSeite() + vor, id, nach, ".jpg");
    if (b.gross.isEmpty() || b.klein.isEmpty())
        return std::nullopt;
    d.Bild(m_aktuell->bilder.size());
    m_aktuell->bilder.push_back(std::move(b));
    return m_aktuell->bilder.size() - 1;
}

bool Schreiber::liestSelbst() const
{
    // Without workers a local file's pictures are read apart from their row on this thread: a
    // picture that cannot be read then costs the picture, not the model.
    return m_werkstatt ? m_werkstatt->MitDatei() : Dialekt::IstDatei(m_db);
}

std::shared_ptr<gb::Teile<BildDateien>>
Schreiber::starte(std::function<std::vector<BildDateien>(gb::Datenbank *)> mache, qint64 bytes)
{
    if (!m_werkstatt)
        return std::make_shared<gb::Teile<BildDateien>>(mache(liestSelbst() ? &m_db : nullptr));
    // Done, a job holds its files until they are written.
    return std::make_shared<gb::Teile<BildDateien>>(
        m_werkstatt->Stelle(std::move(mache), bytes, [](const std::vector<BildDateien> &dateien) {
            qint64 n = 0;
            for (const BildDateien &d : dateien)
                n += d.grossDaten.size() + d.kleinDaten.size();
            return n;
        }));
}

// The model's pictures placed by its cells, read and made on one worker in one pass over
// the row.
void Schreiber::liesBilder(const QString &id)
{
    if (m_lesen.empty())
        return;
    QStringList gruppen;
    for (const size_t i : m_lesen)
        gruppen << m_aktuell->bilder[i].gruppe;
    const qint64 bytes = 2 * Hilfsroutinen::GespeicherteBytes(m_db, id, gruppen);
    const auto teile = starte(
        [gruppen, id, hoehe = m_vorschau](gb::Datenbank *db) {
            std::vector<ExportIntern::BildQuelle> quellen;
            // Those not read are read again one at a time where they are written, which tells
            // the damage of a read-only run.
            const bool gelesen = db && ExportIntern::LeseModellBilder(*db, id, gruppen, quellen);
            std::vector<BildDateien> dateien(size_t(gruppen.size()));
            for (size_t i = 0; i < dateien.size(); ++i) {
                if (gelesen)
                    dateien[i] = macheBild(quellen.at(i), hoehe);
                else
                    dateien[i].ungelesen = true;
            }
            return dateien;
        },
        bytes);
    for (size_t k = 0; k < m_lesen.size(); ++k) {
        m_aktuell->bilder[m_lesen[k]].dateien = teile;
        m_aktuell->bilder[m_lesen[k]].stelle = k;
    }
    m_lesen.clear();
}

} // namespace Export::html
