/*
 * Turns editor values into column values and parts, writes the parts of one row, and renders
 * stored values as text. For an update, TextTeil and NotizTeil mark what this copy changed;
 * SchreibeTeile then reads and locks the row, lets Abgleich::Plane decide against the basis and
 * writes the outcome in one UPDATE. It neither opens nor commits a transaction: that is the
 * caller's task, with Commit as the last step. Anzeige looks presets up through VorgabeTexte.
 */
#include "core/subrecords/UnterSatz.h"

#include "core/queries/DBInterface.h"
#include "core/schema/DBSchema.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/StringUtils.h"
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
        throw gb::DBFehler(db.ErrorCode(),
                           db.ErrorMessage().isEmpty() ? QStringLiteral("COMMIT refused")
                                                       : db.ErrorMessage());
}

QString DatumText(const QDateTime &d)
{
    // A date in 1715 gives the empty text, one in 1716 is shown.
    if (!d.isValid() || d.date().year() < 1716)
        return QString();
    return StringUtils::Date2Text(d);
}

bool StyledGeaendert(const QString &plain, const QString &styled, const QString &gezeigt,
                     const StyledNorm &norm)
{
    return (norm ? norm(plain, styled) : styled) != gezeigt;
}

Abgleich::Teil TextTeil(const QString &schluessel, const QString &spalte, const QString &geladen,
                        const QString &gezeigt)
{
    // QString compares null and empty as equal, so a field that went from one to the other is no
    // change.
    return {schluessel, {spalte}, geladen != gezeigt, {Text(gezeigt)}, false};
}

Abgleich::Teil NotizTeil(bool eigen, const QString &plain, const QString &styled)
{
    // Both columns share one decision, so plain text and RTF are never written apart. The values
    // stand in the order of the columns, and TextSatz reads the RTF back as value 1.
    return {QStringLiteral("Text"),
            {QStringLiteral("Textfeld"), QStringLiteral("TextStyled")},
            eigen,
            {Text(plain), Text(StringUtils::KorrLinuxFromRTF(styled))},
            false};
}

std::optional<Abgleich::Plan> SchreibeTeile(gb::Datenbank &db, const QString &tabelle,
                                            const QString &id,
                                            const QVector<std::pair<QString, QVariant>> &immer,
                                            const QVector<Abgleich::Teil> &teile,
                                            const Abgleich::Basis &basis)
{
    const DBSchema::Tabelle &t = DBSchema::Tabelle_(tabelle);
    QStringList gelesen;
    // The columns of unchanged parts are read too, since the plan is made for every part.
    for (const Abgleich::Teil &teil : teile)
        gelesen += teil.spalten;
    const std::optional<Abgleich::Stand> jetzt = Abgleich::LiesGesperrt(db, t.name, gelesen, id);
    if (!jetzt)
        return std::nullopt;
    const Abgleich::Plan plan = Abgleich::Plane(basis, teile, *jetzt);
    // Without a part to write, the columns in immer are not touched either.
    if (!plan.konflikte.isEmpty() || !plan.schreiben.contains(true))
        return plan;
    QStringList setzen;
    QVariantList werte;
    const auto setze = [&](const QString &spalte, const QVariant &wert) {
        // The column name becomes part of the statement text, so it is taken from the schema and
        // an unknown one throws; the value is bound.
        const DBSchema::Spalte *s = t.FindeSpalte(spalte);
        if (!s)
            throw gb::DBFehler(0, QStringLiteral("Unknown column ") + spalte);
        setzen << s->name + QStringLiteral(" = ?");
        werte << wert;
    };
    for (const auto &[spalte, wert] : immer)
        setze(spalte, wert);
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const Abgleich::Teil &teil = teile.at(i);
        // plan.schreiben runs parallel to teile, so the same index serves both.
        if (!plan.schreiben.at(i) || teil.selbst)
            continue;
        for (qsizetype j = 0; j < teil.spalten.size(); ++j)
            setze(teil.spalten.at(j), teil.werte.value(j));
    }
    // Reached when immer is empty and only selbst parts are due; an UPDATE with an empty SET list
    // would be refused.
    if (setzen.isEmpty())
        return plan;
    // Bound last, because the placeholder of the WHERE clause follows those of the SET list.
    werte << id;
    db.SQLExecute(QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?")
                      .arg(t.name, setzen.join(QStringLiteral(", "))),
                  werte);
    return plan;
}

QString Anzeige(gb::Datenbank &db, const QString &tabelle, const QStringList &spalten,
                const Abgleich::Stand &werte)
{
    // The columns that hold a preset's ID.
    static const QStringList vorgaben = {
        QStringLiteral("Historie.Aktion"),      QStringLiteral("ErsatzTeile.Art"),
        QStringLiteral("ErsatzTeile.Hersteller"), QStringLiteral("Lebenslauf.Lackierung"),
        QStringLiteral("Funktionen.Funktion"),  QStringLiteral("Zugbildung.Zug")};
    const DBSchema::Tabelle &t = DBSchema::Tabelle_(tabelle);
    VorgabeTexte texte(db);
    QStringList out;
    for (const QString &name : spalten) {
        const DBSchema::Spalte *s = t.FindeSpalte(name);
        if (!s)
            continue;
        // One picture column empties the whole result, including texts already collected.
        if (DBSchema::IstBild(*s))
            return QString();
        if (name == QLatin1String("TextStyled"))
            continue;
        const QVariant v = werte.value(name);
        // Tested before the types, so that a preset column shows its text and not the stored ID.
        if (vorgaben.contains(t.name + QLatin1Char('.') + s->name, Qt::CaseInsensitive))
            out << texte.Text(v.toString());
        else if (s->typ == QLatin1String("Date"))
            out << DatumText(gb::DatumAusWert(v));
        else if (DBSchema::IstBetrag(t.name, s->name))
            out << StringUtils::Betrag2Text(v.toLongLong(), false, false);
        else if (s->typ == QLatin1String("Integer") || s->typ == QLatin1String("SmallInt"))
            out << QString::number(v.toLongLong());
        else
            out << v.toString();
    }
    return out.join(QStringLiteral(" / "));
}

QString VorgabeTexte::Text(const QString &id)
{
    if (id.isEmpty())
        return QString();
    auto it = m_texte.constFind(id);
    if (it != m_texte.constEnd())
        return *it;
    gb::RowSet rs = DBInterface::DBSelVorgabewerteID(m_db, id);
    const QString text = rs.AfterLastRow() ? QString() : rs.Text(QStringLiteral("Wert"));
    // An ID without a row is kept as the empty text, so it is not queried again either.
    m_texte.insert(id, text);
    return text;
}

} // namespace UnterSatz
