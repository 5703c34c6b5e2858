// The filter panel: its preset and category popups, its values and their tests, the dates
// picked from the calendar.

#include "gui/mainwindow/Modelle.h"

#include "core/dbbase/Schreibschutz.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/util/StringUtils.h"
#include "core/util/ZeitUtils.h"
#include "framework/Hooks.h"
#include "gui/mainwindow/ModelleIntern.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/KalenderPopUp.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopMenues.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TabPanel.h"
#include "gui/ui/TextFeld.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ModelleIntern::datenbankOffen;

namespace {

// Fills the filter panel and carries its values to the rules in core. LeseFilterWerte collects the
// whole panel, m_stand compares and tests it, and DimAktualisiere applies the switches that come
// back. The category popups are rebuilt in m_ebenen and written back with m_kaskade set, so that
// writing them does not start another rebuild. This function is the standard date picker; it
// returns an invalid date on cancel or when the chosen text cannot be read.
QDate kalenderStandard(QWidget *fenster, QPoint ort, const QDate &start)
{
    QLineEdit feld(start.isValid() ? StringUtils::Date2Text(ZeitUtils::Mitternacht(start))
                                   : QString());
    KalenderPopUp kalender(fenster);
    kalender.SetzeDatum(&feld, ort.x(), ort.y());
    if (kalender.exec() != QDialog::Accepted)
        return {};
    kalender.LeseDatum(&feld);
    QDateTime gewaehlt;
    return ZeitUtils::ParseDatum(feld.text(), gewaehlt) ? gewaehlt.date() : QDate();
}

// Returns a reference to one static function object, created at first use, so SetzeDatumWaehler
// can replace the picker for every window.
Modelle::DatumWaehler &datumWaehler()
{
    static Modelle::DatumWaehler fn = kalenderStandard;
    return fn;
}

int zeileMitTag(const PopupMenu *popup, const QString &tag)
{
    // Starts at row 1, since row 0 stands for no choice. An empty tag finds nothing and gives -1.
    for (int i = 1; !tag.isEmpty() && i < popup->ZeilenAnzahl(); ++i) {
        if (popup->ZeilenTag(i).toString() == tag)
            return i;
    }
    return -1;
}

} // namespace

// The popups' open handlers: the presets and the category levels (again on a full refresh).
void Modelle::FuelleVorgaben()
{
    // Read-only, a damaged index of the presets leaves popups short, and the list still comes.
    try {
        FuelleVorgabeListen();
        if (datenbankOffen())
            ErstelleKategorienListe(1);
    } catch (const gb::DBFehler &e) {
        // Only damage to the database is reported and survived; any other database error goes on
        // to the caller. An error in the presets also skips the category levels.
        if (!Schreibschutz::Schaden(e))
            throw;
        Hooks::Message(Schreibschutz::ResVorgabenUnlesbar(), e.message());
    }
    // Kategorie_Open, levels 1 to 5: level 1 lists the top categories, the others their
    // empty row only.
    if (!datenbankOffen()) {
        for (int n = 1; n <= 5; ++n) {
            Kategorie(n)->Leeren();
            Kategorie(n)->setEnabled(false);
        }
    }
}

void Modelle::FuelleVorgabeListen()
{
    if (!datenbankOffen())
        return;
    using W = ModellListe::FilterWerte;
    const struct
    {
        PopupMenu *popup;
        void (*fuelle)(PopupMenu *, bool, bool);
        // Names the field of FilterWerte that belongs to the popup, so one loop can correct the
        // last build's choice for all ten.
        DBInterface::PopupWahl W::*wahl;
    } vorgaben[] = {
        {Gesellschaft(), PopMenues::ErstellePopGesellschaften, &W::gesellschaft},
        {Epoche(), PopMenues::ErstellePopEpoche, &W::epoche},
        {Massstab(), PopMenues::ErstellePopMassstab, &W::massstab},
        {Protokoll(), PopMenues::ErstellePopProtokoll, &W::protokoll},
        {GleisSystem(), PopMenues::ErstellePopGleissystem, &W::gleisSystem},
        {Bewertung(), PopMenues::ErstellePopBewertung, &W::bewertung},
        {Ort(), PopMenues::ErstellePopOrt, &W::ort},
        {Zug(), PopMenues::ErstellePopZugbildung, &W::zug},
        {Haendler(), PopMenues::ErstellePopHaendler, &W::haendler},
        {Hersteller(), PopMenues::ErstellePopHersteller, &W::hersteller},
    };
    W letzt = m_stand.LetztWerte();
    for (const auto &v : vorgaben) {
        // A refill keeps the chosen preset when it is still there.
        const QString vorher
            = v.popup->Index() > 0 ? v.popup->ZeilenTag(v.popup->Index()).toString() : QString();
        // The chosen tag had to be read before this, since emptying drops the rows and their tags.
        v.popup->Leeren();
        v.fuelle(v.popup, true, false);
        // A preset that no longer exists gives -1, which becomes row 0, no choice.
        v.popup->SetzeIndex(qMax(zeileMitTag(v.popup, vorher), 0));
        // The last build's choice follows its preset to its new row, so that a value added
        // before it does not count as a change of the filter.
        DBInterface::PopupWahl &l = letzt.*v.wahl;
        // If a new preset moves the chosen one from row 3 to row 4, both the popup and the last
        // build's index become 4 and still compare equal. For a deleted preset the old index
        // stays, so the popup's row 0 counts as a change.
        if (const int zeile = zeileMitTag(v.popup, l.tag); l.gesetzt() && zeile > 0)
            l.index = zeile;
    }
    m_stand.SetzeLetztWerte(letzt);
}

ModellListe::FilterWerte Modelle::LeseFilterWerte() const
{
    const auto wahl = &PopMenues::Wahl;
    ModellListe::FilterWerte f;
    f.baureihe = Baureihe()->text();
    f.haendler = wahl(Haendler());
    f.hersteller = wahl(Hersteller());
    for (int n = 1; n <= 5; ++n)
        f.kategorie[n - 1] = wahl(Kategorie(n));
    f.filter = Filter()->text();
    f.filterArt = FilterArt()->Index();
    // isHidden looks at the panel's own state. isVisible would also be false while the window
    // itself is not yet shown, and Event_Open reads the panel at that stage.
    f.erweitert = !ErweitertBereich()->isHidden();
    f.gesellschaft = wahl(Gesellschaft());
    f.protokoll = wahl(Protokoll());
    f.massstab = wahl(Massstab());
    f.zug = wahl(Zug());
    f.ort = wahl(Ort());
    f.gleisSystem = wahl(GleisSystem());
    f.bewertung = wahl(Bewertung());
    f.epoche = wahl(Epoche());
    f.erstProduktJahr = ErstProduktJahr()->text();
    f.letztProduktJahr = LetztProduktJahr()->text();
    f.kaufDatumVon = KaufDatumVon()->text();
    f.kaufDatumBis = KaufDatumBis()->text();
    f.verkaufsDatumVon = VerkaufsDatumVon()->text();
    f.verkaufsDatumBis = VerkaufsDatumBis()->text();
    return f;
}

void Modelle::DimAktualisiere()
{
    const ModellListe::Schalter s = m_stand.DimAktualisiere(LeseFilterWerte());
    Aktualisieren()->setEnabled(s.aktualisieren);
    m_liste->setEnabled(s.liste);
    Hinweis()->setVisible(s.hinweis);
    if (s.markieren) {
        // The order has to match the marks in s.marken: years first, then purchase dates, then
        // sale dates, each from before to.
        QLineEdit *felder[] = {ErstProduktJahr(), LetztProduktJahr(), KaufDatumVon(),
                               KaufDatumBis(),    VerkaufsDatumVon(), VerkaufsDatumBis()};
        for (int i = 0; i < 6; ++i)
            DialogHilfsroutinen::SetzeTextFehler(felder[i], s.marken[std::size_t(i)]);
    }
}

// Records the panel as the state later changes are measured against. The category popups are noted
// a second time in m_letztKategorie.
void Modelle::SetzeLetztWerte()
{
    m_stand.SetzeLetztWerte(LeseFilterWerte());
    std::array<PopupMenu *, 5> k;
    for (int n = 1; n <= 5; ++n)
        k[std::size_t(n - 1)] = Kategorie(n);
    DialogHilfsroutinen::SetzeLetztKategorie(k, m_letztKategorie);
}

void Modelle::KaufDatumTesten()
{
    m_stand.KaufDatumTesten(LeseFilterWerte());
}

void Modelle::VerkaufsDatumTesten()
{
    m_stand.VerkaufsDatumTesten(LeseFilterWerte());
}

void Modelle::ProduktJahreTesten()
{
    m_stand.ProduktJahreTesten(LeseFilterWerte());
}

void Modelle::ErstelleKategorienListe(int ebene)
{
    // Level 6 is asked for when level 5 changes; there is nothing below it to rebuild.
    if (ebene > 5 || !datenbankOffen())
        return;
    // The core works from m_ebenen and not from the popups, so the rows chosen in the window are
    // copied in first.
    for (int n = 1; n <= 5; ++n)
        m_ebenen[std::size_t(n - 1)].index = Kategorie(n)->Index();
    ModellListe::ErstelleKategorienListe(GlobaleDaten::DB(), m_ebenen, ebene);
    SchreibeKategorien(ebene);
}

// The core has already rebuilt every level from ab down: the popups take the lists without
// cascading a second time.
void Modelle::SchreibeKategorien(int ab)
{
    // The old value is put back at the end instead of false, so a call made while the guard is
    // already set does not lift it too early.
    const bool vorher = m_kaskade;
    m_kaskade = true;
    for (int n = qMax(ab, 1); n <= 5; ++n) {
        const ModellListe::KategorieEbene &e = m_ebenen[std::size_t(n - 1)];
        PopupMenu *p = Kategorie(n);
        p->Leeren();
        // A single & in a menu text marks a shortcut key and would vanish, so "A & B" is written
        // as "A && B". The change is made on a copy; the entry in m_ebenen keeps its text.
        for (const ModellListe::KategorieEintrag &k : e.eintraege)
            p->ZeileHinzufuegen(QString(k.wert).replace(QLatin1Char('&'), QLatin1String("&&")),
                                k.nummer);
        p->SetzeIndex(e.index);
        p->setEnabled(e.aktiv());
    }
    m_kaskade = vorher;
}

void Modelle::Kategorie_Change(int n)
{
    if (m_kaskade)
        return;
    // Rebuilds only the levels below: a change in level 2 refills 3 to 5 and leaves 1 and 2 alone.
    ErstelleKategorienListe(n + 1);
    DimAktualisiere();
}

void Modelle::Datum_LostFocus(TextFeld *feld)
{
    const QString neu = StringUtils::DatumTrennKorrekt(feld->text());
    // Written only when the separators were corrected, as setText moves the cursor to the end and
    // clears the undo history.
    if (neu != feld->text())
        feld->setText(neu);
}

void Modelle::KalenderEingabe(TextFeld *feld, BevelButton *knopf, bool &ok)
{
    QDateTime start;
    // An empty or unreadable field opens the calendar at today.
    const QDate anfang
        = ZeitUtils::ParseDatum(feld->text(), start) ? start.date() : QDate::currentDate();
    // Adds up to the button's corner on the screen: a window at 100, 200, content 25 below its top
    // and a button at 213, 138 give 313, 363.
    const QPoint ort
        = geometry().topLeft() + knopf->mapTo(m_inhalt, QPoint(0, 0)) + m_inhalt->pos();
    const QDate gewaehlt = datumWaehler()(this, ort, anfang);
    // On cancel the field, its test result and the buttons stay as they were.
    if (!gewaehlt.isValid())
        return;
    feld->setText(StringUtils::Date2Text(ZeitUtils::Mitternacht(gewaehlt)));
    // The pair is tested again: a single field's test alone would let a From date after
    // its To date pass.
    if (feld == KaufDatumVon() || feld == KaufDatumBis())
        KaufDatumTesten();
    else
        VerkaufsDatumTesten();
    Q_UNUSED(ok)
    DimAktualisiere();
}

void Modelle::SetzeDatumWaehler(DatumWaehler fn)
{
    // An empty function brings back the standard calendar, so the stored picker can be called
    // without a test.
    datumWaehler() = fn ? std::move(fn) : DatumWaehler(kalenderStandard);
}
