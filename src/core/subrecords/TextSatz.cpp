/*
 * Carries out the insert and update behind the Satz template, which turns a record's values into
 * fields or parts and passes them here with its table description. Both writes go through
 * UnterZeile, which runs the transaction, and leave a trace line once it returns.
 */
#include "core/subrecords/TextSatz.h"

#include "framework/Debug.h"

namespace TextSatz {

QString Spur(const Tabelle &t)
{
    return QString::fromLatin1(t.art) + QStringLiteral(" bearbeiten");
}

UnterZeile::Ergebnis SchreibeNeu(gb::Datenbank &db, const Tabelle &t, const QString &id,
                                 const QString &modellID, const UnterZeile::Felder &texte,
                                 const QString &plain, const QString &styled)
{
    UnterZeile::Felder f;
    if (t.datiert) {
        f.append({QStringLiteral("Eingearbeitet"), UnterSatz::Ungueltig()});
        f.append({QStringLiteral("Geaendert"), UnterSatz::Jetzt()});
    }
    f += texte;
    UnterZeile::NotizFelder(f, plain, styled);
    const auto e = UnterZeile::Einfuegen(db, QString::fromLatin1(t.name), id, modellID, f);
    Debug::SchreibeDebug(QStringLiteral("Insert ") + Spur(t));
    return e;
}

UnterZeile::Ergebnis SchreibeAenderung(gb::Datenbank &db, const Tabelle &t, const QString &id,
                                       const QString &modellID,
                                       const QVector<Abgleich::Teil> &teile, Abgleich::Basis &basis,
                                       QVector<Abgleich::Konflikt> *konflikte, Abgleich::Plan &plan)
{
    // These columns are set only when some part is written, so a save without changes leaves
    // Geaendert as it was.
    UnterZeile::Felder immer;
    if (t.datiert)
        immer.append({QStringLiteral("Geaendert"), UnterSatz::Jetzt()});
    // The callback runs before the commit and only without conflicts; unless the result is
    // Geschrieben, plan stays as the caller passed it.
    const auto e
        = UnterZeile::Aendern(db, QString::fromLatin1(t.name), id, modellID, immer, teile, basis,
                              konflikte, [&plan](const Abgleich::Plan &p) { plan = p; });
    Debug::SchreibeDebug(QStringLiteral("Modify ") + Spur(t));
    return e;
}

} // namespace TextSatz
