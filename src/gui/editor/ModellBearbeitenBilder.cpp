/*
 * Keeps the four picture slots of the model editor, from loading or input through display to the
 * encoded bytes for the save. A slot may hold a full picture or a small preview; for a preview the
 * full one comes from the file's bytes in m_roh or, in an unchanged slot, from the database. New
 * pictures arrive through SetzeBild or BildDatei, which mark the slot changed and start its
 * encoding at once. KodierteBilder later collects the results for the save. Painting, menu
 * commands and dragging work on the slot whose button is checked.
 */
#include "gui/editor/ModellBearbeitenBilder.h"

#include "gui/editor/ModellBearbeiten.h"

#include "core/modeleditor/BildSlots.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Festschreiben.h"
#include "framework/Hooks.h"
#include "gui/base/Schutz.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Eingabe.h"

#include <QClipboard>
#include <QDrag>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QScrollArea>
#include <QUrl>

namespace {

// The static inside the function is made at first use, so the handler can be installed before any
// editor exists. It is shared by all editors, and an empty function means that none is installed.
std::function<void(const QImage &, const QString &)> &vollbild()
{
    static std::function<void(const QImage &, const QString &)> fn;
    return fn;
}

std::function<void(const QByteArray &, const QString &)> &vollbildDaten()
{
    static std::function<void(const QByteArray &, const QString &)> fn;
    return fn;
}

// The picture file types a slot takes, by their names in the file types.
QString BildTypen()
{
    return QStringLiteral(
        "Bild (jpeg);Bild (pict);Bild (macpict);Bild (bmp);Bild (gif);Bild (png)");
}

// Judges by the last suffix alone, in any case: "Foto.JPG" passes. Whether the content can be read
// is found out later by BildSlots::Lies.
bool IstBildDatei(const QString &pfad)
{
    static const QStringList endungen
        = {QStringLiteral("jfif"), QStringLiteral("jpe"), QStringLiteral("jpeg"),
           QStringLiteral("jpg"),  QStringLiteral("mac"), QStringLiteral("pict"),
           QStringLiteral("pic"),  QStringLiteral("pct"), QStringLiteral("bmp"),
           QStringLiteral("gif"),  QStringLiteral("png")};
    return endungen.contains(QFileInfo(pfad).suffix().toLower());
}

// Until the full-size picture window exists: the picture in a scrolled window of its own.
void zeigeEinfach(const QImage &bild, const QString &text)
{
    // The window has no parent, so it outlives this function and frees itself when closed.
    auto *fenster = new QScrollArea;
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    auto *label = new QLabel;
    label->setPixmap(QPixmap::fromImage(bild));
    fenster->setWidget(label);
    fenster->setWindowTitle(text.isEmpty() ? StringUtils::GetProgName()
                                           : StringUtils::GetProgName() + QStringLiteral(" (")
                                    + text + QLatin1Char(')'));
    // Large pictures are cut to the limit and scrolled: 3000 x 800 gives a window of 1204 x 804.
    fenster->resize(bild.size().boundedTo(QSize(1200, 900)) + QSize(4, 4));
    fenster->show();
    fenster->setFocus();
}

} // namespace

ModellBearbeitenBilder::ModellBearbeitenBilder(ModellBearbeiten &editor)
    : m_e(editor)
{
}

void ModellBearbeitenBilder::SetzeVollbild(std::function<void(const QImage &, const QString &)> fn)
{
    vollbild() = std::move(fn);
}

void ModellBearbeitenBilder::SetzeVollbildDaten(
    std::function<void(const QByteArray &, const QString &)> fn)
{
    vollbildDaten() = std::move(fn);
}

void ModellBearbeitenBilder::Verbinde()
{
    for (int i = 0; i < 4; ++i) {
        BevelButton *b = m_e.BildAuswahl(i);
        // The index is captured by value because the loop variable is gone when the button is
        // pressed.
        b->Action = [this, i] { BildAuswahl_Action(i); };
        DialogHilfsroutinen::SetzeBevelDarkButton(b);
    }
    Leinwand *bild = m_e.Bild();
    bild->Paint = [this](QPainter &g) { Bild_Paint(g); };
    bild->MouseDown = [this](int x, int y) { return Bild_MouseDown(x, y); };
    bild->setAcceptDrops(true);
    bild->installEventFilter(&m_e);
}

void ModellBearbeitenBilder::Leere()
{
    for (size_t n = 0; n < 4; ++n) {
        Dirty[n] = false;
        Pfad[n].clear();
        Bild[n] = QImage();
        m_auftrag[n] = BildAuftrag();
    }
    m_anzeige.fill(QImage());
}

// Fills the slots from the stored model. With vorschau the pictures are small copies; m_roh stays
// empty, which makes VollBild fetch the full picture from the database. Dirty and Pfad are not
// touched here.
void ModellBearbeitenBilder::Lade(const std::array<QImage, 4> &bilder, bool vorschau)
{
    const QSize groesse = m_e.Bild()->size();
    for (size_t n = 0; n < 4; ++n) {
        Bild[n] = bilder[n];
        m_vorschau[n] = vorschau && !Bild[n].isNull();
        // A preview gets no second scaled copy; Bild_Paint then draws Bild itself.
        m_anzeige[n] = m_vorschau[n] ? QImage() : BildSlots::Anzeige(Bild[n], groesse);
        m_roh[n].clear();
        m_auftrag[n] = BildAuftrag();
    }
    m_e.Bild()->update();
}

// Falls back to the first slot when no button is checked, so the result can be used as an index
// without a test.
int ModellBearbeitenBilder::GetBildNr() const
{
    for (int i = 0; i < 4; ++i)
        if (m_e.BildAuswahl(i) && m_e.BildAuswahl(i)->isChecked())
            return i;
    return 0;
}

void ModellBearbeitenBilder::BildAuswahl_Action(int index)
{
    for (int i = 0; i < 4; ++i)
        m_e.BildAuswahl(i)->setChecked(i == index);
    m_e.Bild()->update();
}

// A null picture empties the slot. The path is cleared because the picture no longer comes from
// that file, and both are set before Geaendert, which starts the encoding from them.
void ModellBearbeitenBilder::SetzeBild(const QImage &bild)
{
    const int n = GetBildNr();
    Bild[size_t(n)] = bild;
    Pfad[size_t(n)].clear();
    Geaendert(n);
}

void ModellBearbeitenBilder::Geaendert(int slot)
{
    const size_t n = size_t(slot);
    // Old file bytes must go before the encoding starts, since StarteKodierung prefers them to the
    // new picture in Bild.
    m_roh[n].clear();
    m_vorschau[n] = false;
    m_anzeige[n] = BildSlots::Anzeige(Bild[n], m_e.Bild()->size());
    Dirty[n] = true;
    StarteKodierung(n);
    m_e.Bild()->update();
}

bool ModellBearbeitenBilder::Kodiert() const
{
    for (const BildAuftrag &a : m_auftrag)
        if (!a.Bereit())
            return false;
    return true;
}

bool ModellBearbeitenBilder::IstGeaendert() const
{
    return Dirty[0] || Dirty[1] || Dirty[2] || Dirty[3];
}

// The pictures are given as held, so a slot may deliver its small preview here; KodierteBilder
// puts the full picture in its place for changed slots.
ModellSatz::Bilder ModellBearbeitenBilder::Slots() const
{
    ModellSatz::Bilder b;
    for (size_t n = 0; n < 4; ++n)
        b[n] = {Bild[n], Pfad[n], Dirty[n]};
    return b;
}

void ModellBearbeitenBilder::StarteKodierung(size_t n)
{
    // Without a file the name is the slot's number counted from 1, so n = 2 gives "3".
    const QString name
        = Pfad[n].isEmpty() ? QStringLiteral("%1").arg(n + 1) : QFileInfo(Pfad[n]).fileName();
    // An emptied slot has nothing to encode. The empty job replaces an earlier one, whose result
    // would belong to the removed picture.
    if (m_roh[n].isEmpty() && Bild[n].isNull()) {
        m_auftrag[n] = BildAuftrag();
        return;
    }
    BildAuftrag::Quelle q;
    // When bytes are present Bild is just the small copy, so encoding it would lose the full size.
    if (m_roh[n].isEmpty())
        q.bild = Bild[n];
    else
        q.daten = m_roh[n];
    q.name = name;
    m_auftrag[n] = BildAuftrag::Starte(Hilfsroutinen::MitPNG(m_e.Daten().DB()), std::move(q));
}

// Gives the slots with the encoded data of the changed pictures, or false after telling the user
// the cause. The caller must not store the pictures after false, as bilder is then filled in part.
bool ModellBearbeitenBilder::KodierteBilder(ModellSatz::Bilder &bilder)
{
    bilder = Slots();
    for (size_t n = 0; n < 4; ++n) {
        // Unchanged and emptied slots pass without encoded data; an emptied one still carries its
        // Dirty flag from Slots.
        if (!Dirty[n] || (Bild[n].isNull() && m_roh[n].isEmpty()))
            continue;
        if (!m_auftrag[n].Gueltig())
            StarteKodierung(n);
        const BildAuftrag::Ergebnis &e = m_auftrag[n].Hole();
        if (!e.kodiert) {
            // Nothing is written: the model is stored with all its pictures or not at all.
            Hooks::Message(
                StringUtils::ErsetzeText(ModellBearbeiten::ResSpeichernFehler(), e.fehler));
            return false;
        }
        // The job has produced the full picture, so the slot gives up its preview and the file
        // bytes are no longer needed.
        if (m_vorschau[n]) {
            Bild[n] = e.bild;
            m_roh[n].clear();
            m_vorschau[n] = false;
        }
        bilder[n].bild = e.bild;
        bilder[n].kodiert = e.kodiert;
    }
    return true;
}

// Replaces a preview by the full picture on first demand and keeps it, so later calls return it
// directly. A slot number outside 0 to 3 gives a null picture.
QImage ModellBearbeitenBilder::VollBild(int slot)
{
    if (slot < 0 || slot > 3)
        return QImage();
    const size_t n = size_t(slot);
    if (m_vorschau[n] && !m_roh[n].isEmpty()) {
        const QImage voll = BildSlots::Voll(m_roh[n]);
        // Read once already; should the bytes fail now, the slot keeps what it shows.
        if (!voll.isNull())
            Bild[n] = voll;
        m_roh[n].clear();
        m_vorschau[n] = false;
    } else if (m_vorschau[n] && !Dirty[n]) {
        // An unchanged preview without bytes came from the stored model, so its record ID and slot
        // number lead to the full picture.
        Bild[n] = ModellSatz(m_e.Daten().DB()).LadeBild(m_e.ID(), slot);
        m_vorschau[n] = false;
    }
    return Bild[n];
}

void ModellBearbeitenBilder::Bild_Paint(QPainter &g)
{
    Leinwand *leinwand = m_e.Bild();
    const size_t n = size_t(GetBildNr());
    const QImage &bild = m_anzeige[n].isNull() ? Bild[n] : m_anzeige[n];
    if (!bild.isNull()) {
        // The shown copy is smaller; the rectangle follows the picture's own proportions.
        const QRect r = BildSlots::ZeichenRechteck(Bild[n].isNull() ? bild.size() : Bild[n].size(),
                                                   leinwand->size());
        if (!r.isEmpty()) {
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            g.drawImage(r, bild);
        }
        leinwand->setToolTip(QString());
        return;
    }
    g.setPen(GlobaleDaten::Schwarz);
    // An outline one pixel wide covers one pixel more than its rectangle's size: for a canvas 200
    // wide, 199 keeps the right edge visible.
    g.drawRect(QRect(QPoint(0, 0), leinwand->size() - QSize(1, 1)));
    leinwand->setToolTip(Resourcen::HlpBildEinsetzen());
}

bool ModellBearbeitenBilder::Bild_MouseDown(int, int)
{
    const int n = GetBildNr();
    if (Eingabe::KontextKlick()) {
        if (!m_e.Bild()->isEnabled())
            return false;
        const QImage &bild = Bild[size_t(n)];
        const QImage &klein = m_anzeige[size_t(n)].isNull() ? bild : m_anzeige[size_t(n)];
        // The menu gets the small copy, which spares loading the full picture just to open it. The
        // chosen command comes back to this object.
        CMRoutinen::BildBefehl(
            CMRoutinen::CMBild(bild.isNull() ? QPixmap() : QPixmap::fromImage(klein)), *this);
        return false;
    }
    // Dragging the picture out of the canvas.
    auto *drag = new QDrag(&m_e);
    auto *daten = new QMimeData;
    // The target of the drag receives the full picture, even where the slot has held a preview
    // until now.
    if (!Bild[size_t(n)].isNull())
        daten->setImageData(VollBild(n));
    // The drag takes ownership of the data.
    drag->setMimeData(daten);
    drag->exec(Qt::CopyAction);
    return false;
}

// Image data goes before file addresses. Of several files the first local one with a picture
// suffix is tried and the rest are ignored: from a.txt, b.png and c.png it is b.png, even if that
// cannot be read. The result tells whether the slot took something.
bool ModellBearbeitenBilder::Bild_DropObject(const QMimeData *daten)
{
    bool genommen = false;
    if (daten) {
        if (daten->hasImage()) {
            const QImage bild = qvariant_cast<QImage>(daten->imageData());
            if (!bild.isNull()) {
                SetzeBild(bild);
                genommen = true;
            }
        } else if (daten->hasUrls()) {
            for (const QUrl &url : daten->urls()) {
                if (!url.isLocalFile() || !IstBildDatei(url.toLocalFile()))
                    continue;
                genommen = BildDatei(url.toLocalFile());
                break;
            }
        }
    }
    m_e.Bild()->update();
    return genommen;
}

bool ModellBearbeitenBilder::BildDatei(const QString &pfad)
{
    const int n = GetBildNr();
    BildSlots::Gelesen g = BildSlots::Lies(pfad, m_e.Bild()->size());
    // The file is read before the slot is touched, so a failure leaves the old picture in place.
    if (!g.Gut()) {
        Hooks::Message(Hilfsroutinen::BildFehlerText(g.fehler, QFileInfo(pfad).fileName()));
        return false;
    }
    const size_t i = size_t(n);
    // The slot shows the small copy; the file's bytes give the full picture when needed.
    Bild[i] = g.anzeige;
    // Bild has taken its copy already; moving g.anzeige any earlier would leave it empty.
    m_anzeige[i] = std::move(g.anzeige);
    m_roh[i] = std::move(g.daten);
    m_vorschau[i] = true;
    Pfad[i] = QFileInfo(pfad).absoluteFilePath();
    Dirty[i] = true;
    // Must follow the lines above: the job takes its bytes from m_roh and its name from Pfad.
    StarteKodierung(i);
    m_e.Bild()->update();
    return true;
}

void ModellBearbeitenBilder::BildImportiere()
{
    const QString pfad
        = Hooks::OpenFile(QString(), QString(), FileTypes::DialogFilter(BildTypen()));
    if (!pfad.isEmpty())
        BildDatei(pfad);
    m_e.Bild()->update();
}

void ModellBearbeitenBilder::BildExportiere()
{
    const FileTypes::FileType *png = FileTypes::BildPng();
    const QString pfad
        = Hooks::SaveFile(QString(), QString(), StringUtils::BereinigeDateiname(m_e.windowTitle()),
                          png ? png->Filter() : QString());
    if (pfad.isEmpty())
        return;
    // Fetched after the file dialog, so that cancelling costs no loading.
    const QImage bild = VollBild(GetBildNr());
    if (bild.isNull())
        return;
    // QSaveFile writes beside the target, so an existing file keeps its content if opening or
    // encoding fails. Festschreiben stands last in the condition and is reached once the PNG is
    // written completely.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || !bild.save(&datei, "PNG") || !Datei::Festschreiben(datei))
        Hooks::Message(Resourcen::ResSchreibschutztDatei());
}

void ModellBearbeitenBilder::BildLoesche()
{
    SetzeBild(QImage());
}

void ModellBearbeitenBilder::BildKopieren()
{
    QClipboard *c = QGuiApplication::clipboard();
    // Replaces the old clipboard content first; otherwise copying an empty slot would leave an
    // earlier picture there to be pasted.
    c->setText(QString());
    const QImage bild = VollBild(GetBildNr());
    if (!bild.isNull())
        c->setImage(bild);
}

void ModellBearbeitenBilder::BildAusschneiden()
{
    // Copying comes first, because deleting empties the slot it reads from.
    BildKopieren();
    BildLoesche();
}

void ModellBearbeitenBilder::BildEinfuegen()
{
    SetzeBild(QGuiApplication::clipboard()->image());
}

void ModellBearbeitenBilder::ZeigeVollBild()
{
    // A picture held as a preview goes to the window as its bytes, which the window decodes
    // quickly for its first paint and in full behind it.
    const size_t n = size_t(GetBildNr());
    // On this way the slot stays a preview, as the window gets the bytes and nothing is decoded
    // here. If there are no bytes, the full picture is shown through ZeigeBild instead.
    if (vollbildDaten() && m_vorschau[n]) {
        QByteArray daten = m_roh[n];
        if (daten.isEmpty() && !Dirty[n])
            daten = ModellSatz(m_e.Daten().DB()).LadeBildDaten(m_e.ID(), int(n));
        if (!daten.isEmpty()) {
            vollbildDaten()(daten, m_e.Baureihe()->text());
            return;
        }
    }
    const QImage bild = VollBild(int(n));
    if (!bild.isNull())
        ZeigeBild(bild, m_e.Baureihe()->text());
}

void ModellBearbeitenBilder::ZeigeBild(const QImage &bild, const QString &text)
{
    if (vollbild())
        vollbild()(bild, text);
    else
        zeigeEinfach(bild, text);
}
