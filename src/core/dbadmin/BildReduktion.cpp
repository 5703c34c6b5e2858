#include "core/dbadmin/BildReduktion.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/pictures/BildVorrat.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/Resourcen.h"
#include "core/schema/HilfsroutinenWartung.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Fortschritt.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace BildReduktion {

namespace {

QStringList ids(gb::Datenbank &db, const QString &sql)
{
    QStringList out;
    gb::RowSet rs = db.SQLSelect(sql);
    for (; !rs.AfterLastRow(); rs.MoveNext())
        out << rs.Text(QStringLiteral("ID"));
    rs.Close();
    return out;
}

// One list: the IDs first, then row by row, so that no read of the table is open while its
// rows are written.
int reduziereListe(gb::Datenbank &db, const QString &titel, const QString &tabelle,
                   const QStringList &gruppen, const Auswahl &a)
{
    // Only the stored PNG columns are read, and only a row's ID to see that it is still there:
    // the whole row holds the JPEG copies as well, megabytes that nothing here uses. The table
    // and column names are the program's own constants.
    QStringList spalten {QStringLiteral("ID")};
    for (const QString &g : gruppen)
        spalten << g + QStringLiteral("PNG");
    const QString bilderSql = QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?")
                                  .arg(spalten.join(QStringLiteral(", ")), tabelle);
    const QString daSql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = ?").arg(tabelle);
    // The pictures of the rows a little ahead are decoded, reduced and encoded on every core;
    // each row is written in turn, and moves the bar.
    BildVorrat vorrat(db, QStringLiteral("picture reduction"));
    const QStringList alle = ids(db, QStringLiteral("SELECT ID FROM ") + tabelle);
    Fortschritt::Fortschritt().SetzeStart(
        ResReduziere() + QLatin1Char(' ') + titel + QStringLiteral("..."), alle.size());
    constexpr qsizetype Voraus = 32;
    qsizetype gelesen = 0;
    int reduziert = 0;
    const auto schluessel = [](const QString &id, const QString &g) {
        return id + QLatin1Char('/') + g;
    };
    const auto vormerken = [&](const QString &id) {
        gb::RowSet rs = db.SQLSelect(bilderSql, {id});
        if (rs.AfterLastRow())
            return; // deleted meanwhile
        for (const QString &g : gruppen) {
            BildAuftrag::Quelle q;
            q.daten = Hilfsroutinen::BildSpalteDaten(rs, g + QStringLiteral("PNG"));
            if (q.daten.isEmpty())
                continue;
            q.name = g;
            q.mitBild = false;
            q.bearbeite = [maxBreite = a.maxBreite, maxHoehe = a.maxHoehe](const QImage &b) {
                const QImage bild = Hilfsroutinen::ModernizePicture(b);
                const QSize neu = NeueGroesse(bild.size(), maxBreite, maxHoehe);
                if (neu == bild.size())
                    return QImage();
                return bild.scaled(neu, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            };
            const qint64 bytes = BildAuftrag::Bytes(q.daten);
            vorrat.Vormerken(schluessel(id, g), std::move(q), bytes);
        }
        rs.Close();
    };
    for (qsizetype i = 0; i < alle.size(); ++i) {
        // The rows ahead grow with the rows done: the bar's first step waits for the first row's
        // pictures, not for the photographs of the whole window read before them, which kept it
        // empty for seconds.
        const qsizetype voraus = std::min<qsizetype>(Voraus, i + 1);
        for (; gelesen < std::min(alle.size(), i + voraus); ++gelesen)
            vormerken(alle.at(gelesen));
        for (const QString &g : gruppen) {
            const std::optional<BildAuftrag::Ergebnis> e = vorrat.Nimm(schluessel(alle.at(i), g));
            // Unreadable, fitting or no picture: left as it is.
            if (!e || !e->kodiert)
                continue;
            // Read ahead: a row deleted since is skipped, as it was when read then.
            if (db.SelectWert(daSql, {alle.at(i)}).toLongLong() == 0)
                continue;
            Hilfsroutinen::BildErsetzen(db, tabelle, alle.at(i), g, *e->kodiert,
                                        Hilfsroutinen::GetDatumHeute());
            ++reduziert;
        }
        Fortschritt::Fortschritt().Weiter();
    }
    return reduziert;
}

} // namespace

double FeldWert(const QString &text)
{
    return StringUtils::Val(text);
}

bool MassGueltig(double wert)
{
    return wert > 10;
}

QSize NeueGroesse(const QSize &alt, double maxBreite, double maxHoehe)
{
    const double w = alt.width();
    const double h = alt.height();
    if (!(maxBreite < w || maxHoehe < h))
        return alt;
    const double f = std::max(w / maxBreite, h / maxHoehe);
    const auto seite = [f](double s) {
        return int(std::clamp(std::trunc(s / f), 1.0, double(std::numeric_limits<int>::max())));
    };
    return QSize(seite(w), seite(h));
}

namespace {

// The library of this system overwrites every freed page with zeros, and journals it first:
// replacing a photograph of megabytes by its reduced copy wrote it twice more. The
// reorganisation that ends the reduction drops every freed page anyway, so meanwhile only
// what costs no more writing is overwritten; afterwards the setting is what it was.
class OhneNullen
{
public:
    explicit OhneNullen(gb::Datenbank &db)
        : m_db(Dialekt::IstDatei(db) ? &db : nullptr)
    {
        if (!m_db)
            return;
        m_vorher = m_db->SelectWert(QStringLiteral("PRAGMA secure_delete")).toInt();
        m_db->SQLExecute(QStringLiteral("PRAGMA secure_delete = FAST"));
    }
    ~OhneNullen()
    {
        if (!m_db)
            return;
        try {
            m_db->SQLExecute(QStringLiteral("PRAGMA secure_delete = %1").arg(m_vorher));
        } catch (const gb::DBFehler &) {
            // A connection that failed meanwhile is closed again anyway.
        }
    }
    OhneNullen(const OhneNullen &) = delete;
    OhneNullen &operator=(const OhneNullen &) = delete;

private:
    gb::Datenbank *m_db;
    int m_vorher = 1;
};

} // namespace

int Reduzieren(gb::Datenbank &db, const Auswahl &a)
{
    int reduziert = 0;
    {
        Fortschritt::Sichtbar fenster;
        const OhneNullen ohneNullen(db);
        Debug::SchreibeDebug(QStringLiteral("Reduzieren "));
        if (a.modelle)
            reduziert += reduziereListe(db, ResModelle(), QStringLiteral("Modelle"),
                                        {QStringLiteral("Bild1"), QStringLiteral("Bild2"),
                                         QStringLiteral("Bild3"), QStringLiteral("Bild4")},
                                        a);
        if (a.lebenslauf)
            reduziert += reduziereListe(db, Resourcen::ResLebenslauf(),
                                        QStringLiteral("Lebenslauf"), {QStringLiteral("Bild")}, a);
        if (a.dokumente)
            reduziert += reduziereListe(db, Resourcen::ResDokumente(), QStringLiteral("Dokumente"),
                                        {QStringLiteral("Bild")}, a);
    }
    Debug::SchreibeDebug(QStringLiteral("Reduzieren Ende"));
    Hilfsroutinen::Reorganisieren(&db, true);
    return reduziert;
}

QString Fertig(int reduziert)
{
    if (reduziert == 1)
        return ResFertigEins();
    return StringUtils::ErsetzeText(ResFertig(), QString::number(reduziert));
}

QString ResListen()
{
    return QCoreApplication::translate("BildReduzieren", "Lists:", "ResListen");
}

QString ResModelle()
{
    return QCoreApplication::translate("BildReduzieren", "Models", "ResModelle");
}

QString ResMaxGroesseDP()
{
    return QCoreApplication::translate("BildReduzieren", "Max size:", "ResMaxGroesseDP");
}

QString ResMaxBreiteDP()
{
    return QCoreApplication::translate("BildReduzieren", "Maximum width:", "ResMaxBreiteDP");
}

QString ResMaxHoeheDP()
{
    return QCoreApplication::translate("BildReduzieren", "Maximum height:", "ResMaxHoeheDP");
}

QString ResReduziere()
{
    return QCoreApplication::translate("BildReduzieren", "Reduce", "ResReduziere");
}

QString ResFertig()
{
    return QCoreApplication::translate(
        "BildReduzieren", "The reduction has finished: ^1 pictures were reduced.", "ResFertig");
}

QString ResFertigEins()
{
    return QCoreApplication::translate(
        "BildReduzieren", "The reduction has finished: one picture was reduced.", "ResFertigEins");
}

} // namespace BildReduktion
