#pragma once

#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/mainlist/ModelleAktionen.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"
#include "framework/Debug.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

inline QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// Readable failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// The main list as a plain list of IDs with a selection, the way the window's list reports it.
class TestListe : public ModelleAktionen::Liste
{
public:
    QStringList ids;
    QVector<bool> auswahl;
    int aktuell = -1;

    void Setze(const QStringList &neu)
    {
        ids = neu;
        auswahl = QVector<bool>(neu.size(), false);
        aktuell = -1;
    }
    void Waehle(std::initializer_list<int> zeilen)
    {
        for (int z : zeilen) {
            auswahl[z] = true;
            aktuell = z;
        }
    }
    int ZeilenAnzahl() const override { return int(ids.size()); }
    int AusgewaehltAnzahl() const override { return int(auswahl.count(true)); }
    int AktuelleZeile() const override { return aktuell; }
    bool IstAusgewaehlt(int zeile) const override { return auswahl.at(zeile); }
    void Abwaehlen(int zeile) override { auswahl[zeile] = false; }
    QString ID(int zeile) const override { return ids.at(zeile); }
};

// A fresh database of the parameter's kind with the program's tables and settings store, open
// as the program's database, a fixed clock, the ID counter seeded as at start-up, the debug
// trace on, and a model factory.
class ModelleAktionenTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        uhr = std::make_unique<TestUmgebung::FesteUhr>(jetzt);
        frisch = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        ASSERT_TRUE(DBSchema::Erstelle(frisch->db.get(), GetParam()));
        Hilfsroutinen::ErzeugeIDSequenz(*frisch->db);
        frisch->AlsGlobale();
        vorEin = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = vorEin.get();
        Hilfsroutinen::LadeUniqueID(GlobaleDaten::DB(), true);
        fabrik = std::make_unique<ModellFabrik>(*frisch->db);
        ASSERT_TRUE(ordner.isValid());
        Debug::SetzeAusgabe(true, ordner.filePath(s("log.txt")));
    }
    void TearDown() override
    {
        Debug::SetzeAusgabe(false, QString());
        GlobaleDaten::VorEin = nullptr;
        vorEin.reset();
        fabrik.reset();
        frisch.reset();
        uhr.reset();
    }

    gb::Datenbank &db() { return *frisch->db; }
    bool pg() const { return GetParam() == gb::DBTyp::PostgreSQL; }

    // A trigger refuses to store a model of this class (a text of the test's own): it stands
    // for any refusal of the database in the middle of a run.
    void VerweigereBaureihe(const QString &baureihe)
    {
        if (pg()) {
            db().SQLExecute(s("create function nein() returns trigger as $$ begin if "
                              "new.Baureihe = '%1' then raise exception 'nein'; end if; return "
                              "new; end $$ language plpgsql")
                                .arg(baureihe));
            db().SQLExecute(s("create trigger nein before insert on Modelle for each row "
                              "execute function nein()"));
        } else {
            db().SQLExecute(s("create trigger nein before insert on Modelle when new.Baureihe = "
                              "'%1' begin select raise(abort, 'nein'); end")
                                .arg(baureihe));
        }
    }

    int Anzahl(const QString &tabelle, const QString &bedingung = QString(),
               const QVariantList &werte = {})
    {
        QString sql = s("select count(*) from ") + tabelle;
        if (!bedingung.isEmpty())
            sql += s(" where ") + bedingung;
        return db().SelectWert(sql, werte).toInt();
    }
    // Rows of every table that the record actions touch, and the large objects.
    QMap<QString, int> Bestand()
    {
        QMap<QString, int> out;
        const QStringList da = db().Tabellen();
        for (const char *t : {"Modelle", "Historie", "ErsatzTeile", "Lebenslauf", "Zugbildung",
                              "Dokumente", "Funktionen", "Geloescht"}) {
            if (da.contains(s(t).toLower()))
                out.insert(s(t), Anzahl(s(t)));
        }
        if (pg())
            out.insert(s("large objects"), GrosseObjekte());
        return out;
    }
    int GrosseObjekte() { return Anzahl(s("pg_largeobject_metadata")); }
    // Every row of every table, so that a pass that should write nothing is seen to.
    QMap<QString, QStringList> Inhalt()
    {
        QMap<QString, QStringList> out;
        for (const QString &tabelle : db().Tabellen()) {
            if (tabelle.startsWith(s("sqlite_")))
                continue;
            QStringList zeilen;
            gb::RowSet rs = db().SQLSelect(s("select * from ") + tabelle);
            for (; !rs.AfterLastRow(); rs.MoveNext()) {
                QStringList z;
                for (int i = 0; i < rs.ColumnCount(); ++i)
                    z << rs.Value(i).toString();
                zeilen << z.join(QChar(0x1F));
            }
            zeilen.sort();
            out.insert(tabelle.toLower(), zeilen);
        }
        return out;
    }

    // The trace lines of the record actions written so far, without their time stamps (the
    // settings store's own lines about saving the ID counter left out).
    QStringList Spur()
    {
        QStringList out;
        QFile f(ordner.filePath(s("log.txt")));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return out;
        for (const QString &zeile : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            const qsizetype i = zeile.indexOf(s(" - "));
            if (i < 0)
                continue;
            const QString text = zeile.mid(i + 3);
            if (!text.contains(s("SpeichereFeld(")))
                out << text;
        }
        return out;
    }
    void SpurLeeren() { QFile::remove(ordner.filePath(s("log.txt"))); }

    // An encoded picture of one colour.
    static QByteArray BildDaten(QColor farbe, const char *format = "PNG")
    {
        QImage bild(8, 6, QImage::Format_RGB32);
        bild.fill(farbe);
        QByteArray daten;
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, format);
        return daten;
    }
    // What a picture column holds: the bytes on SQLite, the large object's content on
    // PostgreSQL (empty for NULL or an object that is gone).
    QByteArray Gespeichert(const QString &tabelle, const QString &id, const QString &spalte)
    {
        return Gespeichert(db(), tabelle, id, spalte);
    }
    // The same in another database of the parameter's kind.
    QByteArray Gespeichert(gb::Datenbank &in, const QString &tabelle, const QString &id,
                           const QString &spalte)
    {
        const QVariant roh
            = in.SelectWert(s("select %1 from %2 where ID = ?").arg(spalte, tabelle), {id});
        if (!pg())
            return roh.toByteArray();
        if (roh.isNull())
            return QByteArray();
        return in
            .SelectWert(s("select lo_get(m.oid) from pg_largeobject_metadata m where m.oid = ?"),
                        {roh.toLongLong()})
            .toByteArray();
    }
    QVariant Roh(const QString &tabelle, const QString &id, const QString &spalte)
    {
        return db().SelectWert(s("select %1 from %2 where ID = ?").arg(spalte, tabelle), {id});
    }

    // Makes the database refuse a statement on a table: a trigger that raises, for every row
    // or only for the row whose ID is given.
    void Verweigere(const char *wann, const QString &tabelle, const QString &nurID = QString())
    {
        const QString zeile = s(wann) == s("DELETE") ? s("OLD") : s("NEW");
        const QString bedingung
            = nurID.isEmpty() ? QString() : s(" WHEN (%1.ID = '%2')").arg(zeile, nurID);
        if (pg()) {
            db().SQLExecute(s("CREATE OR REPLACE FUNCTION nein() RETURNS trigger LANGUAGE plpgsql "
                              "AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$"));
            db().SQLExecute(s("CREATE TRIGGER nein BEFORE %1 ON %2 FOR EACH ROW%3 "
                              "EXECUTE FUNCTION nein()")
                                .arg(s(wann), tabelle, bedingung));
        } else {
            db().SQLExecute(s("CREATE TRIGGER nein BEFORE %1 ON %2 FOR EACH ROW%3 "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                .arg(s(wann), tabelle, bedingung));
        }
    }
    // Makes the database refuse the commit of any transaction that ran the statement on
    // Modelle: a deferred check that fails only at the end.
    void VerweigereCommit(const char *wann)
    {
        if (pg()) {
            db().SQLExecute(s("CREATE OR REPLACE FUNCTION spaet() RETURNS trigger LANGUAGE "
                              "plpgsql AS $$ BEGIN RAISE EXCEPTION 'refused at commit'; END $$"));
            db().SQLExecute(s("CREATE CONSTRAINT TRIGGER spaet AFTER %1 ON Modelle DEFERRABLE "
                              "INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION spaet()")
                                .arg(s(wann)));
        } else {
            db().SQLExecute(s("PRAGMA foreign_keys = ON"));
            db().SQLExecute(s("CREATE TABLE Ziel (ID TEXT PRIMARY KEY)"));
            db().SQLExecute(s("CREATE TABLE Wache (ID TEXT REFERENCES Ziel(ID) DEFERRABLE "
                              "INITIALLY DEFERRED)"));
            db().SQLExecute(s("CREATE TRIGGER spaet AFTER %1 ON Modelle "
                              "BEGIN INSERT INTO Wache VALUES ('fehlt'); END")
                                .arg(s(wann)));
        }
    }

    const QDateTime jetzt {QDate(2024, 3, 15), QTime(10, 20, 30)};
    std::unique_ptr<TestUmgebung::FesteUhr> uhr;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> frisch;
    std::unique_ptr<Voreinstellungen> vorEin;
    std::unique_ptr<ModellFabrik> fabrik;
    QTemporaryDir ordner;
};
