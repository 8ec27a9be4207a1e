#pragma once
// Printing on the desktop: the "Printing Status" window that runs a job with its progress
// and Abort button, the printer as a device, and the printing service every window prints
// through (the printing font, the spacing, the printer, and the choice of printer, preview
// or PDF file for each printout).

#include "reports/printouts.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QPushButton;

namespace quorva {

class Interaction;
class Settings;

// A printer as a device. Aborting asks the printer to drop the job; a job printed into a file
// loses the file.
class PrinterDevice : public print::PainterDevice {
public:
    explicit PrinterDevice(QPrinter& printer);
    void requestAbort() override;

private:
    QPrinter& printer_;
};

// The "Printing Status" window: two status lines and Abort. Shown for a job, it runs the job
// on its first paint and closes itself when the job is over.
class PrintingStatusWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrintingStatusWindow(Interaction& ui, QWidget* parent = nullptr);
    ~PrintingStatusWindow() override;

    // Shows the window for one job; `done` runs when it is over.
    void start(print::Printout printout, std::unique_ptr<print::PrintDevice> device, const print::PrintSettings& settings,
               std::function<void(const print::JobOutcome&)> done = {});
    bool printing() const { return printing_; }
    bool printStarted() const { return printStarted_; }

    QLabel* statusLine1() const { return status1_; }
    QLabel* statusLine2() const { return status2_; }
    QPushButton* abortButton() const { return abort_; }
    // Abort: drops the job in progress, or closes the window when there is none.
    void abort();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void run();

    Interaction& ui_;
    QLabel* status1_ = nullptr;
    QLabel* status2_ = nullptr;
    QPushButton* abort_ = nullptr;
    bool printStarted_ = false;
    bool printing_ = false;
    print::Printout printout_;
    std::unique_ptr<print::PrintDevice> device_;
    print::PrintSettings settings_;
    std::function<void(const print::JobOutcome&)> done_;
};

// Where a printout goes.
struct PrintDestination {
    enum Kind { Printer, Preview, PdfFile } kind = Printer;
    QString pdfFile;  // PdfFile
};

class PrintService : public QObject {
    Q_OBJECT
public:
    // `settings` holds the vertical print spacing; `window` is the parent of the dialogs.
    PrintService(Interaction& ui, Settings& settings, QWidget* window);
    ~PrintService() override;

    QPrinter& printer();
    // Whether the system has a printer to print on.
    static bool printerInstalled();

    QFont font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }
    print::PrintSettings settings() const;
    // Today, now and the short date format, for the printed-on lines.
    print::PrintStamp stamp() const;

    // Asks where a printout goes (title: the printout's status text); nullopt for Cancel.
    // The desktop asks with a dialog; tests answer it.
    using DestinationChooser = std::function<std::optional<PrintDestination>(const QString& title)>;
    void setDestinationChooser(DestinationChooser chooser) { chooser_ = std::move(chooser); }

    // Prints: the question (when the printout has one), then the destination; the printer
    // and a PDF file print through the status window, the preview shows the pages. `done`
    // runs when a job is over.
    void print(print::Printout printout, std::function<void(const print::JobOutcome&)> done = {});
    // Runs a printout on a device at once, without window or question (a preview's pages).
    print::JobOutcome paint(const print::Printout& printout, print::PrintDevice& device);

    // The font dialog (8 to 12 points) and Printer Setup.
    void chooseFont();
    void printerSetup();

    PrintingStatusWindow* statusWindow();

private:
    std::optional<PrintDestination> askDestination(const QString& title);
    void preview(const print::Printout& printout);

    Interaction& ui_;
    Settings& settings_;
    QWidget* window_;
    QFont font_;
    std::unique_ptr<QPrinter> printer_;
    QPointer<PrintingStatusWindow> status_;
    DestinationChooser chooser_;
    QString lastPdf_;
};

}  // namespace quorva
