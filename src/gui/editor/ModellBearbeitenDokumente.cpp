#include "gui/editor/ModellBearbeiten.h"

#include "core/db/DBInterface.h"
#include "core/db/DBStoerung.h"
#include "core/db/HilfsroutinenBilder.h"
#include "core/modeleditor/Dokumente.h"
#include "core/modeleditor/UnterListen.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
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

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

// Hidden cells of a document row, past the three shown ones.
constexpr int SpalteID = 3;
constexpr int SpalteArt = 4;
constexpr int SpalteURL = 5;
constexpr int SpalteRTF = 6;

// The link and note dialogs, shown modally; tests put scripted ones in their place.
ModellBearbeiten::DokuDialoge standardDialoge()
{
    ModellBearbeiten::DokuDialoge d;
    d.link = [](QString &titel, QString &adresse, QString &text) {
        URLEingabe dialog;
        dialog.exec();
        return dialog.GetWerte(titel, adresse, text);
    };
    d.notiz = [](QString &titel, QString &text, QString &rtf) {
        NotizBearbeiten dialog;
        dialog.SetWerte(titel, text, rtf);
        dialog.exec();
        return dialog.GetWerte(titel, text, rtf);
    };
    return d;
}

ModellBearbeiten::DokuDialoge &dialoge()
{
    static ModellBearbeiten::DokuDialoge d = standardDialoge();
    return d;
}

void meldeFehler(const gb::DBFehler &f)
{
    DBStoerung::Melde(ModellBearbeiten::ResSpeichernFehler(), f);
}

// A document another client deleted since the list was read: told, and the list read again
// (later when called from inside an edit of the list).
void dokuWeg(ModellBearbeiten &e, const QString &text, bool spaeter)
{
    Hooks::Message(text);
    const auto neu = [&e] {
        e.ErstelleDokuListe();
        e.DimButtons();
    };
    if (spaeter)
        QTimer::singleShot(0, &e, [neu] { Schutz::Ausfuehren(neu); });
    else
        neu();
}

bool oeffneDatei(const QString &pfad)
{
    if (!Dokumente::IstOeffenbar(pfad)) {
        Hooks::Message(StringUtils::ErsetzeText(Dokumente::ResNichtOeffenbar(), pfad));
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

} // namespace

void ModellBearbeiten::SetzeDokuDialoge(DokuDialoge d)
{
    dialoge() = d.link || d.notiz ? std::move(d) : standardDialoge();
}

void ModellBearbeiten::VerbindeDokumente()
{
    ListBox *l = DokuListe();
    l->SetzeWechselFarbe(true);
    l->Change = [this] { DimButtons(); };
    l->DoubleClick = [this] {
        if (DokuOeffnen()->isEnabled())
            OeffneDoku();
    };
    l->KeyDown = [l](const QString &taste) {
        const ushort code = taste.size() == 1 ? taste.at(0).unicode() : 0;
        if (code == Eingabe::Rechts || code == Eingabe::Hoch || code == Eingabe::Runter)
            return true;
        return DialogHilfsroutinen::ListSprung(taste, l);
    };
    // An edit is written for the row that was edited, whatever is selected by then.
    l->CellAction = [this](int zeile, int) {
        DokuDirty = true;
        DokuListeAendern(zeile);
    };
    l->viewport()->setAcceptDrops(true);
    l->viewport()->installEventFilter(this);
    const auto knopf = [this](QPushButton *b, void (ModellBearbeiten::*fn)()) {
        connect(b, &QAbstractButton::clicked, this,
                [this, fn] { Schutz::Ausfuehren([this, fn] { (this->*fn)(); }); });
    };
    knopf(DokuUrl(), qOverload<>(&ModellBearbeiten::DokuEinfuegeURL));
    knopf(DokuDatei(), qOverload<>(&ModellBearbeiten::DokuEinfuegeDatei));
    knopf(DokuBild(), &ModellBearbeiten::DokuEinfuegeBild);
    knopf(DokuNotiz(), qOverload<>(&ModellBearbeiten::DokuEinfuegeNotiz));
    knopf(DokuOeffnen(), &ModellBearbeiten::OeffneDoku);
    knopf(DokuLoeschen(), &ModellBearbeiten::LoescheDoku);
}

void ModellBearbeiten::ErstelleDokuListe()
{
    ListBox *l = DokuListe();
    Debug::SchreibeDebug(QStringLiteral("ModelleDoku"));
    DokuInArbeit()->show();
    std::vector<UnterListen::Zeile> zeilen;
    if (GlobaleDaten::Datenbank && !ModellID.isEmpty()) {
        try {
            zeilen = UnterListen::DokuZeilen(ModellID);
        } catch (const gb::DBFehler &f) {
            Debug::SchreibeDebug(f.message());
        }
    }
    if (Voreinstellungen *vor = GlobaleDaten::VorEin)
        l->SetzeSchrift(vor->GetSchriftArtBildschirm(), int(vor->GetSchriftGroesseBildschirm()));
    std::vector<ListBoxZeile> rows;
    rows.reserve(zeilen.size());
    m_dokuGeladen.clear();
    for (UnterListen::Zeile &z : zeilen) {
        m_dokuGeladen[z.id] = Dokumente::Basis(
            {z.zellen.value(1), z.zellen.value(2), z.weitere.value(SpalteRTF - SpalteArt)});
        QStringList zellen = std::move(z.zellen);
        zellen << z.id << z.weitere;
        rows.emplace_back(std::move(zellen));
    }
    l->Fuelle(std::move(rows));
    Debug::SchreibeDebug(QStringLiteral("ModelleDoku Ende"));
    l->Sortiere();
    DokuInArbeit()->hide();
    DimButtons();
    SetzeEditierbar();
}

void ModellBearbeiten::SetzeEditierbar()
{
    ListBox *l = DokuListe();
    l->SetzeSpaltenArt(1, ListBoxModell::Editierbar);
    l->SetzeSpaltenArt(2, ListBoxModell::Editierbar);
    for (int z = 0; z < l->ZeilenAnzahl(); ++z)
        if (l->Zelle(z, SpalteArt) == QString::number(Dokumente::Notiz))
            l->SetzeZellArt(z, 2, ListBoxModell::Normal);
}

// ---- Inserting -------------------------------------------------------------------------------

void ModellBearbeiten::DokuEinfuegeURL()
{
    if (!dialoge().link) {
        Spaeter::NichtVerfuegbar();
        return;
    }
    QString titel, adresse, text;
    if (dialoge().link(titel, adresse, text))
        DokuEinfuegeURL(titel, text, adresse);
}

void ModellBearbeiten::DokuEinfuegeURL(const QString &titel, const QString &text,
                                       const QString &adresse)
{
    try {
        Dokumente::FuegeURLEin(ModellID, titel, text, adresse);
    } catch (const gb::DBFehler &f) {
        meldeFehler(f);
    }
    ErstelleDokuListe();
}

void ModellBearbeiten::DokuEinfuegeDatei()
{
    const QString pfad = Hooks::OpenFile(QString(), QString(), QString());
    if (!pfad.isEmpty())
        DokuEinfuegeDatei(pfad);
}

void ModellBearbeiten::DokuEinfuegeDatei(const QString &pfad)
{
    try {
        Dokumente::FuegeDateiEin(ModellID, QFileInfo(pfad).absoluteFilePath());
    } catch (const gb::DBFehler &f) {
        meldeFehler(f);
    }
    ErstelleDokuListe();
}

void ModellBearbeiten::DokuEinfuegeBild()
{
    const QString pfad = Hooks::OpenFile(
        QString(), QString(),
        FileTypes::DialogFilter(QStringLiteral("Bild (jpeg);Bild (bmp);Bild (png)")));
    if (!pfad.isEmpty())
        DokuEinfuegeBild(pfad);
}

void ModellBearbeiten::DokuEinfuegeBild(const QString &pfad)
{
    // Read, decoded and encoded on a worker; the row is written once the encodings are there.
    const QString datei = QFileInfo(pfad).absoluteFilePath();
    BildAuftrag::Quelle q;
    q.datei = datei;
    q.name = QFileInfo(datei).fileName();
    q.mitBild = false;
    m_dokuBilder.push_back({ModellID, datei, BildAuftrag::Starte(std::move(q),
                                                                 BildAuftrag::Bytes(datei))});
    DokuInArbeit()->show();
    if (!m_dokuTimer) {
        m_dokuTimer = new QTimer(this);
        m_dokuTimer->setInterval(15);
        connect(m_dokuTimer, &QTimer::timeout, this,
                [this] { Schutz::Ausfuehren([this] { DokuBilderSpeichern(false); }); });
    }
    m_dokuTimer->start();
}

bool ModellBearbeiten::DokuBilderOffen() const
{
    return !m_dokuBilder.empty();
}

void ModellBearbeiten::DokuBilderSpeichern(bool warten)
{
    bool geschrieben = false;
    while (!m_dokuBilder.empty() && (warten || m_dokuBilder.front().auftrag.Bereit())) {
        // Taken out first: a message box below may run the timer again.
        DokuBildAuftrag d = std::move(m_dokuBilder.front());
        m_dokuBilder.erase(m_dokuBilder.begin());
        const BildAuftrag::Ergebnis &e = d.auftrag.Hole();
        if (!e.kodiert) {
            // Nothing of the document is written.
            Hooks::Message(e.gelesen ? StringUtils::ErsetzeText(ResSpeichernFehler(), e.fehler)
                                     : e.fehler);
            continue;
        }
        try {
            Dokumente::FuegeBildEin(d.modellID, d.pfad, *e.kodiert);
            geschrieben = true;
        } catch (const gb::DBFehler &f) {
            meldeFehler(f);
        }
    }
    if (m_dokuBilder.empty() && m_dokuTimer)
        m_dokuTimer->stop();
    if (geschrieben && !m_schliesst)
        ErstelleDokuListe();
    DokuInArbeit()->setVisible(!m_dokuBilder.empty());
}

void ModellBearbeiten::DokuEinfuegeNotiz()
{
    if (!dialoge().notiz) {
        Spaeter::NichtVerfuegbar();
        return;
    }
    QString titel, text, rtf;
    if (dialoge().notiz(titel, text, rtf))
        DokuEinfuegeNotiz(titel, text, rtf);
}

void ModellBearbeiten::DokuEinfuegeNotiz(const QString &titel, const QString &text,
                                         const QString &rtf)
{
    try {
        Dokumente::FuegeNotizEin(ModellID, titel, text, rtf);
    } catch (const gb::DBFehler &f) {
        meldeFehler(f);
    }
    ErstelleDokuListe();
}

bool ModellBearbeiten::DokuListe_DropObject(const QMimeData *daten)
{
    if (!daten)
        return false;
    DokuDirty = true;
    bool genommen = false;
    if (daten->hasUrls() && !daten->urls().isEmpty() && daten->urls().first().isLocalFile()) {
        for (const QUrl &url : daten->urls()) {
            if (url.isLocalFile()) {
                DokuEinfuegeDatei(url.toLocalFile());
                genommen = true;
            }
        }
    } else if (daten->hasText()) {
        const QString text = daten->text();
        const bool adresse = text.startsWith(QLatin1String("www."), Qt::CaseInsensitive)
            || text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
            || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
        if (adresse) {
            QString titel;
            StringUtils::URL2Titel(text, titel);
            DokuEinfuegeURL(titel, text, text);
        } else {
            DokuEinfuegeNotiz(text.left(20), text, QString());
        }
        genommen = true;
    }
    ErstelleDokuListe();
    return genommen;
}

// ---- Writing back and deleting ---------------------------------------------------------------

void ModellBearbeiten::DokuListeAendern(int zeile)
{
    ListBox *l = DokuListe();
    if (zeile < 0 || zeile >= l->ZeilenAnzahl())
        return;
    const QString id = l->Zelle(zeile, SpalteID);
    const Dokumente::Texte texte {l->Zelle(zeile, 1), l->Zelle(zeile, 2),
                                  l->Zelle(zeile, SpalteRTF)};
    const auto geladen = m_dokuGeladen.find(id);
    bool gefragt = false;
    try {
        if (geladen == m_dokuGeladen.end()) { // a row the list did not read: written as it is
            if (!Dokumente::Aendere(id, texte.titel, texte.text, texte.rtf))
                dokuWeg(*this, ResDokuGeloescht(), true);
            return;
        }
        Abgleich::Basis &basis = geladen->second;
        Dokumente::Ergebnis e = Dokumente::Ergebnis::Geschrieben;
        const bool gespeichert = Konfliktfrage::Speichere(
            [&](QVector<Abgleich::Konflikt> &k) -> std::optional<bool> {
                e = Dokumente::Aendere(id, texte, basis, &k);
                if (e == Dokumente::Ergebnis::Konflikt)
                    return std::nullopt;
                return true;
            },
            [&](const Abgleich::Konflikt &k) {
                gefragt = true;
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
            dokuWeg(*this, ResDokuGeloescht(), true);
            return;
        }
        // The list shows what is stored now; not from inside the edit that called here.
        if (gespeichert && gefragt)
            QTimer::singleShot(0, this,
                               [this] { Schutz::Ausfuehren([this] { ErstelleDokuListe(); }); });
    } catch (const gb::DBFehler &f) {
        meldeFehler(f);
    }
}

void ModellBearbeiten::LoescheDoku()
{
    if (!DialogHilfsroutinen::HazardLoeschen())
        return;
    ListBox *l = DokuListe();
    QStringList ids;
    for (int z = l->ZeilenAnzahl() - 1; z >= 0; --z)
        if (l->Ausgewaehlt(z))
            ids << l->Zelle(z, SpalteID);
    try {
        UnterListen::LoescheDokus(ids);
    } catch (const gb::DBFehler &f) {
        meldeFehler(f);
    }
    Aktualisiere();
}

// ---- Opening ---------------------------------------------------------------------------------

void ModellBearbeiten::OeffneDoku()
{
    ListBox *l = DokuListe();
    const int zeile = l->AuswahlIndex();
    if (zeile < 0)
        return;
    const QString id = l->Zelle(zeile, SpalteID);
    gb::RowSet rs = DBInterface::DBSelDokuID(id);
    if (rs.AfterLastRow()) {
        dokuWeg(*this, ResDokuWeg(), false);
        return;
    }
    const int art = l->Zelle(zeile, SpalteArt).toInt();
    switch (art) {
    case Dokumente::URL:
        rs.Close();
        Hilfsroutinen::StarteBrowser(l->Zelle(zeile, SpalteURL));
        return;
    case Dokumente::Datei: {
        const QString pfad = Dokumente::DateiPfad(rs.Text(QStringLiteral("DateiPfadShell")));
        rs.Close();
        if (!pfad.isEmpty() && QFileInfo::exists(pfad))
            oeffneDatei(pfad);
        else
            DokuPfadNeuZuordnung(pfad);
        return;
    }
    case Dokumente::Bild: {
        const QImage bild = Hilfsroutinen::BildLaden(rs, QStringLiteral("Bild"), true);
        rs.Close();
        if (bild.isNull())
            return;
        ZeigeBild(bild, l->Zelle(zeile, 1));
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
        l->SetzeZelle(zeile, 1, titel);
        l->SetzeZelle(zeile, 2, text);
        l->SetzeZelle(zeile, SpalteRTF, rtf);
        DokuListeAendern(zeile);
        return;
    }
    default:
        return;
    }
}

void ModellBearbeiten::DokuPfadNeuZuordnung(const QString &alterPfad)
{
    if (!DialogHilfsroutinen::HazardCaution(ResDateiFehltText()))
        return;
    const QString neu = Hooks::OpenFile(QString(), QString(), QString());
    if (neu.isEmpty() || !QFileInfo(neu).isFile())
        return;
    const QString pfad = QFileInfo(neu).absoluteFilePath();
    ListBox *l = DokuListe();
    const int zeile = l->AuswahlIndex();
    if (zeile >= 0) {
        try {
            if (!Dokumente::SetzePfade(l->Zelle(zeile, SpalteID), l->Zelle(zeile, 1),
                                       l->Zelle(zeile, 2), pfad, Dokumente::ShellForm(pfad))) {
                dokuWeg(*this, ResDokuGeloescht(), false);
                return;
            }
        } catch (const gb::DBFehler &f) {
            meldeFehler(f);
        }
    }
    if (!alterPfad.isEmpty()
        && QFileInfo(alterPfad).fileName().compare(QFileInfo(pfad).fileName(), Qt::CaseInsensitive)
            == 0
        && DialogHilfsroutinen::HazardCaution(ResUebertragenText())) {
        {
            Fortschritt::Sichtbar sichtbar;
            Fortschritt::Fortschritt().SetzeStart(ResUebertragen(), 0);
            try {
                Dokumente::UebertrageOrdner(alterPfad, pfad);
            } catch (const gb::DBFehler &f) {
                meldeFehler(f);
            }
        }
        ErstelleDokuListe();
    }
    oeffneDatei(pfad);
}
