/*
 * Checks the ModellBearbeitenForm window against tables of expected values: where controls sit,
 * their kinds, texts, input limits, Tab order, menu items and German translations. One central
 * table describes the controls, and three tests run through it: placement at the design height,
 * movement at other heights, and the walk with the Tab key. Small helpers turn a row into a
 * readable name, a widget into a rectangle in content coordinates, and a mismatch into a message.
 * Each test builds its own form after the fixture's reset. Tests that need settled layouts or
 * keyboard focus show the form first.
 */
#include "framework/Programm.h"
#include "gui/editor/ModellBearbeitenForm.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "support/TestUmgebung.h"
#include "support/TsUebersetzer.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

using F = ModellBearbeitenForm;
using K = AnchorLayout::Kanten;
// The cast brings the combined edges back to K, the type a table row stores and Sperren() is
// compared with. L with T leaves a control where it is when the window's height changes.
constexpr K LT = K(AnchorLayout::L | AnchorLayout::T);
// B without T makes a control follow the lower edge at constant size: 100 pixels more content
// height take a top of 704 to 804.
constexpr K LB = K(AnchorLayout::L | AnchorLayout::B);
// Only Cancel and OK use this set. The window's width is fixed at 950, so a measured place shows
// just the vertical half of it; the R edge is checked through Sperren().
constexpr K RB = K(AnchorLayout::R | AnchorLayout::B);
// With both T and B the top stays and the height takes up the whole difference: a list 99 high
// shrinks to 49 when the content is 50 pixels lower than designed.
constexpr K LTRB = K(AnchorLayout::L | AnchorLayout::T | AnchorLayout::R | AnchorLayout::B);

// Shared by the rows of the small "I" buttons. The rows compare it letter by letter with
// toolTip(), so rewording the form's tooltip needs the same change here.
const char *const info = "Additional information about the value in the list";
// Shared by the rows of the unit buttons, whatever caption they show, and compared in full like
// the text above.
const char *const einheit = "Here you can enter values in other units";

// Every control as the editor's layout gives it: name and member index, page (-1 outside the
// tab panel), place in window coordinates, focus place on its page, anchors, class, the English
// text it shows and its tooltip.
struct Erwartet
{
    // Passed to Control() together with the index to find the widget. Members of a control set
    // repeat the name, so only name and index together identify a row.
    const char *name;
    // A value of -1 marks a control that belongs to no set. Zero is a real index, since
    // BildAuswahl counts from 0 while Kategorie and the Hoechst rows count from 1, so code has to
    // test for less than 0 and not for 0.
    int index;
    // Matches the number given to Auswahl()->SetzeWert(): 0 Model, 1 Digital, 2 Original, 3
    // Marshaling, 4 Notice, 5 Documents. The tab panel itself has -1, as it sits directly on the
    // window.
    int seite;
    // Holds for the design height only. Controls on a page also count from the window content's
    // corner, not from the page's, so platz() has to convert before comparing.
    QRect platz;
    // Counted from 0 anew on each page, and once more for the controls outside the panel. There
    // the tab panel has 19, which splits the others into the header before it and the buttons
    // after it.
    int fokus;
    // Compared with what the layout reports, and used to compute the expected rectangle at other
    // window heights.
    K kanten;
    // Used in two ways: inherits() accepts this class or one derived from it, while nimmtTab()
    // looks for exactly this spelling. Writing a base class here would pass the first check and
    // drop the control from the expected Tab order.
    const char *klasse;
    // Null means the caption is not compared, not that it is empty. It has to stay null for kinds
    // without a caption, because gezeigterText() returns an empty string for them.
    const char *text;
    // Null skips the tooltip check for the row; it does not demand that the control has no
    // tooltip.
    const char *hilfe;
};

// The rows do not follow the focus order: DigitalAdresse stands near the end but is second on its
// page, and BildAuswahl(1) comes after AnzahlArrows although its focus place is 7 against 17. Code
// that needs the focus order must sort by fokus; new rows may therefore go anywhere.
const Erwartet erwartet[] = {
    {"KategorieText", -1, -1, {20, 20, 71, 18}, 0, LT, "QLabel", "Category:", nullptr},
    {"Kategorie", 1, -1, {89, 20, 150, 20}, 1, LT, "PopupMenu", nullptr, nullptr},
    {"Kategorie", 2, -1, {262, 20, 150, 20}, 2, LT, "PopupMenu", nullptr, nullptr},
    {"Kategorie", 3, -1, {435, 20, 150, 20}, 3, LT, "PopupMenu", nullptr, nullptr},
    {"Kategorie", 4, -1, {608, 20, 150, 20}, 4, LT, "PopupMenu", nullptr, nullptr},
    {"Kategorie", 5, -1, {781, 20, 150, 20}, 5, LT, "PopupMenu", nullptr, nullptr},
    {"BaureiheText", -1, -1, {20, 50, 62, 18}, 6, LT, "QLabel", "Class:", nullptr},
    {"Baureihe", -1, -1, {84, 49, 193, 22}, 7, LT, "TextFeld", nullptr, nullptr},
    {"BetriebsNrText", -1, -1, {299, 50, 112, 18}, 8, LT, "QLabel", "Number:", nullptr},
    {"BetriebsNr", -1, -1, {411, 48, 241, 22}, 9, LT, "TextFeld", nullptr, nullptr},
    {"AchsfolgeText", -1, -1, {672, 50, 69, 18}, 10, LT, "QLabel", "Axles:", nullptr},
    {"Achsfolge", -1, -1, {743, 50, 157, 20}, 11, LT, "PopupMenu", nullptr, nullptr},
    {"AchsfolgeInfo", -1, -1, {908, 48, 22, 22}, 12, LT, "BevelButton", "I", info},
    {"GesellschaftText", -1, -1, {20, 80, 83, 18}, 13, LT, "QLabel", "Railway:", nullptr},
    {"Gesellschaft", -1, -1, {107, 80, 515, 20}, 14, LT, "PopupMenu", nullptr, nullptr},
    {"GesellschaftInfo", -1, -1, {629, 78, 22, 22}, 15, LT, "BevelButton", "I", info},
    {"TenderText", -1, -1, {670, 80, 69, 18}, 16, LT, "QLabel", "Tender:", nullptr},
    {"Tender", -1, -1, {720, 80, 180, 20}, 17, LT, "PopupMenu", nullptr, nullptr},
    {"TenderInfo", -1, -1, {908, 78, 22, 22}, 18, LT, "BevelButton", "I", info},
    {"Auswahl", -1, -1, {20, 110, 910, 629}, 19, LTRB, "TabPanel", nullptr, nullptr},
    {"HerstellerText", -1, 0, {32, 155, 65, 18}, 0, LT, "QLabel", "Maker:", nullptr},
    {"Hersteller", -1, 0, {102, 155, 228, 20}, 1, LT, "PopupMenu", nullptr, nullptr},
    {"HerstellerInfo", -1, 0, {338, 153, 22, 22}, 2, LT, "BevelButton", "I", info},
    {"ArtikelNrText", -1, 0, {385, 155, 107, 18}, 3, LT, "QLabel", "Item Number:", nullptr},
    {"ArtikelNr", -1, 0, {484, 153, 116, 22}, 4, LT, "TextFeld", nullptr, nullptr},
    {"Bild",
     -1,
     0,
     {610, 154, 273, 139},
     5,
     LT,
     "Leinwand",
     nullptr,
     "Here you can isnert a picture"},
    {"BildAuswahl", 0, 0, {896, 153, 22, 22}, 6, LT, "BevelButton", "1", nullptr},
    {"EpocheText", -1, 0, {32, 185, 55, 18}, 10, LT, "QLabel", "Era:", nullptr},
    {"Epoche", -1, 0, {88, 185, 60, 20}, 11, LT, "PopupMenu", nullptr, nullptr},
    {"EpocheInfo", -1, 0, {156, 183, 22, 22}, 12, LT, "BevelButton", "I", info},
    {"SerienNrText", -1, 0, {207, 185, 100, 18}, 13, LT, "QLabel", "Serial Number:", nullptr},
    {"SerienNr", -1, 0, {305, 183, 150, 22}, 14, LT, "TextFeld", nullptr, nullptr},
    {"AnzahlText", -1, 0, {480, 185, 55, 18}, 15, LT, "QLabel", "Number:", nullptr},
    {"Anzahl", -1, 0, {539, 183, 44, 22}, 16, LT, "TextFeld", nullptr, nullptr},
    {"AnzahlArrows", -1, 0, {586, 181, 15, 25}, 17, LT, "AufAbPfeile", nullptr, nullptr},
    {"BildAuswahl", 1, 0, {896, 192, 22, 22}, 7, LT, "BevelButton", "2", nullptr},
    {"LaengeText", -1, 0, {436, 215, 50, 18}, 24, LT, "QLabel", "Length:", nullptr},
    {"Laenge", -1, 0, {483, 213, 60, 22}, 25, LT, "TextFeld", nullptr, nullptr},
    {"LaengeEinheit", -1, 0, {549, 213, 50, 22}, 26, LT, "BevelButton", "mm", einheit},
    {"BildAuswahl", 2, 0, {896, 231, 22, 22}, 8, LT, "BevelButton", "3", nullptr},
    {"GleisSystemText", -1, 0, {347, 245, 44, 18}, 30, LT, "QLabel", "Track:", nullptr},
    {"GleisSystem", -1, 0, {391, 245, 180, 20}, 31, LT, "PopupMenu", nullptr, nullptr},
    {"GleisSystemInfo", -1, 0, {578, 243, 22, 22}, 32, LT, "BevelButton", "I", info},
    {"BildAuswahl", 3, 0, {896, 270, 22, 22}, 9, LT, "BevelButton", "4", nullptr},
    {"BewertungText", -1, 0, {32, 305, 79, 18}, 39, LT, "QLabel", "Rating:", nullptr},
    {"Bewertung", -1, 0, {109, 305, 329, 20}, 40, LT, "PopupMenu", nullptr, nullptr},
    {"BewertungInfo", -1, 0, {446, 303, 22, 22}, 41, LT, "BevelButton", "I", info},
    {"OrtText", -1, 0, {495, 305, 37, 18}, 42, LT, "QLabel", "Place:", nullptr},
    {"Ort", -1, 0, {538, 305, 350, 20}, 43, LT, "PopupMenu", nullptr, nullptr},
    {"OrtInfo", -1, 0, {896, 303, 22, 22}, 44, LT, "BevelButton", "I", info},
    {"HaendlerText", -1, 0, {32, 365, 55, 18}, 55, LT, "QLabel", "Dealer:", nullptr},
    {"Haendler", -1, 0, {87, 365, 240, 20}, 56, LT, "PopupMenu", nullptr, nullptr},
    {"HaendlerInfo", -1, 0, {335, 363, 22, 22}, 57, LT, "BevelButton", "I", info},
    {"LackierungText", -1, 0, {31, 395, 78, 18}, 64, LT, "QLabel", "Painting:", nullptr},
    {"Lackierung", -1, 0, {109, 395, 245, 20}, 65, LT, "PopupMenu", nullptr, nullptr},
    {"LackierungInfo", -1, 0, {362, 393, 22, 22}, 66, LT, "BevelButton", "I", info},
    {"Sound", -1, 0, {811, 394, 105, 20}, 70, LT, "QCheckBox", "Sound", nullptr},
    {"Rauch", -1, 0, {427, 424, 166, 20}, 74, LT, "QCheckBox", "Smoke Generator", nullptr},
    {"OriginalVerpackung",
     -1,
     0,
     {602, 424, 198, 20},
     75,
     LT,
     "QCheckBox",
     "Original Packing",
     nullptr},
    {"Gesupert", -1, 0, {811, 424, 105, 20}, 76, LT, "QCheckBox", "Optimized", nullptr},
    {"KatalogPreisText", -1, 0, {32, 485, 98, 18}, 83, LT, "QLabel", "Price:", nullptr},
    {"KatalogPreis", -1, 0, {129, 483, 100, 22}, 84, LT, "TextFeld", nullptr, nullptr},
    {"KatalogPreisWaehrung", -1, 0, {238, 485, 30, 18}, 85, LT, "QLabel", "EUR", nullptr},
    {"KaufPreisText", -1, 0, {361, 485, 97, 18}, 86, LT, "QLabel", "Purchase Price:", nullptr},
    {"KaufPreis", -1, 0, {454, 483, 100, 22}, 87, LT, "TextFeld", nullptr, nullptr},
    {"KaufPreisWaehrung", -1, 0, {562, 485, 30, 18}, 88, LT, "QLabel", "EUR", nullptr},
    {"KaufDatumText", -1, 0, {698, 485, 104, 18}, 89, LT, "QLabel", "Purchase Date:", nullptr},
    {"KaufDatum", -1, 0, {800, 483, 90, 22}, 90, LT, "TextFeld", nullptr, nullptr},
    {"KaufDatumKalender", -1, 0, {895, 482, 23, 23}, 91, LT, "BevelButton", nullptr, nullptr},
    {"AktuellerWertText", -1, 0, {32, 515, 103, 18}, 92, LT, "QLabel", "Current Price:", nullptr},
    {"AktuellerWert", -1, 0, {129, 513, 100, 22}, 93, LT, "TextFeld", nullptr, nullptr},
    {"AktuellerWertWaehrung", -1, 0, {238, 515, 30, 18}, 94, LT, "QLabel", "EUR", nullptr},
    {"VerkaufsPreisText", -1, 0, {361, 515, 103, 18}, 95, LT, "QLabel", "Sales Price:", nullptr},
    {"VerkaufsPreis", -1, 0, {454, 513, 100, 22}, 96, LT, "TextFeld", nullptr, nullptr},
    {"VerkaufspreisWaehrung", -1, 0, {563, 515, 30, 18}, 97, LT, "QLabel", "EUR", nullptr},
    {"VerkaufsDatumText", -1, 0, {698, 515, 103, 18}, 98, LT, "QLabel", "Sales Date:", nullptr},
    {"VerkaufsDatum", -1, 0, {800, 512, 90, 22}, 99, LT, "TextFeld", nullptr, nullptr},
    {"VerkaufsDatumKalender", -1, 0, {895, 512, 23, 23}, 100, LT, "BevelButton", nullptr, nullptr},
    {"TextText", -1, 0, {32, 545, 38, 18}, 101, LT, "QLabel", "Text:", nullptr},
    {"Text", -1, 0, {67, 543, 851, 22}, 102, LT, "TextFeld", nullptr, nullptr},
    {"HistListe",
     -1,
     0,
     {32, 585, 886, 99},
     103,
     LTRB,
     "CopyListe",
     nullptr,
     "This list shows the history"},
    {"HistEinfuegen", -1, 0, {32, 704, 80, 20}, 104, LB, "QPushButton", "Insert", nullptr},
    {"HistAendern", -1, 0, {132, 704, 80, 20}, 105, LB, "QPushButton", "Change", nullptr},
    {"HistLoeschen", -1, 0, {232, 704, 80, 20}, 106, LB, "QPushButton", "Delete", nullptr},
    {"HistKopieren", -1, 0, {332, 704, 80, 20}, 107, LB, "QPushButton", "Copy", nullptr},
    {"HistInArbeit", -1, 0, {432, 706, 16, 16}, 108, LB, "QProgressBar", nullptr, nullptr},
    {"BauartText", -1, 2, {32, 155, 47, 18}, 0, LT, "QLabel", "Type:", nullptr},
    {"Bauart", -1, 2, {82, 153, 310, 22}, 1, LT, "TextFeld", nullptr, nullptr},
    {"GattungText", -1, 2, {415, 155, 57, 18}, 2, LT, "QLabel", "Category:", nullptr},
    {"Gattung", -1, 2, {480, 153, 310, 22}, 3, LT, "TextFeld", nullptr, nullptr},
    {"BaujahrText", -1, 2, {817, 155, 54, 18}, 4, LT, "QLabel", "Year:", nullptr},
    {"Baujahr", -1, 2, {873, 153, 44, 22}, 5, LT, "TextFeld", nullptr, nullptr},
    {"LieferantText", -1, 2, {32, 185, 62, 18}, 6, LT, "QLabel", "Vendor:", nullptr},
    {"Lieferant", -1, 2, {96, 185, 280, 20}, 7, LT, "PopupMenu", nullptr, nullptr},
    {"Lieferantinfo", -1, 2, {384, 183, 22, 22}, 8, LT, "BevelButton", "I", info},
    {"LieferNrText", -1, 2, {430, 185, 95, 16}, 9, LT, "QLabel", "Vendor No.:", nullptr},
    {"LieferNr", -1, 2, {524, 183, 393, 22}, 10, LT, "TextFeld", nullptr, nullptr},
    {"AbnahmeText", -1, 2, {32, 215, 65, 18}, 11, LT, "QLabel", "Acceptan.:", nullptr},
    {"Abnahme", -1, 2, {100, 213, 90, 22}, 12, LT, "TextFeld", nullptr, nullptr},
    {"AbnahmeKalender", -1, 2, {197, 214, 23, 23}, 13, LT, "BevelButton", nullptr, nullptr},
    {"ZStellungText", -1, 2, {246, 215, 71, 18}, 14, LT, "QLabel", "Park:", nullptr},
    {"ZStellung", -1, 2, {320, 213, 90, 22}, 15, LT, "TextFeld", nullptr, nullptr},
    {"ZStellungKalender", -1, 2, {414, 214, 23, 23}, 16, LT, "BevelButton", nullptr, nullptr},
    {"AusmusterungText", -1, 2, {461, 215, 92, 18}, 17, LT, "QLabel", "Rejection:", nullptr},
    {"Ausmusterung", -1, 2, {559, 213, 90, 22}, 18, LT, "TextFeld", nullptr, nullptr},
    {"AusmusterungKalender", -1, 2, {656, 214, 23, 23}, 19, LT, "BevelButton", nullptr, nullptr},
    {"VerschrottungText", -1, 2, {701, 215, 92, 18}, 20, LT, "QLabel", "Scrapping:", nullptr},
    {"Verschrottung", -1, 2, {798, 213, 90, 22}, 21, LT, "TextFeld", nullptr, nullptr},
    {"VerschrottungKalender", -1, 2, {894, 214, 23, 23}, 22, LT, "BevelButton", nullptr, nullptr},
    {"OriginalGewichtText", -1, 2, {32, 245, 56, 18}, 23, LT, "QLabel", "Weight:", nullptr},
    {"OriginalGewicht", -1, 2, {94, 243, 55, 22}, 24, LT, "TextFeld", nullptr, nullptr},
    {"OriginalGewichtEinheit", -1, 2, {155, 243, 50, 22}, 25, LT, "BevelButton", "mm", einheit},
    {"LeistungText", -1, 2, {269, 245, 59, 18}, 26, LT, "QLabel", "Power:", nullptr},
    {"Leistung", -1, 2, {331, 243, 55, 22}, 27, LT, "TextFeld", nullptr, nullptr},
    {"LeistungEinheit", -1, 2, {392, 243, 50, 22}, 28, LT, "BevelButton", "mm", einheit},
    {"LuepText", -1, 2, {509, 245, 30, 18}, 29, LT, "QLabel", "Len.:", nullptr},
    {"Luep", -1, 2, {543, 243, 55, 22}, 30, LT, "TextFeld", nullptr, nullptr},
    {"LuepEinheit", -1, 2, {604, 243, 50, 22}, 31, LT, "BevelButton", "mm", einheit},
    {"AnzugText", -1, 2, {728, 245, 82, 18}, 32, LT, "QLabel", "Attraction:", nullptr},
    {"Anzug", -1, 2, {811, 243, 55, 22}, 33, LT, "TextFeld", nullptr, nullptr},
    {"AnzugEinheit", -1, 2, {872, 243, 45, 22}, 34, LT, "BevelButton", "mm", einheit},
    {"ErstBaujahrText", -1, 2, {32, 275, 94, 18}, 35, LT, "QLabel", "First Year:", nullptr},
    {"ErstBaujahr", -1, 2, {129, 273, 44, 22}, 36, LT, "TextFeld", nullptr, nullptr},
    {"LetztBaujahrText", -1, 2, {200, 275, 103, 18}, 37, LT, "QLabel", "Last Year:", nullptr},
    {"LetztBaujahr", -1, 2, {305, 273, 44, 22}, 38, LT, "TextFeld", nullptr, nullptr},
    {"StromSystemText", -1, 2, {378, 275, 45, 16}, 39, LT, "QLabel", "Power:", nullptr},
    {"StromSystem", -1, 2, {425, 275, 188, 20}, 40, LT, "PopupMenu", nullptr, nullptr},
    {"HoechstBox", -1, 2, {627, 272, 288, 113}, 49, LT, "QGroupBox", "Maximum speed:", nullptr},
    {"Hoechst", 1, 2, {637, 295, 55, 22}, 50, LT, "TextFeld", nullptr, nullptr},
    {"HoechstEinheit", 1, 2, {698, 295, 50, 22}, 51, LT, "BevelButton", "mm", einheit},
    {"HoechstArt", 1, 2, {754, 297, 152, 20}, 52, LT, "PopupMenu", nullptr, nullptr},
    {"MotorText", -1, 2, {32, 305, 62, 18}, 41, LT, "QLabel", "Engine:", nullptr},
    {"Motor", -1, 2, {101, 303, 513, 22}, 42, LT, "TextFeld", nullptr, nullptr},
    {"Hoechst", 2, 2, {637, 325, 55, 22}, 53, LT, "TextFeld", nullptr, nullptr},
    {"HoechstEinheit", 2, 2, {698, 325, 50, 22}, 54, LT, "BevelButton", "mm", einheit},
    {"HoechstArt", 2, 2, {754, 327, 152, 20}, 55, LT, "PopupMenu", nullptr, nullptr},
    {"GetriebeText", -1, 2, {32, 335, 61, 18}, 43, LT, "QLabel", "Gear:", nullptr},
    {"Getriebe", -1, 2, {93, 333, 521, 22}, 44, LT, "TextFeld", nullptr, nullptr},
    {"Hoechst", 3, 2, {637, 355, 55, 22}, 56, LT, "TextFeld", nullptr, nullptr},
    {"HoechstEinheit", 3, 2, {698, 355, 50, 22}, 57, LT, "BevelButton", "mm", einheit},
    {"HoechstArt", 3, 2, {754, 357, 152, 20}, 58, LT, "PopupMenu", nullptr, nullptr},
    {"AntriebText", -1, 2, {32, 365, 55, 18}, 45, LT, "QLabel", "Trans.:", nullptr},
    {"Antrieb", -1, 2, {88, 363, 526, 22}, 46, LT, "TextFeld", nullptr, nullptr},
    {"OrgTextText", -1, 2, {32, 395, 38, 18}, 47, LT, "QLabel", "Text:", nullptr},
    {"OrgText", -1, 2, {67, 393, 851, 22}, 48, LT, "TextFeld", nullptr, nullptr},
    {"LebenListe",
     -1,
     2,
     {32, 435, 886, 249},
     59,
     LTRB,
     "CopyListe",
     nullptr,
     "This list shows the life cycle"},
    {"LebenEinfuegen", -1, 2, {32, 704, 80, 20}, 60, LB, "QPushButton", "Insert", nullptr},
    {"LebenAendern", -1, 2, {132, 704, 80, 20}, 61, LB, "QPushButton", "Change", nullptr},
    {"LebenLoeschen", -1, 2, {232, 704, 80, 20}, 62, LB, "QPushButton", "Delete", nullptr},
    {"LebenKopieren", -1, 2, {332, 704, 80, 20}, 63, LB, "QPushButton", "Copy", nullptr},
    {"LebenInArbeit", -1, 2, {432, 706, 16, 16}, 64, LB, "QProgressBar", nullptr, nullptr},
    {"DigitalAdresseText", -1, 1, {32, 155, 55, 18}, 0, LT, "QLabel", "Address:", nullptr},
    {"DecoderText", -1, 1, {32, 185, 60, 18}, 8, LT, "QLabel", "Decoder:", nullptr},
    {"Decoder", -1, 1, {94, 185, 270, 20}, 9, LT, "PopupMenu", nullptr, nullptr},
    {"DecoderInfo", -1, 1, {372, 183, 22, 22}, 10, LT, "BevelButton", "I", info},
    {"AnschlussText", -1, 1, {435, 185, 70, 18}, 11, LT, "QLabel", "Connector:", nullptr},
    {"Anschluss", -1, 1, {507, 185, 380, 20}, 12, LT, "PopupMenu", nullptr, nullptr},
    {"AnschlussInfo", -1, 1, {896, 183, 22, 22}, 13, LT, "BevelButton", "I", info},
    {"FunkListe",
     -1,
     1,
     {32, 225, 886, 460},
     14,
     LTRB,
     "CopyListe",
     nullptr,
     "This list shows function"},
    {"FunkEinfuegen", -1, 1, {32, 704, 80, 20}, 15, LB, "QPushButton", "Insert", nullptr},
    {"FunkAendern", -1, 1, {132, 704, 80, 20}, 16, LB, "QPushButton", "Change", nullptr},
    {"FunkLoeschen", -1, 1, {232, 704, 80, 20}, 17, LB, "QPushButton", "Delete", nullptr},
    {"FunkKopieren", -1, 1, {332, 704, 80, 20}, 18, LB, "QPushButton", "Copy", nullptr},
    {"FunkInArbeit", -1, 1, {432, 706, 16, 16}, 19, LB, "QProgressBar", nullptr, nullptr},
    {"ZugListe",
     -1,
     3,
     {32, 155, 886, 530},
     0,
     LTRB,
     "CopyListe",
     nullptr,
     "This list shows the marshaling"},
    {"ZugEinfuegen", -1, 3, {32, 704, 80, 20}, 1, LB, "QPushButton", "Insert", nullptr},
    {"ZugAendern", -1, 3, {132, 704, 80, 20}, 2, LB, "QPushButton", "Change", nullptr},
    {"ZugLoeschen", -1, 3, {232, 704, 80, 20}, 3, LB, "QPushButton", "Delete", nullptr},
    {"ZugKopieren", -1, 3, {332, 704, 80, 20}, 4, LB, "QPushButton", "Copy", nullptr},
    {"ZugInArbeit", -1, 3, {432, 706, 16, 16}, 5, LB, "QProgressBar", nullptr, nullptr},
    {"Stile", -1, 4, {32, 155, 551, 20}, 0, LT, "QWidget", nullptr, nullptr},
    {"NotizFeld", -1, 4, {32, 185, 886, 543}, 1, LTRB, "TextArea", nullptr, nullptr},
    {"DokuListe",
     -1,
     5,
     {32, 156, 886, 529},
     0,
     LTRB,
     "ListBox",
     nullptr,
     "This list shows all documents"},
    {"DokuUrl",
     -1,
     5,
     {32, 704, 110, 20},
     1,
     LB,
     "QPushButton",
     "Insert URL",
     "With this Button you add an URL to the List."},
    {"DokuDatei",
     -1,
     5,
     {162, 704, 110, 20},
     2,
     LB,
     "QPushButton",
     "Insert File",
     "With this Button you add a link to a file to the List."},
    {"DokuBild",
     -1,
     5,
     {292, 704, 110, 20},
     3,
     LB,
     "QPushButton",
     "Insert Picture",
     "With this Button you add a picture to the List."},
    {"DokuNotiz",
     -1,
     5,
     {422, 704, 110, 20},
     4,
     LB,
     "QPushButton",
     "Insert Notice",
     "With this Button you add a notice to the List."},
    {"DokuOeffnen", -1, 5, {552, 704, 80, 20}, 5, LB, "QPushButton", "Open", nullptr},
    {"DokuLoeschen", -1, 5, {652, 704, 80, 20}, 6, LB, "QPushButton", "Delete", nullptr},
    {"DokuInArbeit", -1, 5, {752, 706, 16, 16}, 7, LB, "QProgressBar", nullptr, nullptr},
    {"DigitalAdresse", -1, 1, {92, 153, 60, 22}, 1, LT, "TextFeld", nullptr, nullptr},
    {"DigitalSchnittstelleText", -1, 1, {183, 155, 78, 18}, 2, LT, "QLabel", "Interface:", nullptr},
    {"DigitalSchnittstelle", -1, 1, {269, 155, 225, 20}, 3, LT, "PopupMenu", nullptr, nullptr},
    {"DigitalSchnittstelleInfo", -1, 1, {502, 153, 22, 22}, 4, LT, "BevelButton", "I", info},
    {"ProtokollText", -1, 1, {558, 155, 58, 18}, 5, LT, "QLabel", "Protocol:", nullptr},
    {"Protokoll", -1, 1, {622, 155, 225, 20}, 6, LT, "PopupMenu", nullptr, nullptr},
    {"ProtokollInfo", -1, 1, {856, 153, 22, 22}, 7, LT, "BevelButton", "I", info},
    {"FunkImportListe", -1, 1, {896, 152, 23, 23}, 20, LT, "BevelButton", nullptr, nullptr},
    {"MassstabText", -1, 0, {32, 215, 65, 18}, 18, LT, "QLabel", "Scale:", nullptr},
    {"Massstab", -1, 0, {88, 216, 112, 20}, 19, LT, "PopupMenu", nullptr, nullptr},
    {"MassstabInfo", -1, 0, {212, 213, 22, 22}, 20, LT, "BevelButton", "I", info},
    {"HaftreifenText", -1, 0, {260, 215, 78, 18}, 21, LT, "QLabel", "Traction tire:", nullptr},
    {"Haftreifen", -1, 0, {340, 213, 44, 22}, 22, LT, "TextFeld", nullptr, nullptr},
    {"HaftreifenArrows", -1, 0, {388, 211, 15, 25}, 23, LT, "AufAbPfeile", nullptr, nullptr},
    {"MinRadiusText", -1, 0, {32, 245, 99, 18}, 27, LT, "QLabel", "Minimum radius:", nullptr},
    {"MinRadius", -1, 0, {135, 245, 150, 20}, 28, LT, "PopupMenu", nullptr, nullptr},
    {"MinRadiusInfo", -1, 0, {293, 243, 22, 22}, 29, LT, "BevelButton", "I", info},
    {"SammlungsNrText", -1, 0, {31, 277, 127, 18}, 33, LT, "QLabel", "Collection number:", nullptr},
    {"SammlungsNr", -1, 0, {161, 275, 212, 22}, 34, LT, "TextFeld", nullptr, nullptr},
    {"SammlungsNrCode", -1, 0, {378, 274, 23, 23}, 35, LT, "BevelButton", nullptr, nullptr},
    {"ModellGewichtText", -1, 0, {427, 275, 56, 18}, 36, LT, "QLabel", "Weight:", nullptr},
    {"ModellGewicht", -1, 0, {489, 273, 55, 22}, 37, LT, "TextFeld", nullptr, nullptr},
    {"ModellGewichtEinheit", -1, 0, {550, 273, 50, 22}, 38, LT, "BevelButton", nullptr, einheit},
    {"ErstProduktJahrText", -1, 0, {32, 335, 113, 18}, 45, LT, "QLabel", "Production:", nullptr},
    {"ErstProduktJahr", -1, 0, {145, 333, 44, 22}, 46, LT, "TextFeld", nullptr, nullptr},
    {"LetztProduktJahrText", -1, 0, {198, 335, 8, 18}, 47, LT, "QLabel", "-", nullptr},
    {"LetztProduktJahr", -1, 0, {215, 333, 44, 22}, 48, LT, "TextFeld", nullptr, nullptr},
    {"KupplungsArtText", -1, 0, {291, 335, 67, 18}, 49, LT, "QLabel", "Coupler:", nullptr},
    {"KupplungsArt", -1, 0, {359, 335, 330, 20}, 50, LT, "PopupMenu", nullptr, nullptr},
    {"KupplungsArtInfo", -1, 0, {697, 333, 22, 22}, 51, LT, "BevelButton", "I", info},
    {"SchwungmasseText", -1, 0, {749, 335, 104, 18}, 52, LT, "QLabel", "Flywheel:", nullptr},
    {"Schwungmasse", -1, 0, {854, 333, 44, 22}, 53, LT, "TextFeld", nullptr, nullptr},
    {"SchwungmasseArrows", -1, 0, {902, 331, 15, 25}, 54, LT, "AufAbPfeile", nullptr, nullptr},
    {"MotorTypText", -1, 0, {389, 365, 62, 18}, 58, LT, "QLabel", "Engine:", nullptr},
    {"MotorTyp", -1, 0, {453, 365, 199, 20}, 59, LT, "PopupMenu", nullptr, nullptr},
    {"MotorTypInfo", -1, 0, {660, 363, 22, 22}, 60, LT, "BevelButton", "I", info},
    {"AngAchsenText", -1, 0, {714, 365, 131, 18}, 61, LT, "QLabel", "Driven axles:", nullptr},
    {"AngAchsen", -1, 0, {854, 363, 44, 22}, 62, LT, "TextFeld", nullptr, nullptr},
    {"AngAchsenArrows", -1, 0, {902, 361, 15, 25}, 63, LT, "AufAbPfeile", nullptr, nullptr},
    {"BeleuchtArtText", -1, 0, {414, 395, 85, 18}, 67, LT, "QLabel", "Lights:", nullptr},
    {"BeleuchtArt", -1, 0, {500, 395, 250, 20}, 68, LT, "PopupMenu", nullptr, nullptr},
    {"BeleuchtArtInfo", -1, 0, {759, 393, 22, 22}, 69, LT, "BevelButton", "I", info},
    {"PantographText", -1, 0, {32, 425, 81, 18}, 71, LT, "QLabel", "Pantograph:", nullptr},
    {"Pantograph", -1, 0, {112, 425, 250, 20}, 72, LT, "PopupMenu", nullptr, nullptr},
    {"PantographInfo", -1, 0, {370, 423, 22, 22}, 73, LT, "BevelButton", "I", info},
    {"LadegutText", -1, 0, {32, 455, 65, 18}, 77, LT, "QLabel", "Freight:", nullptr},
    {"Ladegut", -1, 0, {93, 455, 250, 20}, 78, LT, "PopupMenu", nullptr, nullptr},
    {"LadegutInfo", -1, 0, {351, 453, 22, 22}, 79, LT, "BevelButton", "I", info},
    {"AufschrifText", -1, 0, {404, 455, 69, 18}, 80, LT, "QLabel", "Label:", nullptr},
    {"Aufschrift", -1, 0, {475, 453, 321, 22}, 81, LT, "TextFeld", nullptr, nullptr},
    {"Sondermodell", -1, 0, {812, 454, 114, 20}, 82, LT, "QCheckBox", "Limited edition", nullptr},
    {"RueckButton", -1, -1, {20, 754, 26, 26}, 20, LB, "BevelButton", nullptr, "Previous Entry"},
    {"VorButton", -1, -1, {65, 754, 26, 26}, 21, LB, "BevelButton", nullptr, "Next Entry"},
    {"Abbrechen", -1, -1, {740, 760, 90, 20}, 22, RB, "QPushButton", "Cancel", nullptr},
    {"OK", -1, -1, {850, 760, 80, 20}, 23, RB, "QPushButton", "Insert", nullptr},
};

// Bevel buttons that the Tab key passes over.
const std::set<std::string> ohneTab {
    "KaufDatumKalender",    "VerkaufsDatumKalender", "AbnahmeKalender", "ZStellungKalender",
    "AusmusterungKalender", "VerschrottungKalender", "SammlungsNrCode"};

// Tells whether the Tab key should stop at a row's control. Its kind has to accept Tab and its
// name must not be among the exceptions, so HerstellerInfo counts while KaufDatumKalender, also a
// bevel button, does not.
bool nimmtTab(const Erwartet &e)
{
    // Built once, on the first call. Labels, lists, arrows, progress bars, the picture canvas, the
    // plain QWidget and the tab panel are left out on purpose of the walk: the Tab key is expected
    // to pass over them.
    static const std::set<std::string> arten {"TextFeld",    "PopupMenu", "BevelButton",
                                              "QPushButton", "QCheckBox", "TextArea"};
    // The exceptions are looked up by name alone, without the index. That is enough because none
    // of the names listed there belongs to a control set.
    return arten.count(e.klasse) && !ohneTab.count(e.name);
}

// Names a row for trace output and for the expected Tab order. The Tab test builds the same form
// from the live widget, so both spellings have to change together.
std::string wer(const Erwartet &e)
{
    // A plain control gives "Baureihe", a set member "Kategorie(3)", and index 0 still gets its
    // brackets: "BildAuswahl(0)".
    return e.index < 0 ? e.name : std::string(e.name) + '(' + std::to_string(e.index) + ')';
}

// The control's place in the window's content coordinates.
QRect platz(const F &f, const QWidget *w)
{
    // mapTo() adds up the offsets of the parents in between, such as the tab panel and its page,
    // and needs Inhalt() to be an ancestor of w. Counting from the content widget keeps the menu
    // bar's height out of the result.
    return QRect(w->mapTo(f.Inhalt(), QPoint(0, 0)), w->size());
}

// Where the control is against where the layout put it: a control showing a text keeps its
// corner and height, its width is the one its text needs to read whole beside its neighbours.
::testing::AssertionResult liegt(const QRect &ist, const QRect &soll, const QWidget *w)
{
    // The casts also match derived classes. A control of none of these three Qt kinds, a
    // QProgressBar for instance, has to match in all four values.
    const bool mitText = qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QGroupBox *>(w);
    // The width of a text depends on font and platform, so it only has to be positive. A label
    // designed as 20,20 71x18 passes with a width of 64, but fails with a height of 19 or a corner
    // at 21,20.
    const bool ok = mitText
        ? ist.topLeft() == soll.topLeft() && ist.height() == soll.height() && ist.width() > 0
        : ist == soll;
    // Returning an AssertionResult instead of a bool lets EXPECT_TRUE print the two rectangles
    // when the check fails.
    if (ok)
        return ::testing::AssertionSuccess();
    // Each arg() call fills the lowest placeholder still open, so the calls must keep the order x,
    // y, width, height, first for the measured and then for the wanted place. A list that did not
    // shrink reads like "32,585 886x99 against 32,585 886x49".
    return ::testing::AssertionFailure() << QStringLiteral("%1,%2 %3x%4 against %5,%6 %7x%8")
                                                .arg(ist.x())
                                                .arg(ist.y())
                                                .arg(ist.width())
                                                .arg(ist.height())
                                                .arg(soll.x())
                                                .arg(soll.y())
                                                .arg(soll.width())
                                                .arg(soll.height())
                                                .toStdString();
}

// Reads the caption of whichever Qt kind the widget derives from. The kinds keep it under
// different accessors, hence one cast for each.
QString gezeigterText(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    // Covers push buttons and check boxes, and the bevel buttons as well: their rows expect
    // captions such as "I", which can only come out of this branch.
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    // Other kinds have no caption here, so a row for one of them that expected a text would fail.
    return {};
}

// Common base of the tests: a fresh environment for each, a way to show the form at a chosen
// height, and a check for groups of accessors. The form is not a member, because some tests need
// it built at a certain moment, such as after a translator is installed.
class ModellBearbeitenFormTest : public ::testing::Test
{
protected:
    // gtest makes a new fixture object for each test but keeps the process, so whatever the reset
    // covers would otherwise carry over from one test to the next.
    void SetUp() override { TestUmgebung::Zuruecksetzen(); }

    // Shows the window at its content height h (the design height when 0) and lets the
    // layouts run.
    static void Zeige(F &f, int h = 0)
    {
        // resize() sets the whole window, menu bar included, while h counts the content alone. The
        // bar's height depends on the platform, so it is asked for and added: h = 900 asks for 900
        // plus the bar.
        const int menue = f.menuBar()->sizeHint().height();
        f.show();
        if (h > 0)
            f.resize(f.width(), h + menue);
        (void)QTest::qWaitForWindowExposed(&f);
        // Layout requests are posted events. Without this run the callers could still measure the
        // old geometry.
        QCoreApplication::processEvents();
    }

    // T is named by the caller, and the member pointers must return exactly T*, so an accessor of
    // another type does not compile. Only null and repeated results are left to check at run time.
    template<class T>
    static int Pruefe(const F &f, std::initializer_list<T *(F::*)() const> zugriffe)
    {
        // Lives for one call, so two accessors handing out the same control are noticed within one
        // kind, not across separate calls.
        std::set<const QObject *> gesehen;
        for (auto z : zugriffe) {
            T *w = (f.*z)();
            // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be
            // used in a function that returns int. The pointer is only stored and never followed,
            // so going on after a null does no harm.
            EXPECT_NE(w, nullptr);
            EXPECT_TRUE(gesehen.insert(w).second);
        }
        // Counts the accessors given, not the checks passed. The caller adds these numbers up and
        // compares the sum with the expected total.
        return int(zugriffe.size());
    }
};

// --- The form's figures ---------------------------------------------------------------------

TEST_F(ModellBearbeitenFormTest, EveryControlLiesWhereTheLayoutPutsIt)
{
    // The form must be shown before anything is measured, since the layouts settle only then;
    // Zeige() without a height keeps the design height.
    F f;
    Zeige(f);
    // The total fits the accessor test: 217 controls with an accessor of their own, 5 Kategorie
    // popups, 4 BildAuswahl buttons and 3 rows of 3 Hoechst controls make 235. Adding a control to
    // the form changes this number and needs a row in the table.
    EXPECT_EQ(f.Form().Alle().size(), 235);
    EXPECT_EQ(f.Inhalt()->size(), F::DesignGroesse);
    // Checks the table itself: a name and index entered twice would test one control twice and
    // hide that another was meant.
    std::set<std::pair<std::string, int>> namen;
    for (const Erwartet &e : erwartet) {
        SCOPED_TRACE(wer(e));
        EXPECT_TRUE(namen.insert({e.name, e.index}).second);
        QWidget *w = f.Control(QString::fromUtf8(e.name), e.index);
        // Fatal, because the following checks follow the pointer. It ends the whole test, not just
        // this row.
        ASSERT_NE(w, nullptr);
        // Accepts derived classes too, which is why Stile can be listed as a plain QWidget. The
        // actual class name is printed on failure.
        EXPECT_TRUE(w->inherits(e.klasse)) << w->metaObject()->className();
        EXPECT_EQ(f.ControlSeite(w), e.seite);
        EXPECT_TRUE(liegt(platz(f, w), e.platz, w));
        // Asks the layout that manages the widget, so the anchors are compared as stored and not
        // merely deduced from movement.
        EXPECT_EQ(AnchorLayout::Von(w)->Sperren(w), e.kanten);
        // The form reports "no index" as the smallest int, while the table writes -1. The two have
        // to be translated here and must not be compared directly.
        EXPECT_EQ(F::ControlIndex(w), e.index < 0 ? std::numeric_limits<int>::min() : e.index);
        // Blanks around the caption are trimmed away and do not count. The braces keep the macro,
        // which contains an if of its own, apart from the outer if.
        if (e.text) {
            EXPECT_EQ(gezeigterText(w).trimmed(), QString::fromUtf8(e.text));
        }
        if (e.hilfe) {
            EXPECT_EQ(w->toolTip(), QString::fromUtf8(e.hilfe));
        }
        // Only these two bring a text size of their own; the opening gives the rest theirs.
        const bool eigene = !qstrcmp(e.name, "FunkImportListe") || !qstrcmp(e.name, "NotizFeld");
        // qstrcmp() returns 0 for equal strings, so the negation means "is this one". All other
        // controls have to report 0, meaning no size of their own.
        EXPECT_EQ(Formular::TextGroesse(w), eigene ? 12 : 0);
        EXPECT_FALSE(w->font().bold() || w->font().italic());
    }
    // Columns without a width of their own share what the others leave, once their page shows.
    for (int seite : {F::SeiteDigital, F::SeiteOriginal, F::SeiteZugbildung}) {
        // Each list is laid out once its page has been up, so the three pages are shown in turn
        // with an event run after each. Reading the widths before this could give sizes from
        // before the layout.
        f.Auswahl()->SetzeWert(seite);
        QCoreApplication::processEvents();
    }
    // Seven columns without fixed widths share the list's 886 pixels, about 126 each. Whole pixels
    // cannot always be divided evenly, hence the tolerance of 1.
    for (int i = 1; i < 7; ++i)
        EXPECT_NEAR(f.LebenListe()->SpaltenBreite(i), f.LebenListe()->SpaltenBreite(0), 1) << i;
    // Equal widths alone would also hold if all columns had collapsed to nothing; the lower bound
    // rules that out.
    EXPECT_GT(f.LebenListe()->SpaltenBreite(0), 100);
    // The first two columns take 120 and 200, so roughly 566 of the 886 pixels remain and each of
    // the other two gets about 283, less whatever frame or scroll bar needs.
    EXPECT_NEAR(f.ZugListe()->SpaltenBreite(2), f.ZugListe()->SpaltenBreite(3), 1);
    EXPECT_GT(f.ZugListe()->SpaltenBreite(2), 200);
    // The fixed columns use 120 + 80 + 200 = 400, which leaves about 486 for the last one.
    EXPECT_GT(f.FunkListe()->SpaltenBreite(3), 400);
    EXPECT_EQ(f.BildSocket()->objectName(), QStringLiteral("BildSocket"));
    // The form as QObject parent deletes the socket along with itself. It is checked separately
    // because it is not looked up as a control with a place.
    EXPECT_EQ(f.BildSocket()->parent(), &f);
}

TEST_F(ModellBearbeitenFormTest, EveryAccessorHandsOutItsControlTypedByItsKind)
{
    F f;
    // Sums up the accessors of all kinds, so that one dropped from the lists below shows up in the
    // total.
    int n = 0;
    // The kind is given explicitly because it states the expectation: each accessor in the list
    // must be declared to return this very type.
    n += Pruefe<QLabel>(f,
                        {&F::KategorieText,
                         &F::BaureiheText,
                         &F::BetriebsNrText,
                         &F::AchsfolgeText,
                         &F::GesellschaftText,
                         &F::TenderText,
                         &F::HerstellerText,
                         &F::EpocheText,
                         &F::ArtikelNrText,
                         &F::OrtText,
                         &F::BewertungText,
                         &F::SerienNrText,
                         &F::LaengeText,
                         &F::LackierungText,
                         &F::HaendlerText,
                         &F::KatalogPreisText,
                         &F::KatalogPreisWaehrung,
                         &F::KaufPreisText,
                         &F::KaufPreisWaehrung,
                         &F::AktuellerWertText,
                         &F::AktuellerWertWaehrung,
                         &F::VerkaufsPreisText,
                         &F::VerkaufspreisWaehrung,
                         &F::VerkaufsDatumText,
                         &F::TextText,
                         &F::GleisSystemText,
                         &F::AnzahlText,
                         &F::KaufDatumText,
                         &F::AngAchsenText,
                         &F::BeleuchtArtText,
                         &F::HaftreifenText,
                         &F::KupplungsArtText,
                         &F::MotorTypText,
                         &F::PantographText,
                         &F::SchwungmasseText,
                         &F::LetztProduktJahrText,
                         &F::ErstProduktJahrText,
                         &F::LadegutText,
                         &F::AufschrifText,
                         &F::MassstabText,
                         &F::MinRadiusText,
                         &F::ModellGewichtText,
                         &F::SammlungsNrText,
                         &F::AnschlussText,
                         &F::DecoderText,
                         &F::DigitalAdresseText,
                         &F::ProtokollText,
                         &F::DigitalSchnittstelleText,
                         &F::BauartText,
                         &F::GattungText,
                         &F::LieferantText,
                         &F::LieferNrText,
                         &F::AbnahmeText,
                         &F::AusmusterungText,
                         &F::VerschrottungText,
                         &F::OriginalGewichtText,
                         &F::LeistungText,
                         &F::LuepText,
                         &F::AnzugText,
                         &F::ErstBaujahrText,
                         &F::LetztBaujahrText,
                         &F::MotorText,
                         &F::GetriebeText,
                         &F::AntriebText,
                         &F::OrgTextText,
                         &F::ZStellungText,
                         &F::BaujahrText,
                         &F::StromSystemText});
    // Hoechst(i) is not in this list, since an accessor with an index has a different signature;
    // the sets are checked further down. The same goes for BildAuswahl among the bevel buttons and
    // for Kategorie and HoechstArt among the popups.
    n += Pruefe<TextFeld>(
        f, {&F::Baureihe,         &F::BetriebsNr,      &F::ArtikelNr,    &F::SerienNr,
            &F::Laenge,           &F::KatalogPreis,    &F::KaufPreis,    &F::AktuellerWert,
            &F::VerkaufsPreis,    &F::VerkaufsDatum,   &F::Text,         &F::Anzahl,
            &F::KaufDatum,        &F::AngAchsen,       &F::Haftreifen,   &F::Schwungmasse,
            &F::LetztProduktJahr, &F::ErstProduktJahr, &F::Aufschrift,   &F::ModellGewicht,
            &F::SammlungsNr,      &F::DigitalAdresse,  &F::Bauart,       &F::Gattung,
            &F::LieferNr,         &F::Abnahme,         &F::Ausmusterung, &F::Verschrottung,
            &F::OriginalGewicht,  &F::Leistung,        &F::Luep,         &F::Anzug,
            &F::ErstBaujahr,      &F::LetztBaujahr,    &F::Motor,        &F::Getriebe,
            &F::Antrieb,          &F::OrgText,         &F::ZStellung,    &F::Baujahr});
    n += Pruefe<BevelButton>(f,
                             {&F::AchsfolgeInfo,
                              &F::GesellschaftInfo,
                              &F::TenderInfo,
                              &F::RueckButton,
                              &F::VorButton,
                              &F::HerstellerInfo,
                              &F::EpocheInfo,
                              &F::OrtInfo,
                              &F::BewertungInfo,
                              &F::LaengeEinheit,
                              &F::LackierungInfo,
                              &F::HaendlerInfo,
                              &F::VerkaufsDatumKalender,
                              &F::GleisSystemInfo,
                              &F::KaufDatumKalender,
                              &F::BeleuchtArtInfo,
                              &F::KupplungsArtInfo,
                              &F::MotorTypInfo,
                              &F::PantographInfo,
                              &F::LadegutInfo,
                              &F::MassstabInfo,
                              &F::MinRadiusInfo,
                              &F::ModellGewichtEinheit,
                              &F::SammlungsNrCode,
                              &F::DecoderInfo,
                              &F::AnschlussInfo,
                              &F::ProtokollInfo,
                              &F::DigitalSchnittstelleInfo,
                              &F::FunkImportListe,
                              &F::Lieferantinfo,
                              &F::AbnahmeKalender,
                              &F::AusmusterungKalender,
                              &F::VerschrottungKalender,
                              &F::OriginalGewichtEinheit,
                              &F::LeistungEinheit,
                              &F::LuepEinheit,
                              &F::AnzugEinheit,
                              &F::ZStellungKalender});
    n += Pruefe<PopupMenu>(f, {&F::Achsfolge,   &F::Gesellschaft, &F::Tender,
                               &F::Hersteller,  &F::Epoche,       &F::Ort,
                               &F::Bewertung,   &F::Lackierung,   &F::Haendler,
                               &F::GleisSystem, &F::BeleuchtArt,  &F::KupplungsArt,
                               &F::MotorTyp,    &F::Pantograph,   &F::Ladegut,
                               &F::Massstab,    &F::MinRadius,    &F::Anschluss,
                               &F::Decoder,     &F::Protokoll,    &F::DigitalSchnittstelle,
                               &F::Lieferant,   &F::StromSystem});
    n += Pruefe<QPushButton>(f, {&F::Abbrechen,      &F::OK,
                                 &F::HistEinfuegen,  &F::HistAendern,
                                 &F::HistLoeschen,   &F::HistKopieren,
                                 &F::FunkEinfuegen,  &F::FunkAendern,
                                 &F::FunkLoeschen,   &F::FunkKopieren,
                                 &F::LebenEinfuegen, &F::LebenAendern,
                                 &F::LebenLoeschen,  &F::LebenKopieren,
                                 &F::ZugKopieren,    &F::ZugLoeschen,
                                 &F::ZugAendern,     &F::ZugEinfuegen,
                                 &F::DokuUrl,        &F::DokuDatei,
                                 &F::DokuBild,       &F::DokuNotiz,
                                 &F::DokuOeffnen,    &F::DokuLoeschen});
    n += Pruefe<QCheckBox>(
        f, {&F::Gesupert, &F::OriginalVerpackung, &F::Sound, &F::Rauch, &F::Sondermodell});
    n += Pruefe<QProgressBar>(
        f,
        {&F::HistInArbeit, &F::FunkInArbeit, &F::LebenInArbeit, &F::ZugInArbeit, &F::DokuInArbeit});
    n += Pruefe<CopyListe>(f, {&F::HistListe, &F::FunkListe, &F::LebenListe, &F::ZugListe});
    n += Pruefe<AufAbPfeile>(
        f, {&F::AnzahlArrows, &F::AngAchsenArrows, &F::HaftreifenArrows, &F::SchwungmasseArrows});
    n += Pruefe<Leinwand>(f, {&F::Bild});
    n += Pruefe<QGroupBox>(f, {&F::HoechstBox});
    n += Pruefe<ListBox>(f, {&F::DokuListe});
    n += Pruefe<TextArea>(f, {&F::NotizFeld});
    // The style bar is handed out as a bare QWidget, so this call checks that it exists and
    // promises nothing more about its kind.
    n += Pruefe<QWidget>(f, {&F::Stile});
    n += Pruefe<TabPanel>(f, {&F::Auswahl});
    // Made up of 68 labels, 40 text fields, 38 bevel buttons, 23 popups, 24 push buttons, 5 check
    // boxes, 5 progress bars, 4 copy lists, 4 arrow pairs and 6 single controls. A new accessor
    // has to go into its list and into this number.
    EXPECT_EQ(n, 217);
    EXPECT_NE(f.BildSocket(), nullptr);

    // The sets: one name, told apart by index, none outside their ranges.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(f.Kategorie(i), f.Control(QStringLiteral("Kategorie"), i));
    // Kategorie counts from 1 to 5, so 0 is just as invalid as 6. An index outside the range has
    // to give null and not a neighbouring control.
    for (int i : {-1, 0, 6})
        EXPECT_EQ(f.Kategorie(i), nullptr) << i;
    // This set counts from 0 to 3, unlike the others, so the first invalid values are -1 and 4.
    for (int i : {-1, 4})
        EXPECT_EQ(f.BildAuswahl(i), nullptr) << i;
    // The three Hoechst sets run in parallel from 1 to 3 and have to refuse the same indexes.
    for (int i : {-1, 0, 4}) {
        EXPECT_EQ(f.Hoechst(i), nullptr) << i;
        EXPECT_EQ(f.HoechstArt(i), nullptr) << i;
        EXPECT_EQ(f.HoechstEinheit(i), nullptr) << i;
    }
    for (int i = 0; i < 4; ++i) {
        BevelButton *b = f.BildAuswahl(i);
        ASSERT_NE(b, nullptr);
        // The caption is one more than the index: BildAuswahl(0) shows "1".
        EXPECT_EQ(b->text(), QString::number(i + 1));
        EXPECT_TRUE(b->isCheckable());
        // Exactly the first of the four starts pressed down; the rest have to be up.
        EXPECT_EQ(b->Wert(), i == 0) << i;
        EXPECT_EQ(F::ControlIndex(b), i);
    }
    for (int i = 1; i <= 3; ++i) {
        // A row's three members share its index and its top (the popup two pixels lower).
        const int oben = platz(f, f.Hoechst(i)).top();
        // Unit and field share their top, for example 295 in the first row, where the popup lies
        // at 297. The form is not shown in this test, so the places are those the layout gave at
        // construction.
        EXPECT_EQ(platz(f, f.HoechstEinheit(i)).top(), oben);
        EXPECT_EQ(platz(f, f.HoechstArt(i)).top(), oben + 2);
        EXPECT_EQ(F::ControlIndex(f.HoechstArt(i)), i);
    }
    // The smallest int stands for "belongs to no set", which keeps such a control apart from
    // BildAuswahl(0).
    EXPECT_EQ(F::ControlIndex(f.Baureihe()), std::numeric_limits<int>::min());
    // An unknown name gives null, so callers can ask for a control without knowing that it exists.
    // The index is left to its default here.
    EXPECT_EQ(f.Control(QStringLiteral("GibtEsNicht")), nullptr);
}

TEST_F(ModellBearbeitenFormTest, ControlsStartAsTheirKindsAndSettingsSay)
{
    F f;
    // Toggles stay down until clicked again; the other bevel buttons are push buttons.
    for (BevelButton *b :
         {f.AchsfolgeInfo(), f.GesellschaftInfo(), f.TenderInfo(), f.BewertungInfo()})
        EXPECT_TRUE(b->isCheckable()) << b->objectName().toStdString();
    // A sample of buttons that must not stay down: info buttons, a unit button, a calendar button
    // and an arrow for the previous entry.
    for (BevelButton *b :
         {f.HerstellerInfo(), f.OrtInfo(), f.DecoderInfo(), f.AnschlussInfo(), f.Lieferantinfo(),
          f.MassstabInfo(), f.LaengeEinheit(), f.KaufDatumKalender(), f.RueckButton()})
        EXPECT_FALSE(b->isCheckable()) << b->objectName().toStdString();
    // Clicks one button of each sort: the toggle keeps its value after the click, the push button
    // has dropped back by the time it is read.
    QTest::mouseClick(f.BewertungInfo(), Qt::LeftButton);
    EXPECT_TRUE(f.BewertungInfo()->Wert());
    QTest::mouseClick(f.HerstellerInfo(), Qt::LeftButton);
    EXPECT_FALSE(f.HerstellerInfo()->Wert());

    // Limits restrict typing: a table of fields, their limit and mask.
    const struct
    {
        // Points into f, which owns the fields, so the table is only valid as long as the form
        // lives.
        TextFeld *feld;
        // Compared with MaxLaenge(). KaufPreis is expected to report 0, whereas the other fields
        // in the table report a positive limit.
        int max;
        // An empty string stands for no mask. Limit and mask are independent: ErstBaujahr is
        // limited to 4 but has no mask, LetztBaujahr has both.
        const char *maske;
    } felder[] = {
        {f.Baureihe(), 250, ""},
        {f.ArtikelNr(), 250, ""},
        {f.Anzahl(), 4, "9999"},
        {f.KaufDatum(), 10, ""},
        {f.KaufPreis(), 0, ""},
        {f.Laenge(), 250, ""},
        {f.Baujahr(), 4, "9999"},
        {f.ErstBaujahr(), 4, ""},
        {f.LetztBaujahr(), 4, "9999"},
        {f.Abnahme(), 10, ""},
        {f.Anzug(), 6, ""},
        {f.Hoechst(3), 6, ""},
        {f.DigitalAdresse(), 4, ""},
        {f.Haftreifen(), 4, "9999"},
        {f.ModellGewicht(), 6, ""},
        {f.SammlungsNr(), 250, ""},
        {f.ErstProduktJahr(), 4, "9999"},
    };
    for (const auto &t : felder) {
        SCOPED_TRACE(t.feld->objectName().toStdString());
        EXPECT_EQ(t.feld->MaxLaenge(), t.max);
        EXPECT_EQ(t.feld->Maske(), QString::fromUtf8(t.maske));
    }
    // The count starts with "1" while ordinary fields such as Baureihe start empty.
    EXPECT_EQ(f.Anzahl()->text(), QStringLiteral("1"));
    EXPECT_TRUE(f.Baureihe()->text().isEmpty());
    // Shows limit and mask together: 1 and 9 go in, the mask refuses the a, 5 and 6 fill the four
    // places, and 7 and 8 no longer fit, which leaves "1956".
    QTest::keyClicks(f.LetztBaujahr(), QStringLiteral("19a5678"));
    EXPECT_EQ(f.LetztBaujahr()->text(), QStringLiteral("1956"));

    // Busy wheels wait hidden; everything else is there and enabled.
    for (QProgressBar *p :
         {f.HistInArbeit(), f.FunkInArbeit(), f.LebenInArbeit(), f.ZugInArbeit(), f.DokuInArbeit()})
        EXPECT_TRUE(p->isHidden()) << p->objectName().toStdString();
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for all of
    // them here, since the form is not shown and most pages are in the background.
    for (QWidget *w : f.Form().Alle()) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        if (!qobject_cast<QProgressBar *>(w)) {
            EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
        }
    }
    // Popups start without rows. The sample takes one from the header and one each from the first
    // three pages, set members among them.
    for (PopupMenu *p : {f.Kategorie(1), f.Hersteller(), f.HoechstArt(2), f.Protokoll()})
        EXPECT_EQ(p->ZeilenAnzahl(), 0);
    // The counter arrows report each click and leave the focus with the field.
    int auf = 0, ab = 0;
    // The handlers refer to the local counters, so no click may reach the arrows once this test
    // body has ended.
    f.AnzahlArrows()->Up = [&] { ++auf; };
    f.AnzahlArrows()->Down = [&] { ++ab; };
    // One click up and two down: with unequal numbers, handlers attached the wrong way round would
    // be noticed.
    QTest::mouseClick(f.AnzahlArrows()->Auf(), Qt::LeftButton);
    QTest::mouseClick(f.AnzahlArrows()->Ab(), Qt::LeftButton);
    QTest::mouseClick(f.AnzahlArrows()->Ab(), Qt::LeftButton);
    EXPECT_EQ(auf, 1);
    EXPECT_EQ(ab, 2);
    // Neither the single arrow nor the pair as a whole may take the focus, otherwise a click would
    // pull it out of the field being edited.
    EXPECT_EQ(f.AnzahlArrows()->Auf()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(f.AnzahlArrows()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(f.LetztProduktJahrText()->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    // Tab leaves the notes instead of inserting a tab character. The walk through the Notice page
    // depends on this, as it could not get past the field otherwise.
    EXPECT_TRUE(f.NotizFeld()->tabChangesFocus());

    // The lists: shown columns with their headings and widths, several rows selectable.
    const struct
    {
        ListBox *liste;
        // placeholder
        QStringList koepfe;
        // May be shorter than the headings: it holds the fixed widths from the left, and the
        // columns after them, which share the remaining space, are not compared here. An empty
        // list means that no column has a fixed width.
        QList<int> breiten;
    } listen[] = {
        {f.HistListe(), {"Action", "Date", "Title", "Text"}, {120, 95, 200}},
        {f.FunkListe(), {"Function", "Number", "Value", "Text"}, {120, 80, 200}},
        {f.ZugListe(), {"Train", "No.", "Title", "Text"}, {120, 200}},
        {f.DokuListe(), {"Type", "Title", "Text"}, {120, 200}},
        {f.LebenListe(),
         {"Home", "From", "Till", "Painting", "Usage", "Modifications", "Text"},
         {}},
    };
    for (const auto &l : listen) {
        SCOPED_TRACE(l.liste->objectName().toStdString());
        // Fatal, so the loop over the headings does not ask the list for columns it does not have.
        ASSERT_EQ(l.liste->SpaltenAnzahl(), l.koepfe.size());
        for (int i = 0; i < l.koepfe.size(); ++i)
            EXPECT_EQ(l.liste->Ueberschrift(i), l.koepfe[i]);
        // The loop runs over the widths, not over the columns: of the four HistListe columns the
        // first three are compared, 120, 95 and 200.
        for (int i = 0; i < l.breiten.size(); ++i)
            EXPECT_EQ(l.liste->SpaltenBreite(i), l.breiten[i]) << i;
        // Agrees with nimmtTab(), which leaves lists out of the expected order.
        EXPECT_FALSE(l.liste->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(l.liste->selectionMode(), QAbstractItemView::ExtendedSelection);
    }
    // The table names this list "ListBox", and inherits() would let a CopyListe pass as well. This
    // check states that it is not one.
    EXPECT_FALSE(qobject_cast<CopyListe *>(f.DokuListe()));

    // The events each control's handlers take, as its row lists them.
    EXPECT_EQ(Formular::Ereignisse(f.Hersteller()), QStringList({"Change", "MouseDown", "Open"}));
    // List comparison respects order, so the names have to come in the expected sequence as well.
    // Kategorie has no "MouseDown", unlike Hersteller.
    EXPECT_EQ(Formular::Ereignisse(f.Kategorie(3)), QStringList({"Change", "Open"}));
    // An empty list is the right answer for a control without events.
    EXPECT_EQ(Formular::Ereignisse(f.HistInArbeit()), QStringList());
    EXPECT_EQ(Formular::Ereignisse(f.AngAchsenArrows()), QStringList({"Up", "Down"}));
}

// --- The window -----------------------------------------------------------------------------

TEST_F(ModellBearbeitenFormTest, WindowIsHiddenFixedInWidthAndAnswersEscapeWithCancel)
{
    F f;
    // Building the form must not put it on screen; the caller prepares it and then shows it.
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Insert Model"));
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);
    // The size limits apply to the whole window, the design figures to the content alone, so the
    // menu bar's height has to be added.
    const int menue = f.menuBar()->sizeHint().height();
    EXPECT_EQ(f.size(), QSize(950, 800 + menue));
    // Minimum and maximum share the width 950, and this is what fixes the width while the height
    // stays free.
    EXPECT_EQ(f.minimumSize(), QSize(950, 750 + menue));
    // Here the height is a plain upper bound, without the menu bar added.
    EXPECT_EQ(f.maximumSize(), QSize(950, 32000));
    EXPECT_EQ(f.Auswahl()->SeitenAnzahl(), 6);
    EXPECT_EQ(f.Auswahl()->Wert(), 0);
    const QStringList titel {"Model", "Digital", "Original", "Marshaling", "Notice", "Documents"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f.Auswahl()->Titel(i), titel[i]);
    // The form has registered its Cancel button by itself, but no default button: that one stays
    // null until something sets it.
    EXPECT_EQ(StandardKnoepfe::Abbrechen(&f), f.Abbrechen());
    EXPECT_EQ(StandardKnoepfe::Standard(&f), nullptr);
    EXPECT_EQ(f.OK()->text(), QStringLiteral("Insert"));

    Zeige(f);
    // Breaks both limits at once, too wide and too low. Qt holds the size within minimum and
    // maximum, so the width stays 950 and the content stops at a height of 750.
    f.resize(1200, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.width(), 950);
    EXPECT_EQ(f.Inhalt()->height(), 750);
}

TEST_F(ModellBearbeitenFormTest, GrowingTheWindowMovesOnlyWhatIsAnchoredBelow)
{
    // One height above the design and one below it, the lower being the smallest allowed. With a
    // design height of 800 this gives dy = 100 and dy = -50.
    for (const int hoehe : {900, 750}) {
        SCOPED_TRACE(hoehe);
        // A new form for each height, so the second round does not start from geometry left over
        // from the first.
        F f;
        Zeige(f, hoehe);
        // All expectations below build on this height. Had the window system not granted it, each
        // control would report a failure of its own, so the test ends here instead.
        ASSERT_EQ(f.Inhalt()->height(), hoehe);
        const int dy = hoehe - F::DesignGroesse.height();
        // Pages not shown yet follow too, for code that reads their places.
        EXPECT_EQ(platz(f, f.DokuLoeschen()).top(), 704 + dy);
        // Top and bottom are both anchored, so the difference goes into the height: 643 at 900 and
        // 493 at 750.
        EXPECT_EQ(f.NotizFeld()->height(), 543 + dy);
        for (int seite = 0; seite < 6; ++seite) {
            // Each page once shown, as the user would see it.
            f.Auswahl()->SetzeWert(seite);
            QCoreApplication::processEvents();
            for (const Erwartet &e : erwartet) {
                // Controls outside the pages do not depend on the page shown, so they are checked
                // once, together with page 0, and not six times.
                if (e.seite != seite && !(seite == 0 && e.seite < 0))
                    continue;
                SCOPED_TRACE(wer(e));
                // A copy, because the table holds the design place and serves both heights.
                QRect soll = e.platz;
                // setHeight() keeps the top edge. This case has to be tested before the one for B
                // alone, which would otherwise move a control that ought to stretch.
                if ((e.kanten & AnchorLayout::T) && (e.kanten & AnchorLayout::B))
                    soll.setHeight(soll.height() + dy);
                else if (e.kanten & AnchorLayout::B)
                    soll.translate(0, dy);
                QWidget *w = f.Control(QString::fromUtf8(e.name), e.index);
                EXPECT_TRUE(liegt(platz(f, w), soll, w));
            }
        }
        // Repeats three results as plain numbers, independent of the calculation above: 99 - 50,
        // 249 - 50 and 704 - 50.
        if (hoehe == 750) {
            EXPECT_EQ(f.HistListe()->height(), 49);
            EXPECT_EQ(f.LebenListe()->height(), 199);
            EXPECT_EQ(platz(f, f.LebenEinfuegen()).top(), 654);
        }
    }
}

TEST_F(ModellBearbeitenFormTest, TabWalksEachPageInItsFocusOrderOnceTheWindowOpened)
{
    F f;
    // Runs before the form is shown. It rearranges the buttons and sets the focus policies, so the
    // checks below describe the prepared form and differ from the table in places.
    DialogHilfsroutinen::DialogPrepare(&f, f.OK(), f.Abbrechen());
    Zeige(f);
    f.activateWindow();
    // Keys and focusWidget() work only with an active window. Without one the walk would say
    // nothing about the order, so the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));

    // The opening's preparation put OK left of Cancel, the pair still ending at 930, and
    // raised the popups by a pixel.
    EXPECT_EQ(platz(f, f.OK()), QRect(740, 760, 80, 20));
    // In the table Cancel spans 740 to 830 and OK 850 to 930. After the swap OK spans 740 to 820
    // and Cancel 840 to 930, with the same gap of 20.
    EXPECT_EQ(platz(f, f.Abbrechen()), QRect(840, 760, 90, 20));
    // One pixel above the table's 155, and below likewise 356 instead of 357. The table itself is
    // left at the unprepared places for the other tests.
    EXPECT_EQ(platz(f, f.Hersteller()).top(), 154);
    EXPECT_EQ(platz(f, f.HoechstArt(3)).top(), 356);
    // Calendar buttons still take the focus by mouse but not by Tab, which is the reason for the
    // list of exceptions.
    EXPECT_EQ(f.KaufDatumKalender()->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(f.HerstellerInfo()->focusPolicy(), Qt::StrongFocus);

    // The stops outside the tab panel are the same for each page and are collected once.
    std::vector<const Erwartet *> fenster;
    for (const Erwartet &e : erwartet)
        if (e.seite < 0 && nimmtTab(e))
            fenster.push_back(&e);
    // Compares by focus place, as the table makes no promise about the order of its rows.
    std::stable_sort(fenster.begin(), fenster.end(),
                     [](const Erwartet *a, const Erwartet *b) { return a->fokus < b->fokus; });
    for (int seite = 0; seite < 6; ++seite) {
        SCOPED_TRACE(seite);
        // Controls on background pages are hidden and cannot receive the focus, so the page has to
        // be in front before the walk.
        f.Auswahl()->SetzeWert(seite);
        std::vector<const Erwartet *> seiteSoll;
        for (const Erwartet &e : erwartet)
            if (e.seite == seite && nimmtTab(e))
                seiteSoll.push_back(&e);
        std::stable_sort(seiteSoll.begin(), seiteSoll.end(),
                         [](const Erwartet *a, const Erwartet *b) { return a->fokus < b->fokus; });
        // The header up to the tab panel, the page, then the buttons below.
        std::vector<std::string> soll;
        // Places below 19 lie before the tab panel. The panel has 19 itself and falls into neither
        // half.
        for (const Erwartet *e : fenster)
            if (e->fokus < 19)
                soll.push_back(wer(*e));
        for (const Erwartet *e : seiteSoll)
            soll.push_back(wer(*e));
        // Places 20 to 23: previous, next, Cancel, OK. Cancel still comes before OK here, although
        // the preparation has swapped where they stand. For the Notice page the expected walk has
        // 13 header stops, 1 for the notes and these 4, together 18.
        for (const Erwartet *e : fenster)
            if (e->fokus > 19)
                soll.push_back(wer(*e));

        // Kategorie(1) is the first stop, since the label before it takes no focus. Starting there
        // makes the recorded order begin like the expected one.
        f.Kategorie(1)->setFocus(Qt::TabFocusReason);
        std::vector<std::string> ist;
        // The limit ends the loop when the focus never comes back to the start. The two extra
        // steps let surplus stops appear in the output instead of being cut off.
        for (size_t i = 0; i < soll.size() + 2; ++i) {
            QWidget *w = QApplication::focusWidget();
            // Null would mean that the window has lost the focus; the next lines follow the
            // pointer.
            ASSERT_NE(w, nullptr);
            const int index = Formular::Index(w);
            // Same spelling as wer(), here taken from the live widget, with any negative index
            // meaning no set.
            ist.push_back(index < 0
                              ? w->objectName().toStdString()
                              : w->objectName().toStdString() + '(' + std::to_string(index) + ')');
            QTest::keyClick(w, Qt::Key_Tab);
            // The ring is closed once the focus is back at the start. Leaving before the next
            // round keeps the first stop from being recorded twice.
            if (QApplication::focusWidget() == f.Kategorie(1))
                break;
        }
        // Comparing whole lists finds wrong order, skipped controls and surplus ones alike.
        EXPECT_EQ(ist, soll);
    }
}

// --- Menus and texts ------------------------------------------------------------------------

TEST_F(ModellBearbeitenFormTest, EveryMenuItemIsFoundByItsName)
{
    F f;
    const struct
    {
        // Has to equal the item's own Name(), which catches an accessor that returns a
        // neighbouring item.
        const char *name;
        // A pointer to the accessor, so the loop can call it on f. Accessors that take an index,
        // such as WebFetch(i), do not fit this type and are checked after the loop.
        MenuItem *(F::*zugriff)() const;
    } items[] = {
        {"AblageMenu", &F::AblageMenu},
        {"AblageDatenbank", &F::AblageDatenbank},
        {"AblageDatei", &F::AblageDatei},
        {"LokalNeu", &F::LokalNeu},
        {"LokalOeffnen", &F::LokalOeffnen},
        {"PostgreSQL", &F::PostgreSQL},
        {"PostgreSQLNeu", &F::PostgreSQLNeu},
        {"PostgreSQLOeffnen", &F::PostgreSQLOeffnen},
        {"DatenbankSeparator", &F::DatenbankSeparator},
        {"AblageSchliessen", &F::AblageSchliessen},
        {"UntitledMenu10", &F::UntitledMenu10},
        {"AblagePapierformat", &F::AblagePapierformat},
        {"AblageDrucken", &F::AblageDrucken},
        {"AblageSteckbrief", &F::AblageSteckbrief},
        {"UntitledMenu9", &F::UntitledMenu9},
        {"AblageReduzieren", &F::AblageReduzieren},
        {"AblageReorg", &F::AblageReorg},
        {"AblageRetten", &F::AblageRetten},
        {"UntitledItem", &F::UntitledItem},
        {"AblageExportieren", &F::AblageExportieren},
        {"ExportierenDatei", &F::ExportierenDatei},
        {"ExportierenXML", &F::ExportierenXML},
        {"ExportierenExcel", &F::ExportierenExcel},
        {"ExportierenNumbers", &F::ExportierenNumbers},
        {"ExportierenClipboard", &F::ExportierenClipboard},
        {"ExportierenBild", &F::ExportierenBild},
        {"ExportierenHTML", &F::ExportierenHTML},
        {"ExportierenPDF", &F::ExportierenPDF},
        {"ExportierenDB", &F::ExportierenDB},
        {"AblageImportieren", &F::AblageImportieren},
        {"ImportierenDatei", &F::ImportierenDatei},
        {"ImportierenXML", &F::ImportierenXML},
        {"ImportierenExcel", &F::ImportierenExcel},
        {"ImportierenNumbers", &F::ImportierenNumbers},
        {"ImportierenClipboard", &F::ImportierenClipboard},
        {"ImportierenBild", &F::ImportierenBild},
        {"ImportierenDB", &F::ImportierenDB},
        {"FileSynchronisation", &F::FileSynchronisation},
        {"SyncExportKomplett", &F::SyncExportKomplett},
        {"SyncExportGeaendert", &F::SyncExportGeaendert},
        {"UntitledSeparator2", &F::UntitledSeparator2},
        {"SyncImport", &F::SyncImport},
        {"AblageWebFetch", &F::AblageWebFetch},
        {"WebFetchSeparator", &F::WebFetchSeparator},
        {"WebFetchKonfig", &F::WebFetchKonfig},
        {"AblageDatensicherung", &F::AblageDatensicherung},
        {"UntitledMenu8", &F::UntitledMenu8},
        {"AblageBeenden", &F::AblageBeenden},
        {"BearbeitenMenu", &F::BearbeitenMenu},
        {"EditCut", &F::EditCut},
        {"EditCopy", &F::EditCopy},
        {"EditPaste", &F::EditPaste},
        {"EditLoeschen", &F::EditLoeschen},
        {"UntitledMenu5", &F::UntitledMenu5},
        {"EditAlles", &F::EditAlles},
        {"UntitledSeparator0", &F::UntitledSeparator0},
        {"BearbeitenFinden", &F::BearbeitenFinden},
        {"BearbeitenErneutfinden", &F::BearbeitenErneutfinden},
        {"UntitledMenu4", &F::UntitledMenu4},
        {"BearbeitenVollbild", &F::BearbeitenVollbild},
        {"UntitledSeparator", &F::UntitledSeparator},
        {"BearbeitenVoreinstellungen", &F::BearbeitenVoreinstellungen},
        {"Auswertung", &F::Auswertung},
        {"BalkenAusgaben", &F::BalkenAusgaben},
        {"BalkenEinnahmen", &F::BalkenEinnahmen},
        {"ResGrafik", &F::ResGrafik},
        {"BalkenAktuellerWert", &F::BalkenAktuellerWert},
        {"BalkenKatalogpreis", &F::BalkenKatalogpreis},
        {"BalkenKaufpreis", &F::BalkenKaufpreis},
        {"ResAuswertung", &F::ResAuswertung},
        {"AuswertungHistorie", &F::AuswertungHistorie},
        {"AuswertungErsatzteile", &F::AuswertungErsatzteile},
        {"AuswertungKategorien", &F::AuswertungKategorien},
        {"AuswertungZugbildung", &F::AuswertungZugbildung},
        {"UntitledSeparator1", &F::UntitledSeparator1},
        {"AuswertungTacho", &F::AuswertungTacho},
        {"FensterListe", &F::FensterListe},
        {"Help", &F::Help},
        {"HelpMenueDoku", &F::HelpMenueDoku},
        {"UpdateTesten", &F::UpdateTesten},
        {"UntitledMenu2", &F::UntitledMenu2},
        {"AutorWeb", &F::AutorWeb},
        {"AutorMail", &F::AutorMail},
        {"UntitledMenu1", &F::UntitledMenu1},
        {"ProduktWeb", &F::ProduktWeb},
        {"HelpMenuDatenschutz", &F::HelpMenuDatenschutz},
        {"AutorForum", &F::AutorForum},
        {"UntitledMenu0", &F::UntitledMenu0},
        {"AppleAbout", &F::AppleAbout},
        {"SeparatorX1", &F::SeparatorX1},
    };
    // Counts the table, not the menus: a row lost from it by accident would otherwise go
    // unnoticed.
    EXPECT_EQ(std::size(items), 90u);
    for (const auto &i : items) {
        MenuItem *m = (f.*i.zugriff)();
        ASSERT_NE(m, nullptr) << i.name;
        EXPECT_EQ(m->Name(), QLatin1String(i.name));
        // A second call has to return the same object, so callers may keep the pointer or ask
        // again.
        EXPECT_EQ(m, (f.*i.zugriff)());
    }
    // These three carry special kinds, whereas EditLoeschen stands for the ordinary items.
    EXPECT_EQ(f.AblageBeenden()->Art(), MenuItem::Klasse::QuitMenuItem);
    EXPECT_EQ(f.BearbeitenVoreinstellungen()->Art(), MenuItem::Klasse::PrefsMenuItem);
    EXPECT_EQ(f.AppleAbout()->Art(), MenuItem::Klasse::AppleMenuItem);
    EXPECT_EQ(f.EditLoeschen()->Art(), MenuItem::Klasse::MenuItem);
    EXPECT_TRUE(f.DatenbankSeparator()->IstSeparator());
    // Checks the nesting on one example: the command belongs to its submenu and not to the top
    // menu.
    EXPECT_EQ(f.LokalNeu()->Parent(), f.AblageDatei());
    // The WebFetch entries share one name and count from 1 to 9, all below the same submenu. The
    // values just outside, 0 and 10, have to give null.
    for (int i = 1; i <= 9; ++i) {
        ASSERT_NE(f.WebFetch(i), nullptr) << i;
        EXPECT_EQ(f.WebFetch(i)->Index(), i);
        EXPECT_EQ(f.WebFetch(i)->Parent(), f.AblageWebFetch());
    }
    EXPECT_EQ(f.WebFetch(0), nullptr);
    EXPECT_EQ(f.WebFetch(10), nullptr);
}

TEST_F(ModellBearbeitenFormTest, TextsKeepTheirDefaultsAndStructure)
{
    // These texts hold column headings separated by tabs, so the number of parts is the number of
    // columns: 4, 4 and 7, as the lists themselves show. The texts are static and need no form.
    EXPECT_EQ(F::ResFunkListe().split('\t').size(), 4);
    EXPECT_EQ(F::ResZugListe().split('\t').size(), 4);
    EXPECT_EQ(F::ResLebenListe().split('\t').size(), 7);
    // In each of the three the last column is the free text; this would change if a heading were
    // added at the end.
    for (const QString &k : {F::ResFunkListe(), F::ResZugListe(), F::ResLebenListe()})
        EXPECT_EQ(k.split('\t').last(), QStringLiteral("Text"));
    // The ^1 is a placeholder and must still be in the text here, as filling it in is left to the
    // caller. The two \r before it belong to the text as well.
    EXPECT_EQ(F::ResFehlerWebFetchDatei(),
              QStringLiteral("There was no picture found by the URL \r\r^1."));
    EXPECT_EQ(F::HlpFunkImportListe(),
              QStringLiteral("This list shows all models with functions to take over into "
                             "this model."));
    // The window opens as "Insert Model"; these are the titles for its other two uses.
    EXPECT_EQ(F::ResAendernTitel(), QStringLiteral("Change Model"));
    EXPECT_EQ(F::ResAnsehenTitel(), QStringLiteral("View Model"));
}

TEST_F(ModellBearbeitenFormTest, EveryTextHasItsGermanTranslationAndTheFormShowsIt)
{
    // The names of the texts as they appear in the comment field of the translation entries, which
    // is how an entry is matched to its text.
    const QStringList namen {"ResFenstertitel",
                             "ResAendernTitel",
                             "ResAnsehenTitel",
                             "ResBetriebsnrDP",
                             "ResSeriennrDP",
                             "ResAktWertDP",
                             "ResVerkaufspreisDP",
                             "ResVerkaufsdatumDP",
                             "ResDigitalAdresseDP",
                             "ResDecoderDP",
                             "HlpEinheitDialog",
                             "HlpHistListe",
                             "ResFunkListe",
                             "HlpFunkListe",
                             "HlpFunkImportListe",
                             "ResLebenListe",
                             "HlpLebenListe",
                             "ResZugListe",
                             "HlpZugListe",
                             "ResDokumente",
                             "HlpDokuListe",
                             "ResDokuURL",
                             "HlpDokuURL",
                             "ResDokuDatei",
                             "HlpDokuDatei",
                             "ResDokuBild",
                             "HlpDokuBild",
                             "ResDokuNotiz",
                             "HlpDokuNotiz",
                             "ResOeffnen",
                             "ResDateiFehltText",
                             "ResUebertragenText",
                             "ResUebertragen",
                             "ResWebFetchFortschritt",
                             "ResFehlerWebFetchDatei",
                             "ResFehlerWebFetchCode"};
    // Fatal guard on the list itself, so a name dropped from it is noticed before the search
    // starts.
    ASSERT_EQ(namen.size(), 36);
    QSet<QString> uebersetzt;
    for (const TsUebersetzer::Eintrag &e : TsUebersetzer::Lies()) {
        // The entries cover more than one context. The one wanted here is "ModellBearbeiten",
        // without the "Form" of the class name.
        if (e.kontext != QLatin1String("ModellBearbeiten"))
            continue;
        SCOPED_TRACE(e.kommentar.toStdString());
        EXPECT_FALSE(e.unfertig);
        EXPECT_FALSE(e.text.isEmpty());
        // Separators and placeholders must occur equally often in both languages. A seven-column
        // heading text has six tabs; a translation with five would lose a column, and one without
        // ^1 would drop the inserted value.
        for (const char *zeichen : {"\t", "\r", "\n", "^1"})
            EXPECT_EQ(e.quelle.count(QLatin1String(zeichen)), e.text.count(QLatin1String(zeichen)));
        uebersetzt.insert(e.kommentar);
    }
    // Checks the other direction: the loop above judges the entries it finds, this one demands an
    // entry for each name.
    for (const QString &n : namen)
        EXPECT_TRUE(uebersetzt.contains(n)) << n.toStdString();

    // Installed before the form is built, so that the texts looked up during construction come out
    // in German.
    TsUebersetzer deutsch;
    QCoreApplication::installTranslator(&deutsch);
    {
        // The inner block destroys the form before the translator is removed, so the form never
        // lives through the language change back.
        F f;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Modell einfügen"));
        EXPECT_EQ(f.BetriebsNrText()->text(), QStringLiteral("Betriebsnr.:"));
        EXPECT_EQ(f.DokuUrl()->text(), QStringLiteral("URL einfügen"));
        // The first of the seven headings, so it also shows that the translated text was split at
        // its tabs.
        EXPECT_EQ(f.LebenListe()->Ueberschrift(0), QStringLiteral("Dienststelle"));
        // One page per caption: no German caption holds a line feed.
        ASSERT_EQ(f.Auswahl()->SeitenAnzahl(), 6);
        EXPECT_EQ(f.Auswahl()->Titel(5), QStringLiteral("Dokumente"));
        EXPECT_EQ(f.Auswahl()->Titel(0), QStringLiteral("Modell"));
    }
    // The translator is registered with the application and would affect later tests too. If the
    // fatal check above returns early, the QTranslator destructor takes it out instead.
    QCoreApplication::removeTranslator(&deutsch);
}

} // namespace
