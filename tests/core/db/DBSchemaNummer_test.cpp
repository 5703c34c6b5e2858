/*
 * Checks how the stored schema number is parsed from text, read from the settings table and
 * written back. The text tests need no database. The parameterised ones get a fresh database from
 * SetUp and create the settings table themselves, since some cases need it missing or without its
 * key. Reading uses the row with Feld "Schema" and Nummer 1 and gives 2 when there is no such row
 * or more than one, while writing leaves one row in its place.
 */
#include "support/TestUmgebung.h"

#include "core/schema/DBSchema.h"
#include "core/schema/DBSchemaNummer.h"

using namespace gb;

TEST(DBSchemaNummerText, LeadingNumberTruncated)
{
    // The value is cut towards zero, not rounded: "21.9" gives 21 and "-3.7" gives -3. An exponent
    // is applied before the cut, so "2e1" is 20. Text that does not start with a number gives 0.
    const std::pair<const char *, qint64> faelle[] = {
        {"22", 22},  {"21.9", 21}, {"abc", 0}, {"", 0},     {" 17", 17},
        {"19x", 19}, {"-3.7", -3}, {".5", 0},  {"2e1", 20}, {"x22", 0},
    };
    for (const auto &[text, zahl] : faelle)
        EXPECT_EQ(DBAktualisieren::FuehrendeZahl(QString::fromLatin1(text)), zahl) << text;
}

TEST(DBSchemaNummerText, UpgradeMessages)
{
    EXPECT_TRUE(DBAktualisieren::ResKeinUpdate().startsWith(
        QString::fromUtf8("This version of the database is no longer supported directly.\n\n")));
    EXPECT_TRUE(DBAktualisieren::ResKeinUpdate().contains(QStringLiteral("version 8 of ^P")));
    EXPECT_EQ(DBAktualisieren::ResFehlerUpdateDB(),
              QStringLiteral("Error while updating the database file\n\nAn error occurred while "
                             "updating the database file. Please contact the Gleisbuch team to "
                             "correct the problem."));
}

class DBSchemaNummerTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // The server check comes first, so that no database is requested for a kind that is not
        // available.
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        fresh = std::make_unique<TestUmgebung::FrischeDatenbank>(GetParam());
    }
    Datenbank &db() { return *fresh->db; }
    void settingsTabelle()
    {
        const auto &t = DBSchema::Tabelle_("Voreinstellung");
        db().SQLExecute(DBSchema::CreateTable(t, GetParam()));
        // On PostgreSQL the key is a statement of its own. For a local file it is already part of
        // Create Table and PrimaryKey returns an empty text, which must not be executed.
        if (GetParam() == DBTyp::PostgreSQL)
            db().SQLExecute(DBSchema::PrimaryKey(t, GetParam()));
    }
    int zeilen(const QString &feld)
    {
        // Counts number 1 only, so rows of the same name with another number do not disturb the
        // result.
        return db()
            .SelectWert("select count(*) from Voreinstellung where Feld = ? and Nummer = ?",
                        {feld, 1})
            .toInt();
    }
    std::unique_ptr<TestUmgebung::FrischeDatenbank> fresh;
};

TEST_P(DBSchemaNummerTest, StoredTextReadsAsItsLeadingNumber)
{
    settingsTabelle();
    EXPECT_EQ(DBAktualisieren::GetDBSchema(&db()), 2); // no row
    const std::pair<const char *, qint64> faelle[] = {{"22", 22}, {"21.9", 21}, {"Schema", 0}};
    for (const auto &[wert, zahl] : faelle) {
        // The key (Feld, Nummer) would refuse the second round's insert if the rows of the round
        // before were still there.
        db().SQLExecute("delete from Voreinstellung");
        db().InsertRecord("Voreinstellung", {{"Feld", "Schema"}, {"Nummer", 1}, {"Wert", wert}});
        // Rows of other names or numbers do not count.
        db().InsertRecord("Voreinstellung", {{"Feld", "Schema"}, {"Nummer", 2}, {"Wert", "99"}});
        EXPECT_EQ(DBAktualisieren::GetDBSchema(&db()), zahl) << wert;
    }
}

TEST_P(DBSchemaNummerTest, TwoSchemaRowsReadAsUnknown)
{
    // Only a table without its key can hold two rows of one key.
    db().SQLExecute("Create Table Voreinstellung (Feld VarChar, Nummer Integer, Wert VarChar)");
    for (int i = 0; i < 2; ++i)
        db().InsertRecord("Voreinstellung", {{"Feld", "Schema"}, {"Nummer", 1}, {"Wert", "22"}});
    EXPECT_EQ(DBAktualisieren::GetDBSchema(&db()), 2);
    // Writing replaces both by one.
    DBAktualisieren::SetDBSchema(&db());
    EXPECT_EQ(zeilen("Schema"), 1);
    EXPECT_EQ(DBAktualisieren::GetDBSchema(&db()), DBAktualisieren::AktuellesSchema);
}

TEST_P(DBSchemaNummerTest, WritersReplaceTheirOneRow)
{
    settingsTabelle();
    // The old values 18 and 7.2 show that the writers replace a row instead of adding one. The row
    // Version/2 is the neighbour that a delete by name alone would take away.
    db().InsertRecord("Voreinstellung", {{"Feld", "Schema"}, {"Nummer", 1}, {"Wert", "18"}});
    db().InsertRecord("Voreinstellung", {{"Feld", "Version"}, {"Nummer", 1}, {"Wert", "7.2"}});
    db().InsertRecord("Voreinstellung", {{"Feld", "Version"}, {"Nummer", 2}, {"Wert", "bleibt"}});

    Transaktion tx(db()); // the callers bracket the writes
    DBAktualisieren::SetDBSchema(&db());
    DBAktualisieren::SetDBVersion(&db(), "9.1.2");
    ASSERT_TRUE(tx.Commit());

    EXPECT_EQ(zeilen("Schema"), 1);
    EXPECT_EQ(zeilen("Version"), 1);
    EXPECT_EQ(db().SelectWert("select Wert from Voreinstellung where Feld = ? and Nummer = ?",
                              {"Schema", 1})
                  .toString(),
              QString::number(DBAktualisieren::AktuellesSchema));
    EXPECT_EQ(db().SelectWert("select Wert from Voreinstellung where Feld = ? and Nummer = ?",
                              {"Version", 1})
                  .toString(),
              QStringLiteral("9.1.2"));
    EXPECT_EQ(db().SelectWert("select Wert from Voreinstellung where Feld = ? and Nummer = ?",
                              {"Version", 2})
                  .toString(),
              QStringLiteral("bleibt"));
}

TEST_P(DBSchemaNummerTest, MissingSettingsTableRaises)
{
    // The settings table is deliberately not created here. A missing table raises an error, unlike
    // a missing row, which reads as 2; a null database has an exception type of its own.
    EXPECT_THROW(DBAktualisieren::GetDBSchema(&db()), DBFehler);
    EXPECT_THROW(DBAktualisieren::SetDBSchema(&db()), DBFehler);
    EXPECT_THROW(DBAktualisieren::GetDBSchema(nullptr), KeineDatenbank);
}

INSTANTIATE_BOTH_KINDS(DBSchemaNummerTest);
