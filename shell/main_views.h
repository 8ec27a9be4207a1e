#pragma once
// The main window's shared views: the Employee Index query, the views linked to its current
// row (Personal Data, Comments, Incidents and, while open, the three time views) and a scratch
// query, with the operations every window that works on them shares: the index query by filter
// and sort, the stamps applied before posting, the automatic deletion cascade, the finds, and
// the two shared operations "save settings" and "re-read all views".
//
// No widgets here: the main window shows these views, and the new employee, new incident,
// recalculation, mass update, clearing and printing code work on them directly.

#include "data/dataset.h"
#include "data/settings_store.h"
#include "interaction/interaction.h"

#include <QObject>
#include <array>
#include <functional>

namespace quorva {

enum class IndexSort { Unsorted, BadgeId, LastName };
enum class IncidentFind { Category, Excuse, Date };

// The index query: every employee or one department's, in stored order (live) or sorted
// (read-only). An empty department means every employee.
QueryDef employeeIndexQuery(const QString& department, IndexSort sort);

// A detail query on an employee table bound by the parameter Badge/ID# to its master.
QueryDef linkedQuery(const QString& table);

// Deletes every row whose Badge/ID# equals badge exactly (letter case counts) from the six
// tables linked to the index, walking each table from its last row to its first. Stops at the
// first engine error; rows already deleted stay deleted. Answers the number of rows deleted.
int deleteEmployeeRows(const Database& db, const QString& badge, Dataset& scratch);

class MainViews : public QObject {
    Q_OBJECT
public:
    MainViews(SettingsStore& store, Interaction& ui, QObject* parent = nullptr);
    ~MainViews() override;

    SettingsStore& store() { return store_; }
    Settings& settings() { return store_.settings(); }
    Interaction& ui() { return ui_; }

    Dataset& index() { return index_; }
    Dataset& personal() { return personal_; }
    Dataset& comments() { return comments_; }
    Dataset& incidents() { return incidents_; }
    Dataset& workSchedule() { return schedule_; }
    Dataset& timeclockConfig() { return tcConfig_; }
    Dataset& clockPunches() { return punches_; }
    Dataset& scratch() { return scratch_; }
    // The three time views: Work Schedule, Timeclock Configuration, Clock Punches.
    std::array<Dataset*, 3> timeViews() { return {&schedule_, &tcConfig_, &punches_}; }
    // Every view that follows the connection, index first (scratch excluded).
    std::array<Dataset*, 7> allViews();

    // The connection: the database name every view (and the scratch query) uses. Setting it
    // closes the views; open them afterwards.
    void setConnections(const Connections& connections);
    void setDatabaseName(const QString& name);
    Database database() const { return db_; }
    // The database of the name the settings store (dataSet, dataSetPath).
    QString storedDatabaseName() const;
    void setDateFormat(const DateFormat& format);

    // The index: filter from the departmentname setting, sort as chosen (Unsorted at start).
    IndexSort sort() const { return sort_; }
    QString departmentFilter() const;  // empty for every employee
    void openIndex();                  // (re)builds and opens the index query
    void setSort(IndexSort sort);
    // Stores departmentname ("all" for an empty name) and reopens the index; the settings
    // are not saved here.
    void setDepartmentFilter(const QString& department);

    // Personal Data, Comments and Incidents.
    void openDetailViews();
    void closeDetailViews();
    // The time views; timeViewsOpen() tells whether they are meant to be open.
    void openTimeViews();
    void closeTimeViews();
    bool timeViewsOpen() const { return timeOpen_; }
    // Every view the settings ask for: index, the three detail views and, when timedataopen
    // is on, the time views. A view that cannot be opened is reported through the
    // interaction with the engine's message naming it; the others still open.
    void openAll();
    void closeAll();

    // The two shared operations.
    bool saveSettings();
    // Refresh Data: posts pending edits, then re-reads the index, the detail views and the
    // open time views.
    void refresh();
    // Save Changes: saves the settings, then re-reads all views.
    void saveAndRefresh();

    // Finds. An index find walks from the first row and stays on the match or on the last
    // row; an incident find walks on from the current row (the starting row counts only when
    // it is the last).
    bool findEmployeeByBadge(const QString& text);
    bool findEmployeeByLastName(const QString& text);
    bool findIncident(IncidentFind kind, const QString& text);

    // What the automatic deletion does around its walk: the window shows the caption and
    // stops and restarts the alarm timer.
    struct DeletionHooks {
        std::function<void(const QString&)> setCaption;
        std::function<void()> stopAlarm;
        std::function<void()> restartAlarm;
    };
    void setDeletionHooks(DeletionHooks hooks) { hooks_ = std::move(hooks); }

    // The current index row's Badge/ID#, empty when there is none.
    QString currentBadge();

signals:
    void timeViewsToggled(bool open);
    void indexQueryChanged();

private:
    void installStamps();
    void beforeIndexDelete(Dataset& index);
    bool findInIndex(const QString& column, const QString& text);
    void openView(Dataset& view);

    SettingsStore& store_;
    Interaction& ui_;
    Database db_;
    Dataset index_, personal_, comments_, incidents_, schedule_, tcConfig_, punches_, scratch_;
    IndexSort sort_ = IndexSort::Unsorted;
    bool timeOpen_ = false;
    DeletionHooks hooks_;
};

}  // namespace quorva
