#pragma once

#include <QPixmap>
#include <QToolButton>
#include <QWidget>

#include <functional>

class QAbstractButton;

// The bevel button: a small square button with a caption, an icon, an optional value (it stays
// down while pressed when it is a toggle) and an optional drop-down menu.
class BevelButton : public QToolButton
{
    Q_OBJECT

public:
    explicit BevelButton(QWidget *parent = nullptr);

    // A toggle keeps its value: down while true.
    void SetzeUmschalter(bool an) { setCheckable(an); }
    bool Wert() const { return isChecked(); }
    void SetzeWert(bool an) { setChecked(an); }
    void SetzeBild(const QPixmap &bild);
    void SetzeTextFarbe(const QColor &farbe);

    // The drop-down menu's entries; choosing one runs MenuAction with its text.
    void MenueLeeren();
    void MenueHinzufuegen(const QString &text);
    QStringList MenueEintraege() const;

    std::function<void()> Action;
    std::function<void(const QString &eintrag)> MenuAction;
    std::function<bool(int x, int y)> MouseDown;

protected:
    void mousePressEvent(QMouseEvent *e) override;
};

// A drawing surface with a backdrop picture and a paint hook.
class Leinwand : public QWidget
{
    Q_OBJECT

public:
    explicit Leinwand(QWidget *parent = nullptr);
    QPixmap Hintergrund() const { return m_hintergrund; }
    void SetzeHintergrund(const QPixmap &bild);

    std::function<void(QPainter &g)> Paint;
    std::function<bool(int x, int y)> MouseDown;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    QPixmap m_hintergrund;
};

// Up and down arrows beside a counter field: two small buttons on top of each other that repeat
// while held. They never take the focus, so the field keeps it.
class AufAbPfeile : public QWidget
{
    Q_OBJECT

public:
    explicit AufAbPfeile(QWidget *parent = nullptr);

    QAbstractButton *Auf() const;
    QAbstractButton *Ab() const;

    std::function<void()> Up;
    std::function<void()> Down;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QToolButton *m_auf;
    QToolButton *m_ab;
};

// Return and Escape press a window's default and cancel buttons, in any window (not only in
// dialogs). Keys that a control uses itself (Return in a text area) stay with the control.
namespace StandardKnoepfe {

// Either button may be nullptr; the same button may be both. Calling again replaces them.
void Setze(QWidget *fenster, QAbstractButton *standard, QAbstractButton *abbrechen);
QAbstractButton *Standard(const QWidget *fenster);
QAbstractButton *Abbrechen(const QWidget *fenster);

} // namespace StandardKnoepfe
