/*
 * Writes chosen models with their history, parts, documents and pictures as an XML file and JPEG
 * files beside it. The ExportiereXML functions collect the IDs, ask for a path and report the
 * outcome, while SchreibeXML does the writing without any dialog. It prepares the file in an
 * ExportOrdner and drives one Schreiber through Anfang, one Modell call per ID and Ende. A mark in
 * the ExportDatei before each model lets a damaged one be taken back without losing the others.
 * Tag names come from the titles in Namen, so they follow the language of the interface, which
 * Dokumentanfang records as an attribute of the document element.
 */
#include "core/exchange/ExportXML.h"

#include "core/dbbase/Schreibschutz.h"
#include "core/exchange/Export.h"
#include "core/exchange/ExportDatei.h"
#include "core/exchange/ExportIntern.h"
#include "core/exchange/Import.h"
#include "core/exchange/ImportFelder.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Sprachen.h"
#include "core/queries/DBInterface.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "core/rescue/SchreibschutzLuecken.h"
#include "core/util/Einstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Export {

namespace {

using ImportFelder::Art;

// Titles, names and lookups of one export, taken once.
struct Namen
{
    QString zeileStart, zeileEnde;
    // Fields are numbered from 1, so the arrays have one place more than there are fields and
    // index 0 stays empty.
    std::array<QString, ImportFelder::ElementAnzahl + 1> titel; // index n: title of field n
    std::array<QString, ImportFelder::ElementAnzahl + 1> start, ende;
    // Column names as one object each, which the row set finds again without a lookup.
    std::array<QString, ImportFelder::ElementAnzahl + 1> spalte;
    // Titles of the elements inside the groups; the group methods below use them from index 1 on.
    ImportFelder::UnterTitel unter;
    QString gHistorie, gErsatz, gLeben, gDoku, gFunk, gZug; // group start tags
    // Both are looked up by the text of a column. An unknown key gives an empty string, which
    // leaves the element out.
    QHash<QString, QString> vorgaben;
    QHash<QString, QString> kategorien;

    // The words of the interface's language, taken by its code so that the document element
    // names the language the names are in.
    QString sprache = Sprachen::Oberflaeche();

    // The default initializer of sprache runs before this body, so every title is already taken in
    // that one language.
    explicit Namen(gb::Datenbank &db)
    {
        zeileStart = SetzeStartTag(ResZeile(sprache));
        zeileEnde = SetzeEndeTag(ResZeile(sprache));
        for (int n = 1; n <= ImportFelder::ElementAnzahl; ++n) {
            titel[size_t(n)] = ImportFelder::Titel(n, sprache);
            start[size_t(n)] = SetzeStartTag(titel[size_t(n)]);
            ende[size_t(n)] = SetzeEndeTag(titel[size_t(n)]);
        }
        // Placed by f.nummer and not by position in the list, so that column, title and tags of a
        // field share one index.
        for (const ImportFelder::Feld &f : ImportFelder::Alle())
            spalte[size_t(f.nummer)] = QString::fromLatin1(f.xmlSpalte);
        unter = ImportFelder::Untertitel(sprache);
        gHistorie = Resourcen::ResHistorie(sprache);
        gErsatz = Resourcen::ResErsatzteile(sprache);
        gLeben = Resourcen::ResLebenslauf(sprache);
        gDoku = Resourcen::ResDokumente(sprache);
        gFunk = Resourcen::ResFunktionen(sprache);
        gZug = Resourcen::ResZugbildung(sprache);
        vorgaben = Hilfsroutinen::AlleVorgaben(db);
        kategorien = Hilfsroutinen::AlleKategorien(db);
    }
};

// Turns models into XML text and picture files, one model at a time. It keeps what the current
// model has produced outside the text (m_bilder, m_modell, its entry in m_ausDateien), so that
// VerwirfModell can undo it. Setting marks in the ExportDatei and finishing it stay with
// SchreibeXML.
class Schreiber
{
public:
    Schreiber(gb::Datenbank &db, ExportDatei &datei, const QString &ordner)
        : m_db(db)
        , m_d(datei)
        , m_ordner(ordner)
        , m_datumFormat(Einstellungen::DatumFormat())
        , m_n(db)
    {
    }

    // Covers the text and the pictures. A picture that failed to be written keeps this false for
    // the rest of the export, even when its model is discarded afterwards.
    bool Ok() const { return m_d.Ok() && m_bilderOk; }
    const Schreibschutz::AusDateien &AusDateien() const { return m_ausDateien; }

    // Leaves two elements open, the document element and the list within it. Ende closes them in
    // reverse order.
    void Anfang()
    {
        m_d.Schreibe(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"));
        m_d.Schreibe(Dokumentanfang(m_n.sprache));
        m_d.Schreibe(SetzeStartTag(ResListe()));
    }

    void Ende()
    {
        m_d.Schreibe(SetzeEndeTag(ResListe()));
        m_d.Schreibe(SetzeEndeTag(StringUtils::GetProgName()));
    }

    // A model that cannot be read whole leaves nothing: its text since Merke, and the pictures
    // it wrote.
    void VerwirfModell()
    {
        // Relies on the Merke that SchreibeXML calls before each Modell; the text goes back to
        // that point.
        m_d.VerwirfSeitMarke();
        for (const QString &datei : std::as_const(m_bilder))
            QFile::remove(datei);
        m_bilder.clear();
        // The model is not in the file, so its pictures must not be reported as coming from files
        // either.
        m_ausDateien.remove(m_modell);
    }

    // Writes the fields of the model's own row first, then each group by its own query. A DBFehler
    // from any of them passes through to SchreibeXML with part of the model already written.
    void Modell(const QString &id)
    {
        // Both are set before the first query: if that one throws, VerwirfModell must find this
        // model and not delete the pictures of the one before.
        m_bilder.clear();
        m_modell = id;
        gb::RowSet rs = DBInterface::DBSelModellID(m_db, id);
        // An ID without a row writes nothing and is no error, so it does not appear among the
        // models left out.
        if (rs.AfterLastRow())
            return;
        m_d.Schreibe(m_n.zeileStart);
        for (const ImportFelder::Feld &f : ImportFelder::Alle())
            feld(rs, f, id);
        rs.Close();
        historie(id);
        funktionen(id);
        leben(id);
        zug(id);
        doku(id);
        m_d.Zeile(m_n.zeileEnde);
    }

private:
    // A text element under a prepared tag pair.
    void element(const QString &start, const QString &ende, const QString &wert)
    {
        // An empty value gives no element at all, so a missing element stands for an empty field.
        if (wert.isEmpty())
            return;
        m_d.Schreibe(start);
        m_d.Schreibe(XMLWert(wert));
        m_d.Zeile(ende);
    }
    void text(const QString &titel, const QString &wert)
    {
        if (!wert.isEmpty())
            element(SetzeStartTag(titel), SetzeEndeTag(titel), wert);
    }
    QString vorgabe(const gb::RowSet &rs, const QString &spalte) const
    {
        return m_n.vorgaben.value(rs.Text(spalte));
    }
    QString datum(const gb::RowSet &rs, const QString &spalte) const
    {
        return ExportIntern::DatumText(rs, spalte, m_datumFormat);
    }

    // The kind of the field decides how the column becomes text. Whatever leaves wert empty, such
    // as an unknown key, a count of 0 or a flag not set, ends in element without writing anything.
    void feld(const gb::RowSet &rs, const ImportFelder::Feld &f, const QString &id)
    {
        const size_t n = size_t(f.nummer);
        const QString &spalte = m_n.spalte[n];
        QString wert;
        switch (f.xmlArt) {
        case Art::Kategorie:
            wert = m_n.kategorien.value(rs.Text(spalte));
            break;
        case Art::Vorgabe:
            wert = KodierHex(vorgabe(rs, spalte));
            break;
        case Art::Text:
            wert = rs.Text(spalte);
            break;
        case Art::Anzahl:
            // Zero leaves wert empty, so a count of 0 is not written as "0".
            if (const qint64 a = rs.Integer(spalte))
                wert = QString::number(a);
            break;
        case Art::Double:
            wert = StringUtils::Double2Text(rs.Double(spalte), false);
            break;
        case Art::Jahr:
            wert = StringUtils::Jahr2Text(rs.Integer(spalte));
            break;
        case Art::Datum:
            wert = datum(rs, spalte);
            break;
        case Art::Betrag:
            wert = StringUtils::Betrag2Text(rs.Integer(spalte), false, false);
            break;
        case Art::Flag:
            if (rs.Boolean(spalte))
                wert = QStringLiteral("x");
            break;
        case Art::Hex:
        case Art::Styled:
            wert = KodierHex(rs.Text(spalte));
            break;
        case Art::Bild:
            // A field with index 2 reads the column group "Bild2". The return skips element below
            // because bild writes its own element.
            bild(rs, QStringLiteral("Bild%1").arg(f.index), false, m_n.titel[n], id);
            return;
        }
        element(m_n.start[n], m_n.ende[n], wert);
    }

    // The picture file is written first and the element naming it only afterwards, so the XML
    // never names a picture that could not be written. The id becomes part of the file name: the
    // model's for its own pictures, the row's own for those of leben and doku.
    void bild(const gb::RowSet &rs, const QString &prefix, bool dokument, const QString &titel,
              const QString &id)
    {
        const QString name = BildDateiname(titel, id);
        ExportIntern::BildQuelle quelle = ExportIntern::LeseBild(rs, prefix, dokument);
        if (quelle.Leer())
            return;
        // Tested only after Leer, so the log tells of a picture that exists but has no usable
        // name, not of each row without one.
        if (name.isEmpty()) {
            Debug::SchreibeDebug(
                QStringLiteral("Export: picture of record \"%1\" left out").arg(id));
            return;
        }
        // m_ordner is the folder in which the XML file is being prepared, so the pictures move to
        // the target together with it.
        const QString datei = m_ordner + QLatin1Char('/') + name;
        switch (ExportIntern::SchreibeJPEG(quelle, datei, Sichern::AmEnde)) {
        case ExportIntern::BildErgebnis::Geschrieben:
            // Remembered so that VerwirfModell can delete the file again. For the test below,
            // mid(4) makes 3 of "Bild3", but the plain "Bild" of a leben row gives an empty text
            // and so 0, which is not recorded as a picture of the model.
            m_bilder << datei;
            // A model's picture whose bytes the database does not hold, from its file.
            if (const int nummer = prefix.mid(4).toInt();
                !dokument && nummer > 0 && quelle.jpeg.isEmpty() && quelle.png.isEmpty())
                m_ausDateien[id] << nummer;
            break;
        // A picture that cannot be decoded costs only its own element; the export goes on.
        case ExportIntern::BildErgebnis::Unbrauchbar:
            return;
        // A file that cannot be written is different: the rest of this model is still written,
        // then SchreibeXML sees Ok() false and gives up the whole export.
        case ExportIntern::BildErgebnis::Fehler:
            m_bilderOk = false;
            return;
        }
        // The name as built, so that it still matches the file: no text conversion, only
        // the three markup characters escaped.
        m_d.Schreibe(SetzeStartTag(titel));
        m_d.Schreibe(ExportIntern::NurKlammern(name));
        m_d.Zeile(SetzeEndeTag(titel));
    }

    // Wraps the rows of a query in a group element, with one row element each, and calls zeile for
    // the content. Without rows not even the group tag is written. zeile gets the row set as
    // const, since moving on is the loop's task, and may itself open a group, as historie does.
    template<typename Fn> void gruppe(gb::RowSet rs, const QString &titel, Fn zeile)
    {
        if (rs.AfterLastRow())
            return;
        m_d.Schreibe(SetzeStartTag(titel));
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            m_d.Schreibe(m_n.zeileStart);
            zeile(rs);
            m_d.Zeile(m_n.zeileEnde);
        }
        rs.Close();
        m_d.Zeile(SetzeEndeTag(titel));
    }

    void historie(const QString &id)
    {
        const QStringList &t = m_n.unter.historie;
        gruppe(DBInterface::DBSelHistorieModellIDDatum(m_db, id), m_n.gHistorie,
               [&](const gb::RowSet &rs) {
                   text(t[1], vorgabe(rs, QStringLiteral("Aktion")));
                   text(t[2], datum(rs, QStringLiteral("Datum")));
                   text(t[3], rs.Text(QStringLiteral("Titel")));
                   text(t[4], KodierHex(rs.Text(QStringLiteral("Textfeld"))));
                   text(t[4] + QStringLiteral("RTF"),
                        KodierHex(rs.Text(QStringLiteral("TextStyled"))));
                   // Called while the element of the history row is still open, so its spare parts
                   // are nested inside that row. The ID is the one of the history row, not of the
                   // model.
                   ersatz(rs.Text(QStringLiteral("ID")));
               });
    }

    void ersatz(const QString &historieID)
    {
        const QStringList &t = m_n.unter.ersatz;
        gruppe(
            DBInterface::DBSelErsatzteileHistorieID(m_db, historieID), m_n.gErsatz,
            [&](const gb::RowSet &rs) {
                text(t[1], vorgabe(rs, QStringLiteral("Art")));
                text(t[2], vorgabe(rs, QStringLiteral("Hersteller")));
                text(t[3], rs.Text(QStringLiteral("ArtikelNummer")));
                text(t[4],
                     StringUtils::Double2Text(double(rs.Integer(QStringLiteral("Anzahl"))), false));
                text(t[5],
                     StringUtils::Betrag2Text(rs.Integer(QStringLiteral("Preis")), false, false));
                text(t[6], KodierHex(rs.Text(QStringLiteral("Textfeld"))));
                text(t[6] + QStringLiteral("RTF"),
                     KodierHex(rs.Text(QStringLiteral("TextStyled"))));
            });
    }

    void leben(const QString &id)
    {
        const QStringList &t = m_n.unter.leben;
        gruppe(DBInterface::DBSelLebenModellIDVonBis(m_db, id), m_n.gLeben,
               [&](const gb::RowSet &rs) {
                   text(t[1], rs.Text(QStringLiteral("Dienststelle")));
                   text(t[2], datum(rs, QStringLiteral("VonDatum")));
                   text(t[3], datum(rs, QStringLiteral("BisDatum")));
                   text(t[4], vorgabe(rs, QStringLiteral("Lackierung")));
                   // The file is named after the ID of this row, because a model may have several
                   // such rows and its own ID would give them all one name.
                   bild(rs, QStringLiteral("Bild"), false, t[5], rs.Text(QStringLiteral("ID")));
                   text(t[6], rs.Text(QStringLiteral("Einsatz")));
                   text(t[7], rs.Text(QStringLiteral("Umbauten")));
                   text(t[8], KodierHex(rs.Text(QStringLiteral("Textfeld"))));
                   text(t[8] + QStringLiteral("RTF"),
                        KodierHex(rs.Text(QStringLiteral("TextStyled"))));
               });
    }

    void doku(const QString &id)
    {
        const QStringList &t = m_n.unter.doku;
        gruppe(DBInterface::DBSelDokuModellID(m_db, id), m_n.gDoku, [&](const gb::RowSet &rs) {
            const qint64 art = rs.Integer(QStringLiteral("Art"));
            // This text is never empty, so the element is written for each row, also for 0.
            text(t[1], QString::number(art));
            text(t[2], rs.Text(QStringLiteral("Titel")));
            text(t[3], KodierHex(rs.Text(QStringLiteral("Textfeld"))));
            text(t[3] + QStringLiteral("RTF"), KodierHex(rs.Text(QStringLiteral("TextStyled"))));
            // Only rows of this kind are asked for a picture. The true makes it a document picture
            // for LeseBild and keeps it out of m_ausDateien.
            if (art == 3)
                bild(rs, QStringLiteral("Bild"), true, t[4], rs.Text(QStringLiteral("ID")));
            text(t[5], rs.Text(QStringLiteral("URL")));
            text(t[6], rs.Text(QStringLiteral("DateiPfadAbs")));
            text(t[7], rs.Text(QStringLiteral("DateiPfadShell")));
        });
    }

    void funktionen(const QString &id)
    {
        const QStringList &t = m_n.unter.funk;
        gruppe(DBInterface::DBSelFunktionenModellIDFunktion(m_db, id), m_n.gFunk,
               [&](const gb::RowSet &rs) {
                   text(t[1], vorgabe(rs, QStringLiteral("Funktion")));
                   text(t[2], rs.Text(QStringLiteral("Nummer")));
                   text(t[3], rs.Text(QStringLiteral("Wert")));
                   text(t[4], KodierHex(rs.Text(QStringLiteral("Textfeld"))));
                   text(t[4] + QStringLiteral("RTF"),
                        KodierHex(rs.Text(QStringLiteral("TextStyled"))));
               });
    }

    void zug(const QString &id)
    {
        const QStringList &t = m_n.unter.zug;
        gruppe(DBInterface::DBSelZugbildungModellID(m_db, id), m_n.gZug, [&](const gb::RowSet &rs) {
            text(t[1], vorgabe(rs, QStringLiteral("Zug")));
            text(t[2], rs.Text(QStringLiteral("WagenNr")));
            text(t[3], rs.Text(QStringLiteral("Titel")));
            text(t[4], KodierHex(rs.Text(QStringLiteral("Textfeld"))));
            // Named after the fifth title, as the import looks for it.
            text(t[5] + QStringLiteral("RTF"), KodierHex(rs.Text(QStringLiteral("TextStyled"))));
        });
    }

    gb::Datenbank &m_db;
    // Belongs to SchreibeXML, which must keep it open for as long as this object writes.
    ExportDatei &m_d;
    QString m_ordner;
    qint64 m_datumFormat; // read once: on a server each read of a setting is a round trip
    Namen m_n;
    // Goes from true to false once and is never set back.
    bool m_bilderOk = true;
    QStringList m_bilder; // written for the current model
    QString m_modell; // the current model
    // Numbers of the pictures that came from linked files, by model ID; handed to the caller at
    // the end.
    Schreibschutz::AusDateien m_ausDateien;
};

// Runs SchreibeXML with the progress display around it. The step callback moves the display once
// per model, whatever fortschritt says.
bool exportiere(gb::Datenbank &db, const QString &pfad, const QStringList &ids, bool fortschritt,
                QStringList *ausgelassen, Schreibschutz::AusDateien *ausDateien)
{
    Fortschritt::Sichtbar fenster(fortschritt);
    Fortschritt::Anzeige &f = Fortschritt::Fortschritt();
    if (fortschritt) {
        f.SetzeStart(Resourcen::ResExportiere(), 0);
        f.SetzeRefreshRate(1);
    }
    return SchreibeXML(
        db, pfad, ids, [&f] { f.Bewege(); }, ausgelassen, ausDateien);
}

// The save dialog and the checks before anything is written; the chosen path, or empty.
QString waehleDatei(const QString &name)
{
    const FileTypes::FileType *typ = FileTypes::XMLDatei();
    // The name is only a suggestion, cleaned for use as a file name; the path used is the one that
    // comes back.
    const QString pfad = Hooks::SaveFile(
        QString(), QString(), StringUtils::BereinigeDateiname(name) + QStringLiteral(".xml"),
        typ ? typ->Filter() : QString());
    // No path means no export, without a message. Only the folder check below tells the user why
    // nothing happens.
    if (pfad.isEmpty() || QFileInfo(pfad).absolutePath().isEmpty())
        return QString();
    if (!ExportIntern::OrdnerBeschreibbar(pfad)) {
        Hooks::Message(Resourcen::ResSchreibschutztOrdner());
        return QString();
    }
    return pfad;
}

// ganz: the export is of the whole list.
void exportiereMeldend(gb::Datenbank &db, const QString &pfad, const QStringList &ids, bool ganz)
{
    // Both lists are filled by the export and passed on only after success. After a failure there
    // is no finished file they could describe, so just the error is shown.
    QStringList ausgelassen;
    Schreibschutz::AusDateien ausDateien;
    if (!exportiere(db, pfad, ids, true, &ausgelassen, &ausDateien)) {
        Hooks::Message(ExportFehler::Meldung(Resourcen::ResSchreibschutztOrdner()));
        return;
    }
    Schreibschutz::MeldeAusgelassen(ausgelassen, ids, ganz, ausDateien);
}

} // namespace

void ExportiereXML(gb::Datenbank &db, const ListenQuelle &liste, const QString &name,
                   bool ganzeListe)
{
    ListenTabelle zeilen;
    // Comes before the save dialog, so the user is not asked for a path when there are no rows to
    // export.
    if (NimmZeilen(liste, ganzeListe, zeilen) == ListenQuellen::Keine)
        return;
    const QString pfad = waehleDatei(name);
    if (pfad.isEmpty())
        return;
    QStringList ids;
    ids.reserve(zeilen.ZeilenAnzahl());
    for (int r = 0; r < zeilen.ZeilenAnzahl(); ++r)
        ids << zeilen.ID(r);
    // Judged by the number of rows and not by ganzeListe: with 40 rows in the list, a selection of
    // all 40 counts as the whole list, one of 12 does not.
    exportiereMeldend(db, pfad, ids, zeilen.ZeilenAnzahl() == liste.ZeilenAnzahl());
}

void ExportiereXML(gb::Datenbank &db, const QString &id, const QString &name)
{
    const QString pfad = waehleDatei(name);
    if (!pfad.isEmpty())
        exportiereMeldend(db, pfad, {id}, false);
}

// Returns false when the file, a picture or the folder fails. A database error that is not damage
// to the data leaves as an exception instead, so callers have to expect both. ausgelassen gets IDs
// appended and is not cleared first; either list may be null.
bool SchreibeXML(gb::Datenbank &db, const QString &pfad, const QStringList &ids,
                 const std::function<void()> &schritt, QStringList *ausgelassen,
                 Schreibschutz::AusDateien *ausDateien)
{
    // Errors are remembered outside this call, by schreibe for one, so those of an earlier export
    // must go before this one starts.
    ExportFehler::Vergiss();
    // The file and its pictures take their place only together, once all are written.
    const QFileInfo ziel(pfad);
    ExportOrdner ablage(ziel.absolutePath());
    if (!ablage.Bereit())
        return false;
    // Flushed with the rest when the folder takes them (ExportOrdner::Fertig).
    ExportDatei datei(ablage.Pfad(ziel.fileName()), Sichern::AmEnde);
    if (!datei.Oeffne())
        return false;
    // One read transaction: every model as of one moment, and the file is not locked and
    // released again for every statement.
    gb::Transaktion lesen(db);
    // Takes the folder from the path of the file being prepared, not from pfad, so that text and
    // pictures lie side by side until both are moved.
    Schreiber s(db, datei, QFileInfo(datei.Pfad()).absolutePath());
    s.Anfang();
    for (const QString &id : ids) {
        // Opens a round that ends in Behalte or, for a damaged model, in VerwirfModell. Without a
        // new mark each time, discarding one model would also reach into the text of those before
        // it.
        datei.Merke();
        try {
            s.Modell(id);
            datei.Behalte();
        } catch (const gb::DBFehler &e) {
            // Only damage to stored data may cost a single model. Other errors, such as a lost
            // connection, would hit the following models as well and end the export.
            if (!Schreibschutz::Schaden(e))
                throw;
            Debug::SchreibeDebug(
                QStringLiteral("Export: Modell \"%1\" nicht lesbar: %2").arg(id, e.message()));
            s.VerwirfModell();
            if (ausgelassen)
                *ausgelassen << id;
        }
        // Checked after each model, so that a full disk does not let the loop run through all the
        // remaining ones.
        if (!s.Ok())
            return false;
        // Also reached for a model that was left out, so a complete run makes exactly one step per
        // ID.
        if (schritt)
            schritt();
    }
    s.Ende();
    // Copied before the file is finished, so the caller may find entries here even when the result
    // is false.
    if (ausDateien)
        *ausDateien = s.AusDateien();
    // The order matters and && keeps it: the folder is finished only when the file was, and
    // neither when any text or picture failed.
    return s.Ok() && datei.Fertig() && ablage.Fertig(ziel.fileName());
}

// Builds the start tag of the document element. Its attributes tell the import how dates, amounts
// and titles were written, as these depend on the settings of this program.
QString Dokumentanfang(const QString &sprache)
{
    // Attribute values: the markup characters and the quote as references.
    const auto wert = [](const QString &w) {
        // Goes over text that NurKlammern has already escaped, so its "&" must not be replaced
        // again. The quote becomes "&#34;" and a tab "&#9;"; without a reference, a parser would
        // turn the tab into a space.
        QString out;
        for (const QChar c : ExportIntern::NurKlammern(w)) {
            if (c == u'"' || c.unicode() < 0x20)
                out += QStringLiteral("&#%1;").arg(c.unicode());
            else
                out += c;
        }
        return out;
    };
    const auto attribut = [&](const QString &name, const QString &w) {
        return QLatin1Char(' ') + name + QLatin1String("=\"") + wert(w) + QLatin1Char('"');
    };
    QString kopf = SetzeStartTag(StringUtils::GetProgName());
    // Takes off the closing ">" so that attributes can follow; the return puts it back.
    kopf.chop(1);
    // An empty pattern leaves the attribute out rather than writing it empty.
    const QString datum = Import::DatumMuster(Einstellungen::DatumFormat());
    if (!datum.isEmpty())
        kopf += attribut(Import::AttributDatum(), datum);
    const StringUtils::Waehrung w = StringUtils::AktuelleWaehrung();
    kopf += attribut(Import::AttributTrenn(), w.trenn);
    // Keeps the number of decimal places within 0 to 2: a setting of 3 is written as 2, one of -1
    // as 0.
    kopf += attribut(Import::AttributStellen(),
                     QString::number(std::clamp<qint64>(w.stellen, 0, 2)));
    kopf += attribut(Import::AttributSprache(), sprache);
    return kopf + QLatin1Char('>');
}

// Titles are free words of a language, so characters are removed that a tag may not hold.
// SetzeEndeTag has to treat the title the same way, or start and end would not match.
QString SetzeStartTag(const QString &titel)
{
    return QLatin1Char('<') + StringUtils::EntferneXMLSonder(titel) + QLatin1Char('>');
}

QString SetzeEndeTag(const QString &titel)
{
    return QLatin1String("</") + StringUtils::EntferneXMLSonder(titel) + QLatin1Char('>');
}

// Two hex digits per character, high half first: "A" (0x41) gives "41" and "ü" (0xFC) gives "FC".
// The fixed width is what lets the text be split again without separators.
QString KodierHex(const QString &text)
{
    static const char ziffern[] = "0123456789ABCDEF";
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Two digits cannot hold more than 0xFF, so a character such as "€" (0x20AC) adds nothing
        // to the result.
        if (u > 0xFF)
            continue;
        out += QLatin1Char(ziffern[u >> 4]);
        out += QLatin1Char(ziffern[u & 0xF]);
    }
    return out;
}

// Replaces any "<" or ">" that ConvertToXML has left. The references put in contain neither
// character, so the second replacement cannot touch the result of the first.
QString XMLWert(const QString &text)
{
    QString out = StringUtils::ConvertToXML(text);
    if (out.contains(QLatin1Char('<')) || out.contains(QLatin1Char('>'))) {
        out.replace(QLatin1Char('<'), QLatin1String("&#60;"));
        out.replace(QLatin1Char('>'), QLatin1String("&#62;"));
    }
    return out;
}

// Title "Bild" and ID "12" give "Bild12.jpg". An empty result refuses the name: the ID must pass
// SichereID, and the title may hold no path separator or null character, so that the name stays a
// single file in the export folder.
QString BildDateiname(const QString &titel, const QString &id)
{
    if (!ExportIntern::SichereID(id) || titel.contains(QLatin1Char('/'))
        || titel.contains(QLatin1Char('\\')) || titel.contains(QChar(0)))
        return QString();
    return titel + id + QStringLiteral(".jpg");
}

// Takes the word from the translators installed in the application, while ResZeile asks for a
// language by its code. Start and end tag of the list each call this, so the translators must not
// change during an export.
QString ResListe()
{
    return QCoreApplication::translate("Export", "Liste", "ResListe");
}

// The macro only marks the text for the translation tools; Sprachen::Text does the lookup at run
// time.
QString ResZeile(QStringView sprache)
{
    return Sprachen::Text(sprache, "Export", QT_TRANSLATE_NOOP3("Export", "Zeile", "ResZeile"));
}

} // namespace Export
