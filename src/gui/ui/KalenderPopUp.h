#pragma once

#include "gui/ui/Knoepfe.h"

#include <QDialog>
#include <QLabel>

#include <memory>

class QLineEdit;
class QPushButton;

namespace Formular {
class Form;
}

// The members of the calendar's control arrays; each knows its index. Month and day buttons
// are pressed only from code and drawn held down while pressed.
class KalenderMonat : public BevelButton
{
    Q_OBJECT

public:
    explicit KalenderMonat(int index, QWidget *parent = nullptr);
    int Index() const { return m_index; }

private:
    int m_index;
};

class KalenderTag : public BevelButton
{
    Q_OBJECT

public:
    explicit KalenderTag(int index, QWidget *parent = nullptr);
    int Index() const { return m_index; }

private:
    int m_index;
};

class KalenderWochentag : public QLabel
{
    Q_OBJECT

public:
    explicit KalenderWochentag(int index, QWidget *parent = nullptr);
    int Index() const { return m_index; }

private:
    int m_index;
};

// The calendar popup of a date field. The caller creates a new one for each use, places it
// with SetzeDatum at the calendar button's top-left corner on the screen, shows it modally
// (exec) and then writes the result back with LeseDatum: the picked date after OK, the field's
// own text after Cancel.
class KalenderPopUp : public QDialog
{
    Q_OBJECT

public:
    explicit KalenderPopUp(QWidget *parent = nullptr);
    ~KalenderPopUp() override;

    static QString ResMo();
    static QString ResDi();
    static QString ResMi();
    static QString ResDo();
    static QString ResFr();
    static QString ResSa();
    static QString ResSo();
    static QString ResJan();
    static QString ResFeb();
    static QString ResMae();
    static QString ResApr();
    static QString ResMai();
    static QString ResJun();
    static QString ResJul();
    static QString ResAug();
    static QString ResSep();
    static QString ResOkt();
    static QString ResNov();
    static QString ResDez();

    BevelButton *Links() const;
    QLabel *Jahr() const;
    BevelButton *Rechts() const;
    KalenderMonat *Monat(int i) const; // 1 to 12
    KalenderTag *Tag(int i) const; // 1 to 42
    KalenderWochentag *Wochentag(int i) const; // 0 (Monday) to 6
    QPushButton *Cancel() const;
    QPushButton *OK() const;

    void Links_Action();
    void Links_Open();
    void Rechts_Action();
    void Rechts_Open();
    void Monat_Action(int index);
    void Monat_Open(int index);
    void Tag_Action(int index);
    void Tag_Open(int index);
    void Cancel_Action();
    void OK_Action();
    void Event_Open();

    // Places the popup at left, top (the calendar button's corner on the screen) and starts
    // it at the field's date, today when the field holds none.
    void SetzeDatum(QLineEdit *feld, int links, int oben);
    // The field's text becomes the picked date (after OK) or its own text again.
    void LeseDatum(QLineEdit *feld) const;

    // The text LeseDatum writes.
    QString AusgabeText() const { return m_ausgabe; }

private:
    void TageVerbergen(int start, int anzahl);
    void SetzeTage(int tag, int monat, int jahr);
    void AktualisiereTage();
    int GetMonat() const;
    int GetTag() const;
    int GetTagIndex() const;
    int JahrWert() const;
    void SetzeJahr(int jahr);
    void Druecke(BevelButton *knopf, bool an);

    std::unique_ptr<Formular::Form> m_form;
    QString m_ausgabe;
};
