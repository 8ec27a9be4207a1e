/*
 * Builds a dialog with one tab per entry of Pages, each with its own Dataset on that table of
 * database_, plus an Other tab holding a TableFileView for any table file. The Comments tab shows
 * bound boxes for badge and update date and a memo for the comment instead of a grid. The other
 * table tabs each get a navigator and grid. Copy and Paste act on whichever of these holds focus.
 * Datasets get their queries before the tabs are built and are opened only after all tabs exist.
 * Closing the window settles pending edits and closes every dataset, the Other one included.
 */
#include "tools/raw_data_window.h"

#include "data/data_grid_widget.h"
#include "data/engine_error.h"
#include "data/navigator_widget.h"
#include "data/schema.h"
#include "shell/field_edits.h"
#include "interaction/interaction.h"
#include "tools/alter_database_dialog.h"
#include "tools/table_file_view.h"
#include "tools/table_tools.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quorva {

namespace {

// table refers to the table-name constants in place rather than holding a copy.
struct TablePage {
    const QString& table;
    const char* caption;
};
// The order here is the tab order and the page index used by tableView and grid.
const TablePage Pages[RawDataWindow::TablePages] = {
    {tables::EmployeeIndex, "Index"},   {tables::PersonalData, "Personal"}, {tables::Comments, "Comments"},
    {tables::Incidents, "Incidents"},   {tables::ClockPunches, "Punches"},  {tables::WorkSchedule, "ImpCfg"},
    {tables::TimeclockConfig, "TimeCfg"},
};
// Must equal the position of tables::Comments in Pages.
constexpr int CommentsPage = 2;


}  // namespace

RawDataWindow::RawDataWindow(const Database& database, Interaction& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), database_(database), ui_(ui)
{
    setWindowTitle(QStringLiteral("Quorva Raw Data Viewer / Editor"));
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    QAction* exit = menu->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit Editor"));
    connect(exit, &QAction::triggered, this, [this] { close(); });
    QMenu* edit = menu->addMenu(QStringLiteral("&Edit"));
    copy_ = edit->addAction(QStringLiteral("&Copy"));
    paste_ = edit->addAction(QStringLiteral("&Paste"));
    connect(copy_, &QAction::triggered, this, [this] { copy(); });
    connect(paste_, &QAction::triggered, this, [this] { paste(); });
    layout->setMenuBar(menu);

    pages_ = new QTabWidget(this);
    for (int page = 0; page < TablePages; ++page) {
        // Each dataset is created and configured before its page is built, because the page's
        // widgets keep a pointer to it. Dates use the interaction's short date format.
        views_[size_t(page)] = std::make_unique<Dataset>();
        Dataset& view = *views_[size_t(page)];
        view.setDatabase(database_);
        view.setDateFormat(ui_.shortDateFormat());
        view.setQuery({Pages[page].table, {}, {}, true});
        pages_->addTab(page == CommentsPage ? createCommentsPage() : createTablePage(page),
                       QString::fromLatin1(Pages[page].caption));
    }
    // The Other tab comes last, at index TablePages.
    pages_->addTab(createOtherPage(), QStringLiteral("Other"));
    layout->addWidget(pages_);
    resize(622, 426);

    // Each table opens on its own: one that cannot be opened is reported and its page stays empty.
    for (int page = 0; page < TablePages; ++page) {
        try {
            views_[size_t(page)]->open();
        } catch (const EngineError& e) {
            ui_.error(e.message());
        }
    }
}

RawDataWindow::~RawDataWindow() = default;

// Stores the grid in grids_ so grid(page) can return it.
QWidget* RawDataWindow::createTablePage(int page)
{
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    auto* navigator = new NavigatorWidget(w);
    navigator->setDataset(views_[size_t(page)].get());
    navigator->setErrorHandler([this](const QString& m) { ui_.error(m); });
    layout->addWidget(navigator);
    auto* grid = new DataGridWidget(w);
    grid->setDataset(views_[size_t(page)].get());
    grid->setErrorHandler([this](const QString& m) { ui_.error(m); });
    grids_[size_t(page)] = grid;
    layout->addWidget(grid, 1);
    return w;
}

// Builds the Comments tab: a navigator plus two line edits and a memo, all bound to the Comments
// dataset.
QWidget* RawDataWindow::createCommentsPage()
{
    Dataset* view = views_[CommentsPage].get();
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    auto* navigator = new NavigatorWidget(w);
    navigator->setDataset(view);
    navigator->setErrorHandler([this](const QString& m) { ui_.error(m); });
    layout->addWidget(navigator);
    auto* bar = new QHBoxLayout;
    badge_ = new FieldLineEdit(w);
    badge_->bind(view, col::Badge);
    update_ = new FieldLineEdit(w);
    update_->bind(view, col::Update);
    // Errors from writing either box go to the interaction instead of escaping the widget.
    for (FieldLineEdit* box : {badge_, update_})
        box->binding().setErrorHandler([this](const QString& m) { ui_.error(m); });
    bar->addWidget(new QLabel(QStringLiteral("Badge/ID#:"), w));
    bar->addWidget(badge_);
    bar->addWidget(new QLabel(QStringLiteral("Update Date:"), w));
    bar->addWidget(update_);
    layout->addLayout(bar);
    comment_ = new FieldMemo(w);
    comment_->bind(view, col::Comment);
    comment_->binding().setErrorHandler([this](const QString& m) { ui_.error(m); });
    // Long comment lines are not wrapped, so each line appears as it is stored.
    comment_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(comment_, 1);
    // The grid of the page is the memo's: copy and paste act on the boxes and the memo.
    grids_[CommentsPage] = nullptr;
    return w;
}

QWidget* RawDataWindow::createOtherPage()
{
    // other_ is created without a parent; addTab in the constructor reparents it under pages_.
    other_ = new TableFileView(ui_);
    create_ = new QPushButton(QStringLiteral("New"), other_);
    create_->setToolTip(QStringLiteral("Create New Database File"));
    open_ = new QPushButton(QStringLiteral("Open"), other_);
    open_->setToolTip(QStringLiteral("Open Database File"));
    alter_ = new QPushButton(QStringLiteral("Alter"), other_);
    alter_->setToolTip(QStringLiteral("Alter Database"));
    closeFile_ = new QPushButton(QStringLiteral("Close"), other_);
    closeFile_->setToolTip(QStringLiteral("Close Database"));
    for (QPushButton* b : {create_, open_, alter_, closeFile_})
        other_->buttonRow()->addWidget(b);
    connect(create_, &QPushButton::clicked, this, [this] { createFile(); });
    connect(open_, &QPushButton::clicked, this, [this] { other_->chooseAndOpen(); });
    connect(alter_, &QPushButton::clicked, this, [this] { alterFile(); });
    connect(closeFile_, &QPushButton::clicked, this, [this] { other_->closeFile(); });
    return other_;
}

// These accessors forward to other_, so they are valid only after the constructor has run
// createOtherPage.
Dataset& RawDataWindow::otherView()
{
    return other_->dataset();
}

QString RawDataWindow::otherFileName() const
{
    return other_->fileName();
}

DataGridWidget* RawDataWindow::otherGrid() const
{
    return other_->grid();
}

QLabel* RawDataWindow::statusPanel() const
{
    return other_->statusPanel();
}

// --- Other ---

void RawDataWindow::createFile()
{
    // A cancelled or empty choice returns quietly. An existing file is refused. A created file is
    // opened on the Other tab, and an engine error skips that open.
    FileDialogRequest request;
    request.title = QStringLiteral("Create New Database File");
    request.filters = {QStringLiteral("Table files (*.db)")};
    const auto file = ui_.saveFileName(request);
    if (!file || file->isEmpty())
        return;
    if (QFileInfo::exists(*file)) {
        ui_.information(QStringLiteral("Can't create file, it already exists!"));
        return;
    }
    try {
        createTableFile(*file);
        ui_.information(QStringLiteral("Database File Created!"));
        other_->open(*file);
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
}

void RawDataWindow::alterFile()
{
    // The alter dialog works on the file open on the Other tab, so an empty name means there is
    // nothing to alter.
    const QString otherFile = other_->fileName();
    if (otherFile.isEmpty()) {
        ui_.information(QStringLiteral("Open a Database first, please!"));
        return;
    }
    // A table of the dataset in use: its windows expect its columns as they are.
    bool inDataset = false;
    try {
        // A table counts as part of the dataset when its canonical directory equals the
        // database's. An engine error leaves inDataset false, so no confirmation is asked.
        inDataset = QDir(database_.directory()).canonicalPath() == QFileInfo(otherFile).canonicalPath();
    } catch (const EngineError&) {
    }
    if (inDataset && !ui_.confirmYesNo(QStringLiteral("This table belongs to the dataset in use. After a change of its "
                                                      "columns the program's windows may stop working with it. "
                                                      "Alter it anyway?")))
        return;
    // The Other view is brought to browse mode and closed before the dialog opens the same file.
    otherView().checkBrowseMode();
    otherView().close();
    {
        // The block ends the dialog's life before the file is reopened below.
        AlterDatabaseDialog dialog(otherFile, ui_, this);
        // Runs modally unless runAlterWindow has been replaced.
        runAlterWindow(dialog);
    }
    try {
        // The file is reopened whether or not it was changed. A failure is reported and leaves the
        // Other tab closed.
        other_->open(otherFile);
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
}

// --- Edit menu ---

void RawDataWindow::copy()
{
    // A grid holding focus wins. The badge and update boxes copy their whole text, and the memo
    // copies its selection. Any other focus does nothing.
    QWidget* focus = QApplication::focusWidget();
    if (DataGridWidget* grid = DataGridWidget::containing(focus))
        QGuiApplication::clipboard()->setText(grid->currentText());
    else if (focus == badge_ || focus == update_)
        QGuiApplication::clipboard()->setText(static_cast<FieldLineEdit*>(focus)->text());
    else if (focus == comment_)
        comment_->copy();
}

void RawDataWindow::paste()
{
    QWidget* focus = QApplication::focusWidget();
    const QString text = QGuiApplication::clipboard()->text();
    try {
        // Grid text is cut to 255 characters, so a 300-character clipboard puts the first 255 into
        // the cell. The boxes take the full text and commit it, and the memo pastes as a text
        // editor does. Engine errors are reported.
        if (DataGridWidget* grid = DataGridWidget::containing(focus))
            grid->setCurrentText(text.left(255));
        else if (focus == badge_ || focus == update_)
            static_cast<FieldLineEdit*>(focus)->setTextAndCommit(text);
        else if (focus == comment_)
            comment_->paste();
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
}

void RawDataWindow::closeAll()
{
    // Each view is settled and closed even if an earlier one's settle threw, and close follows the
    // error report. The Other view is closed without settling.
    for (auto& view : views_) {
        try {
            view->checkBrowseMode();
        } catch (const EngineError& e) {
            ui_.error(e.message());
        }
        view->close();
    }
    otherView().close();
}

void RawDataWindow::closeEvent(QCloseEvent* event)
{
    // All datasets are closed before the base class handles the close.
    closeAll();
    QDialog::closeEvent(event);
}

}  // namespace quorva
