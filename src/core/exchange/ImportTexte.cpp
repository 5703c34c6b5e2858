/*
 * Supplies the import's user messages through Qt's translation lookup and works out equal column
 * widths for the preview. The texts are looked up at each call, so they follow the translators
 * installed at that moment. Context, English source text and the third argument together form the
 * key, so changing one of them here detaches existing translations. ^1 to ^3 are placeholders that
 * callers fill, and a translation has to keep them.
 */
#include "core/exchange/Import.h"

#include <QCoreApplication>

#include <algorithm>

namespace Import {

// ---- Texts

QString ResImportiere()
{
    return QCoreApplication::translate("Import", "Importing data...", "ResImportiere");
}

QString ResVorschau()
{
    return QCoreApplication::translate("Import", "Create Preview...", "ResVorschau");
}

QString ResSpalte()
{
    return QCoreApplication::translate("Import", "Column", "ResSpalte");
}

QString ResFehlerKategorie()
{
    return QCoreApplication::translate("Import", "Category \"^1\" doesn't exist",
                                       "ResFehlerKategorie");
}

QString ResFehlerVorgabe()
{
    return QCoreApplication::translate("Import", "Value \"^1\" doesn't exist", "ResFehlerVorgabe");
}

// Here ^1 is the permitted length, not the cell's text; TesteTextLaenge fills it in at once.
QString ResFehlerTextLaenge()
{
    return QCoreApplication::translate("Import", "The text may contain up to ^1 characters",
                                       "ResFehlerTextLaenge");
}

QString ResFehlerZahl()
{
    return QCoreApplication::translate("Import", "The value \"^1\" ist not a number",
                                       "ResFehlerZahl");
}

QString ResFehlerBoolean()
{
    return QCoreApplication::translate("Import", "Thevalue \"^1\" is not a boolean value",
                                       "ResFehlerBoolean");
}

QString ResFehlerFlieskomma()
{
    return QCoreApplication::translate("Import", "The value \"^1\" not a floating number",
                                       "ResFehlerFlieskomma");
}

QString ResFehlerDatum()
{
    return QCoreApplication::translate("Import", "The value \"^1\" is not a date",
                                       "ResFehlerDatum");
}

// The preview's check compares a message with this text to recognise the plain amount error, so it
// has to stay distinct from the other amount messages.
QString ResFehlerBetrag()
{
    return QCoreApplication::translate("Import", "The value \"^1\" is not an amount",
                                       "ResFehlerBetrag");
}

QString ResFehlerBild()
{
    return QCoreApplication::translate("Import", "The associated picture is not available",
                                       "ResFehlerBild");
}

QString ResFehlerDatumFormat()
{
    return QCoreApplication::translate("Import", "The value \"^1\" is not a date in the format ^2",
                                       "ResFehlerDatumFormat");
}

QString ResFehlerBetragFormat()
{
    return QCoreApplication::translate("Import",
                                       "The value \"^1\" is not an amount in the format ^2",
                                       "ResFehlerBetragFormat");
}

QString ResFehlerBetragBereich()
{
    return QCoreApplication::translate("Import",
                                       "The amount \"^1\" lies outside the range from ^2 to ^3",
                                       "ResFehlerBetragBereich");
}

// ^1 is the row counted from 1: index 0 is reported as row 1.
QString ResNichtsImportiert()
{
    return QCoreApplication::translate(
        "Import",
        "Nothing was imported: the database refused row ^1. The database is as it was "
        "before the import.",
        "ResNichtsImportiert");
}

QString ResNichtsImportiertUmgebung()
{
    return QCoreApplication::translate(
        "Import", "Nothing was imported. The database is as it was before the import.\r\r^1",
        "ResNichtsImportiertUmgebung");
}

// Used when no single row can be named, hence no placeholder.
QString ResCommitFehler()
{
    return QCoreApplication::translate(
        "Import",
        "Nothing was imported: the database refused to complete the import. The database "
        "is as it was before the import.",
        "ResCommitFehler");
}

QString ResBilderUebersprungen()
{
    return QCoreApplication::translate(
        "Import", "^1 picture files could not be read as pictures and were left out.",
        "ResBilderUebersprungen");
}

// ---- The preview's columns

QVector<int> SpaltenBreiten(int w, int k)
{
    // Guards the division below; no columns give an empty list.
    if (k <= 0)
        return {};
    // Integer division drops the remainder: w = 418 and k = 3 give 400 / 3 = 133 for each column,
    // 399 together. With w below 18 the difference is negative and the width is held at 0.
    return QVector<int>(k, std::max(0, (w - 18) / k));
}

} // namespace Import
