/*
 * Provides the building blocks for deleting and copying records: a transaction bracket that
 * reports a failed commit, and a table row held in memory. LiesAlle() turns a result set into
 * Zeile objects, whose values can then be changed with Setze(), left out with Weglassen() or given
 * a picture with BildKopieren() before Einfuegen() writes them as a new row. Ordinary values and
 * pictures are kept apart, and only the former are written.
 */
#include "core/mainlist/ModelleAktionenIntern.h"

#include "core/dbbase/Dialekt.h"
#include "core/schema/DBSchema.h"
#include "framework/Debug.h"

namespace ModelleAktionen::Intern {

Klammer::Klammer(gb::Datenbank &db)
    : m_db(db)
    , m_tx(m_db)
{
}

void Klammer::Fertig()
{
    // Depth 1 means that this bracket is the outermost one. It is read before Commit(), while the
    // bracket is still open.
    const bool aussen = m_db.TransaktionsTiefe() == 1;
    // Inside the caller's bracket a refused inner commit is the caller's to report.
    if (!m_tx.Commit() && aussen)
        throw gb::DBFehler(m_db.ErrorCode(), m_db.ErrorMessage());
}

namespace {

QVariant lies(const gb::RowSet &rs, const DBSchema::Spalte &s)
{
    const QString &typ = s.typ;
    // Null is tested before the type, so that it stays null and does not turn into 0 or an empty
    // text in the copy.
    if (rs.IsNull(s.name))
        return QVariant();
    if (typ == QLatin1String("VarChar"))
        return rs.Text(s.name);
    if (typ == QLatin1String("Integer") || typ == QLatin1String("SmallInt"))
        return rs.Integer(s.name);
    if (typ == QLatin1String("Double"))
        return rs.Double(s.name);
    if (typ == QLatin1String("Boolean"))
        return rs.Boolean(s.name);
    if (typ == QLatin1String("Date")) {
        // Bound as text on both kinds; a stored text that reads as no date is kept as it is.
        const QDateTime d = rs.Date(s.name);
        return d.isValid() ? QVariant(gb::DatumText(d)) : QVariant(rs.Value(s.name).toString());
    }
    return rs.Value(s.name);
}

} // namespace

Zeile::Zeile(const DBSchema::Tabelle &tabelle, const gb::RowSet &rs)
    : m_tabelle(&tabelle)
{
    for (const DBSchema::Spalte &s : tabelle.spalten) {
        // A column the database lacks is left to the table's default.
        if (rs.ColumnIndex(s.name) < 0)
            continue;
        // Pictures stay out of m_werte, so a picture column is missing from the insert until
        // BildKopieren() or Setze() enters it.
        if (s.typ == QLatin1String("Blob"))
            m_bilder.append({s.name, rs.Value(s.name)});
        else
            m_werte.append({s.name, lies(rs, s)});
    }
}

int Zeile::index(const QString &spalte) const
{
    for (int i = 0; i < m_werte.size(); ++i) {
        if (m_werte.at(i).first.compare(spalte, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant Zeile::Wert(const QString &spalte) const
{
    const int i = index(spalte);
    return i < 0 ? QVariant() : m_werte.at(i).second;
}

QString Zeile::Text(const QString &spalte) const
{
    return Wert(spalte).toString();
}

bool Zeile::IstNull(const QString &spalte) const
{
    const QVariant w = Wert(spalte);
    // A column the row does not hold counts as null too, since Wert() gives an invalid QVariant
    // for it.
    return !w.isValid() || w.isNull();
}

void Zeile::Setze(const QString &spalte, const QVariant &wert)
{
    const int i = index(spalte);
    if (i < 0) {
        // A column left out earlier or lacking in the result set can still be set, under the
        // spelling of the schema; a name the schema does not know throws.
        const DBSchema::Spalte *s = m_tabelle->FindeSpalte(spalte);
        if (!s)
            throw gb::DBFehler(
                -1, QStringLiteral("Unknown column: %1.%2").arg(m_tabelle->name, spalte));
        m_werte.append({s->name, wert});
    } else {
        m_werte[i].second = wert;
    }
}

void Zeile::Weglassen(const QString &spalte)
{
    // Leaving a column out differs from setting it to null: the insert does not mention it, so the
    // table's default applies.
    const int i = index(spalte);
    if (i >= 0)
        m_werte.removeAt(i);
}

bool Zeile::BildKopieren(gb::Datenbank &db, const QString &spalte)
{
    QVariant roh;
    for (const auto &[name, wert] : std::as_const(m_bilder)) {
        if (name.compare(spalte, Qt::CaseInsensitive) == 0)
            roh = wert;
    }
    // Set to null first, so that each early return below leaves the new row without a picture
    // instead of without the column.
    Setze(spalte, QVariant());
    if (!roh.isValid() || roh.isNull())
        return false;
    // Without large objects the column holds the picture's bytes; otherwise it holds the number of
    // an object stored elsewhere.
    if (!Dialekt::GrosseObjekte(db)) {
        // The bytes as stored, whether or not they decode: the copy is the source's twin.
        const QByteArray daten = roh.toByteArray();
        if (daten.isEmpty())
            return false;
        Setze(spalte, daten);
        return true;
    }
    // A value that is no number converts to 0 and is treated as no picture.
    const qint64 oid = roh.toLongLong();
    if (oid <= 0)
        return false;
    // A new object with the same content; an object that is gone copies nothing.
    const QVariant neu = Dialekt::KopiereObjekt(db, oid);
    if (!neu.isValid())
        return false;
    Setze(spalte, neu.toLongLong());
    return true;
}

void Zeile::Einfuegen(gb::Datenbank &db)
{
    db.InsertRecord(m_tabelle->name, m_werte);
    Debug::DBErrorDebug(&db);
}

QVector<Zeile> LiesAlle(const QString &tabelle, gb::RowSet rs)
{
    const DBSchema::Tabelle &t = DBSchema::Tabelle_(tabelle);
    QVector<Zeile> out;
    // All rows are read and the set is closed before the caller gets them, so rows it then inserts
    // into the same table cannot turn up in this result.
    for (; !rs.AfterLastRow(); rs.MoveNext())
        out.append(Zeile(t, rs));
    rs.Close();
    return out;
}

} // namespace ModelleAktionen::Intern
