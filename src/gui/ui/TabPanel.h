#pragma once

#include "gui/ui/AnchorLayout.h"

#include <QList>
#include <QWidget>

#include <functional>

class QTabBar;

// A tab panel: a tab bar over full-size pages. Every page covers the whole panel, so a control
// on a page is placed in the same coordinates as on the panel itself (the forms count them
// from the window's content area; the form builder subtracts the panel's origin). Without tabs
// it is a page panel, whose pages the program switches.
class TabPanel : public QWidget
{
    Q_OBJECT

public:
    // design: the panel's design size; mitReitern: with a tab bar.
    TabPanel(QSize design, bool mitReitern, QWidget *parent = nullptr);

    // Appends a page (with its caption on the tab bar) and returns it; its layout is an
    // AnchorLayout of the panel's design size.
    QWidget *SeiteHinzufuegen(const QString &titel = {});
    int SeitenAnzahl() const { return int(m_seiten.size()); }
    QWidget *Seite(int i) const { return m_seiten.value(i); }
    QString Titel(int i) const;
    void SetzeTitel(int i, const QString &titel);

    int Wert() const { return m_aktuell; }
    // Shows the page and runs the change handler once.
    void SetzeWert(int i);
    bool MitReitern() const { return m_reiter != nullptr; }
    QTabBar *Reiter() const { return m_reiter; }

    // Runs when the shown page changes, by the user or by code.
    std::function<void()> Change;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void Zeige(int i);
    void Anordnen();

    QSize m_design;
    QTabBar *m_reiter = nullptr;
    QList<QWidget *> m_seiten;
    int m_aktuell = -1;
};
