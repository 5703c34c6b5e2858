/*
 * Builds the column values for storing or clearing a picture, without running an update itself.
 * BildSpalten supplies the pair for a group's PNG and JPEG columns, BildLeer the values that empty
 * them.
 */
#include "core/pictures/HilfsroutinenBilder.h"

#include "core/dbbase/Dialekt.h"
#include "core/pictures/HilfsroutinenBilderIntern.h"

namespace Hilfsroutinen {

namespace Intern {

// The invalid QVariants are what zuweisen turns into NULL. Two groups in a table with hatPfad give
// six entries, or four when the paths are kept.
gb::DatabaseRow leer(const BildTabelle &t, const QStringList &gruppen, bool pfadBehalten)
{
    const bool pfad = t.hatPfad && !pfadBehalten;
    gb::DatabaseRow z;
    for (const QString &g : gruppen) {
        z.append({g + QStringLiteral("PNG"), QVariant()});
        z.append({g + QStringLiteral("JPEG"), QVariant()});
        if (pfad)
            z.append({g + QStringLiteral("Pfad"), QStringLiteral("")});
    }
    return z;
}

} // namespace Intern

using namespace Intern;

std::pair<QVariant, QVariant> BildSpalten(gb::Datenbank &db, const BildKodiert &kodiert,
                                          const QString &prefix)
{
    const bool pg = Dialekt::GrosseObjekte(db);
    if (kodiert.jpeg.isEmpty() || (!pg && kodiert.png.isEmpty()))
        throw gb::DBFehler(-1, BildFehlerText(BildFehler::KeinBild, prefix));
    // Both objects are made from the JPEG here, so a missing PNG is no error on a server.
    if (pg) {
        const auto [erstes, zweites] = Dialekt::ZweiObjekte(db, kodiert.jpeg);
        return {erstes, zweites};
    }
    return {kodiert.png, kodiert.jpeg};
}

gb::DatabaseRow BildLeer(const gb::Datenbank &db, const QString &tabelle,
                         const QStringList &gruppen)
{
    // On a server the objects go first, which only BildLoeschen does.
    if (Dialekt::GrosseObjekte(db))
        throw gb::DBFehler(-1, QStringLiteral("BildLeer: a server's pictures are large objects"));
    QStringList spalten;
    // leer takes spalten by reference and reads it only after pruefe has returned, so it sees the
    // filled list.
    return leer(pruefe(tabelle, gruppen, spalten), spalten, false);
}

} // namespace Hilfsroutinen
