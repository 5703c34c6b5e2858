#include "core/catalog/Kategorien.h"

#include "core/db/DBInterface.h"
#include "core/db/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"

#include <QSet>

namespace Kategorien {

namespace {

struct Zeile
{
    QString nummer;
    qint64 ebene = 0;
    QString wert;
};

std::vector<Zeile> kinder(const QString &nummer)
{
    std::vector<Zeile> z;
    gb::RowSet rs = DBInterface::DBSelKategorienMotherNummer(GlobaleDaten::DB(), nummer);
    while (!rs.AfterLastRow()) {
        z.push_back({rs.Text(QStringLiteral("Nummer")), rs.Integer(QStringLiteral("Ebene")),
                     rs.Text(QStringLiteral("Wert"))});
        rs.MoveNext();
    }
    rs.Close();
    return z;
}

void fuegeEin(const QString &nummer, const QString &mother, qint64 ebene, const QString &wert)
{
    gb::Datenbank &db = GlobaleDaten::DB();
    db.InsertRecord(
        QStringLiteral("Kategorien"),
        {{QStringLiteral("ID"), Hilfsroutinen::GetUniqueID(db)},
         {QStringLiteral("Eingearbeitet"), gb::DatumText(Hilfsroutinen::GetDatumUngueltig())},
         {QStringLiteral("Geaendert"), gb::DatumText(Hilfsroutinen::GetDatumHeute())},
         {QStringLiteral("Nummer"), nummer},
         {QStringLiteral("MotherNummer"), mother},
         {QStringLiteral("Ebene"), ebene},
         {QStringLiteral("Wert"), wert}});
    Debug::DBErrorDebug(&db);
}

// Depth first, each copy before its children; besucht holds the source numbers seen, so that
// a loop in the stored links (or a target inside the source's subtree) is copied once.
void kopiere(const QString &quelle, const QString &ziel, QSet<QString> &besucht)
{
    if (besucht.contains(quelle))
        return;
    besucht.insert(quelle);
    for (const Zeile &z : kinder(quelle)) {
        if (besucht.contains(z.nummer))
            continue;
        const QString neu = Hilfsroutinen::GetUniqueID(GlobaleDaten::DB());
        besucht.insert(neu);
        fuegeEin(neu, ziel, z.ebene, z.wert);
        kopiere(z.nummer, neu, besucht);
    }
}

} // namespace

QString Wurzel()
{
    return QStringLiteral("Top");
}

std::vector<Kategorie> Ebene(qint64 ebene, const QString &motherNummer)
{
    std::vector<Kategorie> l;
    gb::RowSet rs
        = DBInterface::DBSelKategorienEbeneMother(GlobaleDaten::DB(), ebene, motherNummer);
    while (!rs.AfterLastRow()) {
        l.push_back({rs.Text(QStringLiteral("Nummer")), rs.Text(QStringLiteral("Wert"))});
        rs.MoveNext();
    }
    rs.Close();
    return l;
}

QString Einfuegen(qint64 ebene, const QString &motherNummer, const QString &vorlage,
                  const QString &name)
{
    gb::Transaktion t(GlobaleDaten::DB());
    const QString nummer = Hilfsroutinen::GetUniqueID(GlobaleDaten::DB());
    if (!vorlage.isEmpty())
        KopiereUnterbaum(vorlage, nummer);
    fuegeEin(nummer, motherNummer, ebene, name);
    if (!t.Commit())
        throw gb::DBFehler(GlobaleDaten::DB().ErrorCode(), GlobaleDaten::DB().ErrorMessage());
    return nummer;
}

void KopiereUnterbaum(const QString &quelle, const QString &ziel)
{
    QSet<QString> besucht {ziel};
    gb::Transaktion t(GlobaleDaten::DB());
    kopiere(quelle, ziel, besucht);
    if (!t.Commit())
        throw gb::DBFehler(GlobaleDaten::DB().ErrorCode(), GlobaleDaten::DB().ErrorMessage());
}

bool Umbenennen(const QString &nummer, const QString &wert)
{
    gb::RowSet rs = DBInterface::DBSelKategorienNummer(GlobaleDaten::DB(), nummer);
    if (rs.AfterLastRow())
        return false;
    const QString id = rs.Text(QStringLiteral("ID"));
    rs.Close();
    GlobaleDaten::DB().SQLExecute(
        QStringLiteral("update Kategorien set Wert = ?, Geaendert = ? where ID = ?"),
        {wert, gb::DatumText(Hilfsroutinen::GetDatumHeute()), id});
    return true;
}

QStringList Nachkommen(const QString &nummer)
{
    // Breadth first over the stored links; a number seen before is not followed again.
    QStringList alle;
    QSet<QString> besucht {nummer};
    QStringList ebene {nummer};
    while (!ebene.isEmpty()) {
        QStringList naechste;
        for (const QString &n : ebene) {
            for (const Zeile &z : kinder(n)) {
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

bool InBenutzung(const QString &nummer)
{
    // One statement: the subtree by a recursive query (UNION drops numbers seen before, so a
    // loop in the links ends), tested against the five category columns.
    const QString sql = QStringLiteral(
        "with recursive baum(n) as (select Nummer from Kategorien where Nummer = ? union "
        "select k.Nummer from Kategorien k join baum on k.MotherNummer = baum.n) "
        "select 1 from Modelle where Kategorie1 in (select n from baum) "
        "or Kategorie2 in (select n from baum) or Kategorie3 in (select n from baum) "
        "or Kategorie4 in (select n from baum) or Kategorie5 in (select n from baum) limit 1");
    gb::RowSet rs = GlobaleDaten::DB().SQLSelect(sql, {nummer});
    return !rs.AfterLastRow();
}

bool Loesche(const QString &nummer)
{
    gb::Transaktion t(GlobaleDaten::DB());
    if (InBenutzung(nummer))
        return false;
    // Deepest first, so that no row is left pointing at a deleted parent midway.
    const QStringList unten = Nachkommen(nummer);
    for (auto it = unten.crbegin(); it != unten.crend(); ++it)
        DBInterface::DBDelKategorienNummer(GlobaleDaten::DB(), *it);
    DBInterface::DBDelKategorienNummer(GlobaleDaten::DB(), nummer);
    if (!t.Commit())
        throw gb::DBFehler(GlobaleDaten::DB().ErrorCode(), GlobaleDaten::DB().ErrorMessage());
    return true;
}

QChar VerbotenesZeichen()
{
    return QLatin1Char('\'');
}

} // namespace Kategorien
