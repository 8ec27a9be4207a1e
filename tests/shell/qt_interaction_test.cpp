/*
 * Checks QtInteraction against real Qt dialogs: each test arms a poll that waits for the modal box
 * a call opens, answers it, and then checks what the call returned. whenShown and answer must run
 * before the blocking call, because that call does not return until its dialog closes. The later
 * tests need no dialog: they check the busy-cursor depth and the clock and date-format overrides.
 */
#include "shell/qt_interaction.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace quorva;

namespace {

// Runs `act` on the modal dialog as soon as it is up.
template <typename Dialog>
void whenShown(std::function<void(Dialog*)> act)
{
    // Polls every 10 ms because the call under test blocks in the dialog's own event loop, and
    // this timer still fires inside it.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // Any other modal widget is passed over, and the poll keeps running until a Dialog is up.
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            // deleteLater rather than delete, because the timer is still inside its own timeout
            // slot.
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}

// Presses the box's button of the given role and records what the box showed.
void answer(QMessageBox::StandardButton button, QString* shown)
{
    whenShown<QMessageBox>([button, shown](QMessageBox* box) {
        *shown = box->windowTitle() + " | " + box->text();
        box->button(button)->click();
    });
}

}  // namespace

TEST(QtInteraction, ConfirmationsAnswerTrueOnlyForYesOrOk)
{
    QtInteraction ui;
    QString shown;
    answer(QMessageBox::Yes, &shown);
    EXPECT_TRUE(ui.confirmYesNo("Leaving So Soon?"));
    EXPECT_EQ(shown, "QRX | Leaving So Soon?");
    answer(QMessageBox::No, &shown);
    EXPECT_FALSE(ui.confirmYesNo("Leaving So Soon?"));
    answer(QMessageBox::Ok, &shown);
    EXPECT_TRUE(ui.confirmOkCancel("Proceed?"));
    answer(QMessageBox::Cancel, &shown);
    EXPECT_FALSE(ui.confirmOkCancel("Proceed?"));

    answer(QMessageBox::Ok, &shown);
    ui.error("Can't assign new path!");
    EXPECT_EQ(shown, "QRX | Can't assign new path!");
}

TEST(QtInteraction, InputBoxGivesTheTextOrNothingOnCancel)
{
    QtInteraction ui;
    whenShown<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Vertical Print Spacing");
        EXPECT_EQ(d->textValue(), "5");
        d->setTextValue("12");
        d->accept();
    });
    EXPECT_EQ(ui.input("Vertical Print Spacing", "Enter a Positive Integer Value 1 to 100:", "5"), "12");
    // A rejected input box gives an empty optional, not an empty string.
    whenShown<QInputDialog>([](QInputDialog* d) { d->reject(); });
    EXPECT_FALSE(ui.input("Enter New Department", "Type a new Department name:", QString()));
}

TEST(QtInteraction, BusyCursorNestsAndNeverUnderflows)
{
    QtInteraction ui;
    // Depth 1 here; the scope raises it to 2 and its end brings it back to 1, so the wait cursor
    // is still up.
    ui.setBusy(true);
    {
        BusyScope inner(ui);
        EXPECT_EQ(ui.busyDepth(), 2);
    }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.setBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A second false at depth 0 leaves the depth at 0 instead of going negative.
    ui.setBusy(false);  // one too many: ignored
    EXPECT_EQ(ui.busyDepth(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtInteraction, ClockAndDateFormatFollowTheSystemUnlessFixed)
{
    QtInteraction ui;
    EXPECT_EQ(ui.today(), QDate::currentDate());
    // now() is cut to whole seconds, so msec is always 0.
    EXPECT_EQ(ui.now().msec(), 0);
    EXPECT_EQ(ui.shortDateFormat(), DateFormat::system());

    ui.setToday(QDate(2026, 1, 31));
    ui.setNow(QTime(7, 59, 30));
    // The two-digit year pattern comes back with a four-digit year, "dd.MM.yyyy", and '.' is taken
    // as the separator.
    ui.setDateFormatPattern("dd.MM.yy");
    EXPECT_EQ(ui.today(), QDate(2026, 1, 31));
    EXPECT_EQ(ui.now(), QTime(7, 59, 30));
    EXPECT_EQ(ui.shortDateFormat().pattern, "dd.MM.yyyy");
    EXPECT_EQ(ui.shortDateFormat().separator, QLatin1Char('.'));
}
