#include "core/subrecords/TextSatz.h"

#include "framework/Debug.h"

namespace TextSatz {

QString Spur(const Tabelle &t)
{
    return QString::fromLatin1(t.art) + QStringLiteral(" bearbeiten");
}

UnterZeile::Ergebnis Schreibe(const Tabelle &t, bool neu, const QString &id,
                              const QString &modellID, const UnterZeile::Felder &texte,
                              const QString &plain, const QString &styled)
{
    UnterZeile::Felder f;
    if (t.datiert) {
        if (neu)
            f.append({QStringLiteral("Eingearbeitet"), UnterSatz::Ungueltig()});
        f.append({QStringLiteral("Geaendert"), UnterSatz::Jetzt()});
    }
    f += texte;
    UnterZeile::NotizFelder(f, plain, styled);
    const QString tabelle = QString::fromLatin1(t.name);
    const auto e = neu ? UnterZeile::Einfuegen(tabelle, id, modellID, f)
                       : UnterZeile::Aendern(tabelle, id, modellID, f);
    Debug::SchreibeDebug((neu ? QStringLiteral("Insert ") : QStringLiteral("Modify ")) + Spur(t));
    return e;
}

bool IstGeaendert(const Tabelle &t, const QString &id, const UnterZeile::Felder &texte,
                  const QString &plain, const QString &styled, const QString &styledGeladen)
{
    gb::RowSet rs = t.zeile(id);
    if (rs.AfterLastRow())
        return false;
    return UnterZeile::TexteGeaendert(rs, texte)
        || UnterZeile::NotizGeaendert(rs, plain, styled, styledGeladen);
}

} // namespace TextSatz
