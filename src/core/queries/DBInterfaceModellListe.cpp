#include "core/queries/DBInterface.h"
#include "core/queries/DBInterfaceIntern.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/ListenSpalten.h"

namespace DBInterface {

using Intern::Select;
using Intern::Text;

namespace {

QString sqlDatum(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// A year field's value, or nothing when the trimmed text is no whole number.
bool jahr(const QString &text, qint64 &wert)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    wert = t.toLongLong(&ok);
    return ok;
}

class Bedingungen
{
public:
    void Gleich(const char *spalte, const PopupWahl &p)
    {
        if (!p.gesetzt())
            return;
        m_teile << QLatin1String(spalte) + QStringLiteral(" = ?");
        m_params << Text(p.tag);
    }
    void Teil(const QString &teil, const QVariantList &werte)
    {
        m_teile << teil;
        m_params << werte;
    }
    // A from-date includes its own day: the stored "yyyy-MM-dd HH:mm:ss" of that day sorts
    // after the bare "yyyy-MM-dd".
    void Ab(const char *spalte, const QDate &von)
    {
        if (von.isValid())
            Teil(QLatin1String(spalte) + QStringLiteral(" >= ?"), {sqlDatum(von)});
    }
    // A to-date keeps out the models without that date (the invalid date 1715-01-01) and
    // takes every time of its own day, but nothing of the day after.
    void Bis(const char *spalte, const QDate &bis)
    {
        if (!bis.isValid())
            return;
        const QDate untere = Hilfsroutinen::GetDatumUngueltig().date().addDays(1);
        Teil(QStringLiteral("%1 >= ? and %1 < ?").arg(QLatin1String(spalte)),
             {sqlDatum(untere), sqlDatum(bis.addDays(1))});
    }

    QStringList m_teile;
    QVariantList m_params;
};

} // namespace

QStringList ModellListenUeberschriften()
{
    QStringList out;
    for (const ListenSpalten::Spalte &s : ListenSpalten::ListenFelder())
        out << QString::fromUtf8(s.deutsch);
    return out;
}

QStringList ModellListenSpalten(const QString &titel)
{
    const ListenSpalten::Spalte *s = ListenSpalten::ListenFeld(titel);
    if (!s)
        return {};
    const QString spalte = QString::fromLatin1(s->spalte);
    // What the list draws a picture from: its encodings and where it came from.
    if (s->art == ListenSpalten::Art::Bild)
        return {spalte + QStringLiteral("PNG"), spalte + QStringLiteral("JPEG"),
                spalte + QStringLiteral("Pfad")};
    return {spalte};
}

gb::RowSet DBSelModelle(gb::Datenbank &db)
{
    return Select(db, QStringLiteral("select * from Modelle"));
}

namespace {

struct ListenAbfrage
{
    QString spalten;
    QString bedingung;
    QVariantList params;
};

ListenAbfrage listenAbfrage(const ModellListenFilter &f)
{
    // Each column once: the list finds a column by its name, and a server formats and sends
    // every column it is asked for, a repeated one too.
    QStringList spalten {QStringLiteral("Baureihe"),   QStringLiteral("Bewertung"),
                         QStringLiteral("Epoche"),     QStringLiteral("Gesellschaft"),
                         QStringLiteral("Haendler"),   QStringLiteral("Hersteller"),
                         QStringLiteral("Kategorie1"), QStringLiteral("Kategorie2"),
                         QStringLiteral("Kategorie3"), QStringLiteral("Kategorie4"),
                         QStringLiteral("Kategorie5"), QStringLiteral("Ort")};
    for (const QString &titel : f.titelNamen) {
        for (const QString &spalte : ModellListenSpalten(titel)) {
            if (!spalten.contains(spalte, Qt::CaseInsensitive))
                spalten << spalte;
        }
    }
    if (!spalten.contains(QStringLiteral("ID"), Qt::CaseInsensitive))
        spalten << QStringLiteral("ID");

    Bedingungen b;
    const QString baureihe = f.baureihe.trimmed();
    if (!baureihe.isEmpty())
        b.Teil(QStringLiteral("Baureihe LIKE ?"), {QLatin1Char('%') + baureihe + QLatin1Char('%')});
    b.Gleich("Haendler", f.haendler);
    b.Gleich("Hersteller", f.hersteller);
    if (f.erweitert) {
        b.Gleich("Gesellschaft", f.gesellschaft);
        b.Gleich("Protokoll", f.protokoll);
        b.Gleich("Massstab", f.massstab);
        b.Gleich("Ort", f.ort);
        b.Gleich("Gleissystem", f.gleisSystem);
        b.Gleich("Bewertung", f.bewertung);
        // 10000 is the year column of a model without that year.
        qint64 j = 0;
        if (jahr(f.erstProduktJahr, j))
            b.Teil(QStringLiteral("ErstProduktJahr >= ? and ErstProduktJahr < ?"),
                   {j, qint64(10000)});
        if (jahr(f.letztProduktJahr, j))
            b.Teil(QStringLiteral("LetztProduktJahr <= ? and LetztProduktJahr < ?"),
                   {j, qint64(10000)});
        b.Ab("KaufDatum", f.kaufDatumVon);
        b.Bis("KaufDatum", f.kaufDatumBis);
        b.Ab("VerkaufsDatum", f.verkaufsDatumVon);
        b.Bis("VerkaufsDatum", f.verkaufsDatumBis);
        b.Gleich("Epoche", f.epoche);
    }
    static const char *const kategorien[]
        = {"Kategorie1", "Kategorie2", "Kategorie3", "Kategorie4", "Kategorie5"};
    for (int i = 0; i < 5; ++i)
        b.Gleich(kategorien[i], f.kategorie[i]);

    return {spalten.join(QLatin1Char(',')), b.m_teile.join(QStringLiteral(" and ")), b.m_params};
}

// One order on both kinds, which the list's sort keeps among equal cells: a server gives an
// updated row back at the end of an unordered result.
const QString Ordnung = QStringLiteral("ID");

} // namespace

QString ModellListenSQL(const ModellListenFilter &f, QVariantList &params)
{
    const ListenAbfrage a = listenAbfrage(f);
    params = a.params;
    return gb::Datenbank::NachSchluesselSQL(a.spalten, QStringLiteral("Modelle"), a.bedingung,
                                            Ordnung);
}

gb::RowSet DBSelModelle(gb::Datenbank &db, const ModellListenFilter &f)
{
    const ListenAbfrage a = listenAbfrage(f);
    const QString tabelle = QStringLiteral("Modelle");
    return db.SQLSelectNachSchluessel(a.spalten,
                                      f.ohneIndex ? Dialekt::OhneIndex(db, tabelle) : tabelle,
                                      a.bedingung, a.params, Ordnung);
}

} // namespace DBInterface
