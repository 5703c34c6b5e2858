/*
 * Runs the window around one sub-record: it builds the form, opens it, loads and saves through
 * virtual methods that the derived editor supplies, steps through the opener's list, and closes.
 * OK, Cancel, File > Close, the step buttons and the opener each have their own path, but all of
 * them first release the editors opened from this window. Whether a question comes up depends on
 * three shared states: the mode in Aendern, m_nichtGespeichert after a failed save, and m_eingabe
 * for typing into a new entry. A derived editor calls BaueForm before RahmenOeffnen, because the
 * buttons are looked up by name in the finished form.
 */
#include "gui/subrecords/UnterEditor.h"

#include "core/dbbase/DBStoerung.h"
#include "core/prefs/Resourcen.h"
#include "core/subrecords/UnterSatz.h"
#include "core/util/Rtf.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Schutz.h"
#include "gui/fields/FeldHandler.h"
#include "gui/fields/Konfliktfrage.h"
#include "gui/fields/SchrittListe.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/PopMenues.h"
#include "gui/ui/StyleContainer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTextDocument>

namespace {

// One binder for all editors, created on first access, so SetzeStileBinder does not depend on the
// initialisation order of other static objects.
UnterEditor::StileBinder &stileBinder()
{
    static UnterEditor::StileBinder fn;
    return fn;
}

// The opener's list as the editor steps through it.
class OeffnerListe final : public SchrittListe
{
public:
    // Keeps only a reference, so it must not outlive the editor; Schritt uses it as a temporary
    // within one call.
    explicit OeffnerListe(const UnterEditor &editor)
        : m_editor(editor)
    {
    }
    int Anzahl() const override { return m_editor.OeffnerAnzahl(); }
    QString ID(int zeile) const override { return m_editor.OeffnerID(zeile); }
    void Aktualisiere() const override { m_editor.OeffnerAktualisieren(); }

private:
    const UnterEditor &m_editor;
};

} // namespace

// Takes effect for windows opened afterwards: RahmenOeffnen reads the binder once, and tool bars
// already bound stay as they are.
void UnterEditor::SetzeStileBinder(StileBinder fn)
{
    stileBinder() = std::move(fn);
}

UnterEditor::UnterEditor(Rahmen rahmen, QWidget *parent)
    : QMainWindow(parent)
    , m_rahmen(std::move(rahmen))
{
    setObjectName(m_rahmen.name);
    // Closing ends the editor; the next use makes a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    // With CustomizeWindowHint Qt shows only the title bar parts listed here, so the window has no
    // maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setMenuBar(HauptMenue::Instanz()->ErzeugeMenuBar(this));
    m_inhalt = new QWidget(this);
    m_inhalt->setObjectName(QStringLiteral("Inhalt"));
    setCentralWidget(m_inhalt);
    // The content gets its design size before the form is created on it, with the same size as the
    // form's reference.
    m_inhalt->resize(m_rahmen.design);
    m_form = std::make_unique<Formular::Form>(m_inhalt, m_rahmen.design);
}

UnterEditor::~UnterEditor() = default;

void UnterEditor::BaueForm(std::span<const Formular::Element> tabelle)
{
    m_form->Baue(tabelle);
    m_form->SetzeTabReihenfolge();
    // Bevel buttons take the focus only once the opening prepares them.
    for (QWidget *w : m_form->Alle())
        if (qobject_cast<BevelButton *>(w))
            w->setFocusPolicy(Qt::NoFocus);
    if (TextArea *t = Text()) {
        // Tab moves on to the next control instead of putting a tab character into the note. Lines
        // wrap at the widget's width, so no horizontal scroll bar is needed.
        t->setTabChangesFocus(true);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setLineWrapMode(QTextEdit::WidgetWidth);
    }
    if (QWidget *s = Stile())
        s->setFocusPolicy(Qt::NoFocus);
    // What the user types into a new entry, which has no stored row to compare with.
    const auto getippt = [this] {
        // Changes made by code must not count as typing: a load such as
        // TextSatzEditor::WerteEintragen switches EingabeTesten off while it fills the fields, and
        // a running preset check sets m_vorgabePruefung.
        if (EingabeTesten && !m_vorgabePruefung)
            m_eingabe = true;
    };
    // Only these four kinds of control report input. A form with another kind needs a branch here,
    // or a new entry filled in there alone would close for its opener without a question.
    for (QWidget *w : m_form->Alle()) {
        if (auto *f = qobject_cast<QLineEdit *>(w))
            connect(f, &QLineEdit::textChanged, this, getippt);
        else if (auto *a = qobject_cast<QTextEdit *>(w))
            connect(a, &QTextEdit::textChanged, this, getippt);
        else if (auto *p = qobject_cast<QComboBox *>(w))
            connect(p, &QComboBox::currentIndexChanged, this, getippt);
        else if (auto *c = qobject_cast<QCheckBox *>(w))
            connect(c, &QCheckBox::toggled, this, getippt);
    }

    // The sizes count the content below the menu bar.
    const int menue = menuBar()->sizeHint().height();
    // A minimum content height of 300 with a menu bar of 22 gives a window minimum of 322; the
    // width needs no addition.
    setMinimumSize(m_rahmen.minimum.width(), m_rahmen.minimum.height() + menue);
    setMaximumSize(32000, 32000);
    resize(m_rahmen.design.width(), m_rahmen.design.height() + menue);
    // Places the controls now, so that code run before the first show reads real places.
    m_inhalt->resize(m_rahmen.design);
    m_form->Layout()->setGeometry(m_inhalt->rect());
}

QWidget *UnterEditor::Control(const QString &name, int index) const
{
    return m_form->Element(name, index);
}

MenuItem *UnterEditor::Menue(const char *name, int index) const
{
    return HauptMenue::Instanz()->Finde(QLatin1String(name), index);
}

// Each function holds its own copy of the opener handle, so the caller's object may go once this
// returns.
void UnterEditor::SetzeOeffner(const UnterFenster::Oeffner &oeffner)
{
    UnterEditorOeffner o;
    o.aktualisiere = [oeffner] { oeffner.Aktualisiere(); };
    o.anzahl = [oeffner] { return oeffner.ListAnzahl(); };
    o.id = [oeffner](int zeile) { return oeffner.ListID(zeile); };
    o.offen = [oeffner] { return oeffner.IstOffen(); };
    m_oeffner = std::move(o);
}

// ---- Opener ------------------------------------------------------------------------------------

int UnterEditor::OeffnerAnzahl() const
{
    // A negative count is taken as an empty list, so callers can compare rows with it directly.
    return m_oeffner.anzahl ? qMax(m_oeffner.anzahl(), 0) : 0;
}

QString UnterEditor::OeffnerID(int zeile) const
{
    // The row is checked against the count at this moment, since the opener's list can shrink
    // while the editor is open. With 3 rows, 0 to 2 are passed on; -1 and 3 give an empty ID.
    if (!m_oeffner.id || zeile < 0 || zeile >= OeffnerAnzahl())
        return QString();
    return m_oeffner.id(zeile);
}

void UnterEditor::OeffnerAktualisieren() const
{
    if (m_oeffner.aktualisiere && (!m_oeffner.offen || m_oeffner.offen()))
        m_oeffner.aktualisiere();
}

bool UnterEditor::SchreibenErlaubt() const
{
    if (!m_oeffner.offen || m_oeffner.offen())
        return true;
    Hooks::Message(ResOeffnerGeschlossen());
    return false;
}

// ---- Mode and opening --------------------------------------------------------------------------

bool UnterEditor::EintragWeg()
{
    // close() deletes the window only later, through the event loop, so the refresh after it can
    // still use m_oeffner.
    Hooks::Message(ResEintragWeg());
    close();
    OeffnerAktualisieren();
    return false;
}

QString UnterEditor::Key() const
{
    // closeEvent relies on the empty key: a window closed before Registriere stores no geometry.
    if (!m_registriert)
        return QString();
    return Aendern ? m_rahmen.aendernKey : m_rahmen.einfuegenKey;
}

void UnterEditor::Registriere(bool aendern)
{
    // The mode and the flag come first because Key() reads both. Clearing m_eingabe drops whatever
    // the form reported while it was being set up.
    Aendern = aendern;
    m_registriert = true;
    m_eingabe = false;
    if (m_rahmen.nurPosition)
        FensterRoutinen::LadeDialogInfo(this, Key());
    else
        FensterRoutinen::LadeFensterInfo(this, Key());
}

// Call it once per window: every call connects the buttons again, and one click would then run its
// action twice.
void UnterEditor::RahmenOeffnen()
{
    DialogHilfsroutinen::DialogPrepare(this, OK(), Abbrechen());
    StandardKnoepfe::Setze(this, nullptr, Abbrechen());
    // A button the form lacks is skipped. The actions are called through the editor pointer, so
    // overrides of OK_Action and Abbrechen_Action in a derived class are reached.
    const auto knopf = [this](QAbstractButton *b, auto fn) {
        if (b)
            connect(b, &QAbstractButton::clicked, this,
                    [this, fn] { Schutz::Ausfuehren([this, fn] { fn(this); }); });
    };
    knopf(OK(), [](UnterEditor *e) { e->OK_Action(); });
    knopf(Abbrechen(), [](UnterEditor *e) { e->Abbrechen_Action(); });
    knopf(RueckButton(), [](UnterEditor *e) { e->WechselZurueck(); });
    knopf(VorButton(), [](UnterEditor *e) { e->WechselVor(); });
    if (Stile() && Text()) {
        if (stileBinder()) {
            stileBinder()(Stile(), Text());
        } else {
            StyleContainer *leiste = StyleContainer::Einsetzen(Stile());
            leiste->SetzeText(Text());
            connect(Text(), &QTextEdit::cursorPositionChanged, leiste,
                    &StyleContainer::SetStyleInfo);
        }
    }
}

void UnterEditor::VorgabeGeaendert(const std::function<void()> &pruefe)
{
    // The flag blocks a nested call: when pruefe refills the popup and so changes its selection,
    // the change signal returns here and ends at once.
    if (!EingabeTesten || m_vorgabePruefung)
        return;
    m_vorgabePruefung = true;
    pruefe();
    m_vorgabePruefung = false;
}

void UnterEditor::Fehler(const QString &spur, const gb::DBFehler &f)
{
    DBStoerung::Melde(ResSpeichernFehler(), f, spur);
}

void UnterEditor::SetzeVorgabe(PopupMenu *popup, const QString &id)
{
    PopMenues::SetzeVorgabe(popup, id);
    // If the popup holds nothing but the row that opens the preset editor, letzte is 0 and the
    // fallback to the first row has selected just that one, so the selection is cleared. An empty
    // popup gives letzte = -1, and the test for >= 0 keeps that from being used as a row.
    const int letzte = popup->ZeilenAnzahl() - 1;
    if (popup->Index() == letzte && letzte >= 0
        && popup->AnzeigeText(letzte) == PopupMenu::Anzeige(PopMenues::ResVorgabeAendern()))
        popup->SetzeIndex(-1);
}

void UnterEditor::SetzePopWert(PopupMenu *popup, const QString &text)
{
    for (int i = 0; popup && i < popup->ZeilenAnzahl(); ++i) {
        if (popup->AnzeigeText(i) == text) {
            popup->SetzeIndex(i);
            return;
        }
    }
}

QString UnterEditor::StyledText() const
{
    return Text() ? Rtf::Schreibe(*Text()->document()) : QString();
}

void UnterEditor::SetzeStyledText(const QString &plain, const QString &styled)
{
    if (TextArea *t = Text())
        StringUtils::SetzeStyledText(plain, styled, *t->document());
}

// Sends the stored note through a scratch document with the text area's default font and the same
// reader and writer as the window. Compared with StyledText(), differences that come only from how
// the RTF was once written then do not count as an edit.
QString UnterEditor::StyledNorm(const QString &plain, const QString &styled) const
{
    QTextDocument dok;
    if (const TextArea *t = Text())
        dok.setDefaultFont(t->document()->defaultFont());
    StringUtils::SetzeStyledText(plain, styled, dok);
    return Rtf::Schreibe(dok);
}

bool UnterEditor::SpeichereAbgleich(
    const QString &tabelle, Abgleich::Basis &basis,
    const std::function<std::optional<bool>(QVector<Abgleich::Konflikt> &)> &speichere)
{
    // The callbacks refer to basis and tabelle of this call. The answers change basis in place, so
    // a further try by speichere must read that same object and not an earlier copy.
    return Konfliktfrage::Speichere(
        speichere,
        [&](const Abgleich::Konflikt &k) {
            return Konfliktfrage::Zeile {
                TeilName(k.schluessel),
                UnterSatz::Anzeige(m_daten.DB(), tabelle, k.spalten, k.gespeichert),
                UnterSatz::Anzeige(m_daten.DB(), tabelle, k.spalten, k.eigen)};
        },
        [&](const QVector<Abgleich::Konflikt> &k) { Abgleich::Ueberschreibe(basis, k); },
        [&](const QVector<Abgleich::Konflikt> &k) { Abgleich::Behalte(basis, k); });
}

QString UnterEditor::TeilName(const QString &schluessel) const
{
    // For the key "Von+Bis" the labels "VonText" and "BisText" are looked up; if they show "Von:"
    // and "Bis:", the result is "Von / Bis". A part without a label, or with an empty one, appears
    // under its control name, except "Bild", which has a text of its own.
    QStringList namen;
    for (const QString &name : schluessel.split(QLatin1Char('+'))) {
        const auto *l = qobject_cast<const QLabel *>(Control(name + QStringLiteral("Text")));
        QString text = l ? l->text().trimmed() : QString();
        if (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        if (text.isEmpty())
            text = name == QLatin1String("Bild") ? Konfliktfrage::ResBild() : name;
        namen << text;
    }
    return namen.join(QStringLiteral(" / "));
}

bool UnterEditor::Gueltig() const
{
    // The enabled state of OK is the record of validity, so an editor that checks fields must keep
    // it current in DimOK. A form without an OK button counts as valid.
    return !OK() || OK()->isEnabled();
}

void UnterEditor::OK_Action()
{
    if (!Gueltig()) {
        DimOK();
        return;
    }
    // The editors opened from here go first: the user may keep one, and this window with it.
    if (!UnterfensterFreigeben())
        return;
    // The result is stored before anything closes, because DarfSchliessen reads it: after a
    // success the closing passes without a question, after a failure the window stays open and
    // remembers it.
    m_nichtGespeichert = !(Aendern ? DBAenderung() : DBEinfuegen());
    if (m_nichtGespeichert)
        return;
    m_eingefuegt = !Aendern;
    close();
}

void UnterEditor::Abbrechen_Action()
{
    if (DarfSchliessen())
        close();
}

bool UnterEditor::DarfSchliessen()
{
    if (!UnterfensterFreigeben())
        return false;
    // After a failed save the typed entry lives in this window only, as the failure told: it
    // goes when the user answers this question, never by Cancel, Escape or a close box
    // pressed in passing. A new entry is all typed; a changed one counts while it differs from
    // the stored row. A quit cannot be refused.
    if (!m_nichtGespeichert || (Aendern && !IsGeaendert()) || Hooks::QuitRequested())
        return true;
    return DialogHilfsroutinen::HazardCaution(ResNichtGespeichert(), Resourcen::ResSchliessen(),
                                              Resourcen::ResAbbrechen());
}

// A changed record is compared with what was loaded, so typing that was undone does not count. A
// new one has nothing to compare with, and any typing counts, even if it was deleted again.
bool UnterEditor::HatUngespeichertes() const
{
    return Aendern ? IsGeaendert() : m_nichtGespeichert || m_eingabe;
}

// Returns true at once if the window is already closing, so an opener that closes in turn does not
// ask a second time.
bool UnterEditor::SchliesseFuerOeffner()
{
    if (m_schliesst)
        return true;
    if (!UnterfensterFreigeben())
        return false;
    // The opener waits for the answer: the input goes only when the user lets it go here.
    return FrageFuerOeffner() && close();
}

// Stricter than DarfSchliessen: here input counts even if no save was ever tried, because the user
// did not ask for this window to close.
bool UnterEditor::FrageFuerOeffner()
{
    if (m_schliesst || Hooks::QuitRequested() || !HatUngespeichertes())
        return true;
    // The user sees which window asks.
    if (isVisible()) {
        raise();
        activateWindow();
    }
    // The wording follows the last save: a failed one is named as such, otherwise the text only
    // says that the entry was not saved.
    const QString text = m_nichtGespeichert ? ResNichtGespeichert() : ResUngespeichert();
    return DialogHilfsroutinen::HazardCaution(text, Resourcen::ResSchliessen(),
                                              Resourcen::ResAbbrechen());
}

// ---- Keys and stepping -------------------------------------------------------------------------

bool UnterEditor::DialogBlaettern(const QString &taste)
{
    return FeldHandler::Blaettern(
        taste, [this] { return Rueckschritt(); }, [this] { WechselZurueck(); },
        [this] { WechselVor(); });
}

bool UnterEditor::Event_KeyDown(const QString &taste)
{
    return DialogBlaettern(taste);
}

bool UnterEditor::WechselZurueck()
{
    return Schritt(-1);
}

bool UnterEditor::WechselVor()
{
    return Schritt(1);
}

void UnterEditor::DimVorZurueck()
{
    BevelButton *rueck = RueckButton();
    BevelButton *vor = VorButton();
    if (!rueck || !vor)
        return;
    // With schrittFolgtOK an invalid field locks both directions, whatever the position in the
    // list.
    if (m_rahmen.schrittFolgtOK && OK() && !OK()->isEnabled()) {
        rueck->setEnabled(false);
        vor->setEnabled(false);
        return;
    }
    const int anzahl = OeffnerAnzahl();
    // With 3 rows, index 0 allows only forward, index 1 both, and index 2 only back, since 2 + 1 <
    // 3 is false. An empty list disables back even if ListIndex is still above 0.
    rueck->setEnabled(ListIndex > 0 && anzahl > 0);
    vor->setEnabled(ListIndex + 1 < anzahl);
}

bool UnterEditor::Schritt(int richtung)
{
    // Whether a step follows or not, the editors opened from here go first.
    if (!UnterfensterFreigeben() || !Aendern)
        return false;
    // The opener's list may have changed since the buttons were set: judge by it now.
    DimVorZurueck();
    // The button decides for the keys too, so a key cannot step where a click could not. A hidden
    // button blocks its direction as well.
    BevelButton *knopf = richtung > 0 ? VorButton() : RueckButton();
    if (!knopf || !knopf->isEnabled() || knopf->isHidden())
        return false;
    SchrittListe::Editor editor;
    editor.speichere = [this] {
        if (!IsGeaendert())
            return true;
        // Validity is checked before the question of saving, so an invalid change holds the step
        // back even when the user would not have saved it.
        if (!Gueltig()) {
            DimOK();
            Hooks::Message(ResUngueltigesFeld());
            return false;
        }
        // A save that failed keeps the record and its input on screen.
        if (FeldHandler::SpeichernVorSchritt(m_daten.AutoSpeichern())) {
            m_nichtGespeichert = !DBAenderung();
            if (m_nichtGespeichert)
                return false;
        }
        // Also reached when SpeichernVorSchritt answers no: the changes are then not written, and
        // loading the next record replaces them in the controls.
        return true;
    };
    editor.gezeigt = [this] { return OeffnerID(int(ListIndex)); };
    editor.lade = [this](const QString &id) { return WerteEintragen(id); };
    editor.dimme = [this] { DimVorZurueck(); };
    editor.fehlt = ResEintragFehlt();
    if (!OeffnerListe(*this).Schritt(ListIndex, richtung, editor))
        return false;
    // The failure belonged to the record just left; if it stayed set, closing the newly loaded one
    // could ask about a save that was never tried.
    m_nichtGespeichert = false;
    return true;
}

// ---- Window events -----------------------------------------------------------------------------

bool UnterEditor::MenuAction(const QString &name, int index)
{
    Q_UNUSED(index)
    if (name == QLatin1String("AblageSchliessen")) {
        // The command counts as handled even if the user keeps the window, so it is not passed on
        // to Menue_Action.
        if (DarfSchliessen())
            close();
        return true;
    }
    return Menue_Action(name);
}

void UnterEditor::closeEvent(QCloseEvent *event)
{
    if (!FeldHandler::Schliesst(event, m_schliesst, [this] { return DarfSchliessen(); }))
        return;
    // Event_Close runs for an unregistered window too, with an empty key; only storing the
    // geometry is skipped.
    Schutz::Ausfuehren([this] {
        const QString key = Key();
        if (!key.isEmpty())
            FensterRoutinen::SpeichereFensterInfo(this, key);
        Event_Close(key);
    });
}

void UnterEditor::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange arrives on losing activation as well, so the test for isActiveWindow limits
    // Event_Activate to gaining it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Schutz::Ausfuehren([this] { Event_Activate(); });
}

void UnterEditor::keyPressEvent(QKeyEvent *event)
{
    // Keys go to the editor's own handling first; the base class handler is passed along as the
    // fallback.
    FeldHandler::Tastendruck(
        event, [this](const QString &taste) { return Event_KeyDown(taste); },
        [&] { QMainWindow::keyPressEvent(event); });
}

// ---- Texts -------------------------------------------------------------------------------------

QString UnterEditor::ResOeffnerGeschlossen()
{
    // Qt finds a translation by context, source text and the third argument together. Changing one
    // of them here without the translation files brings back the English text.
    return QCoreApplication::translate(
        "UnterEditor",
        "The window this entry was opened from has been closed. The entry was not saved.",
        "ResOeffnerGeschlossen");
}

QString UnterEditor::ResEintragFehlt()
{
    // For a step whose target is gone, while the current record stays open; ResEintragWeg is for
    // the record this window was meant to show.
    return QCoreApplication::translate(
        "UnterEditor", "The next entry no longer exists: it was deleted, perhaps by another user.",
        "ResEintragFehlt");
}

QString UnterEditor::ResEintragWeg()
{
    return QCoreApplication::translate(
        "UnterEditor", "This entry no longer exists: it was deleted, perhaps by another user.",
        "ResEintragWeg");
}

QString UnterEditor::ResUngueltigesFeld()
{
    // Shown only when a step is refused; OK_Action on invalid fields just calls DimOK.
    return QCoreApplication::translate(
        "UnterEditor",
        "A field marked in red holds a value that cannot be saved. Correct it first.",
        "ResUngueltigesFeld");
}

QString UnterEditor::ResSpeichernFehler()
{
    return QCoreApplication::translate("UnterEditor",
                                       "The entry could not be saved. Nothing was changed.\r\r^1",
                                       "ResSpeichernFehler");
}

QString UnterEditor::ResUngespeichert()
{
    return QCoreApplication::translate(
        "UnterEditor", "This entry has not been saved. Close the window and lose what you entered?",
        "ResUngespeichert");
}

QString UnterEditor::ResNichtGespeichert()
{
    return QCoreApplication::translate(
        "UnterEditor", "This entry could not be saved. Close the window and lose what you entered?",
        "ResNichtGespeichert");
}
