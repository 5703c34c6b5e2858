#pragma once

#include "gui/ui/EinFenster.h"

#include <QDialog>

#include <functional>

class Leinwand;
class QLabel;
class QPushButton;

// The about box, which also stands on the screen as the splash while the program starts.
// Frameless and of fixed size; as splash it shows "Starting..." where its OK button is. One
// instance, made on first use; with the Fedora setting it is only hidden, never closed.
class About : public QDialog, public EinFenster<About>
{
    Q_OBJECT

public:
    static constexpr QSize Groesse {509, 217};

    explicit About(QWidget *parent = nullptr);

    // The modifier keys held now (tests set them).
    using TastaturFn = std::function<Qt::KeyboardModifiers()>;
    static void SetzeTastatur(TastaturFn fn);

    void SetzeStart();
    void SetzeAufruf();

    Leinwand *Schweineschnaeuzchen() const;
    Leinwand *SchriftLin() const;
    QLabel *Version() const;
    QLabel *Copyright() const;
    QPushButton *OK() const;
    QLabel *StartText() const;

    void OK_Action();

    // The about box's title; the splash is titled with the program's name.
    static QString ResTitel();
    static QString ResStarte();
    static QString Firma();

public Q_SLOTS:
    // Escape reaches the box through OK (StandardKnoepfe), so the splash, whose OK is hidden,
    // stays on the screen.
    void reject() override { }

private:
    QWidget *Control(const char *name) const;
    void Version_Open();
    void Copyright_Open();
    void Event_Open();
};
