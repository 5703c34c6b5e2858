/*
 * Checks table and picture group names against a fixed list before they are built into statements,
 * and holds small tests and the message texts for stored pictures. pruefe finds the table through
 * bildTabelle, swaps each group for the listed spelling, and leaves through unbekannt, which
 * throws, at the first name without a match.
 */
#include "core/pictures/HilfsroutinenBilder.h"

#include "core/dbbase/Dialekt.h"
#include "core/pictures/HilfsroutinenBilderIntern.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/util/StringUtils.h"

#include <QCoreApplication>

namespace Hilfsroutinen {

namespace Intern {

namespace {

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
    // The array is static, so a pointer returned from the loop stays valid after the call; null
    // means the name matched no table.
    return nullptr;
}

} // namespace

[[noreturn]] void unbekannt(const QString &was)
{
    throw gb::DBFehler(-1, StringUtils::ErsetzeText(ResKeineBildgruppe(), was));
}

const BildTabelle &pruefe(const QString &tabelle, const QStringList &gruppen, QStringList &namen)
{
    const BildTabelle *t = bildTabelle(tabelle);
    // An empty group list is refused as well; the message then names the table alone.
    if (!t || gruppen.isEmpty())
        unbekannt(tabelle);
    // Appends to namen without clearing it, in the order of gruppen and with repeats kept. For
    // Modelle, "bild2" becomes "Bild2"; "Bild5" raises the error with "Modelle.Bild5" if the
    // caller wrote the table so.
    for (const QString &g : gruppen) {
        QString gefunden;
        for (const QString &x : t->gruppen) {
            if (x.compare(g, Qt::CaseInsensitive) == 0)
                gefunden = x;
        }
        if (gefunden.isEmpty())
            unbekannt(tabelle + QLatin1Char('.') + g);
        namen << gefunden;
    }
    return *t;
}

bool aufServer(const gb::RowSet &rs)
{
    // The null test must come first, since the source is dereferenced after it; a row set without
    // a source counts as not on a server.
    return rs.Quelle() && Dialekt::GrosseObjekte(*rs.Quelle());
}

} // namespace Intern

using namespace Intern;

bool IsPictureAvailable(const gb::RowSet &rs, qint64 n)
{
    // The number becomes part of a column name, so the range is tested before the row is read: 2
    // reads Bild2Pfad, while 0 and 5 give false without a read.
    if (n < 1 || n > 4)
        return false;
    return !rs.Text(QStringLiteral("Bild%1Pfad").arg(n)).isEmpty();
}

bool MitPNG(const gb::Datenbank &db)
{
    return !Dialekt::GrosseObjekte(db);
}

QString ResKeineBildgruppe()
{
    return QCoreApplication::translate("Hilfsroutinen", "Unknown picture group: ^1",
                                       "ResKeineBildgruppe");
}

QString ResKeinBild()
{
    return QCoreApplication::translate("Hilfsroutinen", "\"^1\" is not a picture that ^P can read.",
                                       "ResKeinBild");
}

QString ResBildBeschaedigt()
{
    return QCoreApplication::translate(
        "Hilfsroutinen", "The picture \"^1\" is damaged or incomplete.", "ResBildBeschaedigt");
}

QString ResBildZuGross()
{
    return QCoreApplication::translate("Hilfsroutinen", "The picture \"^1\" is too large for ^P.",
                                       "ResBildZuGross");
}

} // namespace Hilfsroutinen
