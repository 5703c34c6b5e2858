#include "core/pictures/HilfsroutinenBilder.h"

#include "core/dbbase/Dialekt.h"
#include "core/pictures/HilfsroutinenBilderIntern.h"

#include <QSet>

namespace Hilfsroutinen {

using namespace Intern;

namespace {

// Unlinks the objects the group's columns of the row name now (an object already gone is
// skipped). One statement, so the old IDs are read where they are dropped.
void loeseObjekte(gb::Datenbank &db, const BildTabelle &t, const QStringList &gruppen,
                  const QString &id)
{
    QStringList spalten;
    for (const QString &g : gruppen) {
        spalten
            << QStringLiteral("SELECT %1PNG FROM %2 WHERE ID = ?").arg(g, QLatin1String(t.tabelle))
            << QStringLiteral("SELECT %1JPEG FROM %2 WHERE ID = ?")
                   .arg(g, QLatin1String(t.tabelle));
    }
    QVariantList params;
    for (int i = 0; i < spalten.size(); ++i)
        params << id;
    Dialekt::LoescheObjekte(db, spalten.join(QStringLiteral(" UNION ")), params);
}

struct Herkunft
{
    QString pfad;
    QString shellPfad;
    QDateTime eingearbeitet;
    QDateTime geaendert;
    bool nurGeaendert = false; // only the group's changed date
};

// The assignments of an update, a value that is none written as NULL.
void zuweisen(const gb::DatabaseRow &z, QStringList &setzen, QVariantList &werte)
{
    for (const auto &[spalte, wert] : z) {
        if (!wert.isValid()) {
            setzen << spalte + QStringLiteral(" = NULL");
        } else {
            setzen << spalte + QStringLiteral(" = ?");
            werte << wert;
        }
    }
}

// Writes both encodings of a group of one row and, when given, its origin and the other columns
// of dazu, in one statement within one transaction.
void schreibeBild(gb::Datenbank &db, const BildTabelle &t, const QString &gruppe, const QString &id,
                  const BildKodiert &kodiert, const Herkunft *herkunft,
                  const gb::DatabaseRow &dazu = {})
{
    const bool pg = Dialekt::GrosseObjekte(db);
    const QByteArray &jpeg = kodiert.jpeg;
    const QByteArray &png = pg ? kodiert.jpeg : kodiert.png;
    if (jpeg.isEmpty() || png.isEmpty())
        throw gb::DBFehler(-1, BildFehlerText(BildFehler::KeinBild, gruppe));

    QStringList setzen {gruppe + QStringLiteral("PNG = ?"), gruppe + QStringLiteral("JPEG = ?")};
    QVariantList werte;
    if (herkunft) {
        if (herkunft->nurGeaendert) {
            setzen << gruppe + QStringLiteral("Geaendert = ?");
            werte << gb::DatumText(herkunft->geaendert);
        } else if (!herkunft->shellPfad.isEmpty()) {
            setzen << QStringLiteral("DateiPfadAbs = ?") << QStringLiteral("DateiPfadShell = ?");
            werte << herkunft->pfad << herkunft->shellPfad;
        } else {
            setzen << gruppe + QStringLiteral("Pfad = ?") << QStringLiteral("Eingearbeitet = ?")
                   << QStringLiteral("Geaendert = ?")
                   << gruppe + QStringLiteral("Eingearbeitet = ?")
                   << gruppe + QStringLiteral("Geaendert = ?");
            werte << herkunft->pfad << gb::DatumText(herkunft->eingearbeitet)
                  << gb::DatumText(herkunft->geaendert) << gb::DatumText(herkunft->eingearbeitet)
                  << gb::DatumText(herkunft->geaendert);
        }
    }
    // The others go first, each column once: the picture's own values win, and of the others
    // the last, as when each had been written in turn.
    QStringList andere;
    QVariantList andereWerte;
    gb::DatabaseRow uebrig;
    QSet<QString> gesehen;
    for (const QString &z : std::as_const(setzen))
        gesehen.insert(z.left(z.indexOf(QLatin1Char(' '))).toLower());
    for (auto it = dazu.crbegin(); it != dazu.crend(); ++it) {
        const QString name = it->first.toLower();
        if (!gesehen.contains(name)) {
            gesehen.insert(name);
            uebrig.prepend(*it);
        }
    }
    zuweisen(uebrig, andere, andereWerte);
    const QString update
        = QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?")
              .arg(QLatin1String(t.tabelle), (andere + setzen).join(QStringLiteral(", ")));

    gb::Transaktion tx(db);
    const bool aussen = db.TransaktionsTiefe() == 1;
    if (!db.SelectWert(
               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = ?").arg(QLatin1String(t.tabelle)),
               {id})
             .toLongLong())
        throw gb::DBFehler(-1, QStringLiteral("%1: no row %2").arg(QLatin1String(t.tabelle), id));
    QVariantList params = andereWerte;
    if (pg) {
        // New objects for the new picture: a reused object would keep the tail of a longer
        // old picture. The old ones go in the same transaction.
        loeseObjekte(db, t, {gruppe}, id);
        const auto [erstes, zweites] = Dialekt::ZweiObjekte(db, jpeg);
        params << erstes << zweites;
    } else {
        params << png << jpeg;
    }
    params << werte << id;
    db.SQLExecute(update, params);
    if (!tx.Commit() && aussen)
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
}

// The picture encoded for the column prefix of tabelle; checked before the encoding, which
// takes far longer than the check.
BildKodiert geprueftKodiert(const gb::Datenbank &db, const QString &tabelle, const QString &prefix,
                            const QImage &bild)
{
    QStringList namen;
    pruefe(tabelle, {prefix}, namen);
    std::optional<BildKodiert> k = KodiereBild(bild, MitPNG(db), true);
    if (!k)
        throw gb::DBFehler(-1, BildFehlerText(BildFehler::KeinBild, prefix));
    return std::move(*k);
}

} // namespace

bool BildSpeichern(gb::Datenbank &db, const gb::RowSet &rs, const QString &tabelle,
                   const QString &prefix, const QImage &bild, const QString &pfad,
                   const QString &shellPfad, const QDateTime &eingearbeitet,
                   const QDateTime &geaendert)
{
    if (bild.isNull())
        return false;
    return BildSpeichern(db, rs, tabelle, prefix, geprueftKodiert(db, tabelle, prefix, bild), pfad,
                         shellPfad, eingearbeitet, geaendert);
}

bool BildSpeichern(gb::Datenbank &db, const gb::RowSet &rs, const QString &tabelle,
                   const QString &prefix, const BildKodiert &kodiert, const QString &pfad,
                   const QString &shellPfad, const QDateTime &eingearbeitet,
                   const QDateTime &geaendert, const gb::DatabaseRow &dazu)
{
    QStringList namen;
    const BildTabelle &t = pruefe(tabelle, {prefix}, namen);
    // The origin columns the call would write must be the table's own.
    if (shellPfad.isEmpty() != t.hatPfad)
        unbekannt(tabelle + QLatin1Char('.')
                  + (shellPfad.isEmpty() ? namen.first() + QStringLiteral("Pfad")
                                         : QStringLiteral("DateiPfadShell")));
    const Herkunft herkunft {pfad, shellPfad, eingearbeitet, geaendert};
    schreibeBild(db, t, namen.first(), rs.Text(QStringLiteral("ID")), kodiert, &herkunft, dazu);
    return true;
}

bool BildErsetzen(gb::Datenbank &db, const QString &tabelle, const QString &id,
                  const QString &prefix, const QImage &bild, const QDateTime &geaendert)
{
    if (bild.isNull())
        return false;
    return BildErsetzen(db, tabelle, id, prefix, geprueftKodiert(db, tabelle, prefix, bild),
                        geaendert);
}

bool BildErsetzen(gb::Datenbank &db, const QString &tabelle, const QString &id,
                  const QString &prefix, const BildKodiert &kodiert, const QDateTime &geaendert)
{
    QStringList namen;
    const BildTabelle &t = pruefe(tabelle, {prefix}, namen);
    Herkunft datum;
    datum.geaendert = geaendert;
    datum.nurGeaendert = true;
    schreibeBild(db, t, namen.first(), id, kodiert,
                 geaendert.isValid() && t.hatPfad ? &datum : nullptr);
    return true;
}

void BildLoeschen(gb::Datenbank &db, gb::RowSet &rs, const QString &tabelle, const QString &gruppe,
                  bool pfadBehalten)
{
    BildLoeschen(db, rs, tabelle, QStringList {gruppe}, pfadBehalten);
}

void BildLoeschen(gb::Datenbank &db, gb::RowSet &rs, const QString &tabelle,
                  const QStringList &gruppen, bool pfadBehalten)
{
    QStringList spalten;
    const BildTabelle &t = pruefe(tabelle, gruppen, spalten);
    const bool pg = Dialekt::GrosseObjekte(db);

    // Only the IDs are taken from the row set, which may be older than a picture stored since;
    // all of them first, so that the updates never run under an open cursor of the table.
    QStringList ids;
    for (; !rs.AfterLastRow(); rs.MoveNext())
        ids << rs.Text(QStringLiteral("ID"));

    QStringList setzen;
    QVariantList leerWerte;
    zuweisen(leer(t, spalten, pfadBehalten), setzen, leerWerte);
    const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?")
                               .arg(QLatin1String(t.tabelle), setzen.join(QStringLiteral(", ")));

    gb::Transaktion tx(db);
    const bool aussen = db.TransaktionsTiefe() == 1;
    for (const QString &id : std::as_const(ids)) {
        if (pg)
            loeseObjekte(db, t, spalten, id);
        db.SQLExecute(update, QVariantList(leerWerte) << id);
    }
    if (!tx.Commit() && aussen)
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
}

} // namespace Hilfsroutinen
