/*
 * Lets the user pick the directory that holds the QRX database files, using a combo of mounted
 * volume roots, a directory-only tree, a list of the current directory's files and a label showing
 * the current path. current_ is the one piece of state behind every view: setCurrentDirectory and
 * the tree's current-index signal both set it and then refresh the label and the file list, and
 * the drive combo moves by calling setCurrentDirectory. "Use Path" accepts only when
 * hasRequiredFiles passes for current_. After exec, callers read the result through succeeded()
 * and chosenPath().
 */
#include "shell/path_dialog.h"

#include "data/database.h"

#include "shell/help_window.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace quorva {

PathDialog::PathDialog(Interaction& ui, const QString& startDirectory, QWidget* parent) : QDialog(parent), ui_(ui)
{
    setWindowTitle(tr("Select Path to QRX Database Files"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;

    auto* drivesLabel = new QLabel(tr("Drives Available:"), this);
    drives_ = new QComboBox(this);
    drives_->setToolTip(tr("Select Disk Drive"));
    QStringList roots;
    // A volume that is not valid or not ready is skipped, and a root path shared by several
    // volumes is listed once. Sorting gives the combo a stable order.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    roots.sort();
    drives_->addItems(roots);
    drivesLabel->setBuddy(drives_);

    auto* dirsLabel = new QLabel(tr("Directories:"), this);
    model_ = new QFileSystemModel(this);
    // The tree lists directories only; the files of the current directory go to the list on the
    // right.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // With the root set to "/", the model can locate any absolute path later through
    // model_->index.
    model_->setRootPath(QStringLiteral("/"));
    tree_ = new QTreeView(this);
    tree_->setModel(model_);
    tree_->setToolTip(tr("Navigate to Desired Directory"));
    // Column 0 holds the name, so every other column is hidden to leave a plain tree of names.
    for (int c = 1; c < model_->columnCount(); ++c)
        tree_->hideColumn(c);
    tree_->header()->hide();
    tree_->setMinimumSize(260, 240);
    dirsLabel->setBuddy(tree_);

    auto* filesLabel = new QLabel(tr("File Names:"), this);
    files_ = new QListWidget(this);
    files_->setToolTip(tr("List of all files in Directory"));
    files_->setMinimumWidth(180);
    filesLabel->setBuddy(files_);

    grid->addWidget(drivesLabel, 0, 0);
    grid->addWidget(drives_, 1, 0);
    grid->addWidget(dirsLabel, 2, 0);
    grid->addWidget(tree_, 3, 0);
    grid->addWidget(filesLabel, 2, 1);
    grid->addWidget(files_, 3, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(3, 1);
    layout->addLayout(grid);

    auto* panel = new QHBoxLayout;
    auto* panelLabel = new QLabel(tr("Selected Path "), this);
    selected_ = new QLabel(this);
    selected_->setFrameShape(QFrame::StyledPanel);
    selected_->setFrameShadow(QFrame::Sunken);
    selected_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    selected_->setMinimumWidth(200);
    panel->addWidget(panelLabel);
    panel->addWidget(selected_, 1);
    layout->addLayout(panel);

    auto* buttons = new QHBoxLayout;
    auto* check = new QPushButton(tr("Check for Required Files"), this);
    check->setToolTip(tr("Tests for existance of Required QRX Files"));
    auto* use = new QPushButton(tr("Use Path"), this);
    use->setToolTip(tr("Use Selected Directory Path for QRX Files"));
    use->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setToolTip(tr("Cancel"));
    buttons->addWidget(check);
    buttons->addStretch();
    buttons->addWidget(use);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(check, &QPushButton::clicked, this, &PathDialog::checkRequiredFiles);
    connect(use, &QPushButton::clicked, this, &PathDialog::usePath);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires only on a user choice, not on setCurrentIndex. Selecting the drive inside
    // setCurrentDirectory therefore does not call back into it.
    connect(drives_, &QComboBox::activated, this, [this](int i) { setCurrentDirectory(drives_->itemText(i)); });
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
        // When setCurrentDirectory has already set current_ and then moves the tree to the same
        // path, this check skips listing the files a second time.
        if (index.isValid() && model_->filePath(index) != current_) {
            current_ = model_->filePath(index);
            selected_->setText(QDir::toNativeSeparators(current_));
            listFiles();
        }
    });
    // An empty start directory falls back to the user's home directory.
    setCurrentDirectory(startDirectory.isEmpty() ? QDir::homePath() : startDirectory);
    resize(620, 440);
    addHelpKey(this, QStringLiteral("connection"));
}

void PathDialog::setCurrentDirectory(const QString& directory)
{
    // absolutePath resolves a relative path against the working directory and uses '/' separators,
    // which the prefix test below relies on.
    current_ = QDir(directory).absolutePath();
    selected_->setText(QDir::toNativeSeparators(current_));
    // The drive holding the directory: the longest mount point that contains it.
    int best = -1, bestLength = -1;
    for (int i = 0; i < drives_->count(); ++i) {
        const QString root = drives_->itemText(i);
        // A trailing '/' on both sides makes the test match whole path components. With a root of
        // "/mnt/data", the path "/mnt/database/" does not match. With roots "/" and "/home", the
        // path "/home/user/qrx" matches both, and "/home" wins because it is longer (5 > 1).
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        if ((current_ + QLatin1Char('/')).startsWith(prefix) && root.size() > bestLength) {
            best = i;
            bestLength = int(root.size());
        }
    }
    // If no root matches, the combo keeps its previous selection.
    if (best >= 0)
        drives_->setCurrentIndex(best);
    const QModelIndex index = model_->index(current_);
    // A path the model cannot locate leaves the tree where it was, but the label and file list
    // still follow current_.
    if (index.isValid()) {
        tree_->setCurrentIndex(index);
        tree_->scrollTo(index);
        tree_->expand(index);
    }
    listFiles();
}

void PathDialog::listFiles()
{
    files_->clear();
    // Lists files only, sorted by name ignoring case. A missing or unreadable directory gives an
    // empty list, so the list is simply cleared.
    files_->addItems(QDir(current_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QStringList PathDialog::fileNames() const
{
    // Reads the list as it is shown, so the result reflects the last listFiles call rather than a
    // fresh read of the disk.
    QStringList out;
    for (int i = 0; i < files_->count(); ++i)
        out << files_->item(i)->text();
    return out;
}

bool PathDialog::checkRequiredFiles()
{
    const QString shown = QDir::toNativeSeparators(current_);
    if (hasRequiredFiles(current_)) {
        ui_.information(QStringLiteral("Ok! Required Files Exist in ") + shown);
        return true;
    }
    ui_.error(QStringLiteral("Error: Required Files not contained in ") + shown);
    return false;
}

void PathDialog::usePath()
{
    // The test is repeated here instead of calling checkRequiredFiles, so a passing path accepts
    // without first showing the "Ok!" message.
    if (!hasRequiredFiles(current_)) {
        ui_.error(QStringLiteral("Error: Required Files not contained in ") + QDir::toNativeSeparators(current_));
        return;
    }
    // Both fields are set before accept so they can be read after exec returns. Cancel leaves
    // success_ false and chosen_ unchanged.
    success_ = true;
    chosen_ = current_;
    accept();
}

}  // namespace quorva
