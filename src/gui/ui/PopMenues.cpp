/*
 * Fills popups from the preset values in the database or from fixed lists, and handles the last
 * row that opens the preset editor. Preset rows carry the preset's ID as their tag, which is how a
 * selection is read back or set. On a change, CheckVorgabe tests for the editor row, runs the
 * installed editor, fills the popup again and restores a selection. The editor and the step after
 * it are callbacks shared by the whole program, to be installed before the first such change.
 * Selecting a row from code runs the popup's Change handler, so the functions here can re-enter
 * their caller.
 */
#include "gui/ui/PopMenues.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/util/StringUtils.h"
#include "gui/ui/HilfsroutinenPopup.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopupMenu.h"

#include <QCoreApplication>
#include <QFontDatabase>

#include <algorithm>

namespace PopMenues {

namespace {
// Empty until SetzeEditor runs. Returning a reference lets the setter replace the callback in
// place, and the local static is built at first use, whatever the start order of other static
// objects.
EditorFn &Editor()
{
    static EditorFn fn;
    return fn;
}
std::function<void()> &NachEditor()
{
    static std::function<void()> fn;
    return fn;
}

struct Art
{
    const char *art;
    QString (*titel)();
};
// The left side has to equal the kind as the callers pass it and is not translated. The right side
// is a function, not a text, so the translation happens when a title is asked for and not while
// the table is initialised.
const Art arten[] = {
    {"Achsfolge", Resourcen::ResAchsfolge},
    {"Aktion", Resourcen::ResAktion},
    {"Anschluss", Resourcen::ResAnschluss},
    {"BeleuchtArt", Resourcen::ResBeleuchtung},
    {"Bewertung", Resourcen::ResBewertung},
    {"Decoder", Resourcen::ResDecoder},
    {"DigitalSchnittstelle", Resourcen::ResDigSchnitt},
    {"Epoche", Resourcen::ResEpoche},
    {"Ersatzteil", Resourcen::ResErsatzteil},
    {"Funktion", Resourcen::ResFunktionen},
    {"Geschwindigkeit", Resourcen::ResGeschw},
    {"Gesellschaft", Resourcen::ResGesellschaft},
    {"Gleissystem", Resourcen::ResGleisSystem},
    {"Haendler", Resourcen::ResHaendler},
    {"Hersteller", Resourcen::ResHersteller},
    {"KupplungsArt", Resourcen::ResKupplungsArt},
    {"Lackierung", Resourcen::ResLackierung},
    {"Ladegut", Resourcen::ResLadegut},
    {"Lieferant", Resourcen::ResLieferant},
    {"Massstab", Resourcen::ResMassstab},
    {"Mindestradius", Resourcen::ResMinRadius},
    {"MotorTyp", Resourcen::ResMotorTyp},
    {"Ort", Resourcen::ResOrt},
    {"Pantograph", Resourcen::ResPantograph},
    {"Protokoll", Resourcen::ResProtokoll},
    {"Stromsystem", Resourcen::ResStromSystem},
    {"Tender", Resourcen::ResTender},
    {"Zugbildung", Resourcen::ResZugbildung},
};
} // namespace

QString ResVorgabeAendern()
{
    return QCoreApplication::translate("PopMenues", "Administer default values",
                                       "ResVorgabeAendern");
}

// The semicolons separate the menu entries and ^1 to ^5 mark the places of the five category
// names, so a translation has to keep both.
QString ResFetchVariablen()
{
    return QCoreApplication::translate(
        "PopMenues",
        "^1;^2;^3;^4;^5;Railway;Class;Number;Maker;Epoch;Item Number;Serial Number;Dealer",
        "ResFetchVariablen");
}

// The leading comma gives an empty first entry when the list is split, hence a blank first row in
// the popup; a translation has to keep it.
QString SteckbriefTitelTexte()
{
    return QCoreApplication::translate(
        "PopMenues",
        ",Category 1,Category 2,Category 3,Category 4,Category 5,Railway,Class,Number,Axles,"
        "Tender,Maker,Era,Item Number,Track,Place,Rating,Serial Number,Engine,Pantograph,Dealer,"
        "Coupler,Painting,Freight,Label,First Year,Last Year,Lights,Price,Current Price,"
        "Purchase Price,Purchase Date,Sales Price,Sales Date",
        "SteckbriefTitelTexte");
}

// The comparison is case-sensitive. A kind that is not in the table becomes its own title, so the
// editor still gets a caption.
QString VorgabeTitel(const QString &art)
{
    for (const auto &a : arten)
        if (art == QLatin1String(a.art))
            return a.titel();
    return art;
}

void SetzeEditor(EditorFn fn)
{
    Editor() = std::move(fn);
}

void SetzeNachEditor(std::function<void()> fn)
{
    NachEditor() = std::move(fn);
}

// ---- Preset popups --------------------------------------------------------------------------

void ErstellePopVorgabeWerte(PopupMenu *popup, const QString &art, bool leer, bool editor)
{
    if (!popup)
        return;
    Hilfsroutinen::DeleteAllRows(popup);
    if (leer)
        popup->ZeileHinzufuegen(QString(), QString());
    gb::RowSet rs = DBInterface::DBSelVorgabewerteArt(GlobaleDaten::DB(), art);
    while (!rs.AfterLastRow()) {
        QString wert = rs.Text(QStringLiteral("Wert"));
        // Row texts follow the menu convention: "A & B" is added as "A && B" and shown as "A & B"
        // again.
        wert.replace(QLatin1String("&"), QLatin1String("&&"));
        popup->ZeileHinzufuegen(wert, rs.Text(QStringLiteral("ID")));
        rs.MoveNext();
    }
    rs.Close();
    // Selects before the editor row is appended: with neither an empty row nor presets the popup
    // stays without a selection instead of standing on the editor row. The Change handler already
    // runs here, while that last row is still absent.
    if (popup->ZeilenAnzahl() > 0)
        popup->SetzeIndex(0);
    if (editor)
        popup->ZeileHinzufuegen(ResVorgabeAendern());
}

// Knows the editor row by its place alone, so the popup must have been filled with editor set.
// With five rows only index 4 opens the editor; -1 and 0 to 3 return false and leave neu
// untouched.
bool CheckVorgabeBearbeiten(PopupMenu *popup, const QString &titel, const QString &art,
                            QString &neu)
{
    if (!popup)
        return false;
    const int i = popup->Index();
    if (i < 0 || i + 1 != popup->ZeilenAnzahl())
        return false;
    // SetzeIndex runs Change again. A handler that comes back here finds index -1 and leaves with
    // false, so the editor does not open a second time.
    popup->SetzeIndex(-1);
    // Without an installed editor the text is empty, but the result is still true and the caller
    // goes on with its refill.
    const QString gelesen = Editor() ? Editor()(titel, art) : QString();
    if (NachEditor())
        NachEditor()();
    neu = gelesen;
    return true;
}

// vorher is the index from before the editor row was chosen. The caller has to remember it,
// because the popup itself already stands on the editor row when this runs.
bool CheckVorgabe(PopupMenu *popup, const QString &art, int vorher,
                  const std::function<void()> &nachEditor)
{
    QString neu;
    if (!CheckVorgabeBearbeiten(popup, VorgabeTitel(art), art, neu))
        return false;
    // Runs while the popup still has its old rows and no selection; what it changes in the presets
    // reaches the refill below.
    if (nachEditor)
        nachEditor();
    // Refills with both the empty row and the editor row, so vorher has to come from a popup of
    // the same shape; otherwise the old index would name a neighbouring row.
    ErstellePopVorgabeWerte(popup, art, true, true);
    if (neu.isEmpty()) {
        // The previous place may now name the editor row or lie past the end: the selection
        // stays on a preset row (or the empty row), so that the editor does not open again.
        const int letzte = popup->ZeilenAnzahl() - 2;
        // With three presets there are five rows (empty, three presets, editor) and letzte is 3:
        // vorher 2 is kept, while 4 and -1 both become 3. With no presets left letzte is 0, the
        // empty row.
        popup->SetzeIndex(vorher >= 0 && vorher <= letzte ? vorher : std::max(0, letzte));
    } else {
        // If no row shows this text, the popup stays on row 0, where the refill put it.
        SetzeNeuWert(popup, neu);
    }
    return true;
}

// A null popup and a popup without a selection look the same to the caller: index -1, with the tag
// left as PopupWahl initialises it.
DBInterface::PopupWahl Wahl(const PopupMenu *popup)
{
    DBInterface::PopupWahl w;
    w.index = popup ? popup->Index() : -1;
    if (w.index >= 0)
        w.tag = popup->ZeilenTag(w.index).toString();
    return w;
}

// The first row with this tag wins. An id that no row carries, such as that of a deleted preset,
// falls back to row 0. An empty id finds the empty row when the popup begins with one, since its
// tag is empty too.
void SetzeVorgabe(PopupMenu *popup, const QString &id)
{
    if (!popup)
        return;
    for (int i = 0; i < popup->ZeilenAnzahl(); ++i) {
        if (popup->ZeilenTag(i).toString() == id) {
            popup->SetzeIndex(i);
            return;
        }
    }
    popup->SetzeIndex(popup->ZeilenAnzahl() > 0 ? 0 : -1);
}

QString RowTag2Index(const PopupMenu *popup)
{
    if (!popup || popup->Index() < 0)
        return {};
    return popup->ZeilenTag(popup->Index()).toString();
}

// Of several rows with the same text the first is taken. Without a match the selection stays and
// Change does not run.
void SetzeNeuWert(PopupMenu *popup, const QString &text)
{
    if (!popup || text.isEmpty())
        return;
    // The editor hands back the plain text; rows hold "&" doubled, so compare the shown form.
    for (int i = 0; i < popup->ZeilenAnzahl(); ++i) {
        if (popup->ZeilenText(i) == text || popup->AnzeigeText(i) == text) {
            popup->SetzeIndex(i);
            return;
        }
    }
}

// Art goes into QStringLiteral and must be a string literal. It can differ from the function's
// name: ErstellePopGesellschaften reads the kind "Gesellschaft".
#define GB_POPMENUE_ERSTELLE(Name, Art)                                                           \
    void ErstellePop##Name(PopupMenu *popup, bool leer, bool editor)                               \
    {                                                                                              \
        ErstellePopVorgabeWerte(popup, QStringLiteral(Art), leer, editor);                         \
    }
// Discards the result and passes no nachEditor, so after the editor only the step installed
// through SetzeNachEditor runs.
#define GB_POPMENUE_PRUEFE(Name, Art)                                                             \
    void CheckVorgabe##Name(PopupMenu *popup, int vorher)                                          \
    {                                                                                              \
        CheckVorgabe(popup, QStringLiteral(Art), vorher);                                          \
    }
GB_POPMENUE_ERSTELLE(Aktion, "Aktion")
GB_POPMENUE_ERSTELLE(Bewertung, "Bewertung")
GB_POPMENUE_ERSTELLE(Epoche, "Epoche")
GB_POPMENUE_ERSTELLE(Ersatzteil, "Ersatzteil")
GB_POPMENUE_ERSTELLE(Gesellschaften, "Gesellschaft")
GB_POPMENUE_ERSTELLE(Gleissystem, "Gleissystem")
GB_POPMENUE_ERSTELLE(Haendler, "Haendler")
GB_POPMENUE_ERSTELLE(Hersteller, "Hersteller")
GB_POPMENUE_ERSTELLE(Massstab, "Massstab")
GB_POPMENUE_ERSTELLE(Ort, "Ort")
GB_POPMENUE_ERSTELLE(Protokoll, "Protokoll")
GB_POPMENUE_ERSTELLE(Zugbildung, "Zugbildung")
GB_POPMENUE_PRUEFE(Aktion, "Aktion")
GB_POPMENUE_PRUEFE(Ersatzteil, "Ersatzteil")
GB_POPMENUE_PRUEFE(Hersteller, "Hersteller")
#undef GB_POPMENUE_ERSTELLE
#undef GB_POPMENUE_PRUEFE

// ---- Unit, font and field-name popups --------------------------------------------------------

namespace {

// Selects the first unit equal to aktuell, or row 0 when none is: in "m,dm,cm,mm,ft,in" the unit
// "mm" gives index 3 and "km" gives 0. The comparison is exact, so case and blanks count.
void Einheiten(PopupMenu *popup, const QString &liste, const QString &aktuell)
{
    if (!popup)
        return;
    Hilfsroutinen::DeleteAllRows(popup);
    int gewaehlt = -1;
    const QStringList e = liste.split(QLatin1Char(','));
    for (int i = 0; i < e.size(); ++i) {
        popup->ZeileHinzufuegen(e.at(i));
        if (e.at(i) == aktuell && gewaehlt < 0)
            gewaehlt = i;
    }
    if (gewaehlt < 0 && popup->ZeilenAnzahl() > 0)
        gewaehlt = 0;
    if (gewaehlt >= 0)
        popup->SetzeIndex(gewaehlt);
}

} // namespace

void ErstellePopLaengenEinheiten(PopupMenu *popup, const QString &aktuell)
{
    Einheiten(popup, QStringLiteral("m,dm,cm,mm,ft,in"), aktuell);
}

void ErstellePopGewichtEinheiten(PopupMenu *popup, const QString &aktuell)
{
    Einheiten(popup, GlobaleDaten::GewichtEinheiten(), aktuell);
}

void ErstellePopLeistungEinheiten(PopupMenu *popup, const QString &aktuell)
{
    Einheiten(popup, GlobaleDaten::LeistungEinheiten(), aktuell);
}

void ErstellePopAnzugEinheiten(PopupMenu *popup, const QString &aktuell)
{
    Einheiten(popup, QStringLiteral("N,kp,kN,Mp"), aktuell);
}

void ErstellePopGeschwEinheiten(PopupMenu *popup, const QString &aktuell)
{
    Einheiten(popup, QStringLiteral("km/h,m/s,mph,kts"), aktuell);
}

void ErstellePopSchriftArten(PopupMenu *popup, const QString &aktuell)
{
    if (!popup)
        return;
    // The sorted families are kept in GlobaleDaten and read from the font database just once, as
    // long as the list is not empty. The style bar uses the same list.
    if (GlobaleDaten::SchriftArten.isEmpty()) {
        GlobaleDaten::SchriftArten = QFontDatabase::families();
        std::sort(GlobaleDaten::SchriftArten.begin(), GlobaleDaten::SchriftArten.end());
    }
    Hilfsroutinen::DeleteAllRows(popup);
    for (const QString &s : std::as_const(GlobaleDaten::SchriftArten))
        popup->ZeileHinzufuegen(s);
    int gewaehlt = popup->ZeilenAnzahl() > 0 ? 0 : -1;
    for (int i = 0; i < popup->ZeilenAnzahl(); ++i) {
        if (popup->ZeilenText(i) == aktuell) {
            gewaehlt = i;
            break;
        }
    }
    popup->SetzeIndex(gewaehlt);
}

// The sizes are found by their text, so their order in the list does not matter for the search: 12
// is row 4, or row 5 with the "System" row in front.
void ErstellePopSchriftGroessen(PopupMenu *popup, qint64 aktuell, bool mitSystem)
{
    if (!popup)
        return;
    Hilfsroutinen::DeleteAllRows(popup);
    if (mitSystem)
        popup->ZeileHinzufuegen(QStringLiteral("System"));
    for (const QString &g :
         QStringLiteral("9;10;11;13;12;14;16;18;24;36;48;72").split(QLatin1Char(';')))
        popup->ZeileHinzufuegen(g);
    // The choice for a size missing from the list, such as 15: "System" if that row exists,
    // otherwise row 2, which is 11.
    int gewaehlt = mitSystem ? 0 : 2;
    const QString text = QString::number(aktuell);
    for (int i = 0; i < popup->ZeilenAnzahl(); ++i) {
        if (popup->ZeilenText(i) == text) {
            gewaehlt = i;
            break;
        }
    }
    popup->SetzeIndex(gewaehlt);
}

// Selects no row; that is left to the caller. An empty list still adds one blank row, because
// split then returns one empty part.
void ErstellePopKonstanten(PopupMenu *popup, const QString &liste)
{
    if (!popup)
        return;
    Hilfsroutinen::DeleteAllRows(popup);
    for (const QString &e : liste.split(QLatin1Char(',')))
        popup->ZeileHinzufuegen(e);
}

void ErstellePopSteckbriefTitelTexte(PopupMenu *popup)
{
    ErstellePopKonstanten(popup, SteckbriefTitelTexte());
}

void ErstelleBevelWebFetchVariablen(BevelButton *knopf)
{
    if (!knopf)
        return;
    // GetKategorienName counts from 1, the array from 0. Without preferences loaded, the general
    // category word with the number appended stands in for each name.
    QString namen[5];
    for (int i = 0; i < 5; ++i)
        namen[i] = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetKategorienName(i + 1)
                                        : Voreinstellungen::ResKategorie() + QString::number(i + 1);
    // The names go in before the split, so each replaced placeholder becomes a menu entry of its
    // own.
    const QString text = StringUtils::ErsetzeText(ResFetchVariablen(), namen[0], namen[1], namen[2],
                                                  namen[3], namen[4]);
    knopf->MenueLeeren();
    for (const QString &e : text.split(QLatin1Char(';')))
        knopf->MenueHinzufuegen(e);
}

} // namespace PopMenues
