#include "core/exchange/ImportXMLIntern.h"

#include <QFile>

namespace ImportXML::detail {

Modelle::Modelle(const Knoten &wurzel, const Import::Dateiformat &format)
    : m_format(format)
    , m_formatDa(true)
    , m_fertig(true)
    , m_ok(true)
{
    for (const Knoten &l : wurzel.kinder) {
        if (l.name != QLatin1String("Liste"))
            continue;
        ++m_listen;
        int zeile = 0;
        for (const Knoten &m : l.kinder)
            m_modelle.push_back({m, m_listen, ++zeile});
    }
}

Modelle::Modelle(const QString &pfad)
    : m_faden([this, pfad] { lies(pfad); })
{
}

Modelle::~Modelle()
{
    if (m_faden.joinable()) {
        m_halt = true;
        m_faden.join();
    }
}

std::optional<Import::Dateiformat> Modelle::Format()
{
    std::unique_lock l(m_mutex);
    m_neu.wait(l, [this] { return m_formatDa || m_fertig; });
    return m_formatDa ? std::optional(m_format) : std::nullopt;
}

const Modelle::Modell *Modelle::Hole(qint64 nr)
{
    std::unique_lock l(m_mutex);
    m_neu.wait(l, [&] { return qint64(m_modelle.size()) > nr || m_fertig; });
    if (m_fertig && !m_ok)
        return nullptr;
    return qint64(m_modelle.size()) > nr ? &m_modelle[size_t(nr)] : nullptr;
}

bool Modelle::Ganz()
{
    std::unique_lock l(m_mutex);
    m_neu.wait(l, [this] { return m_fertig; });
    return m_ok;
}

QString Modelle::Stelle(const Modell &m) const
{
    return m_listen > 1 ? QString::number(m.liste) + QLatin1Char('.') + QString::number(m.zeile)
                        : QString::number(m.zeile);
}

void Modelle::lies(const QString &pfad)
{
    Datei d;
    int liste = 0;
    try {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) {
            d.fehler = f.errorString();
        } else if (f.size() > GroesstDatei) {
            d = zuGross();
        } else {
            QXmlStreamReader r(&f);
            auto baum = std::make_shared<Baum>();
            Aufbau a(baum.get());
            std::vector<Modell> stapel;
            const auto gib = [&] {
                {
                    std::lock_guard l(m_mutex);
                    m_modelle.insert(m_modelle.end(), stapel.begin(), stapel.end());
                    m_baeume.push_back(std::move(baum));
                }
                m_neu.notify_all();
                stapel.clear();
                baum = std::make_shared<Baum>();
                a.NeuerBaum(baum.get());
            };
            bool inListe = false;
            int zeile = 0;
            qint32 modell = -1;
            lauf(
                r, d,
                [&](int tiefe, QStringView name, qint64 dateiZeile) {
                    if (tiefe == 0) {
                        {
                            std::lock_guard l(m_mutex);
                            m_format = d.format;
                            m_formatDa = true;
                        }
                        m_neu.notify_all();
                    } else if (tiefe == 1) {
                        inListe = name == QLatin1String("Liste");
                        if (inListe) {
                            ++liste;
                            zeile = 0;
                        }
                    } else if (inListe) {
                        const qint32 nr = a.Start(name);
                        if (tiefe == 2) {
                            modell = nr;
                            ++zeile;
                            baum->MerkeZeile(nr, dateiZeile);
                        }
                    }
                    return !m_halt.load(std::memory_order_relaxed);
                },
                [&](int tiefe) {
                    if (!inListe || tiefe < 2)
                        return;
                    a.Ende();
                    if (tiefe == 2) {
                        stapel.push_back({Knoten(baum.get(), modell), liste, zeile});
                        if (stapel.size() >= Stapel)
                            gib();
                    }
                },
                [&](QStringView t) { a.Text(t); });
            if (d.ok && !stapel.empty())
                gib();
        }
    } catch (const std::exception &) {
        d.ok = false;
    }
    {
        std::lock_guard l(m_mutex);
        m_fehler = QStringLiteral("line %1: %2").arg(d.zeile).arg(d.fehler);
        m_listen = liste;
        m_ok = d.ok;
        m_fertig = true;
    }
    m_neu.notify_all();
}

} // namespace ImportXML::detail
