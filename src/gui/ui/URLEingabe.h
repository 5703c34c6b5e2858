#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class TextFeld;

namespace Formular {
class Form;
}

// Asks for a new link document: a title, a web address and a text. A new dialog for each use;
// after exec the opener reads the values with GetWerte and uses them only when it returns true.
class URLEingabe : public QDialog
{
    Q_OBJECT

public:
    explicit URLEingabe(QWidget *parent = nullptr);
    ~URLEingabe() override;

    static QString ResFenstertitel();
    static QString ResURLDP();

    TextFeld *Titel() const;
    TextFeld *URL() const;
    TextFeld *Text() const;
    QPushButton *Abbrechen() const;
    QPushButton *OK() const;

    bool GetWerte(QString &titel, QString &url, QString &text) const;

    void URL_TextChange();
    void OK_Action();
    void Abbrechen_Action();
    void Event_Open();

    QString DiagTitel;
    QString DiagURL;
    QString DiagText;
    bool DiagOK = false;

private:
    std::unique_ptr<Formular::Form> m_form;
};
