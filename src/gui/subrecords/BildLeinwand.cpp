#include "gui/subrecords/BildLeinwand.h"

#include "core/subrecords/LebenSatz.h"
#include "gui/base/Schutz.h"
#include "gui/ui/Eingabe.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

BildLeinwand::BildLeinwand(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void BildLeinwand::SetzeBild(const QImage &bild)
{
    m_bild = bild;
    hinweisSetzen();
    update();
}

void BildLeinwand::SetzeHinweis(const QString &hinweis)
{
    m_hinweis = hinweis;
    hinweisSetzen();
}

void BildLeinwand::hinweisSetzen()
{
    setToolTip(m_bild.isNull() ? m_hinweis : QString());
}

void BildLeinwand::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (m_bild.isNull()) {
        g.setPen(QColor(0, 0, 0));
        g.drawRect(0, 0, width() - 1, height() - 1);
        return;
    }
    const QRect ziel = LebenSatz::BildRechteck(width(), height(), m_bild.size());
    if (!ziel.isEmpty())
        g.drawImage(ziel, m_bild, m_bild.rect());
}

void BildLeinwand::mousePressEvent(QMouseEvent *e)
{
    Eingabe::KontextKlickScope kontext(e);
    if (Eingabe::KontextKlick()) {
        if (Kontext && isEnabled())
            Schutz::Ausfuehren([this] { Kontext(); });
        e->accept();
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    // A drag with nothing in it when there is no picture, as the canvas always starts one.
    auto *daten = new QMimeData;
    if (!m_bild.isNull())
        daten->setImageData(m_bild);
    auto *drag = new QDrag(this);
    drag->setMimeData(daten);
    drag->exec(Qt::CopyAction);
}

QString BildLeinwand::dateiVon(const QMimeData *daten) const
{
    if (!daten || !daten->hasUrls() || daten->urls().isEmpty())
        return QString();
    const QUrl url = daten->urls().first();
    if (!url.isLocalFile())
        return QString();
    const QString pfad = url.toLocalFile();
    const QString name = QFileInfo(pfad).fileName();
    for (const QString &m : m_muster) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(m),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(name).hasMatch())
            return pfad;
    }
    return QString();
}

bool BildLeinwand::Nimmt(const QMimeData *daten) const
{
    return daten && (daten->hasImage() || !dateiVon(daten).isEmpty());
}

void BildLeinwand::dragEnterEvent(QDragEnterEvent *e)
{
    if (e->source() != this && Nimmt(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void BildLeinwand::dragMoveEvent(QDragMoveEvent *e)
{
    if (e->source() != this && Nimmt(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void BildLeinwand::dropEvent(QDropEvent *e)
{
    const QMimeData *daten = e->mimeData();
    if (!Nimmt(daten)) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    QImage bild;
    if (daten->hasImage())
        bild = qvariant_cast<QImage>(daten->imageData());
    const QString pfad = dateiVon(daten);
    if (Drop)
        Schutz::Ausfuehren([&] { Drop(bild, pfad); });
}
