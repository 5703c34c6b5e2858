#pragma once

#include <QList>
#include <QString>

class MenuItem;
class QWidget;

// The rules that enable the items of the menu bar, the start-up adjustment of the bar, the
// texts of the web-fetch items, the Window menu and the texts of all items.
namespace Menue {

// ---- Menu-enabling pass ------------------------------------------------------------------------

// One pass: the application's rules, then the front window's own additions.
void Aktualisiere();
// Asks for a pass once the current event has been handled (several requests make one).
void AnfrageAktualisieren();

// The application's rules, in this order; each sets the items it names outright.
void AdjustMenu();
void EnableAll();
void DisableModal();
void SetGlobalItems();
void DisableServer();
// The addition of the picture window and the four record editors while they are in front.
void DisableUnterFenster();
// The last rules of a pass, over the front window's additions: in a read-only run the commands
// that would write are off.
void DisableNurLesen();
// Before the open file's check has given its verdict: every command but the quit is off, as
// nothing may start before a damaged file is asked about.
void DisableUnentschieden();

// Once at start-up: drops the privacy item and the separator after About, fills in the name.
void SetMenuOS();
// The nine web-fetch items take the names of the stored templates.
void SetzeFetchMenu();

// The front window (a modal dialog before the window it belongs to) and the open windows.
QWidget *FrontFenster();
QList<QWidget *> OffeneFenster();

// ---- Window menu
// ---------------------------------------------------------------------------------

void FensterMenueAdd(const QString &titel);
void FensterMenueDelete(const QString &titel);

// ---- Item texts
// ----------------------------------------------------------------------------------

QString MenAblage();
QString MenBearbeiten();
QString MenAuswertung();
QString MenFenster();
QString MenHelpMenue();
QString MenSubDatenbank();
QString MenSchliessen();
QString MenPapierformat();
QString MenDrucken();
QString MenSteckbriefDrucken();
QString MenBildGroesse();
QString MenReorg();
QString MenRetten();
QString MenExportieren();
QString MenImportieren();
QString MenSynchronisation();
QString MenWebFetch();
QString MenBackup();
QString MenBeenden();
QString MenLokal();
QString MenNeu();
QString MenOeffnen();
QString MenPostgreSQL();
QString MenDatei();
QString MenXML();
QString MenExcel();
QString MenNumbers();
QString MenClipboard();
QString MenBild();
QString MenHTML();
QString MenPDF();
QString MenDatenbank();
QString MenSyncExpKomplett();
QString MenSyncExpGeaendet();
QString MenSyncImport();
QString MenKonfigurieren();
QString MenAusschneiden();
QString MenKopieren();
QString MenEinsetzen();
QString MenLoeschen();
QString MenAlles();
QString MenFinden();
QString MenErneutFinden();
QString MenVollbild();
QString MenVorEinstellungen();
QString MenAusgaben();
QString MenEinnahmen();
QString MenAktWert();
QString MenKatalogPreis();
QString MenKaufpreis();
QString MenHistorie();
QString MenErsatzteile();
QString MenKategorienVerteilung();
QString MenZugbildung();
QString MenTacho();
QString MenDoku();
QString MenUpdateTesten();
QString MenInternet();
QString MenMail();
QString MenProduktURLText();
QString MenDatenSchutz();
QString MenAutorForum();
QString MenUeberProdukt();

} // namespace Menue
