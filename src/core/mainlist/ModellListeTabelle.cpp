#include "core/mainlist/ModellListeTabelle.h"

#include "core/prefs/GlobaleDaten.h"

#include <QCollator>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace ModellListe {

qint64 DoubleSchluessel(double d)
{
    if (std::isnan(d))
        return KeinWert;
    if (d == 0.0)
        d = 0.0; // -0 and +0 are one value
    const qint64 bits = std::bit_cast<qint64>(d);
    // Negative doubles order backwards as integers: flip all bits but the sign.
    return bits < 0 ? bits ^ std::numeric_limits<qint64>::max() : bits;
}

Tabelle::Tabelle(const QStringList &titelNamen)
    : m_titel(titelNamen)
    , m_n(int(titelNamen.size()))
{
    m_felder.reserve(std::size_t(m_n));
    m_wertIndex.reserve(std::size_t(m_n));
    for (const QString &t : titelNamen) {
        const Feld *f = FeldZu(t);
        m_felder.push_back(f);
        m_wertIndex.push_back(f && SortiertNachWert(f->art) ? m_k++ : -1);
    }
}

const Feld *Tabelle::FeldVon(int s) const
{
    if (s < 0 || s >= m_n)
        return nullptr;
    return m_felder[std::size_t(s)];
}

QStringView Tabelle::zelle(int g, int s) const
{
    const std::size_t i = std::size_t(g) * std::size_t(m_n + 1) + std::size_t(s);
    const quint32 anfang = i == 0 ? 0 : m_ende[i - 1];
    return QStringView(m_texte).mid(anfang, m_ende[i] - anfang);
}

QStringView Tabelle::Text(int r, int s) const
{
    if (r < 0 || r >= ZeilenAnzahl() || s < 0 || s > m_n)
        return {};
    return zelle(gespeichert(r), s);
}

QString Tabelle::ID(int r) const
{
    return Text(r, m_n).toString();
}

Ausrichtung Tabelle::AusrichtungVon(int r, int s) const
{
    const Feld *f = FeldVon(s);
    if (!f)
        return Ausrichtung::Standard;
    // A flag that is not set is never written and keeps the list's alignment.
    if (f->art == Art::Flagge && Text(r, s).isEmpty())
        return Ausrichtung::Standard;
    return ModellListe::AusrichtungVon(f->art);
}

QImage Tabelle::Bild(int r, int s) const
{
    if (m_bilder.isEmpty() || r < 0 || r >= ZeilenAnzahl() || s < 0 || s >= m_n)
        return QImage();
    return m_bilder.value(quint64(gespeichert(r)) * quint64(m_n + 1) + quint64(s));
}

void Tabelle::FuegeZeileAn(std::span<const QString> texte, std::span<const qint64> werte)
{
    Q_ASSERT(texte.size() == std::size_t(m_n + 1));
    Q_ASSERT(werte.size() == std::size_t(m_k));
    for (const QString &t : texte) {
        m_texte += t;
        m_ende.push_back(quint32(m_texte.size()));
    }
    m_werte.insert(m_werte.end(), werte.begin(), werte.end());
    m_ordnung.push_back(int(m_ordnung.size()));
}

void Tabelle::SetzeBild(int s, const QImage &bild)
{
    if (m_ordnung.empty() || s < 0 || s >= m_n)
        return;
    const quint64 g = quint64(m_ordnung.size() - 1);
    m_bilder.insert(g * quint64(m_n + 1) + quint64(s), bild);
}

void Tabelle::SetzeZeilenStopp(qint64 abfrageAnzahl)
{
    m_zeilenStopp = true;
    m_abfrageAnzahl = abfrageAnzahl;
}

void Tabelle::Fertig()
{
    m_texte.squeeze();
    m_ende.shrink_to_fit();
    m_werte.shrink_to_fit();
    m_ordnung.shrink_to_fit();
}

qsizetype Tabelle::Speicherbedarf() const
{
    qsizetype n = m_texte.capacity() * qsizetype(sizeof(QChar));
    n += qsizetype(m_ende.capacity() * sizeof(quint32));
    n += qsizetype(m_werte.capacity() * sizeof(qint64));
    n += qsizetype(m_ordnung.capacity() * sizeof(int));
    for (const QImage &b : m_bilder)
        n += b.sizeInBytes();
    return n;
}

void Tabelle::Sortiere(int s, bool aufsteigend)
{
    m_aufsteigend = aufsteigend;
    if (s < 0 || s >= m_n) {
        m_sortSpalte = -1;
        std::iota(m_ordnung.begin(), m_ordnung.end(), 0);
        return;
    }
    m_sortSpalte = s;
    if (m_wertIndex[std::size_t(s)] >= 0)
        sortiereNachWert(m_wertIndex[std::size_t(s)], aufsteigend);
    else
        sortiereNachText(s, aufsteigend);
}

// One key per row, then a stable sort of (key, row) pairs: a strict weak order whatever the
// values, and equal keys stay in the order of the query.
void Tabelle::sortiereNachWert(int k, bool aufsteigend)
{
    const std::size_t zeilen = m_ordnung.size();
    std::vector<std::pair<qint64, int>> paare(zeilen);
    for (std::size_t g = 0; g < zeilen; ++g)
        paare[g] = {m_werte[g * std::size_t(m_k) + std::size_t(k)], int(g)};
    if (aufsteigend)
        std::stable_sort(paare.begin(), paare.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
    else
        std::stable_sort(paare.begin(), paare.end(),
                         [](const auto &a, const auto &b) { return a.first > b.first; });
    for (std::size_t i = 0; i < zeilen; ++i)
        m_ordnung[i] = paare[i].second;
}

void Tabelle::sortiereNachText(int s, bool aufsteigend)
{
    // The language of the program, not the system's: a system set to "C" would compare bare
    // code units, with umlauts after "z" and "BR 100" before "BR 20".
    QCollator c(GlobaleDaten::Variante() == QLatin1String("Deutsch") ? QLocale(QLocale::German)
                                                                      : QLocale(QLocale::English));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(true);
    const std::size_t zeilen = m_ordnung.size();
    std::vector<QCollatorSortKey> schluessel;
    schluessel.reserve(zeilen);
    for (std::size_t g = 0; g < zeilen; ++g)
        schluessel.push_back(c.sortKey(zelle(int(g), s).toString()));
    std::vector<int> reihe(zeilen);
    std::iota(reihe.begin(), reihe.end(), 0);
    if (aufsteigend)
        std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) {
            return schluessel[std::size_t(a)].compare(schluessel[std::size_t(b)]) < 0;
        });
    else
        std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) {
            return schluessel[std::size_t(a)].compare(schluessel[std::size_t(b)]) > 0;
        });
    m_ordnung = std::move(reihe);
}

} // namespace ModellListe
