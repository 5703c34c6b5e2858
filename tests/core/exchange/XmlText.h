#pragma once

#include "core/exchange/ImportXML.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

// An exchange file's text read as the import window reads the file: written to a temporary
// file that goes again once it has been read.
inline ImportXML::Datei LiesXmlText(const QByteArray &inhalt)
{
    QTemporaryFile datei;
    if (!datei.open() || datei.write(inhalt) != inhalt.size() || !datei.flush()) {
        ADD_FAILURE() << "no temporary file for the exchange text";
        return {};
    }
    return ImportXML::Lies(datei.fileName());
}
