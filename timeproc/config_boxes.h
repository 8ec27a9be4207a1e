#pragma once
// What the configuration pages of the time processing window share: their detail datasets
// that follow the employee list, and the entry rules of their date, time and number boxes.

#include "shell/field_edits.h"

#include <QObject>

class QVBoxLayout;

namespace quorva {

class Interaction;
class NavigatorWidget;
class TimeWindowState;

// Opens `ds` on `table` as a live detail of the employee list (by Badge/ID#). A row started in
// an employee's empty result is given the employee's Badge/ID#, so it stays the employee's.
void openEmployeeDetail(Dataset& ds, TimeWindowState& state, const QString& table);

// The dataset opens and closes with the window: a change still pending when it closes is
// posted (or, refused with a message, dropped).
void followWindow(Dataset& ds, TimeWindowState& state);

// A page's column of widgets, starting with a navigator over `ds` whose engine errors are
// shown as messages.
QVBoxLayout* pageLayout(QWidget* page, Dataset& ds, Interaction& ui, NavigatorWidget** navigator);

// Writes what the boxes hold into the row and posts a pending change, before an operation
// that reads the table; false after an error message.
bool settleRow(const QList<FieldLineEdit*>& boxes, Dataset& ds, Interaction& ui);

// A date box: takes digits and the date separator, and checks a typed date with the date
// entry check when it is left (a refused date goes back to the stored one after the message).
void makeDateBox(FieldLineEdit* box, Interaction& ui);
// A time box: takes hh:mm:ss.
void makeTimeBox(FieldLineEdit* box);
// A number box: the stored value shows with `decimals` decimals.
void makeNumberBox(FieldLineEdit* box, int decimals);

// Focus leaves a box for another place in the window (not for a menu, a message box or
// another window).
bool leavesWithinWindow(const QEvent* event);

}  // namespace quorva
