/*
 * Joins the field rows into four fixed strings, once, and hands them out as translatable texts.
 * Each getter passes its string as the source text of a catalogue lookup, so the source text
 * itself comes back when the catalogue has no match. A changed row, title or order therefore
 * changes the lookup key as well.
 */
#include "core/prefs/ResourcenSpalten.h"

#include "core/prefs/ListenSpalten.h"
#include "core/prefs/ModellFelder.h"
#include "core/prefs/Sprachen.h"

#include <QCoreApplication>

namespace Resourcen {

namespace {

// The default texts, made once from the rows. The catalogue knows each text by these bytes,
// which lupdate cannot read here: ResourcenSpalten_test holds the two together.
struct Vorgaben
{
    QByteArray deutsch, englisch, initial, austausch;
};

const Vorgaben &vorgaben()
{
    static const Vorgaben v = [] {
        Vorgaben out;
        for (const ListenSpalten::Spalte &s : ListenSpalten::Alle()) {
            // Tested on the German text, which is never empty after one row because of its digits,
            // so both lists get the same separators and stay paired.
            if (!out.deutsch.isEmpty()) {
                out.deutsch += ';';
                out.englisch += ';';
            }
            // A row of area 2 that may be a main-list column, titled "Ort", becomes "21Ort".
            out.deutsch += QByteArray::number(int(s.bereich));
            out.deutsch += s.Hat(ListenSpalten::InModellListe) ? '1' : '0';
            out.deutsch += s.deutsch;
            out.englisch += s.englisch;
            if (s.Hat(ListenSpalten::Anfangs)) {
                if (!out.initial.isEmpty())
                    out.initial += ';';
                out.initial += s.deutsch;
            }
        }
        // Titles are placed by number, not by row order: number 3 goes to index 2, and 0 means not
        // exchanged. Numbers must not exceed AustauschAnzahl(), since the list does not grow here.
        QByteArrayList titel(ModellFelder::AustauschAnzahl());
        for (const ModellFelder::Feld &f : ModellFelder::Alle()) {
            if (f.austausch)
                titel[f.austausch - 1] = f.austauschTitel;
        }
        out.austausch = titel.join('\t');
        return out;
    }();
    return v;
}

} // namespace

QString ResImportHauptListe()
{
    return ResImportHauptListe({});
}

QString ResImportHauptListe(QStringView sprache)
{
    return Sprachen::Text(sprache, "Resourcen",
                          {vorgaben().austausch.constData(), "ResImportHauptListe"});
}

QString ResSpaltenDeutsch()
{
    return QCoreApplication::translate("Resourcen", vorgaben().deutsch.constData(),
                                       "ResSpaltenDeutsch");
}

QString ResSpaltenEnglisch()
{
    return QCoreApplication::translate("Resourcen", vorgaben().englisch.constData(),
                                       "ResSpaltenEnglisch");
}

QString ResSpaltenInitial()
{
    return QCoreApplication::translate("Resourcen", vorgaben().initial.constData(),
                                       "ResSpaltenInitial");
}

} // namespace Resourcen
