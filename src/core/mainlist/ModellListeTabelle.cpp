/*
 * Keeps the rows of the main list by kind of column and sorts them without moving them. The
 * constructor gives each title a storage kind and a slot. FuegeZeileAn() then appends rows into
 * blocks of 256, SetzeBild() adds pictures to the row just appended, and Fertig() ends the
 * filling. Reading goes from the shown row through m_ordnung to the stored row, then to its block
 * and slot; value columns are turned into text only at that point. Sortiere() rewrites m_ordnung
 * and leaves the blocks alone, so stored row numbers, text numbers and picture keys stay valid
 * across sorts.
 */
#include "core/mainlist/ModellListeTabelle.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/ListenSpalten.h"
#include "core/util/Einstellungen.h"

#include <QCollator>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace ModellListe {

Formate LeseFormate()
{
    Formate f;
    f.waehrung = StringUtils::AktuelleWaehrung();
    // Measures take the amounts' decimal separator when it is "," or ".".
    f.komma = f.waehrung.trenn == QLatin1String(",") ? QLatin1Char(',') : QLatin1Char('.');
    f.datumFormat = Einstellungen::DatumFormat();
    return f;
}

qint64 DoubleSchluessel(double d)
{
    // NaN is the one input that gives KeinWert. No number can reach that key: it would need all 64
    // bits set, which is itself a NaN pattern. Even minus infinity comes out above it.
    if (std::isnan(d))
        return KeinWert;
    // Without this step the bits of -0, the sign bit alone, would be flipped to the key -1, while
    // +0 has the key 0, and the two would sort apart.
    if (d == 0.0)
        d = 0.0; // -0 and +0 are one value
    // Positive doubles already order like their bits. As signed integers -1.0 (0xBFF0000000000000)
    // lies below -2.0 (0xC000000000000000); flipped they become 0xC00FFFFFFFFFFFFF and
    // 0xBFFFFFFFFFFFFFFF, and -2.0 sorts first.
    const qint64 bits = std::bit_cast<qint64>(d);
    // Negative doubles order backwards as integers: flip all bits but the sign.
    return bits < 0 ? bits ^ std::numeric_limits<qint64>::max() : bits;
}

double SchluesselDouble(qint64 schluessel)
{
    if (schluessel == KeinWert)
        return std::nan("");
    // The flip is its own inverse and spares the sign bit, so the sign of the key still tells
    // which values were flipped.
    return std::bit_cast<double>(schluessel < 0 ? schluessel ^ std::numeric_limits<qint64>::max()
                                                : schluessel);
}

QString WertText(Art art, qint64 wert, const Formate &f)
{
    // The meaning of wert depends on the kind: a key from DoubleSchluessel() for Mass, a Julian
    // day number for Datum. Years and dates without a value give an empty text here; a missing
    // Mass goes on to StringUtils as NaN.
    switch (art) {
    case Art::Betrag:
        return StringUtils::Betrag2Text(wert, false, true, f.waehrung);
    case Art::Ganzzahl:
        return StringUtils::Integer2Text(wert, false);
    case Art::Anzahl:
        return StringUtils::Integer2Text(wert, true);
    case Art::Mass:
        return StringUtils::Double2Text(SchluesselDouble(wert), false, f.komma);
    case Art::Jahr:
        return wert == KeinWert ? QString() : StringUtils::Jahr2Text(wert);
    case Art::Datum:
        if (wert == KeinWert)
            return QString();
        // Only the day is shown; UTC spares the time-zone rules.
        return StringUtils::Date2Text(QDateTime(QDate::fromJulianDay(wert), QTime(0, 0), Qt::UTC),
                                      f.datumFormat);
    default:
        return QString();
    }
}

Ablage AblageVon(const Feld *feld)
{
    if (!feld)
        return Ablage::Keine;
    switch (feld->art) {
    case Art::Text:
        return Ablage::Text;
    case Art::Vorgabe:
    case Art::Kategorie:
    case Art::Flagge:
    case Art::Bild:
        return Ablage::Intern;
    // A kind added to Art lands here as a value column, and its cells stay empty until WertText()
    // has a case for it.
    default:
        return Ablage::Wert;
    }
}

Tabelle::Tabelle(const QStringList &titelNamen, const Formate &formate)
    : m_titel(titelNamen)
    , m_n(int(titelNamen.size()))
    , m_formate(formate)
{
    m_spalten.reserve(std::size_t(m_n + 1));
    for (const QString &t : titelNamen) {
        Spalte sp;
        sp.feld = ListenSpalten::ListenFeld(t);
        sp.ablage = ModellListe::AblageVon(sp.feld);
        // Slots are counted separately for each storage kind. Titles of the kinds text, money,
        // text get the slots 0, 0 and 1; the record ID then takes text slot 2, and m_nText ends at
        // 3.
        switch (sp.ablage) {
        case Ablage::Text:
            sp.platz = m_nText++;
            break;
        case Ablage::Intern:
            sp.platz = m_nIntern++;
            break;
        case Ablage::Wert:
            sp.platz = m_nWert++;
            break;
        // An unknown title takes no slot: its platz stays -1 and a row supplies nothing for it.
        case Ablage::Keine:
            break;
        }
        m_spalten.push_back(sp);
    }
    m_spalten.push_back({nullptr, Ablage::Text, m_nText++}); // the record ID
    // Entered before any other text, because Intern() hands out numbers by position and the empty
    // text has to be number 0.
    m_internTexte << QString();
    m_internNummer.insert(QString(), 0);
}

const Feld *Tabelle::FeldVon(int s) const
{
    // The record ID at index m_n lies outside this range and gives nullptr, like an unknown title.
    if (s < 0 || s >= m_n)
        return nullptr;
    return m_spalten[std::size_t(s)].feld;
}

QStringView Tabelle::text(int g, int platz) const
{
    // Offsets count from the start of the block, and a text begins where the one before it ends.
    // With 3 texts per row, stored row 300 and slot 1 lead to block 1, row 44 and index 44 * 3 + 1
    // = 133, so the text runs from ende[132] to ende[133].
    const Block &b = m_bloecke[std::size_t(g / BlockZeilen)];
    const std::size_t i = std::size_t(g % BlockZeilen) * std::size_t(m_nText) + std::size_t(platz);
    const quint32 anfang = i == 0 ? 0 : b.ende[i - 1];
    return QStringView(b.texte).mid(anfang, b.ende[i] - anfang);
}

quint32 Tabelle::intern(int g, int platz) const
{
    // Entries of fixed size need no offsets: block, row and slot give the place directly, here as
    // in wert().
    const Block &b = m_bloecke[std::size_t(g / BlockZeilen)];
    return b.intern[std::size_t(g % BlockZeilen) * std::size_t(m_nIntern) + std::size_t(platz)];
}

qint64 Tabelle::wert(int g, int platz) const
{
    const Block &b = m_bloecke[std::size_t(g / BlockZeilen)];
    return b.werte[std::size_t(g % BlockZeilen) * std::size_t(m_nWert) + std::size_t(platz)];
}

QString Tabelle::zelle(int g, int s) const
{
    // g is a stored row, not a shown one, and neither index is checked here; Text() checks both
    // before it calls.
    const Spalte &sp = m_spalten[std::size_t(s)];
    switch (sp.ablage) {
    case Ablage::Text:
        return text(g, sp.platz).toString();
    case Ablage::Intern:
        return m_internTexte.at(intern(g, sp.platz));
    case Ablage::Wert:
        return WertText(sp.feld->art, wert(g, sp.platz), m_formate);
    case Ablage::Keine:
        break;
    }
    return QString();
}

QString Tabelle::Text(int r, int s) const
{
    // Column m_n is let through because ID() reads the record ID that way. The check has to come
    // before gespeichert(), which indexes m_ordnung without one.
    if (r < 0 || r >= ZeilenAnzahl() || s < 0 || s > m_n)
        return QString();
    return zelle(gespeichert(r), s);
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
    // The key uses the stored row, so a picture follows its row through a sort. With 4 columns,
    // stored row 2 and column 3 give 2 * 5 + 3 = 13.
    return m_bilder.value(quint64(gespeichert(r)) * quint64(m_n + 1) + quint64(s));
}

quint32 Tabelle::Intern(const QString &text)
{
    const auto it = m_internNummer.constFind(text);
    if (it != m_internNummer.constEnd())
        return it.value();
    // The number is the text's position in m_internTexte, which is only appended to, so numbers
    // already stored in rows stay valid. Numbers have to be taken before Fertig(), which empties
    // the lookup.
    const quint32 nummer = quint32(m_internTexte.size());
    m_internTexte << text;
    m_internNummer.insert(text, nummer);
    return nummer;
}

Tabelle::Block &Tabelle::neueZeile()
{
    // m_ordnung has one entry per row, so its size counts the rows: rows 0, 256 and 512 each open
    // a block.
    if (m_ordnung.size() % BlockZeilen == 0) {
        // The texts of the full block tell how much the next one will take.
        const qsizetype schaetzung = m_bloecke.empty() ? 0 : m_bloecke.back().texte.size();
        // The estimate has to be read before this line, since back() is the new, empty block
        // afterwards. An eighth is added as headroom: 8000 characters reserve 9000.
        Block &b = m_bloecke.emplace_back();
        b.texte.reserve(schaetzung + schaetzung / 8);
        b.ende.reserve(std::size_t(BlockZeilen) * std::size_t(m_nText));
        b.intern.reserve(std::size_t(BlockZeilen) * std::size_t(m_nIntern));
        b.werte.reserve(std::size_t(BlockZeilen) * std::size_t(m_nWert));
    }
    // A new row is shown last, under its own stored number, which is the order of the query as
    // long as nothing has been sorted.
    m_ordnung.push_back(int(m_ordnung.size()));
    return m_bloecke.back();
}

void Tabelle::FuegeZeileAn(std::span<const QString> texte, std::span<const quint32> intern,
                           std::span<const qint64> werte)
{
    // Each span holds one entry per slot, in slot order. Rows are found by multiplication alone,
    // so one entry too few would shift every later row of the block.
    Q_ASSERT(texte.size() == std::size_t(m_nText));
    Q_ASSERT(intern.size() == std::size_t(m_nIntern));
    Q_ASSERT(werte.size() == std::size_t(m_nWert));
    Block &b = neueZeile();
    for (const QString &t : texte) {
        b.texte.append(t);
        // In a new block the texts "ab", "" and "c" give the offsets 2, 2 and 3; an empty text is
        // one whose start and end are equal.
        b.ende.push_back(quint32(b.texte.size()));
    }
    b.intern.insert(b.intern.end(), intern.begin(), intern.end());
    b.werte.insert(b.werte.end(), werte.begin(), werte.end());
}

void Tabelle::SetzeBild(int s, const QImage &bild)
{
    if (m_ordnung.empty() || s < 0 || s >= m_n)
        return;
    // The last appended row has the highest stored number. A second picture for the same cell
    // replaces the first.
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
    // Only the last block can be partly filled. The number vectors of earlier blocks were reserved
    // for a full block and are used up; their texts keep what headroom is left.
    if (!m_bloecke.empty()) {
        Block &b = m_bloecke.back();
        b.texte.squeeze();
        b.ende.shrink_to_fit();
        b.intern.shrink_to_fit();
        b.werte.shrink_to_fit();
    }
    m_ordnung.shrink_to_fit();
    m_internNummer = {};
}

qsizetype Tabelle::Speicherbedarf() const
{
    // Capacities are summed, not sizes, so room that is reserved but unused counts too.
    qsizetype n = qsizetype(m_bloecke.capacity() * sizeof(Block));
    for (const Block &b : m_bloecke) {
        n += b.texte.capacity() * qsizetype(sizeof(QChar));
        n += qsizetype(b.ende.capacity() * sizeof(quint32));
        n += qsizetype(b.intern.capacity() * sizeof(quint32));
        n += qsizetype(b.werte.capacity() * sizeof(qint64));
    }
    for (const QString &t : m_internTexte)
        n += qsizetype(sizeof(QString)) + t.capacity() * qsizetype(sizeof(QChar));
    n += qsizetype(m_ordnung.capacity() * sizeof(int));
    for (const QImage &b : m_bilder)
        n += b.sizeInBytes();
    return n;
}

void Tabelle::Sortiere(int s, bool aufsteigend)
{
    // The order is built anew from the stored rows each time, so an earlier sort has no influence
    // on how equal rows end up.
    m_aufsteigend = aufsteigend;
    if (s < 0 || s >= m_n) {
        m_sortSpalte = -1;
        std::iota(m_ordnung.begin(), m_ordnung.end(), 0);
        return;
    }
    m_sortSpalte = s;
    const Spalte &sp = m_spalten[std::size_t(s)];
    switch (sp.ablage) {
    case Ablage::Wert:
        sortiereNachWert(sp.platz, aufsteigend);
        break;
    case Ablage::Intern:
        sortiereNachIntern(sp.platz, aufsteigend);
        break;
    case Ablage::Text:
        sortiereNachText(s, aufsteigend);
        break;
    case Ablage::Keine:
        // Every cell of such a column is empty, so the rows return to the order of the query,
        // while m_sortSpalte still names the column.
        std::iota(m_ordnung.begin(), m_ordnung.end(), 0);
        break;
    }
}

namespace {

// One key per row, then a stable sort of (key, row) pairs: a strict weak order whatever the
// values, and equal keys stay in the order of the query in both directions.
template<typename Schluessel>
void sortierePaare(std::vector<std::pair<Schluessel, int>> &paare, bool aufsteigend,
                   std::vector<int> &ordnung)
{
    // Descending compares with > instead of reversing the ascending result. For the keys 5, 7, 5
    // of rows 0, 1, 2 it gives 1, 0, 2; a reversal would give 1, 2, 0 and turn the equal rows
    // around.
    if (aufsteigend)
        std::stable_sort(paare.begin(), paare.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
    else
        std::stable_sort(paare.begin(), paare.end(),
                         [](const auto &a, const auto &b) { return a.first > b.first; });
    for (std::size_t i = 0; i < paare.size(); ++i)
        ordnung[i] = paare[i].second;
}

// The language of the program, not the system's: a system set to "C" would compare bare code
// units, with umlauts after "z" and "BR 100" before "BR 20".
QCollator sortierung()
{
    QCollator c(GlobaleDaten::Variante() == QLatin1String("Deutsch") ? QLocale(QLocale::German)
                                                                     : QLocale(QLocale::English));
    // Texts that differ only in case compare equal, get one rank below and stay in the order of
    // the query.
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(true);
    return c;
}

} // namespace

void Tabelle::sortiereNachWert(int platz, bool aufsteigend)
{
    std::vector<std::pair<qint64, int>> paare(m_ordnung.size());
    // KeinWert is the smallest qint64, so cells without a value come first ascending and last
    // descending.
    for (std::size_t g = 0; g < paare.size(); ++g)
        paare[g] = {wert(int(g), platz), int(g)};
    sortierePaare(paare, aufsteigend, m_ordnung);
}

// Few distinct texts: each is ranked once, the rows sort by the rank of their text.
void Tabelle::sortiereNachIntern(int platz, bool aufsteigend)
{
    const QCollator c = sortierung();
    std::vector<int> texte(std::size_t(m_internTexte.size()));
    std::iota(texte.begin(), texte.end(), 0);
    // Keys are indexed by text number and computed once per text, which spares a full collation in
    // each comparison. The list is shared by all interned columns, so texts of other columns are
    // ranked along; that leaves gaps in the ranks but does not change their order.
    std::vector<QCollatorSortKey> schluessel;
    schluessel.reserve(texte.size());
    for (const QString &t : m_internTexte)
        schluessel.push_back(c.sortKey(t));
    std::stable_sort(texte.begin(), texte.end(), [&](int a, int b) {
        return schluessel[std::size_t(a)].compare(schluessel[std::size_t(b)]) < 0;
    });
    // Texts that collate equal share a rank, so that their rows keep the query order.
    std::vector<int> rang(texte.size());
    // A rank is the position of the first text of an equal group: "", "a", "A", "b" get 0, 1, 1
    // and 3.
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const bool gleich = i > 0
            && schluessel[std::size_t(texte[i - 1])].compare(schluessel[std::size_t(texte[i])])
                == 0;
        rang[std::size_t(texte[i])] = gleich ? rang[std::size_t(texte[i - 1])] : int(i);
    }
    std::vector<std::pair<int, int>> paare(m_ordnung.size());
    for (std::size_t g = 0; g < paare.size(); ++g)
        paare[g] = {rang[intern(int(g), platz)], int(g)};
    sortierePaare(paare, aufsteigend, m_ordnung);
}

// Texts repeat (series, inscriptions): each distinct text is ranked once, as in
// sortiereNachIntern, and the rows sort by the rank of their text.
void Tabelle::sortiereNachText(int s, bool aufsteigend)
{
    const QCollator c = sortierung();
    // Unlike the other two sorts this one is given the column, so the slot is looked up here.
    const int platz = m_spalten[std::size_t(s)].platz;
    QHash<QStringView, int> nummer; // views into the table's own texts
    nummer.reserve(qsizetype(m_ordnung.size() / 4));
    std::vector<QStringView> texte;
    std::vector<int> textVon(m_ordnung.size());
    // Numbers go out in order of first appearance: rows "B", "A", "B" get 0, 1, 0. The views stay
    // valid because the blocks are not changed during a sort.
    for (std::size_t g = 0; g < m_ordnung.size(); ++g) {
        const QStringView t = text(int(g), platz);
        const auto it = nummer.constFind(t);
        if (it != nummer.constEnd()) {
            textVon[g] = it.value();
        } else {
            textVon[g] = int(texte.size());
            nummer.insert(t, int(texte.size()));
            texte.push_back(t);
        }
    }
    // The lookup is no longer needed and is released before the sort keys take their memory.
    nummer = {};
    std::vector<QCollatorSortKey> schluessel;
    schluessel.reserve(texte.size());
    for (const QStringView t : texte)
        schluessel.push_back(c.sortKey(t.toString()));
    std::vector<int> folge(texte.size());
    std::iota(folge.begin(), folge.end(), 0);
    std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) {
        return schluessel[std::size_t(a)].compare(schluessel[std::size_t(b)]) < 0;
    });
    std::vector<int> rang(folge.size());
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const bool gleich = i > 0
            && schluessel[std::size_t(folge[i - 1])].compare(schluessel[std::size_t(folge[i])])
                == 0;
        rang[std::size_t(folge[i])] = gleich ? rang[std::size_t(folge[i - 1])] : int(i);
    }
    std::vector<std::pair<int, int>> paare(m_ordnung.size());
    // For the rows "B", "A", "B" the ranks are 1, 0, 1, which gives the ascending order 1, 0, 2.
    for (std::size_t g = 0; g < paare.size(); ++g)
        paare[g] = {rang[std::size_t(textVon[g])], int(g)};
    sortierePaare(paare, aufsteigend, m_ordnung);
}

} // namespace ModellListe
