#include "gui/ui/CopyListe.h"

#include "core/dbbase/Schreibschutz.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/DialogPruefung.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>

namespace {
QHash<QString, CopyListe::Kopierer> &Eigner()
{
    static QHash<QString, CopyListe::Kopierer> k;
    return k;
}
QHash<QString, CopyListe::MehrfachKopierer> &MehrfachEigner()
{
    static QHash<QString, CopyListe::MehrfachKopierer> k;
    return k;
}
} // namespace

CopyListe::CopyListe(QWidget *parent)
    : ListBox(parent)
{
}

QStringList CopyListe::ListenNamen()
{
    return {QStringLiteral("ModellListe"), QStringLiteral("HistListe"),
            QStringLiteral("FunkListe"),   QStringLiteral("LebenListe"),
            QStringLiteral("ZugListe"),    QStringLiteral("ErsatzListe")};
}

bool CopyListe::SetzeKopierer(const QString &listenName, Kopierer fn)
{
    if (!ListenNamen().contains(listenName))
        return false;
    if (fn)
        Eigner().insert(listenName, std::move(fn));
    else
        Eigner().remove(listenName);
    return true;
}

bool CopyListe::SetzeMehrfachKopierer(const QString &listenName, MehrfachKopierer fn)
{
    if (!ListenNamen().contains(listenName))
        return false;
    if (fn)
        MehrfachEigner().insert(listenName, std::move(fn));
    else
        MehrfachEigner().remove(listenName);
    return true;
}

bool CopyListe::MenuAction(const QString &name, int)
{
    if (name == QLatin1String("EditCopy"))
        return _EditCopy_Action();
    if (name == QLatin1String("EditPaste"))
        return _EditPaste_Action();
    return false;
}

bool CopyListe::_EditCopy_Action()
{
    const std::vector<int> zeilen = AusgewaehlteZeilen();
    if (zeilen.empty())
        return false;
    if (!ListenName.isEmpty()) {
        QStringList ids;
        for (int r : zeilen)
            ids.append(Zelle(r, SpaltenAnzahl()));
        auto *daten = new QMimeData;
        daten->setData(ListenFormat::MimeTyp(ListenName), ListenFormat::Kodiere(ids));
        QGuiApplication::clipboard()->setMimeData(daten);
        return true;
    }
    QList<QStringList> text;
    for (int r : zeilen) {
        QStringList z;
        for (int s = 0; s < SpaltenAnzahl(); ++s)
            z.append(Zelle(r, s));
        text.append(z);
    }
    const QString trenner = GlobaleDaten::VorEin ? GlobaleDaten::VorEin->GetExportTrennZeichen()
                                                 : QStringLiteral(";");
    QGuiApplication::clipboard()->setText(ListenFormat::Text(text, trenner));
    return true;
}

bool CopyListe::_EditPaste_Action()
{
    const QMimeData *daten = QGuiApplication::clipboard()->mimeData();
    const QString typ = ListenFormat::MimeTyp(ListenName);
    if (ListenName.isEmpty() || !daten || !daten->hasFormat(typ))
        return false;
    const QStringList ids = ListenFormat::Dekodiere(daten->data(typ));
    if (ids.isEmpty())
        return false;
    // Told once for the whole paste.
    if (Schreibschutz::Verweigert())
        return true;
    const auto mehr = MehrfachEigner().constFind(ListenName);
    if (mehr != MehrfachEigner().cend()) {
        const auto kopiere = mehr.value();
        kopiere(ids);
        return true;
    }
    const auto it = Eigner().constFind(ListenName);
    if (it == Eigner().cend())
        return true;
    // A copy of its own owner may replace the function; work on a copy of it.
    const auto kopiere = it.value();
    for (const QString &id : ids)
        kopiere(id);
    return true;
}
