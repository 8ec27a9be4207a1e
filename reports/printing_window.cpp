/*
 * Connects printouts to the desktop. PrintService asks whether and where to print, then hands a
 * printer or PDF device to PrintingStatusWindow, or paints the pages into Qt's print preview. The
 * status window keeps the printout, device, settings and completion callback from start(). Showing
 * the window clears its lines; its first paint after that schedules run() on a zero timer. run()
 * drives runJob with progress callbacks that repaint the two lines and process events between
 * pages, so Abort can be clicked. The service keeps one QPrinter, created on first use, which
 * falls back to PDF output with the default page size when no printer is installed.
 */
#include "reports/printing_window.h"

#include "data/engine_error.h"
#include "data/settings.h"
#include "data/write_guard.h"
#include "interaction/interaction.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QStandardPaths>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace quorva {

using namespace print;

// --- Printer device ---

PrinterDevice::PrinterDevice(QPrinter& printer)
    : PainterDevice(printer, printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString()),
      printer_(printer)
{
}

void PrinterDevice::requestAbort()
{
    // The painter device is asked to abort, and the QPrinter is told to abort its print run as
    // well.
    PainterDevice::requestAbort();
    printer_.abort();
}

namespace {

// A PDF file through a printer of its own, laid out as the chosen printer's pages.
struct PdfPrinterHolder {
    // The PDF takes the chosen printer's page layout (size, orientation and margins), so its pages
    // match what the printer would print.
    PdfPrinterHolder(const QString& path, const QPageLayout& layout) : printer(QPrinter::HighResolution)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageLayout(layout);
        printer.setCreator(QStringLiteral("Quorva"));
    }
    QPrinter printer;
};

// Base classes are constructed in declaration order. Listing the holder first creates its QPrinter
// before PrinterDevice takes a reference to it.
class PdfPrinterDevice : private PdfPrinterHolder, public PrinterDevice {
public:
    PdfPrinterDevice(const QString& path, const QPageLayout& layout)
        : PdfPrinterHolder(path, layout), PrinterDevice(printer)
    {
    }
};

QLabel* statusPanel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumHeight(22);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(4);
    return label;
}

}  // namespace

// --- Printing Status window ---

PrintingStatusWindow::PrintingStatusWindow(Interaction& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      ui_(ui)
{
    setWindowTitle(QStringLiteral("Printing Status"));
    // Because run() processes events between pages, application modality keeps the other windows
    // from taking input while a job is running.
    setWindowModality(Qt::ApplicationModal);
    status1_ = statusPanel(this);
    status2_ = statusPanel(this);
    abort_ = new QPushButton(QStringLiteral("Abort"), this);
    abort_->setAutoDefault(false);
    connect(abort_, &QPushButton::clicked, this, &PrintingStatusWindow::abort);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(status1_);
    layout->addWidget(status2_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(abort_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The window is never smaller than 296 by 103 pixels, and it cannot be resized.
    setFixedSize(std::max(296, sizeHint().width()), std::max(103, sizeHint().height()));
}

PrintingStatusWindow::~PrintingStatusWindow() = default;

void PrintingStatusWindow::start(Printout printout, std::unique_ptr<PrintDevice> device, const PrintSettings& settings,
                                 std::function<void(const JobOutcome&)> done)
{
    printout_ = std::move(printout);
    device_ = std::move(device);
    settings_ = settings;
    done_ = std::move(done);
    // Hiding an already visible window makes the following show() deliver a new showEvent. That
    // event clears printStarted_, so the next paint starts this job.
    if (isVisible())
        hide();
    show();
    raise();
    update();
}

void PrintingStatusWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    status1_->clear();
    status2_->clear();
    printStarted_ = false;
}

void PrintingStatusWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // printing_ stops the repaints made during run() from starting a second job. printStarted_
    // stops later paints of the same showing, and a missing device means there is no job to run.
    if (printing_ || printStarted_ || !device_)
        return;
    printStarted_ = true;
    // The job runs once the window has been drawn, outside of this paint.
    QTimer::singleShot(0, this, &PrintingStatusWindow::run);
}

void PrintingStatusWindow::run()
{
    printing_ = true;
    const auto show = [](QLabel* line, const QString& text) {
        line->setText(text);
        // repaint() draws at once, because while the job runs, events are processed only at page
        // boundaries.
        line->repaint();
    };
    show(status1_, QStringLiteral("Initializing..."));
    JobOutcome outcome;
    {
        BusyScope busy(ui_);
        const JobProgress progress{
            [&](const QString& s) { show(status1_, s); },
            [&](int page, int count) {
                // A count of zero or less means the page total is not known, so only the page
                // number is shown.
                show(status2_, count > 0 ? QStringLiteral("Printing page %1 of %2").arg(page).arg(count)
                                         : QStringLiteral("Printing page %1").arg(page));
                // Abort is answered between pages.
                QCoreApplication::processEvents();
            }};
        // An EngineError becomes an OutputError outcome carrying its message. It is then reported
        // and passed to done like any other result.
        try {
            outcome = runJob(*device_, settings_, printout_.layout, printout_.statusLine, printout_.errorText, progress);
        } catch (const EngineError& e) {
            outcome.result = JobResult::OutputError;
            outcome.message = e.message();
        }
    }
    printing_ = false;
    // Releasing the device before hiding makes later paints and abort() find no job in progress.
    device_.reset();
    reportOutcome(outcome, ui_);
    hide();
    printout_ = {};
    // The callback is moved out of done_ before it runs. If it starts another job, the new
    // callback that start() stores stays in place.
    if (auto done = std::move(done_))
        done(outcome);
}

void PrintingStatusWindow::abort()
{
    // With no job in progress, Abort just closes the window.
    if (!printing_ || !device_) {
        hide();
        return;
    }
    // This only requests the abort. The job ends inside runJob, and run() then reports the outcome
    // and hides the window as usual.
    device_->requestAbort();
    ui_.information(QStringLiteral("Printing aborted!"));
}

// --- Dialogs of the service ---

namespace {

// Printer, preview or PDF file, asked before each printout.
class DestinationDialog : public QDialog {
public:
    DestinationDialog(const QString& title, const QString& pdfFile, Interaction& ui, QWidget* parent)
        : QDialog(parent), ui_(ui)
    {
        // An empty title falls back to "Print".
        setWindowTitle(title.isEmpty() ? QStringLiteral("Print") : title);
        auto* layout = new QVBoxLayout(this);
        auto* box = new QGroupBox(QStringLiteral("Print to"), this);
        auto* form = new QGridLayout(box);
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        printer_ = new QRadioButton(info.isNull() ? QStringLiteral("Printer (no printer is installed)")
                                                  : QStringLiteral("Printer: ") + info.printerName(),
                                    box);
        // Without a default printer, the printer choice is disabled and the PDF choice is checked
        // instead, as done below.
        printer_->setEnabled(!info.isNull());
        pdf_ = new QRadioButton(QStringLiteral("PDF file:"), box);
        file_ = new QLineEdit(pdfFile, box);
        file_->setMinimumWidth(260);
        auto* browse = new QPushButton(QStringLiteral("Browse..."), box);
        browse->setAutoDefault(false);
        connect(browse, &QPushButton::clicked, this, [this] {
            FileDialogRequest request{QStringLiteral("Save Printout as PDF"), {QStringLiteral("PDF Files (*.pdf)")},
                                      file_->text(), false};
            // A file picked with Browse also selects the PDF choice; a cancelled picker changes
            // nothing.
            if (const auto name = ui_.saveFileName(request)) {
                file_->setText(*name);
                pdf_->setChecked(true);
            }
        });
        form->addWidget(printer_, 0, 0, 1, 3);
        form->addWidget(pdf_, 1, 0);
        form->addWidget(file_, 1, 1);
        form->addWidget(browse, 1, 2);
        (info.isNull() ? pdf_ : printer_)->setChecked(true);
        // Typing in the file name field also selects the PDF choice.
        connect(file_, &QLineEdit::textEdited, this, [this] { pdf_->setChecked(true); });
        layout->addWidget(box);

        auto* buttons = new QDialogButtonBox(this);
        QPushButton* print = buttons->addButton(QStringLiteral("&Print"), QDialogButtonBox::AcceptRole);
        QPushButton* preview = buttons->addButton(QStringLiteral("Pre&view"), QDialogButtonBox::ActionRole);
        buttons->addButton(QDialogButtonBox::Cancel);
        print->setDefault(true);
        connect(print, &QPushButton::clicked, this, [this] {
            // A blank PDF name is refused with an error, and the dialog stays open.
            if (pdf_->isChecked() && file_->text().trimmed().isEmpty()) {
                ui_.error(QStringLiteral("Invalid file name specified! Try again!"));
                return;
            }
            choice_ = pdf_->isChecked() ? PrintDestination{PrintDestination::PdfFile, file_->text().trimmed()}
                                        : PrintDestination{PrintDestination::Printer, {}};
            accept();
        });
        connect(preview, &QPushButton::clicked, this, [this] {
            choice_ = PrintDestination{PrintDestination::Preview, {}};
            accept();
        });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }

    // Stays empty unless Print or Preview accepts the dialog.
    std::optional<PrintDestination> choice_;

private:
    Interaction& ui_;
    QRadioButton* printer_;
    QRadioButton* pdf_;
    QLineEdit* file_;
};

// Page size and orientation of the PDF printer, for a system without printers.
class PdfPageSetupDialog : public QDialog {
public:
    PdfPageSetupDialog(QPrinter& printer, QWidget* parent) : QDialog(parent), printer_(printer)
    {
        setWindowTitle(QStringLiteral("Printer Setup"));
        auto* layout = new QVBoxLayout(this);
        auto* note = new QLabel(QStringLiteral("No printer is installed. Printouts can be previewed and saved as "
                                               "PDF files with this page setup."),
                                this);
        note->setWordWrap(true);
        layout->addWidget(note);
        auto* form = new QFormLayout;
        size_ = new QComboBox(this);
        for (const auto id : {QPageSize::Letter, QPageSize::Legal, QPageSize::A4, QPageSize::A5})
            size_->addItem(QPageSize::name(id), int(id));
        // findData returns -1 when the printer's page size is not one of the four listed, and max
        // turns that into the first entry, Letter.
        size_->setCurrentIndex(std::max(0, size_->findData(int(printer.pageLayout().pageSize().id()))));
        orientation_ = new QComboBox(this);
        orientation_->addItem(QStringLiteral("Portrait"), int(QPageLayout::Portrait));
        orientation_->addItem(QStringLiteral("Landscape"), int(QPageLayout::Landscape));
        orientation_->setCurrentIndex(printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0);
        form->addRow(QStringLiteral("Paper &size:"), size_);
        form->addRow(QStringLiteral("&Orientation:"), orientation_);
        layout->addLayout(form);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, [this] {
            // The size and orientation are stored as int item data and cast back to their Qt enums
            // here.
            printer_.setPageSize(QPageSize(QPageSize::PageSizeId(size_->currentData().toInt())));
            printer_.setPageOrientation(QPageLayout::Orientation(orientation_->currentData().toInt()));
            accept();
        });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        setMinimumWidth(320);
    }

private:
    QPrinter& printer_;
    QComboBox* size_;
    QComboBox* orientation_;
};

}  // namespace

// --- Service ---

PrintService::PrintService(Interaction& ui, Settings& settings, QWidget* window)
    : QObject(window), ui_(ui), settings_(settings), window_(window), font_(defaultPrintingFont())
{
}

PrintService::~PrintService() = default;

bool PrintService::printerInstalled()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QPrinter& PrintService::printer()
{
    // The printer is created on first use. With no printer installed it prints to PDF, so previews
    // and page setup still have a device.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!printerInstalled()) {
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setPageSize(defaultPageSize());
        }
    }
    return *printer_;
}

PrintSettings PrintService::settings() const
{
    return {font_, settings_.verticalPrintSpacing()};
}

PrintStamp PrintService::stamp() const
{
    return {ui_.today(), ui_.now(), ui_.shortDateFormat()};
}

PrintingStatusWindow* PrintService::statusWindow()
{
    if (!status_)
        status_ = new PrintingStatusWindow(ui_, window_);
    return status_;
}

std::optional<PrintDestination> PrintService::askDestination(const QString& title)
{
    // When set, the chooser replaces the dialog entirely, and lastPdf_ is neither read nor set.
    if (chooser_)
        return chooser_(title);
    // The first suggested file is "Quorva printout.pdf" in the Documents folder. Later suggestions
    // reuse the last PDF path that was printed to.
    if (lastPdf_.isEmpty())
        lastPdf_ = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                       .filePath(QStringLiteral("Quorva printout.pdf"));
    // Parenting to any open modal dialog keeps this dialog above it.
    DestinationDialog dialog(title, lastPdf_, ui_, QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                                                      : window_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice_;
}

void PrintService::print(Printout printout, std::function<void(const JobOutcome&)> done)
{
    // If the printout has a question and the answer is No, nothing else is asked.
    if (!printout.question.isEmpty() && !ui_.confirmYesNo(printout.question))
        return;
    const auto destination = askDestination(printout.statusLine);
    if (!destination)
        return;
    std::unique_ptr<PrintDevice> device;
    switch (destination->kind) {
    case PrintDestination::Preview:
        // A preview paints while the preview dialog is open and does not call done.
        preview(printout);
        return;
    case PrintDestination::Printer:
        // The printer list is checked again, because the choice in the dialog does not guarantee
        // that a printer is still available.
        if (!printerInstalled()) {
            ui_.error(QStringLiteral("No printer available."));
            return;
        }
        // The shared printer may have been created in PDF format when no printer existed, so it is
        // switched back to native output.
        printer().setOutputFormat(QPrinter::NativeFormat);
        device = std::make_unique<PrinterDevice>(printer());
        break;
    case PrintDestination::PdfFile:
        // A path that protectedFileError objects to is refused with its message, and lastPdf_
        // keeps its previous value.
        if (const QString refused = protectedFileError(destination->pdfFile); !refused.isEmpty()) {
            ui_.error(refused);
            return;
        }
        lastPdf_ = destination->pdfFile;
        // The PDF uses a printer of its own with the shared printer's page layout, so the shared
        // printer's output format is left as it is.
        device = std::make_unique<PdfPrinterDevice>(destination->pdfFile, printer().pageLayout());
        break;
    }
    statusWindow()->start(std::move(printout), std::move(device), settings(), std::move(done));
}

JobOutcome PrintService::paint(const Printout& printout, PrintDevice& device)
{
    return runJob(device, settings(), printout.layout, printout.statusLine, printout.errorText);
}

void PrintService::preview(const Printout& printout)
{
    QPrintPreviewDialog dialog(&printer(), QApplication::activeModalWidget() ? QApplication::activeModalWidget() : window_);
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    // The preview emits paintRequested each time it regenerates its pages, and each request paints
    // through a new device.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        PrinterDevice device(*target);
        try {
            reportOutcome(paint(printout, device), ui_);
        } catch (const EngineError& e) {
            // On an engine error, whatever the device holds is discarded before the message is
            // shown.
            device.discard();
            ui_.error(e.message());
        }
    });
    dialog.resize(900, 700);
    dialog.exec();
}

void PrintService::chooseFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, pointSizedFont(font_), window_, QStringLiteral("Set Printing Font"),
                                            QFontDialog::ScalableFonts | QFontDialog::NonScalableFonts);
    if (!ok)
        return;
    // wholePoints also handles a font sized in pixels, where pointSizeF is -1.
    const int points = wholePoints(font.pointSizeF(), font.pixelSize());
    // A size outside 8 to 12 points is refused, and the previous font is kept.
    if (points < 8 || points > 12) {
        ui_.error(QStringLiteral("Please choose a printing font size from 8 to 12 points!"));
        return;
    }
    font_ = font;
}

void PrintService::printerSetup()
{
    if (printerInstalled()) {
        // Native output is restored so the setup dialog edits the real printer, not a PDF layout.
        printer().setOutputFormat(QPrinter::NativeFormat);
        QPageSetupDialog dialog(&printer(), window_);
        dialog.exec();
        return;
    }
    // With no printer installed, the PDF printer's size and orientation are edited instead.
    PdfPageSetupDialog dialog(printer(), window_);
    dialog.exec();
}

}  // namespace quorva
