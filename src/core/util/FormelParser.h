#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Arithmetic formulas in price and measured-value fields: "+", "-", "*", "/" and parentheses.
// The formula is cut into tokens, implied tokens are inserted, and the list is evaluated by
// splitting it at its operator of lowest precedence.
namespace FormelParser {

QString ResOperandFehlt();
QString ResDivisionNull();
QString ResFehlendeSchliessendeKlammer();
QString ResFehlendeOeffnendeKlammer();
QString ResFormelZuLang();
QString ResZahlZuGross();
// The word that a failed calculation leaves in a field (the same text as Resourcen::ResFehler).
QString ResFehler();

// The longest formula (without blanks) that is evaluated; longer ones are refused.
constexpr qsizetype kMaxLaenge = 1000;

bool IsFormel(const QString &text);
// The result as an amount text without grouping, or the empty text with the reason in fehler.
QString ParseFormelBetrag(const QString &text, QString &fehler);
// The result as a number text (at most five decimals, "0" for zero), or the empty text with
// the reason in fehler.
QString ParseFormelDouble(const QString &text, QString &fehler);

// The steps, open for tests. They work on the module state below.
void Analysiere(const QString &text);
void FixLinks();
bool KlammernCheck(qsizetype erster, qsizetype letzter);
void KlammernEntfernen(qsizetype &erster, qsizetype &letzter);
double CalculateBlock(qsizetype erster, qsizetype letzter);
double Execute(double links, double rechts, const QString &op);
int IsLink(const QString &token);
QString GetLink(int n);
QString GetKlammern(int n);
void PutIntoSequence(qsizetype position, const QString &token);
qsizetype GetSeqPosition(qsizetype position);
QString Ergebnis2Betrag(double wert);

// Module state: the tokens in order, their positions, and the error of the evaluation.
extern QStringList Sequence;
extern QVector<float> SequencePosition;
extern QString FehlerText;

} // namespace FormelParser
