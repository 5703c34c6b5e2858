#include "framework/Datenbank.h"
#include "framework/DatenbankIntern.h"

#include <QSqlError>
#include <QSqlRecord>

#include <array>

// RowSet: the rows of a select, read the way of the back end that ran it
// (DatenbankZeilenSqlite.cpp, DatenbankZeilenPg.cpp) or through Qt's driver.

namespace gb {

namespace detail {

// Callers read the same columns by the same name objects row after row: remember where each
// name object was found, so that a lookup needs neither a lower-case copy nor a hash.
struct NamenCache
{
    struct Eintrag
    {
        QString name; // holds the name's data, so it cannot change under the entry
        int index = -1;
    };
    static constexpr int Bits = 7;
    std::array<Eintrag, 1 << Bits> eintraege;

    // Name objects lie a few dozen bytes apart: spread their addresses over the slots.
    static size_t Slot(const QString &name)
    {
        const auto p = static_cast<quint64>(reinterpret_cast<quintptr>(name.constData()));
        return static_cast<size_t>((p * 0x9E3779B97F4A7C15ull) >> (64 - Bits));
    }
};

void SpaltenIndex(const QStringList &namen, QHash<QString, int> &index)
{
    index.clear();
    for (int i = 0; i < namen.size(); ++i) {
        const QString key = namen.at(i).toLower();
        if (!index.contains(key))
            index.insert(key, i);
    }
}

QString AlsText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == static_cast<double>(static_cast<qint64>(d)))
            return QString::number(static_cast<qint64>(d));
    }
    return v.toString();
}

// ---- Qt's driver ----------------------------------------------------------------------------

QtZeilen::QtZeilen(QSqlQuery &&query)
    : m_query(std::move(query))
{
    m_aufZeile = m_query.next();
}

void QtZeilen::Spalten(QStringList &namen, QHash<QString, int> &index)
{
    const QSqlRecord rec = m_query.record();
    for (int i = 0; i < rec.count(); ++i)
        namen << rec.fieldName(i);
    SpaltenIndex(namen, index);
}

QString QtZeilen::Text(int i) const
{
    return AlsText(m_query.value(i));
}

} // namespace detail

RowSet::RowSet() = default;
RowSet::RowSet(RowSet &&) noexcept = default;
RowSet &RowSet::operator=(RowSet &&) noexcept = default;
RowSet::~RowSet() = default;

RowSet::RowSet(std::unique_ptr<detail::Zeilen> zeilen, Datenbank *db, QString sql,
               QVariantList params)
    : m_zeilen(std::move(zeilen))
    , m_db(db)
    , m_sql(std::move(sql))
    , m_params(std::move(params))
{
    m_zeilen->Spalten(m_names, m_columns);
}

bool RowSet::AfterLastRow() const
{
    return !m_zeilen || !m_zeilen->AufZeile();
}

void RowSet::MoveNext()
{
    if (!AfterLastRow())
        m_zeilen->Weiter();
}

int RowSet::RowCount()
{
    if (m_rowCount >= 0)
        return m_rowCount;
    const int anzahl = m_zeilen ? m_zeilen->Anzahl() : -1;
    if (anzahl >= 0) {
        m_rowCount = anzahl;
    } else if (m_db) {
        // SQLite cannot tell the size of a forward-only result: count it in a second query.
        const QVariant n = m_db->SelectWert(
            QStringLiteral("SELECT COUNT(*) FROM (%1) AS gb_count").arg(m_sql), m_params);
        m_rowCount = n.toInt();
    } else {
        m_rowCount = 0;
    }
    return m_rowCount;
}

int RowSet::ColumnCount() const
{
    return m_names.size();
}

QString RowSet::ColumnName(int index) const
{
    return m_names.value(index);
}

int RowSet::ColumnIndex(const QString &name) const
{
    if (!m_cache)
        m_cache = std::make_unique<detail::NamenCache>();
    auto &plaetze = m_cache->eintraege;
    const size_t start = detail::NamenCache::Slot(name);
    detail::NamenCache::Eintrag *frei = nullptr;
    for (size_t k = 0; k < 4; ++k) {
        detail::NamenCache::Eintrag &e = plaetze[(start + k) % plaetze.size()];
        if (e.name.isNull()) {
            frei = &e;
            break;
        }
        if (e.name.size() == name.size()
            && (e.name.constData() == name.constData() || e.name == name))
            return e.index;
    }
    const int index = m_columns.value(name.toLower(), -1);
    if (!frei)
        frei = &plaetze[start]; // a full run: the newest name takes the first slot
    frei->name = name.isNull() ? QStringLiteral("") : name;
    frei->index = index;
    return index;
}

int RowSet::requireColumn(const QString &name) const
{
    const int i = ColumnIndex(name);
    if (i < 0)
        throw DBFehler(-1, QStringLiteral("Unknown column: %1").arg(name));
    if (AfterLastRow())
        throw DBFehler(-1, QStringLiteral("No current row"));
    return i;
}

QVariant RowSet::Value(const QString &name) const
{
    return Value(requireColumn(name));
}

QVariant RowSet::Value(int index) const
{
    if (!m_zeilen || index < 0 || index >= m_names.size())
        return QVariant();
    return m_zeilen->Wert(index);
}

RohWert RowSet::Roh(int index) const
{
    // The row is checked by the back end: this runs for every cell of a long list.
    if (!m_zeilen || index < 0 || index >= m_names.size())
        return RohWert();
    return m_zeilen->Roh(index);
}

QString RowSet::Text(const QString &name) const
{
    const int i = requireColumn(name);
    return m_zeilen->Text(i);
}

qint64 RowSet::Integer(const QString &name) const
{
    const QVariant v = Value(name);
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
        return static_cast<qint64>(v.toString().trimmed().toDouble());
    }
    if (v.typeId() == QMetaType::Double)
        return static_cast<qint64>(v.toDouble());
    return v.toLongLong();
}

double RowSet::Double(const QString &name) const
{
    return Value(name).toDouble();
}

bool RowSet::Boolean(const QString &name) const
{
    const QVariant v = Value(name);
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        return s == QLatin1String("1") || s == QLatin1String("true") || s == QLatin1String("t");
    }
    return v.toBool();
}

QDateTime RowSet::Date(const QString &name) const
{
    return DatumAusWert(Value(name));
}

QByteArray RowSet::Blob(const QString &name) const
{
    return Value(name).toByteArray();
}

bool RowSet::IsNull(const QString &name) const
{
    const int i = requireColumn(name);
    return m_zeilen->Null(i);
}

void RowSet::Close()
{
    m_zeilen.reset();
}

} // namespace gb
