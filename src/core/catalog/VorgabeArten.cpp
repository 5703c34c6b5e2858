/*
 * Holds a fixed table of the preset kinds and answers questions from it. Each entry joins a key
 * with two text functions, the columns that refer to its values and the contact details it
 * carries. KeyVonListenText and ListenTexte run over the table in its order and call the text
 * functions anew each time, so they follow the current language. InBenutzung stands apart: it asks
 * the database through DBInterface and does not read the table.
 */
#include "core/catalog/VorgabeArten.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/queries/DBInterface.h"

#include <QCoreApplication>

namespace VorgabeArten {

namespace {

// Makes one named array per kind. The macro is variadic because the preprocessor splits the braced
// pairs at their commas, and __VA_ARGS__ puts them together again. The arrays stand at namespace
// scope because the table below keeps only spans, which do not own what they point to.
#define GB_SPALTEN(name, ...) const Spalte name[] = {__VA_ARGS__};
// Table and column where the ID of a chosen value is stored. Three kinds have more than one place:
// geschw has three columns in Modelle, hersteller is also used by ErsatzTeile and lackierung by
// Lebenslauf. InBenutzung does not look here, so a new referring column concerns both this list
// and the queries called there.
GB_SPALTEN(achsfolge, {"Modelle", "Achsfolge"})
GB_SPALTEN(aktion, {"Historie", "Aktion"})
GB_SPALTEN(anschluss, {"Modelle", "Anschluss"})
GB_SPALTEN(beleucht, {"Modelle", "BeleuchtArt"})
GB_SPALTEN(bewertung, {"Modelle", "Bewertung"})
GB_SPALTEN(decoder, {"Modelle", "Decoder"})
GB_SPALTEN(epoche, {"Modelle", "Epoche"})
GB_SPALTEN(ersatzteil, {"ErsatzTeile", "Art"})
GB_SPALTEN(funktion, {"Funktionen", "Funktion"})
GB_SPALTEN(geschw, {"Modelle", "GeschwindigkeitArt1"}, {"Modelle", "GeschwindigkeitArt2"},
           {"Modelle", "GeschwindigkeitArt3"})
GB_SPALTEN(gesellschaft, {"Modelle", "Gesellschaft"})
GB_SPALTEN(gleissystem, {"Modelle", "Gleissystem"})
GB_SPALTEN(haendler, {"Modelle", "Haendler"})
GB_SPALTEN(hersteller, {"Modelle", "Hersteller"}, {"ErsatzTeile", "Hersteller"})
GB_SPALTEN(kupplung, {"Modelle", "KupplungsArt"})
GB_SPALTEN(ladegut, {"Modelle", "LadeGut"})
GB_SPALTEN(lackierung, {"Modelle", "Lackierung"}, {"Lebenslauf", "Lackierung"})
GB_SPALTEN(lieferant, {"Modelle", "Lieferant"})
GB_SPALTEN(massstab, {"Modelle", "Massstab"})
GB_SPALTEN(radius, {"Modelle", "Mindestradius"})
GB_SPALTEN(motor, {"Modelle", "MotorTyp"})
GB_SPALTEN(ort, {"Modelle", "Ort"})
GB_SPALTEN(pantograph, {"Modelle", "Pantograph"})
GB_SPALTEN(protokoll, {"Modelle", "Protokoll"})
GB_SPALTEN(schnittstelle, {"Modelle", "DigitalSchnittstelle"})
GB_SPALTEN(strom, {"Modelle", "Stromsystem"})
GB_SPALTEN(tender, {"Modelle", "Tender"})
GB_SPALTEN(zug, {"Zugbildung", "Zug"})
#undef GB_SPALTEN

using K = Kontakt;
// The order is visible outside: ListenTexte returns it, and KeyVonListenText takes the first match
// in it. Name and list text differ for two kinds only, Funktion and Ort, whose list texts come
// from the functions below. A key need not equal its column: values of Zugbildung are referred to
// by the column Zug, those of Ersatzteil by Art. The texts are stored as functions, not strings,
// because a string built at program start would keep the language of that moment.
const Art arten[] = {
    {"Achsfolge", Resourcen::ResAchsfolge, Resourcen::ResAchsfolge, achsfolge, K::Notiz},
    {"Aktion", Resourcen::ResAktion, Resourcen::ResAktion, aktion, K::Keine},
    {"Anschluss", Resourcen::ResAnschluss, Resourcen::ResAnschluss, anschluss, K::Notiz},
    {"BeleuchtArt", Resourcen::ResBeleuchtung, Resourcen::ResBeleuchtung, beleucht, K::Notiz},
    {"Bewertung", Resourcen::ResBewertung, Resourcen::ResBewertung, bewertung, K::Notiz},
    {"Decoder", Resourcen::ResDecoder, Resourcen::ResDecoder, decoder, K::Notiz},
    {"Epoche", Resourcen::ResEpoche, Resourcen::ResEpoche, epoche, K::Notiz},
    {"Ersatzteil", Resourcen::ResErsatzteil, Resourcen::ResErsatzteil, ersatzteil, K::Keine},
    {"Funktion", Resourcen::ResFunktionen, ResFunktionen, funktion, K::Keine},
    {"Geschwindigkeit", Resourcen::ResGeschw, Resourcen::ResGeschw, geschw, K::Keine},
    {"Gesellschaft", Resourcen::ResGesellschaft, Resourcen::ResGesellschaft, gesellschaft,
     K::Adresse},
    {"Gleissystem", Resourcen::ResGleisSystem, Resourcen::ResGleisSystem, gleissystem, K::Notiz},
    {"Haendler", Resourcen::ResHaendler, Resourcen::ResHaendler, haendler, K::Adresse},
    {"Hersteller", Resourcen::ResHersteller, Resourcen::ResHersteller, hersteller, K::Adresse},
    {"KupplungsArt", Resourcen::ResKupplungsArt, Resourcen::ResKupplungsArt, kupplung, K::Notiz},
    {"Ladegut", Resourcen::ResLadegut, Resourcen::ResLadegut, ladegut, K::Notiz},
    {"Lackierung", Resourcen::ResLackierung, Resourcen::ResLackierung, lackierung, K::Notiz},
    {"Lieferant", Resourcen::ResLieferant, Resourcen::ResLieferant, lieferant, K::Adresse},
    {"Massstab", Resourcen::ResMassstab, Resourcen::ResMassstab, massstab, K::Notiz},
    {"Mindestradius", Resourcen::ResMinRadius, Resourcen::ResMinRadius, radius, K::Notiz},
    {"MotorTyp", Resourcen::ResMotorTyp, Resourcen::ResMotorTyp, motor, K::Notiz},
    {"Ort", Resourcen::ResOrt, ResOrt, ort, K::Notiz},
    {"Pantograph", Resourcen::ResPantograph, Resourcen::ResPantograph, pantograph, K::Notiz},
    {"Protokoll", Resourcen::ResProtokoll, Resourcen::ResProtokoll, protokoll, K::Notiz},
    {"DigitalSchnittstelle", Resourcen::ResDigSchnitt, Resourcen::ResDigSchnitt, schnittstelle,
     K::Notiz},
    {"Stromsystem", Resourcen::ResStromSystem, Resourcen::ResStromSystem, strom, K::Keine},
    {"Tender", Resourcen::ResTender, Resourcen::ResTender, tender, K::Notiz},
    {"Zugbildung", Resourcen::ResZugbildung, Resourcen::ResZugbildung, zug, K::Keine},
};

} // namespace

// Context, source text and the last argument together select the translation. If one of them is
// changed without the translation files, Qt falls back to the English text given here.
QString ResOrt()
{
    return QCoreApplication::translate("VoreinMenue", "Location", "ResOrt");
}

QString ResFunktionen()
{
    return QCoreApplication::translate("VoreinMenue", "Functions", "ResFunktionen");
}

// Compares with the texts as translated now, so a text kept from before a language change may find
// nothing; the key is the value to keep. Without a translation "Location" leads to "Ort", provided
// no earlier entry has the same text.
QString KeyVonListenText(const QString &text)
{
    // An empty text means no selection and must not match a kind whose own text happens to be
    // empty.
    if (text.isEmpty())
        return {};
    for (const Art &a : arten)
        if (a.listenText() == text)
            return QString::fromLatin1(a.key);
    return {};
}

// Nothing is sorted or left out, even if two kinds share a text, so position i in the result
// belongs to entry i of the table.
QStringList ListenTexte()
{
    QStringList l;
    for (const Art &a : arten)
        l.append(a.listenText());
    return l;
}

// The kind of the value is not passed in, so each place is asked in turn until one reports a use;
// false needs all six answers.
bool InBenutzung(gb::Datenbank &db, const QString &id)
{
    // A paint scheme that only life-log entries name is in use too: deleting it would leave
    // them pointing at nothing.
    return DBInterface::DBAvailModellVorgabe(db, id) || DBInterface::DBAvailHistorieVorgabe(db, id)
        || DBInterface::DBAvailErsatzteileVorgabe(db, id)
        || DBInterface::DBAvailFunktionenVorgabe(db, id)
        || DBInterface::DBAvailZugbildungVorgabe(db, id)
        || DBInterface::DBAvailLebenVorgabe(db, id);
}

} // namespace VorgabeArten
