#pragma once
// The raw data viewer/editor: the seven employee tables as plain editable grids, one per page,
// with none of the other windows' checks, and an "Other" page that opens, creates, alters and
// closes any table file. The tool for repairing data by hand.

#include "data/dataset.h"

#include <QDialog>
#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;

namespace quorva {

class DataGridWidget;
class FieldLineEdit;
class FieldMemo;
class Interaction;
class NavigatorWidget;
class TableFileView;

class RawDataWindow : public QDialog {
    Q_OBJECT
public:
    // `database` is the main window's dataset; `datasetDirectory` its directory, whose tables
    // the main window's views use.
    RawDataWindow(const Database& database, Interaction& ui, QWidget* parent = nullptr);
    ~RawDataWindow() override;

    static constexpr int TablePages = 7;
    Dataset& tableView(int page) { return *views_[size_t(page)]; }
    Dataset& otherView();
    QString otherFileName() const;
    QTabWidget* pages() const { return pages_; }
    DataGridWidget* grid(int page) const { return grids_[size_t(page)]; }
    DataGridWidget* otherGrid() const;
    FieldLineEdit* badgeBox() const { return badge_; }
    FieldLineEdit* updateBox() const { return update_; }
    FieldMemo* commentMemo() const { return comment_; }
    QLabel* statusPanel() const;
    QPushButton* createButton() const { return create_; }
    QPushButton* openButton() const { return open_; }
    QPushButton* alterButton() const { return alter_; }
    QPushButton* closeButton() const { return closeFile_; }
    QAction* copyAction() const { return copy_; }
    QAction* pasteAction() const { return paste_; }

    // The alter window runs through this, so tests can act on it; by default it runs modally.
    std::function<void(QDialog&)> runAlterWindow = [](QDialog& d) { d.exec(); };

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createTablePage(int page);
    QWidget* createCommentsPage();
    QWidget* createOtherPage();
    void createFile();
    void alterFile();
    void copy();
    void paste();
    void closeAll();

    Database database_;
    Interaction& ui_;
    std::array<std::unique_ptr<Dataset>, TablePages> views_;
    std::array<DataGridWidget*, TablePages> grids_{};
    QTabWidget* pages_ = nullptr;
    FieldLineEdit* badge_ = nullptr;
    FieldLineEdit* update_ = nullptr;
    FieldMemo* comment_ = nullptr;
    TableFileView* other_ = nullptr;
    QPushButton* create_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* alter_ = nullptr;
    QPushButton* closeFile_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
};

}  // namespace quorva
