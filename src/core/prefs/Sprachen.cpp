#include "core/prefs/Sprachen.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QTranslator>

#include <memory>
#include <mutex>

namespace Sprachen {

namespace {

const QString englisch = QStringLiteral("en");

// The catalogues the build carries as resources, each loaded once on first use. A translator
// is not made for use from several threads at once, so every lookup holds the lock.
struct Kataloge
{
    std::mutex mutex;
    QStringList sprachen;
    QHash<QString, std::shared_ptr<QTranslator>> geladen;

    Kataloge()
    {
        const QStringList dateien = QDir(QStringLiteral(":/i18n"))
                                        .entryList({QStringLiteral("gleisbuch_*.qm")},
                                                   QDir::Files, QDir::Name);
        for (const QString &d : dateien)
            sprachen << d.mid(10, d.size() - 13);
    }

    QString text(const QString &sprache, const char *kontext, Quelle q)
    {
        std::lock_guard l(mutex);
        if (!sprachen.contains(sprache))
            return QString();
        std::shared_ptr<QTranslator> &t = geladen[sprache];
        if (!t) {
            t = std::make_shared<QTranslator>();
            if (!t->load(QStringLiteral(":/i18n/gleisbuch_%1.qm").arg(sprache)))
                return QString();
        }
        return t->translate(kontext, q.text, q.name);
    }
};

Kataloge &kataloge()
{
    static Kataloge k;
    return k;
}

} // namespace

QStringList Alle()
{
    QStringList out {englisch};
    for (const QString &s : kataloge().sprachen) {
        if (s != englisch)
            out << s;
    }
    return out;
}

QString Oberflaeche()
{
    // The one text every catalogue gives its own word for.
    const Quelle variante {"English", "Variante"};
    const QString jetzt = QCoreApplication::translate("GlobaleDaten", variante.text, variante.name);
    for (const QString &s : Alle()) {
        if (s != englisch && Text(s, "GlobaleDaten", variante) == jetzt)
            return s;
    }
    return englisch;
}

QString Text(QStringView sprache, const char *kontext, Quelle quelle)
{
    if (sprache.isEmpty())
        return QCoreApplication::translate(kontext, quelle.text, quelle.name);
    if (sprache != englisch) {
        const QString t = kataloge().text(sprache.toString(), kontext, quelle);
        if (!t.isEmpty())
            return t;
    }
    return QString::fromUtf8(quelle.text);
}

} // namespace Sprachen
