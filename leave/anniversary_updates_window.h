/*
 * Declares the window, which owns three working parts in this order: a WindowInteraction that
 * sends progress into the title, the AnniversaryUpdates views that evaluate and perform, and a
 * StatusConfigEditor for one status type at a time. The widget pointers are created by the two
 * build methods and are owned by their Qt parents. The accessors hand out those widgets and the
 * toolbar actions for use outside the class.
 */
#pragma once
// The anniversary updates window: on the left the employee list with the evaluation and
// performing of accruals due, on the right the status configuration tables they are granted
// by, edited one status type at a time.

#include "leave/anniversary_updates.h"
#include "leave/leave_widgets.h"
#include "leave/status_configuration.h"

#include <QDialog>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace quorva {

class DataGridWidget;
class NavigatorWidget;

// Closing goes through done(), which posts any pending configuration edit first.
class AnniversaryUpdatesWindow : public QDialog {
    Q_OBJECT
public:
    AnniversaryUpdatesWindow(const Database& db, Interaction& ui, QWidget* parent = nullptr);
    ~AnniversaryUpdatesWindow() override;

    // The views behind the employee list, the Personal Data boxes and the ledger grid.
    AnniversaryUpdates& updates() { return updates_; }
    // What Print does with the configuration shown (its view and status type); the button is
    // disabled until it is given.
    void setPrintHandler(std::function<void(Dataset& view, const QString& type)> handler);
    // The editor whose view the configuration grid and row controls show.
    StatusConfigEditor& editor() { return editor_; }

    // The toolbar: Exit, Evaluate, Perform, Evaluate All, Perform All.
    QAction* exitAction() const { return exitAction_; }
    QAction* evaluateAction() const { return evaluateAction_; }
    QAction* performAction() const { return performAction_; }
    QAction* evaluateAllAction() const { return evaluateAllAction_; }
    QAction* performAllAction() const { return performAllAction_; }

    QLabel* dateLabel() const { return dateLabel_; }
    QLabel* dueMark() const { return dueMark_; }
    QLabel* dueName() const { return dueName_; }
    // i must be 0 to 3; the index is not checked.
    QLabel* resultLine(int i) const { return resultLines_[size_t(i)]; }
    // Takes a column name from the detail grid; returns null for any other column.
    QLineEdit* employeeBox(const QString& column) const;
    QLabel* sickUpdateLabel() const { return sickUpdateLabel_; }

    QComboBox* statusTypeList() const { return typeList_; }
    DataGridWidget* configGrid() const { return configGrid_; }
    QLabel* yearLabel() const { return yearValue_; }
    ChoiceGroup* periodGroup() const { return periodGroup_; }
    ChoiceGroup* vacationAccumulation() const { return vAccGroup_; }
    QLineEdit* vacationLimit() const { return vLimit_; }
    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* printButton() const { return printButton_; }
    QLineEdit* fromYearBox() const { return fromYear_; }
    QLineEdit* toYearBox() const { return toYear_; }
    QPushButton* copyButton() const { return copyButton_; }

    // Shows a status type's configuration ("E1" ... "T2").
    void showStatusType(const QString& type);

public slots:
    void done(int result) override;

private:
    QWidget* buildUpdatesHalf();
    QWidget* buildConfigurationHalf();
    void run(AnniversaryUpdates::Mode mode, bool all);
    void employeeMoved();
    void followDisplay();
    void showEmployee();
    void showLatestIncident();
    void showDisplay();
    void showConfigRow();
    void writeConfig(const QString& column, const QString& text);
    void limitEdited(QLineEdit* box, const QString& column);
    void save();
    bool postPendingConfiguration();
    void copy();

    // Declared before updates_, which is constructed with it, so this order must stay.
    WindowInteraction ui_;
    AnniversaryUpdates updates_;
    StatusConfigEditor editor_;
    std::function<void(Dataset&, const QString&)> print_;
    // True only while showConfigRow is setting the controls.
    bool showingRow_ = false;
    bool following_ = false;

    QToolBar* toolbar_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* evaluateAction_ = nullptr;
    QAction* performAction_ = nullptr;
    QAction* evaluateAllAction_ = nullptr;
    QAction* performAllAction_ = nullptr;
    QLabel* dateLabel_ = nullptr;
    DataGridWidget* employeeGrid_ = nullptr;
    NavigatorWidget* employeeNav_ = nullptr;
    // Pairs each Personal Data column name with its box, in the order of the detail grid.
    std::vector<std::pair<QString, QLineEdit*>> employeeBoxes_;
    QLabel* sickUpdateLabel_ = nullptr;
    QLabel* dueMark_ = nullptr;
    QLabel* dueName_ = nullptr;
    // One label per line of evaluation results; the display can fill up to four.
    std::array<QLabel*, 4> resultLines_{};
    DataGridWidget* ledgerGrid_ = nullptr;

    QComboBox* typeList_ = nullptr;
    DataGridWidget* configGrid_ = nullptr;
    NavigatorWidget* configNav_ = nullptr;
    QLabel* yearValue_ = nullptr;
    ChoiceGroup* periodGroup_ = nullptr;
    ChoiceGroup* vAccGroup_ = nullptr;
    ChoiceGroup* sAccGroup_ = nullptr;
    QLineEdit* vLimit_ = nullptr;
    QLineEdit* sLimit_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QLineEdit* fromYear_ = nullptr;
    QLineEdit* toYear_ = nullptr;
    QPushButton* copyButton_ = nullptr;
};

}  // namespace quorva
