#pragma once
// Small pieces the leave windows share: a group of radio choices laid out in columns, an
// Interaction that puts progress texts into a window's caption or status line, a dialog
// with such a status line, and a read-only line that shows a value.

#include "interaction/interaction.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <functional>

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace quorva {

// A titled group of radio buttons filled column by column (the first column top to bottom,
// then the next), with one choice always selected.
class ChoiceGroup : public QGroupBox {
    Q_OBJECT
public:
    ChoiceGroup(const QString& title, const QStringList& items, int columns, QWidget* parent = nullptr);

    int currentIndex() const;
    // Selects without emitting chosen(); -1 clears the selection.
    void setCurrentIndex(int index);
    QRadioButton* button(int index) const;
    int count() const;
    // Clicks a choice as the user would: selects it and emits chosen().
    void choose(int index);

signals:
    // The user picked a choice.
    void chosen(int index);

private:
    QButtonGroup* group_;
};

// Passes everything through to another Interaction, except that progress texts go to a
// handler (a caption or a status line) that the window repaints at once, so a long walk
// shows where it is without running the event loop.
class WindowInteraction : public Interaction {
public:
    WindowInteraction(Interaction& base, std::function<void(const QString&)> onProgress)
        : base_(base), onProgress_(std::move(onProgress)) {}

    void error(const QString& text) override { base_.error(text); }
    void information(const QString& text) override { base_.information(text); }
    bool confirmYesNo(const QString& text) override { return base_.confirmYesNo(text); }
    bool confirmOkCancel(const QString& text) override { return base_.confirmOkCancel(text); }
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& initial) override
    {
        return base_.input(title, prompt, initial);
    }
    std::optional<QString> openFileName(const FileDialogRequest& request) override { return base_.openFileName(request); }
    std::optional<QString> saveFileName(const FileDialogRequest& request) override { return base_.saveFileName(request); }
    void beep(Beep type) override { base_.beep(type); }
    void setBusy(bool busy) override { base_.setBusy(busy); }
    void progress(const QString& text) override;
    QDate today() override { return base_.today(); }
    QTime now() override { return base_.now(); }
    DateFormat shortDateFormat() override { return base_.shortDateFormat(); }

    Interaction& base() { return base_; }

private:
    Interaction& base_;
    std::function<void(const QString&)> onProgress_;
};

// A modal dialog, kept above the main window, whose operations talk through ui() and show
// their progress in its status line, a sunken line the dialog lays out at its foot.
class StatusLineDialog : public QDialog {
    Q_OBJECT
public:
    QLabel* statusLine() const { return statusLine_; }

protected:
    StatusLineDialog(const QString& title, Interaction& ui, QWidget* parent);

    WindowInteraction ui_;
    QLabel* statusLine_ = nullptr;
};

// A read-only box for a value the window shows but does not let the user change.
QLineEdit* readOnlyBox(QWidget* parent = nullptr, int minimumChars = 8);

// Width of `chars` average characters of the widget's font, for sizing entry boxes.
int charWidth(const QWidget* widget, int chars);

}  // namespace quorva
