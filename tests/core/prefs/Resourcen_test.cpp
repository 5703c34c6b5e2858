/*
 * Checks the texts and constants of Resourcen, GlobaleDaten and Voreinstellungen: their English
 * defaults, the keys they are translated under, and their German translations. Many texts are
 * lists packed into one string, so the tests split them at their separators and check the number
 * of parts as well as the wording. Defaults are compared without a translator from the test; where
 * NamenUebersetzer is installed it answers with the key instead, and it is removed again before
 * the test ends.
 */
#include "ResourcenTabelle.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/ModellFelder.h"
#include "core/prefs/Voreinstellungen.h"
#include "support/TsUebersetzer.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Answers every text of one context with its constant's name, so that a test can see the key.
class NamenUebersetzer : public QTranslator
{
public:
    // Only the pointer is kept, so the context must outlive the translator; the tests pass string
    // literals.
    explicit NamenUebersetzer(const char *context)
        : m_context(context)
    {
    }
    QString translate(const char *context, const char *, const char *disambiguation,
                      int) const override
    {
        // A null string tells Qt that this translator has no answer, so the lookup goes on and
        // other contexts keep their own texts.
        if (QLatin1String(context) != QLatin1String(m_context))
            return QString();
        // The disambiguation carries the constant's name, so two constants with the same English
        // source give different answers.
        return QStringLiteral("<") + QLatin1String(disambiguation) + QStringLiteral(">");
    }
    // No file is loaded, so the base class would report this translator as empty.
    bool isEmpty() const override { return false; }

private:
    const char *m_context;
};

QStringList teile(const QString &text, const QString &trenner)
{
    // split() keeps empty parts, so a blank line between two separators counts; the check of the
    // server error text depends on it.
    return text.split(trenner);
}

} // namespace

TEST(Resourcen, EveryTextHasItsDefaultByteForByte)
{
    QSet<QString> namen;
    for (const ResourcenText &r : resourcenTexte) {
        // Comparing UTF-8 bytes also catches a changed separator or space that looks the same in
        // print.
        EXPECT_EQ(r.text().toUtf8(), QByteArray(r.vorgabe)) << r.name;
        // A repeated name would not grow the set, so it is reported here by name rather than only
        // as a wrong total.
        EXPECT_FALSE(namen.contains(QLatin1String(r.name))) << r.name;
        namen.insert(QLatin1String(r.name));
    }
    // 180 shared texts; the three list-column seed lists live in ResourcenSpalten.
    EXPECT_EQ(namen.size(), 177);
}

TEST(Resourcen, EachTextIsLookedUpUnderItsOwnName)
{
    NamenUebersetzer uebersetzer("Resourcen");
    QCoreApplication::installTranslator(&uebersetzer);
    for (const ResourcenText &r : resourcenTexte)
        EXPECT_EQ(r.text(), QStringLiteral("<%1>").arg(QLatin1String(r.name)));
    // Texts that share an English default keep keys of their own.
    EXPECT_NE(Resourcen::ResNeu(), Resourcen::ResNeuEintrag());
    EXPECT_NE(Resourcen::ResMotorDP(), Resourcen::ResMaschineDP());
    QCoreApplication::removeTranslator(&uebersetzer);
    // With the translator gone both fall back to the same English default, which shows that the
    // difference above came from the keys alone.
    EXPECT_EQ(Resourcen::ResNeu(), Resourcen::ResNeuEintrag());
}

TEST(Resourcen, SeparatedTextsSplitAsTheirUsersExpect)
{
    EXPECT_EQ(Resourcen::ResAusmustDP(), QStringLiteral("Rejection:\r"));
    EXPECT_EQ(Resourcen::ResSammlungsNummerDP(), QStringLiteral("Collection number:\r"));

    // Eight lines: parts 1 and 3 are blank, and the placeholders run from ^1 in part 4 to ^4 in
    // part 7.
    const QStringList fehler = teile(Resourcen::ResFehlerDBServer(), QStringLiteral("\r"));
    ASSERT_EQ(fehler.size(), 8);
    EXPECT_TRUE(fehler[1].isEmpty());
    EXPECT_TRUE(fehler[3].isEmpty());
    EXPECT_EQ(fehler[4], QStringLiteral("    DatabaseName: ^1"));
    EXPECT_EQ(fehler[7], QStringLiteral("    UserName: ^4"));

    const QStringList haupt = teile(Resourcen::ResImportHauptListe(), QStringLiteral("\t"));
    ASSERT_EQ(haupt.size(), ModellFelder::AustauschAnzahl());
    // Pairs of exchange columns that carry the same title, counted from 1: {8, 18} compares
    // haupt[7] with haupt[17]. A title alone therefore does not identify a column; its position
    // does.
    const int gleich[][2] = {{8, 18}, {22, 68}, {30, 74}, {40, 70}, {41, 72}, {67, 73}};
    for (const auto &p : gleich)
        EXPECT_EQ(haupt[p[0] - 1], haupt[p[1] - 1]) << p[0];
    EXPECT_EQ(haupt[49], QStringLiteral("Text (Modell)"));
    EXPECT_EQ(haupt[83], QStringLiteral("Notice"));

    EXPECT_EQ(teile(Resourcen::ResDatumFormate(), QStringLiteral("\r")),
              (QStringList {QStringLiteral("dd.mm.yyyy"), QStringLiteral("dd/mm/yyyy"),
                            QStringLiteral("mm/dd/yyyy"), QStringLiteral("yyyy/mm/dd")}));
    EXPECT_EQ(
        teile(Resourcen::ResFilterArten(), QStringLiteral("\n")),
        (QStringList {QStringLiteral("Or"), QStringLiteral("And"), QStringLiteral("Word group")}));
    const struct
    {
        QString text;
        // The number of tab-separated entries; one tab more or less inside a text would shift the
        // entries behind it.
        int eintraege;
    } listen[] = {{Resourcen::ResHistorieListe(), 4},    {Resourcen::ResErsatzteileListe(), 6},
                  {Resourcen::ResImportLebenliste({}), 8}, {Resourcen::ResDokuListe(), 3},
                  {Resourcen::ResImportDokuliste({}), 7},  {Resourcen::ResImportFunkListe({}), 4},
                  {Resourcen::ResImportZugListe({}), 4},   {Resourcen::ResSpaltenListe(), 2}};
    for (const auto &l : listen)
        EXPECT_EQ(teile(l.text, QStringLiteral("\t")).size(), l.eintraege) << l.text.toStdString();
}

// The German translations: every text of these modules translated, none unfinished, and each
// translation keeps the separators and placeholders its users split and fill.
TEST(Resourcen, GermanTranslationsAreCompleteAndKeepTheirStructure)
{
    const QList<TsUebersetzer::Eintrag> eintraege = TsUebersetzer::Lies();
    ASSERT_FALSE(eintraege.isEmpty());

    const QSet<QString> kontexte {QStringLiteral("Resourcen"), QStringLiteral("Voreinstellungen"),
                                  QStringLiteral("GlobaleDaten")};
    QHash<QString, int> anzahl;
    QSet<QString> uebersetzt;
    for (const TsUebersetzer::Eintrag &e : eintraege) {
        if (!kontexte.contains(e.kontext))
            continue;
        const std::string wo = (e.kontext + '.' + e.kommentar).toStdString();
        EXPECT_FALSE(e.unfertig) << wo;
        EXPECT_FALSE(e.text.isEmpty()) << wo;
        // Only the counts are compared, so a translation may reorder its placeholders but not drop
        // or add one: "Version ^0" needs exactly one ^0 in German.
        for (const QString &zeichen :
             {QStringLiteral("\t"), QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral(";"),
              QStringLiteral("^0"), QStringLiteral("^1"), QStringLiteral("^2"),
              QStringLiteral("^3"), QStringLiteral("^4"), QStringLiteral("^P")})
            EXPECT_EQ(e.quelle.count(zeichen), e.text.count(zeichen)) << wo;
        ++anzahl[e.kontext];
        uebersetzt.insert(e.kontext + '.' + e.kommentar);
    }
    // The loop above sees only what the file contains; this one finds texts that have no entry at
    // all.
    for (const ResourcenText &r : resourcenTexte)
        EXPECT_TRUE(uebersetzt.contains(QStringLiteral("Resourcen.") + QLatin1String(r.name)))
            << r.name;
    // The one translation file also holds the texts other modules keep in these contexts.
    EXPECT_GE(anzahl.value(QStringLiteral("Voreinstellungen")), 9);
    EXPECT_GE(anzahl.value(QStringLiteral("GlobaleDaten")), 10);
    EXPECT_TRUE(uebersetzt.contains(QStringLiteral("GlobaleDaten.Variante")));
}

TEST(GlobaleDaten, ConstantsAndTheirFields)
{
    EXPECT_EQ(GlobaleDaten::Variante(), QStringLiteral("English"));
    // The accessors return placeholders such as ^0 and ^P unfilled.
    EXPECT_EQ(GlobaleDaten::VersionsAusgabe(), QStringLiteral("Version ^0"));
    EXPECT_EQ(GlobaleDaten::PrefDateiName(), QStringLiteral("^P.ini"));
    EXPECT_EQ(GlobaleDaten::SemaDateiName(), QStringLiteral("^P.sem"));
    EXPECT_EQ(GlobaleDaten::SemaDateiServer(), QStringLiteral("Gleisbuch.sem"));
    EXPECT_EQ(GlobaleDaten::DokuDatei(), QStringLiteral("User guide.pdf"));
    EXPECT_EQ(GlobaleDaten::LeerEintrag(), QStringLiteral("_Leer_"));
    EXPECT_EQ(GlobaleDaten::KeinEintrag(), QStringLiteral("_Kein_Eintrag_"));
    for (const QString &url :
         {GlobaleDaten::ProduktURL(), GlobaleDaten::AutorURL(), GlobaleDaten::DatenschutzURL()})
        EXPECT_TRUE(url.startsWith(QStringLiteral("https://"))) << url.toStdString();
    EXPECT_TRUE(GlobaleDaten::ProduktURL().endsWith(
        QStringLiteral("/Seiten/Englisch/Programme/Gleisbuch.html")));
    EXPECT_TRUE(GlobaleDaten::AutorSMTP().startsWith(QStringLiteral("mailto:")));
    EXPECT_TRUE(GlobaleDaten::AutorSMTP().endsWith(QStringLiteral("?subject=^P")));

    // The chart's month labels are the locale's.
    const struct
    {
        // The locale is passed in, so the result does not depend on the machine's settings. The
        // first label is empty: the list still has twelve parts, but January shows no name.
        QLocale ort;
        QStringList monate;
    } monatsFaelle[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates),
         {"", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}},
        {QLocale(QLocale::German, QLocale::Germany),
         {"", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.",
          "Dez."}},
    };
    for (const auto &f : monatsFaelle)
        EXPECT_EQ(GlobaleDaten::GraphikMonate(f.ort).split(QLatin1Char(',')), f.monate)
            << f.ort.name().toStdString();

    const QStringList arten = GlobaleDaten::DokumentenArten().split(QLatin1Char(';'));
    EXPECT_EQ(arten,
              (QStringList {QStringLiteral("URL"), QStringLiteral("File"),
                            QStringLiteral("Picture"), QStringLiteral("Notice")}));

    // Weight units convert by kilograms.
    const QStringList einheiten = GlobaleDaten::GewichtEinheiten().split(QLatin1Char(','));
    const QStringList faktoren = GlobaleDaten::GewichtFaktoren().split(QLatin1Char(','));
    // Units and factors are matched by position, so lists of different length would pair wrongly
    // or run past the end.
    ASSERT_EQ(einheiten.size(), faktoren.size());
    const QHash<QString, double> kg {{QStringLiteral("t"), 1000},
                                     {QStringLiteral("kg"), 1},
                                     {QStringLiteral("lb"), 0.45359237},
                                     {QStringLiteral("g"), 0.001}};
    for (int i = 0; i < einheiten.size(); ++i) {
        bool ok = false;
        EXPECT_DOUBLE_EQ(faktoren[i].toDouble(&ok), kg.value(einheiten[i], -1));
        EXPECT_TRUE(ok);
    }
    EXPECT_EQ(GlobaleDaten::LeistungEinheiten().split(QLatin1Char(',')).size(), 6);
}

TEST(GlobaleDaten, NamedColours)
{
    const struct
    {
        const QColor &farbe;
        // Channels run from 0 to 255; alpha is not listed because QColor(r, g, b) sets it to 255.
        int r, g, b;
    } faelle[] = {{GlobaleDaten::Weiss, 255, 255, 255},
                  {GlobaleDaten::HellRot, 255, 220, 200},
                  {GlobaleDaten::Rot, 200, 0, 0},
                  {GlobaleDaten::DunkelRot, 148, 17, 0},
                  {GlobaleDaten::HellGelb, 255, 246, 162},
                  {GlobaleDaten::DunkelGruen, 41, 128, 38},
                  {GlobaleDaten::Gruen, 0, 200, 0},
                  {GlobaleDaten::HellGrau, 200, 200, 200},
                  {GlobaleDaten::DunkelGrau, 100, 100, 100},
                  {GlobaleDaten::Blau, 0, 0, 255},
                  {GlobaleDaten::DunkelBlau, 0, 0, 200},
                  {GlobaleDaten::Schwarz, 0, 0, 0}};
    for (const auto &f : faelle) {
        EXPECT_EQ(f.farbe, QColor(f.r, f.g, f.b));
        EXPECT_EQ(f.farbe.alpha(), 255);
    }
}

TEST(Voreinstellungen, ClassTextsAreLookedUpUnderTheirNames)
{
    // The trailing space is part of the text, since a number is appended: "URL " and 4 give "URL
    // 4".
    EXPECT_EQ(Voreinstellungen::ResURL(), QStringLiteral("URL "));
    EXPECT_EQ(Voreinstellungen::ResKategorie(), QStringLiteral("Categorie "));
    NamenUebersetzer uebersetzer("Voreinstellungen");
    QCoreApplication::installTranslator(&uebersetzer);
    EXPECT_EQ(Voreinstellungen::ResHTMLZugbildung(), QStringLiteral("<ResHTMLZugbildung>"));
    EXPECT_EQ(Voreinstellungen::ResURL(), QStringLiteral("<ResURL>"));
    // The defaults follow the language at each call.
    Voreinstellungen vor(false);
    EXPECT_EQ(vor.GetHTMLUebersicht(), QStringLiteral("<ResHTMLUebersicht>"));
    // The translator replaces the whole text, space included, so the number follows the key
    // directly.
    EXPECT_EQ(vor.GetWebFetchName(4), QStringLiteral("<ResURL>4"));
    QCoreApplication::removeTranslator(&uebersetzer);
    // The same object now answers in English, so it cannot have stored the text when it was made.
    EXPECT_EQ(vor.GetHTMLUebersicht(), QStringLiteral("Overview"));
}
