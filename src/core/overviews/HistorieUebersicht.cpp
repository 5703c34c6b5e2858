#include "core/overviews/HistorieUebersicht.h"

#include "core/db/HilfsroutinenVorgaben.h"
#include "core/util/StringUtils.h"

#include <QHash>

namespace HistorieUebersicht {

Uebersicht::Zeilen Zeilen(const DBInterface::UebersichtFilter &f)
{
    Uebersicht::Zeilen zeilen;
    gb::RowSet rs = DBInterface::DBSelHistorieModelle(f);
    const QString aktion = QStringLiteral("Aktion"), datum = QStringLiteral("Datum"),
                  titel = QStringLiteral("Titel"), hText = QStringLiteral("HistorieTextfeld"),
                  modell = QStringLiteral("ModellID"), baureihe = QStringLiteral("Baureihe"),
                  nummer = QStringLiteral("BetriebsNr"), hersteller = QStringLiteral("Hersteller"),
                  serie = QStringLiteral("SerienNummer"), mText = QStringLiteral("ModelleTextfeld");
    // Entries share their days: each stored date is converted once.
    QHash<QString, QString> daten;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const QString roh = rs.Text(datum);
        auto tag = daten.constFind(roh);
        if (tag == daten.cend()) {
            const QDateTime d = rs.Date(datum);
            tag = daten.insert(
                roh, d.isValid() && d.date().year() > 1715 ? StringUtils::Date2Text(d) : QString());
        }
        QStringList z;
        z.reserve(Spalten + 1);
        z << Hilfsroutinen::ID2Vorgabe(rs.Text(aktion)) << *tag << rs.Text(titel) << rs.Text(hText)
          << rs.Text(baureihe) << rs.Text(nummer) << Hilfsroutinen::ID2Vorgabe(rs.Text(hersteller))
          << rs.Text(serie) << rs.Text(mText) << rs.Text(modell);
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

} // namespace HistorieUebersicht
