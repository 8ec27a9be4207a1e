/*
 * Filters tooltip events for the whole application: each widget's tooltip text goes to an optional
 * callback, and the tooltip is swallowed while hints are disabled.
 */
#include "shell/hint_filter.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace quorva {

bool HintFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        if (forward)
            if (auto* w = qobject_cast<QWidget*>(watched))
                forward(w->toolTip());
        // Returning true consumes the event so no tooltip appears; the text was still forwarded
        // above.
        if (!enabled)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

HintFilter* hintFilter()
{
    static QPointer<HintFilter> filter;
    if (!filter && qApp) {
        filter = new HintFilter(qApp);
        qApp->installEventFilter(filter);
    }
    return filter;
}

}  // namespace quorva
