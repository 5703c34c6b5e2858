#include "core/db/Lesefaeden.h"

Lesefaeden::Lesefaeden(const QString &datei, int faeden)
    : m_datei(datei)
{
    for (int i = 0; i < std::max(1, faeden); ++i)
        m_faeden.emplace_back([this] { arbeite(); });
}

Lesefaeden::~Lesefaeden()
{
    {
        const std::lock_guard<std::mutex> sperre(m_sperre);
        m_ende = true;
        m_auftraege.clear();
    }
    m_wecker.notify_all();
    for (std::thread &t : m_faeden)
        t.join();
}

void Lesefaeden::Stelle(Auftrag auftrag)
{
    {
        const std::lock_guard<std::mutex> sperre(m_sperre);
        m_auftraege.push_back(std::move(auftrag));
    }
    m_wecker.notify_one();
}

void Lesefaeden::arbeite()
{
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
        a(db.get());
    }
    if (db)
        db->Close();
}
