/*
 * Checks the conversion of note text into numeric references and back, on its own and through a
 * QXmlStreamReader, and the making of element names from titles. ConvertToXML and ConvertFromXML
 * are first pinned by tables and then joined in round trips over the characters that AlleZeichen
 * collects. On the way to the reader, AlsZeichendaten adds one level of escaping, and Elementtext
 * lets the reader take it off again. ConvertFromXML therefore gets the very text that ConvertToXML
 * wrote.
 */
#include "QtDruck.h"
#include "core/util/StringUtils.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

namespace {

// The text of the one element of a document, as an XML reader hands it over.
QString Elementtext(const QString &inhalt, bool *ok = nullptr)
{
    // The content goes in as raw markup, so it must be escaped beforehand: a bare "<br>" would
    // open an element that is never closed, and the reader would report an error.
    QXmlStreamReader r(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><t>") + inhalt
                       + QStringLiteral("</t>"));
    QString text;
    // A reader may hand over one text in several pieces, so they are added up. atEnd() also
    // becomes true after an error, which ends the loop on malformed input.
    while (!r.atEnd()) {
        r.readNext();
        if (r.isCharacters())
            text += r.text();
    }
    if (ok)
        *ok = !r.hasError();
    return text;
}

// Escapes the markup characters of a converted text once more, so that the element holds
// the converted text as character data.
QString AlsZeichendaten(QString s)
{
    // The ampersand has to go first, or the "&" of a fresh "&lt;" would be escaped again. "&#38;"
    // becomes "&amp;#38;", which the reader turns back into "&#38;".
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    s.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return s;
}

// Every character that a note can hold and XML can carry.
QString AlleZeichen()
{
    QString s;
    // Covers planes 0 to 2, so characters that need a surrogate pair are included.
    for (char32_t c = 1; c < 0x30000; ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF)
            continue;
        // Of the controls below 0x20, XML 1.0 allows only tab, line feed and carriage return.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            continue;
        // The converted text uses numbers of this range for typographic characters, 131 (0x83) for
        // "‡" for example, so the control U+0083 could not come back as itself.
        if (c >= 0x81 && c <= 0x9F)
            continue;
        s += QString::fromUcs4(&c, 1);
    }
    return s;
}

} // namespace

TEST(ConvertToXML, WritesTheTableReferences)
{
    // "‡", "‰" and "¯" get the table's own numbers 131, 135 and 137, not their code points, while
    // "√" gets its code point 8730. A line feed becomes a literal "<br>", and controls such as
    // 0x01 are dropped.
    struct Fall
    {
        const char *text;
        const char *xml;
    } faelle[] = {
        {"Lok & Wagen <H0>", "Lok &#38; Wagen &#60;H0&#62;"},
        {"Größe", "Gr&#246;&#223;e"},
        {"Ä ä", "&#196; &#228;"},
        {"‡‰¯", "&#131;&#135;&#137;"},
        {"‘Lok’ “x” • – — ™ œ Œ Ÿ † √",
         "&#145;Lok&#146; &#147;x&#148; &#149; &#150; &#151; &#153; "
         "&#156; &#140; &#159; &#134; &#8730;"},
        {"¡ÿ", "&#161;&#255;"},
        {"a\nb", "a<br>b"},
        {"", ""},
        {"plain ASCII ~!", "plain ASCII ~!"},
        {"\x01\x02x\x1f", "x"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(StringUtils::ConvertToXML(QString::fromUtf8(f.text)), QString::fromUtf8(f.xml))
            << f.text;
}

TEST(ConvertToXML, KeepsWhatTheTableDoesNotList)
{
    // Characters outside the table are written with their code point, and the surrogate pair of
    // "😀" gives the one reference 128512.
    struct Fall
    {
        const char *text;
        const char *xml;
    } faelle[] = {
        {"5 €", "5 &#8364;"},     {"a\tb", "a&#9;b"},
        {"a ≠ b", "a &#8800; b"}, {"…ﬁﬂ", "&#8230;&#64257;&#64258;"},
        {"\xc2\xa0", "&#160;"},   {"Ωλ Жд", "&#937;&#955; &#1046;&#1076;"},
        {"😀", "&#128512;"},       {"a\r\nb", "a&#13;<br>b"},
        {"a\rb", "a&#13;b"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(StringUtils::ConvertToXML(QString::fromUtf8(f.text)), QString::fromUtf8(f.xml))
            << f.text;
    // XML cannot carry these at all.
    QString unpaarig;
    // The "x" keeps the two surrogate halves apart, so neither has a partner. They are dropped
    // like U+FFFF and U+0083, and only "x" is left.
    unpaarig += QChar(0xD800);
    unpaarig += QLatin1Char('x');
    unpaarig += QChar(0xDC00);
    unpaarig += QChar(0xFFFF);
    unpaarig += QChar(0x0083);
    EXPECT_EQ(StringUtils::ConvertToXML(unpaarig), QStringLiteral("x"));
}

TEST(ConvertFromXML, DecodesEachReferenceOnce)
{
    // Decoding is a single pass: "&#38;#60;" yields "&#60;" and not "<". What is no valid decimal
    // reference stays as text, such as a hexadecimal one, a missing semicolon, a number too large,
    // zero, or the surrogate 55296 (0xD800). Named references like "&amp;" are not touched either.
    struct Fall
    {
        const char *xml;
        const char *text;
    } faelle[] = {
        {"Lok &#38; Wagen &#60;H0&#62;", "Lok & Wagen <H0>"},
        {"&#137;&#175;", "¯¯"},
        {"&#131;&#135;", "‡‰"},
        {"&#145;Lok&#146;", "‘Lok’"},
        {"&#38;#60;", "&#60;"},
        {"&amp; &lt;", "&amp; &lt;"},
        {"&#65;", "A"},
        {"a<br>b<br><br>", "a\nb\n\n"},
        {"&#8364;&#8730;", "€√"},
        {"&#; &#x41; &#12 &#99999999999; &#0; &#1; &#55296;",
         "&#; &#x41; &#12 &#99999999999; &#0; "
         "&#1; &#55296;"},
        {"&#129;&#133;", "&#129;&#133;"},
        {"&", "&"},
        {"&#", "&#"},
        {"a ≠ b …", "a ≠ b …"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(StringUtils::ConvertFromXML(QString::fromUtf8(f.xml)), QString::fromUtf8(f.text))
            << f.xml;
}

TEST(XmlTextConversion, EveryCharacterComesBackIdentical)
{
    const QString alle = AlleZeichen();
    EXPECT_EQ(StringUtils::ConvertFromXML(StringUtils::ConvertToXML(alle)), alle);

    // The note contains text that looks already converted. "&#38;", "<br>" and "&amp;" must come
    // back as typed, which works only because "&" and "<" are themselves written as references.
    const QString notiz = QStringLiteral("Preis: 5 €\tvorher „7 €“\r\nneu: ‘gut’ ≠ “schlecht” — "
                                         "Ωmega 😀 &#38; <br> &amp; ^P");
    EXPECT_EQ(StringUtils::ConvertFromXML(StringUtils::ConvertToXML(notiz)), notiz);
}

TEST(XmlTextConversion, ExchangeFileRoundTripThroughAnXmlReader)
{
    const QString notiz = QStringLiteral("Preis: 5 €\tvorher „7 €“\r\nneu: ‘gut’ ≠ “schlecht” — "
                                         "Ωmega 😀 &#38; <br> &amp; ‡‰¯ √");
    bool ok = false;
    const QString gelesen = Elementtext(AlsZeichendaten(StringUtils::ConvertToXML(notiz)), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(StringUtils::ConvertFromXML(gelesen), notiz);

    // A raw carriage return would reach the program as a line feed, since XML readers normalise
    // line ends. Written as the characters "&#13;" it passes through, so the full set can be
    // compared.
    const QString alle = AlleZeichen();
    EXPECT_EQ(StringUtils::ConvertFromXML(
                  Elementtext(AlsZeichendaten(StringUtils::ConvertToXML(alle)), &ok)),
              alle);
    EXPECT_TRUE(ok);
}

TEST(XmlTextConversion, OlderFilesReadThroughAnXmlReaderKeepTheirCharacters)
{
    // Older writers escaped only "<" and ">" of the converted text, so an XML reader resolves the
    // table's references itself: the typographic numbers arrive as C1 controls and line ends as
    // "<br>".
    const QString alt = QStringLiteral("&#131;Lok&#146; &#228;&#60;br&#62;Zeile &#38; mehr");
    bool ok = false;
    // The reader turns "&#131;" into U+0083 and "&#146;" into U+0092, so ConvertFromXML has to map
    // these bare controls to "‡" and "’" as well as their references.
    const QString gelesen = Elementtext(alt, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(StringUtils::ConvertFromXML(gelesen), QStringLiteral("‡Lok’ ä\nZeile & mehr"));
}

TEST(EntferneXMLSonder, MakesElementNames)
{
    // Umlauts and "ß" are deleted, not transcribed, while "Ω" stays. A leading digit gets "_" in
    // front because no XML name may start with one. The result can be empty, as for " ().,". The
    // last title is split into two literals so that "b" is not read as part of the hexadecimal
    // escape.
    struct Fall
    {
        const char *titel;
        const char *name;
    } faelle[] = {
        {"Item Number", "ItemNumber"},
        {"Weight (Model)", "WeightModel"},
        {"Vendor No.", "VendorNo"},
        {"Z-Stellung", "Z-Stellung"},
        {"Länge", "Lnge"},
        {"Maßstab", "Mastab"},
        {"Life Cycle", "LifeCycle"},
        {"a<b>c:d/e;f,g", "abcdefg"},
        {"", ""},
        {" ().,", ""},
        {"äöü", ""},
        {"Ω-Wert", "Ω-Wert"},
        // Beyond the program's own deletions: what an element name cannot hold.
        {"Kat. 'A' & \"B\"", "KatAB"},
        {"3D-Modell", "_3D-Modell"},
        {"a\xc2\xa0"
         "b",
         "ab"},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(StringUtils::EntferneXMLSonder(QString::fromUtf8(f.titel)),
                  QString::fromUtf8(f.name))
            << f.titel;
}

TEST(EntferneXMLSonder, EveryNameIsAWellFormedElement)
{
    // Each title leaves at least one character, since "<>" would not parse. "3D" and "-x" begin
    // with characters that XML allows inside a name but not at its start.
    const char *titel[]
        = {"Item Number", "Kat. 'A' & \"B\"", "3D", "x?y!z#", "Ω-Wert", "-x", "a=b"};
    for (const char *t : titel) {
        const QString name = StringUtils::EntferneXMLSonder(QString::fromUtf8(t));
        QXmlStreamReader r(QLatin1Char('<') + name + QStringLiteral(">x</") + name
                           + QLatin1Char('>'));
        while (!r.atEnd())
            r.readNext();
        EXPECT_FALSE(r.hasError()) << t << " -> " << name.toStdString();
    }
}
