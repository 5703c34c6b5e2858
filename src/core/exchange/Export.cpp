/*
 * Writes a list as delimited text, either to a file or into a string for the clipboard. Both ways
 * begin with NimmZeilen, which copies the rows and settles the scope, and work on that copy from
 * then on. ListenText then builds the whole text in memory, while SchreibeListe hands it to an
 * ExportDatei line by line. They share the same line and field helpers, so quoting and picture
 * cells come out alike in both. The heading rule comes from the preferences in both cases, the
 * separator only for the file.
 */
#include "core/exchange/Export.h"

#include "core/exchange/ExportDatei.h"
#include "core/exchange/ExportIntern.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/rescue/SchreibschutzLuecken.h"
#include "core/util/StringUtils.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"

#include <QCoreApplication>

namespace Export {

namespace {

QString trennerAusVoreinstellungen()
{
    // Without loaded preferences the separator is a semicolon and, in the function below, headings
    // are off.
    return GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetExportTrennZeichen()
                                : QStringLiteral(";");
}

bool titelAusVoreinstellungen()
{
    return GlobaleDaten::VorEin && GlobaleDaten::VorEin->GetTitelExportieren();
}

void haengeZeileAn(QString &text, const ListenQuelle &liste, int zeile, int spalten,
                   const QString &trenner)
{
    // The separator goes before every cell but the first, so 3 columns give 2 separators and an
    // empty cell still keeps its place. The column index decides, not whether text is empty,
    // because ListenText passes text that already holds earlier lines. The line end is left to the
    // caller.
    for (int s = 0; s < spalten; ++s) {
        if (s > 0)
            text += trenner;
        HaengeFeldAn(text, GetZelle(liste, zeile, s), trenner);
    }
}

void haengeTitelAn(QString &text, const ListenQuelle &liste, int spalten, const QString &trenner)
{
    for (int s = 0; s < spalten; ++s) {
        if (s > 0)
            text += trenner;
        HaengeFeldAn(text, liste.Ueberschrift(s), trenner);
    }
}

} // namespace

Umfang TesteMarkiert(const ListenQuelle &liste, bool ganzeListe)
{
    if (ganzeListe || liste.AuswahlAnzahl() <= 0)
        return ListenQuellen::Alle;
    // The cases are positions in the button list: 0 the whole list, 1 cancel, 2 the selected
    // entries. Whoever reorders the buttons must change the cases too. Any other answer counts as
    // cancel, so nothing is exported by accident.
    switch (
        Hooks::Question(ResExportMeldung(), QString(),
                        {ResGesamteListe(), Resourcen::ResAbbrechen(), ResMarkierteEintraege()})) {
    case 0:
        return ListenQuellen::Alle;
    case 2:
        return ListenQuellen::Ausgewaehlte;
    default:
        return ListenQuellen::Keine;
    }
}

Umfang NimmZeilen(const ListenQuelle &liste, bool ganzeListe, ListenTabelle &zeilen)
{
    // The rows are copied before the question: the list may change while it is open.
    zeilen = ListenQuellen::Schnappschuss(liste, ListenQuellen::Alle);
    // The question is put about the copy, so the selection it depends on is the one filtered
    // below. Of 5 rows with 2 selected, the whole list keeps 5, the selected entries 2, and cancel
    // none.
    const Umfang umfang = TesteMarkiert(zeilen, ganzeListe);
    if (umfang == ListenQuellen::Keine)
        zeilen.Zeilen().clear();
    else if (umfang == ListenQuellen::Ausgewaehlte)
        std::erase_if(zeilen.Zeilen(),
                      [](const ListenTabelle::Zeile &z) { return !z.ausgewaehlt; });
    return umfang;
}

void HaengeFeldAn(QString &text, const QString &wert, const QString &trenner)
{
    // An empty separator is left out of the test because contains() is true for an empty string,
    // which would put every field in quotes.
    const bool quoten = wert.contains(QLatin1Char('"')) || wert.contains(QLatin1Char('\n'))
        || wert.contains(QLatin1Char('\r')) || (!trenner.isEmpty() && wert.contains(trenner));
    if (!quoten) {
        text += wert;
        return;
    }
    text += QLatin1Char('"');
    // replace() changes the string it is called on, so it works on a copy of wert. The value a"b
    // is written as "a""b".
    text += QString(wert).replace(QLatin1Char('"'), QLatin1String("\"\""));
    text += QLatin1Char('"');
}

QString GetZelle(const ListenQuelle &liste, int zeile, int spalte)
{
    // A valid tag wins over any text the cell also has.
    if (liste.ZellTag(zeile, spalte).isValid())
        return QStringLiteral("X");
    return liste.Zelle(zeile, spalte);
}

QString ListenText(const ListenQuelle &liste, const QString &trenner, bool titel,
                   const QString &zeilenEnde)
{
    // The column count is taken once and used for headings and rows alike, so all lines have the
    // same number of fields.
    const int spalten = liste.SpaltenAnzahl();
    QString text;
    if (titel) {
        haengeTitelAn(text, liste, spalten, trenner);
        text += zeilenEnde;
    }
    const int zeilen = liste.ZeilenAnzahl();
    for (int r = 0; r < zeilen; ++r) {
        haengeZeileAn(text, liste, r, spalten, trenner);
        text += zeilenEnde;
    }
    return text;
}

bool SchreibeListe(const QString &pfad, const ListenQuelle &liste, const QString &trenner,
                   bool titel, const std::function<void()> &schritt)
{
    // Comes before the file is opened, so that the message ExportiereDatei asks of ExportFehler
    // after a failure belongs to this run.
    ExportFehler::Vergiss();
    ExportDatei datei(pfad);
    if (!datei.Oeffne())
        return false;
    const int spalten = liste.SpaltenAnzahl();
    // One buffer serves every line, so memory holds a single line of output however long the list
    // is.
    QString zeile;
    if (titel) {
        haengeTitelAn(zeile, liste, spalten, trenner);
        datei.Zeile(zeile);
        if (schritt)
            schritt();
    }
    const int zeilen = liste.ZeilenAnzahl();
    // The first failed write ends the loop instead of running through the remaining rows. The
    // result still comes from Fertig below, which is reached on this path as well.
    for (int r = 0; r < zeilen && datei.Ok(); ++r) {
        zeile.clear();
        haengeZeileAn(zeile, liste, r, spalten, trenner);
        datei.Zeile(zeile);
        // schritt is empty by default, and calling an empty std::function would throw.
        if (schritt)
            schritt();
    }
    return datei.Fertig();
}

void ExportiereDatei(const ListenQuelle &liste, const QString &name, bool ganzeListe)
{
    ListenTabelle zeilen;
    // The scope is settled before the save dialog, so a cancel here never asks for a file name.
    if (NimmZeilen(liste, ganzeListe, zeilen) == ListenQuellen::Keine)
        return;
    const QString trenner = trennerAusVoreinstellungen();
    const FileTypes::FileType *typ = FileTypes::TextDatei();
    const QString pfad = Hooks::SaveFile(
        QString(), QString(), StringUtils::BereinigeDateiname(name) + QStringLiteral(".txt"),
        typ ? typ->Filter() : QString());
    // An empty path means that no file was chosen; the export ends without a message.
    if (pfad.isEmpty())
        return;
    // Tested before the progress display appears and before any row is written.
    if (!ExportIntern::OrdnerBeschreibbar(pfad)) {
        Hooks::Message(Resourcen::ResSchreibschutztDatei());
        return;
    }
    bool ok;
    {
        // Lives only in this block, so it is gone before one of the messages below is shown. The
        // lambda holds f by reference and runs only during the call of SchreibeListe.
        Fortschritt::Sichtbar fenster;
        Fortschritt::Anzeige &f = Fortschritt::Fortschritt();
        f.SetzeStart(Resourcen::ResExportiere(), 0);
        f.SetzeRefreshRate(50);
        ok = SchreibeListe(pfad, zeilen, trenner, titelAusVoreinstellungen(), [&f] { f.Bewege(); });
    }
    if (!ok) {
        Hooks::Message(ExportFehler::Meldung(Resourcen::ResSchreibschutztDatei()));
        return;
    }
    QStringList ids;
    for (int r = 0; r < zeilen.ZeilenAnzahl(); ++r)
        ids << zeilen.ID(r);
    // Gets the IDs of the rows that were exported, and whether they number as many as the list:
    // with 3 of 10 rows the last argument is false, with all 10 it is true, also when the user
    // reached them by selecting every row.
    Schreibschutz::MeldeAusgelassen({}, ids, zeilen.ZeilenAnzahl() == liste.ZeilenAnzahl());
}

QString ClipboardText(const ListenQuelle &liste, bool ganzeListe)
{
    ListenTabelle zeilen;
    if (NimmZeilen(liste, ganzeListe, zeilen) == ListenQuellen::Keine)
        return QString();
    QString text = ListenText(zeilen, QStringLiteral("\t"), titelAusVoreinstellungen(),
                              QStringLiteral("\n"));
    // A list without rows, exported without headings, gives a null text from ListenText. Null is
    // this function's sign for a cancelled export, so the text is turned into an empty one that is
    // not null.
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

void ExportiereExcel(const ListenQuelle &liste, bool ganzeListe)
{
    Q_UNUSED(liste)
    Q_UNUSED(ganzeListe)
}

void ExportiereNumbers(const ListenQuelle &liste, bool ganzeListe, const QString &titel)
{
    Q_UNUSED(liste)
    Q_UNUSED(ganzeListe)
    Q_UNUSED(titel)
}

QString ResExportMeldung()
{
    return QCoreApplication::translate("Export", "What do you want to export?", "ResExportMeldung");
}

QString ResGesamteListe()
{
    return QCoreApplication::translate("Export", "Whole list", "ResGesamteListe");
}

QString ResMarkierteEintraege()
{
    return QCoreApplication::translate("Export", "Selected entries", "ResMarkierteEintraege");
}

QString ResGleichDatei()
{
    // The text is returned with ^P still in it, to be replaced before it is shown.
    return QCoreApplication::translate(
        "Export",
        "Current database chosen\n\nThe chosen database is already in use by ^P. You cannot "
        "export it.\n\nPlease choose another file.",
        "ResGleichDatei");
}

} // namespace Export
