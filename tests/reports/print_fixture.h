#pragma once
// A device and a font measure for layout tests: every character is 10 pixels wide, a text
// line 40 high, and the device keeps the pages it is given.

#include "reports/print_engine.h"

#include <gtest/gtest.h>

namespace quorva::test {

struct FixedMeasure : print::FontMeasure {
    int width(const QString& text) const override { return int(text.size()) * 10; }
    int lineSpacing() const override { return 40; }
};

// A 300-dpi page whose body holds `lines` lines of 50 pixels (10 points, spacing 5) under
// `reserved` header lines.
inline print::PageGeometry pageFor(int lines, int reserved, int width = 2400)
{
    print::PageGeometry g;
    g.width = width;
    g.height = (lines + reserved) * 50 + 10;
    g.resolution = 300;
    g.fontPoints = 10;
    g.spacing = 5;
    return g;
}

struct RecordingDevice : print::PrintDevice {
    print::PageGeometry page = pageFor(20, 6);
    std::vector<print::Page> pages;
    bool begun = false, ended = false, discarded = false, failBegin = false, failEnd = false;
    int abortAfterPages = -1;  // the job is aborted once this many pages are drawn

    print::PageGeometry geometry(const print::PrintSettings& s) const override
    {
        print::PageGeometry g = page;
        g.spacing = s.spacing;
        g.fontPoints = print::wholePoints(s.font.pointSizeF(), s.font.pixelSize());
        return g;
    }
    std::unique_ptr<print::FontMeasure> measure(const QFont&) const override { return std::make_unique<FixedMeasure>(); }
    bool begin(const QFont&) override
    {
        begun = !failBegin;
        return begun;
    }
    void newPage() override {}
    void paint(const print::Page& p) override { pages.push_back(p); }
    bool end() override
    {
        ended = true;
        return !failEnd;
    }
    void discard() override { discarded = true; }
    bool aborted() const override
    {
        return PrintDevice::aborted() || (abortAfterPages >= 0 && int(pages.size()) >= abortAfterPages);
    }
};

inline print::PrintSettings tenPoints(int spacing = 5)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(10);
    return {f, spacing};
}

}  // namespace quorva::test
