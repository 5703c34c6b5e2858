/*
 * Reads an XML import file into a tree of nodes and turns raw element text into usable values.
 * Lies opens the file, refuses one above the size limit and puts a Vorlauf between the file and
 * the XML reader. Vorlauf runs a small state machine over the bytes, so that a stop request or a
 * tag with too many attributes ends the input early. lies builds the tree through Aufbau and hands
 * it out only if the run succeeded.
 */
#include "core/exchange/ImportXMLIntern.h"

#include "core/util/Zeichentabelle.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

namespace ImportXML {

namespace detail {

Datei zuGross()
{
    Datei d;
    d.fehler = QStringLiteral("file too large");
    d.grenze = Grenze::Groesse;
    return d;
}

Vorlauf::Vorlauf(QFile &datei, const std::atomic<bool> *halt, std::atomic<qint64> *gelesen)
    : m_datei(datei)
    , m_halt(halt)
    , m_gelesen(gelesen)
{
    open(QIODevice::ReadOnly);
}

qint64 Vorlauf::readData(char *daten, qint64 hoechstens)
{
    // To the reader a 0 looks like the end of the input, so a stop or an exceeded limit cuts the
    // document short. Relaxed order is enough, as the flag guards no other data.
    if (m_zuViele > 0 || (m_halt && m_halt->load(std::memory_order_relaxed)))
        return 0;
    const qint64 n = m_datei.read(daten, hoechstens);
    if (n <= 0)
        return n;
    // The buffer already holds n bytes, but only those that sieh lets through are reported, so the
    // reader does not get the rest.
    const qint64 weiter = sieh(daten, n);
    if (m_gelesen)
        m_gelesen->fetch_add(weiter, std::memory_order_relaxed);
    return weiter;
}

// The whole state is kept in members because a block may end anywhere: a tag opened in one read is
// continued in the next. Returns n, or the index of the first byte to withhold.
qint64 Vorlauf::sieh(const char *p, qint64 n)
{
    static const QByteArray kommentar("--");
    static const QByteArray cdata("[CDATA[");
    for (qint64 i = 0; i < n; ++i) {
        const char c = p[i];
        if (c == '\n')
            ++m_zeile;
        switch (m_lage) {
        case Lage::Text:
            if (c == '<') {
                m_lage = Lage::Auf;
                m_tagZeile = m_zeile;
            }
            break;
        case Lage::Auf:
            if (c == '!') {
                m_lage = Lage::Ausruf;
                m_kopf.clear();
            } else if (c == '?') {
                m_lage = Lage::Anweisung;
                // Cleared so that the opening question mark cannot also count as the closing one.
                m_vorher = 0;
            } else if (c == '/') {
                m_lage = Lage::EndTag;
            } else {
                m_lage = Lage::StartTag;
                m_attribute = 0;
            }
            break;
        case Lage::Ausruf:
            // Collects the characters after the exclamation mark until they match a marker or no
            // longer can: DOCTYPE is decided at its D, which starts neither marker.
            m_kopf += c;
            if (m_kopf == kommentar) {
                m_lage = Lage::Kommentar;
                m_folge = 0;
            } else if (m_kopf == cdata) {
                m_lage = Lage::CData;
                m_folge = 0;
            } else if (!kommentar.startsWith(m_kopf) && !cdata.startsWith(m_kopf)) {
                m_lage = Lage::Dekl;
                m_quote = 0;
                m_klammern = c == '[' ? 1 : 0;
            }
            break;
        case Lage::Kommentar:
        case Lage::CData: {
            const char schluss = m_lage == Lage::Kommentar ? '-' : ']';
            // Counts closing characters in a row. Two or more before the > end the section, so
            // three hyphens do as well; any other character starts the count again.
            if (c == schluss) {
                ++m_folge;
            } else {
                if (c == '>' && m_folge >= 2)
                    m_lage = Lage::Text;
                m_folge = 0;
            }
            break;
        }
        case Lage::Dekl:
            // A > ends the declaration only outside quotes and square brackets, because the
            // declarations in an internal subset have their own.
            if (m_quote) {
                if (c == m_quote)
                    m_quote = 0;
            } else if (c == '"' || c == '\'') {
                m_quote = c;
            } else if (c == '[') {
                ++m_klammern;
            } else if (c == ']') {
                m_klammern = std::max(0, m_klammern - 1);
            } else if (c == '>' && m_klammern == 0) {
                m_lage = Lage::Text;
            }
            break;
        case Lage::Anweisung:
            if (c == '>' && m_vorher == '?')
                m_lage = Lage::Text;
            m_vorher = c;
            break;
        case Lage::EndTag:
            if (c == '>')
                m_lage = Lage::Text;
            break;
        case Lage::StartTag:
            if (c == '"' || c == '\'') {
                // Each attribute has one value in quotes: the reader never sees the one past
                // the limit.
                if (++m_attribute > GroessteAttributzahl) {
                    // The line where the tag opened, as a tag may span several. Being above 0, it
                    // also makes each later readData return 0.
                    m_zuViele = m_tagZeile;
                    return i;
                }
                m_quote = c;
                m_lage = Lage::Wert;
            } else if (c == '>') {
                m_lage = Lage::Text;
            }
            break;
        case Lage::Wert:
            if (c == m_quote)
                m_lage = Lage::StartTag;
            break;
        }
    }
    return n;
}

} // namespace detail

namespace {

using detail::Aufbau;
using detail::lauf;
using detail::zuGross;

Datei lies(QXmlStreamReader &r)
{
    Datei d;
    auto baum = std::make_shared<Baum>();
    Aufbau a(baum.get());
    lauf(
        r, d,
        [&](int tiefe, QStringView name, qint64 zeile) {
            const qint32 nr = a.Start(name);
            // Only elements at depth 2 get their line noted.
            if (tiefe == 2)
                baum->MerkeZeile(nr, zeile);
            return true;
        },
        [&](int) { a.Ende(); }, [&](QStringView t) { a.Text(t); });
    if (d.ok) {
        // Knoten takes the plain pointer, so this must come before the move empties baum. The
        // nodes are usable only as long as d.baum keeps the tree alive.
        d.wurzel = Knoten(baum.get(), 0);
        d.baum = std::move(baum);
    }
    return d;
}

} // namespace

Datei Lies(const QString &pfad, const std::atomic<bool> *halt, std::atomic<qint64> *gelesen)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        Datei d;
        d.fehler = f.errorString();
        return d;
    }
    if (f.size() > GroesstDatei)
        return zuGross();
    detail::Vorlauf v(f, halt, gelesen);
    QXmlStreamReader r(&v);
    return lies(r);
}

QString DekodierHex(const QString &text)
{
    return Import::DekodierHex(text);
}

QString XmlWert(const QString &text)
{
    // Most values hold neither: they are kept as they are, without a copy.
    const bool anders = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('<') || (c.unicode() >= 0x80 && c.unicode() < 0xA0);
    });
    // The result is never null: a null text becomes an empty one.
    if (!anders)
        return text.isNull() ? QStringLiteral("") : text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        // With "a<br>b" the match is at i = 1; adding 3 here and 1 in the loop goes on at the b. A
        // < that starts anything else is copied as it is.
        if (c == QLatin1Char('<') && QStringView(text).mid(i, 4) == QLatin1String("<br>")) {
            out += QLatin1Char('\n');
            i += 3;
            continue;
        }
        const char16_t u = c.unicode();
        if (u >= 0x80 && u < 0xA0) {
            // A number of 0 means the table has no character for this code, and the original one
            // is kept.
            const char32_t z = Zeichentabelle::ZeichenZuNummer(u);
            if (z != 0) {
                out += QString::fromUcs4(&z, 1);
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace ImportXML
