/*
 * Returns the words from which the export builds file names, links and the footer, looked up at
 * each call in the translation context "Export"; without a translation the English text comes
 * back.
 */
#include "core/exchange/ExportHTML.h"

#include <QCoreApplication>

namespace Export {

QString ResInhaltsSeite()
{
    return QCoreApplication::translate("Export", "Index.html", "ResInhaltsSeite");
}

QString BildSeite()
{
    return QCoreApplication::translate("Export", "Picture", "BildSeite");
}

QString VorschauSeite()
{
    return QCoreApplication::translate("Export", "Preview", "VorschauSeite");
}

// A translation with a slash or backslash makes dateiName return nothing, and the notes get no
// page.
QString NotizSeite()
{
    return QCoreApplication::translate("Export", "Notice", "NotizSeite");
}

// The area pages of a model differ in this word alone, so their translations must differ too.
QString HistorieSeite()
{
    return QCoreApplication::translate("Export", "History", "HistorieSeite");
}

QString ErsatzSeite()
{
    return QCoreApplication::translate("Export", "Spare", "ErsatzSeite");
}

QString FunktionenSeite()
{
    return QCoreApplication::translate("Export", "Functions", "FunktionenSeite");
}

QString LebenSeite()
{
    return QCoreApplication::translate("Export", "Live", "LebenSeite");
}

QString ZugbildungSeite()
{
    return QCoreApplication::translate("Export", "Marshaling", "ZugbildungSeite");
}

QString ResDetail()
{
    return QCoreApplication::translate("Export", "Detail...", "ResDetail");
}

// The writer's constructor puts the date in through ErsetzeText, so translations must keep the
// placeholders.
QString ResUntertitel()
{
    return QCoreApplication::translate("Export", "This list was created on ^1 with ^P.",
                                       "ResUntertitel");
}

} // namespace Export
