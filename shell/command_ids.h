#pragma once
// Every command of the main window: its menu items, toolbar buttons and navigator steps all
// trigger one of these. A command gets its handler where its work is done: the main window's
// own commands in MainWindow::wireCommands(), the setting commands in
// SettingsToggles::wireCommands(), the windows in ToolWindowHost::wireCommands(). A command
// without a handler stays disabled in the menu and on the toolbar.

namespace quorva {

enum class Cmd {
    // File
    UseLocalFiles, UseAlias, SpecifyPath, RefreshData, SaveChanges,
    OpenTextFile, SaveTextFile, CloseTextFile,
    PrintAttendance, PrintComments, PrintIndex, PrintPersonal, PrintTextFile,
    SetPrintingFont, VerticalPrintSpacing, PrinterSetup, Exit,
    // Edit
    Copy, Paste, ChangeDepartment, ChangeBadgeId, ClearDate,
    // Find
    FindIndexBadge, FindIndexLastName, FindIncidentCategory, FindIncidentDate, FindIncidentExcuse,
    // New Entry
    NewEmployee, NewIncident,
    // Options
    DisplayByDepartment, DisplayAll, SortUnsorted, SortBadgeId, SortLastName,
    ChangePassword, PasswordUsage,
    DeletionAutomatic, DeletionManual,
    IndexFormEntry, IndexManualEdit, IncidentFormEntry, IncidentManualEdit,
    CalendarAlarms, ShowHints,
    TimeDatabasesOpen, TimeDatabasesClose,
    LockTimeclockWindow, EnableEmployeePasswords, MaskEmployeePasswords,
    SelectMessageFile, MessageActive, ExternalFilesetLocal, ExternalFilesetAlias,
    ViewIncidents, ViewIndex, ViewPersonal, ViewToolbar,
    // Tools
    ImportUtility, QueryChart, AnniversaryUpdates, DepartmentList, FileClearing, MassUpdates,
    LatestRecords, CalendarWindow, CurrentClockPunches, InternalTimeclock, ExternalTimeclock,
    RawDataViewer,
    // Help
    HelpContents,
    // Toolbar and panel buttons that differ from their menu item
    ToolFindEmployee, ToolFindIncidentDate, ToolHelp, Recalculate,
};

}  // namespace quorva
