#pragma once

#include "core/output/Ausgabe.h"
#include "core/output/Zeichenflaeche.h"

#include <QList>
#include <QString>

// A surface that records what is drawn instead of drawing it. Every character is as wide as
// the current size times breiteJeZeichen, so widths are easy to reckon in a test.
class AufzeichnendeFlaeche : public Zeichenflaeche
{
public:
    struct Eintrag
    {
        enum Art { Text, Bild, Linie } art = Text;
        qint64 seite = 0; // the drawn page, from 1
        double x = 0, y = 0, w = 0, h = 0;
        QString text;
        double groesse = 0;
        bool fett = false;
        bool kursiv = false;
        QString familie;
    };

    AufzeichnendeFlaeche(qint64 breite, qint64 hoehe) : m_breite(breite), m_hoehe(hoehe) {}

    qint64 Breite() const override { return m_breite; }
    qint64 Hoehe() const override { return m_hoehe; }
    void SetzeSchrift(const QString &familie, double groesse) override
    {
        m_familie = familie;
        m_groesse = groesse;
    }
    void SetzeGroesse(double groesse) override { m_groesse = groesse; }
    void SetzeStil(bool fett, bool kursiv = false, bool = false) override
    {
        m_fett = fett;
        m_kursiv = kursiv;
    }
    void SetzeFarbe(const QColor &) override {}
    QString Familie() const override { return m_familie; }
    double Groesse() const override { return m_groesse; }
    bool Fett() const override { return m_fett; }
    double TextBreite(const QString &text) override
    {
        return double(text.toUcs4().size()) * m_groesse * breiteJeZeichen;
    }
    void Text(double x, double y, const QString &text) override
    {
        eintraege.append({Eintrag::Text, seite, x, y, 0, 0, text, m_groesse, m_fett, m_kursiv,
                          m_familie});
    }
    void Bild(const QImage &, double x, double y, double w, double h) override
    {
        eintraege.append({Eintrag::Bild, seite, x, y, w, h, {}, m_groesse, m_fett, m_kursiv,
                          m_familie});
    }
    void Linie(double x1, double y1, double x2, double y2, double) override
    {
        eintraege.append({Eintrag::Linie, seite, x1, y1, x2 - x1, y2 - y1, {}, m_groesse,
                          m_fett, m_kursiv, m_familie});
    }

    // The texts drawn on a page, in drawing order.
    QStringList Texte(qint64 aufSeite) const
    {
        QStringList t;
        for (const Eintrag &e : eintraege)
            if (e.art == Eintrag::Text && e.seite == aufSeite)
                t << e.text;
        return t;
    }

    QList<Eintrag> eintraege;
    qint64 seite = 1;
    double breiteJeZeichen = 0.5;

private:
    qint64 m_breite;
    qint64 m_hoehe;
    QString m_familie = QStringLiteral("Helvetica");
    double m_groesse = 10;
    bool m_fett = false;
    bool m_kursiv = false;
};

// A run on a recording surface: page breaks are counted, the range and margins are the test's.
class AufzeichnendeAusgabe : public Ausgabe
{
public:
    AufzeichnendeAusgabe(qint64 breite, qint64 hoehe, Drucken::Ziel ziel = Drucken::Ziel::PDF)
        : flaeche(breite, hoehe)
        , m_ziel(ziel)
    {
        Masse().schrift = QStringLiteral("Helvetica");
    }

    Zeichenflaeche &Flaeche() override { return flaeche; }
    Drucken::Ziel Ziel() const override { return m_ziel; }
    bool Abbruch() override { return abbrechenNach > 0 && GezeichneteSeiten() >= abbrechenNach; }

    AufzeichnendeFlaeche flaeche;
    qint64 seitenwechsel = 0;
    qint64 abbrechenNach = 0; // stop once this many pages were drawn (0: never)

protected:
    void Seitenwechsel() override
    {
        ++seitenwechsel;
        ++flaeche.seite;
    }

private:
    Drucken::Ziel m_ziel;
};
