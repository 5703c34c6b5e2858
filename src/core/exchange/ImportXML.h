#pragma once

#include "core/exchange/Import.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

// The import of the program's XML exchange file: reading it into a small tree, the check pass
// with its error list (beside the window) and the import pass that writes every model with its
// sub-records and pictures.
namespace ImportXML {

QString ResXMLFehler();
QString ResZeileFehler();
QString ResModelleFehlgeschlagen();
QString ResUnbekannt();
QString ResKeinModell();
QString ResZuGross();
QString ResZuTief();
QString ResZuVieleAttribute();
QString ResWeitereFehler();

class Baum;
struct Knoten;

// The child elements of an element, in order. Walking them in order costs a step each.
class Kinder
{
public:
    Kinder() = default;
    Kinder(const Baum *baum, qint32 erstes, qint32 anzahl)
        : m_baum(baum)
        , m_erstes(erstes)
        , m_anzahl(anzahl)
    {
    }
    qsizetype size() const { return m_anzahl; }
    bool isEmpty() const { return m_anzahl == 0; }
    Knoten operator[](qsizetype i) const;

    class const_iterator
    {
    public:
        const_iterator(const Baum *baum, qint32 nr)
            : m_baum(baum)
            , m_nr(nr)
        {
        }
        Knoten operator*() const;
        const_iterator &operator++();
        bool operator!=(const const_iterator &o) const { return m_nr != o.m_nr; }

    private:
        const Baum *m_baum;
        qint32 m_nr;
    };
    const_iterator begin() const { return {m_baum, m_anzahl ? m_erstes : -1}; }
    const_iterator end() const { return {m_baum, -1}; }

private:
    const Baum *m_baum = nullptr;
    qint32 m_erstes = -1;
    qint32 m_anzahl = 0;
    // The last child reached by index, where the next index goes on from.
    mutable qint32 m_letzterIndex = -1;
    mutable qint32 m_letzter = -1;
};

// One element of the file, a view into the tree that Lies built. Text that holds only white
// space counts only in an element without child elements, so the line breaks between elements
// are never nodes.
struct Knoten
{
    Knoten() = default;
    Knoten(const Baum *baum, qint32 nr);

    QString name;
    Kinder kinder;

    // Child nodes: elements and text nodes.
    int KnotenAnzahl() const;
    // The text of the only child node; empty when there is none, several, or an element.
    QString Wert() const;
    // The element's line in the file, where it is a model element; else 0.
    qint64 Zeile() const;

private:
    const Baum *m_baum = nullptr;
    qint32 m_nr = -1;
};

// The largest file read, the deepest nest of elements (the program writes eight levels) and the
// most attributes of one element (the program writes four, on the document element alone: the
// stream reader's cost for one element grows with the square of its attributes, so a start tag
// is cut before the reader sees more).
// The check pass holds the whole file as a tree: up to about seven times its size for a flood
// of empty elements, 1.8 GB at this size, which a collector's computer of 4 GB still holds; an
// export of 256 MiB is some 400,000 models with their entries. The import pass holds a few MB.
constexpr qint64 GroesstDatei = qint64(256) << 20;
constexpr int GroessteTiefe = 256;
constexpr int GroessteAttributzahl = 32;
// The faults a check pass lists: a file of faults alone is no longer held as many times again.
constexpr int GroessteFehlerzahl = 1000;

// Which of those limits refused a file.
enum class Grenze { Keine, Groesse, Tiefe, Attribute };

struct Datei
{
    bool ok = false;
    std::shared_ptr<const Baum> baum; // what wurzel looks into
    Knoten wurzel;
    Import::Dateiformat format; // the writer's formats, as far as the document element names them
    QString fehler; // why it could not be read
    qint64 zeile = 0; // where
    Grenze grenze = Grenze::Keine;
};

// Reads a file with QXmlStreamReader. A document type declaration (and so every entity of one)
// is refused, as are files larger than GroesstDatei, nests deeper than GroessteTiefe and
// elements of more than GroessteAttributzahl attributes. The tree is held compactly: every
// element costs a few times the bytes of its smallest form in the file. halt, when given, stops
// the reading once set (the file then counts as not read); gelesen counts the bytes read.
Datei Lies(const QString &pfad, const std::atomic<bool> *halt = nullptr,
           std::atomic<qint64> *gelesen = nullptr);

// Two hexadecimal digits per character code; an odd last digit is dropped, a pair that is no
// hexadecimal number gives no character.
QString DekodierHex(const QString &text);
// A value as the parser delivers it, back to the stored text: the C1 controls that the parser
// makes of the typographic characters' references are those characters again, and the written
// line break "<br>" is a line end.
QString XmlWert(const QString &text);

// Why a model element that holds elements, but none this program knows in any of its
// languages, is not read: it would become an empty model. Names the element and its line.
QString Unbekannt(const Knoten &modell);
// Why an element of a list whose name is not that of a model element (modellNamen, of every
// shipped language) is not read. Names the element and its line.
QString KeinModell(const Knoten &element, const QStringList &modellNamen);
// Why a file larger than GroesstDatei is not read; names the limit.
QString ZuGross();
// Why a file that a limit refused is not read, naming the limit (and the line for those of an
// element); empty for Grenze::Keine.
QString Grenzmeldung(Grenze grenze, qint64 zeile);

struct FehlerZeile
{
    qint64 zeile = 0; // the model element's line in the file; 0 for none
    QString feld;
    QString text;
};

// The check pass, on db; it writes nothing. Made on the main thread, it reads there what the check
// takes from the database and the preferences (the presets, the categories, the formats), so
// that the import window reads and checks the file beside it: Lauf (or Teste of a file read
// already) then runs once, on any thread, and Halt stops it soon from any thread. Values are
// read in the formats the file names (Datei::format). It lists the first GroessteFehlerzahl
// faults, and then a row that says how many more it found.
class Pruefung
{
public:
    struct Ergebnis
    {
        Datei datei; // without its tree
        QVector<FehlerZeile> fehler; // when the file was read
        qint64 modelle = 0; // its model elements, as the import goes through them
        bool angehalten = false;
    };

    Pruefung(gb::Datenbank &db, bool ergaenzen, const QString &ordner);
    ~Pruefung();
    Pruefung(const Pruefung &) = delete;
    Pruefung &operator=(const Pruefung &) = delete;

    Ergebnis Lauf(const QString &pfad);
    QVector<FehlerZeile> Teste(const Datei &datei);
    void Halt();
    // How far Lauf is, from 0 to 1000: the reading by its bytes up to 900, then the check by
    // its models.
    int Stand() const;

private:
    struct Daten;
    std::unique_ptr<Daten> d;
};

struct Ergebnis
{
    int geschrieben = 0;
    int bilderUebersprungen = 0;
    // "list.line: reason" of the first models not written, as many as the message lists, and
    // how many were not written in all.
    QStringList fehlgeschlagen;
    qint64 nichtGeschrieben = 0;
    QString meldung; // for the user; empty when all went well
    QString details; // the database's own words of its failures, for the message's details
    // false: the file could not be read, and nothing was written; meldung then says why when
    // a limit refused it (Grenzmeldung), else it is empty.
    bool gelesen = true;
    // A cause outside the program (a full disk, a lost server) stopped it: nothing was
    // written, and the same import may run again once the cause is mended.
    bool umgebung = false;
};

// The import pass into db. Each model element stands or falls whole: its sub-records, the deletion
// of the model it replaces, its row and pictures are written under one savepoint, and a failure
// undoes them before the next model starts. All models go in one transaction: a failed or
// killed import leaves the database as it was. Which stored models are replaced is decided
// against the database as it was before anything is written.
// With ergaenzen, the preset values the file names and the list lacks are added, inside the
// model's writes.
// The file is read on a worker while the models read so far are written; the formats are
// those the file names. The reader waits for the writer, a few MB ahead, and what is written
// is let go: after a model failed, the file is read once more for the pass with savepoints. A
// file that cannot be read to its end, or that changed before the second reading, leaves the
// database as it was (gelesen false). schritt is told after each model how many of the file's
// models the pass has gone through (a second pass counts from 1 again).
Ergebnis LiesUndImportiere(gb::Datenbank &db, const QString &pfad, bool ueberschreiben,
                           const QString &ordner,
                           const std::function<void(qint64 modelle)> &schritt = {},
                           bool ergaenzen = false);

} // namespace ImportXML
