/*
 * Checks an import file against the database before anything is imported and lists its faults by
 * line. Pruefung is the outer face: Lauf reads the file and passes the tree to Teste, which gives
 * each model to Pruefer. Pruefer picks the language, assigns the fields and runs the matching test
 * on each value, collecting faults up to a limit and counting the rest. Vorab has to run first and
 * Format before the first model. Halt and Stand work on the atomic values in Daten, so another
 * thread can stop the run or ask for its progress.
 */
#include "core/exchange/ImportXMLIntern.h"

#include "core/prefs/Resourcen.h"
#include "core/util/StringUtils.h"

#include <QFileInfo>

namespace ImportXML {

using ImportFelder::Feld;
using ImportFelder::FeldNr;

// Not in an anonymous namespace: Pruefung holds one.
namespace detail {

class Pruefer
{
public:
    Pruefer(gb::Datenbank &db, bool ergaenzen, const QString &ordner,
            const std::atomic<bool> *halt = nullptr)
        : m_ergaenzen(ergaenzen)
        , m_ordner(ordner)
        , m_halt(halt)
        , m_lauf(db)
    {
    }

    // On the main thread: what the check takes from the database and the preferences, so
    // that the rest may run on another.
    void Vorab() { m_lauf.LeseVorab(); }

    // The formats and the language the file names; before the first model.
    void Format(const Import::Dateiformat &format)
    {
        m_lauf.SetzeDateiformat(format);
        m_sprachen.emplace(format.sprache);
    }

    // Without a flag the check cannot be stopped and runs to its end.
    bool Angehalten() const { return m_halt && m_halt->load(std::memory_order_relaxed); }

    // The faults listed, and then how many more there were.
    QVector<FehlerZeile> Fehler() const
    {
        // Works on a copy, so the closing line is not stored. With it the result can be one row
        // longer than the limit; its line number is 0, as it belongs to no element.
        QVector<FehlerZeile> alle = m_fehler;
        if (m_weitere > 0)
            alle.append({0, QString(),
                         StringUtils::ErsetzeText(ResWeitereFehler(),
                                                  QString::number(m_weitere))});
        return alle;
    }

    // Format must have run before, since m_sprachen is empty until then.
    void modell(qint64 zeile, const Knoten &m)
    {
        // Each model's chain stands alone: a level the model does not give is empty.
        m_lauf.testKategorien = {};
        if (m_fehler.size() >= GroessteFehlerzahl) {
            // Past the list only counted: a flood of refused elements costs no messages.
            if (!m_sprachen->Lesbar(m)) {
                ++m_weitere;
                return;
            }
        } else if (const QString grund = m_sprachen->Abgelehnt(m); !grund.isEmpty()) {
            dazu({zeile, m.name, grund});
            return;
        }
        // element and abschnitt work with the names chosen here, so m_nm has to be set anew for
        // each model.
        m_nm = &m_sprachen->Fuer(m);
        const QVector<int> f = felder(m_lauf, *m_nm, m);
        // The stop flag is asked for each child, so a large model does not delay the stop.
        for (int i = 0; i < m.kinder.size() && !Angehalten(); ++i) {
            const Knoten &k = m.kinder[i];
            // Sections come first: a name that is both a section and a field is treated as a
            // section.
            const Abschnitt a = m_nm->abschnitt(k.name);
            if (a != Abschnitt::Keiner) {
                abschnitt(zeile, a, k);
                continue;
            }
            // Passed over without a fault: elements that do not hold exactly one node, unknown
            // names, and the two kinds of note.
            if (k.KnotenAnzahl() != 1 || f[i] == 0 || f[i] == ImportFelder::NotizNummer()
                || f[i] == ImportFelder::ElementAnzahl)
                continue;
            element(zeile, FeldNr(f[i]), k);
        }
    }

private:
    // Every fault goes through here, which keeps the list within its limit while the total stays
    // right.
    void dazu(FehlerZeile f)
    {
        if (m_fehler.size() < GroessteFehlerzahl)
            m_fehler.append(std::move(f));
        else
            ++m_weitere;
    }

    void melde(qint64 zeile, const QString &feld, const QString &meldung, const QString &wert)
    {
        dazu({zeile, feld,
              StringUtils::ErsetzeText(StringUtils::ErsetzeText(meldung, wert)
                                           .replace(QLatin1String("^P"),
                                                    StringUtils::GetProgName()))});
    }

    void element(qint64 zeile, const Feld &f, const Knoten &k)
    {
        try {
            const QString roh = k.Wert();
            // A default value is stored as hexadecimal digits and is decoded from the raw text
            // before the test. The message shows the raw text, as it can be found in the file.
            QString wert = XmlWert(roh);
            if (f.pruefung == ImportFelder::Pruefung::Vorgabe)
                wert = DekodierHex(roh);
            QString meldung;
            if (!Import::TesteFeld(m_lauf, f, wert, m_ergaenzen, m_ordner, meldung))
                melde(zeile, k.name, meldung, roh);
        } catch (const gb::DBFehler &) {
            // A failed query costs only this one field: it becomes a fault of its own and the
            // model's next child is checked.
            dazu({zeile, QString(), ResXMLFehler()});
        }
    }

    using Pruefung = std::function<bool(const QString &wert, QString &meldung)>;

    // Checks every field element of every entry of a container; names[i] with pruefungen[i].
    void eintraege(qint64 zeile, const Knoten &c, const QStringList &namen,
                   const QVector<Pruefung> &pruefungen, const QString &unter = QString(),
                   const std::function<void(const Knoten &)> &unterFn = {})
    {
        for (const Knoten &eintrag : c.kinder) {
            for (const Knoten &k : eintrag.kinder) {
                const QString wert = XmlWert(k.Wert());
                const int i = int(namen.indexOf(k.name));
                if (i >= 0 && i < pruefungen.size() && pruefungen[i]) {
                    QString meldung;
                    if (!pruefungen[i](wert, meldung))
                        melde(zeile, k.name, meldung, wert);
                } else if (!unter.isEmpty() && k.name == unter && k.KnotenAnzahl() > 0
                           && unterFn) {
                    unterFn(k);
                }
            }
        }
    }

    // The test keeps the pointer and not a copy, so art must outlive it; the callers here pass
    // string literals. It also holds this and must not be used after the Pruefer is gone.
    Pruefung vorgabe(const char *art)
    {
        return [this, art](const QString &w, QString &m) {
            return Import::TesteVorgabewerte(m_lauf, w, QString::fromLatin1(art), m_ergaenzen, m);
        };
    }
    static Pruefung laenge(int n)
    {
        return [n](const QString &w, QString &m) { return Import::TesteTextLaenge(w, n, m); };
    }
    Pruefung datum()
    {
        return [this](const QString &w, QString &m) { return Import::TesteDatum(m_lauf, w, m); };
    }
    Pruefung bild()
    {
        return [this](const QString &w, QString &m) { return Import::TesteBild(w, m_ordner, m); };
    }

    void abschnitt(qint64 zeile, Abschnitt a, const Knoten &c)
    {
        // Set in each case before the tests start, so that the handler at the end can name the
        // section in which the database failed.
        QString titel;
        try {
            switch (a) {
            case Abschnitt::Historie: {
                titel = Resourcen::ResHistorie();
                const auto ersatz = [&](const Knoten &e) {
                    // Caught here and not only outside: a database error among the spare parts
                    // ends that one container, while the remaining history entries are still
                    // checked.
                    try {
                        eintraege(zeile, e, m_nm->ersatz,
                                  {vorgabe("Ersatzteil"), vorgabe("Hersteller"), laenge(250),
                                   [](const QString &w, QString &m) {
                                       return Import::TesteFlieskomma(w, m);
                                   },
                                   [this](const QString &w, QString &m) {
                                       return Import::TesteBetrag(m_lauf, w, m);
                                   }});
                    } catch (const gb::DBFehler &) {
                        dazu({zeile, Resourcen::ResErsatzteile(), ResXMLFehler()});
                    }
                };
                eintraege(zeile, c, m_nm->historie, {vorgabe("Aktion"), datum(), laenge(250)},
                          m_nm->ersatzteile, ersatz);
                break;
            }
            case Abschnitt::Funktionen:
                titel = Resourcen::ResFunktionen();
                eintraege(zeile, c, m_nm->funk, {vorgabe("Funktion"), laenge(250), laenge(250)});
                break;
            case Abschnitt::Zugbildung:
                titel = Resourcen::ResZugbildung();
                eintraege(zeile, c, m_nm->zug, {vorgabe("Zugbildung"), laenge(250), laenge(250)});
                break;
            case Abschnitt::Lebenslauf:
                titel = Resourcen::ResLebenslauf();
                eintraege(zeile, c, m_nm->leben,
                          {laenge(250), datum(), datum(), vorgabe("Lackierung"), bild(),
                           laenge(250), laenge(250)});
                break;
            case Abschnitt::Doku: {
                titel = Resourcen::ResDokumente();
                // The text's limit counts its hexadecimal digits, as the file holds them.
                eintraege(zeile, c, m_nm->doku,
                          {[](const QString &w, QString &m) {
                               return Import::TesteZahl(w, false, m);
                           },
                           laenge(250), laenge(2048), bild(), laenge(2048)});
                break;
            }
            case Abschnitt::Keiner:
                break;
            }
        } catch (const gb::DBFehler &) {
            // The rest of this section is dropped, but modell goes on with the next child.
            dazu({zeile, titel, ResXMLFehler()});
        }
    }

    QVector<FehlerZeile> m_fehler;
    qint64 m_weitere = 0;
    bool m_ergaenzen;
    QString m_ordner;
    const std::atomic<bool> *m_halt;
    Import::Lauf m_lauf;
    // Filled by Format, because the file's language is known only after reading.
    std::optional<detail::Sprachwahl> m_sprachen;
    const Namen *m_nm = nullptr;
};

bool istListe(const Knoten &k)
{
    return k.name == QLatin1String("Liste");
}

// Every model element in order, until fn returns false.
template<typename Fn> void jedesModell(const Knoten &wurzel, Fn fn)
{
    for (const Knoten &liste : wurzel.kinder) {
        if (!istListe(liste))
            continue;
        // A false from fn ends both loops, so no further list is started.
        for (const Knoten &m : liste.kinder) {
            if (!fn(m.Zeile(), m))
                return;
        }
    }
}

} // namespace detail

using detail::istListe;
using detail::jedesModell;
using detail::Pruefer;

// The state shared between the thread that runs the check and the one that calls Halt or Stand. It
// lives on the heap, so the address of halt that pruefer and the reading keep does not change.
struct Pruefung::Daten
{
    Daten(gb::Datenbank &db, bool ergaenzen, const QString &ordner)
        : pruefer(db, ergaenzen, ordner, &halt)
    {
    }
    // Must be declared before pruefer: members are destroyed in reverse order, so the flag
    // outlives the object pointing to it.
    std::atomic<bool> halt {false};
    std::atomic<qint64> gelesen {0};
    std::atomic<qint64> groesse {0};
    std::atomic<qint64> modelle {0};
    std::atomic<qint64> geprueft {0};
    Pruefer pruefer;
};

Pruefung::Pruefung(gb::Datenbank &db, bool ergaenzen, const QString &ordner)
    : d(std::make_unique<Daten>(db, ergaenzen, ordner))
{
    d->pruefer.Vorab();
}

// Defined here, where Daten is complete, because the unique_ptr needs the full type to delete it.
Pruefung::~Pruefung() = default;

// Only sets the flag and does not wait. Reading ends at the next block and checking at the next
// child; the flag is not reset, so the object stays stopped.
void Pruefung::Halt()
{
    d->halt = true;
}

// Progress from 0 to 1000, of which reading takes the first 900. With 250 of 1000 bytes read it is
// 225; with 30 of 120 models checked it is 925. A model count above 0 marks the change from
// reading to checking.
int Pruefung::Stand() const
{
    const qint64 groesse = d->groesse.load(std::memory_order_relaxed);
    const qint64 modelle = d->modelle.load(std::memory_order_relaxed);
    if (modelle > 0)
        return int(900 + 100 * d->geprueft.load(std::memory_order_relaxed) / modelle);
    return groesse > 0 ? int(900 * d->gelesen.load(std::memory_order_relaxed) / groesse) : 0;
}

QVector<FehlerZeile> Pruefung::Teste(const Datei &datei)
{
    qint64 n = 0;
    for (const Knoten &liste : datei.wurzel.kinder) {
        if (istListe(liste))
            n += liste.kinder.size();
    }
    // At least 1, so that Stand leaves the reading phase and has a divisor even for a file without
    // models.
    d->modelle = std::max<qint64>(1, n);
    d->pruefer.Format(datei.format);
    jedesModell(datei.wurzel, [&](qint64 zeile, const Knoten &m) {
        d->pruefer.modell(zeile, m);
        // Counted after the check, so Stand reaches 1000 only when the last model is done.
        d->geprueft.fetch_add(1, std::memory_order_relaxed);
        return !d->pruefer.Angehalten();
    });
    return d->pruefer.Fehler();
}

Pruefung::Ergebnis Pruefung::Lauf(const QString &pfad)
{
    Ergebnis e;
    // Set before reading starts, as Stand divides by it; the minimum of 1 covers an empty or
    // missing file.
    d->groesse = std::max<qint64>(1, QFileInfo(pfad).size());
    e.datei = Lies(pfad, &d->halt, &d->gelesen);
    if (e.datei.ok) {
        e.fehler = Teste(e.datei);
        // Counts the models present in the file, including refused ones and those not reached
        // after a stop.
        for (const Knoten &liste : e.datei.wurzel.kinder)
            if (istListe(liste))
                e.modelle += liste.kinder.size();
    }
    // Read at the end, so it is also true if the stop came after the last model.
    e.angehalten = d->halt;
    // The tree goes here, on the thread that read it, not on the window's.
    e.datei.wurzel = Knoten();
    e.datei.baum.reset();
    return e;
}

} // namespace ImportXML
