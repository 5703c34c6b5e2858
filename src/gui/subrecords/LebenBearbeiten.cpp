/*
 * Edits one record with two dates, a preset, texts and a picture. The constructor builds the
 * fields from a table and binds their handlers; then SetzeEinfuegen prepares a new entry, or
 * SetzeAendern an existing one, whose values WerteEintragen puts into the fields. Date input sets
 * VonOK and BisOK, from which DimOK sets the OK button. Imported, dropped, pasted and deleted
 * pictures go through SetzeLebenBild, which marks the change and starts the encoding. DBEinfuegen
 * and DBAenderung collect LeseWerte and ZuSpeichern and write through LebenSatz inside Schreibe.
 */
#include "gui/subrecords/LebenBearbeiten.h"

#include "core/pictures/HilfsroutinenBilder.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/Resourcen.h"
#include "core/util/StringUtils.h"
#include "framework/Festschreiben.h"
#include "framework/Hooks.h"
#include "gui/base/Bilder.h"
#include "gui/base/Menue.h"
#include "gui/base/Schutz.h"
#include "gui/base/Spaeter.h"
#include "gui/ui/CMRoutinen.h"
#include "gui/ui/DialogHilfsroutinen.h"
#include "gui/ui/FormZeile.h"
#include "gui/ui/KalenderPopUp.h"
#include "gui/ui/PopMenues.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>

namespace {

// Holds the one callback that SetzeVollbild sets and ZeigeVollBild calls. As a static inside a
// function it is made on first use, so it can be set before any editor exists, whatever the order
// of static initialisation.
std::function<void(const QImage &, const QString &)> &vollbild()
{
    static std::function<void(const QImage &, const QString &)> fn;
    return fn;
}

using namespace Formular;
using Z = Formular::Zeile;

// The picture canvas is not built from the table: it is a canvas of its own kind, placed at
// BildPlatz and widening with the window.
const QRect BildPlatz(373, 20, 198, 78);

// clang-format off
const Formular::Element form[] = {
    Z("DienststelleText", Art::Label, 20, 20, 70, 18, 0).Text(Resourcen::ResDienststelleDP),
    Z("Dienststelle", Art::TextFeld, 93, 18, 253, 22, 1).Feld(250).Ev("KeyDown MouseDown"),
    Z("VonText", Art::Label, 20, 50, 70, 18, 2).Text(LebenBearbeiten::ResVonDP),
    Z("Von", Art::TextFeld, 93, 48, 90, 22, 3).Feld(10)
        .Ev("KeyDown LostFocus MouseDown TextChange"),
    Z("VonKalender", Art::BevelButton, 186, 47, 23, 23, 4).Bild(Bilder::KalenderIcon)
        .KeinStopp().Ev("Action Open"),
    Z("BisText", Art::Label, 215, 50, 35, 18, 5).Text(LebenBearbeiten::ResBisDP),
    Z("Bis", Art::TextFeld, 253, 48, 90, 22, 6).Feld(10)
        .Ev("KeyDown LostFocus MouseDown TextChange"),
    Z("BisKalender", Art::BevelButton, 346, 47, 23, 23, 7).Bild(Bilder::KalenderIcon)
        .KeinStopp().Ev("Action Open"),
    Z("LackierungText", Art::Label, 20, 80, 70, 18, 8).Text(Resourcen::ResLackierungDP),
    Z("Lackierung", Art::PopupMenu, 93, 80, 257, 20, 9).Ev("Change MouseDown Open"),
    Z("EinsatzText", Art::Label, 20, 112, 70, 18, 10).Text(LebenBearbeiten::ResEinsatzDP),
    Z("Einsatz", Art::TextFeld, 93, 110, 478, 22, 11).Kanten(LRT).Feld(250)
        .Ev("KeyDown MouseDown"),
    Z("UmbautenText", Art::Label, 20, 142, 70, 18, 12).Text(LebenBearbeiten::ResUmbautenDP),
    Z("Umbauten", Art::TextFeld, 93, 140, 478, 22, 13).Kanten(LRT).Feld(250)
        .Ev("KeyDown MouseDown"),
    Z("Stile", Art::Behaelter, 20, 172, 551, 20, 14).KeinStopp(),
    Z("TextText", Art::Label, 20, 204, 70, 18, 15).Text(Resourcen::ResTextDP),
    Z("Text", Art::TextArea, 93, 202, 478, 80, 16).Kanten(LTRB).Feld(2000)
        .Ev("KeyDown MouseDown SelChange Open"),
    Z("RueckButton", Art::BevelButton, 20, 294, 26, 26, 17).Kanten(LB)
        .Bild(Bilder::LinksPfeilGross).Hilfe(Resourcen::HlpVorherigerEintrag).Ev("Action Open"),
    Z("VorButton", Art::BevelButton, 66, 294, 26, 26, 18).Kanten(LB)
        .Bild(Bilder::RechtsPfeilGross).Hilfe(Resourcen::HlpNachfolgenderEintrag)
        .Ev("Action Open"),
    Z("Abbrechen", Art::PushButton, 381, 300, 90, 20, 19).Kanten(RB)
        .Text(Resourcen::ResAbbrechen).Ev("Action"),
    Z("OK", Art::PushButton, 491, 300, 80, 20, 20).Kanten(RB).Text(Resourcen::ResEinfuegen)
        .Ev("Action"),
};
// clang-format on

} // namespace

LebenBearbeiten::LebenBearbeiten(QWidget *parent)
    : ModellUnterEditor({QStringLiteral("LebenBearbeiten"), QStringLiteral("LebenEinfuegen"),
                         QStringLiteral("LebenAendern"), DesignGroesse, MinGroesse, true, false},
                        parent)
{
    Merke(this);
    setWindowTitle(ResFensterTitel());
    // Must come before the bindings below: accessors such as Von() look a control up by their own
    // function name, so that name and the one in the table have to match.
    BaueForm(form);

    m_bild = new BildLeinwand(Inhalt());
    m_bild->setObjectName(QStringLiteral("Bild"));
    m_bild->SetzeHinweis(Resourcen::HlpBildEinsetzen());
    FileTypes::Initialize();
    // Collects the file patterns the canvas is given: each name in the semicolon-separated
    // BildTypen is compared with the names of the six types. A name without a match adds nothing,
    // and a type that is null is skipped.
    QStringList muster;
    for (const QString &typ : LebenSatz::BildTypen().split(QLatin1Char(';')))
        for (const FileTypes::FileType *t :
             {FileTypes::BildJpeg(), FileTypes::BildP(), FileTypes::BildMacpict(),
              FileTypes::BildBmp(), FileTypes::BildGif(), FileTypes::BildPng()})
            if (t && t->Name == typ)
                muster << t->Muster();
    m_bild->SetzeMuster(muster);
    Form().Layout()->Setze(
        m_bild, BildPlatz,
        AnchorLayout::Kanten(AnchorLayout::L | AnchorLayout::T | AnchorLayout::R));
    m_bild->setGeometry(BildPlatz);
    // Picture data wins over a path. Only when the drop brought no usable picture is the file
    // behind the path read, and a drop with neither changes nothing.
    m_bild->Drop = [this](const QImage &bild, const QString &pfad) {
        if (!bild.isNull())
            SetzeLebenBild(bild, pfad);
        else if (!pfad.isEmpty())
            BildAusDatei(pfad);
    };
    // The pixmap is made when the menu is asked for, so it shows the picture of that moment and
    // not the one present when the handler was bound.
    m_bild->Kontext = [this] { BildKontext(CMRoutinen::CMBild(QPixmap::fromImage(LebenBild))); };

    BindeFeld(Dienststelle());
    BindeFeld(Einsatz());
    BindeFeld(Umbauten());
    BindeDatum(Von(), VonKalender(), VonOK);
    BindeDatum(Bis(), BisKalender(), BisOK);
    BindeVorgabe(Lackierung(), QStringLiteral("Lackierung"), true);
    BindeNotiz();
    RahmenOeffnen();
    // Return saves in this editor.
    StandardKnoepfe::Setze(this, OK(), Abbrechen());
    // Without a focus policy a click on a calendar button does not itself take the keyboard focus
    // from the date field.
    for (BevelButton *k : {VonKalender(), BisKalender()})
        k->setFocusPolicy(Qt::NoFocus);
    DialogHilfsroutinen::SetzeBevelDarkIcon(VonKalender(), Bilder::KalenderIconDark());
    DialogHilfsroutinen::SetzeBevelDarkIcon(BisKalender(), Bilder::KalenderIconDark());
    VonOK = BisOK = true;
    OK()->setEnabled(true);
    DimOK();
}

// Ties a date field and its calendar button to one validity flag. The handlers keep a reference to
// ok and run long after this call, so it must be a member such as VonOK; a local variable would be
// gone by then.
void LebenBearbeiten::BindeDatum(TextFeld *feld, BevelButton *kalender, bool &ok)
{
    // Skipped while the program fills the fields. WerteEintragen therefore works out both flags
    // itself once it is done.
    feld->TextChange = [this, feld, &ok] {
        if (!EingabeTesten)
            return;
        ok = LebenSatz::DatumGueltig(feld->text());
        DimOK();
    };
    feld->LostFocus = [this, feld] {
        if (!EingabeTesten)
            return;
        // The corrected text is written back only when it differs, so leaving a field that is
        // already in order does not set its text again.
        const QString neu = StringUtils::DatumTrennKorrekt(feld->text());
        if (neu != feld->text())
            feld->setText(neu);
    };
    // The date keys come first; DialogBlaettern sees a key only when AendereDatum did not take it.
    feld->KeyDown = [this, feld](const QString &taste) {
        return DialogHilfsroutinen::AendereDatum(taste, feld) || DialogBlaettern(taste);
    };
    // The popup opens at the button's top left corner and blocks until it is closed. The flag is
    // set here directly, so it is right after a calendar choice even while EingabeTesten is off
    // and TextChange does nothing.
    connect(kalender, &QAbstractButton::clicked, this, [this, feld, kalender, &ok] {
        Schutz::Ausfuehren([&] {
            KalenderPopUp popup;
            const QPoint ecke = kalender->mapToGlobal(QPoint(0, 0));
            popup.SetzeDatum(feld, ecke.x(), ecke.y());
            popup.exec();
            popup.LeseDatum(feld);
            ok = LebenSatz::DatumGueltig(feld->text());
            DimOK();
        });
    });
}

// ---- Mode set-ups and loading ----------------------------------------------------------------

void LebenBearbeiten::SetzeEinfuegen(const QString &modellID)
{
    // Comes first because it sets ModellID and the new ID and empties the note. EingabeTesten is
    // switched on last, once From has its proposed date; from then on the handlers treat changes
    // as the user's input.
    EinfuegenVorbereiten(modellID);
    Von()->setText(LebenSatz(m_daten.DB()).LetztDatum(modellID));
    EingabeTesten = true;
}

bool LebenBearbeiten::SetzeAendern(const QString &id, int zeile)
{
    // Clears what an entry shown before may have left in the flags; WerteEintragen sets them again
    // from the loaded dates.
    VonOK = BisOK = true;
    return AendernVorbereiten(ResAendernTitel(), id, zeile);
}

// Loads the entry and fills the window with it. When there is no such entry it returns before
// anything is touched, so the fields and the loaded state stay as they were.
bool LebenBearbeiten::WerteEintragen(const QString &id)
{
    std::optional<LebenSatz::Geladen> g = LebenSatz(m_daten.DB()).Lade(id);
    if (!g)
        return false;
    // Off while the fields are filled: the date handlers then do nothing, and a change of the
    // preset popup is only remembered as the earlier choice, without opening the preset editor.
    EingabeTesten = false;
    LebenBild = g->bild;
    // Drops the encoding job of a picture chosen earlier, so that it cannot be stored with this
    // entry.
    m_auftrag = BildAuftrag();
    BildPfad = g->bildPfad;
    BildDirty = false;
    m_bild->SetzeBild(LebenBild);
    const LebenSatz::Werte &w = g->werte;
    Bis()->setText(w.bis);
    Dienststelle()->setText(w.dienststelle);
    Einsatz()->setText(w.einsatz);
    PopMenues::SetzeVorgabe(Lackierung(), w.lackierung);
    SetzeNotiz(w.textPlain, w.textStyled);
    Umbauten()->setText(w.umbauten);
    Von()->setText(w.von);
    ModellID = g->modellID;
    // LebenID is a reference to SatzID, so this sets the ID the base class works with as well.
    LebenID = id;
    // Has to stay below the last use of w, which refers into g; moving g any earlier would leave
    // the fields to be filled from moved-from strings.
    m_geladen = std::move(g);
    VonOK = LebenSatz::DatumGueltig(Von()->text());
    BisOK = LebenSatz::DatumGueltig(Bis()->text());
    DimOK();
    EingabeTesten = true;
    return true;
}

// Reads the controls afresh on each call, so the change test and the save both see what the window
// shows at that moment.
LebenSatz::Werte LebenBearbeiten::LeseWerte() const
{
    LebenSatz::Werte w;
    w.dienststelle = Dienststelle()->text();
    w.von = Von()->text();
    w.bis = Bis()->text();
    w.lackierung = PopMenues::RowTag2Index(Lackierung());
    w.einsatz = Einsatz()->text();
    w.umbauten = Umbauten()->text();
    w.textPlain = Text()->toPlainText();
    w.textStyled = StyledText();
    return w;
}

// ---- Checks and writes -----------------------------------------------------------------------

void LebenBearbeiten::DimOK()
{
    OK()->setEnabled(VonOK && BisOK);
    DialogHilfsroutinen::SetzeTextFehler(Von(), VonOK);
    DialogHilfsroutinen::SetzeTextFehler(Bis(), BisOK);
}

bool LebenBearbeiten::Gueltig() const
{
    return VonOK && BisOK;
}

// Compares the window with the entry as loaded. Without a loaded entry there is nothing to compare
// with and the answer is false, which is why HatUngespeichertes looks at a new entry's picture
// separately.
bool LebenBearbeiten::IsGeaendert() const
{
    return m_geladen
        && LebenSatz::IstGeaendert(*m_geladen, LeseWerte(), BildDirty, StyledGeladen());
}

bool LebenBearbeiten::HatUngespeichertes() const
{
    return ModellUnterEditor::HatUngespeichertes() || (!Aendern && BildDirty);
}

bool LebenBearbeiten::DBEinfuegen()
{
    // ZuSpeichern is called inside the function given to Schreibe on purpose: a picture that
    // failed to encode raises gb::DBFehler, and there it is caught and told to the user.
    return Schreibe(QStringLiteral("Lebenslauf bearbeiten"), [this] {
        return LebenSatz(m_daten.DB()).Einfuegen(LebenID, ModellID, LeseWerte(), ZuSpeichern());
    });
}

bool LebenBearbeiten::DBAenderung()
{
    if (!Gueltig()) {
        DimOK();
        return false;
    }
    if (!m_geladen)
        return false;
    // Read once, before the write, so that every attempt made by Schreibe stores the same values.
    const LebenSatz::Werte w = LeseWerte();
    const bool ok = Schreibe(QStringLiteral("Lebenslauf bearbeiten"), QStringLiteral("Lebenslauf"),
                             m_geladen->basis, [&](QVector<Abgleich::Konflikt> &k) {
                                 // The basis handed to Schreibe is part of the same m_geladen that
                                 // Aendern gets, so an adjustment made to it between two attempts
                                 // is seen by the next one.
                                 return LebenSatz(m_daten.DB())
                                     .Aendern(LebenID, ModellID, w, ZuSpeichern(), *m_geladen,
                                              StyledGeladen(), &k);
                             });
    // What is stored now is what the next change test compares with.
    if (ok)
        BildDirty = false;
    return ok;
}

// ---- The picture -----------------------------------------------------------------------------

void LebenBearbeiten::SetzeLebenBild(const QImage &bild, const QString &pfad)
{
    LebenBild = bild;
    BildPfad = pfad;
    BildDirty = true;
    m_auftrag = BildAuftrag();
    if (!bild.isNull()) {
        BildAuftrag::Quelle q;
        q.bild = bild;
        // A picture from a file gets the bare file name, so "/a/b.png" gives "b.png"; one without
        // a path, such as a pasted picture, gets a general text.
        q.name = pfad.isEmpty() ? Resourcen::ResLebenslauf() : QFileInfo(pfad).fileName();
        q.mitBild = false;
        m_auftrag = BildAuftrag::Starte(Hilfsroutinen::MitPNG(m_daten.DB()), std::move(q));
    }
    m_bild->SetzeBild(LebenBild);
}

// Builds what LebenSatz stores. An unchanged or removed picture needs no encoding and goes back at
// once; BildDirty tells the two apart. Otherwise the result of the job started by SetzeLebenBild
// is added.
LebenSatz::Bild LebenBearbeiten::ZuSpeichern()
{
    LebenSatz::Bild b {LebenBild, BildPfad, BildDirty, nullptr};
    if (!BildDirty || LebenBild.isNull())
        return b;
    // Starts the encoding now if a changed picture has no job, so that Hole below has one to take
    // the result from.
    if (!m_auftrag.Gueltig())
        SetzeLebenBild(LebenBild, BildPfad);
    const BildAuftrag::Ergebnis &e = m_auftrag.Hole();
    // Before any write: the entry is stored with its picture or not at all.
    if (!e.kodiert)
        throw gb::DBFehler(-1, e.fehler);
    b.kodiert = e.kodiert;
    return b;
}

void LebenBearbeiten::BildAusDatei(const QString &pfad)
{
    Hilfsroutinen::BildFehler fehler = Hilfsroutinen::BildFehler::Keiner;
    const QImage bild = Hilfsroutinen::GetBildByPfad(pfad, &fehler);
    if (bild.isNull()) {
        // Whatever the entry showed stays: a file that is no picture replaces nothing.
        if (fehler == Hilfsroutinen::BildFehler::Keiner)
            fehler = Hilfsroutinen::BildFehler::KeinBild;
        Hooks::Message(Hilfsroutinen::BildFehlerText(fehler, QFileInfo(pfad).fileName()));
        return;
    }
    // The absolute path still names the same file after a change of the working directory.
    SetzeLebenBild(bild, QFileInfo(pfad).absoluteFilePath());
}

void LebenBearbeiten::BildImportiere()
{
    const QString pfad = Hooks::OpenFile(CMRoutinen::ResBildImport(), QString(),
                                         FileTypes::DialogFilter(LebenSatz::BildTypen()));
    // An empty path means that no file was chosen, and the entry keeps its picture.
    if (!pfad.isEmpty())
        BildAusDatei(pfad);
    m_bild->update();
}

void LebenBearbeiten::BildExportiere()
{
    if (LebenBild.isNull())
        return;
    const QString pfad
        = Hooks::SaveFile(CMRoutinen::ResBildExport(), QString(),
                          StringUtils::BereinigeDateiname(windowTitle()) + QStringLiteral(".png"),
                          FileTypes::BildPng()->Filter());
    if (pfad.isEmpty())
        return;
    // QSaveFile writes beside the target and replaces it only on commit, so a failed export leaves
    // an existing file intact. Each step runs only if the one before it succeeded, and a failure
    // in any of the three gives the same message. The format is PNG whatever the picture came
    // from.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || !LebenBild.save(&datei, "PNG")
        || !Datei::Festschreiben(datei))
        Hooks::Message(Resourcen::ResSchreibschutztDatei());
}

void LebenBearbeiten::BildKopieren()
{
    auto *daten = new QMimeData;
    daten->setText(QString());
    if (!LebenBild.isNull())
        daten->setImageData(LebenBild);
    // The clipboard takes ownership of the data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(daten);
}

void LebenBearbeiten::BildAusschneiden()
{
    // Copying has to come first, because BildLoesche empties LebenBild.
    BildKopieren();
    BildLoesche();
}

void LebenBearbeiten::BildEinfuegen()
{
    const QMimeData *daten = QGuiApplication::clipboard()->mimeData();
    QImage bild;
    if (daten && daten->hasImage())
        bild = qvariant_cast<QImage>(daten->imageData());
    SetzeLebenBild(bild, QString());
}

void LebenBearbeiten::BildLoesche()
{
    // A removal is a change like any other: going through SetzeLebenBild sets BildDirty, so the
    // save learns of it.
    SetzeLebenBild(QImage(), QString());
}

void LebenBearbeiten::SetzeVollbild(std::function<void(const QImage &, const QString &)> fn)
{
    // Shared by all instances. Passing an empty function brings back the message that
    // ZeigeVollBild gives when none is set.
    vollbild() = std::move(fn);
}

void LebenBearbeiten::ZeigeVollBild()
{
    if (LebenBild.isNull())
        return;
    if (vollbild())
        vollbild()(LebenBild, Dienststelle()->text());
    else
        Spaeter::NichtVerfuegbar();
}

void LebenBearbeiten::BildKontext(qint64 code)
{
    CMRoutinen::BildBefehl(code, *this);
}

// ---- Menus -----------------------------------------------------------------------------------

bool LebenBearbeiten::Menue_Action(const QString &name)
{
    if (name == QLatin1String("ExportierenBild"))
        BildExportiere();
    else if (name == QLatin1String("ImportierenBild"))
        BildImportiere();
    else if (name == QLatin1String("BearbeitenVollbild"))
        ZeigeVollBild();
    else
        return false;
    return true;
}

void LebenBearbeiten::EnableMenuItems()
{
    // The menu entry may be missing, hence the test. It is enabled only with a picture, matching
    // ZeigeVollBild, which does nothing without one.
    if (MenuItem *m = Menue("BearbeitenVollbild"))
        m->SetEnabled(!LebenBild.isNull());
    Menue::DisableUnterFenster();
}

// ---- Texts -----------------------------------------------------------------------------------

QString LebenBearbeiten::ResFensterTitel()
{
    // Qt finds the translation by context, source text and the third argument together; changing
    // one of them here without the translation files brings back the English text.
    return QCoreApplication::translate("LebenBearbeiten", "Life Cycle", "ResFensterTitel");
}

QString LebenBearbeiten::ResAendernTitel()
{
    return QCoreApplication::translate("LebenBearbeiten", "Change Life Cycle", "ResAendernTitel");
}

QString LebenBearbeiten::ResVonDP()
{
    return QCoreApplication::translate("LebenBearbeiten", "From:", "ResVonDP");
}

QString LebenBearbeiten::ResBisDP()
{
    return QCoreApplication::translate("LebenBearbeiten", "Till:", "ResBisDP");
}

QString LebenBearbeiten::ResEinsatzDP()
{
    return QCoreApplication::translate("LebenBearbeiten", "Usage:", "ResEinsatzDP");
}

QString LebenBearbeiten::ResUmbautenDP()
{
    return QCoreApplication::translate("LebenBearbeiten", "Changes:", "ResUmbautenDP");
}

namespace Fenster {

::LebenBearbeiten &LebenBearbeiten()
{
    return ::LebenBearbeiten::Instanz();
}

} // namespace Fenster
