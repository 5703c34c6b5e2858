/*
 * Runs the history, function, life cycle and train lists of the model editor with one set of code,
 * driven by the table Listen. VerbindeListen ties events and buttons to the operations, erstelle
 * fills a list from the database, and oeffne, LoescheAuswahl and KopiereMehrere do the editing. A
 * record's id travels as an extra cell behind the visible columns, which is how a selected row
 * finds its record again. Changes go to the database first, then the lists are refreshed and
 * DimButtons sets which buttons can be used. A final part takes over the functions of another
 * model.
 */
#include "gui/editor/ModellBearbeiten.h"

#include "core/dbbase/DBStoerung.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/modeleditor/UnterListen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "gui/base/Schutz.h"
#include "gui/base/Spaeter.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/PopMenues.h"

#include <QPointer>

using UnterFenster::Art;

namespace {

// The four lists, in the order of their pages.
enum Liste { Hist, Funk, Leben, Zug };

// Describes one list by pointers to members: the getters of its controls on the form and the
// UnterListen methods that read, copy and delete its records. They are applied as
// (this->*a.liste)() to whichever window is at work, so one constant table serves several windows.
struct ListenArt
{
    // Ties the row to its kind of editor window; ListeVon searches by this value.
    Art art;
    CopyListe *(ModellBearbeitenForm::*liste)() const;
    QPushButton *(ModellBearbeitenForm::*einfuegen)() const;
    QPushButton *(ModellBearbeitenForm::*aendern)() const;
    QPushButton *(ModellBearbeitenForm::*loeschen)() const;
    QPushButton *(ModellBearbeitenForm::*kopieren)() const;
    QProgressBar *(ModellBearbeitenForm::*rad)() const;
    int spalten;
    std::initializer_list<int> datumsSpalten;
    std::vector<UnterListen::Zeile> (UnterListen::*zeilen)(const QString &);
    QString (UnterListen::*kopiere)(const QString &, const QString &);
    void (UnterListen::*loesche)(const QStringList &);
    const char *spur;
    bool andereFenster; // a copy refreshes the other windows too
    int sortVorgabe; // the sort column while none is chosen
};

using F = ModellBearbeitenForm;
// Rows are picked by index, so their order must equal that of the enum Liste and of Ops. A swapped
// row would let a button of one list work on the records of another. The number after the controls
// counts the visible cells and is at the same time the index of the id: 7 for Leben means cells 0
// to 6 are shown and cell 7 holds the id.
const ListenArt Listen[] = {
    {Art::Historie,
     &F::HistListe,
     &F::HistEinfuegen,
     &F::HistAendern,
     &F::HistLoeschen,
     &F::HistKopieren,
     &F::HistInArbeit,
     4,
     {1},
     &UnterListen::HistorieZeilen,
     &UnterListen::KopiereHistorie,
     &UnterListen::LoescheHistorien,
     "ModelleHist",
     true,
     -1},
    {Art::Funktion,
     &F::FunkListe,
     &F::FunkEinfuegen,
     &F::FunkAendern,
     &F::FunkLoeschen,
     &F::FunkKopieren,
     &F::FunkInArbeit,
     4,
     {},
     &UnterListen::FunktionZeilen,
     &UnterListen::KopiereFunktion,
     &UnterListen::LoescheFunktionen,
     "ModelleFunktion",
     true,
     -1},
    {Art::Leben,
     &F::LebenListe,
     &F::LebenEinfuegen,
     &F::LebenAendern,
     &F::LebenLoeschen,
     &F::LebenKopieren,
     &F::LebenInArbeit,
     7,
     {1, 2},
     &UnterListen::LebenZeilen,
     &UnterListen::KopiereLeben,
     &UnterListen::LoescheLeben,
     "ModelleLeben",
     false,
     1},
    {Art::Zug,
     &F::ZugListe,
     &F::ZugEinfuegen,
     &F::ZugAendern,
     &F::ZugLoeschen,
     &F::ZugKopieren,
     &F::ZugInArbeit,
     4,
     {},
     &UnterListen::ZugZeilen,
     &UnterListen::KopiereZug,
     &UnterListen::LoescheZuege,
     "ModelleZug",
     true,
     -1},
};

// Insert, change, delete and duplicate of each list, in the order of Listen.
using Op = void (ModellBearbeiten::*)();
// qOverload<>() picks the copy method without arguments, since a second one of the same name takes
// an id and the bare name would be ambiguous.
const Op Ops[4][4]
    = {{&ModellBearbeiten::EinfuegeHistorie, &ModellBearbeiten::AendereHistorie,
        &ModellBearbeiten::LoescheHistorie, qOverload<>(&ModellBearbeiten::KopiereHistorie)},
       {&ModellBearbeiten::EinfuegeFunktion, &ModellBearbeiten::AendereFunktion,
        &ModellBearbeiten::LoescheFunktion, qOverload<>(&ModellBearbeiten::KopiereFunktion)},
       {&ModellBearbeiten::EinfuegeLeben, &ModellBearbeiten::AendereLeben,
        &ModellBearbeiten::LoescheLeben, qOverload<>(&ModellBearbeiten::KopiereLeben)},
       {&ModellBearbeiten::EinfuegeZug, &ModellBearbeiten::AendereZug,
        &ModellBearbeiten::LoescheZug, qOverload<>(&ModellBearbeiten::KopiereZug)}};
// Columns of Ops. The button array in VerbindeListen and the context menu codes follow the same
// order.
enum { OpEinfuegen, OpAendern, OpLoeschen, OpKopieren };

// Gives -1 for a kind that is not one of the four lists; callers must check this before indexing
// Listen.
int ListeVon(Art art)
{
    for (int i = 0; i < 4; ++i)
        if (Listen[i].art == art)
            return i;
    return -1;
}

// One chooser shared by the whole program rather than one per window, empty until
// SetzeFunktionenListe stores it. The reference lets the same function serve for reading and for
// setting.
std::function<QString(const QString &)> &funktionenListe()
{
    static std::function<QString(const QString &)> fn;
    return fn;
}

// Used when deleting or copying fails. Failed reads go to the debug log instead.
void meldeFehler(const gb::DBFehler &f)
{
    DBStoerung::Melde(ModellBearbeiten::ResSpeichernFehler(), f);
}

} // namespace

// ---- Binding ---------------------------------------------------------------------------------

void ModellBearbeiten::VerbindeListen()
{
    // Lambdas take the index i by value, as they run long after the loop has ended.
    for (int i = 0; i < 4; ++i) {
        const ListenArt &a = Listen[i];
        CopyListe *l = (this->*a.liste)();
        l->SetzeWechselFarbe(true);
        l->Change = [this] { DimButtons(); };
        // Double click follows the state of the change button, so it does nothing with several
        // rows selected, with an editor of this list open or when read-only.
        l->DoubleClick = [this, i] {
            if ((this->*Listen[i].aendern)()->isEnabled())
                (this->*Ops[i][OpAendern])();
        };
        l->KeyDown = [this, i, l](const QString &taste) {
            const ListenArt &a = Listen[i];
            // A key arrives as text; anything but a single character becomes 0.
            const ushort code = taste.size() == 1 ? taste.at(0).unicode() : 0;
            // While inserting is disabled, these keys are used up here and reach neither the
            // paging nor the search below.
            if (!(this->*a.einfuegen)()->isEnabled()
                && (code == Eingabe::Rechts || code == Eingabe::Hoch || code == Eingabe::Runter))
                return true;
            // These keys page through the dialog instead of moving within the list, so they are
            // taken out before ListSprung sees them.
            if (code == Eingabe::Rueckschritt || code == Eingabe::BildHoch
                || code == Eingabe::BildRunter)
                return DialogBlaettern(taste);
            return DialogHilfsroutinen::ListSprung(taste, l);
        };
        l->MouseDown = [this, i, l](int, int) {
            const ListenArt &a = Listen[i];
            if (!l->isEnabled() || !Eingabe::KontextKlick())
                return false;
            const qint64 code = CMRoutinen::CMListe(
                (this->*a.einfuegen)()->isEnabled(), (this->*a.aendern)()->isEnabled(),
                (this->*a.loeschen)()->isEnabled(), (this->*a.kopieren)()->isEnabled());
            // Menu codes 201 to 204 map to the columns of Ops: 203 - 201 = 2 is delete. Other
            // codes, such as for a menu closed without a choice, run nothing.
            if (code >= 201 && code <= 204)
                (this->*Ops[i][code - 201])();
            return false;
        };
        if (a.datumsSpalten.size() > 0) {
            const QList<int> spalten(a.datumsSpalten);
            l->CompareRows = [spalten](const ListBoxZeile &z, int spalte, ListBoxSchluessel &k) {
                if (!spalten.contains(spalte))
                    return false;
                // Dates sort by their value in seconds, not by their written form. For other
                // columns the function returned false above and supplies no key.
                k.zahl = true;
                k.wert = ZeitUtils::Date2Seconds(z.Zelle(spalte));
                return true;
            };
        }
        // Same order as the columns of Ops, because k indexes both.
        QPushButton *knoepfe[] = {(this->*a.einfuegen)(), (this->*a.aendern)(),
                                  (this->*a.loeschen)(), (this->*a.kopieren)()};
        for (int k = 0; k < 4; ++k) {
            const Op op = Ops[i][k];
            connect(knoepfe[k], &QAbstractButton::clicked, this,
                    [this, op] { Schutz::Ausfuehren([this, op] { (this->*op)(); }); });
        }
        // A paste copies its records under this model, with one refresh for all.
        QPointer<ModellBearbeiten> ich(this);
        // The handler is filed under the list's name outside this window and may be called after
        // the window is gone. The QPointer is then null and nothing is copied.
        CopyListe::SetzeMehrfachKopierer(l->ListenName, [ich, i](const QStringList &ids) {
            if (ich)
                ich->KopiereMehrere(Listen[i].art, ids);
        });
    }
    if (BevelButton *b = FunkImportListe())
        b->Action = [this] { FunkImportListe_Action(); };
}

// ---- Building --------------------------------------------------------------------------------

namespace {

// Rebuilds one list from the database while its wheel is shown. The sort column is fetched before
// filling and set again afterwards, so a refresh keeps the user's choice. Without a chosen column
// the default of the row applies: 1, the From date, for Leben and -1 for the others.
void erstelle(ModellBearbeiten &e, int i)
{
    const ListenArt &a = Listen[i];
    CopyListe *l = (e.*a.liste)();
    QProgressBar *rad = (e.*a.rad)();
    Debug::SchreibeDebug(QLatin1String(a.spur));
    rad->show();
    int sortSpalte = l->SortierSpalte();
    if (sortSpalte < 0)
        sortSpalte = a.sortVorgabe;
    std::vector<UnterListen::Zeile> zeilen;
    // A model without an id has no records to read; the list is then still filled, with no rows,
    // so that nothing of an earlier model stays visible.
    if (e.Daten().HatDB() && !e.ModellID.isEmpty()) {
        try {
            zeilen = (UnterListen(e.Daten().DB()).*a.zeilen)(e.ModellID);
        } catch (const gb::DBFehler &f) {
            // After a failed read the list ends up empty, and the reason is found in the debug
            // log.
            Debug::SchreibeDebug(f.message());
        }
    }
    if (Voreinstellungen *vor = e.Daten().Vorein())
        l->SetzeSchrift(vor->GetSchriftArtBildschirm(), int(vor->GetSchriftGroesseBildschirm()));
    std::vector<ListBoxZeile> rows;
    rows.reserve(zeilen.size());
    for (UnterListen::Zeile &z : zeilen) {
        QStringList zellen = std::move(z.zellen);
        // The id goes behind the visible cells. It lands at index a.spalten, where listenID looks
        // for it, provided the query delivers exactly that many cells.
        zellen << z.id;
        rows.emplace_back(std::move(zellen));
    }
    l->Fuelle(std::move(rows));
    Debug::SchreibeDebug(QLatin1String(a.spur) + QStringLiteral(" Ende"));
    l->SetzeSortierSpalte(sortSpalte, l->Aufsteigend());
    l->Sortiere();
    rad->hide();
    // Needed because the selection the buttons were set for belonged to the old rows.
    e.DimButtons();
}

} // namespace

void ModellBearbeiten::ErstelleHistListe()
{
    erstelle(*this, Hist);
}
void ModellBearbeiten::ErstelleFunkListe()
{
    erstelle(*this, Funk);
}
void ModellBearbeiten::ErstelleLebenListe()
{
    erstelle(*this, Leben);
}
void ModellBearbeiten::ErstelleZugListe()
{
    erstelle(*this, Zug);
}

void ModellBearbeiten::ErstelleListen()
{
    ErstelleHistListe();
    ErstelleFunkListe();
    ErstelleLebenListe();
    ErstelleZugListe();
    Dokus.ErstelleListe();
}

// ---- For the editors -------------------------------------------------------------------------

namespace {

// Reads the hidden id of a row. An index outside the list, such as -1 for no selection, gives an
// empty string instead of a cell access.
QString listenID(const ModellBearbeiten &e, int i, int zeile)
{
    const CopyListe *l = (e.*Listen[i].liste)();
    return zeile >= 0 && zeile < l->ZeilenAnzahl() ? l->Zelle(zeile, Listen[i].spalten) : QString();
}

} // namespace

QString ModellBearbeiten::GetHistID(int zeile) const
{
    return listenID(*this, Hist, zeile);
}
QString ModellBearbeiten::GetFunkID(int zeile) const
{
    return listenID(*this, Funk, zeile);
}
QString ModellBearbeiten::GetLebenID(int zeile) const
{
    return listenID(*this, Leben, zeile);
}
QString ModellBearbeiten::GetZugID(int zeile) const
{
    return listenID(*this, Zug, zeile);
}

// Bundles what an editor window needs from its parent. The callbacks hold a QPointer and test it,
// so they can still be called once this window has been destroyed.
UnterFenster::Oeffner ModellBearbeiten::Oeffner(Art art)
{
    const int i = ListeVon(art);
    QPointer<ModellBearbeiten> ich(this);
    const QString modell = ModellID;
    UnterFenster::Oeffner o;
    o.elternID = modell;
    // False once the window is gone, is closing or has moved on to another model. The id is copied
    // at opening time for this comparison.
    o.offen = [ich, modell] { return ich && !ich->m_schliesst && ich->ModellID == modell; };
    o.aktualisiere = [ich] {
        if (ich)
            ich->Aktualisiere();
    };
    // For a kind outside the four lists, anzahl and id stay unset.
    if (i >= 0) {
        o.anzahl = [ich, i] { return ich ? (ich->*Listen[i].liste)()->ZeilenAnzahl() : 0; };
        o.id = [ich, i](int zeile) { return ich ? listenID(*ich, i, zeile) : QString(); };
    }
    return o;
}

// ---- Opening the editors ---------------------------------------------------------------------

namespace {

// Opens the editor for a new record or for the selected row. The check for a missing selection
// comes before the buttons are disabled, otherwise they would stay disabled with no editor open.
void oeffne(ModellBearbeiten &e, int i, bool neu)
{
    const ListenArt &a = Listen[i];
    CopyListe *l = (e.*a.liste)();
    const int zeile = l->AuswahlIndex();
    if (!neu && zeile < 0)
        return;
    (e.*a.einfuegen)()->setEnabled(false);
    (e.*a.aendern)()->setEnabled(false);
    const bool offen = neu
        ? UnterFenster::Einfuegen(a.art, e.Oeffner(a.art))
        : UnterFenster::Aendern(a.art, e.Oeffner(a.art), listenID(e, i, zeile), zeile);
    if (zeile >= 0)
        l->SetzeAusgewaehlt(zeile, false);
    // No editor came up, so DimButtons has to undo the disabling done above.
    if (!offen) {
        Spaeter::NichtVerfuegbar();
        e.DimButtons();
    }
}

} // namespace

void ModellBearbeiten::EinfuegeHistorie()
{
    oeffne(*this, Hist, true);
}
void ModellBearbeiten::AendereHistorie()
{
    oeffne(*this, Hist, false);
}
void ModellBearbeiten::EinfuegeFunktion()
{
    oeffne(*this, Funk, true);
}
void ModellBearbeiten::AendereFunktion()
{
    oeffne(*this, Funk, false);
}
void ModellBearbeiten::EinfuegeLeben()
{
    oeffne(*this, Leben, true);
}
void ModellBearbeiten::AendereLeben()
{
    oeffne(*this, Leben, false);
}
void ModellBearbeiten::EinfuegeZug()
{
    oeffne(*this, Zug, true);
}
void ModellBearbeiten::AendereZug()
{
    oeffne(*this, Zug, false);
}

// ---- Deleting and copying --------------------------------------------------------------------

void ModellBearbeiten::LoescheAuswahl(CopyListe *liste,
                                      void (UnterListen::*loesche)(const QStringList &))
{
    if (!DialogHilfsroutinen::HazardLoeschen())
        return;
    // The number of visible columns equals the index of the hidden id: with 4 columns the id is
    // cell 4.
    const int idSpalte = liste->SpaltenAnzahl();
    QStringList ids;
    // The ids are gathered before anything is deleted and passed on in one call, from the last
    // selected row to the first.
    for (int z = liste->ZeilenAnzahl() - 1; z >= 0; --z)
        if (liste->Ausgewaehlt(z))
            ids << liste->Zelle(z, idSpalte);
    try {
        (UnterListen(m_daten.DB()).*loesche)(ids);
    } catch (const gb::DBFehler &f) {
        meldeFehler(f);
    }
    // Runs after a failure too, so the lists show what the database really holds.
    Aktualisiere();
}

void ModellBearbeiten::LoescheHistorie()
{
    LoescheAuswahl(HistListe(), Listen[Hist].loesche);
}
void ModellBearbeiten::LoescheFunktion()
{
    LoescheAuswahl(FunkListe(), Listen[Funk].loesche);
}
void ModellBearbeiten::LoescheLeben()
{
    LoescheAuswahl(LebenListe(), Listen[Leben].loesche);
}
void ModellBearbeiten::LoescheZug()
{
    LoescheAuswahl(ZugListe(), Listen[Zug].loesche);
}

// Copies the records one by one under the current model and stops at the first database error. If
// the second of three fails, the first copy remains, the third is not tried, and the refresh still
// follows. Other windows are refreshed if at least one copy gave a new id and the list's row asks
// for it, which Leben does not.
void ModellBearbeiten::KopiereMehrere(Art art, const QStringList &ids)
{
    const int i = ListeVon(art);
    if (i < 0 || ids.isEmpty())
        return;
    bool kopiert = false;
    for (const QString &id : ids) {
        try {
            if (!(UnterListen(m_daten.DB()).*Listen[i].kopiere)(id, ModellID).isEmpty())
                kopiert = true;
        } catch (const gb::DBFehler &f) {
            meldeFehler(f);
            break;
        }
    }
    Aktualisiere();
    if (kopiert && Listen[i].andereFenster)
        DialogHilfsroutinen::AktualisiereFenster();
}

void ModellBearbeiten::KopiereHistorie(const QString &id)
{
    KopiereMehrere(Art::Historie, {id});
}
void ModellBearbeiten::KopiereFunktion(const QString &id)
{
    KopiereMehrere(Art::Funktion, {id});
}
void ModellBearbeiten::KopiereLeben(const QString &id)
{
    KopiereMehrere(Art::Leben, {id});
}
void ModellBearbeiten::KopiereZug(const QString &id)
{
    KopiereMehrere(Art::Zug, {id});
}

// The form used by button and menu: it turns the selected row into its id and passes it to the
// overload above.
void ModellBearbeiten::KopiereHistorie()
{
    KopiereHistorie(GetHistID(HistListe()->AuswahlIndex()));
}
void ModellBearbeiten::KopiereFunktion()
{
    KopiereFunktion(GetFunkID(FunkListe()->AuswahlIndex()));
}
void ModellBearbeiten::KopiereLeben()
{
    KopiereLeben(GetLebenID(LebenListe()->AuswahlIndex()));
}
void ModellBearbeiten::KopiereZug()
{
    KopiereZug(GetZugID(ZugListe()->AuswahlIndex()));
}

// ---- Button enabling and closing the editors ------------------------------------------------

void ModellBearbeiten::DimButtons()
{
    // Sets the buttons from the selection first, then overrides them if an editor of that list is
    // open or the program is read-only. With 0 rows selected only insert remains, with 1 all four,
    // with 3 insert and delete.
    for (const ListenArt &a : Listen) {
        const int n = (this->*a.liste)()->AuswahlAnzahl();
        QPushButton *einfuegen = (this->*a.einfuegen)();
        QPushButton *aendern = (this->*a.aendern)();
        QPushButton *loeschen = (this->*a.loeschen)();
        QPushButton *kopieren = (this->*a.kopieren)();
        aendern->setEnabled(n == 1);
        loeschen->setEnabled(n >= 1);
        kopieren->setEnabled(n == 1);
        // Read-only, the entries are looked at in the lists: nothing can be added or changed.
        if (UnterFenster::IstOffen(a.art) || Schreibschutz::Aktiv()) {
            aendern->setEnabled(false);
            einfuegen->setEnabled(false);
            loeschen->setEnabled(false);
            kopieren->setEnabled(false);
        } else {
            // Insert does not depend on the selection, but oeffne disabled it, so it must be
            // switched on again here.
            einfuegen->setEnabled(true);
        }
    }
    const int doku = DokuListe()->AuswahlAnzahl();
    DokuLoeschen()->setEnabled(doku >= 1);
    DokuOeffnen()->setEnabled(doku == 1);
    DimQrKnopf();
}

void ModellBearbeiten::SchliesseUnterfenster()
{
    UnterFenster::SchliesseAlle();
}

bool ModellBearbeiten::UnterfensterFreigeben()
{
    return UnterFenster::FreigebenAlle();
}

// ---- Taking over the functions of another model ----------------------------------------------

void ModellBearbeiten::SetzeFunktionenListe(std::function<QString(const QString &)> waehle)
{
    funktionenListe() = std::move(waehle);
}

void ModellBearbeiten::FunkImportListe_Action()
{
    // Without a stored chooser the call would throw std::bad_function_call, hence the test first.
    if (!funktionenListe()) {
        Spaeter::NichtVerfuegbar();
        return;
    }
    const QString quelle = funktionenListe()(ModellID);
    // An empty id means no model was chosen; functions and digital settings stay as they are.
    if (quelle.isEmpty())
        return;
    try {
        UnterListen(m_daten.DB()).KopiereFunktionen(quelle, ModellID);
    } catch (const gb::DBFehler &f) {
        meldeFehler(f);
    }
    // Decoder and the related menus are preset from the source model. The list comes last, as it
    // reads back what the copy wrote.
    SetzeFunkDaten(quelle);
    ErstelleFunkListe();
}

void ModellBearbeiten::SetzeFunkDaten(const QString &modellID)
{
    std::optional<std::array<QString, 4>> daten;
    try {
        daten = UnterListen(m_daten.DB()).FunkDaten(modellID);
    } catch (const gb::DBFehler &f) {
        Debug::SchreibeDebug(f.message());
    }
    // Covers a failed read as well as a model without data: the four menus keep their values.
    if (!daten)
        return;
    // The array positions are fixed by FunkDaten: 0 decoder, 1 interface, 2 Anschluss, 3 protocol.
    // The values go into the form's menus here and are not written to the database by this method.
    PopMenues::SetzeVorgabe(Decoder(), (*daten)[0]);
    PopMenues::SetzeVorgabe(DigitalSchnittstelle(), (*daten)[1]);
    PopMenues::SetzeVorgabe(Anschluss(), (*daten)[2]);
    PopMenues::SetzeVorgabe(Protokoll(), (*daten)[3]);
}
