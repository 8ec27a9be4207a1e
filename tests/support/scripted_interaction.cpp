/*
 * Answers an Interaction's calls for a test from queues the test fills, and writes each prompt
 * into log as "kind: text" so the test can read back what was asked. The take helper gives each
 * call its next scripted answer or a fallback. An empty queue therefore answers false or an empty
 * optional.
 */
#include "tests/support/scripted_interaction.h"

namespace quorva::test {

namespace {
// Moves the front answer out and pops it. On an empty queue the fallback comes back unchanged,
// such as false for a confirmation or std::nullopt for a dialog.
template <typename T>
T take(std::deque<T>& queue, T fallback)
{
    if (!queue.empty()) {
        fallback = std::move(queue.front());
        queue.pop_front();
    }
    return fallback;
}
}  // namespace

bool ScriptedInteraction::nextConfirmation()
{
    return take(confirmAnswers, false);
}

std::optional<QString> ScriptedInteraction::input(const QString& title, const QString& prompt, const QString&)
{
    log << QStringLiteral("input: %1 / %2").arg(title, prompt);
    return take(inputAnswers, std::optional<QString>());
}

std::optional<QString> ScriptedInteraction::openFileName(const FileDialogRequest& request)
{
    log << QStringLiteral("open: ") + request.title;
    // Open and save both draw from fileAnswers, so a test queues their answers in the order the
    // dialogs come.
    return take(fileAnswers, std::optional<QString>());
}

std::optional<QString> ScriptedInteraction::saveFileName(const FileDialogRequest& request)
{
    log << QStringLiteral("save: ") + request.title;
    return take(fileAnswers, std::optional<QString>());
}

void ScriptedInteraction::beep(Beep type) { log << QStringLiteral("beep: %1").arg(int(type)); }

// Each busy call adds 1 and each not-busy call takes 1 away, so nested calls balance back to 0.
void ScriptedInteraction::setBusy(bool busy) { busyDepth += busy ? 1 : -1; }

QStringList ScriptedInteraction::messages(const QString& kind) const
{
    QStringList out;
    // The separator is part of the prefix, so messages("beep") on the line "beep: 3" gives "3".
    const QString prefix = kind + QStringLiteral(": ");
    for (const QString& line : log)
        if (line.startsWith(prefix))
            out << line.mid(prefix.size());
    return out;
}

}  // namespace quorva::test
