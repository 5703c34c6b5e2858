// The rescue's check of the pictures it reads: a page of another picture written over one of a
// picture's pages leaves its chain whole and its end as its format ends, and only its decoder
// tells.

#include "core/rescue/RettungIntern.h"

#include "core/pictures/HilfsroutinenBilder.h"
#include "framework/Werkstatt.h"

#include <algorithm>
#include <optional>

namespace Rettung::detail {

using Schaeden = std::vector<std::pair<qint64, int>>;

// The jobs of the check, each a part of a table's rows, and the tables they are of.
struct Leser::Bildpruefung
{
    // The rows of a part of a table and the file's columns of its pictures, with the program's
    // name of each column.
    struct Teil
    {
        std::shared_ptr<const std::vector<Zeile>> zeilen;
        size_t von = 0;
        size_t bis = 0;
        std::shared_ptr<const std::vector<std::pair<int, QString>>> bilder;
    };
    struct Auftrag
    {
        Tabellenstand *tabelle;
        Teil teil;
        gb::Zusage<Schaeden> zusage;
    };
    std::vector<Auftrag> auftraege;
    // Declared last: its jobs end before the rest goes.
    std::unique_ptr<gb::Werkstatt> werkstatt;
};

namespace {

Schaeden pruefe(const Leser &leser, const Leser::Bildpruefung::Teil &teil,
                const std::function<bool()> &weiter)
{
    Schaeden schaeden;
    QByteArray puffer;
    std::vector<Wert> werte;
    std::vector<int> fehlend;
    Seiten::Kopf kopf;
    std::vector<unsigned char> roh;
    for (size_t r = teil.von; r < teil.bis && (!weiter || weiter()); ++r) {
        const Zeile &z = (*teil.zeilen)[r];
        if (z.AusIndexen())
            continue;
        // The header first: a row without a picture is read no further.
        const int n = leser.Werte(z, puffer, werte, nullptr, 4096, &kopf);
        const auto hatBild = [&](const std::pair<int, QString> &b) {
            const size_t s = size_t(b.first);
            return s < kopf.typen.size() && kopf.typen[s] > 12 && !(kopf.typen[s] & 1);
        };
        if (n < 0 || std::none_of(teil.bilder->begin(), teil.bilder->end(), hatBild))
            continue;
        const int alle = leser.Werte(z, puffer, werte, &fehlend, -1, &kopf);
        for (const auto &[s, spalte] : *teil.bilder) {
            if (s >= alle || std::find(fehlend.begin(), fehlend.end(), s) != fehlend.end())
                continue;
            const Wert &w = werte[size_t(s)];
            // One that does not end as its format does is left out of the new file.
            if (w.typ != Wert::Typ::Blob || w.bytes.isEmpty()
                || !EndetWieBild(spalte,
                                 w.bytes.last(std::min<qsizetype>(w.bytes.size(), BildEnde))))
                continue;
            if (!Hilfsroutinen::BildDatenGanz(w.bytes, roh))
                schaeden.emplace_back(z.rowid, s);
        }
    }
    return schaeden;
}

} // namespace

void Leser::PruefeBilder()
{
    // A part of rows a job: by their bytes, so that a table of a few rows of four large pictures
    // each is spread over every thread as well as one of many rows of small ones.
    constexpr qint64 JeTeilBytes = 8 << 20;
    constexpr size_t JeTeilZeilen = 4096;
    m_bildpruefung = std::make_shared<Bildpruefung>();
    // One thread is the writing's, which goes on meanwhile.
    m_bildpruefung->werkstatt = std::make_unique<gb::Werkstatt>(gb::Werkstatt::Art {
        QStringLiteral("rescue picture check"), std::max(1, gb::Werkstatt::Budget() - 1), 0, {}});
    for (Tabellenstand &t : m_tabellen) {
        t.bildSchaeden.clear();
        if (!t.datei || t.zeilen.empty() || !geht())
            continue;
        auto bilder = std::make_shared<std::vector<std::pair<int, QString>>>();
        for (size_t i = 0; i < t.nachSpalte.size(); ++i) {
            const int p = t.nachSpalte[i];
            const DBSchema::Spalte *sp = p >= 0 ? t.programmSpalten[size_t(p)] : nullptr;
            if (sp && DBSchema::IstBild(*sp))
                bilder->emplace_back(int(i), sp->name);
        }
        if (bilder->empty())
            continue;
        // The rows as they are now: the steps after this one add to them while the jobs run.
        const auto zeilen = std::make_shared<const std::vector<Zeile>>(t.zeilen);
        qint64 bytes = 0;
        size_t von = 0;
        for (size_t r = 0; r < zeilen->size(); ++r) {
            bytes += (*zeilen)[r].zelle.laenge;
            if (bytes < JeTeilBytes && r + 1 - von < JeTeilZeilen && r + 1 < zeilen->size())
                continue;
            const Bildpruefung::Teil teil {zeilen, von, r + 1, bilder};
            m_bildpruefung->auftraege.push_back(
                {&t, teil, m_bildpruefung->werkstatt->Stelle([this, teil] {
                     return pruefe(*this, teil, m_weiter);
                 })});
            von = r + 1;
            bytes = 0;
        }
    }
}

void Leser::BilderGeprueft()
{
    if (!m_bildpruefung)
        return;
    // In the order of the parts, so each table's damage is by row ID.
    for (Bildpruefung::Auftrag &a : m_bildpruefung->auftraege) {
        // A part whose job failed is checked here.
        std::optional<Schaeden> s = a.zusage.Hole();
        if (!s)
            s = pruefe(*this, a.teil, m_weiter);
        a.tabelle->bildSchaeden.insert(a.tabelle->bildSchaeden.end(), s->begin(), s->end());
    }
    m_bildpruefung.reset();
}

} // namespace Rettung::detail
