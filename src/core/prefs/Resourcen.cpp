/*
 * Supplies shared user-visible texts under the translation context "Resourcen", one function for
 * each text. Most functions hand the context, an English source text and their own name to
 * QCoreApplication::translate. Those that take a language go through Sprachen::Text instead, and
 * where such a function has a twin without parameters, the twin forwards an empty language.
 * Nothing is cached here: a call looks its text up anew, so the result follows the translators
 * installed at that moment. Separators (tab, \r, \n) and marks such as ^1 leave these functions
 * unprocessed; splitting and filling in is the caller's part.
 */
#include "core/prefs/Resourcen.h"

#include "core/prefs/Sprachen.h"

#include <QCoreApplication>

namespace Resourcen {

// Context, source text and the name at the end form the lookup key together. Changing one of them,
// even by a space, makes a new entry that the existing translation files do not know. When no
// translation is found, translate returns the source text, here "Change".
QString ResAendern()
{
    return QCoreApplication::translate("Resourcen", "Change", "ResAendern");
}

QString ResEinfuegen()
{
    // The strings stand as literals in the call because lupdate collects them by reading the
    // source. A common helper that got them as variables would compile and run, but its texts
    // would no longer reach the translation files.
    return QCoreApplication::translate("Resourcen", "Insert", "ResEinfuegen");
}

// The returned QString is a finished text with no tie to the translator. A caller that keeps it,
// in a static variable for instance, still shows the old language after another translator is
// installed, and English if it asked before the first one was.
QString ResKopieren()
{
    return QCoreApplication::translate("Resourcen", "Copy", "ResKopieren");
}

QString ResLoeschen()
{
    return QCoreApplication::translate("Resourcen", "Delete", "ResLoeschen");
}

QString ResNeu()
{
    return QCoreApplication::translate("Resourcen", "New", "ResNeu");
}

// Has the same source text as ResNeu, "New". Only the third argument keeps the two entries apart,
// so a language can use two different words or endings. Replacing one function by the other would
// look right in English and change the text elsewhere.
QString ResNeuEintrag()
{
    return QCoreApplication::translate("Resourcen", "New", "ResNeuEintrag");
}

QString ResOK()
{
    return QCoreApplication::translate("Resourcen", "OK", "ResOK");
}

QString ResAbbrechen()
{
    return QCoreApplication::translate("Resourcen", "Cancel", "ResAbbrechen");
}

QString ResAktualisieren()
{
    return QCoreApplication::translate("Resourcen", "Update", "ResAktualisieren");
}

QString ResBitteAktualisieren()
{
    return QCoreApplication::translate("Resourcen", "Please update", "ResBitteAktualisieren");
}

QString ResSchliessen()
{
    return QCoreApplication::translate("Resourcen", "Close", "ResSchliessen");
}

QString ResBeenden()
{
    return QCoreApplication::translate("Resourcen", "Quit", "ResBeenden");
}

QString ResZwischenablage()
{
    return QCoreApplication::translate("Resourcen", "Clipboard", "ResZwischenablage");
}

QString ResZurueck()
{
    return QCoreApplication::translate("Resourcen", "Back", "ResZurueck");
}

QString ResSteckbrief()
{
    return QCoreApplication::translate("Resourcen", "Abstract", "ResSteckbrief");
}

QString ResTextfarbe()
{
    return QCoreApplication::translate("Resourcen", "Text Color", "ResTextfarbe");
}

QString ResModell()
{
    return QCoreApplication::translate("Resourcen", "Model", "ResModell");
}

QString ResDigital()
{
    return QCoreApplication::translate("Resourcen", "Digital", "ResDigital");
}

QString ResOriginal()
{
    return QCoreApplication::translate("Resourcen", "Original", "ResOriginal");
}

QString ResNotiz()
{
    // The {} becomes an empty QStringView and so selects the overload with a parameter. Without it
    // the call would mean this very function and would recurse without end. The other pairs of
    // this kind work the same way.
    return ResNotiz({});
}

// sprache is passed on as it is; Sprachen::Text decides what an empty or unknown language yields.
// A QStringView does not own its characters, so the string behind it has to live until the call
// returns.
QString ResNotiz(QStringView sprache)
{
    // QT_TRANSLATE_NOOP3 marks the text for lupdate and leaves just the pair of source text and
    // disambiguation in the code. The context inside the macro is gone after preprocessing, which
    // is why it is also passed as an argument. Both must be equal, otherwise the entry is
    // collected under one context and looked up under another.
    return Sprachen::Text(sprache, "Resourcen",
                          QT_TRANSLATE_NOOP3("Resourcen", "Notice", "ResNotiz"));
}

QString ResSynchronisation()
{
    return QCoreApplication::translate("Resourcen", "Synchronization", "ResSynchronisation");
}

QString ResOriginalverpackung()
{
    return QCoreApplication::translate("Resourcen", "Original Packing", "ResOriginalverpackung");
}

QString ResRauch()
{
    return QCoreApplication::translate("Resourcen", "Smoke Generator", "ResRauch");
}

QString ResSound()
{
    return QCoreApplication::translate("Resourcen", "Sound", "ResSound");
}

QString ResGesupert()
{
    return QCoreApplication::translate("Resourcen", "Optimized", "ResGesupert");
}

QString ResSondermodell()
{
    return QCoreApplication::translate("Resourcen", "Limited edition", "ResSondermodell");
}

QString ResUeberschreiben()
{
    return QCoreApplication::translate("Resourcen", "Update existing entries", "ResUeberschreiben");
}

QString ResErgaenzen()
{
    return QCoreApplication::translate("Resourcen", "Add default values from import",
                                       "ResErgaenzen");
}

QString ResPixel()
{
    return QCoreApplication::translate("Resourcen", "Pixel", "ResPixel");
}

QString ResTesten()
{
    return QCoreApplication::translate("Resourcen", "Test data...", "ResTesten");
}

QString ResExportiere()
{
    return QCoreApplication::translate("Resourcen", "Exporting file...", "ResExportiere");
}

QString ResImportiere()
{
    return QCoreApplication::translate("Resourcen", "Import file...", "ResImportiere");
}

QString ResErweitere()
{
    return QCoreApplication::translate("Resourcen", "Expand list...", "ResErweitere");
}

QString ResLieferantDP()
{
    return QCoreApplication::translate("Resourcen", "Vendor:", "ResLieferantDP");
}

QString ResLieferNrDP()
{
    return QCoreApplication::translate("Resourcen", "Vendor No.:", "ResLieferNrDP");
}

QString ResErstBaujahrDP()
{
    return QCoreApplication::translate("Resourcen", "First Year:", "ResErstBaujahrDP");
}

QString ResLetztBaujahrDP()
{
    return QCoreApplication::translate("Resourcen", "Last Year:", "ResLetztBaujahrDP");
}

QString ResBaujahrDP()
{
    return QCoreApplication::translate("Resourcen", "Year:", "ResBaujahrDP");
}

QString ResAbnahmeDP()
{
    return QCoreApplication::translate("Resourcen", "Acceptan.:", "ResAbnahmeDP");
}

QString ResAusmustDP()
{
    // The \r at the end is part of the source text and therefore of the key. Removing it here
    // alone would miss the existing translations, and a caller gets it together with the label.
    return QCoreApplication::translate("Resourcen", "Rejection:\r", "ResAusmustDP");
}

QString ResVerschrottlDP()
{
    return QCoreApplication::translate("Resourcen", "Scrapping:", "ResVerschrottlDP");
}

QString ResZStellungDP()
{
    return QCoreApplication::translate("Resourcen", "Park:", "ResZStellungDP");
}

QString ResGewichtDP()
{
    return QCoreApplication::translate("Resourcen", "Weight:", "ResGewichtDP");
}

// An entry of its own beside ResLaengeDP: "Len.:" here, "Length:" there. The two are not a short
// and a long form of one key, so a changed translation of one leaves the other as it was.
QString ResLuepDP()
{
    return QCoreApplication::translate("Resourcen", "Len.:", "ResLuepDP");
}

QString ResLaengeDP()
{
    return QCoreApplication::translate("Resourcen", "Length:", "ResLaengeDP");
}

QString ResHoechstGeschwDP()
{
    return QCoreApplication::translate("Resourcen", "Maximum speed:", "ResHoechstGeschwDP");
}

// "Power:" is also the source text of ResStromSystemDP. In English the two labels look alike, and
// only the disambiguation lets a translation tell them apart, so the third argument must stay
// different.
QString ResLeistungDP()
{
    return QCoreApplication::translate("Resourcen", "Power:", "ResLeistungDP");
}

QString ResAnzugDP()
{
    return QCoreApplication::translate("Resourcen", "Attraction:", "ResAnzugDP");
}

QString ResMotorDP()
{
    return QCoreApplication::translate("Resourcen", "Engine:", "ResMotorDP");
}

// Shares "Engine:" with ResMotorDP under a different disambiguation. A search for the English text
// finds both; the function name is what tells which label a window uses.
QString ResMaschineDP()
{
    return QCoreApplication::translate("Resourcen", "Engine:", "ResMaschineDP");
}

QString ResGetriebeDP()
{
    return QCoreApplication::translate("Resourcen", "Gear:", "ResGetriebeDP");
}

QString ResAntriebDP()
{
    return QCoreApplication::translate("Resourcen", "Trans.:", "ResAntriebDP");
}

QString ResStromSystemDP()
{
    return QCoreApplication::translate("Resourcen", "Power:", "ResStromSystemDP");
}

QString ResAnschlussDP()
{
    return QCoreApplication::translate("Resourcen", "Connector:", "ResAnschlussDP");
}

QString ResAchsfolgeDP()
{
    return QCoreApplication::translate("Resourcen", "Axles:", "ResAchsfolgeDP");
}

QString ResAngAchsenDP()
{
    return QCoreApplication::translate("Resourcen", "Driven axles:", "ResAngAchsenDP");
}

QString ResBeleuchtungDP()
{
    return QCoreApplication::translate("Resourcen", "Lights:", "ResBeleuchtungDP");
}

QString ResSchnittstelleDP()
{
    return QCoreApplication::translate("Resourcen", "Interface:", "ResSchnittstelleDP");
}

QString ResHaftreifenDP()
{
    return QCoreApplication::translate("Resourcen", "Traction tire:", "ResHaftreifenDP");
}

QString ResKupplungsArtDP()
{
    return QCoreApplication::translate("Resourcen", "Coupler:", "ResKupplungsArtDP");
}

QString ResPantographDP()
{
    return QCoreApplication::translate("Resourcen", "Pantograph:", "ResPantographDP");
}

QString ResSchwungmasseDP()
{
    return QCoreApplication::translate("Resourcen", "Flywheel:", "ResSchwungmasseDP");
}

QString ResTenderDP()
{
    return QCoreApplication::translate("Resourcen", "Tender:", "ResTenderDP");
}

QString ResBauartDP()
{
    return QCoreApplication::translate("Resourcen", "Type:", "ResBauartDP");
}

// "Category:" appears a second time in ResKategorieDP. As with the other equal texts, the entries
// are translated separately and are not interchangeable.
QString ResGattungDP()
{
    return QCoreApplication::translate("Resourcen", "Category:", "ResGattungDP");
}

QString ResArtikelnrDP()
{
    return QCoreApplication::translate("Resourcen", "Item Number:", "ResArtikelnrDP");
}

QString ResKatalogpreisDP()
{
    return QCoreApplication::translate("Resourcen", "Price:", "ResKatalogpreisDP");
}

QString ResKaufpreisDP()
{
    return QCoreApplication::translate("Resourcen", "Purchase Price:", "ResKaufpreisDP");
}

QString ResLackierungDP()
{
    return QCoreApplication::translate("Resourcen", "Painting:", "ResLackierungDP");
}

QString ResLadegutDP()
{
    return QCoreApplication::translate("Resourcen", "Freight:", "ResLadegutDP");
}

QString ResAufschriftDP()
{
    return QCoreApplication::translate("Resourcen", "Label:", "ResAufschriftDP");
}

QString ResMinRadiusDP()
{
    return QCoreApplication::translate("Resourcen", "Minimum radius:", "ResMinRadiusDP");
}

QString ResSammlungsNummerDP()
{
    // Ends in \r like ResAusmustDP. Code that compares the label or appends a value directly to it
    // has to reckon with this extra character.
    return QCoreApplication::translate("Resourcen", "Collection number:\r", "ResSammlungsNummerDP");
}

QString ResAnzahlDP()
{
    return QCoreApplication::translate("Resourcen", "Number:", "ResAnzahlDP");
}

QString ResTextDP()
{
    return QCoreApplication::translate("Resourcen", "Text:", "ResTextDP");
}

QString ResKategorieDP()
{
    return QCoreApplication::translate("Resourcen", "Category:", "ResKategorieDP");
}

QString ResGesellschaftDP()
{
    return QCoreApplication::translate("Resourcen", "Railway:", "ResGesellschaftDP");
}

QString ResBaureiheDP()
{
    return QCoreApplication::translate("Resourcen", "Class:", "ResBaureiheDP");
}

QString ResHerstellerDP()
{
    return QCoreApplication::translate("Resourcen", "Maker:", "ResHerstellerDP");
}

QString ResHaendlerDP()
{
    return QCoreApplication::translate("Resourcen", "Dealer:", "ResHaendlerDP");
}

QString ResEpocheDP()
{
    return QCoreApplication::translate("Resourcen", "Era:", "ResEpocheDP");
}

QString ResOrtDP()
{
    return QCoreApplication::translate("Resourcen", "Place:", "ResOrtDP");
}

QString ResBewertungDP()
{
    return QCoreApplication::translate("Resourcen", "Rating:", "ResBewertungDP");
}

QString ResGleisSystemDP()
{
    return QCoreApplication::translate("Resourcen", "Track:", "ResGleisSystemDP");
}

QString ResProtokollDP()
{
    return QCoreApplication::translate("Resourcen", "Protocol:", "ResProtokollDP");
}

QString ResMassstabDP()
{
    return QCoreApplication::translate("Resourcen", "Scale:", "ResMassstabDP");
}

QString ResProduktionsjahreDP()
{
    return QCoreApplication::translate("Resourcen", "Production:", "ResProduktionsjahreDP");
}

QString ResKaufdatumDP()
{
    return QCoreApplication::translate("Resourcen", "Purchase Date:", "ResKaufdatumDP");
}

QString ResVerkaufsdatumDP()
{
    return QCoreApplication::translate("Resourcen", "Sales Date:", "ResVerkaufsdatumDP");
}

QString ResZugDP()
{
    return QCoreApplication::translate("Resourcen", "Train:", "ResZugDP");
}

QString ResFilterDP()
{
    return QCoreApplication::translate("Resourcen", "Filter:", "ResFilterDP");
}

QString ResAnsichtDP()
{
    return QCoreApplication::translate("Resourcen", "View:", "ResAnsichtDP");
}

QString ResAktionDP()
{
    return QCoreApplication::translate("Resourcen", "Action:", "ResAktionDP");
}

QString ResArtDP()
{
    return QCoreApplication::translate("Resourcen", "Item:", "ResArtDP");
}

QString ResTitelDP()
{
    return QCoreApplication::translate("Resourcen", "Title:", "ResTitelDP");
}

QString ResEinzelPreisDP()
{
    return QCoreApplication::translate("Resourcen", "Single price:", "ResEinzelPreisDP");
}

QString ResGesamtPreisDP()
{
    return QCoreApplication::translate("Resourcen", "Total price:", "ResGesamtPreisDP");
}

QString ResWagenNrDP()
{
    return QCoreApplication::translate("Resourcen", "No.:", "ResWagenNrDP");
}

QString ResDienststelleDP()
{
    return QCoreApplication::translate("Resourcen", "Home:", "ResDienststelleDP");
}

QString ResDateiDP()
{
    return QCoreApplication::translate("Resourcen", "File:", "ResDateiDP");
}

QString ResVorschauDP()
{
    return QCoreApplication::translate("Resourcen", "Preview:", "ResVorschauDP");
}

// The text has no colon, unlike the DP labels before and after it, so a caller cannot count on one
// from the ending of the name.
QString ResSpaltenListeTitelDP()
{
    return QCoreApplication::translate("Resourcen", "Select columns", "ResSpaltenListeTitelDP");
}

QString ResSchriftartDP()
{
    return QCoreApplication::translate("Resourcen", "Font:", "ResSchriftartDP");
}

QString ResGroesseDP()
{
    return QCoreApplication::translate("Resourcen", "Size:", "ResGroesseDP");
}

QString ResFarbeDP()
{
    return QCoreApplication::translate("Resourcen", "Color:", "ResFarbeDP");
}

QString ResSteckbriefDP()
{
    return QCoreApplication::translate("Resourcen", "Abstract:", "ResSteckbriefDP");
}

QString ResHistorieDP()
{
    return QCoreApplication::translate("Resourcen", "History:", "ResHistorieDP");
}

QString ResLebenslaufDP()
{
    return QCoreApplication::translate("Resourcen", "Life Cycle:", "ResLebenslaufDP");
}

QString ResFunktionenDP()
{
    return QCoreApplication::translate("Resourcen", "Functions:", "ResFunktionenDP");
}

QString ResZugbildungDP()
{
    return QCoreApplication::translate("Resourcen", "Marshaling:", "ResZugbildungDP");
}

QString ResGeschwDP()
{
    return QCoreApplication::translate("Resourcen", "Speed:", "ResGeschwDP");
}

QString ResGewichtModellDP()
{
    return QCoreApplication::translate("Resourcen", "Weight (Model):", "ResGewichtModellDP");
}

QString ResGewichtOriginalDP()
{
    return QCoreApplication::translate("Resourcen", "Weight (Original):", "ResGewichtOriginalDP");
}

QString ResDistributionDP()
{
    return QCoreApplication::translate("Resourcen", "Distribution:", "ResDistributionDP");
}

// From here on come words without a colon. "Axles" is not cut from the "Axles:" of ResAchsfolgeDP
// but is an entry of its own, so a new wording has to be made in both places to keep label and
// word alike.
QString ResAchsfolge()
{
    return QCoreApplication::translate("Resourcen", "Axles", "ResAchsfolge");
}

QString ResAktion()
{
    return QCoreApplication::translate("Resourcen", "Action", "ResAktion");
}

QString ResAnschluss()
{
    return QCoreApplication::translate("Resourcen", "Connector", "ResAnschluss");
}

QString ResBeleuchtung()
{
    return QCoreApplication::translate("Resourcen", "Lights", "ResBeleuchtung");
}

QString ResBewertung()
{
    return QCoreApplication::translate("Resourcen", "Rating", "ResBewertung");
}

QString ResDecoder()
{
    return QCoreApplication::translate("Resourcen", "Decoder", "ResDecoder");
}

QString ResEpoche()
{
    return QCoreApplication::translate("Resourcen", "Era", "ResEpoche");
}

// Differs from ResErsatzteile by the three dots: "Spare Parts" here, "Spare Parts..." there. The
// names differ by a single letter, and swapping them compiles without a warning.
QString ResErsatzteil()
{
    return QCoreApplication::translate("Resourcen", "Spare Parts", "ResErsatzteil");
}

QString ResFunktionen()
{
    return ResFunktionen({});
}

// The word for a given language; the form without parameters ends here too, so both share one
// entry and a changed source text needs one edit.
QString ResFunktionen(QStringView sprache)
{
    return Sprachen::Text(sprache, "Resourcen",
                          QT_TRANSLATE_NOOP3("Resourcen", "Functions", "ResFunktionen"));
}

QString ResGeschw()
{
    return QCoreApplication::translate("Resourcen", "Speed", "ResGeschw");
}

QString ResGesellschaft()
{
    return QCoreApplication::translate("Resourcen", "Railway", "ResGesellschaft");
}

QString ResGleisSystem()
{
    return QCoreApplication::translate("Resourcen", "Track", "ResGleisSystem");
}

QString ResHaendler()
{
    return QCoreApplication::translate("Resourcen", "Dealer", "ResHaendler");
}

QString ResHersteller()
{
    return QCoreApplication::translate("Resourcen", "Maker", "ResHersteller");
}

QString ResKupplungsArt()
{
    return QCoreApplication::translate("Resourcen", "Coupler", "ResKupplungsArt");
}

QString ResLackierung()
{
    return QCoreApplication::translate("Resourcen", "Painting", "ResLackierung");
}

QString ResLadegut()
{
    return QCoreApplication::translate("Resourcen", "Freight", "ResLadegut");
}

QString ResLieferant()
{
    return QCoreApplication::translate("Resourcen", "Vendor", "ResLieferant");
}

QString ResMassstab()
{
    return QCoreApplication::translate("Resourcen", "Scale", "ResMassstab");
}

QString ResMinRadius()
{
    return QCoreApplication::translate("Resourcen", "Minimum radius", "ResMinRadius");
}

// The label with a colon for the same English word is ResMotorDP, not a name built from this one.
// The pairs cannot be found by adding DP to the name in each case.
QString ResMotorTyp()
{
    return QCoreApplication::translate("Resourcen", "Engine", "ResMotorTyp");
}

QString ResOrt()
{
    return QCoreApplication::translate("Resourcen", "Place", "ResOrt");
}

QString ResPantograph()
{
    return QCoreApplication::translate("Resourcen", "Pantograph", "ResPantograph");
}

QString ResProtokoll()
{
    return QCoreApplication::translate("Resourcen", "Protocol", "ResProtokoll");
}

// Its counterpart with a colon is ResSchnittstelleDP, "Interface:"; here too the names do not
// match.
QString ResDigSchnitt()
{
    return QCoreApplication::translate("Resourcen", "Interface", "ResDigSchnitt");
}

QString ResStromSystem()
{
    return QCoreApplication::translate("Resourcen", "Power", "ResStromSystem");
}

QString ResTender()
{
    return QCoreApplication::translate("Resourcen", "Tender", "ResTender");
}

QString ResZugbildung()
{
    return ResZugbildung({});
}

QString ResZugbildung(QStringView sprache)
{
    return Sprachen::Text(sprache, "Resourcen",
                          QT_TRANSLATE_NOOP3("Resourcen", "Marshaling", "ResZugbildung"));
}

QString ResHistorie()
{
    return ResHistorie({});
}

QString ResHistorie(QStringView sprache)
{
    // The dots belong to the source text. ResHistorieDP, "History:", is a separate entry, so
    // neither text can be made from the other by exchanging the last characters in a translated
    // program.
    return Sprachen::Text(sprache, "Resourcen",
                          QT_TRANSLATE_NOOP3("Resourcen", "History...", "ResHistorie"));
}

QString ResErsatzteile()
{
    return ResErsatzteile({});
}

QString ResErsatzteile(QStringView sprache)
{
    return Sprachen::Text(sprache, "Resourcen",
                          QT_TRANSLATE_NOOP3("Resourcen", "Spare Parts...", "ResErsatzteile"));
}

QString ResLebenslauf()
{
    return ResLebenslauf({});
}

QString ResLebenslauf(QStringView sprache)
{
    return Sprachen::Text(sprache, "Resourcen",
                          QT_TRANSLATE_NOOP3("Resourcen", "Life Cycle", "ResLebenslauf"));
}

QString ResDokumente()
{
    return ResDokumente({});
}

QString ResDokumente(QStringView sprache)
{
    return Sprachen::Text(sprache, "Resourcen",
                          QT_TRANSLATE_NOOP3("Resourcen", "Documents", "ResDokumente"));
}

QString ResHistorieListe()
{
    // Passes the empty language on, so the header and its form for a given language come from the
    // same entry and cannot drift apart in their number of columns.
    return ResHistorieListe({});
}

QString ResHistorieListe(QStringView sprache)
{
    // Four column headings in one string, parted by three tabs: Action, Date, Title, Text. A
    // translation has to keep the three tabs and the order, since a lost tab would give three
    // columns and move the later headings one place to the left. The words are not taken from
    // ResAktion and its like, so a change there does not reach this header.
    return Sprachen::Text(sprache, "Resourcen",
                          QT_TRANSLATE_NOOP3("Resourcen", "Action\tDate\tTitle\tText",
                                       "ResHistorieListe"));
}

QString ResErsatzteileListe()
{
    return ResErsatzteileListe({});
}

QString ResErsatzteileListe(QStringView sprache)
{
    // Six headings with five tabs between them. Splitting at the tab gives "Item" at position 0,
    // "Total price" at 4 and "Text" at 5. A column added here needs its tab in the translations
    // too, otherwise languages would differ in their number of columns.
    return Sprachen::Text(sprache, "Resourcen",
                          QT_TRANSLATE_NOOP3(
        "Resourcen", "Item\tMaker\tItem Number\tNumber\tTotal price\tText", "ResErsatzteileListe"));
}

// There is no form without parameters, so the caller has to name the language, if only by an empty
// view. The string holds eight headings with seven tabs, from "Home" at position 0 to "Text" at 7.
QString ResImportLebenliste(QStringView sprache)
{
    return Sprachen::Text(sprache, "Resourcen",
                          QT_TRANSLATE_NOOP3(
        "Resourcen", "Home\tFrom\tTill\tPainting\tPicture\tUsage\tModifications\tText",
        "ResImportLebenliste"));
}

// Three headings, looked up through translate and therefore in the program's current language.
// ResImportDokuliste is a separate entry with more columns and does not follow changes made here.
QString ResDokuListe()
{
    return QCoreApplication::translate("Resourcen", "Type\tTitle\tText", "ResDokuListe");
}

// Seven headings with six tabs. The first three positions correspond to those of ResDokuListe;
// "Picture", "URL", "PathAbs" and "PathShell" follow at positions 3 to 6. A new column in the
// middle would shift those after it.
QString ResImportDokuliste(QStringView sprache)
{
    return Sprachen::Text(sprache, "Resourcen",
                          QT_TRANSLATE_NOOP3(
        "Resourcen", "Type\tTitel\tText\tPicture\tURL\tPathAbs\tPathShell", "ResImportDokuliste"));
}

// Four headings: "Function" at 0, "Number" at 1, "Value" at 2, "Text" at 3. The heading "Function"
// is independent of ResFunktionen, which has the plural as its source text.
QString ResImportFunkListe(QStringView sprache)
{
    return Sprachen::Text(sprache, "Resourcen",
                          QT_TRANSLATE_NOOP3("Resourcen", "Function\tNumber\tValue\tText",
                                       "ResImportFunkListe"));
}

// Also four headings, but "Number" is followed by "Title" where ResImportFunkListe has "Value".
// The equal number of tabs means that mixing up the two lists would not show in a count of
// columns.
QString ResImportZugListe(QStringView sprache)
{
    return Sprachen::Text(sprache, "Resourcen",
                          QT_TRANSLATE_NOOP3("Resourcen", "Train\tNumber\tTitle\tText",
                                       "ResImportZugListe"));
}

QString ResSpaltenListe()
{
    return QCoreApplication::translate("Resourcen", "Field\tColumn", "ResSpaltenListe");
}

QString ResGeandertHazardText()
{
    return QCoreApplication::translate("Resourcen", "Save the modifications?",
                                       "ResGeandertHazardText");
}

QString ResVorgabeVorhanden()
{
    // The two sentences are parted by \r\r, an empty line with a carriage return as the line
    // break. A translation has to use the same character to give the same layout.
    return QCoreApplication::translate(
        "Resourcen", "This default value is used by a modell.\r\rYou can not delete it.",
        "ResVorgabeVorhanden");
}

// The marks ^1 to ^4 are still in the returned text, for database name, host, port and user name
// in this order. Since they are numbered, a translation may move them within the sentence but must
// not renumber them. A heading comes first, set off from the message by \r\r.
QString ResFehlerDBServer()
{
    return QCoreApplication::translate(
        "Resourcen",
        "Error connecting Server\r\rIt is not possible to connect to the server:\r\r    "
        "DatabaseName: ^1\r    Host: ^2\r    Port: ^3\r    UserName: ^4",
        "ResFehlerDBServer");
}

QString ResPasswortFehlt()
{
    // ^1 to ^4 mean the same as in ResFehlerDBServer, so the same four values fit in the same
    // order. ^P is a further mark without a number and needs its own replacement. The text also
    // tells the user where the password is kept; whoever changes that storage has to change this
    // statement and its translations.
    return QCoreApplication::translate(
        "Resourcen",
        "Password missing\r\rNo password is kept on this computer for the server:\r\r    "
        "DatabaseName: ^1\r    Host: ^2\r    Port: ^3\r    UserName: ^4\r\r^P keeps it only in "
        "the desktop's password store (keyring), which may not be running. Please enter the "
        "password.",
        "ResPasswortFehlt");
}

QString ResPasswortNichtGehalten()
{
    // Again the four server values and ^P. The message promises that the password is never written
    // into a file and is asked for at the next start, so it is bound to that behaviour and has to
    // be kept in step with it.
    return QCoreApplication::translate(
        "Resourcen",
        "Password not kept\r\rThe password for the server could not be kept in the desktop's "
        "password store (keyring):\r\r    DatabaseName: ^1\r    Host: ^2\r    Port: ^3\r    "
        "UserName: ^4\r\r^P never writes it into a file, so it will ask for the password at "
        "the next start. Start a password store (for example GNOME Keyring or KWallet) to have "
        "it kept.",
        "ResPasswortNichtGehalten");
}

// Takes one value more than the other server messages: ^5 is the server's own report, placed last
// on a line of its own. With four values only, the mark ^5 would remain visible to the user. There
// is no ^P in this text.
QString ResAnmeldungAbgewiesen()
{
    return QCoreApplication::translate(
        "Resourcen",
        "Login refused\r\rThe server refused the login:\r\r    DatabaseName: ^1\r    Host: ^2\r"
        "    Port: ^3\r    UserName: ^4\r\rThe server reported:\r^5",
        "ResAnmeldungAbgewiesen");
}

QString ResSchreibschutztOrdner()
{
    // Heading and message are parted by \n\n here, whereas the server messages use \r\r. Code that
    // separates the heading from the rest has to know both characters, since a search for \r finds
    // nothing in this text.
    return QCoreApplication::translate(
        "Resourcen",
        "Write protected\n\nThe destination folder is write protected. It is not possible to "
        "write a file into this folder. Please select another one or remove the protection.",
        "ResSchreibschutztOrdner");
}

// Uses \n\n as ResSchreibschutztOrdner does. The two texts differ in their subject, the single
// file here and the folder there, and neither contains a mark to be replaced, so a caller that
// wants to name the path has to add it itself.
QString ResSchreibschutztDatei()
{
    return QCoreApplication::translate(
        "Resourcen",
        "Write protected or open by another program\n\nBecause of this, it is not possible to "
        "write the file. Please select another one folder, remove the protection or close the "
        "file in the other program.",
        "ResSchreibschutztDatei");
}

QString ResFehler()
{
    return QCoreApplication::translate("Resourcen", "Error", "ResFehler");
}

QString HlpVorherigerEintrag()
{
    return QCoreApplication::translate("Resourcen", "Previous Entry", "HlpVorherigerEintrag");
}

QString HlpNachfolgenderEintrag()
{
    return QCoreApplication::translate("Resourcen", "Next Entry", "HlpNachfolgenderEintrag");
}

QString HlpVorgabeInfo()
{
    return QCoreApplication::translate(
        "Resourcen", "Additional information about the value in the list", "HlpVorgabeInfo");
}

QString HlpBildEinsetzen()
{
    return QCoreApplication::translate("Resourcen", "Here you can isnert a picture",
                                       "HlpBildEinsetzen");
}

QString HlpMailStarten()
{
    return QCoreApplication::translate("Resourcen", "Opens a mail to the entered address",
                                       "HlpMailStarten");
}

QString HlpWebStarten()
{
    return QCoreApplication::translate("Resourcen", "This Button opens Open the entered web page",
                                       "HlpWebStarten");
}

QString ResDatumFormate()
{
    // Four date patterns in one string, parted by \r. Splitting there gives "dd.mm.yyyy" at 0,
    // "dd/mm/yyyy" at 1, "mm/dd/yyyy" at 2 and "yyyy/mm/dd" at 3. The whole string is
    // translatable, so a translation can change letters and order; code that goes by the position
    // needs the order kept.
    return QCoreApplication::translate(
        "Resourcen", "dd.mm.yyyy\rdd/mm/yyyy\rmm/dd/yyyy\ryyyy/mm/dd", "ResDatumFormate");
}

QString ResFilterArten()
{
    // Three entries parted by \n, not by \r as in ResDatumFormate: "Or" at 0, "And" at 1, "Word
    // group" at 2. A choice that is stored or evaluated by its position keeps its meaning only
    // while the translations hold this order.
    return QCoreApplication::translate("Resourcen", "Or\nAnd\nWord group", "ResFilterArten");
}

QString ResMonatlich()
{
    return QCoreApplication::translate("Resourcen", "Monthly", "ResMonatlich");
}

QString ResJaehrlich()
{
    return QCoreApplication::translate("Resourcen", "Yearly", "ResJaehrlich");
}

// This and the following names go through translate like ordinary words, so they too can come back
// changed in another language and are no fixed keys for a comparison.
QString ResUbuntu()
{
    return QCoreApplication::translate("Resourcen", "Ubuntu", "ResUbuntu");
}

QString ResMint()
{
    return QCoreApplication::translate("Resourcen", "Mint", "ResMint");
}

QString ResSuse()
{
    return QCoreApplication::translate("Resourcen", "Suse", "ResSuse");
}

QString ResManjaro()
{
    return QCoreApplication::translate("Resourcen", "Manjaro", "ResManjaro");
}

QString ResFedora()
{
    return QCoreApplication::translate("Resourcen", "Fedora", "ResFedora");
}

// A file name that is itself translatable, ending included. It can differ from one language to the
// next, so a file created under this name in one language may not be found by asking again in
// another; a caller that needs the same file later has to keep the name it used.
QString ResDBName()
{
    return QCoreApplication::translate("Resourcen", "Trains.rsd", "ResDBName");
}

} // namespace Resourcen
