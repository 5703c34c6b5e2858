#pragma once

#include "core/prefs/GlobaleDaten.h"
#include "core/prefs/Voreinstellungen.h"
#include "gui/editor/ModellBearbeiten.h"
#include "support/ModellFabrik.h"
#include "support/TestUmgebung.h"
#include "support/WechselUmgebung.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

// A program database of the parameter's kind with its settings, a model factory, and the
// model editor closed again after each case.
class EditorTestBasis : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_SERVER(GetParam());
        TestUmgebung::Zuruecksetzen();
        db = OffeneProgrammDatenbank(GetParam());
        db->AlsGlobale();
        u.MitVoreinstellungen();
        fabrik = std::make_unique<ModellFabrik>(*db->db);
    }
    void TearDown() override
    {
        if (ModellBearbeiten *e = ModellBearbeiten::Offen())
            e->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModellBearbeiten::SetzeListe({});
        GlobaleDaten::VorEin = nullptr;
        u.vor.reset();
        fabrik.reset();
        if (db && db->db)
            db->db->Close();
    }
    // The editor on a model, as the main window opens it, stepping through the given IDs.
    ModellBearbeiten &Oeffne(const QStringList &ids, int zeile)
    {
        m_ids = ids;
        ModellBearbeiten::SetzeListe({[this] { return int(m_ids.size()); },
                                      [this](int z) { return m_ids.value(z); }});
        ModellBearbeiten &e = Fenster::ModellBearbeiten();
        e.hide();
        e.SetzeAendern(ids.at(zeile), zeile);
        e.show();
        QCoreApplication::processEvents();
        return e;
    }

    WechselUmgebung u;
    std::unique_ptr<TestUmgebung::FrischeDatenbank> db;
    std::unique_ptr<ModellFabrik> fabrik;

private:
    QStringList m_ids;
};
