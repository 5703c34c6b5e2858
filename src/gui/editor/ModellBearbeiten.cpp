/*
 * Runs the editor window for one model: a new one set up by SetzeEinfuegen, or a stored one set up
 * by SetzeAendern and stepped through along the main list. LeseWerte and SchreibeWerte carry the
 * values between the form and ModellSatz. Input sets dirty flags and a validity entry for each
 * checked field; these decide whether OK and the step buttons are enabled and what a save is told.
 * DBEinfuegen stores a new model, DBAenderung a changed one, compared with the state kept in
 * m_basis at loading. Closing runs through closeEvent, which may ask first, and Event_Close, which
 * stores the window settings and lets go of entries made for a model that was never saved.
 */
#include "gui/editor/ModellBearbeiten.h"

#include "core/dbadmin/Ausweichkopie.h"
#include "core/dbbase/DBStoerung.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/exchange/ExportXML.h"
#include "core/modeleditor/BildSlots.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/rescue/SchreibschutzLuecken.h"
#include "core/util/Rtf.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Menue.h"
#include "gui/base/Schutz.h"
#include "gui/fields/SchrittListe.h"
#include "gui/output/SteckbriefDrucken.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/PopMenues.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>

using Art = ModellSatz::Art;
using Bereich = ModellSatz::Bereich;
using Feld = ModellSatz::Feld;

namespace {

// The one open editor. A QPointer turns null by itself when the window is deleted, but the closing
// code clears it earlier: WA_DeleteOnClose deletes later, and a request in between must get a
// fresh window, not the closing one.
QPointer<ModellBearbeiten> instanz;

ModellBearbeiten::Liste &liste()
{
    // Made at the first call, so SetzeListe does not depend on the order in which static objects
    // are set up.
    static ModellBearbeiten::Liste l;
    return l;
}

int listenAnzahl()
{
    // With no callback set the main list counts as empty, which keeps both step buttons disabled.
    return liste().anzahl ? liste().anzahl() : 0;
}

QString listenID(int zeile)
{
    return liste().id ? liste().id(zeile) : QString();
}

// The main list as the editor steps through it; a refresh of the windows reads it again.
class HauptListe final : public SchrittListe
{
public:
    int Anzahl() const override { return listenAnzahl(); }
    QString ID(int zeile) const override { return listenID(zeile); }
    void Aktualisiere() const override { DialogHilfsroutinen::AktualisiereFenster(); }
};

// The keys under which window and list settings are stored, one for each mode, so that adding and
// changing a model keep separate sizes, column widths and sort orders.
const QString KeyEinfuegen = QStringLiteral("ModelleEinfuegen");
const QString KeyAendern = QStringLiteral("ModelleAendern");

// The five lists whose settings are kept per mode, in the order of their window values.
constexpr int ListenAnzahl = 5;

} // namespace

ModellBearbeiten::ModellBearbeiten(QWidget *parent)
    : ModellBearbeitenForm(parent)
{
    // Closing ends the editor; the next use makes a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    // Set before the handlers are connected and Event_Open runs, so Offen() finds this window from
    // then on.
    instanz = this;
    // Each check gets an entry in m_ok, but only those marked as Formel get a place for a typed
    // formula. Both maps share the key made of element and index.
    for (const ModellSatz::Pruefung &p : ModellSatz::Pruefungen()) {
        const QString key = ModellSatz::Schluessel(p.element, p.index);
        m_ok[key] = false;
        if (p.markierung == ModellSatz::Markierung::Formel)
            m_formeln[key] = QString();
    }
    VerbindeHandler();
    Event_Open();
}

ModellBearbeiten::~ModellBearbeiten()
{
    // A newer editor may have been opened between the closing and the deletion of this one; its
    // entry must stay.
    if (instanz == this)
        instanz.clear();
}

ModellBearbeiten *ModellBearbeiten::Offen()
{
    // Null when no editor is open. Unlike Fenster::ModellBearbeiten() this makes none.
    return instanz.data();
}

void ModellBearbeiten::SetzeListe(Liste l)
{
    // Replaces both callbacks, row count and ID of a row, for the editor as a whole and not for
    // one window.
    liste() = std::move(l);
}

// ---- Values ----------------------------------------------------------------------------------

ModellSatz::Werte ModellBearbeiten::LeseWerte() const
{
    // Goes through the field table and reads each control by its kind: checkboxes as booleans,
    // popups by their row tag, the rest as text. A missing checkbox reads as false, a missing text
    // field as empty text.
    ModellSatz::Werte w;
    for (const Feld &f : ModellSatz::Felder()) {
        // Index 0 in the table stands for a control that is not part of an array; Control() is
        // asked for it with -1. SchreibeWerte uses the same rule.
        QWidget *c = Control(f.element, f.index > 0 ? f.index : -1);
        if (f.art == Art::Schalter) {
            auto *b = qobject_cast<QCheckBox *>(c);
            w.schalter.insert(f.spalte, b && b->isChecked());
        } else if (f.art == Art::Vorgabe || f.art == Art::Kategorie) {
            w.texte.insert(f.spalte, PopMenues::RowTag2Index(qobject_cast<PopupMenu *>(c)));
        } else {
            auto *t = qobject_cast<QLineEdit *>(c);
            w.texte.insert(f.spalte, t ? t->text() : QString());
        }
    }
    // The note is kept twice, as plain text and as RTF, and both are taken from the same document
    // so that they agree.
    w.notizPlain = NotizFeld()->toPlainText();
    w.notizStyled = Rtf::Schreibe(*NotizFeld()->document());
    return w;
}

void ModellBearbeiten::SchreibeWerte(const ModellSatz::Werte &w)
{
    // The columns count from 1, the array from 0: Kategorie1 goes to nummern[0], Kategorie5 to
    // nummern[4].
    std::array<QString, 5> nummern;
    for (int n = 1; n <= 5; ++n)
        nummern[size_t(n - 1)] = w.Text(QStringLiteral("Kategorie%1").arg(n));
    SetzeKategorie(nummern);
    for (const Feld &f : ModellSatz::Felder()) {
        QWidget *c = Control(f.element, f.index > 0 ? f.index : -1);
        switch (f.art) {
        // Already set above: SetzeKategorie takes the five numbers in one call, so the loop must
        // pass over them.
        case Art::Kategorie:
            break;
        case Art::Vorgabe:
            if (auto *p = qobject_cast<PopupMenu *>(c))
                PopMenues::SetzeVorgabe(p, w.Text(f.spalte));
            break;
        case Art::Schalter:
            if (auto *b = qobject_cast<QCheckBox *>(c))
                b->setChecked(w.Schalter(f.spalte));
            break;
        default:
            if (auto *t = qobject_cast<QLineEdit *>(c))
                t->setText(w.Text(f.spalte));
            break;
        }
    }
    StringUtils::SetzeStyledText(w.notizPlain, w.notizStyled, *NotizFeld()->document());
}

// ---- Opening and the mode set-ups ------------------------------------------------------------

void ModellBearbeiten::Event_Open()
{
    // The part of the set-up that both modes share. It runs from the constructor, before the mode,
    // the model ID and the values are known.
    DialogHilfsroutinen::DialogPrepare(this, OK(), Abbrechen());
    // The checks start as passed, so the DimOK() at the end marks no field red before anything was
    // entered. OK_Action tests the real contents again before it saves.
    for (auto &[key, ok] : m_ok)
        ok = true;
    for (auto &[key, formel] : m_formeln)
        formel.clear();
    Bilder.Leere();
    // An empty ID tells Event_Close that no model was set up and no entries have to be looked
    // after.
    ModellID.clear();
    HistListe()->SetzeName(QStringLiteral("HistListe"));
    FunkListe()->SetzeName(QStringLiteral("FunkListe"));
    LebenListe()->SetzeName(QStringLiteral("LebenListe"));
    ZugListe()->SetzeName(QStringLiteral("ZugListe"));
    VerbindeListen();
    Bilder.Verbinde();
    Web.Verbinde();
    Dokus.Verbinde();
    OeffneFelder();
    DimOK();
}

// Sets the form up for a new model. The numbers are rows of the main window's filters, so that a
// new model starts with what the user is looking at. No step buttons: a model that is not stored
// has no place in the main list.
void ModellBearbeiten::SetzeEinfuegen(const QString &baureihe, int haendler, int gesellschaft,
                                      int epoche, int hersteller, int ort, int bewertung,
                                      int kategorie1, int protokoll, int kategorie2, int kategorie3,
                                      int kategorie4, int kategorie5)
{
    RueckButton()->hide();
    VorButton()->hide();
    m_key = KeyEinfuegen;
    FensterRoutinen::LadeFensterInfo(this, m_key);
    LadeListenWerte(m_key);
    // Sub-records made before the first save refer to this ID.
    ModellID = Hilfsroutinen::GetUniqueID(m_daten.DB());
    ErstelleListen();
    const Hilfsroutinen::NaechsteNummern nummern = Hilfsroutinen::GetNaechsteNummern(m_daten.DB());
    SerienNr()->setText(nummern.serie);
    SammlungsNr()->setText(nummern.sammlung);
    // The main window's filter rows, one up for the categories (no empty entry here).
    const int kategorien[] = {kategorie1, kategorie2, kategorie3, kategorie4, kategorie5};
    // Filter row 3 becomes popup row 2; filter row 0 is passed on as -1.
    for (int n = 1; n <= 5; ++n)
        SetzePopup(kategorien[n - 1] - 1, Kategorie(n));
    Baureihe()->setText(baureihe);
    const std::pair<PopupMenu *, int> popups[]
        = {{Haendler(), haendler},  {Gesellschaft(), gesellschaft}, {Protokoll(), protokoll},
           {Epoche(), epoche},      {Hersteller(), hersteller},     {Ort(), ort},
           {Bewertung(), bewertung}};
    for (const auto &[p, zeile] : popups)
        SetzePopup(zeile, p);
    DimInfo();
    DimQrKnopf();
    // Last, because SetzeDirty ignores calls while this is false: the presets above are not the
    // user's changes.
    EingabeTesten = true;
}

// Shows the stored model with this ID; position is its row in the main list, from which steps are
// counted. On false the model is gone and the window is already closing, so the caller must not go
// on using it.
bool ModellBearbeiten::SetzeAendern(const QString &id, int position)
{
    setWindowTitle(Schreibschutz::Aktiv() ? ResAnsehenTitel() : ResAendernTitel());
    m_key = KeyAendern;
    FensterRoutinen::LadeFensterInfo(this, m_key);
    ListIndex = position;
    RueckButton()->show();
    VorButton()->show();
    LadeListenWerte(m_key);
    // Must be set before WerteEintragen: the DimOK() in there updates the step buttons only in
    // this mode, and Key() picks the settings key by it.
    Aendern = true;
    OK()->setText(Resourcen::ResAendern());
    // Read-only, the model is there to be looked at: nothing saves it.
    OK()->setEnabled(!Schreibschutz::Aktiv());
    if (!WerteEintragen(id)) {
        // An empty form would take input that no save could store.
        Hooks::Message(ResModellWeg());
        VerwirfUnfertig();
        DialogHilfsroutinen::AktualisiereFenster();
        return false;
    }
    DimVorZurueck();
    return true;
}

void ModellBearbeiten::VerwirfUnfertig()
{
    // Lets FrageVorSchliessen pass without asking: there is nothing of the user's to lose here.
    m_schliesst = true;
    if (!m_key.isEmpty()) {
        Schutz::Versuche([this] { FensterRoutinen::SpeichereFensterInfo(this, m_key); });
        // An empty key keeps Event_Close from storing the settings again.
        m_key.clear();
    }
    // Cleared ahead of close(), so that a request for the editor meanwhile gets a new window.
    if (instanz == this)
        instanz.clear();
    close();
}

void ModellBearbeiten::Aktualisiere()
{
    Debug::SchreibeDebug(QStringLiteral("Aktualisiere Modellbearbeiten"));
    // Checks the fields as they stand and makes the sub-record lists anew. The model itself is not
    // read again, so typed values stay. Testen() has to run before DimOK(), which only shows the
    // results kept in m_ok.
    Testen();
    ErstelleListen();
    DimButtons();
    DimOK();
    update();
    Debug::SchreibeDebug(QStringLiteral("Aktualisiere Modellbearbeiten Ende"));
}

void ModellBearbeiten::Event_Activate()
{
    DimButtons();
}

QString ModellBearbeiten::Key() const
{
    // Taken from the mode, not from m_key: that one is also the sign that settings are still to be
    // stored, and is emptied once they are.
    return Aendern ? KeyAendern : KeyEinfuegen;
}

void ModellBearbeiten::LadeListenWerte(const QString &key)
{
    Voreinstellungen *vor = m_daten.Vorein();
    if (!vor)
        return;
    // The place in this array fixes the numbers in the stored settings, so it must stay the same
    // here and in SpeichereListenWerte. Moving a list would give it the widths and sort order of
    // another.
    ListBox *listen[ListenAnzahl]
        = {HistListe(), LebenListe(), DokuListe(), FunkListe(), ZugListe()};
    // Used when nothing is stored yet: the first two lists sort by column 1, the others by column
    // 0.
    const int sortVorgabe[ListenAnzahl] = {1, 1, 0, 0, 0};
    for (int n = 1; n <= ListenAnzahl; ++n)
        FensterRoutinen::SetzeSpaltenWerte(key, n, listen[n - 1]);
    for (int n = 1; n <= ListenAnzahl; ++n) {
        ListBox *l = listen[n - 1];
        // List n keeps its sort column under n + 5 and its direction under n + 10: for LebenListe,
        // n = 2, these are 7 and 12.
        const qint64 spalte = vor->GetFensterWert(key, n + 5, qint64(sortVorgabe[n - 1]));
        const qint64 richtung = vor->GetFensterWert(key, n + 10, qint64(1));
        // A stored column that the list does not have becomes -1. The direction is saved as 1 or
        // -1, and anything from 0 up counts as ascending.
        l->SetzeSortierSpalte(spalte >= 0 && spalte < l->SpaltenAnzahl() ? int(spalte) : -1,
                              richtung >= 0);
    }
}

void ModellBearbeiten::SpeichereListenWerte(const QString &key)
{
    Voreinstellungen *vor = m_daten.Vorein();
    // At closing the database may be gone already; the settings are then left as they were.
    if (!vor || !m_daten.HatDB())
        return;
    const ListBox *listen[ListenAnzahl]
        = {HistListe(), LebenListe(), DokuListe(), FunkListe(), ZugListe()};
    for (int n = 1; n <= ListenAnzahl; ++n) {
        // One width for each column, in column order, as many as the list has now.
        QList<int> breiten;
        for (int s = 0; s < listen[n - 1]->SpaltenAnzahl(); ++s)
            breiten << listen[n - 1]->SpaltenBreite(s);
        vor->SetListenSpalten(key, n, breiten);
    }
    for (int n = 1; n <= ListenAnzahl; ++n)
        vor->SetFensterWert(key, n + 5, qint64(listen[n - 1]->SortierSpalte()));
    for (int n = 1; n <= ListenAnzahl; ++n)
        vor->SetFensterWert(key, n + 10, qint64(listen[n - 1]->Aufsteigend() ? 1 : -1));
}

// ---- Loading ---------------------------------------------------------------------------------

bool ModellBearbeiten::WerteEintragen(const QString &id)
{
    // A picture document on its way belongs to the model shown before.
    Dokus.BilderSpeichern(true);
    // Only the shown size of the pictures is decoded now; VollBild has them in full.
    std::optional<ModellSatz::Geladen> g = ModellSatz(m_daten.DB()).Lade(id, Bild()->size());
    // Nothing of the form has been touched so far: fields, ModellID and m_basis still belong
    // together and to the model shown before.
    if (!g)
        return false;
    // A picture on its way belongs to the model shown before.
    Web.Beende();
    // Filling the fields triggers their change handlers; with this off SetzeDirty takes none of it
    // for input.
    EingabeTesten = false;
    SchreibeWerte(g->werte);
    DimInfo();
    Bilder.Lade(g->bilder, g->vorschau);
    ModellID = id;
    ErstelleListen();
    // Checks the loaded values first, so that DimOK() marks the fields and sets the buttons for
    // this model and not for the one before.
    Testen();
    DimOK();
    // IsGeaendert() must be false for a model just loaded, or the next step would save it or ask
    // about it.
    LoescheFlags();
    Dokus.Dirty = false;
    // What the save tells this window's changes by from those of other clients.
    m_basis = std::move(g->basis);
    // The values are taken back from the form instead of from the database, because a control can
    // give a value in another form than it was stored in: the note's RTF, for one, is written
    // anew. Compared with the stored text, that would look like a change the user made.
    m_basis.werte = LeseWerte();
    // A formula belongs to the model it was typed for.
    for (const ModellSatz::Pruefung &p : ModellSatz::Pruefungen()) {
        // Only fields that still hold a formula are reset. Checks without a place for one are not
        // in the map and are passed over.
        const auto it = m_formeln.find(ModellSatz::Schluessel(p.element, p.index));
        if (it == m_formeln.end() || it->second.isEmpty())
            continue;
        it->second.clear();
        FeldHandler::SetzeTextNormal(TextFeldVon(p.element, p.index));
    }
    // From here on the user's input counts as a change again.
    EingabeTesten = true;
    return true;
}

// ---- Checks ----------------------------------------------------------------------------------

bool &ModellBearbeiten::FeldOK(const QString &schluessel)
{
    // A key not yet known is entered as false, so Gueltig() fails until the caller sets it.
    return m_ok[schluessel];
}

bool ModellBearbeiten::Gueltig() const
{
    // Looks only at results already kept. Where the present contents matter, Testen() has to run
    // before it.
    for (const auto &[key, ok] : m_ok)
        if (!ok)
            return false;
    return true;
}

QString &ModellBearbeiten::Formel(const QString &element, int index)
{
    // Returns the place itself, so the caller can store or clear the formula through it.
    return m_formeln[ModellSatz::Schluessel(element, index)];
}

bool ModellBearbeiten::FormelnLeer() const
{
    for (const auto &[key, f] : m_formeln)
        if (!f.isEmpty())
            return false;
    return true;
}

void ModellBearbeiten::Testen()
{
    // Renews the result of each check from the text now in the field. A check whose field is
    // missing fails. Nothing is shown yet; that is left to DimOK().
    for (const ModellSatz::Pruefung &p : ModellSatz::Pruefungen()) {
        const QLineEdit *feld = TextFeldVon(p.element, p.index);
        m_ok[ModellSatz::Schluessel(p.element, p.index)]
            = feld && ModellSatz::Gueltig(p, feld->text());
    }
}

void ModellBearbeiten::DimOK()
{
    // One invalid field is enough to disable OK, and so is a read-only database, whatever the
    // fields hold.
    OK()->setEnabled(Gueltig() && !Schreibschutz::Aktiv());
    for (const ModellSatz::Pruefung &p : ModellSatz::Pruefungen()) {
        QLineEdit *feld = TextFeldVon(p.element, p.index);
        if (!feld)
            continue;
        const auto it = m_ok.find(ModellSatz::Schluessel(p.element, p.index));
        // A check without a result is shown as passed.
        const bool ok = it == m_ok.end() || it->second;
        // Fields marked as Fehler and those that may hold a formula are coloured by different
        // helpers.
        if (p.markierung == ModellSatz::Markierung::Fehler)
            DialogHilfsroutinen::SetzeTextFehler(feld, ok);
        else
            DialogHilfsroutinen::SetzeTextFormelFehler(feld, ok);
        if (p.art == ModellSatz::Pruefart::Betrag)
            DialogHilfsroutinen::SetzeBetragHinweis(feld, ok);
    }
    StandardKnoepfe::Setze(this, OK(), Abbrechen());
    // The step buttons follow OK: no step may leave an invalid field behind.
    if (Aendern)
        DimVorZurueck();
}

// ---- Change tracking and stepping ------------------------------------------------------------

void ModellBearbeiten::SetzeDirty(bool &flag)
{
    // Each change handler can call this without knowing whether the user typed or the program
    // filled the field.
    if (EingabeTesten)
        flag = true;
}

bool ModellBearbeiten::IsGeaendert() const
{
    // Covers what a save of the model writes. Dokus.Dirty is not part of it: documents go their
    // own way through Dokus.BilderSpeichern.
    return AllgemeinDirty || ModellDirty || DigitalDirty || OriginalDirty || Bilder.IstGeaendert()
        || NotizDirty;
}

void ModellBearbeiten::LoescheFlags()
{
    AllgemeinDirty = ModellDirty = DigitalDirty = OriginalDirty = NotizDirty = false;
    Bilder.Dirty.fill(false);
}

void ModellBearbeiten::DimVorZurueck()
{
    // Read-only, a step saves nothing, so an invalid field does not hold it up.
    const bool ok = OK()->isEnabled() || Schreibschutz::Aktiv();
    const int anzahl = listenAnzahl();
    // With three models, row 0 allows only forward (1 < 3) and row 2 only back (3 < 3 fails). The
    // test for an empty list is needed for the back button, since ListIndex may still be above 0
    // when the list has become empty.
    RueckButton()->setEnabled(ok && ListIndex > 0 && anzahl > 0);
    VorButton()->setEnabled(ok && ListIndex + 1 < anzahl);
}

// Saves unsaved changes before a step: silently with auto-save, else after asking. False when
// the step must not happen: a field is invalid or the save failed (the user was told).
bool ModellBearbeiten::SpeichereVorSchritt()
{
    // Read-only, what was typed is given up with the next load.
    if (!IsGeaendert() || Schreibschutz::Aktiv())
        return true;
    // The kept results may be older than the contents, so they are renewed before they decide
    // about the save.
    Testen();
    if (!Gueltig()) {
        DimOK();
        Hooks::Message(ResUngueltigesFeld());
        return false;
    }
    if (!FeldHandler::SpeichernVorSchritt(m_daten.AutoSpeichern()))
        return true; // the changes are given up with the next load
    // Always a change, never an insert: Schritt() returns early unless a stored model is being
    // edited.
    return DBAenderung();
}

bool ModellBearbeiten::Schritt(int richtung)
{
    // Keys lead here as well as the buttons, so a window without step buttons has to be turned
    // away here.
    if (!Aendern || RueckButton()->isHidden())
        return false;
    // The main list may have changed since the buttons were set: judge by its state now.
    DimVorZurueck();
    QAbstractButton *knopf = richtung > 0 ? VorButton() : RueckButton();
    if (!knopf->isEnabled())
        return false;
    // The stepping itself is shared code in SchrittListe. These callbacks give it what is
    // particular to this window: saving before leaving, the ID now shown, loading the model
    // stepped to and setting the buttons.
    SchrittListe::Editor editor;
    editor.speichere = [this] { return SpeichereVorSchritt(); };
    editor.gezeigt = [this] { return ModellID; };
    editor.lade = [this](const QString &id) { return WerteEintragen(id); };
    editor.dimme = [this] { DimVorZurueck(); };
    editor.fehlt = ResModellFehlt();
    try {
        return HauptListe().Schritt(ListIndex, richtung, editor);
    } catch (const gb::DBFehler &e) {
        // Other database errors are passed on to the caller; only damage met while read-only is
        // dealt with here.
        if (!Schreibschutz::Schaden(e))
            throw;
        // Read-only, the user steps on past it; what was read of it stays shown.
        Schreibschutz::MeldeModell(listenID(int(ListIndex)), e);
        DimVorZurueck();
        return false;
    }
}

void ModellBearbeiten::WechselVor()
{
    // No sub-record editor may stay on the model left behind; one the user keeps stops the step.
    if (UnterfensterFreigeben())
        Schritt(1);
}

void ModellBearbeiten::WechselZurueck()
{
    if (UnterfensterFreigeben())
        Schritt(-1);
}

bool ModellBearbeiten::DialogBlaettern(const QString &taste)
{
    // Backspace on a sub-record list's page deletes its selected entries.
    const auto rueckschritt = [this] {
        // The page number picks the row of the table: 0 history, 1 functions, 2 LebenListe, 3
        // ZugListe. On other pages, or when the delete button is disabled, false says that the key
        // was not used.
        const int seite = Auswahl()->Wert();
        using Fn = void (ModellBearbeiten::*)();
        const std::pair<QPushButton *, Fn> loeschen[]
            = {{HistLoeschen(), &ModellBearbeiten::LoescheHistorie},
               {FunkLoeschen(), &ModellBearbeiten::LoescheFunktion},
               {LebenLoeschen(), &ModellBearbeiten::LoescheLeben},
               {ZugLoeschen(), &ModellBearbeiten::LoescheZug}};
        if (seite < 0 || seite > 3 || !loeschen[seite].first->isEnabled())
            return false;
        (this->*loeschen[seite].second)();
        return true;
    };
    return FeldHandler::Blaettern(
        taste, rueckschritt, [this] { WechselZurueck(); }, [this] { WechselVor(); });
}

bool ModellBearbeiten::Event_KeyDown(const QString &taste)
{
    return DialogBlaettern(taste);
}

void ModellBearbeiten::RueckButton_Action()
{
    WechselZurueck();
}

void ModellBearbeiten::VorButton_Action()
{
    WechselVor();
}

// ---- Saving ----------------------------------------------------------------------------------

bool ModellBearbeiten::DBEinfuegen()
{
    // The pictures are encoded before the database is touched: if that fails, nothing has been
    // written.
    ModellSatz::Bilder bilder;
    if (!Bilder.KodierteBilder(bilder))
        return false;
    try {
        // Stored under the ID handed out in SetzeEinfuegen, so the sub-records made before this
        // save belong to the model at once.
        ModellSatz(m_daten.DB()).Einfuegen(ModellID, LeseWerte(), bilder);
    } catch (const gb::DBFehler &f) {
        Debug::SchreibeDebug(QStringLiteral("Insert Modelle bearbeiten: ") + f.message());
        MeldeSpeicherFehler(f);
        return false;
    }
    Debug::SchreibeDebug(QStringLiteral("Aktualisiere Modelle bearbeiten"));
    m_nichtGespeichert = false;
    // Tells Event_Close that the model is stored although the window is still in insert mode.
    m_eingefuegt = true;
    LoescheFlags();
    DialogHilfsroutinen::AktualisiereFenster();
    return true;
}

bool ModellBearbeiten::DBAenderung()
{
    // Saves the changes to a stored model. True means the window may close or step on. On false it
    // must stay with the model, and the typed values are still in the form.
    ModellSatz::Bilder bilder;
    if (!Bilder.KodierteBilder(bilder))
        return false;
    // Tells the save which groups of fields the user touched.
    ModellSatz::Aenderungen a;
    a.allgemein = AllgemeinDirty;
    a.modell = ModellDirty;
    a.digital = DigitalDirty;
    a.original = OriginalDirty;
    a.notiz = NotizDirty;
    const ModellSatz::Werte werte = LeseWerte();
    ModellSatz::Ergebnis e = ModellSatz::Ergebnis::Unveraendert;
    // Three answers for SpeichereAbgleich: true for an attempt that ran through, false for a
    // failure the user has already been told of, and nothing for conflicts with another client's
    // changes, listed in k. The result also stays in e, for use after the call.
    const auto speichere = [&](QVector<Abgleich::Konflikt> &k) -> std::optional<bool> {
        try {
            e = ModellSatz(m_daten.DB()).Aendern(ModellID, werte, a, bilder, m_basis, &k);
        } catch (const gb::DBFehler &f) {
            Debug::SchreibeDebug(QStringLiteral("Modify Modelle bearbeiten: ") + f.message());
            MeldeSpeicherFehler(f);
            return false;
        }
        if (e == ModellSatz::Ergebnis::Konflikt)
            return std::nullopt;
        return true;
    };
    if (!SpeichereAbgleich(speichere, werte))
        return false;
    // A model that is gone counts as true in the lambda above, as there is nothing to reconcile,
    // so it has to be caught here.
    if (e == ModellSatz::Ergebnis::KeinModell) {
        Hooks::Message(ResModellGeloescht());
        // The lists of this desktop still show the model another one deleted.
        DialogHilfsroutinen::AktualisiereFenster();
        return false;
    }
    m_nichtGespeichert = false;
    // Flags go only when something was written.
    if (e == ModellSatz::Ergebnis::Geschrieben)
        LoescheFlags();
    Debug::SchreibeDebug(QStringLiteral("Aktualisiere Modelle bearbeiten"));
    DialogHilfsroutinen::AktualisiereFenster();
    return true;
}

// ---- OK, Cancel, closing ---------------------------------------------------------------------

void ModellBearbeiten::OK_Action()
{
    // The action can also be reached without a click, so a disabled button is respected here too.
    if (!OK()->isEnabled())
        return;
    // Input since the last check may have made a field invalid; then the fields are marked and the
    // window stays open.
    Testen();
    if (!Gueltig()) {
        DimOK();
        return;
    }
    if (!UnterfensterFreigeben())
        return;
    // A failed save goes round again only if MeldeSpeicherFehler has set m_erneut, by Retry or
    // after a copy was chosen. It is reset on each round, or one Retry would repeat the save for
    // ever. Any other failure leaves the window open with its contents.
    do {
        m_erneut = false;
        if (Aendern ? DBAenderung() : DBEinfuegen()) {
            close();
            return;
        }
    } while (m_erneut);
}

void ModellBearbeiten::MeldeSpeicherFehler(const gb::DBFehler &f)
{
    // Remembered even if the user tries again; only a later save that works takes it back. Until
    // then FrageVorSchliessen asks before the window closes.
    m_nichtGespeichert = true;
    const QString text = StringUtils::ErsetzeText(ResSpeichernFehler(), DBStoerung::Text(f));
    // A local file that cannot be written: the save is tried again when the user has mended
    // it, or goes into a copy of the database elsewhere, in which the program then works.
    if (f.ursache() != gb::Ursache::NichtBeschreibbar || !Ausweichkopie::Moeglich()) {
        Hooks::Message(text, f.message());
        return;
    }
    // The answer is the place in the list of buttons: 0 retry, 1 cancel, 2 save in a copy.
    // Choosing a copy leads to another attempt only if Waehle() returns true.
    switch (Hooks::Question(text, QString(), {ResErneut(), Resourcen::ResAbbrechen(), ResInKopie()},
                            f.message())) {
    case 0:
        m_erneut = true;
        break;
    case 2:
        m_erneut = Ausweichkopie::Waehle();
        break;
    default:
        break;
    }
}

void ModellBearbeiten::Abbrechen_Action()
{
    if (DarfSchliessen())
        close();
}

bool ModellBearbeiten::DarfSchliessen()
{
    // The sub-record editors come first: if the user keeps one open, the window stays and the
    // second question is not asked.
    return UnterfensterFreigeben() && FrageVorSchliessen();
}

bool ModellBearbeiten::FrageVorSchliessen()
{
    // After a failed save the typed model lives in this window only, as the failure told: it
    // goes when the user answers this question, never by Cancel, Escape or a close box
    // pressed in passing. A quit cannot be refused.
    if (m_schliesst || !m_nichtGespeichert || !IsGeaendert() || Hooks::QuitRequested())
        return true;
    // The user sees which window asks.
    if (isVisible()) {
        raise();
        activateWindow();
    }
    return DialogHilfsroutinen::HazardCaution(ResNichtGespeichert(), Resourcen::ResSchliessen(),
                                              Resourcen::ResAbbrechen());
}

void ModellBearbeiten::Event_Close()
{
    // No sub-record editor may write for a model whose editor is gone.
    SchliesseUnterfenster();
    // A picture still being fetched has no window to arrive in any more.
    Web.Beende();
    // Empty when no mode was set up or when VerwirfUnfertig has stored the settings already.
    if (!m_key.isEmpty()) {
        const QString key = Key();
        FensterRoutinen::SpeichereFensterInfo(this, key);
        SpeichereListenWerte(key);
        m_key.clear();
    }
    // What follows reads or writes the database; without one there is nothing left to do.
    if (!m_daten.HatDB())
        return;
    Dokus.BilderSpeichern(true);
    // Read-only, nothing was made for the model, and nothing may be deleted.
    if (ModellID.isEmpty() || Schreibschutz::Aktiv())
        return;
    // Only a definite "no such model" lets the entries made for it go: a failed test keeps them.
    try {
        // A new model given up after two history entries were made is not in the database under
        // its ID, so both entries go. Had it been saved, they would stay.
        ModellSatz(m_daten.DB()).LoescheVerwaiste(ModellID);
    } catch (const gb::DBFehler &f) {
        // A stored model keeps its entries anyway: only a new one's are worth a word.
        if (Aendern || m_eingefuegt)
            Debug::SchreibeDebug(QStringLiteral("Modelle bearbeiten schliessen: ") + f.message());
        else
            DBStoerung::Melde(ResAufraeumenFehler(), f,
                              QStringLiteral("Modelle bearbeiten schliessen"));
    }
}

void ModellBearbeiten::closeEvent(QCloseEvent *event)
{
    // On false the close was refused and the window lives on, so neither the settings nor the
    // entry in instanz may be touched.
    if (!FeldHandler::Schliesst(event, m_schliesst, [this] { return DarfSchliessen(); }))
        return;
    Schutz::Ausfuehren([this] { Event_Close(); });
    if (instanz == this)
        instanz.clear();
}

bool ModellBearbeiten::eventFilter(QObject *ziel, QEvent *event)
{
    // Watches two drop targets, the picture and the document list. For the list it is the
    // viewport, since that is the widget in a scroll area which receives the drag events.
    const bool bild = ziel == Bild();
    const bool doku = DokuListe() && ziel == DokuListe()->viewport();
    if ((bild || doku)
        && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both kinds.
        auto *e = static_cast<QDragMoveEvent *>(event);
        const QMimeData *d = e->mimeData();
        // The picture takes image data or files, the document list text or files. Only the kind is
        // tested here; whether the content can be used shows at the drop.
        const bool passt = bild ? (d->hasImage() || d->hasUrls()) : (d->hasText() || d->hasUrls());
        if (passt)
            e->acceptProposedAction();
        else
            e->ignore();
        return true;
    }
    if ((bild || doku) && event->type() == QEvent::Drop) {
        auto *e = static_cast<QDropEvent *>(event);
        const QMimeData *d = e->mimeData();
        const bool genommen = Schutz::Ergebnis(
            false, [&] { return bild ? Bilder.Bild_DropObject(d) : Dokus.DropObject(d); });
        if (genommen)
            e->acceptProposedAction();
        // Handled even when refused, so the widget's own drop handling does not get it.
        return true;
    }
    return ModellBearbeitenForm::eventFilter(ziel, event);
}

void ModellBearbeiten::changeEvent(QEvent *event)
{
    ModellBearbeitenForm::changeEvent(event);
    // This event also comes when the window loses the focus; the buttons are renewed only when it
    // gains it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Schutz::Ausfuehren([this] { Event_Activate(); });
}

void ModellBearbeiten::keyPressEvent(QKeyEvent *event)
{
    FeldHandler::Tastendruck(
        event, [this](const QString &taste) { return Event_KeyDown(taste); },
        [&] { ModellBearbeitenForm::keyPressEvent(event); });
}

// ---- Menus -----------------------------------------------------------------------------------

bool ModellBearbeiten::MenuAction(const QString &name, int index)
{
    // True means that the command belongs to this window, even if there was nothing to do or the
    // user declined; false leaves it to others.
    if (name == QLatin1String("AblageSchliessen")) {
        if (DarfSchliessen())
            close();
        return true;
    }
    if (name == QLatin1String("EditAlles")) {
        const int seite = Auswahl()->Wert();
        // In page order. Page 4 has no list, so its place is null and the range test alone is not
        // enough.
        ListBox *listen[]
            = {HistListe(), FunkListe(), LebenListe(), ZugListe(), nullptr, DokuListe()};
        if (seite == SeiteNotiz)
            DialogHilfsroutinen::AllesSelektieren(NotizFeld());
        else if (seite >= 0 && seite < 6 && listen[seite])
            DialogHilfsroutinen::AllesSelektieren(listen[seite]);
        return true;
    }
    if (name == QLatin1String("EditLoeschen")) {
        const std::function<void()> loeschen[] = {[this] { LoescheHistorie(); },
                                                  [this] { LoescheFunktion(); },
                                                  [this] { LoescheLeben(); },
                                                  [this] { LoescheZug(); },
                                                  nullptr,
                                                  [this] { Dokus.Loesche(); }};
        // The same page order as for selecting. Whether the page's delete button is enabled is not
        // tested here; EnableMenuItems disables the menu item along with it.
        const int seite = Auswahl()->Wert();
        if (seite >= 0 && seite < 6 && loeschen[seite])
            loeschen[seite]();
        return true;
    }
    if (name == QLatin1String("ImportierenBild")) {
        Bilder.BildImportiere();
        return true;
    }
    if (name == QLatin1String("ExportierenBild")) {
        Bilder.BildExportiere();
        return true;
    }
    if (name == QLatin1String("BearbeitenVollbild")) {
        Bilder.ZeigeVollBild();
        return true;
    }
    if (name == QLatin1String("WebFetch")) {
        Web.Starte(index);
        return true;
    }
    if (name == QLatin1String("ExportierenXML")) {
        // The export is given the database and the ID, not the form's values, so changes to a
        // stored model have to be saved first. A no to saving ends the export, whereas before a
        // step it gives the changes up.
        if (!UnterfensterFreigeben())
            return true;
        if (IsGeaendert()) {
            Testen();
            if (!Gueltig()) {
                DimOK();
                Hooks::Message(ResUngueltigesFeld());
                return true;
            }
            if (!FeldHandler::SpeichernVorSchritt(m_daten.AutoSpeichern()))
                return true;
            if (Aendern && !DBAenderung())
                return true;
        }
        Export::ExportiereXML(GlobaleDaten::DB(), ModellID, windowTitle());
        return true;
    }
    if (name == QLatin1String("AblageSteckbrief")) {
        Steckbrief::DruckeSteckbrief(this, ModellID);
        return true;
    }
    return false;
}

void ModellBearbeiten::EnableMenuItems()
{
    // The delete item follows the delete button of the page in front. Page 4 has none, so the item
    // is disabled there.
    const int seite = Auswahl()->Wert();
    QPushButton *loeschen[]
        = {HistLoeschen(), FunkLoeschen(), LebenLoeschen(), ZugLoeschen(), nullptr, DokuLoeschen()};
    if (MenuItem *m = EditLoeschen())
        m->SetEnabled(seite >= 0 && seite < 6 && loeschen[seite] && loeschen[seite]->isEnabled());
    // The first chosen picture button decides; with none chosen, picture 0 is looked at.
    int slot = 0;
    for (int i = 0; i < 4; ++i) {
        if (BildAuswahl(i) && BildAuswahl(i)->isChecked()) {
            slot = i;
            break;
        }
    }
    // An empty picture slot has nothing to show in full size.
    if (MenuItem *m = BearbeitenVollbild())
        m->SetEnabled(!Bilder.Bild[size_t(slot)].isNull());
    Menue::DisableUnterFenster();
}

// ---- Texts -----------------------------------------------------------------------------------

QString ModellBearbeiten::ResSpeichernFehler()
{
    // MeldeSpeicherFehler puts the database's reason in place of ^1, so a translation has to keep
    // the mark.
    return QCoreApplication::translate("ModellBearbeiten",
                                       "The model could not be saved. Nothing was changed.\r\r^1",
                                       "ResSpeichernFehler");
}

QString ModellBearbeiten::ResModellGeloescht()
{
    return QCoreApplication::translate(
        "ModellBearbeiten",
        "This model no longer exists: it was deleted, perhaps by another user. Your changes "
        "were not saved.",
        "ResModellGeloescht");
}

QString ModellBearbeiten::ResModellFehlt()
{
    return QCoreApplication::translate(
        "ModellBearbeiten",
        "The next model no longer exists: it was deleted, perhaps by another user.",
        "ResModellFehlt");
}

QString ModellBearbeiten::ResModellWeg()
{
    return QCoreApplication::translate(
        "ModellBearbeiten", "This model no longer exists: it was deleted, perhaps by another user.",
        "ResModellWeg");
}

QString ModellBearbeiten::ResUngueltigesFeld()
{
    return QCoreApplication::translate(
        "ModellBearbeiten",
        "A field marked in red holds a value that cannot be saved. Correct it first.",
        "ResUngueltigesFeld");
}

QString ModellBearbeiten::ResAufraeumenFehler()
{
    return QCoreApplication::translate(
        "ModellBearbeiten",
        "The history entries, functions, documents and other entries made for the unsaved "
        "model stay in the database: the database could not be checked.\r\r^1",
        "ResAufraeumenFehler");
}

QString ModellBearbeiten::ResErneut()
{
    return QCoreApplication::translate("ModellBearbeiten", "Retry", "ResErneut");
}

QString ModellBearbeiten::ResInKopie()
{
    return QCoreApplication::translate("ModellBearbeiten", "Save in a Copy...", "ResInKopie");
}

QString ModellBearbeiten::ResNichtGespeichert()
{
    return QCoreApplication::translate(
        "ModellBearbeiten",
        "This model could not be saved. Close the window and lose what you entered?",
        "ResNichtGespeichert");
}

namespace Fenster {

::ModellBearbeiten &ModellBearbeiten()
{
    // The constructor enters the new window in instanz itself, so the pointer from new is not
    // kept. The window belongs to nobody else and deletes itself on closing; the caller must
    // neither delete it nor hold on to the reference.
    if (!instanz)
        new ::ModellBearbeiten();
    return *instanz;
}

} // namespace Fenster
