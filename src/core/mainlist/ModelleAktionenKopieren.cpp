/*
 * Copies a model with its subordinate rows under a new ID, and raises the numbers the copy
 * carries. TiefeKopie reads the source row, rewrites it in memory, inserts it and then hands the
 * old and the new ID to the Kopiere functions for the child tables. One bracket spans these steps,
 * so a database error leaves no half-copied model behind.
 */
#include "core/mainlist/ModelleAktionen.h"
#include "core/mainlist/ModelleAktionenIntern.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/queries/DBInterface.h"
#include "framework/Debug.h"

namespace ModelleAktionen {

namespace {

// Adds one to a string of decimal digits.
QString plusEins(QString ziffern)
{
    // The carry runs from the right: trailing nines turn to zero and the digit before them is
    // raised. When i falls below zero the number was all nines and gains a place: 199 becomes 200,
    // 99 becomes 100.
    int i = ziffern.size() - 1;
    while (i >= 0 && ziffern.at(i) == QLatin1Char('9'))
        ziffern[i--] = QLatin1Char('0');
    if (i < 0)
        ziffern.prepend(QLatin1Char('1'));
    else
        ziffern[i] = QChar(ziffern.at(i).unicode() + 1);
    return ziffern;
}

// Takes one from a string of decimal digits above zero, without leading zeros after.
QString minusEins(QString ziffern)
{
    // Trailing zeros borrow and turn to nine until a higher digit stops the loop. The caller must
    // rule out zero, or i would end at -1 and index outside the string. 100 becomes 099 and leaves
    // as 99.
    int i = ziffern.size() - 1;
    while (i >= 0 && ziffern.at(i) == QLatin1Char('0'))
        ziffern[i--] = QLatin1Char('9');
    ziffern[i] = QChar(ziffern.at(i).unicode() - 1);
    while (ziffern.size() > 1 && ziffern.at(0) == QLatin1Char('0'))
        ziffern.remove(0, 1);
    return ziffern;
}

} // namespace

QString ErhoeheNummer(const QString &text)
{
    // Trimming shows only in a raised number; text that is not a number goes back as it came,
    // blanks included.
    const QString t = text.trimmed();
    bool negativ = false;
    qsizetype start = 0;
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) {
        negativ = t.at(0) == QLatin1Char('-');
        start = 1;
    }
    QString ziffern = t.mid(start);
    if (ziffern.isEmpty())
        return text;
    for (const QChar c : std::as_const(ziffern)) {
        // Only the plain digits 0 to 9 pass, because plusEins and minusEins calculate on the
        // character code.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return text;
    }
    // Worked on the digits themselves, so that a number of any length is raised exactly.
    while (ziffern.size() > 1 && ziffern.at(0) == QLatin1Char('0'))
        ziffern.remove(0, 1);
    // Raising a negative number lowers its digits: -10 becomes -9, and -1 becomes 0 without a
    // sign. -0 skips this branch and becomes 1.
    if (negativ && ziffern != QLatin1String("0")) {
        const QString rest = minusEins(ziffern);
        return rest == QLatin1String("0") ? rest : QLatin1Char('-') + rest;
    }
    return plusEins(ziffern);
}

QString TiefeKopie(gb::Datenbank &db, const QString &quellID)
{
    Debug::SchreibeDebug(QStringLiteral("Modelle kopieren"));
    const QString neuID = Hilfsroutinen::GetUniqueID(db);
    try {
        Intern::Klammer k(db);
        QVector<Intern::Zeile> quelle
            = Intern::LiesAlle(QStringLiteral("Modelle"), DBInterface::DBSelModellID(db, quellID));
        if (quelle.isEmpty()) {
            // A pasted list may name a model deleted since: nothing to copy, nothing written.
            Debug::SchreibeDebug(QStringLiteral("Modelle kopieren: kein Modell ") + quellID);
            return QString();
        }
        Intern::Zeile &z = quelle.first();
        const QString heute = gb::DatumText(Hilfsroutinen::GetDatumHeute());
        const QString ungueltig = gb::DatumText(Hilfsroutinen::GetDatumUngueltig());
        z.Setze(QStringLiteral("ID"), neuID);
        z.Setze(QStringLiteral("Eingearbeitet"), ungueltig);
        z.Setze(QStringLiteral("Geaendert"), heute);
        for (const QString &nummer :
             {QStringLiteral("SammlungsNummer"), QStringLiteral("SerienNummer")}) {
            // A NULL number stays NULL instead of being set to a text.
            if (!z.IstNull(nummer))
                z.Setze(nummer, ErhoeheNummer(z.Text(nummer)));
        }
        z.Weglassen(QStringLiteral("BildPfadAbsolut"));
        z.Weglassen(QStringLiteral("BildPfadShell"));

        Debug::SchreibeDebug(QStringLiteral("Bilder bearbeiten"));
        for (int n = 1; n <= 4; ++n) {
            const QString gruppe = QStringLiteral("Bild%1").arg(n);
            z.BildKopieren(db, gruppe + QStringLiteral("PNG"));
            z.BildKopieren(db, gruppe + QStringLiteral("JPEG"));
            z.Setze(gruppe + QStringLiteral("Geaendert"), heute);
            z.Setze(gruppe + QStringLiteral("Eingearbeitet"), ungueltig);
        }
        // The model's row goes in before the child rows that refer to its new ID.
        z.Einfuegen(db);

        KopiereHistorie(db, quellID, neuID);
        KopiereLeben(db, quellID, neuID);
        KopiereZug(db, quellID, neuID);
        KopiereDoku(db, quellID, neuID);
        KopiereFunktion(db, quellID, neuID);

        Debug::SchreibeDebug(QStringLiteral("Modelle kopieren beenden"));
        k.Fertig();
    } catch (const gb::DBFehler &e) {
        // The bracket lives inside the try block, so it has already been left without Fertig()
        // when this line logs.
        Debug::SchreibeDebug(QStringLiteral("Modelle kopieren abgebrochen: ") + e.message());
        throw;
    }
    return neuID;
}

} // namespace ModelleAktionen
