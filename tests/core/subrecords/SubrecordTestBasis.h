#pragma once

#include "core/mainlist/ModelleAktionenTestBasis.h"
#include "core/util/StringUtils.h"

// The record actions' fixture, with a trigger that makes the database refuse a statement, so
// that the writes' failures can be watched on both kinds.
class SubrecordTest : public ModelleAktionenTest
{
protected:
    void SetUp() override
    {
        ModelleAktionenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        GlobaleDaten::VorEin->SetDatumFormat(0);
    }

    // From now on the database refuses every statement of that kind (INSERT, UPDATE, DELETE)
    // on the table; with bedingung only for the rows it holds for (an SQL test on NEW or OLD).
    void Verweigere(const QString &tabelle, const QString &art,
                    const QString &bedingung = QString())
    {
        const QString name = s("nein_") + tabelle.toLower() + s("_") + art.toLower();
        const QString zeile = art.compare(s("DELETE"), Qt::CaseInsensitive) == 0 ? s("OLD")
                                                                                 : s("NEW");
        const QString wenn = bedingung.isEmpty() ? QString() : bedingung.arg(zeile);
        if (pg()) {
            db().SQLExecute(s("create function %1() returns trigger as $$ begin %2 raise "
                              "exception 'refused'; %3 return %4; end $$ language plpgsql")
                                .arg(name,
                                     wenn.isEmpty() ? QString() : s("if ") + wenn + s(" then"),
                                     wenn.isEmpty() ? QString() : s("end if;"), zeile));
            db().SQLExecute(s("create trigger %1 before %2 on %3 for each row execute function "
                              "%1()")
                                .arg(name, art, tabelle));
        } else {
            db().SQLExecute(s("create trigger %1 before %2 on %3 %4 begin select "
                              "raise(abort, 'refused'); end")
                                .arg(name, art, tabelle,
                                     wenn.isEmpty() ? QString() : s("when ") + wenn));
        }
    }
    void Erlaube(const QString &tabelle, const QString &art)
    {
        const QString name = s("nein_") + tabelle.toLower() + s("_") + art.toLower();
        if (pg()) {
            db().SQLExecute(s("drop trigger %1 on %2").arg(name, tabelle));
            db().SQLExecute(s("drop function %1()").arg(name));
        } else {
            db().SQLExecute(s("drop trigger %1").arg(name));
        }
    }
    QString Wert(const QString &tabelle, const QString &id, const QString &spalte)
    {
        return db()
            .SelectWert(s("select %1 from %2 where ID = ?").arg(spalte, tabelle), {id})
            .toString();
    }
    QString Datum(const QString &tabelle, const QString &id, const QString &spalte)
    {
        return gb::DatumText(gb::DatumAusWert(
            db().SelectWert(s("select %1 from %2 where ID = ?").arg(spalte, tabelle), {id})));
    }
};
