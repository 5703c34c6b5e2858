#include "core/subrecords/ZugSatz.h"

#include "core/db/DBInterface.h"
#include "core/subrecords/UnterSatz.h"
#include "framework/Debug.h"

namespace ZugSatz {

namespace {

using UnterSatz::Text;

UnterZeile::Felder felder(const Werte &w)
{
    UnterZeile::Felder f = {{QStringLiteral("Zug"), Text(w.zug)},
                            {QStringLiteral("WagenNr"), Text(w.wagenNr)},
                            {QStringLiteral("Titel"), Text(w.titel)}};
    return f;
}

} // namespace

std::optional<Geladen> Lade(const QString &id)
{
    gb::RowSet rs = DBInterface::DBSelZugbildungID(id);
    if (rs.AfterLastRow())
        return std::nullopt;
    Geladen g;
    g.modellID = rs.Text(QStringLiteral("ModellID"));
    g.werte.zug = rs.Text(QStringLiteral("Zug"));
    g.werte.wagenNr = rs.Text(QStringLiteral("WagenNr"));
    g.werte.titel = rs.Text(QStringLiteral("Titel"));
    g.werte.textPlain = rs.Text(QStringLiteral("Textfeld"));
    g.werte.textStyled = rs.Text(QStringLiteral("TextStyled"));
    return g;
}

bool IstGeaendert(const QString &id, const Werte &werte, const QString &styledGeladen)
{
    gb::RowSet rs = DBInterface::DBSelZugbildungID(id);
    if (rs.AfterLastRow())
        return false;
    return UnterZeile::TexteGeaendert(rs, felder(werte))
        || UnterZeile::NotizGeaendert(rs, werte.textPlain, werte.textStyled, styledGeladen);
}

UnterZeile::Ergebnis Einfuegen(const QString &id, const QString &modellID, const Werte &werte)
{
    UnterZeile::Felder f = felder(werte);
    UnterZeile::NotizFelder(f, werte.textPlain, werte.textStyled);
    const auto e = UnterZeile::Einfuegen(QStringLiteral("Zugbildung"), id, modellID, f);
    Debug::SchreibeDebug(QStringLiteral("Insert Zug bearbeiten"));
    return e;
}

UnterZeile::Ergebnis Aendern(const QString &id, const QString &modellID, const Werte &werte)
{
    UnterZeile::Felder f = felder(werte);
    UnterZeile::NotizFelder(f, werte.textPlain, werte.textStyled);
    const auto e = UnterZeile::Aendern(QStringLiteral("Zugbildung"), id, modellID, f);
    Debug::SchreibeDebug(QStringLiteral("Modify Zug bearbeiten"));
    return e;
}

} // namespace ZugSatz
