#include "core/exchange/ExportHTML.h"

#include "core/db/DBInterface.h"
#include "core/db/Dialekt.h"
#include "core/db/HilfsroutinenVorgaben.h"
#include "core/db/Lesefaeden.h"
#include "core/exchange/Export.h"
#include "core/exchange/ExportDatei.h"
#include "core/exchange/ExportIntern.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/Einstellungen.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/Rtf.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>

#include <array>
#include <deque>
#include <future>
#include <memory>
#include <optional>

namespace Export {

namespace {

enum Bereich { Modell = 1, Historie = 2, Ersatz = 3, Funktionen = 4, Leben = 5, Zug = 6 };

// Every line end the program reads (CR, LF, CR LF) becomes a line break: a carriage return
// written as a reference shows as a blank in a browser.
QString x(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), '\n');
    return StringUtils::ConvertToXML(t);
}

// A text inside a quoted attribute: the markup characters and both quotes as references.
QString attribut(const QString &text)
{
    QString out = ExportIntern::NurKlammern(text);
    out.replace(QLatin1Char('"'), QLatin1String("&#34;"));
    out.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return out;
}

QString link(const QString &ziel, const QString &text)
{
    return QLatin1String("<A href=\"") + attribut(ziel) + QLatin1String("\">") + text
        + QLatin1String("</A>");
}

// A file name: page-name text, record ID, what follows the ID, extension. Empty when the ID
// or the page name could lead out of the folder (the ID is logged).
QString dateiName(const QString &seite, const QString &id, const QString &nach, const char *endung)
{
    if (!ExportIntern::SichereID(id) || seite.contains(QLatin1Char('/'))
        || seite.contains(QLatin1Char('\\'))) {
        Debug::SchreibeDebug(QStringLiteral("ExportiereHTML: no file for \"%1\"").arg(id));
        return QString();
    }
    return seite + id + nach + QLatin1String(endung);
}

QString hex2(int wert)
{
    return QString::number(wert, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

Voreinstellungen *vorEin()
{
    return GlobaleDaten::VorEin;
}

// How a model field's cell shows its column.
enum class Zelle {
    Text,
    Vorgabe,
    Kategorie,
    Datum,
    Betrag,
    Jahr,
    Double,
    Anzahl,
    Flag,
    Bild,
    Notiz
};

struct Etikett
{
    const char *name; // FeldDeutsch
    const char *spalte;
    Zelle art;
};

// clang-format off
const Etikett etiketten[] = {
    {"Adresse (Digital)", "DigitalAdresse", Zelle::Text}, {"Antrieb", "Antrieb", Zelle::Text},
    {"Artikelnummer", "ArtikelNummer", Zelle::Text}, {"Aufschrift", "Aufschrift", Zelle::Text},
    {"Bauart", "Bauart", Zelle::Text}, {"Baureihe", "Baureihe", Zelle::Text},
    {"Betriebsnummer", "BetriebsNr", Zelle::Text}, {"Gattung", "Gattung", Zelle::Text},
    {"Getriebe", "Getriebe", Zelle::Text}, {"Lieferantennr.", "LieferNr", Zelle::Text},
    {"Maschine", "Motor", Zelle::Text}, {"Sammlungsnummer", "SammlungsNummer", Zelle::Text},
    {"Seriennummer", "SerienNummer", Zelle::Text}, {"Text (Modell)", "Textfeld", Zelle::Text},
    {"Text (Original)", "OrgText", Zelle::Text},
    {"Achsfolge", "Achsfolge", Zelle::Vorgabe}, {"Anschluss", "Anschluss", Zelle::Vorgabe},
    {"Beleuchtung", "BeleuchtArt", Zelle::Vorgabe}, {"Bewertung", "Bewertung", Zelle::Vorgabe},
    {"Decoder", "Decoder", Zelle::Vorgabe}, {"Epoche", "Epoche", Zelle::Vorgabe},
    {"Gesellschaft", "Gesellschaft", Zelle::Vorgabe},
    {"Gleissystem", "Gleissystem", Zelle::Vorgabe}, {"Händler", "Haendler", Zelle::Vorgabe},
    {"Hersteller", "Hersteller", Zelle::Vorgabe}, {"Kupplung", "KupplungsArt", Zelle::Vorgabe},
    {"Lackierung", "Lackierung", Zelle::Vorgabe}, {"Ladegut", "LadeGut", Zelle::Vorgabe},
    {"Lieferant", "Lieferant", Zelle::Vorgabe}, {"Maßstab", "Massstab", Zelle::Vorgabe},
    {"Mindestradius", "Mindestradius", Zelle::Vorgabe}, {"Motor", "MotorTyp", Zelle::Vorgabe},
    {"Ort", "Ort", Zelle::Vorgabe}, {"Pantograph", "Pantograph", Zelle::Vorgabe},
    {"Protokoll", "Protokoll", Zelle::Vorgabe},
    {"Schnittstelle", "DigitalSchnittstelle", Zelle::Vorgabe},
    {"Stromsystem", "Stromsystem", Zelle::Vorgabe}, {"Tender", "Tender", Zelle::Vorgabe},
    {"Kategorie 1", "Kategorie1", Zelle::Kategorie},
    {"Kategorie 2", "Kategorie2", Zelle::Kategorie},
    {"Kategorie 3", "Kategorie3", Zelle::Kategorie},
    {"Kategorie 4", "Kategorie4", Zelle::Kategorie},
    {"Kategorie 5", "Kategorie5", Zelle::Kategorie},
    {"Abnahme", "Abnahme", Zelle::Datum}, {"Ausmusterung", "Ausmusterung", Zelle::Datum},
    {"Kaufdatum", "KaufDatum", Zelle::Datum}, {"Verkaufsdatum", "VerkaufsDatum", Zelle::Datum},
    {"Verschrottung", "Verschrottung", Zelle::Datum}, {"Z-Stellung", "ZStellung", Zelle::Datum},
    {"Aktueller Wert", "AktuellerWert", Zelle::Betrag},
    {"Katalogpreis", "KatalogPreis", Zelle::Betrag}, {"Kaufpreis", "KaufPreis", Zelle::Betrag},
    {"Verkaufspreis", "VerkaufsPreis", Zelle::Betrag},
    {"Baujahr", "Baujahr", Zelle::Jahr}, {"Erstes Baujahr", "ErstBaujahr", Zelle::Jahr},
    {"Erstes Produktionsjahr", "ErstProduktJahr", Zelle::Jahr},
    {"Letztes Baujahr", "LetztBaujahr", Zelle::Jahr},
    {"Letztes Produktionsjahr", "LetztProduktJahr", Zelle::Jahr},
    {"Anzugskraft", "Anzug", Zelle::Double},
    {"Geschwindigkeit 1", "Geschwindigkeit1", Zelle::Double},
    {"Geschwindigkeit 2", "Geschwindigkeit2", Zelle::Double},
    {"Geschwindigkeit 3", "Geschwindigkeit3", Zelle::Double},
    {"Gewicht (Modell)", "ModellGewicht", Zelle::Double},
    {"Gewicht (Original)", "Gewicht", Zelle::Double}, {"Länge", "Laenge", Zelle::Double},
    {"Leistung", "Leistung", Zelle::Double}, {"LüP", "LueP", Zelle::Double},
    {"Angetriebene Achsen", "AngAchsen", Zelle::Anzahl}, {"Anzahl", "Anzahl", Zelle::Anzahl},
    {"Haftreifen", "Haftreifen", Zelle::Anzahl}, {"Schwungmasse", "Schwungmasse", Zelle::Anzahl},
    {"Gesupert", "Gesupert", Zelle::Flag},
    {"Originalverpackung", "OriginalVerpackung", Zelle::Flag},
    {"Rauchgenerator", "Rauchgenerator", Zelle::Flag},
    {"Sondermodell", "Sondermodell", Zelle::Flag}, {"Sound", "Sound", Zelle::Flag},
    {"Bild 1", "1", Zelle::Bild}, {"Bild 2", "2", Zelle::Bild}, {"Bild 3", "3", Zelle::Bild},
    {"Bild 4", "4", Zelle::Bild}, {"Notiz", "", Zelle::Notiz},
};
// clang-format on

const Etikett *findeEtikett(const QString &name)
{
    static const QHash<QString, const Etikett *> alle = [] {
        QHash<QString, const Etikett *> h;
        for (const Etikett &e : etiketten)
            h.insert(QString::fromUtf8(e.name), &e);
        return h;
    }();
    return alle.value(name, nullptr);
}

QString rechts(const QString &text)
{
    return QLatin1String("<DIV align=right>") + x(text) + QLatin1String("</DIV>");
}

// A page held until the pictures it links are made: pieces of text, each followed by the
// place of a picture's link (an index into its model's pictures) or by nothing.
class Puffer
{
public:
    explicit Puffer(QString name = QString())
        : m_name(std::move(name))
    {
    }
    void Schreibe(const QString &text) { m_teile.back().text += text; }
    void Schreibe(QLatin1String text) { m_teile.back().text += text; }
    void Zeile(const QString &text)
    {
        Schreibe(text);
        m_teile.back().text += QLatin1Char('\n');
    }
    void Bild(size_t nummer)
    {
        m_teile.back().bild = nummer;
        m_teile.emplace_back();
    }
    const QString &Name() const { return m_name; }
    // The text with the links of the pictures in their places.
    void Uebertrage(ExportDatei &d, const std::vector<QString> &links) const
    {
        for (const Teil &t : m_teile) {
            d.Schreibe(t.text);
            if (t.bild)
                d.Schreibe(links.at(*t.bild));
        }
    }

private:
    struct Teil
    {
        QString text;
        std::optional<size_t> bild;
    };
    QString m_name;
    std::vector<Teil> m_teile {1};
};

using Seite = Puffer *;

// The two files of a picture as the writers make them, made on a worker.
struct BildDateien
{
    ExportIntern::BildErgebnis gross = ExportIntern::BildErgebnis::Unbrauchbar;
    ExportIntern::BildErgebnis klein = ExportIntern::BildErgebnis::Unbrauchbar;
    QByteArray grossDaten;
    QByteArray kleinDaten;
    bool ungelesen = false; // a worker could not read it; the main thread reads it then
};

BildDateien macheBild(const ExportIntern::BildQuelle &quelle, int hoehe)
{
    BildDateien b;
    b.gross = ExportIntern::JPEGDaten(quelle, b.grossDaten);
    if (b.gross == ExportIntern::BildErgebnis::Geschrieben)
        b.klein = ExportIntern::VorschauDaten(quelle, hoehe, b.kleinDaten);
    return b;
}

// The rows of one model, and for spare parts of one of its history entries, in a stream read
// ahead for many models (column ListenPlatz); rows it leaves unread are passed over when it goes.
class Abschnitt
{
public:
    Abschnitt(gb::RowSet &rs, int platz, const QString &historie = QString())
        : m_rs(rs)
        , m_platz(platz)
        , m_historie(historie)
    {
        while (!m_rs.AfterLastRow() && platzHier() < m_platz)
            m_rs.MoveNext();
    }
    ~Abschnitt()
    {
        while (!Ende())
            m_rs.MoveNext();
    }
    Abschnitt(const Abschnitt &) = delete;
    Abschnitt &operator=(const Abschnitt &) = delete;

    bool Ende() const
    {
        return m_rs.AfterLastRow() || platzHier() != m_platz
            || (!m_historie.isNull() && m_rs.Text(QStringLiteral("HistorieID")) != m_historie);
    }

private:
    qint64 platzHier() const { return m_rs.Integer(QStringLiteral("ListenPlatz")); }

    gb::RowSet &m_rs;
    int m_platz;
    QString m_historie;
};

// An area's rows: of one model (of one history entry for spare parts), and of many models read
// ahead.
struct BereichLesen
{
    int bereich;
    gb::RowSet (*einer)(const QString &);
    gb::RowSet (*viele)(const QStringList &);
};
const BereichLesen bereichLesen[] = {
    {Historie, DBInterface::DBSelHistorieModellIDDatum, DBInterface::DBSelHistorieModelle},
    {Ersatz, DBInterface::DBSelErsatzteileHistorieID, DBInterface::DBSelErsatzteileModelle},
    {Funktionen, DBInterface::DBSelFunktionenModellIDFunktion, DBInterface::DBSelFunktionenModelle},
    {Leben, DBInterface::DBSelLebenModellIDVonBis, DBInterface::DBSelLebenModelle},
    {Zug, DBInterface::DBSelZugbildungModellID, DBInterface::DBSelZugbildungModelle},
};

// A model whose pages wait for its pictures.
struct Wartend
{
    struct Bild
    {
        QString gross;
        QString klein;
        std::future<BildDateien> dateien;
        QString modell; // read by a worker: the model and the group, should it fail
        QString gruppe;
    };
    Puffer zeile; // its row of the index page
    std::vector<std::unique_ptr<Puffer>> seiten;
    std::vector<Bild> bilder;
};

class Schreiber
{
public:
    // faeden: the threads that make pictures (0: one a core; 1: none beside this one).
    Schreiber(const QString &indexPfad, int faeden)
        : m_ordner(QFileInfo(indexPfad).absolutePath())
        , m_index(QFileInfo(indexPfad).fileName())
        , m_felder(ErstelleFeldNamen())
        , m_vorgaben(Hilfsroutinen::AlleVorgaben())
        , m_kategorien(Hilfsroutinen::AlleKategorien())
    {
        qint64 h = vorEin() ? vorEin()->GetHTMLVorschauHoehe() : 10;
        // A height below 1 has no preview size; the default takes its place.
        m_vorschau = h < 1 || h > 10000 ? 10 : int(h);
        // Read once: on a server every read of a setting is a round trip, and a date cell
        // would read it for each model.
        m_datumFormat = Einstellungen::DatumFormat();
        m_fuss = StringUtils::ErsetzeText(ResUntertitel(),
                                          StringUtils::Date2Text(Hilfsroutinen::GetDatumHeute()));
        const int n = faeden > 0 ? faeden : std::max(1, QThread::idealThreadCount());
        if (n > 1) {
            // On a local file the workers read a model's pictures themselves: the bytes of a
            // photograph kept as PNG and JPEG take longer to read than to make its files.
            const gb::DatenbankPtr db = GlobaleDaten::Datenbank;
            m_faeden = std::make_unique<Lesefaeden>(
                db && !db->IstPostgreSQL() ? db->Pfad() : QString(), n);
        }
        // On a server the models' rows and pictures come many at a time: one model at a
        // time, the round trips took half of an export.
        m_voraus = GlobaleDaten::Datenbank && GlobaleDaten::Datenbank->IstPostgreSQL();
        for (const QString &name : m_felder.namen[Modell]) {
            if (const Etikett *e = findeEtikett(name); e && e->art == Zelle::Bild)
                m_bildGruppen << QLatin1String("Bild") + QLatin1String(e->spalte);
        }
        // Enough pictures ahead that no worker waits for the main thread and the main thread
        // seldom for the oldest picture: fewer let the main thread wait a third of an export.
        // Each holds its files' bytes (or its stored bytes, read here) until they are written.
        m_grenze = size_t(8 * n);
    }

    ~Schreiber()
    {
        // The workers finish what they hold before the pages' buffers go.
        m_faeden.reset();
    }

    bool Fehler() const { return m_fehler; }

    void Kopf(Puffer &d) const
    {
        const QString name = x(StringUtils::GetProgName());
        d.Zeile(QStringLiteral("<HTML>"));
        d.Zeile(QStringLiteral("<HEAD>"));
        d.Zeile(QLatin1String("<META NAME=\"generator\" CONTENT=\"Created by ") + name
                + QLatin1String("\">"));
        d.Zeile(QLatin1String("<TITLE>") + name + QLatin1String("</TITLE>"));
        d.Zeile(QStringLiteral("</HEAD>"));
    }

    void Fuss(Puffer &d) const
    {
        d.Zeile(QStringLiteral("<br>"));
        d.Zeile(QLatin1String("<b>") + x(m_fuss) + QLatin1String("</b>"));
        d.Zeile(QStringLiteral("</HTML>"));
    }

    static void Ueberschrift(Puffer &d, const QString &text)
    {
        d.Zeile(QLatin1String("<h1><DIV align=center>") + x(text) + QLatin1String("</DIV></h1>"));
    }

    void IndexAnfang(ExportDatei &index) const
    {
        Puffer d;
        Kopf(d);
        Ueberschrift(d, vorEin() ? vorEin()->GetHTMLUebersicht() : QStringLiteral("Overview"));
        d.Zeile(QStringLiteral("<TABLE border=0>"));
        d.Schreibe(QLatin1String("<TR>"));
        for (const QString &t : m_felder.ausgabe[Modell])
            d.Schreibe(titelZelle(EntferneBereich(StringUtils::KategorienNamenErsetzung(t))));
        for (const auto &[bereich, titel] : bereichsTitel()) {
            if (!m_felder.ausgabe[size_t(bereich)].isEmpty())
                d.Schreibe(titelZelle(titel));
        }
        d.Schreibe(QLatin1String("</TR>"));
        d.Uebertrage(index, {});
    }

    void IndexEnde(ExportDatei &index) const
    {
        Puffer d;
        d.Zeile(QStringLiteral("</TABLE>"));
        Fuss(d);
        d.Uebertrage(index, {});
    }

    // On a server, reads ahead what the models from row r of the list on need, before the row
    // of the first of them is asked for.
    void Voraus(const ListenTabelle &zeilen, int r)
    {
        constexpr int Anzahl = 32;
        if (!m_voraus || r % Anzahl != 0)
            return;
        QStringList ids;
        for (int i = r; i < std::min(r + Anzahl, zeilen.ZeilenAnzahl()); ++i)
            ids << zeilen.ID(i);
        m_platz = 0;
        m_objekte = DBInterface::DBSelBildObjekte(ids, m_bildGruppen);
        m_zeilen = DBInterface::DBSelModelleIDs(ids);
        for (const BereichLesen &l : bereichLesen) {
            // Spare parts have a page where their history entries have one.
            const size_t seite = size_t(l.bereich == Ersatz ? Historie : l.bereich);
            if (!m_felder.ausgabe[seite].isEmpty() && !m_felder.namen[size_t(l.bereich)].isEmpty())
                m_bereiche[size_t(l.bereich)] = l.viele(ids);
        }
    }

    // The row of a model and its pages; written once its pictures are made, in the order of
    // the models.
    void ModellZeile(ExportDatei &index, const QString &id, int position)
    {
        gb::RowSet eigene;
        gb::RowSet &rs = m_voraus ? m_zeilen : eigene;
        std::optional<Abschnitt> abschnitt;
        if (m_voraus)
            abschnitt.emplace(rs, ++m_platz);
        else
            eigene = liestSelbst() ? m_ohneBilder.Lies(id) : DBInterface::DBSelModellID(id);
        // A model read ahead that is gone has no row there.
        if (abschnitt ? abschnitt->Ende() : rs.AfterLastRow())
            return;
        m_modelle.emplace_back();
        m_aktuell = &m_modelle.back();
        Puffer &d = m_aktuell->zeile;
        d.Zeile(position % 2 == 0 ? QStringLiteral("<TR bgColor=#eeeeee >")
                                  : QStringLiteral("<TR>"));
        for (const QString &name : m_felder.namen[Modell]) {
            d.Schreibe(QLatin1String("<TD>"));
            if (const Etikett *e = findeEtikett(name))
                d.Schreibe(zelle(d, rs, *e, id));
            d.Zeile(QStringLiteral("</TD>"));
            if (m_fehler)
                return;
        }
        abschnitt.reset();
        eigene.Close();
        liesBilder(id);
        detail(d, Historie, id);
        detail(d, Funktionen, id);
        detail(d, Leben, id);
        detail(d, Zug, id);
        d.Zeile(QStringLiteral("</TR>"));
        m_aktuell = nullptr;
        // The oldest models go out as soon as their pictures are made, and at the latest
        // when too many pictures or models wait.
        while (
            !m_modelle.empty() && !m_fehler
            && (fertig(m_modelle.front()) || m_offen > m_grenze || m_modelle.size() > 4 * m_grenze))
            schreibeAeltestes(index);
    }

    // Writes every model still waiting.
    void Rest(ExportDatei &index)
    {
        while (!m_modelle.empty() && !m_fehler)
            schreibeAeltestes(index);
    }

private:
    static QString titelZelle(const QString &text)
    {
        return QLatin1String("<TD><B>") + x(text) + QLatin1String("</B></TD>");
    }

    static std::vector<std::pair<int, QString>> bereichsTitel()
    {
        Voreinstellungen *v = vorEin();
        return {{Historie, v ? v->GetHTMLHistorie() : QStringLiteral("History")},
                {Funktionen, v ? v->GetHTMLFunktionen() : QStringLiteral("Functions")},
                {Leben, v ? v->GetHTMLLeben() : QStringLiteral("Life cycle")},
                {Zug, v ? v->GetHTMLZugbildung() : QStringLiteral("Marshaling")}};
    }

    Seite neueSeite(const QString &name)
    {
        m_aktuell->seiten.push_back(std::make_unique<Puffer>(name));
        return m_aktuell->seiten.back().get();
    }

    static bool fertig(const Wartend &m)
    {
        for (const Wartend::Bild &b : m.bilder)
            if (b.dateien.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return false;
        return true;
    }

    // The files of the oldest model's pictures, then its pages, then its row of the index.
    void schreibeAeltestes(ExportDatei &index)
    {
        Wartend m = std::move(m_modelle.front());
        m_modelle.pop_front();
        m_offen -= m.bilder.size();
        std::vector<QString> links;
        for (Wartend::Bild &b : m.bilder)
            links.push_back(schreibeBild(b));
        for (const std::unique_ptr<Puffer> &seite : m.seiten) {
            if (m_fehler)
                return;
            ExportDatei d(m_ordner + QLatin1Char('/') + seite->Name(), Sichern::AmEnde);
            if (!d.Oeffne()) {
                m_fehler = true;
                return;
            }
            seite->Uebertrage(d, links);
            if (!d.Fertig())
                m_fehler = true;
        }
        if (!m_fehler)
            m.zeile.Uebertrage(index, links);
    }

    QString schreibeBild(Wartend::Bild &b)
    {
        using E = ExportIntern::BildErgebnis;
        BildDateien d = b.dateien.get();
        if (d.ungelesen) {
            // Read here as without workers.
            gb::RowSet rs = DBInterface::DBSelModellID(b.modell);
            d = rs.AfterLastRow()
                ? BildDateien()
                : macheBild(ExportIntern::LeseBild(rs, b.gruppe, false), m_vorschau);
        }
        if (d.gross == E::Fehler)
            m_fehler = true;
        if (d.gross != E::Geschrieben || m_fehler)
            return QString();
        if (ExportIntern::SchreibeDaten(d.grossDaten, m_ordner + QLatin1Char('/') + b.gross,
                                        Sichern::AmEnde)
            == E::Fehler) {
            m_fehler = true;
            return QString();
        }
        if (d.klein == E::Fehler)
            m_fehler = true;
        if (d.klein != E::Geschrieben || m_fehler)
            return QString();
        if (ExportIntern::SchreibeDaten(d.kleinDaten, m_ordner + QLatin1Char('/') + b.klein,
                                        Sichern::AmEnde)
            == E::Fehler) {
            m_fehler = true;
            return QString();
        }
        return link(b.gross,
                    QLatin1String("<IMG src=\"") + attribut(b.klein)
                        + QLatin1String("\" border=0>"));
    }

    void zurueck(Puffer &d, const QString &ziel) const
    {
        d.Schreibe(link(ziel, x(Resourcen::ResZurueck())));
    }

    QString zelle(Puffer &d, const gb::RowSet &rs, const Etikett &e, const QString &id)
    {
        const QString spalte = QString::fromLatin1(e.spalte);
        switch (e.art) {
        case Zelle::Text:
            return x(rs.Text(spalte));
        case Zelle::Vorgabe:
            return x(m_vorgaben.value(rs.Text(spalte)));
        case Zelle::Kategorie:
            return x(m_kategorien.value(rs.Text(spalte)));
        case Zelle::Datum:
            return x(ExportIntern::DatumText(rs, spalte, m_datumFormat));
        case Zelle::Betrag:
            return rechts(StringUtils::Betrag2Text(rs.Integer(spalte), false, true));
        case Zelle::Jahr:
            return rechts(StringUtils::Jahr2Text(rs.Integer(spalte)));
        case Zelle::Double:
            return rechts(StringUtils::Double2Text(rs.Double(spalte), false));
        case Zelle::Anzahl: {
            const qint64 n = rs.Integer(spalte);
            return n == 0 ? QString() : rechts(StringUtils::Integer2Text(n, false));
        }
        case Zelle::Flag:
            return rs.Boolean(spalte) ? QLatin1String("<DIV align=center>") + x(QStringLiteral("X"))
                    + QLatin1String("</DIV>")
                                      : QString();
        case Zelle::Bild:
            if (liestSelbst()) {
                if (auto v = platz(d, QString(), id, spalte)) {
                    m_aktuell->bilder.back().modell = id;
                    m_aktuell->bilder.back().gruppe = QLatin1String("Bild") + spalte;
                    m_lesen.emplace_back(m_aktuell->bilder.back().gruppe, std::move(v));
                }
                return QString();
            }
            return bild(
                d, QString(), id, spalte,
                ExportIntern::LeseBild(rs, QLatin1String("Bild") + spalte, false, m_objekte));
        case Zelle::Notiz:
            return notiz(id, rs.Text(QStringLiteral("NotizPlain")),
                         rs.Text(QStringLiteral("NotizStyled")));
        }
        return QString();
    }

    // The full-size picture and its preview beside the pages, made on a worker; the linked
    // preview takes its place in the page once they are written. Returns no text.
    QString bild(Puffer &d, const QString &vor, const QString &id, const QString &nach,
                 ExportIntern::BildQuelle quelle)
    {
        if (quelle.Leer())
            return QString();
        if (auto v = platz(d, vor, id, nach))
            starte([v, quelle = std::move(quelle), hoehe = m_vorschau] {
                v->set_value(macheBild(quelle, hoehe));
            });
        return QString();
    }

    // A picture's place in the page and its files' names; null when its names cannot be made.
    std::shared_ptr<std::promise<BildDateien>> platz(Puffer &d, const QString &vor,
                                                     const QString &id, const QString &nach)
    {
        Wartend::Bild b;
        b.gross = dateiName(BildSeite() + vor, id, nach, ".jpg");
        b.klein = dateiName(VorschauSeite() + vor, id, nach, ".jpg");
        if (b.gross.isEmpty() || b.klein.isEmpty())
            return nullptr;
        auto versprechen = std::make_shared<std::promise<BildDateien>>();
        b.dateien = versprechen->get_future();
        d.Bild(m_aktuell->bilder.size());
        m_aktuell->bilder.push_back(std::move(b));
        ++m_offen;
        return versprechen;
    }

    bool liestSelbst() const { return m_faeden && m_faeden->MitDatei(); }

    void starte(std::function<void()> mache)
    {
        if (m_faeden)
            m_faeden->Stelle([mache = std::move(mache)](gb::Datenbank *) { mache(); });
        else
            mache();
    }

    // The model's pictures placed by its cells, read and made on one worker in one pass over
    // the row.
    void liesBilder(const QString &id)
    {
        if (m_lesen.empty())
            return;
        m_faeden->Stelle([lesen = std::move(m_lesen), id, hoehe = m_vorschau](gb::Datenbank *db) {
            QStringList gruppen;
            for (const auto &l : lesen)
                gruppen << l.first;
            std::vector<ExportIntern::BildQuelle> quellen;
            const bool gelesen = db && ExportIntern::LeseModellBilder(*db, id, gruppen, quellen);
            for (size_t i = 0; i < lesen.size(); ++i) {
                BildDateien b;
                if (gelesen)
                    b = macheBild(quellen.at(i), hoehe);
                else
                    b.ungelesen = true;
                lesen[i].second->set_value(std::move(b));
            }
        });
        m_lesen.clear();
    }

    QString notiz(const QString &id, const QString &plain, const QString &styled)
    {
        if (plain.isEmpty() && styled.isEmpty())
            return QString();
        const QString name = dateiName(NotizSeite(), id, QString(), ".html");
        if (name.isEmpty())
            return QString();
        Seite d = neueSeite(name);
        if (!d)
            return QString();
        Kopf(*d);
        Ueberschrift(*d, vorEin() ? vorEin()->GetHTMLNotiz() : QStringLiteral("Notice"));
        d->Schreibe(HTMLStyled(plain, styled));
        d->Schreibe(QLatin1String("<br><br>"));
        zurueck(*d, m_index);
        d->Schreibe(QLatin1String("<br>"));
        Fuss(*d);
        return m_fehler ? QString() : link(name, ResDetail());
    }

    // The values of a detail page's row, by the German title of the field.
    QString wert(Puffer &d, int bereich, const QString &name, const gb::RowSet &rs,
                 const QString &id, int zeile)
    {
        const auto text = [&](const char *s) { return x(rs.Text(QString::fromLatin1(s))); };
        const auto vorgabe
            = [&](const char *s) { return x(m_vorgaben.value(rs.Text(QString::fromLatin1(s)))); };
        const auto datum = [&](const char *s) {
            return x(ExportIntern::DatumText(rs, QString::fromLatin1(s), m_datumFormat));
        };
        const auto ist = [&](const char *s) { return name == QString::fromUtf8(s); };
        switch (bereich) {
        case Ersatz:
            if (ist("Art (Ersatzteil)"))
                return vorgabe("Art");
            if (ist("Hersteller (Ersatzteil)"))
                return vorgabe("Hersteller");
            if (ist("Artikelnummer (Ersatzteil)"))
                return text("ArtikelNummer");
            if (ist("Anzahl (Ersatzteil)"))
                return x(
                    StringUtils::Double2Text(double(rs.Integer(QStringLiteral("Anzahl"))), false));
            if (ist("Preis (Ersatzteil)"))
                return x(
                    StringUtils::Betrag2Text(rs.Integer(QStringLiteral("Preis")), false, true));
            if (ist("Text (Ersatzteil)"))
                return text("Textfeld");
            break;
        case Historie:
            if (ist("Aktion (Historie)"))
                return vorgabe("Aktion");
            if (ist("Datum (Historie)"))
                return datum("Datum");
            if (ist("Titel (Historie)"))
                return text("Titel");
            if (ist("Text (Historie)"))
                return text("Textfeld");
            break;
        case Funktionen:
            if (ist("Funktion (Funktion)"))
                return vorgabe("Funktion");
            if (ist("Nummer (Funktion)"))
                return text("Nummer");
            if (ist("Wert (Funktion)"))
                return text("Wert");
            if (ist("Text (Funktion)"))
                return text("Textfeld");
            break;
        case Leben:
            if (ist("Dienststelle (Lebenslauf)"))
                return text("Dienststelle");
            if (ist("Von (Lebenslauf)"))
                return datum("VonDatum");
            if (ist("Bis (Lebenslauf)"))
                return datum("BisDatum");
            if (ist("Lackierung (Lebenslauf)"))
                return vorgabe("Lackierung");
            if (ist("Bild (Lebenslauf)"))
                return bild(d, LebenSeite(), id, QString::number(zeile),
                            ExportIntern::LeseBild(rs, QStringLiteral("Bild"), false));
            if (ist("Einsatz (Lebenslauf)"))
                return text("Einsatz");
            if (ist("Umbauten (Lebenslauf)"))
                return text("Umbauten");
            if (ist("Text (Lebenslauf)"))
                return text("Textfeld");
            break;
        case Zug:
            if (ist("Zug (Zugbildung)"))
                return vorgabe("Zug");
            if (ist("Wagen Nr. (Zugbildung)"))
                return text("WagenNr");
            if (ist("Titel (Zugbildung)"))
                return text("Titel");
            if (ist("Text (Zugbildung)"))
                return text("Textfeld");
            break;
        }
        return QString();
    }

    // The cell of an area in the linking page and, when it has rows, the area's page.
    void detail(Puffer &aussen, int bereich, const QString &id,
                const QString &zurueckZu = QString())
    {
        if (m_fehler)
            return;
        const QStringList &titel = m_felder.ausgabe[size_t(bereich)];
        const QStringList &namen = m_felder.namen[size_t(bereich)];
        if (bereich != Ersatz && titel.isEmpty())
            return;
        aussen.Schreibe(QLatin1String("<TD>"));
        gb::RowSet eigene;
        gb::RowSet &rs = m_voraus ? m_bereiche[size_t(bereich)] : eigene;
        std::optional<Abschnitt> abschnitt;
        if (m_voraus)
            abschnitt.emplace(rs, m_platz, bereich == Ersatz ? id : QString());
        else {
            for (const BereichLesen &l : bereichLesen) {
                if (l.bereich == bereich)
                    rs = l.einer(id);
            }
        }
        const auto ende = [&] { return abschnitt ? abschnitt->Ende() : rs.AfterLastRow(); };
        QString seite;
        QString ueberschrift;
        Voreinstellungen *v = vorEin();
        switch (bereich) {
        case Historie:
            seite = HistorieSeite();
            ueberschrift = v ? v->GetHTMLHistorie() : QString();
            break;
        case Ersatz:
            seite = ErsatzSeite();
            ueberschrift = v ? v->GetHTMLErsatz() : QString();
            break;
        case Funktionen:
            seite = FunktionenSeite();
            ueberschrift = v ? v->GetHTMLFunktionen() : QString();
            break;
        case Leben:
            seite = LebenSeite();
            ueberschrift = v ? v->GetHTMLLeben() : QString();
            break;
        default:
            seite = ZugbildungSeite();
            ueberschrift = v ? v->GetHTMLZugbildung() : QString();
            break;
        }
        const QString name = dateiName(seite, id, QString(), ".html");
        if (ende() || namen.isEmpty() || name.isEmpty()) {
            aussen.Schreibe(QLatin1String("</TD>"));
            return;
        }
        Seite d = neueSeite(name);
        if (!d)
            return;
        Kopf(*d);
        Ueberschrift(*d, ueberschrift);
        d->Zeile(QStringLiteral("<TABLE border=0>"));
        d->Schreibe(QLatin1String("<TR>"));
        for (const QString &t : titel)
            d->Schreibe(titelZelle(EntferneBereich(t)));
        if (bereich == Historie && !m_felder.ausgabe[Ersatz].isEmpty())
            d->Schreibe(titelZelle(v ? v->GetHTMLErsatz() : QString()));
        d->Schreibe(QLatin1String("</TR>"));
        for (int zeile = 0; !ende() && !m_fehler; rs.MoveNext(), ++zeile) {
            d->Schreibe(QLatin1String("<TR"));
            if (zeile % 2 == 0)
                d->Schreibe(QLatin1String(" bgColor=#eeeeee "));
            d->Zeile(QStringLiteral(">"));
            for (const QString &n : namen) {
                d->Schreibe(QLatin1String("<TD>"));
                d->Schreibe(wert(*d, bereich, n, rs, id, zeile));
                d->Schreibe(QLatin1String("</TD>"));
            }
            if (bereich == Historie)
                detail(*d, Ersatz, rs.Text(QStringLiteral("ID")), name);
            d->Schreibe(QLatin1String("</TR>"));
        }
        abschnitt.reset();
        eigene.Close();
        d->Zeile(QStringLiteral("</TABLE>"));
        d->Schreibe(QLatin1String("<br>"));
        zurueck(*d, bereich == Ersatz ? zurueckZu : m_index);
        d->Schreibe(QLatin1String("<br>"));
        Fuss(*d);
        if (m_fehler)
            return;
        aussen.Schreibe(link(name, ResDetail()));
        aussen.Schreibe(QLatin1String("</TD>"));
    }

    QString m_ordner;
    QString m_index;
    FeldListen m_felder;
    QHash<QString, QString> m_vorgaben;
    QHash<QString, QString> m_kategorien;
    int m_vorschau = 10;
    qint64 m_datumFormat = 0;
    QString m_fuss;
    bool m_fehler = false;
    std::unique_ptr<Lesefaeden> m_faeden; // make pictures; on a local file they read them too
    DBInterface::ModellOhneBilder m_ohneBilder;
    bool m_voraus = false; // rows and pictures read ahead
    QStringList m_bildGruppen;
    gb::RowSet m_zeilen;
    std::array<gb::RowSet, 7> m_bereiche; // the entries' rows by area
    QHash<qint64, QByteArray> m_objekte;
    int m_platz = 0; // the model's place among those read ahead
    std::vector<std::pair<QString, std::shared_ptr<std::promise<BildDateien>>>> m_lesen;
    std::deque<Wartend> m_modelle; // made and not yet written, oldest first
    Wartend *m_aktuell = nullptr; // the model being made
    size_t m_offen = 0; // pictures of the models waiting
    size_t m_grenze = 2;
};

} // namespace

bool SchreibeHTML(const QString &indexPfad, const ListenTabelle &zeilen,
                  const std::function<void()> &schritt, int faeden)
{
    ExportDatei index(indexPfad);
    if (!index.Oeffne())
        return false;
    // One read transaction: every model as of one moment, and the file is not locked and
    // released again for every statement.
    gb::Transaktion lesen(GlobaleDaten::DB());
    // Read ahead many at a time, a model's entries must be those of its row.
    Dialekt::EinStand(GlobaleDaten::DB());
    Schreiber s(indexPfad, faeden);
    s.IndexAnfang(index);
    for (int r = 0; r < zeilen.ZeilenAnzahl(); ++r) {
        s.Voraus(zeilen, r);
        s.ModellZeile(index, zeilen.ID(r), zeilen.Position(r));
        if (s.Fehler() || !index.Ok())
            return false;
        if (schritt)
            schritt();
    }
    s.Rest(index);
    if (s.Fehler() || !index.Ok())
        return false;
    s.IndexEnde(index);
    // The pages and pictures reach the disk in one flush, before the index page that links
    // them takes its name.
    if (!SichereOrdner(QFileInfo(indexPfad).absolutePath()))
        return false;
    return index.Fertig();
}

void ExportiereHTML(const ListenQuelle &liste, bool ganzeListe)
{
    ListenTabelle zeilen;
    if (NimmZeilen(liste, ganzeListe, zeilen) == ListenQuellen::Keine)
        return;
    const FileTypes::FileType *typ = FileTypes::HTMLDatei();
    const QString pfad
        = Hooks::SaveFile(QString(), QString(), ResInhaltsSeite(), typ ? typ->Filter() : QString());
    if (pfad.isEmpty() || QFileInfo(pfad).absolutePath().isEmpty())
        return;
    if (!ExportIntern::OrdnerBeschreibbar(pfad)) {
        Hooks::Message(Resourcen::ResSchreibschutztOrdner());
        return;
    }
    bool ok;
    {
        Fortschritt::Sichtbar fenster;
        Fortschritt::Anzeige &f = Fortschritt::Fortschritt();
        f.SetzeStart(Resourcen::ResExportiere(), 0);
        f.SetzeRefreshRate(1);
        ok = SchreibeHTML(pfad, zeilen, [&f] { f.Bewege(); });
    }
    if (!ok)
        Hooks::Message(Resourcen::ResSchreibschutztOrdner());
}

FeldListen ErstelleFeldNamen()
{
    FeldListen f;
    const bool deutsch = GlobaleDaten::Variante() == QLatin1String("Deutsch");
    gb::RowSet rs = DBInterface::DBSelListenAusgabe();
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        if (!rs.Boolean(QStringLiteral("ExportHTML")))
            continue;
        const qint64 bereich = rs.Integer(QStringLiteral("Bereich"));
        if (bereich < 1 || bereich > 6) {
            Hooks::Message(QStringLiteral("Fehler"));
            continue;
        }
        const QString feldDeutsch = rs.Text(QStringLiteral("FeldDeutsch"));
        f.ausgabe[size_t(bereich)]
            << (deutsch ? feldDeutsch : rs.Text(QStringLiteral("FeldEnglisch")));
        f.namen[size_t(bereich)] << feldDeutsch;
    }
    return f;
}

QString EntferneBereich(const QString &titel)
{
    static const char *const bereiche[] = {
        " (Historie)",      " (History)",    " (Ersatzteil)", " (Spare Part)",
        " (Funktion)",      " (Function)",   " (Lebenslauf)", " (Life Cycle)",
        " (Asset history)", " (Zugbildung)", " (Marshaling)",
    };
    QString out = titel;
    for (const char *b : bereiche) {
        const QString teil = QString::fromLatin1(b);
        const qsizetype i = out.indexOf(teil);
        if (i >= 0)
            out.remove(i, teil.size());
    }
    return out;
}

int PointsToHTMLSize(int punkte)
{
    if (punkte <= 12)
        return 1;
    if (punkte <= 15)
        return 2;
    if (punkte <= 17)
        return 3;
    if (punkte <= 21)
        return 4;
    if (punkte <= 26)
        return 5;
    if (punkte <= 38)
        return 6;
    return 7;
}

QString HTMLStyled(const QString &plain, const QString &styled)
{
    if (styled.isEmpty())
        return x(plain);
    QTextDocument dokument;
    Rtf::Lese(StringUtils::KorrLinuxToRTF(styled), dokument);
    const double standard = dokument.defaultFont().pointSizeF();
    QString out;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        const bool letzter = !block.next().isValid();
        QTextBlock::iterator it = block.begin();
        if (it.atEnd() && !letzter) {
            out += x(QStringLiteral("\n"));
            continue;
        }
        for (; !it.atEnd(); ++it) {
            const QTextFragment teil = it.fragment();
            const QTextCharFormat f = teil.charFormat();
            QString text = teil.text();
            ++it;
            const bool ende = it.atEnd();
            --it;
            if (ende && !letzter)
                text += QLatin1Char('\n');
            const bool fett = f.fontWeight() >= QFont::Bold;
            const bool kursiv = f.fontItalic();
            const bool unter = f.fontUnderline();
            if (fett)
                out += QLatin1String("<B>");
            if (kursiv)
                out += QLatin1String("<I>");
            if (unter)
                out += QLatin1String("<U>");
            QString tag;
            const QStringList familien = f.fontFamilies().toStringList();
            const QString schrift = familien.isEmpty() ? QString() : familien.first();
            if (!schrift.isEmpty())
                tag += QLatin1String(" face='") + attribut(schrift) + QLatin1Char('\'');
            const double groesse = f.fontPointSize() > 0 ? f.fontPointSize() : standard;
            if (groesse != 12 && groesse != 13)
                tag += QStringLiteral(" size='%1'").arg(PointsToHTMLSize(int(groesse)));
            const QColor farbe = f.foreground().style() == Qt::NoBrush ? QColor(Qt::black)
                                                                       : f.foreground().color();
            if (farbe.red() != 0 || farbe.green() != 0 || farbe.blue() != 0)
                tag += QLatin1String(" color='#") + hex2(farbe.red()) + hex2(farbe.green())
                    + hex2(farbe.blue()) + QLatin1Char('\'');
            if (!tag.isEmpty())
                out += QLatin1String("<font") + tag + QLatin1Char('>');
            out += x(text);
            if (!tag.isEmpty())
                out += QLatin1String("</font>");
            if (fett)
                out += QLatin1String("</B>");
            if (kursiv)
                out += QLatin1String("</I>");
            if (unter)
                out += QLatin1String("</U>");
        }
    }
    return out;
}

QString ResInhaltsSeite()
{
    return QCoreApplication::translate("Export", "Index.html", "ResInhaltsSeite");
}

QString BildSeite()
{
    return QCoreApplication::translate("Export", "Picture", "BildSeite");
}

QString VorschauSeite()
{
    return QCoreApplication::translate("Export", "Preview", "VorschauSeite");
}

QString NotizSeite()
{
    return QCoreApplication::translate("Export", "Notice", "NotizSeite");
}

QString HistorieSeite()
{
    return QCoreApplication::translate("Export", "History", "HistorieSeite");
}

QString ErsatzSeite()
{
    return QCoreApplication::translate("Export", "Spare", "ErsatzSeite");
}

QString FunktionenSeite()
{
    return QCoreApplication::translate("Export", "Functions", "FunktionenSeite");
}

QString LebenSeite()
{
    return QCoreApplication::translate("Export", "Live", "LebenSeite");
}

QString ZugbildungSeite()
{
    return QCoreApplication::translate("Export", "Marshaling", "ZugbildungSeite");
}

QString ResDetail()
{
    return QCoreApplication::translate("Export", "Detail...", "ResDetail");
}

QString ResUntertitel()
{
    return QCoreApplication::translate("Export", "This list was created on ^1 with ^P.",
                                       "ResUntertitel");
}

} // namespace Export
