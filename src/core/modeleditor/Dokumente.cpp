/*
 * Inserts, edits and relocates rows of the Dokumente table and decides which files may be opened.
 * The Fuege functions all end in einfuegen, which draws the ID and builds the row; edits of a
 * single document go through schreibe, which locks the row before updating it. The Aendere with a
 * basis first compares the new texts with those loaded and those stored now, and writes just the
 * parts its plan releases. Paths are kept in pairs, plain and escaped by ShellForm, and
 * UebertrageOrdner rewrites both together.
 */
#include "core/modeleditor/Dokumente.h"

#include "core/dbbase/Hilfsroutinen.h"
#include "core/mainlist/ModelleAktionenIntern.h"
#include "core/pictures/HilfsroutinenBilder.h"
#include "core/queries/DBInterface.h"
#include "core/subrecords/UnterSatz.h"
#include "core/util/StringUtils.h"
#include "framework/Debug.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Dokumente {

namespace {

const QString Tabelle = QStringLiteral("Dokumente");

// The one place that builds a new row, so that every kind fills the same columns. Without bild
// both picture columns get an invalid QVariant, and the shell path is derived here from pfad so
// that the two agree.
QString einfuegen(gb::Datenbank &db, const QString &modellID, int art, const QString &titel,
                  const QString &text, const QString &rtf, const QString &adresse,
                  const QString &pfad, const std::pair<QVariant, QVariant> &bild = {})
{
    const QString id = Hilfsroutinen::GetUniqueID(db);
    const gb::DatabaseRow zeile {
        {QStringLiteral("ID"), id},
        {QStringLiteral("ModellID"), modellID},
        {QStringLiteral("Art"), qint64(art)},
        {QStringLiteral("BildPNG"), bild.first},
        {QStringLiteral("BildJPEG"), bild.second},
        {QStringLiteral("Titel"), titel},
        {QStringLiteral("DateiPfadAbs"), pfad},
        {QStringLiteral("DateiPfadShell"), pfad.isEmpty() ? QString() : ShellForm(pfad)},
        {QStringLiteral("Textfeld"), text},
        {QStringLiteral("TextStyled"), rtf},
        {QStringLiteral("URL"), adresse},
    };
    db.InsertRecord(Tabelle, zeile);
    return id;
}

// spalten and werte must match in length and order, since each column becomes a "= ?" filled by
// position. The column names go into the statement as they are, so they must be fixed names from
// the code, never input.
bool schreibe(gb::Datenbank &db, const QString &id, const QStringList &spalten,
              const QVariantList &werte)
{
    QStringList setzen;
    for (const QString &s : spalten)
        setzen << s + QStringLiteral(" = ?");
    QVariantList params = werte;
    // The ID comes last because its placeholder stands in the where clause, after those of the
    // columns.
    params << id;
    gb::Transaktion t(db);
    // Read and locked first: a row another client deletes meanwhile is found missing, not
    // taken for written by an update that touched nothing.
    if (!Abgleich::LiesGesperrt(db, Tabelle, {}, id))
        return false;
    db.SQLExecute(QStringLiteral("update Dokumente set ") + setzen.join(QStringLiteral(", "))
                      + QStringLiteral(" where ID = ?"),
                  params);
    UnterSatz::Commit(t, db);
    return true;
}

// The folder of a file with its closing separator.
QString ordner(const QString &datei)
{
    // The closing separator keeps a prefix test on whole folder names: /a/b/ does not match
    // /a/bc/x.txt. The root already ends in one and stays a single slash.
    const QFileInfo info(datei);
    QString o = info.path();
    if (!o.endsWith(QLatin1Char('/')))
        o += QLatin1Char('/');
    return o;
}

} // namespace

QString ShellForm(const QString &pfad)
{
    static const QString besondere = QStringLiteral(" \\'\"()&;|<>*?$!#~{}[]`");
    QString s;
    s.reserve(pfad.size() + 8);
    for (const QChar c : pfad) {
        if (besondere.contains(c))
            s += QLatin1Char('\\');
        s += c;
    }
    return s;
}

QString FuegeURLEin(gb::Datenbank &db, const QString &modellID, const QString &titel,
                    const QString &text, const QString &adresse)
{
    return einfuegen(db, modellID, URL, titel, text, QString(), adresse, QString());
}

// fileName() is empty for a path that ends in a separator, so a folder must come without one to
// get a title.
QString FuegeDateiEin(gb::Datenbank &db, const QString &modellID, const QString &pfad)
{
    return einfuegen(db, modellID, Datei, QFileInfo(pfad).fileName(), pfad, QString(), QString(),
                     pfad);
}

QString FuegeBildEin(gb::Datenbank &db, const QString &modellID, const QString &pfad,
                     const Hilfsroutinen::BildKodiert &kodiert)
{
    // The row comes with its picture in one statement; on a server the objects are made in the
    // same transaction.
    ModelleAktionen::Intern::Klammer k(db);
    // BildSpalten is an argument and so runs before the insert; the bracket has to be open by then
    // to cover what it stores.
    const QString id
        = einfuegen(db, modellID, Bild, QFileInfo(pfad).fileName(), pfad, QString(), QString(),
                    pfad, Hilfsroutinen::BildSpalten(db, kodiert, QStringLiteral("Bild")));
    k.Fertig();
    return id;
}

QString FuegeNotizEin(gb::Datenbank &db, const QString &modellID, const QString &titel,
                      const QString &text, const QString &rtf)
{
    return einfuegen(db, modellID, Notiz, StringUtils::EntferneZeilenumbruch(titel),
                     StringUtils::EntferneZeilenumbruch(text),
                     StringUtils::EntferneZeilenumbruch(rtf), QString(), QString());
}

bool Aendere(gb::Datenbank &db, const QString &id, const QString &titel, const QString &text,
             const QString &rtf)
{
    return schreibe(
        db, id, {QStringLiteral("Titel"), QStringLiteral("Textfeld"), QStringLiteral("TextStyled")},
        {titel, text, rtf});
}

// The keys are the column names under which Aendere looks the loaded values up again; both places
// must use the same ones.
Abgleich::Basis Basis(const Texte &geladen)
{
    return {Tabelle,
            {{QStringLiteral("Titel"), geladen.titel},
             {QStringLiteral("Textfeld"), geladen.text},
             {QStringLiteral("TextStyled"), geladen.rtf}},
            {}};
}

Ergebnis Aendere(gb::Datenbank &db, const QString &id, const Texte &texte, Abgleich::Basis &basis,
                 QVector<Abgleich::Konflikt> *konflikte)
{
    const Abgleich::Stand &b = basis.stand;
    // Text and RTF form one part, so that the plain text and its styled form are written or
    // refused together and never come from two clients. The order of teile matters as well:
    // plan.schreiben is read by the same index.
    const QVector<Abgleich::Teil> teile = {
        {QStringLiteral("Titel"),
         {QStringLiteral("Titel")},
         b.value(QStringLiteral("Titel")).toString() != texte.titel,
         {texte.titel},
         false},
        {QStringLiteral("Text"),
         {QStringLiteral("Textfeld"), QStringLiteral("TextStyled")},
         b.value(QStringLiteral("Textfeld")).toString() != texte.text
             || b.value(QStringLiteral("TextStyled")).toString() != texte.rtf,
         {texte.text, texte.rtf},
         false},
    };
    gb::Transaktion t(db);
    QStringList gelesen;
    for (const Abgleich::Teil &teil : teile)
        gelesen += teil.spalten;
    // The lock is taken before the comparison and held up to the commit, so the values the plan
    // judges are still the stored ones when the update runs.
    const std::optional<Abgleich::Stand> jetzt = Abgleich::LiesGesperrt(db, Tabelle, gelesen, id);
    if (!jetzt)
        return Ergebnis::KeinDokument;
    const Abgleich::Plan plan = Abgleich::Plane(basis, teile, *jetzt);
    // One conflict stops the whole edit: a changed title is not written either when the text
    // collides. Callers that pass no list still learn of it from the result.
    if (!plan.konflikte.isEmpty()) {
        if (konflikte)
            *konflikte = plan.konflikte;
        return Ergebnis::Konflikt;
    }
    QStringList spalten;
    QVariantList werte;
    for (qsizetype i = 0; i < teile.size(); ++i) {
        // Parts left out of the update keep what is stored: if just the title was edited, Titel is
        // the only column set and another client's new text survives.
        if (!plan.schreiben.at(i))
            continue;
        spalten += teile.at(i).spalten;
        werte += teile.at(i).werte;
    }
    if (!spalten.isEmpty())
        schreibe(db, id, spalten, werte);
    // Read back inside the transaction, and only the columns just written, so that basis takes
    // over the values as the database holds them.
    const Abgleich::Stand nachher
        = Abgleich::LiesGesperrt(db, Tabelle, spalten, id).value_or(Abgleich::Stand());
    UnterSatz::Commit(t, db);
    // basis moves on only after the commit; if that throws, it still describes the state before
    // the edit.
    Abgleich::Gespeichert(basis, nachher);
    return Ergebnis::Geschrieben;
}

// shellPfad is stored as given and not derived from pfad here, so the caller must pass two forms
// of the same file.
bool SetzePfade(gb::Datenbank &db, const QString &id, const QString &titel, const QString &text,
                const QString &pfad, const QString &shellPfad)
{
    return schreibe(db, id,
                    {QStringLiteral("Titel"), QStringLiteral("Textfeld"),
                     QStringLiteral("TextStyled"), QStringLiteral("DateiPfadAbs"),
                     QStringLiteral("DateiPfadShell")},
                    {titel, text, QString(), pfad, shellPfad});
}

int UebertrageOrdner(gb::Datenbank &db, const QString &alteDatei, const QString &neueDatei)
{
    Debug::SchreibeDebug(QStringLiteral("AenderungenUebertragen"));
    const QString alt = ordner(alteDatei);
    const QString neu = ordner(neueDatei);
    if (alt == neu)
        return 0;
    const QString altShell = ShellForm(alt);
    // A new folder inside the old one: what already lies there was carried over before.
    const bool neuInnen = neu.startsWith(alt);
    struct Wechsel
    {
        QString id, pfad;
    };
    QList<Wechsel> wechsel;
    {
        gb::RowSet rs = DBInterface::DBSelDoku(db);
        for (; !rs.AfterLastRow(); rs.MoveNext()) {
            const QString pfad = rs.Text(QStringLiteral("DateiPfadAbs"));
            const QString shell = rs.Text(QStringLiteral("DateiPfadShell"));
            // Both forms must lie in the old folder. Rows without a path, such as links and notes,
            // drop out here, because alt holds at least a slash.
            if (!pfad.startsWith(alt) || !shell.startsWith(altShell))
                continue;
            if (neuInnen && pfad.startsWith(neu))
                continue;
            wechsel.append({rs.Text(QStringLiteral("ID")), neu + pfad.mid(alt.size())});
        }
        rs.Close();
    }
    // Opened once the list is complete and the row set closed, so the updates do not disturb the
    // reading; an error in one of them takes back the others.
    ModelleAktionen::Intern::Klammer k(db);
    for (const Wechsel &w : wechsel)
        k.db().SQLExecute(
            QStringLiteral(
                "update Dokumente set DateiPfadAbs = ?, DateiPfadShell = ? where ID = ?"),
            {w.pfad, ShellForm(w.pfad), w.id});
    k.Fertig();
    return int(wechsel.size());
}

QString DateiPfad(const QString &shellPfad)
{
    return StringUtils::ShellPathKorrektur(shellPfad);
}

// Judges the file as it is at the moment of the call, so it belongs directly before the opening.
bool IstOeffenbar(const QString &pfad)
{
    if (pfad.isEmpty())
        return false;
    const QFileInfo info(pfad);
    if (!info.exists() || !info.isFile() || info.isExecutable())
        return false;
    // These two endings are refused even without the executable bit, which the test above relies
    // on. Lower case makes X.AppImage match too.
    const QString endung = info.suffix().toLower();
    return endung != QLatin1String("desktop") && endung != QLatin1String("appimage");
}

QString ResNichtOeffenbar()
{
    // Context, source text and the last argument together form the key of the translation, so
    // changing one of them loses it. The ^1 is still in the returned text, and the caller puts the
    // document's name there.
    return QCoreApplication::translate(
        "ModellBearbeiten",
        "The document \"^1\" is not an ordinary file and is not opened, so that nothing is "
        "started by it.",
        "ResNichtOeffenbar");
}

} // namespace Dokumente
