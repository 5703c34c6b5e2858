#pragma once

#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"

#include "core/mainlist/ModellListe.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/schema/DBSchema.h"

#include <QStringList>

#include <memory>
#include <ostream>
#include <span>
#include <vector>

inline QString s(const char *t)
{
    return QString::fromUtf8(t);
}

inline QStringList liste(const char *t)
{
    return s(t).split(QLatin1Char(';'));
}

inline DBInterface::PopupWahl wahl(const QString &tag, int index = 1)
{
    return {index, tag};
}

// Appends a row from the texts of all n + 1 cells and the values of the value columns (in
// column order), each text into the slot its column keeps it in, as the list's build does.
inline void FuegeZeileAn(ModellListe::Tabelle &t, std::span<const QString> zellen,
                         std::span<const qint64> werte)
{
    std::vector<QString> texte(std::size_t(t.TextPlaetze()));
    std::vector<quint32> intern(std::size_t(t.InternPlaetze()));
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        const auto platz = std::size_t(t.Platz(int(i)));
        if (t.AblageVon(int(i)) == ModellListe::Ablage::Text)
            texte[platz] = zellen[i];
        else if (t.AblageVon(int(i)) == ModellListe::Ablage::Intern)
            intern[platz] = t.Intern(zellen[i]);
    }
    t.FuegeZeileAn(texte, intern, werte);
}

// A fresh database of the parameter's kind with the program's tables, open as the program's
// database, a settings store on it and a model factory. Money as 1'234,56, dates as
// DD.MM.YYYY unless a test sets otherwise.
class ModellListeTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        frisch = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        ASSERT_TRUE(DBSchema::Erstelle(frisch->db.get(), GetParam()));
        frisch->AlsGlobale();
        vor = std::make_unique<Voreinstellungen>(false);
        GlobaleDaten::VorEin = vor.get();
        vor->SetWaehrungTrenn(s(","));
        vor->SetWaehrungTausender(s("'"));
        vor->SetWaehrungNachstellen(s("2"));
        vor->SetDatumFormat(0);
        fabrik = std::make_unique<ModellFabrik>(*frisch->db);
    }
    void TearDown() override
    {
        GlobaleDaten::VorEin = nullptr;
        vor.reset();
        fabrik.reset();
        frisch.reset();
    }

    gb::Datenbank &db() { return *frisch->db; }
    ModellFabrik &F() { return *fabrik; }
    bool pg() const { return GetParam() == gb::DBTyp::PostgreSQL; }

    ModellListe::Tabelle bau(const QStringList &titel, const ModellListe::FilterWerte &f = {},
                             int sortSpalte = -1, bool aufsteigend = true)
    {
        return ModellListe::ErstelleListe(db(), titel, f, sortSpalte, aufsteigend);
    }
    // The texts of one column, rows as shown.
    static QStringList spalte(const ModellListe::Tabelle &t, int s)
    {
        QStringList out;
        for (int r = 0; r < t.ZeilenAnzahl(); ++r)
            out << t.Text(r, s);
        return out;
    }
    static QStringList ids(const ModellListe::Tabelle &t) { return spalte(t, t.SpaltenAnzahl()); }
    // The shown row of a model; -1 when it is not listed.
    static int zeile(const ModellListe::Tabelle &t, const QString &id)
    {
        for (int r = 0; r < t.ZeilenAnzahl(); ++r) {
            if (t.ID(r) == id)
                return r;
        }
        return -1;
    }

    std::unique_ptr<TestUmgebung::FrischeDatenbank> frisch;
    std::unique_ptr<Voreinstellungen> vor;
    std::unique_ptr<ModellFabrik> fabrik;
};

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
