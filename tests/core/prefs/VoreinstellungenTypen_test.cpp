/*
 * Checks how the settings object turns typed values into rows of the table Voreinstellung and
 * back, for general settings and for window state. Tables of member pointers drive the general
 * default and round-trip checks, while settings with rules of their own get separate tests. A
 * setter's result is read as a raw row through zeilen(), then the cache is cleared with
 * ResetPuffer() so that the getter has to go back to the database. Rows written directly with
 * direkt() or direktAendern() bypass that cache, so a reset must come between such a write and the
 * next read. Both fixtures are parameterised and run through the instantiations at the end.
 */
#include "PrefsUmgebung.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/prefs/OffeneDatenbank.h"
#include "core/util/Einstellungen.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTranslator>

#include <tuple>

using V = Voreinstellungen;

namespace {

// One text setting: feld is the name its row carries in the database, and get and set are called
// through ->* on the object under test. A new entry in the table is picked up by both the default
// test and the round-trip test.
struct TextFall
{
    const char *feld;
    QString (V::*get)();
    void (V::*set)(const QString &);
    const char *vorgabe;
};

// The default also steers the round trip, which writes its opposite first.
struct FlagFall
{
    const char *feld;
    bool (V::*get)();
    void (V::*set)(bool);
    bool vorgabe;
};

// Values are qint64 throughout, because the round trip writes a number beyond 32 bits.
struct ZahlFall
{
    const char *feld;
    qint64 (V::*get)();
    void (V::*set)(qint64);
    qint64 vorgabe;
};

// The row name and the accessor name can differ, as with ListSchriftArtBildschirm and
// GetSchriftArtBildschirm, so the string here is what ties an accessor to its row.
// WaehrungNachstellen is entered with its text getter; the same row also has a numeric one.
const TextFall textFaelle[] = {
    {"WaehrungVor", &V::GetWaehrungVor, &V::SetWaehrungVor, "Eur"},
    {"WaehrungNach", &V::GetWaehrungNach, &V::SetWaehrungNach, "Cen"},
    {"WaehrungTrenn", &V::GetWaehrungTrenn, &V::SetWaehrungTrenn, ","},
    {"WaehrungTausender", &V::GetWaehrungTausender, &V::SetWaehrungTausender, "'"},
    {"WaehrungNachstellen", &V::GetWaehrungNachstellenText, &V::SetWaehrungNachstellen, "2"},
    {"LaengeModellEinheit", &V::GetLaengeModellEinheit, &V::SetLaengeModellEinheit, "mm"},
    {"LaengeOriginalEinheit", &V::GetLaengeOriginalEinheit, &V::SetLaengeOriginalEinheit, "m"},
    {"ModellGewichtEinheit", &V::GetModellGewichtEinheit, &V::SetModellGewichtEinheit, "g"},
    {"OriginalGewichtEinheit", &V::GetOriginalGewichtEinheit, &V::SetOriginalGewichtEinheit, "t"},
    {"LeistungEinheit", &V::GetLeistungEinheit, &V::SetLeistungEinheit, "kW"},
    {"AnzugEinheit", &V::GetAnzugEinheit, &V::SetAnzugEinheit, "Nm"},
    {"GeschwindigkeitEinheit", &V::GetGeschwindigkeitEinheit, &V::SetGeschwindigkeitEinheit,
     "km/h"},
    {"ListSchriftArtBildschirm", &V::GetSchriftArtBildschirm, &V::SetSchriftArtBildschirm,
     "System"},
    {"ListSchriftArtDrucker", &V::GetSchriftArtDrucker, &V::SetSchriftArtDrucker, "System"},
    {"DruckerOS", &V::GetDruckerOS, &V::SetDruckerOS, ""},
    {"HTMLUebersicht", &V::GetHTMLUebersicht, &V::SetHTMLUebersicht, "Overview"},
    {"HTMLHistorie", &V::GetHTMLHistorie, &V::SetHTMLHistorie, "History"},
    {"HTMLErsatz", &V::GetHTMLErsatz, &V::SetHTMLErsatz, "Spare Parts"},
    {"HTMLLeben", &V::GetHTMLLeben, &V::SetHTMLLeben, "Life cycle"},
    {"HTMLNotiz", &V::GetHTMLNotiz, &V::SetHTMLNotiz, "Notice"},
    {"HTMLFunktionen", &V::GetHTMLFunktionen, &V::SetHTMLFunktionen, "Functions"},
    {"HTMLZugbildung", &V::GetHTMLZugbildung, &V::SetHTMLZugbildung, "Marshaling"},
};

// Defaults are mixed on purpose of coverage: a getter that ignored its own default and gave false
// would fail on the entries that expect true.
const FlagFall flagFaelle[] = {
    {"ListHintergrund", &V::GetListHintergrund, &V::SetListHintergrund, true},
    {"DruckenCUPS", &V::GetDruckenCUPS, &V::SetDruckenCUPS, false},
    {"DruckenPDF", &V::GetDruckenPDF, &V::SetDruckenPDF, true},
    {"SteckbriefSeite", &V::GetSteckbriefSeite, &V::SetSteckbriefSeite, false},
    {"SteckbriefTrenn", &V::GetSteckbriefTrenn, &V::SetSteckbriefTrenn, false},
    {"SteckbriefFormatiert", &V::GetSteckbriefFormatiert, &V::SetSteckbriefFormatiert, false},
    {"TitelExportieren", &V::GetTitelExportieren, &V::SetTitelExportieren, false},
    {"AutoSpeichern", &V::GetAutoSpeichern, &V::SetAutoSpeichern, false},
    {"AutoUpdate", &V::GetAutoUpdate, &V::SetAutoUpdate, true},
    {"AutoSeriennummer", &V::GetAutoSeriennummer, &V::SetAutoSeriennummer, false},
    {"AutoSammlungsnummer", &V::GetAutoSammlungsnummer, &V::SetAutoSammlungsnummer, false},
};

// DatumFormat is the special entry: its default of 2 holds only while no German translation is
// installed, and reading it creates a row. The default test therefore skips it, but the round trip
// includes it.
const ZahlFall zahlFaelle[] = {
    {"ListSchriftGroesseBildschirm", &V::GetSchriftGroesseBildschirm,
     &V::SetSchriftGroesseBildschirm, 0},
    {"ListSchriftGroesseDrucker", &V::GetSchriftGroesseDrucker, &V::SetSchriftGroesseDrucker, 10},
    {"SteckbriefTitel", &V::GetSteckbriefTitel, &V::SetSteckbriefTitel, 0},
    {"SteckbriefBildGroesseVon", &V::GetSteckbriefBildGroesseVon, &V::SetSteckbriefBildGroesseVon,
     3},
    {"SteckbriefBildGroesseBis", &V::GetSteckbriefBildGroesseBis, &V::SetSteckbriefBildGroesseBis,
     3},
    {"ExportTrennZeichen", &V::GetExportTrenn, &V::SetExportTrenn, 0},
    {"HTMLVorschauHoehe", &V::GetHTMLVorschauHoehe, &V::SetHTMLVorschauHoehe, 10},
    {"Datensicherung", &V::GetDatensicherung, &V::SetDatensicherung, 4},
    {"MaxBackup", &V::GetMaxBackup, &V::SetMaxBackup, 10},
    {"LinuxDistribution", &V::GetLinuxDistribution, &V::SetLinuxDistribution, 1},
    {"DatumFormat", &V::GetDatumFormat, &V::SetDatumFormat, 2},
};

// Makes the language variant read "Deutsch", as the German translation does.
class DeutscheVariante : public QTranslator
{
public:
    // Only the text with context GlobaleDaten and disambiguation Variante is answered. Matching on
    // the disambiguation keeps other texts of the same context untouched.
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int) const override
    {
        if (QLatin1String(context) == QLatin1String("GlobaleDaten")
            && QLatin1String(disambiguation) == QLatin1String("Variante"))
            return QStringLiteral("Deutsch");
        Q_UNUSED(source);
        // A null string means "no translation here", so Qt goes on to other translators and
        // finally to the source text.
        return QString();
    }
    // A QTranslator without a loaded file counts as empty by default. This one answers from code,
    // so it has to report content for installTranslator() to accept it as a working translator.
    bool isEmpty() const override { return false; }
};

} // namespace

class VoreinstellungenTypen : public PrefsTest
{
protected:
    // Counts rows of every field, so a write to an unexpected field shows up too.
    int zeilenAnzahl()
    {
        return db().SelectWert(QStringLiteral("SELECT COUNT(*) FROM Voreinstellung")).toInt();
    }
};

TEST_P(VoreinstellungenTypen, WithoutRowsEveryGetterGivesItsDefaultAndWritesNothing)
{
    // The built-in ->* needs a raw pointer, hence vor.get(), and the outer parentheses are
    // required because a call binds tighter than ->*.
    for (const TextFall &f : textFaelle)
        EXPECT_EQ((vor.get()->*f.get)(), QString::fromUtf8(f.vorgabe)) << f.feld;
    for (const FlagFall &f : flagFaelle)
        EXPECT_EQ((vor.get()->*f.get)(), f.vorgabe) << f.feld;
    for (const ZahlFall &f : zahlFaelle) {
        // Reading DatumFormat stores its default, which would turn the row count of 0 expected at
        // the end into 1.
        if (QLatin1String(f.feld) != QLatin1String("DatumFormat")) {
            EXPECT_EQ((vor.get()->*f.get)(), f.vorgabe) << f.feld;
        }
    }
    EXPECT_EQ(vor->GetWaehrungNachstellen(), 2);
    EXPECT_EQ(vor->GetLetztDatensicherung(), 0.0);
    EXPECT_EQ(vor->GetBackupOrdnerPfad(), QString());
    EXPECT_EQ(vor->GetPapierformat(false), QString());
    // Follows from the default code 0 of ExportTrennZeichen.
    EXPECT_EQ(vor->GetExportTrennZeichen(), QStringLiteral(";"));
    EXPECT_EQ(vor->GetWebFetchName(3), QStringLiteral("URL 3"));
    EXPECT_EQ(vor->GetWebFetchURL(3), QStringLiteral("http://"));
    EXPECT_EQ(vor->GetKategorienName(2), QStringLiteral("Categorie 2"));
    // The getter above has already returned the default 1, yet the setting still counts as not
    // set: only a row decides that.
    EXPECT_FALSE(vor->GetLinuxDistributionEingestellt());
    // GetDatumUngueltig() stands for "no export yet", so callers compare with it instead of
    // testing for a missing value.
    EXPECT_EQ(vor->GetLetztExportZeit(), Hilfsroutinen::GetDatumUngueltig());
    EXPECT_EQ(vor->GetListFarbe(false), QColor(237, 243, 254));
    EXPECT_EQ(vor->GetListFarbe(true), QColor(52, 52, 52));
    // Has to stay last, as it vouches for all the getters called before it.
    EXPECT_EQ(zeilenAnzahl(), 0);
}

TEST_P(VoreinstellungenTypen, ValuesRoundTripThroughTheirStoredForm)
{
    for (const TextFall &f : textFaelle) {
        // The first text holds a semicolon, a space and a non-ASCII letter, which must survive
        // unchanged. The second is stored as the marker _Leer_, which tells a deliberately empty
        // setting from one without a row.
        for (const QString &wert : {QStringLiteral("x;y ä"), QString()}) {
            (vor.get()->*f.set)(wert);
            EXPECT_EQ(zeilen(QLatin1String(f.feld)),
                      QStringList {wert.isEmpty() ? QStringLiteral("_Leer_") : wert})
                << f.feld;
            // Without the reset the getter could answer from the cache and the stored form would
            // go unchecked.
            vor->ResetPuffer();
            // An empty value is a value: it does not bring the default back.
            EXPECT_EQ((vor.get()->*f.get)(), wert) << f.feld;
        }
    }
    for (const FlagFall &f : flagFaelle) {
        // The opposite of the default comes first: with a default of true, the row reads 0 and the
        // getter must give false. Were the write lost, the default would come back and fail the
        // check. The second pass shows that a default value is stored as a row as well.
        for (bool wert : {!f.vorgabe, f.vorgabe}) {
            (vor.get()->*f.set)(wert);
            EXPECT_EQ(zeilen(QLatin1String(f.feld)),
                      QStringList {wert ? QStringLiteral("1") : QStringLiteral("0")})
                << f.feld;
            vor->ResetPuffer();
            EXPECT_EQ((vor.get()->*f.get)(), wert) << f.feld;
        }
    }
    for (const ZahlFall &f : zahlFaelle) {
        // Covers a negative number and one above the 32-bit range. No setting in the table limits
        // its range: even DatumFormat gives back -5 and 9000000000 as stored.
        for (qint64 wert : {qint64(-5), qint64(12), qint64(9000000000)}) {
            (vor.get()->*f.set)(wert);
            EXPECT_EQ(zeilen(QLatin1String(f.feld)), QStringList {QString::number(wert)}) << f.feld;
            vor->ResetPuffer();
            EXPECT_EQ((vor.get()->*f.get)(), wert) << f.feld;
        }
    }
}

// Rows written by other means: a value that is not of the setting's form gives the default;
// the empty value gives the empty text, 0 or false.
TEST_P(VoreinstellungenTypen, ForeignValuesGiveAClearResult)
{
    // Numbers are trimmed and cut towards zero, so " 7 " gives 7, 1.9 gives 1 and -1.5 gives -1.
    // The text must be a number as a whole: 12abc and 0x10 give the default 10. So does 9.3e18,
    // which is above the qint64 maximum of about 9.22e18. Flags are stricter: 7 is a valid number
    // but neither 0 nor 1, so the flag keeps its default.
    const struct
    {
        const char *gespeichert;
        qint64 zahl; // read by an integer getter whose default is 10
        int flag; // read by a flag getter whose default is true; -1 the default
    } faelle[] = {
        {"7", 7, -1},      {" 7 ", 7, -1},    {"1.9", 1, -1},     {"-1.5", -1, -1},
        {"1e3", 1000, -1}, {"", 0, 0},        {"_Leer_", 0, 0},   {"abc", 10, -1},
        {"12abc", 10, -1}, {"1e999", 10, -1}, {"9.3e18", 10, -1}, {"nan", 10, -1},
        {"1", 1, 1},       {"0", 0, 0},       {"true", 10, -1},   {"0x10", 10, -1},
    };
    for (const auto &f : faelle) {
        // Each case starts from an empty table, since the two rows are inserted anew every time.
        db().SQLExecute(QStringLiteral("DELETE FROM Voreinstellung"));
        direkt(QStringLiteral("MaxBackup"), 1, QLatin1String(f.gespeichert));
        direkt(QStringLiteral("AutoUpdate"), 1, QLatin1String(f.gespeichert));
        vor->ResetPuffer();
        EXPECT_EQ(vor->GetMaxBackup(), f.zahl) << f.gespeichert;
        // With flag -1 the default true is expected, otherwise 1 means true and 0 means false.
        EXPECT_EQ(vor->GetAutoUpdate(), f.flag < 0 ? true : f.flag == 1) << f.gespeichert;
    }
}

TEST_P(VoreinstellungenTypen, DateFormatIsFixedByItsFirstRead)
{
    // This read has a side effect: with no row present it picks the format from the language
    // variant and stores it, here 2. Later reads then no longer depend on the language.
    EXPECT_EQ(vor->GetDatumFormat(), 2);
    EXPECT_EQ(zeilen(QStringLiteral("DatumFormat")), QStringList {QStringLiteral("2")});
    EXPECT_EQ(Einstellungen::DatumTrennVon(vor->GetDatumFormat()), QStringLiteral("/"));

    // Both the row and the cache must go before the translator is installed, or the format 2
    // already chosen would be returned instead of a new choice.
    db().SQLExecute(QStringLiteral("DELETE FROM Voreinstellung"));
    vor->ResetPuffer();
    DeutscheVariante deutsch;
    QCoreApplication::installTranslator(&deutsch);
    EXPECT_EQ(vor->GetDatumFormat(), 0);
    EXPECT_EQ(Einstellungen::DatumTrennVon(vor->GetDatumFormat()), QStringLiteral("."));
    // Removed before the next read, so that the 0 expected there can only come from the stored
    // row.
    QCoreApplication::removeTranslator(&deutsch);
    // The row exists now: back in English the format stays.
    vor->ResetPuffer();
    EXPECT_EQ(vor->GetDatumFormat(), 0);

    // Numbers outside the known formats, such as 7 and -1, are returned as stored and simply have
    // no separator. Text that is no number gives 2.
    const struct
    {
        const char *gespeichert;
        qint64 format;
        const char *trenn;
    } faelle[] = {{"1", 1, "/"}, {"3", 3, "/"}, {"7", 7, ""}, {"-1", -1, ""}, {"x", 2, "/"}};
    for (const auto &f : faelle) {
        // The row is there already, created by the first read in German, so it is changed rather
        // than inserted.
        direktAendern(QStringLiteral("DatumFormat"), 1, QLatin1String(f.gespeichert));
        vor->ResetPuffer();
        EXPECT_EQ(vor->GetDatumFormat(), f.format) << f.gespeichert;
        EXPECT_EQ(Einstellungen::DatumTrennVon(vor->GetDatumFormat()), QLatin1String(f.trenn)) << f.gespeichert;
    }
    // Without a database the default reaches the cache only.
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    // The cache still holds the answer of the last case, so it is cleared to force a fresh
    // decision without a database.
    vor->ResetPuffer();
    EXPECT_EQ(vor->GetDatumFormat(), 2);
    // Makes the test database the global one again; zeilen() below checks what it holds.
    fresh->AlsGlobale();
    // The x comes from the last case of the table. Neither the read that found it unreadable nor
    // the one without a database replaced it with the default.
    EXPECT_EQ(zeilen(QStringLiteral("DatumFormat")), QStringList {QStringLiteral("x")});
}

TEST_P(VoreinstellungenTypen, DecimalPlacesAreReadAsNumberAndAsText)
{
    // One row serves both getters. An empty text is a value here too: as a number it gives 0, not
    // the default 2.
    vor->SetWaehrungNachstellen(QStringLiteral("1"));
    EXPECT_EQ(vor->GetWaehrungNachstellen(), 1);
    EXPECT_EQ(vor->GetWaehrungNachstellenText(), QStringLiteral("1"));
    vor->SetWaehrungNachstellen(QString());
    EXPECT_EQ(vor->GetWaehrungNachstellen(), 0);
    EXPECT_EQ(vor->GetWaehrungNachstellenText(), QString());
}

TEST_P(VoreinstellungenTypen, ListColourFollowsTheAppearance)
{
    // The alpha of 100 is dropped, so the colour comes back opaque. Dark and light have separate
    // rows, which is why the light colour below is still its default.
    vor->SetListFarbe(QColor(1, 2, 3, 100), true);
    EXPECT_EQ(zeilen(QStringLiteral("ListFarbeDark")), QStringList {QStringLiteral("1,2,3")});
    EXPECT_EQ(vor->GetListFarbe(true), QColor(1, 2, 3));
    EXPECT_EQ(vor->GetListFarbe(false), QColor(237, 243, 254));

    // A missing part counts as 0, parts after the third are ignored, and each part is limited to 0
    // to 255, so 300,-5,20 becomes 255,0,20. One unreadable part rejects the whole value and gives
    // the light default, while an empty value gives black.
    const struct
    {
        const char *gespeichert;
        QColor farbe;
    } faelle[] = {
        {"10,20,30", QColor(10, 20, 30)},    {"10,20", QColor(10, 20, 0)},
        {"10,20,30,40", QColor(10, 20, 30)}, {"300,-5,20", QColor(255, 0, 20)},
        {"10,x,30", QColor(237, 243, 254)},  {"", QColor(0, 0, 0)},
    };
    for (const auto &f : faelle) {
        // Only the light row is deleted; the dark one must survive for the palette check below.
        db().SQLExecute(QStringLiteral("DELETE FROM Voreinstellung WHERE Feld = 'ListFarbe'"));
        direkt(QStringLiteral("ListFarbe"), 1, QLatin1String(f.gespeichert));
        vor->ResetPuffer();
        EXPECT_EQ(vor->GetListFarbe(false), f.farbe) << f.gespeichert;
    }

    // Without the flag the palette decides.
    const QPalette vorher = QGuiApplication::palette();
    // A dark window under light text is what makes DunkleDarstellung() report true; GetListFarbe()
    // without an argument then has to return the dark colour stored at the start.
    QPalette dunkel = vorher;
    dunkel.setColor(QPalette::Window, QColor(30, 30, 30));
    dunkel.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QGuiApplication::setPalette(dunkel);
    EXPECT_TRUE(Voreinstellungen::DunkleDarstellung());
    EXPECT_EQ(vor->GetListFarbe(), QColor(1, 2, 3));
    // The palette belongs to the whole application, so it is put back for later tests. The checks
    // before it are EXPECT, not ASSERT, so a failure does not skip this line.
    QGuiApplication::setPalette(vorher);
    EXPECT_FALSE(Voreinstellungen::DunkleDarstellung());
}

TEST_P(VoreinstellungenTypen, PaperFormatIsGuardedByLengthAndPlatform)
{
    // Eight characters but ten bytes, as ö and ß take two each. The check row therefore reveals
    // whether bytes or characters are counted.
    const QString format = QStringLiteral("A4 Größe"); // 10 bytes in UTF-8
    vor->SetPapierformat(format);
    EXPECT_EQ(zeilen(QStringLiteral("Papierformat")), QStringList {format});
    EXPECT_EQ(zeilen(QStringLiteral("PapierformatPruef")), QStringList {QStringLiteral("10")});
    // Setting the paper format writes this row as well, and the getter depends on it further down.
    EXPECT_EQ(zeilen(QStringLiteral("DruckerOS")), QStringList {QStringLiteral("022")});
    EXPECT_EQ(vor->GetPapierformat(false), format);
    EXPECT_EQ(vor->GetPapierformat(), format); // no key held down
    // With true the stored format is passed over, though its rows are intact.
    EXPECT_EQ(vor->GetPapierformat(true), QString());

    // A recorded length of 11 against an actual 10 makes the getter treat the format as absent.
    direktAendern(QStringLiteral("PapierformatPruef"), 1, QStringLiteral("11"));
    vor->ResetPuffer();
    EXPECT_EQ(vor->GetPapierformat(false), QString());
    // A missing length is tolerated, unlike a wrong one.
    db().SQLExecute(QStringLiteral("DELETE FROM Voreinstellung WHERE Feld = 'PapierformatPruef'"));
    vor->ResetPuffer();
    EXPECT_EQ(vor->GetPapierformat(false), format);
    // A missing platform row, in contrast, is enough to withhold the format.
    db().SQLExecute(QStringLiteral("DELETE FROM Voreinstellung WHERE Feld = 'DruckerOS'"));
    vor->ResetPuffer();
    EXPECT_EQ(vor->GetPapierformat(false), QString());
    EXPECT_EQ(zeilen(QStringLiteral("Papierformat")), QStringList {format}); // not deleted
}

TEST_P(VoreinstellungenTypen, ExportSeparatorByCode)
{
    // Runs in parallel with codes: 0 to 3 select semicolon, comma, tab and space, and a code
    // outside that range gives an empty separator instead of the default semicolon. The loop bound
    // must match both arrays.
    const char *zeichen[] = {";", ",", "\t", " ", "", ""};
    const qint64 codes[] = {0, 1, 2, 3, 4, -1};
    for (int i = 0; i < 6; ++i) {
        vor->SetExportTrenn(codes[i]);
        EXPECT_EQ(vor->GetExportTrennZeichen(), QLatin1String(zeichen[i])) << codes[i];
    }
}

TEST_P(VoreinstellungenTypen, NumberedFamilies)
{
    // An emptied name stays empty, while number 2 without a row gets a default built from its own
    // number.
    vor->SetWebFetchName(1, QString());
    EXPECT_EQ(vor->GetWebFetchName(1), QString());
    EXPECT_EQ(vor->GetWebFetchName(2), QStringLiteral("URL 2"));
    vor->SetWebFetchURL(9, QStringLiteral("https://x/<Hersteller>"));
    EXPECT_EQ(zeilen(QStringLiteral("WebFetchURL"), 9),
              QStringList {QStringLiteral("https://x/<Hersteller>")});

    // Semicolons and commas are removed before storing, not on reading: "Sta;tus, neu;," is
    // already "Status neu" in the row.
    vor->SetKategorienName(1, QStringLiteral("Sta;tus, neu;,"));
    EXPECT_EQ(zeilen(QStringLiteral("KategorienName"), 1),
              QStringList {QStringLiteral("Status neu")});
    EXPECT_EQ(vor->GetKategorienName(1), QStringLiteral("Status neu"));
    EXPECT_EQ(vor->GetKategorienName(5), QStringLiteral("Categorie 5"));

    // The backup folder is kept per platform: only the row numbered 0 counts here.
    direkt(QStringLiteral("BackupOrdnerPfad"), 1, QStringLiteral("/anderes/System"));
    // The row numbered 1 exists but belongs to another platform, so the getter still reports no
    // folder.
    EXPECT_EQ(vor->GetBackupOrdnerPfad(), QString());
    vor->SetBackupOrdnerPfad(QStringLiteral("/home/x/Backups"));
    EXPECT_EQ(zeilen(QStringLiteral("BackupOrdnerPfad"), 0),
              QStringList {QStringLiteral("/home/x/Backups")});
    vor->ResetPuffer();
    EXPECT_EQ(vor->GetBackupOrdnerPfad(), QStringLiteral("/home/x/Backups"));
}

TEST_P(VoreinstellungenTypen, DistributionCountsAsSetWhenItsRowExists)
{
    // An empty row is still a row: the setting counts as set, and its value is 0, not the default
    // 1 that a missing row would give.
    direkt(QStringLiteral("LinuxDistribution"), 1, QStringLiteral("_Leer_"));
    EXPECT_TRUE(vor->GetLinuxDistributionEingestellt());
    EXPECT_EQ(vor->GetLinuxDistribution(), 0);
}

TEST_P(VoreinstellungenTypen, TimesAreStoredAsWholeSeconds)
{
    // Has no milliseconds, so storing whole seconds loses nothing and the comparison after reading
    // back can be exact.
    const QDateTime jetzt(QDate(2026, 3, 29), QTime(1, 59, 30));
    {
        // The fixed clock applies for this block only, so each block can choose its own "now".
        TestUmgebung::FesteUhr uhr(jetzt);
        vor->SetLetztExportZeit(Hilfsroutinen::GetDatumHeute());
    }
    EXPECT_EQ(zeilen(QStringLiteral("LetztExportZeit")),
              QStringList {QString::number(jetzt.toSecsSinceEpoch())});
    {
        // One second later is the smallest step at which the stored time lies before now and is
        // accepted.
        TestUmgebung::FesteUhr uhr(jetzt.addSecs(1));
        vor->ResetPuffer();
        EXPECT_EQ(vor->GetLetztExportZeit(), jetzt);
    }
    {
        // The clock was set back: a stored time not before now would hide rows changed since.
        TestUmgebung::FesteUhr uhr(jetzt.addSecs(-3600));
        // The cache is not cleared here, so the comparison with the clock must take place on each
        // read and not just when the row is loaded.
        EXPECT_EQ(vor->GetLetztExportZeit(), Hilfsroutinen::GetDatumUngueltig());
    }
    {
        // Equal to now is not before now, so the boundary itself is refused too.
        TestUmgebung::FesteUhr uhr(jetzt);
        EXPECT_EQ(vor->GetLetztExportZeit(), Hilfsroutinen::GetDatumUngueltig());
    }
    // Values this program never writes.
    for (const QString &wert : {QStringLiteral("gestern"), QStringLiteral("1e300")}) {
        // The first value is no number; the second is one, but far beyond any time that can be
        // represented.
        direktAendern(QStringLiteral("LetztExportZeit"), 1, wert);
        vor->ResetPuffer();
        EXPECT_EQ(vor->GetLetztExportZeit(), Hilfsroutinen::GetDatumUngueltig())
            << wert.toStdString();
    }

    // Rounded to the nearest second, not cut: .6 goes up to 1700000001. The read below happens
    // without a cache reset, so the rounded value must come back there too.
    vor->SetLetztDatensicherung(1700000000.6);
    EXPECT_EQ(zeilen(QStringLiteral("LetztDatensicherung")),
              QStringList {QStringLiteral("1700000001")});
    EXPECT_EQ(vor->GetLetztDatensicherung(), 1700000001.0);
}

TEST_P(VoreinstellungenTypen, WithoutDatabaseGettersGiveDefaultsAndSettersReachTheCache)
{
    // From here on the setter has only the cache to write to, and the getter finds the new value
    // there.
    GlobaleDaten::SetzeOffeneDatenbank(nullptr);
    EXPECT_EQ(vor->GetWaehrungVor(), QStringLiteral("Eur"));
    vor->SetWaehrungVor(QStringLiteral("CHF"));
    EXPECT_EQ(vor->GetWaehrungVor(), QStringLiteral("CHF"));
    fresh->AlsGlobale();
    // Making the database available again does not write the cached value into it afterwards.
    EXPECT_TRUE(zeilen(QStringLiteral("WaehrungVor")).isEmpty());
}

// --- Window state --------------------------------------------------------------------------

class VoreinstellungenFenster : public PrefsTest
{
protected:
    // Built from the first screen, so the tests can name the same size-specific row as the code
    // they check. With no screen it is empty.
    QString suffix()
    {
        const QList<QScreen *> s = QGuiApplication::screens();
        return Voreinstellungen::ScreenSizeSuffix(s.isEmpty() ? nullptr : s.first());
    }
};

TEST_P(VoreinstellungenFenster, GeometryIsStoredPerScreenSizeAndAsFallBack)
{
    // Must stop the test: with an empty suffix the specific row and the fall-back row would have
    // the same name, and the checks below would prove nothing.
    ASSERT_FALSE(suffix().isEmpty()) << "the offscreen platform reports a screen";
    EXPECT_TRUE(suffix().startsWith(QLatin1Char('-')));
    EXPECT_EQ(Voreinstellungen::ScreenSizeSuffix(nullptr), QString());

    vor->SetFensterInfo(QStringLiteral("Modelle"), -10, 20, 800, 600);
    EXPECT_EQ(zeilen(QStringLiteral("WinModelle") + suffix()),
              QStringList {QStringLiteral("-10,20,800,600")});
    EXPECT_EQ(zeilen(QStringLiteral("WinModelle")), QStringList {QStringLiteral("-10,20,800,600")});
    // Starting values that differ from the expected ones, so that an output left unwritten is
    // noticed.
    qint64 l = 1, t = 1, w = 1, h = 1;
    vor->ResetPuffer();
    ASSERT_TRUE(vor->GetFensterInfo(QStringLiteral("Modelle"), l, t, w, h));
    EXPECT_EQ(std::make_tuple(l, t, w, h), std::make_tuple(-10, 20, 800, 600));

    // A screen size never seen: the fall-back row answers (written behind the store's back, so
    // seen once the cache is reset).
    direkt(QStringLiteral("WinNeu"), 1, QStringLiteral("5,6,7,8"));
    vor->ResetPuffer();
    ASSERT_TRUE(vor->GetFensterInfo(QStringLiteral("Neu"), l, t, w, h));
    EXPECT_EQ(std::make_tuple(l, t, w, h), std::make_tuple(5, 6, 7, 8));
}

TEST_P(VoreinstellungenFenster, GeometryValuesAsStored)
{
    // Numbers missing at the end become 0, so 3,4 gives 3,4,0,0, and a fifth number is ignored.
    // When neither row is usable the result is false and the outputs keep the 1 they came in with,
    // so callers can preset their own geometry.
    const struct
    {
        const char *spezifisch; // nullptr: no row
        const char *allgemein;
        bool gefunden;
        qint64 l, t, w, h;
    } faelle[] = {
        {nullptr, nullptr, false, 1, 1, 1, 1},
        {nullptr, "3,4", true, 3, 4, 0, 0},
        {"1,2,3,4,5", nullptr, true, 1, 2, 3, 4},
        // A size-specific row that is empty or unreadable leaves the fall-back row to answer.
        {"", "3,4,5,6", true, 3, 4, 5, 6},
        {"x,2,3,4", "3,4,5,6", true, 3, 4, 5, 6},
        {"", "", false, 1, 1, 1, 1},
        {"x,2,3,4", "a", false, 1, 1, 1, 1},
    };
    for (const auto &f : faelle) {
        db().SQLExecute(QStringLiteral("DELETE FROM Voreinstellung"));
        // A null pointer leaves the row out, whereas an empty string writes a row with an empty
        // value; the table needs both situations.
        if (f.spezifisch)
            direkt(QStringLiteral("WinF") + suffix(), 1, QLatin1String(f.spezifisch));
        if (f.allgemein)
            direkt(QStringLiteral("WinF"), 1, QLatin1String(f.allgemein));
        vor->ResetPuffer();
        qint64 l = 1, t = 1, w = 1, h = 1;
        EXPECT_EQ(vor->GetFensterInfo(QStringLiteral("F"), l, t, w, h), f.gefunden)
            << (f.spezifisch ? f.spezifisch : "-") << " / " << (f.allgemein ? f.allgemein : "-");
        EXPECT_EQ(std::make_tuple(l, t, w, h), std::make_tuple(f.l, f.t, f.w, f.h));
    }
}

TEST_P(VoreinstellungenFenster, WindowValuesInEveryForm)
{
    // Unlike the geometry, a text that is not found is cleared: the earlier content is gone
    // although the result is false.
    QString text = QStringLiteral("vorher");
    EXPECT_FALSE(vor->GetFensterWert(QStringLiteral("Tacho"), 1, text));
    EXPECT_EQ(text, QString());
    vor->SetFensterWert(QStringLiteral("Tacho"), 1, QString());
    // The return value is what separates a stored empty text from a missing row, since the text is
    // empty in both cases.
    EXPECT_TRUE(vor->GetFensterWert(QStringLiteral("Tacho"), 1, text));
    EXPECT_EQ(text, QString());
    vor->SetFensterWert(QStringLiteral("Tacho"), 2, QStringLiteral("87"));
    EXPECT_EQ(zeilen(QStringLiteral("WertTacho"), 2), QStringList {QStringLiteral("87")});

    // A bool is stored as 1. The casts to qint64 pin down the argument type, since a plain int
    // converts to bool as readily as to qint64.
    vor->SetFensterWert(QStringLiteral("Modelle"), 1, true);
    vor->SetFensterWert(QStringLiteral("Modelle"), 2, qint64(42));
    vor->SetFensterWert(QStringLiteral("Modelle"), 3, qint64(-7));
    EXPECT_EQ(zeilen(QStringLiteral("WertModelle"), 1), QStringList {QStringLiteral("1")});
    EXPECT_EQ(zeilen(QStringLiteral("WertModelle"), 2), QStringList {QStringLiteral("42")});
    vor->ResetPuffer();
    EXPECT_TRUE(vor->GetFensterWert(QStringLiteral("Modelle"), 1, false));
    EXPECT_EQ(vor->GetFensterWert(QStringLiteral("Modelle"), 2, qint64(0)), 42);
    EXPECT_EQ(vor->GetFensterWert(QStringLiteral("Modelle"), 3, qint64(0)), -7);
    // No row has number 9, so the default passed by the caller is returned.
    EXPECT_TRUE(vor->GetFensterWert(QStringLiteral("Modelle"), 9, true));
    EXPECT_EQ(vor->GetFensterWert(QStringLiteral("Modelle"), 9, qint64(5)), 5);

    // A popup index that is no row of the popup any more gives the default.
    EXPECT_EQ(vor->GetFensterWertIndex(QStringLiteral("Modelle"), 2, 0, 43), 42);
    // The last argument is the number of rows: 42 is the last valid index of 43 rows but lies
    // outside 42 rows, so the default 0 is returned.
    EXPECT_EQ(vor->GetFensterWertIndex(QStringLiteral("Modelle"), 2, 0, 42), 0);
    vor->SetFensterWert(QStringLiteral("Modelle"), 4, qint64(-1));
    // -1 is accepted as a stored index and is not replaced by the default 3. Number 3 holds -7,
    // which is below that and does give the default.
    EXPECT_EQ(vor->GetFensterWertIndex(QStringLiteral("Modelle"), 4, 3, 5), -1);
    EXPECT_EQ(vor->GetFensterWertIndex(QStringLiteral("Modelle"), 3, 3, 5), 3);
}

TEST_P(VoreinstellungenFenster, ColumnWidths)
{
    // Widths go into the same Wert rows as the other window values, so a list and a window value
    // with the same name and number would share a row. A width of 0 keeps its place, which holds
    // the later columns in position.
    vor->SetListenSpalten(QStringLiteral("Historie"), 1, {120, 0, 35});
    EXPECT_EQ(zeilen(QStringLiteral("WertHistorie"), 1), QStringList {QStringLiteral("120,0,35")});
    // An empty list still writes a row, using the marker for an empty value.
    vor->SetListenSpalten(QStringLiteral("Historie"), 2, {});
    EXPECT_EQ(zeilen(QStringLiteral("WertHistorie"), 2), QStringList {QStringLiteral("_Leer_")});
}

// TEST_P only defines a pattern: a fixture needs its own instantiation for its tests to run, so a
// new fixture needs a line here as well.
INSTANTIATE_BOTH_KINDS(VoreinstellungenTypen);
INSTANTIATE_BOTH_KINDS(VoreinstellungenFenster);
