/*
 * Provides the common ground for tests of the history and spare part editors on either kind of
 * database. SetUp builds database, settings and sample entries; Neu and Aendere then open the
 * history editor on them, connected to the fixture by the callbacks from Oeffner. Tests type with
 * Tippe and check what reached the tables with Wert and Anzahl, or make writes fail with
 * Verweigere. TearDown closes the editors before the settings and the database go.
 */
#pragma once

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Datenbank.h"
#include "gui/subrecords/ErsatzteilBearbeiten.h"
#include "gui/subrecords/HistorieBearbeiten.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

// Inline, so that several test files can include this header and still link together.
inline QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// A program database of the parameter's kind with settings, a fixed clock, a model with three
// history entries and two action presets, and an opener standing in for the model editor's
// history list.
class SubEditorTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // Without a server this leaves SetUp before anything is built. TearDown runs all the same
        // and has to cope with null members.
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        uhr = std::make_unique<TestUmgebung::FesteUhr>(jetzt);
        db = OffeneProgrammDatenbank(GetParam());
        db->AlsGlobale();
        u.MitVoreinstellungen();
        GlobaleDaten::VorEin->SetDatumFormat(0); // dd.mm.yyyy
        GlobaleDaten::VorEin->SetAutoSpeichern(false);
        GlobaleDaten::FensterStatusSpeichern = true;
        fabrik = std::make_unique<ModellFabrik>(*db->db);
        reparatur = fabrik->Vorgabe(s("Aktion"), s("Reparatur"));
        wartung = fabrik->Vorgabe(s("Aktion"), s("Wartung"));
        rad = fabrik->Vorgabe(s("Ersatzteil"), s("Rad"));
        werk = fabrik->Vorgabe(s("Hersteller"), s("Werk & Co"));
        modell = fabrik->Modell();
        // The IDs are kept in order of creation, and their index serves as the opener's row: 0 is
        // Eins, 2 is Drei.
        for (const char *titel : {"Eins", "Zwei", "Drei"})
            eintraege << fabrik->Historie(modell, {{s("Aktion"), reparatur},
                                                   {s("Titel"), s(titel)},
                                                   {s("Textfeld"), s(titel) + s(" Text")},
                                                   {s("TextStyled"), s("")}});
    }
    void TearDown() override
    {
        // Both pointers are fetched before either window closes. The spare part editor goes first,
        // because closing the history editor closes it too.
        for (UnterEditor *e : {static_cast<UnterEditor *>(ErsatzteilBearbeiten::Offen()),
                               static_cast<UnterEditor *>(HistorieBearbeiten::Offen())})
            if (e)
                e->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlobaleDaten::FensterStatusSpeichern = false;
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        fabrik.reset();
        // The database is null when the test was skipped in SetUp.
        if (db && db->db)
            db->db->Close();
        uhr.reset();
    }

    // The callbacks capture the fixture and read its members at the time of the call, so a test
    // can change eintraege or oeffnerOffen while an editor is open. A row out of range yields an
    // empty ID, as value does not assert.
    UnterEditorOeffner Oeffner()
    {
        UnterEditorOeffner o;
        o.anzahl = [this] { return int(eintraege.size()); };
        o.id = [this](int z) { return eintraege.value(z); };
        o.aktualisiere = [this] { ++aktualisiert; };
        o.offen = [this] { return oeffnerOffen; };
        return o;
    }
    HistorieBearbeiten &Neu()
    {
        // The window is hidden while opener and mode are set, so that show presents it fully
        // prepared.
        HistorieBearbeiten &h = Fenster::HistorieBearbeiten();
        h.hide();
        h.SetzeOeffner(Oeffner());
        h.SetzeEinfuegen(modell);
        h.show();
        QCoreApplication::processEvents();
        return h;
    }
    HistorieBearbeiten &Aendere(int zeile)
    {
        HistorieBearbeiten &h = Fenster::HistorieBearbeiten();
        h.hide();
        h.SetzeOeffner(Oeffner());
        h.SetzeAendern(eintraege.value(zeile), zeile);
        h.show();
        QCoreApplication::processEvents();
        return h;
    }
    // Sends real key events, so input masks apply, which setText would bypass. The old text is
    // deleted first; an empty text therefore just clears the field.
    static void Tippe(QLineEdit *feld, const QString &text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
    }
    QVariant Wert(const char *tabelle, const QString &id, const char *spalte)
    {
        // Table and column are spliced in because placeholders cannot stand for names; the ID is
        // bound.
        return db->db->SelectWert(
            s("select %1 from %2 where ID = ?").arg(s(spalte), s(tabelle)), {id});
    }
    int Anzahl(const char *tabelle, const QString &bedingung = QString(),
               const QVariantList &werte = {})
    {
        QString sql = s("select count(*) from ") + s(tabelle);
        if (!bedingung.isEmpty())
            sql += s(" where ") + bedingung;
        return db->db->SelectWert(sql, werte).toInt();
    }
    // Makes the database refuse every statement of that kind on the table.
    void Verweigere(const char *tabelle, const char *art)
    {
        // For ErsatzTeile and UPDATE this gives nein_ersatzteile_update.
        const QString name = s("nein_") + s(tabelle).toLower() + s("_") + s(art).toLower();
        if (GetParam() == gb::DBTyp::PostgreSQL) {
            // A PostgreSQL trigger can only call a function, so one that raises the error is
            // created first, under the same name. SQLite takes the statement in the trigger body.
            db->db->SQLExecute(s("create function %1() returns trigger as $$ begin raise "
                                 "exception 'refused'; end $$ language plpgsql")
                                   .arg(name));
            db->db->SQLExecute(
                s("create trigger %1 before %2 on %3 for each row execute function %1()")
                    .arg(name, s(art), s(tabelle)));
        } else {
            db->db->SQLExecute(
                s("create trigger %1 before %2 on %3 begin select raise(abort, 'refused'); end")
                    .arg(name, s(art), s(tabelle)));
        }
    }
    // Formats minor units by the current settings, so it works only after SetUp and follows later
    // changes to them.
    QString Betrag(qint64 minor) { return StringUtils::Betrag2Text(minor, false, false); }

    const QDateTime jetzt {QDate(2024, 3, 15), QTime(10, 20, 30)};
    std::unique_ptr<TestUmgebung::FesteUhr> uhr;
    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    std::unique_ptr<ModellFabrik> fabrik;
    QString reparatur, wartung, rad, werk, modell;
    QStringList eintraege;
    int aktualisiert = 0;
    bool oeffnerOffen = true;
};
