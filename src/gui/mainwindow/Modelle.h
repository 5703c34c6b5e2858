#pragma once

#include "gui/app/MenueFenster.h"

#include <QMainWindow>

// The main window. For now it carries the menu bar and the window state; its filter panel and
// model list follow.
class Modelle : public QMainWindow, public MenueFenster
{
    Q_OBJECT

public:
    // The one main window, made on first use.
    static Modelle *Instanz();
    static bool Existiert();
    // Drops the window (at the end of the application object's run).
    static void Freigeben();

    bool MenuAction(const QString &name, int index) override;

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Modelle();
    ~Modelle() override;

    bool m_registriert = false;
};
