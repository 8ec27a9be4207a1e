#pragma once
// An Interaction for tests: answers come from queues the test fills, every message is
// recorded as "kind: text", and today, now and the date format are whatever the test sets.

#include "interaction/line_interaction.h"

#include <QStringList>
#include <deque>

namespace quorva::test {

class ScriptedInteraction : public LineInteraction {
public:
    // Recorded messages, each "error: TEXT", "information: TEXT", "confirm: TEXT -> Yes",
    // "input: TITLE / PROMPT", "open: TITLE", "save: TITLE", "beep: N".
    QStringList log;

    // Answers, taken front first. An empty queue answers No / Cancel.
    std::deque<bool> confirmAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QString>> fileAnswers;

    QDate todayValue = QDate(2026, 12, 12);
    QTime nowValue = QTime(9, 0, 0);
    DateFormat format;  // M/d/yyyy
    int busyDepth = 0;

    std::optional<QString> input(const QString& title, const QString& prompt, const QString& initial) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    void beep(Beep type) override;
    void setBusy(bool busy) override;
    QDate today() override { return todayValue; }
    QTime now() override { return nowValue; }
    DateFormat shortDateFormat() override { return format; }

    // Messages of one kind ("error", "information", "confirm"), without the prefix.
    QStringList messages(const QString& kind) const;
    void clear() { log.clear(); }

protected:
    void line(const QString& kind, const QString& text) override { log << kind + QStringLiteral(": ") + text; }
    bool nextConfirmation() override;
};

}  // namespace quorva::test
