#pragma once
// The "Copy Configuration" dialog: where an employee's Work Schedule is to be copied, to all
// employees or to one chosen from the Employee Index.

#include "data/dataset.h"

#include <QDialog>
#include <optional>

class QRadioButton;
class QPushButton;

namespace quorva {

class DataGridWidget;

class CopyConfigurationDialog : public QDialog {
    Q_OBJECT
public:
    CopyConfigurationDialog(const Database& database, const QString& source, QWidget* parent = nullptr);
    ~CopyConfigurationDialog() override;

    // The chosen destination: nullopt for all employees, else the chosen employee's Badge/ID#.
    std::optional<QString> destination() const;

    QRadioButton* allButton() const { return all_; }
    QRadioButton* selectButton() const { return select_; }
    DataGridWidget* employeeGrid() const { return grid_; }
    Dataset& employees() { return employees_; }
    QPushButton* okButton() const { return ok_; }

private:
    void followChoice();

    Dataset employees_;
    QRadioButton* all_ = nullptr;
    QRadioButton* select_ = nullptr;
    DataGridWidget* grid_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace quorva
