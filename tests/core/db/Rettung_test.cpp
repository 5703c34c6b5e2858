#include "core/opening/DBAktualisierenPruefung.h"
#include "core/opening/DBPruefung.h"
#include "core/rescue/Rettung.h"
#include "core/rescue/RettungIntern.h"
#include "core/schema/DBAktualisieren.h"
#include "core/schema/DBAktualisierenIntern.h"
#include "core/schema/DBSchema.h"
#include "core/schema/DBSchemaNummer.h"
#include "core/util/StringUtils.h"
#include "support/Beschaedigung.h"
#include "support/Dateien.h"
#include "support/Foto.h"
#include "support/ModellFabrik.h"
#include "support/Nebendatei.h"
#include "support/Rettungsmass.h"
#include "support/Sammlung.h"
#include "support/Stoerungen.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>

#include <gtest/gtest.h>

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// The name of the collection's n-th model: its class and item number.
QString name(int n)
{
    return Rettung::ModellName(s("BR %1").arg(n % 250), {}, QString::number(10000 + n), {});
}

qint64 zahl(const QString &pfad, const QString &sql)
{
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
    const qint64 n = db->SelectWert(sql).toLongLong();
    db->Close();
    return n;
}

// The rows a select gives, each as one text.
QStringList zeilen(const QString &pfad, const QString &sql)
{
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
    QStringList out;
    gb::RowSet rs = db->SQLSelect(sql);
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        QStringList werte;
        for (int i = 0; i < rs.ColumnCount(); ++i)
            werte << rs.Value(i).toString();
        out << werte.join(QLatin1Char('|'));
    }
    rs.Close();
    db->Close();
    return out;
}

// The one value a select gives, as bytes.
QByteArray bytes(const QString &pfad, const QString &sql)
{
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(pfad);
    const QByteArray b = db->SelectWert(sql).toByteArray();
    db->Close();
    return b;
}

struct Fall
{
    const char *name;
    const char *seite; // the table or index a page of which is overwritten
    const char *art;
    Beschaedigung::Welche welche;
    bool alles; // every row comes back: only an index is damaged, or the indexes hold the rows
};

} // namespace

// A collection's file with one page overwritten, as a failing disk leaves it, read into a new
// file: for every kind of page it gives back at least what the SQLite shell's dump gives back
// (models, history entries, spare parts, pictures), and all of it where only an index is
// damaged. The new file is sound and opens as a database of this program; what could not be
// read is named, each model by its item number; the damaged file keeps every byte.
TEST(Rettung, GivesBackAtLeastWhatTheShellsDumpReadsAndNamesWhatItCannot)
{
    const Fall faelle[] = {
        {"the models' key index", "sqlite_autoindex_Modelle_1", "leaf", {}, true},
        {"the list's index", "ModelleListe", "leaf", {}, true},
        {"a page of model rows", "Modelle", "leaf", {}, false},
        {"a page inside a picture", "Modelle", "overflow", Beschaedigung::Welche::Innen, false},
        // The library reads the last page of a value without looking at it.
        {"a picture's last page", "Modelle", "overflow", Beschaedigung::Welche::Letzte, false},
        {"a page of history entries", "Historie", "leaf", {}, false},
        {"a page of spare parts", "ErsatzTeile", "leaf", {}, false},
        // Their indexes hold every column.
        {"the categories' rows", "Kategorien", "leaf", {}, true},
        {"the categories' index", "KategorienID", "leaf", {}, true},
        {"the list columns' index", "ListenBN", "leaf", {}, true},
        {"the list columns' rows", "ListenAusgabe", "leaf", {}, false},
        {"the settings' rows", "Voreinstellung", "leaf", {}, false},
    };
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    const Sammlung::Inhalt inhalt = Sammlung::Fuelle(db->pfad);
    const Sammlung::Zahlen heil = Sammlung::Zaehle(db->pfad);
    const qint64 listenSpalten = zahl(db->pfad, s("SELECT count(*) FROM ListenAusgabe"));
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir dir;
        const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
        ASSERT_TRUE(QFile::copy(db->pfad, kopie));
        Beschaedigung::Ueberschreibe(kopie, s(fall.seite), s(fall.art), fall.welche);
        const std::string vorher = Beschaedigung::Pruefsumme(kopie);
        const Sammlung::Zahlen dump = Sammlung::AusDump(kopie, dir.path());

        const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));
        const Rettung::Bericht b = Rettung::Rette(kopie, ziel);
        ASSERT_TRUE(b.ok) << b.fehler.toStdString() << " " << b.details.toStdString();
        EXPECT_EQ(Beschaedigung::Pruefsumme(kopie), vorher) << "written into the damaged file";

        const Sammlung::Zahlen neu = Sammlung::Zaehle(ziel);
        EXPECT_GE(neu.modelle, dump.modelle);
        EXPECT_GE(neu.eintraege, dump.eintraege);
        EXPECT_GE(neu.ersatzteile, dump.ersatzteile);
        EXPECT_GE(neu.bilder, dump.bilder);
        EXPECT_EQ(b.modelle, neu.modelle);
        EXPECT_EQ(b.eintraege, neu.eintraege);
        EXPECT_EQ(b.ersatzteile, neu.ersatzteile);
        EXPECT_EQ(b.bilder, neu.bilder);
        if (fall.alles) {
            EXPECT_EQ(neu.modelle, heil.modelle);
            EXPECT_EQ(neu.eintraege, heil.eintraege);
            EXPECT_EQ(neu.ersatzteile, heil.ersatzteile);
            EXPECT_EQ(neu.bilder, heil.bilder);
            EXPECT_TRUE(b.AllesGelesen()) << Rettung::Fehlend(b).toStdString();
            EXPECT_TRUE(b.bilderBeschaedigt.isEmpty())
                << b.bilderBeschaedigt.join(QLatin1Char('|')).toStdString();
            const QString kategorien = s("SELECT * FROM Kategorien ORDER BY ID");
            EXPECT_EQ(zeilen(ziel, kategorien), zeilen(db->pfad, kategorien));
        } else {
            EXPECT_FALSE(b.AllesGelesen());
        }

        // Sound, and a database of this program that its start takes as it is.
        QString befund;
        EXPECT_EQ(DBPruefung::PruefeDatei(ziel, &befund), DBPruefung::Befund::Heil)
            << befund.toStdString();
        EXPECT_TRUE(DBAktualisieren::Versionspruefung(ziel));
        {
            gb::DatenbankPtr g = gb::Datenbank::OeffneSQLiteLesend(ziel);
            EXPECT_EQ(DBAktualisieren::GetDBSchema(g.get()), DBAktualisieren::AktuellesSchema);
            g->Close();
        }
        EXPECT_EQ(zahl(ziel, s("SELECT count(*) FROM ListenAusgabe")), listenSpalten)
            << "the list's columns";

        // Every model that is not there is named by its item number.
        QStringList fehlend;
        for (int i = 0; i < inhalt.ids.size(); ++i)
            if (!zahl(ziel,
                      s("SELECT count(*) FROM Modelle WHERE ID = '%1'").arg(inhalt.ids.at(i))))
                fehlend << name(i);
        EXPECT_EQ(fehlend.size(), heil.modelle - neu.modelle);
        for (const QString &n : std::as_const(fehlend))
            EXPECT_TRUE(b.modelleFehlend.contains(n)) << n.toStdString();
        EXPECT_EQ(b.modelleFehlend.size(), fehlend.size())
            << b.modelleFehlend.join(QLatin1Char('|')).toStdString();
        if (QLatin1String(fall.seite) == QLatin1String("Modelle")
            && QLatin1String(fall.art) == QLatin1String("leaf")) {
            // The list's index holds every field of a model but its pictures and its note.
            EXPECT_EQ(neu.modelle, heil.modelle);
            const QString felder = s("SELECT ID, Baureihe, ArtikelNummer, Hersteller, KaufDatum, "
                                     "KaufPreis, Kategorie2, Textfeld FROM Modelle ORDER BY ID");
            EXPECT_EQ(zeilen(ziel, felder), zeilen(db->pfad, felder));
            EXPECT_FALSE(b.modelleTeilweise.isEmpty());
            for (const QString &t : b.modelleTeilweise)
                EXPECT_TRUE(t.endsWith(s(": ") + Rettung::ResAusIndex())) << t.toStdString();
        }
        if (QLatin1String(fall.seite) == QLatin1String("Historie")) {
            // Each model with the entry it lacks, and the entry's two spare parts, which the
            // new file holds but shows with no entry: every third model's.
            EXPECT_EQ(b.modelleTeilweise.size(), heil.eintraege - neu.eintraege);
            const QString was = StringUtils::ErsetzeText(
                Rettung::ResAnzahl(), s("1"),
                QCoreApplication::translate("Rettung", "history entries"));
            const QString teile
                = StringUtils::ErsetzeText(Rettung::ResAnzahl(), s("2"),
                                           QCoreApplication::translate("Rettung", "spare parts"));
            const QRegularExpression nummer(QRegularExpression::escape(Rettung::ResArtikelNummer())
                                                .replace(s("\\^1"), s("(\\d+)")));
            for (const QString &t : b.modelleTeilweise) {
                const QRegularExpressionMatch m = nummer.match(t);
                ASSERT_TRUE(m.hasMatch()) << t.toStdString();
                const int n = m.captured(1).toInt() - 10000;
                EXPECT_TRUE(
                    t.startsWith(s("BR "))
                    && t.endsWith(s(": ") + was + (n % 3 == 0 ? s(", ") + teile : QString())))
                    << t.toStdString();
            }
        }
        if (QLatin1String(fall.art) == QLatin1String("overflow")) {
            // The model is there with every column but its second picture.
            const int mitte = int(inhalt.ids.indexOf(inhalt.zweiBilder));
            EXPECT_EQ(
                b.modelleTeilweise,
                QStringList {name(mitte) + s(": ") + Rettung::ResBild().replace(s("^1"), s("2"))})
                << b.modelleTeilweise.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(zahl(ziel,
                           s("SELECT count(*) FROM Modelle WHERE ID = '%1' AND Bild1JPEG IS "
                             "NOT NULL AND Bild2JPEG IS NULL AND Textfeld <> ''")
                               .arg(inhalt.zweiBilder)),
                      1);
            EXPECT_EQ(neu.bilder, heil.bilder - 1);
            EXPECT_EQ(neu.modelle, heil.modelle);
        }
    }
}

// What cannot be read at all, or cannot be read by this version, gives no new file: the header
// of the file overwritten, a file of another schema, and a new file's name that is taken
// already, which stays as it was.
TEST(Rettung, WhatCannotBeReadGivesNoFileAndTakesNoName)
{
    WechselUmgebung u;
    QTemporaryDir dir;
    const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));

    auto alt = ProgrammDatenbank(gb::DBTyp::SQLite);
    {
        gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(alt->pfad, false);
        d->SQLExecute(s("UPDATE Voreinstellung SET Wert = '21' WHERE Feld = 'Schema'"));
        d->Close();
    }
    Rettung::Bericht b = Rettung::Rette(alt->pfad, ziel);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.fehler,
              Rettung::ResAnderesSchema().replace(s("^1"), QDir::toNativeSeparators(alt->pfad)));
    EXPECT_FALSE(QFileInfo::exists(ziel));

    auto kaputt = ProgrammDatenbank(gb::DBTyp::SQLite);
    {
        QFile f(kaputt->pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(QByteArray(100, '\x55'));
    }
    b = Rettung::Rette(kaputt->pfad, ziel);
    EXPECT_FALSE(b.ok);
    EXPECT_FALSE(b.fehler.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ziel));

    // The list of tables lost, and with the settings' rows what tells the rows are this
    // program's: nothing of it can be read as a database of the program.
    auto ohneListe = ProgrammDatenbank(gb::DBTyp::SQLite);
    ASSERT_TRUE(Beschaedigung::Blatt(ohneListe->pfad, s("Voreinstellung")).ok());
    ASSERT_TRUE(Beschaedigung::Schema(ohneListe->pfad).ok());
    b = Rettung::Rette(ohneListe->pfad, ziel);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(
        b.fehler,
        Rettung::ResNichtLesbar().replace(s("^1"), QDir::toNativeSeparators(ohneListe->pfad)));
    EXPECT_FALSE(QFileInfo::exists(ziel));

    auto sound = ProgrammDatenbank(gb::DBTyp::SQLite);
    Dateien::schreibe(ziel, QByteArray("mine"));
    b = Rettung::Rette(sound->pfad, ziel);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(Dateien::lies(ziel), QByteArray("mine"));
}

// A row of the list of tables whose record header gives a length past 2^63 (nine bytes of 0xFF,
// as a disk's garbage may read): that row is damage, the reading goes on, and the tables all
// come back with the index it named made anew.
TEST(Rettung, ARecordHeaderLengthPastTheSignedRangeIsDamageAndTheReadingGoesOn)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad);
    const Sammlung::Zahlen heil = Sammlung::Zaehle(db->pfad);
    QByteArray bytes = Dateien::lies(db->pfad);
    qsizetype lage = -1;
    {
        const Rettung::Seiten::Datei datei(bytes);
        ASSERT_TRUE(datei.Gueltig());
        const std::optional<Rettung::Seiten::Seite> seite = datei.Lies(1);
        ASSERT_TRUE(seite);
        std::vector<Rettung::Seiten::Wert> werte;
        Rettung::Seiten::Kopf kopf;
        for (const Rettung::Seiten::Zelle &z : seite->zellen)
            if (Rettung::Seiten::LiesSatz(z.lokal, z.laenge, werte, kopf) == 5
                && werte[0].bytes == QByteArrayView("index")
                && werte[1].bytes == QByteArrayView("ModelleBHA"))
                lage = z.lokal.data() - bytes.constData();
    }
    ASSERT_GE(lage, 0);
    bytes.replace(lage, 9, QByteArray(9, '\xff'));
    QTemporaryDir dir;
    const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
    Dateien::schreibe(kopie, bytes);
    const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));
    const Rettung::Bericht b = Rettung::Rette(kopie, ziel);
    ASSERT_TRUE(b.ok) << b.fehler.toStdString() << " " << b.details.toStdString();
    const Sammlung::Zahlen neu = Sammlung::Zaehle(ziel);
    EXPECT_EQ(neu.modelle, heil.modelle);
    EXPECT_EQ(neu.eintraege, heil.eintraege);
    EXPECT_EQ(neu.ersatzteile, heil.ersatzteile);
    EXPECT_EQ(neu.bilder, heil.bilder);
    EXPECT_EQ(zahl(ziel, s("SELECT COUNT(*) FROM sqlite_master WHERE name = 'ModelleBHA'")), 1);
}

// A page of random bytes whose first byte calls it a leaf of rows: the library reads its random
// cells as rows with random keys, which lead a reading by keys past the pages beside it. The
// rescue gives back at least what the dump does, no row that was not in the file, and names
// what is lost.
TEST(Rettung, APageOfRandomBytesThatReadsAsRowsLosesNoSoundPageAndAddsNoRow)
{
    struct Blatt
    {
        const char *tabelle;
        quint32 saat;
    };
    // Seeds whose random keys once cut the reading short.
    const Blatt faelle[] = {
        {"Historie", 27}, {"Historie", 63}, {"Historie", 83}, {"ErsatzTeile", 27}, {"Modelle", 27}};
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad);
    const Sammlung::Zahlen heil = Sammlung::Zaehle(db->pfad);
    for (const Blatt &fall : faelle) {
        SCOPED_TRACE(std::string(fall.tabelle) + " " + std::to_string(fall.saat));
        QTemporaryDir dir;
        const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
        ASSERT_TRUE(QFile::copy(db->pfad, kopie));
        Beschaedigung::Ueberschreibe(kopie, s(fall.tabelle), s("leaf"), {}, fall.saat, true);
        const Sammlung::Zahlen dump = Sammlung::AusDump(kopie, dir.path());
        const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));
        const Rettung::Bericht b = Rettung::Rette(kopie, ziel);
        ASSERT_TRUE(b.ok) << b.fehler.toStdString();
        const Sammlung::Zahlen neu = Sammlung::Zaehle(ziel);
        EXPECT_GE(neu.modelle, dump.modelle);
        EXPECT_GE(neu.eintraege, dump.eintraege);
        EXPECT_GE(neu.ersatzteile, dump.ersatzteile);
        EXPECT_FALSE(b.AllesGelesen());
        // A model's row whose page is lost comes back from the list's index, which holds
        // these of its fields.
        const bool modelle = QLatin1String(fall.tabelle) == QLatin1String("Modelle");
        const QString sql = modelle ? s("SELECT ID, Baureihe, ArtikelNummer, Hersteller, "
                                        "KaufDatum, KaufPreis, Kategorie2 FROM Modelle ORDER BY ID")
                                    : s("SELECT * FROM %1 ORDER BY ID").arg(s(fall.tabelle));
        const QStringList original = zeilen(db->pfad, sql);
        const QStringList gerettet = zeilen(ziel, sql);
        if (modelle)
            EXPECT_EQ(gerettet, original);
        else
            EXPECT_LT(gerettet.size(), original.size());
        for (const QString &zeile : gerettet) {
            EXPECT_TRUE(original.contains(zeile))
                << "not a row of the file: " << zeile.left(120).toStdString();
        }
        if (QLatin1String(fall.tabelle) == QLatin1String("Historie")) {
            EXPECT_EQ(b.modelleTeilweise.size(), heil.eintraege - neu.eintraege);
        }
    }
}

namespace {

// The files in a folder, hidden ones too.
QStringList dateien(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The rows SQLite's own map of the sound file puts on the damaged pages, by table: those that
// need not come back.
std::map<QString, qint64> aufSeiten(const QString &heil, const std::vector<int> &seiten)
{
    std::map<QString, qint64> zeilen;
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(heil);
    for (const int seite : seiten) {
        gb::RowSet rs = db->SQLSelect(s("SELECT d.name, d.ncell FROM dbstat d JOIN sqlite_schema "
                                        "m ON m.name = d.name WHERE m.type = 'table' AND "
                                        "d.pagetype = 'leaf' AND d.pageno = ?"),
                                      {seite});
        for (; !rs.AfterLastRow(); rs.MoveNext())
            zeilen[rs.Value(0).toString()] += rs.Value(1).toLongLong();
        rs.Close();
    }
    db->Close();
    return zeilen;
}

// The kind of record a table holds as the rescue's report names it.
QString art(const QString &tabelle)
{
    static const std::pair<const char *, const char *> arten[] = {
        {"Dokumente", "documents"},          {"ErsatzTeile", "spare parts"},
        {"Funktionen", "decoder functions"}, {"Historie", "history entries"},
        {"Kategorien", "categories"},        {"Lebenslauf", "life-log entries"},
        {"Vorgabewerte", "preset values"},   {"Zugbildung", "train formation members"},
    };
    for (const auto &[name, text] : arten)
        if (tabelle == QLatin1String(name))
            return QCoreApplication::translate("Rettung", text);
    return QString();
}

// Whether damage to the pages seiten of a copy of the sound file heil left its list of tables
// and every page of its indexes as they were: the report can then name every row it lacks.
bool indexeHeil(const QString &heil, const std::vector<int> &seiten)
{
    if (std::find(seiten.begin(), seiten.end(), 1) != seiten.end())
        return false;
    qint64 n = 0;
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLiteLesend(heil);
    for (const int seite : seiten)
        n += db->SelectWert(s("SELECT count(*) FROM dbstat d JOIN sqlite_schema m ON m.name = "
                              "d.name WHERE m.type = 'index' AND d.pageno = ?"),
                            {seite})
                 .toLongLong();
    db->Close();
    return n == 0;
}

// Every row of the sound file heil that the rescued file ziel lacks is named in the report b: a
// model by its class, label and item number; a record of a model that is there, in that model's
// line with how many of its kind it lacks (a spare part also where the new file lacks its
// history entry, which it is shown with); a record of a model that is lacking, with that model.
::testing::AssertionResult allesGenannt(const QString &heil, const QString &ziel,
                                        const Rettung::Bericht &b)
{
    QStringList fehler;
    const auto menge = [](const QString &pfad, const QString &sql) {
        const QStringList z = zeilen(pfad, sql);
        return QSet<QString>(z.cbegin(), z.cend());
    };
    const QSet<QString> modelle = menge(ziel, s("SELECT ID FROM Modelle"));
    for (const QString &zeile :
         zeilen(heil, s("SELECT ID, Baureihe, Aufschrift, ArtikelNummer FROM Modelle"))) {
        const QStringList w = zeile.split(QLatin1Char('|'));
        const QString name = Rettung::ModellName(w.at(1), w.at(2), w.at(3), w.at(0));
        if (!modelle.contains(w.at(0)) && !b.modelleFehlend.contains(name))
            fehler << s("the model %1 is not named").arg(name);
    }
    // Each table's records by their model: ID, model, and for a spare part its entry.
    const std::pair<QString, QString> tabellen[] = {
        {s("Historie"), s("SELECT ID, ModellID, '' FROM Historie")},
        {s("ErsatzTeile"),
         s("SELECT e.ID, h.ModellID, e.HistorieID FROM ErsatzTeile e LEFT "
           "JOIN Historie h ON h.ID = e.HistorieID")},
        {s("Lebenslauf"), s("SELECT ID, ModellID, '' FROM Lebenslauf")},
        {s("Funktionen"), s("SELECT ID, ModellID, '' FROM Funktionen")},
        {s("Zugbildung"), s("SELECT ID, ModellID, '' FROM Zugbildung")},
        {s("Dokumente"), s("SELECT ID, ModellID, '' FROM Dokumente")},
    };
    const QSet<QString> eintraege = menge(ziel, s("SELECT ID FROM Historie"));
    for (const auto &[tabelle, sql] : tabellen) {
        const QSet<QString> da = menge(ziel, s("SELECT ID FROM %1").arg(tabelle));
        std::map<QString, int> jeModell;
        for (const QString &zeile : zeilen(heil, sql)) {
            const QStringList w = zeile.split(QLatin1Char('|'));
            if (!da.contains(w.at(0)) || (!w.at(2).isEmpty() && !eintraege.contains(w.at(2))))
                ++jeModell[w.at(1)];
        }
        for (const auto &[modell, n] : jeModell) {
            if (!modelle.contains(modell))
                continue; // named with its model
            const QString was
                = StringUtils::ErsetzeText(Rettung::ResAnzahl(), QString::number(n), art(tabelle));
            const QString zeile = Rettung::MangelZeile(b.mangelJeModell.value(modell));
            if (!(zeile + QLatin1Char(',')).contains(QLatin1Char(' ') + was + QLatin1Char(',')))
                fehler << s("%1 of the model %2 not named: \"%3\"").arg(was, modell, zeile);
        }
    }
    for (const QString &tabelle : {s("Kategorien"), s("Vorgabewerte")}) {
        const QSet<QString> da = menge(ziel, s("SELECT ID FROM %1").arg(tabelle));
        qint64 n = 0;
        for (const QString &id : menge(heil, s("SELECT ID FROM %1").arg(tabelle)))
            n += !da.contains(id);
        const QString was
            = StringUtils::ErsetzeText(Rettung::ResAnzahl(), QString::number(n), art(tabelle));
        if (n && !b.sonstFehlend.contains(was))
            fehler << s("%1 not named").arg(was);
    }
    if (fehler.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fehler.join(QLatin1Char('\n')).toStdString() << "\n"
                                         << Rettung::Fehlend(b).toStdString();
}

// The rescue runs with the temporary folder at ordner.
Rettung::Bericht rette(const QString &quelle, const QString &ziel, const QString &ordner)
{
    const bool hatte = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray alt = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(ordner));
    const Rettung::Bericht b = Rettung::Rette(quelle, ziel);
    if (hatte)
        qputenv("TMPDIR", alt);
    else
        qunsetenv("TMPDIR");
    return b;
}

} // namespace

// A collection with every kind of record, damaged where a table's rows cannot be reached
// through its b-tree though their own pages are intact (Beschaedigung::Faelle: the root page of
// each table that has more than one level and of an index overwritten, a leaf of one table
// written over a leaf of another, the file cut short, a leaf of models lost together with a
// leaf of the list's index, the list of tables on page 1 lost, the header's page size or count of
// pages or a leaf's count of cells written wrong). Every row whose own page is intact
// comes back into its own table, cell for cell and pictures byte for byte, the columns stored
// past a damaged page of its picture's chain aside; no row that was not in that table; the
// damaged file keeps every byte; the new file is sound; nothing is left beside it or in the
// temporary folder.
TEST(Rettung, EveryRowOnAnIntactPageComesBackIntoItsTableCellForCell)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad, 200, true);
    const QString heil = db->pfad;
    // Another collection made alike, with IDs of its own: its leaves fit this file's tables.
    auto andere = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(andere->pfad, 200, true);
    for (const Beschaedigung::Fall &fall : Beschaedigung::Faelle(true, andere->pfad)) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir dir;
        QTemporaryDir tmp;
        const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
        ASSERT_TRUE(QFile::copy(heil, kopie));
        const Beschaedigung::Schaden schaden = fall.schade(kopie);
        ASSERT_TRUE(schaden.ok()) << schaden.fehler.toStdString();
        const std::string vorher = Beschaedigung::Pruefsumme(kopie);
        // A damaged header or count of cells loses no page: then only the bytes tell the damage.
        ASSERT_NE(vorher, Beschaedigung::Pruefsumme(heil));

        // The pages whose rows are lost: those the damage hit, but for a page it copied
        // elsewhere, whose rows are still there, though not in their place.
        std::vector<int> seiten = schaden.seiten;
        std::erase(seiten, schaden.von);
        // The measure itself: the rows it lets go are those SQLite's map puts on those pages.
        const Rettungsmass::Erwartung soll = Rettungsmass::Erwarte(heil, seiten);
        ASSERT_TRUE(soll.fehler.isEmpty()) << soll.fehler.toStdString();
        const std::map<QString, qint64> verloren = aufSeiten(heil, seiten);
        for (const auto &[tabelle, t] : soll.tabellen) {
            const auto v = verloren.find(tabelle);
            EXPECT_EQ(t.zeilen - qint64(t.ganz.size()), v == verloren.cend() ? 0 : v->second)
                << tabelle.toStdString();
        }

        const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));
        const Rettung::Bericht b = rette(kopie, ziel, tmp.path());
        EXPECT_TRUE(b.ok) << b.fehler.toStdString() << " " << b.details.toStdString();
        EXPECT_EQ(Beschaedigung::Pruefsumme(kopie), vorher) << "written into the damaged file";
        EXPECT_EQ(dateien(dir.path()),
                  b.ok ? QStringList({s("gerettet.rsd"), s("kopie.rsd")})
                       : QStringList({s("kopie.rsd")}));
        EXPECT_EQ(dateien(tmp.path()), QStringList()) << "left in the temporary folder";
        if (!b.ok)
            continue;
        EXPECT_EQ(zeilen(ziel, s("PRAGMA integrity_check")), QStringList({s("ok")}));
        EXPECT_TRUE(Rettungsmass::AllesZurueck(heil, ziel, seiten, schaden.wieGelesen));
        // What it lacks is named, where the file's indexes can tell it.
        if (indexeHeil(heil, seiten)) {
            EXPECT_TRUE(allesGenannt(heil, ziel, b));
        }
        // A picture is named damaged where the damage wrote another's bytes into it, and only
        // there.
        EXPECT_EQ(b.bilderBeschaedigt.isEmpty(), !schaden.wieGelesen)
            << b.bilderBeschaedigt.join(QLatin1Char('|')).toStdString();

        // A table that came back whole is not named as lacking anything, as far as the file's
        // list of tables lets the report tell.
        const bool liste = std::find(seiten.begin(), seiten.end(), 1) == seiten.end();
        for (const Rettungsmass::Bewertung &t : Rettungsmass::Bewerte(
                 soll, Rettungsmass::Vergleiche(heil, ziel), schaden.wieGelesen)) {
            if (t.zurueck != t.heil || t.fremd != 0 || !liste)
                continue;
            SCOPED_TRACE(t.tabelle.toStdString());
            if (t.tabelle == s("Modelle")) {
                EXPECT_TRUE(b.modelleFehlend.isEmpty())
                    << b.modelleFehlend.join(QLatin1Char('|')).toStdString();
            }
            const QString was = art(t.tabelle);
            if (was.isEmpty())
                continue;
            for (const QString &zeile : b.sonstFehlend)
                EXPECT_FALSE(zeile.startsWith(was)) << zeile.toStdString();
            for (const QString &zeile : b.modelleTeilweise)
                EXPECT_FALSE(zeile.contains(s(": ") + was + s(": "))) << zeile.toStdString();
        }
    }
}

// A middle page of a model's picture overwritten by the page at the same place of another
// model's picture of the same length, its pointer to the next page kept: the chain is whole and
// the picture ends as its format does, so the library reads it, with the other's bytes in its
// middle, and only its decoder finds it corrupt. The rescue keeps it as it was read (what it
// still shows may be all there is of it), names it damaged by its model's class, label and item
// number, and names nothing else, neither as lacking nor the other model's picture. For the
// JPEG and for the PNG it is stored with; also where the models' root is lost as well, so that
// the library copies them from the image of the file with their tree made anew.
TEST(Rettung, APictureItsDecoderFindsCorruptIsKeptAsReadAndNamedDamaged)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    const Sammlung::Inhalt inhalt = Sammlung::Fuelle(db->pfad);
    ASSERT_EQ(inhalt.gleichLang.size(), 2);
    const int a = int(inhalt.ids.indexOf(inhalt.gleichLang.at(0)));
    const Sammlung::Zahlen heil = Sammlung::Zaehle(db->pfad);
    for (const bool wurzel : {false, true})
        for (const char *spalte : {"Bild1JPEG", "Bild1PNG"}) {
            SCOPED_TRACE(spalte);
            SCOPED_TRACE(wurzel ? "root lost" : "root read");
            QTemporaryDir dir;
            const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
            ASSERT_TRUE(QFile::copy(db->pfad, kopie));
            const Beschaedigung::Schaden schaden
                = Beschaedigung::Vertauscht(kopie, s("Modelle"), s(spalte));
            ASSERT_TRUE(schaden.ok()) << schaden.fehler.toStdString();
            const QString wert = s("SELECT %1 FROM Modelle WHERE ID = '%2'")
                                     .arg(s(spalte), inhalt.gleichLang.at(0));
            const QByteArray gelesen = bytes(kopie, wert);
            // What the damage did: other bytes in the middle, the length and the end as they were.
            const QByteArray sound = bytes(db->pfad, wert);
            ASSERT_NE(gelesen, sound);
            ASSERT_EQ(gelesen.size(), sound.size());
            ASSERT_EQ(gelesen.right(100), sound.right(100));
            ASSERT_EQ(gelesen.left(1000), sound.left(1000));
            if (wurzel) {
                ASSERT_TRUE(Beschaedigung::Innen(kopie, s("Modelle")).ok());
            }

            const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));
            const Rettung::Bericht b = Rettung::Rette(kopie, ziel);
            ASSERT_TRUE(b.ok) << b.fehler.toStdString() << " " << b.details.toStdString();
            EXPECT_EQ(bytes(ziel, wert), gelesen) << "not kept as it was read";
            EXPECT_EQ(b.bilder, heil.bilder);
            EXPECT_EQ(Sammlung::Zaehle(ziel).bilder, heil.bilder);
            const QString zeile
                = name(a) + s(": ") + Rettung::ResBildBeschaedigt().replace(s("^1"), s("1"));
            EXPECT_EQ(b.bilderBeschaedigt, QStringList {zeile});
            EXPECT_TRUE(b.modelleFehlend.isEmpty() && b.modelleTeilweise.isEmpty()
                        && b.sonstFehlend.isEmpty())
                << Rettung::Fehlend(b).toStdString();
            EXPECT_FALSE(b.AllesGelesen());
            EXPECT_EQ(Rettung::Fehlend(b), Rettung::ResBeschaedigteBilder() + s("\r") + zeile);
        }
}

// What the rescue cannot give back is named by what still tells it apart, class first: a model
// whose row and list entry are both lost by its class and item number from the index that holds
// them; a model whose decoder functions or history entries a misplaced page of another table
// took, with how many of them it lacks, from the index of its records.
TEST(Rettung, NamesEachModelAndRecordItCannotGiveBackByWhatStillTellsItApart)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad, 200, true);
    const QString heil = db->pfad;
    const QString funktionen = QCoreApplication::translate("Rettung", "decoder functions");
    const QString eintraege = QCoreApplication::translate("Rettung", "history entries");
    for (const Beschaedigung::Fall &fall : Beschaedigung::Faelle()) {
        const QLatin1String datei(fall.datei);
        if (datei != QLatin1String("modelle-und-liste")
            && datei != QLatin1String("zug-auf-funktionen")
            && datei != QLatin1String("leben-auf-historie"))
            continue;
        SCOPED_TRACE(fall.name);
        QTemporaryDir dir;
        const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
        ASSERT_TRUE(QFile::copy(heil, kopie));
        ASSERT_TRUE(fall.schade(kopie).ok());
        const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));
        const Rettung::Bericht b = Rettung::Rette(kopie, ziel);
        ASSERT_TRUE(b.ok) << b.fehler.toStdString();

        // Each model the new file lacks, by its class and item number.
        const QStringList alle = zeilen(heil, s("SELECT ID, Baureihe, ArtikelNummer FROM Modelle"));
        const QStringList da = zeilen(ziel, s("SELECT ID FROM Modelle"));
        QStringList fehlend;
        for (const QString &zeile : alle) {
            const QStringList w = zeile.split(QLatin1Char('|'));
            if (!da.contains(w.at(0)))
                fehlend << w.at(1) + s(", ")
                        + Rettung::ResArtikelNummer().replace(s("^1"), w.at(2));
        }
        EXPECT_EQ(b.modelleFehlend.size(), fehlend.size())
            << b.modelleFehlend.join(QLatin1Char('|')).toStdString();
        for (const QString &name : std::as_const(fehlend))
            EXPECT_TRUE(std::any_of(b.modelleFehlend.cbegin(), b.modelleFehlend.cend(),
                                    [&](const QString &f) {
                                        return f.startsWith(name.section(s(", "), 0, 0))
                                            && f.endsWith(name.section(s(", "), 1));
                                    }))
                << name.toStdString()
                << " not named: " << b.modelleFehlend.join(QLatin1Char('|')).toStdString();

        // Each model there that lacks records, with how many of each kind.
        for (const auto &[tabelle, art] :
             {std::pair {s("Funktionen"), funktionen}, std::pair {s("Historie"), eintraege}}) {
            const QString sql = s("SELECT ModellID, ID FROM %1").arg(tabelle);
            const QStringList vorher = zeilen(heil, sql);
            const QStringList nachher = zeilen(ziel, sql);
            std::map<QString, int> jeModell;
            for (const QString &z : vorher)
                if (!nachher.contains(z) && da.contains(z.section(QLatin1Char('|'), 0, 0)))
                    ++jeModell[z.section(QLatin1Char('|'), 0, 0)];
            for (const auto &[modell, n] : jeModell) {
                const QString zeile = Rettung::MangelZeile(b.mangelJeModell.value(modell));
                EXPECT_TRUE(zeile.startsWith(s("BR "))
                            && zeile.contains(StringUtils::ErsetzeText(Rettung::ResAnzahl(),
                                                                       QString::number(n), art)))
                    << modell.toStdString() << ": " << zeile.toStdString();
            }
            if (datei == QLatin1String("zug-auf-funktionen") && tabelle == s("Funktionen")) {
                EXPECT_FALSE(jeModell.empty()) << "the misplaced page took no decoder function";
            }
            if (datei == QLatin1String("leben-auf-historie") && tabelle == s("Historie")) {
                EXPECT_FALSE(jeModell.empty()) << "the misplaced page took no history entry";
            }
        }
    }
}

// The report reads the indexes of the program's schema by name: a name the schema does not
// have (an index renamed there) fails at once instead of reading as an index with nothing in it.
TEST(Rettung, AnIndexNameTheSchemaDoesNotHaveFailsLoudly)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    const std::unique_ptr<Rettung::Seiten::Datei> datei = Rettung::Seiten::Datei::Oeffne(db->pfad);
    ASSERT_TRUE(datei);
    const Rettung::Karte::Karte karte(*datei);
    const Rettung::detail::Leser leser(karte, {});
    const Rettung::detail::Tabellenstand *historie = leser.Tabelle(s("Historie"));
    ASSERT_NE(historie, nullptr);
    EXPECT_NE(historie->Index("HistorieMD"), nullptr);
    EXPECT_THROW(historie->Index("HistorieModell"), std::logic_error);
}

namespace {

// The bytes of a page of the file.
QByteArray seite(const QString &pfad, int nr)
{
    const int groesse = Beschaedigung::SeitenGroesse(pfad);
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(nr - 1) * groesse))
        return {};
    return f.read(groesse);
}

void schreibeSeite(const QString &pfad, int nr, const QByteArray &bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(nr - 1) * bytes.size()));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The row IDs on a leaf of a table.
std::vector<qint64> rowidsAuf(const QString &pfad, int nr)
{
    std::vector<qint64> out;
    const auto datei = Rettung::Seiten::Datei::Oeffne(pfad);
    if (const auto s = datei ? datei->Lies(quint32(nr)) : std::nullopt)
        for (const Rettung::Seiten::Zelle &z : s->zellen)
            out.push_back(z.schluessel);
    return out;
}

void sql(const QString &pfad, const QString &anweisung, bool sicherLoeschen = true)
{
    gb::DatenbankPtr db = gb::Datenbank::OeffneSQLite(pfad, false);
    if (!sicherLoeschen)
        db->SQLExecute(s("PRAGMA secure_delete = OFF"));
    db->SQLExecute(anweisung);
    db->Close();
}

// The models' table made anew, as an upgrade makes it: the old one renamed, the new one made
// without the columns spaeter (added at its end once the rows are in, which then lack them),
// the rows bedingung takes copied, the old table dropped (its pages wiped as they go free with
// wischen) and the indexes made again.
void baueModelleNeu(const QString &pfad, const QStringList &spaeter, const QString &bedingung,
                    bool wischen)
{
    const DBSchema::Tabelle &t = DBSchema::Tabelle_(s("Modelle"));
    gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(pfad, false);
    if (!wischen)
        d->SQLExecute(s("PRAGMA secure_delete = OFF"));
    gb::Transaktion tx(*d);
    QStringList frueher;
    for (const DBSchema::Spalte &sp : DBSchema::GespeicherteFolge(t, gb::DBTyp::SQLite))
        if (!spaeter.contains(sp.name))
            frueher << sp.name;
    for (const DBSchema::Index &i : t.indexe)
        d->SQLExecute(s("DROP INDEX ") + i.name);
    d->SQLExecute(s("ALTER TABLE Modelle RENAME TO ModelleAlt"));
    d->SQLExecute(DBSchema::CreateTable(t, gb::DBTyp::SQLite, spaeter));
    d->SQLExecute(s("INSERT INTO Modelle (%1) SELECT %1 FROM ModelleAlt WHERE %2")
                      .arg(frueher.join(QLatin1Char(',')), bedingung));
    d->SQLExecute(s("DROP TABLE ModelleAlt"));
    for (const QString &sp : spaeter)
        d->SQLExecute(s("ALTER TABLE Modelle ADD COLUMN %1 %2").arg(sp, t.FindeSpalte(sp)->typ));
    for (const DBSchema::Index &i : DBSchema::Indexe(t, gb::DBTyp::SQLite))
        d->SQLExecute(DBSchema::CreateIndex(t, i, gb::DBTyp::SQLite));
    ASSERT_TRUE(tx.Commit());
    d->Close();
}

} // namespace

// A write that never reached the disk leaves an older page in the file (a lost write): a leaf of
// models as it was before a model on it was deleted, or the models' index of class, maker and
// item number as it was before a model was deleted or their makers changed. The deleted model
// does not come back, every model does with its maker as it is, and the index that does not
// agree with the rows, or holds an entry of a row that is not there, is made anew, so the new
// file is sound.
TEST(Rettung, AnOlderPageOfALostWriteBringsBackNothingDeletedAndNoIndexThatDisagrees)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad, 200, true);
    const auto hersteller = [](const QString &, int) {
        return s("UPDATE Modelle SET Hersteller = Hersteller || ' neu' WHERE rowid % 5 = 0");
    };
    struct Fall
    {
        const char *name;
        const char *seite; // the table or index whose older page stays
        std::function<QString(const QString &, int)> aenderung; // the write that is lost
        bool blatt; // a leaf of models is lost too: their tree is made whole again
    } faelle[] = {
        {"a model deleted", "Modelle",
         [](const QString &pfad, int nr) {
             return s("DELETE FROM Modelle WHERE rowid = %1").arg(rowidsAuf(pfad, nr).at(1));
         },
         false},
        // Every row agrees with the index, which holds one entry more: the deleted model's.
        {"a model deleted, its entry in the index of class, maker and item number still there",
         "ModelleBHA",
         [](const QString &, int) { return s("DELETE FROM Modelle WHERE rowid = 7"); }, false},
        // Where the tree is made whole over the sound leaves, the index's entries are held
        // against the rows one by one: only their count tells one more past the last row.
        {"the last model deleted, its entry in that index still there, and a leaf of models lost",
         "ModelleBHA",
         [](const QString &, int) {
             return s("DELETE FROM Modelle WHERE rowid = (SELECT max(rowid) FROM Modelle)");
         },
         true},
        // The index's first column agrees: only its others tell.
        {"the makers changed", "ModelleBHA", hersteller, false},
        {"the makers changed, and a leaf of models lost", "ModelleBHA", hersteller, true},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir dir;
        const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
        ASSERT_TRUE(QFile::copy(db->pfad, kopie));
        const int nr = Beschaedigung::BlattSeite(kopie, s(fall.seite));
        ASSERT_GT(nr, 1);
        const QByteArray vorher = seite(kopie, nr);
        sql(kopie, fall.aenderung(kopie, nr));
        // What the file holds after the write, which the rescue is measured against.
        const QString heil = QDir(dir.path()).filePath(s("heil.rsd"));
        ASSERT_TRUE(QFile::copy(kopie, heil));
        ASSERT_NE(seite(kopie, nr), vorher) << "the write did not change the page";
        schreibeSeite(kopie, nr, vorher);
        ASSERT_NE(zeilen(kopie, s("PRAGMA integrity_check")), QStringList({s("ok")}));
        std::vector<int> beschaedigt {nr};
        if (fall.blatt) {
            const Beschaedigung::Schaden schaden = Beschaedigung::Blatt(kopie, s("Modelle"));
            ASSERT_TRUE(schaden.ok()) << schaden.fehler.toStdString();
            beschaedigt.insert(beschaedigt.end(), schaden.seiten.begin(), schaden.seiten.end());
        }

        const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));
        const Rettung::Bericht b = Rettung::Rette(kopie, ziel);
        ASSERT_TRUE(b.ok) << b.fehler.toStdString();
        EXPECT_EQ(zeilen(ziel, s("PRAGMA integrity_check")), QStringList({s("ok")}));
        EXPECT_TRUE(Rettungsmass::AllesZurueck(heil, ziel, beschaedigt));
        const QString klassen = s("SELECT ID, Hersteller FROM Modelle ORDER BY ID");
        if (QLatin1String(fall.seite) == QLatin1String("ModelleBHA")) {
            EXPECT_EQ(zeilen(ziel, klassen), zeilen(heil, klassen));
        }
    }
}

namespace {

// The damaged copy kopie rescued into a file beside it: every row of the sound file heil whose
// page is not among those the damage hit comes back, and the new file holds modelle models.
void rettetAlles(const QString &heil, const QString &kopie, const std::vector<int> &beschaedigt,
                 qint64 modelle)
{
    const QString ziel = QFileInfo(kopie).dir().filePath(s("gerettet.rsd"));
    const Rettung::Bericht b = Rettung::Rette(kopie, ziel);
    ASSERT_TRUE(b.ok) << b.fehler.toStdString();
    EXPECT_TRUE(Rettungsmass::AllesZurueck(heil, ziel, beschaedigt));
    EXPECT_EQ(zahl(ziel, s("SELECT count(*) FROM Modelle")), modelle);
}

} // namespace

// Models deleted stay deleted: their rows may still stand on pages that the file keeps free
// (where pages are not wiped when freed), as the table's earlier pages do after a rebuild of the
// table (as an upgrade rebuilds it) that left out the models deleted meanwhile. When the models'
// tree and every one of their indexes is damaged, only the file's list of free pages tells such
// a page from a lost leaf.
TEST(Rettung, ModelsDeletedStayDeletedThoughTheFreedPagesStillHoldThem)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad, 200, true);
    QTemporaryDir dir;
    const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
    ASSERT_TRUE(QFile::copy(db->pfad, kopie));
    baueModelleNeu(kopie, {}, s("rowid % 4 <> 0"), false);
    // The old table's leaves are free pages now, each with its rows as they were.
    const auto datei = Rettung::Seiten::Datei::Oeffne(kopie);
    ASSERT_TRUE(datei);
    int mitZeilen = 0;
    for (const quint32 frei : datei->FreieSeiten())
        if (const auto seite = datei->Lies(frei);
            seite && seite->art == Rettung::Seiten::Art::TabelleBlatt && !seite->zellen.empty())
            ++mitZeilen;
    ASSERT_GT(mitZeilen, 0);
    const QString heil = QDir(dir.path()).filePath(s("heil.rsd"));
    ASSERT_TRUE(QFile::copy(kopie, heil));
    std::vector<int> wurzeln {Beschaedigung::Wurzel(kopie, s("Modelle"))};
    for (const QString &index : zeilen(kopie,
                                       s("SELECT name FROM sqlite_schema WHERE type = "
                                         "'index' AND tbl_name = 'Modelle'")))
        wurzeln.push_back(Beschaedigung::Wurzel(kopie, index));
    ASSERT_TRUE(Beschaedigung::Seiten(kopie, wurzeln).ok());

    rettetAlles(heil, kopie, wurzeln, 150);
}

// Two rows of one key, as a page of random bytes can make one. Where the key's index still
// holds the row whose key was written over by another's, the index decides: that model comes back
// under its own key, from its entries. Where no index of the table can tell (their roots lost
// too), the new file holds one of the two, and its key's index each key once. Where the entries
// of that row were written over with its key as well, every index agrees with the rows and holds
// the key twice: the new file holds one of the two, as where the library refuses a key's second
// row, also where a leaf lost too leaves the table to be copied from an image of the file.
TEST(Rettung, OfTwoRowsOfOneKeyTheNewFileKeepsOne)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad, 200, true);
    const struct
    {
        const char *was;
        bool indexeVerloren;
        bool eintraegeAuch; // the row's entries written over with the key too
        bool blattVerloren; // and the models' last leaf overwritten
        qint64 modelle;
    } faelle[] = {
        {"its indexes read", false, false, false, 200},
        {"its indexes lost", true, false, false, 199},
        {"its entries written over too", false, true, false, 199},
        {"its entries written over too, and a leaf lost", false, true, true, 199},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        QTemporaryDir dir;
        const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
        ASSERT_TRUE(QFile::copy(db->pfad, kopie));
        QString von;
        QString auf;
        if (f.eintraegeAuch) {
            // Two keys next to each other in the key's order, the second of the higher row ID:
            // written as the first, every index stays in its order and holds the first twice.
            const QStringList ids = zeilen(kopie, s("SELECT ID, rowid FROM Modelle ORDER BY ID"));
            for (qsizetype k = 1; k < ids.size() && von.isEmpty(); ++k) {
                const QStringList a = ids.at(k - 1).split(QLatin1Char('|'));
                const QStringList b = ids.at(k).split(QLatin1Char('|'));
                if (a.at(0).size() == b.at(0).size()
                    && a.at(1).toLongLong() < b.at(1).toLongLong()) {
                    von = a.at(0);
                    auf = b.at(0);
                }
            }
            ASSERT_FALSE(von.isEmpty());
            int indexe = 0;
            ASSERT_TRUE(
                Beschaedigung::ErsterWert(kopie, s("Modelle"), auf.toUtf8(), von.toUtf8()).ok());
            for (const QString &index : zeilen(kopie,
                                               s("SELECT name FROM sqlite_schema WHERE type = "
                                                 "'index' AND tbl_name = 'Modelle'")))
                indexe += Beschaedigung::ErsterWert(kopie, index, auf.toUtf8(), von.toUtf8()).ok();
            // The key's own, its copy and the list's.
            EXPECT_EQ(indexe, 3);
            EXPECT_EQ(zeilen(kopie, s("PRAGMA integrity_check")),
                      QStringList({s("non-unique entry in index sqlite_autoindex_Modelle_1")}));
        } else {
            // The key of a model on one leaf written over the key of a model on another, in
            // place.
            const auto erste = rowidsAuf(kopie,
                                         Beschaedigung::BlattSeite(kopie, s("Modelle"), s("leaf"),
                                                                   Beschaedigung::Welche::Erste));
            const int nr = Beschaedigung::BlattSeite(kopie, s("Modelle"));
            const auto zweite = rowidsAuf(kopie, nr);
            ASSERT_FALSE(erste.empty());
            ASSERT_FALSE(zweite.empty());
            von = zeilen(kopie, s("SELECT ID FROM Modelle WHERE rowid = %1").arg(erste.front()))
                      .value(0);
            auf = zeilen(kopie, s("SELECT ID FROM Modelle WHERE rowid = %1").arg(zweite.front()))
                      .value(0);
            ASSERT_EQ(von.size(), auf.size());
            std::vector<int> wurzeln;
            if (f.indexeVerloren)
                for (const QString &index : zeilen(kopie,
                                                   s("SELECT name FROM sqlite_schema WHERE type = "
                                                     "'index' AND tbl_name = 'Modelle'")))
                    wurzeln.push_back(Beschaedigung::Wurzel(kopie, index));
            QByteArray bytes = seite(kopie, nr);
            const qsizetype wo = bytes.indexOf(auf.toUtf8());
            ASSERT_GE(wo, 0);
            bytes.replace(wo, von.size(), von.toUtf8());
            schreibeSeite(kopie, nr, bytes);
            if (!wurzeln.empty()) {
                ASSERT_TRUE(Beschaedigung::Seiten(kopie, wurzeln).ok());
            }
        }
        ASSERT_EQ(zahl(kopie,
                       s("SELECT count(*) FROM (SELECT ID FROM Modelle NOT INDEXED GROUP BY "
                         "ID HAVING count(*) > 1)")),
                  1);
        // The two models of that key, by what the report names them.
        QStringList beide;
        for (const QString &zeile :
             zeilen(kopie,
                    s("SELECT Baureihe, ArtikelNummer FROM Modelle NOT INDEXED WHERE ID = "
                      "'%1'")
                        .arg(von))) {
            const QStringList w = zeile.split(QLatin1Char('|'));
            beide << Rettung::ModellName(w.at(0), {}, w.at(1), {});
        }
        ASSERT_EQ(beide.size(), 2);
        if (f.blattVerloren) {
            const int letzte = Beschaedigung::BlattSeite(kopie, s("Modelle"), s("leaf"),
                                                         Beschaedigung::Welche::Letzte);
            for (const qint64 r : rowidsAuf(kopie, letzte))
                ASSERT_TRUE(
                    zeilen(kopie, s("SELECT ID FROM Modelle NOT INDEXED WHERE rowid = %1").arg(r))
                        .value(0)
                    != von);
            ASSERT_TRUE(Beschaedigung::Seiten(kopie, {letzte}).ok());
        }

        const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));
        const Rettung::Bericht b = Rettung::Rette(kopie, ziel);
        ASSERT_TRUE(b.ok) << b.fehler.toStdString();
        EXPECT_EQ(zeilen(ziel, s("PRAGMA integrity_check")), QStringList({s("ok")}));
        EXPECT_EQ(
            zahl(ziel, s("SELECT count(*) FROM Modelle NOT INDEXED WHERE ID = '%1'").arg(von)), 1);
        EXPECT_EQ(
            zahl(ziel, s("SELECT count(*) FROM Modelle NOT INDEXED WHERE ID = '%1'").arg(auf)),
            f.indexeVerloren || f.eintraegeAuch ? 0 : 1);
        EXPECT_EQ(zahl(ziel, s("SELECT count(*) FROM Modelle")), f.modelle);
        EXPECT_EQ(b.modelle, f.modelle);
        if (f.eintraegeAuch) {
            // The one of the two that the new file lacks is named.
            const QStringList da = zeilen(
                ziel, s("SELECT Baureihe, ArtikelNummer FROM Modelle WHERE ID = '%1'").arg(von));
            ASSERT_EQ(da.size(), 1);
            const QStringList w = da.front().split(QLatin1Char('|'));
            beide.removeAll(Rettung::ModellName(w.at(0), {}, w.at(1), {}));
            EXPECT_EQ(b.modelleFehlend, beide);
        }
    }
}

// A file of the smallest pages and one of the largest: where a table's tree is made whole
// again over its leaves and an index made anew, on many levels of small pages (every large value
// and most index entries on pages of their own, the list of tables on several pages below the
// first) or on few large ones, every row of an intact page comes back and the new file is sound.
TEST(Rettung, AFileOfTheSmallestOrLargestPagesComesBackAsWell)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad, 200, true);
    using Beschaedigung::Schaden;
    const std::pair<const char *, std::function<Schaden(const QString &)>> schaeden[] = {
        {"a leaf of models and one of the list's index",
         [](const QString &pfad) {
             Schaden s = Beschaedigung::Blatt(pfad, QStringLiteral("Modelle"));
             s += Beschaedigung::Blatt(pfad, QStringLiteral("ModelleListe"));
             return s;
         }},
        {"the models' root page",
         [](const QString &pfad) { return Beschaedigung::Innen(pfad, QStringLiteral("Modelle")); }},
    };
    for (const int groesse : {512, 65536}) {
        QTemporaryDir dir;
        const QString heil = QDir(dir.path()).filePath(s("heil.rsd"));
        ASSERT_TRUE(QFile::copy(db->pfad, heil));
        {
            gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(heil, false);
            d->SQLExecute(s("PRAGMA page_size = %1").arg(groesse));
            d->SQLExecute(s("VACUUM"));
            d->Close();
        }
        ASSERT_EQ(Beschaedigung::SeitenGroesse(heil), groesse);
        for (const auto &[name, schade] : schaeden) {
            SCOPED_TRACE(std::to_string(groesse) + " " + name);
            const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
            QFile::remove(kopie);
            ASSERT_TRUE(QFile::copy(heil, kopie));
            const Schaden schaden = schade(kopie);
            ASSERT_TRUE(schaden.ok()) << schaden.fehler.toStdString();
            const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));
            Rettung::Entferne(ziel);
            const Rettung::Bericht b = Rettung::Rette(kopie, ziel);
            ASSERT_TRUE(b.ok) << b.fehler.toStdString() << " " << b.details.toStdString();
            EXPECT_EQ(zeilen(ziel, s("PRAGMA integrity_check")), QStringList({s("ok")}));
            EXPECT_TRUE(Rettungsmass::AllesZurueck(heil, ziel, schaden.seiten));
        }
    }
}

// A file upgraded from an older schema stores the rows of its models written before the upgrade
// without the columns the upgrade added at the table's end: such a row reads with those columns
// null, and comes back so with the rest of the table when a page of it is lost.
TEST(Rettung, AModelStoredBeforeAnUpgradeAddedItsLastColumnsComesBackWithThemEmpty)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad, 200, true);
    QTemporaryDir dir;
    const QString heil = QDir(dir.path()).filePath(s("heil.rsd"));
    ASSERT_TRUE(QFile::copy(db->pfad, heil));
    // The table as the older schema had it, its rows stored so, and the columns added since.
    baueModelleNeu(heil, DBAktualisieren::Intern::SpaltenAbSchema19(), s("1"), true);
    sql(heil, s("VACUUM"));
    ASSERT_EQ(zahl(heil, s("SELECT count(*) FROM Modelle WHERE Aufschrift IS NULL")), 200);
    const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
    ASSERT_TRUE(QFile::copy(heil, kopie));
    const Beschaedigung::Schaden schaden = Beschaedigung::Blatt(kopie, s("Modelle"));
    ASSERT_TRUE(schaden.ok()) << schaden.fehler.toStdString();

    rettetAlles(heil, kopie, schaden.seiten, 200);
}

// The rescue reads the file's pages, then has the library copy the tables that read whole from
// the file as it is. Where the library meets damage there that the reading did not meet (here
// the file's bytes read otherwise the second time, as from a failing disk: its header's count of
// pages, which the library holds it to, written far too small in between), the library bars
// every write of its transaction after it: the rescue makes the new file again, row by row from
// the pages it read, and gives back every row of the intact pages. A rescue that fails tells its
// cause: a new file that another program holds while it is written is not a full disk, and is
// told as the library's failure, its own words in the details; a full disk is told as one.
TEST(Rettung, DamageOnlyTheLibraryMeetsLosesNoRowAndAFailureTellsItsCause)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad, 200, true);
    const QString heil = db->pfad;
    QTemporaryDir dir;
    const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
    ASSERT_TRUE(QFile::copy(heil, kopie));
    // The models are copied by the library, the history written row by row.
    const Beschaedigung::Schaden schaden = Beschaedigung::Blatt(kopie, s("Historie"));
    ASSERT_TRUE(schaden.ok()) << schaden.fehler.toStdString();
    const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));
    {
        Rettung::Stand stand;
        bool geaendert = false;
        stand.schritt = [&](int p) {
            if (p < 400 || geaendert)
                return;
            geaendert = true;
            const Beschaedigung::Schaden kopf
                = Beschaedigung::Kopfseiten(kopie, quint32(Beschaedigung::Seitenzahl(kopie) / 2));
            EXPECT_TRUE(kopf.ok()) << kopf.fehler.toStdString();
        };
        const Rettung::Bericht b = Rettung::Rette(kopie, ziel, &stand);
        ASSERT_TRUE(geaendert);
        ASSERT_TRUE(b.ok) << b.fehler.toStdString() << " " << b.details.toStdString();
        EXPECT_EQ(zeilen(ziel, s("PRAGMA integrity_check")), QStringList({s("ok")}));
        EXPECT_TRUE(Rettungsmass::AllesZurueck(heil, ziel, schaden.seiten));
        EXPECT_EQ(dateien(dir.path()), QStringList({s("gerettet.rsd"), s("kopie.rsd")}));
        ASSERT_TRUE(QFile::remove(ziel));
    }
    {
        // Another program reads the new file as it is written: it cannot take its place.
        Rettung::Stand stand;
        gb::DatenbankPtr leser;
        stand.schritt = [&](int p) {
            if (p <= 400 || leser || !QFileInfo::exists(ziel))
                return;
            leser = gb::Datenbank::OeffneSQLiteLesend(ziel);
            EXPECT_TRUE(leser->TryExecute(s("BEGIN")));
            leser->SelectWert(s("SELECT count(*) FROM sqlite_master"));
        };
        const Rettung::Bericht b = Rettung::Rette(kopie, ziel, &stand);
        ASSERT_TRUE(leser);
        leser->Close();
        EXPECT_FALSE(b.ok);
        EXPECT_EQ(b.fehler.toStdString(), Rettung::ResBibliothekFehler().toStdString());
        EXPECT_NE(b.fehler.toStdString(), Rettung::ResNichtGeschrieben().toStdString());
        EXPECT_TRUE(b.details.contains(s("locked"))) << b.details.toStdString();
        EXPECT_EQ(dateien(dir.path()), QStringList({s("kopie.rsd")}));
    }
    if (Stoerungen::IstRoot()) {
        // A disk far too small for the new file.
        Stoerungen::KleinePlatte platte(512 * 1024);
        ASSERT_TRUE(platte.Bereit());
        const Rettung::Bericht b = Rettung::Rette(kopie, platte.Pfad(s("gerettet.rsd")));
        EXPECT_FALSE(b.ok);
        EXPECT_EQ(b.fehler.toStdString(), Rettung::ResNichtGeschrieben().toStdString())
            << b.details.toStdString();
        EXPECT_EQ(dateien(platte.Pfad()), QStringList());
    }
}

// How far the rescue is rises from 0 to its end, through the reading and the writing, also while
// the library copies a table as it is; asked to stop at any point of the way, it stops, makes no
// file and leaves the damaged one as it was.
TEST(Rettung, ItsBarRunsToTheEndAndAStopAnywhereMakesNothing)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad, 200, true);
    QTemporaryDir dir;
    const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
    ASSERT_TRUE(QFile::copy(db->pfad, kopie));
    // A page of history entries: the models' table is copied as it is, the history written
    // row by row.
    ASSERT_TRUE(Beschaedigung::Blatt(kopie, s("Historie")).ok());
    const std::string vorher = Beschaedigung::Pruefsumme(kopie);
    const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));

    std::vector<int> stand;
    Rettung::Stand s1;
    s1.schritt = [&](int p) { stand.push_back(p); };
    ASSERT_TRUE(Rettung::Rette(kopie, ziel, &s1).ok);
    ASSERT_FALSE(stand.empty());
    EXPECT_TRUE(std::is_sorted(stand.begin(), stand.end()));
    EXPECT_EQ(stand.back(), 1000);
    const std::set<int> werte(stand.begin(), stand.end());
    EXPECT_GE(werte.size(), 8u) << "the bar stood still";
    ASSERT_TRUE(QFile::remove(ziel));

    for (const int bei : {1, 300, 420, 700, 949}) {
        SCOPED_TRACE(bei);
        Rettung::Stand s2;
        s2.schritt = [&](int p) {
            if (p >= bei)
                s2.Halt();
        };
        const Rettung::Bericht b = Rettung::Rette(kopie, ziel, &s2);
        EXPECT_TRUE(b.angehalten);
        EXPECT_FALSE(b.ok);
        EXPECT_EQ(dateien(dir.path()), QStringList({s("kopie.rsd")}));
        EXPECT_EQ(Beschaedigung::Pruefsumme(kopie), vorher);
    }
}

// Called on a damaged file with a journal or another program's write-ahead log beside it, the
// rescue reads the file as the library reads it: the interrupted write rolled back, the log's
// changes in. The file and its journal or log keep every byte, and nothing stays in the
// temporary folder.
TEST(Rettung, ReadsAFileWithItsJournalOrLogBesideAsTheLibraryReadsIt)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad);
    Beschaedigung::Ueberschreibe(db->pfad, s("Historie"));
    for (const Nebendatei::Art art : {Nebendatei::Art::Journal, Nebendatei::Art::Protokoll}) {
        SCOPED_TRACE(Nebendatei::Name(art).toStdString());
        QTemporaryDir dir;
        QTemporaryDir tmp;
        const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
        Nebendatei::Mache(db->pfad, kopie, art);
        const QString neben = kopie + Nebendatei::Name(art);
        const std::string vorher = Beschaedigung::Pruefsumme(kopie);
        const std::string nebenVorher = Beschaedigung::Pruefsumme(neben);
        const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));
        const Rettung::Bericht b = rette(kopie, ziel, tmp.path());
        ASSERT_TRUE(b.ok) << b.fehler.toStdString() << " " << b.details.toStdString();
        EXPECT_EQ(Beschaedigung::Pruefsumme(kopie), vorher) << "written into the damaged file";
        EXPECT_EQ(Beschaedigung::Pruefsumme(neben), nebenVorher);
        EXPECT_EQ(zahl(ziel, s("SELECT count(*) FROM Modelle")), 200);
        EXPECT_EQ(
            zahl(
                ziel,
                s("SELECT count(*) FROM Modelle WHERE Textfeld = '%1'").arg(Nebendatei::Text(art))),
            art == Nebendatei::Art::Journal ? 0 : 100);
        EXPECT_EQ(dateien(dir.path()),
                  QStringList({s("gerettet.rsd"), s("kopie.rsd"), QFileInfo(neben).fileName()}));
        EXPECT_EQ(dateien(tmp.path()), QStringList()) << "left in the temporary folder";
    }
}

// A cell whose length promises more pages than the file holds, its pointer to its first overflow
// page leading into the pages of a model's picture stored after it (the bytes of both damaged, as
// a disk's garbage may leave them): it takes none of those pages, and the picture comes back byte
// for byte.
TEST(Rettung, ALengthThatPromisesMorePagesThanTheFileHoldsTakesNoPageOfAnotherValue)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    QStringList ids;
    {
        gb::DatenbankPtr d = gb::Datenbank::OeffneSQLite(db->pfad, false);
        ModellFabrik f(*d);
        ids = f.VieleModelle(2);
        // The first picture long enough for its cell's length to take four bytes, as a far
        // longer one's does.
        const QSize groesse[] = {QSize(4000, 3000), QSize(1024, 768)};
        for (int i = 0; i < 2; ++i)
            d->SQLExecute(s("UPDATE Modelle SET Bild1JPEG = ? WHERE ID = ?"),
                          {f.Bild(Foto::KameraJpeg(groesse[i], i)), ids.at(i)});
        d->Close();
    }
    QTemporaryDir dir;
    const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
    ASSERT_TRUE(QFile::copy(db->pfad, kopie));
    QByteArray inhalt = Dateien::lies(kopie);
    qsizetype laengeBei = 0;
    qsizetype zeigerBei = 0;
    quint32 zeiger = 0;
    qint64 laenge = 0;
    {
        const Rettung::Seiten::Datei datei(inhalt);
        ASSERT_TRUE(datei.Gueltig());
        // The models' cells, on one leaf or two, in the order of their row IDs.
        std::vector<Rettung::Seiten::Zelle> zellen;
        int vorher = 0;
        for (const auto welche : {Beschaedigung::Welche::Erste, Beschaedigung::Welche::Zweite}) {
            const int nr = Beschaedigung::BlattSeite(kopie, s("Modelle"), s("leaf"), welche);
            const auto seite = nr == vorher ? std::nullopt : datei.Lies(quint32(nr));
            if (seite)
                zellen.insert(zellen.end(), seite->zellen.begin(), seite->zellen.end());
            vorher = nr;
        }
        ASSERT_EQ(zellen.size(), 2u);
        const Rettung::Seiten::Zelle &a = zellen[0];
        const Rettung::Seiten::Zelle &b = zellen[1];
        ASSERT_TRUE(a.ueberlauf && b.ueberlauf);
        // The cell's length in four bytes, its row ID in one, then the part on the page.
        ASSERT_LT(a.schluessel, 128);
        const qsizetype lokal = a.lokal.data() - inhalt.constData();
        laengeBei = lokal - 5;
        qint64 gelesen = 0;
        for (int i = 0; i < 4; ++i)
            gelesen = (gelesen << 7) | (uchar(inhalt.at(laengeBei + i)) & 0x7f);
        ASSERT_EQ(gelesen, a.laenge);
        laenge = a.laenge + qint64(datei.Anzahl()) * (datei.Nutzbar() - 4);
        ASSERT_LT(laenge, qint64(1) << 28);
        zeigerBei = lokal + a.lokal.size();
        zeiger = b.ueberlauf;
    }
    for (int i = 0; i < 4; ++i) {
        inhalt[laengeBei + i] = char(((laenge >> (7 * (3 - i))) & 0x7f) | (i < 3 ? 0x80 : 0));
        inhalt[zeigerBei + i] = char((zeiger >> (8 * (3 - i))) & 0xff);
    }
    Dateien::schreibe(kopie, inhalt);

    const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));
    const Rettung::Bericht b = Rettung::Rette(kopie, ziel);
    ASSERT_TRUE(b.ok) << b.fehler.toStdString() << " " << b.details.toStdString();
    const QString bild = s("SELECT Bild1JPEG FROM Modelle WHERE ID = '%1'").arg(ids.at(1));
    const QByteArray heil = bytes(db->pfad, bild);
    ASSERT_FALSE(heil.isEmpty());
    EXPECT_TRUE(bytes(ziel, bild) == heil) << "the picture stored after it is not whole";
}

// Where the list of tables is lost, a page that the rows of two tables fit alike is given by the
// kinds of their values only where they tell one table clearly: preset values without their
// value (two texts, two dates, nulls) read as life-log entries as well as they read as preset
// values. Their page goes to neither table, no life-log entry comes back that was not one, and
// every other row on an intact page comes back.
TEST(Rettung, APageWhoseKindsOfValuesFitTwoTablesAlikeGoesIntoNeither)
{
    WechselUmgebung u;
    auto db = ProgrammDatenbank(gb::DBTyp::SQLite);
    Sammlung::Fuelle(db->pfad, 200, true);
    sql(db->pfad, s("UPDATE Vorgabewerte SET Wert = NULL"));
    QTemporaryDir dir;
    const QString kopie = QDir(dir.path()).filePath(s("kopie.rsd"));
    ASSERT_TRUE(QFile::copy(db->pfad, kopie));
    const int vorgaben = Beschaedigung::BlattSeite(kopie, s("Vorgabewerte"));
    ASSERT_GT(vorgaben, 1);
    const Beschaedigung::Schaden schaden = Beschaedigung::Schema(kopie);
    ASSERT_TRUE(schaden.ok()) << schaden.fehler.toStdString();

    const QString ziel = QDir(dir.path()).filePath(s("gerettet.rsd"));
    const Rettung::Bericht b = Rettung::Rette(kopie, ziel);
    ASSERT_TRUE(b.ok) << b.fehler.toStdString() << " " << b.details.toStdString();
    const QString leben = s("SELECT count(*) FROM Lebenslauf");
    EXPECT_EQ(zahl(ziel, leben), zahl(db->pfad, leben));
    std::vector<int> seiten = schaden.seiten;
    seiten.push_back(vorgaben);
    EXPECT_TRUE(Rettungsmass::AllesZurueck(db->pfad, ziel, seiten));
}
