/*
 * Implements the print engine: fonts for printing, a QPainter-based device, the job loop and
 * adapters that turn each kind of layout into a PageSource. runJob asks the device for a measure
 * and a geometry and hands both to a Layout to get a PageSource. It then begins the device, pulls
 * pages one by one, paints them, and either ends or discards the device. The three layout
 * factories only capture their inputs; the page writers are built when runJob calls the Layout,
 * once the page size is known.
 */
#include "reports/print_engine.h"

#include <QFile>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

namespace quorva::print {

QFont defaultPrintingFont()
{
    // The default family is seldom installed: it is printed in the first of these narrow
    // sans serif faces there is, so that the columns of the listings keep apart.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                                    QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("MS Sans Serif"));
    // 13 pixels, which pointSizedFont turns into 10 points (13 * 72 / 96 = 9.75, rounded).
    font.setPixelSize(13);
    return font;
}

QFont pointSizedFont(const QFont& font)
{
    QFont out = font;
    out.setPointSize(wholePoints(font.pointSizeF(), font.pixelSize()));
    return out;
}

std::optional<QFont> parseFont(const QString& text)
{
    // The last comma splits, so the family is everything before it; a text with no comma, or one
    // at the start, is rejected. "Arial,10" gives Arial at 10 points, and "Arial,14" gives
    // nullopt.
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    if (comma <= 0)
        return std::nullopt;
    bool ok = false;
    const int points = text.mid(comma + 1).trimmed().toInt(&ok);
    if (!ok || points < 8 || points > 12)
        return std::nullopt;
    QFont font(text.left(comma).trimmed());
    font.setPointSize(points);
    return font;
}

namespace {

class QtMeasure : public FontMeasure {
public:
    // Metrics are taken on the target device, so widths and line spacing are in that device's
    // units, the same units as the geometry.
    QtMeasure(const QFont& font, QPaintDevice* device) : metrics_(font, device) {}
    int width(const QString& text) const override { return metrics_.horizontalAdvance(text); }
    int lineSpacing() const override { return metrics_.lineSpacing(); }

private:
    QFontMetrics metrics_;
};

}  // namespace

struct PainterDevice::State {
    QPainter painter;
    int ascent = 0;
};

PainterDevice::PainterDevice(QPagedPaintDevice& device, QString outputFile)
    : device_(device), outputFile_(std::move(outputFile)), state_(std::make_unique<State>())
{
}

PainterDevice::~PainterDevice()
{
    if (state_->painter.isActive())
        state_->painter.end();
}

PageGeometry PainterDevice::geometry(const PrintSettings& settings) const
{
    PageGeometry g;
    g.width = device_.width();
    g.height = device_.height();
    g.resolution = device_.logicalDpiY();
    g.fontPoints = wholePoints(settings.font.pointSizeF(), settings.font.pixelSize());
    g.spacing = settings.spacing;
    return g;
}

std::unique_ptr<FontMeasure> PainterDevice::measure(const QFont& font) const
{
    return std::make_unique<QtMeasure>(pointSizedFont(font), &device_);
}

bool PainterDevice::begin(const QFont& font)
{
    if (!state_->painter.begin(&device_))
        return false;
    const QFont f = pointSizedFont(font);
    state_->painter.setFont(f);
    // The line width scales with resolution and is at least 1: 600 dpi gives 2.
    state_->painter.setPen(QPen(Qt::black, std::max(1, device_.logicalDpiY() / 300)));
    // Kept for paint(), which receives line tops from the layouts while drawText places text by
    // its baseline.
    state_->ascent = QFontMetrics(f, &device_).ascent();
    return true;
}

void PainterDevice::newPage()
{
    device_.newPage();
}

void PainterDevice::paint(const Page& page)
{
    QPainter& p = state_->painter;
    for (const DrawOp& op : page.ops) {
        if (op.kind == DrawOp::Kind::Text)
            p.drawText(op.x, op.y + state_->ascent, op.text);
        else
            p.drawLine(op.x, op.y, op.x2, op.y);
    }
}

bool PainterDevice::end()
{
    return state_->painter.end();
}

void PainterDevice::discard()
{
    if (state_->painter.isActive())
        state_->painter.end();
    // Only a device given an output file removes anything; for a printer nothing is deleted.
    if (!outputFile_.isEmpty())
        QFile::remove(outputFile_);
}

JobOutcome runJob(PrintDevice& device, const PrintSettings& settings, const Layout& layout, const QString& statusLine,
                  const QString& errorText, const JobProgress& progress)
{
    JobOutcome out;
    std::unique_ptr<PageSource> pages;
    try {
        const auto measure = device.measure(settings.font);
        // A LayoutError thrown here is caught below before begin() runs, so a refused layout opens
        // no output.
        pages = layout(device.geometry(settings), *measure);
        if (!device.begin(settings.font)) {
            out.result = JobResult::OutputError;
            out.message = errorText;
            return out;
        }
        if (progress.status)
            progress.status(statusLine);
        Page page;
        const int count = pages->pageCount();
        while (!device.aborted() && pages->nextPage(page)) {
            // A page break comes before every page but the first, so none is issued after the last
            // page.
            if (out.pages > 0)
                device.newPage();
            ++out.pages;
            if (progress.page)
                progress.page(out.pages, count);
            // Checked again after the progress callback, which may have asked for an abort; in
            // that case the page is counted in pages but not drawn, and the job is discarded
            // below.
            if (device.aborted())
                break;
            device.paint(page);
        }
    } catch (const LayoutError& e) {
        out.result = JobResult::Refused;
        out.message = e.text();
        return out;
    } catch (...) {
        // A source that fails while it is read ends the job like an output error: what was
        // drawn is not sent.
        device.discard();
        throw;
    }
    if (device.aborted()) {
        device.discard();
        out.result = JobResult::Aborted;
        return out;
    }
    if (!device.end()) {
        out.result = JobResult::OutputError;
        out.message = errorText;
    }
    return out;
}

namespace {

class PagedPages : public PageSource {
public:
    // measure_ is declared before writer_, so it is built first and the reference writer_ receives
    // points to a live object; reordering these members would break that.
    PagedPages(const PagedLayout& layout, RecordSource& source, const PageGeometry& g, std::unique_ptr<FontMeasure> m,
               const PrintStamp& stamp)
        : measure_(std::move(m)), writer_(layout, source, g, *measure_, stamp)
    {
    }
    bool nextPage(Page& page) override { return writer_.nextPage(page); }
    int pageCount() const override { return writer_.pageCount(); }

private:
    std::unique_ptr<FontMeasure> measure_;
    PagedWriter writer_;
};

// pageCount is not overridden, so text jobs report 0 pages in advance.
class TextPages : public PageSource {
public:
    TextPages(const QStringList& lines, const PageGeometry& g, const FontMeasure& m) : writer_(lines, g, m) {}
    bool nextPage(Page& page) override { return writer_.nextPage(page); }

private:
    TextStreamWriter writer_;
};

class OnePage : public PageSource {
public:
    explicit OnePage(Page page) : page_(std::move(page)) {}
    bool nextPage(Page& page) override
    {
        if (given_)
            return false;
        given_ = true;
        page = page_;
        return true;
    }
    int pageCount() const override { return 1; }

private:
    Page page_;
    bool given_ = false;
};

// A measure that forwards to one owned elsewhere, for writers that keep a reference.
class SameMeasure : public FontMeasure {
public:
    explicit SameMeasure(const FontMeasure& m) : m_(m) {}
    int width(const QString& text) const override { return m_.width(text); }
    int lineSpacing() const override { return m_.lineSpacing(); }

private:
    const FontMeasure& m_;
};

}  // namespace

Layout pagedLayout(const PagedLayout& layout, RecordSource& source, const PrintStamp& stamp)
{
    // source is captured by reference, so the record source must outlive any job run with this
    // layout; the measure is wrapped because PagedPages owns its measure.
    return [layout, &source, stamp](const PageGeometry& g, const FontMeasure& m) -> std::unique_ptr<PageSource> {
        return std::make_unique<PagedPages>(layout, source, g, std::make_unique<SameMeasure>(m), stamp);
    };
}

Layout textLayout(const QStringList& lines)
{
    return [lines](const PageGeometry& g, const FontMeasure& m) -> std::unique_ptr<PageSource> {
        // Refuses a font whose line is taller than the whole page.
        if (m.lineSpacing() > g.height)
            throw LayoutError("The printing font leaves no room for a line on the page! Choose a smaller font.");
        return std::make_unique<TextPages>(lines, g, m);
    };
}

Layout singlePageLayout(std::function<Page(const PageGeometry&, const FontMeasure&)> page)
{
    return [page](const PageGeometry& g, const FontMeasure& m) -> std::unique_ptr<PageSource> {
        // Called only for its check: it throws LayoutError when fifteen lines do not fit, and the
        // count it returns is unused.
        g.linesPerPage(15);  // the page's fifteen lines must fit
        return std::make_unique<OnePage>(page(g, m));
    };
}

}  // namespace quorva::print
