#include "core/exchange/ImportXMLIntern.h"

#include "core/prefs/Resourcen.h"
#include "core/util/StringUtils.h"

namespace ImportXML {

using ImportFelder::Feld;
using ImportFelder::FeldNr;

namespace {

using detail::Abschnitt;
using detail::felder;
using detail::Namen;

class Pruefer
{
public:
    Pruefer(gb::Datenbank &db, bool ergaenzen, const QString &ordner,
            const Import::Dateiformat &format)
        : m_ergaenzen(ergaenzen)
        , m_ordner(ordner)
        , m_lauf(db)
        , m_sprachen(format.sprache)
    {
        m_lauf.SetzeDateiformat(format);
    }

    // The faults listed, and then how many more there were.
    QVector<FehlerZeile> Fehler() const
    {
        QVector<FehlerZeile> alle = m_fehler;
        if (m_weitere > 0)
            alle.append({0, QString(),
                         StringUtils::ErsetzeText(ResWeitereFehler(),
                                                  QString::number(m_weitere))});
        return alle;
    }

    void modell(int zeile, const Knoten &m)
    {
        // Each model's chain stands alone: a level the model does not give is empty.
        m_lauf.testKategorien = {};
        if (m_fehler.size() >= GroessteFehlerzahl) {
            // Past the list only counted: a flood of refused elements costs no messages.
            if (!m_sprachen.Lesbar(m)) {
                ++m_weitere;
                return;
            }
        } else if (const QString grund = m_sprachen.Abgelehnt(m); !grund.isEmpty()) {
            dazu({zeile + 1, m.name, grund});
            return;
        }
        m_nm = &m_sprachen.Fuer(m);
        const QVector<int> f = felder(m_lauf, *m_nm, m);
        for (int i = 0; i < m.kinder.size(); ++i) {
            const Knoten &k = m.kinder[i];
            const Abschnitt a = m_nm->abschnitt(k.name);
            if (a != Abschnitt::Keiner) {
                abschnitt(zeile, a, k);
                continue;
            }
            if (k.KnotenAnzahl() != 1 || f[i] == 0 || f[i] > 83)
                continue;
            element(zeile, FeldNr(f[i]), k);
        }
    }

private:
    void dazu(FehlerZeile f)
    {
        if (m_fehler.size() < GroessteFehlerzahl)
            m_fehler.append(std::move(f));
        else
            ++m_weitere;
    }

    void melde(int zeile, const QString &feld, const QString &meldung, const QString &wert)
    {
        dazu({zeile + 1, feld,
              StringUtils::ErsetzeText(StringUtils::ErsetzeText(meldung, wert)
                                           .replace(QLatin1String("^P"),
                                                    StringUtils::GetProgName()))});
    }

    void element(int zeile, const Feld &f, const Knoten &k)
    {
        try {
            const QString roh = k.Wert();
            QString wert = XmlWert(roh);
            if (f.pruefung == ImportFelder::Pruefung::Vorgabe)
                wert = DekodierHex(roh);
            QString meldung;
            if (!Import::TesteFeld(m_lauf, f, wert, m_ergaenzen, m_ordner, meldung))
                melde(zeile, k.name, meldung, roh);
        } catch (const gb::DBFehler &) {
            dazu({zeile + 1, QString(), ResXMLFehler()});
        }
    }

    using Pruefung = std::function<bool(const QString &wert, QString &meldung)>;

    // Checks every field element of every entry of a container; names[i] with pruefungen[i].
    void eintraege(int zeile, const Knoten &c, const QStringList &namen,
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

    void abschnitt(int zeile, Abschnitt a, const Knoten &c)
    {
        QString titel;
        try {
            switch (a) {
            case Abschnitt::Historie: {
                titel = Resourcen::ResHistorie();
                const auto ersatz = [&](const Knoten &e) {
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
                        dazu({zeile + 1, Resourcen::ResErsatzteile(), ResXMLFehler()});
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
            dazu({zeile + 1, titel, ResXMLFehler()});
        }
    }

    QVector<FehlerZeile> m_fehler;
    qint64 m_weitere = 0;
    bool m_ergaenzen;
    QString m_ordner;
    Import::Lauf m_lauf;
    detail::Sprachwahl m_sprachen;
    const Namen *m_nm = nullptr;
};

template<typename Fn>
void jedesModell(const Knoten &wurzel, Fn fn)
{
    for (const Knoten &liste : wurzel.kinder) {
        if (liste.name != QLatin1String("Liste"))
            continue;
        for (int i = 0; i < liste.kinder.size(); ++i)
            fn(i, liste.kinder[i]);
    }
}

} // namespace

QVector<FehlerZeile> Teste(gb::Datenbank &db, const Knoten &wurzel, bool ergaenzen,
                           const QString &ordner, const std::function<void()> &schritt,
                           const Import::Dateiformat &format)
{
    Pruefer p(db, ergaenzen, ordner, format);
    jedesModell(wurzel, [&](int zeile, const Knoten &m) {
        p.modell(zeile, m);
        if (schritt)
            schritt();
    });
    return p.Fehler();
}

} // namespace ImportXML
