/*
 * Carries the exchange's rows through a file: the export writes one marked-up section per table,
 * the import checks the whole file first and then writes it to the database in one transaction.
 * The check yields a Befund with the byte range of each section and the list of rows and pictures
 * to leave out. The import then reads the same open file again by those ranges and hands batches
 * of rows to the shared writing code. What the check and the writing each refused is merged and
 * named at the end. Both directions hold a SyncDienst::Sperre while they work and use a Zustand of
 * their own.
 */
#include "core/sync/SyncDatei.h"

#include "core/rescue/Auflistung.h"
#include "core/rescue/Rettung.h"
#include "core/sync/SyncDateiPruefen.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/dbbase/Schreibschutz.h"
#include "core/prefs/FileTypes.h"
#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Resourcen.h"
#include "core/prefs/SyncDienst.h"
#include "core/prefs/Voreinstellungen.h"
#include "core/queries/DBInterface.h"
#include "core/sync/SyncKodierung.h"
#include "core/sync/SyncTabellen.h"
#include "core/sync/Synchronisieren.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"
#include "framework/Festschreiben.h"
#include "framework/Fortschritt.h"
#include "framework/Hooks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

#include <algorithm>

namespace SyncDatei {

namespace {

QString filter()
{
    // Untitled() may give none; the dialogs then get an empty filter.
    const FileTypes::FileType *t = FileTypes::Untitled();
    return t ? t->Filter() : QString();
}

constexpr qint64 Block = 1 << 20;

// Where the last row separator of the bytes begins (case ignored); -1 for none.
qsizetype letzteZeile(const QByteArray &b)
{
    // A '<' that starts something else is passed over and the search goes on to its left. The test
    // i > 0 is needed because lastIndexOf takes -1 as the last character: a '<' at position 0
    // would restart the search from the end and never finish.
    for (qsizetype i = b.lastIndexOf('<'); i >= 0; i = i > 0 ? b.lastIndexOf('<', i - 1) : -1) {
        if (b.size() - i >= 7
            && QByteArrayView(b).sliced(i, 7).compare("<zeile>", Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Hands the rows of one section to fn in batches cut at row separators, without the rows and
// pictures the check pass found that the import cannot take: such a row is left out with its
// separator, such a picture's text is read as unchanged (none on a full import).
void leseAbschnitt(QFile &f, const Abschnitt &a, const QVector<Mangel> &maengel,
                   const std::function<void(const QString &)> &fn)
{
    // A section whose range is not set or turned round gives no call of fn at all.
    if (a.von < 0 || a.bis < a.von)
        return;
    QVector<const Mangel *> schnitte;
    // The offsets count from the start of the file, so the ranges alone tell which entries are
    // this section's; empty ranges are passed over.
    for (const Mangel &m : maengel) {
        if (m.von >= a.von && m.bis <= a.bis && m.von < m.bis)
            schnitte << &m;
    }
    // The walk below goes forward only, so the cuts must come in file order. The list does not
    // keep that order: the rows lasseVerwaisteAus adds stand at its end wherever they lie in the
    // file.
    std::sort(schnitte.begin(), schnitte.end(),
              [](const Mangel *x, const Mangel *y) { return x->von < y->von; });
    QByteArray puffer;
    constexpr qsizetype Stapel = 4 << 20;
    const auto weiter = [&] {
        if (puffer.size() < Stapel)
            return;
        // Only what lies before the last separator is handed on. The rest may be half a row, or
        // end in half a UTF-8 character, and waits for the next block.
        const qsizetype schnitt = letzteZeile(puffer);
        if (schnitt < 0)
            return; // one row longer than a batch: read on
        fn(QString::fromUtf8(puffer.left(schnitt)));
        // The 7 bytes are the separator "<zeile>" itself, so the next batch begins with a row and
        // not with a marker.
        puffer.remove(0, schnitt + 7);
    };
    const auto lies = [&](qint64 von, qint64 bis) {
        if (!f.seek(von))
            throw gb::DBFehler(-1, f.errorString());
        while (f.pos() < bis) {
            const QByteArray teil = f.read(std::min(Block, bis - f.pos()));
            // Nothing read before bis means that the file got shorter or can no longer be read.
            // The exception leaves the import's transaction without its commit.
            if (teil.isEmpty())
                throw gb::DBFehler(-1, f.errorString());
            puffer += teil;
            weiter();
        }
    };
    qint64 pos = a.von;
    // pos is the end of what is dealt with. Two neighbouring rows left out can share a separator,
    // so their ranges overlap: with 100 to 157 and 150 to 200, pos goes to 157, nothing is read
    // for the second, and pos ends at 200.
    for (const Mangel *m : schnitte) {
        if (m->von > pos)
            lies(pos, m->von);
        // The placeholder takes the place of the picture's bytes between its column separators, so
        // the row keeps its field count and the columns after it their position.
        if (!m->gruppe.isEmpty() && m->von >= pos)
            puffer += Synchronisieren::KeineAenderung.toLatin1();
        pos = std::max(pos, m->bis);
    }
    if (pos < a.bis)
        lies(pos, a.bis);
    // The last rows are handed on here, as a batch is otherwise cut only when the buffer is full.
    if (!puffer.isEmpty())
        fn(QString::fromUtf8(puffer));
}

// A stored model's class, label and item number; empty when it is not stored.
QString gespeicherterName(gb::Datenbank &db, const QString &id)
{
    if (id.isEmpty())
        return QString();
    gb::RowSet rs = db.SQLSelect(
        QStringLiteral("select Baureihe, Aufschrift, ArtikelNummer from Modelle where ID = ?"),
        {id});
    // No row gives an empty name, on which Benenne falls back to a name built from the ID alone.
    const QString name = rs.AfterLastRow()
        ? QString()
        : Rettung::ModellName(rs.Text(QStringLiteral("Baureihe")),
                              rs.Text(QStringLiteral("Aufschrift")),
                              rs.Text(QStringLiteral("ArtikelNummer")), id);
    rs.Close();
    return name;
}

// What a row that only the writing found belongs to, as the check pass notes it: the model of
// a sub-record, the history entry of a spare part.
QString bezugIn(gb::Datenbank &db, const Mangel &m)
{
    // Models, categories and preset values belong to nothing and get no column. The names put into
    // the statement come from this choice and from the table's description; the ID is bound as a
    // value.
    const char *spalte = m.tabelle == QLatin1String("Ersatzteile") ? "HistorieID"
        : m.tabelle == QLatin1String("Modelle") || m.tabelle == QLatin1String("Kategorien")
            || m.tabelle == QLatin1String("Vorgabewerte")
        ? nullptr
        : "ModellID";
    const Synchronisieren::Tabelle *t = Synchronisieren::FindeTabelle(m.tabelle);
    if (!spalte || !t)
        return QString();
    return db
        .SelectWert(QStringLiteral("select %1 from %2 where ID = ?")
                        .arg(QLatin1String(spalte), t->tabelle),
                    {m.id})
        .toString();
}

// Which of the IDs the table (a name of this file's) stores, a few hundred in a statement.
QSet<QString> gespeichert(gb::Datenbank &db, const QString &tabelle, const QSet<QString> &ids)
{
    QSet<QString> da;
    const QStringList alle(ids.cbegin(), ids.cend());
    constexpr qsizetype Teil = 500;
    // 1200 IDs go in three statements with 500, 500 and 200 placeholders; an empty set runs none.
    for (qsizetype i = 0; i < alle.size(); i += Teil) {
        QVariantList werte;
        for (const QString &id : alle.mid(i, Teil))
            werte << id;
        gb::RowSet rs = db.SQLSelect(
            QStringLiteral("select ID from %1 where ID in (%2)")
                .arg(tabelle,
                     QStringList(werte.size(), QStringLiteral("?")).join(QLatin1Char(','))),
            werte);
        for (; !rs.AfterLastRow(); rs.MoveNext())
            da.insert(rs.Text(QStringLiteral("ID")));
        rs.Close();
    }
    return da;
}

// Leaves out the file's sub-records whose record the database will not hold after the import,
// so that none is written belonging to nothing: a model (for a spare part, a history entry)
// that the file leaves out or does not carry. A changes import keeps the stored one, and what
// belongs to it goes in with it as the phone's changes to it.
bool lasseVerwaisteAus(gb::Datenbank &db, QFile &f, Befund &b, const std::function<void()> &schritt)
{
    QSet<QString> modelle;
    for (auto i = b.modellNamen.keyBegin(); i != b.modellNamen.keyEnd(); ++i)
        modelle.insert(*i);
    QSet<QString> historie;
    for (auto i = b.historieModell.keyBegin(); i != b.historieModell.keyEnd(); ++i)
        historie.insert(*i);
    // A lost picture leaves its row in the import, so only entries without a gruppe take their
    // record away.
    for (const Mangel &m : b.maengel) {
        if (!m.gruppe.isEmpty())
            continue;
        if (m.tabelle == QLatin1String("Modelle"))
            modelle.remove(m.id);
        else if (m.tabelle == QLatin1String("Historie"))
            historie.remove(m.id);
    }
    // What the subtraction leaves are the models that sub-records name but that do not come in
    // with the file. A full import empties the tables first, so stored models count for a changes
    // import only.
    QSet<QString> ohneModell = b.modellBezuege;
    ohneModell.subtract(modelle);
    if (!b.gesamt)
        ohneModell.subtract(gespeichert(db, QStringLiteral("Modelle"), ohneModell));
    // A history entry whose model is missing goes too, and this must happen before the spare parts
    // are looked at. On a full import without model A, its entry H is taken out here, so that a
    // spare part of H is found to be without its record below.
    for (auto i = b.historieModell.cbegin(); i != b.historieModell.cend(); ++i) {
        if (ohneModell.contains(i.value()))
            historie.remove(i.key());
    }
    QSet<QString> ohneHistorie = b.historieBezuege;
    ohneHistorie.subtract(historie);
    if (!b.gesamt)
        ohneHistorie.subtract(gespeichert(db, QStringLiteral("Historie"), ohneHistorie));
    // False when the second reading does not find the sections as the check did.
    return LasseAbhaengigeAus(f, b, ohneModell, ohneHistorie, schritt);
}

// The history entries of the spare parts named that the file does not hold, from db.
void ergaenzeHistorie(gb::Datenbank &db, Befund &b, const QVector<Mangel> &maengel)
{
    // Benenne reaches the model of a spare part through its history entry. In a file of changes
    // that entry may be stored in the database only, so it is added to historieModell for the
    // naming. A second run with more entries adds just those not there yet.
    for (const Mangel &m : maengel) {
        if (m.tabelle != QLatin1String("Ersatzteile") || m.bezug.isEmpty()
            || b.historieModell.contains(m.bezug))
            continue;
        b.historieModell.insert(
            m.bezug, db.SelectWert(QStringLiteral("select ModellID from Historie where ID = ?"),
                                   {m.bezug})
                         .toString());
    }
}

void schreibe(QSaveFile &f, const QString &text)
{
    // QSaveFile remembers a failed write and its commit then fails, so the result is not tested at
    // each piece.
    f.write(text.toUtf8());
}

} // namespace

bool SyncExport(gb::Datenbank &db, bool full)
{
    const QString pfad = Hooks::SaveFile(
        QString(), QString(), Synchronisieren::GetSyncDateiName(Hilfsroutinen::GetDatumHeute()),
        filter());
    if (pfad.isEmpty())
        return false;
    return Exportiere(db, pfad, full);
}

bool Exportiere(gb::Datenbank &db, const QString &pfad, bool full)
{
    // Held to the end of the method, over the writing of the file and the clean-up of the
    // deletions after it.
    SyncDienst::Sperre sperre;
    Fortschritt::Sichtbar sichtbar;
    Fortschritt::Anzeige &fortschritt = Fortschritt::Fortschritt();
    fortschritt.SetzeStart(Resourcen::ResExportiere(), 0);
    fortschritt.SetzeRefreshRate(50);
    // QSaveFile writes to a temporary file and replaces the target on commit, so an export that
    // fails leaves an earlier file at pfad as it was.
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        Debug::SchreibeDebug(QStringLiteral("Sync export: %1: %2").arg(pfad, f.errorString()));
        return false;
    }
    // The settings the export works on, taken once.
    Voreinstellungen *const vorein = GlobaleDaten::VorEin;
    // A copy of its own: a phone exchange under way keeps its cursors and times.
    Synchronisieren::Zustand z;
    z.eingearbeitet = Hilfsroutinen::GetDatumHeute();
    z.globalReset = full;
    z.letztAbgleich = vorein ? vorein->GetLetztExportZeit() : Hilfsroutinen::GetDatumUngueltig();
    // The marker must be the very first bytes: the check looks for it there alone and takes a file
    // without it as an export of changes.
    if (full)
        schreibe(f, QStringLiteral("<GlobalReset>"));
    // The sections must follow the order of Tabellen(), as the check walks the same list and
    // refuses a file whose next section is another one.
    for (const Synchronisieren::Tabelle &t : Synchronisieren::Tabellen()) {
        fortschritt.Weiter();
        schreibe(f, QLatin1Char('<') + t.name + QStringLiteral("Tabelle>"));
        Synchronisieren::Ausgabe aus;
        // Each piece goes straight to the file, so that a table is not collected here in memory
        // first.
        aus.schreibe = [&f, &fortschritt](const QString &teil) {
            schreibe(f, teil);
            fortschritt.Bewege();
        };
        Synchronisieren::Sende(db, t, z, aus, true, true);
        if (aus.uebersprungen > 0)
            Debug::SchreibeDebug(QStringLiteral("Sync export: %1 kept back %2 rows holding a marker")
                                     .arg(t.name)
                                     .arg(aus.uebersprungen));
        schreibe(f, QStringLiteral("</") + t.name + QStringLiteral("Tabelle>"));
    }
    fortschritt.Weiter();
    // The check expects no deletions section after the full export's marker, and demands one, even
    // if empty, in an export of changes. Both sides must keep to this.
    if (!full) {
        schreibe(f,
                 QStringLiteral("<GeloeschtTabelle>") + Synchronisieren::GetGeloescht(db, z, false)
                     + QStringLiteral("</GeloeschtTabelle>"));
        fortschritt.Weiter();
    }
    if (!Datei::Festschreiben(f)) {
        Debug::SchreibeDebug(QStringLiteral("Sync export: %1: %2").arg(pfad, f.errorString()));
        Hooks::Message(StringUtils::ErsetzeText(ResNichtLesbar(), pfad));
        return false;
    }
    // Only a file that is really written moves the start of the next export of changes.
    if (vorein)
        vorein->SetLetztExportZeit(Hilfsroutinen::GetDatumHeute());
    fortschritt.Weiter();
    Synchronisieren::BereinigeGeloescht(db);
    fortschritt.Weiter();
    return true;
}

void SyncImport(gb::Datenbank &db)
{
    const QString pfad = Hooks::OpenFile(QString(), QString(), filter());
    if (!pfad.isEmpty())
        SyncImport(db, pfad);
}

// Checks the file, asks, writes, and then names what was left out. True comes only after the
// commit; a cancelled question, a damaged file and a refused write each give false. Rows or
// pictures left out do not make the result false.
bool SyncImport(gb::Datenbank &db, const QString &pfad, bool nachfrage)
{
    if (pfad.isEmpty() || Schreibschutz::Verweigert())
        return false;
    QFile f(pfad);
    const QString name = QFileInfo(pfad).fileName();
    if (!f.open(QIODevice::ReadOnly)) {
        Hooks::Message(StringUtils::ErsetzeText(ResNichtLesbar(), pfad));
        return false;
    }
    Fortschritt::Anzeige &fortschritt = Fortschritt::Fortschritt();
    // The whole file is read and checked before anything is deleted or written: a copy that
    // stopped early must not replace the collection with the part it holds.
    Befund befund;
    {
        // The block ends the life of sichtbar before a message or question below waits for the
        // user.
        Fortschritt::Sichtbar sichtbar;
        fortschritt.SetzeStart(Resourcen::ResImportiere(), 0);
        fortschritt.SetzeRefreshRate(50);
        befund = Pruefe(f, [&fortschritt] { fortschritt.Bewege(); });
        // Rows without their record can be told from complete lists only, so the search runs just
        // on a whole file. Its failure is then treated like a damaged file, with nothing written.
        if (befund.ganz
            && !lasseVerwaisteAus(db, f, befund, [&fortschritt] { fortschritt.Bewege(); })) {
            befund.ganz = false;
            befund.fehler = QStringLiteral("changed while it was read");
        }
    }
    if (!befund.ganz) {
        Debug::SchreibeDebug(
            QStringLiteral("Sync import: %1 is not whole: %2").arg(pfad, befund.fehler));
        Hooks::Message(StringUtils::ErsetzeText(ResUnvollstaendig(), name), befund.fehler);
        return false;
    }
    // Taken once, before a full import deletes the stored models: the end names them too.
    QHash<QString, QString> namen;
    const auto modellName = [&db, &namen](const QString &id) {
        // An empty name is kept too, so an ID that is not stored is looked up once. An ID first
        // asked for after the writing gets its name from the new state.
        auto i = namen.constFind(id);
        if (i == namen.constEnd())
            i = namen.insert(id, gespeicherterName(db, id));
        return *i;
    };
    // Must come before Benenne, which reads the models of spare parts from historieModell.
    ergaenzeHistorie(db, befund, befund.maengel);
    const QStringList maengel = Benenne(befund, befund.maengel, modellName);
    // As a message ending in a list shows it: the first lines, the whole list in the details.
    QString mitMaengeln;
    QString details;
    if (!maengel.isEmpty()) {
        // With 5 entries more than Auflistung::Zeilen the text ends in the line for the 5 others
        // and details carries the whole list. Up to the limit details stays empty, as the message
        // shows everything.
        mitMaengeln = QStringLiteral("\r\r") + ResMaengelVorher() + QStringLiteral("\r")
            + maengel.mid(0, Auflistung::Zeilen).join(QLatin1Char('\r'));
        if (maengel.size() > Auflistung::Zeilen) {
            mitMaengeln += QLatin1Char('\r')
                + Auflistung::ResUndMehr().replace(
                    QStringLiteral("^1"), QString::number(maengel.size() - Auflistung::Zeilen));
            details = maengel.join(QLatin1Char('\n'));
        }
    }
    // Answer 0 is the import button; every other answer ends the import with nothing written.
    const QStringList knoepfe {ResImportieren(), Resourcen::ResAbbrechen()};
    // Without nachfrage a file of changes goes in unasked, and what is left out of it is named
    // only at the end.
    if (nachfrage) {
        const QString frage = befund.gesamt
            ? ResDateiGesamtFrage() + QStringLiteral("\r\r") + ResGesamtFolgen()
            : ResDateiFrage();
        if (Hooks::Question(StringUtils::ErsetzeText(frage, name) + mitMaengeln, QString(),
                            knoepfe, details)
            != 0)
            return false;
    } else if (befund.gesamt
               && Hooks::Question(StringUtils::ErsetzeText(ResGesamtText())
                                      + QStringLiteral("\r\r") + ResGesamtFolgen() + mitMaengeln,
                                  QString(), knoepfe, details)
                   != 0) {
        return false;
    }
    // Taken after the questions, so that no waiting for the user happens under it, and held until
    // the method returns.
    SyncDienst::Sperre sperre;
    QVector<Mangel> spaeter; // what only the writing found
    {
        Fortschritt::Sichtbar sichtbar;
        fortschritt.SetzeStart(Resourcen::ResImportiere(), 0);
        fortschritt.SetzeRefreshRate(50);
        // One Zustand serves all sections, so every row and deletion is written with the same
        // time.
        Synchronisieren::Zustand z;
        z.eingearbeitet = Hilfsroutinen::GetDatumHeute();
        try {
            // One transaction: a failure anywhere leaves the catalogue as it was.
            gb::Transaktion tx(db);
            // Train memberships and documents are deleted as well, though the loop below does not
            // fill them again; ResGesamtFolgen tells the user so beforehand.
            if (befund.gesamt) {
                DBInterface::DBDelDokuAll(db);
                DBInterface::DBDelErsatzteileAll(db);
                DBInterface::DBDelFunktionenAll(db);
                DBInterface::DBDelGeloeschtAll(db);
                DBInterface::DBDelHistorieAll(db);
                DBInterface::DBDelKategorienAll(db);
                DBInterface::DBDelLebenAll(db);
                DBInterface::DBDelModellAll(db);
                DBInterface::DBDelVorgabewerteAll(db);
                DBInterface::DBDelZugbildungAll(db);
            }
            // Spare parts come before history entries, and sub-records before models. Inside the
            // transaction a row may therefore name a record that is not there yet.
            for (const char *tabelle : {"Vorgabewerte", "Ersatzteile", "Funktionen", "Historie",
                                        "Kategorien", "Lebenslauf", "Modelle"}) {
                const Synchronisieren::Tabelle *t
                    = Synchronisieren::FindeTabelle(QLatin1String(tabelle));
                // The ranges come from the check, so they fit only the file as it was read then; f
                // stays open across both passes.
                leseAbschnitt(f, befund.abschnitte.value(t->name), befund.maengel,
                              [&](const QString &zeilen) {
                                  const Synchronisieren::Empfang e
                                      = Synchronisieren::SetTabelle(db, *t, z, zeilen);
                                  // A refused row gets an empty gruppe, a lost picture its column:
                                  // this is what tells the two apart in the list. The offsets are
                                  // -1, as these entries serve the naming only and are not cut out
                                  // of the file.
                                  for (const QString &id : e.abgelehnt)
                                      spaeter << Mangel {t->name, id, {}, {}, {}, -1, -1};
                                  for (const auto &[id, gruppe] : e.ohneBild)
                                      spaeter << Mangel {t->name, id, gruppe, {}, {}, -1, -1};
                                  fortschritt.Bewege();
                              });
                fortschritt.Weiter();
            }
            // Deletions come after the rows of the tables. A full export has no such section.
            leseAbschnitt(f, befund.abschnitte.value(QStringLiteral("Geloescht")),
                          befund.maengel, [&](const QString &zeilen) {
                              Synchronisieren::SetGeloescht(db, z, zeilen);
                          });
            fortschritt.Weiter();
            // A refused commit becomes the same exception as a refused statement, so that one
            // place reports both.
            if (!tx.Commit())
                throw gb::DBFehler(db.ErrorCode(), db.ErrorMessage());
        } catch (const gb::DBFehler &e) {
            // The transaction object is already destroyed here, so the transaction is over before
            // the message waits for the user.
            Debug::SchreibeDebug(QStringLiteral("Sync import: %1: %2").arg(pfad, e.message()));
            Hooks::Message(StringUtils::ErsetzeText(ResNichtImportiert(), name), e.message());
            Synchronisieren::GesamtAktualisierung();
            return false;
        }
    }
    Synchronisieren::GesamtAktualisierung();
    // Named at the end what was left out, with what the writing found besides.
    QVector<Mangel> alle = befund.maengel;
    for (Mangel &m : spaeter) {
        // The same table, ID and gruppe count as one entry, so what both passes found is named
        // once. Only a new entry needs bezugIn, as the check noted the reference of its own.
        const auto gleich = [&m](const Mangel &x) {
            return x.tabelle == m.tabelle && x.id == m.id && x.gruppe == m.gruppe;
        };
        if (std::none_of(alle.cbegin(), alle.cend(), gleich)) {
            m.bezug = bezugIn(db, m);
            alle << m;
        }
    }
    if (!alle.isEmpty()) {
        // Run again for the spare parts that the writing added to the list.
        ergaenzeHistorie(db, befund, alle);
        Debug::SchreibeDebug(
            QStringLiteral("Sync import: %1 left out %2 rows or pictures").arg(pfad).arg(alle.size()));
        Auflistung::Melde(StringUtils::ErsetzeText(ResNichtUebernommen(), name),
                          Benenne(befund, alle, modellName));
    }
    return true;
}

QString ResGesamtText()
{
    // Translations are looked up by context, English text and the method's name given as the
    // comment; changing one of them here needs the translation changed with it.
    return QCoreApplication::translate(
        "Synchronisieren", "Overwrite actual database with values from import?", "ResGesamtText");
}

QString ResImportieren()
{
    return QCoreApplication::translate("Synchronisieren", "Import", "ResImportieren");
}

QString ResDateiFrage()
{
    return QCoreApplication::translate("Synchronisieren",
                                       "Import the synchronisation file \"^1\"?", "ResDateiFrage");
}

// Stands in place of ResGesamtText when nachfrage is set, so that a single question covers both
// the choice of the file and the overwriting.
QString ResDateiGesamtFrage()
{
    return QCoreApplication::translate(
        "Synchronisieren",
        "Import the synchronisation file \"^1\"? It is a full export: the actual database is "
        "overwritten with its values.",
        "ResDateiGesamtFrage");
}

// Added to either question about a full import. It lists what SyncImport deletes, so a change to
// the deletions there needs this text changed too.
QString ResGesamtFolgen()
{
    return QCoreApplication::translate(
        "Synchronisieren",
        "Every model, picture, history entry, spare part, decoder function, life-log entry, "
        "category and preset value is replaced by the file's. What the file does not carry is "
        "removed: every train membership, every document, and the pictures in their full size "
        "(the file carries each picture reduced to the phone's size, 300 x 250 pixels at most).",
        "ResGesamtFolgen");
}

// The message shows the check's reason beside this text; that reason is plain English and not
// translated.
QString ResUnvollstaendig()
{
    return QCoreApplication::translate(
        "Synchronisieren",
        "The synchronisation file \"^1\" is incomplete or damaged: it ends too early or holds "
        "bytes that do not belong to it, as a copy that stopped or a full disk leaves a file. "
        "Nothing was imported; the database is as it was.\r\rExport the file again from the "
        "phone and import the new copy.",
        "ResUnvollstaendig");
}

// Heads the list shown under the question, before the import; ResNichtUebernommen heads the one
// shown after it.
QString ResMaengelVorher()
{
    return QCoreApplication::translate(
        "Synchronisieren",
        "Some rows of the file cannot be read whole; the import leaves them out:",
        "ResMaengelVorher");
}

QString ResNichtUebernommen()
{
    return QCoreApplication::translate(
        "Synchronisieren",
        "The synchronisation file \"^1\" was imported without what could not be read whole. "
        "To have it too, export the file again from the phone and import the new copy:",
        "ResNichtUebernommen");
}

// Shown after the transaction ended without its commit, which is what makes the promise of an
// unchanged database hold.
QString ResNichtImportiert()
{
    return QCoreApplication::translate(
        "Synchronisieren",
        "The synchronisation file \"^1\" could not be imported: the database refused a "
        "change. Nothing of the file was kept; the database is as it was.",
        "ResNichtImportiert");
}

// One text for both directions: Exportiere shows it when the file cannot be finished, SyncImport
// when it cannot be opened. Both put the whole path in for ^1, not just the name.
QString ResNichtLesbar()
{
    return QCoreApplication::translate(
        "Synchronisieren", "The synchronisation file \"^1\" could not be read or written.",
        "ResNichtLesbar");
}

} // namespace SyncDatei
