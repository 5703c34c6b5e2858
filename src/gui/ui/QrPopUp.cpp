/*
 * Shows a QR picture in a fixed-size modal dialog and copies it to the clipboard. BerechneQR has
 * to run before the dialog is shown: it places the window and builds the picture, which the canvas
 * then paints. The canvas holds no picture itself but hands painting and clicks back to the
 * dialog, so a click on it copies just as the button does.
 */
#include "gui/ui/QrPopUp.h"

#include "core/prefs/Resourcen.h"
#include "core/util/QrPopUpBild.h"
#include "gui/ui/Formular.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

class Leinwand : public QWidget
{
public:
    Leinwand(QrPopUp *popup, QWidget *parent)
        : QWidget(parent)
        , m_popup(popup)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        m_popup->QrBild_Paint(p);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        m_popup->QrBild_MouseDown();
        // Not claimed: no drag or release handling follows.
        event->ignore();
    }

private:
    // Not owned. The canvas is a child of this dialog and is deleted with it, so the pointer stays
    // valid.
    QrPopUp *m_popup;
};

struct Platz
{
    const char *name;
    QRect rechteck;
};

const Platz QrBildPlatz {"QrBild", {20, 20, 210, 235}};
const Platz ZwischenablagePlatz {"Zwishenablage", {22, 275, 130, 20}};
const Platz OKPlatz {"OK", {172, 275, 58, 20}};

// Returns the widget with its own type, so creation, naming and placing fit into one assignment.
template<typename W> W *setze(W *w, const Platz &platz)
{
    w->setObjectName(QLatin1String(platz.name));
    w->setGeometry(platz.rechteck);
    return w;
}

} // namespace

// With CustomizeWindowHint only the named parts of the frame appear, so there is a title bar but
// no close button.
QrPopUp::QrPopUp(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(true);
    setWindowTitle(QString());
    setFixedSize(QrPopUpBild::FensterGroesse);
    setSizeGripEnabled(false);

    m_qrBild = setze(new Leinwand(this, this), QrBildPlatz);
    m_qrBild->setFocusPolicy(Qt::NoFocus);

    m_zwischenablage = setze(new QPushButton(Resourcen::ResZwischenablage(), this), ZwischenablagePlatz);
    // Otherwise the button would become the default while it has the focus, and Enter would copy
    // instead of closing.
    m_zwischenablage->setAutoDefault(false);

    m_ok = setze(new QPushButton(Resourcen::ResOK(), this), OKPlatz);
    m_ok->setDefault(true);

    setTabOrder(m_zwischenablage, m_ok);
    connect(m_ok, &QPushButton::clicked, this, &QrPopUp::OK_Action);
    connect(m_zwischenablage, &QPushButton::clicked, this, &QrPopUp::Zwishenablage_Action);
    Formular::TexteEinpassen(this);
}

void QrPopUp::BerechneQR(const QString &text, int x, int y)
{
    QList<QRect> bildschirme;
    for (const QScreen *screen : QGuiApplication::screens())
        bildschirme << screen->geometry();
    // size() is already final, because the constructor fixed it.
    move(QrPopUpBild::Platzierung({x, y}, size(), bildschirme));
    m_ausgabeBild = QrPopUpBild::Bild(text, m_qrBild->size());
    m_qrBild->update();
}

void QrPopUp::KopiereInZwischenablage()
{
    QGuiApplication::clipboard()->setImage(m_ausgabeBild);
}

void QrPopUp::QrBild_Paint(QPainter &p)
{
    if (m_ausgabeBild.isNull()) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        // drawRect draws its right and bottom lines at x + width and y + height: a canvas 210 wide
        // needs 209 to keep the line inside.
        p.drawRect(0, 0, m_qrBild->width() - 1, m_qrBild->height() - 1);
        return;
    }
    p.drawImage(0, 0, m_ausgabeBild);
}

void QrPopUp::QrBild_MouseDown()
{
    KopiereInZwischenablage();
}

void QrPopUp::OK_Action()
{
    // The menus' enabling pass runs when the focus returns to the window below.
    hide();
    accept();
}

void QrPopUp::Zwishenablage_Action()
{
    KopiereInZwischenablage();
}
