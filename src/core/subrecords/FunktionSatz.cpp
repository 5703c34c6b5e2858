#include "core/subrecords/FunktionSatz.h"

#include "core/db/DBInterface.h"
#include "core/subrecords/UnterSatz.h"
#include "core/util/HilfsroutinenBasis.h"
#include "framework/Debug.h"

namespace FunktionSatz {

namespace {

using UnterSatz::Text;

UnterZeile::Felder texte(const Werte &w)
{
    return {{QStringLiteral("Funktion"), Text(w.funktion)},
            {QStringLiteral("Nummer"), Text(w.nummer)},
            {QStringLiteral("Wert"), Text(w.wert)}};
}

} // namespace

std::optional<Geladen> Lade(const QString &id)
{
    gb::RowSet rs = DBInterface::DBSelFunktionenID(id);
    if (rs.AfterLastRow())
        return std::nullopt;
    Geladen g;
    g.modellID = rs.Text(QStringLiteral("ModellID"));
    g.werte.funktion = rs.Text(QStringLiteral("Funktion"));
    g.werte.nummer = rs.Text(QStringLiteral("Nummer"));
    g.werte.wert = rs.Text(QStringLiteral("Wert"));
    g.werte.textPlain = rs.Text(QStringLiteral("Textfeld"));
    g.werte.textStyled = rs.Text(QStringLiteral("TextStyled"));
    return g;
}

bool IstGeaendert(const QString &id, const Werte &werte, const QString &styledGeladen)
{
    gb::RowSet rs = DBInterface::DBSelFunktionenID(id);
    if (rs.AfterLastRow())
        return false;
    return UnterZeile::TexteGeaendert(rs, texte(werte))
        || UnterZeile::NotizGeaendert(rs, werte.textPlain, werte.textStyled, styledGeladen);
}

UnterZeile::Ergebnis Einfuegen(const QString &id, const QString &modellID, const Werte &werte)
{
    UnterZeile::Felder f;
    f.append({QStringLiteral("Eingearbeitet"), UnterSatz::Ungueltig()});
    f.append({QStringLiteral("Geaendert"), UnterSatz::Jetzt()});
    f += texte(werte);
    UnterZeile::NotizFelder(f, werte.textPlain, werte.textStyled);
    const auto e = UnterZeile::Einfuegen(QStringLiteral("Funktionen"), id, modellID, f);
    Debug::SchreibeDebug(QStringLiteral("Insert Funktion bearbeiten"));
    return e;
}

UnterZeile::Ergebnis Aendern(const QString &id, const QString &modellID, const Werte &werte)
{
    UnterZeile::Felder f;
    f.append({QStringLiteral("Geaendert"), UnterSatz::Jetzt()});
    f += texte(werte);
    UnterZeile::NotizFelder(f, werte.textPlain, werte.textStyled);
    const auto e = UnterZeile::Aendern(QStringLiteral("Funktionen"), id, modellID, f);
    Debug::SchreibeDebug(QStringLiteral("Modify Funktion bearbeiten"));
    return e;
}

} // namespace FunktionSatz
