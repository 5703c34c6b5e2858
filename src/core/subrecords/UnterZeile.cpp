#include "core/subrecords/UnterZeile.h"

#include "core/queries/DBInterface.h"
#include "core/subrecords/UnterSatz.h"
#include "core/util/StringUtils.h"

#include <QStringList>

namespace UnterZeile {

namespace {

// Table names go into statements: only these.
QString pruefeTabelle(const QString &tabelle)
{
    static const QStringList erlaubt = {QStringLiteral("Funktionen"), QStringLiteral("Zugbildung"),
                                        QStringLiteral("Lebenslauf")};
    for (const QString &t : erlaubt)
        if (t.compare(tabelle, Qt::CaseInsensitive) == 0)
            return t;
    throw gb::DBFehler(0, QStringLiteral("Unknown table ") + tabelle);
}

// Column names come from the program; anything but letters is refused before a statement.
void pruefeSpalten(const Felder &felder)
{
    for (const auto &[name, wert] : felder) {
        Q_UNUSED(wert)
        bool ok = !name.isEmpty();
        for (const QChar c : name)
            ok = ok && c.isLetter() && c.unicode() < 128;
        if (!ok)
            throw gb::DBFehler(0, QStringLiteral("Unknown column ") + name);
    }
}

} // namespace

void NotizFelder(Felder &felder, const QString &plain, const QString &styled)
{
    felder.append({QStringLiteral("Textfeld"), UnterSatz::Text(plain)});
    felder.append(
        {QStringLiteral("TextStyled"), UnterSatz::Text(StringUtils::KorrLinuxFromRTF(styled))});
}

bool NotizGeaendert(const QString &plainGespeichert, const QString &gespeichert,
                    const QString &plain, const QString &styled, const QString &styledGeladen)
{
    if (plainGespeichert != plain)
        return true;
    if (gespeichert.isEmpty())
        return styled != styledGeladen;
    // Compared as it would be stored, so that a removed character never counts as a change.
    return gespeichert != StringUtils::KorrLinuxFromRTF(styled);
}

bool ModellDa(gb::Datenbank &db, const QString &modellID)
{
    if (modellID.isEmpty())
        return false;
    if (DBInterface::DBAvailModellID(db, modellID))
        return true;
    // Every delete of a model is logged; an ID that is in the log belonged to a model.
    return db.SelectWert(QStringLiteral("SELECT COUNT(*) FROM Geloescht WHERE LoeschID = ? "
                                        "AND LoeschTabelle = ?"),
                         {modellID, QStringLiteral("Modelle")})
               .toLongLong()
        == 0;
}

Ergebnis Einfuegen(gb::Datenbank &db, const QString &tabelle, const QString &id,
                   const QString &modellID, const Felder &felder,
                   const std::function<void()> &danach)
{
    const QString t = pruefeTabelle(tabelle);
    pruefeSpalten(felder);
    gb::DatabaseRow zeile;
    zeile.append({QStringLiteral("ID"), UnterSatz::Text(id)});
    zeile.append({QStringLiteral("ModellID"), UnterSatz::Text(modellID)});
    for (const auto &f : felder)
        zeile.append(f);
    gb::Transaktion tx(db);
    // Tested inside the transaction, so that the answer holds for the write.
    if (!ModellDa(db, modellID))
        return Ergebnis::KeinModell;
    db.InsertRecord(t, zeile);
    if (danach)
        danach();
    UnterSatz::Commit(tx, db);
    return Ergebnis::Geschrieben;
}

Ergebnis Aendern(gb::Datenbank &db, const QString &tabelle, const QString &id,
                 const QString &modellID, const Felder &immer, const QVector<Abgleich::Teil> &teile,
                 Abgleich::Basis &basis, QVector<Abgleich::Konflikt> *konflikte,
                 const std::function<void(const Abgleich::Plan &)> &danach)
{
    const QString t = pruefeTabelle(tabelle);
    pruefeSpalten(immer);
    gb::Transaktion tx(db);
    if (!ModellDa(db, modellID))
        return Ergebnis::KeinModell;
    // The row is read and locked first: one deleted before is found missing, and no other
    // client writes it between the comparison and the commit.
    const std::optional<Abgleich::Plan> plan
        = UnterSatz::SchreibeTeile(db, t, id, immer, teile, basis);
    if (!plan)
        return Ergebnis::KeinSatz; // the guard rolls back
    if (!plan->konflikte.isEmpty()) {
        if (konflikte)
            *konflikte = plan->konflikte;
        return Ergebnis::Konflikt;
    }
    if (danach)
        danach(*plan);
    const Abgleich::Stand nachher
        = Abgleich::LiesGesperrt(db, t, Abgleich::Spalten(teile, *plan), id)
              .value_or(Abgleich::Stand());
    UnterSatz::Commit(tx, db);
    Abgleich::Gespeichert(basis, nachher);
    return Ergebnis::Geschrieben;
}

} // namespace UnterZeile
