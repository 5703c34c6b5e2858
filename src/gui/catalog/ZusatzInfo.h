#pragma once

#include <QDialog>

#include <memory>

class BevelButton;
class QLabel;
class QPushButton;
class QTextEdit;
class TextFeld;

namespace Formular {
class Form;
}

// The contact details of one preset value: the whole address card for railway companies,
// makers, dealers and suppliers, the note alone for every other kind. The opener creates a new
// dialog, calls SetzeWerte and shows it with exec(); OK writes the row itself.
class ZusatzInfo : public QDialog
{
    Q_OBJECT

public:
    explicit ZusatzInfo(QWidget *parent = nullptr);
    ~ZusatzInfo() override;

    static QString ResNameDP();
    static QString ResZusatzDP();
    static QString ResStrasseDP();
    static QString ResPLZOrtDP();
    static QString ResLandDP();
    static QString ResTelefonDP();
    static QString ResMobilDP();
    static QString ResFaxDP();
    static QString ResMailDP();
    static QString ResWebDP();
    static QString ResNotizDP();
    static QString ResZusatzInfo();

    TextFeld *Name() const;
    TextFeld *PLZ() const;
    TextFeld *Mail() const;
    BevelButton *MailButton() const;
    TextFeld *Web() const;
    BevelButton *WebButton() const;
    QLabel *NotizText() const;
    QTextEdit *Notiz() const;
    QPushButton *Abbrechen() const;
    QPushButton *OK() const;

    // id: the preset value's ID; kontakt: true for the kinds with an address card.
    void SetzeWerte(const QString &id, bool kontakt);

    void MailButton_Action();
    void WebButton_Action();
    void OK_Action();
    void Abbrechen_Action();
    void Event_Open();
    void Event_Close();

    QString DBIndex;

protected:
    void done(int r) override;

private:
    std::unique_ptr<Formular::Form> m_form;
};
