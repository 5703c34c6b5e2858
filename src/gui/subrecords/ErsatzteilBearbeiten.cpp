/*
 * Builds the spare part window from a table of controls, wires its handlers and moves one part
 * between those controls and ErsatzteilSatz. Quantity, unit price and total are kept in step: an
 * edit checks its own text, works out the dependent price and lets DimOK decide about the OK
 * button. EingabeTesten is the shared switch that silences these handlers while code fills the
 * fields. Saving collects the controls with LeseWerte, and Gespeichert turns the result into a
 * message or a refresh of the opener. Names in the table must equal the accessor names in the
 * class, because Hole finds a control by __func__.
 */
#include "gui/subrecords/ErsatzteilBearbeiten.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/util/DialogPruefung.h"
#include "core/util/FormelParser.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "gui/base/Bilder.h"
#include "gui/base/Menue.h"
#include "gui/base/Schutz.h"
#include "gui/subrecords/ErsatzteilListe.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/FormZeile.h"
#include "gui/ui/PopMenues.h"

#include <QCoreApplication>

namespace {

using namespace Formular;
using Z = Formular::Zeile;

// clang-format off
const Formular::Element form[] = {
    Z("ArtText", Art::Label, 20, 20, 39, 18, 0).Text(Resourcen::ResArtDP),
    Z("Art", Art::PopupMenu, 57, 20, 150, 20, 1).Ev("Open Change MouseDown"),
    Z("HerstellerText", Art::Label, 232, 20, 68, 18, 2).Text(Resourcen::ResHerstellerDP),
    Z("Hersteller", Art::PopupMenu, 299, 20, 208, 20, 3).Ev("MouseDown Open Change"),
    Z("ArtikelNrText", Art::Label, 535, 20, 105, 18, 4).Text(Resourcen::ResArtikelnrDP),
    Z("ArtikelNr", Art::TextFeld, 636, 18, 80, 22, 5).Kanten(LRT).Feld(250)
        .Ev("MouseDown KeyDown"),
    Z("EinzelText", Art::Label, 19, 50, 76, 18, 6).Text(Resourcen::ResEinzelPreisDP),
    Z("Einzel", Art::TextFeld, 96, 48, 100, 22, 7)
        .Ev("TextChange MouseDown KeyDown GotFocus LostFocus"),
    Z("EinzelWaehrung", Art::Label, 203, 50, 30, 18, 8).Fest("EUR").Ev("Open"),
    Z("AnzahlText", Art::Label, 256, 50, 50, 18, 9).Text(Resourcen::ResAnzahlDP),
    Z("Anzahl", Art::TextFeld, 309, 48, 44, 22, 10).Feld(4, "9999").Fest("1")
        .Ev("MouseDown KeyDown TextChange"),
    Z("AnzahlArrows", Art::AufAbPfeile, 358, 46, 15, 25, 11).KeinStopp().Ev("Up Down"),
    Z("GesamtText", Art::Label, 422, 50, 86, 18, 12).Text(Resourcen::ResGesamtPreisDP),
    Z("Gesamt", Art::TextFeld, 510, 48, 100, 22, 13)
        .Ev("TextChange MouseDown KeyDown GotFocus LostFocus"),
    Z("GesamtWaehrung", Art::Label, 617, 50, 30, 18, 14).Fest("EUR").Ev("Open"),
    Z("Ersatzteile", Art::BevelButton, 693, 50, 23, 23, 15).Kanten(RT).Groesse(12)
        .Bild(Bilder::ErsatzteilBild).Hilfe(ErsatzteilBearbeiten::HlpErsatzteilListe)
        .Ev("Action Open"),
    Z("Stile", Art::Behaelter, 20, 80, 551, 20, 16).KeinStopp(),
    Z("TextText", Art::Label, 20, 113, 38, 18, 17).Text(Resourcen::ResTextDP),
    Z("Text", Art::TextArea, 58, 111, 658, 90, 18).Kanten(LTRB).Ev("MouseDown KeyDown Open"),
    Z("RueckButton", Art::BevelButton, 20, 213, 26, 26, 19).Kanten(LB)
        .Bild(Bilder::LinksPfeilGross).Hilfe(Resourcen::HlpVorherigerEintrag).Ev("Action Open"),
    Z("VorButton", Art::BevelButton, 66, 213, 26, 26, 20).Kanten(LB)
        .Bild(Bilder::RechtsPfeilGross).Hilfe(Resourcen::HlpNachfolgenderEintrag)
        .Ev("Action Open"),
    Z("Abbrechen", Art::PushButton, 526, 219, 90, 20, 21).Kanten(RB)
        .Text(Resourcen::ResAbbrechen).Ev("Action"),
    Z("OK", Art::PushButton, 636, 219, 80, 20, 22).Kanten(RB).Text(Resourcen::ResEinfuegen)
        .Aus().Ev("Action"),
};
// clang-format on

} // namespace

// The order of the calls matters: VerbindeHandler and Event_Open reach the controls through
// accessors that look them up by name, so BaueForm has to create them first.
ErsatzteilBearbeiten::ErsatzteilBearbeiten(QWidget *parent)
    : EintragEditor({QStringLiteral("ErsatzteilBearbeiten"), QStringLiteral("ErsatzteilEinfuegen"),
                     QStringLiteral("ErsatzteilAendern"), DesignGroesse, MinGroesse,
                     /*schrittFolgtOK*/ true, /*nurPosition*/ true},
                    parent)
{
    Merke(this);
    setWindowTitle(ResFenstertitel());
    BaueForm(form);
    VerbindeHandler();
    Event_Open();
}

// ---- Binding -----------------------------------------------------------------------------------

void ErsatzteilBearbeiten::VerbindeHandler()
{
    for (PopupMenu *p : {Art(), Hersteller()}) {
        p->MouseDown = [this, p](int, int) {
            // The row shown before the click is kept, because by the time Change runs the menu
            // already stands on the new row. Change hands the old index to the PopMenues check.
            // Both menus share this one variable, which works because the value belongs to the
            // menu clicked last.
            TempPopIndex = p->Index();
            return false;
        };
    }
    Art()->Change = [this] {
        VorgabeGeaendert([this] { PopMenues::CheckVorgabeErsatzteil(Art(), int(TempPopIndex)); });
    };
    Hersteller()->Change = [this] {
        VorgabeGeaendert(
            [this] { PopMenues::CheckVorgabeHersteller(Hersteller(), int(TempPopIndex)); });
    };
    for (TextFeld *f : {ArtikelNr(), Einzel(), Gesamt(), Anzahl()})
        BindeFeld(f);
    // Assigned after BindeFeld, so that the quantity field ends up with its own key handler.
    // Anzahl_KeyDown passes on what it does not use itself, which keeps paging between records
    // working here too.
    Anzahl()->KeyDown = [this](const QString &taste) { return Anzahl_KeyDown(taste); };
    Anzahl()->TextChange = [this] {
        if (!EingabeTesten)
            return;
        // A change of quantity keeps the unit price and moves the total. The flag has to be set
        // before SetzePreisGesamt, which reads it and does nothing while the quantity is invalid.
        AnzahlOK = ErsatzteilSatz::AnzahlGueltig(Anzahl()->text());
        SetzePreisGesamt();
        DimOK();
    };
    AnzahlArrows()->Up = [this] { AnzahlArrows_Schritt(1); };
    AnzahlArrows()->Down = [this] { AnzahlArrows_Schritt(-1); };

    // Each price field hands over the method that computes the other price: a typed unit price
    // leads to the total, a typed total to the unit price. The field being typed in is therefore
    // not rewritten under the cursor.
    Einzel()->TextChange
        = [this] { PreisGeaendert(Einzel(), EinzelOK, &ErsatzteilBearbeiten::SetzePreisGesamt); };
    Gesamt()->TextChange
        = [this] { PreisGeaendert(Gesamt(), GesamtOK, &ErsatzteilBearbeiten::SetzePreisEinzel); };
    Einzel()->GotFocus = [this] {
        if (!EinzelFormel.isEmpty())
            Einzel()->setText(EinzelFormel);
    };
    Gesamt()->GotFocus = [this] {
        if (!GesamtFormel.isEmpty())
            Gesamt()->setText(GesamtFormel);
    };
    Einzel()->LostFocus = [this] {
        FormelVerlassen(Einzel(), EinzelFormel, EinzelOK, &ErsatzteilBearbeiten::SetzePreisGesamt);
    };
    Gesamt()->LostFocus = [this] {
        FormelVerlassen(Gesamt(), GesamtFormel, GesamtOK, &ErsatzteilBearbeiten::SetzePreisEinzel);
    };
    BindeNotiz();
    connect(Ersatzteile(), &QAbstractButton::clicked, this,
            [this] { Schutz::Ausfuehren([this] { Ersatzteile_Action(); }); });
}

// Shared by the two price fields: feld is the one edited, ok its validity flag and rechne the
// method that works out the opposite price from it.
void ErsatzteilBearbeiten::PreisGeaendert(TextFeld *feld, bool &ok,
                                          void (ErsatzteilBearbeiten::*rechne)())
{
    if (!EingabeTesten)
        return;
    ok = ErsatzteilSatz::PreisGueltig(feld->text());
    (this->*rechne)();
    // Comes after rechne, because the calculation can itself clear the flag of the opposite price,
    // and the button and colours have to show that as well.
    DimOK();
}

// Replaces a formula by its result when a price field loses the focus; other text is left alone,
// since PreisGeaendert has dealt with it during typing. The parameters are those of PreisGeaendert
// plus formel, the member that keeps the formula's source text.
void ErsatzteilBearbeiten::FormelVerlassen(TextFeld *feld, QString &formel, bool &ok,
                                           void (ErsatzteilBearbeiten::*rechne)())
{
    if (!FormelParser::IsFormel(feld->text()))
        return;
    feld->setCursorPosition(0);
    // Taken before setText overwrites the field; afterwards the formula could not be brought back
    // by GotFocus.
    formel = feld->text();
    QString fehler;
    const QString ergebnis = FormelParser::ParseFormelBetrag(formel, fehler);
    if (!fehler.isEmpty()) {
        // The reason is not shown; the formula comes back for correction on the next focus.
        feld->setText(Resourcen::ResFehler());
        // The setText above fires TextChange, which judges the error text like typed input.
        // Setting the flag here makes sure OK stays disabled whatever that check returned.
        ok = false;
        DimOK();
        return;
    }
    feld->setText(ergebnis);
    // Checked and calculated here as well, so that the flag and the opposite price fit the result
    // even if TextChange did not handle the setText, for instance while EingabeTesten is off.
    ok = ErsatzteilSatz::PreisGueltig(ergebnis);
    (this->*rechne)();
    DimOK();
}

// ---- Opening and the set-ups -------------------------------------------------------------------

void ErsatzteilBearbeiten::Event_Open()
{
    RahmenOeffnen();
    // Without an open database the two menus are not filled, but the window can still be built.
    if (GlobaleDaten::OffeneDatenbank()) {
        PopMenues::ErstellePopErsatzteil(Art(), false, true);
        PopMenues::ErstellePopHersteller(Hersteller(), true, true);
    }
    // Without preferences the currency labels keep the "EUR" given in the form table.
    if (Voreinstellungen *vor = GlobaleDaten::VorEin) {
        EinzelWaehrung()->setText(vor->GetWaehrungVor());
        GesamtWaehrung()->setText(vor->GetWaehrungVor());
    }
    DialogHilfsroutinen::SetzeBevelDarkIcon(Ersatzteile(), Bilder::ErsatzteilBildDark());
    // The flags start as true without looking at the fields, so DimOK at the end leaves OK usable
    // in a new window before anything is typed.
    EinzelOK = AnzahlOK = GesamtOK = true;
    OK()->setEnabled(true);
    StandardKnoepfe::Setze(this, OK(), Abbrechen());
    EinzelFormel.clear();
    GesamtFormel.clear();
    DimOK();
}

void ErsatzteilBearbeiten::SetzeEinfuegen(const QString &historieID)
{
    EinfuegenRegistrieren();
    HistorieID = historieID;
    // An entry stored now and gone at the save was deleted meanwhile; a new entry has no row
    // until its own save.
    m_historieGespeichert = DBInterface::DBAvailHistorieID(m_daten.DB(), historieID);
    // Switched on last: from here on, typing is checked and the prices follow one another.
    EingabeTesten = true;
}

bool ErsatzteilBearbeiten::SetzeAendern(const QString &id, qint64 zeile)
{
    // The callback runs after the window is registered and before the record is loaded.
    // WerteEintragen then replaces these starting flags by ones taken from the loaded texts, so
    // the order must stay like this.
    return AendernVorbereiten(ResAendernTitel(), id, zeile,
                              [this] { EinzelOK = AnzahlOK = GesamtOK = true; });
}

// ---- The record --------------------------------------------------------------------------------

bool ErsatzteilBearbeiten::WerteEintragen(const QString &id)
{
    // Fetched completely before a control is touched: if the part is gone, the method returns
    // false and the form still shows what it showed before.
    std::optional<ErsatzteilSatz::Geladen> g = ErsatzteilSatz(m_daten.DB()).Lade(id);
    if (!g)
        return false;
    // With the handlers active, the first price set here would be combined with the quantity of
    // the previously shown part, and the stored total could be replaced by a calculated one.
    EingabeTesten = false;
    SetzeVorgabe(Art(), g->art);
    SetzeVorgabe(Hersteller(), g->hersteller);
    ArtikelNr()->setText(g->artikelNummer);
    Einzel()->setText(ErsatzteilSatz::EinzelText(*g));
    Anzahl()->setText(ErsatzteilSatz::AnzahlText(*g));
    Gesamt()->setText(ErsatzteilSatz::GesamtText(*g));
    SetzeStyledText(g->textfeld, g->textStyled);
    ErsatzteilID = g->id;
    HistorieID = g->historieID;
    // The loaded state is kept as the base for IsGeaendert and for the conflict check in
    // DBAenderung. g must not be used below this line, as its content has been moved away.
    m_geladen = std::move(g);
    // The flags are set by hand because TextChange was silenced while the fields were filled.
    EinzelOK = ErsatzteilSatz::PreisGueltig(Einzel()->text());
    AnzahlOK = ErsatzteilSatz::AnzahlGueltig(Anzahl()->text());
    GesamtOK = ErsatzteilSatz::PreisGueltig(Gesamt()->text());
    EingabeTesten = true;
    DimOK();
    return true;
}

// The unit price is not collected, so editing it reaches the record only through the total that
// SetzePreisGesamt derives from it. Number and total are passed on as typed text, not as amounts.
ErsatzteilSatz::Werte ErsatzteilBearbeiten::LeseWerte() const
{
    ErsatzteilSatz::Werte w;
    w.art = PopMenues::RowTag2Index(Art());
    w.hersteller = PopMenues::RowTag2Index(Hersteller());
    w.artikelNummer = ArtikelNr()->text();
    w.anzahl = Anzahl()->text();
    w.gesamt = Gesamt()->text();
    w.textfeld = Text()->toPlainText();
    w.textStyled = StyledText();
    return w;
}

bool ErsatzteilBearbeiten::IsGeaendert() const
{
    // Nothing loaded, as in a window set up for inserting, counts as unchanged. NotizNorm is
    // passed because the text area may give a stored note back in another form, which alone must
    // not count as an edit.
    return m_geladen && ErsatzteilSatz::IstGeaendert(*m_geladen, LeseWerte(), NotizNorm());
}

void ErsatzteilBearbeiten::DimOK()
{
    // One invalid value is enough: with a valid unit price and quantity but GesamtOK false, OK is
    // disabled.
    OK()->setEnabled(EinzelOK && AnzahlOK && GesamtOK);
    // A formula still standing in a price field gets its own look instead of the error look, while
    // the amount hint follows the flag in both cases.
    const auto preisFeld = [](TextFeld *f, bool ok) {
        if (FormelParser::IsFormel(f->text()))
            DialogHilfsroutinen::SetzeTextFormel(f);
        else
            DialogHilfsroutinen::SetzeTextFehler(f, ok);
        DialogHilfsroutinen::SetzeBetragHinweis(f, ok);
    };
    preisFeld(Einzel(), EinzelOK);
    DialogHilfsroutinen::SetzeTextFehler(Anzahl(), AnzahlOK);
    preisFeld(Gesamt(), GesamtOK);
}

void ErsatzteilBearbeiten::SetzePreisGesamt()
{
    // With an invalid factor the total keeps its last text. For example, a unit price that becomes
    // unreadable while being typed sets EinzelOK to false and the method ends here.
    if (!EinzelOK || !AnzahlOK)
        return;
    // Without this, writing the total would fire its TextChange, and SetzePreisEinzel would then
    // overwrite the unit price the user is typing. The switch is set to true at the end, not to
    // its former value, so call this only while input is being checked.
    EingabeTesten = false;
    const std::optional<qint64> t = ErsatzteilSatz::Gesamt(
        StringUtils::Text2Betrag(Einzel()->text()), ErsatzteilSatz::Rechenmenge(Anzahl()->text()));
    // A total too large to be kept is marked instead of written wrongly.
    Gesamt()->setText(t ? StringUtils::Betrag2Text(*t, false, false) : Resourcen::ResFehler());
    if (!t)
        GesamtOK = false;
    EingabeTesten = true;
}

// The way back from a typed total to the unit price. Quantity edits do not come here; they go
// through SetzePreisGesamt. The same switch keeps the two calculations from calling each other in
// turn.
void ErsatzteilBearbeiten::SetzePreisEinzel()
{
    if (!GesamtOK || !AnzahlOK)
        return;
    EingabeTesten = false;
    const std::optional<qint64> u = ErsatzteilSatz::Einzel(
        StringUtils::Text2Betrag(Gesamt()->text()), ErsatzteilSatz::Rechenmenge(Anzahl()->text()));
    Einzel()->setText(u ? StringUtils::Betrag2Text(*u, false, false) : Resourcen::ResFehler());
    if (!u)
        EinzelOK = false;
    EingabeTesten = true;
}

// Common end of inserting and changing: true only for a written record, and only then is the
// opener refreshed. The other results return false, with a message except after a cancelled
// conflict.
bool ErsatzteilBearbeiten::Gespeichert(ErsatzteilSatz::Ergebnis e)
{
    switch (e) {
    case ErsatzteilSatz::Ergebnis::Geschrieben:
        Debug::SchreibeDebug(QStringLiteral("Aktualisiere Ersatzteile bearbeiten"));
        OeffnerAktualisieren();
        return true;
    case ErsatzteilSatz::Ergebnis::KeinEintrag:
        Hooks::Message(ResTeilGeloescht());
        return false;
    case ErsatzteilSatz::Ergebnis::KeineHistorie:
        Hooks::Message(ResHistorieGeloescht());
        return false;
    case ErsatzteilSatz::Ergebnis::Ungueltig:
        Hooks::Message(ResWertUngueltig());
        return false;
    case ErsatzteilSatz::Ergebnis::Konflikt: // the user cancelled
        return false;
    }
    return false;
}

bool ErsatzteilBearbeiten::DBEinfuegen()
{
    if (!SchreibenErlaubt())
        return false;
    try {
        // m_historieGespeichert lets the record tell an entry deleted in the meantime from a new
        // one that has no row yet.
        return Gespeichert(
            ErsatzteilSatz(m_daten.DB()).Einfuegen(HistorieID, m_historieGespeichert, LeseWerte()));
    } catch (const gb::DBFehler &f) {
        Fehler(QStringLiteral("Insert Ersatzeile bearbeiten"), f);
        return false;
    }
}

bool ErsatzteilBearbeiten::DBAenderung()
{
    if (!SchreibenErlaubt())
        return false;
    // Without a loaded state there is nothing to compare with, so this is reported like a deleted
    // part.
    if (!m_geladen)
        return Gespeichert(ErsatzteilSatz::Ergebnis::KeinEintrag);
    ErsatzteilSatz::Ergebnis e = ErsatzteilSatz::Ergebnis::KeinEintrag;
    // Read once, before the save can be repeated after a conflict, so that each attempt writes the
    // same input.
    const ErsatzteilSatz::Werte w = LeseWerte();
    // The basis is passed by reference and belongs to the same m_geladen that Aendern receives, so
    // a change made to it between two attempts is seen by the next one.
    const bool ende = AendereAbgleich(
        QStringLiteral("ErsatzTeile"), m_geladen->basis,
        QStringLiteral("Modify Ersatzteile bearbeiten"), e, [&](QVector<Abgleich::Konflikt> &k) {
            return ErsatzteilSatz(m_daten.DB())
                .Aendern(ErsatzteilID, w, *m_geladen, &k, NotizNorm());
        });
    // When ende is false, the save was refused and already reported, or was cancelled. Gespeichert
    // is then skipped, so no second message appears.
    return ende && Gespeichert(e);
}

// ---- Handlers ----------------------------------------------------------------------------------

bool ErsatzteilBearbeiten::Anzahl_KeyDown(const QString &taste)
{
    // Keys that change the number are used up here; the rest go on to paging through the records.
    if (DialogHilfsroutinen::AendereZahl(taste, Anzahl()))
        return true;
    return DialogBlaettern(taste);
}

void ErsatzteilBearbeiten::AnzahlArrows_Schritt(int richtung)
{
    // setText fires TextChange, so checking the number and updating the total need no call of
    // their own here.
    Anzahl()->setText(DialogHilfsroutinen::ZahlSchritt(Anzahl()->text(), richtung));
    DialogHilfsroutinen::AllesSelektieren(Anzahl());
}

void ErsatzteilBearbeiten::Ersatzteile_Action()
{
    ErsatzteilListe liste(this);
    liste.exec();
    QString art, hersteller, artikelNummer, anzahl, preis, textfeld, textStyled;
    // The texts are empty after Cancel, so leaving here keeps the form from being cleared.
    if (!liste.GetWerte(art, hersteller, artikelNummer, anzahl, preis, textfeld, textStyled))
        return;
    SetzePopWert(Art(), art);
    SetzePopWert(Hersteller(), hersteller);
    ArtikelNr()->setText(artikelNummer);
    // Quantity before total: the quantity's TextChange recalculates the total from the old unit
    // price, and the next line replaces that by the chosen total, from which the unit price
    // follows. In reverse order the chosen total would be overwritten.
    Anzahl()->setText(anzahl);
    Gesamt()->setText(preis);
    SetzeStyledText(textfeld, textStyled);
}

void ErsatzteilBearbeiten::EnableMenuItems()
{
    Menue::DisableUnterFenster();
}

// Counterpart of Merke in the constructor, done whichever key the window is closed under.
void ErsatzteilBearbeiten::Event_Close(const QString &key)
{
    Q_UNUSED(key)
    Vergiss();
}

// ---- Texts -------------------------------------------------------------------------------------

QString ErsatzteilBearbeiten::ResFenstertitel()
{
    // A translation is found by context, source text and the third argument together. Changing one
    // of them here without updating the translation files brings back the English text.
    return QCoreApplication::translate("ErsatzteilBearbeiten", "Insert Spare Part",
                                       "ResFenstertitel");
}

QString ErsatzteilBearbeiten::ResAendernTitel()
{
    return QCoreApplication::translate("ErsatzteilBearbeiten", "Change Spare Part",
                                       "ResAendernTitel");
}

// The form table takes this function itself, not its text: a text fetched while a table at
// namespace scope is initialised would come before a translator is installed.
QString ErsatzteilBearbeiten::HlpErsatzteilListe()
{
    return QCoreApplication::translate("ErsatzteilBearbeiten",
                                       "This list shows all spare parts entered so far.",
                                       "HlpErsatzteilListe");
}

QString ErsatzteilBearbeiten::ResTeilGeloescht()
{
    return QCoreApplication::translate(
        "ErsatzteilBearbeiten",
        "This spare part no longer exists: it was deleted, perhaps by another user. Your changes "
        "were not saved.",
        "ResTeilGeloescht");
}

QString ErsatzteilBearbeiten::ResHistorieGeloescht()
{
    return QCoreApplication::translate(
        "ErsatzteilBearbeiten",
        "The history entry of this spare part no longer exists: it was deleted, perhaps by "
        "another user. The spare part was not saved.",
        "ResHistorieGeloescht");
}

QString ErsatzteilBearbeiten::ResWertUngueltig()
{
    return QCoreApplication::translate(
        "ErsatzteilBearbeiten",
        "The number or a price is too large or not a number. Correct it first.",
        "ResWertUngueltig");
}

namespace Fenster {

::ErsatzteilBearbeiten &ErsatzteilBearbeiten()
{
    // The leading :: is required, because inside Fenster the plain name means this function and
    // hides the class.
    return ::ErsatzteilBearbeiten::Instanz();
}

} // namespace Fenster
