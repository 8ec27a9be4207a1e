/*
 * Declares PunchesPage, whose constructor builds both views, opens the punch and comment datasets,
 * and connects their signals to the private handlers. The page owns both datasets as values, while
 * its widgets are child widgets created in the constructor and stored as pointers. The public
 * accessors hand out those widgets and the punch dataset, so other code can drive or inspect the
 * page. Every command handler is private and reached only through a button, the code list or a
 * dataset signal connected in the constructor.
 */
#pragma once
// The "Punches" page: the employee's raw punches in grid or field view, entered by hand,
// evaluated, and turned into notifications, ledger rows and comments.

#include "data/dataset.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace quorva {

class DataGridWidget;
class FieldLineEdit;
class NavigatorWidget;
class TimeWindowState;

class PunchesPage : public QWidget {
    Q_OBJECT
public:
    // state must outlive the page, since the page keeps a reference to it and uses it for the
    // database, the employee list, the interaction and the current badge.
    explicit PunchesPage(TimeWindowState& state, QWidget* parent = nullptr);
    ~PunchesPage() override;

    // The employee's punch rows, following the employee list; live.
    Dataset& punches() { return punches_; }

    // The widget accessors return the child widgets created in the constructor.
    NavigatorWidget* navigator() const { return navigator_; }
    DataGridWidget* grid() const { return grid_; }
    QToolButton* gridViewButton() const { return gridView_; }
    QToolButton* fieldViewButton() const { return fieldView_; }
    // True when the stacked widget shows the field view.
    bool inFieldView() const;

    // Field view.
    FieldLineEdit* badgeBox() const { return badge_; }
    FieldLineEdit* dateBox() const { return date_; }
    FieldLineEdit* occurrenceBox() const { return occurrence_; }
    FieldLineEdit* timeBox() const { return time_; }
    QLineEdit* amountBox() const { return amount_; }
    FieldLineEdit* categoryBox() const { return category_; }
    QComboBox* occurrenceList() const { return occurrenceList_; }
    QPushButton* newRecordButton() const { return newRecord_; }
    QPushButton* saveRecordButton() const { return saveRecord_; }
    QPushButton* cancelEntryButton() const { return cancelEntry_; }
    QPushButton* insertBadgeButton() const { return insertBadge_; }
    QPushButton* insertDateButton() const { return insertDate_; }
    QPushButton* insertTimeButton() const { return insertTime_; }

    // The incident and report buttons.
    QPushButton* calculateButton() const { return calculate_; }
    QPushButton* notifyButton() const { return notify_; }
    QPushButton* importButton() const { return import_; }
    QPushButton* commentButton() const { return comment_; }
    QPushButton* saveTextButton() const { return saveText_; }
    QPushButton* printButton() const { return print_; }

    // Each switches the stacked widget and checks the matching view button.
    void showGridView();
    void showFieldView();

private:
    QWidget* createFieldView();
    QWidget* createActions();
    void openPunches();
    void followState();
    void showAmount();

    void newRecord();
    void saveRecord();
    void cancelEntry();
    void insertBadge();
    void insertToday();
    void insertTime();
    void chooseOccurrence(int index);

    void calculate();
    void markNotified();
    void importIncident();
    void addComment();
    void savePunches();
    void printPunches();

    // Runs a command on the punches, showing an engine error as its message.
    template <typename Fn>
    void run(Fn fn);
    // Posts a pending entry before a command reads the rows; false when it cannot be posted.
    bool settle();

    // A reference, not owned: the window state outlives the page and supplies its database,
    // employee list and interaction.
    TimeWindowState& state_;
    // The navigator, the grid and the field boxes all hold pointers to this dataset.
    Dataset punches_;
    // The comment rows for the same badge; only addComment and window close use them.
    Dataset comments_;

    NavigatorWidget* navigator_ = nullptr;
    QStackedWidget* views_ = nullptr;
    DataGridWidget* grid_ = nullptr;
    QToolButton* gridView_ = nullptr;
    QToolButton* fieldView_ = nullptr;

    FieldLineEdit* badge_ = nullptr;
    FieldLineEdit* date_ = nullptr;
    FieldLineEdit* occurrence_ = nullptr;
    FieldLineEdit* time_ = nullptr;
    // A plain line edit that showAmount fills, not a bound field box.
    QLineEdit* amount_ = nullptr;
    FieldLineEdit* category_ = nullptr;
    FieldLineEdit* notified_ = nullptr;
    FieldLineEdit* imported_ = nullptr;
    FieldLineEdit* commentStored_ = nullptr;
    // Each item's data is a punch code text; chooseOccurrence writes it into the Occurrence field.
    QComboBox* occurrenceList_ = nullptr;
    QPushButton* newRecord_ = nullptr;
    QPushButton* saveRecord_ = nullptr;
    QPushButton* cancelEntry_ = nullptr;
    QPushButton* insertBadge_ = nullptr;
    QPushButton* insertDate_ = nullptr;
    QPushButton* insertTime_ = nullptr;

    QPushButton* calculate_ = nullptr;
    QPushButton* notify_ = nullptr;
    QPushButton* import_ = nullptr;
    QPushButton* comment_ = nullptr;
    QPushButton* saveText_ = nullptr;
    QPushButton* print_ = nullptr;
};

}  // namespace quorva
