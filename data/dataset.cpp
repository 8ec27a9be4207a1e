// A dataset's life: opening and closing, moving the current row, editing, inserting, posting
// and deleting, and the signals the views hook into. Its fields are in dataset_fields.cpp,
// its keys and row reads in dataset_rows.cpp, its SQL texts in dataset_sql.cpp.

#include "data/dataset.h"
#include "data/row_cache.h"

#include <sqlite3.h>

#include <algorithm>

namespace quorva {

namespace {

// Keeps the open result as row keys by position (keys_, count_) plus a row cache, and moves a
// state machine: open goes from Inactive to Browse, edit, insert and append go to Edit or Insert,
// and post, cancel and endEdit come back to Browse. Every move and change first calls
// checkBrowseMode, so an open edit is posted when modified and dropped otherwise. An inserted row
// sits at newRow_ with key 0 until post stores the new rowid. Each signal goes out only while
// watched(); while controls are disabled it only sets pendingReset_, which enableControls replays
// once.
const QString ReadOnlyMessage = QStringLiteral("Cannot modify a read-only dataset.");

}  // namespace

// The links setMaster makes are counted here on the master, so a master with a detail counts as
// watched even with no view attached.
void Dataset::connectNotify(const QMetaMethod&)
{
    ++listeners_;
}

void Dataset::disconnectNotify(const QMetaMethod& signal)
{
    // An invalid method stands for several connections at once: keep counting them as there.
    if (signal.isValid() && listeners_ > 0)
        --listeners_;
}

// The cache exists from construction, so setCacheLimit may be called before open.
Dataset::Dataset(QObject* parent)
    : QObject(parent), cache_(std::make_unique<RowCache>())
{
}

void Dataset::setCacheLimit(size_t rows)
{
    cache_->setLimit(rows);
}

Dataset::~Dataset() = default;

// Closing first means no file, keys or cached rows of the old database outlive the change; close
// does nothing when already closed.
void Dataset::setDatabase(const Database& db)
{
    close();
    db_ = db;
}

void Dataset::setQuery(const QueryDef& query)
{
    close();
    query_ = query;
}

// Does not re-run the query; with a master, openWith and masterMoved overwrite each parameter a
// condition names.
void Dataset::setParam(const QString& name, const QVariant& value)
{
    params_.insert(name, value);
}

QVariant Dataset::param(const QString& name) const
{
    return params_.value(name);
}

void Dataset::setMaster(Dataset* master)
{
    // Only the three links made below are dropped; master_ is a QPointer, so a deleted master
    // reads as null here.
    if (master_) {
        disconnect(masterCurrent_);
        disconnect(masterReset_);
        disconnect(masterChanged_);
    }
    master_ = master;
    if (!master)
        return;
    masterCurrent_ = connect(master, &Dataset::currentChanged, this, [this] { masterMoved(); });
    masterReset_ = connect(master, &Dataset::rowsReset, this, [this] { masterMoved(); });
    // A posted change to any other master row leaves the parameters as they were, so only the
    // current row's change is passed on.
    masterChanged_ = connect(master, &Dataset::rowChanged, this, [this](int row) {
        if (master_ && row == master_->currentRow())
            masterMoved();
    });
}

QString Dataset::tableName() const
{
    return file_ ? file_->tableName() : canonicalTableName(query_.table);
}

const std::vector<ColumnDef>& Dataset::columns() const
{
    // A static empty vector lets a reference be returned while no table file is open.
    static const std::vector<ColumnDef> none;
    return file_ ? file_->columns() : none;
}

void Dataset::requireActive(const char* operation) const
{
    if (state_ == DatasetState::Inactive)
        throw EngineError(QStringLiteral("Cannot %1: the dataset on %2 is closed.")
                              .arg(QString::fromLatin1(operation), canonicalTableName(query_.table)));
}

void Dataset::requireLive() const
{
    // Checked in this order so a closed dataset reports being closed rather than read-only.
    requireActive("change a row");
    if (!isLive())
        throw EngineError(ReadOnlyMessage);
}

void Dataset::open()
{
    openWith(nullptr);
}

void Dataset::openWithRowsOf(Dataset& other)
{
    openWith(&other);
}

void Dataset::openWith(Dataset* rowsOf)
{
    // Opening an open dataset neither re-runs nor validates it.
    if (isActive())
        return;
    file_ = db_.table(query_.table);
    // The SQL texts are cached by column mask for one table file, so they are dropped for the file
    // just opened.
    cache_->recent.clear();
    cache_->recent.resize(file_->columns().size());
    literalFields_.clear();
    insertSql_.clear();
    updateSql_.clear();
    guardedSql_.clear();
    blockAheadSql_.clear();
    // Every condition and order column is checked against the file before the query runs, and the
    // first unknown name throws.
    for (const auto& c : query_.where)
        if (file_->columnIndex(c.column) < 0)
            throw EngineError(QStringLiteral("Column \"%1\" not found in table %2.").arg(c.column, tableName()));
    for (const auto& c : query_.orderBy)
        if (file_->columnIndex(c) < 0)
            throw EngineError(QStringLiteral("Column \"%1\" not found in table %2.").arg(c, tableName()));
    if (master_)
        for (const auto& c : query_.where)
            if (!c.param.isEmpty())
                params_.insert(c.param, master_->isActive() && !master_->isEmpty() && master_->fieldIndex(c.param) >= 0
                                            ? master_->field(c.param).value()
                                            : QVariant());
    // On a failed run the dataset goes back to closed with no file, and the error is passed on.
    state_ = DatasetState::Browse;
    try {
        run(rowsOf);
    } catch (...) {
        state_ = DatasetState::Inactive;
        file_.reset();
        throw;
    }
    if (rowsOf)
        takeRowsOf(*rowsOf);
    if (watched())
        emit stateChanged();
    notifyReset();
}

void Dataset::close()
{
    if (!isActive())
        return;
    state_ = DatasetState::Inactive;
    keys_.clear();
    count_ = 0;
    cache_->clear();
    buffer_ = StoredRow();
    newRow_ = -1;
    current_ = -1;
    bof_ = eof_ = true;
    modified_ = false;
    file_.reset();
    if (watched())
        emit stateChanged();
    notifyReset();
}

void Dataset::setCurrent(int row, bool notify)
{
    // Clamps into the result: with 5 rows, 7 becomes 4 and -3 becomes 0; an empty result has no
    // current row (-1).
    current_ = count_ == 0 ? -1 : std::clamp(row, 0, count_ - 1);
    if (notify)
        notifyCurrent();
}

void Dataset::setState(DatasetState s)
{
    if (state_ == s)
        return;
    state_ = s;
    // While controls are disabled the state change is folded into the catch-up that enableControls
    // sends.
    if (controlsDisabled())
        pendingReset_ = true;
    else if (watched())
        emit stateChanged();
}

void Dataset::first()
{
    requireActive("move");
    checkBrowseMode();
    setCurrent(0);
    bof_ = true;
    eof_ = count_ == 0;
}

void Dataset::last()
{
    requireActive("move");
    checkBrowseMode();
    // All keys of an unsorted result are paged in up to the last row before moving there.
    ensureKeys(count_ - 1);
    setCurrent(count_ - 1);
    eof_ = true;
    bof_ = count_ == 0;
}

void Dataset::next()
{
    requireActive("move");
    checkBrowseMode();
    if (current_ + 1 < count_) {
        setCurrent(current_ + 1);
        bof_ = eof_ = false;
    } else {
        // At the last row the position stays and only eof is set; prior mirrors this with bof.
        eof_ = true;
    }
}

void Dataset::prior()
{
    requireActive("move");
    checkBrowseMode();
    if (current_ > 0) {
        setCurrent(current_ - 1);
        bof_ = eof_ = false;
    } else {
        bof_ = true;
    }
}

void Dataset::moveTo(int row)
{
    requireActive("move");
    // Returning before checkBrowseMode keeps an edit of the current row open when moving to that
    // same row.
    if (row == current_)
        return;
    checkBrowseMode();
    setCurrent(row);
    bof_ = count_ == 0;
    eof_ = count_ == 0;
}

void Dataset::edit()
{
    requireLive();
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert)
        return;
    if (count_ == 0) {
        // Editing an empty result starts a new row, as a grid does when typed into.
        append();
        return;
    }
    // The row moves from the cache into the edit buffer; a post puts it back, a cancel leaves
    // it to be read again.
    const qint64 key = rowidAt(current_);
    const StoredRow* read = rowAt(current_);
    if (auto it = cache_->rows.find(key); it != cache_->rows.end() && it->second.isLoaded()) {
        buffer_ = std::move(it->second);
        it->second = StoredRow();
    } else {
        buffer_ = read ? read->clone() : StoredRow::blank(file_->columns().size());
    }
    // Nothing counts as set yet, so a post writes only the columns set after this point.
    touched_.assign(buffer_.size(), false);
    changedFromRead_ = false;
    modified_ = false;
    setState(DatasetState::Edit);
}

void Dataset::beginNew(int at)
{
    // Key 0 marks the unposted row; post replaces it with the stored rowid.
    keys_.insert(keys_.begin() + at, 0);
    ++count_;
    newRow_ = at;
    current_ = at;
    buffer_ = StoredRow::blank(file_->columns().size());
    touched_.assign(buffer_.size(), false);
    // Assigned directly, since notifyRowAddedOrRemoved below sends stateChanged itself.
    state_ = DatasetState::Insert;
    bof_ = eof_ = false;
    notifyRowAddedOrRemoved(true, at);
    for (auto& handler : newRecord_)
        handler(*this);
    // Reset after the new-record handlers, so defaults they set do not by themselves make
    // checkBrowseMode post the row.
    modified_ = false;
}

void Dataset::insert()
{
    requireLive();
    checkBrowseMode();
    // An empty result has current -1, so the new row goes to position 0.
    const int at = std::max(current_, 0);
    ensureKeys(at);
    beginNew(std::min(at, int(keys_.size())));
}

void Dataset::append()
{
    requireLive();
    checkBrowseMode();
    // Keys are paged to the end so that position count_ follows every key of the result.
    ensureKeys(count_ - 1);
    beginNew(count_);
}

void Dataset::post()
{
    requireActive("post");
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        return;
    for (auto& handler : beforePost_)
        handler(*this);

    const auto& cols = file_->columns();
    const size_t ncols = cols.size();
    const auto value = [&](size_t c) -> const QVariant& { return buffer_.value(c, cols[c].type, recentTexts(c)); };
    if (state_ == DatasetState::Insert) {
        // One bit per non-blank column, in column order: with columns 0 and 2 set the mask is 5,
        // and their values bind to parameters 1 and 2.
        quint64 mask = 0;
        for (size_t c = 0; c < ncols; ++c)
            if (value(c).isValid())  // blanks are held as invalid variants
                mask |= quint64(1) << c;
        Statement st = file_->prepare(changeSql(true, mask));
        int i = 1;
        for (size_t c = 0; c < ncols; ++c)
            if (mask & (quint64(1) << c))
                st.bind(i++, value(c));
        st.run();
        const qint64 key = file_->lastInsertRowid();
        keys_[size_t(newRow_)] = key;
        newRow_ = -1;
    } else {
        // Edit rows are stored rows, so their key is never the unposted 0.
        const qint64 key = keys_[size_t(current_)];
        quint64 mask = 0;
        for (size_t c = 0; c < ncols; ++c)
            if (touched_[c])
                mask |= quint64(1) << c;
        if (mask != 0) {
            // A value set that differs from what was read is written as it is. Values set to
            // what was read are written only where the stored row differs (another view may
            // have changed it), so posting unchanged values writes nothing.
            const QString& sql = changedFromRead_ ? changeSql(false, mask) : guardedUpdateSql(mask);
            if (deferPosts_ && file_->inTransaction()) {
                // A walk's posts pile up to a bounded few, run together by the next statement.
                constexpr size_t MaxDeferred = 1024;
                // At 1,024 pending updates the deferred ones are run before one more is added.
                if (file_->deferredUpdates() >= MaxDeferred)
                    file_->runDeferred();
                postValues_.clear();
                for (size_t c = 0; c < ncols; ++c)
                    if (mask & (quint64(1) << c))
                        postValues_.push_back(value(c));
                file_->deferUpdate(sql, key, postValues_.data(), int(postValues_.size()));
            } else {
                Statement st = file_->prepare(sql);
                int i = 1;
                for (size_t c = 0; c < ncols; ++c)
                    if (mask & (quint64(1) << c))
                        st.bind(i++, value(c));
                // The key binds after the written values, as the last parameter.
                st.bindInt64(i, key);
                st.run();
                // Nothing written: the row holds these values already, or is gone.
                if (file_->changes() == 0 && !rowExists(key))
                    throw EngineError(rowDeletedMessage(tableName()));
            }
        }
        // The cached row takes the posted values.
        cache_->keep(key, std::move(buffer_));
    }
    endEdit();
}

void Dataset::cancel()
{
    // Removes the placeholder: with 3 rows and the new one at 2, 2 rows remain and row 1 becomes
    // current.
    if (state_ == DatasetState::Insert) {
        const int at = newRow_;
        keys_.erase(keys_.begin() + at);
        --count_;
        newRow_ = -1;
        buffer_ = StoredRow();
        modified_ = false;
        current_ = count_ == 0 ? -1 : std::min(at, count_ - 1);
        eof_ = bof_ = count_ == 0;
        state_ = DatasetState::Browse;
        notifyRowAddedOrRemoved(false, at);
    } else if (state_ == DatasetState::Edit) {
        endEdit();
    }
}

void Dataset::endEdit()
{
    buffer_ = StoredRow();
    modified_ = false;
    // The row is shown as stored again, so views are told it changed.
    setState(DatasetState::Browse);
    if (controlsDisabled())
        pendingReset_ = true;
    else if (watched())
        emit rowChanged(current_);
}

void Dataset::checkBrowseMode()
{
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) {
        if (modified_)
            post();
        else
            cancel();
    }
}

void Dataset::deleteRow()
{
    requireLive();
    // An unposted row is only dropped; nothing is deleted from the table.
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    // Ending the edit first makes the delete use the stored row rather than the buffer.
    if (state_ == DatasetState::Edit)
        cancel();
    if (count_ == 0)
        throw EngineError(QStringLiteral("Cannot delete: table %1 shows no rows.").arg(tableName()));
    // A handler that throws stops the delete before any statement runs.
    for (auto& handler : beforeDelete_)
        handler(*this);
    const int at = current_;
    const qint64 key = rowidAt(at);
    Statement st = file_->prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(file_->tableName())));
    st.bindInt64(1, key);
    st.run();
    cache_->erase(key);
    keys_.erase(keys_.begin() + at);
    --count_;
    current_ = count_ == 0 ? -1 : std::min(at, count_ - 1);
    // Deleting the last row of three leaves 2 rows, row 1 current and eof set.
    eof_ = count_ == 0 || at >= count_;
    bof_ = count_ == 0;
    if (controlsDisabled()) {
        pendingReset_ = true;
    } else {
        if (watched())
            emit rowRemoved(at);
        if (watched())
            emit currentChanged(current_);
    }
}

void Dataset::refresh()
{
    requireActive("refresh");
    checkBrowseMode();
    const qint64 key = rowidAt(current_);
    const int oldRow = current_;
    run();
    // Stay on the row that was current when it is still there.
    int found = -1;
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) {
            found = int(i);
            break;
        }
    // The key may lie beyond the keys paged in so far, so keys are read up to the old position and
    // searched again; key 0 is an unposted row and is never searched for.
    if (found < 0 && !keysComplete_ && key > 0 && oldRow >= 0) {
        ensureKeys(oldRow);
        for (size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == key) {
                found = int(i);
                break;
            }
    }
    // When the row is gone, the old position is kept, clamped to the new count.
    setCurrent(found >= 0 ? found : oldRow, false);
    bof_ = current_ <= 0;
    eof_ = count_ == 0;
    notifyReset();
}

void Dataset::masterMoved()
{
    if (!isActive() || !master_)
        return;
    bool changed = false;
    for (const auto& c : query_.where) {
        if (c.param.isEmpty())
            continue;
        QVariant v;
        if (master_->isActive() && !master_->isEmpty() && master_->fieldIndex(c.param) >= 0)
            v = master_->field(c.param).value();
        // Nullness is compared as well, so a change between a null and a value counts even when
        // the two compare equal.
        if (params_.value(c.param) != v || params_.value(c.param).isNull() != v.isNull()) {
            params_.insert(c.param, v);
            changed = true;
        }
    }
    if (!changed)
        return;
    // A pending edit is settled before the re-run replaces the rows it belongs to.
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) {
        if (modified_)
            post();
        else
            cancel();
    }
    run();
    notifyReset();
}

void Dataset::notifyReset()
{
    // While controls are disabled a reset is only noted; enableControls sends it once.
    if (controlsDisabled()) {
        pendingReset_ = true;
        return;
    }
    if (watched())
        emit rowsReset();
    if (watched())
        emit currentChanged(current_);
}

void Dataset::notifyRowAddedOrRemoved(bool added, int at)
{
    if (controlsDisabled()) {
        pendingReset_ = true;
        return;
    }
    // A handler may disconnect: each signal asks again whether anything listens.
    if (watched()) {
        if (added)
            emit rowInserted(at);
        else
            emit rowRemoved(at);
    }
    if (watched())
        emit stateChanged();
    if (watched())
        emit currentChanged(current_);
}

void Dataset::notifyCurrent()
{
    if (controlsDisabled())
        pendingReset_ = true;
    else if (watched())
        emit currentChanged(current_);
}

void Dataset::disableControls()
{
    ++disabled_;
}

void Dataset::enableControls()
{
    // Calls nest: after two disables one enable leaves the views suspended, and only the outermost
    // enable sends the catch-up, and only when something was held back.
    if (disabled_ > 0 && --disabled_ == 0 && pendingReset_) {
        pendingReset_ = false;
        if (watched())
            emit stateChanged();
        if (watched())
            emit rowsReset();
        if (watched())
            emit currentChanged(current_);
    }
}

}  // namespace quorva
