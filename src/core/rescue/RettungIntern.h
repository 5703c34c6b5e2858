#pragma once

#include "core/rescue/RettungKarte.h"
#include "core/rescue/RettungSeiten.h"
#include "core/schema/DBSchema.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The reading of a damaged local file from its pages (RettungLesen.cpp), in named steps over the
// map of its pages: every index's entries, each table's rows from its tree, the pages no tree
// reaches given to the table whose rows they hold, the rows the indexes contradict left out, and
// the rows only the indexes still hold rebuilt from them. Tables, indexes and columns are the
// program's own (DBSchema); the file's names are only compared with them.
namespace Rettung::detail {

using Seiten::Wert;

// An entry of an index: its row's ID, where it lies and its cell there.
struct Eintrag
{
    qint64 rowid = 0;
    Karte::Ort ort;
    Seiten::Zelle zelle;
};

// A row of a table: where its cell lies, or its values rebuilt from the table's indexes.
struct Zeile
{
    qint64 rowid = 0;
    Karte::Ort ort; // seite 0 for a row rebuilt from the indexes
    Seiten::Zelle zelle;
    // A rebuilt row's values by the file's columns, and the columns no index held.
    std::shared_ptr<std::vector<Wert>> werte;
    std::vector<int> fehlend;
    // Set as it is judged (PruefeGegenIndexe, else VergleicheIndexe): the row as its page holds
    // it can be copied as it is, its large values' chain whole and its pictures ending as theirs
    // do.
    bool wieInDatei = false;
    // Judged against its table's indexes with its header read (PruefeGegenIndexe): each index
    // (by its place, the first 32) whose entry holds it in every column.
    bool verglichen = false;
    quint32 haeltSo = 0;
    bool AusIndexen() const { return ort.seite == 0; }
};

// An index of a table as the file holds it.
struct Indexstand
{
    const Karte::Objekt *objekt = nullptr;
    const DBSchema::Index *programm = nullptr; // the program's index of that name, if any
    std::vector<int> spalten; // each index column's place among the file table's columns, or -1
    // It holds every column of the table's key: which record a row is. The other indexes hold
    // values that many rows share (a kind, a date), which a row of another file has as well.
    bool schluessel = false;
    // The index columns a row is compared in where not in all: its first, and the key's.
    std::vector<size_t> kurz;
    std::vector<Eintrag> eintraege; // by row ID, one each
    bool ganz = false; // its tree walked whole and every entry read
    // No two of its entries hold one key (none of its values null), as the library's rule for a
    // unique index (Karte::Objekt::eindeutig) has it; every other index's is true.
    bool einmal = true;
    qint64 abweichend = 0; // rows taken that it does not hold as they are
    // Read whole and agreeing with every row taken (those rebuilt from the indexes too), column
    // for column, each key once where it is unique: the library may copy it with its table, also
    // with a table whose tree is made whole again; any other is made anew from the rows.
    bool stimmt = false;
};

// A table of the program as the file holds it, and what the steps read of it.
struct Tabellenstand
{
    const DBSchema::Tabelle *programm = nullptr;
    // nullptr where the file's schema lacks it; the program's table without a root where the
    // file's list of tables cannot be read.
    const Karte::Objekt *datei = nullptr;
    // The program's columns that the file's table has, in the program's stored order, and each
    // file column's place among them (-1: not one of the program's).
    QStringList spalten;
    std::vector<const DBSchema::Spalte *> programmSpalten; // by the place in spalten
    std::vector<int> nachSpalte;
    int wenigste = 0; // the fewest values a row stores (columns added later come last)
    std::vector<Indexstand> indexe;
    std::vector<Zeile> zeilen; // by row ID
    bool seitenFehlen = false; // pages of its rows could not be read
    qint64 verloren = 0; // rows read without a column they cannot do without
    // Its tree, its rows and their large values read whole and agreeing with its indexes, no
    // key twice among them: the library may copy it as it is, with each index that agrees
    // (Indexstand::stimmt).
    bool ganz = false;
    // The pictures of its rows whose bytes their decoder finds damaged, kept as they read
    // (PruefeBilder): by row ID, the file's column of each.
    std::vector<std::pair<qint64, int>> bildSchaeden;

    // The index of the program's name as the file holds it, nullptr where the file lacks it;
    // a name the program's schema does not have throws std::logic_error.
    const Indexstand *Index(const char *name) const;
};

// The place of name in liste, ignoring case; -1 where it is not there.
int Stelle(const QStringList &liste, const QString &name);

// Whether the last bytes of a stored picture of that column end it as its format does: PNG's
// IEND chunk, JPEG's end-of-image mark.
bool EndetWieBild(const QString &spalte, QByteArrayView letzte);
// The bytes of the end that EndetWieBild looks at.
constexpr qsizetype BildEnde = 12;

// How the indexes of a table see a row: how many hold it with its values, and how many hold
// other values for it or, read whole, do not hold it; of them, the indexes of the table's key.
struct Urteil
{
    int dafuer = 0;
    int dagegen = 0;
    int schluesselDafuer = 0;
    int schluesselDagegen = 0;
    // A row of its table: held as it is by more of the indexes of its key than contradict it; where
    // they cannot tell, or are as many each way, no fewer of all its indexes hold it than
    // contradict it, and one holds it where any contradicts it. A row of another file of the same
    // table (another record under the same row ID) has the values many rows share.
    bool Echt() const
    {
        if (schluesselDafuer != schluesselDagegen)
            return schluesselDafuer > schluesselDagegen;
        return dafuer >= dagegen && (dafuer > 0 || dagegen == 0);
    }
};

class Leser
{
public:
    // weiter is asked now and then whether to go on.
    Leser(const Karte::Karte &karte, std::function<bool()> weiter);
    Leser(const Leser &) = delete;
    Leser &operator=(const Leser &) = delete;

    // All steps, in order; schritt is told the number of each done (1 to Schritte).
    static constexpr int Schritte = 7;
    void Lies(const std::function<void(int)> &schritt = {});
    // The steps one by one.
    void LiesIndexe();
    void LiesBaeume();
    void TeileZu();
    void PruefeGegenIndexe();
    // Begins the check of the rows' pictures on workers, beside the steps after it and the
    // writing (RettungBilder.cpp); BilderGeprueft waits for it and gives each table its
    // bildSchaeden.
    void PruefeBilder();
    void BilderGeprueft();
    struct Bildpruefung; // its jobs
    void ErgaenzeAusIndexen();
    void VergleicheIndexe();

    const std::vector<Tabellenstand> &Tabellen() const { return m_tabellen; }
    const Tabellenstand *Tabelle(const QString &name) const;
    const Karte::Karte &Karte() const { return m_karte; }

    // The values of a row by the file's columns, one for each its record holds (the places of
    // those that could not be read, lost with a page, in fehlend), read into puffer where they do
    // not lie on one page; -1 where the cell is no row. With bis, only the values within its
    // first bis bytes are read (the header whole).
    int Werte(const Zeile &z, QByteArray &puffer, std::vector<Wert> &werte,
              std::vector<int> *fehlend = nullptr, qint64 bis = -1,
              Seiten::Kopf *kopf = nullptr) const;
    // Whether each picture of the row ends as its format ends: the library reads a large value's
    // last page without looking at it, so a page of random bytes there passes its reading.
    bool BilderGanz(const Tabellenstand &t, const Zeile &z) const;
    // The values of an entry by its columns, the row ID last; false where it is no entry.
    bool Eintragswerte(const Indexstand &i, const Eintrag &e, QByteArray &puffer,
                       std::vector<Wert> &werte) const;

private:
    void plane(Tabellenstand &t);
    // Whether a row of n values may be one of the table's.
    bool passt(const Tabellenstand &t, int n) const;
    // The rows of a leaf that fit the table: false where none does.
    bool zeilenVon(const Tabellenstand &t, quint32 seite, std::vector<Zeile> &zeilen) const;
    // The rows of the page read into b (with the scratch space given), and of them those that
    // fit the table: false where none does.
    struct Blatt;
    void liesBlatt(quint32 seite, Blatt &b, QByteArray &puffer, Seiten::Kopf &kopf) const;
    bool passende(const Tabellenstand &t, const Blatt &b, std::vector<Zeile> &zeilen) const;
    // What the reading of a row and its entries writes into as it goes: a thread's own.
    struct Notizen
    {
        QByteArray zeile;
        QByteArray eintrag;
        Seiten::Kopf zeileKopf;
        Seiten::Kopf eintragKopf;
    };
    // What the indexes say of the row, in every column with voll, else in each one's first and
    // the key's (Indexstand::kurz);
    // jeIndex gets each index's say (1 holds it so, -1 contradicts it, 0 cannot tell); nb is the
    // scratch space of the thread it runs on; ganz, where given, gets a bit for each index (the
    // first 32) whose entry holds the row in every column.
    Urteil urteile(const Tabellenstand &t, const Zeile &z, bool voll, std::vector<qint8> *jeIndex,
                   Notizen &nb, quint32 *ganz = nullptr) const;
    // Which of the table's rows its indexes take for its own (urteile), each index's count of
    // rows it contradicts added to its own.
    std::vector<char> pruefeZeilen(Tabellenstand &t, bool voll);
    // Whether each picture of the row whose header kopf is ends as its format ends.
    bool bilderGanz(const Tabellenstand &t, const Zeile &z, const Seiten::Kopf &kopf) const;
    // Whether the entry e of the index i holds the row z as it is, in every column; nb is the
    // scratch space of the thread it runs on, the row's header read into it already (zeile,
    // zeileKopf) unless the row was rebuilt from the indexes.
    bool haeltSo(const Indexstand &i, const Eintrag &e, const Zeile &z,
                 const Seiten::Nutzlast &zeile, Notizen &nb) const;
    // The same for an entry and a row whose headers nb holds (eintragKopf, zeileKopf).
    bool gleichInAllen(const Indexstand &i, const Seiten::Nutzlast &zeile,
                       const Seiten::Nutzlast &eintrag, const Notizen &nb) const;
    bool geht() const { return !m_weiter || m_weiter(); }
    // Whether no two entries of the index hold one key (Indexstand::einmal); on any thread, the
    // map only read.
    bool jederSchluesselEinmal(const Indexstand &i) const;

    // How many of a few of the rows of a page the table's indexes hold as they are; nb is the
    // scratch space of the thread it runs on.
    int getroffen(const Tabellenstand &t, const std::vector<Zeile> &zeilen, Notizen &nb) const;
    // The IDs of the records that other tables' rows refer to (models, history entries), by
    // their table, as the rows and the ID indexes read so far hold them.
    using Verweise = QHash<QString, QSet<QByteArray>>;
    Verweise verweiseVon() const;
    // How many of the rows refer to such a record.
    int verwiesenVon(const Tabellenstand &t, const std::vector<Zeile> &zeilen,
                     const Verweise &verweise) const;
    // How well the rows of a page fit the table by the kinds of their values (a date where the
    // table keeps dates, a number where it keeps numbers): for pages that no index can tell.
    int passtNachArt(const Tabellenstand &t, const std::vector<Zeile> &zeilen) const;

    const Karte::Karte &m_karte;
    std::function<bool()> m_weiter;
    // The program's tables where the file's list of tables is lost: their pages are found
    // among those no tree reaches.
    std::deque<Karte::Objekt> m_ersatz;
    std::vector<Tabellenstand> m_tabellen;
    // Leaves that no tree reaches or whose tree is not theirs, to be given to a table.
    std::vector<quint32> m_offen;
    // The entries that rebuilt rows were read from where they did not lie on their page alone.
    std::vector<std::shared_ptr<QByteArray>> m_halter;
    // What the reading of each row and entry reuses on the reading's own thread.
    mutable Notizen m_notizen;
    mutable QByteArray m_puffer;
    mutable QByteArray m_eintragPuffer;
    mutable std::vector<int> m_eintragFehlt;
    mutable Seiten::Kopf m_eintragKopf;
    mutable Seiten::Kopf m_zeileKopf;
    // The rows of the page read last, with how many values each holds.
    struct Blatt
    {
        quint32 nr = 0;
        bool leer = false;
        std::vector<Zeile> zeilen;
        std::vector<int> werte;
    };
    mutable Blatt m_blatt;
    // The pictures' check under way; declared last, so that its jobs end before the rest goes.
    std::shared_ptr<Bildpruefung> m_bildpruefung;
};

} // namespace Rettung::detail
