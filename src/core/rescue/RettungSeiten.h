#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFile;

// The pages of a local database file read as bytes, without the library: what a damaged file
// still holds where the library's way through a table stops at a page it cannot read. The
// bytes are untrusted: every length, offset and page number is checked before it is used, a
// chain of pages ends where it would repeat or leave the file, and nothing read here costs more
// than the page or the value it belongs to.
namespace Rettung::Seiten {

// A value of a row or of an index entry as its record stores it. A text's or blob's bytes lie
// in the file's pages or in the buffer its payload was read into.
struct Wert
{
    enum class Typ : quint8 { Null, Ganz, Gleit, Text, Blob };
    Typ typ = Typ::Null;
    qint64 ganz = 0;
    double gleit = 0;
    QByteArrayView bytes;
};

// The kind of a b-tree page, as its first byte names it.
enum class Art : quint8 { IndexInnen = 2, TabelleInnen = 5, IndexBlatt = 10, TabelleBlatt = 13 };

// A cell of a b-tree page.
struct Zelle
{
    qint64 schluessel = 0; // the row ID, on a table's pages
    quint32 kind = 0; // the page left of the cell, on interior pages
    qint64 laenge = 0; // the payload's bytes (none on a table's interior page)
    QByteArrayView lokal; // the part of the payload on the page itself
    quint32 ueberlauf = 0; // its first overflow page; 0 when it is all on the page
};

// A b-tree page whose header and cells all lie inside it, in the order of its cells.
struct Seite
{
    Art art = Art::TabelleBlatt;
    quint32 rechts = 0; // the right-most child of an interior page
    std::vector<Zelle> zellen;
    // A leaf whose header counts more cells than its pointers give (a damaged count): zellen
    // holds those its pointer array gives, up to the first that is none. The library does not
    // read such a page.
    bool zahlFalsch = false;

    bool Innen() const { return art == Art::IndexInnen || art == Art::TabelleInnen; }
    bool Tabelle() const { return art == Art::TabelleInnen || art == Art::TabelleBlatt; }
};

// A payload read whole or as far as its chain of overflow pages could be followed.
struct Nutzlast
{
    QByteArrayView bytes; // what was read, from the payload's start
    qint64 laenge = 0; // the payload's length as the cell gives it
    std::vector<quint32> kette; // the overflow pages followed, in order
    bool Ganz() const { return bytes.size() == laenge; }
};

// What a record's header says: each value's serial type and where its bytes begin in the payload.
struct Kopf
{
    std::vector<quint64> typen;
    std::vector<qint64> anfang;
    qint64 ende = 0; // the end of the last value: the payload's length in a sound record
};

// Whether two stored values are one value: texts and blobs byte for byte, numbers by their value
// (a whole number and a floating one of that value alike). a and b point at the values' bytes.
bool GleicherWert(quint64 typA, const char *a, quint64 typB, const char *b);

// The header of a record of laenge bytes, of which bytes holds the first: false where it is not
// one (a serial type that does not exist, values past the record's end, a header that does not
// fit).
bool LiesKopf(QByteArrayView bytes, qint64 laenge, Kopf &kopf);
// The bytes a value of the serial type takes.
qint64 WertLaenge(quint64 typ);
// The part of a payload of laenge bytes that its cell keeps on a page of nutzbar bytes, of a
// table's tree or an index's, as the library lays out a cell; the rest is on overflow pages.
qint64 LokalerTeil(qint64 laenge, quint32 nutzbar, bool tabelle);
// The value of serial type typ whose bytes begin at p (WertLaenge(typ) of them).
Wert LiesWert(quint64 typ, const char *p);
// The values of the record whose first bytes bytes holds, one for each its header names: a value
// whose bytes do not lie wholly in bytes is null in werte and its place is in fehlend. Returns how
// many values the record has, or -1 when it is not a record of laenge bytes.
int LiesSatz(QByteArrayView bytes, qint64 laenge, std::vector<Wert> &werte, Kopf &kopf,
             std::vector<int> *fehlend = nullptr);

// The file, mapped read-only.
class Datei
{
public:
    // The file's pages; nullptr where it cannot be read or is no database file of this kind (no
    // header, no page size its header gives or its pages show, a text encoding other than UTF-8),
    // why in fehler.
    static std::unique_ptr<Datei> Oeffne(const QString &pfad, QString *fehler = nullptr);
    // The pages of bytes that the caller keeps; Gueltig tells whether it has a header.
    explicit Datei(QByteArrayView bytes);
    ~Datei();
    Datei(const Datei &) = delete;
    Datei &operator=(const Datei &) = delete;

    bool Gueltig() const { return m_gueltig; }
    // Bytes a page: the header's, unless its pages show another (page 1 and the roots its list
    // of tables names are sound b-tree pages of one other size only).
    quint32 Groesse() const { return m_groesse; }
    quint32 Nutzbar() const { return m_nutzbar; } // of them used by the database
    // Pages wholly in the file, whatever its header's count of pages says.
    quint32 Anzahl() const { return m_anzahl; }
    // Whether the library reads the file as these pages: its header gives their size, and its
    // count of pages, where the library holds the file to it, is theirs. Where not, the library
    // reads other pages or fewer, and only this reading gives the file's rows.
    bool WieBibliothek() const { return m_wieBibliothek; }
    // The page, empty where it is not wholly in the file.
    QByteArrayView Bytes(quint32 nr) const;
    // The page as a b-tree page, nullopt where it is none or not sound.
    std::optional<Seite> Lies(quint32 nr) const;
    // The overflow pages of a cell, followed while each next page lies in the file, is not one of
    // the chain already, is no page of the file's own keeping and nimm takes it (where given):
    // whether the chain is whole, its last page ending it.
    bool Kette(const Zelle &z, std::vector<quint32> &seiten,
               const std::function<bool(quint32)> &nimm = {}) const;
    // The payload of a cell, its chain followed as Kette follows it, read into puffer when it does
    // not lie on the page alone; only its first bis bytes where bis is not negative.
    Nutzlast LiesNutzlast(const Zelle &z, QByteArray &puffer,
                          const std::function<bool(quint32)> &nimm = {}, qint64 bis = -1) const;
    // The pages of the list of free pages, as far as it can be followed.
    std::vector<quint32> FreieSeiten() const;
    // The pages that belong to no b-tree by the file's layout: the page holding the byte at 1 GiB,
    // which the library never uses, and the pointer maps of a file that shrinks itself.
    bool Verwaltung(quint32 nr) const;

private:
    void liesKopf();
    // How well the file reads as pages of the size now set: whether page 1 is a sound page of the
    // list of tables that fills its page, and of the roots that list names how many are and
    // how many are not.
    struct Probe
    {
        bool seiteEins = false;
        int treffer = 0;
        int fehler = 0;
    };
    Probe probiere() const;
    // Whether the sound page s of number nr fills its page to its end with cells and free
    // blocks, as the library lays a page out: a page read at a size larger than its own ends
    // far before.
    bool fuellt(quint32 nr, const Seite &s) const;
    // The cells of a leaf whose count of cells is more than fit before its first cell, as
    // far as its pointer array gives cells: each in the cell area, in no free block and in no
    // other cell, a table's in ascending row IDs.
    bool liesUeberzaehlig(const uchar *p, quint32 kopf, quint32 inhalt, quint32 zellen,
                          Seite &s) const;

    // Calls jede with each page of the chain and its bytes of the payload, in order, as long as
    // the chain holds; bis bounds the bytes wanted. Whether the whole chain was followed.
    bool folge(const Zelle &z, qint64 bis, const std::function<bool(quint32)> &nimm,
               const std::function<void(quint32, const char *, qint64)> &jede) const;

    std::unique_ptr<QFile> m_datei;
    QByteArrayView m_bytes;
    bool m_gueltig = false;
    quint32 m_groesse = 0;
    quint32 m_nutzbar = 0;
    quint32 m_anzahl = 0;
    quint32 m_freiErste = 0;
    bool m_karten = false;
    bool m_wieBibliothek = false;
};

} // namespace Rettung::Seiten
