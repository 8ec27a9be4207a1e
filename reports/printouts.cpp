#include "reports/printouts.h"

#include "data/schema.h"
#include "shell/interaction.h"

#include <QLocale>
#include <QPdfWriter>
#include <map>

namespace quorva::print {

Printout printoutOf(const PagedPrintout& paged, RecordSource& source, const PrintStamp& stamp)
{
    return {paged.question, paged.statusLine, QStringLiteral("Error Printing Text!"),
            pagedLayout(paged.layout, source, stamp), {}};
}

Printout printoutOf(const PagedPrintout& paged, std::shared_ptr<RecordSource> source, const PrintStamp& stamp)
{
    Printout out = printoutOf(paged, *source, stamp);
    out.keep = std::move(source);
    return out;
}

Printout printoutOf(const TextPrintout& text)
{
    return {text.question, text.statusLine, text.errorText, textLayout(text.lines), {}};
}

bool reportOutcome(const JobOutcome& outcome, Interaction& ui)
{
    switch (outcome.result) {
    case JobResult::Done:
        return true;
    case JobResult::Aborted:
        return false;
    case JobResult::OutputError:
    case JobResult::Refused:
        ui.error(outcome.message);
        return false;
    }
    return false;
}

std::optional<QueryDef> cannedQuery(int query)
{
    static const std::map<int, std::pair<QString, const char*>> queries = {
        {1, {tables::EmployeeIndex, "Badge/ID#"}},
        {2, {tables::EmployeeIndex, "Last Name"}},
        {32, {tables::EmployeeIndex, "Department"}},
        {3, {tables::Comments, "Badge/ID#"}},
        {4, {tables::Comments, "Update"}},
        {15, {tables::PersonalData, "Badge/ID#"}},
        {30, {tables::PersonalData, "Last Name"}},
        {17, {tables::PersonalData, "Anniversary"}},
        {18, {tables::PersonalData, "Years On Job"}},
        {19, {tables::PersonalData, "Update"}},
        {31, {tables::PersonalData, "Sick Update"}},
        {20, {tables::PersonalData, "Status"}},
        {21, {tables::PersonalData, "SSN"}},
        {22, {tables::PersonalData, "Union"}},
        {23, {tables::PersonalData, "Phone"}},
        {24, {tables::PersonalData, "Street"}},
        {25, {tables::PersonalData, "City"}},
        {26, {tables::PersonalData, "State"}},
        {27, {tables::PersonalData, "Zip"}},
        {28, {tables::PersonalData, "BirthDate"}},
        {29, {tables::PersonalData, "Termination"}},
        {5, {tables::Incidents, "Badge/ID#"}},
        {7, {tables::Incidents, "Vac Taken"}},
        {8, {tables::Incidents, "Vac Avail"}},
        {9, {tables::Incidents, "Sick Taken"}},
        {10, {tables::Incidents, "Sick Avail"}},
        {13, {tables::Incidents, "Leave Hours"}},
        {12, {tables::Incidents, "Leave Cat"}},
        {6, {tables::Incidents, "Leave Total"}},
        {11, {tables::Incidents, "Update"}},
        {14, {tables::Incidents, "Excuse"}},
    };
    const auto it = queries.find(query);
    if (it == queries.end())
        return std::nullopt;
    return QueryDef{it->second.first, {}, {QString::fromLatin1(it->second.second)}, false};
}

int queryOfReport(int report)
{
    for (int q = 1; q <= 32; ++q)
        if (reportOfQuery(q) == report)
            return q;
    return 0;
}

QPageSize defaultPageSize()
{
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                        : QPageSize::A4);
}

namespace {

struct PdfWriterHolder {
    explicit PdfWriterHolder(const QString& path) : writer(path) {}
    QPdfWriter writer;
};

class PdfDevice : private PdfWriterHolder, public PainterDevice {
public:
    PdfDevice(const QString& path, const QPageSize& size) : PdfWriterHolder(path), PainterDevice(writer, path)
    {
        writer.setCreator(QStringLiteral("Quorva"));
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
    }
};

}  // namespace

std::unique_ptr<PrintDevice> pdfDevice(const QString& path, const QPageSize& size)
{
    return std::make_unique<PdfDevice>(path, size);
}

}  // namespace quorva::print
