#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The database chooser of the start-up: shown when the database of the connection file cannot
// be used, on the form of that database's kind. The user opens or creates a local or a server
// database, or quits. It closes only when a database is open, a quit is under way, or the
// user chose Quit.
class WaehleDB : public QDialog
{
    Q_OBJECT

public:
    explicit WaehleDB(QWidget *parent = nullptr);

    // True when the user chose Quit.
    bool ProgBeenden() const { return m_beendenGewaehlt; }

    QLabel *Hinweistext() const { return m_hinweis; }
    QComboBox *Typ() const { return m_typ; }
    QPushButton *Beenden() const { return m_beenden; }
    QPushButton *Neu() const { return m_neu; }
    QPushButton *Auswaehlen() const { return m_auswaehlen; }

    void Beenden_Action();
    void Neu_Action();
    void Auswaehlen_Action();

    static QString Fenstertitel(const QString &kommentar = QString());
    static QString ResHinweis(const QString &kommentar = QString());
    // In place of ResHinweis where the start could not open a server's database.
    static QString ResHinweisServer(const QString &kommentar = QString());
    static QString ResdatenbanktypDP(const QString &kommentar = QString());
    static QString ResDatenbankTypen(const QString &kommentar = QString());
    static QString ResOeffnen(const QString &kommentar = QString());

    // Escape is Quit.
    void reject() override;

private:
    bool server() const;

    bool m_beendenGewaehlt = false;
    QLabel *m_hinweis = nullptr;
    QComboBox *m_typ = nullptr;
    QPushButton *m_beenden = nullptr;
    QPushButton *m_neu = nullptr;
    QPushButton *m_auswaehlen = nullptr;
};
