#pragma once

#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <memory>

class ListBox;
class QPushButton;

namespace Formular {
class Form;
}

// The preferences window's page for preset lists: the 28 kinds on the left, the values of the
// selected kind on the right, edited as in the preset value editor. A kind's changed list is
// saved when another kind is selected and when the preferences window's OK calls
// SpeichereVorgabeListe; Cancel drops only the changes of the kind shown.
class VorgabeSeite : public QWidget
{
    Q_OBJECT

public:
    explicit VorgabeSeite(QWidget *parent = nullptr, QPoint ursprung = {});
    ~VorgabeSeite() override;

    // Puts the page into a placeholder of the preferences window's form and returns it.
    // ursprung: where the placeholder's top-left corner lies in the window's content
    // coordinates, so that the controls stand where the window's figures put them
    // (VorgabeArtListe at 30, 58 and so on).
    static VorgabeSeite *Einsetzen(QWidget *behaelter, QPoint ursprung = {});


    ListBox *VorgabeArtListe() const;
    ListBox *VorgabeWerteListe() const;
    QPushButton *VorgabeEinfuegen() const;
    QPushButton *VorgabeLoeschen() const;

    // The key of the kind selected in the kind list; empty when none is.
    QString GetVorgabeArt() const;
    // Saves the shown list when it changed (the preferences window's OK calls it).
    void SpeichereVorgabeListe();

    void VorgabeArtListe_Open();
    void VorgabeArtListe_Change();
    void VorgabeWerteListe_Change();
    void VorgabeWerteListe_CellTextChange();
    void VorgabeWerteListe_CellLostFocus(int zeile, int spalte);
    void VorgabeEinfuegen_Action();
    void VorgabeLoeschen_Action();

    QString LetztVorgabeArt;
    bool VorgabeDirty = false;
    QStringList VorgabeLoeschListe;

private:
    void ErstelleVorgabeListe();
    void DimVorgabeWerte();
    void EinfuegeVorgabe();
    void LoescheVorgabe();

    std::unique_ptr<Formular::Form> m_form;
    bool m_laedt = false;
};
