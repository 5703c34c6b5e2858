/*
 * Checks what one desktop does when another has deleted a record that is still shown here: when
 * opening it, when stepping onto it and when saving it. LoescheAnderswo plays the other desktop
 * with a direct delete over a second connection, so the lists here stay as they were until the
 * code under test looks at the record. After that a test expects exactly one message, the row gone
 * from its list and the window free for further work. The table unterArten lets the same steps run
 * over four kinds of sub-record, while models, spare parts and documents have tests of their own.
 */
#include "UntereditorBasis.h"

#include "core/overviews/HistorieUebersicht.h"
#include "gui/overviews/Historie.h"
#include "gui/subrecords/ErsatzteilBearbeiten.h"
#include "gui/subrecords/FunktionBearbeiten.h"
#include "gui/subrecords/LebenBearbeiten.h"
#include "gui/subrecords/ZugBearbeiten.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace {

using UArt = UnterFenster::Art;

// Two desktops on one database: the other one deletes a record while a list here still shows
// it. The real editors are installed; the other desktop is a second connection of its own.
class EntferntTest : public UntereditorBasis
{
protected:
    // Takes out the dialogs a test may have replaced, whose functions can refer to its local
    // variables, and closes the history overview while the database is still there.
    void TearDown() override
    {
        ModellBearbeitenDokumente::SetzeDialoge({});
        if (Historie *h = Historie::Offen())
            h->close();
        UntereditorBasis::TearDown();
    }

    void LoescheAnderswo(const char *tabelle, const QString &id)
    {
        // Opened and closed for this one statement. Nothing in the windows here is called, so
        // their lists go on showing the deleted row.
        gb::DatenbankPtr zweite = db->ZweiteVerbindung();
        zweite->SQLExecute(s("delete from %1 where ID = ?").arg(s(tabelle)), {id});
        zweite->Close();
    }
    // Gives 1 or 0, as the ID names one row. After a failed save it shows that the row was not
    // written anew.
    int Anzahl(const char *tabelle, const QString &id)
    {
        return db->db->SelectWert(s("select count(*) from %1 where ID = ?").arg(s(tabelle)), {id})
            .toInt();
    }
    static QStringList IDs(const ListBox *l, int spalte)
    {
        QStringList out;
        for (int z = 0; z < l->ZeilenAnzahl(); ++z)
            out << l->Zelle(z, spalte);
        return out;
    }
    // Gives -1 when no row has the ID, which the tests use both to find a row and to see it gone.
    static int ZeileMit(const ListBox *l, int spalte, const QString &id)
    {
        return int(IDs(l, spalte).indexOf(id));
    }
    // Lets pending events run and then delivers the deferred deletions, which processEvents()
    // alone may leave waiting. Only then do the Offen() functions tell whether a window is really
    // gone.
    static void Fertig()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList &Meldungen() { return TestUmgebung::Gesehen().meldungen; }
};

INSTANTIATE_BOTH_KINDS(EntferntTest);

// A sub-record kind of the model editor: its table, its list and Change button there, and its
// editor with a field to type into.
struct UnterArt
{
    const char *name;
    const char *tabelle;
    UArt art;
    // Pointers to member functions, because the factory and the editor a test works on exist only
    // while it runs; the table itself is built once.
    QString (ModellFabrik::*anlegen)(const QString &, const gb::DatabaseRow &);
    CopyListe *(ModellBearbeitenForm::*liste)() const;
    QPushButton *(ModellBearbeitenForm::*aendern)() const;
    QPushButton *(ModellBearbeitenForm::*einfuegen)() const;
    // Gives the open editor of this kind, or null when there is none.
    UnterEditor *(*offen)();
    // The name by which the text field is looked up in the editor.
    const char *feld;
    QString (*geloescht)(); // what a save tells when the record is gone
};

// Turns the editor's own pointer type into that of the base. The table needs this step because a
// function returning HistorieBearbeiten * does not convert to a pointer to one returning
// UnterEditor *.
template<class E> UnterEditor *offenVon()
{
    return E::Offen();
}

using F = ModellBearbeitenForm;
// The kinds differ in table, widgets and field. History has its own text for a save that finds no
// record; the other three share the one of ModellUnterEditor.
const UnterArt unterArten[] = {
    {"history", "Historie", UArt::Historie, &ModellFabrik::Historie, &F::HistListe, &F::HistAendern,
     &F::HistEinfuegen, offenVon<HistorieBearbeiten>, "Titel",
     HistorieBearbeiten::ResEintragGeloescht},
    {"function", "Funktionen", UArt::Funktion, &ModellFabrik::Funktion, &F::FunkListe,
     &F::FunkAendern, &F::FunkEinfuegen, offenVon<FunktionBearbeiten>, "Wert",
     ModellUnterEditor::ResEintragGeloescht},
    {"life log", "Lebenslauf", UArt::Leben, &ModellFabrik::Leben, &F::LebenListe, &F::LebenAendern,
     &F::LebenEinfuegen, offenVon<LebenBearbeiten>, "Dienststelle",
     ModellUnterEditor::ResEintragGeloescht},
    {"train", "Zugbildung", UArt::Zug, &ModellFabrik::Zug, &F::ZugListe, &F::ZugAendern,
     &F::ZugEinfuegen, offenVon<ZugBearbeiten>, "Titel", ModellUnterEditor::ResEintragGeloescht},
};

// The hidden cell of a sub-record list that holds the record's ID.
int idSpalte(const ListBox *l)
{
    // Columns count from 0, so the number of shown columns is the index just behind the last of
    // them: with 4 shown, the ID is in cell 4.
    return l->SpaltenAnzahl();
}

} // namespace

// Goes through real mouse events on the row, as the double click is the usual way to open a model.
// The four models of the base class become three.
TEST_P(EntferntTest, AModelGoneMeanwhileOpensNoEditorAndLeavesTheMainList)
{
    const QString id = ids[2];
    const int zeile = ZeileVonID(id);
    ASSERT_GE(zeile, 0);
    LoescheAnderswo("Modelle", id);

    CopyListe *box = haupt().HauptlisteBox();
    const QPoint p = box->visualRect(box->Modell()->ZeilenIndex(zeile)).center();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, p);
    ASSERT_TRUE(haupt().Aendern()->isEnabled());
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, p);
    Fertig();

    EXPECT_EQ(Meldungen(), QStringList {ModellBearbeiten::ResModellWeg()});
    EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
    // The mark for an open model editor must not stay behind in the settings, where it would say
    // that a window is open that never appeared.
    EXPECT_FALSE(GlobaleDaten::VorEin->IstOffen(s("ModelleAendern")));
    // The row leaves the list without anyone asking for a refresh; finding the model gone is
    // enough.
    EXPECT_EQ(ZeileVonID(id), -1);
    EXPECT_EQ(haupt().GetListAnzahl(), 3);
    EXPECT_TRUE(haupt().Einfuegen()->isEnabled());

    // The next model opens as ever.
    box->SetzeAuswahlIndex(0);
    haupt().Aendern()->click();
    ASSERT_NE(ModellBearbeiten::Offen(), nullptr);
    EXPECT_EQ(ModellBearbeiten::Offen()->ID(), haupt().GetID(0));
    EXPECT_TRUE(ModellBearbeiten::Offen()->isVisible());
}

// Stepping onto a model that another desktop deleted: told, the list drops its row, and the
// editor goes on from the model it still shows, both ways.
TEST_P(EntferntTest, SteppingOntoAModelGoneMeanwhileDropsItsRowAndStaysOnTheShownModel)
{
    // Both directions run on the same list. It has four models in the first round and three in the
    // second, since the first one deletes a model.
    for (const int richtung : {1, -1}) {
        SCOPED_TRACE(richtung > 0 ? "forwards" : "backwards");
        Meldungen().clear();
        // Forwards from the first row, backwards from the last. In the second round that is row 2,
        // with row 1 deleted and row 0 as the one to reach.
        const int start = richtung > 0 ? 0 : haupt().GetListAnzahl() - 1;
        const QString gezeigt = haupt().GetID(start);
        const QString weg = haupt().GetID(start + richtung);
        // The three IDs are read before anything is deleted, as the row numbers shift afterwards.
        const QString danach = haupt().GetID(start + 2 * richtung);
        ModellBearbeiten &e = Aendere(start);
        ASSERT_EQ(e.ModellID, gezeigt);
        LoescheAnderswo("Modelle", weg);

        e.Baureihe()->setFocus();
        QTest::keyClick(e.Baureihe(), richtung > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
        Fertig();
        EXPECT_EQ(Meldungen(), QStringList {ModellBearbeiten::ResModellFehlt()});
        EXPECT_EQ(e.ModellID, gezeigt);
        EXPECT_EQ(ZeileVonID(weg), -1);
        // The editor's index must follow the shrunken list. Going backwards the shown model moves
        // from row 2 to row 1 when the one above it is dropped; with the old index the next step
        // would start from the wrong place.
        EXPECT_EQ(e.ListIndex, ZeileVonID(gezeigt));

        // The next step reaches the model beyond the gone one, as the list now shows it.
        QTest::keyClick(e.Baureihe(), richtung > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
        EXPECT_EQ(e.ModellID, danach);
        EXPECT_EQ(e.ListIndex, ZeileVonID(danach));
        // Closed and cleaned up before the next round, which opens an editor of its own.
        e.close();
        Fertig();
    }
}

// The overview lists history entries with the ID of their model, so its row stands for a model and
// Change there opens that model's editor.
TEST_P(EntferntTest, AModelGoneMeanwhileOpensNoEditorFromTheHistoryOverview)
{
    const QString hist = fabrik->Historie(ids[1], {{s("Titel"), s("Radsatz")}});
    fabrik->Historie(ids[3], {{s("Titel"), s("Motor")}});
    Historie &h = Fenster::Historie();
    h.show();
    ListBox *l = h.Hauptliste();
    const int spalte = HistorieUebersicht::SpalteModellID;
    const int zeile = ZeileMit(l, spalte, ids[1]);
    ASSERT_GE(zeile, 0);
    LoescheAnderswo("Modelle", ids[1]);

    l->SetzeAuswahlIndex(zeile);
    ASSERT_TRUE(h.Aendern()->isEnabled());
    h.Aendern()->click();
    Fertig();

    EXPECT_EQ(Meldungen(), QStringList {ModellBearbeiten::ResModellWeg()});
    EXPECT_EQ(ModellBearbeiten::Offen(), nullptr);
    // Only the entry of the other model is left. The row of the deleted model's entry is out of
    // the overview even though the entry itself is still stored, as the last check shows.
    EXPECT_EQ(IDs(l, spalte), QStringList {ids[3]});
    EXPECT_EQ(ZeileVonID(ids[1]), -1);
    l->SetzeAuswahlIndex(0);
    EXPECT_TRUE(h.Aendern()->isEnabled());
    EXPECT_EQ(Anzahl("Modelle", ids[1]), 0);
    EXPECT_EQ(Anzahl("Historie", hist), 1);
}

// Two records of a kind are made and one is deleted elsewhere, so the list has to lose one row and
// keep the other. The kinds share one model but fill different lists, and what an earlier round
// leaves does not disturb a later one.
TEST_P(EntferntTest, AnEntryGoneMeanwhileOpensNoEditorAndLeavesItsList)
{
    for (const UnterArt &a : unterArten) {
        SCOPED_TRACE(a.name);
        Meldungen().clear();
        // get() is needed because the smart pointer has no ->* operator for a pointer to member.
        const QString bleibt = (fabrik.get()->*a.anlegen)(ids[0], {});
        const QString weg = (fabrik.get()->*a.anlegen)(ids[0], {});
        ModellBearbeiten &e = Aendere(ZeileVonID(ids[0]));
        CopyListe *l = (e.*a.liste)();
        const int zeile = ZeileMit(l, idSpalte(l), weg);
        ASSERT_GE(zeile, 0);
        LoescheAnderswo(a.tabelle, weg);

        l->SetzeAusgewaehlt(zeile, true);
        ASSERT_TRUE((e.*a.aendern)()->isEnabled());
        (e.*a.aendern)()->click();
        Fertig();

        EXPECT_EQ(Meldungen(), QStringList {UnterEditor::ResEintragWeg()});
        EXPECT_EQ(a.offen(), nullptr);
        // Besides the missing window, the place for this kind must be free again, or the record
        // opened below would be refused.
        EXPECT_FALSE(UnterFenster::IstOffen(a.art));
        EXPECT_EQ(IDs(l, idSpalte(l)), QStringList {bleibt});
        EXPECT_TRUE((e.*a.einfuegen)()->isEnabled());

        // The one left opens as ever.
        l->SetzeAusgewaehlt(0, true);
        (e.*a.aendern)()->click();
        ASSERT_NE(a.offen(), nullptr);
        EXPECT_TRUE(a.offen()->isVisible());
        a.offen()->close();
        e.close();
        Fertig();
    }
}

// Stepping in an entry's editor onto one that another desktop deleted: told, the model's list
// drops its row, and the editor goes on from the entry it still shows.
TEST_P(EntferntTest, SteppingOntoAnEntryGoneMeanwhileDropsItsRowAndStaysOnTheShownEntry)
{
    for (const UnterArt &a : unterArten) {
        SCOPED_TRACE(a.name);
        Meldungen().clear();
        for (int i = 0; i < 3; ++i)
            (fabrik.get()->*a.anlegen)(ids[0], {});
        ModellBearbeiten &e = Aendere(ZeileVonID(ids[0]));
        CopyListe *l = (e.*a.liste)();
        // The order is taken from the list and not from the making of the records, because the
        // list decides where a step leads.
        const QStringList vorher = IDs(l, idSpalte(l));
        ASSERT_EQ(vorher.size(), 3);
        l->SetzeAusgewaehlt(0, true);
        (e.*a.aendern)()->click();
        UnterEditor *u = a.offen();
        ASSERT_NE(u, nullptr);
        // Translates the editor's list index back into an ID, which shows both that the first
        // entry is open and that the index fits the list.
        ASSERT_EQ(u->OeffnerID(int(u->ListIndex)), vorher[0]);
        LoescheAnderswo(a.tabelle, vorher[1]);

        QTest::mouseClick(u->VorButton(), Qt::LeftButton);
        Fertig();
        EXPECT_EQ(Meldungen(), QStringList {UnterEditor::ResEintragFehlt()});
        EXPECT_EQ(IDs(l, idSpalte(l)), (QStringList {vorher[0], vorher[2]}));
        // Still the first entry, and the index still points to it after the row behind it has
        // gone.
        EXPECT_EQ(u->OeffnerID(int(u->ListIndex)), vorher[0]);

        // The next step reaches the entry beyond the gone one.
        Meldungen().clear();
        QTest::mouseClick(u->VorButton(), Qt::LeftButton);
        Fertig();
        EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(s("|")).toStdString();
        // Of the three entries the middle one is gone, so one step now goes from the first to the
        // third.
        EXPECT_EQ(u->OeffnerID(int(u->ListIndex)), vorher[2]);
        u->close();
        e.close();
        Fertig();
    }
}

// One level deeper than the other kinds: the spare part is listed in the editor of a history
// entry, which is itself opened from the model editor. It is the entry's list that has to lose the
// row.
TEST_P(EntferntTest, ASparePartGoneMeanwhileOpensNoEditorAndLeavesTheEntrysList)
{
    const QString hist = fabrik->Historie(ids[0]);
    const QString bleibt = fabrik->Ersatzteil(hist);
    const QString weg = fabrik->Ersatzteil(hist);
    ModellBearbeiten &e = Aendere(ZeileVonID(ids[0]));
    // The model has only this one history entry, so it is in row 0.
    e.HistListe()->SetzeAusgewaehlt(0, true);
    e.HistAendern()->click();
    HistorieBearbeiten *h = HistorieBearbeiten::Offen();
    ASSERT_NE(h, nullptr);
    CopyListe *l = h->Hauptliste();
    const int zeile = ZeileMit(l, idSpalte(l), weg);
    ASSERT_GE(zeile, 0);
    LoescheAnderswo("ErsatzTeile", weg);

    l->SetzeAusgewaehlt(zeile, true);
    ASSERT_TRUE(h->ErsatzAendern()->isEnabled());
    h->ErsatzAendern()->click();
    Fertig();

    EXPECT_EQ(Meldungen(), QStringList {UnterEditor::ResEintragWeg()});
    EXPECT_EQ(ErsatzteilBearbeiten::Offen(), nullptr);
    EXPECT_FALSE(UnterFenster::IstOffen(UArt::Ersatzteil));
    EXPECT_EQ(IDs(l, idSpalte(l)), QStringList {bleibt});
    EXPECT_TRUE(h->ErsatzEinfuegen()->isEnabled());
}

// The replaced dialog counts its calls. It must not be called at all: the document is looked for
// before anything is shown to the user.
TEST_P(EntferntTest, ADocumentGoneMeanwhileOpensNothingAndLeavesTheList)
{
    const QString bleibt = fabrik->Doku(ids[0], {{s("Titel"), s("Anleitung")}});
    const QString weg = fabrik->Doku(ids[0], {{s("Titel"), s("Ersatzteilliste")}});
    int dialoge = 0;
    // The first of the two dialogs is left empty; the second takes a title and two more texts by
    // reference and returns true for a confirmed input.
    ModellBearbeitenDokumente::SetzeDialoge({{}, [&](QString &titel, QString &, QString &) {
                                                 ++dialoge;
                                                 titel = s("neu");
                                                 return true;
                                             }});
    ModellBearbeiten &e = Aendere(ZeileVonID(ids[0]));
    ListBox *l = e.DokuListe();
    // The document list has its ID in cell 3, unlike the sub-record lists, where idSpalte finds
    // it.
    const int spalteID = 3;
    const int zeile = ZeileMit(l, spalteID, weg);
    ASSERT_GE(zeile, 0);
    LoescheAnderswo("Dokumente", weg);

    l->SetzeAusgewaehlt(zeile, true);
    ASSERT_TRUE(e.DokuOeffnen()->isEnabled());
    e.DokuOeffnen()->click();
    Fertig();

    EXPECT_EQ(Meldungen(), QStringList {ModellBearbeitenDokumente::ResDokuWeg()});
    EXPECT_EQ(dialoge, 0);
    EXPECT_EQ(IDs(l, spalteID), QStringList {bleibt});
    EXPECT_EQ(Anzahl("Dokumente", weg), 0);
}

// The record goes after its editor or dialog opened: the save says so and stores nothing; an
// editor keeps what was typed, a document row leaves the rebuilt list.
TEST_P(EntferntTest, ARecordGoneAfterItsEditorOpenedIsToldAtTheSave)
{
    // One way of losing a record between opening and saving. The loop at the end treats the cases
    // alike: make the record, run speichere, compare the text left in the window, the message and
    // the row count.
    struct Fall
    {
        QString name;
        const char *tabelle;
        QString meldung;
        std::function<QString()> anlegen;
        // Opens the record, types, has the other desktop delete the record and saves; the typed
        // text the window shows then, empty where the window holds no input.
        std::function<QString(const QString &id)> speichere;
        QString bleibt;
    };
    std::vector<Fall> faelle;
    // The path shared by the four sub-record kinds. The delete comes after typing and before OK,
    // so opening still finds the record and only the save misses it.
    const auto unter = [this](const UnterArt &a, const QString &id) {
        ModellBearbeiten &e = Aendere(ZeileVonID(ids[0]));
        CopyListe *l = (e.*a.liste)();
        l->SetzeAusgewaehlt(ZeileMit(l, idSpalte(l), id), true);
        (e.*a.aendern)()->click();
        UnterEditor *u = a.offen();
        EXPECT_NE(u, nullptr);
        if (!u)
            return QString();
        TextFeld *feld = u->Hole<TextFeld>(s(a.feld));
        Tippe(feld, s("getippt"));
        LoescheAnderswo(a.tabelle, id);
        u->OK()->click();
        Fertig();
        EXPECT_EQ(a.offen(), u) << "the window stays";
        // The field belongs to the editor, so it is read only while that is still open.
        return a.offen() ? feld->text() : QString();
    };
    // The functions keep references to the table row and to unter. Both outlive the loop over the
    // cases, the table because it has static lifetime.
    for (const UnterArt &a : unterArten)
        faelle.push_back({s(a.name), a.tabelle, a.geloescht(),
                          [this, &a] { return (fabrik.get()->*a.anlegen)(ids[0], {}); },
                          [&unter, &a](const QString &id) { return unter(a, id); }, s("getippt")});
    // Making a spare part needs a history entry first. Row 0 is that new entry, because the
    // history case before it has had its own entry deleted.
    faelle.push_back({s("spare part"), "ErsatzTeile", ErsatzteilBearbeiten::ResTeilGeloescht(),
                      [this] { return fabrik->Ersatzteil(fabrik->Historie(ids[0])); },
                      [this](const QString &id) {
                          ModellBearbeiten &e = Aendere(ZeileVonID(ids[0]));
                          e.HistListe()->SetzeAusgewaehlt(0, true);
                          e.HistAendern()->click();
                          HistorieBearbeiten *h = HistorieBearbeiten::Offen();
                          EXPECT_NE(h, nullptr);
                          if (!h)
                              return QString();
                          h->Hauptliste()->SetzeAusgewaehlt(0, true);
                          h->ErsatzAendern()->click();
                          ErsatzteilBearbeiten *t = ErsatzteilBearbeiten::Offen();
                          EXPECT_NE(t, nullptr);
                          if (!t)
                              return QString();
                          Tippe(t->ArtikelNr(), s("getippt"));
                          LoescheAnderswo("ErsatzTeile", id);
                          t->OK()->click();
                          Fertig();
                          EXPECT_EQ(ErsatzteilBearbeiten::Offen(), t) << "the window stays";
                          return ErsatzteilBearbeiten::Offen() ? t->ArtikelNr()->text() : QString();
                      },
                      s("getippt")});
    // A document's row is written where it is edited: in its note dialog, in the list, and
    // with the file chosen again for a file that moved.
    const auto doku = [this](const QString &id, const std::function<void(ListBox *)> &bearbeite) {
        ModellBearbeiten &e = Aendere(ZeileVonID(ids[0]));
        ListBox *l = e.DokuListe();
        l->SetzeAuswahlIndex(ZeileMit(l, 3, id));
        bearbeite(l);
        Fertig();
        EXPECT_EQ(ZeileMit(l, 3, id), -1) << "the list was read again";
        return QString();
    };
    faelle.push_back(
        {s("note document"), "Dokumente", ModellBearbeitenDokumente::ResDokuGeloescht(),
         [this] {
             return fabrik->Doku(ids[0], {{s("Titel"), s("Anleitung")}});
         },
         [this, &doku](const QString &id) {
             // The other desktop deletes it while the note dialog is open here.
             ModellBearbeitenDokumente::SetzeDialoge(
                 {{}, [this, id](QString &titel, QString &, QString &) {
                      // Deletes while the dialog is still open and then confirms it, so the
                      // document was there for the opening and is missing when the note is
                      // written.
                      LoescheAnderswo("Dokumente", id);
                      titel = s("getippt");
                      return true;
                  }});
             return doku(id, [](ListBox *) { ModellBearbeiten::Offen()->DokuOeffnen()->click(); });
         },
         QString()});
    faelle.push_back({s("document title"), "Dokumente",
                      ModellBearbeitenDokumente::ResDokuGeloescht(),
                      [this] {
                          return fabrik->Doku(ids[0], {{s("Titel"), s("Anleitung")}});
                      },
                      [this, &doku](const QString &id) {
                          return doku(id, [this, id](ListBox *l) {
                              LoescheAnderswo("Dokumente", id);
                              // Column 1 is the title. Setting it through the list's model is what
                              // an edit in the cell does, and the row is written at once, with no
                              // OK in between.
                              const QModelIndex i = l->Modell()->index(l->AuswahlIndex(), 1);
                              l->Modell()->setData(i, s("getippt"), Qt::EditRole);
                          });
                      },
                      QString()});
    // Declared outside the cases because their functions use the folder later, in the loop; it has
    // to last until that is over.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath(s("plan.pdf"));
    // The stored path points to a file that was never created, so opening the document leads to
    // the question whether to choose the file again.
    faelle.push_back(
        {s("file document"), "Dokumente", ModellBearbeitenDokumente::ResDokuGeloescht(),
         [this, &ordner] {
             return fabrik->Doku(ids[0],
                                 {{s("Art"), 2},
                                  {s("Titel"), s("plan.pdf")},
                                  {s("DateiPfadShell"), ordner.filePath(s("weg.pdf"))}});
         },
         [this, &doku, datei](const QString &id) {
             QFile f(datei);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.close();
             // The other desktop deletes it while the question to choose the file is open.
             TestUmgebung::WaehrendFrage([this, id] { LoescheAnderswo("Dokumente", id); });
             // Question first, then the file dialog: the delete set up above runs while the
             // question is open, and the answers after it carry on to the write that finds no row.
             TestUmgebung::AntworteFrage(0);
             TestUmgebung::AntworteDatei(datei);
             const QString aus
                 = doku(id, [](ListBox *) { ModellBearbeiten::Offen()->DokuOeffnen()->click(); });
             // Taken out again so that no later question runs the delete.
             TestUmgebung::WaehrendFrage({});
             return aus;
         },
         QString()});

    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name.toStdString());
        const QString id = f.anlegen();
        // Cleared after the record is made and before the save, so exactly one message must come
        // from the save itself.
        Meldungen().clear();
        EXPECT_EQ(f.speichere(id), f.bleibt);
        EXPECT_EQ(Meldungen(), QStringList {f.meldung});
        EXPECT_EQ(Anzahl(f.tabelle, id), 0);
        // The sub-editors stay open after a failed save, so they are closed first and the model
        // editor after them; the next case opens its own.
        UnterFenster::SchliesseAlle();
        if (ModellBearbeiten *e = ModellBearbeiten::Offen())
            e->close();
        Fertig();
    }
}

// The save of a model that another desktop deleted while its editor was open: told, and the
// lists of this desktop drop its row; the editor keeps what was typed.
TEST_P(EntferntTest, AModelGoneAtItsSaveLeavesTheMainList)
{
    const QString id = ids[2];
    ModellBearbeiten &e = Aendere(ZeileVonID(id));
    Tippe(e.Baureihe(), s("BR 18.6"));
    LoescheAnderswo("Modelle", id);
    // The list still shows the deleted model, which makes sure that it is the save that removes
    // the row.
    ASSERT_GE(ZeileVonID(id), 0);

    e.OK()->click();
    Fertig();
    EXPECT_EQ(Meldungen(), QStringList {ModellBearbeiten::ResModellGeloescht()});
    EXPECT_EQ(ZeileVonID(id), -1);
    EXPECT_EQ(haupt().GetListAnzahl(), 3);
    // The same window is still open, so e is valid and its field can be read.
    ASSERT_EQ(ModellBearbeiten::Offen(), &e);
    EXPECT_EQ(e.Baureihe()->text(), s("BR 18.6"));
    // The failed save must not bring the deleted model back as a new row.
    EXPECT_EQ(Anzahl("Modelle", id), 0);
}
