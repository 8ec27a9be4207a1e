#pragma once
// The help window: the program's help text, opened at its contents or at one window's topic.

#include <QWidget>

class QTextBrowser;

namespace quorva {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows the contents, or the topic of an anchor ("main-window", "new-employee", ...).
    void showTopic(const QString& anchor = QString());
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
};

// Shows the program's one help window at a topic, creating it when needed.
void showHelp(const QString& anchor = QString());
// Gives a window an F1 key that opens its help topic.
void addHelpKey(QWidget* window, const QString& anchor);

}  // namespace quorva
