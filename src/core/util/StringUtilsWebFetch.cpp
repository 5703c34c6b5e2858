/*
 * Fills the web fetch template with the model editor's values and cuts a web address down to its
 * host as a title. Tags are replaced one after another, whatever their case.
 */
#include "core/util/StringUtils.h"

namespace StringUtils {

QString WebFetchParameter(const QString &vorlage, const WebFetchFelder &felder,
                          const QStringList &kategorienNamen)
{
    QString s = vorlage;
    // The user's category names go first, so a category called "Epoche" takes "<Epoche>" before
    // the fixed tags below are tried.
    for (int n = 0; n < 5; ++n) {
        const QString name = n < kategorienNamen.size() ? kategorienNamen.at(n) : QString();
        s.replace(QLatin1Char('<') + name + QLatin1Char('>'), felder.kategorie[n],
                  Qt::CaseInsensitive);
    }
    struct Zeile
    {
        const char *deutsch;
        const char *englisch;
        // A reference into felder, which outlives this local table.
        const QString &wert;
    };
    const Zeile zeilen[] = {
        {"<Gesellschaft>", "<Railway>", felder.gesellschaft},
        {"<Baureihe>", "<Class>", felder.baureihe},
        {"<Betriebsnummer>", "<Number>", felder.betriebsNr},
        {"<Hersteller>", "<Maker>", felder.hersteller},
        {"<Epoche>", "<Epoch>", felder.epoche},
        {"<Artikelnummer>", "<Item Number>", felder.artikelNr},
        {"<Seriennummer>", "<Serial Number>", felder.serienNr},
        {"<H\xC3\xA4ndler>", "<Dealer>", felder.haendler},
    };
    for (const Zeile &z : zeilen) {
        // The tags are held as UTF-8 bytes, which fromUtf8 needs for the umlaut in the dealer tag.
        s.replace(QString::fromUtf8(z.deutsch), z.wert, Qt::CaseInsensitive);
        s.replace(QString::fromUtf8(z.englisch), z.wert, Qt::CaseInsensitive);
    }
    return s;
}

void URL2Titel(const QString &adresse, QString &titel)
{
    QString rest = adresse;
    if (rest.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        rest = rest.mid(7);
    if (rest.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        rest = rest.mid(8);
    // With seven characters or fewer left after the scheme, titel keeps what the caller had in it.
    if (rest.size() <= 7)
        return;
    const qsizetype schraeg = rest.indexOf(QLatin1Char('/'));
    titel = schraeg < 0 ? rest : rest.left(schraeg);
}

} // namespace StringUtils
