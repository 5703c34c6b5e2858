#pragma once

#include <QList>
#include <QString>
#include <QTranslator>

#include <string>

class QWidget;

// A text that its window does not show whole.
struct VerdeckterText
{
    QString control; // object name, or class name
    QString text;
    int breite = 0; // the room the text has
    int bedarf = 0; // what it needs
    QString grund;
};

// Every label, button, check box, radio button and group-box title shown in the window (not
// those of other windows inside it) whose text is cut by its own rectangle or its container,
// or covered by a neighbour. A text over another control that lets the mouse through is an
// overlay and may lie over it.
QList<VerdeckterText> VerdeckteTexte(const QWidget *fenster);
// Every column heading of a list in the window that its column is too narrow for, and every
// cell text in view that its cell cuts (measured in the list's font; in a list that wraps its
// texts, broken into lines as wide as the cell).
QList<VerdeckterText> GekuerzteSpalten(const QWidget *fenster);
// Every column heading of a list in the window, as its header draws it, that runs past its
// column, or is shortened without "…" at its end or without a tooltip that shows it whole;
// checked as the window shows it and again with every column narrowed to half of what its
// heading needs (the widths are put back afterwards).
QList<VerdeckterText> AbgeschnitteneUeberschriften(QWidget *fenster);
// One line per text, for a test's failure message.
std::string Beschreibe(const QList<VerdeckterText> &liste);

// The program's German texts while it lives: windows built meanwhile speak German.
class DeutscheTexte
{
public:
    DeutscheTexte();
    ~DeutscheTexte();
    bool Geladen() const { return m_geladen; }

private:
    QTranslator m_uebersetzer;
    bool m_geladen = false;
};
