#pragma once

#include "core/util/Einheiten.h"

#include <QDialog>

#include <memory>

class Leinwand;
class PopupMenu;
class QLabel;
class QLineEdit;
class QPushButton;
class TextFeld;

namespace Formular {
class Form;
}

// The unit popup beside a measured-value field: a value typed in any unit of the field's
// quantity, converted live into the field's unit; OK hands the converted number back. Made
// anew for every use: the opener calls the Setze... of the quantity with the field, the screen
// point of the pressed button and the field's unit, shows it modally and then calls LeseWert.
class EinheitenPopUp : public QDialog
{
    Q_OBJECT

public:
    explicit EinheitenPopUp(QWidget *parent = nullptr);
    ~EinheitenPopUp() override;

    void SetzeGeschwindigkeit(const QLineEdit *feld, int links, int oben, const QString &einheit);
    void SetzeAnzug(const QLineEdit *feld, int links, int oben, const QString &einheit);
    void SetzeLaenge(const QLineEdit *feld, int links, int oben, const QString &einheit);
    void SetzeGewicht(const QLineEdit *feld, int links, int oben, const QString &einheit);
    void SetzeLeistung(const QLineEdit *feld, int links, int oben, const QString &einheit);
    // Writes the result into the field: the converted number after OK, else its own text.
    void LeseWert(QLineEdit *feld) const;

    QString AusgabeText() const { return m_ausgabe; }
    double NachFaktor() const { return m_nachFaktor; }

    TextFeld *VonWert() const;
    PopupMenu *VonPop() const;
    Leinwand *Pfeil() const;
    QLabel *NachWert() const;
    QPushButton *Abbrechen() const;
    QPushButton *OK() const;

    void OK_Action();
    void Abbrechen_Action();

private:
    void Setze(const QLineEdit *feld, int links, int oben, const QString &einheit,
               const QString &namen, const QString &faktoren);
    void CalcNachWert();
    void ReCalcVonWert();
    double GewaehlterFaktor() const;

    std::unique_ptr<Formular::Form> m_form;
    QString m_ausgabe;
    Einheiten::Liste m_liste;
    double m_nachFaktor = 0;
    QString m_nachEinheit;
    double m_altFaktor = 0;
};
