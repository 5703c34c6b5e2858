#include "gui/editor/ModellBearbeiten.h"

#include "core/db/HilfsroutinenBilder.h"
#include "core/modeleditor/BildSlots.h"
#include "core/modeleditor/WebBild.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Festschreiben.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"
#include "gui/base/Schutz.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/Eingabe.h"

#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QScrollArea>
#include <QUrl>

namespace {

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
    auto *fenster = new QScrollArea;
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    auto *label = new QLabel;
    label->setPixmap(QPixmap::fromImage(bild));
    fenster->setWidget(label);
    fenster->setWindowTitle(text.isEmpty() ? StringUtils::GetProgName()
                                           : StringUtils::GetProgName() + QStringLiteral(" (")
                                    + text + QLatin1Char(')'));
    fenster->resize(bild.size().boundedTo(QSize(1200, 900)) + QSize(4, 4));
    fenster->show();
    fenster->setFocus();
}

} // namespace

void ModellBearbeiten::SetzeVollbild(std::function<void(const QImage &, const QString &)> fn)
{
    vollbild() = std::move(fn);
}

void ModellBearbeiten::SetzeVollbildDaten(
    std::function<void(const QByteArray &, const QString &)> fn)
{
    vollbildDaten() = std::move(fn);
}

void ModellBearbeiten::VerbindeBilder()
{
    for (int i = 0; i < 4; ++i) {
        BevelButton *b = BildAuswahl(i);
        b->Action = [this, i] { BildAuswahl_Action(i); };
        DialogHilfsroutinen::SetzeBevelDarkButton(b);
    }
    Leinwand *bild = Bild();
    bild->Paint = [this](QPainter &g) { Bild_Paint(g); };
    bild->MouseDown = [this](int x, int y) { return Bild_MouseDown(x, y); };
    bild->setAcceptDrops(true);
    bild->installEventFilter(this);
    m_webLaden = new WebBild::Laden(BildSocket(), this);
    connect(m_webLaden, &WebBild::Laden::Empfangen, this,
            [] { Fortschritt::Fortschritt().Bewege(); });
    connect(m_webLaden, &WebBild::Laden::Fertig, this,
            [this](const QImage &b, WebBild::Laden::Fehler f, int code) {
                Schutz::Ausfuehren([&] { WebFetchFertig(b, int(f), code); });
            });
}

int ModellBearbeiten::GetBildNr() const
{
    for (int i = 0; i < 4; ++i)
        if (BildAuswahl(i) && BildAuswahl(i)->isChecked())
            return i;
    return 0;
}

void ModellBearbeiten::BildAuswahl_Action(int index)
{
    for (int i = 0; i < 4; ++i)
        BildAuswahl(i)->setChecked(i == index);
    Bild()->update();
}

void ModellBearbeiten::BildGeaendert(int slot)
{
    const size_t n = size_t(slot);
    m_roh[n].clear();
    m_vorschau[n] = false;
    m_anzeige[n] = BildSlots::Anzeige(Bilder[n], Bild()->size());
    BilderDirty[n] = true;
    StarteKodierung(n);
    Bild()->update();
}

bool ModellBearbeiten::BilderKodiert() const
{
    for (const BildAuftrag &a : m_auftrag)
        if (!a.Bereit())
            return false;
    return true;
}

void ModellBearbeiten::StarteKodierung(size_t n)
{
    const QString name = BildPfad[n].isEmpty() ? QStringLiteral("%1").arg(n + 1)
                                               : QFileInfo(BildPfad[n]).fileName();
    if (m_roh[n].isEmpty() && Bilder[n].isNull()) {
        m_auftrag[n] = BildAuftrag();
        return;
    }
    BildAuftrag::Quelle q;
    if (m_roh[n].isEmpty())
        q.bild = Bilder[n];
    else
        q.daten = m_roh[n];
    q.name = name;
    m_auftrag[n] = BildAuftrag::Starte(std::move(q));
}

void ModellBearbeiten::Bild_Paint(QPainter &g)
{
    const size_t n = size_t(GetBildNr());
    const QImage &bild = m_anzeige[n].isNull() ? Bilder[n] : m_anzeige[n];
    if (!bild.isNull()) {
        // The shown copy is smaller; the rectangle follows the picture's own proportions.
        const QRect r = BildSlots::ZeichenRechteck(
            Bilder[n].isNull() ? bild.size() : Bilder[n].size(), Bild()->size());
        if (!r.isEmpty()) {
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            g.drawImage(r, bild);
        }
        Bild()->setToolTip(QString());
        return;
    }
    g.setPen(GlobaleDaten::Schwarz);
    g.drawRect(QRect(QPoint(0, 0), Bild()->size() - QSize(1, 1)));
    Bild()->setToolTip(Resourcen::HlpBildEinsetzen());
}

bool ModellBearbeiten::Bild_MouseDown(int, int)
{
    const int n = GetBildNr();
    if (Eingabe::KontextKlick()) {
        if (!Bild()->isEnabled())
            return false;
        const QImage &bild = Bilder[size_t(n)];
        const QImage &klein = m_anzeige[size_t(n)].isNull() ? bild : m_anzeige[size_t(n)];
        CMRoutinen::BildBefehl(
            CMRoutinen::CMBild(bild.isNull() ? QPixmap() : QPixmap::fromImage(klein)), *this);
        return false;
    }
    // Dragging the picture out of the canvas.
    auto *drag = new QDrag(this);
    auto *daten = new QMimeData;
    if (!Bilder[size_t(n)].isNull())
        daten->setImageData(VollBild(n));
    drag->setMimeData(daten);
    drag->exec(Qt::CopyAction);
    return false;
}

bool ModellBearbeiten::eventFilter(QObject *ziel, QEvent *event)
{
    const bool bild = ziel == Bild();
    const bool doku = DokuListe() && ziel == DokuListe()->viewport();
    if ((bild || doku)
        && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        auto *e = static_cast<QDragMoveEvent *>(event);
        const QMimeData *d = e->mimeData();
        const bool passt = bild ? (d->hasImage() || d->hasUrls()) : (d->hasText() || d->hasUrls());
        if (passt)
            e->acceptProposedAction();
        else
            e->ignore();
        return true;
    }
    if ((bild || doku) && event->type() == QEvent::Drop) {
        auto *e = static_cast<QDropEvent *>(event);
        const QMimeData *d = e->mimeData();
        const bool genommen = Schutz::Ergebnis(
            false, [&] { return bild ? Bild_DropObject(d) : Dokus.DropObject(d); });
        if (genommen)
            e->acceptProposedAction();
        return true;
    }
    return ModellBearbeitenForm::eventFilter(ziel, event);
}

bool ModellBearbeiten::Bild_DropObject(const QMimeData *daten)
{
    bool genommen = false;
    if (daten) {
        const int n = GetBildNr();
        if (daten->hasImage()) {
            const QImage bild = qvariant_cast<QImage>(daten->imageData());
            if (!bild.isNull()) {
                Bilder[size_t(n)] = bild;
                BildPfad[size_t(n)].clear();
                BildGeaendert(n);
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
    Bild()->update();
    return genommen;
}

bool ModellBearbeiten::BildDatei(const QString &pfad)
{
    const int n = GetBildNr();
    BildSlots::Gelesen g = BildSlots::Lies(pfad, Bild()->size());
    if (!g.Gut()) {
        Hooks::Message(Hilfsroutinen::BildFehlerText(g.fehler, QFileInfo(pfad).fileName()));
        return false;
    }
    const size_t i = size_t(n);
    // The slot shows the small copy; the file's bytes give the full picture when needed.
    Bilder[i] = g.anzeige;
    m_anzeige[i] = std::move(g.anzeige);
    m_roh[i] = std::move(g.daten);
    m_vorschau[i] = true;
    BildPfad[i] = QFileInfo(pfad).absoluteFilePath();
    BilderDirty[i] = true;
    StarteKodierung(i);
    Bild()->update();
    return true;
}

void ModellBearbeiten::BildImportiere()
{
    const QString pfad
        = Hooks::OpenFile(QString(), QString(), FileTypes::DialogFilter(BildTypen()));
    if (!pfad.isEmpty())
        BildDatei(pfad);
    Bild()->update();
}

void ModellBearbeiten::BildExportiere()
{
    const FileTypes::FileType *png = FileTypes::BildPng();
    const QString pfad
        = Hooks::SaveFile(QString(), QString(), StringUtils::BereinigeDateiname(windowTitle()),
                          png ? png->Filter() : QString());
    if (pfad.isEmpty())
        return;
    const QImage bild = VollBild(GetBildNr());
    if (bild.isNull())
        return;
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || !bild.save(&datei, "PNG") || !Datei::Festschreiben(datei))
        Hooks::Message(Resourcen::ResSchreibschutztDatei());
}

void ModellBearbeiten::BildLoesche()
{
    const int n = GetBildNr();
    Bilder[size_t(n)] = QImage();
    BildPfad[size_t(n)].clear();
    BildGeaendert(n);
}

void ModellBearbeiten::BildKopieren()
{
    QClipboard *c = QGuiApplication::clipboard();
    c->setText(QString());
    const QImage bild = VollBild(GetBildNr());
    if (!bild.isNull())
        c->setImage(bild);
}

void ModellBearbeiten::BildAusschneiden()
{
    BildKopieren();
    BildLoesche();
}

void ModellBearbeiten::BildEinfuegen()
{
    const int n = GetBildNr();
    Bilder[size_t(n)] = QGuiApplication::clipboard()->image();
    BildPfad[size_t(n)].clear();
    BildGeaendert(n);
}

void ModellBearbeiten::ZeigeVollBild()
{
    // A picture held as a preview goes to the window as its bytes, which the window decodes
    // quickly for its first paint and in full behind it.
    const size_t n = size_t(GetBildNr());
    if (vollbildDaten() && m_vorschau[n]) {
        QByteArray daten = m_roh[n];
        if (daten.isEmpty() && !BilderDirty[n])
            daten = ModellSatz::LadeBildDaten(ModellID, int(n));
        if (!daten.isEmpty()) {
            vollbildDaten()(daten, Baureihe()->text());
            return;
        }
    }
    const QImage bild = VollBild(int(n));
    if (!bild.isNull())
        ZeigeBild(bild, Baureihe()->text());
}

void ModellBearbeiten::ZeigeBild(const QImage &bild, const QString &text)
{
    if (vollbild())
        vollbild()(bild, text);
    else
        zeigeEinfach(bild, text);
}

// ---- Fetching a picture from the web ---------------------------------------------------------

bool ModellBearbeiten::WebFetchLaeuft() const
{
    return m_webLaden && m_webLaden->Laeuft();
}

void ModellBearbeiten::BildAusWeb(int n)
{
    Voreinstellungen *vor = m_daten.Vorein();
    if (!vor || n < 1 || n > 9 || !m_webLaden)
        return;
    StringUtils::WebFetchFelder f;
    for (int k = 1; k <= 5; ++k)
        f.kategorie[k - 1] = Kategorie(k)->currentText();
    f.gesellschaft = Gesellschaft()->currentText();
    f.baureihe = Baureihe()->text();
    f.betriebsNr = BetriebsNr()->text();
    f.hersteller = Hersteller()->currentText();
    f.epoche = Epoche()->currentText();
    f.artikelNr = ArtikelNr()->text();
    f.serienNr = SerienNr()->text();
    f.haendler = Haendler()->currentText();
    const QString adresse = WebBild::FuelleVorlage(vor->GetWebFetchURL(n), f);
    const QUrl url = WebBild::Adresse(adresse);
    if (!url.isValid()) {
        Hooks::Message(StringUtils::ErsetzeText(ResFehlerWebFetchDatei(), adresse));
        return;
    }
    Debug::SchreibeDebug(QStringLiteral("WebFetch ") + url.toString());
    if (!m_webZeigt) {
        Fortschritt::Fortschritt().Zeige();
        m_webZeigt = true;
    }
    Fortschritt::Fortschritt().SetzeStart(ResWebFetchFortschritt(), 0);
    m_webModell = ModellID;
    m_webAdresse = adresse;
    m_webLaden->Starte(url);
}

void ModellBearbeiten::WebFetchBeenden()
{
    if (m_webLaden)
        m_webLaden->Abbrechen();
    if (m_webZeigt) {
        m_webZeigt = false;
        Fortschritt::Fortschritt().Schliesse();
    }
}

void ModellBearbeiten::WebFetchFertig(const QImage &bild, int fehler, int code)
{
    if (m_webZeigt) {
        m_webZeigt = false;
        Fortschritt::Fortschritt().Schliesse();
    }
    // A picture for a model no longer shown is dropped.
    if (m_webModell != ModellID || m_schliesst)
        return;
    using F = WebBild::Laden::Fehler;
    switch (F(fehler)) {
    case F::Keiner: {
        const int n = GetBildNr();
        Bilder[size_t(n)] = bild;
        BildPfad[size_t(n)].clear();
        BildGeaendert(n);
        return;
    }
    case F::Status:
    case F::Netz:
    case F::Umleitung:
        Hooks::Message(StringUtils::ErsetzeText(ResFehlerWebFetchCode(), QString::number(code)));
        return;
    case F::Zeit:
        Hooks::Message(ResWebFetchZeit());
        return;
    case F::ZuGross:
    case F::KeinBild:
        break;
    }
    Hooks::Message(StringUtils::ErsetzeText(ResFehlerWebFetchDatei(), m_webAdresse));
}
