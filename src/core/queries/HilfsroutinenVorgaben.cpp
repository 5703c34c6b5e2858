/*
 * Turns preset IDs and category numbers into their texts, and tells whether a text belongs to the
 * seed data of a shipped language. Single lookups go through nachschlagen, which uses the shared
 * buffers in GlobaleDaten for the open database and reads any other database directly; the Alle
 * functions read a whole table in one select. The seed questions are answered from one index,
 * built on first use. Code that changes presets calls VorgabenGeaendert to run the registered
 * watchers.
 */
#include "core/queries/HilfsroutinenVorgaben.h"

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Sprachen.h"
#include "core/schema/DBAnlegen.h"

#include <QSet>

namespace Hilfsroutinen {

namespace {

// No row gives a null text, the same as an unknown key. The value is read before the row set is
// closed.
QString ersterWert(gb::RowSet rs, const QString &spalte)
{
    const QString wert = rs.AfterLastRow() ? QString() : rs.Text(spalte);
    rs.Close();
    return wert;
}

} // namespace

namespace {

QHash<QString, std::function<void()>> &beobachter()
{
    static QHash<QString, std::function<void()>> b;
    return b;
}

} // namespace

// Watchers run in no fixed order, since they come from a hash. One that is replaced during the
// pass still runs from the copy, and a new one waits for the next call.
void VorgabenGeaendert()
{
    // A copy: a watcher may set watchers while it runs.
    const auto alle = beobachter();
    for (const auto &fn : alle) {
        if (fn)
            fn();
    }
}

// A second call with the same key replaces the first watcher; an empty function silences it.
void SetzeVorgabenBeobachter(const QString &key, std::function<void()> fn)
{
    beobachter().insert(key, std::move(fn));
}

// The buffers belong to the open database alone. In another one the same ID may stand for a
// different text, so the caller gets nullptr and has to read without a buffer.
QHash<QString, QString> *TextPuffer(const gb::Datenbank &db, bool kategorie)
{
    if (!GlobaleDaten::IstOffeneDatenbank(db))
        return nullptr;
    return kategorie ? &GlobaleDaten::KategorienPuffer : &GlobaleDaten::VorgabePuffer;
}

namespace {

QString nachschlagen(gb::Datenbank &db, const QString &schluessel, bool kategorie,
                     gb::RowSet (*lies)(gb::Datenbank &, const QString &))
{
    QHash<QString, QString> *cache = TextPuffer(db, kategorie);
    if (cache) {
        const auto it = cache->constFind(schluessel);
        if (it != cache->constEnd())
            return it.value();
    }
    const QString wert = ersterWert(lies(db, schluessel), QStringLiteral("Wert"));
    // A key that wasn't found is stored too, with its empty text, so later calls don't ask again.
    // A row added afterwards stays unseen until its entry leaves the buffer.
    if (cache)
        cache->insert(schluessel, wert);
    return wert;
}

} // namespace

QString ID2Vorgabe(gb::Datenbank &db, const QString &id)
{
    return nachschlagen(db, id, false, &DBInterface::DBSelVorgabewerteID);
}

QString Nummer2Kategorie(gb::Datenbank &db, const QString &nummer)
{
    return nachschlagen(db, nummer, true, &DBInterface::DBSelKategorienNummer);
}

namespace {

QHash<QString, QString> alleTexte(gb::RowSet rs, const QString &schluessel)
{
    QHash<QString, QString> alle;
    const QString wert = QStringLiteral("Wert");
    for (; !rs.AfterLastRow(); rs.MoveNext()) {
        const QString k = rs.Text(schluessel);
        // The first row of a key wins, as in ersterWert.
        if (!alle.contains(k))
            alle.insert(k, rs.Text(wert));
    }
    return alle;
}

} // namespace

QHash<QString, QString> AlleVorgaben(gb::Datenbank &db)
{
    return alleTexte(DBInterface::DBSelVorgabewerteTexte(db), QStringLiteral("ID"));
}

QHash<QString, QString> AlleKategorien(gb::Datenbank &db)
{
    return alleTexte(DBInterface::DBSelKategorienTexte(db), QStringLiteral("Nummer"));
}

namespace {

// The control character keeps the parts apart: without it, "ab" with "c" and "a" with "bc" would
// give the same key.
QString schluessel(const QString &a, const QString &b)
{
    return a + QChar(0x1F) + b;
}

// The seed of every shipped language, taken once: the catalogues do not change while the
// program runs.
struct Saat
{
    QHash<QString, QVector<int>> plaetze; // kind + text -> positions
    QSet<QString> kategorien; // number + parent + level + text
    QHash<QString, QStringList> unter; // parent + text -> numbers
    QHash<QString, QStringList> aufEbene; // level + text -> numbers

    Saat()
    {
        const auto dazu = [](QStringList &l, const QString &n) {
            if (!l.contains(n))
                l << n;
        };
        for (const QString &sprache : Sprachen::Alle()) {
            for (const DBAnlegen::SaatListe &l : DBAnlegen::SaatVorgaben(sprache)) {
                const QString art = QString::fromLatin1(l.art);
                const QStringList werte = l.liste.split(QLatin1Char(';'));
                for (int i = 0; i < werte.size(); ++i) {
                    // A position is the index within the list, counted from 0. A text at 2 in one
                    // language and at 5 in another gets both, and a repeated position is stored
                    // once.
                    QVector<int> &p = plaetze[schluessel(art, werte[i])];
                    if (!p.contains(i))
                        p << i;
                }
            }
            for (const DBAnlegen::SaatKategorie &k : DBAnlegen::SaatKategorien(sprache)) {
                const QString ebene = QString::number(k.ebene);
                // IstSaatKategorie builds the same four-part key, so the order of the parts has to
                // change in both places together.
                kategorien.insert(k.nummer + QChar(0x1F) + schluessel(k.mutter, ebene) + QChar(0x1F)
                                  + k.wert);
                dazu(unter[schluessel(k.mutter, k.wert)], k.nummer);
                dazu(aufEbene[schluessel(ebene, k.wert)], k.nummer);
            }
        }
    }
};

const Saat &saat()
{
    static const Saat s;
    return s;
}

} // namespace

// A text that no seed list of this kind contains gives an empty vector.
QVector<int> SaatVorgabePlaetze(const QString &art, const QString &wert)
{
    return saat().plaetze.value(schluessel(art, wert));
}

bool IstSaatKategorie(const QString &nummer, const QString &mutter, int ebene, const QString &wert)
{
    return saat().kategorien.contains(
        nummer + QChar(0x1F) + schluessel(mutter, QString::number(ebene)) + QChar(0x1F) + wert);
}

QStringList SaatKategorienUnter(const QString &mutter, const QString &wert)
{
    return saat().unter.value(schluessel(mutter, wert));
}

// The level comes first in the key although it is the second argument here.
QStringList SaatKategorienAufEbene(const QString &wert, int ebene)
{
    return saat().aufEbene.value(schluessel(QString::number(ebene), wert));
}

// Fields count from 1: for "a", tab, "b", n = 2 gives "b", while 0 and 3 give an empty text.
QString GetListenTitel(const QString &zeile, qint64 n)
{
    if (n < 1)
        return QString();
    const QStringList felder = zeile.split(QLatin1Char('\t'));
    return n <= felder.size() ? felder.at(n - 1) : QString();
}

} // namespace Hilfsroutinen
