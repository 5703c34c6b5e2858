#pragma once

#include <QDialog>

class Leinwand;
class QLabel;
class QPushButton;
class QTextBrowser;

// The question what to do about another version: the fetched version page (or a short
// notice), and Deactivate, Load, Later and Install. Load and Install start the download and
// close the window; the download goes on by itself.
class UpdateFragen : public QDialog
{
    Q_OBJECT

public:
    static constexpr QSize Groesse {650, 300};
    static constexpr QSize MinGroesse {650, 180};

    explicit UpdateFragen(QWidget *parent = nullptr);
    ~UpdateFragen() override;

    // The page as fetched. Its text is shown as it is: nothing is loaded from elsewhere and
    // nothing runs. Without a page that can be shown, the notice stands in a window that keeps
    // its least size.
    void SetzeHinweis(const QString &seite);

    Leinwand *Icon() const;
    QPushButton *Spaeter() const;
    QPushButton *Laden() const;
    QPushButton *Deaktivieren() const;
    QPushButton *Installieren() const;
    QTextBrowser *UpdateText() const { return m_text; }
    QLabel *UpdateHinweis() const;
    QLabel *UpdateTitel() const;

    void Spaeter_Action();
    void Laden_Action();
    void Deaktivieren_Action();
    void Installieren_Action();

    static QString ResFensterTitel();
    static QString ResText1();
    static QString ResText2();
    static QString ResSpaeter();
    static QString ResLaden();
    static QString ResDeaktivieren();
    static QString ResInstall();

private:
    QWidget *Control(const char *name) const;
    void StarteDownload(const QString &ziel, bool installieren);

    QTextBrowser *m_text = nullptr;
    QString m_seite;
};
