#pragma once

#include <QLineEdit>
#include <QTextEdit>

#include <functional>

class TextFeldPruefer;

// The single-line text field. Its limits (a length, a mask of digits and letters) restrict
// what the user types or pastes; a text set by code is never cut or changed by them.
class TextFeld : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextFeld(QWidget *parent = nullptr);

    // 0: no limit.
    void SetzeMaxLaenge(int n);
    int MaxLaenge() const { return m_max; }
    // Each place of the mask takes: "9", "0" or "#" a digit; "A", "a", "L" or "?" a letter;
    // "&", "C" or "X" any character; any other character itself. The mask also limits the
    // length. Empty: no mask.
    void SetzeMaske(const QString &maske);
    QString Maske() const { return m_maske; }

    // The grey hint shown while the field is empty.
    QString Cue() const { return placeholderText(); }
    void SetzeCue(const QString &cue) { setPlaceholderText(cue); }

    // Runs on every change of the text, by the user or by code.
    std::function<void()> TextChange;
    // A key as its key text (Eingabe::TastenText); true when handled.
    std::function<bool(const QString &taste)> KeyDown;
    // A mouse press (Eingabe::KontextKlick() tells the contextual click); true swallows it.
    std::function<bool(int x, int y)> MouseDown;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    // Whether a user edit from vorher to nachher passes the limits; nachher and cursor may be
    // shortened to what fits.
    bool PruefeEingabe(const QString &vorher, QString &nachher, int &cursor) const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    friend class TextFeldPruefer;
    int m_max = 0;
    QString m_maske;
    QString m_vorher;
    TextFeldPruefer *m_pruefer;
};

// The styled, multi-line text area.
class TextArea : public QTextEdit
{
    Q_OBJECT

public:
    explicit TextArea(QWidget *parent = nullptr);

    std::function<void()> TextChange;
    std::function<bool(const QString &taste)> KeyDown;
    std::function<bool(int x, int y)> MouseDown;
    std::function<void()> LostFocus;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};
