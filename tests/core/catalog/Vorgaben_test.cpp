/*
 * Checks the lists of preset values: the way from a list's text to its key, the search for uses of
 * a value, saving a whole list at once, and the additional data kept with a value. The first case
 * needs no database; the others take theirs from KatalogTest and run for both kinds. They write
 * through the classes under test and read back partly through DBInterface and plain SQL, so that
 * dates, NULLs and log entries are seen as stored.
 */
#include "KatalogTestBasis.h"

#include "core/catalog/VorgabeArten.h"
#include "core/catalog/VorgabeListe.h"
#include "core/catalog/ZusatzDaten.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"
#include "support/TestUmgebung.h"

namespace {
QString s(const char *t)
{
    return QString::fromUtf8(t);
}
} // namespace

// Known texts give their key; the empty text and an unknown one such as "Place" both give an empty
// key.
TEST(VorgabeArtenTabelle, ListenTexteFuehrenZumSchluessel)
{
    const struct
    {
        const char *text;
        const char *key;
    } faelle[] = {{"Location", "Ort"},
                  {"Functions", "Funktion"},
                  {"Lights", "BeleuchtArt"},
                  {"Interface", "DigitalSchnittstelle"},
                  {"Marshaling", "Zugbildung"},
                  {"", ""},
                  {"Place", ""}};
    for (const auto &f : faelle)
        EXPECT_EQ(VorgabeArten::KeyVonListenText(s(f.text)), s(f.key)) << f.text;
    // Adding or removing a list text means changing this number too.
    EXPECT_EQ(VorgabeArten::ListenTexte().size(), 28);
}

// Adds nothing to its base, but gives these cases a suite name of their own to be instantiated
// under.
class VorgabeListenTest : public KatalogTest
{
};

TEST_P(VorgabeListenTest, InBenutzungPrueftJedeVerweisendeSpalte)
{
    // The model and its history row are shared by the rounds, since most of the referring rows
    // have to hang on one of them.
    const QString m = fabrik->Modell();
    const QString h = fabrik->Historie(m);
    const struct
    {
        const char *wo;
        // Writes the value's ID into one column of one table. The captured m and h outlive the
        // loop that calls it.
        std::function<void(ModellFabrik &, const QString &)> setze;
    } faelle[] = {
        {"model", [](ModellFabrik &f, const QString &id) { f.Modell({{s("Epoche"), id}}); }},
        {"history", [&](ModellFabrik &f, const QString &id) { f.Historie(m, {{s("Aktion"), id}}); }},
        {"spare part maker",
         [&](ModellFabrik &f, const QString &id) { f.Ersatzteil(h, {{s("Hersteller"), id}}); }},
        {"function",
         [&](ModellFabrik &f, const QString &id) { f.Funktion(m, {{s("Funktion"), id}}); }},
        {"train", [&](ModellFabrik &f, const QString &id) { f.Zug(m, {{s("Zug"), id}}); }},
        {"life log paint",
         [&](ModellFabrik &f, const QString &id) { f.Leben(m, {{s("Lackierung"), id}}); }},
    };
    for (const auto &f : faelle) {
        // A fresh value for each round, so that uses from earlier rounds cannot count. It is of
        // the kind Hersteller even where it is entered as Epoche or Zug: the search goes by ID,
        // not by kind.
        const QString id = fabrik->Vorgabe(s("Hersteller"), s(f.wo));
        EXPECT_FALSE(VorgabeArten::InBenutzung(GlobaleDaten::DB(), id)) << f.wo;
        f.setze(*fabrik, id);
        EXPECT_TRUE(VorgabeArten::InBenutzung(GlobaleDaten::DB(), id)) << f.wo;
    }
}

TEST_P(VorgabeListenTest, SpeichernSchreibtDieListeInEinemZug)
{
    // The fixed clock makes the date of change predictable; it is compared with 1 June 2025 below.
    TestUmgebung::FesteUhr uhr(QDateTime(QDate(2025, 6, 1), QTime(12, 0)));
    const QString a = fabrik->Vorgabe(s("Epoche"), s("I"));
    const QString b = fabrik->Vorgabe(s("Epoche"), s("II"));
    VorgabeListe::Speichern sp;
    sp.art = s("Epoche");
    sp.geloescht = {b};
    // One call does three things: a gets a new name, neu1 is not in the table yet and is added,
    // and b is deleted.
    sp.eintraege = {{a, s("Eins & zwei")}, {s("neu1"), s(std::string(250, 'x').c_str())}};
    VorgabeListe(GlobaleDaten::DB()).Speichere(sp);
    const auto l = VorgabeListe(GlobaleDaten::DB()).Lade(s("Epoche"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].wert, s("Eins & zwei"));
    EXPECT_EQ(l[1].id, s("neu1"));
    // The deletion is logged once under the ID of the removed value.
    EXPECT_EQ(Zaehle(s("select count(*) from Geloescht where LoeschID = ?"), {b}), 1);
    gb::RowSet rs = DBInterface::DBSelVorgabewerteID(GlobaleDaten::DB(), s("neu1"));
    EXPECT_EQ(rs.Text(s("Art")), s("Epoche"));
    // The field was not given, yet it is stored as a value and not as NULL.
    EXPECT_FALSE(rs.IsNull(s("ZusatzNotiz")));
    EXPECT_EQ(rs.Date(s("Geaendert")).date(), QDate(2025, 6, 1));
    EXPECT_EQ(rs.Date(s("Eingearbeitet")).date().year(), 1715);
}

TEST_P(VorgabeListenTest, SeiteSetztEingearbeitetZurueck)
{
    const QString a = fabrik->Vorgabe(s("Epoche"), s("I"));
    // Set past the classes under test to a date unlike 1715, so that keeping and resetting can be
    // told apart.
    db().SQLExecute(s("update Vorgabewerte set Eingearbeitet = '2024-01-01 00:00:00'"));
    // The fields are kind, entries, deleted IDs and the switch for resetting the take-over date,
    // here off.
    VorgabeListe::Speichern sp {s("Epoche"), {{a, s("I")}}, {}, false};
    VorgabeListe(GlobaleDaten::DB()).Speichere(sp);
    EXPECT_EQ(DBInterface::DBSelVorgabewerteID(GlobaleDaten::DB(), a)
                  .Date(s("Eingearbeitet"))
                  .date()
                  .year(),
              2024);
    // The same list saved again with the switch on: only now does the date go back to 1715.
    sp.eingearbeitetZuruecksetzen = true;
    VorgabeListe(GlobaleDaten::DB()).Speichere(sp);
    EXPECT_EQ(DBInterface::DBSelVorgabewerteID(GlobaleDaten::DB(), a)
                  .Date(s("Eingearbeitet"))
                  .date()
                  .year(),
              1715);
}

TEST_P(VorgabeListenTest, FehlerBeimSpeichernLaesstDieTabelleWieSieWar)
{
    const QString a = fabrik->Vorgabe(s("Epoche"), s("I"));
    const QString b = fabrik->Vorgabe(s("Epoche"), s("II"));
    db().SQLExecute(s("create unique index VorgabeWertEindeutig on Vorgabewerte (Wert)"));
    // The delete comes first, then two rows under one name: the second write fails.
    VorgabeListe::Speichern sp {s("Epoche"), {{a, s("gleich")}, {s("n"), s("gleich")}}, {b},
                                false};
    EXPECT_THROW(VorgabeListe(GlobaleDaten::DB()).Speichere(sp), gb::DBFehler);
    // Two rows again means that the deletion of b was taken back, too.
    EXPECT_EQ(Zaehle(s("select count(*) from Vorgabewerte")), 2);
    EXPECT_EQ(Zaehle(s("select count(*) from Geloescht")), 0);
    // The new name for a is undone as well, although that write came before the failing one.
    EXPECT_EQ(VorgabeListe(GlobaleDaten::DB()).Lade(s("Epoche"))[0].wert, s("I"));
}

TEST_P(VorgabeListenTest, ZusatzDatenLesenUndSchreiben)
{
    const QString id = fabrik->Vorgabe(s("Hersteller"), s("Märklin"));
    ZusatzDaten::Werte w;
    // Lese tells by its result whether the ID exists and fills w; a fresh value has nothing but
    // empty texts.
    ASSERT_TRUE(ZusatzDaten(GlobaleDaten::DB()).Lese(id, w));
    for (const QString &t : w)
        EXPECT_TRUE(t.isEmpty());
    // Each text differs by its number, so swapped fields would show, and each carries an ampersand
    // and both quotes.
    for (int i = 0; i < ZusatzDaten::Anzahl; ++i)
        w[i] = s("Wert %1 & \"'").arg(i);
    w[0] = QString();
    ASSERT_TRUE(ZusatzDaten(GlobaleDaten::DB()).Schreibe(id, w));
    ZusatzDaten::Werte zurueck;
    ASSERT_TRUE(ZusatzDaten(GlobaleDaten::DB()).Lese(id, zurueck));
    // The null text in w[0] may come back as an empty one, because Qt treats the two as equal. The
    // next check asks the row itself and rules out NULL.
    EXPECT_EQ(zurueck, w);
    EXPECT_FALSE(DBInterface::DBSelVorgabewerteID(GlobaleDaten::DB(), id).IsNull(s("ZusatzName")));
    // An unknown ID is neither created by writing nor found by reading.
    EXPECT_FALSE(ZusatzDaten(GlobaleDaten::DB()).Schreibe(s("gibtsnicht"), w));
    EXPECT_FALSE(ZusatzDaten(GlobaleDaten::DB()).Lese(s("gibtsnicht"), w));
}

INSTANTIATE_BOTH_KINDS(VorgabeListenTest);
