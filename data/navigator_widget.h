#pragma once
// A row of buttons bound to a dataset: First, Prior, Next, Last, Insert, Delete, Edit, Post,
// Cancel. Each button is optional. A window may step in before a button acts (the main window
// turns Insert into its new-employee form, for example) and hears of every click.

#include "data/dataset.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>

namespace quorva {

enum class NavButton { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel };

class NavigatorWidget : public QWidget {
    Q_OBJECT
public:
    explicit NavigatorWidget(QWidget* parent = nullptr);

    void setDataset(Dataset* dataset);
    Dataset* dataset() const { return ds_; }
    void setVisibleButtons(std::initializer_list<NavButton> buttons);
    QToolButton* button(NavButton b) const { return buttons_[size_t(b)]; }

    // Runs before a button acts; answering false stops the button's own action.
    void setBeforeAction(std::function<bool(NavButton)> handler) { beforeAction_ = std::move(handler); }
    // Engine errors of the button actions are reported here; without a handler they are
    // shown nowhere, so windows set one.
    void setErrorHandler(std::function<void(const QString&)> handler) { onError_ = std::move(handler); }

    void click(NavButton b);

signals:
    void clicked(quorva::NavButton button);

private:
    void updateButtons();

    QPointer<Dataset> ds_;
    std::array<QToolButton*, 9> buttons_{};
    std::function<bool(NavButton)> beforeAction_;
    std::function<void(const QString&)> onError_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace quorva
