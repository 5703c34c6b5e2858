#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class KategorienContainer;
class QPushButton;

namespace Formular {
class Form;
}

// The category editor window: the category tree editor on its own, opened modally from a
// category popup of the model editor. OK stores the level names as well; closing either way
// empties the category cache and refreshes the main window.
class KategorienBearbeiten : public QDialog
{
    Q_OBJECT

public:
    explicit KategorienBearbeiten(QWidget *parent = nullptr);
    ~KategorienBearbeiten() override;

    static QString ResFensterTitel();

    KategorienContainer *KatContainer() const;
    QPushButton *Abbrechen() const;
    QPushButton *OK() const;

    void OK_Action();
    void Abbrechen_Action();
    void Event_Open();
    void Event_Close();

    // The main window's full refresh, run after every close; gui/app installs it.
    static void SetzeGesamtAktualisiere(std::function<void()> fn);

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    std::unique_ptr<Formular::Form> m_form;
    KategorienContainer *m_container = nullptr;
    bool m_frisch = true;
};

namespace Fenster {
// The category editor's implicit instance, made on first use; the opener shows it with exec().
::KategorienBearbeiten &KategorienBearbeiten();
} // namespace Fenster
