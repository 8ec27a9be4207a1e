#pragma once
// The printouts of the windows that exist on the desktop: the main window's five File > Print
// items, the latest records list, a status type's configuration and today's punches.

#include "leave/latest_records.h"

namespace quorva {

class Dataset;
class MainWindow;
class PrintService;

// Report 1 to 5 of the main window: the Employee Index as listed, the current employee's
// personal data, comment record and incidents, and the Text page.
void printFromMainWindow(MainWindow& window, int report);
// Report 12: the latest records as the window lists them; `department` is the setting.
void printLatestRecords(PrintService& printing, const LatestRecords& records, const QString& department);
// Report 8: the rows of a status type's configuration table.
void printStatusConfiguration(PrintService& printing, Dataset& view, const QString& type);
// Report 10: today's punches as a window lists them.
void printTodaysPunches(PrintService& printing, Dataset& view);

}  // namespace quorva
