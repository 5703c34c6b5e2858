/*
 * Maps the element names of a file to field numbers and sections, in whichever language the file
 * was written. A Namen holds the names of one language; Sprachwahl holds one Namen per language
 * and picks the one for each model element, either fixed by the file or by counting known names.
 * felder then gives every child of a model its field number, and settles names that two fields
 * share by their order or by the value's shape. Fuer remembers its last choice, so the order in
 * which models are passed in can matter.
 */
#include "core/exchange/ImportXMLIntern.h"

#include "core/exchange/ExportXML.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Sprachen.h"
#include "core/queries/HilfsroutinenVorgaben.h"
#include "core/util/StringUtils.h"

#include <QVarLengthArray>

#include <algorithm>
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

} // namespace

Namen::Namen(const QString &sprache)
    : sprache(sprache)
    , modell(name(Export::ResZeile(sprache)))
{
    // Fields are numbered from 1, so index 0 stays empty and 0 can stand for no field.
    feld.resize(ImportFelder::ElementAnzahl + 1);
    for (int n = 1; n <= ImportFelder::ElementAnzahl; ++n)
        feld[n] = ImportFelder::ElementName(n, sprache);
    // Names need not be unique. If fields 3 and 7 have the same name, 3 goes to erstes and 7 to
    // zweites, and paar holds {3, 7}; a name used once gets {n, 0}.
    for (int n = 1; n <= ImportFelder::ImportAnzahl; ++n) {
        if (n == ImportFelder::NotizNummer() || feld[n].isEmpty())
            continue;
        if (!erstes.contains(feld[n]))
            erstes.insert(feld[n], n);
        else if (!zweites.contains(feld[n]))
            zweites.insert(feld[n], n);
    }
    notiz = name(Resourcen::ResNotiz(sprache));
    notizRTF = notiz + QStringLiteral("RTF");
    for (auto it = erstes.cbegin(); it != erstes.cend(); ++it)
        paar.insert(it.key(), {it.value(), zweites.value(it.key(), 0)});
    // The note's name is left to an ordinary field if one has it already.
    if (!erstes.contains(notiz))
        paar.insert(notiz, {ImportFelder::NotizNummer(), 0});
    paar.insert(notizRTF, {ImportFelder::ElementAnzahl, 0});
    abschnitte = {{name(Resourcen::ResHistorie(sprache)), Abschnitt::Historie},
                  {name(Resourcen::ResFunktionen(sprache)), Abschnitt::Funktionen},
                  {name(Resourcen::ResZugbildung(sprache)), Abschnitt::Zugbildung},
                  {name(Resourcen::ResLebenslauf(sprache)), Abschnitt::Lebenslauf},
                  {name(Resourcen::ResDokumente(sprache)), Abschnitt::Doku}};
    ersatzteile = name(Resourcen::ResErsatzteile(sprache));
    const ImportFelder::UnterTitel t = ImportFelder::Untertitel(sprache);
    for (const auto &[titel, namen] :
         {std::pair {&t.historie, &historie}, {&t.ersatz, &ersatz}, {&t.leben, &leben},
          {&t.doku, &doku}, {&t.funk, &funk}, {&t.zug, &zug}}) {
        // Entry 0 of each title list is skipped. The order kept here is the one in which the
        // checks of a section are matched to its names.
        for (qsizetype n = 1; n < titel->size(); ++n)
            *namen << name(titel->at(n));
    }
}

Abschnitt Namen::abschnitt(const QString &n) const
{
    for (const auto &[a, b] : abschnitte) {
        if (a == n)
            return b;
    }
    return Abschnitt::Keiner;
}

bool Namen::kennt(const QString &n) const
{
    return paar.contains(n) || abschnitt(n) != Abschnitt::Keiner;
}

int Namen::bekannte(const Knoten &modell) const
{
    int n = 0;
    for (const Knoten &k : modell.kinder)
        n += kennt(k.name) ? 1 : 0;
    return n;
}

bool Namen::kenntEines(const Knoten &modell) const
{
    for (const Knoten &k : modell.kinder) {
        if (kennt(k.name))
            return true;
    }
    return false;
}

Sprachwahl::Sprachwahl(const QString &dateiSprache)
{
    const QString oberflaeche = Sprachen::Oberflaeche();
    // The index is taken before the push, so it points to the entry about to be added. Without a
    // match for the file's language m_fest is not set here.
    for (const QString &s : Sprachen::Alle()) {
        if (s == dateiSprache)
            m_fest = int(m_namen.size());
        if (s == oberflaeche)
            m_zuletzt = int(m_namen.size());
        m_namen.push_back(std::make_unique<Namen>(s));
    }
}

// Needs at least one language. The reference stays valid as long as this object, since each Namen
// is held by its own pointer.
const Namen &Sprachwahl::Fuer(const Knoten &modell)
{
    if (m_fest >= 0)
        return *m_namen[size_t(m_fest)];
    // A file that does not say its language: the one most of the element's names are in, and
    // on a tie the one the file's elements were read in so far.
    int beste = m_zuletzt;
    int bestAnzahl = m_namen[size_t(beste)]->bekannte(modell);
    for (int i = 0; i < int(m_namen.size()); ++i) {
        const int n = i == beste ? bestAnzahl : m_namen[size_t(i)]->bekannte(modell);
        // Strictly greater, so that a tie keeps the earlier choice. With m_zuletzt = 1, the counts
        // 4, 4, 3 give 1 and the counts 4, 4, 6 give 2. Asking again for the same element gives
        // the same answer.
        if (n > bestAnzahl) {
            beste = i;
            bestAnzahl = n;
        }
    }
    // An element without a single known name says nothing about the language and must not change
    // the choice for the next ones.
    if (bestAnzahl > 0)
        m_zuletzt = beste;
    return *m_namen[size_t(beste)];
}

// The element's name may be a model's name in any language. An empty model is readable; one with
// children needs at least one known name among them.
bool Sprachwahl::Lesbar(const Knoten &modell)
{
    const bool name = std::any_of(m_namen.cbegin(), m_namen.cend(),
                                  [&](const auto &nm) { return nm->modell == modell.name; });
    return name && (modell.kinder.isEmpty() || Fuer(modell).kenntEines(modell));
}

// Returns an empty string for a readable element. If the name fits a language, only the children
// can be the reason, so the message differs from the one for a wrong element name.
QString Sprachwahl::Abgelehnt(const Knoten &modell)
{
    if (Lesbar(modell))
        return QString();
    QStringList namen;
    for (const auto &nm : m_namen) {
        if (nm->modell == modell.name)
            return Unbekannt(modell);
        if (!namen.contains(nm->modell))
            namen << nm->modell;
    }
    return KeinModell(modell, namen);
}

namespace {

// Hexadecimal text has two digits per byte: "4A6F" passes, "4A6" and an empty text do not.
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
    // A value such as "1250" is both a number and valid hexadecimal. It goes to the second field
    // only if its decoded text is a known default value, or if the value is no number at all.
    if (a.xmlArt == Art::Double && b.xmlArt == Art::Vorgabe) {
        const bool vorgabe = istHex(wert)
            && lauf.VorgabeDa(DekodierHex(wert), QString::fromLatin1(b.vorgabeArt));
        return vorgabe || !StringUtils::IstFlieskomma(wert) ? zweites : erstes;
    }
    return erstes;
}

} // namespace

// The result runs parallel to modell.kinder, with 0 for a name that is no field. Two passes are
// needed, because only after the first is it known whether a shared name occurs once or more
// often.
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
