#pragma once

#include "gui/app/MenueFenster.h"

#include <QMainWindow>

class QLabel;
class QMenu;

// The main window. For now it shows which database is open and how many models it holds;
// the list, the filter panel and the record actions join it later.
class Modelle : public QMainWindow, public MenueFenster
{
    Q_OBJECT

public:
    explicit Modelle(QWidget *parent = nullptr);
    ~Modelle() override;

    // Rebuilds the window's contents from the open database, with the busy cursor shown.
    void Aktualisiere();

    // The open main window, or nullptr.
    static Modelle *Offen();

    // The File menu of the window's menu bar.
    QMenu *Ablage() const;
    QLabel *Info() const { return m_info; }
    qint64 AnzahlModelle() const { return m_anzahl; }

    // "^1" the number of models, "^2" the database.
    static QString ResInfo(const QString &kommentar = QString());
    static QString ResKeineDB(const QString &kommentar = QString());

    bool MenuAction(const QString &name, int index) override;

    // Opening: the window takes its stored place and registers before it appears.
    void Oeffne();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_registriert = false;
    QLabel *m_info = nullptr;
    qint64 m_anzahl = 0;
};

namespace Fenster {
// The main window, created and shown when it is not open.
::Modelle &Modelle();
} // namespace Fenster
