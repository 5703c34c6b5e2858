// The window's controls by name, and their places.

#include "gui/mainwindow/Modelle.h"

#include "gui/mainwindow/Hauptliste.h"
#include "gui/ui/CopyListe.h"
#include "gui/ui/Formular.h"
#include "gui/ui/Knoepfe.h"
#include "gui/ui/PopupMenu.h"
#include "gui/ui/TabPanel.h"
#include "gui/ui/TextFeld.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

// Gives typed access to the window's controls, looked up by name. The accessors ask m_form again
// at each call and store nothing, so their strings have to match the names in the tables of
// BaueFormular, and they work only once the form is built. The list is the exception: it is made
// by hand and held in m_liste. This template is defined here, so code elsewhere uses the
// accessors.
template<class T> T *Modelle::Hole(const char *name, int index) const
{
    return m_form->Hole<T>(QLatin1String(name), index);
}

QWidget *Modelle::Element(const QString &name, int index) const
{
    // The form does not know the list, so its name has to be caught before the lookup.
    if (name == QLatin1String("Hauptliste"))
        return m_liste;
    return m_form->Element(name, index);
}

QRect Modelle::Platz(const QWidget *w) const
{
    // This place counts from the control's own parent. GesellschaftText is designed at 20, 50 in a
    // panel at 15, 45, so it lies at 5, 5 if the page starts at the panel's corner, and the shift
    // below gives 20, 50 again.
    QRect r = AnchorLayout::Platz(w);
    // Controls on the panel's page count from the page; the form counts from the content.
    if (w && w->parentWidget() && w->parentWidget() != m_inhalt)
        r.translate(w->parentWidget()->mapTo(m_inhalt, QPoint(0, 0)));
    return r;
}

TabPanel *Modelle::ErweitertBereich() const
{
    return Hole<TabPanel>("ErweitertBereich");
}
PopupMenu *Modelle::Gesellschaft() const
{
    return Hole<PopupMenu>("Gesellschaft");
}
PopupMenu *Modelle::Epoche() const
{
    return Hole<PopupMenu>("Epoche");
}
PopupMenu *Modelle::Massstab() const
{
    return Hole<PopupMenu>("Massstab");
}
PopupMenu *Modelle::Protokoll() const
{
    return Hole<PopupMenu>("Protokoll");
}
PopupMenu *Modelle::GleisSystem() const
{
    return Hole<PopupMenu>("GleisSystem");
}
PopupMenu *Modelle::Bewertung() const
{
    return Hole<PopupMenu>("Bewertung");
}
PopupMenu *Modelle::Ort() const
{
    return Hole<PopupMenu>("Ort");
}
PopupMenu *Modelle::Zug() const
{
    return Hole<PopupMenu>("Zug");
}
PopupMenu *Modelle::Haendler() const
{
    return Hole<PopupMenu>("Haendler");
}
PopupMenu *Modelle::Hersteller() const
{
    return Hole<PopupMenu>("Hersteller");
}
PopupMenu *Modelle::Kategorie(int n) const
{
    // Levels outside 1 to 5 give nullptr without a lookup, so 0 and 6 both do.
    return n >= 1 && n <= 5 ? Hole<PopupMenu>("Kategorie", n) : nullptr;
}
PopupMenu *Modelle::FilterArt() const
{
    return Hole<PopupMenu>("FilterArt");
}
// Goes to the form directly because the name arrives as a QString, while Hole takes a literal.
QLabel *Modelle::Label(const QString &name) const
{
    return m_form->Hole<QLabel>(name);
}
QLabel *Modelle::Hinweis() const
{
    return Hole<QLabel>("Hinweis");
}
QLabel *Modelle::AnzahlAus() const
{
    return Hole<QLabel>("AnzahlAus");
}
TextFeld *Modelle::VerkaufsDatumBis() const
{
    return Hole<TextFeld>("VerkaufsDatumBis");
}
TextFeld *Modelle::KaufDatumBis() const
{
    return Hole<TextFeld>("KaufDatumBis");
}
TextFeld *Modelle::VerkaufsDatumVon() const
{
    return Hole<TextFeld>("VerkaufsDatumVon");
}
TextFeld *Modelle::KaufDatumVon() const
{
    return Hole<TextFeld>("KaufDatumVon");
}
TextFeld *Modelle::ErstProduktJahr() const
{
    return Hole<TextFeld>("ErstProduktJahr");
}
TextFeld *Modelle::LetztProduktJahr() const
{
    return Hole<TextFeld>("LetztProduktJahr");
}
TextFeld *Modelle::Baureihe() const
{
    return Hole<TextFeld>("Baureihe");
}
TextFeld *Modelle::Filter() const
{
    return Hole<TextFeld>("Filter");
}
BevelButton *Modelle::VerkaufsDatumBisKalender() const
{
    return Hole<BevelButton>("VerkaufsDatumBisKalender");
}
BevelButton *Modelle::KaufDatumBisKalender() const
{
    return Hole<BevelButton>("KaufDatumBisKalender");
}
BevelButton *Modelle::VerkaufsDatumVonKalender() const
{
    return Hole<BevelButton>("VerkaufsDatumVonKalender");
}
BevelButton *Modelle::KaufDatumVonKalender() const
{
    return Hole<BevelButton>("KaufDatumVonKalender");
}
QPushButton *Modelle::Aktualisieren() const
{
    return Hole<QPushButton>("Aktualisieren");
}
QPushButton *Modelle::Einfuegen() const
{
    return Hole<QPushButton>("Einfuegen");
}
QPushButton *Modelle::Aendern() const
{
    return Hole<QPushButton>("Aendern");
}
QPushButton *Modelle::Loeschen() const
{
    return Hole<QPushButton>("Loeschen");
}
QPushButton *Modelle::Kopieren() const
{
    return Hole<QPushButton>("Kopieren");
}
// The button lies on the content and not on the panel it opens, so it remains reachable while the
// panel is hidden.
QPushButton *Modelle::ErweitertButton() const
{
    return Hole<QPushButton>("ErweitertButton");
}
// The table calls this control a BusyWheel; the type asked for here has to fit the widget the form
// creates for that kind.
QProgressBar *Modelle::InArbeit() const
{
    return Hole<QProgressBar>("InArbeit");
}
CopyListe *Modelle::HauptlisteBox() const
{
    return m_liste;
}
// Valid only after VerbindeHandler has created the binding, since the pointer is not tested.
Hauptliste &Modelle::Liste() const
{
    return *m_hauptliste;
}
