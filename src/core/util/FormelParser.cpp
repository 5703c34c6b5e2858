/*
 * Evaluates a typed formula over shared module state. ParseFormelBetrag and ParseFormelDouble
 * reset that state, let Analysiere cut the text into Sequence, have CalculateBlock work the list
 * out recursively and format the number as an amount or as plain text. Failures travel through
 * FehlerText: a failed step returns 0, so a result counts only while FehlerText is empty. The
 * state has no lock, so evaluations must run one after another.
 */
#include "core/util/FormelParser.h"

#include "core/util/Einstellungen.h"
#include "core/util/HilfsroutinenBasis.h"
#include "core/util/StringUtils.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace FormelParser {

// Runs parallel to SequencePosition only while tokens are collected; FixLinks inserts into this
// list alone, and the evaluation reads no positions.
QStringList Sequence;
QVector<float> SequencePosition;
QString FehlerText;

namespace {

// Each level of evaluation splits a block in two; a formula of the permitted length never
// comes near this depth, so reaching it means something went wrong, not a deep formula.
constexpr int kMaxTiefe = 4 * kMaxLaenge;
int tiefe = 0;

// Overwrites characters already taken as tokens. They are blanked and not removed, so that later
// finds keep their positions and the numbers on both sides of an operator stay apart.
const QChar kFueller(26);

// Digits with at most one "."; every prefix of a decimal number passes, so that "1." is still
// collected on its way to "1.5".
bool IstNummer(QStringView s)
{
    if (s.isEmpty())
        return false;
    int punkte = 0;
    for (QChar c : s) {
        if (c == QLatin1Char('.')) {
            if (++punkte > 1)
                return false;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

// The position counts from 1, hence the - 1 for the index; the range must lie within arbeit.
void Ueberschreibe(QString &arbeit, qsizetype position, qsizetype laenge)
{
    for (qsizetype k = 0; k < laenge; ++k)
        arbeit[position - 1 + k] = kFueller;
}

// Without this reset, an error left by the last formula would make the next good one fail, because
// both parse functions discard the result when FehlerText is set.
void Beginne()
{
    Sequence.clear();
    SequencePosition.clear();
    FehlerText.clear();
    tiefe = 0;
}

// Cuts the formula into tokens, or refuses it as too long. Returns false when refused.
bool Vorbereiten(const QString &text)
{
    Beginne();
    QString s = text;
    // IstNummer knows only the point: with a comma as the setting, "1,5" has to become "1.5"
    // before the text is cut.
    const QString trenn = Einstellungen::WaehrungTrenn();
    if (!trenn.isEmpty())
        s.replace(trenn, QStringLiteral("."));
    if (s.size() - s.count(QLatin1Char(' ')) > kMaxLaenge) {
        FehlerText = ResFormelZuLang();
        return false;
    }
    Analysiere(s);
    return true;
}

} // namespace

QString ResOperandFehlt()
{
    return QCoreApplication::translate("FormelParser", "No operand", "ResOperandFehlt");
}

QString ResDivisionNull()
{
    return QCoreApplication::translate("FormelParser", "Division by 0", "ResDivisionNull");
}

QString ResFehlendeSchliessendeKlammer()
{
    return QCoreApplication::translate("FormelParser", "Closing parenthesis missed",
                                       "ResFehlendeSchliessendeKlammer");
}

QString ResFehlendeOeffnendeKlammer()
{
    return QCoreApplication::translate("FormelParser", "Opening parenthesis missed",
                                       "ResFehlendeOeffnendeKlammer");
}

QString ResFormelZuLang()
{
    return QCoreApplication::translate("FormelParser", "Formula too long", "ResFormelZuLang");
}

QString ResZahlZuGross()
{
    return QCoreApplication::translate("FormelParser", "Number too large", "ResZahlZuGross");
}

// The same message as Resourcen::ResFehler, which lives above this folder: one translation.
QString ResFehler()
{
    return QCoreApplication::translate("Resourcen", "Error", "ResFehler");
}

// A minus counts only from the second character on, so "-5" stays a plain number while "3-5" is a
// formula. Parentheses alone do not make a formula.
bool IsFormel(const QString &text)
{
    if (text.contains(QLatin1Char('+')) || text.contains(QLatin1Char('*'))
        || text.contains(QLatin1Char('/')))
        return true;
    return text.indexOf(QLatin1Char('-'), 1) > 0;
}

QString ParseFormelBetrag(const QString &text, QString &fehler)
{
    if (text.isEmpty())
        return QString();
    // A field that already shows the error word keeps it; evaluated, its letters would yield no
    // token and the field would turn into 0.
    const QString res = ResFehler();
    if (text.contains(res, Qt::CaseInsensitive))
        return res;
    if (!Vorbereiten(text)) {
        fehler = FehlerText;
        return QString();
    }
    const double wert = CalculateBlock(0, Sequence.size() - 1);
    QString ergebnis;
    if (FehlerText.isEmpty())
        ergebnis = Ergebnis2Betrag(wert);
    // Read only after Ergebnis2Betrag, which can itself report a number that is too large. On
    // success this clears whatever the caller had in fehler.
    fehler = FehlerText;
    return fehler.isEmpty() ? ergebnis : QString();
}

QString ParseFormelDouble(const QString &text, QString &fehler)
{
    if (text.isEmpty())
        return QString();
    if (!Vorbereiten(text)) {
        fehler = FehlerText;
        return QString();
    }
    const double wert = CalculateBlock(0, Sequence.size() - 1);
    // An overflow in the arithmetic raises no error on the way, so it is caught here; an earlier
    // error keeps its own message.
    if (FehlerText.isEmpty() && !std::isfinite(wert))
        FehlerText = ResZahlZuGross();
    fehler = FehlerText;
    if (!fehler.isEmpty())
        return QString();
    return StringUtils::Double2Text(wert, true);
}

QString Ergebnis2Betrag(double wert)
{
    const qint64 stellen = std::clamp<qint64>(Einstellungen::WaehrungNachstellen(), 0, 2);
    // Rounds to whole minor units: 10/3 with two places gives 333.33 and so 333. The range has to
    // be checked before the cast below, as casting a double that does not fit is undefined.
    const double minor = std::round(wert * double(Hilfsroutinen::Faktorisieren(stellen)));
    // Beyond what 64-bit minor units hold (2^63) there is no amount to write.
    if (!std::isfinite(minor) || std::fabs(minor) >= 9.2233720368547758e18) {
        FehlerText = ResZahlZuGross();
        return QString();
    }
    return StringUtils::Betrag2Text(static_cast<qint64>(minor), true, false);
}

// Takes tokens in three rounds, operators, numbers, then parentheses, and PutIntoSequence sorts
// each find into its place. In "12+3" the "+" goes in first at position 3, then "12" at 1 and "3"
// at 4. Other characters are dropped without a token but still end a number, so "3a4" gives two
// adjacent numbers and the evaluation reports a missing operand.
void Analysiere(const QString &text)
{
    QString arbeit = text;
    arbeit.remove(QLatin1Char(' '));

    for (int n = 1; n <= GetLink(0).toInt(); ++n) {
        const QString op = GetLink(n);
        for (qsizetype p = arbeit.indexOf(op); p >= 0; p = arbeit.indexOf(op, p + 1)) {
            PutIntoSequence(p + 1, op);
            Ueberschreibe(arbeit, p + 1, 1);
        }
    }

    QString gesammelt;
    for (qsizetype i = 1; i <= arbeit.size(); ++i) {
        const QChar c = arbeit.at(i - 1);
        if (c == kFueller) {
            if (IstNummer(gesammelt)) {
                const qsizetype erste = i - gesammelt.size();
                PutIntoSequence(erste, gesammelt);
                Ueberschreibe(arbeit, erste, gesammelt.size());
            }
            gesammelt.clear();
        } else {
            gesammelt += c;
        }
        // The character just added broke the number, as "(" does in "2(3)": what came before it is
        // the token. A second point ends a number in the same way.
        if (!gesammelt.isEmpty() && !IstNummer(gesammelt)) {
            const QString ohneLetztes = gesammelt.left(gesammelt.size() - 1);
            if (IstNummer(ohneLetztes)) {
                const qsizetype erste = i - gesammelt.size() + 1;
                PutIntoSequence(erste, ohneLetztes);
                Ueberschreibe(arbeit, erste, ohneLetztes.size());
            }
            gesammelt.clear();
        }
    }
    // A number at the very end has no character after it to close it.
    if (IstNummer(gesammelt)) {
        const qsizetype erste = arbeit.size() - gesammelt.size() + 1;
        PutIntoSequence(erste, gesammelt);
        Ueberschreibe(arbeit, erste, gesammelt.size());
    }

    for (int n = 1; n <= GetKlammern(0).toInt(); ++n) {
        const QString k = GetKlammern(n);
        for (qsizetype p = arbeit.indexOf(k); p >= 0; p = arbeit.indexOf(k, p + 1)) {
            PutIntoSequence(p + 1, k);
            Ueberschreibe(arbeit, p + 1, 1);
        }
    }

    // Implied tokens are added only to balanced parentheses; otherwise FehlerText is already set
    // and the result will be discarded.
    if (KlammernCheck(0, Sequence.size() - 1))
        FixLinks();

    // A text without a single token counts as 0, which also gives CalculateBlock a valid range.
    if (Sequence.isEmpty()) {
        Sequence << QStringLiteral("0");
        SequencePosition << 0.0f;
    }
}

void FixLinks()
{
    // Makes the implied multiplication explicit: "2(3)" becomes "2*(3)", and ")(" and ")3" get
    // their "*" too. After an insertion the next round meets the same token again, now behind "*",
    // and leaves it alone.
    for (qsizetype i = 1; i < Sequence.size(); ++i) {
        const QString &t = Sequence.at(i);
        const QString &davor = Sequence.at(i - 1);
        if ((t == QLatin1String("(") && IsLink(davor) == 0 && davor != QLatin1String("("))
            || (IstNummer(t) && davor == QLatin1String(")")))
            Sequence.insert(i, QStringLiteral("*"));
    }
    for (qsizetype j = 1; j < Sequence.size(); ++j) {
        if (IsLink(Sequence.at(j)) > 0 && IsLink(Sequence.at(j - 1)) > 0)
            Sequence.insert(j, QStringLiteral("0"));
    }
    // A sign at the start gets a left operand: "-5" is evaluated as 0-5.
    if (!Sequence.isEmpty() && IsLink(Sequence.first()) > 0)
        Sequence.prepend(QStringLiteral("0"));
    if (!Sequence.isEmpty() && IsLink(Sequence.last()) > 0)
        Sequence.append(QStringLiteral("0"));
}

// Comparing the counts at each token, and not just at the end, also refuses ")(", where both
// totals are equal. An empty range passes.
bool KlammernCheck(qsizetype erster, qsizetype letzter)
{
    qsizetype auf = 0;
    qsizetype zu = 0;
    for (qsizetype i = qMax<qsizetype>(erster, 0); i <= letzter && i < Sequence.size(); ++i) {
        if (Sequence.at(i) == QLatin1String("("))
            ++auf;
        else if (Sequence.at(i) == QLatin1String(")"))
            ++zu;
        if (zu > auf) {
            FehlerText = ResFehlendeOeffnendeKlammer();
            return false;
        }
    }
    if (auf > zu) {
        FehlerText = ResFehlendeSchliessendeKlammer();
        return false;
    }
    return true;
}

// Strips one outer pair, and only when its two ends belong together. In "(1+2)*(3+4)" the first
// inner ")" exceeds the count of inner "(", so the range stays as it is.
void KlammernEntfernen(qsizetype &erster, qsizetype &letzter)
{
    if (erster < 0 || letzter >= Sequence.size() || erster >= letzter)
        return;
    if (Sequence.at(erster) != QLatin1String("(") || Sequence.at(letzter) != QLatin1String(")"))
        return;
    qsizetype auf = 0;
    qsizetype zu = 0;
    for (qsizetype i = erster + 1; i < letzter; ++i) {
        if (Sequence.at(i) == QLatin1String("("))
            ++auf;
        else if (Sequence.at(i) == QLatin1String(")"))
            ++zu;
        if (zu > auf)
            return;
    }
    ++erster;
    --letzter;
}

double CalculateBlock(qsizetype erster, qsizetype letzter)
{
    if (tiefe >= kMaxTiefe) {
        FehlerText = ResFormelZuLang();
        return 0;
    }
    // Lowers the depth again on whichever return is taken.
    struct Ebene
    {
        Ebene() { ++tiefe; }
        ~Ebene() { --tiefe; }
    } ebene;

    KlammernEntfernen(erster, letzter);
    // An empty block is worth 0. This lets "(-3)" work: without its parentheses it has nothing
    // left of the minus and becomes 0-3.
    if (letzter < erster)
        return 0;
    if (erster < 0 || letzter >= Sequence.size())
        return 0;
    if (erster == letzter)
        return StringUtils::Text2Double(Sequence.at(erster));

    qsizetype auf = 0;
    qsizetype zu = 0;
    qsizetype strich = -1;
    qsizetype punkt = -1;
    // Looks for the last operator outside parentheses, since splitting at the last one groups from
    // the left: "10-4-3" is split at the second minus into (10-4)-3 = 3.
    for (qsizetype i = erster; i <= letzter; ++i) {
        const QString &t = Sequence.at(i);
        if (t == QLatin1String("("))
            ++auf;
        else if (t == QLatin1String(")"))
            ++zu;
        if (auf == zu) {
            const int klasse = IsLink(t);
            if (klasse == 1)
                strich = i;
            else if (klasse == 2)
                punkt = i;
        }
    }
    // Additive operators split first, so that products are worked out deeper in the recursion:
    // "2+3*4" splits at "+" and gives 2+12.
    const qsizetype teilung = strich >= 0 ? strich : punkt;
    if (teilung < 0) {
        FehlerText = ResOperandFehlt();
        return 0;
    }
    const double links = CalculateBlock(erster, teilung - 1);
    const double rechts = CalculateBlock(teilung + 1, letzter);
    // A failed half returned 0 merely as a filler, so it must not be calculated with.
    if (!FehlerText.isEmpty())
        return 0;
    const double wert = Execute(links, rechts, Sequence.at(teilung));
    return FehlerText.isEmpty() ? wert : 0;
}

// An unknown operator gives 0 without setting an error; a new one needs a branch here, a class in
// IsLink and an entry in GetLink.
double Execute(double links, double rechts, const QString &op)
{
    if (op == QLatin1String("*"))
        return links * rechts;
    if (op == QLatin1String("/")) {
        if (rechts == 0) {
            FehlerText = ResDivisionNull();
            return 0;
        }
        return links / rechts;
    }
    if (op == QLatin1String("+"))
        return links + rechts;
    if (op == QLatin1String("-"))
        return links - rechts;
    return 0;
}

// The class decides precedence in CalculateBlock: 1 for the weaker additive operators, 2 for the
// multiplicative ones, 0 for any other token.
int IsLink(const QString &token)
{
    if (token == QLatin1String("+") || token == QLatin1String("-"))
        return 1;
    if (token == QLatin1String("*") || token == QLatin1String("/"))
        return 2;
    return 0;
}

// Index 0 holds the number of operators as text, which bounds the loop in Analysiere; it must grow
// with the list. GetKlammern works alike.
QString GetLink(int n)
{
    switch (n) {
    case 0:
        return QStringLiteral("4");
    case 1:
        return QStringLiteral("+");
    case 2:
        return QStringLiteral("-");
    case 3:
        return QStringLiteral("*");
    case 4:
        return QStringLiteral("/");
    default:
        return QString();
    }
}

QString GetKlammern(int n)
{
    switch (n) {
    case 0:
        return QStringLiteral("2");
    case 1:
        return QStringLiteral("(");
    case 2:
        return QStringLiteral(")");
    default:
        return QString();
    }
}

void PutIntoSequence(qsizetype position, const QString &token)
{
    const qsizetype index = GetSeqPosition(position);
    Sequence.insert(index, token);
    SequencePosition.insert(index, float(position));
}

// Finds the first entry with a greater position, so inserting there keeps the list ascending.
// Positions up to kMaxLaenge are exact as float.
qsizetype GetSeqPosition(qsizetype position)
{
    for (qsizetype i = 0; i < SequencePosition.size(); ++i) {
        if (SequencePosition.at(i) > float(position))
            return i;
    }
    return SequencePosition.size();
}

} // namespace FormelParser
