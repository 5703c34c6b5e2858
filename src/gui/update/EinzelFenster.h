#pragma once

#include "gui/base/MenueFenster.h"

#include <QImage>
#include <QMainWindow>

class Leinwand;
class QScrollBar;

// A picture at its own size in a window of its own, scrolled where it does not fit. Every
// picture gets a new window; all of them share the window key "Vollbild". The window carries
// the program's menu bar and answers its Close itself.
class EinzelFenster : public QMainWindow, public MenueFenster
{
    Q_OBJECT

public:
    // The content area as designed, and its least size.
    static constexpr QSize Groesse {420, 193};
    static constexpr QSize MinGroesse {360, 100};

    explicit EinzelFenster(QWidget *parent = nullptr);
    ~EinzelFenster() override;

    // The openers' way in: a new window for the picture, shown; a picture that cannot be shown
    // gives a message and no window.
    static EinzelFenster *Zeige(const QImage &bild, const QString &text, bool fokus = true);

    void SetzeBild(const QImage &bild, const QString &text);

    Leinwand *Anzeige() const { return m_anzeige; }
    QScrollBar *ScrollVert() const { return m_vert; }
    QScrollBar *ScrollHori() const { return m_hori; }
    QWidget *Inhalt() const { return m_inhalt; }

    // ---- Menu ------------------------------------------------------------------------------
    bool MenuAction(const QString &name, int index) override;
    void EnableMenuItems() override;

    QImage AktBild;

    static QString ResFensterTitel();
    static QString ResKeinBild();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    void Event_Maximize();
    void Event_Resized();
    void Platziere();
    void CalcScrollbars();
    void ZeichneBild(QPainter &g);
    int MenueHoehe() const;

    QWidget *m_inhalt;
    Leinwand *m_anzeige;
    QScrollBar *m_vert;
    QScrollBar *m_hori;
    bool m_geschlossen = false;
};
