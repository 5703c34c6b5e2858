#pragma once

#include "core/prefs/VoreinSpeicher.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

class QScreen;

// The settings object over a store of rows (Feld, Nummer, Wert): the table Voreinstellung in
// the open database, with a cache in front that also remembers keys without a row. The store
// is the one installed at start-up (VoreinSpeicher); its code sits in opening/VoreinSpeicherDB.cpp.
//
// The typed getters and setters are grouped by concern in files of their own:
// VoreinstellungenFenster.cpp (window state), VoreinstellungenFormate.cpp (currency, dates,
// units), VoreinstellungenAusgabe.cpp (lists, printing, data sheet, export, HTML) and
// VoreinstellungenDienste.cpp (numbering, backup, web fetch, category names, sync). A getter
// returns its default when the setting has no row and also when its stored text is not of the
// setting's form; a stored empty value reads as the empty text, 0 or false.
class Voreinstellungen
{
public:
    // With oeffnen set, reads the connection file and opens the database it names (the
    // start-up path); without, the store works on whatever database is open.
    explicit Voreinstellungen(bool oeffnen = true);
    Voreinstellungen(const Voreinstellungen &) = delete;
    Voreinstellungen &operator=(const Voreinstellungen &) = delete;

    // True and the value when the setting has a row (a stored empty value gives the empty
    // text); false when it has none, when no database is open and the key is not cached, or
    // when duplicate rows were found (they are deleted). A refused select throws gb::DBFehler.
    bool LadeFeld(const QString &feld, qint64 nummer, QString &wert);
    bool LadeFeld(const QString &feld, QString &wert);
    // Returns false when the database refused the write; the cache then keeps the old value.
    // Inside a caller's transaction the write joins it and is undone with it.
    bool SpeichereFeld(const QString &feld, qint64 nummer, const QString &wert);
    bool SpeichereFeld(const QString &feld, const QString &wert);
    // Several fields of number 1 at once, all or none.
    bool SpeichereFelder(const QList<std::pair<QString, QString>> &felder);
    void ResetPuffer();
    // How many writes the database has refused so far: a caller that writes several settings
    // in its own transaction compares it before and after, since the setters report nothing.
    qint64 Schreibfehler() const { return m_speicher->Schreibfehler(); }
    // Drops one key from the cache, for a row that was written without the store.
    void VergissFeld(const QString &feld, qint64 nummer = 1);

    // The connection file (VoreinstellungenDatei.cpp) and opening the database at start-up
    // (the installed store's opener, opening/DBStart.cpp).
    // OeffnePrefDatei reads the file into the connection fields (the password from the
    // credential store; one found in the file is moved there). OeffneDB opens the database
    // they name, or has the user choose one; afterwards a database is open or a forced quit is
    // under way. Speichern writes the fields into the file and the password into the store.
    void OeffnePrefDatei();
    void OeffneDB();
    static void Speichern();
    // The connection file's full path; empty while no preference folder is set.
    static QString PrefDateiPfad();

    static QString ResKeinCubeSQL(const QString &kommentar = QString());
    // "^1" the file's path.
    static QString ResPrefDateiDefekt(const QString &kommentar = QString());
    // "^1" the value that does not fit.
    static QString ResPrefDateiZuLang(const QString &kommentar = QString());

    // --- Window geometry, open flags and window values -------------------------------------

    // Stored under "Win" + name + the screen-size suffix and under "Win" + name.
    void SetFensterInfo(const QString &name, qint64 left, qint64 top, qint64 width, qint64 height);
    // False, with the outputs untouched, when no geometry (or no readable one) is stored.
    bool GetFensterInfo(const QString &name, qint64 &left, qint64 &top, qint64 &width,
                        qint64 &height);
    // "-" width "-" height of the screen's available area; empty without a screen.
    static QString ScreenSizeSuffix(const QScreen *screen);

    // Open flags. Whether a window of this program is open is known here, in memory: a row
    // "Offen" + key that could not be written (a lost server, a file that cannot be written),
    // or one that another copy of the program wrote, never decides it. The rows follow ("1"
    // open, "0" closed) wherever they can be written.
    void SetOffen(const QString &key);
    void ResetOffen(const QString &key);
    // The same for several windows in one write.
    void ResetOffen(const QStringList &keys);
    // Closed in memory only: the row keeps what it holds (a window closed during the shutdown
    // stays "1" there).
    void VergissOffen(const QString &key);
    bool IstOffen(const QString &key) const;

    // Window values under "Wert" + name, number n. The windows layer binds them to its
    // controls: a text field takes the text form (left alone when it returns false), a check
    // box the flag form, a popup GetFensterWertIndex.
    // A literal text would become a flag, an int is both a flag and an integer: neither is
    // taken.
    void SetFensterWert(const QString &name, qint64 n, const QString &text);
    void SetFensterWert(const QString &name, qint64 n, const char *text) = delete;
    bool GetFensterWert(const QString &name, qint64 n, QString &text);
    bool GetFensterWert(const QString &name, qint64 n, const char *) = delete;
    void SetFensterWert(const QString &name, qint64 n, bool wert);
    bool GetFensterWert(const QString &name, qint64 n, bool vorgabe);
    void SetFensterWert(const QString &name, qint64 n, qint64 wert);
    void SetFensterWert(const QString &name, qint64 n, int wert) = delete;
    qint64 GetFensterWert(const QString &name, qint64 n, qint64 vorgabe);
    qint64 GetFensterWert(const QString &name, qint64 n, int vorgabe) = delete;
    // A popup's stored index: the default when none is stored or when the stored one is not
    // an index of the popup's current rows (-1, no selection, is one).
    qint64 GetFensterWertIndex(const QString &name, qint64 n, qint64 vorgabe, qint64 anzahl);
    // The widths of a list's columns, first to last, hidden ones included.
    void SetListenSpalten(const QString &name, qint64 n, const QList<int> &breiten);

    // --- Currency, date format and units ---------------------------------------------------

    QString GetWaehrungVor();
    void SetWaehrungVor(const QString &wert);
    QString GetWaehrungNach();
    void SetWaehrungNach(const QString &wert);
    QString GetWaehrungTrenn();
    void SetWaehrungTrenn(const QString &wert);
    QString GetWaehrungTausender();
    void SetWaehrungTausender(const QString &wert);
    qint64 GetWaehrungNachstellen();
    QString GetWaehrungNachstellenText();
    void SetWaehrungNachstellen(const QString &wert);
    // Writes its default (by the language variant) on the first read in a database.
    qint64 GetDatumFormat();
    void SetDatumFormat(qint64 format);
    QString GetLaengeModellEinheit();
    void SetLaengeModellEinheit(const QString &wert);
    QString GetLaengeOriginalEinheit();
    void SetLaengeOriginalEinheit(const QString &wert);
    QString GetModellGewichtEinheit();
    void SetModellGewichtEinheit(const QString &wert);
    QString GetOriginalGewichtEinheit();
    void SetOriginalGewichtEinheit(const QString &wert);
    QString GetLeistungEinheit();
    void SetLeistungEinheit(const QString &wert);
    QString GetAnzugEinheit();
    void SetAnzugEinheit(const QString &wert);
    QString GetGeschwindigkeitEinheit();
    void SetGeschwindigkeitEinheit(const QString &wert);

    // --- List display, printing, data sheet, export and HTML -------------------------------

    QString GetSchriftArtBildschirm();
    void SetSchriftArtBildschirm(const QString &wert);
    qint64 GetSchriftGroesseBildschirm();
    void SetSchriftGroesseBildschirm(qint64 wert);
    QString GetSchriftArtDrucker();
    void SetSchriftArtDrucker(const QString &wert);
    qint64 GetSchriftGroesseDrucker();
    void SetSchriftGroesseDrucker(qint64 wert);
    bool GetListHintergrund();
    void SetListHintergrund(bool wert);
    // The colour of every second list row, one for the light and one for the dark appearance;
    // without the flag the desktop's current appearance chooses.
    QColor GetListFarbe();
    QColor GetListFarbe(bool dunkel);
    void SetListFarbe(const QColor &farbe);
    void SetListFarbe(const QColor &farbe, bool dunkel);
    static bool DunkleDarstellung();
    // The printer's page set-up; empty while Shift is held down, or when the stored one fails
    // its length check or was stored on another platform.
    QString GetPapierformat();
    QString GetPapierformat(bool umschalt);
    void SetPapierformat(const QString &format);
    QString GetDruckerOS();
    void SetDruckerOS(const QString &wert);
    // The CUPS commands are this computer's (DruckBefehle), never read from the database.
    bool GetDruckenCUPS();
    void SetDruckenCUPS(bool wert);
    bool GetDruckenPDF();
    void SetDruckenPDF(bool wert);

    bool GetSteckbriefSeite();
    void SetSteckbriefSeite(bool wert);
    bool GetSteckbriefTrenn();
    void SetSteckbriefTrenn(bool wert);
    bool GetSteckbriefFormatiert();
    void SetSteckbriefFormatiert(bool wert);
    qint64 GetSteckbriefTitel();
    void SetSteckbriefTitel(qint64 wert);
    qint64 GetSteckbriefBildGroesseVon();
    void SetSteckbriefBildGroesseVon(qint64 wert);
    qint64 GetSteckbriefBildGroesseBis();
    void SetSteckbriefBildGroesseBis(qint64 wert);

    // 0 semicolon, 1 comma, 2 tab, 3 blank.
    qint64 GetExportTrenn();
    void SetExportTrenn(qint64 wert);
    QString GetExportTrennZeichen();
    bool GetTitelExportieren();
    void SetTitelExportieren(bool wert);
    QString GetHTMLUebersicht();
    void SetHTMLUebersicht(const QString &wert);
    QString GetHTMLHistorie();
    void SetHTMLHistorie(const QString &wert);
    QString GetHTMLErsatz();
    void SetHTMLErsatz(const QString &wert);
    QString GetHTMLLeben();
    void SetHTMLLeben(const QString &wert);
    QString GetHTMLNotiz();
    void SetHTMLNotiz(const QString &wert);
    QString GetHTMLFunktionen();
    void SetHTMLFunktionen(const QString &wert);
    QString GetHTMLZugbildung();
    void SetHTMLZugbildung(const QString &wert);
    qint64 GetHTMLVorschauHoehe();
    void SetHTMLVorschauHoehe(qint64 wert);

    static QString ResHTMLUebersicht();
    static QString ResHTMLHistorie();
    static QString ResHTMLErsatz();
    static QString ResHTMLLeben();
    static QString ResHTMLNotiz();
    static QString ResHTMLFunktionen();
    static QString ResHTMLZugbildung();

    // --- Numbering, backup, update, web fetch, category names, sync, distribution ----------

    // 0 always, 1 daily, 2 weekly, 3 monthly, 4 never.
    qint64 GetDatensicherung();
    void SetDatensicherung(qint64 wert);
    // Seconds since 1970-01-01 00:00 UTC.
    double GetLetztDatensicherung();
    void SetLetztDatensicherung(double wert);
    QString GetBackupOrdnerPfad();
    void SetBackupOrdnerPfad(const QString &wert);
    qint64 GetMaxBackup();
    void SetMaxBackup(qint64 wert);
    bool GetAutoSpeichern();
    void SetAutoSpeichern(bool wert);
    bool GetAutoUpdate();
    void SetAutoUpdate(bool wert);
    bool GetAutoSeriennummer();
    void SetAutoSeriennummer(bool wert);
    bool GetAutoSammlungsnummer();
    void SetAutoSammlungsnummer(bool wert);

    QString GetWebFetchName(qint64 n);
    void SetWebFetchName(qint64 n, const QString &wert);
    QString GetWebFetchURL(qint64 n);
    void SetWebFetchURL(qint64 n, const QString &wert);
    QString GetKategorienName(qint64 n);
    // ";" and "," are dropped from the name: the category lists are separated by them.
    void SetKategorienName(qint64 n, const QString &wert);

    // The invalid date when none is stored or the stored time is not before now.
    QDateTime GetLetztExportZeit();
    void SetLetztExportZeit(const QDateTime &wert);
    // The phone sync's switch and port are this computer's (SyncEinstellungen), never read
    // from the database; the preferences write them there.
    static bool GetiOSSyncDirekt();
    static QString GetPort();
    // The phone sync's settings that earlier versions kept in the database: never copied
    // with one.
    static bool IstSyncFeld(const QString &feld);
    // 1 Ubuntu, 2 Mint, 3 Suse, 4 Manjaro, 5 Fedora.
    qint64 GetLinuxDistribution();
    void SetLinuxDistribution(qint64 wert);
    bool GetLinuxDistributionEingestellt();

    static QString ResURL();
    static QString ResKategorie();

private:
    QString ErgaenzeScreenSize();
    bool IsPapierformatOK(const QString &format);

    QString LadeText(const QString &feld, const QString &vorgabe);
    qint64 LadeGanzzahl(const QString &feld, qint64 vorgabe);
    bool LadeFlag(const QString &feld, bool vorgabe);

    std::unique_ptr<VoreinSpeicher> m_speicher;
    QSet<QString> m_offen; // the keys of the windows open in this program
};
