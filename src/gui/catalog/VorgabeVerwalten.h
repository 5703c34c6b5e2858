#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class ListBox;
class QPushButton;

namespace Formular {
class Form;
}

// The preset value editor: the values of one preset kind, edited in place, inserted and
// deleted (unless a record uses them), written on OK. The opener creates a new editor for each
// use, calls Setze, shows it with exec() and reads Lese.
class VorgabeVerwalten : public QDialog
{
    Q_OBJECT

public:
    explicit VorgabeVerwalten(QWidget *parent = nullptr);
    ~VorgabeVerwalten() override;

    static QString ResFenstertitel();

    ListBox *Hauptliste() const;
    QPushButton *Einfuegen() const;
    QPushButton *Loeschen() const;
    QPushButton *Abbrechen() const;
    QPushButton *OK() const;

    // name: the kind's name text for the title; art: its key.
    void Setze(const QString &name, const QString &art);
    // The text of the cell whose editing ended last; empty when none.
    QString Lese() const { return AenderWert; }

    void Hauptliste_Change();
    void Hauptliste_CellLostFocus(int zeile, int spalte);
    void Einfuegen_Action();
    void Loeschen_Action();
    void OK_Action();
    void Abbrechen_Action();
    void Event_Open();

    // Shows the editor for a kind and returns Lese (the preset popups' editor).
    static QString Zeige(const QString &name, const QString &art);

    QString VorgabefeldName;
    QString AenderWert;
    QStringList VorgabeLoeschListe;

private:
    void ErstelleListe();
    void DimTasten();
    void SpeichereListe();

    std::unique_ptr<Formular::Form> m_form;
};
