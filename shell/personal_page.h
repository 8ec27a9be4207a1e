#pragma once
// The Personal page of the main window: the Personal Data row of the current employee.

#include "shell/field_edits.h"
#include "shell/main_views.h"

#include <QWidget>
#include <map>

class QComboBox;
class QGridLayout;
class QLabel;

namespace quorva {

class NavigatorWidget;

class PersonalPage : public QWidget {
    Q_OBJECT
public:
    PersonalPage(MainViews& views, Interaction& ui, QWidget* parent = nullptr);

    NavigatorWidget* navigator() const { return nav_; }
    // The box bound to a Personal Data column ("Anniversary", "Sick Update", ...).
    FieldLineEdit* edit(const QString& field) const;
    QList<FieldLineEdit*> edits() const;
    QComboBox* statusList() const { return statusList_; }
    QLabel* sickUpdateLabel() const { return sickLabel_; }
    QLabel* badgeLabel() const { return badge_; }

    // The date box that has the focus, if one of the five does.
    FieldLineEdit* focusedDateBox() const;
    // Writes the chosen status into the row and posts it.
    void chooseStatus(const QString& code);
    // "Data Updated" double-click: today's date into the box.
    void stampUpdate();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateSickLabel();
    // Lays the boxes out in two columns of label and box, or in one when the page is narrow.
    void arrange(int columns);
    QLabel* addBox(QGridLayout* grid, int row, int col, const QString& label, const QString& field,
                int chars, const QString& hint = QString());

    MainViews& views_;
    Interaction& ui_;
    NavigatorWidget* nav_ = nullptr;
    QLabel* badge_ = nullptr;
    QLabel* sickLabel_ = nullptr;
    QComboBox* statusList_ = nullptr;
    std::map<QString, FieldLineEdit*> edits_;
    struct Cell {
        QWidget* label;
        QWidget* box;
    };
    QList<Cell> cells_;  // in reading order
    QGridLayout* grid_ = nullptr;
    int columns_ = 0;
};

}  // namespace quorva
