#include "core/rescue/SchreibschutzLuecken.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/rescue/Auflistung.h"
#include "core/schema/DBSchema.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"

#include <QSet>

#include <optional>

namespace Schreibschutz {

namespace {

// The readable copy of a damaged file and what it lacks.
struct Luecken
{
    std::weak_ptr<gb::Datenbank> kopie;
    QHash<QString, Rettung::Bericht::Mangel> teilweise;
    QStringList fehlend;
};

Luecken &luecken()
{
    static Luecken l;
    return l;
}

// What tells a model apart, as far as it could be read: class, label and item number.
struct Merkmale
{
    std::optional<QString> werte[3];

    bool Ganz() const { return werte[0] && werte[1] && werte[2]; }
    // What this lacks, from m.
    void Ergaenze(const Merkmale &m)
    {
        for (int i = 0; i < 3; ++i)
            if (!werte[i])
                werte[i] = m.werte[i];
    }
    QString Name(const QString &id) const
    {
        return Rettung::ModellName(werte[0].value_or(QString()), werte[1].value_or(QString()),
                                   werte[2].value_or(QString()), id);
    }
};

const QStringList &merkmalSpalten()
{
    static const QStringList s {QStringLiteral("Baureihe"), QStringLiteral("Aufschrift"),
                                QStringLiteral("ArtikelNummer")};
    return s;
}

// The place of the column among the Merkmale, -1 for another one.
int merkmal(const QString &spalte)
{
    for (int i = 0; i < 3; ++i)
        if (spalte.compare(merkmalSpalten().at(i), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The model's own row: the columns it is told apart by come before its pictures, and read
// where only a picture or a later page of the row is damaged.
Merkmale ausZeile(gb::Datenbank &db, const QString &id)
{
    Merkmale m;
    try {
        gb::RowSet rs = db.SQLSelect(
            QStringLiteral("SELECT Baureihe, Aufschrift, ArtikelNummer FROM Modelle WHERE ID = ?"),
            {id});
        if (!rs.AfterLastRow())
            for (int i = 0; i < 3; ++i)
                m.werte[i] = rs.Text(merkmalSpalten().at(i));
        rs.Close();
    } catch (const gb::DBFehler &) {
        // Damaged: the indexes may still tell it.
    }
    return m;
}

// An index of Modelle read as a recovery tool reads one, through it alone, from its start and,
// where that met a page that cannot be read, from its end: the columns that it holds of ID and
// the model's Merkmale, by row ID. The names are the schema's own.
struct IndexEintraege
{
    QHash<qint64, QString> ids;
    QHash<qint64, Merkmale> merkmale;
};

void liesIndex(gb::Datenbank &db, const DBSchema::Index &index, IndexEintraege &aus)
{
    QStringList spalten;
    for (const QString &s : index.spalten)
        if (s.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0 || merkmal(s) >= 0)
            spalten << s;
    if (spalten.isEmpty())
        return;
    QStringList vor = index.spalten, zurueck;
    vor << QStringLiteral("rowid");
    for (const QString &s : std::as_const(vor))
        zurueck << s + QStringLiteral(" DESC");
    const QString kopf = QStringLiteral("SELECT rowid, ") + spalten.join(QStringLiteral(", "))
        + QStringLiteral(" FROM ") + Dialekt::DurchIndex(db, QStringLiteral("Modelle"), index.name)
        + QStringLiteral(" ORDER BY ");
    for (const QStringList &ordnung : {vor, zurueck}) {
        try {
            gb::RowSet rs = db.SQLSelect(kopf + ordnung.join(QStringLiteral(", ")));
            for (; !rs.AfterLastRow(); rs.MoveNext()) {
                const qint64 rowid = rs.Value(0).toLongLong();
                Merkmale &m = aus.merkmale[rowid];
                for (int i = 0; i < spalten.size(); ++i) {
                    const QString wert = rs.Value(i + 1).toString();
                    const int stelle = merkmal(spalten.at(i));
                    if (stelle < 0)
                        aus.ids.insert(rowid, wert);
                    else if (!m.werte[stelle])
                        m.werte[stelle] = wert;
                }
            }
            rs.Close();
            return;
        } catch (const gb::DBFehler &) {
            // Damage on the way: what was read stays, and the other end is tried.
        }
    }
}

// What the indexes of a damaged local file still hold of the models ids, where their rows do
// not tell it.
QHash<QString, Merkmale> ausIndexen(gb::Datenbank &db, const QSet<QString> &ids)
{
    QHash<QString, Merkmale> aus;
    const DBSchema::Tabelle *modelle = DBSchema::FindeTabelle(QStringLiteral("Modelle"));
    if (!modelle || !Dialekt::IstDatei(db))
        return aus;
    IndexEintraege e;
    for (const DBSchema::Index &i : DBSchema::Indexe(*modelle, gb::DBTyp::SQLite))
        liesIndex(db, i, e);
    for (auto it = e.ids.cbegin(); it != e.ids.cend(); ++it)
        if (ids.contains(it.value()))
            aus[it.value()].Ergaenze(e.merkmale.value(it.key()));
    return aus;
}

bool istModell(const QString &id)
{
    try {
        return GlobaleDaten::DB()
                   .SelectWert(QStringLiteral("select count(*) from Modelle where ID = ?"), {id})
                   .toInt()
            > 0;
    } catch (const gb::DBFehler &) {
        return false;
    }
}

} // namespace

QStringList ModellNamen(const QStringList &ids)
{
    QStringList namen;
    if (ids.isEmpty())
        return namen;
    const gb::DatenbankPtr &db = GlobaleDaten::OffeneDatenbank();
    QHash<QString, Merkmale> merkmale;
    QSet<QString> offen;
    if (db && db->IsOpen()) {
        for (const QString &id : ids) {
            const Merkmale m = ausZeile(*db, id);
            merkmale.insert(id, m);
            if (!m.Ganz())
                offen.insert(id);
        }
        if (!offen.isEmpty()) {
            const QHash<QString, Merkmale> index = ausIndexen(*db, offen);
            for (auto it = index.cbegin(); it != index.cend(); ++it)
                merkmale[it.key()].Ergaenze(it.value());
        }
    }
    for (const QString &id : ids)
        namen << merkmale.value(id).Name(id);
    return namen;
}

void MeldeModell(const QString &id, const gb::DBFehler &fehler)
{
    const QString name = ModellNamen({id}).value(0);
    Debug::SchreibeDebug(QStringLiteral("Modell nicht lesbar: ") + name + QStringLiteral(": ")
                         + fehler.message());
    Hooks::Message(ResModellUnlesbar().replace(QStringLiteral("^1"), name), fehler.message());
}

void MeldeAusgelassen(const QStringList &ausgelassen, const QStringList &ids, bool ganz,
                      const AusDateien &ausDateien)
{
    QStringList alle;
    QStringList ausDatei;
    const Luecken &l = luecken();
    if (Aktiv() && l.kopie.lock() == GlobaleDaten::OffeneDatenbank()) {
        for (const QString &id : ids) {
            const auto it = l.teilweise.constFind(id);
            if (it == l.teilweise.cend())
                continue;
            // A picture the export took from its file is not left out: the export holds it.
            QList<int> da;
            const QList<int> genommen = ausDateien.value(id);
            for (const int n : it->bilder)
                if (genommen.contains(n))
                    da << n;
            if (const QString rest = Rettung::MangelZeile(*it, da); !rest.isEmpty())
                alle << rest;
            if (da.isEmpty())
                continue;
            QStringList bilder;
            for (const int n : std::as_const(da))
                bilder << Rettung::ResBild().replace(QStringLiteral("^1"), QString::number(n));
            ausDatei << it->name + QStringLiteral(": ") + bilder.join(QStringLiteral(", "));
        }
        // The whole list of models, not another list window's.
        if (ganz && !l.fehlend.isEmpty() && !ids.isEmpty() && istModell(ids.first()))
            alle << l.fehlend;
    }
    alle << ModellNamen(ausgelassen);
    if (alle.isEmpty() && ausDatei.isEmpty())
        return;
    QString kopf;
    QStringList liste = alle;
    if (!alle.isEmpty())
        kopf = alle.size() == 1
            ? ResAusgelassenEins()
            : ResAusgelassen().replace(QStringLiteral("^1"), QString::number(alle.size()));
    if (!ausDatei.isEmpty()) {
        if (kopf.isEmpty())
            kopf = ResAusDateien();
        else
            liste << QString() << ResAusDateien();
        liste << ausDatei;
    }
    Auflistung::Melde(kopf, liste);
}

void SetzeAusgelassen(const std::shared_ptr<gb::Datenbank> &db,
                      const QHash<QString, Rettung::Bericht::Mangel> &teilweise,
                      const QStringList &fehlend)
{
    luecken() = {db, teilweise, fehlend};
}

} // namespace Schreibschutz
