/*
 * Implements Interaction with Qt: message and input boxes modal over parent_, file dialogs built
 * from a FileDialogRequest, event sounds and a counted wait cursor. today, now and the short date
 * format return the run's fixed values when they are set and the system's otherwise.
 */
#include "shell/qt_interaction.h"

#include "shell/event_sounds.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace quorva {

namespace {

// The extension of a filter's first pattern: "Text Files (*.txt)" -> "txt".
QString defaultSuffix(const QStringList& filters)
{
    // Only the first filter is read, so a list that starts with "All Files (*)" gives no suffix.
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = filters.isEmpty() ? QRegularExpressionMatch() : pattern.match(filters.first());
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

void QtInteraction::setDateFormatPattern(const QString& pattern)
{
    // An empty pattern clears the fixed format, and shortDateFormat then falls back to the
    // system's.
    format_ = pattern.isEmpty() ? std::nullopt : std::optional<DateFormat>(DateFormat::fromPattern(pattern));
}

void QtInteraction::error(const QString& text) { QMessageBox::critical(parent_, title_, text); }

void QtInteraction::information(const QString& text) { QMessageBox::information(parent_, title_, text); }

bool QtInteraction::confirmYesNo(const QString& text)
{
    // Yes is the default, and any other answer, including closing the box, counts as No.
    return QMessageBox::question(parent_, title_, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

bool QtInteraction::confirmOkCancel(const QString& text)
{
    return QMessageBox::question(parent_, title_, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
           == QMessageBox::Ok;
}

std::optional<QString> QtInteraction::input(const QString& title, const QString& prompt, const QString& initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, initial, &ok);
    // Cancel gives nullopt, which differs from OK with empty text, which gives an empty string.
    return ok ? std::optional<QString>(text) : std::nullopt;
}

std::optional<QString> QtInteraction::openFileName(const FileDialogRequest& request)
{
    return fileDialog(request, false);
}

std::optional<QString> QtInteraction::saveFileName(const FileDialogRequest& request)
{
    return fileDialog(request, true);
}

std::optional<QString> QtInteraction::fileDialog(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(parent_, request.title, request.initialName);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open dialog always wants an existing file; a save dialog only when asked to (and
    // then the caller confirms the overwrite itself).
    dialog.setFileMode(!save || request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.filters.isEmpty())
        dialog.setNameFilters(request.filters);
    // QFileDialog appends this suffix when the user types a name with no extension. An empty
    // suffix appends nothing.
    dialog.setDefaultSuffix(defaultSuffix(request.filters));
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    // Both a rejected dialog and an accept with no selection give nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void QtInteraction::beep(Beep type)
{
    playEventSound(type);
}

void QtInteraction::setBusy(bool busy)
{
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Each busy(true) pushes one override cursor and each busy(false) pops one. The depth
        // check ignores extra false calls, so this object never restores a cursor it did not set.
        ++busyDepth_;
    } else if (busyDepth_ > 0) {
        QApplication::restoreOverrideCursor();
        --busyDepth_;
    }
}

QDate QtInteraction::today() { return today_.value_or(QDate::currentDate()); }

QTime QtInteraction::now()
{
    if (now_)
        return *now_;
    // Whole seconds, as the time columns store them.
    const QTime t = QTime::currentTime();
    // Drops the milliseconds, so 10:15:30.742 becomes 10:15:30.
    return QTime(t.hour(), t.minute(), t.second());
}

DateFormat QtInteraction::shortDateFormat() { return format_.value_or(DateFormat::system()); }

}  // namespace quorva
