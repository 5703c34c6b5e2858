#include "core/subrecords/UnterSatz.h"

#include "core/util/HilfsroutinenBasis.h"
#include "core/util/StringUtils.h"
#include "core/db/DBInterface.h"
#include "framework/Datenbank.h"

namespace UnterSatz {

QString Text(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

QString Ungueltig()
{
    return gb::DatumText(Hilfsroutinen::GetDatumUngueltig());
}

QString Jetzt()
{
    return gb::DatumText(Hilfsroutinen::GetDatumHeute());
}

void Commit(gb::Transaktion &t, gb::Datenbank &db)
{
    if (!t.Commit())
        throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage().isEmpty()
                                               ? QStringLiteral("COMMIT refused")
                                               : db.ErrorMessage());
}

QString DatumText(const QDateTime &d)
{
    if (!d.isValid() || d.date().year() < 1716)
        return QString();
    return StringUtils::Date2Text(d);
}

bool StyledGeaendert(const QString &plain, const QString &styled, const QString &gezeigt,
                     const StyledNorm &norm)
{
    return (norm ? norm(plain, styled) : styled) != gezeigt;
}

QString VorgabeTexte::Text(const QString &id)
{
    if (id.isEmpty())
        return QString();
    auto it = m_texte.constFind(id);
    if (it != m_texte.constEnd())
        return *it;
    gb::RowSet rs = DBInterface::DBSelVorgabewerteID(id);
    const QString text = rs.AfterLastRow() ? QString() : rs.Text(QStringLiteral("Wert"));
    m_texte.insert(id, text);
    return text;
}

} // namespace UnterSatz
