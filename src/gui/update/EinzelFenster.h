#pragma once

#include "gui/base/MenueFenster.h"

#include <QByteArray>
#include <QImage>
#include <QMainWindow>

#include <functional>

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
    // The same from the picture's encoded bytes. A large JPEG is first shown from a copy
    // decoded at a quarter of its size and drawn at full scale; the whole picture, decoded in
    // the background, replaces it (Vollstaendig).
    static EinzelFenster *Zeige(const QByteArray &daten, const QString &text, bool fokus = true);
    // From this number of pixels on, a JPEG is shown from the quick copy first.
    static constexpr qint64 StufenAb = 4000000;

    // True while the quick copy stands in for the picture.
    bool Vorlaeufig() const { return !m_vorschau.isNull(); }
    // The picture's size, also while the quick copy stands in.
    QSize BildGroesse() const { return m_groesse; }

    Leinwand *Anzeige() const { return m_anzeige; }
    QScrollBar *ScrollVert() const { return m_vert; }
    QScrollBar *ScrollHori() const { return m_hori; }
    QWidget *Inhalt() const { return m_inhalt; }

    // ---- Menu ------------------------------------------------------------------------------
    bool MenuAction(const QString &name, int index) override;
    void EnableMenuItems() override;

    // The picture in full; null while the quick copy stands in.
    QImage AktBild;

    static QString ResFensterTitel();
    static QString ResKeinBild();

Q_SIGNALS:
    // The picture in full is shown (after the quick copy).
    void Vollstaendig();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    static EinzelFenster *oeffne(const QString &text, bool fokus,
                                 const std::function<void(EinzelFenster *)> &fuelle);
    void setzeGroesse(const QSize &groesse, const QString &text);
    void ladeImHintergrund(const QByteArray &daten);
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
    QSize m_groesse;
    QImage m_vorschau;
    // The decoding's continuation goes to this child: deleted, the picture goes nowhere.
    QObject *m_laden = nullptr;
};
