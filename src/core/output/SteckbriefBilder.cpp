#include "core/output/SteckbriefBilder.h"

#include "framework/Datenbank.h"

namespace Steckbrief {

BildLeser::BildLeser(const QString &datei, int faeden)
    : m_datei(datei)
{
    for (int i = 0; i < std::max(1, faeden); ++i)
        m_faeden.emplace_back([this] { arbeite(); });
}

BildLeser::~BildLeser()
{
    {
        const std::lock_guard<std::mutex> sperre(m_sperre);
        m_ende = true;
        // What nobody took up yet is dropped.
        m_auftraege.clear();
    }
    m_wecker.notify_all();
    for (std::thread &t : m_faeden)
        t.join();
}

std::vector<std::future<BildVorab>> BildLeser::Lies(const QString &modellID,
                                                    const QStringList &gruppen,
                                                    Hilfsroutinen::BildGroesseFn groesse)
{
    Auftrag a;
    a.modellID = modellID;
    a.gruppen = gruppen;
    a.groesse = std::move(groesse);
    a.ergebnisse.resize(size_t(gruppen.size()));
    return stelle(std::move(a));
}

std::future<BildVorab> BildLeser::Dekodiere(Hilfsroutinen::BildQuelle quelle,
                                            Hilfsroutinen::BildGroesseFn groesse)
{
    Auftrag a;
    a.quelle = std::move(quelle);
    a.groesse = std::move(groesse);
    a.ergebnisse.resize(1);
    return std::move(stelle(std::move(a)).front());
}

std::vector<std::future<BildVorab>> BildLeser::stelle(Auftrag a)
{
    std::vector<std::future<BildVorab>> f;
    for (std::promise<BildVorab> &p : a.ergebnisse)
        f.push_back(p.get_future());
    {
        const std::lock_guard<std::mutex> sperre(m_sperre);
        m_auftraege.push_back(std::move(a));
    }
    m_wecker.notify_one();
    return f;
}

void BildLeser::arbeite()
{
    // A connection that cannot be opened reads nothing; the main thread then loads the
    // pictures itself.
    gb::DatenbankPtr db;
    if (!m_datei.isEmpty()) {
        try {
            db = gb::Datenbank::OeffneSQLite(m_datei, false);
        } catch (const gb::DBFehler &) {
            db.reset();
        }
    }
    for (;;) {
        Auftrag a;
        {
            std::unique_lock<std::mutex> sperre(m_sperre);
            m_wecker.wait(sperre, [this] { return m_ende || !m_auftraege.empty(); });
            if (m_ende)
                break;
            a = std::move(m_auftraege.front());
            m_auftraege.pop_front();
        }
        if (a.gruppen.isEmpty()) {
            BildVorab v;
            v.bild = Hilfsroutinen::BildDekodieren(a.quelle, a.groesse, &v.gespeichert,
                                                   &v.fehler);
            a.ergebnisse.front().set_value(std::move(v));
        } else if (db) {
            liesModell(*db, a);
        }
        // What was not read gives no picture; the main thread then loads it itself.
        for (std::promise<BildVorab> &p : a.ergebnisse) {
            try {
                p.set_value(BildVorab());
            } catch (const std::future_error &) {
            }
        }
    }
    if (db)
        db->Close();
}

void BildLeser::liesModell(gb::Datenbank &db, Auftrag &a)
{
    try {
        // The groups are the program's own, never user text; their columns in the order of
        // the row, so that each picture is read on from the one before.
        QStringList spalten;
        for (const QString &g : std::as_const(a.gruppen))
            spalten << g + QStringLiteral("PNG") << g + QStringLiteral("JPEG");
        gb::RowSet rs = db.SQLSelect(
            QStringLiteral("select %1 from Modelle where ID = ?").arg(spalten.join(u',')),
            {a.modellID});
        if (rs.AfterLastRow())
            return;
        for (qsizetype i = 0; i < a.gruppen.size(); ++i) {
            // As BildQuelleLesen reads a local file.
            Hilfsroutinen::BildQuelle q;
            q.alpha = true;
            q.spalte = spalten.at(2 * i);
            q.daten = rs.Blob(q.spalte);
            if (q.daten.isEmpty()) {
                q.spalte = spalten.at(2 * i + 1);
                q.daten = rs.Blob(q.spalte);
            }
            BildVorab v;
            v.bild = Hilfsroutinen::BildDekodieren(q, a.groesse, &v.gespeichert, &v.fehler);
            a.ergebnisse.at(size_t(i)).set_value(std::move(v));
        }
    } catch (const gb::DBFehler &) {
    }
}

} // namespace Steckbrief
