/*
 * Ties controls to the page's Dirty flag and runs the callbacks given to it through
 * Schutz::Ausfuehren, with two small helpers for filling popups and splitting text.
 */
#include "gui/prefswindow/VoreinMenueSeite.h"

#include "gui/base/Schutz.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TextFeld.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRegularExpression>

void VoreinMenueSeite::BindeKnopf(QObject *kontext, QAbstractButton *b,
                                  std::function<void()> fn)
{
    // Qt drops the connection when kontext is destroyed, so fn is not called after that.
    QObject::connect(b, &QAbstractButton::clicked, kontext,
                     [fn = std::move(fn)] { Schutz::Ausfuehren(fn); });
}

void VoreinMenueSeite::BindeKnopf(QAbstractButton *b, std::function<void()> fn)
{
    BindeKnopf(&m_f, b, std::move(fn));
}

void VoreinMenueSeite::BindeText(TextFeld *t, std::function<void()> regel)
{
    t->TextChange = [this, regel = std::move(regel)] {
        Schutz::Ausfuehren([&] {
            // Calling an empty std::function throws, hence the test; regel is optional.
            if (regel)
                regel();
            Dirty = true;
        });
    };
    t->MouseDown = [](int, int) { return false; };
}

void VoreinMenueSeite::BindePopup(PopupMenu *p)
{
    p->Change = [this] { Dirty = true; };
}

void VoreinMenueSeite::BindeHaken(QCheckBox *c, std::function<void()> danach)
{
    // toggled also fires when code changes the box, but not when setChecked repeats the present
    // state.
    QObject::connect(c, &QCheckBox::toggled, &m_f, [this, danach = std::move(danach)] {
        Schutz::Ausfuehren([&] {
            Dirty = true;
            if (danach)
                danach();
        });
    });
}

void VoreinMenueSeite::FuelleZeilen(PopupMenu *p, const QStringList &texte)
{
    for (const QString &t : texte)
        p->ZeileHinzufuegen(t);
    // Without rows there is nothing to choose, so the index becomes -1.
    p->SetzeIndex(p->ZeilenAnzahl() > 0 ? 0 : -1);
}

QStringList VoreinMenueSeite::Zeilen(const QString &text)
{
    // The pair comes first in the pattern, so "a\r\nb" gives two rows and not three.
    static const QRegularExpression zeilenende(QStringLiteral("\r\n|\r|\n"));
    return text.split(zeilenende);
}
