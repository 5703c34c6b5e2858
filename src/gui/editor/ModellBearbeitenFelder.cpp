/*
 * Connects the editor's controls with the record by going through the table ModellSatz::Felder:
 * each entry gives a control, its kind and the area whose change flag it sets. VerbindeHandler
 * attaches the handlers, and OeffneFelder supplies what depends on the database and the
 * preferences, such as popup entries, units and number masks. The validity flags and formulas of
 * the fields are kept under one key per field, so both steps reach the same entry. The five
 * category popups form a cascade in which each level lists the children of the selection above it,
 * so they have to be filled from the top down.
 */
#include "gui/editor/ModellBearbeiten.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "gui/base/Bilder.h"
#include "gui/base/Schutz.h"
#include "gui/catalog/KategorienBearbeiten.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/PopMenues.h"
#include "gui/ui/QrPopUp.h"
#include "gui/ui/StyleContainer.h"

#include <QTextEdit>

using Art = ModellSatz::Art;
using Bereich = ModellSatz::Bereich;
using Feld = ModellSatz::Feld;

namespace {

// The information buttons and whether each shows all contact details or the note alone.
struct Info
{
    const char *popup;
    const char *knopf;
    bool alle;
};
// Both names are written out because the button's name cannot always be formed from the popup's:
// Lieferantinfo is spelled unlike the rest.
const Info infos[] = {
    {"Achsfolge", "AchsfolgeInfo", false},
    {"Gesellschaft", "GesellschaftInfo", true},
    {"Tender", "TenderInfo", false},
    {"Hersteller", "HerstellerInfo", true},
    {"Epoche", "EpocheInfo", false},
    {"Massstab", "MassstabInfo", false},
    {"MinRadius", "MinRadiusInfo", false},
    {"GleisSystem", "GleisSystemInfo", false},
    {"Bewertung", "BewertungInfo", false},
    {"Ort", "OrtInfo", false},
    {"KupplungsArt", "KupplungsArtInfo", false},
    {"Haendler", "HaendlerInfo", true},
    {"MotorTyp", "MotorTypInfo", false},
    {"Lackierung", "LackierungInfo", false},
    {"BeleuchtArt", "BeleuchtArtInfo", false},
    {"Pantograph", "PantographInfo", false},
    {"Ladegut", "LadegutInfo", false},
    {"DigitalSchnittstelle", "DigitalSchnittstelleInfo", false},
    {"Protokoll", "ProtokollInfo", false},
    {"Decoder", "DecoderInfo", false},
    {"Anschluss", "AnschlussInfo", false},
    {"Lieferant", "Lieferantinfo", true},
};

// The unit button of a measured value: its quantity and the unit of the preferences.
struct Einheit
{
    const char *feld;
    FeldHandler::Groesse groesse;
    // A getter and not a value, so the unit is the one set in the preferences when it is asked
    // for.
    QString (Voreinstellungen::*einheit)();
    bool nurBekannte; // enabled only for a unit the popup offers
};
// The quantity alone does not settle the unit: Laenge and Luep are both lengths but follow
// different preferences, as do the two weights.
const Einheit einheiten[] = {
    {"Laenge", FeldHandler::Groesse::Laenge, &Voreinstellungen::GetLaengeModellEinheit, false},
    {"ModellGewicht", FeldHandler::Groesse::Gewicht, &Voreinstellungen::GetModellGewichtEinheit,
     false},
    {"OriginalGewicht", FeldHandler::Groesse::Gewicht,
     &Voreinstellungen::GetOriginalGewichtEinheit, false},
    {"Leistung", FeldHandler::Groesse::Leistung, &Voreinstellungen::GetLeistungEinheit, false},
    {"Luep", FeldHandler::Groesse::Laenge, &Voreinstellungen::GetLaengeOriginalEinheit, false},
    {"Anzug", FeldHandler::Groesse::Anzug, &Voreinstellungen::GetAnzugEinheit, true},
    {"Hoechst", FeldHandler::Groesse::Geschwindigkeit,
     &Voreinstellungen::GetGeschwindigkeitEinheit, false},
};

const Einheit *EinheitVon(const QString &feld)
{
    for (const Einheit &e : einheiten)
        if (feld == QLatin1String(e.feld))
            return &e;
    // Null for a measured value without a unit button; OeffneFelder passes over it.
    return nullptr;
}

// What the preferences' getters give without a preferences object (forms drawn alone).
QString Einheit(const Einheit &e)
{
    Voreinstellungen *vor = GlobaleDaten::VorEin;
    if (vor)
        return (vor->*e.einheit)();
    // Where one quantity serves two fields, the field's name decides: Laenge gives mm and Luep m,
    // ModellGewicht g and OriginalGewicht t.
    switch (e.groesse) {
    case FeldHandler::Groesse::Laenge:
        return QLatin1String(e.feld) == QLatin1String("Luep") ? QStringLiteral("m")
                                                              : QStringLiteral("mm");
    case FeldHandler::Groesse::Gewicht:
        return QLatin1String(e.feld) == QLatin1String("ModellGewicht") ? QStringLiteral("g")
                                                                       : QStringLiteral("t");
    case FeldHandler::Groesse::Leistung:
        return QStringLiteral("kW");
    case FeldHandler::Groesse::Anzug:
        return QStringLiteral("Nm");
    case FeldHandler::Groesse::Geschwindigkeit:
        return QStringLiteral("km/h");
    }
    return QString();
}

// The last entry of a category level, "Change", carries no number.
bool IstAendernZeile(const PopupMenu *p, int zeile)
{
    // The test for a negative row matters with an empty popup: there the last row works out as 0 -
    // 1 = -1, the same as the index for no selection.
    return zeile >= 0 && zeile == p->ZeilenAnzahl() - 1 && !p->ZeilenTag(zeile).isValid();
}

} // namespace

// Gives the flag itself and not its value, so that a handler bound to an area can set it later.
bool &ModellBearbeiten::Dirty(Bereich bereich)
{
    switch (bereich) {
    case Bereich::Allgemein:
        return AllgemeinDirty;
    case Bereich::Modell:
        return ModellDirty;
    case Bereich::Digital:
        return DigitalDirty;
    case Bereich::Original:
        break;
    }
    return OriginalDirty;
}

FeldHandler::Pruefung ModellBearbeiten::PruefungVon(const QString &schluessel) const
{
    // The check found is copied into the returned function, which therefore does not depend on the
    // list. A field without a check gets an empty function, and callers must test for that before
    // calling it.
    for (const ModellSatz::Pruefung &p : ModellSatz::Pruefungen())
        if (ModellSatz::Schluessel(p.element, p.index) == schluessel)
            return [p](const QString &text) { return ModellSatz::Gueltig(p, text); };
    return {};
}

// ---- Binding ---------------------------------------------------------------------------------

void ModellBearbeiten::VerbindeHandler()
{
    for (const Feld &f : ModellSatz::Felder())
        VerbindeFeld(f);

    // The note: every move of the caret or the selection counts, once input counts, and the
    // style bar shows the style there.
    const auto auswahl = [this] {
        Schutz::Ausfuehren([this] {
            if (!EingabeTesten)
                return;
            SetzeDirty(NotizDirty);
            // The style bar exists only after OeffneFelder has put it in.
            if (m_stile)
                m_stile->SetStyleInfo();
        });
    };
    connect(NotizFeld(), &QTextEdit::cursorPositionChanged, this, auswahl);
    connect(NotizFeld(), &QTextEdit::selectionChanged, this, auswahl);
    NotizFeld()->KeyDown = [this](const QString &taste) { return DialogBlaettern(taste); };
    NotizFeld()->MouseDown = [this](int, int) { return FeldHandler::KontextKlick(NotizFeld()); };

    for (const Info &i : infos) {
        auto *popup = qobject_cast<PopupMenu *>(Control(QLatin1String(i.popup)));
        FeldHandler::BindeInfo(qobject_cast<BevelButton *>(Control(QLatin1String(i.knopf))), popup,
                               i.alle);
    }
    SammlungsNrCode()->Action = [this] { SammlungsNrCode_Action(); };

    const auto knopf = [this](QAbstractButton *b, void (ModellBearbeiten::*fn)()) {
        connect(b, &QAbstractButton::clicked, this,
                [this, fn] { Schutz::Ausfuehren([this, fn] { (this->*fn)(); }); });
    };
    knopf(OK(), &ModellBearbeiten::OK_Action);
    knopf(Abbrechen(), &ModellBearbeiten::Abbrechen_Action);
    knopf(RueckButton(), &ModellBearbeiten::RueckButton_Action);
    knopf(VorButton(), &ModellBearbeiten::VorButton_Action);
}

void ModellBearbeiten::VerbindeFeld(const Feld &f)
{
    // The table writes 0 for a control without an index, while Control expects -1: 0 becomes -1
    // and 3 stays 3. The key below is built from the table's own value, as PruefungVon compares it
    // with keys formed that way.
    const int index = f.index > 0 ? f.index : -1;
    QWidget *c = Control(f.element, index);
    const QString key = ModellSatz::Schluessel(f.element, f.index);
    bool &dirty = Dirty(f.bereich);
    // Null for check boxes and popups; only the kinds that are text fields use it.
    auto *feld = qobject_cast<TextFeld *>(c);
    using FeldHandler::FormelArt;
    switch (f.art) {
    case Art::Text:
        // Has to come before the two special cases: they assign their handlers afterwards and so
        // replace any set here. That is why they set the change flag themselves.
        FeldHandler::BindeText(*this, feld, dirty);
        if (f.element == QLatin1String("BetriebsNr")) {
            // Any key here counts as a change, before the key is handed on.
            feld->KeyDown = [this](const QString &taste) {
                SetzeDirty(AllgemeinDirty);
                return DialogBlaettern(taste);
            };
        } else if (f.element == QLatin1String("SammlungsNr")) {
            // The QR-code button follows the number also while a model loads.
            feld->TextChange = [this] {
                DimQrKnopf();
                SetzeDirty(ModellDirty);
            };
        }
        break;
    case Art::Schalter:
        FeldHandler::BindeSchalter(*this, qobject_cast<QCheckBox *>(c), dirty);
        break;
    case Art::Jahr:
        // The first use of the key creates the field's entry in m_ok. OeffneFelder uses the same
        // key for the unit button, so field and button share one validity flag.
        FeldHandler::BindeGeprueft(*this, feld, dirty, m_ok[key], PruefungVon(key));
        break;
    case Art::Datum:
        FeldHandler::BindeDatum(*this, feld,
                                qobject_cast<BevelButton *>(Control(f.element + QStringLiteral("Kalender"))),
                                dirty, m_ok[key], PruefungVon(key));
        break;
    case Art::Betrag:
        // Amounts and measured values are both bound as formulas and differ only in the FormelArt;
        // the formula is kept under the field's key.
        FeldHandler::BindeFormel(*this, feld, dirty, m_ok[key], m_formeln[key], FormelArt::Betrag,
                                 PruefungVon(key));
        break;
    case Art::Messwert:
        FeldHandler::BindeFormel(*this, feld, dirty, m_ok[key], m_formeln[key], FormelArt::Zahl,
                                 PruefungVon(key));
        break;
    case Art::Anzahl: {
        FeldHandler::Pruefung p = PruefungVon(key);
        // The check is tried on an empty text to find out whether the count may be left empty.
        // Without a check the answer is false, and the empty function is not called.
        FeldHandler::BindeZaehler(*this, feld,
                                  qobject_cast<AufAbPfeile *>(Control(f.element + QStringLiteral("Arrows"))),
                                  dirty, m_ok[key], p && p(QString()), p);
        break;
    }
    case Art::Vorgabe: {
        auto *popup = qobject_cast<PopupMenu *>(c);
        // The speed kinds have no information button.
        std::function<void()> danach;
        if (f.element != QLatin1String("HoechstArt"))
            danach = [this] { DimInfo(); };
        FeldHandler::BindeVorgabe(*this, popup, f.vorgabeArt, dirty, TempPopIndex,
                                  std::move(danach));
        break;
    }
    case Art::Kategorie: {
        auto *popup = qobject_cast<PopupMenu *>(c);
        popup->Change = [this, popup] { Kategorie_Change(popup); };
        break;
    }
    }
}

// The controls' open handlers: popups filled, unit captions, masks, currency, dark pictures.
void ModellBearbeiten::OeffneFelder()
{
    if (m_daten.HatDB())
        FuellePopups();
    Voreinstellungen *vor = m_daten.Vorein();
    for (const Feld &f : ModellSatz::Felder()) {
        if (f.art != Art::Messwert)
            continue;
        // The function Einheit above hides the type of the same name, so the word struct is needed
        // here.
        const struct Einheit *e = EinheitVon(f.element);
        if (!e)
            continue;
        const QString key = ModellSatz::Schluessel(f.element, f.index);
        const int index = f.index > 0 ? f.index : -1;
        // The unit button is named after its field, for example LaengeEinheit for Laenge, and has
        // the same index.
        auto *knopf = qobject_cast<BevelButton *>(Control(f.element + QStringLiteral("Einheit"), index));
        auto *feld = qobject_cast<TextFeld *>(Control(f.element, index));
        // The unit is worked out at each call, so a changed preference takes effect the next time
        // this runs.
        FeldHandler::BindeEinheit(*this, knopf, feld, Dirty(f.bereich), m_ok[key], e->groesse,
                                  Einheit(*e), e->nurBekannte, PruefungVon(key));
    }
    // With automatic numbering the number fields take up to twelve digits.
    const QString maske = QStringLiteral("999999999999");
    // Without automatic numbering an empty mask is set, which also removes one left from an
    // earlier call.
    SerienNr()->SetzeMaske(vor && vor->GetAutoSeriennummer() ? maske : QString());
    SammlungsNr()->SetzeMaske(vor && vor->GetAutoSammlungsnummer() ? maske : QString());
    const QString waehrung = vor ? vor->GetWaehrungVor() : QStringLiteral("Eur");
    for (QLabel *l : {KatalogPreisWaehrung(), KaufPreisWaehrung(), AktuellerWertWaehrung(),
                      VerkaufspreisWaehrung()})
        l->setText(waehrung);
    DialogHilfsroutinen::SetzeBevelDarkIcon(SammlungsNrCode(), Bilder::QrCodeIconDark());
    DialogHilfsroutinen::SetzeDarkMode(NotizFeld());
    // The style bar is put in once; later calls keep it.
    if (!m_stile) {
        m_stile = StyleContainer::Einsetzen(Stile());
        m_stile->SetzeText(NotizFeld());
    }
    DimQrKnopf();
}

void ModellBearbeiten::FuellePopups()
{
    for (const Feld &f : ModellSatz::Felder()) {
        if (f.art != Art::Vorgabe)
            continue;
        FeldHandler::FuelleVorgabe(
            qobject_cast<PopupMenu *>(Control(f.element, f.index > 0 ? f.index : -1)),
            f.vorgabeArt);
    }
    // From the top down, because each level reads the selection of the level above.
    for (int n = 1; n <= 5; ++n)
        ErstelleKategorienListe(n);
    // Comes last, since the information buttons go by their popups, which have just been filled.
    DimInfo();
}

// ---- Preset popups ---------------------------------------------------------------------------

void ModellBearbeiten::DimInfo()
{
    std::vector<FeldHandler::InfoKnopf> knoepfe;
    knoepfe.reserve(std::size(infos));
    for (const Info &i : infos)
        knoepfe.push_back({qobject_cast<BevelButton *>(Control(QLatin1String(i.knopf))),
                           qobject_cast<PopupMenu *>(Control(QLatin1String(i.popup)))});
    FeldHandler::DimInfo(knoepfe);
}

void ModellBearbeiten::SetzePopup(int zeile, PopupMenu *popup)
{
    FeldHandler::SetzePopup(zeile, popup);
}

// ---- Category cascade ------------------------------------------------------------------------

void ModellBearbeiten::ErstelleKategorienListe(int ebene)
{
    // Also ends the cascade: a change on level 5 asks for level 6, which stops here.
    if (ebene < 1 || ebene > 5)
        return;
    PopupMenu *p = Kategorie(ebene);
    if (!p)
        return;
    QString mutter = QStringLiteral("Top");
    if (ebene > 1) {
        const PopupMenu *oben = Kategorie(ebene - 1);
        // On the Change row, which has no number, mutter becomes empty: no query is run and this
        // level stays empty. With nothing selected above, mutter remains Top.
        if (oben && oben->Index() >= 0)
            mutter = oben->ZeilenTag(oben->Index()).toString();
    }
    // The position is remembered, not the category: after the refill the same row may hold another
    // one. SetzeKategorienListe is the way to select by number.
    const int vorher = p->Index();
    // Clearing first lets the levels below follow an empty level until this one selects.
    p->SetzeIndex(-1);
    p->Leeren();
    int kategorien = 0;
    if (m_daten.HatDB() && !mutter.isEmpty()) {
        gb::RowSet rs = DBInterface::DBSelKategorienEbeneMother(GlobaleDaten::DB(), ebene, mutter);
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            // A single & in a menu text marks a shortcut key and would not be shown, so it is
            // doubled: A & B is entered as A && B. The number goes into the tag, where the next
            // level finds its parent.
            p->ZeileHinzufuegen(
                rs.Text(QStringLiteral("Wert")).replace(QLatin1Char('&'), QLatin1String("&&")),
                rs.Text(QStringLiteral("Nummer")));
            ++kategorien;
        }
    }
    // Added only below real categories, so a level without any stays empty and is disabled at the
    // end.
    if (kategorien > 0)
        p->ZeileHinzufuegen(Resourcen::ResAendern());
    // The position survives, never onto "Change".
    if (kategorien > 0)
        p->SetzeIndex(vorher >= 0 && vorher < kategorien ? vorher : 0);
    // Must come after all rows have been added, as it goes by their number.
    p->setEnabled(p->ZeilenAnzahl() > 0);
}

void ModellBearbeiten::SetzeKategorienListe(int ebene, const QString &nummer)
{
    PopupMenu *p = Kategorie(ebene);
    if (!p || nummer.isEmpty())
        return;
    for (int z = 0; z < p->ZeilenAnzahl(); ++z) {
        // The Change row is the last one, so the search can end there. A number that is not found
        // leaves the selection as it is.
        if (IstAendernZeile(p, z))
            break;
        if (p->ZeilenTag(z).toString() == nummer) {
            // Selecting the row again is avoided, as a selection can set off the cascade below.
            if (p->Index() != z)
                p->SetzeIndex(z);
            return;
        }
    }
}

void ModellBearbeiten::SetzeKategorie(const std::array<QString, 5> &nummern)
{
    // Each level is rebuilt here in turn: the cascade below a level need not run as well.
    const bool vorher = m_kaskade;
    // The former value is restored at the end instead of false, so that a call made while the
    // cascade is already held back does not release it early.
    m_kaskade = true;
    for (int n = 1; n <= 5; ++n) {
        // The order matters: level 3 is filled from the selection on level 2, which the previous
        // turn has just made. An empty number keeps the row that filling selected.
        ErstelleKategorienListe(n);
        SetzeKategorienListe(n, nummern[size_t(n - 1)]);
    }
    m_kaskade = vorher;
}

void ModellBearbeiten::Kategorie_Change(PopupMenu *popup)
{
    const int n = ControlIndex(popup);
    const int i = popup->Index();
    const int c = popup->ZeilenAnzahl();
    // Change is added only after at least one category, so a popup with a single row cannot be
    // standing on it.
    if (c > 1 && IstAendernZeile(popup, i)) {
        // The editor opens for the user's own pick only; code lands on the first category.
        if (popup->VomBenutzer()) {
            Fenster::KategorienBearbeiten().exec();
            // The categories may have been edited in the dialog, so this level is read again.
            ErstelleKategorienListe(n);
        }
        // Needed even after the refill, which keeps the old position. With three categories Change
        // was at index 3; if there are five after the dialog, index 3 is now a category and would
        // stay selected.
        if (popup->ZeilenAnzahl() > 0)
            popup->SetzeIndex(0);
    } else if (!m_kaskade) {
        // Left out while SetzeKategorie runs, which fills the lower levels itself; otherwise each
        // selection would start the queries for them a second time.
        ErstelleKategorienListe(n + 1);
    }
    SetzeDirty(AllgemeinDirty);
}

// ---- Serial and collection numbers -----------------------------------------------------------

void ModellBearbeiten::DimQrKnopf()
{
    // Goes by the text alone, whether or not input counts yet, so the button is also right for a
    // number that was loaded.
    SammlungsNrCode()->setEnabled(!SammlungsNr()->text().isEmpty());
}

void ModellBearbeiten::SammlungsNrCode_Action()
{
    QrPopUp popup(this);
    const QPoint ort = FeldHandler::OrtVon(SammlungsNrCode());
    // The code and its position have to be set before exec, which returns only when the popup is
    // closed.
    popup.BerechneQR(SammlungsNr()->text(), ort.x(), ort.y());
    popup.exec();
}

QLineEdit *ModellBearbeiten::TextFeldVon(const QString &element, int index) const
{
    // The index is converted as in VerbindeFeld. The result is null when the control is not a line
    // edit, so callers have to allow for that.
    return qobject_cast<QLineEdit *>(Control(element, index > 0 ? index : -1));
}
