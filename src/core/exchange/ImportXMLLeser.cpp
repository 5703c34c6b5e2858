#include "core/exchange/ImportXMLIntern.h"

#include "core/util/Zeichentabelle.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

namespace ImportXML {

namespace detail {

Datei zuGross()
{
    Datei d;
    d.fehler = QStringLiteral("file too large");
    d.zuGross = true;
    return d;
}

} // namespace detail

namespace {

using detail::Aufbau;
using detail::lauf;
using detail::zuGross;

Datei lies(QXmlStreamReader &r)
{
    Datei d;
    auto baum = std::make_shared<Baum>();
    Aufbau a(baum.get());
    lauf(
        r, d,
        [&](int tiefe, QStringView name, qint64 zeile) {
            const qint32 nr = a.Start(name);
            if (tiefe == 2)
                baum->MerkeZeile(nr, zeile);
            return true;
        },
        [&](int) { a.Ende(); }, [&](QStringView t) { a.Text(t); });
    if (d.ok) {
        d.wurzel = Knoten(baum.get(), 0);
        d.baum = std::move(baum);
    }
    return d;
}

} // namespace

Datei Lies(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        Datei d;
        d.fehler = f.errorString();
        return d;
    }
    if (f.size() > GroesstDatei)
        return zuGross();
    QXmlStreamReader r(&f);
    return lies(r);
}

QString DekodierHex(const QString &text)
{
    return Import::DekodierHex(text);
}

QString XmlWert(const QString &text)
{
    // Most values hold neither: they are kept as they are, without a copy.
    const bool anders = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('<') || (c.unicode() >= 0x80 && c.unicode() < 0xA0);
    });
    if (!anders)
        return text.isNull() ? QStringLiteral("") : text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<') && QStringView(text).mid(i, 4) == QLatin1String("<br>")) {
            out += QLatin1Char('\n');
            i += 3;
            continue;
        }
        const char16_t u = c.unicode();
        if (u >= 0x80 && u < 0xA0) {
            const char32_t z = Zeichentabelle::ZeichenZuNummer(u);
            if (z != 0) {
                out += QString::fromUcs4(&z, 1);
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace ImportXML
