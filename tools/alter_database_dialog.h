#pragma once
// The alter database window: adds a column to, or drops a column from, one table file, showing
// the table's columns and rows meanwhile. Before each change a copy of the file is kept beside
// it.

#include "data/dataset.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace quorva {

class DataGridWidget;
class Interaction;
class NavigatorWidget;

class AlterDatabaseDialog : public QDialog {
    Q_OBJECT
public:
    AlterDatabaseDialog(const QString& path, Interaction& ui, QWidget* parent = nullptr);

    Dataset& data() { return data_; }
    QLineEdit* newNameBox() const { return newName_; }
    QRadioButton* typeButton(int index) const { return types_[size_t(index)]; }
    QSpinBox* stringSizeBox() const { return size_; }
    QComboBox* columnList() const { return columns_; }
    QPushButton* checkAddButton() const { return checkAdd_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* checkDropButton() const { return checkDrop_; }
    QPushButton* dropButton() const { return drop_; }
    DataGridWidget* grid() const { return grid_; }
    // The undo copies made while the window was open.
    const QStringList& undoCopies() const { return undoCopies_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void reopen();
    bool exists(const QString& name) const;
    void checkAdd();
    void addColumn();
    void checkDrop();
    void dropColumn();
    QString keepUndoCopy();
    // Closes the table, keeps the undo copy, makes the change and reports done; then reopens.
    void alter(const QString& done, const std::function<void()>& change);

    QString path_;
    Interaction& ui_;
    Dataset data_;
    QLineEdit* newName_ = nullptr;
    std::vector<QRadioButton*> types_;
    QSpinBox* size_ = nullptr;
    QComboBox* columns_ = nullptr;
    QPushButton* checkAdd_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* checkDrop_ = nullptr;
    QPushButton* drop_ = nullptr;
    QLabel* filePanel_ = nullptr;
    NavigatorWidget* navigator_ = nullptr;
    DataGridWidget* grid_ = nullptr;
    QStringList undoCopies_;
};

}  // namespace quorva
