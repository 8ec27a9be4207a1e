/*
 * Builds the main window's datasets and the operations on them. The constructor makes the six
 * linked views followers of the index and installs their before-post stamps and the index's
 * before-delete hook. openIndex rebuilds the index query from the department setting and the
 * chosen sort, while openView opens only views that are closed. The automatic deletion closes the
 * detail and time views, walks each linked table through the scratch dataset, then reopens them.
 * Finds walk a view with its controls paused and leave it on the match.
 */
#include "shell/main_views.h"

#include "data/schema.h"

namespace quorva {

namespace {

// Resumes a dataset's attached views when a walk ends, however it ends.
class ControlsPause {
public:
    // Pairs disableControls with enableControls, so a find that returns inside its loop or a walk
    // that throws still re-enables them.
    explicit ControlsPause(Dataset& ds) : ds_(ds) { ds_.disableControls(); }
    ~ControlsPause() { ds_.enableControls(); }
    ControlsPause(const ControlsPause&) = delete;
    ControlsPause& operator=(const ControlsPause&) = delete;

private:
    Dataset& ds_;
};

}  // namespace

QueryDef employeeIndexQuery(const QString& department, IndexSort sort)
{
    QueryDef q;
    q.table = tables::EmployeeIndex;
    // No department adds no condition, so every employee is listed.
    if (!department.isEmpty())
        q.where.push_back(Condition::equals(col::Department, department));
    switch (sort) {
    case IndexSort::Unsorted: break;
    case IndexSort::BadgeId: q.orderBy << col::Badge; break;
    case IndexSort::LastName: q.orderBy << col::LastName; break;
    }
    // Only stored order is live; either sort gives a read-only query.
    q.live = sort == IndexSort::Unsorted;
    return q;
}

QueryDef linkedQuery(const QString& table)
{
    QueryDef q;
    q.table = table;
    q.where.push_back(Condition::byParam(col::Badge, col::Badge));
    q.live = true;
    return q;
}

int deleteEmployeeRows(const Database& db, const QString& badge, Dataset& scratch)
{
    int deleted = 0;
    const QStringList& tablesInOrder = employeeTables();
    // t starts at 1, so entry 0 of employeeTables is left out; the others are walked in list
    // order.
    for (int t = 1; t < tablesInOrder.size(); ++t) {
        // The one scratch view is closed and re-queried for each table.
        scratch.close();
        scratch.setDatabase(db);
        // The engine compares texts exactly, so the condition already leaves out keys that
        // differ only in letter case; the walk checks each row again before deleting it.
        scratch.setQuery({tablesInOrder[t], {Condition::equals(col::Badge, badge)}, {}, true});
        scratch.open();
        ControlsPause pause(scratch);
        // One transaction per table; commit is reached only after the whole table is walked, and a
        // throwing deleteRow skips it.
        WalkTransaction tx(scratch.tableFile());
        // From the last row towards the first: deleting a row never moves the rows still
        // to be visited, so adjacent and trailing matches are all reached.
        for (int row = scratch.rowCount() - 1; row >= 0; --row) {
            scratch.moveTo(row);
            if (scratch.field(col::Badge).asString() == badge) {
                scratch.deleteRow();
                ++deleted;
            }
        }
        tx.commit();
    }
    // The scratch view is left closed on a normal return.
    scratch.close();
    return deleted;
}

MainViews::MainViews(SettingsStore& store, Interaction& ui, QObject* parent)
    : QObject(parent), store_(store), ui_(ui)
{
    personal_.setQuery(linkedQuery(tables::PersonalData));
    comments_.setQuery(linkedQuery(tables::Comments));
    incidents_.setQuery(linkedQuery(tables::Incidents));
    schedule_.setQuery(linkedQuery(tables::WorkSchedule));
    tcConfig_.setQuery(linkedQuery(tables::TimeclockConfig));
    punches_.setQuery(linkedQuery(tables::ClockPunches));
    // Each linked view follows the index's current row.
    for (Dataset* d : {&personal_, &comments_, &incidents_, &schedule_, &tcConfig_, &punches_})
        d->setMaster(&index_);
    index_.setQuery(employeeIndexQuery(QString(), IndexSort::Unsorted));
    // Every view and the scratch view take the interaction's short date format.
    setDateFormat(ui.shortDateFormat());
    installStamps();
    index_.onBeforeDelete([this](Dataset& ds) { beforeIndexDelete(ds); });
}

MainViews::~MainViews() = default;

std::array<Dataset*, 7> MainViews::allViews()
{
    return {&index_, &personal_, &comments_, &incidents_, &schedule_, &tcConfig_, &punches_};
}

void MainViews::setConnections(const Connections& connections)
{
    // Keeps the current database name while replacing the connections.
    db_ = Database(connections, db_.name());
}

void MainViews::setDatabaseName(const QString& name)
{
    // Every view is closed and rebound; none is reopened here.
    db_ = db_.withName(name);
    for (Dataset* d : allViews()) {
        d->close();
        d->setDatabase(db_);
    }
    scratch_.close();
    scratch_.setDatabase(db_);
}

QString MainViews::storedDatabaseName() const
{
    const Settings& s = store_.settings();
    switch (s.dataSet()) {
    case DataSetKind::Alias: return AliasConnection;
    case DataSetKind::Specified: return s.dataSetPath();
    // Local, and any value outside the three cases, gives LocalConnection.
    case DataSetKind::Local: break;
    }
    return LocalConnection;
}

void MainViews::setDateFormat(const DateFormat& format)
{
    for (Dataset* d : allViews())
        d->setDateFormat(format);
    scratch_.setDateFormat(format);
}

QString MainViews::departmentFilter() const
{
    const Settings& s = store_.settings();
    return s.allDepartments() ? QString() : s.departmentName();
}

void MainViews::openIndex()
{
    index_.close();
    index_.setQuery(employeeIndexQuery(departmentFilter(), sort_));
    index_.open();
    emit indexQueryChanged();
}

void MainViews::setSort(IndexSort sort)
{
    sort_ = sort;
    openIndex();
}

void MainViews::setDepartmentFilter(const QString& department)
{
    settings().set(Key::DepartmentName, department.isEmpty() ? QStringLiteral("all") : department);
    openIndex();
}

void MainViews::openView(Dataset& view)
{
    if (!view.isActive())
        view.open();
}

void MainViews::openDetailViews()
{
    for (Dataset* d : {&personal_, &comments_, &incidents_})
        openView(*d);
}

void MainViews::closeDetailViews()
{
    for (Dataset* d : {&personal_, &comments_, &incidents_})
        d->close();
}

void MainViews::openTimeViews()
{
    // The flag is set and signalled before the views open, so listeners see the change even when
    // an open throws.
    timeOpen_ = true;
    emit timeViewsToggled(true);
    for (Dataset* d : timeViews())
        openView(*d);
}

void MainViews::closeTimeViews()
{
    for (Dataset* d : timeViews())
        d->close();
    // Views close first, then the flag drops and the signal goes out.
    timeOpen_ = false;
    emit timeViewsToggled(false);
}

void MainViews::openAll()
{
    // Each different failure is told once: an undefined alias fails every view alike.
    QStringList told;
    // Failures are told apart by message text: with an undefined alias the index and three detail
    // views fail alike, so one error box appears, and every other open is still tried.
    auto attempt = [this, &told](const std::function<void()>& open) {
        try {
            open();
        } catch (const EngineError& e) {
            if (!told.contains(e.message())) {
                told << e.message();
                ui_.error(e.message());
            }
        }
    };
    attempt([this] { openIndex(); });
    for (Dataset* d : {&personal_, &comments_, &incidents_})
        attempt([this, d] { openView(*d); });
    // timeOpen_ follows the timedataopen setting even when every time view fails to open.
    if (settings().timeDataOpen()) {
        timeOpen_ = true;
        emit timeViewsToggled(true);
        for (Dataset* d : timeViews())
            attempt([this, d] { openView(*d); });
    }
}

void MainViews::closeAll()
{
    for (Dataset* d : allViews())
        d->close();
    scratch_.close();
}

bool MainViews::saveSettings()
{
    return store_.save(ui_);
}

void MainViews::refresh()
{
    BusyScope busy(ui_);
    // Pending edits are settled in every active view, including time views active while timeOpen_
    // is false; only the re-read is limited by timeOpen_.
    for (Dataset* d : allViews())
        if (d->isActive())
            d->checkBrowseMode();
    for (Dataset* d : {&index_, &personal_, &comments_, &incidents_})
        if (d->isActive())
            d->refresh();
    if (timeOpen_)
        for (Dataset* d : timeViews())
            if (d->isActive())
                d->refresh();
}

void MainViews::saveAndRefresh()
{
    saveSettings();
    refresh();
}

QString MainViews::currentBadge()
{
    if (!index_.isActive() || index_.isEmpty())
        return QString();
    return index_.field(col::Badge).asString();
}

void MainViews::installStamps()
{
    personal_.onBeforePost([this](Dataset& ds) {
        // Only a Personal Data row with an empty Badge is stamped, taking Badge, names and MI from
        // the current index row; a row that has a badge keeps its values.
        if (!ds.field(col::Badge).asString().isEmpty() || !index_.isActive() || index_.isEmpty())
            return;
        for (const QString& name : {col::Badge, col::LastName, col::FirstName, col::MI})
            ds.field(name).setValue(index_.field(name).value());
    });
    for (Dataset* d : {&comments_, &incidents_}) {
        d->onBeforePost([this](Dataset& ds) {
            if (!index_.isActive() || index_.isEmpty())
                return;
            const QVariant key = index_.field(col::Badge).value();
            // The comparison is case-sensitive, so a row holding "a12" under index badge "A12" is
            // rewritten to "A12".
            if (ds.field(col::Badge).asString() != index_.field(col::Badge).asString())
                ds.field(col::Badge).setValue(key);
        });
    }
}

void MainViews::beforeIndexDelete(Dataset& index)
{
    // With manual deletion nothing is deleted here.
    if (!settings().deletionAutomatic())
        return;
    const QString badge = index.field(col::Badge).asString();
    // The alarm setting is read again in finish, so the restart follows the setting as it stands
    // then.
    const bool alarms = settings().alarmsOn();
    if (alarms && hooks_.stopAlarm)
        hooks_.stopAlarm();
    if (hooks_.setCaption)
        hooks_.setCaption(QStringLiteral("Please wait, deleting all records for ") + badge);
    BusyScope busy(ui_);
    auto finish = [&] {
        // The views come back even when the walk stopped on an error, so the window stays
        // usable; the error itself ends the deletion.
        try {
            openDetailViews();
            if (settings().timeDataOpen())
                for (Dataset* d : timeViews())
                    openView(*d);
        } catch (const EngineError& e) {
            ui_.error(e.message());
        }
        if (hooks_.setCaption)
            hooks_.setCaption(QStringLiteral("Quorva"));
        if (settings().alarmsOn() && hooks_.restartAlarm)
            hooks_.restartAlarm();
    };
    // All detail and time views are closed for the walk; finish reopens the time views only when
    // timedataopen is on.
    closeDetailViews();
    for (Dataset* d : timeViews())
        d->close();
    try {
        // On an error, tables already walked stay deleted; finish runs and the error goes on to
        // the caller.
        deleteEmployeeRows(db_, badge, scratch_);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

bool MainViews::findInIndex(const QString& column, const QString& text)
{
    if (!index_.isActive() || index_.isEmpty())
        return false;
    // Pending edits are settled before the cursor moves.
    index_.checkBrowseMode();
    ControlsPause pause(index_);
    index_.first();
    const int count = index_.rowCount();
    for (int row = 0; row < count; ++row) {
        index_.moveTo(row);
        // Whole-text match in any case: "smith" finds "Smith" but not "Smithers".
        if (index_.field(column).asString().compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    // With no match the cursor is left on the last row.
    index_.last();
    return false;
}

bool MainViews::findEmployeeByBadge(const QString& text)
{
    return findInIndex(col::Badge, text);
}

bool MainViews::findEmployeeByLastName(const QString& text)
{
    return findInIndex(col::LastName, text);
}

bool MainViews::findIncident(IncidentFind kind, const QString& text)
{
    Dataset& ds = incidents_;
    if (!ds.isActive() || ds.isEmpty())
        return false;
    ds.checkBrowseMode();
    const DateFormat format = ds.dateFormat();
    auto matches = [&] {
        switch (kind) {
        case IncidentFind::Category:
            return ds.field(col::LeaveCat).asString().compare(text, Qt::CaseInsensitive) == 0;
        case IncidentFind::Excuse:
            // A substring in any case: "sick" finds "Called in SICK".
            return ds.field(col::Excuse).asString().toUpper().contains(text.toUpper());
        case IncidentFind::Date:
            // The text must be written exactly in the view's date format to match.
            return format.format(ds.field(col::Update).asDate()) == text;
        }
        return false;
    };
    ControlsPause pause(ds);
    // Next, then compare, until a match or the end; at the last row "next" stays there, so
    // the last row is compared even when the walk started on it.
    for (;;) {
        // With 5 rows and the cursor on row 4, atEnd is true, so row 4 is compared and the walk
        // ends; starting on row 2, rows 3 and 4 are compared.
        const bool atEnd = ds.currentRow() >= ds.rowCount() - 1;
        if (!atEnd)
            ds.moveTo(ds.currentRow() + 1);
        if (matches())
            return true;
        if (atEnd)
            return false;
    }
}

}  // namespace quorva
