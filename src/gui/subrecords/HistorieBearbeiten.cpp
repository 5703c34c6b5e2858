/*
 * Runs the window in which a history entry is created or changed, together with the spare parts
 * stored under its ID. SetzeEinfuegen or SetzeAendern sets up the entry, the handlers keep the
 * date check and the buttons current, and DBEinfuegen or DBAenderung hands the values from
 * LeseWerte to HistorieSatz. The spare-part actions write to the database directly and then reread
 * the list, so HistorieID has to be set before them. EingabeTesten mutes the date checks while
 * fields are filled by code. Event_Close ends the spare part editor and clears parts whose entry
 * was not stored.
 */
#include "gui/subrecords/HistorieBearbeiten.h"

#include "core/dbbase/DBStoerung.h"
#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/subrecords/UnterSatz.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Hooks.h"
#include "gui/base/Bilder.h"
#include "gui/base/FensterRoutinen.h"
#include "gui/base/Menue.h"
#include "gui/base/Schutz.h"
#include "gui/subrecords/ErsatzteilBearbeiten.h"
#include "gui/subrecords/ErsatzteilListe.h"
#include "gui/subrecords/HistorieListe.h"
#include "gui/subrecords/Untereditoren.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Eingabe.h"
#include "gui/ui/FormZeile.h"
#include "gui/ui/KalenderPopUp.h"
#include "gui/ui/PopMenues.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

using namespace Formular;
using Z = Formular::Zeile;

const QString KeyEinfuegen = QStringLiteral("HistorieEinfuegen");
const QString KeyAendern = QStringLiteral("HistorieAendern");
// The name under which the list and its copy function are registered in Event_Open; both have to
// use the same one.
const QString ListenName = QStringLiteral("ErsatzListe");
// Zero-based index of the ID, the seventh cell of a row. It lies behind the six columns declared
// with Liste(6); ErstelleListe writes it and GetID reads it.
constexpr int IDSpalte = 6;

// clang-format off
const Formular::Element form[] = {
    Z("AktionText", Art::Label, 20, 20, 50, 18, 0).Text(Resourcen::ResAktionDP),
    Z("Aktion", Art::PopupMenu, 70, 20, 260, 20, 1).Kanten(LRT).Ev("Open Change MouseDown"),
    Z("DatumText", Art::Label, 353, 20, 50, 18, 2).Kanten(RT).Text(HistorieBearbeiten::ResDatumDP),
    Z("Datum", Art::TextFeld, 408, 18, 90, 22, 3).Kanten(RT).Feld(10)
        .Ev("Open LostFocus TextChange MouseDown KeyDown"),
    Z("DatumKalender", Art::BevelButton, 506, 18, 23, 23, 4).Kanten(RT).KeinStopp()
        .Bild(Bilder::KalenderIcon).Ev("Action Open"),
    Z("Historieneintraege", Art::BevelButton, 548, 18, 23, 23, 5).Kanten(RT).Groesse(12)
        .Bild(Bilder::ErsatzteilBild).Hilfe(HistorieBearbeiten::HlpErsatzteilListe)
        .Ev("Action Open"),
    Z("TitelText", Art::Label, 20, 50, 33, 18, 6).Text(Resourcen::ResTitelDP),
    Z("Titel", Art::TextFeld, 58, 48, 513, 22, 7).Kanten(LRT).Feld(250).Ev("MouseDown KeyDown"),
    Z("Stile", Art::Behaelter, 20, 80, 551, 20, 8).KeinStopp(),
    Z("TextText", Art::Label, 20, 112, 34, 18, 9).Text(Resourcen::ResTextDP),
    Z("Text", Art::TextArea, 58, 110, 513, 110, 10).Kanten(LRT).Feld(2000)
        .Ev("MouseDown KeyDown SelChange Open"),
    Z("Hauptliste", Art::CopyListe, 20, 240, 551, 85, 11).Kanten(LTRB).Liste(6)
        .Breiten("85,85,105,65,90,*")
        .Text(Resourcen::ResErsatzteileListe).Hilfe(HistorieBearbeiten::HlpHauptListe)
        .Ev("DoubleClick Change CompareRows KeyDown MouseDown CellBackgroundPaint"),
    Z("ErsatzEinfuegen", Art::PushButton, 20, 345, 80, 20, 12).Kanten(LB)
        .Text(Resourcen::ResEinfuegen).Ev("Action"),
    Z("ErsatzAendern", Art::PushButton, 120, 345, 80, 20, 13).Kanten(LB)
        .Text(Resourcen::ResAendern).Ev("Action"),
    Z("ErsatzLoeschen", Art::PushButton, 220, 345, 80, 20, 14).Kanten(LB)
        .Text(Resourcen::ResLoeschen).Ev("Action"),
    Z("ErsatzKopieren", Art::PushButton, 320, 345, 80, 20, 15).Kanten(LB)
        .Text(Resourcen::ResKopieren).Ev("Action"),
    Z("InArbeit", Art::BusyWheel, 430, 344, 16, 16, 16).Kanten(LB).Versteckt(),
    Z("RueckButton", Art::BevelButton, 20, 385, 26, 26, 17).Kanten(LB)
        .Bild(Bilder::LinksPfeilGross).Hilfe(Resourcen::HlpVorherigerEintrag).Ev("Action Open"),
    Z("VorButton", Art::BevelButton, 66, 385, 26, 26, 18).Kanten(LB)
        .Bild(Bilder::RechtsPfeilGross).Hilfe(Resourcen::HlpNachfolgenderEintrag)
        .Ev("Action Open"),
    Z("Abbrechen", Art::PushButton, 381, 388, 90, 20, 19).Kanten(RB)
        .Text(Resourcen::ResAbbrechen).Ev("Action"),
    Z("OK", Art::PushButton, 491, 388, 80, 20, 20).Kanten(RB).Text(Resourcen::ResEinfuegen)
        .Ev("Action"),
};
// clang-format on

bool ersatzteilEditorOffen()
{
    // An editor object can exist although its window is closed, so both conditions are tested
    // before it counts as open.
    ErsatzteilBearbeiten *e = ErsatzteilBearbeiten::Offen();
    return e && !e->Geschlossen();
}

} // namespace

HistorieBearbeiten::HistorieBearbeiten(QWidget *parent)
    : EintragEditor(
        {QStringLiteral("HistorieBearbeiten"), KeyEinfuegen, KeyAendern, DesignGroesse, MinGroesse},
        parent)
{
    // BaueForm has to run before the three calls after it, since they reach the controls by name.
    // Event_Open comes last and sets the starting values on controls whose handlers are already
    // connected.
    Merke(this);
    setWindowTitle(ResFensterTitel());
    BaueForm(form);
    ErsatzteilSpalten(Hauptliste());
    VerbindeHandler();
    Event_Open();
}

void HistorieBearbeiten::Installiere()
{
    UnterFenster::Setze(UnterFenster::Art::Historie,
                        Untereditoren::Editor(&Fenster::HistorieBearbeiten));
    UnterFenster::Setze(UnterFenster::Art::Ersatzteil,
                        Untereditoren::Editor(&Fenster::ErsatzteilBearbeiten));
}

// ---- Binding -----------------------------------------------------------------------------------

void HistorieBearbeiten::VerbindeHandler()
{
    // Remembers the menu's index before the user picks another, so that the Change handler can
    // pass the earlier choice to CheckVorgabeAktion.
    Aktion()->MouseDown = [this](int, int) {
        TempPopIndex = Aktion()->Index();
        return false;
    };
    Aktion()->Change = [this] {
        VorgabeGeaendert([this] { PopMenues::CheckVorgabeAktion(Aktion(), int(TempPopIndex)); });
    };
    // WerteEintragen switches EingabeTesten off while it fills the fields. Otherwise setting the
    // date would run the check in the middle of loading; it runs the check itself once the fields
    // are filled.
    Datum()->TextChange = [this] {
        if (EingabeTesten)
            DatumPruefen();
    };
    Datum()->LostFocus = [this] {
        if (!EingabeTesten)
            return;
        // The corrected text is written back only if it differs, so leaving a field that is
        // already in the right form does not set it again.
        const QString korrekt = StringUtils::DatumTrennKorrekt(Datum()->text());
        if (korrekt != Datum()->text())
            Datum()->setText(korrekt);
    };
    BindeFeld(Datum());
    Datum()->KeyDown = [this](const QString &taste) { return Datum_KeyDown(taste); };
    BindeFeld(Titel());
    BindeNotiz();

    CopyListe *l = Hauptliste();
    l->Change = [this] { DimButtons(); };
    l->DoubleClick = [this] { Hauptliste_DoubleClick(); };
    l->KeyDown = [this](const QString &taste) { return Hauptliste_KeyDown(taste); };
    l->MouseDown = [this](int, int) { return Hauptliste_MouseDown(); };
    l->CellBackgroundPaint = [](QPainter &g, int zeile, int, const QRect &r) {
        DialogHilfsroutinen::SchreibeListenHintergrund(g, r, zeile);
        return false;
    };

    // Connects a button to a member function without arguments and runs it through
    // Schutz::Ausfuehren. Actions started by the list's double click, keys or context menu do not
    // take this path.
    const auto knopf = [this](QAbstractButton *b, void (HistorieBearbeiten::*fn)()) {
        connect(b, &QAbstractButton::clicked, this,
                [this, fn] { Schutz::Ausfuehren([this, fn] { (this->*fn)(); }); });
    };
    knopf(ErsatzEinfuegen(), &HistorieBearbeiten::Einfuege);
    knopf(ErsatzAendern(), &HistorieBearbeiten::Aendere);
    knopf(ErsatzLoeschen(), &HistorieBearbeiten::Loesche);
    // Kopiere exists twice; the empty qOverload picks the version without arguments, which copies
    // the selected row.
    knopf(ErsatzKopieren(), qOverload<>(&HistorieBearbeiten::Kopiere));
    knopf(DatumKalender(), &HistorieBearbeiten::DatumKalender_Action);
    knopf(Historieneintraege(), &HistorieBearbeiten::Historieneintraege_Action);
}

// ---- Opening and the set-ups -------------------------------------------------------------------

void HistorieBearbeiten::Event_Open()
{
    RahmenOeffnen();
    // The controls' own openings.
    if (GlobaleDaten::OffeneDatenbank())
        PopMenues::ErstellePopAktion(Aktion(), false, true);
    // Today's date is the starting value for a new entry. WerteEintragen replaces it when a stored
    // one is loaded.
    Datum()->setText(StringUtils::Date2Text(Hilfsroutinen::GetDatumHeute()));
    DialogHilfsroutinen::SetzeBevelDarkIcon(DatumKalender(), Bilder::KalenderIconDark());
    DialogHilfsroutinen::SetzeBevelDarkIcon(Historieneintraege(), Bilder::ErsatzteilBildDark());

    DatumOK = true;
    OK()->setEnabled(true);
    Hauptliste()->SetzeName(ListenName);
    // The function registered under the list's name outlives this call, so it holds no pointer to
    // the window. It looks up the open editor each time it is called and does nothing if there is
    // none or it is closed.
    CopyListe::SetzeKopierer(ListenName, [](const QString &id) {
        if (HistorieBearbeiten *h = HistorieBearbeiten::Offen(); h && !h->Geschlossen())
            h->Kopiere(id);
    });
    DimOK();
}

void HistorieBearbeiten::SetzeEinfuegen(const QString &modellID)
{
    // HistorieID must be assigned before ErstelleListe, which queries nothing for an empty ID.
    // EingabeTesten is switched on last, when the set-up is complete.
    EinfuegenRegistrieren();
    LadeListenWerte(Key());
    // Spare parts made before the first save refer to this ID.
    HistorieID = Hilfsroutinen::GetUniqueID(m_daten.DB());
    ModellID = modellID;
    // A model that has a row now and none at the save was deleted meanwhile; a new model has
    // none yet and gets it with its own save.
    m_modellGespeichert = DBInterface::DBAvailModellID(m_daten.DB(), modellID);
    ErstelleListe();
    EingabeTesten = true;
}

bool HistorieBearbeiten::SetzeAendern(const QString &id, qint64 zeile)
{
    // AendernVorbereiten does the common part of the set-up; the function given to it adds what
    // belongs to this window, the list's layout and a date taken as valid at the start.
    return AendernVorbereiten(ResAendernTitel(), id, zeile, [this] {
        LadeListenWerte(Key());
        DatumOK = true;
    });
}

void HistorieBearbeiten::LadeListenWerte(const QString &key)
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    if (!vor)
        return;
    CopyListe *l = Hauptliste();
    FensterRoutinen::SetzeSpaltenWerte(key, 1, l);
    // Value 2 is the sort column and value 3 the direction, as SpeichereListenWerte writes them. A
    // stored column outside the list falls back to the first: with six columns, 5 is kept, but 6
    // or -1 becomes 0. A direction of 1 or 0 sorts ascending, -1 descending.
    const qint64 spalte = vor->GetFensterWert(key, 2, qint64(0));
    const qint64 richtung = vor->GetFensterWert(key, 3, qint64(1));
    l->SetzeSortierSpalte(spalte >= 0 && spalte < l->SpaltenAnzahl() ? int(spalte) : 0,
                          richtung >= 0);
}

void HistorieBearbeiten::SpeichereListenWerte(const QString &key)
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    // Without preferences or an open database the layout is not stored, and the values saved
    // earlier stay as they are.
    if (!vor || !GlobaleDaten::OffeneDatenbank())
        return;
    const CopyListe *l = Hauptliste();
    QList<int> breiten;
    // The widths are stored in column order as value 1, the same number from which LadeListenWerte
    // restores them.
    for (int s = 0; s < l->SpaltenAnzahl(); ++s)
        breiten << l->SpaltenBreite(s);
    vor->SetListenSpalten(key, 1, breiten);
    vor->SetFensterWert(key, 2, qint64(l->SortierSpalte()));
    vor->SetFensterWert(key, 3, qint64(l->Aufsteigend() ? 1 : -1));
}

// ---- The record --------------------------------------------------------------------------------

bool HistorieBearbeiten::WerteEintragen(const QString &id)
{
    // The record is read before any control is touched, so a missing entry returns false and
    // leaves the window's fields and IDs unchanged.
    std::optional<HistorieSatz::Geladen> g = HistorieSatz(m_daten.DB()).Lade(id);
    if (!g)
        return false;
    EingabeTesten = false;
    SetzeVorgabe(Aktion(), g->aktion);
    Datum()->setText(UnterSatz::DatumText(g->datum));
    Titel()->setText(g->titel);
    SetzeStyledText(g->textfeld, g->textStyled);
    ModellID = g->modellID;
    HistorieID = id;
    // The record is moved only after the fields and ModellID have been taken from it; moved
    // earlier, its texts could already be gone. From here on m_geladen is the state that
    // IsGeaendert and DBAenderung compare with.
    m_geladen = std::move(g);
    DialogHilfsroutinen::DatumTesten(Datum(), DatumOK);
    DimOK();
    // Needs the HistorieID assigned above, or the list would show the spare parts of the entry
    // loaded before.
    ErstelleListe();
    EingabeTesten = true;
    return true;
}

HistorieSatz::Werte HistorieBearbeiten::LeseWerte() const
{
    // Takes the values straight from the controls, the date as the text typed. The same reading
    // serves the comparison in IsGeaendert and both ways of saving, so a new field has to be added
    // here to reach them.
    HistorieSatz::Werte w;
    w.aktion = PopMenues::RowTag2Index(Aktion());
    w.datum = Datum()->text();
    w.titel = Titel()->text();
    w.textfeld = Text()->toPlainText();
    w.textStyled = StyledText();
    return w;
}

bool HistorieBearbeiten::IsGeaendert() const
{
    // Without a loaded record there is nothing to compare with, and the answer is false.
    return m_geladen && HistorieSatz::IstGeaendert(*m_geladen, LeseWerte(), NotizNorm());
}

bool HistorieBearbeiten::HatUngespeichertes() const
{
    // Spare parts are already in the database before a new entry is saved. So a new entry with one
    // part in the list counts as unsaved even if its fields hold nothing new, while for an
    // existing entry the parts make no difference.
    return UnterEditor::HatUngespeichertes() || (!Aendern && GetListAnzahl() > 0);
}

void HistorieBearbeiten::DatumPruefen()
{
    DialogHilfsroutinen::DatumTesten(Datum(), DatumOK);
    DimOK();
}

void HistorieBearbeiten::DimOK()
{
    // The date alone decides whether OK is enabled. The same flag marks the date field as faulty,
    // so button and mark agree.
    OK()->setEnabled(DatumOK);
    DialogHilfsroutinen::SetzeTextFehler(Datum(), DatumOK);
}

bool HistorieBearbeiten::DBEinfuegen()
{
    if (!SchreibenErlaubt())
        return false;
    // A failure can come as an exception or as the result KeinModell. Both return false before
    // OeffnerAktualisieren, so the opener is refreshed only after a successful insert.
    HistorieSatz::Ergebnis e;
    try {
        e = HistorieSatz(m_daten.DB())
                .Einfuegen(HistorieID, ModellID, m_modellGespeichert, LeseWerte());
    } catch (const gb::DBFehler &f) {
        Fehler(QStringLiteral("Insert Historie bearbeiten"), f);
        return false;
    }
    if (e == HistorieSatz::Ergebnis::KeinModell) {
        Hooks::Message(ResModellGeloescht());
        return false;
    }
    Debug::SchreibeDebug(QStringLiteral("Aktualisiere Historie bearbeiten"));
    OeffnerAktualisieren();
    return true;
}

bool HistorieBearbeiten::DBAenderung()
{
    if (!SchreibenErlaubt())
        return false;
    // The starting value matters when no record was loaded: the condition below then skips the
    // save, e stays KeinEintrag, and the user gets the message that the entry is gone.
    HistorieSatz::Ergebnis e = HistorieSatz::Ergebnis::KeinEintrag;
    // Read once before the save, so the function passed to AendereAbgleich writes the same values
    // whenever it is called.
    const HistorieSatz::Werte w = LeseWerte();
    if (m_geladen
        && !AendereAbgleich(QStringLiteral("Historie"), m_geladen->basis,
                            QStringLiteral("Modify Historie bearbeiten"), e,
                            [&](QVector<Abgleich::Konflikt> &k) {
                                return HistorieSatz(m_daten.DB())
                                    .Aendern(HistorieID, w, *m_geladen, &k, NotizNorm());
                            }))
        return false;
    if (e != HistorieSatz::Ergebnis::Geschrieben) {
        Hooks::Message(ResEintragGeloescht());
        return false;
    }
    Debug::SchreibeDebug(QStringLiteral("Aktualisiere Historie bearbeiten"));
    OeffnerAktualisieren();
    return true;
}

// ---- Handlers ----------------------------------------------------------------------------------

bool HistorieBearbeiten::Datum_KeyDown(const QString &taste)
{
    // The date field gets the key first; one that AendereDatum uses to change the date must not
    // also page through the entries.
    if (DialogHilfsroutinen::AendereDatum(taste, Datum()))
        return true;
    return DialogBlaettern(taste);
}

void HistorieBearbeiten::DatumKalender_Action()
{
    KalenderPopUp kalender(this);
    // The button's upper left corner in screen coordinates, because the calendar is a window of
    // its own and not placed relative to this one.
    const QPoint ort = DatumKalender()->mapToGlobal(QPoint(0, 0));
    kalender.SetzeDatum(Datum(), ort.x(), ort.y());
    kalender.exec();
    kalender.LeseDatum(Datum());
    // Called directly, so that the mark and the OK button match the date even if EingabeTesten is
    // off.
    DatumPruefen();
}

void HistorieBearbeiten::Historieneintraege_Action()
{
    HistorieListe liste(this);
    liste.exec();
    QString aktion, titel, textfeld, textStyled, id;
    bool ersatzteile = false;
    // If no entry was taken over, the function ends here and the fields keep their contents.
    if (!liste.GetWerte(aktion, titel, textfeld, textStyled, id, ersatzteile))
        return;
    SetzePopWert(Aktion(), aktion);
    Titel()->setText(titel);
    SetzeStyledText(textfeld, textStyled);
    if (ersatzteile) {
        // The copies are stored at once under this entry's ID, before the entry itself is saved.
        // The list has to be reread afterwards, since KopiereErsatz does not refresh it.
        KopiereErsatz(id, HistorieID);
        ErstelleListe();
    }
}

bool HistorieBearbeiten::Hauptliste_KeyDown(const QString &taste)
{
    // The disabled insert button stands for an open spare part editor: Einfuege and Aendere switch
    // it off, and DimButtons switches it on again once that editor is closed. Returning true ends
    // the handling of the key here.
    if (!ErsatzEinfuegen()->isEnabled() && taste.size() == 1) {
        const int code = taste.at(0).unicode();
        // The spare part editor steps by the selection: it stays while that editor is open.
        if (code == Eingabe::Rechts || code == Eingabe::Hoch || code == Eingabe::Runter)
            return true;
    }
    return DialogHilfsroutinen::ListSprung(taste, Hauptliste());
}

bool HistorieBearbeiten::Hauptliste_MouseDown()
{
    if (!Hauptliste()->isEnabled())
        return false;
    // The menu is given the present state of the four buttons. With two rows selected and no spare
    // part editor open, that is true for insert and delete, false for change and copy. The codes
    // 201 to 204 start the same functions as the buttons.
    switch (CMRoutinen::CMListe(ErsatzEinfuegen()->isEnabled(), ErsatzAendern()->isEnabled(),
                                ErsatzLoeschen()->isEnabled(), ErsatzKopieren()->isEnabled())) {
    case 201:
        Einfuege();
        break;
    case 202:
        Aendere();
        break;
    case 203:
        Loesche();
        break;
    case 204:
        Kopiere();
        break;
    default:
        break;
    }
    return false;
}

void HistorieBearbeiten::Hauptliste_DoubleClick()
{
    // The button's state carries the conditions: exactly one row selected and no spare part editor
    // open. Without this test a double click could set up an editor that is already in use.
    if (ErsatzAendern()->isEnabled())
        Aendere();
}

// ---- The spare-parts list ----------------------------------------------------------------------

void HistorieBearbeiten::Aktualisiere()
{
    // Brings the window up to date after spare parts have changed, here or in their editor. The
    // entry's own fields are not reloaded, so unsaved input stays.
    Debug::SchreibeDebug(QStringLiteral("Aktualisiere HistorieBearbeiten"));
    DialogHilfsroutinen::DatumTesten(Datum(), DatumOK);
    DimButtons();
    DimOK();
    ErstelleListe();
    update();
    Debug::SchreibeDebug(QStringLiteral("Aktualisiere HistorieBearbeiten Ende"));
}

void HistorieBearbeiten::ErstelleListe()
{
    Debug::SchreibeDebug(QStringLiteral("Historie"));
    InArbeit()->show();
    CopyListe *l = Hauptliste();
    // The rows are collected before the list is touched and then replace its contents in one step.
    // With an empty HistorieID or no open database the list becomes empty.
    std::vector<ListBoxZeile> zeilen;
    if (GlobaleDaten::OffeneDatenbank() && !HistorieID.isEmpty()) {
        try {
            for (HistorieSatz::ErsatzZeile &z : HistorieSatz(m_daten.DB()).Ersatzteile(HistorieID))
                zeilen.emplace_back(QStringList {z.art, z.hersteller, z.artikelNummer, z.anzahl,
                                                 z.preis, z.textfeld, z.id});
        } catch (const gb::DBFehler &f) {
            // The list stays empty; the entry's own fields are still usable.
            Debug::SchreibeDebug(QStringLiteral("Historie: ") + f.message());
        }
        if (Voreinstellungen *vor = GlobaleDaten::VorEin)
            l->SetzeSchrift(vor->GetSchriftArtBildschirm(),
                            int(vor->GetSchriftGroesseBildschirm()));
    }
    l->Fuelle(std::move(zeilen));
    Debug::SchreibeDebug(QStringLiteral("Historie Ende"));
    InArbeit()->hide();
    // Has to follow Fuelle, because the button states depend on the selection in the refilled
    // list.
    DimButtons();
}

void HistorieBearbeiten::DimButtons()
{
    // With no row selected, change, delete and copy are off; with one, all three are on; with two
    // or more, only delete is. An open spare part editor then overrides this and switches all
    // three off. The insert button is not touched in that case, so it stays off as Einfuege or
    // Aendere left it.
    const int n = Hauptliste()->AuswahlAnzahl();
    ErsatzAendern()->setEnabled(n == 1);
    ErsatzLoeschen()->setEnabled(n >= 1);
    ErsatzKopieren()->setEnabled(n == 1);
    if (ersatzteilEditorOffen()) {
        ErsatzAendern()->setEnabled(false);
        ErsatzLoeschen()->setEnabled(false);
        ErsatzKopieren()->setEnabled(false);
    } else {
        ErsatzEinfuegen()->setEnabled(true);
    }
}

namespace {

// The spare part editor's view of this window: the list it steps through, the refresh after a
// save, and whether this window is still open on the entry the part belongs to.
UnterEditorOeffner ersatzOeffner(HistorieBearbeiten *h)
{
    // The functions below are kept by the spare part editor and may be called after this window is
    // destroyed. QPointer then becomes null, and they return 0, an empty ID or false instead of
    // using a dead pointer.
    QPointer<HistorieBearbeiten> fenster(h);
    // A copy taken now, not read later: this window can move on to another entry, and the
    // comparison in offen then tells that the part's entry is no longer the one shown.
    const QString historieID = h->HistorieID;
    UnterEditorOeffner o;
    o.aktualisiere = [fenster] {
        if (fenster)
            fenster->Aktualisiere();
    };
    o.anzahl = [fenster] { return fenster ? int(fenster->GetListAnzahl()) : 0; };
    o.id = [fenster](int zeile) { return fenster ? fenster->GetID(zeile) : QString(); };
    o.offen = [fenster, historieID] {
        return fenster && !fenster->Geschlossen() && fenster->HistorieID == historieID;
    };
    return o;
}

} // namespace

void HistorieBearbeiten::Einfuege()
{
    // Switched off before the editor opens, since DimButtons only ever switches this button on.
    ErsatzEinfuegen()->setEnabled(false);
    ErsatzAendern()->setEnabled(false);
    ErsatzteilBearbeiten &e = Fenster::ErsatzteilBearbeiten();
    // The shared editor is hidden while it gets its new opener and entry, and shown when both are
    // set.
    e.hide();
    e.SetzeOeffner(ersatzOeffner(this));
    e.SetzeEinfuegen(HistorieID);
    e.show();
    // The new part has no row yet, so the selection is removed.
    const int zeile = Hauptliste()->AuswahlIndex();
    if (zeile >= 0)
        Hauptliste()->SetzeAusgewaehlt(zeile, false);
    DimButtons();
}

void HistorieBearbeiten::Aendere()
{
    // The row is needed twice: GetID turns it into the part's ID, and the editor gets it as its
    // position in the list.
    const int zeile = Hauptliste()->AuswahlIndex();
    if (zeile < 0)
        return;
    ErsatzEinfuegen()->setEnabled(false);
    ErsatzAendern()->setEnabled(false);
    ErsatzteilBearbeiten &e = Fenster::ErsatzteilBearbeiten();
    e.hide();
    e.SetzeOeffner(ersatzOeffner(this));
    // A part gone meanwhile has been told and has left the rebuilt list.
    if (e.SetzeAendern(GetID(zeile), zeile)) {
        e.show();
        Hauptliste()->SetzeAusgewaehlt(zeile, false);
    }
    // If the editor did not open, this call switches the insert button on again, which was turned
    // off above.
    DimButtons();
}

void HistorieBearbeiten::Loesche()
{
    // With nothing selected the function ends before the user is asked.
    if (Hauptliste()->AuswahlAnzahl() == 0 || !DialogHilfsroutinen::HazardLoeschen())
        return;
    QStringList ids;
    // All IDs are read before anything is deleted, because the row numbers hold only for the list
    // as it is shown now. They are gathered from the last entry to the first: rows 1, 3 and 4 give
    // the IDs of 4, 3 and 1.
    const std::vector<int> zeilen = Hauptliste()->AusgewaehlteZeilen();
    for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it)
        ids << GetID(*it);
    try {
        HistorieSatz(m_daten.DB()).LoescheErsatzteile(ids);
    } catch (const gb::DBFehler &f) {
        Fehler(QStringLiteral("Ersatzteile loeschen"), f);
    }
    // Runs after a failure too, so the list shows what the database really holds.
    Aktualisiere();
}

void HistorieBearbeiten::Kopiere()
{
    const int zeile = Hauptliste()->AuswahlIndex();
    if (zeile >= 0)
        Kopiere(GetID(zeile));
}

void HistorieBearbeiten::Kopiere(const QString &id)
{
    // A copy is stored under this entry's ID; before a set-up has assigned one there is nothing to
    // attach it to.
    if (HistorieID.isEmpty())
        return;
    try {
        HistorieSatz(m_daten.DB()).KopiereErsatzteil(id, HistorieID);
    } catch (const gb::DBFehler &f) {
        Fehler(QStringLiteral("Ersatzteil kopieren"), f);
    }
    Aktualisiere();
}

void HistorieBearbeiten::KopiereErsatz(const QString &quelleID, const QString &zielID)
{
    // Copies the spare parts of one entry to another. An error is reported here and not passed on,
    // so the caller carries on and rereads the list in either case.
    try {
        HistorieSatz(m_daten.DB()).KopiereErsatz(quelleID, zielID);
    } catch (const gb::DBFehler &f) {
        Fehler(QStringLiteral("Ersatzteil kopieren"), f);
    }
}

void HistorieBearbeiten::SchliesseUnterfenster()
{
    if (ersatzteilEditorOffen())
        ErsatzteilBearbeiten::Offen()->close();
}

QString HistorieBearbeiten::GetID(qint64 zeile) const
{
    // The row is checked as a 64-bit number before it is narrowed to int. With three rows, 0 to 2
    // are valid; -1 or 3 gives an empty string, which lets the spare part editor ask beyond either
    // end.
    if (zeile < 0 || zeile >= Hauptliste()->ZeilenAnzahl())
        return QString();
    return Hauptliste()->Zelle(int(zeile), IDSpalte);
}

qint64 HistorieBearbeiten::GetListAnzahl() const
{
    return Hauptliste()->ZeilenAnzahl();
}

// ---- Window events and menus -------------------------------------------------------------------

void HistorieBearbeiten::Event_Activate()
{
    // The spare part editor may have been closed while this window was in the background, so the
    // buttons are worked out again.
    DimButtons();
}

bool HistorieBearbeiten::UnterfensterFreigeben()
{
    // With no spare part editor open there is nothing to wait for; otherwise that editor's answer
    // decides.
    return !ersatzteilEditorOffen() || ErsatzteilBearbeiten::Offen()->SchliesseFuerOeffner();
}

bool HistorieBearbeiten::Rueckschritt()
{
    // Without a selected row the key is left to others. With one it counts as handled, even if the
    // user declines the deletion.
    if (Hauptliste()->AuswahlIndex() < 0)
        return false;
    Loesche();
    return true;
}

bool HistorieBearbeiten::Menue_Action(const QString &name)
{
    // The command counts as handled even when deleting is not possible at the moment, so it is not
    // passed on from here.
    if (name == QLatin1String("EditLoeschen")) {
        if (ErsatzLoeschen()->isEnabled())
            Loesche();
        return true;
    }
    if (name == QLatin1String("EditAlles")) {
        DialogHilfsroutinen::AllesSelektieren(Hauptliste());
        return true;
    }
    return false;
}

void HistorieBearbeiten::EnableMenuItems()
{
    if (MenuItem *m = EditLoeschen())
        m->SetEnabled(ErsatzLoeschen()->isEnabled());
    Menue::DisableUnterFenster();
}

void HistorieBearbeiten::Event_Close(const QString &key)
{
    // The spare part editor is closed first, while this window and its HistorieID are still in
    // place for the functions that editor holds.
    SchliesseUnterfenster();
    if (!key.isEmpty())
        SpeichereListenWerte(key);
    Vergiss();
    // A window that was never set up has no ID, and without an open database nothing can be tested
    // or removed.
    if (HistorieID.isEmpty() || !GlobaleDaten::OffeneDatenbank())
        return;
    // Only a definite "no such entry" lets its spare parts go: a failed test keeps them.
    try {
        HistorieSatz(m_daten.DB()).LoescheVerwaiste(HistorieID);
    } catch (const gb::DBFehler &f) {
        // Only the spare parts of an entry never stored are worth a word.
        if (Gespeichert() || GetListAnzahl() == 0)
            Debug::SchreibeDebug(QStringLiteral("Historie bearbeiten schliessen: ") + f.message());
        else
            DBStoerung::Melde(ResAufraeumenFehler(), f,
                              QStringLiteral("Historie bearbeiten schliessen"));
    }
}

// ---- Texts -------------------------------------------------------------------------------------

QString HistorieBearbeiten::ResFensterTitel()
{
    // The text in the middle is the source text and the last argument tells equal texts apart.
    // Translations are looked up by both together with the context, so changing one of them loses
    // the existing translation.
    return QCoreApplication::translate("HistorieBearbeiten", "History", "ResFensterTitel");
}

QString HistorieBearbeiten::ResAendernTitel()
{
    return QCoreApplication::translate("HistorieBearbeiten", "Change History", "ResAendernTitel");
}

QString HistorieBearbeiten::ResDatumDP()
{
    return QCoreApplication::translate("HistorieBearbeiten", "Date:", "ResDatumDP");
}

QString HistorieBearbeiten::HlpHauptListe()
{
    return QCoreApplication::translate("HistorieBearbeiten", "This list shows all spare parts",
                                       "HlpHauptListe");
}

QString HistorieBearbeiten::HlpErsatzteilListe()
{
    return QCoreApplication::translate("HistorieBearbeiten",
                                       "This list shows all history entries entered so far.",
                                       "HlpErsatzteilListe");
}

QString HistorieBearbeiten::ResModellGeloescht()
{
    return QCoreApplication::translate(
        "HistorieBearbeiten",
        "The model of this entry no longer exists: it was deleted, perhaps by another user. The "
        "entry was not saved.",
        "ResModellGeloescht");
}

QString HistorieBearbeiten::ResEintragGeloescht()
{
    return QCoreApplication::translate(
        "HistorieBearbeiten",
        "This entry no longer exists: it was deleted, perhaps by another user. Your changes were "
        "not saved.",
        "ResEintragGeloescht");
}

QString HistorieBearbeiten::ResAufraeumenFehler()
{
    return QCoreApplication::translate(
        "HistorieBearbeiten",
        "The spare parts of the unsaved entry were kept: the database could not be checked.\r\r^1",
        "ResAufraeumenFehler");
}

namespace Fenster {

::HistorieBearbeiten &HistorieBearbeiten()
{
    return ::HistorieBearbeiten::Instanz();
}

} // namespace Fenster
