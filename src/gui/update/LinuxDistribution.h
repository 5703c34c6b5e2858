#pragma once

#include "gui/ui/EinFenster.h"

#include <QDialog>

#include <functional>

class Leinwand;
class PopupMenu;
class QLabel;
class QPushButton;

// Asks at start-up which distribution the program runs on, proposing the one the system's
// description names, and stores the choice (row plus one) in the open database's settings.
class LinuxDistribution : public QDialog, public EinFenster<LinuxDistribution>
{
    Q_OBJECT

public:
    static constexpr QSize Groesse {513, 280};

    explicit LinuxDistribution(QWidget *parent = nullptr);

    // Start-up's question: the dialog made and shown modally until OK.
    static void Frage();
    // Replaces the modal show (tests answer the dialog).
    using ZeigenFn = std::function<void(LinuxDistribution &dialog)>;
    static void SetzeZeigen(ZeigenFn fn);

    // The system's description (tests give their own).
    using BeschreibungFn = std::function<QString()>;
    static void SetzeBeschreibung(BeschreibungFn fn);
    // The row a description proposes: Ubuntu, Mint, Suse, Manjaro by that order of tests,
    // Fedora for anything else.
    static int Vorauswahl(const QString &beschreibung);

    Leinwand *Canvas1() const;
    QLabel *Hinweistext() const;
    QPushButton *OK() const;
    PopupMenu *Auswahl() const;

    void OK_Action();

    static QString ResFenstertitel();
    static QString ResHinweis();

public Q_SLOTS:
    // Only OK ends the dialog.
    void reject() override { }

private:
    QWidget *Control(const char *name) const;
    void LinuxDistribution_Open();
};
