/*
 * Gives the configuration pages of the time window their shared setup: detail datasets keyed by
 * Badge/ID# that open and close with the window, a navigator heading each page, and the entry
 * rules of date, time and number boxes. A date box gets an event filter that checks a typed date
 * when focus moves on within the window, then commits it in the short format or reloads the stored
 * value. settleRow commits the boxes and posts the row before a page reads the table.
 */
#include "timeproc/config_boxes.h"

#include "data/date_check.h"
#include "data/navigator_widget.h"
#include "data/number_format.h"
#include "data/schema.h"
#include "timeproc/time_window_state.h"

#include <QFocusEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace quorva {

namespace {

// Checks the typed date of a box as its focus leaves, before the box writes it.
class DateBoxCheck : public QObject {
public:
    DateBoxCheck(FieldLineEdit* box, Interaction& ui) : QObject(box), box_(box), ui_(ui) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Focus going to a menu, popup or another window is skipped; the event is always passed
        // on, so the box still handles its own focus-out.
        if (watched == box_ && event->type() == QEvent::FocusOut && leavesWithinWindow(event))
            check();
        return QObject::eventFilter(watched, event);
    }

private:
    void check()
    {
        const QString typed = box_->text().trimmed();
        // Nothing is checked when the box is unbound, the text is unchanged from the stored one,
        // or the box is empty.
        if (!box_->binding().available() || typed == box_->binding().text() || typed.isEmpty())
            return;
        const DateFormat format = ui_.shortDateFormat();
        // readDateEntry is given the interaction for its message; a readable date is rewritten in
        // the short format before the commit.
        if (const std::optional<QDate> date = readDateEntry(typed, format, ui_))
            box_->setTextAndCommit(format.format(*date));
        else
            emit box_->binding().reload();  // the stored date again
    }

    FieldLineEdit* box_;
    Interaction& ui_;
};

}  // namespace

void openEmployeeDetail(Dataset& ds, TimeWindowState& state, const QString& table)
{
    ds.setDatabase(state.database());
    ds.setDateFormat(state.ui().shortDateFormat());
    // The query selects rows whose Badge/ID# equals the Badge/ID# parameter; with the employee
    // list as master, that parameter comes from the selected employee.
    ds.setQuery({table, {Condition::byParam(col::Badge, col::Badge)}, {}, true});
    ds.setMaster(&state.employees());
    ds.onNewRecord([&state](Dataset& row) {
        const QString badge = state.currentBadge();
        if (!badge.isEmpty())
            row.field(col::Badge).setString(badge);
    });
    ds.open();
    followWindow(ds, state);
}

void followWindow(Dataset& ds, TimeWindowState& state)
{
    QObject::connect(&state, &TimeWindowState::windowClosing, &ds, [&ds, &state] {
        // Each step is guarded on its own: an engine error is shown, an Abort ends quietly, and
        // either way a row still in Edit or Insert is cancelled so close never meets an unposted
        // change.
        try {
            if (ds.isActive())
                ds.checkBrowseMode();
        } catch (const EngineError& e) {
            state.ui().error(e.message());
        } catch (const Abort&) {
        }
        if (ds.state() == DatasetState::Edit || ds.state() == DatasetState::Insert)
            ds.cancel();
        ds.close();
    });
    QObject::connect(&state, &TimeWindowState::windowOpened, &ds, [&ds, &state] {
        // A dataset still open from before is left as it is rather than reopened.
        if (ds.isActive())
            return;
        try {
            ds.open();
        } catch (const EngineError& e) {
            state.ui().error(e.message());
        }
    });
}

QVBoxLayout* pageLayout(QWidget* page, Dataset& ds, Interaction& ui, NavigatorWidget** navigator)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* nav = new NavigatorWidget(page);
    nav->setDataset(&ds);
    nav->setErrorHandler([&ui](const QString& m) { ui.error(m); });
    layout->addWidget(nav);
    *navigator = nav;
    return layout;
}

bool settleRow(const QList<FieldLineEdit*>& boxes, Dataset& ds, Interaction& ui)
{
    // Returns false at the first box whose commit fails, before the dataset is touched.
    for (FieldLineEdit* b : boxes)
        if (!b->commit())
            return false;
    try {
        if (ds.isActive())
            ds.checkBrowseMode();
        return true;
    } catch (const EngineError& e) {
        ui.error(e.message());
        return false;
    } catch (const Abort&) {
        return false;
    }
}

bool leavesWithinWindow(const QEvent* event)
{
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

void makeDateBox(FieldLineEdit* box, Interaction& ui)
{
    const DateFormat format = ui.shortDateFormat();
    const QString separator = QRegularExpression::escape(QString(format.separator));
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9%1]{0,10}").arg(separator)), box));
    box->setPlaceholderText(format.pattern);
    // The filter is parented to the box, so it goes with it.
    box->installEventFilter(new DateBoxCheck(box, ui));
}

void makeTimeBox(FieldLineEdit* box)
{
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,2}(:[0-9]{0,2}(:[0-9]{0,2})?)?")), box));
    box->setPlaceholderText(QStringLiteral("hh:mm:ss"));
}

void makeNumberBox(FieldLineEdit* box, int decimals)
{
    box->setAlignment(Qt::AlignRight);
    // Runs after the box has loaded the field (its own connection comes first).
    QObject::connect(&box->binding(), &FieldBinding::reload, box, [box, decimals] {
        const FieldBinding& b = box->binding();
        if (!b.available())
            return;
        try {
            const Field f = b.dataset()->field(b.fieldName());
            if (!f.isNull() && f.value().typeId() == QMetaType::Double) {
                box->setText(formatFixed(f.asFloat(), decimals));
                box->setCursorPosition(0);
            }
        } catch (const EngineError&) {
            // A stored text that is no number shows as it is.
        }
    });
    // Reloads once now, so the current value shows formatted without waiting for a move.
    emit box->binding().reload();
}

}  // namespace quorva
