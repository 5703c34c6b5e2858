#include "core/rescue/RettungIntern.h"

#include "core/schema/DBAktualisierenIntern.h"
#include "framework/Datenbank.h"
#include "framework/Werkstatt.h"

#include <QHashFunctions>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <bit>
#include <deque>
#include <limits>
#include <optional>
#include <stdexcept>

namespace Rettung::detail {

namespace {

bool gleich(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The entry of row ID rowid in entries sorted by row ID, or nullptr.
const Eintrag *finde(const std::vector<Eintrag> &eintraege, qint64 rowid)
{
    const auto it = std::lower_bound(eintraege.begin(), eintraege.end(), rowid,
                                     [](const Eintrag &e, qint64 r) { return e.rowid < r; });
    return it != eintraege.end() && it->rowid == rowid ? &*it : nullptr;
}

} // namespace

int Stelle(const QStringList &liste, const QString &name)
{
    for (int i = 0; i < liste.size(); ++i)
        if (liste.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool EndetWieBild(const QString &spalte, QByteArrayView letzte)
{
    static const QByteArray pngEnde = QByteArray::fromHex("0000000049454e44ae426082");
    if (spalte.endsWith(QLatin1String("PNG"), Qt::CaseInsensitive))
        return letzte.endsWith(pngEnde);
    if (spalte.endsWith(QLatin1String("JPEG"), Qt::CaseInsensitive))
        return letzte.endsWith(QByteArrayView("\xff\xd9", 2));
    return true;
}

const Indexstand *Tabellenstand::Index(const char *name) const
{
    // A name of the program's own: one it does not have is a mistake here, never a file's.
    if (std::none_of(programm->indexe.begin(), programm->indexe.end(),
                     [&](const DBSchema::Index &i) { return gleich(i.name, QLatin1String(name)); }))
        throw std::logic_error(std::string("no index of the program: ") + name);
    for (const Indexstand &i : indexe)
        if (i.objekt && gleich(i.objekt->name, QLatin1String(name)))
            return &i;
    return nullptr;
}

Leser::Leser(const Karte::Karte &karte, std::function<bool()> weiter)
    : m_karte(karte)
    , m_weiter(std::move(weiter))
{
    for (const DBSchema::Tabelle &t : DBSchema::Tabellen()) {
        Tabellenstand s;
        s.programm = &t;
        plane(s);
        m_tabellen.push_back(std::move(s));
    }
}

void Leser::Lies(const std::function<void(int)> &schritt)
{
    const std::function<void()> schritte[] = {
        [this] { LiesIndexe(); },   [this] { LiesBaeume(); },
        [this] { TeileZu(); },      [this] { PruefeGegenIndexe(); },
        [this] { PruefeBilder(); }, [this] { ErgaenzeAusIndexen(); },
        [this] { VergleicheIndexe(); },
    };
    int n = 0;
    for (const auto &f : schritte) {
        f();
        if (schritt)
            schritt(++n);
    }
}

const Tabellenstand *Leser::Tabelle(const QString &name) const
{
    for (const Tabellenstand &t : m_tabellen)
        if (gleich(t.programm->name, name))
            return &t;
    return nullptr;
}

void Leser::plane(Tabellenstand &t)
{
    t.datei = m_karte.Finde(t.programm->name, false);
    if (!t.datei && !m_karte.SchemaGanz()) {
        // Its rows may still lie on pages of their own, in the order this program stores them.
        Karte::Objekt o;
        o.name = t.programm->name;
        o.tabelle = t.programm->name;
        for (const DBSchema::Spalte &s :
             DBSchema::GespeicherteFolge(*t.programm, gb::DBTyp::SQLite)) {
            o.spalten << s.name;
            o.typen << s.typ;
        }
        for (const QString &k : t.programm->schluessel.split(QLatin1Char(',')))
            o.schluessel << k.trimmed();
        m_ersatz.push_back(o);
        t.datei = &m_ersatz.back();
    }
    if (!t.datei)
        return;
    const Karte::Objekt &d = *t.datei;
    for (const DBSchema::Spalte &s : DBSchema::GespeicherteFolge(*t.programm, gb::DBTyp::SQLite))
        if (d.spalten.contains(s.name, Qt::CaseInsensitive)) {
            t.spalten << s.name;
            t.programmSpalten.push_back(t.programm->FindeSpalte(s.name));
        }
    t.nachSpalte.assign(size_t(d.spalten.size()), -1);
    for (int i = 0; i < d.spalten.size(); ++i)
        t.nachSpalte[size_t(i)] = Stelle(t.spalten, d.spalten.at(i));
    // Rows stored before an upgrade added its columns at the end lack them.
    const QStringList &spaeter = DBAktualisieren::Intern::SpaltenAbSchema19();
    t.wenigste = int(d.spalten.size());
    while (t.wenigste > 1 && spaeter.contains(d.spalten.at(t.wenigste - 1), Qt::CaseInsensitive))
        --t.wenigste;
    QStringList schluessel = d.schluessel;
    if (schluessel.isEmpty())
        for (const QString &k : t.programm->schluessel.split(QLatin1Char(',')))
            schluessel << k.trimmed();
    for (const Karte::Objekt *o : m_karte.Indexe(d.name)) {
        Indexstand i;
        i.objekt = o;
        for (const DBSchema::Index &p : t.programm->indexe)
            if (gleich(p.name, o->name))
                i.programm = &p;
        for (const QString &s : o->spalten)
            i.spalten.push_back(Stelle(d.spalten, s));
        if (!i.spalten.empty())
            i.kurz.push_back(0);
        i.schluessel = !schluessel.isEmpty();
        for (const QString &k : std::as_const(schluessel)) {
            const int p = Stelle(o->spalten, k);
            i.schluessel = i.schluessel && p >= 0 && Stelle(d.spalten, k) >= 0;
            if (p > 0 && std::find(i.kurz.begin(), i.kurz.end(), size_t(p)) == i.kurz.end())
                i.kurz.push_back(size_t(p));
        }
        t.indexe.push_back(std::move(i));
    }
}

bool Leser::passt(const Tabellenstand &t, int n) const
{
    return n >= t.wenigste && n <= int(t.nachSpalte.size());
}

void Leser::liesBlatt(quint32 seite, Blatt &b, QByteArray &puffer, Seiten::Kopf &kopf) const
{
    b.nr = seite;
    b.zeilen.clear();
    b.werte.clear();
    const std::optional<Seiten::Seite> s = m_karte.Datei().Lies(seite);
    b.leer = s && s->art == Seiten::Art::TabelleBlatt && s->zellen.empty();
    for (quint32 z = 0; s && s->art == Seiten::Art::TabelleBlatt && z < s->zellen.size(); ++z) {
        const Seiten::Zelle &c = s->zellen[z];
        const Karte::Ort ort {seite, z};
        // The header lies at the payload's start, on the page itself but for a record of
        // thousands of columns.
        const Seiten::Nutzlast n = m_karte.Datei().LiesNutzlast(
            c, puffer, [&](quint32 p) { return m_karte.GehoertZu(p, ort); }, 4096);
        if (!Seiten::LiesKopf(n.bytes, n.laenge, kopf))
            continue;
        Zeile zeile;
        zeile.rowid = c.schluessel;
        zeile.ort = ort;
        zeile.zelle = c;
        b.zeilen.push_back(std::move(zeile));
        b.werte.push_back(int(kopf.typen.size()));
    }
}

bool Leser::passende(const Tabellenstand &t, const Blatt &b, std::vector<Zeile> &zeilen) const
{
    bool eine = false;
    for (size_t i = 0; i < b.zeilen.size(); ++i) {
        if (!passt(t, b.werte[i]))
            continue;
        zeilen.push_back(b.zeilen[i]);
        eine = true;
    }
    return eine || b.leer;
}

bool Leser::zeilenVon(const Tabellenstand &t, quint32 seite, std::vector<Zeile> &zeilen) const
{
    // A page is asked for by each table in turn: its rows are read once.
    if (m_blatt.nr != seite)
        liesBlatt(seite, m_blatt, m_puffer, m_zeileKopf);
    return passende(t, m_blatt, zeilen);
}

int Leser::Werte(const Zeile &z, QByteArray &puffer, std::vector<Wert> &werte,
                 std::vector<int> *fehlend, qint64 bis, Seiten::Kopf *kopf) const
{
    if (z.AusIndexen()) {
        werte = *z.werte;
        if (fehlend)
            *fehlend = z.fehlend;
        return int(werte.size());
    }
    const Seiten::Zelle &c = z.zelle;
    const auto nimm = [&](quint32 p) { return m_karte.GehoertZu(p, z.ort); };
    Seiten::Kopf eigener;
    Seiten::Kopf &k = kopf ? *kopf : eigener;
    Seiten::Nutzlast n = m_karte.Datei().LiesNutzlast(c, puffer, nimm, bis);
    if (bis >= 0 && n.bytes.size() < n.laenge && !Seiten::LiesKopf(n.bytes, n.laenge, k)) {
        // The header reaches beyond the bytes asked for.
        n = m_karte.Datei().LiesNutzlast(c, puffer, nimm);
    }
    return Seiten::LiesSatz(n.bytes, n.laenge, werte, k, fehlend);
}

bool Leser::BilderGanz(const Tabellenstand &t, const Zeile &z) const
{
    if (z.AusIndexen())
        return true;
    // A table without pictures has none to end; its rows' headers were read already.
    if (std::none_of(t.programmSpalten.begin(), t.programmSpalten.end(),
                     [](const DBSchema::Spalte *s) { return s && DBSchema::IstBild(*s); }))
        return true;
    const Seiten::Zelle &c = z.zelle;
    // Only the header: where each picture ends.
    Seiten::Kopf &kopf = m_zeileKopf;
    const auto nimmZeile = [&](quint32 q) { return m_karte.GehoertZu(q, z.ort); };
    Seiten::Nutzlast n = m_karte.Datei().LiesNutzlast(c, m_puffer, nimmZeile, 4096);
    if (!Seiten::LiesKopf(n.bytes, n.laenge, kopf)) {
        n = m_karte.Datei().LiesNutzlast(c, m_puffer, nimmZeile);
        if (!Seiten::LiesKopf(n.bytes, n.laenge, kopf))
            return false;
    }
    return bilderGanz(t, z, kopf);
}

bool Leser::bilderGanz(const Tabellenstand &t, const Zeile &z, const Seiten::Kopf &kopf) const
{
    const Seiten::Zelle &c = z.zelle;
    std::vector<quint32> kette;
    bool ketteGelesen = false;
    const qint64 lokal = c.lokal.size();
    const qint64 jeSeite = qint64(m_karte.Datei().Nutzbar()) - 4;
    for (size_t i = 0; i < kopf.typen.size(); ++i) {
        const int p = t.nachSpalte[i];
        const quint64 typ = kopf.typen[i];
        if (p < 0 || typ < 12 || (typ & 1))
            continue;
        const DBSchema::Spalte *sp = t.programmSpalten[size_t(p)];
        if (!sp || !DBSchema::IstBild(*sp))
            continue;
        const qint64 ende = kopf.anfang[i] + Seiten::WertLaenge(typ);
        const qint64 von = std::max(kopf.anfang[i], ende - BildEnde);
        QByteArray letzte;
        for (qint64 b = von; b < ende; ++b) {
            if (b < lokal) {
                letzte += c.lokal.at(qsizetype(b));
                continue;
            }
            if (!ketteGelesen) {
                ketteGelesen = true;
                if (!m_karte.Datei().Kette(c, kette,
                                           [&](quint32 q) { return m_karte.GehoertZu(q, z.ort); }))
                    return false;
            }
            // A chain followed whole holds every byte of the length its cell gives, which the
            // header's values fill: the byte's page is among its pages.
            const qint64 k = (b - lokal) / jeSeite;
            const QByteArrayView seite = m_karte.Datei().Bytes(kette[size_t(k)]);
            letzte += seite.at(qsizetype(4 + (b - lokal) % jeSeite));
        }
        if (!EndetWieBild(sp->name, letzte))
            return false;
    }
    return true;
}

bool Leser::Eintragswerte(const Indexstand &i, const Eintrag &e, QByteArray &puffer,
                          std::vector<Wert> &werte) const
{
    const Seiten::Nutzlast n = m_karte.Datei().LiesNutzlast(
        e.zelle, puffer, [&](quint32 p) { return m_karte.GehoertZu(p, e.ort); });
    const int gelesen = Seiten::LiesSatz(n.bytes, n.laenge, werte, m_eintragKopf, &m_eintragFehlt);
    return gelesen == int(i.spalten.size()) + 1 && m_eintragFehlt.empty()
        && werte.back().typ == Wert::Typ::Ganz;
}

// ---- The steps ---------------------------------------------------------------------------------

void Leser::LiesIndexe()
{
    // Each index in parts of its pages, on several threads: the map is only read. A part's
    // entries in the order of its pages; false where one was no entry.
    struct Teil
    {
        Indexstand *index = nullptr;
        size_t von = 0;
        size_t bis = 0;
        std::vector<Eintrag> eintraege;
        bool ganz = true;
    };
    const auto lies = [this](Teil &teil) {
        const Indexstand &i = *teil.index;
        QByteArray puffer;
        Seiten::Kopf kopf;
        const Karte::Gang &g = m_karte.GangVon(*i.objekt);
        for (size_t k = teil.von; k < teil.bis && geht(); ++k) {
            const quint32 seite = g.seiten[k];
            const std::optional<Seiten::Seite> s = m_karte.Datei().Lies(seite);
            if (!s)
                continue;
            for (quint32 z = 0; z < s->zellen.size(); ++z) {
                Eintrag e;
                e.ort = {seite, z};
                e.zelle = s->zellen[z];
                // Its row ID is its last value: only the header and that one are read.
                const Seiten::Nutzlast n = m_karte.Datei().LiesNutzlast(
                    e.zelle, puffer, [&](quint32 p) { return m_karte.GehoertZu(p, e.ort); });
                if (!n.Ganz() || !Seiten::LiesKopf(n.bytes, n.laenge, kopf)
                    || kopf.typen.size() != i.spalten.size() + 1) {
                    teil.ganz = false;
                    continue;
                }
                const Wert rowid
                    = Seiten::LiesWert(kopf.typen.back(), n.bytes.data() + kopf.anfang.back());
                if (rowid.typ != Wert::Typ::Ganz) {
                    teil.ganz = false;
                    continue;
                }
                e.rowid = rowid.ganz;
                teil.eintraege.push_back(e);
            }
        }
    };
    constexpr size_t JeTeil = 256;
    std::vector<Teil> teile;
    for (Tabellenstand &t : m_tabellen) {
        for (Indexstand &i : t.indexe) {
            const size_t seiten = m_karte.GangVon(*i.objekt).seiten.size();
            for (size_t von = 0; von == 0 || von < seiten; von += JeTeil) {
                Teil teil;
                teil.index = &i;
                teil.von = von;
                teil.bis = std::min(seiten, von + JeTeil);
                teile.push_back(std::move(teil));
            }
        }
    }
    {
        gb::Werkstatt werkstatt({QStringLiteral("rescue indexes"), 0, 0, {}});
        std::vector<gb::Zusage<gb::Erledigt>> zusagen;
        for (Teil &teil : teile)
            zusagen.push_back(werkstatt.Stelle([&lies, &teil] { lies(teil); }));
        for (size_t k = 0; k < teile.size(); ++k) {
            // A part whose job failed is read here, from its start.
            if (!zusagen[k].Hole()) {
                teile[k].eintraege.clear();
                teile[k].ganz = true;
                lies(teile[k]);
            }
        }
    }
    // Each index's entries by row ID, the first of a row ID in the tree's order kept: each index
    // on its own, on several threads.
    std::vector<Indexstand *> indexe;
    for (const Teil &teil : teile)
        if (teil.von == 0)
            indexe.push_back(teil.index);
    const auto ordne = [&](Indexstand &i) {
        std::vector<const Teil *> seine;
        size_t alle = 0;
        i.ganz = m_karte.GangVon(*i.objekt).ganz;
        for (const Teil &teil : teile) {
            if (teil.index != &i)
                continue;
            seine.push_back(&teil);
            alle += teil.eintraege.size();
            i.ganz = i.ganz && teil.ganz;
        }
        // Each by its row ID and its place in the tree's order, in which its parts come.
        std::vector<const Eintrag *> eintraege;
        std::vector<std::pair<qint64, size_t>> folge;
        eintraege.reserve(alle);
        folge.reserve(alle);
        for (const Teil *teil : seine)
            for (const Eintrag &e : teil->eintraege) {
                folge.emplace_back(e.rowid, eintraege.size());
                eintraege.push_back(&e);
            }
        std::sort(folge.begin(), folge.end());
        i.eintraege.clear();
        i.eintraege.reserve(folge.size());
        for (size_t k = 0; k < folge.size(); ++k) {
            if (k > 0 && folge[k].first == folge[k - 1].first) {
                i.ganz = false;
                continue;
            }
            i.eintraege.push_back(*eintraege[folge[k].second]);
        }
        if (i.objekt->eindeutig)
            i.einmal = jederSchluesselEinmal(i);
    };
    gb::Werkstatt werkstatt({QStringLiteral("rescue index order"), 0, 0, {}});
    std::vector<gb::Zusage<gb::Erledigt>> zusagen;
    for (Indexstand *i : indexe)
        zusagen.push_back(werkstatt.Stelle([&ordne, i] { ordne(*i); }));
    for (size_t k = 0; k < indexe.size(); ++k)
        // An index whose job failed is put in order here.
        if (!zusagen[k].Hole())
            ordne(*indexe[k]);
}

void Leser::LiesBaeume()
{
    for (Tabellenstand &t : m_tabellen) {
        if (!t.datei || !geht())
            continue;
        if (t.datei->wurzel == 0) {
            t.seitenFehlen = true;
            continue;
        }
        const Karte::Gang &g = m_karte.GangVon(*t.datei);
        t.ganz = g.ganz;
        t.seitenFehlen = !t.ganz;
        const bool pruefbar = std::any_of(t.indexe.begin(), t.indexe.end(),
                                          [](const Indexstand &i) { return i.ganz; });
        // Each leaf on its own, on several threads, in parts of the tree's order.
        const std::vector<quint32> &seiten = g.seiten;
        std::vector<std::vector<Zeile>> zeilen(seiten.size());
        std::vector<char> fremd(seiten.size(), 0);
        const auto lies = [&](size_t von, size_t bis) {
            Blatt b;
            Notizen nb;
            for (size_t k = von; k < bis && geht(); ++k) {
                liesBlatt(seiten[k], b, nb.zeile, nb.zeileKopf);
                // A leaf whose rows do not fit the table, or that none of the table's indexes
                // read whole holds, was written in its place: another table's, to be given to it.
                fremd[k] = !passende(t, b, zeilen[k])
                    || (pruefbar && !zeilen[k].empty() && !getroffen(t, zeilen[k], nb));
            }
        };
        constexpr size_t JeTeil = 64;
        if (seiten.size() <= JeTeil) {
            lies(0, seiten.size());
        } else {
            gb::Werkstatt werkstatt({QStringLiteral("rescue leaves"), 0, 0, {}});
            std::vector<std::pair<size_t, size_t>> teile;
            std::vector<gb::Zusage<gb::Erledigt>> zusagen;
            for (size_t von = 0; von < seiten.size(); von += JeTeil) {
                const size_t bis = std::min(seiten.size(), von + JeTeil);
                teile.emplace_back(von, bis);
                zusagen.push_back(werkstatt.Stelle([&lies, von, bis] { lies(von, bis); }));
            }
            for (size_t k = 0; k < teile.size(); ++k) {
                // A part whose job failed is read here.
                if (!zusagen[k].Hole()) {
                    for (size_t j = teile[k].first; j < teile[k].second; ++j)
                        zeilen[j].clear();
                    lies(teile[k].first, teile[k].second);
                }
            }
        }
        for (size_t k = 0; k < seiten.size(); ++k) {
            if (fremd[k]) {
                m_offen.push_back(seiten[k]);
                t.ganz = false;
                t.seitenFehlen = true;
                continue;
            }
            t.zeilen.insert(t.zeilen.end(), zeilen[k].begin(), zeilen[k].end());
        }
    }
}

void Leser::TeileZu()
{
    std::vector<quint32> seiten = m_offen;
    seiten.insert(seiten.end(), m_karte.Verwaist().begin(), m_karte.Verwaist().end());
    std::sort(seiten.begin(), seiten.end());
    seiten.erase(std::unique(seiten.begin(), seiten.end()), seiten.end());
    const auto nimm = [](Tabellenstand &t, std::vector<Zeile> &zeilen) {
        t.ganz = false;
        t.zeilen.insert(t.zeilen.end(), zeilen.begin(), zeilen.end());
    };
    // Pages that several tables' rows would fit and no index can tell: decided once every
    // other page is given, by the records their rows refer to, or by the kinds of their values.
    std::vector<std::pair<quint32, std::vector<Tabellenstand *>>> offen;
    // The table whose indexes hold most of the page's rows; where none holds any, the one table
    // the page's rows fit whose indexes cannot tell. Each page on its own, on several threads:
    // the indexes tell, and they are only read; the pages are given in their order afterwards.
    struct Wahl
    {
        Tabellenstand *beste = nullptr;
        std::vector<Zeile> zeilen;
        bool gleichauf = false;
        std::vector<Tabellenstand *> ungeprueft;
    };
    std::vector<Wahl> wahl(seiten.size());
    const auto waehle = [&](size_t von, size_t bis) {
        Blatt b;
        Notizen nb;
        std::vector<Zeile> zeilen;
        for (size_t k = von; k < bis && geht(); ++k) {
            Wahl &w = wahl[k];
            liesBlatt(seiten[k], b, nb.zeile, nb.zeileKopf);
            int besteTreffer = 0;
            for (Tabellenstand &t : m_tabellen) {
                zeilen.clear();
                if (!t.datei || !passende(t, b, zeilen))
                    continue;
                const int treffer = getroffen(t, zeilen, nb);
                if (treffer == 0) {
                    if (std::none_of(t.indexe.begin(), t.indexe.end(),
                                     [](const Indexstand &i) { return i.ganz; }))
                        w.ungeprueft.push_back(&t);
                    continue;
                }
                if (treffer > besteTreffer) {
                    w.beste = &t;
                    besteTreffer = treffer;
                    w.zeilen = zeilen;
                    w.gleichauf = false;
                } else if (treffer == besteTreffer) {
                    w.gleichauf = true;
                }
            }
            if (!w.gleichauf && !w.beste && w.ungeprueft.size() == 1) {
                w.beste = w.ungeprueft.front();
                passende(*w.beste, b, w.zeilen);
            }
        }
    };
    constexpr size_t JeTeil = 64;
    if (seiten.size() <= JeTeil) {
        waehle(0, seiten.size());
    } else {
        gb::Werkstatt werkstatt({QStringLiteral("rescue pages"), 0, 0, {}});
        std::vector<std::pair<size_t, size_t>> teile;
        std::vector<gb::Zusage<gb::Erledigt>> zusagen;
        for (size_t von = 0; von < seiten.size(); von += JeTeil) {
            const size_t bis = std::min(seiten.size(), von + JeTeil);
            teile.emplace_back(von, bis);
            zusagen.push_back(werkstatt.Stelle([&waehle, von, bis] { waehle(von, bis); }));
        }
        for (size_t k = 0; k < teile.size(); ++k) {
            // A part whose job failed is looked at here.
            if (!zusagen[k].Hole()) {
                for (size_t j = teile[k].first; j < teile[k].second; ++j)
                    wahl[j] = Wahl();
                waehle(teile[k].first, teile[k].second);
            }
        }
    }
    if (!geht())
        return;
    for (size_t k = 0; k < seiten.size(); ++k) {
        Wahl &w = wahl[k];
        if (w.gleichauf)
            continue;
        if (w.beste)
            nimm(*w.beste, w.zeilen);
        else if (w.ungeprueft.size() > 1)
            offen.emplace_back(seiten[k], w.ungeprueft);
    }
    if (offen.empty())
        return;
    const Verweise verweise = verweiseVon();
    for (const auto &[seite, kandidaten] : offen) {
        if (!geht())
            return;
        // A page of one table's rows that refer to records that are there is that table's;
        // else the table whose kinds of values the rows have, where it stands out clearly, by a
        // column a row over the next best.
        Tabellenstand *beste = nullptr;
        std::vector<Zeile> besteZeilen;
        int besteArt = std::numeric_limits<int>::min();
        int zweite = std::numeric_limits<int>::min();
        int mitVerweis = 0;
        Tabellenstand *verwiesen = nullptr;
        std::vector<Zeile> zeilen;
        for (Tabellenstand *t : kandidaten) {
            zeilen.clear();
            zeilenVon(*t, seite, zeilen);
            const int v = verwiesenVon(*t, zeilen, verweise);
            if (2 * v > int(zeilen.size())) {
                ++mitVerweis;
                verwiesen = t;
            }
            const int art = passtNachArt(*t, zeilen);
            if (art > besteArt) {
                zweite = besteArt;
                besteArt = art;
                beste = t;
                besteZeilen = zeilen;
            } else {
                zweite = std::max(zweite, art);
            }
        }
        if (mitVerweis == 1) {
            beste = verwiesen;
            besteZeilen.clear();
            zeilenVon(*beste, seite, besteZeilen);
        } else if (mitVerweis > 1
                   || (beste && qint64(besteArt) - zweite < qint64(besteZeilen.size()))) {
            beste = nullptr;
        }
        if (beste)
            nimm(*beste, besteZeilen);
    }
}

std::vector<char> Leser::pruefeZeilen(Tabellenstand &t, bool voll)
{
    // Each row is judged on its own, so the rows are judged on several threads, each with a
    // part of them and a scratch space of its own; the map and the table are only read.
    constexpr size_t JeTeil = 4096;
    const size_t zeilen = t.zeilen.size();
    std::vector<char> echt(zeilen, 1);
    const auto pruefe = [this, &t, &echt, voll](size_t von, size_t bis) {
        Notizen nb;
        std::vector<qint8> jeIndex;
        std::vector<qint64> abweichend(t.indexe.size(), 0);
        const bool bilder
            = std::any_of(t.programmSpalten.begin(), t.programmSpalten.end(),
                          [](const DBSchema::Spalte *s) { return s && DBSchema::IstBild(*s); });
        for (size_t i = von; i < bis && geht(); ++i) {
            Zeile &z = t.zeilen[i];
            quint32 ganz = 0;
            const Urteil u = urteile(t, z, voll, &jeIndex, nb, &ganz);
            echt[i] = u.Echt();
            // Its header read: which indexes hold it in every column, and whether it can be
            // copied as its page holds it, for where the table does not read whole.
            z.verglichen = echt[i] && !z.AusIndexen() && !t.indexe.empty() && t.indexe.size() <= 32;
            if (z.verglichen) {
                z.haeltSo = ganz;
                z.wieInDatei
                    = m_karte.KetteGanz(z.ort) && (!bilder || bilderGanz(t, z, nb.zeileKopf));
            }
            if (echt[i])
                for (size_t k = 0; k < jeIndex.size(); ++k)
                    abweichend[k] += jeIndex[k] < 0;
        }
        return abweichend;
    };
    std::vector<std::pair<size_t, size_t>> teile;
    for (size_t von = 0; von < zeilen; von += JeTeil)
        teile.emplace_back(von, std::min(zeilen, von + JeTeil));
    std::vector<std::vector<qint64>> ergebnisse;
    if (teile.size() <= 1) {
        for (const auto &[von, bis] : teile)
            ergebnisse.push_back(pruefe(von, bis));
    } else {
        gb::Werkstatt werkstatt({QStringLiteral("rescue check"), 0, 0, {}});
        std::vector<gb::Zusage<std::vector<qint64>>> zusagen;
        for (const auto &[von, bis] : teile)
            zusagen.push_back(
                werkstatt.Stelle([pruefe, von = von, bis = bis] { return pruefe(von, bis); }));
        for (size_t i = 0; i < teile.size(); ++i) {
            // A part whose job failed is judged here.
            std::optional<std::vector<qint64>> r = zusagen[i].Hole();
            ergebnisse.push_back(r ? std::move(*r) : pruefe(teile[i].first, teile[i].second));
        }
    }
    for (const std::vector<qint64> &abweichend : ergebnisse)
        for (size_t k = 0; k < abweichend.size(); ++k)
            t.indexe[k].abweichend += abweichend[k];
    return echt;
}

int Leser::getroffen(const Tabellenstand &t, const std::vector<Zeile> &zeilen, Notizen &nb) const
{
    // A few rows of the page tell whose it is; every row is judged on its own later.
    int treffer = 0;
    const size_t schritt = std::max<size_t>(1, zeilen.size() / 8);
    for (size_t r = 0; r < zeilen.size(); r += schritt) {
        const Urteil u = urteile(t, zeilen[r], false, nullptr, nb);
        if (u.Echt() && u.dafuer > 0)
            ++treffer;
    }
    return treffer;
}

Leser::Verweise Leser::verweiseVon() const
{
    Verweise v;
    std::vector<Wert> werte;
    for (const char *name : {"Modelle", "Historie"}) {
        const Tabellenstand *t = Tabelle(QLatin1String(name));
        if (!t || !t->datei)
            continue;
        const int id = Stelle(t->datei->spalten, QStringLiteral("ID"));
        QSet<QByteArray> &ids = v[QLatin1String(name)];
        for (const Zeile &z : t->zeilen) {
            if (Werte(z, m_puffer, werte, nullptr, 4096) > id && id >= 0
                && werte[size_t(id)].typ == Wert::Typ::Text)
                ids.insert(werte[size_t(id)].bytes.toByteArray());
        }
        for (const Indexstand &i : t->indexe) {
            if (i.spalten.empty() || i.spalten.front() != id)
                continue;
            for (const Eintrag &e : i.eintraege)
                if (Eintragswerte(i, e, m_eintragPuffer, werte)
                    && werte.front().typ == Wert::Typ::Text)
                    ids.insert(werte.front().bytes.toByteArray());
        }
    }
    return v;
}

int Leser::verwiesenVon(const Tabellenstand &t, const std::vector<Zeile> &zeilen,
                        const Verweise &verweise) const
{
    // The columns that name a record of another table by its ID.
    static const std::pair<const char *, const char *> spalten[]
        = {{"ModellID", "Modelle"}, {"HistorieID", "Historie"}};
    int treffer = 0;
    std::vector<Wert> werte;
    for (const auto &[spalte, tabelle] : spalten) {
        const int s = Stelle(t.datei->spalten, QLatin1String(spalte));
        const auto ids = verweise.constFind(QLatin1String(tabelle));
        if (s < 0 || ids == verweise.cend() || ids->isEmpty())
            continue;
        for (const Zeile &z : zeilen)
            if (Werte(z, m_puffer, werte, nullptr, 4096) > s
                && werte[size_t(s)].typ == Wert::Typ::Text
                && ids->contains(werte[size_t(s)].bytes.toByteArray()))
                ++treffer;
    }
    return treffer;
}

int Leser::passtNachArt(const Tabellenstand &t, const std::vector<Zeile> &zeilen) const
{
    int punkte = 0;
    Seiten::Kopf kopf;
    for (const Zeile &z : zeilen) {
        const Seiten::Nutzlast n = m_karte.Datei().LiesNutzlast(
            z.zelle, m_puffer, [&](quint32 p) { return m_karte.GehoertZu(p, z.ort); }, 4096);
        if (!Seiten::LiesKopf(n.bytes, n.laenge, kopf))
            continue;
        for (size_t i = 0; i < kopf.typen.size() && int(i) < t.datei->typen.size(); ++i) {
            const quint64 typ = kopf.typen[i];
            const QString art = t.datei->typen.at(int(i)).toUpper();
            // A null tells nothing; a value of the column's kind counts for the table, one of
            // another kind against it.
            if (typ == 0)
                continue;
            const bool zahl = (typ >= 1 && typ <= 6) || typ == 8 || typ == 9;
            bool passt = false;
            if (art.contains(QLatin1String("INT")) || art == QLatin1String("BOOLEAN"))
                passt = zahl;
            else if (art == QLatin1String("DOUBLE"))
                passt = zahl || typ == 7;
            else if (art == QLatin1String("DATE"))
                // A date as this program stores it: "yyyy-MM-dd HH:mm:ss", maybe with ".zzz".
                passt = typ == 13 + 2 * 19 || typ == 13 + 2 * 23;
            else if (art == QLatin1String("BLOB"))
                passt = typ >= 12 && !(typ & 1);
            else
                passt = typ >= 13 && (typ & 1);
            punkte += passt ? 1 : -1;
        }
    }
    return punkte;
}

void Leser::PruefeGegenIndexe()
{
    for (Tabellenstand &t : m_tabellen) {
        if (!geht())
            return;
        std::stable_sort(t.zeilen.begin(), t.zeilen.end(),
                         [](const Zeile &a, const Zeile &b) { return a.rowid < b.rowid; });
        // A row ID twice: the row of the table's own tree came first.
        const auto doppelt
            = std::unique(t.zeilen.begin(), t.zeilen.end(),
                          [](const Zeile &a, const Zeile &b) { return a.rowid == b.rowid; });
        if (doppelt != t.zeilen.end())
            t.ganz = false;
        t.zeilen.erase(doppelt, t.zeilen.end());
        const size_t vorher = t.zeilen.size();
        // A table whose tree reads whole may be copied as it is: then every index has to agree
        // in every column, and one that does not is made anew.
        const bool voll = t.ganz;
        const std::vector<char> echt = pruefeZeilen(t, voll);
        size_t bleiben = 0;
        for (size_t i = 0; i < t.zeilen.size(); ++i)
            if (echt[i])
                t.zeilen[bleiben++] = std::move(t.zeilen[i]);
        t.zeilen.resize(bleiben);
        if (t.zeilen.size() != vorher)
            t.ganz = false;
        for (const Zeile &z : t.zeilen) {
            if (!t.ganz)
                break;
            // Looked at as it was judged, where its header was read then.
            if (z.verglichen ? !z.wieInDatei : !m_karte.KetteGanz(z.ort) || !BilderGanz(t, z))
                t.ganz = false;
        }
        for (Indexstand &i : t.indexe) {
            i.stimmt = voll && i.ganz && i.abweichend == 0 && i.eintraege.size() == t.zeilen.size();
            // Agreeing with every row, a unique index that holds a key twice tells that two rows
            // hold it: the library's copy as it is keeps both, where it refuses the second
            // anywhere else.
            if (i.stimmt && !i.einmal) {
                i.stimmt = false;
                t.ganz = false;
            }
        }
        if (t.seitenFehlen)
            t.ganz = false;
    }
}

void Leser::ErgaenzeAusIndexen()
{
    std::vector<Wert> werte;
    for (Tabellenstand &t : m_tabellen) {
        if (!t.datei || t.indexe.empty() || !geht())
            continue;
        const int spalten = int(t.nachSpalte.size());
        // The columns some index holds; a model may come back without the others (its pictures
        // and its note, which no index holds), every other record only whole.
        std::vector<bool> gehalten(size_t(spalten), false);
        for (const Indexstand &i : t.indexe)
            for (const int s : i.spalten)
                if (s >= 0)
                    gehalten[size_t(s)] = true;
        const bool teilweise = gleich(t.programm->name, QStringLiteral("Modelle"));
        std::vector<int> ohne;
        bool moeglich = true;
        for (int s = 0; s < spalten; ++s) {
            if (gehalten[size_t(s)])
                continue;
            const QString name = t.datei->spalten.at(s);
            if (!teilweise || t.programm->schluessel.contains(name, Qt::CaseInsensitive))
                moeglich = false;
            ohne.push_back(s);
        }
        if (!moeglich)
            continue;
        // Per row ID the values the entries hold; a row counts once each column held has one.
        QHash<qint64, std::pair<std::shared_ptr<std::vector<Wert>>, std::vector<bool>>> neu;
        for (const Indexstand &i : t.indexe) {
            // Both ascend by row ID: one walk through the rows for each index.
            auto zeile = t.zeilen.cbegin();
            for (const Eintrag &e : i.eintraege) {
                while (zeile != t.zeilen.cend() && zeile->rowid < e.rowid)
                    ++zeile;
                if (zeile != t.zeilen.cend() && zeile->rowid == e.rowid)
                    continue;
                // An entry that does not lie on its page alone is read into a buffer of its own,
                // kept as long as the rows.
                auto eigener = std::make_shared<QByteArray>();
                if (!Eintragswerte(i, e, *eigener, werte))
                    continue;
                if (!eigener->isEmpty())
                    m_halter.push_back(eigener);
                auto &[z, belegt] = neu[e.rowid];
                if (!z) {
                    z = std::make_shared<std::vector<Wert>>(size_t(spalten));
                    belegt.assign(size_t(spalten), false);
                    for (const int s : ohne)
                        belegt[size_t(s)] = true;
                }
                for (size_t k = 0; k < i.spalten.size(); ++k) {
                    const int s = i.spalten[k];
                    if (s < 0)
                        continue;
                    (*z)[size_t(s)] = werte[k];
                    belegt[size_t(s)] = true;
                }
            }
        }
        std::vector<Zeile> dazu;
        for (auto it = neu.begin(); it != neu.end(); ++it) {
            const auto &[z, belegt] = it.value();
            if (std::find(belegt.begin(), belegt.end(), false) != belegt.end())
                continue;
            Zeile zeile;
            zeile.rowid = it.key();
            zeile.werte = z;
            zeile.fehlend = ohne;
            dazu.push_back(std::move(zeile));
        }
        if (dazu.empty())
            continue;
        t.ganz = false;
        t.zeilen.insert(t.zeilen.end(), dazu.begin(), dazu.end());
        std::sort(t.zeilen.begin(), t.zeilen.end(),
                  [](const Zeile &a, const Zeile &b) { return a.rowid < b.rowid; });
    }
}

Urteil Leser::urteile(const Tabellenstand &t, const Zeile &z, bool voll,
                      std::vector<qint8> *jeIndex, Notizen &nb, quint32 *ganz) const
{
    if (ganz)
        *ganz = 0;
    Urteil u;
    if (jeIndex)
        jeIndex->assign(t.indexe.size(), 0);
    if (t.indexe.empty())
        return u;
    if (z.AusIndexen()) {
        // Made from the entries themselves.
        u.dafuer = int(t.indexe.size());
        return u;
    }
    const auto nimm = [&](quint32 p) { return m_karte.GehoertZu(p, z.ort); };
    // Only as far as the indexes' columns need: a model's pictures come after them.
    Seiten::Kopf &kopf = nb.zeileKopf;
    Seiten::Nutzlast zeile = m_karte.Datei().LiesNutzlast(z.zelle, nb.zeile, nimm, 4096);
    if (!Seiten::LiesKopf(zeile.bytes, zeile.laenge, kopf)) {
        zeile = m_karte.Datei().LiesNutzlast(z.zelle, nb.zeile, nimm);
        if (!Seiten::LiesKopf(zeile.bytes, zeile.laenge, kopf)) {
            u.dagegen = 1;
            return u;
        }
    }
    qint64 bis = 0;
    const auto reicht = [&](int s) {
        if (s >= 0 && size_t(s) < kopf.typen.size())
            bis = std::max(bis, kopf.anfang[size_t(s)] + Seiten::WertLaenge(kopf.typen[size_t(s)]));
    };
    // Where asked which indexes hold the row in every column, all of them are read.
    for (const Indexstand &i : t.indexe) {
        if (voll || ganz)
            for (const int s : i.spalten)
                reicht(s);
        else
            for (const size_t k : i.kurz)
                reicht(i.spalten[k]);
    }
    if (bis > zeile.bytes.size() && zeile.bytes.size() < zeile.laenge)
        zeile = m_karte.Datei().LiesNutzlast(z.zelle, nb.zeile, nimm, bis);
    // The row's bytes lie in its buffer: the entries are read into one of their own.
    Seiten::Kopf &ek = nb.eintragKopf;
    for (size_t n = 0; n < t.indexe.size(); ++n) {
        const Indexstand &i = t.indexe[n];
        const Eintrag *e = finde(i.eintraege, z.rowid);
        qint8 urteil = 0;
        if (!e) {
            // An index read whole holds every row of its table.
            urteil = i.ganz ? -1 : 0;
        } else {
            const Seiten::Nutzlast eintrag = m_karte.Datei().LiesNutzlast(
                e->zelle, nb.eintrag, [&](quint32 p) { return m_karte.GehoertZu(p, e->ort); });
            if (eintrag.Ganz() && Seiten::LiesKopf(eintrag.bytes, eintrag.laenge, ek)
                && ek.typen.size() == i.spalten.size() + 1) {
                urteil = 1;
                // Where the table does not read whole, an index's first column tells its rows
                // from another table's or from random bytes, and the key's a row from another
                // record of the same table; to be copied as it is, every column agrees.
                // An index not read whole is made anew in any case.
                const bool alle = voll && i.ganz;
                const size_t spalten = alle ? i.spalten.size() : i.kurz.size();
                for (size_t n = 0; n < spalten && urteil > 0; ++n) {
                    const size_t k = alle ? n : i.kurz[n];
                    const int s = i.spalten[k];
                    if (s < 0)
                        continue;
                    // A column the record does not hold (added later) is null in the row.
                    quint64 typ = 0;
                    const char *wert = nullptr;
                    if (size_t(s) < kopf.typen.size()) {
                        typ = kopf.typen[size_t(s)];
                        const qint64 von = kopf.anfang[size_t(s)];
                        if (von + Seiten::WertLaenge(typ) > zeile.bytes.size())
                            continue; // lost with a page: it cannot tell
                        wert = zeile.bytes.data() + von;
                    }
                    if (!Seiten::GleicherWert(typ, wert, ek.typen[k],
                                              eintrag.bytes.data() + ek.anfang[k]))
                        urteil = -1;
                }
                if (ganz && urteil > 0 && n < 32 && gleichInAllen(i, zeile, eintrag, nb))
                    *ganz |= quint32(1) << n;
            }
        }
        if (urteil > 0) {
            ++u.dafuer;
            u.schluesselDafuer += i.schluessel;
        } else if (urteil < 0) {
            ++u.dagegen;
            u.schluesselDagegen += i.schluessel;
        }
        if (jeIndex)
            (*jeIndex)[n] = urteil;
    }
    return u;
}

void Leser::VergleicheIndexe()
{
    for (Tabellenstand &t : m_tabellen) {
        // A table that read whole was judged in every column of every index already, and its
        // rows' chains and pictures looked at.
        if (!t.datei || t.ganz || t.zeilen.empty() || !geht())
            continue;
        const bool bilder
            = std::any_of(t.programmSpalten.begin(), t.programmSpalten.end(),
                          [](const DBSchema::Spalte *s) { return s && DBSchema::IstBild(*s); });
        // Only an index read whole that holds exactly the rows taken may agree with them.
        std::vector<size_t> moeglich;
        for (size_t k = 0; k < t.indexe.size(); ++k) {
            Indexstand &i = t.indexe[k];
            i.stimmt = i.ganz && i.einmal && i.eintraege.size() == t.zeilen.size()
                && std::equal(i.eintraege.begin(), i.eintraege.end(), t.zeilen.begin(),
                              [](const Eintrag &e, const Zeile &z) { return e.rowid == z.rowid; });
            if (i.stimmt)
                moeglich.push_back(k);
        }
        // Each row on its own, on several threads; an index that does not hold one as it is
        // stops being asked.
        std::vector<std::atomic<bool>> stimmt(moeglich.size());
        for (auto &s : stimmt)
            s.store(true);
        const auto vergleiche = [&](size_t von, size_t bis) {
            Notizen nb;
            std::vector<char> noch(moeglich.size(), 1);
            for (size_t r = von; r < bis && geht(); ++r) {
                Zeile &z = t.zeilen[r];
                if (z.verglichen) {
                    // Judged against the indexes in every column already.
                    for (size_t m = 0; m < moeglich.size(); ++m)
                        if (noch[m] && !(z.haeltSo & (quint32(1) << moeglich[m]))) {
                            noch[m] = 0;
                            stimmt[m].store(false, std::memory_order_relaxed);
                        }
                    continue;
                }
                Seiten::Nutzlast zeile;
                if (!z.AusIndexen()) {
                    const auto nimm = [&](quint32 p) { return m_karte.GehoertZu(p, z.ort); };
                    // As far as the columns of every index reach: a model's pictures come after.
                    zeile = m_karte.Datei().LiesNutzlast(z.zelle, nb.zeile, nimm, 4096);
                    if (!Seiten::LiesKopf(zeile.bytes, zeile.laenge, nb.zeileKopf)) {
                        zeile = m_karte.Datei().LiesNutzlast(z.zelle, nb.zeile, nimm);
                        if (!Seiten::LiesKopf(zeile.bytes, zeile.laenge, nb.zeileKopf)) {
                            for (auto &s : stimmt)
                                s.store(false);
                            continue;
                        }
                    }
                    z.wieInDatei
                        = m_karte.KetteGanz(z.ort) && (!bilder || bilderGanz(t, z, nb.zeileKopf));
                    qint64 bis = 0;
                    const Seiten::Kopf &kopf = nb.zeileKopf;
                    for (const size_t k : moeglich)
                        for (const int s : t.indexe[k].spalten)
                            if (s >= 0 && size_t(s) < kopf.typen.size())
                                bis = std::max(bis,
                                               kopf.anfang[size_t(s)]
                                                   + Seiten::WertLaenge(kopf.typen[size_t(s)]));
                    if (bis > zeile.bytes.size() && zeile.bytes.size() < zeile.laenge)
                        zeile = m_karte.Datei().LiesNutzlast(z.zelle, nb.zeile, nimm, bis);
                }
                for (size_t m = 0; m < moeglich.size(); ++m) {
                    if (!noch[m])
                        continue;
                    const Indexstand &i = t.indexe[moeglich[m]];
                    if (!stimmt[m].load(std::memory_order_relaxed)
                        || !haeltSo(i, i.eintraege[r], z, zeile, nb)) {
                        noch[m] = 0;
                        stimmt[m].store(false, std::memory_order_relaxed);
                    }
                }
            }
        };
        constexpr size_t JeTeil = 4096;
        const size_t zeilen = t.zeilen.size();
        if (zeilen <= JeTeil) {
            vergleiche(0, zeilen);
        } else {
            gb::Werkstatt werkstatt({QStringLiteral("rescue index check"), 0, 0, {}});
            std::vector<std::pair<size_t, size_t>> teile;
            std::vector<gb::Zusage<gb::Erledigt>> zusagen;
            for (size_t von = 0; von < zeilen; von += JeTeil) {
                const size_t bis = std::min(zeilen, von + JeTeil);
                teile.emplace_back(von, bis);
                zusagen.push_back(werkstatt.Stelle([&vergleiche, von, bis] {
                    vergleiche(von, bis);
                    return gb::Erledigt {};
                }));
            }
            for (size_t k = 0; k < teile.size(); ++k)
                // A part whose job failed is compared here.
                if (!zusagen[k].Hole())
                    vergleiche(teile[k].first, teile[k].second);
        }
        for (size_t m = 0; m < moeglich.size(); ++m)
            t.indexe[moeglich[m]].stimmt = stimmt[m].load() && geht();
    }
}

bool Leser::jederSchluesselEinmal(const Indexstand &i) const
{
    // Each entry's key as a number that equal keys share, sorted, and only the entries of one
    // number compared value for value: a sort of the entries themselves would compare each
    // entry's values many times.
    const size_t spalten = i.spalten.size();
    const Seiten::Datei &datei = m_karte.Datei();
    QByteArray puffer;
    Seiten::Kopf kopf;
    const auto lies = [&](const Eintrag &e, QByteArray &p, Seiten::Kopf &k) {
        const Seiten::Nutzlast n = datei.LiesNutzlast(
            e.zelle, p, [&](quint32 s) { return m_karte.GehoertZu(s, e.ort); });
        if (!n.Ganz() || !Seiten::LiesKopf(n.bytes, n.laenge, k) || k.typen.size() != spalten + 1)
            return QByteArrayView();
        return n.bytes;
    };
    std::vector<std::pair<size_t, size_t>> schluessel;
    schluessel.reserve(i.eintraege.size());
    for (size_t k = 0; k < i.eintraege.size(); ++k) {
        const QByteArrayView n = lies(i.eintraege[k], puffer, kopf);
        if (n.isNull())
            continue;
        size_t h = 0;
        bool null = false;
        for (size_t c = 0; c < spalten && !null; ++c) {
            const quint64 typ = kopf.typen[c];
            const char *p = n.data() + kopf.anfang[c];
            null = typ == 0;
            if (typ >= 12) {
                h = qHashMulti(h, typ, QByteArrayView(p, Seiten::WertLaenge(typ)));
                continue;
            }
            // A number as GleicherWert compares it, the one zero for both of its signs.
            const Wert w = Seiten::LiesWert(typ, p);
            double d = w.typ == Wert::Typ::Ganz ? double(w.ganz) : w.gleit;
            if (d == 0)
                d = 0;
            h = qHashMulti(h, std::bit_cast<quint64>(d));
        }
        // Keys with a null value may be many, as the library allows them.
        if (!null)
            schluessel.emplace_back(h, k);
    }
    std::sort(schluessel.begin(), schluessel.end());
    QByteArray andererPuffer;
    Seiten::Kopf andererKopf;
    for (size_t von = 0, bis = 0; von < schluessel.size(); von = bis) {
        for (bis = von + 1; bis < schluessel.size(); ++bis)
            if (schluessel[bis].first != schluessel[von].first)
                break;
        for (size_t x = von; x + 1 < bis; ++x) {
            const QByteArrayView a = lies(i.eintraege[schluessel[x].second], puffer, kopf);
            for (size_t y = x + 1; y < bis; ++y) {
                const QByteArrayView b
                    = lies(i.eintraege[schluessel[y].second], andererPuffer, andererKopf);
                bool gleich = !a.isNull() && !b.isNull();
                for (size_t c = 0; gleich && c < spalten; ++c)
                    gleich = Seiten::GleicherWert(kopf.typen[c], a.data() + kopf.anfang[c],
                                                  andererKopf.typen[c],
                                                  b.data() + andererKopf.anfang[c]);
                if (gleich)
                    return false;
            }
        }
    }
    return true;
}

bool Leser::haeltSo(const Indexstand &i, const Eintrag &e, const Zeile &z,
                    const Seiten::Nutzlast &zeile, Notizen &nb) const
{
    const Seiten::Nutzlast eintrag = m_karte.Datei().LiesNutzlast(
        e.zelle, nb.eintrag, [&](quint32 p) { return m_karte.GehoertZu(p, e.ort); });
    Seiten::Kopf &ek = nb.eintragKopf;
    if (!eintrag.Ganz() || !Seiten::LiesKopf(eintrag.bytes, eintrag.laenge, ek)
        || ek.typen.size() != i.spalten.size() + 1)
        return false;
    if (!z.AusIndexen())
        return gleichInAllen(i, zeile, eintrag, nb);
    // Rebuilt from the entries: its values as one of them held each.
    for (size_t k = 0; k < i.spalten.size(); ++k) {
        const int s = i.spalten[k];
        if (s < 0)
            return false;
        const Wert a = size_t(s) < z.werte->size() ? (*z.werte)[size_t(s)] : Wert();
        const Wert b = Seiten::LiesWert(ek.typen[k], eintrag.bytes.data() + ek.anfang[k]);
        const bool zahlen = (a.typ == Wert::Typ::Ganz || a.typ == Wert::Typ::Gleit)
            && (b.typ == Wert::Typ::Ganz || b.typ == Wert::Typ::Gleit);
        if (zahlen) {
            const bool ganz = a.typ == Wert::Typ::Ganz && b.typ == Wert::Typ::Ganz;
            if (ganz ? a.ganz != b.ganz
                     : (a.typ == Wert::Typ::Ganz ? double(a.ganz) : a.gleit)
                        != (b.typ == Wert::Typ::Ganz ? double(b.ganz) : b.gleit))
                return false;
        } else if (a.typ != b.typ || a.bytes != b.bytes) {
            return false;
        }
    }
    return true;
}

bool Leser::gleichInAllen(const Indexstand &i, const Seiten::Nutzlast &zeile,
                          const Seiten::Nutzlast &eintrag, const Notizen &nb) const
{
    const Seiten::Kopf &kopf = nb.zeileKopf;
    const Seiten::Kopf &ek = nb.eintragKopf;
    for (size_t k = 0; k < i.spalten.size(); ++k) {
        const int s = i.spalten[k];
        if (s < 0)
            return false;
        // A column the record does not hold (added later) is null in the row.
        quint64 typ = 0;
        const char *eigener = nullptr;
        if (size_t(s) < kopf.typen.size()) {
            typ = kopf.typen[size_t(s)];
            const qint64 von = kopf.anfang[size_t(s)];
            if (von + Seiten::WertLaenge(typ) > zeile.bytes.size())
                return false; // lost with a page
            eigener = zeile.bytes.data() + von;
        }
        if (!Seiten::GleicherWert(typ, eigener, ek.typen[k], eintrag.bytes.data() + ek.anfang[k]))
            return false;
    }
    return true;
}

} // namespace Rettung::detail
