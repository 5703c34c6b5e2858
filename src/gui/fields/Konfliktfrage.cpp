/*
 * Settles save conflicts by trying the save, asking the user and applying the answer, round after
 * round, until the save ends or the user cancels. Speichere drives this loop through the caller's
 * callbacks, and Frage shows the dialog with the list that Erklaerung builds. The Res functions
 * supply the translatable texts, in which ^1 to ^3 mark the places to fill. Nothing is remembered
 * between rounds, so an answer takes effect only through what eigene or behalte change in the
 * caller's record.
 */
#include "gui/fields/Konfliktfrage.h"

#include "core/prefs/Resourcen.h"
#include "core/util/StringUtils.h"
#include "gui/ui/DialogHilfsroutinen.h"

#include <QCoreApplication>

namespace Konfliktfrage {

namespace {

// A long note would push the buttons off the screen: its start says which it is.
QString kurz(QString text)
{
    constexpr int Laenge = 60;
    // Line breaks become single spaces, which keeps each field on one line of the list; the length
    // is measured after that.
    text = text.simplified();
    // A text of 60 characters stays whole; one of 61 is cut to 59 plus the ellipsis, so the result
    // has at most 60.
    if (text.size() > Laenge)
        text = text.left(Laenge - 1).trimmed() + QChar(0x2026);
    return text;
}

} // namespace

QString Erklaerung(const QVector<Zeile> &zeilen)
{
    QStringList liste;
    for (const Zeile &z : zeilen) {
        // With both values empty there is nothing to compare, so only the field's name is listed.
        if (z.gespeichert.isEmpty() && z.eigen.isEmpty()) {
            liste << z.feld;
            continue;
        }
        const auto wert = [](const QString &w) {
            // At most one side is empty here, and the dash shows which. A field "Note" with
            // nothing stored and "red" typed reads "Note: – (yours: red)".
            return w.isEmpty() ? QStringLiteral("\u2013") : kurz(w);
        };
        liste << StringUtils::ErsetzeText(ResZeile(), z.feld, wert(z.gespeichert), wert(z.eigen));
    }
    return StringUtils::ErsetzeText(ResErklaerung(), liste.join(QLatin1Char('\n')));
}

Antwort Frage(const QVector<Zeile> &zeilen)
{
    const QString erklaerung = Erklaerung(zeilen);
    // The results count down from the first button: ResEigene gives 2, ResGespeicherte 1. Any
    // other value is treated as a cancel, so the order of the buttons and the cases must change
    // together.
    switch (DialogHilfsroutinen::HazardCaution(ResFrage(), erklaerung, ResEigene(),
                                               ResGespeicherte(), Resourcen::ResAbbrechen())) {
    case 2:
        return Antwort::Eigene;
    case 1:
        return Antwort::Gespeicherte;
    default:
        return Antwort::Abbrechen;
    }
}

bool Speichere(const std::function<std::optional<bool>(QVector<Abgleich::Konflikt> &)> &speichere,
               const std::function<Zeile(const Abgleich::Konflikt &)> &zeile,
               const std::function<void(const QVector<Abgleich::Konflikt> &)> &eigene,
               const std::function<void(const QVector<Abgleich::Konflikt> &)> &behalte)
{
    for (;;) {
        // Created anew for each try, so the question lists only the conflicts of the latest one.
        QVector<Abgleich::Konflikt> konflikte;
        // Tests whether there is a result, not whether it is true: a failed save returns an
        // optional holding false, which also ends the loop here.
        if (const std::optional<bool> ende = speichere(konflikte))
            return *ende;
        // Asked with no transaction open: the other client may write meanwhile, and a field it
        // changes again is asked about again.
        QVector<Zeile> zeilen;
        for (const Abgleich::Konflikt &k : konflikte)
            zeilen << zeile(k);
        // Both answers lead back to another try of the save; neither ends the loop by itself.
        switch (Frage(zeilen)) {
        case Antwort::Eigene:
            eigene(konflikte);
            break;
        case Antwort::Gespeicherte:
            behalte(konflikte);
            break;
        case Antwort::Abbrechen:
            // The caller gets the same false as for a failed save and cannot tell the two apart.
            return false;
        }
    }
}

QString ResFrage()
{
    // Context, source text and the last argument together form the lookup key; changing one of
    // them loses the existing translations.
    return QCoreApplication::translate(
        "Konfliktfrage", "Someone else changed this record while you were editing it.",
        "ResFrage");
}

QString ResErklaerung()
{
    return QCoreApplication::translate(
        "Konfliktfrage",
        "These fields now hold other values than when you opened the record, and you changed "
        "them as well:\n\n^1\n\nSave your values over the stored ones, or keep the stored values "
        "and save only your other changes?",
        "ResErklaerung");
}

QString ResEigene()
{
    return QCoreApplication::translate("Konfliktfrage", "Save Mine", "ResEigene");
}

QString ResGespeicherte()
{
    return QCoreApplication::translate("Konfliktfrage", "Keep Stored", "ResGespeicherte");
}

QString ResZeile()
{
    // The places are filled in the order of Erklaerung's arguments: field name, stored value, the
    // user's value.
    return QCoreApplication::translate("Konfliktfrage", "^1: ^2 (yours: ^3)", "ResZeile");
}

QString ResBild()
{
    return QCoreApplication::translate("Konfliktfrage", "Picture", "ResBild");
}

} // namespace Konfliktfrage
