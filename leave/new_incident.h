#pragma once
// The new incident form as a model: the employee's current balances, the chosen type, the
// typed hours, date and comment, the preview of the balances the incident will produce, the
// entry checks, and appending the incident as the ledger's new latest row. The form binds its
// controls to this; the command-line tool fills it in and presses Append.

#include "data/dataset.h"
#include "leave/ledger_rules.h"
#include "interaction/interaction.h"

#include <array>
#include <optional>

namespace quorva {

class NewIncidentEntry {
public:
    enum class State { Open, Appended, Cancelled };
    static constexpr int CommentLength = 20;

    // Shows the form for one employee: `incidents` is the employee's ledger view, which is
    // taken out of any pending change and moved to its latest row; the current balances are
    // read from that row.
    NewIncidentEntry(Dataset& incidents, const QString& badge, Interaction& ui);

    QString title() const;          // "New Attendance Record for Employee 1001"
    QString employeeLabel() const;  // "ID# 1001"
    State state() const { return state_; }

    IncidentType type() const { return type_; }
    QString categoryText() const { return incidentTypeCode(type_); }
    QString hoursText() const { return hours_; }
    bool hoursEditable() const { return type_ != IncidentType::CommentOnly; }
    QString dateText() const { return date_; }
    QString comment() const { return comment_; }
    // Vac Taken, Vac Avail, Sick Taken, Sick Avail, Unexcused Total.
    const std::array<QString, 5>& currentTexts() const { return currentTexts_; }
    const std::array<QString, 5>& adjustedTexts() const { return adjustedTexts_; }

    // Choosing a type (the category click): comment only empties and locks the hours box.
    void selectType(IncidentType type);
    void setHoursText(const QString& text) { hours_ = text; }
    void setDateText(const QString& text) { date_ = text; }
    void setComment(const QString& text) { comment_ = text.left(CommentLength); }

    // Leaving the hours box: a bad number is reported, a good one previews the balances.
    void leaveHours();
    // Leaving the date box: false (after the messages) for a date that fails the check.
    bool leaveDate();
    // Check Entry: runs the checks and previews; true when the entry is fit to append.
    bool checkEntry();
    // Append Incident: true when the row was appended and posted (the form then closes).
    bool appendIncident();
    // Cancel Entry: drops any pending change of the ledger view.
    void cancelEntry();

private:
    bool entryChecks();
    // Previews the balances into the adjusted boxes; false when the current balances cannot
    // be read (reported when `report`) or the hours are no number.
    bool computeAdjusted(bool report);

    Dataset& incidents_;
    QString badge_;
    Interaction& ui_;
    State state_ = State::Open;
    IncidentType type_ = IncidentType::VacationTaken;
    QString hours_, date_, comment_;
    std::array<QString, 5> currentTexts_, adjustedTexts_;
    std::array<std::optional<double>, 5> current_;  // nullopt: stored text that is no number
    Balances adjusted_;
};

}  // namespace quorva
