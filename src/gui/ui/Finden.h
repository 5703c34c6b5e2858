#pragma once

#include "core/util/Suche.h"

#include <QDialog>
#include <QPointer>

class ListBox;
class PopupMenu;
class QPushButton;
class TextFeld;

namespace Formular {
class Form;
}

// The find dialog of the list windows: a column (or all), a kind of comparison and a text. It
// finds the first matching row from the top, selects it and hands back the find parameter
// string with which Find next goes on.
class Finden : public QDialog
{
    Q_OBJECT

public:
    explicit Finden(QWidget *parent = nullptr);
    ~Finden() override;

    static QString ResFensterTitel();
    static QString ResFinden();
    static QString ResVergleich1();
    static QString ResVergleich2();
    static QString ResVergleich3();
    static QString ResVergleich4();
    static QString ResAlleSpalten();

    PopupMenu *Spalte() const;
    PopupMenu *Vergleich() const;
    TextFeld *Text() const;
    QPushButton *Abbrechen() const;
    QPushButton *OK() const;

    void SetzeWert(ListBox *liste, bool markieren);
    QString GetWert() const { return SpeicherWert; }

    QPointer<ListBox> AktListe;
    QString SpeicherWert;
    bool Markieren = true;

    void Spalte_Change();
    void Vergleich_Change();
    void Vergleich_Open();
    void Text_TextChange();
    bool Text_MouseDown(int x, int y);
    void Abbrechen_Action();
    void OK_Action();
    void Event_Open();

private:
    void Suche();
    void DimOK();
    void SpeichereWert();

    std::unique_ptr<Formular::Form> m_form;
};

namespace ErneutFinden {

// The state of the last find-again, filled anew from the string at every call.
extern QPointer<ListBox> AktListe;
extern qint64 SuchSpalte;
extern qint64 SuchArt;
extern QString SuchText;
extern qint64 AktPos;
extern bool Markieren;

// Goes on from the row after the last one found; returns the new string. An empty string
// only beeps.
QString ErneutFinden(ListBox *liste, const QString &info);
void LeseParameter(const QString &info);
void SucheNaechst();
QString SchreibeParameter();

// The search over a list box's cells.
Liste ListeVon(const ListBox *liste);

} // namespace ErneutFinden
