#pragma once
// The pictures of the main window's toolbar buttons, drawn in one consistent style: simple
// shapes on a transparent ground, one colour per family of commands.

#include <QIcon>

namespace quorva {

enum class ToolIcon {
    App, Exit, Hints, AutoDelete, ManualDelete, ShowIndex, FindEmployee, FormEntry, ManualEntry,
    ShowIncidents, FindDate, ShowPersonal, FileClearing, Import, MassUpdates, QueryChart, Timeclock,
    LatestRecords, Calendar, Anniversary, RawData, Punches, Help,
};

QIcon toolIcon(ToolIcon icon);

}  // namespace quorva
