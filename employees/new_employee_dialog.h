#pragma once
// The "Add New Employee" dialog: collects a new employee's data, checks it and stores the
// employee's rows through the main window's views.

#include "employees/employee_records.h"

#include <QDialog>
#include <map>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorva {

class DepartmentListDialog;

class NewEmployeeDialog : public QDialog {
    Q_OBJECT
public:
    NewEmployeeDialog(MainViews& views, Interaction& ui, DepartmentListDialog* departments, QWidget* parent = nullptr);

    // The box of a field, by its label ("Badge/ID#", "Years Employed", "Anniversary", ...).
    QLineEdit* box(const QString& label) const;
    QComboBox* statusList() const { return statusList_; }
    QRadioButton* yesButton() const { return yes_; }
    QRadioButton* noButton() const { return no_; }
    QLineEdit* departmentBox() const { return department_; }
    QPushButton* checkButton() const { return check_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* departmentButton() const { return deptButton_; }

    NewEmployee values() const;
    // The four date boxes run the date entry check when left; false after the messages.
    bool checkDateBox(const QString& label);
    void checkData();
    void addEmployee();
    void cancelEntry();
    void chooseDepartment();

private:
    void prepare();
    QLineEdit* addBox(QGridLayout* grid, int row, int col, const QString& label, int maxLength,
                      const QString& hint);

    MainViews& views_;
    Interaction& ui_;
    DepartmentListDialog* departments_;
    std::map<QString, QLineEdit*> boxes_;
    QComboBox* statusList_ = nullptr;
    QRadioButton* yes_ = nullptr;
    QRadioButton* no_ = nullptr;
    QLineEdit* department_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* deptButton_ = nullptr;
    bool checking_ = false;
};

}  // namespace quorva
