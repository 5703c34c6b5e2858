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

std::future<BildVorab> BildLeser::Lies(const QString &modellID, const QString &prefix,
                                       Hilfsroutinen::BildGroesseFn groesse)
{
    Auftrag a;
    a.modellID = modellID;
    a.prefix = prefix;
    a.groesse = std::move(groesse);
    return stelle(std::move(a));
}

std::future<BildVorab> BildLeser::Dekodiere(Hilfsroutinen::BildQuelle quelle,
                                            Hilfsroutinen::BildGroesseFn groesse)
{
    Auftrag a;
    a.quelle = std::move(quelle);
    a.groesse = std::move(groesse);
    return stelle(std::move(a));
}

std::future<BildVorab> BildLeser::stelle(Auftrag a)
{
    std::future<BildVorab> f = a.ergebnis.get_future();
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
        BildVorab v;
        try {
            if (!a.prefix.isEmpty() && db) {
                // The prefix is one of the program's picture groups, never user text.
                gb::RowSet rs = db->SQLSelect(
                    QStringLiteral("select %1PNG, %1JPEG from Modelle where ID = ?").arg(a.prefix),
                    {a.modellID});
                if (!rs.AfterLastRow()) {
                    // As BildQuelleLesen reads a local file.
                    a.quelle.alpha = true;
                    a.quelle.spalte = a.prefix + QStringLiteral("PNG");
                    a.quelle.daten = rs.Blob(a.quelle.spalte);
                    if (a.quelle.daten.isEmpty()) {
                        a.quelle.spalte = a.prefix + QStringLiteral("JPEG");
                        a.quelle.daten = rs.Blob(a.quelle.spalte);
                    }
                }
                rs.Close();
            }
            v.bild = Hilfsroutinen::BildDekodieren(a.quelle, a.groesse, &v.gespeichert,
                                                   &v.fehler);
        } catch (const gb::DBFehler &) {
            v = BildVorab();
        }
        a.ergebnis.set_value(std::move(v));
    }
    if (db)
        db->Close();
}

} // namespace Steckbrief
