/*
 * Decides, part by part, whether a save may write to a row that may have changed since it was
 * read. LiesGesperrt fetches the current row, Plane compares it with the Basis through Gleich and
 * yields the parts to write and the conflicts, and Spalten turns the plan into a column list.
 * After a conflict, Ueberschreibe or Behalte alters the Basis so that the next Plane decides those
 * parts differently. Gespeichert finally makes the stored values the new starting point.
 */
#include "core/queries/Abgleich.h"

#include "core/dbbase/Dialekt.h"
#include "core/schema/DBSchema.h"
#include "framework/Datenbank.h"

#include <QDateTime>

namespace Abgleich {

namespace {

const DBSchema::Spalte &abgleichSpalte(const QString &tabelle, const QString &spalte)
{
    const DBSchema::Spalte *s = DBSchema::Tabelle_(tabelle).FindeSpalte(spalte);
    if (!s)
        throw gb::DBFehler(0, QStringLiteral("Unknown column %1.%2").arg(tabelle, spalte));
    return *s;
}

// A picture stands for itself by its length and hash (the bytes on a local file, the large
// object's ID on a server), so that a record need not keep what it showed.
QVariant fingerabdruck(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return QVariant();
    if (v.metaType().id() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        // Empty bytes become NULL like a missing picture; otherwise the two would count as a
        // change.
        if (b.isEmpty())
            return QVariant();
        // The fixed seed 0 makes equal bytes give equal hashes; a picture of 3 bytes yields "3:"
        // followed by its hash.
        return QByteArray::number(b.size()) + ':' + QByteArray::number(quint64(qHash(b, 0)));
    }
    return v.toString();
}

QDateTime abgleichDatum(const QVariant &v)
{
    const QDateTime d = v.isNull() ? QDateTime() : gb::DatumAusWert(v);
    // Every date before 1716 is stored for "no date".
    return d.isValid() && d.date().year() > 1715 ? d : QDateTime();
}

} // namespace

Stand Lies(const gb::RowSet &rs, const QString &tabelle, const QStringList &spalten)
{
    Stand s;
    for (const QString &name : spalten) {
        const DBSchema::Spalte &sp = abgleichSpalte(tabelle, name);
        const QVariant v = rs.Value(sp.name);
        // Filed under the caller's spelling, not the schema's, because Plane looks values up by
        // the caller's names and QHash keys on QString are case-sensitive.
        s.insert(name, DBSchema::IstBild(sp) ? fingerabdruck(v) : v);
    }
    return s;
}

std::optional<Stand> LiesGesperrt(gb::Datenbank &db, const QString &tabelle,
                                  const QStringList &spalten, const QString &id)
{
    const DBSchema::Tabelle &t = DBSchema::Tabelle_(tabelle);
    QStringList namen;
    for (const QString &name : spalten)
        namen << abgleichSpalte(tabelle, name).name;
    // Without columns something must still be selected, to lock the row and learn whether it
    // exists. The result is then an empty Stand, which is not the same as nullopt.
    if (namen.isEmpty())
        namen << QStringLiteral("ID");
    gb::RowSet rs = db.SQLSelect(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?")
                                         .arg(namen.join(QStringLiteral(", ")), t.name)
                                     + Dialekt::SperreZeilen(db),
                                 {id});
    if (rs.AfterLastRow())
        return std::nullopt;
    Stand s = Lies(rs, tabelle, spalten);
    rs.Close();
    return s;
}

bool Gleich(const QString &tabelle, const QString &spalte, const QVariant &a, const QVariant &b)
{
    const DBSchema::Spalte &s = abgleichSpalte(tabelle, spalte);
    if (DBSchema::IstBild(s))
        return (a.isNull() && b.isNull()) || (!a.isNull() && !b.isNull() && a == b);
    if (s.typ == QLatin1String("VarChar"))
        return a.toString() == b.toString();
    if (s.typ == QLatin1String("Date"))
        return abgleichDatum(a) == abgleichDatum(b);
    if (s.typ == QLatin1String("Boolean"))
        return a.toBool() == b.toBool();
    // Whole numbers too: the synchronisation writes decimals into two of them.
    return a.toDouble() == b.toDouble();
}

// Example: a column was read as 10 and now holds 12. If this copy did not change it, 12 stays; if
// this copy also set 12, the part is written; if it set 15, there is a conflict. Were the column
// still 10, the part would be written whether this copy changed it or not.
Plan Plane(const Basis &basis, const QVector<Teil> &teile, const Stand &jetzt)
{
    Plan p;
    p.schreiben.fill(false, teile.size());
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const Teil &t = teile.at(i);
        // A part settled for the stored values is neither written nor reported again, whatever the
        // row holds now.
        if (basis.behalten.contains(t.schluessel))
            continue;
        bool fremd = false;
        for (const QString &s : t.spalten)
            fremd = fremd || !Gleich(basis.tabelle, s, basis.stand.value(s), jetzt.value(s));
        if (!fremd) {
            // As the record always wrote it.
            p.schreiben[i] = true;
            continue;
        }
        if (!t.eigen)
            continue;
        // When the number of values differs from the number of columns, as with the empty list of
        // a new picture, nothing can be compared and the part becomes a conflict.
        bool gleich = t.werte.size() == t.spalten.size();
        for (qsizetype j = 0; gleich && j < t.spalten.size(); ++j)
            gleich = Gleich(basis.tabelle, t.spalten.at(j), t.werte.at(j),
                            jetzt.value(t.spalten.at(j)));
        if (gleich) {
            p.schreiben[i] = true;
            continue;
        }
        Konflikt k;
        k.schluessel = t.schluessel;
        k.spalten = t.spalten;
        for (qsizetype j = 0; j < t.spalten.size(); ++j) {
            k.gespeichert.insert(t.spalten.at(j), jetzt.value(t.spalten.at(j)));
            if (j < t.werte.size())
                k.eigen.insert(t.spalten.at(j), t.werte.at(j));
        }
        p.konflikte.append(k);
    }
    return p;
}

QStringList Spalten(const QVector<Teil> &teile, const Plan &plan)
{
    QStringList out;
    // Parts and decisions are matched by position, so teile must be the list the plan was made
    // from, in the same order.
    for (qsizetype i = 0; i < teile.size(); ++i)
        if (plan.schreiben.value(i))
            out += teile.at(i).spalten;
    return out;
}

void Ueberschreibe(Basis &basis, const QVector<Konflikt> &konflikte)
{
    // In the example at Plane the base moves from 10 to 12, so the next run sees no foreign change
    // and writes 15.
    for (const Konflikt &k : konflikte)
        for (auto it = k.gespeichert.cbegin(); it != k.gespeichert.cend(); ++it)
            basis.stand.insert(it.key(), it.value());
}

void Behalte(Basis &basis, const QVector<Konflikt> &konflikte)
{
    for (const Konflikt &k : konflikte)
        basis.behalten.insert(k.schluessel);
}

void Gespeichert(Basis &basis, const Stand &nachher)
{
    // Columns absent from nachher keep their old base value, so a foreign change in a part that
    // was not written is still noticed by the next save. Calling this before the commit could
    // leave values in the base that a rollback takes back.
    for (auto it = nachher.cbegin(); it != nachher.cend(); ++it)
        basis.stand.insert(it.key(), it.value());
    basis.behalten.clear();
}

} // namespace Abgleich
