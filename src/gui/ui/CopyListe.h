#pragma once

#include "gui/base/MenueFenster.h"
#include "gui/ui/ListBox.h"

#include <functional>

// The list whose selected rows can be copied and pasted as records. A named list puts the
// record IDs of its selected rows on the clipboard under its own type ("Liste" + name);
// pasting into a list of the same name makes the owning window copy each record. A list
// without a name copies its selected rows as text. While it has the focus it answers the
// Edit menu's Copy and Paste itself.
class CopyListe : public ListBox, public MenueFenster
{
    Q_OBJECT

public:
    explicit CopyListe(QWidget *parent = nullptr);

    QString ListenName;
    void SetzeName(const QString &name) { ListenName = name; }

    bool _EditCopy_Action();
    bool _EditPaste_Action();
    bool MenuAction(const QString &name, int index) override;

    // The owner's copy operation of each named list ("ModellListe", "HistListe", "FunkListe",
    // "LebenListe", "ZugListe", "ErsatzListe"); the owning window installs it. Other names are
    // refused, so a paste into them copies nothing.
    using Kopierer = std::function<void(const QString &id)>;
    static bool SetzeKopierer(const QString &listenName, Kopierer fn);
    // The same for all pasted IDs at once, so that the owner refreshes once; it goes before
    // the one-by-one copier.
    using MehrfachKopierer = std::function<void(const QStringList &ids)>;
    static bool SetzeMehrfachKopierer(const QString &listenName, MehrfachKopierer fn);
    static QStringList ListenNamen();
};
