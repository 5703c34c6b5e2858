/*
 * Moves the preferences between the stored values and the plain structs that the pages show. For
 * each page a Lade function turns stored values into popup rows and field texts, mending what is
 * out of range, and for three pages a Pruefe function gives an empty text or the reason for a
 * refusal. The Schreibe functions check nothing themselves, so the matching Pruefe function has to
 * pass first. Zeile and anfangsZahl do the shared conversion of rows and numbers.
 */
#include "core/prefs/VoreinSeiten.h"

#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace VoreinSeiten {

namespace {

// The whole number a text begins with, truncated; 0 for none; clamped to what a field holds.
qint64 anfangsZahl(const QString &text)
{
    const double d = std::trunc(StringUtils::Val(text));
    // Handled before the cast, which is undefined for such values. A NaN is not greater than 0 and
    // so takes the lower bound.
    if (!std::isfinite(d))
        return d > 0 ? 999999999 : -999999999;
    return static_cast<qint64>(std::clamp(d, -999999999.0, 999999999.0));
}

} // namespace

// ---- General page -------------------------------------------------------------------------

Allgemein LadeAllgemein(Voreinstellungen &vor)
{
    Allgemein a;
    a.tausender = vor.GetWaehrungTausender();
    a.vorkomma = vor.GetWaehrungVor();
    a.komma = vor.GetWaehrungTrenn();
    a.nachkomma = vor.GetWaehrungNach();
    a.nachkommaStellen = vor.GetWaehrungNachstellenText();
    // Four rows, 0 to 3: a stored 3 selects row 3, a stored 4 falls back to row 0.
    a.datumFormat = Zeile(vor.GetDatumFormat(), 0, 4, 0);
    a.laengeModell = vor.GetLaengeModellEinheit();
    a.laengeOrg = vor.GetLaengeOriginalEinheit();
    a.leistung = vor.GetLeistungEinheit();
    a.modellGewicht = vor.GetModellGewichtEinheit();
    a.originalGewicht = vor.GetOriginalGewichtEinheit();
    a.anzug = vor.GetAnzugEinheit();
    a.geschw = vor.GetGeschwindigkeitEinheit();
    // Here the fallback is the last of the five rows, so a stored 7 shows as 4, no backup.
    a.datensicherung = Zeile(vor.GetDatensicherung(), 0, 5, 4);
    // A stored folder that does not exist at this moment becomes empty here, and SchreibeAllgemein
    // then stores the empty path.
    a.backupOrdner = BackupOrdner(vor.GetBackupOrdnerPfad());
    a.maxBackup = MaxBackupText(vor.GetMaxBackup());
    a.autoUpdate = vor.GetAutoUpdate();
    a.autoSpeichern = vor.GetAutoSpeichern();
    a.autoSeriennummer = vor.GetAutoSeriennummer();
    a.autoSammlungsnummer = vor.GetAutoSammlungsnummer();
    return a;
}

void SchreibeAllgemein(Voreinstellungen &vor, const Allgemein &a)
{
    vor.SetWaehrungTausender(a.tausender);
    vor.SetWaehrungVor(a.vorkomma);
    vor.SetWaehrungTrenn(a.komma);
    vor.SetWaehrungNach(a.nachkomma);
    vor.SetWaehrungNachstellen(a.nachkommaStellen);
    vor.SetDatumFormat(a.datumFormat);
    vor.SetLaengeModellEinheit(a.laengeModell);
    vor.SetLaengeOriginalEinheit(a.laengeOrg);
    vor.SetLeistungEinheit(a.leistung);
    vor.SetModellGewichtEinheit(a.modellGewicht);
    vor.SetOriginalGewichtEinheit(a.originalGewicht);
    vor.SetAnzugEinheit(a.anzug);
    vor.SetGeschwindigkeitEinheit(a.geschw);
    vor.SetDatensicherung(a.datensicherung);
    vor.SetBackupOrdnerPfad(a.backupOrdner);
    // Takes the leading number only; PruefeAllgemein has made sure that the whole text is a number
    // of at least 1.
    vor.SetMaxBackup(anfangsZahl(a.maxBackup));
    vor.SetAutoUpdate(a.autoUpdate);
    vor.SetAutoSpeichern(a.autoSpeichern);
    vor.SetAutoSeriennummer(a.autoSeriennummer);
    vor.SetAutoSammlungsnummer(a.autoSammlungsnummer);
}

QString PruefeAllgemein(const Allgemein &a)
{
    // Amounts without a decimal separator could not be read back.
    if (a.komma.isEmpty())
        return ResKommaLeer();
    // Fewer than one kept backup would let the pruning delete every backup.
    const QString m = a.maxBackup.trimmed();
    bool ok = false;
    const int n = m.toInt(&ok);
    // toInt wants the whole trimmed text to be a number, so "5 x" is refused although anfangsZahl
    // would read a number from its start.
    if (!ok || n < 1)
        return ResMaxBackupUngueltig();
    return QString();
}

// Corrects instead of refusing: a caller sees that the rule applied when a text that was not empty
// comes back empty. With a decimal separator of ",", a "," is emptied and a "'" stays.
QString TesteTausenderTrenn(const QString &tausender, const QString &komma)
{
    if (tausender == QLatin1String(".") || tausender == komma)
        return QString();
    return tausender;
}

// Only the upper side is limited and the text is otherwise returned as typed, so a field emptied
// while typing stays empty.
QString KappeNachkommastellen(const QString &text)
{
    return StringUtils::Val(text) > 2 ? QStringLiteral("2") : text;
}

QString PopWert(const QStringList &zeilen, int index)
{
    if (index >= 0 && index < zeilen.size())
        return zeilen.at(index);
    // An index of -1, no selection, ends here too. value(0) gives an empty text for an empty list,
    // where at(0) would be out of range.
    return zeilen.value(0);
}

QString BackupOrdner(const QString &gespeichert)
{
    if (gespeichert.isEmpty())
        return QString();
    const QFileInfo fi(gespeichert);
    // A relative path would mean another folder with each working directory, so only an absolute
    // one counts.
    if (!fi.isAbsolute() || !fi.isDir())
        return QString();
    return gespeichert;
}

QString OrdnerName(const QString &pfad)
{
    if (pfad.isEmpty())
        return QStringLiteral("...");
    const QString name = QDir(QDir::fromNativeSeparators(pfad)).dirName();
    // The root has no last part: "/srv/backup" shows as "backup", but "/" shows as the whole path.
    return name.isEmpty() ? QDir::toNativeSeparators(pfad) : name;
}

// Raising a stored 0 to "1" lets a page that the user did not change pass PruefeAllgemein.
QString MaxBackupText(qint64 gespeichert)
{
    return QString::number(std::max<qint64>(gespeichert, 1));
}

// ---- Output page --------------------------------------------------------------------------

Ausgabe LadeAusgabe(Voreinstellungen &vor)
{
    Ausgabe a;
    a.schriftBildschirm = vor.GetSchriftArtBildschirm();
    a.groesseBildschirm = vor.GetSchriftGroesseBildschirm();
    // Stored values count from 1 and rows from 0: a stored 3 is row 2, and SchreibeAusgabe adds
    // the 1 again. The offsets in both places must agree.
    a.distribution = Zeile(vor.GetLinuxDistribution(), 1, 5, 0);
    a.hintergrund = vor.GetListHintergrund();
    a.farbe = vor.GetListFarbe();
    a.schriftDrucker = vor.GetSchriftArtDrucker();
    a.groesseDrucker = vor.GetSchriftGroesseDrucker();
    a.pdf = vor.GetDruckenPDF();
    // PDF wins when both are stored. SchreibeAusgabe writes the two switches as given, so keeping
    // them exclusive after loading is up to the page.
    a.cups = a.pdf ? false : vor.GetDruckenCUPS();
    return a;
}

void SchreibeAusgabe(Voreinstellungen &vor, const Ausgabe &a)
{
    // An empty name means that no row was selected; the stored font then stays instead of being
    // overwritten with nothing. The printer font below follows the same rule.
    if (!a.schriftBildschirm.isEmpty())
        vor.SetSchriftArtBildschirm(a.schriftBildschirm);
    vor.SetSchriftGroesseBildschirm(a.groesseBildschirm);
    vor.SetLinuxDistribution(a.distribution + 1);
    vor.SetListHintergrund(a.hintergrund);
    vor.SetListFarbe(a.farbe);
    if (!a.schriftDrucker.isEmpty())
        vor.SetSchriftArtDrucker(a.schriftDrucker);
    vor.SetSchriftGroesseDrucker(a.groesseDrucker);
    vor.SetDruckenPDF(a.pdf);
    vor.SetDruckenCUPS(a.cups);
}

qint64 GroesseWert(const QString &zeile)
{
    return anfangsZahl(zeile);
}

int Zeile(qint64 wert, qint64 versatz, int anzahl, int vorgabe)
{
    // The range is tested in 64 bits before the cast, so a huge stored value cannot wrap round to
    // a valid row. With offset 1, 19 rows and default 2, a value of 5 gives row 4, while 20 gives
    // 19, which is outside, and so row 2.
    const qint64 z = wert - versatz;
    return z >= 0 && z < anzahl ? int(z) : vorgabe;
}

// ---- Export page --------------------------------------------------------------------------

Export LadeExport(Voreinstellungen &vor)
{
    Export e;
    e.seite = vor.GetSteckbriefSeite();
    e.trenn = vor.GetSteckbriefTrenn();
    e.formatiert = vor.GetSteckbriefFormatiert();
    e.titel = Zeile(vor.GetSteckbriefTitel(), 0, 34, 0);
    // The fallback is a row, not a stored value: row 2 stands for 3 lines.
    e.bildVon = Zeile(vor.GetSteckbriefBildGroesseVon(), 1, 19, 2);
    e.bildBis = Zeile(vor.GetSteckbriefBildGroesseBis(), 1, 19, 2);
    e.uebersicht = vor.GetHTMLUebersicht();
    e.historie = vor.GetHTMLHistorie();
    e.ersatz = vor.GetHTMLErsatz();
    e.funktionen = vor.GetHTMLFunktionen();
    e.zug = vor.GetHTMLZugbildung();
    e.leben = vor.GetHTMLLeben();
    e.notiz = vor.GetHTMLNotiz();
    // Shown as stored, without a lower limit; a stored 0 is met only by PruefeExport, which
    // refuses it at OK.
    e.vorschauHoehe = QString::number(vor.GetHTMLVorschauHoehe());
    e.titelExport = vor.GetTitelExportieren();
    e.exportTrenn = Zeile(vor.GetExportTrenn(), 0, 4, 0);
    return e;
}

void SchreibeExport(Voreinstellungen &vor, const Export &e)
{
    vor.SetSteckbriefSeite(e.seite);
    vor.SetSteckbriefTrenn(e.trenn);
    vor.SetSteckbriefFormatiert(e.formatiert);
    vor.SetSteckbriefTitel(e.titel);
    vor.SetSteckbriefBildGroesseVon(e.bildVon + 1);
    vor.SetSteckbriefBildGroesseBis(e.bildBis + 1);
    vor.SetHTMLUebersicht(e.uebersicht);
    vor.SetHTMLHistorie(e.historie);
    vor.SetHTMLErsatz(e.ersatz);
    vor.SetHTMLFunktionen(e.funktionen);
    vor.SetHTMLZugbildung(e.zug);
    vor.SetHTMLLeben(e.leben);
    vor.SetHTMLNotiz(e.notiz);
    // PruefeExport reads the text with the same function, so the number checked is the number
    // written.
    vor.SetHTMLVorschauHoehe(anfangsZahl(e.vorschauHoehe));
    vor.SetTitelExportieren(e.titelExport);
    vor.SetExportTrenn(e.exportTrenn);
}

QString PruefeExport(const Export &e)
{
    // The HTML export scales every preview to this height.
    if (anfangsZahl(e.vorschauHoehe) < 1)
        return ResVorschauHoeheUngueltig();
    return QString();
}

// ---- Synchronization page -----------------------------------------------------------------

Sync LadeSync(const QString &semaPfad)
{
    Sync s;
    s.direkt = Voreinstellungen::GetiOSSyncDirekt();
    s.port = Voreinstellungen::GetPort();
    SemaDatei::Lese(semaPfad, s.sema);
    return s;
}

QString PruefeSync(const Sync &s)
{
    // The server must never listen on a port the user did not choose.
    if (!PortGueltig(s.port))
        return ResPortUngueltig();
    const QString falsch = SemaDatei::UngueltigerWert(s.sema);
    // simplified turns line breaks inside the value into single spaces, so that it stays on one
    // line in the message. The test for an empty value comes before it, because a value of line
    // breaks alone would be empty afterwards.
    if (!falsch.isEmpty())
        return StringUtils::ErsetzeText(SemaDatei::ResZeilenende(), falsch.simplified());
    return QString();
}

bool PortGueltig(const QString &port)
{
    // Five digits at most, so toInt below cannot overflow; 99999 is the largest number it meets.
    if (port.isEmpty() || port.size() > 5)
        return false;
    // toInt alone would also take a sign or surrounding spaces, as in "+80". Leading zeros pass:
    // "00080" is port 80.
    for (const QChar c : port)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    const int n = port.toInt();
    return n >= 1 && n <= 65535;
}

// ---- Texts --------------------------------------------------------------------------------

QString ResPortUngueltig()
{
    // The last argument is part of the key for the translation, as is the English text; changing
    // either one loses the translations that exist. This holds for the texts below too.
    return QCoreApplication::translate(
        "VoreinSeiten",
        "The port for the synchronization must be a number from 1 to 65535.\r\rThe settings "
        "were not saved.",
        "ResPortUngueltig");
}

QString ResKommaLeer()
{
    return QCoreApplication::translate(
        "VoreinSeiten",
        "Please enter a decimal separator for amounts.\r\rThe settings were not saved.",
        "ResKommaLeer");
}

QString ResTausenderUngueltig()
{
    // The "^1" is still in the returned text; the caller has to put in the decimal separator.
    return QCoreApplication::translate(
        "VoreinSeiten",
        "Thousands separator not valid\r\rThe thousands separator (the first field after "
        "\"Currency:\") may be neither \".\" nor the decimal separator \"^1\": amounts could not "
        "be read back. The field was emptied, so amounts are written without thousands "
        "separators.",
        "ResTausenderUngueltig");
}

QString ResMaxBackupUngueltig()
{
    return QCoreApplication::translate(
        "VoreinSeiten",
        "At least one backup file must be kept. Please enter a number from 1 to 99.\r\r"
        "The settings were not saved.",
        "ResMaxBackupUngueltig");
}

QString ResVorschauHoeheUngueltig()
{
    return QCoreApplication::translate(
        "VoreinSeiten",
        "The picture height for the preview must be a number of pixels of at least 1.\r\r"
        "The settings were not saved.",
        "ResVorschauHoeheUngueltig");
}

QString ResSyncWarnung()
{
    return QCoreApplication::translate(
        "VoreinSeiten",
        "While this is on, a phone that you approve can read and change your whole "
        "catalogue over the network.",
        "ResSyncWarnung");
}

} // namespace VoreinSeiten
