/*
 * Shows the documents of one model as list rows and carries changes between that list and the
 * database. ErstelleListe reads the rows, keeps each document's id and further values in hidden
 * cells, and remembers the texts as read, so that ListeAendern can later tell a foreign change
 * from the user's own. The inserts write to the database and read the list again afterwards.
 * Pictures take a longer way: they wait in a queue while they are encoded, and BilderSpeichern,
 * run by a timer or by a waiting caller, writes their rows. Write errors are reported where they
 * occur, and the page goes on with what is stored.
 */
#include "gui/editor/ModellBearbeitenDokumente.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "gui/editor/ModellBearbeiten.h"

#include "core/dbbase/DBStoerung.h"
#include "core/modeleditor/Dokumente.h"
#include "core/modeleditor/UnterListen.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"
#include "gui/base/Schutz.h"
#include "gui/base/Spaeter.h"
#include "gui/fields/Konfliktfrage.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/HilfsroutinenBrowser.h"
#include "gui/ui/NotizBearbeiten.h"
#include "gui/ui/URLEingabe.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

// Hidden cells of a document row, past the three shown ones.
constexpr int SpalteID = 3;
// The kind of the document as a decimal number. It is the first of the values ErstelleListe
// appends after the id, so a value's index in z.weitere is its column minus SpalteArt.
constexpr int SpalteArt = 4;
constexpr int SpalteURL = 5;
constexpr int SpalteRTF = 6;

// The link and note dialogs, shown modally; tests put scripted ones in their place.
ModellBearbeitenDokumente::Dialoge standardDialoge()
{
    ModellBearbeitenDokumente::Dialoge d;
    // The result of exec is not used: GetWerte's return value decides whether the entries count.
    d.link = [](QString &titel, QString &adresse, QString &text) {
        URLEingabe dialog;
        dialog.exec();
        return dialog.GetWerte(titel, adresse, text);
    };
    // The dialog is filled first because Oeffne passes an existing note through the same function;
    // a new note arrives here with three empty strings.
    d.notiz = [](QString &titel, QString &text, QString &rtf) {
        NotizBearbeiten dialog;
        dialog.SetWerte(titel, text, rtf);
        dialog.exec();
        return dialog.GetWerte(titel, text, rtf);
    };
    return d;
}

ModellBearbeitenDokumente::Dialoge &dialoge()
{
    // One set for the whole program, built at first use: SetzeDialoge changes it for every editor.
    static ModellBearbeitenDokumente::Dialoge d = standardDialoge();
    return d;
}

void meldeFehler(const gb::DBFehler &f)
{
    DBStoerung::Melde(ModellBearbeiten::ResSpeichernFehler(), f);
}

bool oeffneDatei(const QString &pfad)
{
    // Checked before the desktop service is asked, so a refused path ends with a message naming
    // it.
    if (!Dokumente::IstOeffenbar(pfad)) {
        Hooks::Message(StringUtils::ErsetzeText(Dokumente::ResNichtOeffenbar(), pfad));
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

} // namespace

ModellBearbeitenDokumente::ModellBearbeitenDokumente(ModellBearbeiten &editor)
    : m_e(editor)
{
}

void ModellBearbeitenDokumente::SetzeDialoge(Dialoge d)
{
    // One function is enough to replace the whole set. The other then stays empty, and the
    // commands that need it report themselves as not available.
    dialoge() = d.link || d.notiz ? std::move(d) : standardDialoge();
}

void ModellBearbeitenDokumente::Weg(const QString &text, bool spaeter)
{
    Hooks::Message(text);
    // The message appears at once in either case; only the rebuilding can be put off.
    const auto neu = [this] {
        ErstelleListe();
        m_e.DimButtons();
    };
    // The editor is the timer's context, so a pending rebuild is dropped when the editor is
    // destroyed first.
    if (spaeter)
        QTimer::singleShot(0, &m_e, [neu] { Schutz::Ausfuehren(neu); });
    else
        neu();
}

void ModellBearbeitenDokumente::Verbinde()
{
    ListBox *l = m_e.DokuListe();
    l->SetzeWechselFarbe(true);
    l->Change = [this] { m_e.DimButtons(); };
    l->DoubleClick = [this] {
        if (m_e.DokuOeffnen()->isEnabled())
            Oeffne();
    };
    // Only a key of one character has a code here; longer strings count as 0 and go on to
    // ListSprung. Right, up and down are answered before that and never start a jump.
    l->KeyDown = [l](const QString &taste) {
        const ushort code = taste.size() == 1 ? taste.at(0).unicode() : 0;
        if (code == Eingabe::Rechts || code == Eingabe::Hoch || code == Eingabe::Runter)
            return true;
        return DialogHilfsroutinen::ListSprung(taste, l);
    };
    // An edit is written for the row that was edited, whatever is selected by then.
    l->CellAction = [this](int zeile, int) {
        Dirty = true;
        ListeAendern(zeile);
    };
    l->viewport()->setAcceptDrops(true);
    // A scroll area gets its drag and drop events on the viewport, so the drops are accepted and
    // filtered there and not on the list itself.
    l->viewport()->installEventFilter(&m_e);
    const auto knopf = [this](QPushButton *b, void (ModellBearbeitenDokumente::*fn)()) {
        QObject::connect(b, &QAbstractButton::clicked, &m_e,
                         [this, fn] { Schutz::Ausfuehren([this, fn] { (this->*fn)(); }); });
    };
    // qOverload<> picks the forms without arguments, which ask the user first and then call the
    // forms that insert.
    knopf(m_e.DokuUrl(), qOverload<>(&ModellBearbeitenDokumente::EinfuegeURL));
    knopf(m_e.DokuDatei(), qOverload<>(&ModellBearbeitenDokumente::EinfuegeDatei));
    knopf(m_e.DokuBild(), qOverload<>(&ModellBearbeitenDokumente::EinfuegeBild));
    knopf(m_e.DokuNotiz(), qOverload<>(&ModellBearbeitenDokumente::EinfuegeNotiz));
    knopf(m_e.DokuOeffnen(), &ModellBearbeitenDokumente::Oeffne);
    knopf(m_e.DokuLoeschen(), &ModellBearbeitenDokumente::Loesche);
}

void ModellBearbeitenDokumente::ErstelleListe()
{
    ListBox *l = m_e.DokuListe();
    Debug::SchreibeDebug(QStringLiteral("ModelleDoku"));
    m_e.DokuInArbeit()->show();
    std::vector<UnterListen::Zeile> zeilen;
    // Without a database or a model id the list is filled with no rows. A failed read ends the
    // same way and leaves only a debug entry.
    if (m_e.Daten().HatDB() && !m_e.ID().isEmpty()) {
        try {
            zeilen = UnterListen(m_e.Daten().DB()).DokuZeilen(m_e.ID());
        } catch (const gb::DBFehler &f) {
            Debug::SchreibeDebug(f.message());
        }
    }
    if (Voreinstellungen *vor = m_e.Daten().Vorein())
        l->SetzeSchrift(vor->GetSchriftArtBildschirm(), int(vor->GetSchriftGroesseBildschirm()));
    std::vector<ListBoxZeile> rows;
    rows.reserve(zeilen.size());
    m_geladen.clear();
    for (UnterListen::Zeile &z : zeilen) {
        // The title, text and RTF as stored now, the state ListeAendern compares with. They must
        // be taken before the cells are moved out of z below. The RTF is at index 6 - 4 = 2 of
        // z.weitere.
        m_geladen[z.id] = Dokumente::Basis(
            {z.zellen.value(1), z.zellen.value(2), z.weitere.value(SpalteRTF - SpalteArt)});
        QStringList zellen = std::move(z.zellen);
        // The three shown cells take columns 0 to 2, the id column 3 and the further values the
        // columns from 4 on. The Spalte constants depend on this order.
        zellen << z.id << z.weitere;
        rows.emplace_back(std::move(zellen));
    }
    l->Fuelle(std::move(rows));
    Debug::SchreibeDebug(QStringLiteral("ModelleDoku Ende"));
    l->Sortiere();
    m_e.DokuInArbeit()->hide();
    m_e.DimButtons();
    // Comes after filling and sorting, because it marks single cells by their row number.
    SetzeEditierbar();
}

void ModellBearbeitenDokumente::SetzeEditierbar()
{
    ListBox *l = m_e.DokuListe();
    l->SetzeSpaltenArt(1, ListBoxModell::Editierbar);
    l->SetzeSpaltenArt(2, ListBoxModell::Editierbar);
    // A note's text is also held as RTF in a hidden cell. Editing the plain text in the list would
    // leave the two different, so a note's text is changed through its dialog only; its title
    // stays editable.
    for (int z = 0; z < l->ZeilenAnzahl(); ++z)
        if (l->Zelle(z, SpalteArt) == QString::number(Dokumente::Notiz))
            l->SetzeZellArt(z, 2, ListBoxModell::Normal);
}

// ---- Inserting -------------------------------------------------------------------------------

void ModellBearbeitenDokumente::EinfuegeURL()
{
    if (!dialoge().link) {
        Spaeter::NichtVerfuegbar();
        return;
    }
    QString titel, adresse, text;
    // The dialog gives the address before the text, the insert takes the text before the address.
    // All three are strings, so the compiler would not notice them swapped.
    if (dialoge().link(titel, adresse, text))
        EinfuegeURL(titel, text, adresse);
}

void ModellBearbeitenDokumente::EinfuegeURL(const QString &titel, const QString &text,
                                            const QString &adresse)
{
    try {
        Dokumente::FuegeURLEin(m_e.Daten().DB(), m_e.ID(), titel, text, adresse);
    } catch (const gb::DBFehler &f) {
        meldeFehler(f);
    }
    // Read again after an error too, so that the list shows what is really stored.
    ErstelleListe();
}

void ModellBearbeitenDokumente::EinfuegeDatei()
{
    const QString pfad = Hooks::OpenFile(QString(), QString(), QString());
    if (!pfad.isEmpty())
        EinfuegeDatei(pfad);
}

void ModellBearbeitenDokumente::EinfuegeDatei(const QString &pfad)
{
    try {
        // Made absolute so that the stored path does not depend on the program's working
        // directory.
        Dokumente::FuegeDateiEin(m_e.Daten().DB(), m_e.ID(), QFileInfo(pfad).absoluteFilePath());
    } catch (const gb::DBFehler &f) {
        meldeFehler(f);
    }
    ErstelleListe();
}

void ModellBearbeitenDokumente::EinfuegeBild()
{
    const QString pfad = Hooks::OpenFile(
        QString(), QString(),
        FileTypes::DialogFilter(QStringLiteral("Bild (jpeg);Bild (bmp);Bild (png)")));
    if (!pfad.isEmpty())
        EinfuegeBild(pfad);
}

void ModellBearbeitenDokumente::EinfuegeBild(const QString &pfad)
{
    // Read, decoded and encoded on a worker; the row is written once the encodings are there.
    const QString datei = QFileInfo(pfad).absoluteFilePath();
    BildAuftrag::Quelle q;
    q.datei = datei;
    q.name = QFileInfo(datei).fileName();
    q.mitBild = false;
    // Asked here because it needs the database; the encoding is given only the answer.
    const bool mitPNG = Hilfsroutinen::MitPNG(m_e.Daten().DB());
    // The model's id is taken now, since the editor may show another model by the time the row is
    // written. The bytes are read by datei and not by q.datei: q is moved in the same call, and
    // the order in which arguments are evaluated is not fixed.
    m_bilder.push_back(
        {m_e.ID(), datei, BildAuftrag::Starte(mitPNG, std::move(q), BildAuftrag::Bytes(datei))});
    m_e.DokuInArbeit()->show();
    // One timer serves all pictures. It is created with the first one, belongs to the editor, and
    // is started again after BilderSpeichern has stopped it.
    if (!m_timer) {
        m_timer = new QTimer(&m_e);
        m_timer->setInterval(15);
        QObject::connect(m_timer, &QTimer::timeout, &m_e,
                         [this] { Schutz::Ausfuehren([this] { BilderSpeichern(false); }); });
    }
    m_timer->start();
}

bool ModellBearbeitenDokumente::BilderOffen() const
{
    return !m_bilder.empty();
}

void ModellBearbeitenDokumente::BilderSpeichern(bool warten)
{
    bool geschrieben = false;
    // Only the front of the queue is looked at, which keeps the rows in the order chosen. If the
    // second of two pictures is ready first, nothing is written; once the first is ready too, one
    // call writes both. With warten the loop does not ask whether a picture is ready and runs
    // until the queue is empty.
    while (!m_bilder.empty() && (warten || m_bilder.front().auftrag.Bereit())) {
        // Taken out first: a message box below may run the timer again.
        BildAuftragDoku d = std::move(m_bilder.front());
        m_bilder.erase(m_bilder.begin());
        const BildAuftrag::Ergebnis &e = d.auftrag.Hole();
        // A picture that was read but not encoded has its error put into the save message; one
        // that could not be read is reported with its own text. Either way the next picture
        // follows.
        if (!e.kodiert) {
            // Nothing of the document is written.
            Hooks::Message(e.gelesen ? StringUtils::ErsetzeText(
                               ModellBearbeiten::ResSpeichernFehler(), e.fehler)
                                     : e.fehler);
            continue;
        }
        try {
            Dokumente::FuegeBildEin(m_e.Daten().DB(), d.modellID, d.pfad, *e.kodiert);
            geschrieben = true;
        } catch (const gb::DBFehler &f) {
            meldeFehler(f);
        }
    }
    // The timer is still null when no picture was ever chosen, as this can also be called without
    // one.
    if (m_bilder.empty() && m_timer)
        m_timer->stop();
    // Pictures are still written when the editor has been closed meanwhile; only the list is then
    // left alone.
    if (geschrieben && !m_e.Geschlossen())
        ErstelleListe();
    // Must follow ErstelleListe, which hides the indicator at its end, although pictures may still
    // be waiting.
    m_e.DokuInArbeit()->setVisible(!m_bilder.empty());
}

void ModellBearbeitenDokumente::EinfuegeNotiz()
{
    if (!dialoge().notiz) {
        Spaeter::NichtVerfuegbar();
        return;
    }
    QString titel, text, rtf;
    if (dialoge().notiz(titel, text, rtf))
        EinfuegeNotiz(titel, text, rtf);
}

void ModellBearbeitenDokumente::EinfuegeNotiz(const QString &titel, const QString &text,
                                              const QString &rtf)
{
    try {
        Dokumente::FuegeNotizEin(m_e.Daten().DB(), m_e.ID(), titel, text, rtf);
    } catch (const gb::DBFehler &f) {
        meldeFehler(f);
    }
    ErstelleListe();
}

bool ModellBearbeitenDokumente::DropObject(const QMimeData *daten)
{
    if (!daten)
        return false;
    Dirty = true;
    bool genommen = false;
    // The first URL decides. If it is a local file, every local file of the drop is inserted and
    // other URLs are passed over. A link dragged from a browser is not local, so it is taken by
    // its text below.
    if (daten->hasUrls() && !daten->urls().isEmpty() && daten->urls().first().isLocalFile()) {
        for (const QUrl &url : daten->urls()) {
            if (url.isLocalFile()) {
                EinfuegeDatei(url.toLocalFile());
                genommen = true;
            }
        }
    } else if (daten->hasText()) {
        const QString text = daten->text();
        // Only the beginning is tested, in any letter case. An address becomes a link with a title
        // derived from it; other text becomes a note titled with its first 20 characters and
        // without RTF.
        const bool adresse = text.startsWith(QLatin1String("www."), Qt::CaseInsensitive)
            || text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
            || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
        if (adresse) {
            QString titel;
            StringUtils::URL2Titel(text, titel);
            EinfuegeURL(titel, text, text);
        } else {
            EinfuegeNotiz(text.left(20), text, QString());
        }
        genommen = true;
    }
    ErstelleListe();
    return genommen;
}

// ---- Writing back and deleting ---------------------------------------------------------------

void ModellBearbeitenDokumente::ListeAendern(int zeile)
{
    ListBox *l = m_e.DokuListe();
    if (zeile < 0 || zeile >= l->ZeilenAnzahl())
        return;
    const QString id = l->Zelle(zeile, SpalteID);
    const Dokumente::Texte texte {l->Zelle(zeile, 1), l->Zelle(zeile, 2),
                                  l->Zelle(zeile, SpalteRTF)};
    const auto geladen = m_geladen.find(id);
    bool gefragt = false;
    try {
        if (geladen == m_geladen.end()) { // a row the list did not read: written as it is
            if (!Dokumente::Aendere(m_e.Daten().DB(), id, texte.titel, texte.text, texte.rtf))
                Weg(ResDokuGeloescht(), true);
            return;
        }
        Abgleich::Basis &basis = geladen->second;
        // Kept outside the call because the attempt returns true for a vanished document as well:
        // there is nothing left to ask about, and only e tells the two apart afterwards.
        Dokumente::Ergebnis e = Dokumente::Ergebnis::Geschrieben;
        // The first function tries the write and returns nullopt on a conflict. The second words
        // the question with the column heading, the stored value and the user's own text. The last
        // two change the basis according to the answer, to overwrite the stored value or to keep
        // it.
        const bool gespeichert = Konfliktfrage::Speichere(
            [&](QVector<Abgleich::Konflikt> &k) -> std::optional<bool> {
                e = Dokumente::Aendere(m_e.Daten().DB(), id, texte, basis, &k);
                if (e == Dokumente::Ergebnis::Konflikt)
                    return std::nullopt;
                return true;
            },
            [&](const Abgleich::Konflikt &k) {
                gefragt = true;
                // Any key other than Titel is shown as the text column.
                const bool titel = k.schluessel == QLatin1String("Titel");
                return Konfliktfrage::Zeile {
                    l->Ueberschrift(titel ? 1 : 2),
                    k.gespeichert.value(titel ? QStringLiteral("Titel") : QStringLiteral("Textfeld"))
                        .toString(),
                    titel ? texte.titel : texte.text};
            },
            [&](const QVector<Abgleich::Konflikt> &k) { Abgleich::Ueberschreibe(basis, k); },
            [&](const QVector<Abgleich::Konflikt> &k) { Abgleich::Behalte(basis, k); });
        if (gespeichert && e == Dokumente::Ergebnis::KeinDokument) {
            // Put off because this can run inside an edit of the list, whose rows must not be
            // replaced under it.
            Weg(ResDokuGeloescht(), true);
            return;
        }
        // The list shows what is stored now; not from inside the edit that called here.
        if (gespeichert && gefragt)
            QTimer::singleShot(0, &m_e,
                               [this] { Schutz::Ausfuehren([this] { ErstelleListe(); }); });
    } catch (const gb::DBFehler &f) {
        meldeFehler(f);
    }
}

void ModellBearbeitenDokumente::Loesche()
{
    if (!DialogHilfsroutinen::HazardLoeschen())
        return;
    ListBox *l = m_e.DokuListe();
    QStringList ids;
    // The selection is turned into ids before anything is deleted, so row numbers play no part in
    // the deletion.
    for (int z = l->ZeilenAnzahl() - 1; z >= 0; --z)
        if (l->Ausgewaehlt(z))
            ids << l->Zelle(z, SpalteID);
    try {
        UnterListen(m_e.Daten().DB()).LoescheDokus(ids);
    } catch (const gb::DBFehler &f) {
        meldeFehler(f);
    }
    m_e.Aktualisiere();
}

// ---- Opening ---------------------------------------------------------------------------------

void ModellBearbeitenDokumente::Oeffne()
{
    ListBox *l = m_e.DokuListe();
    const int zeile = l->AuswahlIndex();
    if (zeile < 0)
        return;
    const QString id = l->Zelle(zeile, SpalteID);
    // The list may be out of date, so the document is looked up again before it is opened. The
    // path and the picture come from this row, the other values from the list's cells.
    gb::RowSet rs = DBInterface::DBSelDokuID(GlobaleDaten::DB(), id);
    if (rs.AfterLastRow()) {
        Weg(ResDokuWeg(), false);
        return;
    }
    const int art = l->Zelle(zeile, SpalteArt).toInt();
    switch (art) {
    case Dokumente::URL:
        // In each kind the row set is closed before a browser, window or dialog opens, after the
        // values needed from it have been read.
        rs.Close();
        Hilfsroutinen::StarteBrowser(l->Zelle(zeile, SpalteURL));
        return;
    case Dokumente::Datei: {
        const QString pfad = Dokumente::DateiPfad(rs.Text(QStringLiteral("DateiPfadShell")));
        rs.Close();
        // An empty path is treated like a missing file: the user may choose a new one.
        if (!pfad.isEmpty() && QFileInfo::exists(pfad))
            oeffneDatei(pfad);
        else
            PfadNeuZuordnung(pfad);
        return;
    }
    case Dokumente::Bild: {
        const QImage bild = Hilfsroutinen::BildLaden(rs, QStringLiteral("Bild"), true);
        rs.Close();
        if (bild.isNull())
            return;
        ModellBearbeitenBilder::ZeigeBild(bild, l->Zelle(zeile, 1));
        return;
    }
    case Dokumente::Notiz: {
        rs.Close();
        if (!dialoge().notiz) {
            Spaeter::NichtVerfuegbar();
            return;
        }
        QString titel = l->Zelle(zeile, 1);
        QString text = l->Zelle(zeile, 2);
        QString rtf = l->Zelle(zeile, SpalteRTF);
        if (!dialoge().notiz(titel, text, rtf))
            return;
        // ListeAendern takes the texts from the cells, so all three are set before it is called.
        // Cancelling the dialog returns earlier and leaves the row as it was.
        l->SetzeZelle(zeile, 1, titel);
        l->SetzeZelle(zeile, 2, text);
        l->SetzeZelle(zeile, SpalteRTF, rtf);
        ListeAendern(zeile);
        return;
    }
    default:
        return;
    }
}

void ModellBearbeitenDokumente::PfadNeuZuordnung(const QString &alterPfad)
{
    if (!DialogHilfsroutinen::HazardCaution(ModellBearbeiten::ResDateiFehltText()))
        return;
    const QString neu = Hooks::OpenFile(QString(), QString(), QString());
    // Rules out a folder as well as a cancelled choice.
    if (neu.isEmpty() || !QFileInfo(neu).isFile())
        return;
    const QString pfad = QFileInfo(neu).absoluteFilePath();
    ListBox *l = m_e.DokuListe();
    const int zeile = l->AuswahlIndex();
    if (zeile >= 0) {
        try {
            if (!Dokumente::SetzePfade(m_e.Daten().DB(), l->Zelle(zeile, SpalteID),
                                       l->Zelle(zeile, 1), l->Zelle(zeile, 2), pfad,
                                       Dokumente::ShellForm(pfad))) {
                Weg(ResDokuGeloescht(), false);
                return;
            }
        } catch (const gb::DBFehler &f) {
            meldeFehler(f);
        }
    }
    // The same file name in another place suggests that the folder has moved, so the transfer is
    // offered. An old path Alt/Plan.pdf and a new one Neu/plan.pdf match, as letter case is
    // ignored; Neu/Plan2.pdf does not.
    if (!alterPfad.isEmpty()
        && QFileInfo(alterPfad).fileName().compare(QFileInfo(pfad).fileName(), Qt::CaseInsensitive)
            == 0
        && DialogHilfsroutinen::HazardCaution(ModellBearbeiten::ResUebertragenText())) {
        {
            // The inner block ends the progress display before the list is read again and the file
            // opened.
            Fortschritt::Sichtbar sichtbar;
            Fortschritt::Fortschritt().SetzeStart(ModellBearbeiten::ResUebertragen(), 0);
            try {
                Dokumente::UebertrageOrdner(m_e.Daten().DB(), alterPfad, pfad);
            } catch (const gb::DBFehler &f) {
                meldeFehler(f);
            }
        }
        ErstelleListe();
    }
    oeffneDatei(pfad);
}

QString ModellBearbeitenDokumente::ResDokuWeg()
{
    // Qt finds a translation by context, source text and disambiguation together. The context is
    // the editor's name and not this class's; changing any of the three loses the translation.
    return QCoreApplication::translate(
        "ModellBearbeiten",
        "This document no longer exists: it was deleted, perhaps by another user.", "ResDokuWeg");
}

QString ModellBearbeitenDokumente::ResDokuGeloescht()
{
    // For a lost edit or a lost new path; ResDokuWeg is for a document that was merely to be
    // opened.
    return QCoreApplication::translate(
        "ModellBearbeiten",
        "This document no longer exists: it was deleted, perhaps by another user. Your changes "
        "were not saved.",
        "ResDokuGeloescht");
}
