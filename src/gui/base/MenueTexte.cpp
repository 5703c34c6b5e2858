/*
 * Supplies the texts of the menu items: each function looks up one English source text through
 * Qt's translate, in the context Menue and with its own name as the disambiguation. These three
 * strings form the key of a translation, so changing one here can detach the existing
 * translations, and the English text then appears. They have to stay literals inside the call,
 * where Qt's lupdate tool collects them. The result is a plain string, so a translator installed
 * later does not alter a text already handed out.
 */
#include "gui/base/Menue.h"

#include <QCoreApplication>

// The texts of the menu items, looked up when the bar is built.

namespace Menue {

// The & marks the access key, here Alt+F. A translation carries its own marker and may choose
// another letter.
QString MenAblage()
{
    return QCoreApplication::translate("Menue", "&File", "MenAblage");
}

// The marked letters of the menu titles, F, E, O and W, all differ; a translation that marks one
// letter twice makes the key ambiguous.
QString MenBearbeiten()
{
    return QCoreApplication::translate("Menue", "&Edit", "MenBearbeiten");
}

// The marker may stand inside a word: this shows as Reports, with Alt+O as its key.
QString MenAuswertung()
{
    return QCoreApplication::translate("Menue", "Rep&orts", "MenAuswertung");
}

QString MenFenster()
{
    return QCoreApplication::translate("Menue", "&Window", "MenFenster");
}

// Without a marker the text itself assigns no access key.
QString MenHelpMenue()
{
    return QCoreApplication::translate("Menue", "Help", "MenHelpMenue");
}

// Differs from the text of MenDatenbank only by the three dots, which are part of the key, so the
// two are translated separately.
QString MenSubDatenbank()
{
    return QCoreApplication::translate("Menue", "Database", "MenSubDatenbank");
}

// A translation must not be a lone "-": MenuItem takes that for a separator unless the text is set
// to be literal.
QString MenSchliessen()
{
    return QCoreApplication::translate("Menue", "Close", "MenSchliessen");
}

// Three single dots, not the one ellipsis character; swapping them would change the key.
QString MenPapierformat()
{
    return QCoreApplication::translate("Menue", "Print Setup...", "MenPapierformat");
}

QString MenDrucken()
{
    return QCoreApplication::translate("Menue", "Print...", "MenDrucken");
}

QString MenSteckbriefDrucken()
{
    return QCoreApplication::translate("Menue", "Print Abstract...", "MenSteckbriefDrucken");
}

QString MenBildGroesse()
{
    return QCoreApplication::translate("Menue", "Reduce image size...", "MenBildGroesse");
}

QString MenReorg()
{
    return QCoreApplication::translate("Menue", "Reorganize...", "MenReorg");
}

QString MenRetten()
{
    return QCoreApplication::translate("Menue", "Rescue to a New Database...", "MenRetten");
}

QString MenExportieren()
{
    return QCoreApplication::translate("Menue", "Export", "MenExportieren");
}

// MenSyncImport has the same word with dots, so a translation of one does not serve the other.
QString MenImportieren()
{
    return QCoreApplication::translate("Menue", "Import", "MenImportieren");
}

QString MenSynchronisation()
{
    return QCoreApplication::translate("Menue", "Synchronize with iOS", "MenSynchronisation");
}

QString MenWebFetch()
{
    return QCoreApplication::translate("Menue", "Load Pictures from Web", "MenWebFetch");
}

QString MenBackup()
{
    return QCoreApplication::translate("Menue", "Backup...", "MenBackup");
}

QString MenBeenden()
{
    return QCoreApplication::translate("Menue", "Quit", "MenBeenden");
}

QString MenLokal()
{
    return QCoreApplication::translate("Menue", "Local database", "MenLokal");
}

QString MenNeu()
{
    return QCoreApplication::translate("Menue", "New...", "MenNeu");
}

QString MenOeffnen()
{
    return QCoreApplication::translate("Menue", "Open...", "MenOeffnen");
}

QString MenPostgreSQL()
{
    return QCoreApplication::translate("Menue", "PostgreSQL Server", "MenPostgreSQL");
}

// Shares its word with the menu title in MenAblage, but that one has the marker and no dots, so
// the keys are separate.
QString MenDatei()
{
    return QCoreApplication::translate("Menue", "File...", "MenDatei");
}

QString MenXML()
{
    return QCoreApplication::translate("Menue", "XML...", "MenXML");
}

QString MenExcel()
{
    return QCoreApplication::translate("Menue", "Excel...", "MenExcel");
}

QString MenNumbers()
{
    return QCoreApplication::translate("Menue", "Numbers...", "MenNumbers");
}

QString MenClipboard()
{
    return QCoreApplication::translate("Menue", "Clipboard...", "MenClipboard");
}

QString MenBild()
{
    return QCoreApplication::translate("Menue", "Picture...", "MenBild");
}

QString MenHTML()
{
    return QCoreApplication::translate("Menue", "HTML...", "MenHTML");
}

QString MenPDF()
{
    return QCoreApplication::translate("Menue", "PDF...", "MenPDF");
}

QString MenDatenbank()
{
    return QCoreApplication::translate("Menue", "Database...", "MenDatenbank");
}

// Only the words in brackets tell this entry from MenSyncExpGeaendet; a translation that drops
// them makes both read alike.
QString MenSyncExpKomplett()
{
    return QCoreApplication::translate("Menue", "Export (Full)...", "MenSyncExpKomplett");
}

QString MenSyncExpGeaendet()
{
    return QCoreApplication::translate("Menue", "Export (Changed)...", "MenSyncExpGeaendet");
}

QString MenSyncImport()
{
    return QCoreApplication::translate("Menue", "Import...", "MenSyncImport");
}

QString MenKonfigurieren()
{
    return QCoreApplication::translate("Menue", "Config...", "MenKonfigurieren");
}

QString MenAusschneiden()
{
    return QCoreApplication::translate("Menue", "Cut", "MenAusschneiden");
}

QString MenKopieren()
{
    return QCoreApplication::translate("Menue", "Copy", "MenKopieren");
}

// The source word is Insert; changing it, even to a synonym, changes the key in the same way as a
// new text would.
QString MenEinsetzen()
{
    return QCoreApplication::translate("Menue", "Insert", "MenEinsetzen");
}

QString MenLoeschen()
{
    return QCoreApplication::translate("Menue", "Delete", "MenLoeschen");
}

QString MenAlles()
{
    return QCoreApplication::translate("Menue", "Select All", "MenAlles");
}

QString MenFinden()
{
    return QCoreApplication::translate("Menue", "Find...", "MenFinden");
}

QString MenErneutFinden()
{
    return QCoreApplication::translate("Menue", "Find next", "MenErneutFinden");
}

QString MenVollbild()
{
    return QCoreApplication::translate("Menue", "Full Size...", "MenVollbild");
}

QString MenVorEinstellungen()
{
    return QCoreApplication::translate("Menue", "Preferences...", "MenVorEinstellungen");
}

QString MenAusgaben()
{
    return QCoreApplication::translate("Menue", "Costs...", "MenAusgaben");
}

QString MenEinnahmen()
{
    return QCoreApplication::translate("Menue", "Earn...", "MenEinnahmen");
}

// MenKatalogPreis and MenKaufpreis name a price as well, so the three translations have to stay
// distinguishable.
QString MenAktWert()
{
    return QCoreApplication::translate("Menue", "Price...", "MenAktWert");
}

QString MenKatalogPreis()
{
    return QCoreApplication::translate("Menue", "Catalog Price...", "MenKatalogPreis");
}

QString MenKaufpreis()
{
    return QCoreApplication::translate("Menue", "Purchase Price...", "MenKaufpreis");
}

QString MenHistorie()
{
    return QCoreApplication::translate("Menue", "History...", "MenHistorie");
}

QString MenErsatzteile()
{
    return QCoreApplication::translate("Menue", "Spare Parts...", "MenErsatzteile");
}

QString MenKategorienVerteilung()
{
    return QCoreApplication::translate("Menue", "Categories...", "MenKategorienVerteilung");
}

QString MenZugbildung()
{
    return QCoreApplication::translate("Menue", "Marshaling...", "MenZugbildung");
}

QString MenTacho()
{
    return QCoreApplication::translate("Menue", "Speedometer...", "MenTacho");
}

QString MenDoku()
{
    return QCoreApplication::translate("Menue", "User guide...", "MenDoku");
}

QString MenUpdateTesten()
{
    return QCoreApplication::translate("Menue", "Check for Updates...", "MenUpdateTesten");
}

// The team name is an ordinary part of the source text, not a placeholder, so each translation has
// to spell it out.
QString MenInternet()
{
    return QCoreApplication::translate("Menue", "the Gleisbuch team on the Web...", "MenInternet");
}

QString MenMail()
{
    return QCoreApplication::translate("Menue", "Mail to the Gleisbuch team...", "MenMail");
}

// The ^P is a placeholder and no access key. Menue::SetMenuOS runs the texts of the items
// ProduktWeb and AppleAbout through StringUtils::ErsetzeText to fill in the name, so a translation
// has to keep both characters unchanged.
QString MenProduktURLText()
{
    return QCoreApplication::translate("Menue", "^P on the Web...", "MenProduktURLText");
}

QString MenDatenSchutz()
{
    return QCoreApplication::translate("Menue", "Privacy policy...", "MenDatenSchutz");
}

QString MenAutorForum()
{
    return QCoreApplication::translate("Menue", "Forum (German only)", "MenAutorForum");
}

// Returned with the ^P still in it, as in MenProduktURLText; code that shows this text anywhere
// else has to do the replacement itself.
QString MenUeberProdukt()
{
    return QCoreApplication::translate("Menue", "About ^P...", "MenUeberProdukt");
}

} // namespace Menue
