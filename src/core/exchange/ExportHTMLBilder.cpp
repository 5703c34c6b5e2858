#include "core/exchange/ExportHTMLIntern.h"

#include "core/db/Lesefaeden.h"

namespace Export::html {

BildDateien macheBild(const ExportIntern::BildQuelle &quelle, int hoehe)
{
    BildDateien b;
    b.gross = ExportIntern::JPEGDaten(quelle, b.grossDaten);
    if (b.gross == ExportIntern::BildErgebnis::Geschrieben)
        b.klein = ExportIntern::VorschauDaten(quelle, hoehe, b.kleinDaten);
    return b;
}

bool Schreiber::fertig(const Wartend &m)
{
    for (const Wartend::Bild &b : m.bilder)
        if (b.dateien.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
    return true;
}

QString Schreiber::schreibeBild(Wartend::Bild &b)
{
    using E = ExportIntern::BildErgebnis;
    BildDateien d = b.dateien.get();
    if (d.ungelesen) {
        // Read here as without workers.
        gb::RowSet rs = DBInterface::DBSelModellID(b.modell);
        d = rs.AfterLastRow()
            ? BildDateien()
            : macheBild(ExportIntern::LeseBild(rs, b.gruppe, false), m_vorschau);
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
    if (auto v = platz(d, vor, id, nach))
        starte([v, quelle = std::move(quelle), hoehe = m_vorschau] {
            v->set_value(macheBild(quelle, hoehe));
        });
    return QString();
}

// A picture's place in the page and its files' names; null when its names cannot be made.
std::shared_ptr<std::promise<BildDateien>> Schreiber::platz(Puffer &d, const QString &vor,
                                                            const QString &id,
                                                            const QString &nach)
{
    Wartend::Bild b;
    b.gross = dateiName(BildSeite() + vor, id, nach, ".jpg");
    b.klein = dateiName(VorschauSeite() + vor, id, nach, ".jpg");
    if (b.gross.isEmpty() || b.klein.isEmpty())
        return nullptr;
    auto versprechen = std::make_shared<std::promise<BildDateien>>();
    b.dateien = versprechen->get_future();
    d.Bild(m_aktuell->bilder.size());
    m_aktuell->bilder.push_back(std::move(b));
    ++m_offen;
    return versprechen;
}

bool Schreiber::liestSelbst() const
{
    return m_faeden && m_faeden->MitDatei();
}

void Schreiber::starte(std::function<void()> mache)
{
    if (m_faeden)
        m_faeden->Stelle([mache = std::move(mache)](gb::Datenbank *) { mache(); });
    else
        mache();
}

// The model's pictures placed by its cells, read and made on one worker in one pass over
// the row.
void Schreiber::liesBilder(const QString &id)
{
    if (m_lesen.empty())
        return;
    m_faeden->Stelle([lesen = std::move(m_lesen), id, hoehe = m_vorschau](gb::Datenbank *db) {
        QStringList gruppen;
        for (const auto &l : lesen)
            gruppen << l.first;
        std::vector<ExportIntern::BildQuelle> quellen;
        const bool gelesen = db && ExportIntern::LeseModellBilder(*db, id, gruppen, quellen);
        for (size_t i = 0; i < lesen.size(); ++i) {
            BildDateien b;
            if (gelesen)
                b = macheBild(quellen.at(i), hoehe);
            else
                b.ungelesen = true;
            lesen[i].second->set_value(std::move(b));
        }
    });
    m_lesen.clear();
}

} // namespace Export::html
