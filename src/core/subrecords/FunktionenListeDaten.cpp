/*
 * Builds the model pick list in one pass over a joined query, replacing maker preset IDs by their
 * texts and keeping one row per model.
 */
#include "core/subrecords/FunktionenListeDaten.h"

#include "core/queries/DBInterface.h"
#include "core/subrecords/UnterSatz.h"
#include "framework/Debug.h"

namespace FunktionenListeDaten {

QVector<Zeile> Zeilen(gb::Datenbank &db, const QString &altID)
{
    Debug::SchreibeDebug(QStringLiteral("FunktionenListe"));
    QVector<Zeile> out;
    UnterSatz::VorgabeTexte vorgaben(db);
    gb::RowSet rs = DBInterface::DBSelModelleFunktionen(db);
    QString letzte;
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const QString modell = rs.Text(QStringLiteral("ModellID"));
        // Only the previously kept model is compared, so dropping repeats relies on the query
        // returning a model's rows together. Rows M1, M1, M2, M3 with altID M2 give one row each
        // for M1 and M3.
        if (modell == letzte || modell == altID)
            continue;
        Zeile z;
        z.baureihe = rs.Text(QStringLiteral("Baureihe"));
        z.betriebsNr = rs.Text(QStringLiteral("BetriebsNr"));
        z.hersteller = vorgaben.Text(rs.Text(QStringLiteral("Hersteller")));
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
