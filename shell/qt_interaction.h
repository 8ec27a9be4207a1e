#pragma once
// The desktop program's Interaction: Qt message boxes, input boxes and file dialogs, the
// system beep, the wait cursor, and the system clock and date format unless a run fixes them.

#include "interaction/interaction.h"

#include <QPointer>
#include <QWidget>

namespace quorva {

class QtInteraction : public Interaction {
public:
    explicit QtInteraction(QWidget* parent = nullptr) : parent_(parent) {}

    // The window the dialogs are modal over (none: the active window).
    void setParentWindow(QWidget* parent) { parent_ = parent; }
    // The caption of message boxes: the program's title.
    void setTitle(const QString& title) { title_ = title; }
    QString title() const { return title_; }

    // Fixed today, now and date format for the run (--today, --now, --date-format); unset
    // values follow the system clock and the system's short date format.
    void setToday(std::optional<QDate> today) { today_ = today; }
    void setNow(std::optional<QTime> now) { now_ = now; }
    void setDateFormatPattern(const QString& pattern);  // empty: the system's

    void error(const QString& text) override;
    void information(const QString& text) override;
    bool confirmYesNo(const QString& text) override;
    bool confirmOkCancel(const QString& text) override;
    std::optional<QString> input(const QString& title, const QString& prompt, const QString& initial) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    // One system beep per call; Beep::Speaker is the alarm's speaker sound, five beeps.
    void beep(Beep type) override;
    void setBusy(bool busy) override;
    QDate today() override;
    QTime now() override;
    DateFormat shortDateFormat() override;

    int busyDepth() const { return busyDepth_; }

private:
    std::optional<QString> fileDialog(const FileDialogRequest& request, bool save);

    QPointer<QWidget> parent_;
    QString title_ = QStringLiteral("QRX");
    std::optional<QDate> today_;
    std::optional<QTime> now_;
    std::optional<DateFormat> format_;
    int busyDepth_ = 0;
};

}  // namespace quorva
