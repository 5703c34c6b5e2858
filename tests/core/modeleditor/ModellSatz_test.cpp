/*
 * Checks how a model is loaded into editor texts, checked and stored again, and what happens when
 * two copies of the program save the same model. The database tests fill or insert a row, pass it
 * through ModellSatz and compare the whole row as text before and after, including large objects,
 * refused statements and refused commits. A save gets the form's values, flags for the changed
 * sections, the picture slots and the basis that came with the load; comparing that basis with the
 * stored row is what finds another copy's changes. The conversion and check tests in the middle
 * need no database. The last fixture adds a second connection to play the other desktop and
 * follows conflicts from their report through the user's answer to the next save.
 */
#include "core/mainlist/ModelleAktionenTestBasis.h"

#include "core/modeleditor/ModellSatz.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/queries/DBInterface.h"
#include "core/util/StringUtils.h"

#include <QScopeGuard>

#include <cmath>

using Art = ModellSatz::Art;
using Bereich = ModellSatz::Bereich;
using Feld = ModellSatz::Feld;
using Werte = ModellSatz::Werte;
using BildSlot = ModellSatz::BildSlot;
using Bilder = ModellSatz::Bilder;
using Aenderungen = ModellSatz::Aenderungen;
using Basis = ModellSatz::Basis;
using Geladen = ModellSatz::Geladen;
using Ergebnis = ModellSatz::Ergebnis;
using Pruefart = ModellSatz::Pruefart;
using Markierung = ModellSatz::Markierung;
using Pruefung = ModellSatz::Pruefung;

namespace {

// Every column of a row as text, for comparing whole rows (large objects by their content).
using Zeile = QMap<QString, QString>;

// The elements of the values that fail their check, as the editor checks its fields.
QStringList ungueltige(const Werte &w)
{
    QStringList out;
    // A column without a value in w is checked as an empty text. The result keeps the order of the
    // check table, which a test further down compares with an exact list.
    for (const Pruefung &p : ModellSatz::Pruefungen())
        if (!ModellSatz::Gueltig(p, w.Text(p.spalte)))
            out << ModellSatz::Schluessel(p.element, p.index);
    return out;
}

} // namespace

// Adds whole-row snapshots and a fully filled model to the database fixture, so that a test can
// state which columns a save may change and have every other column compared as well.
class ModellSatzTest : public ModelleAktionenTest
{
protected:
    Zeile LeseZeile(const QString &id)
    {
        Zeile z;
        gb::RowSet rs = db().SQLSelect(s("select * from Modelle where ID = ?"), {id});
        EXPECT_FALSE(rs.AfterLastRow());
        // EXPECT_FALSE records the failure but does not stop the function, and reading a value
        // past the last row must not follow. The caller gets an empty map.
        if (rs.AfterLastRow())
            return z;
        for (int i = 0; i < rs.ColumnCount(); ++i) {
            // Lower case makes the key independent of how the database reports the column name, so
            // the tests look columns up as "bild1png", not "Bild1PNG".
            const QString name = rs.ColumnName(i).toLower();
            const QVariant v = rs.Value(i);
            // The marker keeps NULL apart from an empty text. The tests rely on it: an empty
            // picture slot has NULL as its picture but "" as its path.
            QString text = v.isNull() ? s("<NULL>") : v.toString();
            // On PostgreSQL the cell holds the number of a large object, which can change although
            // the picture does not. The hash of the content is compared instead, so a picture
            // written again unchanged counts as equal on both kinds of database.
            if (name.startsWith(s("bild")) && (name.endsWith(s("png")) || name.endsWith(s("jpeg")))
                && !v.isNull())
                text = s("bytes:") + QString::number(qHash(Gespeichert(s("Modelle"), id, name)));
            else if (const QDateTime d = gb::DatumAusWert(v);
                     d.isValid() && !v.isNull() && v.metaType().id() != QMetaType::Bool
                     && (name.contains(s("datum")) || name.contains(s("eingearbeitet"))
                         || name.contains(s("geaendert")) || name == s("abnahme")
                         || name == s("ausmusterung") || name == s("verschrottung")
                         || name == s("zstellung")))
                text = gb::DatumText(d);
            else if (v.metaType().id() == QMetaType::Bool)
                text = v.toBool() ? s("1") : s("0");
            z.insert(name, text);
        }
        return z;
    }

    // A model with a value in every column the editor writes, each one the editor can show and
    // store again unchanged (dates at midnight, at most five decimals).
    QString VollesModell()
    {
        ModellFabrik &F = *fabrik;
        gb::DatabaseRow felder;
        // Most values depend on the length of the column name, so that mixed-up columns tend to
        // show. KaufPreis has nine letters and gets the amount 123456 + 9 = 123465, shown as
        // 1234,65. Switches are all true, which makes "0" a real change for any of them.
        for (const Feld &f : ModellSatz::Felder()) {
            QVariant v;
            switch (f.art) {
            case Art::Text:
                v = s("Text für ") + f.spalte;
                break;
            case Art::Vorgabe:
                // A field without a preset kind of its own gets one of kind X, because the factory
                // needs a kind for every preset it creates.
                v = F.Vorgabe(f.vorgabeArt.isEmpty() ? s("X") : f.vorgabeArt, f.spalte);
                break;
            case Art::Kategorie:
                v = s("K%1").arg(f.index);
                break;
            case Art::Betrag:
                v = qint64(123456 + f.spalte.size());
                break;
            case Art::Anzahl:
                v = qint64(3 + f.spalte.size());
                break;
            case Art::Jahr:
                v = qint64(1900 + f.spalte.size());
                break;
            case Art::Datum:
                // 28 February exists in every year, so whatever year the length of the name gives,
                // the date is valid.
                v = ModellFabrik::Datum(1980 + int(f.spalte.size()), 2, 28);
                break;
            case Art::Messwert:
                // Dividing by 1000 adds three decimals at most: a name of six letters gives
                // 12.506. That fits the six significant digits the editor shows, so loading and
                // saving lose nothing.
                v = 12.5 + f.spalte.size() / 1000.0;
                break;
            case Art::Schalter:
                v = true;
                break;
            }
            felder.append({f.spalte, v});
        }
        felder.append({s("NotizPlain"), s("Notiz")});
        felder.append({s("NotizStyled"), s("{\\rtf1 Notiz}")});
        // Columns count the slots from 1 to 4, while the Bilder array counts from 0 to 3. The slot
        // number also serves as the day of both dates, so a date written to the wrong slot is
        // noticed.
        for (int n = 1; n <= 4; ++n) {
            felder.append({s("Bild%1PNG").arg(n), F.Bild(BildDaten(Qt::red))});
            felder.append({s("Bild%1JPEG").arg(n), F.Bild(BildDaten(Qt::red, "JPEG"))});
            felder.append({s("Bild%1Pfad").arg(n), s("/bilder/%1.png").arg(n)});
            felder.append({s("Bild%1Eingearbeitet").arg(n), ModellFabrik::Datum(2020, 1, n)});
            felder.append({s("Bild%1Geaendert").arg(n), ModellFabrik::Datum(2021, 1, n)});
        }
        return F.Modell(felder);
    }

    // Flags every section and the note. Pictures are not covered, since each slot carries a dirty
    // flag of its own.
    static Aenderungen Alles()
    {
        Aenderungen a;
        a.allgemein = a.modell = a.digital = a.original = a.notiz = true;
        return a;
    }
    // The clock of the fixture stands still, so a time stamp written by a save can be compared
    // exactly.
    QString Jetzt() const { return gb::DatumText(jetzt); }
};

TEST_P(ModellSatzTest, MapCoversEverySectionColumnOnce)
{
    // 79 section columns; each written column exists in the table.
    EXPECT_EQ(ModellSatz::Felder().size(), 79);
    // Names are collected in lower case because SQL does not tell column names apart by case; two
    // entries that differ in case alone would write the same column twice.
    QSet<QString> gesehen;
    for (const Feld &f : ModellSatz::Felder()) {
        EXPECT_FALSE(gesehen.contains(f.spalte.toLower())) << f.spalte.toStdString();
        gesehen.insert(f.spalte.toLower());
    }
    const auto spalten = db().Spalten(s("Modelle"));
    QSet<QString> da;
    for (const auto &[name, typ] : spalten)
        da.insert(name.toLower());
    for (const QString &g : gesehen)
        EXPECT_TRUE(da.contains(g)) << g.toStdString();
    EXPECT_EQ(ModellSatz::Pruefungen().size(), 28);
}

TEST_P(ModellSatzTest, UntouchedModelWritesNothing)
{
    const QString id = VollesModell();
    const Zeile vorher = LeseZeile(id);
    auto g = ModellSatz(db()).Lade(id);
    ASSERT_TRUE(g.has_value());
    Bilder bilder;
    // No section is flagged and no slot is dirty, so nothing may be written. Comparing the whole
    // row also proves that the change date stayed as it was.
    EXPECT_EQ(ModellSatz(db()).Aendern(id, g->werte, {}, bilder, g->basis), Ergebnis::Unveraendert);
    EXPECT_EQ(LeseZeile(id), vorher);
}

TEST_P(ModellSatzTest, EveryColumnRoundTrips)
{
    const QString id = VollesModell();
    Zeile erwartet = LeseZeile(id);
    auto g = ModellSatz(db()).Lade(id);
    ASSERT_TRUE(g.has_value());
    for (int n = 0; n < 4; ++n)
        EXPECT_FALSE(g->bilder[size_t(n)].isNull());
    // Every text the load produces has to pass the editor's own checks; otherwise a user could
    // open a model and be unable to save it unchanged.
    EXPECT_TRUE(ungueltige(g->werte).isEmpty()) << ungueltige(g->werte).join(s(",")).toStdString();
    Bilder bilder;
    // All sections are flagged, yet each value goes from column to text and back. Any loss on the
    // way would show up as a difference in the row, where the change date alone is expected to
    // move.
    EXPECT_EQ(ModellSatz(db()).Aendern(id, g->werte, Alles(), bilder, g->basis),
              Ergebnis::Geschrieben);
    erwartet[s("geaendert")] = Jetzt();
    EXPECT_EQ(LeseZeile(id), erwartet);
}

// Pictures for the screen come at the shown size; the full ones on request.
TEST_P(ModellSatzTest, PicturesLoadAtTheShownSizeOrInFull)
{
    ModellFabrik &F = *fabrik;
    QImage gross(640, 480, QImage::Format_RGB32);
    gross.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    gross.save(&puffer, "JPEG");
    const QString id = F.Modell({{s("Bild2JPEG"), F.Bild(jpeg)},
                                 {s("Bild3PNG"), F.Bild(BildDaten(Qt::red))},
                                 {s("Bild4JPEG"), F.Bild(QByteArray("kein Bild"))}});
    // The size is an upper limit. The 640 x 480 picture has to come back no wider than 160, while
    // the 8 x 6 one is not enlarged.
    auto g = ModellSatz(db()).Lade(id, QSize(160, 160));
    ASSERT_TRUE(g.has_value());
    EXPECT_TRUE(g->vorschau);
    EXPECT_TRUE(g->bilder[0].isNull());
    EXPECT_LE(g->bilder[1].width(), 160);
    EXPECT_FALSE(g->bilder[1].isNull());
    EXPECT_EQ(g->bilder[2].size(), QSize(8, 6)); // small enough as it is
    EXPECT_TRUE(g->bilder[3].isNull()); // a damaged picture is none
    // The slot counts from 0, so 1 means Bild2JPEG. No limit is given here and the picture arrives
    // in its stored size; an empty slot and an unknown ID both give a null image.
    EXPECT_EQ(ModellSatz(db()).LadeBild(id, 1).size(), QSize(640, 480));
    EXPECT_TRUE(ModellSatz(db()).LadeBild(id, 0).isNull());
    EXPECT_TRUE(ModellSatz(db()).LadeBild(s("fehlt"), 1).isNull());
}

TEST_P(ModellSatzTest, InsertedModelLoadsAsTyped)
{
    // The texts are typed in the very form a load shows, because the test compares them literally
    // afterwards: a decimal comma, no thousands separator, four-digit years and dates in the
    // editor's format.
    Werte w;
    for (const Feld &f : ModellSatz::Felder()) {
        switch (f.art) {
        case Art::Text:
        case Art::Vorgabe:
        case Art::Kategorie:
            // The quotation marks lie outside ASCII, so a wrong text encoding on the way to the
            // database or back would be noticed.
            w.texte[f.spalte] = s("«%1»").arg(f.spalte);
            break;
        case Art::Betrag:
            // The last decimal is the length of the column name modulo 10: KaufPreis gives
            // "1234,59". Two decimals are needed for the text to come back the same.
            w.texte[f.spalte] = s("1234,5%1").arg(f.spalte.size() % 10);
            break;
        case Art::Anzahl:
            w.texte[f.spalte] = QString::number(f.spalte.size());
            break;
        case Art::Jahr:
            w.texte[f.spalte] = QString::number(1800 + f.spalte.size());
            break;
        case Art::Datum:
            // The day is the length modulo 9, plus 1, and so stays between 1 and 9. Date2Text
            // writes the text in the date format that the load uses too.
            w.texte[f.spalte] = StringUtils::Date2Text(
                QDateTime(QDate(1999, 3, int(f.spalte.size()) % 9 + 1), QTime(0, 0)));
            break;
        case Art::Messwert:
            w.texte[f.spalte] = s("7,125");
            break;
        case Art::Schalter:
            // Names of even length are switched on and the others off, so the test does not rest
            // on one state for all switches.
            w.schalter[f.spalte] = f.spalte.size() % 2 == 0;
            break;
        }
    }
    w.notizPlain = s("plain");
    w.notizStyled = s("{\\rtf1 styled}");
    const QString id = Hilfsroutinen::GetUniqueID(GlobaleDaten::DB());
    Bilder bilder;
    // Index 2 is the third slot, stored in the Bild3 columns. Its dirty flag stays unset: an
    // insert stores the pictures that are there, whereas an update goes by the flag.
    bilder[2].bild = QImage(5, 4, QImage::Format_ARGB32);
    bilder[2].bild.fill(Qt::blue);
    bilder[2].pfad = s("/bilder/drei.png");
    ModellSatz(db()).Einfuegen(id, w, bilder);

    auto g = ModellSatz(db()).Lade(id);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->werte.texte, w.texte);
    EXPECT_EQ(g->werte.schalter, w.schalter);
    EXPECT_EQ(g->werte.notizPlain, w.notizPlain);
    EXPECT_EQ(g->werte.notizStyled, w.notizStyled);
    EXPECT_TRUE(g->bilder[0].isNull());
    EXPECT_EQ(g->bilder[2].size(), QSize(5, 4));
    EXPECT_TRUE(g->bilder[3].isNull());
    const Zeile z = LeseZeile(id);
    EXPECT_EQ(z[s("bild3pfad")], s("/bilder/drei.png"));
    EXPECT_EQ(z[s("bild1png")], s("<NULL>"));
    EXPECT_EQ(z[s("bild1pfad")], s(""));
}

TEST_P(ModellSatzTest, UntouchedNewModelStoresTheEmptyValues)
{
    Werte w;
    // Anzahl is the one field given a value. Every other field is absent from the map and must be
    // stored as its kind's empty value rather than as NULL.
    w.texte[s("Anzahl")] = s("1");
    const QString id = Hilfsroutinen::GetUniqueID(GlobaleDaten::DB());
    ModellSatz(db()).Einfuegen(id, w, {});
    const Zeile z = LeseZeile(id);
    // Having no date is stored as a fixed date and not as NULL. A new model's Eingearbeitet
    // columns hold it, while its Geaendert columns, those of the empty picture slots included, get
    // the current time.
    const QString ungueltig = ModellFabrik::KeinDatum();
    EXPECT_EQ(z[s("id")], id);
    EXPECT_EQ(z[s("eingearbeitet")], ungueltig);
    EXPECT_EQ(z[s("geaendert")], Jetzt());
    EXPECT_EQ(z[s("bildpfadabsolut")], s("<NULL>"));
    EXPECT_EQ(z[s("bildpfadshell")], s("<NULL>"));
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(z[s("bild%1png").arg(n)], s("<NULL>"));
        EXPECT_EQ(z[s("bild%1jpeg").arg(n)], s("<NULL>"));
        EXPECT_EQ(z[s("bild%1pfad").arg(n)], s(""));
        EXPECT_EQ(z[s("bild%1eingearbeitet").arg(n)], ungueltig);
        EXPECT_EQ(z[s("bild%1geaendert").arg(n)], Jetzt());
    }
    for (const Feld &f : ModellSatz::Felder()) {
        const QString wert = z.value(f.spalte.toLower());
        switch (f.art) {
        case Art::Text:
        case Art::Vorgabe:
        case Art::Kategorie:
            EXPECT_EQ(wert, s("")) << f.spalte.toStdString();
            break;
        case Art::Betrag:
        case Art::Anzahl:
            EXPECT_EQ(wert, f.spalte == s("Anzahl") ? s("1") : s("0")) << f.spalte.toStdString();
            break;
        case Art::Jahr:
            // 10000 stands for "no year", which leaves 0 free as a year that can be typed.
            EXPECT_EQ(wert, s("10000")) << f.spalte.toStdString();
            break;
        case Art::Datum:
            EXPECT_EQ(wert, ungueltig) << f.spalte.toStdString();
            break;
        case Art::Messwert:
            // Compared as a number, because the text of a zero from a decimal column need not be
            // the same on both databases.
            EXPECT_EQ(wert.toDouble(), 0.0) << f.spalte.toStdString();
            break;
        case Art::Schalter:
            EXPECT_EQ(wert, s("0")) << f.spalte.toStdString();
            break;
        }
    }
}

TEST_P(ModellSatzTest, RowOfNullsLoadsAndSaves)
{
    const QString id = ModellFabrik::NeueID();
    // Naming the ID alone leaves the other columns without a value, a state the editor's own
    // insert does not produce but the load has to cope with.
    db().SQLExecute(s("insert into Modelle (ID) values (?)"), {id});
    auto g = ModellSatz(db()).Lade(id);
    ASSERT_TRUE(g.has_value());
    // NULL reads as an empty text or a switch that is off; a count is the exception and reads as
    // "0", because an empty count would not pass its check.
    for (const Feld &f : ModellSatz::Felder()) {
        if (f.art == Art::Schalter)
            EXPECT_FALSE(g->werte.Schalter(f.spalte));
        else
            EXPECT_EQ(g->werte.Text(f.spalte), f.art == Art::Anzahl ? s("0") : QString())
                << f.spalte.toStdString();
    }
    for (const QImage &b : g->bilder)
        EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(ungueltige(g->werte).isEmpty());
    // Saving such a row is allowed and fills the gaps: the year, NULL before, is stored as 10000
    // afterwards.
    EXPECT_EQ(ModellSatz(db()).Aendern(id, g->werte, Alles(), {}, g->basis), Ergebnis::Geschrieben);
    EXPECT_EQ(LeseZeile(id)[s("baujahr")], s("10000"));
}

TEST_P(ModellSatzTest, OnlyFlaggedSectionsAreWritten)
{
    const QString id = VollesModell();
    auto g = ModellSatz(db()).Lade(id);
    ASSERT_TRUE(g.has_value());
    // The form differs from the stored row in the text fields of every section and in the note,
    // but only the digital section gets its flag below. Whatever changes outside that section was
    // written without permission.
    Werte w = g->werte;
    for (const Feld &f : ModellSatz::Felder())
        if (f.art == Art::Text)
            w.texte[f.spalte] = s("neu");
    w.notizPlain = s("neue Notiz");
    // Another client changes a column of each section meanwhile, none that this copy changed.
    db().SQLExecute(s("update Modelle set Baureihe = 'fremd', Aufschrift = 'fremd', "
                      "Decoder = 'fremd', Bauart = 'fremd' where ID = ?"),
                    {id});
    Aenderungen a;
    a.digital = true;
    EXPECT_EQ(ModellSatz(db()).Aendern(id, w, a, {}, g->basis), Ergebnis::Geschrieben);
    const Zeile z = LeseZeile(id);
    EXPECT_EQ(z[s("digitaladresse")], s("neu"));
    // Decoder belongs to the flagged section, yet this copy did not change it. The save writes the
    // changed columns, not the whole section, so the other client's value survives.
    EXPECT_EQ(z[s("decoder")], s("fremd"));
    EXPECT_EQ(z[s("baureihe")], s("fremd"));
    EXPECT_EQ(z[s("aufschrift")], s("fremd"));
    EXPECT_EQ(z[s("bauart")], s("fremd"));
    EXPECT_EQ(z[s("notizplain")], s("Notiz"));
    EXPECT_EQ(z[s("geaendert")], Jetzt());
}

TEST_P(ModellSatzTest, PictureSlotsFollowTheirFlags)
{
    const QString id = VollesModell();
    const Zeile vorher = LeseZeile(id);
    Bilder bilder;
    bilder[0].dirty = true;
    bilder[0].bild = QImage(3, 3, QImage::Format_ARGB32);
    bilder[0].bild.fill(Qt::green);
    bilder[0].pfad = s("/neu/eins.png");
    bilder[1].dirty = true; // emptied
    bilder[2].bild = bilder[0].bild; // not flagged: stays as stored
    auto g = ModellSatz(db()).Lade(id);
    ASSERT_TRUE(g.has_value());
    // The count is taken after the model is filled, so the difference after the save comes from
    // the replaced and emptied slots alone.
    const int objekteVorher = pg() ? GrosseObjekte() : 0;
    // No section is flagged; dirty slots alone are enough for the save to write the row and move
    // its change date.
    EXPECT_EQ(ModellSatz(db()).Aendern(id, g->werte, {}, bilder, g->basis), Ergebnis::Geschrieben);
    const Zeile z = LeseZeile(id);
    EXPECT_NE(z[s("bild1png")], vorher[s("bild1png")]);
    EXPECT_EQ(z[s("bild1pfad")], s("/neu/eins.png"));
    // A new picture resets the Eingearbeitet date of its slot. Emptying a slot, as checked for
    // slot 2 below, leaves that date alone and moves just the Geaendert one.
    EXPECT_EQ(z[s("bild1eingearbeitet")], ModellFabrik::KeinDatum());
    EXPECT_EQ(z[s("bild1geaendert")], Jetzt());
    EXPECT_EQ(z[s("bild2png")], s("<NULL>"));
    EXPECT_EQ(z[s("bild2jpeg")], s("<NULL>"));
    EXPECT_EQ(z[s("bild2pfad")], s(""));
    EXPECT_EQ(z[s("bild2geaendert")], Jetzt());
    EXPECT_EQ(z[s("bild2eingearbeitet")], vorher[s("bild2eingearbeitet")]);
    for (const char *c : {"bild3png", "bild3pfad", "bild3geaendert", "bild4png"})
        EXPECT_EQ(z[s(c)], vorher[s(c)]) << c;
    EXPECT_EQ(z[s("geaendert")], Jetzt());
    if (pg()) { // slot 1's two objects replaced, slot 2's two released
        EXPECT_EQ(GrosseObjekte(), objekteVorher - 2);
    }
}

// A refused statement or commit leaves the row as it was and reaches the caller.
TEST_P(ModellSatzTest, FailedUpdateLeavesTheRow)
{
    // The two rounds fail at different points: first at the UPDATE itself, then at the commit,
    // when all statements have already gone through. Both must end in the same state.
    for (bool amCommit : {false, true}) {
        SCOPED_TRACE(amCommit ? "commit" : "statement");
        const QString id = VollesModell();
        const Zeile vorher = LeseZeile(id);
        auto g = ModellSatz(db()).Lade(id);
        ASSERT_TRUE(g.has_value());
        if (amCommit)
            VerweigereCommit("UPDATE");
        else
            Verweigere("UPDATE", s("Modelle"));
        Werte w = g->werte;
        w.texte[s("Baureihe")] = s("geändert");
        // Slot 4 is to be emptied, which would release its large objects. The unchanged count
        // afterwards shows that the rollback brought these back too.
        Bilder bilder;
        bilder[3].dirty = true;
        const int objekte = pg() ? GrosseObjekte() : 0;
        EXPECT_THROW(ModellSatz(db()).Aendern(id, w, Alles(), bilder, g->basis), gb::DBFehler);
        // A transaction left open would swallow every later statement on this connection, the
        // reading of the row below included.
        EXPECT_EQ(db().TransaktionsTiefe(), 0);
        EXPECT_EQ(LeseZeile(id), vorher);
        if (pg()) {
            EXPECT_EQ(GrosseObjekte(), objekte);
        }
        // The names are those that Verweigere and VerweigereCommit give their triggers. The
        // trigger has to go before the next round; otherwise the first one would refuse the UPDATE
        // and the commit would never be reached.
        const QString trigger = amCommit ? s("spaet") : s("nein");
        // PostgreSQL wants the table named when a trigger is dropped, while SQLite knows triggers
        // by name alone.
        db().SQLExecute(pg() ? s("DROP TRIGGER %1 ON Modelle").arg(trigger)
                             : s("DROP TRIGGER %1").arg(trigger));
    }
}

TEST_P(ModellSatzTest, FailedInsertLeavesNothing)
{
    Verweigere("UPDATE", s("Modelle")); // the picture's write after the row's insert
    Werte w;
    w.texte[s("Anzahl")] = s("1");
    Bilder bilder;
    bilder[0].bild = QImage(3, 3, QImage::Format_ARGB32);
    bilder[0].bild.fill(Qt::green);
    const int objekte = pg() ? GrosseObjekte() : 0;
    const QString id = Hilfsroutinen::GetUniqueID(GlobaleDaten::DB());
    // The trigger lets the INSERT pass and stops the UPDATE that stores the picture. Row and
    // picture have to share one transaction, or a model without its picture would remain.
    EXPECT_THROW(ModellSatz(db()).Einfuegen(id, w, bilder), gb::DBFehler);
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    EXPECT_EQ(Anzahl(s("Modelle")), 0);
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), objekte);
    }
}

TEST_P(ModellSatzTest, RefusedInsertCommitLeavesNothing)
{
    // The INSERT succeeds and the refusal comes with the commit, so the caller must get the
    // exception from there and not take the model for stored.
    VerweigereCommit("INSERT");
    Werte w;
    EXPECT_THROW(ModellSatz(db()).Einfuegen(Hilfsroutinen::GetUniqueID(GlobaleDaten::DB()), w, {}),
                 gb::DBFehler);
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    EXPECT_EQ(Anzahl(s("Modelle")), 0);
}

TEST_P(ModellSatzTest, UpdateOfAModelDeletedMeanwhileWritesNothing)
{
    const QString id = VollesModell();
    auto g = ModellSatz(db()).Lade(id);
    ASSERT_TRUE(g.has_value());
    // Deleted by another client (on SQLite, another connection to the same file).
    gb::DatenbankPtr zweite = frisch->ZweiteVerbindung();
    zweite->SQLExecute(s("delete from Modelle where ID = ?"), {id});
    zweite->Close();
    // A new picture is part of the save because on PostgreSQL it would need a large object. The
    // count below must not grow, or an object without any row pointing to it would be left behind.
    Bilder bilder;
    bilder[0].dirty = true;
    bilder[0].bild = QImage(3, 3, QImage::Format_ARGB32);
    bilder[0].bild.fill(Qt::green);
    const int objekte = pg() ? GrosseObjekte() : 0;
    EXPECT_EQ(ModellSatz(db()).Aendern(id, g->werte, Alles(), bilder, g->basis),
              Ergebnis::KeinModell);
    EXPECT_EQ(Anzahl(s("Modelle")), 0);
    EXPECT_EQ(db().TransaktionsTiefe(), 0);
    if (pg()) {
        EXPECT_EQ(GrosseObjekte(), objekte);
    }
}

// Sub-records of a model without a row go when the editor closes; a model that exists, an
// empty ID and a failed test delete nothing.
TEST_P(ModellSatzTest, OrphansAreDeletedOnlyForAMissingRow)
{
    ModellFabrik &F = *fabrik;
    // The ID is drawn but no row in Modelle gets it, as with a new model whose editor is closed
    // without saving.
    const QString neu = Hilfsroutinen::GetUniqueID(GlobaleDaten::DB());
    const QString h = F.Historie(neu);
    // Spare parts hang on the history record, not on the model. They have to be found through the
    // history, so they must go before, or together with, the record that leads to them.
    F.Ersatzteil(h);
    F.Ersatzteil(h);
    F.Doku(neu, {{s("Art"), 3}, {s("BildJPEG"), F.Bild(BildDaten(Qt::green))}});
    F.Leben(neu);
    F.Funktion(neu);
    F.Zug(neu);
    const QString da = F.Modell();
    F.Historie(da);
    F.Funktion(da);

    // An empty ID matches no model either, but it must not count as a missing one.
    EXPECT_FALSE(ModellSatz(db()).LoescheVerwaiste(QString()));
    EXPECT_FALSE(ModellSatz(db()).LoescheVerwaiste(da));
    EXPECT_EQ(Anzahl(s("Historie"), s("ModellID = ?"), {da}), 1);

    // A failing existence test is no "missing": it reaches the caller, nothing goes.
    db().SQLExecute(s("ALTER TABLE Modelle RENAME TO ModelleWeg"));
    // With the table renamed, the test for the row fails instead of finding none. Taking that for
    // "missing" would delete the sub-records of a model that may well exist.
    EXPECT_THROW(ModellSatz(db()).LoescheVerwaiste(neu), gb::DBFehler);
    db().SQLExecute(s("ALTER TABLE ModelleWeg RENAME TO Modelle"));
    EXPECT_EQ(Anzahl(s("ErsatzTeile")), 2);

    EXPECT_TRUE(ModellSatz(db()).LoescheVerwaiste(neu));
    for (const char *t : {"Historie", "Lebenslauf", "Zugbildung", "Dokumente", "Funktionen"})
        EXPECT_EQ(Anzahl(s(t), s("ModellID = ?"), {neu}), 0) << t;
    EXPECT_EQ(Anzahl(s("ErsatzTeile")), 0);
    // The existing model's records are counted again after the real deletion, to show that it was
    // limited to the missing ID.
    EXPECT_EQ(Anzahl(s("Historie"), s("ModellID = ?"), {da}), 1);
    EXPECT_EQ(Anzahl(s("Funktionen"), s("ModellID = ?"), {da}), 1);
    EXPECT_GE(Anzahl(s("Geloescht")), 3);
}

INSTANTIATE_BOTH_KINDS(ModellSatzTest);

// ---- Conversions and checks, no database ------------------------------------------------------

struct SpeicherFall
{
    // What the user typed, for a field of the given kind, and the value that has to reach the
    // column.
    Art art;
    const char *text;
    QVariant erwartet;
};

TEST(ModellSatzKonversion, SaveConversions)
{
    // Counts lose their decimals towards zero: "2.7" gives 2 and "-2,7" gives -2. Amounts are kept
    // in hundredths, so "1.5" becomes 150 and "1'234,56" becomes 123456. Comma and point both
    // serve as the decimal sign. An empty text turns into a stored value for each kind: 0, the
    // year 10000, the date in 1715 or an empty string.
    const SpeicherFall faelle[] = {
        {Art::Anzahl, "2.7", qint64(2)},
        {Art::Anzahl, "-2,7", qint64(-2)},
        {Art::Anzahl, "", qint64(0)},
        {Art::Anzahl, "abc", qint64(0)},
        {Art::Jahr, "", qint64(10000)},
        {Art::Jahr, "1985", qint64(1985)},
        {Art::Jahr, "0123", qint64(123)},
        {Art::Messwert, "12,5", 12.5},
        {Art::Messwert, "12.5", 12.5},
        {Art::Messwert, "", 0.0},
        {Art::Betrag, "", qint64(0)},
        {Art::Betrag, "1'234,56", qint64(123456)},
        {Art::Betrag, "1.5", qint64(150)},
        {Art::Datum, "", QVariant(QStringLiteral("1715-01-01 00:00:00"))},
        {Art::Text, "", QVariant(QStringLiteral(""))},
        {Art::Vorgabe, "", QVariant(QStringLiteral(""))},
    };
    for (const SpeicherFall &f : faelle) {
        const QVariant v = ModellSatz::SpeicherWert(f.art, QString::fromUtf8(f.text));
        EXPECT_EQ(v, f.erwartet) << f.text;
        EXPECT_FALSE(v.isNull()) << f.text;
    }
}

struct LadeFall
{
    // The opposite direction: a value as the column holds it and the text the editor shows for it.
    Art art;
    QVariant wert;
    const char *erwartet;
};

// Without preferences the English date format (month first) holds.
TEST(ModellSatzKonversion, LoadConversions)
{
    const LadeFall faelle[] = {
        {Art::Betrag, qint64(0), ""},
        {Art::Betrag, qint64(12345), "123,45"},
        {Art::Betrag, qint64(123456789), "1234567,89"},
        {Art::Betrag, qint64(-5), "-0,05"},
        {Art::Jahr, qint64(10000), ""},
        {Art::Jahr, qint64(985), "0985"},
        {Art::Datum, QStringLiteral("1715-01-01 00:00:00"), ""},
        {Art::Datum, QStringLiteral("1999-03-04 00:00:00"), "03/04/1999"},
        {Art::Datum, QStringLiteral("Unsinn"), ""},
        {Art::Messwert, 0.0, ""},
        {Art::Messwert, 168.0, "168"},
        {Art::Messwert, 168.5, "168,5"},
        {Art::Messwert, 1.1234567, "1,12346"},
        {Art::Anzahl, qint64(0), "0"},
        {Art::Anzahl, QVariant(), "0"},
        {Art::Text, QVariant(), ""},
        {Art::Jahr, QVariant(), ""},
    };
    for (const LadeFall &f : faelle)
        EXPECT_EQ(ModellSatz::LadeText(f.art, f.wert), QString::fromUtf8(f.erwartet)) << f.erwartet;
}

struct PruefFall
{
    Pruefart art;
    const char *text;
    // Whether the field may stay empty. It decides the empty text alone: the same "" passes as a
    // number with true and fails with false.
    bool leer;
    bool gueltig;
};

TEST(ModellSatzPruefung, GarbageBoundaryAndOverlongTexts)
{
    // The cases sit on both sides of each limit. Amounts are counted in hundredths, so 21474836,47
    // is 2147483647, the largest signed 32-bit number, and one hundredth more is refused; the
    // negative side reaches one further. "1,234" is refused as an amount for its three decimals,
    // and 29 February passes in 2020 because that is a leap year.
    const PruefFall faelle[] = {
        {Pruefart::Datum, "", true, true},
        {Pruefart::Datum, "02/31/2020", true, false},
        {Pruefart::Datum, "02/29/2020", true, true},
        {Pruefart::Datum, "01/01/1716", true, true},
        {Pruefart::Datum, "12/31/1715", true, false}, // would read back as no date
        {Pruefart::Datum, "12/31/9999", true, true},
        {Pruefart::Datum, "Ostern", true, false},
        {Pruefart::Datum, "01/01/2020 x", true, false},
        {Pruefart::Jahr, "", true, true},
        {Pruefart::Jahr, "0", true, true},
        {Pruefart::Jahr, "0985", true, true},
        {Pruefart::Jahr, "9999", true, true},
        {Pruefart::Jahr, "19a5", true, false},
        {Pruefart::Jahr, "19 5", true, false},
        {Pruefart::Jahr, "-1", true, false},
        {Pruefart::Jahr, "10000", true, false}, // stands for no year
        {Pruefart::Jahr, "99999999999999999999", true, false},
        {Pruefart::Zahl, "", true, true},
        {Pruefart::Zahl, "", false, false},
        {Pruefart::Zahl, "0", false, true},
        {Pruefart::Zahl, "12,5", true, true},
        {Pruefart::Zahl, "12.5", true, true},
        {Pruefart::Zahl, "-", true, true},
        {Pruefart::Zahl, "1-2", true, true},
        {Pruefart::Zahl, "1,2.3", true, false},
        {Pruefart::Zahl, "12 mm", true, false},
        {Pruefart::Zahl, "1e5", true, false},
        {Pruefart::Betrag, "", true, true},
        {Pruefart::Betrag, "1'234,56", true, true},
        {Pruefart::Betrag, "1,234", true, false},
        {Pruefart::Betrag, "1.5", true, true},
        {Pruefart::Betrag, "1.5.5", true, false},
        {Pruefart::Betrag, "abc", true, false},
        {Pruefart::Betrag, "21474836,47", true, true}, // the Integer column's largest
        {Pruefart::Betrag, "21474836,48", true, false},
        {Pruefart::Betrag, "-21474836,48", true, true},
        {Pruefart::Betrag, "999999999999999999999999", true, false},
    };
    for (const PruefFall &f : faelle)
        EXPECT_EQ(ModellSatz::Gueltig(f.art, QString::fromUtf8(f.text), f.leer), f.gueltig)
            << f.text;
    // A 400-digit number is no finite double.
    EXPECT_FALSE(ModellSatz::Gueltig(Pruefart::Zahl, QString(400, QLatin1Char('9')), true));
}

TEST(ModellSatzPruefung, CountsMustFitTheirColumn)
{
    Werte w;
    // 2147483647 is the largest signed 32-bit value and still fits; Haftreifen, one higher, does
    // not. The same number is fine for Laenge, which is not stored as a whole number.
    w.texte[QStringLiteral("Anzahl")] = QStringLiteral("2147483647");
    w.texte[QStringLiteral("Haftreifen")] = QStringLiteral("2147483648");
    w.texte[QStringLiteral("Laenge")] = QStringLiteral("2147483648"); // a decimal: fine
    w.texte[QStringLiteral("Geschwindigkeit2")] = QStringLiteral("abc");
    // The result names the editor's elements, not the columns: the bad text in Geschwindigkeit2 is
    // reported as Hoechst2.
    EXPECT_EQ(ungueltige(w), (QStringList {QStringLiteral("Haftreifen"), QStringLiteral("Hoechst2")}));
    // Emptied, Anzahl fails its check, although other fields pass without any text.
    w.texte[QStringLiteral("Anzahl")] = QString();
    EXPECT_TRUE(ungueltige(w).contains(QStringLiteral("Anzahl")));
}

// ---- Two copies of the program on one server ---------------------------------------------------

namespace {

// The section flag a save that changed only that field has set.
void Markiere(Aenderungen &a, const QString &spalte)
{
    // The result of the lookup is used without a test, so spalte has to be a column of the field
    // table. The note and the pictures are not in it and need their flags set directly.
    switch (ModellSatz::FeldVonSpalte(spalte)->bereich) {
    case Bereich::Allgemein:
        a.allgemein = true;
        break;
    case Bereich::Modell:
        a.modell = true;
        break;
    case Bereich::Digital:
        a.digital = true;
        break;
    case Bereich::Original:
        a.original = true;
        break;
    }
}

// Values typed into fields, with the flags their sections get.
struct Eingabe
{
    // Starts as a copy of the loaded values with no flag set. Each call of Feld changes one value
    // and flags its section, so the flags match what was typed.
    Werte w;
    Aenderungen a;
    Eingabe &Feld(const QString &spalte, const QString &text)
    {
        // Switches are kept in a map of their own. The text "1" switches one on and any other text
        // switches it off.
        if (ModellSatz::FeldVonSpalte(spalte)->art == Art::Schalter)
            w.schalter[spalte] = text == QLatin1String("1");
        else
            w.texte[spalte] = text;
        Markiere(a, spalte);
        // Returning the object allows several entries in one chained statement.
        return *this;
    }
};

} // namespace

// Copy A is this test's connection; copy B is the same program on a connection of its own to
// the same server database, as a second desktop would be.
class ZweiKopienTest : public ModellSatzTest
{
protected:
    void SetUp() override
    {
        ModellSatzTest::SetUp();
        // A skip in the base class ends just the base's SetUp, and this function goes on. Without
        // the test, frisch would be used although no database was created.
        if (!IsSkipped())
            zweite = frisch->ZweiteVerbindung();
    }
    void TearDown() override
    {
        // The second connection is closed before the base class gives up the database, since
        // PostgreSQL does not drop a database that still has sessions. After a skip there is no
        // connection to close.
        if (zweite)
            zweite->Close();
        ModellSatzTest::TearDown();
    }
    // Runs f as copy B.
    template<class F> auto AlsB(F f)
    {
        // Code under test may reach the database through GlobaleDaten instead of the connection it
        // was given. For the time of the call the program-wide database is therefore exchanged, so
        // that such code works as copy B as well.
        const gb::DatenbankPtr a = GlobaleDaten::OffeneDatenbank();
        GlobaleDaten::SetzeOffeneDatenbank(zweite);
        // The guard puts copy A's database back on every way out, an exception from f included.
        // Otherwise the rest of the test would run as copy B without notice.
        const auto zurueck = qScopeGuard([&] { GlobaleDaten::SetzeOffeneDatenbank(a); });
        return f();
    }
    // Copy B opens the model, types into its fields (and its note) and saves.
    Ergebnis BSpeichert(const QString &id, const std::function<void(Eingabe &)> &tippe,
                        const Bilder &bilder = {})
    {
        return AlsB([&] {
            // The model is loaded right before the save, so B's basis matches the stored row and
            // its own save runs into no conflict.
            auto g = ModellSatz(db()).Lade(id);
            EXPECT_TRUE(g.has_value());
            Eingabe e {g->werte, {}};
            tippe(e);
            return ModellSatz(*zweite).Aendern(id, e.w, e.a, bilder, g->basis);
        });
    }
    QString Gezeigt(const QString &id, const QString &spalte)
    {
        const auto g = ModellSatz(db()).Lade(id);
        // A missing model gives a marker text, so the comparison in the calling test fails with a
        // readable message.
        if (!g)
            return s("<kein Modell>");
        return ModellSatz::FeldVonSpalte(spalte)->art == Art::Schalter
            ? (g->werte.Schalter(spalte) ? s("1") : s("0"))
            : g->werte.Text(spalte);
    }
    gb::DatenbankPtr zweite;
};

INSTANTIATE_KIND(ZweiKopienTest, 5);

// A opens a model, B changes one field and saves, then A changes one field and saves.
TEST_P(ZweiKopienTest, ASaveKeepsTheOtherCopysFieldsAndToldAboutTheSameField)
{
    ModellFabrik &F = *fabrik;
    const QString maerklin = F.Vorgabe(s("Hersteller"), s("Märklin"));
    // Gives the date as the text the editor would show, so it can be typed into a field and
    // compared with the field afterwards.
    const auto datum = [](int jahr, int tag) {
        return StringUtils::Date2Text(gb::DatumAusWert(ModellFabrik::Datum(jahr, 2, tag)));
    };
    // Each case is one change by B and one by A. A conflict needs both copies to have changed the
    // same part to different values: 42,42 against 13,00 is one, while 42,42 typed by both is
    // none. Both category cases touch different columns, Kategorie1 and Kategorie3, and still
    // clash because the path counts as one part, reported under the key "Kategorie".
    const struct
    {
        const char *name;
        const char *bSpalte;
        QString bText;
        const char *aSpalte;
        QString aText;
        const char *konflikt; // the part told about, nullptr for none
    } faelle[] = {
        {"the price survives a label", "KaufPreis", s("42,42"), "Aufschrift", s("A"), nullptr},
        {"a preset survives a date", "Hersteller", maerklin, "KaufDatum", datum(2021, 3),
         nullptr},
        {"a box survives a text", "Sound", s("0"), "Textfeld", s("A"), nullptr},
        {"another section", "Bauart", s("B"), "DigitalAdresse", s("A"), nullptr},
        {"both the same price", "KaufPreis", s("42,42"), "KaufPreis", s("42,42"), nullptr},
        {"two prices", "KaufPreis", s("42,42"), "KaufPreis", s("13,00"), "KaufPreis"},
        {"two dates", "Abnahme", datum(1950, 1), "Abnahme", datum(1950, 2), "Abnahme"},
        {"two boxes", "Sound", s("0"), "Sound", s("0"), nullptr},
        // The levels of a category path belong together.
        {"one category path", "Kategorie1", s("K9"), "Kategorie3", s("K7"), "Kategorie"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const QString id = VollesModell();
        // A loads before B saves, so a->basis holds the state from before B's change. Loading
        // later would leave nothing to detect.
        auto a = ModellSatz(db()).Lade(id);
        ASSERT_TRUE(a.has_value());
        ASSERT_EQ(BSpeichert(id, [&](Eingabe &e) { e.Feld(s(f.bSpalte), f.bText); }),
                  Ergebnis::Geschrieben);
        // The state after B's save is the reference for a conflict: A's refused save must leave
        // exactly this row, not the one first created.
        const Zeile nachB = LeseZeile(id);
        Eingabe e {a->werte, {}};
        e.Feld(s(f.aSpalte), f.aText);
        QVector<Abgleich::Konflikt> k;
        const Ergebnis r = ModellSatz(db()).Aendern(id, e.w, e.a, {}, a->basis, &k);
        if (!f.konflikt) {
            EXPECT_EQ(r, Ergebnis::Geschrieben);
            EXPECT_TRUE(k.isEmpty());
            // A still holds B's field with its old value. That this value is not written back
            // shows that the save compares it with the basis first.
            EXPECT_EQ(Gezeigt(id, s(f.bSpalte)), f.bText);
            EXPECT_EQ(Gezeigt(id, s(f.aSpalte)), f.aText);
            EXPECT_EQ(LeseZeile(id)[s("geaendert")], Jetzt());
            continue;
        }
        ASSERT_EQ(r, Ergebnis::Konflikt);
        ASSERT_EQ(k.size(), 1);
        EXPECT_EQ(k.first().schluessel, s(f.konflikt));
        // Nothing written, nothing left open.
        EXPECT_EQ(LeseZeile(id), nachB);
        EXPECT_EQ(db().TransaktionsTiefe(), 0);
        // Told, the user has this copy's values written over the other's.
        ModellSatz::Ueberschreibe(a->basis, k);
        // The form's values and flags are the same as in the refused attempt. The answer changed
        // only the basis, and that is enough for the save to go through this time.
        EXPECT_EQ(ModellSatz(db()).Aendern(id, e.w, e.a, {}, a->basis, &k), Ergebnis::Geschrieben);
        EXPECT_EQ(Gezeigt(id, s(f.aSpalte)), f.aText);
    }
}

TEST_P(ZweiKopienTest, TheQuestionShowsBothValuesAndEachAnswerHolds)
{
    ModellFabrik &F = *fabrik;
    const QString maerklin = F.Vorgabe(s("Hersteller"), s("Märklin"));
    const QString roco = F.Vorgabe(s("Hersteller"), s("Roco"));
    // The same clash is answered in both ways: once A's values win, once the stored ones stay.
    for (const bool eigene : {true, false}) {
        SCOPED_TRACE(eigene ? "mine" : "stored");
        const QString id = VollesModell();
        auto a = ModellSatz(db()).Lade(id);
        ASSERT_TRUE(a.has_value());
        ASSERT_EQ(BSpeichert(id,
                             [&](Eingabe &e) {
                                 e.Feld(s("KaufPreis"), s("42,42")).Feld(s("Hersteller"), maerklin);
                             }),
                  Ergebnis::Geschrieben);
        Eingabe e {a->werte, {}};
        // Three changes, of which B has touched two. Aufschrift is there to show that an answer
        // about the other fields does not hold it back.
        e.Feld(s("KaufPreis"), s("13,00")).Feld(s("Hersteller"), roco).Feld(s("Aufschrift"), s("A"));
        QVector<Abgleich::Konflikt> k;
        ASSERT_EQ(ModellSatz(db()).Aendern(id, e.w, e.a, {}, a->basis, &k), Ergebnis::Konflikt);
        ASSERT_EQ(k.size(), 2);
        // Keyed by field, so the test does not depend on the order in which the conflicts are
        // listed.
        QMap<QString, QPair<QString, QString>> gezeigt;
        for (const Abgleich::Konflikt &x : k)
            gezeigt.insert(
                x.schluessel,
                {ModellSatz(db()).GespeichertText(x), ModellSatz(db()).EigenerText(x, e.w)});
        EXPECT_EQ(gezeigt.value(s("KaufPreis")), qMakePair(s("42,42"), s("13,00")));
        // For a preset the question shows the name, "Märklin", although the field itself holds
        // what Vorgabe returned for it.
        EXPECT_EQ(gezeigt.value(s("Hersteller")), qMakePair(s("Märklin"), s("Roco")));
        if (eigene)
            ModellSatz::Ueberschreibe(a->basis, k);
        else
            ModellSatz::Behalte(a->basis, k, e.w);
        // Giving up both clashing fields still leaves Aufschrift to write, so the result is
        // Geschrieben with either answer.
        ASSERT_EQ(ModellSatz(db()).Aendern(id, e.w, e.a, {}, a->basis, &k), Ergebnis::Geschrieben);
        EXPECT_EQ(Gezeigt(id, s("KaufPreis")), eigene ? s("13,00") : s("42,42"));
        EXPECT_EQ(Gezeigt(id, s("Hersteller")), eigene ? roco : maerklin);
        // The field without a conflict is written either way.
        EXPECT_EQ(Gezeigt(id, s("Aufschrift")), s("A"));

        // B saves the price once more and A saves again with its form as it stands: A's
        // price, whether written or given up, counts as settled and is not written again.
        ASSERT_EQ(BSpeichert(id, [&](Eingabe &b) { b.Feld(s("KaufPreis"), s("50,00")); }),
                  Ergebnis::Geschrieben);
        e.Feld(s("Aufschrift"), s("A2"));
        // The successful save has to bring the basis up to date. If it still held the first state,
        // A's 13,00 would again count as a change and clash with B's 50,00.
        EXPECT_EQ(ModellSatz(db()).Aendern(id, e.w, e.a, {}, a->basis, &k), Ergebnis::Geschrieben);
        EXPECT_EQ(Gezeigt(id, s("KaufPreis")), s("50,00"));
        EXPECT_EQ(Gezeigt(id, s("Hersteller")), eigene ? roco : maerklin);
        EXPECT_EQ(Gezeigt(id, s("Aufschrift")), s("A2"));
    }
}

// A told conflict can change again before the user answers: the answer covers what was shown.
TEST_P(ZweiKopienTest, AFieldChangedAgainWhileAskingIsAskedAgain)
{
    const QString id = VollesModell();
    auto a = ModellSatz(db()).Lade(id);
    ASSERT_TRUE(a.has_value());
    ASSERT_EQ(BSpeichert(id, [](Eingabe &e) { e.Feld(s("KaufPreis"), s("42,42")); }),
              Ergebnis::Geschrieben);
    Eingabe e {a->werte, {}};
    e.Feld(s("KaufPreis"), s("13,00"));
    QVector<Abgleich::Konflikt> k;
    ASSERT_EQ(ModellSatz(db()).Aendern(id, e.w, e.a, {}, a->basis, &k), Ergebnis::Konflikt);
    ASSERT_EQ(BSpeichert(id, [](Eingabe &b) { b.Feld(s("KaufPreis"), s("50,00")); }),
              Ergebnis::Geschrieben);
    // The answer refers to the 42,42 listed in k, while the row holds 50,00 by now. The basis
    // therefore still differs from the row, and the next save must ask again instead of
    // overwriting a price the user has not seen.
    ModellSatz::Ueberschreibe(a->basis, k);
    ASSERT_EQ(ModellSatz(db()).Aendern(id, e.w, e.a, {}, a->basis, &k), Ergebnis::Konflikt);
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(ModellSatz(db()).GespeichertText(k.first()), s("50,00"));
    // B's second price is still stored, so the repeated question wrote nothing.
    EXPECT_EQ(Gezeigt(id, s("KaufPreis")), s("50,00"));
}

TEST_P(ZweiKopienTest, TheNoteAndThePictureSlotsAreWholePartsOfTheirOwn)
{
    QImage gruen(3, 3, QImage::Format_ARGB32);
    gruen.fill(Qt::green);
    // The copy shares its pixels with gruen until fill detaches it, so gruen keeps its colour.
    QImage blau = gruen;
    blau.fill(Qt::blue);
    // Builds a set in which slot n, counted from 0, is the only one touched. A null image in a
    // dirty slot means that the slot was emptied.
    const auto slot = [](int n, const QImage &bild) {
        Bilder b;
        b[size_t(n)].dirty = true;
        b[size_t(n)].bild = bild;
        return b;
    };
    // The note is one part, and each picture slot is another. Two copies clash on a slot when
    // their results differ, also when one empties it and the other fills it; emptied by both, it
    // is settled. The key counts slots from 1, so slot(0) clashes as "Bild1".
    const struct
    {
        const char *name;
        bool bNotiz;
        Bilder bBilder;
        bool aNotiz;
        Bilder aBilder;
        const char *konflikt;
    } faelle[] = {
        {"a note survives a label", true, {}, false, {}, nullptr},
        {"two notes", true, {}, true, {}, "Notiz"},
        {"a picture survives another slot", false, slot(0, gruen), false, slot(1, blau),
         nullptr},
        {"two pictures in one slot", false, slot(0, gruen), false, slot(0, blau), "Bild1"},
        {"one slot emptied by both", false, slot(2, QImage()), false, slot(2, QImage()),
         nullptr},
        {"a slot emptied and filled", false, slot(2, QImage()), false, slot(2, blau), "Bild3"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const QString id = VollesModell();
        auto a = ModellSatz(db()).Lade(id);
        ASSERT_TRUE(a.has_value());
        ASSERT_EQ(BSpeichert(
                      id,
                      [&](Eingabe &e) {
                          if (f.bNotiz) {
                              e.w.notizPlain = s("Notiz von B");
                              e.a.notiz = true;
                          }
                      },
                      f.bBilder),
                  Ergebnis::Geschrieben);
        const Zeile nachB = LeseZeile(id);
        Eingabe e {a->werte, {}};
        // A changes the label in every case. Without a conflict this proves that the rest of the
        // save went through; with one, the unchanged row proves that the label was held back too.
        e.Feld(s("Aufschrift"), s("A"));
        if (f.aNotiz) {
            e.w.notizPlain = s("Notiz von A");
            e.a.notiz = true;
        }
        QVector<Abgleich::Konflikt> k;
        const Ergebnis r = ModellSatz(db()).Aendern(id, e.w, e.a, f.aBilder, a->basis, &k);
        if (f.konflikt) {
            ASSERT_EQ(r, Ergebnis::Konflikt);
            ASSERT_EQ(k.size(), 1);
            EXPECT_EQ(k.first().schluessel, s(f.konflikt));
            EXPECT_EQ(LeseZeile(id), nachB);
            continue;
        }
        EXPECT_EQ(r, Ergebnis::Geschrieben);
        const Zeile z = LeseZeile(id);
        EXPECT_EQ(z[s("aufschrift")], s("A"));
        if (f.bNotiz) {
            EXPECT_EQ(z[s("notizplain")], s("Notiz von B"));
        }
        for (int n = 0; n < 4; ++n) {
            // Looks at the slots that B wrote and A left alone. A slot touched by both copies may
            // carry A's own time stamp and is left out.
            if (!f.bBilder[size_t(n)].dirty || f.aBilder[size_t(n)].dirty)
                continue;
            for (const QString &c : {s("bild%1png"), s("bild%1pfad"), s("bild%1geaendert")})
                EXPECT_EQ(z[c.arg(n + 1)], nachB[c.arg(n + 1)]) << c.arg(n + 1).toStdString();
        }
    }
}

// Between the comparison and the commit no other copy can write the row.
TEST_P(ZweiKopienTest, TheComparedRowStaysLockedUntilTheSaveEnds)
{
    const QString id = VollesModell();
    // B's update runs in the same thread that holds the lock, so waiting without a limit would
    // hang the test. After 200 ms the server gives up and reports an error instead.
    zweite->SQLExecute(s("SET lock_timeout = '200ms'"));
    const auto schreibtB = [&] {
        try {
            zweite->SQLExecute(s("update Modelle set KaufPreis = 1 where ID = ?"), {id});
            return true;
        } catch (const gb::DBFehler &) {
            return false;
        }
    };
    {
        gb::Transaktion t(db());
        // The lock lasts as long as the transaction around it, which is why the read needs t to be
        // open on the same connection.
        ASSERT_TRUE(Abgleich::LiesGesperrt(GlobaleDaten::DB(), s("Modelle"), {s("KaufPreis")}, id)
                        .has_value());
        EXPECT_FALSE(schreibtB());
        ASSERT_TRUE(t.Commit());
    }
    // The same statement goes through once the lock is gone. That shows the earlier failure came
    // from the lock and not from the statement itself.
    EXPECT_TRUE(schreibtB());
}

TEST_P(ZweiKopienTest, AModelTheOtherCopyDeletedIsNotWrittenAgain)
{
    const QString id = VollesModell();
    auto a = ModellSatz(db()).Lade(id);
    ASSERT_TRUE(a.has_value());
    zweite->SQLExecute(s("delete from Modelle where ID = ?"), {id});
    Eingabe e {a->werte, {}};
    e.Feld(s("KaufPreis"), s("13,00"));
    // A missing row is reported as KeinModell, not as a conflict, since no stored value is left to
    // compare. The count below makes sure that the save did not create the model again.
    EXPECT_EQ(ModellSatz(db()).Aendern(id, e.w, e.a, {}, a->basis), Ergebnis::KeinModell);
    EXPECT_EQ(Anzahl(s("Modelle")), 0);
}
