#include "core/subrecords/FunktionenListeDaten.h"

#include "core/db/DBInterface.h"
#include "core/db/HilfsroutinenVorgaben.h"
#include "framework/Debug.h"

namespace FunktionenListeDaten {

QVector<Zeile> Zeilen(const QString &altID)
{
    Debug::SchreibeDebug(QStringLiteral("FunktionenListe"));
    QVector<Zeile> out;
    gb::RowSet rs = DBInterface::DBSelModelleFunktionen(GlobaleDaten::DB());
    QString letzte;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const QString modell = rs.Text(QStringLiteral("ModellID"));
        if (modell == letzte || modell == altID)
            continue;
        Zeile z;
        z.baureihe = rs.Text(QStringLiteral("Baureihe"));
        z.betriebsNr = rs.Text(QStringLiteral("BetriebsNr"));
        const QString hersteller = rs.Text(QStringLiteral("Hersteller"));
        z.hersteller = hersteller.isEmpty() ? QString() : Hilfsroutinen::ID2Vorgabe(hersteller);
        z.artikelNummer = rs.Text(QStringLiteral("ArtikelNummer"));
        z.text = rs.Text(QStringLiteral("ModText"));
        z.id = rs.Text(QStringLiteral("ModID"));
        out.append(z);
        letzte = modell;
    }
    rs.Close();
    Debug::SchreibeDebug(QStringLiteral("FunktionenListe Ende"));
    return out;
}

} // namespace FunktionenListeDaten
