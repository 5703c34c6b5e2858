#include "core/exchange/ImportXMLIntern.h"

#include "core/db/HilfsroutinenVorgaben.h"
#include "core/prefs/Resourcen.h"
#include "core/util/StringUtils.h"

#include <QVarLengthArray>

#include <array>

namespace ImportXML::detail {

using ImportFelder::Art;
using ImportFelder::Feld;
using ImportFelder::FeldNr;

namespace {

QString name(const QString &titel)
{
    return StringUtils::EntferneXMLSonder(titel);
}

QString listenName(const QString &liste, int n)
{
    return name(Hilfsroutinen::GetListenTitel(liste, n));
}

} // namespace

Namen::Namen()
{
    feld.resize(ImportFelder::ElementAnzahl + 1);
    for (int n = 1; n <= ImportFelder::ElementAnzahl; ++n)
        feld[n] = ImportFelder::ElementName(n);
    for (int n = 1; n <= 83; ++n) {
        if (feld[n].isEmpty())
            continue;
        if (!erstes.contains(feld[n]))
            erstes.insert(feld[n], n);
        else if (!zweites.contains(feld[n]))
            zweites.insert(feld[n], n);
    }
    notiz = name(Resourcen::ResNotiz());
    notizRTF = notiz + QStringLiteral("RTF");
    for (auto it = erstes.cbegin(); it != erstes.cend(); ++it)
        paar.insert(it.key(), {it.value(), zweites.value(it.key(), 0)});
    if (!erstes.contains(notiz))
        paar.insert(notiz, {ImportFelder::ImportAnzahl, 0});
    paar.insert(notizRTF, {ImportFelder::ElementAnzahl, 0});
    abschnitte = {{name(Resourcen::ResHistorie()), Abschnitt::Historie},
                  {name(Resourcen::ResFunktionen()), Abschnitt::Funktionen},
                  {name(Resourcen::ResZugbildung()), Abschnitt::Zugbildung},
                  {name(Resourcen::ResLebenslauf()), Abschnitt::Lebenslauf},
                  {name(Resourcen::ResDokumente()), Abschnitt::Doku}};
    ersatzteile = name(Resourcen::ResErsatzteile());
    const auto liste = [](const QString &l, int anzahl) {
        QStringList out;
        for (int n = 1; n <= anzahl; ++n)
            out << listenName(l, n);
        return out;
    };
    historie = liste(Resourcen::ResHistorieListe(), 4);
    ersatz = liste(Resourcen::ResErsatzteileListe(), 6);
    leben = liste(Resourcen::ResImportLebenliste(), 8);
    doku = liste(Resourcen::ResImportDokuliste(), 7);
    funk = liste(Resourcen::ResImportFunkListe(), 4);
    zug = liste(Resourcen::ResImportZugListe(), 5);
}

Abschnitt Namen::abschnitt(const QString &n) const
{
    for (const auto &[a, b] : abschnitte) {
        if (a == n)
            return b;
    }
    return Abschnitt::Keiner;
}

namespace {

bool istHex(const QString &t)
{
    if (t.isEmpty() || t.size() % 2 != 0)
        return false;
    for (const QChar c : t) {
        if (!c.isDigit() && !(c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')))
            return false;
    }
    return true;
}

// Which field of a pair of equal names a lone element is: its value's shape decides where the
// two fields' kinds tell them apart, else the first field takes it.
int einzeln(Import::Lauf &lauf, int erstes, int zweites, const QString &wert)
{
    const Feld &a = FeldNr(erstes);
    const Feld &b = FeldNr(zweites);
    const auto zahl = [](const QString &t) { return !t.isEmpty() && StringUtils::IstZahl(t); };
    if (a.xmlArt == Art::Text && b.xmlArt == Art::Anzahl)
        return zahl(wert) ? zweites : erstes;
    if (a.xmlArt == Art::Vorgabe && b.xmlArt == Art::Text)
        return istHex(wert) ? erstes : zweites;
    if (a.xmlArt == Art::Double && b.xmlArt == Art::Vorgabe) {
        const bool vorgabe = istHex(wert)
            && lauf.VorgabeDa(DekodierHex(wert), QString::fromLatin1(b.vorgabeArt));
        return vorgabe || !StringUtils::IstFlieskomma(wert) ? zweites : erstes;
    }
    return erstes;
}

} // namespace

QVector<int> felder(Import::Lauf &lauf, const Namen &nm, const Knoten &modell)
{
    const qsizetype n = modell.kinder.size();
    QVector<int> out(n, 0);
    QVarLengthArray<std::pair<int, int>, 64> paare(n);
    // By the first field of a shared name: a field has one name.
    std::array<int, ImportFelder::ElementAnzahl + 1> anzahl {};
    std::array<int, ImportFelder::ElementAnzahl + 1> gesehen {};
    qsizetype i = 0;
    for (const Knoten &k : modell.kinder) {
        const auto it = nm.paar.constFind(k.name);
        paare[i] = it != nm.paar.cend() ? *it : std::pair(0, 0);
        if (paare[i].second)
            ++anzahl[size_t(paare[i].first)];
        ++i;
    }
    for (i = 0; i < n; ++i) {
        const auto [erstes, zweites] = paare[i];
        if (zweites == 0)
            out[i] = erstes;
        else if (anzahl[size_t(erstes)] >= 2)
            out[i] = gesehen[size_t(erstes)]++ == 0 ? erstes : zweites;
        else
            out[i] = einzeln(lauf, erstes, zweites, XmlWert(modell.kinder[i].Wert()));
    }
    return out;
}

} // namespace ImportXML::detail
