/*
 * Supplies the editor's titles, captions, help texts and messages, one static text per function. A
 * call looks its text up afresh through QCoreApplication::translate and stores nothing, so a
 * translator installed later takes effect at the next call, and without a matching translation the
 * English text comes back. The lookup uses the context "ModellBearbeiten", the English text and
 * the function's name as disambiguation. Changing one of the three detaches the existing
 * translations from that text.
 */
#include "gui/editor/ModellBearbeitenForm.h"

#include <QCoreApplication>

// The window's own texts; the English defaults stay as they were first written, typing slips
// included, since the translations are keyed by them. Only the titles, first written as the
// train editor's, were mended.

QString ModellBearbeitenForm::ResFenstertitel()
{
    // The context is spelled out because tr() would search under the name of a class, and
    // ModellBearbeitenForm is not the context used here. The arguments stay plain literals so that
    // lupdate can collect them.
    return QCoreApplication::translate("ModellBearbeiten", "Insert Model", "ResFenstertitel");
}

QString ModellBearbeitenForm::ResAendernTitel()
{
    return QCoreApplication::translate("ModellBearbeiten", "Change Model", "ResAendernTitel");
}

QString ModellBearbeitenForm::ResAnsehenTitel()
{
    return QCoreApplication::translate("ModellBearbeiten", "View Model", "ResAnsehenTitel");
}

QString ModellBearbeitenForm::ResBetriebsnrDP()
{
    return QCoreApplication::translate("ModellBearbeiten", "Number:", "ResBetriebsnrDP");
}

QString ModellBearbeitenForm::ResSeriennrDP()
{
    return QCoreApplication::translate("ModellBearbeiten", "Serial Number:", "ResSeriennrDP");
}

QString ModellBearbeitenForm::ResAktWertDP()
{
    return QCoreApplication::translate("ModellBearbeiten", "Current Price:", "ResAktWertDP");
}

QString ModellBearbeitenForm::ResVerkaufspreisDP()
{
    return QCoreApplication::translate("ModellBearbeiten", "Sales Price:", "ResVerkaufspreisDP");
}

QString ModellBearbeitenForm::ResVerkaufsdatumDP()
{
    return QCoreApplication::translate("ModellBearbeiten", "Sales Date:", "ResVerkaufsdatumDP");
}

QString ModellBearbeitenForm::ResDigitalAdresseDP()
{
    return QCoreApplication::translate("ModellBearbeiten", "Address:", "ResDigitalAdresseDP");
}

QString ModellBearbeitenForm::ResDecoderDP()
{
    return QCoreApplication::translate("ModellBearbeiten", "Decoder:", "ResDecoderDP");
}

// Shared by the seven unit buttons of the Original page, from OriginalGewichtEinheit to the three
// HoechstEinheit, so a new wording shows on them together.
QString ModellBearbeitenForm::HlpEinheitDialog()
{
    return QCoreApplication::translate(
        "ModellBearbeiten", "Here you can enter values in other units", "HlpEinheitDialog");
}

QString ModellBearbeitenForm::HlpHistListe()
{
    return QCoreApplication::translate("ModellBearbeiten", "This list shows the history",
                                       "HlpHistListe");
}

// Column captions separated by tabs, four here, matching the 4 visible columns of the Funk row in
// the list table. A translation has to keep the three tabs, or captions and cells no longer line
// up.
QString ModellBearbeitenForm::ResFunkListe()
{
    return QCoreApplication::translate("ModellBearbeiten", "Function\tNumber\tValue\tText",
                                       "ResFunkListe");
}

QString ModellBearbeitenForm::HlpFunkListe()
{
    return QCoreApplication::translate("ModellBearbeiten", "This list shows function",
                                       "HlpFunkListe");
}

QString ModellBearbeitenForm::HlpFunkImportListe()
{
    return QCoreApplication::translate(
        "ModellBearbeiten",
        "This list shows all models with functions to take over into this model.",
        "HlpFunkImportListe");
}

// Seven captions for seven columns, counted from 0: From is column 1 and Till column 2, the two
// that the list code sorts as dates. Reordering the captions means changing those numbers and the
// order of the cells too.
QString ModellBearbeitenForm::ResLebenListe()
{
    return QCoreApplication::translate("ModellBearbeiten",
                                       "Home\tFrom\tTill\tPainting\tUsage\tModifications\tText",
                                       "ResLebenListe");
}

QString ModellBearbeitenForm::HlpLebenListe()
{
    return QCoreApplication::translate("ModellBearbeiten", "This list shows the life cycle",
                                       "HlpLebenListe");
}

// Four captions, as many as the cells counted for the Zug list before its hidden id.
QString ModellBearbeitenForm::ResZugListe()
{
    return QCoreApplication::translate("ModellBearbeiten", "Train\tNo.\tTitle\tText",
                                       "ResZugListe");
}

QString ModellBearbeitenForm::HlpZugListe()
{
    return QCoreApplication::translate("ModellBearbeiten", "This list shows the marshaling",
                                       "HlpZugListe");
}

QString ModellBearbeitenForm::ResDokumente()
{
    return QCoreApplication::translate("ModellBearbeiten", "Documents", "ResDokumente");
}

QString ModellBearbeitenForm::HlpDokuListe()
{
    return QCoreApplication::translate("ModellBearbeiten", "This list shows all documents",
                                       "HlpDokuListe");
}

QString ModellBearbeitenForm::ResDokuURL()
{
    return QCoreApplication::translate("ModellBearbeiten", "Insert URL", "ResDokuURL");
}

QString ModellBearbeitenForm::HlpDokuURL()
{
    return QCoreApplication::translate(
        "ModellBearbeiten", "With this Button you add an URL to the List.", "HlpDokuURL");
}

QString ModellBearbeitenForm::ResDokuDatei()
{
    return QCoreApplication::translate("ModellBearbeiten", "Insert File", "ResDokuDatei");
}

QString ModellBearbeitenForm::HlpDokuDatei()
{
    return QCoreApplication::translate("ModellBearbeiten",
                                       "With this Button you add a link to a file to the List.",
                                       "HlpDokuDatei");
}

QString ModellBearbeitenForm::ResDokuBild()
{
    return QCoreApplication::translate("ModellBearbeiten", "Insert Picture", "ResDokuBild");
}

QString ModellBearbeitenForm::HlpDokuBild()
{
    return QCoreApplication::translate(
        "ModellBearbeiten", "With this Button you add a picture to the List.", "HlpDokuBild");
}

QString ModellBearbeitenForm::ResDokuNotiz()
{
    return QCoreApplication::translate("ModellBearbeiten", "Insert Notice", "ResDokuNotiz");
}

QString ModellBearbeitenForm::HlpDokuNotiz()
{
    return QCoreApplication::translate(
        "ModellBearbeiten", "With this Button you add a notice to the List.", "HlpDokuNotiz");
}

QString ModellBearbeitenForm::ResOeffnen()
{
    return QCoreApplication::translate("ModellBearbeiten", "Open", "ResOeffnen");
}

// The spelling is part of the translation key, so correcting it here alone would bring back the
// English text in translated windows.
QString ModellBearbeitenForm::ResDateiFehltText()
{
    return QCoreApplication::translate(
        "ModellBearbeiten",
        "The attached file was not found. Please coose it with the following dialog.",
        "ResDateiFehltText");
}

QString ModellBearbeitenForm::ResUebertragenText()
{
    return QCoreApplication::translate("ModellBearbeiten",
                                       "Do you like to transfer the changes to similar files?",
                                       "ResUebertragenText");
}

QString ModellBearbeitenForm::ResUebertragen()
{
    return QCoreApplication::translate("ModellBearbeiten", "Transfer changes...", "ResUebertragen");
}

QString ModellBearbeitenForm::ResWebFetchFortschritt()
{
    return QCoreApplication::translate("ModellBearbeiten", "Load picture from web...",
                                       "ResWebFetchFortschritt");
}

// ^1 marks the place for the address. It is not Qt's %1, so QString::arg() would not fill it, and
// translations must carry the same marker. The two \r are line breaks inside the text and belong
// to the key as well.
QString ModellBearbeitenForm::ResFehlerWebFetchDatei()
{
    return QCoreApplication::translate("ModellBearbeiten",
                                       "There was no picture found by the URL \r\r^1.",
                                       "ResFehlerWebFetchDatei");
}

// Here ^1 stands for the error code; a translation may move it within the sentence but must keep
// it.
QString ModellBearbeitenForm::ResFehlerWebFetchCode()
{
    return QCoreApplication::translate(
        "ModellBearbeiten", "While downloading the error ^1 occured.", "ResFehlerWebFetchCode");
}
