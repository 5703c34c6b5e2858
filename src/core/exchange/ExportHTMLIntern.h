#pragma once

// What the parts of the web pages' export share among themselves; only
// core/exchange/ExportHTML*.cpp include it. The public side is ExportHTML.h.

#include "core/exchange/ExportDatei.h"
#include "core/exchange/ExportHTML.h"
#include "core/exchange/ExportIntern.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/ListenSpalten.h"
#include "core/queries/DBInterface.h"
#include "core/rescue/SchreibschutzLuecken.h"
#include "framework/Werkstatt.h"

#include <QHash>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Voreinstellungen;

namespace Export::html {

enum Bereich { Modell = 1, Historie = 2, Ersatz = 3, Funktionen = 4, Leben = 5, Zug = 6 };

// ---- Markup (ExportHTMLMarkup.cpp)

// Every line end the program reads (CR, LF, CR LF) becomes a line break: a carriage return
// written as a reference shows as a blank in a browser.
QString x(const QString &text);
// A text inside a quoted attribute: the markup characters and both quotes as references.
QString attribut(const QString &text);
QString link(const QString &ziel, const QString &text);
// A file name: page-name text, record ID, what follows the ID, extension. Empty when the ID
// or the page name could lead out of the folder (the ID is logged).
QString dateiName(const QString &seite, const QString &id, const QString &nach,
                  const char *endung);
QString rechts(const QString &text);

inline Voreinstellungen *vorEin()
{
    return GlobaleDaten::VorEin;
}

// ---- The model fields' cells (ExportHTMLFelder.cpp)

// A field of the pages: its row of the list-column table, by which its cell shows its column.
using Etikett = ListenSpalten::Spalte;

// The field of an area by its German title as stored; nullptr for a title it does not have.
const Etikett *findeEtikett(int bereich, const QString &name);

// ---- The page buffer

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

// ---- Pictures (ExportHTMLBilder.cpp)

// The two files of a picture as the writers make them, made on a worker.
struct BildDateien
{
    ExportIntern::BildErgebnis gross = ExportIntern::BildErgebnis::Unbrauchbar;
    ExportIntern::BildErgebnis klein = ExportIntern::BildErgebnis::Unbrauchbar;
    QByteArray grossDaten;
    QByteArray kleinDaten;
    bool ungelesen = false; // a worker could not read it; the main thread reads it then
    bool ausDatei = false; // made from its file, the database holding no bytes of it
};

BildDateien macheBild(const ExportIntern::BildQuelle &quelle, int hoehe);

// A model whose pages wait for its pictures.
struct Wartend
{
    struct Bild
    {
        QString gross;
        QString klein;
        // Made by one job, with the model's other pictures when a worker reads them.
        std::shared_ptr<gb::Teile<BildDateien>> dateien;
        size_t stelle = 0;
        QString modell; // read by a worker: the model and the group, should it fail
        QString gruppe;
    };
    Puffer zeile; // its row of the index page
    std::vector<std::unique_ptr<Puffer>> seiten;
    std::vector<Bild> bilder;
};

// ---- Reading ahead (ExportHTMLVoraus.cpp)

// The rows of one model, and for spare parts of one of its history entries, in a stream read
// ahead for many models (column ListenPlatz); rows it leaves unread are passed over when it goes.
class Abschnitt
{
public:
    Abschnitt(gb::RowSet &rs, int platz, const QString &historie = QString());
    ~Abschnitt();
    Abschnitt(const Abschnitt &) = delete;
    Abschnitt &operator=(const Abschnitt &) = delete;

    bool Ende() const;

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
    gb::RowSet (*einer)(gb::Datenbank &, const QString &);
    gb::RowSet (*viele)(gb::Datenbank &, const QStringList &);
};

extern const std::array<BereichLesen, 5> bereichLesen;

// ---- The writer (the pages in ExportHTMLSeiten.cpp, their cells and detail pages in
// ExportHTMLZellen.cpp)

class Schreiber
{
public:
    // faeden: the threads that make pictures (0: one a core; 1: none beside this one).
    Schreiber(gb::Datenbank &db, const QString &indexPfad, int faeden);
    ~Schreiber();

    bool Fehler() const { return m_fehler; }

    void Kopf(Puffer &d) const;
    void Fuss(Puffer &d) const;
    static void Ueberschrift(Puffer &d, const QString &text);
    void IndexAnfang(ExportDatei &index) const;
    void IndexEnde(ExportDatei &index) const;
    void Voraus(const ListenTabelle &zeilen, int r);
    void ModellZeile(ExportDatei &index, const QString &id, int position);
    void Rest(ExportDatei &index);
    // The model being made met damage in a read-only run: it goes whole, and is named at the
    // end with those whose pictures could not be read.
    void VerwirfAktuelles(const QString &id);
    const QStringList &Ausgelassen() const { return m_ausgelassen; }
    // The models' pictures written from their files (Schreibschutz::MeldeAusgelassen).
    const Schreibschutz::AusDateien &AusDateien() const { return m_ausDateien; }

private:
    static QString titelZelle(const QString &text);
    static std::vector<std::pair<int, QString>> bereichsTitel();
    Seite neueSeite(const QString &name);
    void schreibeAeltestes(ExportDatei &index);
    void zurueck(Puffer &d, const QString &ziel) const;

    QString zelle(Puffer &d, const gb::RowSet &rs, const Etikett &e, const QString &id);
    QString notiz(const QString &id, const QString &plain, const QString &styled);
    QString wert(Puffer &d, const QString &seite, int bereich, const QString &name,
                 const gb::RowSet &rs, const QString &id, int zeile);
    void detail(Puffer &aussen, int bereich, const QString &id,
                const QString &zurueckZu = QString());

    static bool fertig(const Wartend &m);
    QString schreibeBild(Wartend::Bild &b);
    QString bild(Puffer &d, const QString &vor, const QString &id, const QString &nach,
                 ExportIntern::BildQuelle quelle);
    std::optional<size_t> platz(Puffer &d, const QString &vor, const QString &id,
                                const QString &nach);
    bool liestSelbst() const;
    std::shared_ptr<gb::Teile<BildDateien>>
    starte(std::function<std::vector<BildDateien>(gb::Datenbank *)> mache, qint64 bytes);
    void liesBilder(const QString &id);

    gb::Datenbank &m_db;
    QString m_ordner;
    QString m_index;
    FeldListen m_felder;
    QHash<QString, QString> m_vorgaben;
    QHash<QString, QString> m_kategorien;
    int m_vorschau = 10;
    qint64 m_datumFormat = 0;
    QString m_fuss;
    bool m_fehler = false;
    // Make the pictures; on a local file they read them too.
    std::unique_ptr<gb::Werkstatt> m_werkstatt;
    DBInterface::ModellOhneBilder m_ohneBilder;
    bool m_voraus = false; // rows and pictures read ahead
    QStringList m_bildGruppen;
    gb::RowSet m_zeilen;
    std::array<gb::RowSet, 7> m_bereiche; // the entries' rows by area
    QHash<qint64, QByteArray> m_objekte;
    int m_platz = 0; // the model's place among those read ahead
    std::vector<size_t> m_lesen; // the current model's pictures its worker reads
    std::deque<Wartend> m_modelle; // made and not yet written, oldest first
    Wartend *m_aktuell = nullptr; // the model being made
    size_t m_grenze = 2; // models waiting at most
    QStringList m_ausgelassen; // models left out, or written without a picture
    Schreibschutz::AusDateien m_ausDateien;
    // The bytes of the pictures being made and not yet written.
    static constexpr qint64 BilderGrenze = qint64(64) << 20;
};

} // namespace Export::html
