#pragma once

#include "core/prefs/SemaDatei.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class Voreinstellungen;

// The pages of the preferences window without their widgets: what each page shows when it
// opens (Lade...), the corrections made while the user types, the refusals at OK (Pruefe...)
// and what OK writes (Schreibe...). The window binds these values to its controls.
namespace VoreinSeiten {

// ---- General page -------------------------------------------------------------------------

struct Allgemein
{
    QString tausender, vorkomma, komma, nachkomma, nachkommaStellen;
    int datumFormat = 0; // popup row
    // Unit popups: the stored unit; the page shows the first row of its list for a unit that
    // is not in it.
    QString laengeModell, laengeOrg, leistung, modellGewicht, originalGewicht, anzug, geschw;
    int datensicherung = 4; // popup row: 0 always ... 4 never
    QString backupOrdner; // empty: none chosen (or the stored one no longer exists)
    QString maxBackup; // as the field shows it
    bool autoUpdate = true, autoSpeichern = false, autoSeriennummer = false,
         autoSammlungsnummer = false;
};

Allgemein LadeAllgemein(Voreinstellungen &vor);
// The values the page holds when the refusals pass; the popups' units as GetPopWert gives them.
void SchreibeAllgemein(Voreinstellungen &vor, const Allgemein &a);
// Empty when OK may write the page; otherwise what the user must mend.
QString PruefeAllgemein(const Allgemein &a);

// The thousands separator after the rule: empty when it is "." or the decimal separator.
QString TesteTausenderTrenn(const QString &tausender, const QString &komma);
// More than 2 decimal places become "2"; any other text stays.
QString KappeNachkommastellen(const QString &text);
// The unit a popup stands for: the selected row, else the first, else nothing.
QString PopWert(const QStringList &zeilen, int index);
// The folder as the page keeps it: the stored path when it names an existing folder.
QString BackupOrdner(const QString &gespeichert);
// The last part of a folder path, or "..." for none.
QString OrdnerName(const QString &pfad);
// The number of kept backups as the field shows it; a stored number below 1 shows as 1.
QString MaxBackupText(qint64 gespeichert);

// ---- Output page --------------------------------------------------------------------------

struct Ausgabe
{
    QString schriftBildschirm; // empty: no row selected, nothing written
    qint64 groesseBildschirm = 0; // 0: the system size
    int distribution = 0; // popup row: stored value - 1
    bool hintergrund = true;
    QColor farbe;
    QString schriftDrucker;
    qint64 groesseDrucker = 10;
    bool pdf = true, cups = false;
};

// farbe: the colour for the appearance the desktop shows now.
Ausgabe LadeAusgabe(Voreinstellungen &vor);
void SchreibeAusgabe(Voreinstellungen &vor, const Ausgabe &a);
// The value of a size row: the number it begins with, 0 for "System".
qint64 GroesseWert(const QString &zeile);
// The row of a stored value in a popup of that many rows (row = value - versatz); the default
// row for a value outside.
int Zeile(qint64 wert, qint64 versatz, int anzahl, int vorgabe);

// ---- Export page --------------------------------------------------------------------------

struct Export
{
    bool seite = false, trenn = false, formatiert = false;
    int titel = 0; // popup row
    int bildVon = 2, bildBis = 2; // popup rows: lines - 1
    QString uebersicht, historie, ersatz, funktionen, zug, leben, notiz;
    QString vorschauHoehe;
    bool titelExport = false;
    int exportTrenn = 0; // popup row
};

Export LadeExport(Voreinstellungen &vor);
void SchreibeExport(Voreinstellungen &vor, const Export &e);
// The preview height must be a whole number of at least 1.
QString PruefeExport(const Export &e);

// ---- Synchronization page -----------------------------------------------------------------

struct Sync
{
    bool direkt = false;
    QString port;
    SemaDatei::Werte sema;
};

// The switch and the port from this computer's file (SyncEinstellungen); without a readable
// semaphore file its values are the empty ones. Both files are written by VoreinSpeichern.
Sync LadeSync(const QString &semaPfad);
QString PruefeSync(const Sync &s);
// A port the server can listen on: digits only, 1 to 65535.
bool PortGueltig(const QString &port);

// ---- Texts --------------------------------------------------------------------------------

QString ResPortUngueltig();
QString ResKommaLeer();
// Shown when the rule empties the thousands separator; "^1" the decimal separator.
QString ResTausenderUngueltig();
QString ResMaxBackupUngueltig();
QString ResVorschauHoeheUngueltig();
// The plain words beside the phone-sync switch.
QString ResSyncWarnung();

} // namespace VoreinSeiten
