#pragma once

#include <QString>

#include <optional>

// The text forms of setting values, shared by the typed getters and setters. A value that the
// program did not write (a table changed by other means) reads as the getter's default.
namespace VoreinstellungenWerte {

// The number a stored text holds: the empty text is 0; a text that is not a number as a whole
// (blanks around it aside) gives nothing.
std::optional<double> Zahl(const QString &text);
// Truncated toward zero; the default for a text that is no number or out of range.
qint64 Ganzzahl(const QString &text, qint64 vorgabe);
double Reell(const QString &text, double vorgabe);

QString Flag(bool wert);
// "1" true, "0" and the empty value false, any other text the default.
bool FlagWert(const QString &text, bool vorgabe);
QString GanzzahlText(qint64 wert);
// A real number as a whole number without decimals or separators (rounded).
QString ReellText(double wert);

} // namespace VoreinstellungenWerte
