#pragma once

#include "core/dbadmin/BildReduktion.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog of the File menu's "Reduce image size...": which lists, and the largest width and
// height a stored picture may keep. OK reduces and reorganises, Cancel changes nothing. Each
// opening starts from the defaults: closing ends the dialog.
class BildReduzieren : public QDialog
{
    Q_OBJECT

public:
    explicit BildReduzieren(QWidget *parent = nullptr);

    // The one dialog, made when there is none.
    static BildReduzieren *Instanz();
    // Shows the dialog modally (the menu command).
    static void Zeige();

    // Enables OK when both maxima are above 10 and marks each field by its own value.
    void DimOK();
    // Runs the reduction of the ticked lists; the number of pictures reduced.
    int Reduzieren();
    BildReduktion::Auswahl Auswahl() const;

    void OK_Action();
    void Abbrechen_Action();

    QGroupBox *ListenBox() const { return m_listenBox; }
    QCheckBox *ListeModelle() const { return m_listeModelle; }
    QCheckBox *ListeLebenslauf() const { return m_listeLebenslauf; }
    QCheckBox *ListeDokumente() const { return m_listeDokumente; }
    QGroupBox *MaxGroesseBox() const { return m_maxGroesseBox; }
    QLabel *MaxBreiteText() const { return m_maxBreiteText; }
    QLineEdit *MaxBreite() const { return m_maxBreite; }
    QLabel *MaxBreiteNach() const { return m_maxBreiteNach; }
    QLabel *MaxHoeheText() const { return m_maxHoeheText; }
    QLineEdit *MaxHoehe() const { return m_maxHoehe; }
    QLabel *MaxHoeheNach() const { return m_maxHoeheNach; }
    QPushButton *Abbrechen() const { return m_abbrechen; }
    QPushButton *OK() const { return m_ok; }

    // A field's invalid state: red italic text and the cue "?".
    static void SetzeTextFehler(QLineEdit *feld, bool gueltig);

private:
    static QPointer<BildReduzieren> s_instanz;

    QGroupBox *m_listenBox = nullptr;
    QCheckBox *m_listeModelle = nullptr;
    QCheckBox *m_listeLebenslauf = nullptr;
    QCheckBox *m_listeDokumente = nullptr;
    QGroupBox *m_maxGroesseBox = nullptr;
    QLabel *m_maxBreiteText = nullptr;
    QLineEdit *m_maxBreite = nullptr;
    QLabel *m_maxBreiteNach = nullptr;
    QLabel *m_maxHoeheText = nullptr;
    QLineEdit *m_maxHoehe = nullptr;
    QLabel *m_maxHoeheNach = nullptr;
    QPushButton *m_abbrechen = nullptr;
    QPushButton *m_ok = nullptr;
};
