/*
 * Builds the list-column table once, on first use, and answers lookups from it. The model's rows
 * are copied from ModellFelder and the sub-records' rows are appended behind them, so the
 * main-list fields form a block at the front. The spans and pointers handed out refer straight
 * into that one table, which is not changed after it is built. OhneBereich works apart from it, on
 * a small table of area names.
 */
#include "core/prefs/ListenSpalten.h"

#include "core/prefs/ModellFelder.h"

#include <QHash>

#include <vector>

namespace ListenSpalten {

namespace {

using A = Art;
using enum Bereich;

// The sub-records' rows; the model's come from ModellFelder. Each title ends in its area's
// name, which the data sheet and the web pages leave off.
// clang-format off
constexpr Spalte unterZeilen[] = {
    {Historie, "Aktion (Historie)", "Action (History)", "Aktion", A::Vorgabe},
    {Historie, "Datum (Historie)", "Date (History)", "Datum", A::Datum},
    {Historie, "Titel (Historie)", "Title (History)", "Titel", A::Text},
    {Historie, "Text (Historie)", "Text (History)", "Textfeld", A::Notiz, 0, "TextStyled"},
    {Ersatz, "Art (Ersatzteil)", "Item (Spare part)", "Art", A::Vorgabe},
    {Ersatz, "Hersteller (Ersatzteil)", "Maker (Spare Part)", "Hersteller", A::Vorgabe},
    {Ersatz, "Artikelnummer (Ersatzteil)", "Item Number (Spare Part)", "ArtikelNummer", A::Text},
    {Ersatz, "Anzahl (Ersatzteil)", "Number (Spare Part)", "Anzahl", A::Mass},
    {Ersatz, "Preis (Ersatzteil)", "Price (Spare Part)", "Preis", A::Betrag},
    {Ersatz, "Text (Ersatzteil)", "Text (Spare Part)", "Textfeld", A::Notiz, 0, "TextStyled"},
    {Funktion, "Funktion (Funktion)", "Function (Function)", "Funktion", A::Vorgabe},
    {Funktion, "Nummer (Funktion)", "Number (Function)", "Nummer", A::Text},
    {Funktion, "Wert (Funktion)", "Value (Function)", "Wert", A::Text},
    {Funktion, "Text (Funktion)", "Text (Function)", "Textfeld", A::Notiz, 0, "TextStyled"},
    {Leben, "Dienststelle (Lebenslauf)", "Home (Asset History)", "Dienststelle", A::Text},
    {Leben, "Von (Lebenslauf)", "From (Asset History)", "VonDatum", A::Datum},
    {Leben, "Bis (Lebenslauf)", "Till (Asset History)", "BisDatum", A::Datum},
    {Leben, "Lackierung (Lebenslauf)", "Painting (Asset History)", "Lackierung", A::Vorgabe},
    {Leben, "Bild (Lebenslauf)", "Picture (Asset History)", "Bild", A::Bild},
    {Leben, "Einsatz (Lebenslauf)", "Usage (Asset History)", "Einsatz", A::Text},
    {Leben, "Umbauten (Lebenslauf)", "Changes (Asset History)", "Umbauten", A::Text},
    {Leben, "Text (Lebenslauf)", "Text (Asset History)", "Textfeld", A::Notiz, 0, "TextStyled"},
    {Zug, "Zug (Zugbildung)", "Train (Marshaling)", "Zug", A::Vorgabe},
    {Zug, "Wagen Nr. (Zugbildung)", "Number (Marshaling)", "WagenNr", A::Text},
    {Zug, "Titel (Zugbildung)", "Title (Marshaling)", "Titel", A::Text},
    {Zug, "Text (Zugbildung)", "Text (Marshaling)", "Textfeld", A::Notiz, 0, "TextStyled"},
};
// clang-format on

// The names an area's titles end in: German, English, and what older seeds wrote.
struct BereichsNamen
{
    // Modell has no row in this table, so a title such as "Gewicht (Modell)" keeps its ending.
    Bereich bereich;
    // Slots without a name are nullptr, since aggregate initialisation zeroes the rest; readers
    // have to skip them.
    const char *namen[3];
};

constexpr BereichsNamen bereichsNamen[] = {
    {Historie, {"Historie", "History"}},  {Ersatz, {"Ersatzteil", "Spare Part"}},
    {Funktion, {"Funktion", "Function"}}, {Leben, {"Lebenslauf", "Asset History", "Life Cycle"}},
    {Zug, {"Zugbildung", "Marshaling"}},
};

struct Zeilen
{
    // Must not grow or shrink after the build: a reallocation would leave the spans and the
    // pointers in ListenFeld dangling.
    std::vector<Spalte> alle;
    // Length of the leading run of rows with InModellListe, not a count over the whole table.
    size_t listenFelder = 0;
};

const Zeilen &zeilen()
{
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together.
    static const Zeilen z = [] {
        Zeilen out;
        for (const ModellFelder::Feld &f : ModellFelder::Alle()) {
            // Fields without a German title, such as GeschwindigkeitArt1, get no row here.
            if (f.InListe())
                out.alle.push_back(
                    {Modell, f.deutsch, f.englisch, f.spalte, f.art, f.merkmale, f.styled});
        }
        // ModellFelder holds its main-list fields in front.
        while (out.listenFelder < out.alle.size() && out.alle[out.listenFelder].Hat(InModellListe))
            ++out.listenFelder;
        // Appended last, so the sub-records' rows cannot come between the main-list fields and the
        // start of the table.
        out.alle.insert(out.alle.end(), std::begin(unterZeilen), std::end(unterZeilen));
        return out;
    }();
    return z;
}

} // namespace

std::span<const Spalte> Alle()
{
    return zeilen().alle;
}

std::span<const Spalte> ListenFelder()
{
    // The count was taken from this same vector, so it cannot exceed the size that first()
    // requires.
    return Alle().first(zeilen().listenFelder);
}

const Spalte *ListenFeld(const QString &titel)
{
    // Keys folded to lower case; a list build looks each shown key up once.
    static const QHash<QString, const Spalte *> nachTitel = [] {
        // The stored pointers stay valid because the loop's references lead into the static table,
        // not to copies. Titles are decoded as UTF-8 for keys like "Länge". Two titles that fold
        // to the same key would leave just the later one reachable, as insert replaces.
        QHash<QString, const Spalte *> h;
        for (const Spalte &s : ListenFelder())
            h.insert(QString::fromUtf8(s.deutsch).toCaseFolded(), &s);
        return h;
    }();
    // The argument is folded the same way as the keys, so "BAUREIHE" finds the row of "Baureihe".
    return nachTitel.value(titel.toCaseFolded(), nullptr);
}

QString OhneBereich(const QString &titel, Bereich bereich)
{
    // Tries each name of the given area in turn. "Action (History)" with Historie fails on "
    // (Historie)", then matches " (History)"; its 10 characters are cut and "Action" remains.
    for (const BereichsNamen &b : bereichsNamen) {
        if (b.bereich != bereich)
            continue;
        for (const char *name : b.namen) {
            if (!name)
                continue;
            const QString endung = QStringLiteral(" (%1)").arg(QLatin1String(name));
            // Ignoring case lets "Item (Spare part)" match the name "Spare Part". The space and
            // brackets belong to the ending, so "Funktion (Funktion)" becomes "Funktion" and a
            // bare "Funktion" is left alone.
            if (titel.endsWith(endung, Qt::CaseInsensitive))
                return titel.chopped(endung.size());
        }
    }
    // Reached when no name of the area fits, including a title that ends in another area's name.
    return titel;
}

} // namespace ListenSpalten
