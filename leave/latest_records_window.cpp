/*
 * Lists each listed employee's latest ledger row in a read-only grid and saves that list as a text
 * file. Every time the window is shown, showEvent calls fill, which reads the rows again through
 * collectLatestRecords and rebuilds the grid. saveAs writes records_, the rows from the last read,
 * so the saved file matches what the grid shows rather than a fresh read. Progress texts from the
 * walk reach the window caption through ui_, and fill and saveAs set the caption back to the
 * list's title when they end.
 */
#include "leave/latest_records_window.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quorva {

namespace {
// Caption before the first read, after a failed read, and when saving finds the title empty.
const QString AllTitle = QStringLiteral("Latest Information for All Employees");
// Columns 1 to 5 and 7 hold numbers and read best right-aligned.
bool isNumberColumn(int column) { return (column >= 1 && column <= 5) || column == 7; }
}  // namespace

// Qt::Window with WindowStaysOnTopHint makes this dialog its own top-level window kept above
// others, and ui_ turns every progress text into the window caption.
LatestRecordsWindow::LatestRecordsWindow(Dataset& index, std::function<QString()> department, Interaction& ui,
                                         QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      index_(index),
      department_(std::move(department)),
      ui_(ui, [this](const QString& text) { setWindowTitle(text); })
{
    setWindowTitle(AllTitle);

    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    saveAction_ = file->addAction(QStringLiteral("&Save As..."), this, [this] { saveAs(); });
    saveAction_->setShortcut(QKeySequence::SaveAs);
    // Print calls whatever handler setPrintHandler stored, and the check leaves a click harmless
    // when that handler is empty.
    printAction_ = file->addAction(QStringLiteral("&Print"), this, [this] {
        if (print_)
            print_();
    });
    printAction_->setEnabled(false);
    file->addSeparator();
    // Exit only hides the window, so the dialog and its records stay alive, and showing it again
    // reads the list anew.
    exitAction_ = file->addAction(QStringLiteral("E&xit"), this, &QWidget::hide);

    grid_ = new QTableWidget(this);
    grid_->setColumnCount(int(latestRecordsTitles().size()));
    QStringList titles;
    for (const QString& t : latestRecordsTitles())
        titles << t;
    grid_->setHorizontalHeaderLabels(titles);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setAlternatingRowColors(true);
    grid_->verticalHeader()->setVisible(false);
    grid_->verticalHeader()->setDefaultSectionSize(22);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_->horizontalHeader()->setHighlightSections(false);
    for (int c = 0; c < grid_->columnCount(); ++c)
        grid_->setColumnWidth(c, c == grid_->columnCount() - 1 ? 163 : 80);
    // Wide enough for every column without a horizontal scroll bar.
    int width = 0;
    for (int c = 0; c < grid_->columnCount(); ++c)
        width += grid_->columnWidth(c);
    // Adds the frame on both sides, room for a vertical scroll bar and 2 pixels of slack to the
    // column sum.
    grid_->setMinimumWidth(width + grid_->frameWidth() * 2 + grid_->verticalScrollBar()->sizeHint().width() + 2);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(grid_);
    // Opens 24 pixels wider than the grid's minimum, leaving room for the layout around it, and
    // 420 pixels tall.
    resize(grid_->minimumWidth() + 24, 420);
}

void LatestRecordsWindow::setPrintHandler(std::function<void()> handler)
{
    print_ = std::move(handler);
    // Print is enabled only while a non-empty handler is set, and passing an empty function
    // disables it again.
    printAction_->setEnabled(bool(print_));
}

void LatestRecordsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Every show reads the list again, so a window hidden by Exit and shown later reflects the
    // ledger as it then stands.
    fill();
}

void LatestRecordsWindow::fill()
{
    BusyScope busy(ui_);
    setWindowTitle(QStringLiteral("Searching Records..."));
    try {
        // Without a department callback the list covers every department, as "all".
        records_ = collectLatestRecords(index_, department_ ? department_() : QStringLiteral("all"),
                                        ui_.shortDateFormat());
    } catch (const EngineError& e) {
        // A failed read leaves no stale rows: records_ is emptied, the grid is cleared and the
        // caption is reset before the error is shown, so a later Save As writes an empty list.
        records_ = {};
        setWindowTitle(AllTitle);
        grid_->setRowCount(0);
        ui_.error(e.message());
        return;
    }
    grid_->setRowCount(int(records_.rows.size()));
    for (int r = 0; r < int(records_.rows.size()); ++r) {
        const LatestRow& row = records_.rows[size_t(r)];
        for (int c = 0; c < int(row.size()); ++c) {
            // Each cell gets a new item, which the grid takes over and which replaces any item
            // left there by an earlier fill.
            auto* item = new QTableWidgetItem(row[size_t(c)]);
            item->setTextAlignment(isNumberColumn(c) ? (Qt::AlignRight | Qt::AlignVCenter)
                                                     : (Qt::AlignLeft | Qt::AlignVCenter));
            grid_->setItem(r, c, item);
        }
    }
    setWindowTitle(records_.title);
}

bool LatestRecordsWindow::saveAs()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Save As...");
    request.filters = {QStringLiteral("Text Files (*.txt)")};
    const std::optional<QString> chosen = ui_.saveFileName(request);
    // A cancelled dialog and an empty name both answer false without writing anything.
    if (!chosen || chosen->isEmpty())
        return false;
    QString path = *chosen;
    // A name with no suffix gets ".txt", so "report" becomes "report.txt", while "report.csv" is
    // kept as chosen.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    // The department is read at save time, not when the list was filled, so it can differ from the
    // one the rows were read under if the setting changed in between.
    const QString department = department_ ? department_() : QStringLiteral("all");
    const bool ok = saveLatestRecords(path, records_, department, ui_);
    // The caption goes back to what the list shows.
    setWindowTitle(records_.title.isEmpty() ? AllTitle : records_.title);
    return ok;
}

}  // namespace quorva
