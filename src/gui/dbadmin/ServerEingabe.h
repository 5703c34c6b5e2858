#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The server login: database name, host, port, user name and password of a PostgreSQL
// database. It starts with the values of the last failed attempt or the connection fields; OK
// stores what was entered into the connection fields, Cancel leaves them alone. It neither
// connects nor writes anything.
class ServerEingabe : public QDialog
{
    Q_OBJECT

public:
    explicit ServerEingabe(QWidget *parent = nullptr);

    bool GetOKGedrueckt() const { return m_okGedrueckt; }

    QLineEdit *Name() const { return m_name; }
    QLineEdit *Host() const { return m_host; }
    QLineEdit *Port() const { return m_port; }
    QLineEdit *User() const { return m_user; }
    QLineEdit *Passwort() const { return m_passwort; }
    QPushButton *Abbrechen() const { return m_abbrechen; }
    QPushButton *OK() const { return m_ok; }

    void OK_Action();
    void Abbrechen_Action();

    static QString Fenstertitel(const QString &kommentar = QString());
    static QString ResNameDP(const QString &kommentar = QString());
    static QString ResHostDP(const QString &kommentar = QString());
    static QString ResPortDP(const QString &kommentar = QString());
    static QString ResUserDP(const QString &kommentar = QString());
    static QString ResPasswordDP(const QString &kommentar = QString());

    // Escape is Cancel.
    void reject() override;

private:
    QLineEdit *feld(const QString &beschriftung, int top, const QString &text);

    bool m_okGedrueckt = false;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_host = nullptr;
    QLineEdit *m_port = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_passwort = nullptr;
    QPushButton *m_abbrechen = nullptr;
    QPushButton *m_ok = nullptr;
};
