#pragma once

#include "core/output/Zeichenflaeche.h"

#include <QFont>
#include <QSize>

class QPainter;
class rezo;

// What both surfaces keep of the current text style; each applies it to its target.
class StilFlaeche : public Zeichenflaeche
{
public:
    void SetzeSchrift(const QString &familie, double groesse) override;
    void SetzeGroesse(double groesse) override;
    void SetzeStil(bool fett, bool kursiv, bool unterstrichen) override;
    QString Familie() const override { return m_familie; }
    double Groesse() const override { return m_groesse; }
    bool Fett() const override { return m_fett; }

protected:
    virtual void Anwenden() = 0;

    QString m_familie;
    double m_groesse = 10;
    bool m_fett = false;
    bool m_kursiv = false;
    bool m_unterstrichen = false;
};

// The surface over a painter: a printer page or a CUPS page picture. Sizes are pixel sizes in
// the device's own units.
class MalerFlaeche : public StilFlaeche
{
public:
    MalerFlaeche(QPainter &g, QSize seite);

    qint64 Breite() const override { return m_seite.width(); }
    qint64 Hoehe() const override { return m_seite.height(); }
    void SetzeFarbe(const QColor &farbe) override;
    double TextBreite(const QString &text) override;
    void Text(double x, double y, const QString &text) override;
    void Bild(const QImage &bild, double x, double y, double w, double h) override;
    // A picture is used at its drawn size in device pixels, never larger.
    Faktoren BildFaktoren() const override;
    void Linie(double x1, double y1, double x2, double y2, double dicke) override;

    QPainter &Maler() { return m_g; }
    // The family the painter uses for a family name of the program ("System", a PDF core font).
    static QString Systemfamilie(const QString &familie);

protected:
    void Anwenden() override;

private:
    QPainter &m_g;
    QSize m_seite;
};

// The surface over the program's PDF writer: sizes in points; every family becomes one of the
// core fonts, which are what the writer can measure and embed by name.
class PdfFlaeche : public StilFlaeche
{
public:
    explicit PdfFlaeche(rezo &pdf);

    qint64 Breite() const override;
    qint64 Hoehe() const override;
    void SetzeFarbe(const QColor &farbe) override;
    double TextBreite(const QString &text) override;
    void Text(double x, double y, const QString &text) override;
    // The picture enters the file at about three times its drawn size in points, never larger
    // than it is, so a long run does not carry full-size photographs.
    void Bild(const QImage &bild, double x, double y, double w, double h) override;
    Faktoren BildFaktoren() const override;
    void Linie(double x1, double y1, double x2, double y2, double dicke) override;

    rezo &Dokument() { return m_pdf; }
    // The core font for any family name.
    static QString Kernschrift(const QString &familie);

protected:
    void Anwenden() override;

private:
    void Uebernehmen();

    rezo &m_pdf;
    bool m_offen = false; // the style is not yet the document's
};
