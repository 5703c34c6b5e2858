#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class StyleContainer;
class TextArea;
class TextFeld;

namespace Formular {
class Form;
}

// Edits a note document: a title and a styled text. A new dialog for each use; SetWerte fills
// it for an existing note, and after exec GetWerte hands back the title, the plain text and
// the RTF, returning true only when OK closed the dialog.
class NotizBearbeiten : public QDialog
{
    Q_OBJECT

public:
    explicit NotizBearbeiten(QWidget *parent = nullptr);
    ~NotizBearbeiten() override;

    static QString ResFenstertitel();

    TextFeld *Titel() const;
    StyleContainer *Stile() const;
    TextArea *Text() const;
    QPushButton *Abbrechen() const;
    QPushButton *OK() const;

    void SetWerte(const QString &titel, const QString &plainText, const QString &rtf);
    bool GetWerte(QString &titel, QString &plainText, QString &rtf) const;

    void Text_Open();
    void Text_SelChange();
    void OK_Action();
    void Abbrechen_Action();
    void Event_Open();

    QString DiagTitel;
    QString DiagPlainText;
    QString DiagStyledText;
    bool DiagOK = false;

protected:
    void showEvent(QShowEvent *e) override;

private:
    std::unique_ptr<Formular::Form> m_form;
    StyleContainer *m_stile = nullptr;
    bool m_geoeffnet = false;
};
