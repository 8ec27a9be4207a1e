#pragma once
// The print engine: runs a printout's pages onto a device. The device is anything that pages
// (a printer, a PDF file, a preview, a test recorder); the pages come from the layouts of
// report_layouts.h, drawn once for any device. The job is begun, each page is drawn and
// followed by a new page, and the job is ended; progress is reported after every page, which
// is also where an abort is noticed: nothing more is drawn once the device says so.

#include "reports/report_layouts.h"

#include <QFont>
#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace quorva::print {

// The engine's settings: the printing font and the vertical print spacing.
struct PrintSettings {
    QFont font;
    int spacing = 5;
};

// The default printing font, and the font as a point size (a font chosen in screen pixels is
// turned into the nearest whole points, so that it prints at the same size on every device).
QFont defaultPrintingFont();
QFont pointSizedFont(const QFont& font);
// "FAMILY,POINTS", as the command line takes it; nullopt for a text that is not one or a
// size outside 8 to 12.
std::optional<QFont> parseFont(const QString& text);

class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    // The page as the layouts see it, for the font and spacing.
    virtual PageGeometry geometry(const PrintSettings& settings) const = 0;
    virtual std::unique_ptr<FontMeasure> measure(const QFont& font) const = 0;
    // Begins the job; false when the output cannot be opened.
    virtual bool begin(const QFont& font) = 0;
    virtual void newPage() = 0;
    virtual void paint(const Page& page) = 0;
    // Ends the job; false when the output failed.
    virtual bool end() = 0;
    // Ends an aborted job and discards what it made.
    virtual void discard() = 0;
    // Asks the job to stop: nothing more is drawn, and the job is discarded.
    virtual void requestAbort() { abortRequested_ = true; }
    virtual bool aborted() const { return abortRequested_; }

private:
    bool abortRequested_ = false;
};

// A device on a paged paint device (a PDF writer, a printer) through QPainter. Texts are
// placed by the top of their line, as the layouts give them.
class PainterDevice : public PrintDevice {
public:
    explicit PainterDevice(QPagedPaintDevice& device, QString outputFile = {});
    ~PainterDevice() override;

    PageGeometry geometry(const PrintSettings& settings) const override;
    std::unique_ptr<FontMeasure> measure(const QFont& font) const override;
    bool begin(const QFont& font) override;
    void newPage() override;
    void paint(const Page& page) override;
    bool end() override;
    void discard() override;

protected:
    QPagedPaintDevice& device() { return device_; }

private:
    struct State;
    QPagedPaintDevice& device_;
    QString outputFile_;
    std::unique_ptr<State> state_;
};

// Pages of a printout, one at a time.
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual bool nextPage(Page& page) = 0;
    virtual int pageCount() const { return 0; }  // 0 when not known before
};

// What the engine tells its window while it prints.
struct JobProgress {
    std::function<void(const QString&)> status;          // status line 1
    std::function<void(int page, int pageCount)> page;   // before each page is drawn
};

enum class JobResult { Done, Aborted, OutputError, Refused };

struct JobOutcome {
    JobResult result = JobResult::Done;
    QString message;  // for Refused: why; for OutputError: the error text to show
    int pages = 0;
};

// Makes the pages once the geometry is known; throws LayoutError to refuse the settings.
using Layout = std::function<std::unique_ptr<PageSource>(const PageGeometry&, const FontMeasure&)>;

// Runs one job: lays out (refusing before anything begins), begins, draws every page, ends.
// `statusLine` is shown once the job has begun; `errorText` is the message of an output error.
JobOutcome runJob(PrintDevice& device, const PrintSettings& settings, const Layout& layout, const QString& statusLine,
                  const QString& errorText, const JobProgress& progress = {});

// The layouts of the three kinds as a Layout.
Layout pagedLayout(const PagedLayout& layout, RecordSource& source, const PrintStamp& stamp);
Layout textLayout(const QStringList& lines);
Layout singlePageLayout(std::function<Page(const PageGeometry&, const FontMeasure&)> page);

}  // namespace quorva::print
