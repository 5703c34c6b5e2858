#pragma once

#include <QDialog>

#include <memory>

class BevelButton;
class QLabel;
class QPushButton;
class TextFeld;

namespace Formular {
class Form;
}

// The nine named web address templates of the web-fetch menu: a name and an address with
// placeholders of the model's fields per row. Shown modally; OK stores all nine rows as they
// stand and renames the menu items. One instance at a time; closing ends it.
class WebFetchKonfigurieren : public QDialog
{
    Q_OBJECT

public:
    static constexpr QSize Groesse {768, 345};

    explicit WebFetchKonfigurieren(QWidget *parent = nullptr);
    ~WebFetchKonfigurieren() override;

    // The one window, made when there is none.
    static WebFetchKonfigurieren &Instanz();
    // Shows it modally and returns when it has closed.
    static void Zeige();

    QLabel *NameText(int index) const;
    TextFeld *Name(int index) const;
    QLabel *URLText(int index) const;
    TextFeld *URL(int index) const;
    BevelButton *URLPopup(int index) const;
    QPushButton *Abbrechen() const;
    QPushButton *OK() const;

    // A placeholder chosen from row n's menu replaces the selection of that row's address (or
    // goes in at its caret).
    void URLPopup_Action(int n, const QString &eintrag);
    void OK_Action();
    void Abbrechen_Action();
    void Event_Open();

    static QString ResFenstertitel();
    static QString ResNameText();
    static QString ResURLText();

private:
    std::unique_ptr<Formular::Form> m_form;
};
