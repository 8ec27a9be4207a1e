#pragma once
// The Department List window: maintains DEPTS.CFG and lets its caller pick one name. Created
// once at start-up and shown modally by each caller.

#include "data/settings_store.h"
#include "interaction/interaction.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace quorva {

class DepartmentListDialog : public QDialog {
    Q_OBJECT
public:
    DepartmentListDialog(SettingsStore& store, Interaction& ui, QWidget* parent = nullptr);

    // Clears the selection, shows the window modally and answers the selected name, if any.
    std::optional<QString> choose();
    bool selected() const { return selected_; }

    QComboBox* list() const { return list_; }
    QStringList names() const;
    QString panelText() const;
    QPushButton* selectButton() const { return select_; }
    QPushButton* cancelButton() const { return cancel_; }

    // "On showing": read the file and reset the choice (done by showEvent).
    void prepare();
    void newDepartment();
    void deleteDepartment();
    void selectAndExit();
    void cancelAndExit();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void writeFile();
    void setNames(const QStringList& names);

    SettingsStore& store_;
    Interaction& ui_;
    QComboBox* list_ = nullptr;
    QLabel* panel_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool selected_ = false;
    bool changed_ = false;
    QString selectedName_;
    bool closing_ = false;
};

}  // namespace quorva
