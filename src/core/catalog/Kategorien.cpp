/*
 * Reads and changes the category tree, stored as rows of table Kategorien that name their parent
 * in MotherNummer. The local helpers do the row work: kinder reads the children of a number,
 * fuegeEin writes one row. Copying and Nachkommen walk the tree with kinder and a set of visited
 * numbers, while InBenutzung lets the database walk it. Einfuegen, KopiereUnterbaum and Loesche
 * work inside a gb::Transaktion and throw gb::DBFehler when the commit fails. Loesche asks
 * InBenutzung first, then deletes in reverse what Nachkommen lists.
 */
#include "core/catalog/Kategorien.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/queries/DBInterface.h"
#include "core/schema/DBAnlegen.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

#include <QSet>

namespace {

struct Zeile
{
    QString nummer;
    qint64 ebene = 0;
    QString wert;
};

// Collects all children before returning and closes the row set, so the callers can recurse or
// insert rows without this read still being open.
std::vector<Zeile> kinder(gb::Datenbank &db, const QString &nummer)
{
    std::vector<Zeile> z;
    gb::RowSet rs = DBInterface::DBSelKategorienMotherNummer(db, nummer);
    while (!rs.AfterLastRow()) {
        z.push_back({rs.Text(QStringLiteral("Nummer")), rs.Integer(QStringLiteral("Ebene")),
                     rs.Text(QStringLiteral("Wert"))});
        rs.MoveNext();
    }
    rs.Close();
    return z;
}

void fuegeEin(gb::Datenbank &db, const QString &nummer, const QString &mother, qint64 ebene,
              const QString &wert)
{
    db.InsertRecord(QStringLiteral("Kategorien"),
                    DBAnlegen::KategorieZeile(db, nummer, mother, ebene, wert));
    Debug::DBErrorDebug(&db);
}

// Depth first, each copy before its children; besucht holds the source numbers seen, so that
// a loop in the stored links (or a target inside the source's subtree) is copied once.
void kopiere(gb::Datenbank &db, const QString &quelle, const QString &ziel, QSet<QString> &besucht)
{
    // Stops only the outermost call, when source and target are the same number; for deeper calls
    // the loop below has already tested the child.
    if (besucht.contains(quelle))
        return;
    besucht.insert(quelle);
    for (const Zeile &z : kinder(db, quelle)) {
        if (besucht.contains(z.nummer))
            continue;
        const QString neu = Hilfsroutinen::GetUniqueID(db);
        besucht.insert(neu);
        // The level is taken over unchanged, so the copied levels fit only when the target stands
        // on the same level as the source. For a source with children A and C, where A has child
        // B, the rows are written in the order A, B, C.
        fuegeEin(db, neu, ziel, z.ebene, z.wert);
        kopiere(db, z.nummer, neu, besucht);
    }
}

} // namespace

// Rows of level 1 carry this text as their parent number, so it is stored data: with another value
// here they would no longer be found.
QString Kategorien::Wurzel()
{
    return QStringLiteral("Top");
}

std::vector<Kategorien::Kategorie> Kategorien::Ebene(qint64 ebene, const QString &motherNummer)
{
    std::vector<Kategorie> l;
    gb::RowSet rs = DBInterface::DBSelKategorienEbeneMother(m_db, ebene, motherNummer);
    while (!rs.AfterLastRow()) {
        l.push_back({rs.Text(QStringLiteral("Nummer")), rs.Text(QStringLiteral("Wert"))});
        rs.MoveNext();
    }
    rs.Close();
    return l;
}

QString Kategorien::Einfuegen(qint64 ebene, const QString &motherNummer, const QString &vorlage,
                              const QString &name)
{
    gb::Transaktion t(m_db);
    const QString nummer = Hilfsroutinen::GetUniqueID(m_db);
    // The number is drawn first because the copies name it as their parent. They are written
    // before the row they hang on, which the shared transaction allows: both become permanent with
    // the commit below or not at all.
    if (!vorlage.isEmpty())
        KopiereUnterbaum(vorlage, nummer);
    fuegeEin(m_db, nummer, motherNummer, ebene, name);
    if (!t.Commit())
        throw gb::DBFehler(m_db.ErrorCode(), m_db.ErrorMessage());
    return nummer;
}

void Kategorien::KopiereUnterbaum(const QString &quelle, const QString &ziel)
{
    // The target counts as visited from the start, so a target that lies inside the source's
    // subtree is neither copied nor entered.
    QSet<QString> besucht {ziel};
    gb::Transaktion t(m_db);
    kopiere(m_db, quelle, ziel, besucht);
    if (!t.Commit())
        throw gb::DBFehler(m_db.ErrorCode(), m_db.ErrorMessage());
}

bool Kategorien::Umbenennen(const QString &nummer, const QString &wert)
{
    gb::RowSet rs = DBInterface::DBSelKategorienNummer(m_db, nummer);
    if (rs.AfterLastRow())
        return false;
    // The row is found by its Nummer but updated by its ID. Children and models keep their links,
    // since these hold the Nummer and not the name.
    const QString id = rs.Text(QStringLiteral("ID"));
    rs.Close();
    m_db.SQLExecute(QStringLiteral("update Kategorien set Wert = ?, Geaendert = ? where ID = ?"),
                    {wert, gb::DatumText(Hilfsroutinen::GetDatumHeute()), id});
    return true;
}

QStringList Kategorien::Nachkommen(const QString &nummer)
{
    // Breadth first over the stored links; a number seen before is not followed again.
    QStringList alle;
    QSet<QString> besucht {nummer};
    // Holds the numbers of one depth of the walk, not values of the column Ebene. With children B
    // and C under the start and D under B, the rounds hold the start, then B and C, then D, and
    // the result is B, C, D.
    QStringList ebene {nummer};
    while (!ebene.isEmpty()) {
        QStringList naechste;
        for (const QString &n : ebene) {
            for (const Zeile &z : kinder(m_db, n)) {
                if (besucht.contains(z.nummer))
                    continue;
                besucht.insert(z.nummer);
                alle.append(z.nummer);
                naechste.append(z.nummer);
            }
        }
        ebene = naechste;
    }
    return alle;
}

bool Kategorien::InBenutzung(const QString &nummer)
{
    // One statement: the subtree by a recursive query (UNION drops numbers seen before, so a
    // loop in the links ends), tested against the five category columns.
    const QString sql = QStringLiteral(
        "with recursive baum(n) as (select Nummer from Kategorien where Nummer = ? union "
        "select k.Nummer from Kategorien k join baum on k.MotherNummer = baum.n) "
        "select 1 from Modelle where Kategorie1 in (select n from baum) "
        "or Kategorie2 in (select n from baum) or Kategorie3 in (select n from baum) "
        "or Kategorie4 in (select n from baum) or Kategorie5 in (select n from baum) limit 1");
    // The single bound number feeds the start of the recursion. A number without a row gives an
    // empty tree and so false; one matching model is enough for true.
    gb::RowSet rs = m_db.SQLSelect(sql, {nummer});
    return !rs.AfterLastRow();
}

bool Kategorien::Loesche(const QString &nummer)
{
    gb::Transaktion t(m_db);
    // Tested inside the transaction that deletes. The early return leaves before any delete has
    // been issued.
    if (InBenutzung(nummer))
        return false;
    // Deepest first, so that no row is left pointing at a deleted parent midway.
    const QStringList unten = Nachkommen(nummer);
    for (auto it = unten.crbegin(); it != unten.crend(); ++it)
        DBInterface::DBDelKategorienNummer(m_db, *it);
    DBInterface::DBDelKategorienNummer(m_db, nummer);
    if (!t.Commit())
        throw gb::DBFehler(m_db.ErrorCode(), m_db.ErrorMessage());
    return true;
}

// The methods of this class take names as they come and do not look for this character; refusing
// it is up to whoever accepts the typed name.
QChar Kategorien::VerbotenesZeichen()
{
    return QLatin1Char('\'');
}
