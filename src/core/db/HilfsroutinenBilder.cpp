#include "core/db/HilfsroutinenBilder.h"

#include "core/prefs/GlobaleDaten.h"

#include <QCoreApplication>
#include <QVector>

namespace Hilfsroutinen {

namespace {

struct BildTabelle
{
    const char *tabelle;
    QStringList gruppen;
    bool hatPfad;
};

// The tables that hold pictures; the names go into statements, so nothing else is accepted.
const BildTabelle *bildTabelle(const QString &tabelle)
{
    static const BildTabelle tabellen[] = {
        {"Modelle",
         {QStringLiteral("Bild1"), QStringLiteral("Bild2"), QStringLiteral("Bild3"),
          QStringLiteral("Bild4")},
         true},
        {"Lebenslauf", {QStringLiteral("Bild")}, true},
        {"Dokumente", {QStringLiteral("Bild")}, false},
    };
    for (const BildTabelle &t : tabellen) {
        if (tabelle.compare(QLatin1String(t.tabelle), Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

QString resKeineBildgruppe()
{
    return QCoreApplication::translate("Hilfsroutinen", "Unknown picture group: ^1",
                                       "ResKeineBildgruppe");
}

struct Zeile
{
    QString id;
    QVector<qint64> objekte; // large objects to unlink (PostgreSQL)
    bool zuLeeren = false; // a column of the groups holds something
};

} // namespace

void BildLoeschen(gb::RowSet &rs, const QString &tabelle, const QString &gruppe, bool pfadBehalten)
{
    BildLoeschen(rs, tabelle, QStringList {gruppe}, pfadBehalten);
}

void BildLoeschen(gb::RowSet &rs, const QString &tabelle, const QStringList &gruppen,
                  bool pfadBehalten)
{
    gb::Datenbank &db = GlobaleDaten::DB();
    const BildTabelle *t = bildTabelle(tabelle);
    QStringList spalten; // canonical group names, checked against the table's own
    for (const QString &g : gruppen) {
        QString gefunden;
        for (const QString &x : t ? t->gruppen : QStringList()) {
            if (x.compare(g, Qt::CaseInsensitive) == 0)
                gefunden = x;
        }
        if (gefunden.isEmpty())
            throw gb::DBFehler(
                -1,
                resKeineBildgruppe().replace(QStringLiteral("^1"), tabelle + QLatin1Char('.') + g));
        spalten << gefunden;
    }
    if (!t || spalten.isEmpty())
        throw gb::DBFehler(-1, resKeineBildgruppe().replace(QStringLiteral("^1"), tabelle));
    const bool pfad = t->hatPfad && !pfadBehalten;
    const bool pg = db.IstPostgreSQL();

    // Read the whole rest of the row set before writing, so that the updates never run
    // under an open cursor of the same table.
    QVector<Zeile> zeilen;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        Zeile z;
        z.id = rs.Text(QStringLiteral("ID"));
        for (const QString &g : spalten) {
            for (const char *art : {"PNG", "JPEG"}) {
                const QString spalte = g + QLatin1String(art);
                if (rs.IsNull(spalte))
                    continue;
                z.zuLeeren = true;
                if (pg) {
                    const qint64 oid = rs.Integer(spalte);
                    if (oid > 0)
                        z.objekte << oid;
                }
            }
            if (pfad && !rs.Text(g + QStringLiteral("Pfad")).isEmpty())
                z.zuLeeren = true;
        }
        zeilen << z;
    }

    QStringList setzen;
    for (const QString &g : spalten) {
        setzen << g + QStringLiteral("PNG = NULL") << g + QStringLiteral("JPEG = NULL");
        if (pfad)
            setzen << g + QStringLiteral("Pfad = ?");
    }
    const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?")
                               .arg(QLatin1String(t->tabelle), setzen.join(QStringLiteral(", ")));

    gb::Transaktion tx(db);
    for (const Zeile &z : zeilen) {
        // An object already gone is skipped instead of failing the whole transaction.
        for (qint64 oid : z.objekte)
            db.SQLSelect(
                QStringLiteral("SELECT lo_unlink(oid) FROM pg_largeobject_metadata WHERE oid = ?"),
                {oid});
        if (!z.zuLeeren)
            continue;
        QVariantList params;
        if (pfad) {
            for (int i = 0; i < spalten.size(); ++i)
                params << QVariant(QStringLiteral(""));
        }
        params << z.id;
        db.SQLExecute(update, params);
    }
    const bool aussen = db.TransaktionsTiefe() == 1;
    if (!tx.Commit() && aussen)
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
}

} // namespace Hilfsroutinen
