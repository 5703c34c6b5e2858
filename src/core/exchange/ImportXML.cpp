#include "core/exchange/ImportXML.h"

#include "core/db/Hilfsroutinen.h"
#include "core/db/HilfsroutinenVorgaben.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "core/util/Zeichentabelle.h"
#include "framework/Debug.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace ImportXML {

using ImportFelder::Art;
using ImportFelder::Feld;
using ImportFelder::FeldNr;

QString ResXMLFehler()
{
    return QCoreApplication::translate(
        "ImportDialogXML",
        "The XML file cannot be read.\r\rA reason may be a to large file. You reduce the size, if "
        "you don't include pictures into the file.",
        "ResXMLFehler");
}

QString ResZeileFehler()
{
    return QCoreApplication::translate("ImportDialogXML", "Line ^1: ^2", "ResZeileFehler");
}

QString ResModelleFehlgeschlagen()
{
    return QCoreApplication::translate(
        "ImportDialogXML",
        "^1 models were imported. These models were not imported and nothing of them was "
        "kept:\r^2",
        "ResModelleFehlgeschlagen");
}

// ---- The tree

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
};

Knoten::Knoten(const Baum *baum, qint32 nr)
    : m_baum(baum)
    , m_nr(nr)
{
    const Baum::Element &e = baum->elemente[nr];
    name = baum->NameText(e.name);
    kinder = Kinder(baum, e.kinder ? nr + 1 : -1, e.kinder);
}

int Knoten::KnotenAnzahl() const
{
    if (!m_baum)
        return 0;
    const Baum::Element &e = m_baum->elemente[m_nr];
    return e.kinder ? e.kinder + e.laenge : (e.laenge >= 0 ? 1 : 0);
}

QString Knoten::Wert() const
{
    if (!m_baum)
        return QString();
    const Baum::Element &e = m_baum->elemente[m_nr];
    if (e.kinder || e.laenge < 0)
        return QString();
    return QStringView(m_baum->texte).mid(e.anfang, e.laenge).toString();
}

Knoten Kinder::operator[](qsizetype i) const
{
    qint32 index = 0;
    qint32 nr = m_erstes;
    if (m_letzterIndex >= 0 && i >= m_letzterIndex) {
        index = m_letzterIndex;
        nr = m_letzter;
    }
    for (; index < i; ++index)
        nr = m_baum->elemente[nr].naechster;
    m_letzterIndex = index;
    m_letzter = nr;
    return Knoten(m_baum, nr);
}

Knoten Kinder::const_iterator::operator*() const
{
    return Knoten(m_baum, m_nr);
}

Kinder::const_iterator &Kinder::const_iterator::operator++()
{
    m_nr = m_baum->elemente[m_nr].naechster;
    return *this;
}

// ---- Reading

namespace {

bool nurLeer(QStringView t)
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

// The reading both kinds of tree share: a document type declaration (and so every entity of
// one), a second root element and nests deeper than GroessteTiefe are refused, and the
// document element's attributes give d.format before start sees it. start(tiefe, name) gets
// each element with its depth (0 for the document element) and stops the reading when it
// returns false; ende(tiefe) each end; text every text within the document element.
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
                return;
            }
            if (tiefe == 0) {
                QVector<std::pair<QString, QString>> attribute;
                for (const QXmlStreamAttribute &a : r.attributes())
                    attribute.append({a.name().toString(), a.value().toString()});
                d.format = Import::LiesDateiformat(attribute);
            }
            if (!start(tiefe, r.name()))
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

Datei lies(QXmlStreamReader &r)
{
    Datei d;
    auto baum = std::make_shared<Baum>();
    Aufbau a(baum.get());
    lauf(
        r, d,
        [&](int, QStringView name) {
            a.Start(name);
            return true;
        },
        [&](int) { a.Ende(); }, [&](QStringView t) { a.Text(t); });
    if (d.ok) {
        d.wurzel = Knoten(baum.get(), 0);
        d.baum = std::move(baum);
    }
    return d;
}

Datei zuGross()
{
    Datei d;
    d.fehler = QStringLiteral("file too large");
    return d;
}

} // namespace

Datei Lies(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        Datei d;
        d.fehler = f.errorString();
        return d;
    }
    if (f.size() > GroesstDatei)
        return zuGross();
    QXmlStreamReader r(&f);
    return lies(r);
}

Datei LiesText(const QByteArray &inhalt)
{
    if (inhalt.size() > GroesstDatei)
        return zuGross();
    QXmlStreamReader r(inhalt);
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
    if (!anders)
        return text.isNull() ? QStringLiteral("") : text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<') && QStringView(text).mid(i, 4) == QLatin1String("<br>")) {
            out += QLatin1Char('\n');
            i += 3;
            continue;
        }
        const char16_t u = c.unicode();
        if (u >= 0x80 && u < 0xA0) {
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

// ---- Names

namespace {

QString name(const QString &titel)
{
    return StringUtils::EntferneXMLSonder(titel);
}

QString listenName(const QString &liste, int n)
{
    return name(Hilfsroutinen::GetListenTitel(liste, n));
}

enum class Abschnitt { Keiner, Historie, Funktionen, Zugbildung, Lebenslauf, Doku };

// The names of one pass, taken from the texts of the interface language once.
struct Namen
{
    QVector<QString> feld; // index n: element name of field n (1 to 85)
    QHash<QString, int> erstes; // name -> first field 1 to 83 of that name
    QHash<QString, int> zweites; // a name two titles share -> the second field
    // name -> the field a child element of that name is (notes included), and the second field
    // where two titles share the name
    QHash<QString, std::pair<int, int>> paar;
    QString notiz, notizRTF;
    QVector<std::pair<QString, Abschnitt>> abschnitte;
    QString ersatzteile;
    QStringList historie, ersatz, leben, doku, funk, zug; // field names, from title 1

    Namen()
    {
        feld.resize(ImportFelder::ElementAnzahl + 1);
        for (int n = 1; n <= ImportFelder::ElementAnzahl; ++n)
            feld[n] = ImportFelder::ElementName(n);
        for (int n = 1; n <= 83; ++n) {
            if (feld[n].isEmpty())
                continue;
            if (!erstes.contains(feld[n]))
                erstes.insert(feld[n], n);
            else if (!zweites.contains(feld[n]))
                zweites.insert(feld[n], n);
        }
        notiz = name(Resourcen::ResNotiz());
        notizRTF = notiz + QStringLiteral("RTF");
        for (auto it = erstes.cbegin(); it != erstes.cend(); ++it)
            paar.insert(it.key(), {it.value(), zweites.value(it.key(), 0)});
        if (!erstes.contains(notiz))
            paar.insert(notiz, {ImportFelder::ImportAnzahl, 0});
        paar.insert(notizRTF, {ImportFelder::ElementAnzahl, 0});
        abschnitte = {{name(Resourcen::ResHistorie()), Abschnitt::Historie},
                      {name(Resourcen::ResFunktionen()), Abschnitt::Funktionen},
                      {name(Resourcen::ResZugbildung()), Abschnitt::Zugbildung},
                      {name(Resourcen::ResLebenslauf()), Abschnitt::Lebenslauf},
                      {name(Resourcen::ResDokumente()), Abschnitt::Doku}};
        ersatzteile = name(Resourcen::ResErsatzteile());
        const auto liste = [](const QString &l, int anzahl) {
            QStringList out;
            for (int n = 1; n <= anzahl; ++n)
                out << listenName(l, n);
            return out;
        };
        historie = liste(Resourcen::ResHistorieListe(), 4);
        ersatz = liste(Resourcen::ResErsatzteileListe(), 6);
        leben = liste(Resourcen::ResImportLebenliste(), 8);
        doku = liste(Resourcen::ResImportDokuliste(), 7);
        funk = liste(Resourcen::ResImportFunkListe(), 4);
        zug = liste(Resourcen::ResImportZugListe(), 5);
    }

    Abschnitt abschnitt(const QString &n) const
    {
        for (const auto &[a, b] : abschnitte) {
            if (a == n)
                return b;
        }
        return Abschnitt::Keiner;
    }
};

bool istHex(const QString &t)
{
    if (t.isEmpty() || t.size() % 2 != 0)
        return false;
    for (const QChar c : t) {
        if (!c.isDigit() && !(c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')))
            return false;
    }
    return true;
}

// Which field of a pair of equal names a lone element is: its value's shape decides where the
// two fields' kinds tell them apart, else the first field takes it.
int einzeln(Import::Lauf &lauf, int erstes, int zweites, const QString &wert)
{
    const Feld &a = FeldNr(erstes);
    const Feld &b = FeldNr(zweites);
    const auto zahl = [](const QString &t) { return !t.isEmpty() && StringUtils::IstZahl(t); };
    if (a.xmlArt == Art::Text && b.xmlArt == Art::Anzahl)
        return zahl(wert) ? zweites : erstes;
    if (a.xmlArt == Art::Vorgabe && b.xmlArt == Art::Text)
        return istHex(wert) ? erstes : zweites;
    if (a.xmlArt == Art::Double && b.xmlArt == Art::Vorgabe) {
        const bool vorgabe = istHex(wert)
            && lauf.VorgabeDa(DekodierHex(wert), QString::fromLatin1(b.vorgabeArt));
        return vorgabe || !StringUtils::IstFlieskomma(wert) ? zweites : erstes;
    }
    return erstes;
}

// The field (1 to 85) of each child of a model element, 0 for none; sections are not fields.
// Of two elements with a name two titles share, the first is the first title's and the second
// the second title's.
QVector<int> felder(Import::Lauf &lauf, const Namen &nm, const Knoten &modell)
{
    const qsizetype n = modell.kinder.size();
    QVector<int> out(n, 0);
    QVarLengthArray<std::pair<int, int>, 64> paare(n);
    // By the first field of a shared name: a field has one name.
    std::array<int, ImportFelder::ElementAnzahl + 1> anzahl {};
    std::array<int, ImportFelder::ElementAnzahl + 1> gesehen {};
    qsizetype i = 0;
    for (const Knoten &k : modell.kinder) {
        const auto it = nm.paar.constFind(k.name);
        paare[i] = it != nm.paar.cend() ? *it : std::pair(0, 0);
        if (paare[i].second)
            ++anzahl[size_t(paare[i].first)];
        ++i;
    }
    for (i = 0; i < n; ++i) {
        const auto [erstes, zweites] = paare[i];
        if (zweites == 0)
            out[i] = erstes;
        else if (anzahl[size_t(erstes)] >= 2)
            out[i] = gesehen[size_t(erstes)]++ == 0 ? erstes : zweites;
        else
            out[i] = einzeln(lauf, erstes, zweites, XmlWert(modell.kinder[i].Wert()));
    }
    return out;
}

// ---- Check pass

class Pruefer
{
public:
    Pruefer(bool ergaenzen, const QString &ordner, const Import::Dateiformat &format)
        : m_ergaenzen(ergaenzen)
        , m_ordner(ordner)
    {
        m_lauf.SetzeDateiformat(format);
    }

    QVector<FehlerZeile> fehler;

    void modell(int zeile, const Knoten &m)
    {
        // Each model's chain stands alone: a level the model does not give is empty.
        m_lauf.testKategorien = {};
        const QVector<int> f = felder(m_lauf, m_nm, m);
        for (int i = 0; i < m.kinder.size(); ++i) {
            const Knoten &k = m.kinder[i];
            const Abschnitt a = m_nm.abschnitt(k.name);
            if (a != Abschnitt::Keiner) {
                abschnitt(zeile, a, k);
                continue;
            }
            if (k.KnotenAnzahl() != 1 || f[i] == 0 || f[i] > 83)
                continue;
            element(zeile, FeldNr(f[i]), k);
        }
    }

private:
    void melde(int zeile, const QString &feld, const QString &meldung, const QString &wert)
    {
        fehler.append({zeile + 1, feld,
                       StringUtils::ErsetzeText(
                           StringUtils::ErsetzeText(meldung, wert).replace(
                               QLatin1String("^P"), StringUtils::GetProgName()))});
    }

    void element(int zeile, const Feld &f, const Knoten &k)
    {
        try {
            const QString roh = k.Wert();
            QString wert = XmlWert(roh);
            if (f.pruefung == ImportFelder::Pruefung::Vorgabe)
                wert = DekodierHex(roh);
            QString meldung;
            if (!Import::TesteFeld(m_lauf, f, wert, m_ergaenzen, m_ordner, meldung))
                melde(zeile, k.name, meldung, roh);
        } catch (const gb::DBFehler &) {
            fehler.append({zeile + 1, QString(), ResXMLFehler()});
        }
    }

    using Pruefung = std::function<bool(const QString &wert, QString &meldung)>;

    // Checks every field element of every entry of a container; names[i] with pruefungen[i].
    void eintraege(int zeile, const Knoten &c, const QStringList &namen,
                   const QVector<Pruefung> &pruefungen, const QString &unter = QString(),
                   const std::function<void(const Knoten &)> &unterFn = {})
    {
        for (const Knoten &eintrag : c.kinder) {
            for (const Knoten &k : eintrag.kinder) {
                const QString wert = XmlWert(k.Wert());
                const int i = int(namen.indexOf(k.name));
                if (i >= 0 && i < pruefungen.size() && pruefungen[i]) {
                    QString meldung;
                    if (!pruefungen[i](wert, meldung))
                        melde(zeile, k.name, meldung, wert);
                } else if (!unter.isEmpty() && k.name == unter && k.KnotenAnzahl() > 0
                           && unterFn) {
                    unterFn(k);
                }
            }
        }
    }

    Pruefung vorgabe(const char *art)
    {
        return [this, art](const QString &w, QString &m) {
            return Import::TesteVorgabewerte(m_lauf, w, QString::fromLatin1(art), m_ergaenzen, m);
        };
    }
    static Pruefung laenge(int n)
    {
        return [n](const QString &w, QString &m) { return Import::TesteTextLaenge(w, n, m); };
    }
    Pruefung datum()
    {
        return [this](const QString &w, QString &m) { return Import::TesteDatum(m_lauf, w, m); };
    }
    Pruefung bild()
    {
        return [this](const QString &w, QString &m) { return Import::TesteBild(w, m_ordner, m); };
    }

    void abschnitt(int zeile, Abschnitt a, const Knoten &c)
    {
        QString titel;
        try {
            switch (a) {
            case Abschnitt::Historie: {
                titel = Resourcen::ResHistorie();
                const auto ersatz = [&](const Knoten &e) {
                    try {
                        eintraege(zeile, e, m_nm.ersatz,
                                  {vorgabe("Ersatzteil"), vorgabe("Hersteller"), laenge(250),
                                   [](const QString &w, QString &m) {
                                       return Import::TesteFlieskomma(w, m);
                                   },
                                   [this](const QString &w, QString &m) {
                                       return Import::TesteBetrag(m_lauf, w, m);
                                   }});
                    } catch (const gb::DBFehler &) {
                        fehler.append({zeile + 1, Resourcen::ResErsatzteile(), ResXMLFehler()});
                    }
                };
                eintraege(zeile, c, m_nm.historie, {vorgabe("Aktion"), datum(), laenge(250)},
                          m_nm.ersatzteile, ersatz);
                break;
            }
            case Abschnitt::Funktionen:
                titel = Resourcen::ResFunktionen();
                eintraege(zeile, c, m_nm.funk, {vorgabe("Funktion"), laenge(250), laenge(250)});
                break;
            case Abschnitt::Zugbildung:
                titel = Resourcen::ResZugbildung();
                eintraege(zeile, c, m_nm.zug, {vorgabe("Zugbildung"), laenge(250), laenge(250)});
                break;
            case Abschnitt::Lebenslauf:
                titel = Resourcen::ResLebenslauf();
                eintraege(zeile, c, m_nm.leben,
                          {laenge(250), datum(), datum(), vorgabe("Lackierung"), bild(),
                           laenge(250), laenge(250)});
                break;
            case Abschnitt::Doku: {
                titel = Resourcen::ResDokumente();
                // The text's limit counts its hexadecimal digits, as the file holds them.
                eintraege(zeile, c, m_nm.doku,
                          {[](const QString &w, QString &m) {
                               return Import::TesteZahl(w, false, m);
                           },
                           laenge(250), laenge(2048), bild(), laenge(2048)});
                break;
            }
            case Abschnitt::Keiner:
                break;
            }
        } catch (const gb::DBFehler &) {
            fehler.append({zeile + 1, titel, ResXMLFehler()});
        }
    }

    bool m_ergaenzen;
    QString m_ordner;
    Import::Lauf m_lauf;
    Namen m_nm;
};

template<typename Fn>
void jedesModell(const Knoten &wurzel, Fn fn)
{
    for (const Knoten &liste : wurzel.kinder) {
        if (liste.name != QLatin1String("Liste"))
            continue;
        for (int i = 0; i < liste.kinder.size(); ++i)
            fn(i, liste.kinder[i]);
    }
}

} // namespace

QVector<FehlerZeile> Teste(const Knoten &wurzel, bool ergaenzen, const QString &ordner,
                           const std::function<void()> &schritt,
                           const Import::Dateiformat &format)
{
    Pruefer p(ergaenzen, ordner, format);
    jedesModell(wurzel, [&](int zeile, const Knoten &m) {
        p.modell(zeile, m);
        if (schritt)
            schritt();
    });
    return p.fehler;
}

// ---- Import pass

namespace {

class Schreiber
{
public:
    Schreiber(const QString &ordner, const Import::Dateiformat &format, bool ergaenzen)
        : m_ordner(ordner)
        , m_db(GlobaleDaten::DB())
    {
        m_lauf.SetzeDateiformat(format);
        m_lauf.SetzeErgaenzen(ergaenzen);
        m_lauf.StapelnLokal();
    }

    int bilderUebersprungen = 0;

    // What a group changes in memory, to go back to when it is undone.
    struct Stand
    {
        int bilder;
        Import::Lauf::Zaehler zaehler;
    };
    Stand stand() { return {bilderUebersprungen, m_lauf.Zaehlerstand()}; }
    void stelleHer(const Stand &st)
    {
        bilderUebersprungen = st.bilder;
        m_lauf.SetzeZaehler(st.zaehler);
        m_lauf.VergissIDs();
    }
    void vergissIDs() { m_lauf.VergissIDs(); }

    void modell(const Knoten &m, const QString &ersetze)
    {
        const QString id = m_lauf.NeueID();
        gb::DatabaseRow r = Import::LeerModell(id, m_lauf.Jetzt());
        std::array<QString, 5> kategorien;
        std::array<QString, 4> bilder;
        QString serie;
        QString sammlung;
        const QVector<int> f = felder(m_lauf, m_nm, m);
        for (int i = 0; i < m.kinder.size(); ++i) {
            const Knoten &k = m.kinder[i];
            if (k.KnotenAnzahl() == 0)
                continue;
            const Abschnitt a = m_nm.abschnitt(k.name);
            if (a != Abschnitt::Keiner) {
                abschnitt(a, k, id);
                continue;
            }
            if (f[i] == 0)
                continue;
            const Feld &fd = FeldNr(f[i]);
            const QString wert = XmlWert(k.Wert());
            const QString spalte = text(fd.xmlSpalte);
            if (fd.schluessel == ImportFelder::Schluessel::Serie)
                serie = wert;
            else if (fd.schluessel == ImportFelder::Schluessel::Sammlung)
                sammlung = wert;
            if (fd.xmlArt == Art::Kategorie)
                kategorien[size_t(fd.index - 1)] = wert;
            else if (fd.xmlArt == Art::Bild)
                bilder[size_t(fd.index - 1)] = wert;
            else if (fd.xmlArt == Art::Vorgabe)
                Import::Setze(r, spalte, m_lauf.Vorgabe(DekodierHex(wert), text(fd.vorgabeArt)));
            else
                Import::SetzeWert(m_lauf, r, spalte, fd.xmlArt, wert);
        }
        Import::Automatisch(m_lauf, r, serie, sammlung);
        Import::LoescheAltModell(ersetze);
        Import::ImportiereKategorie(m_lauf, r, kategorien);
        m_lauf.Fuege(QStringLiteral("Modelle"), r);
        bilderUebersprungen += Import::ImportiereBilder(bilder, m_ordner, id);
    }

private:
    gb::DatabaseRow zeile(std::initializer_list<std::pair<const char *, QVariant>> werte)
    {
        gb::DatabaseRow z;
        z.reserve(qsizetype(werte.size()));
        for (const auto &[n, v] : werte)
            z.append({text(n), v});
        return z;
    }

    // The program's names (columns, preset kinds) as texts made once, not for each row; a
    // reference holds only until the next call.
    const QString &text(const char *n)
    {
        const auto it = m_texte.constFind(n);
        return it != m_texte.constEnd() ? *it : *m_texte.insert(n, QString::fromLatin1(n));
    }

    void bild(const QString &tabelle, const QString &id, const QString &name, bool dokument)
    {
        if (name.isEmpty())
            return;
        const QString datei = Import::FindeBild(name, m_ordner);
        if (datei.isEmpty())
            return;
        if (!Import::BildEinfuegen(tabelle, id, datei, QStringLiteral("Bild"), dokument))
            ++bilderUebersprungen;
    }

    void abschnitt(Abschnitt a, const Knoten &c, const QString &modellID)
    {
        const QString ungueltig = m_lauf.Ungueltig();
        const QString jetzt = m_lauf.Jetzt();
        const QString leer = QStringLiteral("");
        for (const Knoten &e : c.kinder) {
            switch (a) {
            case Abschnitt::Historie: {
                const QString id = m_lauf.NeueID();
                gb::DatabaseRow z = zeile({{"ID", id}, {"ModellID", modellID},
                                           {"Eingearbeitet", ungueltig}, {"Geaendert", jetzt},
                                           {"Aktion", leer}, {"Datum", ungueltig},
                                           {"Titel", leer}, {"Textfeld", leer},
                                           {"TextStyled", leer}});
                for (const Knoten &k : e.kinder) {
                    const QString w = XmlWert(k.Wert());
                    const int i = int(m_nm.historie.indexOf(k.name));
                    if (i == 0)
                        Import::Setze(z, QStringLiteral("Aktion"),
                                      m_lauf.Vorgabe(w, QStringLiteral("Aktion")));
                    else if (i == 1)
                        Import::Setze(z, QStringLiteral("Datum"),
                                      m_lauf.DatumWert(w));
                    else if (i == 2)
                        Import::Setze(z, QStringLiteral("Titel"), w);
                    else if (i == 3)
                        Import::Setze(z, QStringLiteral("Textfeld"), DekodierHex(w));
                    else if (k.name == m_nm.historie[3] + QStringLiteral("RTF"))
                        Import::Setze(z, QStringLiteral("TextStyled"), DekodierHex(w));
                    else if (k.name == m_nm.ersatzteile && k.KnotenAnzahl() > 0)
                        ersatzteile(k, id);
                }
                m_lauf.Fuege(QStringLiteral("Historie"), z);
                break;
            }
            case Abschnitt::Funktionen:
            case Abschnitt::Zugbildung: {
                const bool funk = a == Abschnitt::Funktionen;
                const QStringList &nm = funk ? m_nm.funk : m_nm.zug;
                gb::DatabaseRow z
                    = funk ? zeile({{"ID", m_lauf.NeueID()}, {"ModellID", modellID},
                                    {"Eingearbeitet", ungueltig}, {"Geaendert", jetzt},
                                    {"Funktion", leer}, {"Nummer", leer}, {"Wert", leer},
                                    {"Textfeld", leer}, {"TextStyled", leer}})
                           : zeile({{"ID", m_lauf.NeueID()}, {"ModellID", modellID},
                                    {"WagenNr", leer}, {"Zug", leer}, {"Titel", leer},
                                    {"Textfeld", leer}, {"TextStyled", leer}});
                // The styled text of a train membership is named after its fifth title.
                const QString rtf = (funk ? nm[3] : nm[4]) + QStringLiteral("RTF");
                for (const Knoten &k : e.kinder) {
                    const QString w = XmlWert(k.Wert());
                    const int i = int(nm.mid(0, 4).indexOf(k.name));
                    if (i == 0)
                        Import::Setze(z, funk ? QStringLiteral("Funktion") : QStringLiteral("Zug"),
                                      m_lauf.Vorgabe(w, funk ? QStringLiteral("Funktion")
                                                               : QStringLiteral("Zugbildung")));
                    else if (i == 1)
                        Import::Setze(z, funk ? QStringLiteral("Nummer") : QStringLiteral("WagenNr"),
                                      w);
                    else if (i == 2)
                        Import::Setze(z, funk ? QStringLiteral("Wert") : QStringLiteral("Titel"),
                                      w);
                    else if (i == 3)
                        Import::Setze(z, QStringLiteral("Textfeld"), DekodierHex(w));
                    else if (k.name == rtf)
                        Import::Setze(z, QStringLiteral("TextStyled"), DekodierHex(w));
                }
                m_lauf.Fuege(funk ? QStringLiteral("Funktionen") : QStringLiteral("Zugbildung"),
                                  z);
                break;
            }
            case Abschnitt::Lebenslauf: {
                const QString id = m_lauf.NeueID();
                gb::DatabaseRow z = zeile(
                    {{"ID", id}, {"ModellID", modellID}, {"Eingearbeitet", ungueltig},
                     {"Geaendert", jetzt}, {"BildPNG", QVariant()}, {"BildJPEG", QVariant()},
                     {"BildPfad", leer}, {"Dienststelle", leer}, {"Einsatz", leer},
                     {"Lackierung", leer}, {"Textfeld", leer}, {"TextStyled", leer},
                     {"Umbauten", leer}, {"VonDatum", ungueltig}, {"BisDatum", ungueltig}});
                QString bildName;
                static const char *spalten[] = {"Dienststelle", "VonDatum", "BisDatum",
                                                "Lackierung", nullptr, "Einsatz", "Umbauten",
                                                "Textfeld"};
                for (const Knoten &k : e.kinder) {
                    const QString w = XmlWert(k.Wert());
                    const int i = int(m_nm.leben.indexOf(k.name));
                    if (i == 1 || i == 2)
                        Import::Setze(z, QString::fromLatin1(spalten[i]),
                                      m_lauf.DatumWert(w));
                    else if (i == 3)
                        Import::Setze(z, QStringLiteral("Lackierung"),
                                      m_lauf.Vorgabe(w, QStringLiteral("Lackierung")));
                    else if (i == 4)
                        bildName = w;
                    else if (i == 7)
                        Import::Setze(z, QStringLiteral("Textfeld"), DekodierHex(w));
                    else if (i >= 0 && i < 8)
                        Import::Setze(z, QString::fromLatin1(spalten[i]), w);
                    else if (k.name == m_nm.leben[7] + QStringLiteral("RTF"))
                        Import::Setze(z, QStringLiteral("TextStyled"), DekodierHex(w));
                }
                m_lauf.Fuege(QStringLiteral("Lebenslauf"), z);
                bild(QStringLiteral("Lebenslauf"), id, bildName, false);
                break;
            }
            case Abschnitt::Doku: {
                const QString id = m_lauf.NeueID();
                gb::DatabaseRow z = zeile({{"ID", id}, {"ModellID", modellID}, {"Art", qint64(0)},
                                           {"BildPNG", QVariant()}, {"BildJPEG", QVariant()},
                                           {"Titel", leer}, {"URL", leer}, {"DateiPfadAbs", leer},
                                           {"DateiPfadShell", leer}, {"Textfeld", leer},
                                           {"TextStyled", leer}});
                QString bildName;
                static const char *spalten[] = {"Art", "Titel", "Textfeld", nullptr,
                                                "URL", "DateiPfadAbs", "DateiPfadShell"};
                for (const Knoten &k : e.kinder) {
                    const QString w = XmlWert(k.Wert());
                    const int i = int(m_nm.doku.indexOf(k.name));
                    if (i == 0)
                        Import::Setze(z, QStringLiteral("Art"), Import::Ganzzahl(w));
                    else if (i == 2)
                        Import::Setze(z, QStringLiteral("Textfeld"), DekodierHex(w));
                    else if (i == 3)
                        bildName = w;
                    else if (i >= 0 && i < 7)
                        Import::Setze(z, QString::fromLatin1(spalten[i]), w);
                    else if (k.name == m_nm.doku[2] + QStringLiteral("RTF"))
                        Import::Setze(z, QStringLiteral("TextStyled"), DekodierHex(w));
                }
                m_lauf.Fuege(QStringLiteral("Dokumente"), z);
                bild(QStringLiteral("Dokumente"), id, bildName, true);
                break;
            }
            case Abschnitt::Keiner:
                break;
            }
        }
    }

    void ersatzteile(const Knoten &c, const QString &historieID)
    {
        const QString leer = QStringLiteral("");
        for (const Knoten &e : c.kinder) {
            gb::DatabaseRow z = zeile(
                {{"ID", m_lauf.NeueID()},
                 {"Eingearbeitet", m_lauf.Ungueltig()},
                 {"Geaendert", m_lauf.Jetzt()},
                 {"HistorieID", historieID}, {"Art", leer}, {"Hersteller", leer},
                 {"ArtikelNummer", leer}, {"Anzahl", qint64(1)}, {"Preis", qint64(0)},
                 {"Textfeld", leer}, {"TextStyled", leer}});
            for (const Knoten &k : e.kinder) {
                const QString w = XmlWert(k.Wert());
                const int i = int(m_nm.ersatz.indexOf(k.name));
                if (i == 0)
                    Import::Setze(z, QStringLiteral("Art"),
                                  m_lauf.Vorgabe(w, QStringLiteral("Ersatzteil")));
                else if (i == 1)
                    Import::Setze(z, QStringLiteral("Hersteller"),
                                  m_lauf.Vorgabe(w, QStringLiteral("Hersteller")));
                else if (i == 2)
                    Import::Setze(z, QStringLiteral("ArtikelNummer"), w);
                else if (i == 3)
                    // A whole-number column: a fraction is cut toward zero.
                    Import::Setze(z, QStringLiteral("Anzahl"),
                                  qint64(std::trunc(StringUtils::Text2Double(w))));
                else if (i == 4)
                    Import::Setze(z, QStringLiteral("Preis"), m_lauf.Betrag(w).value_or(0));
                else if (i == 5)
                    Import::Setze(z, QStringLiteral("Textfeld"), DekodierHex(w));
                else if (k.name == m_nm.ersatz[5] + QStringLiteral("RTF"))
                    Import::Setze(z, QStringLiteral("TextStyled"), DekodierHex(w));
            }
            m_lauf.Fuege(QStringLiteral("ErsatzTeile"), z);
        }
    }

    QString m_ordner;
    gb::Datenbank &m_db;
    Import::Lauf m_lauf;
    Namen m_nm;
    QHash<const char *, QString> m_texte;
};

} // namespace

namespace {

// The model elements of a file in order, with their places. From a tree read whole they are
// there at once; from a file, a thread of their own reads them while the import writes the
// first ones, in batches of trees that stay until the import ends, since a second pass may
// need them again.
class Modelle
{
public:
    struct Modell
    {
        Knoten knoten;
        int liste; // from 1
        int zeile; // within its list, from 1
    };

    Modelle(const Knoten &wurzel, const Import::Dateiformat &format)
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

    explicit Modelle(const QString &pfad)
        : m_faden([this, pfad] { lies(pfad); })
    {
    }

    ~Modelle()
    {
        if (m_faden.joinable()) {
            m_halt = true;
            m_faden.join();
        }
    }

    Modelle(const Modelle &) = delete;
    Modelle &operator=(const Modelle &) = delete;

    // The formats the document element names; nullopt when the file could not be read so far.
    std::optional<Import::Dateiformat> Format()
    {
        std::unique_lock l(m_mutex);
        m_neu.wait(l, [this] { return m_formatDa || m_fertig; });
        return m_formatDa ? std::optional(m_format) : std::nullopt;
    }

    // Model nr, once it is read; nullptr after the last one, and once the file is known to be
    // unreadable. Models stay where they are as more come.
    const Modell *Hole(qint64 nr)
    {
        std::unique_lock l(m_mutex);
        m_neu.wait(l, [&] { return qint64(m_modelle.size()) > nr || m_fertig; });
        if (m_fertig && !m_ok)
            return nullptr;
        return qint64(m_modelle.size()) > nr ? &m_modelle[size_t(nr)] : nullptr;
    }

    // Whether the whole file was read; waits for its end.
    bool Ganz()
    {
        std::unique_lock l(m_mutex);
        m_neu.wait(l, [this] { return m_fertig; });
        return m_ok;
    }

    // Why the file could not be read, once Ganz.
    QString Fehler() const { return m_fehler; }

    // "list.line" when the file has more than one list, else the line; once Ganz.
    QString Stelle(const Modell &m) const
    {
        return m_listen > 1 ? QString::number(m.liste) + QLatin1Char('.') + QString::number(m.zeile)
                            : QString::number(m.zeile);
    }

private:
    static constexpr int Stapel = 64;

    void lies(const QString &pfad)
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
                    [&](int tiefe, QStringView name) {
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

    std::mutex m_mutex;
    std::condition_variable m_neu;
    std::deque<Modell> m_modelle;
    std::vector<std::shared_ptr<const Baum>> m_baeume;
    Import::Dateiformat m_format;
    bool m_formatDa = false;
    bool m_fertig = false;
    bool m_ok = false;
    int m_listen = 0;
    QString m_fehler;
    std::atomic<bool> m_halt {false};
    std::thread m_faden; // last: it starts once the rest is made
};

// Which stored model each model element replaces: the first element whose identifying values
// name a stored model alone. Decided in the file's order against the stored models and presets
// as they were before the import wrote anything, as if every element had been looked at first.
class Ersetzen
{
public:
    Ersetzen(bool an, const Import::Dateiformat &format)
        : m_an(an)
    {
        if (!m_an)
            return;
        m_lauf.SetzeDateiformat(format);
        m_lauf.LeseBestand();
    }

    // Asked for each element in order, from the first; a second pass gets the same answers.
    QString Fuer(qint64 nr, const Knoten &m)
    {
        if (!m_an)
            return QString();
        if (nr < m_ids.size())
            return m_ids[nr];
        QString id = m_lauf.ModellID(schluessel(m));
        if (!id.isEmpty() && !m_schon.contains(id))
            m_schon.insert(id);
        else
            id.clear();
        m_ids.append(id);
        return id;
    }

private:
    // The identifying values of a model element as the check reads them (no automatic
    // numbers).
    Import::Schluessel schluessel(const Knoten &m)
    {
        Import::Schluessel s;
        const QVector<int> f = felder(m_lauf, m_nm, m);
        for (int i = 0; i < m.kinder.size(); ++i) {
            const Knoten &k = m.kinder[i];
            if (f[i] == 0 || k.KnotenAnzahl() == 0)
                continue;
            const Feld &fd = FeldNr(f[i]);
            if (fd.schluessel == ImportFelder::Schluessel::Keiner)
                continue;
            const QString wert = XmlWert(k.Wert());
            s[size_t(fd.schluessel)] = fd.xmlArt == Art::Vorgabe
                ? m_lauf.VorgabeID(DekodierHex(wert), QString::fromLatin1(fd.vorgabeArt))
                : wert;
        }
        return s;
    }

    bool m_an;
    Import::Lauf m_lauf;
    Namen m_nm;
    QSet<QString> m_schon;
    QVector<QString> m_ids;
};

Ergebnis nichtGelesen(const Modelle &q)
{
    Debug::SchreibeDebug(QStringLiteral("XML import: ") + q.Fehler());
    Ergebnis e;
    e.gelesen = false;
    return e;
}

Ergebnis importiere(Modelle &q, bool ueberschreiben, const QString &ordner,
                    const std::function<void()> &schritt, bool ergaenzen)
{
    Ergebnis e;
    const std::optional<Import::Dateiformat> format = q.Format();
    if (!format)
        return nichtGelesen(q);
    Schreiber s(ordner, *format, ergaenzen);
    Ersetzen ersetze(ueberschreiben, *format);
    gb::Datenbank &db = GlobaleDaten::DB();
    const auto jedes = [&](auto fn) {
        for (qint64 nr = 0;; ++nr) {
            const Modelle::Modell *m = q.Hole(nr);
            if (!m)
                return;
            fn(nr, *m);
        }
    };

    // The whole import is one transaction: a failed or killed import, or a file that breaks
    // off after its first models, leaves the database as it was. It first goes in without
    // savepoints (on a local file each savepoint journals every page a model touches). Should
    // any model fail, it is undone and written again model by model, each under its savepoint.
    const auto stand = s.stand();
    bool fertig = false;
    try {
        gb::Transaktion t(db);
        int n = 0;
        jedes([&](qint64 nr, const Modelle::Modell &m) {
            s.modell(m.knoten, ersetze.Fuer(nr, m.knoten));
            ++n;
            if (schritt)
                schritt();
        });
        if (!q.Ganz())
            return nichtGelesen(q);
        if (t.Commit()) {
            e.geschrieben = n;
            fertig = true;
        }
    } catch (const gb::DBFehler &) {
    }
    if (!fertig) {
        if (!q.Ganz())
            return nichtGelesen(q);
        s.stelleHer(stand);
        int gut = 0;
        QStringList schlecht;
        try {
            gb::Transaktion t(db);
            jedes([&](qint64 nr, const Modelle::Modell &m) {
                const int vorher = s.bilderUebersprungen;
                if (db.Tolerant([&] { s.modell(m.knoten, ersetze.Fuer(nr, m.knoten)); })) {
                    ++gut;
                } else {
                    s.vergissIDs();
                    s.bilderUebersprungen = vorher;
                    schlecht << StringUtils::ErsetzeText(ResZeileFehler(), q.Stelle(m),
                                                         db.ErrorMessage());
                    Debug::SchreibeDebug(QStringLiteral("XML import: ") + schlecht.last());
                }
                if (schritt)
                    schritt();
            });
            if (!t.Commit())
                throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
            e.geschrieben = gut;
            e.fehlgeschlagen = schlecht;
        } catch (const gb::DBFehler &f) {
            // Nothing is kept: every model is reported.
            s.stelleHer(stand);
            jedes([&](qint64, const Modelle::Modell &m) {
                e.fehlgeschlagen << StringUtils::ErsetzeText(ResZeileFehler(), q.Stelle(m),
                                                             f.message());
            });
        }
    }
    e.bilderUebersprungen = s.bilderUebersprungen;
    if (!e.fehlgeschlagen.isEmpty()) {
        QStringList zeilen = e.fehlgeschlagen.mid(0, 20);
        if (e.fehlgeschlagen.size() > 20)
            zeilen << QStringLiteral("...");
        e.meldung = StringUtils::ErsetzeText(ResModelleFehlgeschlagen(),
                                             QString::number(e.geschrieben),
                                             zeilen.join(QLatin1Char('\r')));
    }
    if (e.bilderUebersprungen > 0) {
        if (!e.meldung.isEmpty())
            e.meldung += QStringLiteral("\r\r");
        e.meldung += StringUtils::ErsetzeText(Import::ResBilderUebersprungen(),
                                              QString::number(e.bilderUebersprungen));
    }
    return e;
}

} // namespace

Ergebnis Importiere(const Knoten &wurzel, bool ueberschreiben, const QString &ordner,
                    const std::function<void()> &schritt, const Import::Dateiformat &format,
                    bool ergaenzen)
{
    Modelle q(wurzel, format);
    return importiere(q, ueberschreiben, ordner, schritt, ergaenzen);
}

Ergebnis LiesUndImportiere(const QString &pfad, bool ueberschreiben, const QString &ordner,
                           const std::function<void()> &schritt, bool ergaenzen)
{
    Modelle q(pfad);
    return importiere(q, ueberschreiben, ordner, schritt, ergaenzen);
}

} // namespace ImportXML
