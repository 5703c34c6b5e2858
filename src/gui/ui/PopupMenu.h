#pragma once

#include <QComboBox>
#include <QVariant>

#include <functional>

// The popup menu: a QComboBox whose rows carry a text and a tag. Filling it selects nothing,
// no selection (index -1) is allowed, and setting the index from code runs the change handler
// exactly once, also when the index stays the same. A choice of the user runs it once as
// well. In row texts "&&" stands for one "&", as in menus.
class PopupMenu : public QComboBox
{
    Q_OBJECT

public:
    explicit PopupMenu(QWidget *parent = nullptr);

    // Appends a row; the selection stays as it was.
    void ZeileHinzufuegen(const QString &text, const QVariant &tag = {});
    void ZeileEinfuegen(int zeile, const QString &text, const QVariant &tag = {});
    // Removes every row without running the change handler.
    void Leeren();
    int ZeilenAnzahl() const { return count(); }
    // The row's text as it was added (with "&&").
    QString ZeilenText(int zeile) const;
    // The text as shown.
    QString AnzeigeText(int zeile) const;
    QVariant ZeilenTag(int zeile) const;

    int Index() const { return currentIndex(); }
    // Selects the row (-1: none) and runs the change handler once.
    void SetzeIndex(int zeile);
    // The selected row's text as added; empty without a selection.
    QString Text() const;

    // Runs for every change of the index, by the user or by code.
    std::function<void()> Change;
    // True while Change runs for the user's own pick (mouse, keys, wheel), false while it runs
    // for a selection made by code.
    bool VomBenutzer() const { return m_vomBenutzer; }
    std::function<void()> GotFocus;

    // The shown form of a row text: "&&" becomes "&".
    static QString Anzeige(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;

public:
    // A mouse press on the popup, before it opens (Eingabe::KontextKlick() tells the contextual
    // click); true swallows it.
    std::function<bool(int x, int y)> MouseDown;

private:
    void IndexGeaendert();
    void RufeChange(bool vomBenutzer = false);

    bool m_vomBenutzer = false;
};

// The combo box: a popup menu whose text the user may also type.
class ComboBox : public PopupMenu
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget *parent = nullptr);
    // Runs when the user changes the typed text.
    std::function<void()> TextChange;
};
