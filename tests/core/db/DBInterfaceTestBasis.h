#pragma once

#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/schema/DBSchema.h"

#include <QSet>

#include <memory>

// A fresh database of the parameter's kind with the program's tables, open as the program's
// database, and a model factory on it.
class DBInterfaceTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        frisch = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
        ASSERT_TRUE(DBSchema::Erstelle(frisch->db.get(), GetParam()));
        frisch->AlsGlobale();
        fabrik = std::make_unique<ModellFabrik>(*frisch->db);
    }
    void TearDown() override
    {
        fabrik.reset();
        frisch.reset();
    }

    gb::Datenbank &db() { return *frisch->db; }
    bool pg() const { return GetParam() == gb::DBTyp::PostgreSQL; }

    // The values of one column over all rows, in row order.
    static QStringList Spalte(gb::RowSet rs, const QString &name = QStringLiteral("ID"))
    {
        QStringList out;
        for (; !rs.AfterLastRow(); rs.MoveNext())
            out << rs.Text(name);
        return out;
    }
    static QSet<QString> Menge(gb::RowSet rs, const QString &name = QStringLiteral("ID"))
    {
        const QStringList l = Spalte(std::move(rs), name);
        return QSet<QString>(l.begin(), l.end());
    }
    int Anzahl(const QString &tabelle)
    {
        return db().SelectWert(QStringLiteral("select count(*) from ") + tabelle).toInt();
    }

    std::unique_ptr<TestUmgebung::FrischeDatenbank> frisch;
    std::unique_ptr<ModellFabrik> fabrik;
};

inline QSet<QString> MengeAus(std::initializer_list<QString> l)
{
    return QSet<QString>(l.begin(), l.end());
}
