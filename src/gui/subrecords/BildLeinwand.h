#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// The canvas of a record's one picture: draws it flush right and bottom with its aspect kept
// (a black frame and a hint while there is none), takes dropped pictures and picture files of
// the given patterns, drags its picture out and hands a context click to its window.
class BildLeinwand : public QWidget
{
    Q_OBJECT

public:
    explicit BildLeinwand(QWidget *parent = nullptr);

    void SetzeBild(const QImage &bild);
    QImage Bild() const { return m_bild; }
    // File name patterns ("*.png") a drop may carry.
    void SetzeMuster(const QStringList &muster) { m_muster = muster; }
    // The tooltip while there is no picture.
    void SetzeHinweis(const QString &hinweis);

    // A drop: the picture it carried (null when it carried only a file) and the native path
    // of its file (empty when it carried none).
    std::function<void(const QImage &bild, const QString &pfad)> Drop;
    // A context click, at the global position.
    std::function<void()> Kontext;

    // Whether a drop of these data is taken: a picture, or a local file of the patterns.
    bool Nimmt(const class QMimeData *daten) const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    QString dateiVon(const QMimeData *daten) const;
    void hinweisSetzen();

    QImage m_bild;
    QStringList m_muster;
    QString m_hinweis;
};
