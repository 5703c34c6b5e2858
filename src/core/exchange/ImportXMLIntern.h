#pragma once

// What the parts of the exchange file's import share among themselves; only
// core/exchange/ImportXML*.cpp include it. The public side is ImportXML.h.

#include "core/exchange/ImportXML.h"
#include "core/pictures/BildVorrat.h"
#include "framework/Werkstatt.h"

#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace ImportXML {

// ---- The tree (ImportXMLBaum.cpp)

// Elements in document order, twenty bytes each; the texts of leaves and the element names
// each in one buffer, the names once each. Large blocks grow in place (realloc), so reading
// never holds two copies of them.
class Baum
{
public:
    struct Element
    {
        qint32 name;
        qint32 naechster; // next sibling, -1 for none; the first child follows its parent
        qint32 kinder;    // number of child elements
        qint32 anfang;    // a leaf's text in texte
        qint32 laenge;    // a leaf: its text's length, -1 for no text; else its text nodes
    };

    QList<Element> elemente;
    QString texte;

    qint32 NameNr(QStringView n)
    {
        if (m_plaetze.size() < 2 * (m_namenAnfang.size() + 1))
            wachse();
        const qsizetype maske = m_plaetze.size() - 1;
        for (qsizetype i = streu(n) & maske;; i = (i + 1) & maske) {
            const qint32 nr = m_plaetze[i];
            if (nr < 0) {
                m_plaetze[i] = qint32(m_namenAnfang.size());
                return neu(n);
            }
            if (Name(nr) == n)
                return nr;
        }
    }

    QStringView Name(qint32 nr) const
    {
        const qint32 a = m_namenAnfang[nr];
        const qint32 e = nr + 1 < m_namenAnfang.size() ? m_namenAnfang[nr + 1]
                                                        : qint32(m_namen.size());
        return QStringView(m_namen).mid(a, e - a);
    }

    // The names a well-formed file uses are few; those are shared, the rest made when asked.
    QString NameText(qint32 nr) const
    {
        return nr < m_geteilt.size() ? m_geteilt[nr] : Name(nr).toString();
    }

    // The memory it holds, about.
    qint64 Bytes() const
    {
        return qint64(elemente.capacity()) * qint64(sizeof(Element))
            + 2 * qint64(texte.capacity() + m_namen.capacity())
            + 4 * qint64(m_namenAnfang.capacity() + m_plaetze.capacity())
            + 8 * qint64(m_zeilen.capacity()) + 48 * qint64(m_geteilt.size());
    }

    // The file's line of a model element, for messages; 0 when it was not noted.
    void MerkeZeile(qint32 nr, qint64 zeile) { m_zeilen.append({nr, qint32(zeile)}); }
    qint64 Zeile(qint32 nr) const
    {
        const auto it = std::lower_bound(
            m_zeilen.cbegin(), m_zeilen.cend(), nr,
            [](const std::pair<qint32, qint32> &z, qint32 n) { return z.first < n; });
        return it != m_zeilen.cend() && it->first == nr ? it->second : 0;
    }

private:
    // With the process's random seed: a file cannot be made to collide.
    static size_t streu(QStringView n) { return qHash(n, QHashSeed::globalSeed()); }

    qint32 neu(QStringView n)
    {
        const auto nr = qint32(m_namenAnfang.size());
        m_namenAnfang.append(qint32(m_namen.size()));
        m_namen.append(n);
        if (m_geteilt.size() < 4096)
            m_geteilt.append(n.toString());
        return nr;
    }

    void wachse()
    {
        QList<qint32> neu(std::max<qsizetype>(64, 2 * m_plaetze.size()), -1);
        const qsizetype maske = neu.size() - 1;
        for (qint32 nr = 0; nr < m_namenAnfang.size(); ++nr) {
            qsizetype i = streu(Name(nr)) & maske;
            while (neu[i] >= 0)
                i = (i + 1) & maske;
            neu[i] = nr;
        }
        m_plaetze = std::move(neu);
    }

    QString m_namen;
    QList<qint32> m_namenAnfang;
    QList<qint32> m_plaetze; // open addressing: name number or -1
    QList<QString> m_geteilt;
    QList<std::pair<qint32, qint32>> m_zeilen; // in element order
};

namespace detail {

// ---- The stream reader (ImportXMLLeser.cpp)

inline bool nurLeer(QStringView t)
{
    return t.trimmed().isEmpty();
}

// Adds the elements and texts the reader delivers to a tree. An element started with none
// open is outermost: it has no parent and no sibling.
class Aufbau
{
public:
    explicit Aufbau(Baum *baum)
        : m_baum(baum)
    {
    }
    // Only while no element is open.
    void NeuerBaum(Baum *baum) { m_baum = baum; }

    qint32 Start(QStringView name)
    {
        QList<Baum::Element> &el = m_baum->elemente;
        const auto nr = qint32(el.size());
        if (!m_stapel.isEmpty()) {
            Ebene &o = m_stapel.last();
            Baum::Element &p = el[o.nr];
            if (p.kinder == 0) {
                // White space between elements is no node; in an element without child
                // elements it is the element's text.
                if (p.laenge >= 0) {
                    const bool leer = nurLeer(QStringView(m_baum->texte).mid(p.anfang, p.laenge));
                    m_baum->texte.truncate(p.anfang);
                    p.laenge = leer ? 0 : 1;
                } else {
                    p.laenge = 0;
                }
            }
            ++p.kinder;
            if (o.letztesKind >= 0)
                el[o.letztesKind].naechster = nr;
            o.letztesKind = nr;
        }
        el.append(Baum::Element {m_baum->NameNr(name), -1, 0, qint32(m_baum->texte.size()), -1});
        m_stapel.append(Ebene {nr, -1});
        return nr;
    }

    void Ende() { m_stapel.removeLast(); }

    void Text(QStringView t)
    {
        if (m_stapel.isEmpty())
            return;
        Baum::Element &e = m_baum->elemente[m_stapel.last().nr];
        if (e.kinder == 0) {
            // Adjacent pieces (text and CDATA, or split reads) are one node.
            m_baum->texte.append(t);
            e.laenge = qint32(m_baum->texte.size() - e.anfang);
        } else if (!nurLeer(t)) {
            ++e.laenge;
        }
    }

private:
    struct Ebene
    {
        qint32 nr;
        qint32 letztesKind;
    };
    Baum *m_baum;
    QList<Ebene> m_stapel;
};

// The file as the stream reader gets it. Its bytes are looked at before the reader sees them:
// delivery ends before the attribute past GroessteAttributzahl of a start tag, whose place it
// notes, and once halt is set. Markup is found in the raw bytes, which holds for the encodings
// whose markup characters are single bytes (UTF-8, Latin-1, ASCII).
class Vorlauf : public QIODevice
{
public:
    Vorlauf(QFile &datei, const std::atomic<bool> *halt, std::atomic<qint64> *gelesen);
    bool isSequential() const override { return true; }
    // Where a start tag of too many attributes began; 0 for none.
    qint64 ZuVieleAb() const { return m_zuViele; }

protected:
    qint64 readData(char *daten, qint64 hoechstens) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    enum class Lage : quint8 {
        Text,
        Auf, // after "<"
        Ausruf, // after "<!": a comment, a CDATA section or a declaration
        Kommentar,
        CData,
        Dekl,
        Anweisung,
        EndTag,
        StartTag,
        Wert, // an attribute's value within a start tag
    };
    // How many of the n bytes may go on.
    qint64 sieh(const char *p, qint64 n);

    QFile &m_datei;
    const std::atomic<bool> *m_halt;
    std::atomic<qint64> *m_gelesen;
    Lage m_lage = Lage::Text;
    QByteArray m_kopf; // the bytes after "<!" until they tell what follows
    char m_quote = 0;
    char m_vorher = 0;
    int m_folge = 0; // closing characters in a row: "-" of a comment, "]" of a CDATA section
    int m_klammern = 0; // "[" open within a declaration
    int m_attribute = 0;
    qint64 m_zeile = 1;
    qint64 m_tagZeile = 0;
    qint64 m_zuViele = 0;
};

// The reading both kinds of tree share, from a Vorlauf: a document type declaration (and so
// every entity of one), a second root element, nests deeper than GroessteTiefe and elements of
// too many attributes are refused, and the
// document element's attributes give d.format before start sees it. start(tiefe, name, zeile)
// gets each element with its depth (0 for the document element) and its line in the file, and
// stops the reading when it returns false; ende(tiefe) each end; text every text within the
// document element.
template<typename Start, typename Ende, typename Text>
void lauf(QXmlStreamReader &r, Datei &d, Start &&start, Ende &&ende, Text &&text)
{
    int tiefe = 0;
    bool wurzelDa = false;
    const auto fehler = [&](const QString &was) {
        d.fehler = was;
        d.zeile = r.lineNumber();
    };
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            fehler(QStringLiteral("DTD / entity"));
            return;
        case QXmlStreamReader::StartElement:
            if (tiefe == 0 && wurzelDa) {
                fehler(QStringLiteral("second root element"));
                return;
            }
            // The reader keeps every open element: a deep nest would cost many times its bytes.
            if (tiefe >= GroessteTiefe) {
                fehler(QStringLiteral("elements nested too deep"));
                d.grenze = Grenze::Tiefe;
                return;
            }
            if (tiefe == 0) {
                QVector<std::pair<QString, QString>> attribute;
                for (const QXmlStreamAttribute &a : r.attributes())
                    attribute.append({a.name().toString(), a.value().toString()});
                d.format = Import::LiesDateiformat(attribute);
            }
            if (!start(tiefe, r.name(), r.lineNumber()))
                return;
            ++tiefe;
            wurzelDa = true;
            break;
        case QXmlStreamReader::EndElement:
            ende(--tiefe);
            break;
        case QXmlStreamReader::Characters:
            if (tiefe > 0)
                text(r.text());
            break;
        default:
            break;
        }
    }
    if (const auto *v = dynamic_cast<const Vorlauf *>(r.device()); v && v->ZuVieleAb() > 0) {
        d.fehler = QStringLiteral("an element of too many attributes");
        d.zeile = v->ZuVieleAb();
        d.grenze = Grenze::Attribute;
        return;
    }
    if (r.hasError()) {
        fehler(r.errorString());
        return;
    }
    if (!wurzelDa) {
        d.fehler = QStringLiteral("no root element");
        return;
    }
    d.ok = true;
}

Datei zuGross();

// ---- The element names (ImportXMLNamen.cpp)

enum class Abschnitt { Keiner, Historie, Funktionen, Zugbildung, Lebenslauf, Doku };

// The names of one language, taken from its texts once.
struct Namen
{
    QString sprache;
    QString modell; // the name of a model element
    QVector<QString> feld; // index n: element name of field n (1 to ElementAnzahl)
    QHash<QString, int> erstes; // name -> first field of that name, the note's aside
    QHash<QString, int> zweites; // a name two titles share -> the second field
    // name -> the field a child element of that name is (notes included), and the second field
    // where two titles share the name
    QHash<QString, std::pair<int, int>> paar;
    QString notiz, notizRTF;
    QVector<std::pair<QString, Abschnitt>> abschnitte;
    QString ersatzteile;
    QStringList historie, ersatz, leben, doku, funk, zug; // field names, from title 1

    explicit Namen(const QString &sprache);
    Abschnitt abschnitt(const QString &n) const;
    // Whether a child element of that name is a field or a section under these names.
    bool kennt(const QString &n) const;
    // How many children of a model element it knows; whether it knows any.
    int bekannte(const Knoten &modell) const;
    bool kenntEines(const Knoten &modell) const;
};

// The names of every shipped language for one pass, and which of them a model element is read
// in: the language the file says it is written in, else the one whose names it uses.
class Sprachwahl
{
public:
    explicit Sprachwahl(const QString &dateiSprache);
    const Namen &Fuer(const Knoten &modell);
    // Whether an element of a list is read as a model: its name is a language's model
    // element's, and it holds no elements or one known in some language (else it would become
    // an empty model). Why it is not, empty when it is.
    bool Lesbar(const Knoten &modell);
    QString Abgelehnt(const Knoten &modell);

private:
    std::vector<std::unique_ptr<Namen>> m_namen;
    int m_fest = -1;    // the file's language, when the program ships it
    int m_zuletzt = 0;  // the language of the last element that had a known name
};

// The field (1 to 85) of each child of a model element, 0 for none; sections are not fields.
// Of two elements with a name two titles share, the first is the first title's and the second
// the second title's.
QVector<int> felder(Import::Lauf &lauf, const Namen &nm, const Knoten &modell);

// ---- The writer: one handler per element kind over the run's state (ImportXMLSchreiben.cpp)

class Schreiber
{
public:
    Schreiber(gb::Datenbank &db, const QString &ordner, const Import::Dateiformat &format,
              bool ergaenzen);

    int bilderUebersprungen = 0;

    // What a group changes in memory, to go back to when it is undone.
    struct Stand
    {
        int bilder;
        Import::Lauf::Zaehler zaehler;
    };
    Stand stand() { return {bilderUebersprungen, m_lauf.Zaehlerstand()}; }
    void stelleHer(const Stand &st);
    void vergissIDs() { m_lauf.VergissIDs(); }

    // Why an element of a list is not written; empty when it is (Sprachwahl::Abgelehnt).
    QString abgelehnt(const Knoten &m) { return m_sprachen.Abgelehnt(m); }
    bool lesbar(const Knoten &m) { return m_sprachen.Lesbar(m); }
    void modell(const Knoten &m, const QString &ersetze);
    // Has the model's pictures encoded ahead of its writing.
    void vormerken(const Knoten &m);

private:
    gb::DatabaseRow zeile(std::initializer_list<std::pair<const char *, QVariant>> werte);
    // The program's names (columns, preset kinds) as texts made once, not for each row; a
    // reference holds only until the next call.
    const QString &text(const char *n);
    void bild(const QString &tabelle, const QString &id, const QString &name, bool dokument);

    void abschnitt(Abschnitt a, const Knoten &c, const QString &modellID);
    void historie(const Knoten &e, const QString &modellID);
    void funktionOderZug(bool funk, const Knoten &e, const QString &modellID);
    void leben(const Knoten &e, const QString &modellID);
    void doku(const Knoten &e, const QString &modellID);
    void ersatzteile(const Knoten &c, const QString &historieID);

    QString m_ordner;
    gb::Datenbank &m_db;
    BildVorrat m_vorrat {m_db, QStringLiteral("import pictures")};
    Import::Lauf m_lauf;
    Sprachwahl m_sprachen;
    const Namen *m_nm = nullptr; // the current model element's
    QHash<const char *, QString> m_texte;
};

// ---- The source of the models (ImportXMLQuelle.cpp)

// The model elements of a file in order, with their places. A worker reads them while the
// import writes the first ones: they come in batches that wait in a queue of a few MB (the
// worker's bound) and go once a later model is asked for, so that the reader never runs far
// ahead of the writer. A second pass reads the file again (Nochmal).
class Modelle
{
public:
    struct Modell
    {
        Knoten knoten;
        int liste; // from 1
        int zeile; // within its list, from 1
    };

    explicit Modelle(const QString &pfad);
    ~Modelle();

    Modelle(const Modelle &) = delete;
    Modelle &operator=(const Modelle &) = delete;

    // The formats the document element names; nullopt when the file could not be read so far.
    std::optional<Import::Dateiformat> Format();

    // Model nr, once it is read; nullptr after the last one, and once the file is known to be
    // unreadable. Asked in order: from a file, a model stays valid until a later one is asked
    // for, and an earlier one is gone.
    const Modell *Hole(qint64 nr);
    // Model nr when it is read already, without waiting and without letting any go: a look
    // ahead waiting for the reader could wait for the room its own batch takes.
    const Modell *Schon(qint64 nr);

    // Whether the whole file was read; waits for its end.
    bool Ganz();

    // From the first model again. A file is read anew; should it no longer be the file the
    // first pass read (another file at its path, or changed), it counts as unreadable.
    void Nochmal();

    // Why the file could not be read, once Ganz; the limit that refused it, and where.
    QString Fehler() const { return m_fehler; }
    Grenze Begrenzt() const { return m_grenze; }
    qint64 Zeile() const { return m_zeile; }

    // "list.line" when the file has more than one list, else the line; once Ganz, and in a
    // second pass.
    QString Stelle(const Modell &m) const;

private:
    static constexpr int Stapel = 64;
    // The bytes of the batches read and not yet written.
    static constexpr qint64 Warteschlange = qint64(4) << 20;

    struct Lieferung
    {
        std::shared_ptr<const Baum> baum;
        std::vector<Modell> modelle;
        qint64 erstes = 0; // the number of its first model
        gb::Anteil anteil;
    };

    void starte();
    void halte();
    void lies();

    QString m_pfad;
    std::mutex m_mutex;
    std::condition_variable m_neu;
    std::deque<Lieferung> m_lieferungen;
    Import::Dateiformat m_format;
    bool m_formatDa = false;
    bool m_fertig = false;
    bool m_ok = false;
    std::atomic<int> m_listen {0}; // known at the end of the first pass
    QString m_fehler;
    Grenze m_grenze = Grenze::Keine;
    qint64 m_zeile = 0;
    QByteArray m_kennung; // the file the first pass read
    std::atomic<bool> m_halt {false};
    // Last: its reader ends before the rest goes.
    std::unique_ptr<gb::Werkstatt> m_leser;
    gb::Zusage<gb::Erledigt> m_lauf;
};

// ---- The replacement rule (ImportXMLErsetzen.cpp)

// Which stored model each model element replaces: the first element whose identifying values
// name a stored model alone. Decided in the file's order against the stored models and presets
// as they were before the import wrote anything, as if every element had been looked at first.
class Ersetzen
{
public:
    Ersetzen(gb::Datenbank &db, bool an, const Import::Dateiformat &format);

    // Asked for each element in order, from the first; a second pass gets the same answers.
    QString Fuer(qint64 nr, const Knoten &m);

private:
    // The identifying values of a model element as the check reads them (no automatic
    // numbers).
    Import::Schluessel schluessel(const Knoten &m);

    bool m_an;
    Import::Lauf m_lauf;
    Sprachwahl m_sprachen;
    const Namen *m_nm = nullptr;
    QSet<QString> m_schon;
    // The answers so far: how many were asked, and the elements that replace a model; the
    // rest replace none.
    qint64 m_gefragt = 0;
    QHash<qint64, QString> m_ids;
};

} // namespace detail

} // namespace ImportXML
