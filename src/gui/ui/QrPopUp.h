#pragma once

#include <QDialog>
#include <QImage>

class QPainter;
class QPushButton;

// The popup with the QR Code of a model for the phone app: the link of the collection number
// as a symbol, the number under it, and a button that copies the picture. Made anew for every
// use: the opener calls BerechneQR, then shows it modally.
class QrPopUp : public QDialog
{
    Q_OBJECT

public:
    explicit QrPopUp(QWidget *parent = nullptr);

    // Places the window at the screen point (x, y) and builds the picture of the number.
    void BerechneQR(const QString &text, int x, int y);
    void KopiereInZwischenablage();

    const QImage &AusgabeBild() const { return m_ausgabeBild; }

    QPushButton *OK() const { return m_ok; }
    QPushButton *Zwishenablage() const { return m_zwischenablage; }
    QWidget *QrBild() const { return m_qrBild; }

    // Called by the canvas.
    void QrBild_Paint(QPainter &p);
    void QrBild_MouseDown();

private:
    void OK_Action();
    void Zwishenablage_Action();

    QImage m_ausgabeBild;
    QPushButton *m_ok = nullptr;
    QPushButton *m_zwischenablage = nullptr;
    QWidget *m_qrBild = nullptr;
};
