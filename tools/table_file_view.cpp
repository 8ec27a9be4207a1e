/*
 * Shows one table file live: a navigator with the owner's button row beside it, a note, a grid and
 * a selectable status line, all bound to the single Dataset table_. open() checks the path,
 * re-points table_ at the file's directory and table, reopens it and shows the full path.
 * chooseAndOpen() puts a file dialog in front of open() and turns engine errors into messages, and
 * closeFile() empties the view again.
 */
#include "tools/table_file_view.h"

#include "data/data_grid_widget.h"
#include "data/engine_error.h"
#include "data/navigator_widget.h"
#include "interaction/interaction.h"
#include "tools/table_tools.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorva {

TableFileView::TableFileView(Interaction& ui, QWidget* parent) : QWidget(parent), ui_(ui)
{
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    navigator_ = new NavigatorWidget(this);
    navigator_->setDataset(&table_);
    // Navigator and grid errors go to the Interaction's error report instead of escaping.
    navigator_->setErrorHandler([this](const QString& m) { ui_.error(m); });
    bar->addWidget(navigator_);
    buttons_ = new QHBoxLayout;
    bar->addLayout(buttons_);
    bar->addStretch(1);
    layout->addLayout(bar);
    auto* note = new QLabel(QStringLiteral("Table files (*.db) of this program are opened here; Paradox and dBASE "
                                           "files are not read."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    grid_ = new DataGridWidget(this);
    grid_->setDataset(&table_);
    grid_->setErrorHandler([this](const QString& m) { ui_.error(m); });
    layout->addWidget(grid_, 1);
    status_ = new QLabel(this);
    status_->setFrameShape(QFrame::StyledPanel);
    status_->setFrameShadow(QFrame::Sunken);
    // Keeps the panel one text line tall while it is empty, as after closeFile.
    status_->setMinimumHeight(status_->fontMetrics().height() + 6);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_);
}

TableFileView::~TableFileView() = default;

void TableFileView::open(const QString& path)
{
    // The file is checked before the open one is closed: a file that is no table changes nothing.
    openTableFile(path);
    table_.close();
    table_.setDatabase(databaseOfTableFile(path));
    table_.setDateFormat(ui_.shortDateFormat());
    table_.setQuery({tableNameOfFile(path), {}, {}, true});
    table_.open();
    grid_->setDataset(&table_);
    file_ = QFileInfo(path).absoluteFilePath();
    status_->setText(file_);
}

bool TableFileView::chooseAndOpen()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open Other Database");
    request.filters = {QStringLiteral("Table files (*.db)")};
    request.mustExist = true;
    const auto file = ui_.openFileName(request);
    // No value means the dialog was cancelled; an empty value means a blank name was chosen.
    if (!file)
        return false;
    if (file->isEmpty()) {
        ui_.error(QStringLiteral("Invalid file name!"));
        return false;
    }
    try {
        open(*file);
        return true;
    } catch (const EngineError& e) {
        ui_.error(e.message());
        return false;
    }
}

void TableFileView::closeFile()
{
    table_.close();
    file_.clear();
    status_->clear();
}

}  // namespace quorva
