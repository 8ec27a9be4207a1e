#pragma once
// Everything the program asks of the person in front of it or of the system it runs on.
// Windows and core operations talk to the user only through this interface: the desktop
// program implements it with Qt dialogs, quorva-cli prints "KIND: TEXT" lines, and the tests
// script the answers and record every message.

#include "interaction/date_format.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace quorva {

// System beeps by type, as the alarm and timeclock sounds name them.
enum class Beep { Asterisk = 64, Exclamation = 48, Hand = 16, Question = 32, Ok = 0, Speaker = -1 };

// How an operation that first asks the user to go ahead ended.
// Cancelled: stopped by the user between employees; what was finished is kept.
enum class RunStatus { Done, Declined, Failed, Cancelled };

struct FileDialogRequest {
    QString title;
    QStringList filters;     // "Text Files (*.txt)", "All Files (*)"
    QString initialName;     // file name or path the dialog starts with
    bool mustExist = false;  // open dialogs: the chosen file must exist
};

class Interaction {
public:
    virtual ~Interaction() = default;

    // Modal messages. The confirmations answer true for Yes or OK.
    virtual void error(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    virtual bool confirmYesNo(const QString& text) = 0;
    virtual bool confirmOkCancel(const QString& text) = 0;

    // An input box: title, prompt and the text it starts with. nullopt on Cancel.
    virtual std::optional<QString> input(const QString& title, const QString& prompt,
                                         const QString& initial = QString()) = 0;

    // File dialogs: the chosen file's full name, or nullopt when cancelled.
    virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;

    virtual void beep(Beep type) = 0;

    // The hourglass while a long operation runs; nests.
    virtual void setBusy(bool busy) = 0;

    // Progress of a long run, shown in a caption or printed to standard error.
    virtual void progress(const QString& text) { (void)text; }

    virtual QDate today() = 0;
    virtual QTime now() = 0;
    virtual DateFormat shortDateFormat() = 0;
};

// Shows the busy cursor for the life of the object.
class BusyScope {
public:
    explicit BusyScope(Interaction& ui) : ui_(ui) { ui_.setBusy(true); }
    ~BusyScope() { ui_.setBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Interaction& ui_;
};

}  // namespace quorva
