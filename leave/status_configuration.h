#pragma once
// The ten status configuration tables: one row per year of service with the hours to grant,
// the update period and the limits. The anniversary updates read them; the configuration
// editor shows one type at a time, saves it and copies one row's settings over a range of
// years.

#include "data/dataset.h"
#include "leave/accrual.h"
#include "interaction/interaction.h"

#include <map>
#include <memory>
#include <vector>

namespace quorva {

// The rows of a configuration table in stored order. A value typed by hand that is no number
// makes its row unusable: the row carries the message in readError.
std::vector<StatusConfigRow> readStatusConfigRows(const Dataset& table, const QString& type);

// The ten tables as the evaluation reads them, each read once until refreshed.
class StatusConfigTables {
public:
    explicit StatusConfigTables(const Database& db);
    ~StatusConfigTables();

    Dataset& view(const QString& type);  // throws EngineError for a text outside the ten types
    const std::vector<StatusConfigRow>& rows(const QString& type);
    // Re-reads all ten (after the configuration was saved).
    void refresh();

private:
    std::map<QString, std::unique_ptr<Dataset>> views_;
    std::map<QString, std::vector<StatusConfigRow>> rows_;
};

// The configuration part of the anniversary updates window.
class StatusConfigEditor {
public:
    explicit StatusConfigEditor(const Database& db);

    Dataset& view() { return view_; }
    QString type() const { return type_; }

    // Shows the rows of a type ("E1" ... "T2"); any other text leaves the view closed and
    // reports the engine's error.
    bool showType(const QString& type, Interaction& ui);
    // Posts a pending change, then re-reads the view and, when given, the evaluation's tables.
    void save(StatusConfigTables* tables);

    enum class CopyOutcome { Nothing, Refused, Declined, Done };
    // Copies the settings of the view's current row over the rows from the From year to the
    // To year (found by their Year, taken in stored order). The window empties both boxes
    // after a copy that ran.
    CopyOutcome copyRange(const QString& fromText, const QString& toText, Interaction& ui);

private:
    Database db_;
    Dataset view_;
    QString type_;
};

}  // namespace quorva
