/*
 * Shows the program's help page in a text-browser window with Contents, Back and Close buttons.
 * showHelp keeps one shared window, creating it on first use and bringing it forward at a topic.
 * addHelpKey binds a window's F1 key to showHelp with that window's anchor.
 */
#include "shell/help_window.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The help text is a resource of the static window library: it must be registered by hand.
static void initHelpResources()
{
    Q_INIT_RESOURCE(shell);
}

namespace quorva {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // Registered before setSource below, so the qrc: page loads in the first window built.
    initHelpResources();
    setWindowTitle(tr("Quorva Help"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* contents = new QPushButton(tr("&Contents"), this);
    auto* back = new QPushButton(tr("&Back"), this);
    auto* close = new QPushButton(tr("Close"), this);
    bar->addWidget(contents);
    bar->addWidget(back);
    bar->addStretch();
    bar->addWidget(close);
    layout->addLayout(bar);
    browser_ = new QTextBrowser(this);
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/help.html")));
    layout->addWidget(browser_, 1);
    connect(contents, &QPushButton::clicked, this, [this] { showTopic(); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Back stays disabled until the browser first reports backwardAvailable.
    back->setEnabled(false);
    resize(640, 560);
}

void HelpWindow::showTopic(const QString& anchor)
{
    QUrl url(QStringLiteral("qrc:/help/help.html"));
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    browser_->setSource(url);
    // With no anchor the page is scrolled to its contents anchor, so Contents returns to the list
    // even from deep in the page.
    if (anchor.isEmpty())
        browser_->scrollToAnchor(QStringLiteral("contents"));
    show();
    raise();
    activateWindow();
}

void showHelp(const QString& anchor)
{
    // QPointer clears itself when the window deletes itself on close, so the next call builds a
    // new one.
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Closing help never ends the application, even when it is the last window open.
        window->setAttribute(Qt::WA_QuitOnClose, false);
    }
    window->showTopic(anchor);
}

void addHelpKey(QWidget* window, const QString& anchor)
{
    auto* key = new QShortcut(QKeySequence::HelpContents, window);
    // The key works anywhere in this window, not only in the focused widget.
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [anchor] { showHelp(anchor); });
}

}  // namespace quorva
