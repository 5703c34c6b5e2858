/*
 * Reads a Qt translation source file into a list of messages and serves the finished ones as a
 * translator. Lies does the parsing, the constructor fills a hash from its result, and translate
 * looks up the same combined key.
 */
#include "support/TsUebersetzer.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// The text of a source or translation element; lupdate writes a CR as <byte value="xd"/>.
QString tsText(QXmlStreamReader &xml)
{
    QString out;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            out += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            out += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return out;
}

QString schluessel(const QString &kontext, const QString &quelle, const QString &kommentar)
{
    // The separator keeps the parts distinct; without it "ab" with "c" and "a" with "bc" would
    // share one key.
    return kontext + QChar(0x1f) + quelle + QChar(0x1f) + kommentar;
}

} // namespace

QList<TsUebersetzer::Eintrag> TsUebersetzer::Lies()
{
    QFile f(QStringLiteral(GB_UEBERSETZUNG));
    QList<Eintrag> liste;
    if (!f.open(QIODevice::ReadOnly))
        return liste;
    QXmlStreamReader xml(&f);
    Eintrag e;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                e.kontext = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                e.quelle = tsText(xml);
            else if (xml.name() == QLatin1String("comment"))
                e.kommentar = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                // Any type attribute marks the message as not in use, whatever its value.
                e.unfertig = !xml.attributes().value(QLatin1String("type")).isEmpty();
                e.text = tsText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            liste.append(e);
            // The comment is optional and would otherwise carry over to the next message. The
            // context stays, as it is named once for many messages.
            e.kommentar.clear();
        }
    }
    return xml.hasError() ? QList<Eintrag>() : liste;
}

TsUebersetzer::TsUebersetzer()
{
    for (const Eintrag &e : Lies())
        if (!e.unfertig && !e.text.isEmpty())
            m_texte.insert(schluessel(e.kontext, e.quelle, e.kommentar), e.text);
}

QString TsUebersetzer::translate(const char *context, const char *sourceText,
                                 const char *disambiguation, int) const
{
    // An unknown key gives a null string, which Qt takes as not translated.
    return m_texte.value(schluessel(QString::fromUtf8(context), QString::fromUtf8(sourceText),
                                    QString::fromUtf8(disambiguation)));
}
