/*
 * Fills one model and its sub-records from the list-column table, so that a value can be traced
 * back to its column wherever a reader shows it. The constructor calls werte once per area and
 * hands the columns to the factory, whose returned IDs link the later records to the earlier ones.
 * werte numbers the columns across the whole table and builds most values from that number.
 * OhneIDs takes the IDs out of a text again, since they can differ between runs.
 */
#include "support/JedesFeld.h"

#include "core/prefs/ListenSpalten.h"

#include <QBuffer>
#include <QImage>

namespace {

using ListenSpalten::Art;
using ListenSpalten::Bereich;

QByteArray png(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    // The red part follows the width and is kept within 0 to 255: a width of 13 gives 260 % 256 =
    // 4.
    bild.fill(QColor(20 * breite % 256, 90, 160));
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

// The columns of one area's fields, each with a value of its kind that no other field has.
gb::DatabaseRow werte(ModellFabrik &f, Bereich bereich)
{
    gb::DatabaseRow z;
    int n = 0;
    for (const ListenSpalten::Spalte &s : ListenSpalten::Alle()) {
        // Counted before the area is checked, so a number belongs to one column of the whole table
        // and two areas never get the same one.
        ++n;
        if (s.bereich != bereich)
            continue;
        const QString spalte = QString::fromLatin1(s.spalte);
        switch (s.art) {
        case Art::Text:
            z.append({spalte, QStringLiteral("Text %1 <&> ü").arg(n)});
            break;
        case Art::Vorgabe:
            z.append(
                {spalte, f.Vorgabe(QStringLiteral("Test"), QStringLiteral("Vorgabe %1").arg(n))});
            break;
        case Art::Kategorie: {
            // The level is the last digit of the column's name. Level 3 gives the number "123"
            // under the parent "12"; the digits reach as far as level 5.
            const int ebene = spalte.right(1).toInt();
            // A chain down from the top: 1, 12, 123 and so on.
            const QString nummer = QStringLiteral("12345").left(ebene);
            const QString mutter = ebene == 1 ? QStringLiteral("Top") : nummer.chopped(1);
            f.Kategorie(ebene, mutter, nummer, QStringLiteral("Kategorie %1").arg(n));
            z.append({spalte, nummer});
            break;
        }
        case Art::Betrag:
            z.append({spalte, qint64(n) * 100007});
            break;
        case Art::Ganzzahl:
        case Art::Anzahl:
            z.append({spalte, n});
            break;
        // The added 0.125 is exact in binary, so the value comes back from a floating-point column
        // without rounding.
        case Art::Mass:
            // A spare part's count is a whole-number column.
            z.append({spalte, bereich == Bereich::Modell ? QVariant(n + 0.125) : QVariant(n)});
            break;
        case Art::Jahr:
            z.append({spalte, 1900 + n});
            break;
        case Art::Datum:
            // Days stay within 1 to 28, so the date exists in every month: n = 30 gives 3 July
            // 1980.
            z.append({spalte, ModellFabrik::Datum(1950 + n % 50, n % 12 + 1, n % 28 + 1)});
            break;
        case Art::Flagge:
            z.append({spalte, true});
            break;
        case Art::Bild:
            // One picture entry fills two columns, the image and its path. Widths run from 8 to 47
            // and heights from 6 to 35, so a pair of sizes repeats only after 120 columns.
            z.append({spalte + QStringLiteral("PNG"), f.Bild(png(8 + n % 40, 6 + n % 30))});
            z.append({spalte + QStringLiteral("Pfad"), QStringLiteral("/bilder/%1.png").arg(n)});
            break;
        case Art::Notiz:
            z.append({spalte, QStringLiteral("Notiz %1\nzweite Zeile").arg(n)});
            break;
        }
    }
    return z;
}

} // namespace

JedesFeld::JedesFeld(ModellFabrik &f)
{
    // The order matters: the history entry needs the model's ID, and the spare part hangs on the
    // history entry, not on the model.
    modell = f.Modell(werte(f, Bereich::Modell));
    historie = f.Historie(modell, werte(f, Bereich::Historie));
    ersatzteil = f.Ersatzteil(historie, werte(f, Bereich::Ersatz));
    funktion = f.Funktion(modell, werte(f, Bereich::Funktion));
    leben = f.Leben(modell, werte(f, Bereich::Leben));
    zug = f.Zug(modell, werte(f, Bereich::Zug));
}

QString JedesFeld::OhneIDs(QString text) const
{
    const std::pair<const QString *, const char *> namen[]
        = {{&modell, "<Modell>"},     {&historie, "<Historie>"}, {&ersatzteil, "<Ersatzteil>"},
           {&funktion, "<Funktion>"}, {&leben, "<Leben>"},       {&zug, "<Zug>"}};
    // Replaces every occurrence, with case respected, in the copy that the caller passed by value.
    for (const auto &[id, name] : namen)
        text.replace(*id, QLatin1String(name));
    return text;
}
