/*
 * Builds the Printout values that the windows and quorva-cli hand to a print device, maps canned
 * query numbers to the table and sort column they read, and makes a PDF device. A paged printout
 * lays out records from a RecordSource: the reference overload leaves the source's lifetime to the
 * caller, while the shared_ptr overload stores it in keep so the layout can read it for as long as
 * the printout lives. reportOutcome turns a finished job's result into a yes or no and shows any
 * error through the Interaction.
 */
#include "reports/printouts.h"

#include "data/schema.h"
#include "interaction/interaction.h"

#include <QLocale>
#include <QPdfWriter>
#include <map>

namespace quorva::print {

Printout printoutOf(const PagedPrintout& paged, RecordSource& source, const PrintStamp& stamp)
{
    // The question and status line come from the paged description and the error text is fixed.
    // keep stays empty, so the caller's source must stay alive while the layout is read.
    return {paged.question, paged.statusLine, QStringLiteral("Error Printing Text!"),
            pagedLayout(paged.layout, source, stamp), {}};
}

Printout printoutOf(const PagedPrintout& paged, std::shared_ptr<RecordSource> source, const PrintStamp& stamp)
{
    // The layout is built from the pointee before the move, because after the move source is
    // empty. keep's type-erased shared_ptr then owns that same object.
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
    // Only Done counts as success. An abort returns false without a message, while an output error
    // or a refusal shows its message first.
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
    // Reached only for a result value outside the listed enumerators.
    return false;
}

std::optional<QueryDef> cannedQuery(int query)
{
    // Maps a number to its table and order column. The numbers are not contiguous: 16 has no
    // entry, so cannedQuery(16) gives nullopt.
    static const std::map<int, std::pair<QString, QString>> queries = {
        {1, {tables::EmployeeIndex, col::Badge}},
        {2, {tables::EmployeeIndex, col::LastName}},
        {32, {tables::EmployeeIndex, col::Department}},
        {3, {tables::Comments, col::Badge}},
        {4, {tables::Comments, col::Update}},
        {15, {tables::PersonalData, col::Badge}},
        {30, {tables::PersonalData, col::LastName}},
        {17, {tables::PersonalData, col::Anniversary}},
        {18, {tables::PersonalData, col::YearsOnJob}},
        {19, {tables::PersonalData, col::Update}},
        {31, {tables::PersonalData, col::SickUpdate}},
        {20, {tables::PersonalData, col::Status}},
        {21, {tables::PersonalData, col::SSN}},
        {22, {tables::PersonalData, col::Union}},
        {23, {tables::PersonalData, col::Phone}},
        {24, {tables::PersonalData, col::Street}},
        {25, {tables::PersonalData, col::City}},
        {26, {tables::PersonalData, col::State}},
        {27, {tables::PersonalData, col::Zip}},
        {28, {tables::PersonalData, col::BirthDate}},
        {29, {tables::PersonalData, col::Termination}},
        {5, {tables::Incidents, col::Badge}},
        {7, {tables::Incidents, col::VacTaken}},
        {8, {tables::Incidents, col::VacAvail}},
        {9, {tables::Incidents, col::SickTaken}},
        {10, {tables::Incidents, col::SickAvail}},
        {13, {tables::Incidents, col::LeaveHours}},
        {12, {tables::Incidents, col::LeaveCat}},
        {6, {tables::Incidents, col::LeaveTotal}},
        {11, {tables::Incidents, col::Update}},
        {14, {tables::Incidents, col::Excuse}},
    };
    const auto it = queries.find(query);
    if (it == queries.end())
        return std::nullopt;
    // One sort column is taken from the table entry, and the second member is left empty.
    return QueryDef{it->second.first, {}, {it->second.second}, false};
}

int queryOfReport(int report)
{
    // The lowest matching number wins when several queries print the same report; 0 means none of
    // 1 to 32 matched.
    for (int q = 1; q <= 32; ++q)
        if (reportOfQuery(q) == report)
            return q;
    return 0;
}

QPageSize defaultPageSize()
{
    // Only the US imperial system gets Letter. Metric and UK imperial locales both get A4.
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                        : QPageSize::A4);
}

namespace {

// The writer is held in a base listed before PainterDevice, so it is constructed first and already
// exists when PainterDevice receives a reference to it. A plain member would be built after the
// bases.
struct PdfWriterHolder {
    explicit PdfWriterHolder(const QString& path) : writer(path) {}
    QPdfWriter writer;
};

class PdfDevice : private PdfWriterHolder, public PainterDevice {
public:
    PdfDevice(const QString& path, const QPageSize& size) : PdfWriterHolder(path), PainterDevice(writer, path)
    {
        writer.setCreator(QStringLiteral("Quorva"));
        // 6.35 mm is a quarter inch on each side, in portrait.
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter));
    }
};

}  // namespace

std::unique_ptr<PrintDevice> pdfDevice(const QString& path, const QPageSize& size)
{
    return std::make_unique<PdfDevice>(path, size);
}

}  // namespace quorva::print
