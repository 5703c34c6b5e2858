#include "core/exchange/ImportXMLIntern.h"

#include "core/dbbase/DBStoerung.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"

#include <QCoreApplication>

// The driver of the exchange file's import pass over the models as a source gives them, and
// the messages of a run.
namespace ImportXML {

QString ResXMLFehler()
{
    return QCoreApplication::translate(
        "ImportDialogXML",
        "The XML file cannot be read.\r\rA reason may be a to large file. You reduce the size, if "
        "you don't include pictures into the file.",
        "ResXMLFehler");
}

QString ResZeileFehler()
{
    return QCoreApplication::translate("ImportDialogXML", "Line ^1: ^2", "ResZeileFehler");
}

QString ResModelleFehlgeschlagen()
{
    return QCoreApplication::translate(
        "ImportDialogXML",
        "^1 models were imported. These models were not imported and nothing of them was "
        "kept:\r^2",
        "ResModelleFehlgeschlagen");
}

QString ResUnbekannt()
{
    return QCoreApplication::translate(
        "ImportDialogXML",
        "The element ^1 in line ^2 of the file holds no element that ^P knows: it would become "
        "an empty model.",
        "ResUnbekannt");
}

QString ResKeinModell()
{
    return QCoreApplication::translate(
        "ImportDialogXML",
        "The element ^1 in line ^2 of the file is not a model: the models of a list are its "
        "elements <^3>.",
        "ResKeinModell");
}

QString ResZuGross()
{
    return QCoreApplication::translate(
        "ImportDialogXML", "The XML file cannot be read.\r\rIt may hold up to ^1 MB.",
        "ResZuGross");
}

QString ResZuTief()
{
    return QCoreApplication::translate(
        "ImportDialogXML",
        "The XML file cannot be read.\r\rIts elements are nested deeper than ^1 levels (line "
        "^2).",
        "ResZuTief");
}

QString ResZuVieleAttribute()
{
    return QCoreApplication::translate(
        "ImportDialogXML",
        "The XML file cannot be read.\r\rThe element in line ^2 has more than ^1 attributes.",
        "ResZuVieleAttribute");
}

QString ResWeitereFehler()
{
    return QCoreApplication::translate("ImportDialogXML", "^1 more faults are not listed.",
                                       "ResWeitereFehler");
}

QString Unbekannt(const Knoten &modell)
{
    return StringUtils::ErsetzeText(ResUnbekannt(), modell.name, QString::number(modell.Zeile()))
        .replace(QLatin1String("^P"), StringUtils::GetProgName());
}

QString KeinModell(const Knoten &element, const QStringList &modellNamen)
{
    return StringUtils::ErsetzeText(ResKeinModell(), element.name,
                                    QString::number(element.Zeile()),
                                    modellNamen.join(QStringLiteral(">, <")));
}

QString ZuGross()
{
    return StringUtils::ErsetzeText(ResZuGross(), QString::number(GroesstDatei >> 20));
}

QString Grenzmeldung(Grenze grenze, qint64 zeile)
{
    switch (grenze) {
    case Grenze::Keine:
        break;
    case Grenze::Groesse:
        return ZuGross();
    case Grenze::Tiefe:
        return StringUtils::ErsetzeText(ResZuTief(), QString::number(GroessteTiefe),
                                        QString::number(zeile));
    case Grenze::Attribute:
        return StringUtils::ErsetzeText(
            ResZuVieleAttribute(), QString::number(GroessteAttributzahl), QString::number(zeile));
    }
    return QString();
}

namespace {

using detail::Ersetzen;
using detail::Modelle;
using detail::Schreiber;

Ergebnis nichtGelesen(const Modelle &q)
{
    Debug::SchreibeDebug(QStringLiteral("XML import: ") + q.Fehler());
    Ergebnis e;
    e.gelesen = false;
    e.meldung = Grenzmeldung(q.Begrenzt(), q.Zeile());
    return e;
}

// The models not written: the first as many as the message lists, and the count of all, so
// that a file of a flood of refused elements is not held again as their messages.
constexpr int GezeigteFehlschlaege = 20;

template<typename Text>
void fehlschlag(Ergebnis &e, Text &&text)
{
    if (e.fehlgeschlagen.size() < GezeigteFehlschlaege)
        e.fehlgeschlagen << text();
    ++e.nichtGeschrieben;
}

Ergebnis importiere(gb::Datenbank &db, Modelle &q, bool ueberschreiben, const QString &ordner,
                    const std::function<void(qint64)> &schritt, bool ergaenzen)
{
    Ergebnis e;
    const std::optional<Import::Dateiformat> format = q.Format();
    if (!format)
        return nichtGelesen(q);
    Schreiber s(db, ordner, *format, ergaenzen);
    Ersetzen ersetze(db, ueberschreiben, *format);
    // The pictures of the models a little ahead, as far as they are read, are encoded on the
    // workers meanwhile.
    constexpr qint64 Voraus = 32;
    const auto jedes = [&](auto fn) {
        qint64 vorgemerkt = 0;
        for (qint64 nr = 0;; ++nr) {
            const Modelle::Modell *m = q.Hole(nr);
            if (!m)
                return;
            for (; vorgemerkt < nr + Voraus; ++vorgemerkt) {
                const Modelle::Modell *v = q.Schon(vorgemerkt);
                if (!v)
                    break;
                s.vormerken(v->knoten);
            }
            fn(nr, *m);
        }
    };

    // The whole import is one transaction: a failed or killed import, or a file that breaks
    // off after its first models, leaves the database as it was. It first goes in without
    // savepoints (on a local file each savepoint journals every page a model touches). Should
    // any model fail, it is undone and the file read again, each model written under its
    // savepoint: the models written are not kept meanwhile.
    // An element that is not a model element, or that holds elements, none of them known, is
    // never written: it would be an empty model, or one of what the check did not see.
    // A cause outside the program (a full disk, a lost server) would fail every model alike:
    // the import stops at it and says so once.
    struct Unlesbar
    {
    };
    const auto stand = s.stand();
    bool fertig = false;
    std::optional<gb::DBFehler> stoerung;
    const auto pruefe = [&](const gb::DBFehler &f) {
        if (DBStoerung::Ist(f))
            stoerung = f;
    };
    try {
        gb::Transaktion t(db);
        int n = 0;
        jedes([&](qint64 nr, const Modelle::Modell &m) {
            const bool abgelehnt = !s.lesbar(m.knoten);
            const QString ersetzt = ersetze.Fuer(nr, abgelehnt ? Knoten() : m.knoten);
            if (abgelehnt)
                throw Unlesbar();
            s.modell(m.knoten, ersetzt);
            ++n;
            if (schritt)
                schritt(nr + 1);
        });
        if (!q.Ganz())
            return nichtGelesen(q);
        if (t.Commit()) {
            e.geschrieben = n;
            fertig = true;
        } else {
            pruefe(gb::DBFehler(db.ErrorCode(), db.ErrorMessage()));
        }
    } catch (const gb::DBFehler &f) {
        pruefe(f);
    } catch (const Unlesbar &) {
    }
    if (!fertig && !stoerung) {
        q.Nochmal();
        s.stelleHer(stand);
        int gut = 0;
        Ergebnis schlecht;
        QStringList details;
        try {
            gb::Transaktion t(db);
            jedes([&](qint64 nr, const Modelle::Modell &m) {
                const int vorher = s.bilderUebersprungen;
                const bool lesbar = s.lesbar(m.knoten);
                const QString ersetzt = ersetze.Fuer(nr, lesbar ? m.knoten : Knoten());
                if (!lesbar) {
                    fehlschlag(schlecht, [&] {
                        return StringUtils::ErsetzeText(ResZeileFehler(), q.Stelle(m),
                                                        s.abgelehnt(m.knoten));
                    });
                } else if (db.Tolerant([&] { s.modell(m.knoten, ersetzt); })) {
                    ++gut;
                } else if (gb::UrsacheVon(db.ErrorCode()) != gb::Ursache::Anweisung) {
                    throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
                } else {
                    s.vergissIDs();
                    s.bilderUebersprungen = vorher;
                    const gb::DBFehler f(db.ErrorCode(), db.ErrorMessage());
                    const QString eigene
                        = StringUtils::ErsetzeText(ResZeileFehler(), q.Stelle(m), f.message());
                    // The details hold the database's words of the lines the message lists.
                    if (schlecht.fehlgeschlagen.size() < GezeigteFehlschlaege)
                        details << eigene;
                    fehlschlag(schlecht, [&] {
                        return StringUtils::ErsetzeText(ResZeileFehler(), q.Stelle(m),
                                                        DBStoerung::Text(f));
                    });
                    Debug::SchreibeDebug(QStringLiteral("XML import: ") + eigene);
                }
                if (schritt)
                    schritt(nr + 1);
            });
            if (!q.Ganz())
                return nichtGelesen(q);
            if (!t.Commit())
                throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
            e.geschrieben = gut;
            e.fehlgeschlagen = schlecht.fehlgeschlagen;
            e.nichtGeschrieben = schlecht.nichtGeschrieben;
            e.details = details.join(QLatin1Char('\r'));
        } catch (const gb::DBFehler &f) {
            // Nothing is kept: every model is reported.
            s.stelleHer(stand);
            pruefe(f);
            if (!stoerung) {
                q.Nochmal();
                jedes([&](qint64, const Modelle::Modell &m) {
                    fehlschlag(e, [&] {
                        return StringUtils::ErsetzeText(ResZeileFehler(), q.Stelle(m),
                                                        DBStoerung::Text(f));
                    });
                });
                Debug::SchreibeDebug(QStringLiteral("XML import: ") + f.message());
                e.details = f.message();
                if (!q.Ganz())
                    return nichtGelesen(q);
            }
        }
    }
    if (stoerung) {
        s.stelleHer(stand);
        Debug::SchreibeDebug(QStringLiteral("XML import: ") + stoerung->message());
        Ergebnis halt;
        halt.umgebung = true;
        halt.meldung = StringUtils::ErsetzeText(Import::ResNichtsImportiertUmgebung(),
                                                DBStoerung::Text(*stoerung));
        halt.details = stoerung->message();
        return halt;
    }
    e.bilderUebersprungen = s.bilderUebersprungen;
    if (!e.fehlgeschlagen.isEmpty()) {
        QStringList zeilen = e.fehlgeschlagen;
        if (e.nichtGeschrieben > e.fehlgeschlagen.size())
            zeilen << QStringLiteral("...");
        e.meldung = StringUtils::ErsetzeText(ResModelleFehlgeschlagen(),
                                             QString::number(e.geschrieben),
                                             zeilen.join(QLatin1Char('\r')));
    }
    if (e.bilderUebersprungen > 0) {
        if (!e.meldung.isEmpty())
            e.meldung += QStringLiteral("\r\r");
        e.meldung += StringUtils::ErsetzeText(Import::ResBilderUebersprungen(),
                                              QString::number(e.bilderUebersprungen));
    }
    return e;
}

} // namespace

Ergebnis LiesUndImportiere(gb::Datenbank &db, const QString &pfad, bool ueberschreiben,
                           const QString &ordner, const std::function<void(qint64)> &schritt,
                           bool ergaenzen)
{
    Modelle q(pfad);
    return importiere(db, q, ueberschreiben, ordner, schritt, ergaenzen);
}

} // namespace ImportXML
