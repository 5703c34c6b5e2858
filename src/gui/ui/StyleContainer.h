#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>

class BevelButton;
class Leinwand;
class QLabel;
class QTextEdit;

namespace Formular {
class Form;
}

// The styled-text tool bar: font, size, bold, italic, underline and text colour of the
// selection in one styled text area. The host binds it once (SetzeText, from its open
// handler) and reports every selection change of the area (SetStyleInfo). The bar keeps no
// text of its own: every change goes straight into the area.
class StyleContainer : public QWidget
{
    Q_OBJECT

public:
    explicit StyleContainer(QWidget *parent = nullptr);
    ~StyleContainer() override;

    // Puts a bar into a placeholder of a host's form (a plain container 551 x 20) and returns it.
    static StyleContainer *Einsetzen(QWidget *behaelter);

    BevelButton *FontMenuPop() const;
    BevelButton *SizeMenuPop() const;
    BevelButton *BoldButton() const;
    BevelButton *ItalicButton() const;
    BevelButton *UnderLineButton() const;
    Leinwand *ColorButton() const;

    void SetzeText(QTextEdit *bereich);
    void SetStyleInfo();

    QTextEdit *Text() const { return m_text; }
    QColor TextFarbe() const { return m_farbe; }
    // The current entry of the size menu (its position in the size list), -1 before any.
    int GroesseIndex() const { return m_groesseIndex; }
    int SchriftIndex() const { return m_schriftIndex; }

    void BoldButton_Action();
    void ItalicButton_Action();
    void UnderLineButton_Action();
    void FontMenuPop_Action(const QString &eintrag);
    void SizeMenuPop_Action(const QString &eintrag);
    void ColorButton_MouseDown();
    void Event_Open();

    // The colour chooser, replaced by tests: the preset colour and the prompt in; false when
    // the user cancelled.
    using FarbWahl = std::function<bool(const QColor &start, const QString &titel, QColor &wahl)>;
    static void SetzeFarbWahl(FarbWahl fn);

private:
    void SetzeSchrift();
    void SetzeGroesse();
    void ErstelleSchriften();
    void ErstelleGroessen();

    std::unique_ptr<Formular::Form> m_form;
    QTextEdit *m_text = nullptr;
    QColor m_farbe = Qt::black;
    int m_groesseIndex = -1;
    int m_schriftIndex = -1;
};
