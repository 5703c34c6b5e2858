#pragma once

#include <QWidget>

#include <array>
#include <memory>

class BevelButton;
class ListBox;
class TextFeld;

namespace Formular {
class Form;
}

// The category tree editor: five columns, one per level, each with the level's name, the list
// of its categories under the category selected on the level above, and buttons that insert
// and delete a category. Category edits reach the database at once; the level names only
// through SpeichereNamen. Hosts: the category editor window and the preferences window's
// category page; both empty the category cache when they close.
class KategorienContainer : public QWidget
{
    Q_OBJECT

public:
    explicit KategorienContainer(QWidget *parent = nullptr);
    ~KategorienContainer() override;

    // Puts an editor into a placeholder of a host's form (a plain container, 604 x 416 in the
    // category editor, 604 x 420 on the preferences page) and returns it; the editor fills
    // the placeholder and follows its size.
    static KategorienContainer *Einsetzen(QWidget *behaelter);

    static QString ResKategorieVorhanden();
    static QString ResNeuEintrag();

    TextFeld *KategorienName(qint64 i) const; // 1 to 5
    ListBox *Kategorie(qint64 i) const;
    BevelButton *KategorienEinfuegen(qint64 i) const;
    BevelButton *KategorienLoeschen(qint64 i) const;

    // Stores the five level names.
    void SpeichereNamen();

    void KategorienName_Open(qint64 n);
    void Kategorie_Change(qint64 n);
    bool Kategorie_KeyDown(qint64 n, const QString &taste);
    void Kategorie_CellLostFocus(qint64 n, int zeile, int spalte);
    void Kategorie_Open(qint64 n);
    void KategorienEinfuegen_Action(qint64 n);
    void KategorienEinfuegen_Open(qint64 n);
    void KategorienLoeschen_Action(qint64 n);
    void KategorienLoeschen_Open(qint64 n);
    void Event_Open();

private:
    void ErstelleKategorienListe(qint64 ebene);
    void DimKategorien(qint64 ebene);
    void EinfuegeKategorie(qint64 ebene);
    void LoescheKategorie(qint64 ebene);
    void MarkiereNeuKategorie(qint64 ebene);
    QString GewaehlteNummer(qint64 ebene) const;

    std::unique_ptr<Formular::Form> m_form;
    std::array<bool, 7> m_fuellt {}; // a level being filled ignores its own selection loss
};
