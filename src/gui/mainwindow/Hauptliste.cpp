#include "gui/mainwindow/Hauptliste.h"
#include "gui/mainwindow/Modelle.h"

#include "core/dbbase/Dialekt.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/mainlist/ModellListeEreignisse.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/ListenSpalten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/rescue/SchreibschutzLuecken.h"
#include "framework/Datenbank.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "framework/Werkstatt.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Schutz.h"
#include "gui/editor/ModellBearbeiten.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/ListBoxListe.h"

#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>

namespace {

using ModellListe::Tabelle;

// The built table as the list box reads it: no cell is copied.
class TabellenQuelle : public ListBoxQuelle
{
public:
    explicit TabellenQuelle(std::shared_ptr<ModellListe::Tabelle> t)
        : m_t(std::move(t))
        , m_zeilen(m_t->ZeilenAnzahl())
    {
    }

    // The count the view was given, also while a build has let the rows go (their cells are
    // empty then) and until the new table replaces this source.
    int ZeilenAnzahl() const override { return m_zeilen; }
    QString Text(int zeile, int spalte) const override { return m_t->Text(zeile, spalte); }
    int Ausrichtung(int zeile, int spalte) const override
    {
        if (spalte < 0 || spalte >= m_t->SpaltenAnzahl())
            return 0;
        switch (m_t->AusrichtungVon(zeile, spalte)) {
        case ModellListe::Ausrichtung::Rechts:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case ModellListe::Ausrichtung::Zentriert:
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        case ModellListe::Ausrichtung::Standard:
            break;
        }
        return 0;
    }
    QVariant ZellTag(int zeile, int spalte) const override
    {
        const QImage bild = m_t->Bild(zeile, spalte);
        return bild.isNull() ? QVariant() : QVariant(bild);
    }
    bool Sortiere(int spalte, bool aufsteigend, std::vector<int> &vorher) override
    {
        const int n = m_t->ZeilenAnzahl();
        // Where each row of the query stood before, so the view can follow its rows.
        std::vector<int> platz(std::size_t(n), -1);
        for (int r = 0; r < n; ++r) {
            const int q = m_t->QuellZeile(r);
            if (q >= 0 && q < n)
                platz[std::size_t(q)] = r;
        }
        m_t->Sortiere(spalte, aufsteigend);
        vorher.assign(std::size_t(n), -1);
        for (int r = 0; r < n; ++r) {
            const int q = m_t->QuellZeile(r);
            vorher[std::size_t(r)] = q >= 0 && q < n ? platz[std::size_t(q)] : -1;
        }
        return true;
    }

private:
    std::shared_ptr<ModellListe::Tabelle> m_t;
    int m_zeilen;
};

// The list box as the record actions see it.
class ListenAdapter : public ModelleAktionen::Liste
{
public:
    ListenAdapter(CopyListe *liste, const std::shared_ptr<ModellListe::Tabelle> *tabelle)
        : m_liste(liste)
        , m_tabelle(tabelle)
    {
    }
    int ZeilenAnzahl() const override { return m_liste ? m_liste->ZeilenAnzahl() : 0; }
    int AusgewaehltAnzahl() const override { return m_liste ? m_liste->AuswahlAnzahl() : 0; }
    // The current row while it is selected, else the first selected row.
    int AktuelleZeile() const override
    {
        if (!m_liste)
            return -1;
        const int aktuell = m_liste->Modell()->ZeileVon(m_liste->currentIndex());
        if (aktuell >= 0 && m_liste->Ausgewaehlt(aktuell))
            return aktuell;
        return m_liste->AuswahlIndex();
    }
    bool IstAusgewaehlt(int zeile) const override { return m_liste && m_liste->Ausgewaehlt(zeile); }
    void Abwaehlen(int zeile) override
    {
        if (m_liste)
            m_liste->SetzeAusgewaehlt(zeile, false);
    }
    // From the built table itself, whatever the list box's column count says.
    QString ID(int zeile) const override { return (*m_tabelle)->ID(zeile); }

private:
    QPointer<CopyListe> m_liste;
    const std::shared_ptr<ModellListe::Tabelle> *m_tabelle;
};

const QString listenName = QStringLiteral("ModellListe");

} // namespace

struct Hauptliste::Daten
{
    HauptlisteTeile teile;
    ModellListe::Spalten spalten;
    std::shared_ptr<ModellListe::Tabelle> tabelle = std::make_shared<ModellListe::Tabelle>();
    ModellListe::FilterWerte letzterFilter;
    int sortSpalte = -1;
    bool aufsteigend = true;
    std::unique_ptr<ListenAdapter> adapter;
    std::unique_ptr<ModelleAktionen::Aktionen> aktionen;
    // While a pasted list is copied, the rebuild waits for the last model.
    bool aufgeschoben = false;
    bool neubauGeplant = false;
    // Pictures scaled to their cells, by picture and size.
    QHash<QString, QPixmap> bildCache;
    // The latest build of either kind, by number, and whether its rows are read beside the
    // window's thread; for that one: its callback, the database and order it was given, and
    // the workshops of those whose job has not come back yet.
    quint64 bauNummer = 0;
    bool nebenher = false;
    std::function<void(bool)> fertig;
    std::weak_ptr<gb::Datenbank> nebenDb;
    int nebenSortSpalte = -1;
    bool nebenAufsteigend = true;
    std::map<quint64, std::unique_ptr<gb::Werkstatt>> werkstaetten;
};

// What a build beside the window's thread gives: its rows, or the database's error; neither
// without a connection of the worker's own.
struct Hauptliste::Nebenbau
{
    std::optional<ModellListe::Gebaut> gebaut;
    std::optional<gb::DBFehler> fehler;
};

Hauptliste::Hauptliste(HauptlisteTeile teile, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Daten>())
{
    d->teile = std::move(teile);
    d->adapter = std::make_unique<ListenAdapter>(d->teile.liste, &d->tabelle);

    ModelleAktionen::Rueckrufe r;
    r.knoepfe = [this](const ModelleAktionen::Knoepfe &gerechnet) {
        const HauptlisteTeile &t = d->teile;
        // No record action on the rows of a build that is still being read.
        const ModelleAktionen::Knoepfe k
            = d->nebenher ? ModelleAktionen::Knoepfe {false, false, false, false} : gerechnet;
        // In this order: Change, Insert, Delete, Copy.
        if (t.aendern)
            t.aendern->setEnabled(k.aendern);
        if (t.einfuegen)
            t.einfuegen->setEnabled(k.einfuegen);
        if (t.loeschen)
            t.loeschen->setEnabled(k.loeschen);
        if (t.kopieren)
            t.kopieren->setEnabled(k.kopieren);
    };
    // An editor whose set-up failed (the new ID could not be written, the model not read)
    // goes again: hidden, it would keep the record buttons off. One that found its model gone
    // has gone by itself.
    const auto richteEin = [](const std::function<bool(ModellBearbeiten &)> &setze) {
        ModellBearbeiten::SetzeListe(Modelle::EditorListe());
        ModellBearbeiten &editor = Fenster::ModellBearbeiten();
        editor.hide();
        try {
            if (!setze(editor))
                return;
        } catch (...) {
            editor.VerwirfUnfertig();
            throw;
        }
        editor.show();
    };
    r.einfuegen = [richteEin](const ModelleAktionen::EinfuegeWerte &w) {
        richteEin([&w](ModellBearbeiten &editor) {
            editor.SetzeEinfuegen(w.baureihe, w.haendler, w.gesellschaft, w.epoche, w.hersteller,
                                  w.ort, w.bewertung, w.kategorie1, w.protokoll, w.kategorie2,
                                  w.kategorie3, w.kategorie4, w.kategorie5);
            return true;
        });
    };
    r.aendern = [this, richteEin](const QString &id, int position) {
        try {
            richteEin([&](ModellBearbeiten &editor) { return editor.SetzeAendern(id, position); });
        } catch (const gb::DBFehler &e) {
            if (!Schreibschutz::Schaden(e))
                throw;
            Schreibschutz::MeldeModell(id, e);
        }
    };
    r.frageLoeschen = [] { return DialogHilfsroutinen::HazardLoeschen(); };
    r.aktualisiere = [this] {
        if (d->aufgeschoben)
            planeNeubau();
        else
            baueNeu();
    };
    r.aktualisiereFenster = [] { DialogHilfsroutinen::AktualisiereFenster(); };
    d->aktionen = std::make_unique<ModelleAktionen::Aktionen>(
        *d->adapter, GlobaleDaten::ProgrammQuelle(), std::move(r));

    if (CopyListe *liste = d->teile.liste) {
        liste->SetzeName(listenName);
        // The handler below jumps; the list's own jump would search a second time.
        liste->SetzeTippSprung(false);
        liste->Change = [this] { Hauptliste_Change(); };
        liste->CellClick
            = [this](int z, int s, int x, int y) { return Hauptliste_CellClick(z, s, x, y); };
        liste->DoubleClick = [this] { Hauptliste_DoubleClick(); };
        liste->KeyDown = [this](const QString &taste) { return Hauptliste_KeyDown(taste); };
        liste->MouseDown = [this](int x, int y) { return Hauptliste_MouseDown(x, y); };
        liste->HeaderPressed = [this](int s) { return Hauptliste_HeaderPressed(s); };
        liste->CellBackgroundPaint = [this](QPainter &g, int z, int s, const QRect &r) {
            return Hauptliste_CellBackgroundPaint(g, z, s, r);
        };
        liste->CellTextPaint = [this](QPainter &g, int z, int s, const QRect &r) {
            return Hauptliste_CellTextPaint(g, z, s, r);
        };
    }

    CopyListe::SetzeKopierer(listenName, [this](const QString &id) {
        // After a failed copy the program is on its way out: copy nothing more.
        if (Hooks::QuitRequested())
            return;
        d->aufgeschoben = true;
        Schutz::Ausfuehren([&] { d->aktionen->KopiereModell(id); });
        d->aufgeschoben = false;
    });
}

Hauptliste::~Hauptliste()
{
    CopyListe::SetzeKopierer(listenName, nullptr);
    if (CopyListe *liste = d->teile.liste) {
        liste->Change = nullptr;
        liste->CellClick = nullptr;
        liste->DoubleClick = nullptr;
        liste->KeyDown = nullptr;
        liste->MouseDown = nullptr;
        liste->HeaderPressed = nullptr;
        liste->CellBackgroundPaint = nullptr;
        liste->CellTextPaint = nullptr;
    }
}

// ---- Columns --------------------------------------------------------------------------------

void Hauptliste::ErstelleModellTitel()
{
    ModellListe::Spalten neu;
    try {
        neu = ModellListe::ErstelleModellTitel(GlobaleDaten::DB());
    } catch (const gb::DBFehler &e) {
        // No list-column table to read: the columns stay as they are.
        if (Schreibschutz::Schaden(e))
            Hooks::Message(Schreibschutz::ResListeUnlesbar(), e.message());
        return;
    }
    const bool anders = neu.titelNamen != d->spalten.titelNamen;
    d->spalten = std::move(neu);
    CopyListe *liste = d->teile.liste;
    if (anders) {
        // The rows on screen belong to the old columns; a build follows.
        d->tabelle = std::make_shared<ModellListe::Tabelle>();
        d->bildCache.clear();
        if (liste)
            liste->Leeren();
        if (d->sortSpalte >= d->spalten.titelNamen.size())
            d->sortSpalte = -1;
    }
    if (!liste)
        return;
    const int n = int(d->spalten.titelNamen.size());
    liste->SetzeSpaltenAnzahl(n);
    for (int s = 0; s < n; ++s) {
        const ModellListe::Feld *feld = ListenSpalten::ListenFeld(d->spalten.titelNamen.at(s));
        Qt::Alignment a = Qt::AlignLeft;
        if (feld) {
            const ModellListe::Ausrichtung aus = ModellListe::AusrichtungVon(feld->art);
            if (aus == ModellListe::Ausrichtung::Rechts)
                a = Qt::AlignRight;
            else if (aus == ModellListe::Ausrichtung::Zentriert)
                a = Qt::AlignHCenter;
        }
        liste->SetzeSpaltenAusrichtung(s, a);
        liste->SetzeSortierbar(s, true);
    }
    SetzeKategorienTitel();
    if (n > 0)
        FensterRoutinen::TesteSpaltenWerte(liste);
}

void Hauptliste::SetzeKategorienTitel()
{
    ModellListe::SetzeKategorienTitel(d->spalten);
    if (CopyListe *liste = d->teile.liste) {
        for (int s = 0; s < d->spalten.ueberschriften.size(); ++s)
            liste->SetzeUeberschrift(s, d->spalten.ueberschriften.at(s));
    }
}

const QStringList &Hauptliste::TitelNamen() const
{
    return d->spalten.titelNamen;
}

int Hauptliste::BilderAnzahl() const
{
    return d->tabelle->BilderAnzahl();
}

// ---- Build ----------------------------------------------------------------------------------

bool Hauptliste::Aktualisiere(const ModellListe::FilterWerte &filter)
{
    // A build beside that is still being read is overtaken.
    ++d->bauNummer;
    d->nebenher = false;
    d->fertig = nullptr;
    QWidget *inArbeit = d->teile.inArbeit;
    if (inArbeit) {
        inArbeit->show();
        inArbeit->repaint();
    }
    d->letzterFilter = filter;
    // The previous rows go once the database has taken the query, before the new ones fill:
    // 100,000 models in 61 columns would otherwise be held twice. The view keeps its rows (then
    // empty) and its scroll position until the new table replaces them.
    bool freigegeben = false;
    const auto freigeben = [this, &freigegeben] {
        *d->tabelle = ModellListe::Tabelle();
        d->bildCache.clear();
        freigegeben = true;
    };
    auto neu = std::make_shared<ModellListe::Tabelle>();
    try {
        *neu = ModellListe::ErstelleListe(GlobaleDaten::DB(), d->spalten.titelNamen, filter,
                                          d->sortSpalte, d->aufsteigend, freigeben);
    } catch (const gb::DBFehler &e) {
        // A refused query keeps the previous list; one that failed while its rows were read
        // has let it go, and the view shows no rows rather than empty ones.
        if (freigegeben && d->teile.liste)
            d->teile.liste->Leeren();
        if (inArbeit)
            inArbeit->hide();
        // The user chose the read-only run to rescue what can be read: it goes on.
        if (Schreibschutz::Schaden(e))
            Hooks::Message(Schreibschutz::ResListeUnlesbar(), e.message());
        else
            Schutz::Fehler(e);
        return false;
    }
    zeige(neu, filter);
    return true;
}

void Hauptliste::AktualisiereNebenher(const ModellListe::FilterWerte &filter,
                                      std::function<void(bool ok)> fertig)
{
    // A server's list reads its later key ranges on connections of their own already, and
    // gives no worker a connection.
    const gb::DatenbankPtr db = GlobaleDaten::OffeneDatenbank();
    if (!db || !db->IsOpen() || !Dialekt::IstDatei(*db) || db->Pfad().isEmpty()) {
        const bool ok = Aktualisiere(filter);
        if (fertig)
            fertig(ok);
        return;
    }
    const quint64 nummer = ++d->bauNummer;
    d->nebenher = true;
    d->fertig = std::move(fertig);
    d->nebenDb = db;
    d->nebenSortSpalte = d->sortSpalte;
    d->nebenAufsteigend = d->aufsteigend;
    d->letzterFilter = filter;
    // What the build takes of the settings and the caches, read here: the worker reads rows.
    ModellListe::Auftrag auftrag = ModellListe::Vorbereite(*db, d->spalten.titelNamen, filter,
                                                           d->sortSpalte, d->aufsteigend);
    const bool lesend = Schreibschutz::Aktiv();
    // The previous rows go now: they would be held beside the new ones for the whole build.
    *d->tabelle = ModellListe::Tabelle();
    d->bildCache.clear();
    if (QWidget *inArbeit = d->teile.inArbeit)
        inArbeit->show();
    DimButtons();
    if (CopyListe *liste = d->teile.liste)
        liste->viewport()->update();

    auto werkstatt = std::make_unique<gb::Werkstatt>(
        gb::Werkstatt::Art {QStringLiteral("list"), 1, 0, db->Pfad()});
    auto zusage = werkstatt->Stelle([auftrag = std::move(auftrag), lesend](gb::Datenbank *leser) {
        Nebenbau bau;
        if (!leser)
            return bau;
        try {
            // A damaged index of the list, in a read-only run, is read around, as the
            // build on this thread does it.
            bau.gebaut = ModellListe::Baue(*leser, auftrag, [lesend](const gb::DBFehler &e) {
                return lesend && Dialekt::IstSchaden(e.code());
            });
        } catch (const gb::DBFehler &e) {
            bau.fehler = e;
        }
        return bau;
    });
    d->werkstaetten[nummer] = std::move(werkstatt);
    // A window closed first drops the rows; its workshop waits for the job as it goes.
    std::move(zusage).Dann(
        this, [this, nummer](std::optional<Nebenbau> bau, const QString &fehler) {
            Schutz::Ausfuehren([&] { nimmNebenbau(nummer, bau ? &*bau : nullptr, fehler); });
        });
}

bool Hauptliste::BautNebenher() const
{
    return d->nebenher;
}

void Hauptliste::nimmNebenbau(quint64 nummer, Nebenbau *bau, const QString &fehler)
{
    // Its job has ended: the workshop and the worker's connection go with this call.
    std::unique_ptr<gb::Werkstatt> werkstatt;
    if (const auto it = d->werkstaetten.find(nummer); it != d->werkstaetten.end()) {
        werkstatt = std::move(it->second);
        d->werkstaetten.erase(it);
    }
    // A later build has taken its place.
    if (nummer != d->bauNummer || !d->nebenher)
        return;
    d->nebenher = false;
    const std::function<void(bool)> fertig = std::move(d->fertig);
    d->fertig = nullptr;
    const ModellListe::FilterWerte filter = d->letzterFilter;
    const gb::DatenbankPtr db = GlobaleDaten::OffeneDatenbank();
    // No rows read beside (the worker had no connection, its job failed), or rows of columns
    // or of a database no longer shown: they are read here.
    if (!bau || (!bau->gebaut && !bau->fehler) || !db || db != d->nebenDb.lock()
        || (bau->gebaut && bau->gebaut->tabelle.TitelNamen() != d->spalten.titelNamen)) {
        if (!bau)
            Debug::SchreibeDebug(QStringLiteral("Modelle nebenher: ") + fehler);
        const bool ok = Aktualisiere(filter);
        if (fertig)
            fertig(ok);
        return;
    }
    if (bau->fehler) {
        // The previous rows went at the start: the view shows none rather than empty ones.
        if (d->teile.liste)
            d->teile.liste->Leeren();
        if (d->teile.inArbeit)
            d->teile.inArbeit->hide();
        DimButtons();
        if (Schreibschutz::Schaden(*bau->fehler))
            Hooks::Message(Schreibschutz::ResListeUnlesbar(), bau->fehler->message());
        else
            Schutz::Fehler(*bau->fehler);
        if (fertig)
            fertig(false);
        return;
    }
    ModellListe::Uebernimm(*db, *bau->gebaut);
    auto neu = std::make_shared<ModellListe::Tabelle>(std::move(bau->gebaut->tabelle));
    // Sorted by a heading meanwhile.
    if (d->sortSpalte != d->nebenSortSpalte || d->aufsteigend != d->nebenAufsteigend)
        neu->Sortiere(d->sortSpalte, d->aufsteigend);
    zeige(neu, filter);
    if (fertig)
        fertig(true);
}

void Hauptliste::zeige(const std::shared_ptr<ModellListe::Tabelle> &neu,
                       const ModellListe::FilterWerte &filter)
{
    d->tabelle = neu;
    d->bildCache.clear();

    if (CopyListe *liste = d->teile.liste) {
        const ModellListe::Darstellung &stil = neu->Stil();
        // "System" is the platform's font: only the size changes then.
        const QString schrift
            = stil.schriftArt.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0
            ? QString()
            : stil.schriftArt;
        liste->SetzeSchrift(schrift, int(std::clamp<qint64>(stil.schriftGroesse, 0, 200)));
        if (liste->SpaltenAnzahl() != std::max(1, neu->SpaltenAnzahl()))
            liste->SetzeSpaltenAnzahl(neu->SpaltenAnzahl());
        liste->SetzeSortierSpalte(neu->SortSpalte(), neu->Aufsteigend());
        // After the row stop the list starts at its top.
        liste->SetzeQuelle(std::make_shared<TabellenQuelle>(neu), !neu->ZeilenStopp());
    }
    zeigeAnzahl(ModellListe::AnzahlAusgabe(GlobaleDaten::DB(), *neu, filter));
    if (QWidget *inArbeit = d->teile.inArbeit)
        inArbeit->hide();
    DimButtons();
}

void Hauptliste::zeigeAnzahl(const ModellListe::Anzeige &anzeige)
{
    QLabel *label = d->teile.anzahlAus;
    if (!label)
        return;
    label->setText(anzeige.text);
    QPalette p = label->palette();
    if (anzeige.farbe.isValid() && anzeige.farbe != GlobaleDaten::Schwarz) {
        p.setColor(QPalette::WindowText,
                   DialogHilfsroutinen::DunkelModus() ? GlobaleDaten::HellRot : anzeige.farbe);
    } else {
        // Black is the label's own text colour, which stays readable in dark mode.
        p.setColor(QPalette::WindowText,
                   label->parentWidget()
                       ? label->parentWidget()->palette().color(QPalette::WindowText)
                       : QPalette().color(QPalette::WindowText));
    }
    label->setPalette(p);
}

void Hauptliste::baueNeu()
{
    d->neubauGeplant = false;
    if (d->teile.aktualisiere)
        d->teile.aktualisiere();
    else
        Aktualisiere(d->letzterFilter);
}

void Hauptliste::planeNeubau()
{
    if (d->neubauGeplant)
        return;
    d->neubauGeplant = true;
    QTimer::singleShot(0, this, [this] {
        if (d->neubauGeplant)
            Schutz::Ausfuehren([this] { baueNeu(); });
    });
}

const ModellListe::Tabelle &Hauptliste::Tabelle() const
{
    return *d->tabelle;
}

QString Hauptliste::GetID(int zeile) const
{
    return d->tabelle->ID(zeile);
}

int Hauptliste::GetListAnzahl() const
{
    return d->tabelle->ZeilenAnzahl();
}

// ---- Sorting --------------------------------------------------------------------------------

int Hauptliste::SortSpalte() const
{
    return d->sortSpalte;
}

bool Hauptliste::Aufsteigend() const
{
    return d->aufsteigend;
}

void Hauptliste::SetzeSortSpalte(int spalte, bool aufsteigend)
{
    d->sortSpalte = spalte;
    d->aufsteigend = aufsteigend;
    CopyListe *liste = d->teile.liste;
    if (!liste || d->tabelle->ZeilenAnzahl() == 0)
        return;
    liste->SetzeSortierSpalte(spalte, aufsteigend);
    if (spalte >= 0) {
        liste->Sortiere();
    } else {
        // The order of the query again, shown with one reset.
        d->tabelle->Sortiere(-1, aufsteigend);
        liste->SetzeQuelle(std::make_shared<TabellenQuelle>(d->tabelle));
    }
}

bool Hauptliste::Hauptliste_HeaderPressed(int spalte)
{
    CopyListe *liste = d->teile.liste;
    if (!liste || spalte < 0 || spalte >= d->spalten.titelNamen.size())
        return true;
    const bool aufsteigend = spalte == d->sortSpalte ? !d->aufsteigend : true;
    d->sortSpalte = spalte;
    d->aufsteigend = aufsteigend;
    liste->SetzeSortierSpalte(spalte, aufsteigend);
    liste->Sortiere();
    Q_EMIT SortierungGeaendert(spalte, aufsteigend);
    return true;
}

// ---- Record actions -------------------------------------------------------------------------

void Hauptliste::DimButtons()
{
    d->aktionen->DimButtons();
}

void Hauptliste::Einfuege()
{
    d->aktionen->Einfuege(d->teile.einfuegeWerte ? d->teile.einfuegeWerte()
                                                 : ModelleAktionen::EinfuegeWerte {});
}

bool Hauptliste::Aendere()
{
    return d->aktionen->Aendere();
}

bool Hauptliste::Loesche()
{
    return d->aktionen->Loesche();
}

QString Hauptliste::KopiereModell()
{
    return d->aktionen->KopiereModell();
}

// ---- Events ---------------------------------------------------------------------------------

namespace {
bool aktiv(const QPushButton *knopf)
{
    return knopf && knopf->isEnabled();
}

// The list takes clicks and keys while Insert is on, which is while the model editor is closed;
// a read-only run has no Insert, and the list is there to find the models to look at. Rows
// still being read (baut) take none.
bool listeFrei(const QPushButton *einfuegen, bool baut)
{
    if (baut)
        return false;
    return Schreibschutz::Aktiv() ? !ModelleAktionen::EditorOffen() : aktiv(einfuegen);
}
} // namespace

void Hauptliste::Hauptliste_Change()
{
    DimButtons();
}

bool Hauptliste::Hauptliste_CellClick(int, int, int, int)
{
    return ModellListe::KlickVerbraucht(listeFrei(d->teile.einfuegen, d->nebenher));
}

void Hauptliste::Hauptliste_DoubleClick()
{
    // Read-only, the model opens to be looked at.
    const bool oeffnet = Schreibschutz::Aktiv()
        ? listeFrei(d->teile.einfuegen, d->nebenher) && d->adapter->AusgewaehltAnzahl() == 1
        : aktiv(d->teile.aendern);
    if (ModellListe::DoppelklickAendert(oeffnet))
        Aendere();
}

bool Hauptliste::Hauptliste_KeyDown(const QString &taste)
{
    if (taste.size() != 1)
        return false;
    int qtKey = 0;
    switch (taste.at(0).unicode()) {
    case Eingabe::Rechts:
        qtKey = Qt::Key_Right;
        break;
    case Eingabe::Hoch:
        qtKey = Qt::Key_Up;
        break;
    case Eingabe::Runter:
        qtKey = Qt::Key_Down;
        break;
    default:
        break;
    }
    const ModellListe::TastenFolge f
        = ModellListe::Taste(*d->tabelle, qtKey, taste, listeFrei(d->teile.einfuegen, d->nebenher));
    if (f.sprungZeile >= 0) {
        if (CopyListe *liste = d->teile.liste) {
            liste->SetzeScrollPosition(f.sprungZeile);
            liste->viewport()->update();
        }
    }
    return f.verbraucht;
}

bool Hauptliste::Hauptliste_MouseDown(int, int)
{
    CopyListe *liste = d->teile.liste;
    if (!liste || !liste->isEnabled() || d->nebenher)
        return false;
    const HauptlisteTeile &t = d->teile;
    const qint64 code = CMRoutinen::CMListe(aktiv(t.einfuegen), aktiv(t.aendern), aktiv(t.loeschen),
                                            aktiv(t.kopieren));
    switch (ModellListe::KontextAktion(int(code))) {
    case ModellListe::Aktion::Einfuegen:
        Einfuege();
        break;
    case ModellListe::Aktion::Aendern:
        Aendere();
        break;
    case ModellListe::Aktion::Loeschen:
        Loesche();
        break;
    case ModellListe::Aktion::Kopieren:
        KopiereModell();
        break;
    case ModellListe::Aktion::Keine:
        break;
    }
    return false;
}

bool Hauptliste::Hauptliste_CellBackgroundPaint(QPainter &g, int zeile, int, const QRect &r)
{
    const std::optional<QColor> farbe
        = ModellListe::ZeilenHintergrund(*d->tabelle, zeile, DialogHilfsroutinen::DunkelModus());
    if (farbe && farbe->isValid())
        g.fillRect(r, *farbe);
    return false;
}

bool Hauptliste::Hauptliste_CellTextPaint(QPainter &g, int zeile, int spalte, const QRect &r)
{
    const QImage bild = d->tabelle->Bild(zeile, spalte);
    if (bild.isNull())
        return false;
    const QSize groesse = ModellListe::BildZeichenGroesse(bild.size(), r.size());
    if (groesse.isEmpty())
        return false;
    const QString schluessel = QStringLiteral("%1/%2x%3")
                                   .arg(bild.cacheKey())
                                   .arg(groesse.width())
                                   .arg(groesse.height());
    auto it = d->bildCache.constFind(schluessel);
    if (it == d->bildCache.cend())
        it = d->bildCache.insert(schluessel,
                                 QPixmap::fromImage(bild.scaled(groesse, Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation)));
    g.drawPixmap(ModellListe::BildRand, ModellListe::BildRand, it.value());
    return false;
}
