/*
 * Reads an exchange file on a reader of its own and passes its models in batches to the caller.
 * starte puts lies on m_leser; lies builds one tree per batch and queues it in m_lieferungen, and
 * Hole hands the models out by running number and drops the batches left behind. m_mutex covers
 * the queue and the end state lies writes, m_neu wakes those who wait, and m_halt breaks a pass
 * off. Nochmal reads the same file again, and kennung shows whether it is unchanged.
 */
#include "core/exchange/ImportXMLIntern.h"

#include <QFile>

#include <sys/stat.h>

namespace ImportXML::detail {

namespace {

// What tells one file apart from another at the same path, or from itself changed.
QByteArray kennung(QFile &f)
{
    // Asks the open handle, not the path, so the answer belongs to the very file that is then
    // read.
    struct stat st {};
    if (::fstat(f.handle(), &st) != 0)
        return QByteArray();
    // The blanks keep the numbers apart: device 1 with inode 23 gives "1 23", device 12 with inode
    // 3 gives "12 3".
    return QByteArray::number(qulonglong(st.st_dev)) + ' '
        + QByteArray::number(qulonglong(st.st_ino)) + ' ' + QByteArray::number(qlonglong(st.st_size))
        + ' ' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
}

} // namespace

Modelle::Modelle(const QString &pfad)
    : m_pfad(pfad)
    , m_leser(std::make_unique<gb::Werkstatt>(
          gb::Werkstatt::Art {QStringLiteral("exchange file reader"), 1, Warteschlange, {}}))
{
    // Started in the body, once every member exists, because lies uses them from the reader.
    starte();
}

Modelle::~Modelle()
{
    halte();
}

void Modelle::starte()
{
    // The one job that works on its owner's state, the queue it hands the batches through:
    // the owner waits for it (halte) before anything of it goes.
    m_lauf = m_leser->Stelle([this] { lies(); });
}

// Breaks the pass off and returns once lies has ended. The flag is set before the queue is
// emptied, so a reader woken by the freed room sees it in gib and gives up.
void Modelle::halte()
{
    if (!m_leser)
        return;
    m_halt = true;
    {
        // What waits goes, and with it its bytes: a reader waiting for room wakes.
        std::deque<Lieferung> weg;
        // Taken after weg is declared, so the lock goes first and the batches are freed outside
        // it.
        std::lock_guard l(m_mutex);
        weg.swap(m_lieferungen);
    }
    // lies still reads m_halt when it sets m_ok, so the flag may fall only after the job has
    // ended.
    m_lauf.Hole();
    m_halt = false;
}

// Waits until lies has met the root element or ended; nullopt means it ended without one. Nochmal
// leaves m_formatDa set, so in a later pass the known format comes at once.
std::optional<Import::Dateiformat> Modelle::Format()
{
    std::unique_lock l(m_mutex);
    m_neu.wait(l, [this] { return m_formatDa || m_fertig; });
    return m_formatDa ? std::optional(m_format) : std::nullopt;
}

// Waits for model nr, counted from 0 across all lists. Ask in rising order: a dropped batch comes
// back only through Nochmal. With models 0 to 99 in the front batch, Hole(99) keeps it and
// Hole(100) drops it, and with it the pointers into it.
const Modelle::Modell *Modelle::Hole(qint64 nr)
{
    std::deque<Lieferung> weg;
    std::unique_lock l(m_mutex);
    for (;;) {
        // From a file, a batch goes once a later model is asked for.
        while (m_leser && !m_lieferungen.empty()
               && m_lieferungen.front().erstes + qint64(m_lieferungen.front().modelle.size())
                   <= nr) {
            weg.push_back(std::move(m_lieferungen.front()));
            m_lieferungen.pop_front();
        }
        if (m_fertig && !m_ok)
            return nullptr;
        if (!m_lieferungen.empty() && m_lieferungen.front().erstes <= nr) {
            const Lieferung &v = m_lieferungen.front();
            const qint64 i = nr - v.erstes;
            // The pointer outlives the lock: push_back on a deque leaves references to its
            // elements valid.
            return i < qint64(v.modelle.size()) ? &v.modelle[size_t(i)] : nullptr;
        }
        if (m_fertig)
            return nullptr;
        if (!weg.empty()) {
            // Their room first: the reader may wait for it to hand over the next batch.
            l.unlock();
            weg.clear();
            l.lock();
            // Looks again before waiting, since the reader may have queued a batch or ended while
            // the lock was off.
            continue;
        }
        m_neu.wait(l);
    }
}

const Modelle::Modell *Modelle::Schon(qint64 nr)
{
    const std::lock_guard l(m_mutex);
    for (const Lieferung &v : m_lieferungen) {
        const qint64 i = nr - v.erstes;
        if (i >= 0 && i < qint64(v.modelle.size()))
            return &v.modelle[size_t(i)];
    }
    return nullptr;
}

bool Modelle::Ganz()
{
    std::unique_lock l(m_mutex);
    m_neu.wait(l, [this] { return m_fertig; });
    return m_ok;
}

void Modelle::Nochmal()
{
    if (!m_leser)
        return;
    halte();
    {
        std::lock_guard l(m_mutex);
        // The reader may have passed its check of m_halt just before halte and queued one more
        // batch after the queue was emptied.
        m_lieferungen.clear();
        m_fertig = false;
        m_ok = false;
    }
    starte();
}

// The third model of the second list is "2.3", or plain "3" when the file has one list.
QString Modelle::Stelle(const Modell &m) const
{
    return m_listen > 1 ? QString::number(m.liste) + QLatin1Char('.') + QString::number(m.zeile)
                        : QString::number(m.zeile);
}

void Modelle::lies()
{
    Datei d;
    int liste = 0;
    try {
        QFile f(m_pfad);
        if (!f.open(QIODevice::ReadOnly)) {
            d.fehler = f.errorString();
        } else if (f.size() > GroesstDatei) {
            d = zuGross();
        } else if (const QByteArray k = kennung(f); !m_kennung.isEmpty() && k != m_kennung) {
            // A second pass must meet the models the first one wrote.
            d.fehler = QStringLiteral("the file changed during the import");
        } else {
            m_kennung = k;
            Vorlauf v(f, &m_halt, nullptr);
            QXmlStreamReader r(&v);
            auto baum = std::make_shared<Baum>();
            Aufbau a(baum.get());
            Lieferung stapel;
            qint64 gelesen = 0;
            // Hands stapel over as one batch. Belege is called without m_mutex, because Hole needs
            // that lock to drop batches and so make room.
            const auto gib = [&] {
                // Waits while the batches not yet written fill the queue.
                gb::Anteil platz = m_leser->Belege(
                    baum->Bytes() + qint64(stapel.modelle.capacity() * sizeof(Modell)));
                if (!platz || m_halt)
                    return false;
                // The nodes in stapel.modelle point into this tree, so the batch has to keep it
                // alive.
                stapel.baum = std::move(baum);
                stapel.erstes = gelesen;
                stapel.anteil = std::move(platz);
                // Counted before the move below empties stapel. With batches of 100, erstes runs
                // 0, 100, 200.
                gelesen += qint64(stapel.modelle.size());
                {
                    std::lock_guard l(m_mutex);
                    m_lieferungen.push_back(std::move(stapel));
                }
                m_neu.notify_all();
                stapel = Lieferung();
                stapel.modelle.reserve(Stapel);
                baum = std::make_shared<Baum>();
                // Otherwise the builder would go on writing into the tree that now belongs to the
                // queued batch.
                a.NeuerBaum(baum.get());
                return true;
            };
            stapel.modelle.reserve(Stapel);
            bool inListe = false;
            // The end callback returns nothing, so a refusal by gib is kept here and passed on by
            // the next start callback.
            bool weiter = true;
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
                    return weiter && !m_halt.load(std::memory_order_relaxed);
                },
                [&](int tiefe) {
                    if (!inListe || tiefe < 2)
                        return;
                    a.Ende();
                    if (tiefe == 2) {
                        stapel.modelle.push_back({Knoten(baum.get(), modell), liste, zeile});
                        if (stapel.modelle.size() >= Stapel)
                            weiter = gib();
                    }
                },
                [&](QStringView t) { a.Text(t); });
            // The rest that fills no batch: of 250 models in batches of 100, the last 50 go here.
            if (d.ok && !stapel.modelle.empty())
                gib();
        }
    } catch (...) {
        // No memory left for a batch: the file counts as unreadable, and nothing is written.
        d.ok = false;
    }
    {
        // All results change under one lock with m_fertig, so whoever sees m_fertig there sees the
        // matching m_ok.
        std::lock_guard l(m_mutex);
        m_fehler = QStringLiteral("line %1: %2").arg(d.zeile).arg(d.fehler);
        m_grenze = d.grenze;
        m_zeile = d.zeile;
        m_listen = liste;
        m_ok = d.ok && !m_halt;
        m_fertig = true;
    }
    m_neu.notify_all();
}

} // namespace ImportXML::detail
