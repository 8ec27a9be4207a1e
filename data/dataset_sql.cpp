// The SQL texts of a dataset: its conditions, and the inserts and updates a post runs, built
// once for each set of columns written and kept.

#include "data/dataset.h"

namespace quorva {

// Builds the WHERE text as "column = ?" terms joined by AND, and replaces binds with the matching
// values in the same order. Each column is looked up by index, and the table's own column name is
// quoted. With no conditions, both the text and binds come back empty.
QString Dataset::conditionSql(std::vector<QVariant>& binds) const
{
    QStringList parts;
    for (const auto& c : query_.where)
        parts << quoteIdentifier(file_->columns()[size_t(file_->columnIndex(c.column))].name) + QStringLiteral(" = ?");
    binds = conditionValues();
    return parts.join(QStringLiteral(" AND "));
}

std::vector<QVariant> Dataset::conditionValues() const
{
    std::vector<QVariant> values;
    for (const auto& c : query_.where)
        values.push_back(c.param.isEmpty() ? c.value : params_.value(c.param));
    return values;
}

void Dataset::countRows() const
{
    std::vector<QVariant> binds;
    const QString where = conditionSql(binds);
    QString sql = QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdentifier(file_->tableName()));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    Statement st = file_->prepare(sql);
    for (size_t i = 0; i < binds.size(); ++i)
        st.bind(int(i) + 1, binds[i]);
    // count_ is 0 if the query yields no row.
    count_ = st.step() ? int(st.int64(0)) : 0;
}

// Bit c of mask marks column c as written. A quint64 has 64 bits, so wider tables are refused.
// Texts are cached per mask, separately for inserts and updates. For example, with mask 0b101 over
// columns a, b, c, the update binds a's value, then c's, then the rowid last.
const QString& Dataset::changeSql(bool insert, quint64 mask)
{
    if (file_->columns().size() > 64)
        throw EngineError(QStringLiteral("Table %1 has more than 64 columns.").arg(tableName()));
    auto& cache = insert ? insertSql_ : updateSql_;
    if (const auto it = cache.constFind(mask); it != cache.constEnd())
        return *it;
    const auto& cols = file_->columns();
    const QString table = quoteIdentifier(file_->tableName());
    QStringList names;
    for (size_t c = 0; c < cols.size(); ++c)
        if (mask & (quint64(1) << c))
            names << quoteIdentifier(cols[c].name);
    QString sql;
    if (!insert) {
        QStringList sets;
        for (const QString& name : std::as_const(names))
            sets << name + QStringLiteral(" = ?");
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, sets.join(QStringLiteral(", ")));
    } else if (names.isEmpty()) {
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
    } else {
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    // The returned reference points into the cache, which the next insert into the same cache may
    // invalidate.
    return *cache.insert(mask, sql);
}

// Numbered parameters let each value be bound once but used twice. For columns 0 and 2 the result
// is SET a = ?1, c = ?2 WHERE rowid = ?3 AND (a IS NOT ?1 ... OR c IS NOT ?2 ...). A row whose
// values already match is not touched. IS NOT treats NULL as an ordinary value, and COLLATE BINARY
// makes a change in letter case alone count as a difference.
const QString& Dataset::guardedUpdateSql(quint64 mask)
{
    if (const auto it = guardedSql_.constFind(mask); it != guardedSql_.constEnd())
        return *it;
    const auto& cols = file_->columns();
    QStringList sets, differs;
    int n = 0;
    for (size_t c = 0; c < cols.size(); ++c) {
        if (!(mask & (quint64(1) << c)))
            continue;
        const QString name = quoteIdentifier(cols[c].name);
        const QString param = QStringLiteral("?%1").arg(++n);
        sets << name + QStringLiteral(" = ") + param;
        differs << name + QStringLiteral(" IS NOT ") + param + QStringLiteral(" COLLATE BINARY");
    }
    return *guardedSql_.insert(mask, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3 AND (%4)")
                                         .arg(quoteIdentifier(file_->tableName()), sets.join(QStringLiteral(", ")))
                                         .arg(n + 1)
                                         .arg(differs.join(QStringLiteral(" OR "))));
}

bool Dataset::rowExists(qint64 rowid) const
{
    Statement st = file_->prepare(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(quoteIdentifier(file_->tableName())));
    st.bindInt64(1, rowid);
    // The result is true exactly when a row with that rowid is found.
    return st.step();
}

}  // namespace quorva
