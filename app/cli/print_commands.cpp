// print: every printout from the command line, into a PDF file (--to) or on the default
// printer. The sources are those the windows print from: the Employee Index as the main
// window lists it, an employee's views, a canned query's result, a result grid of a run.

#include "app/cli/cli_command.h"
#include "data/text_file.h"
#include "data/write_guard.h"
#include "leave/employee_views.h"
#include "leave/latest_records.h"
#include "reports/printouts.h"
#include "shell/main_views.h"
#include "timeproc/calc_printouts.h"
#include "timeproc/calculate_all.h"
#include "timeproc/statistics.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace quorva::cli {

namespace {

using namespace print;

// The options of the command, read all at once; each report takes those it needs.
struct PrintArgs {
    // Each field stays empty unless given; which fields a report requires is checked later, by
    // need() or by that report's own code.
    QString report;
    std::optional<QString> to;        // the PDF file
    std::optional<QString> dateTo;    // report 40's end date (a --to that is no .pdf file)
    std::optional<QString> from, start, end, badge, file, status, font, spacing, query, department;
    // --all picks every employee for statistics; --floating and --round15 set the schedule mode
    // and rounding of runs.
    bool all = false, floating = false, round15 = false;
};

// Reads every option any report knows before REPORT, since positional() takes the first item not
// starting with "--". Options a report does not use are accepted and left unused, while finish()
// refuses anything unknown.
PrintArgs readArgs(ArgReader& args)
{
    PrintArgs a;
    // --to names the PDF file, and report 40's end date: a value ending in .pdf is the file.
    while (const auto to = args.option(QStringLiteral("--to"))) {
        if (to->endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            a.to = to;
        else
            a.dateTo = to;
    }
    a.from = args.option(QStringLiteral("--from"));
    a.start = args.option(QStringLiteral("--start"));
    a.end = args.option(QStringLiteral("--end"));
    a.badge = args.option(QStringLiteral("--badge"));
    a.file = args.option(QStringLiteral("--file"));
    a.status = args.option(QStringLiteral("--status"));
    a.font = args.option(QStringLiteral("--font"));
    a.spacing = args.option(QStringLiteral("--spacing"));
    a.query = args.option(QStringLiteral("--query"));
    a.department = args.option(QStringLiteral("--department"));
    a.all = args.flag(QStringLiteral("--all"));
    a.floating = args.flag(QStringLiteral("--floating"));
    a.round15 = args.flag(QStringLiteral("--round15"));
    a.report = args.positional(QStringLiteral("REPORT"));
    args.finish();
    return a;
}

// Turns a missing option into wrong usage that names it, status 2.
QString need(const std::optional<QString>& value, const char* option)
{
    if (!value)
        throw UsageError{QStringLiteral("this printout needs ") + QString::fromLatin1(option)};
    return *value;
}

// Everything one printout needs, kept alive until its job has run.
class PrintRun {
public:
    // ctx.database() runs here, so the dataset choice, a local dataset's creation and the
    // directory check happen before the report number is checked. The stamp takes the console's
    // date, time and format once for the whole printout.
    PrintRun(CliContext& ctx, PrintArgs args)
        : ctx_(ctx), ui_(ctx.ui()), a_(std::move(args)), db_(ctx.database()),
          stamp_{ui_.today(), ui_.now(), ui_.shortDateFormat()}
    {
        // The printout context gets the same date settings the datasets get in open().
        context_.dates = stamp_.dates;
    }

    int run();

private:
    // Each dataset opened here is owned by datasets_ until the run object dies; the returned
    // reference stays valid as the vector grows, because only the unique_ptrs move.
    Dataset& open(const QueryDef& query)
    {
        auto ds = std::make_unique<Dataset>();
        ds->setDatabase(db_);
        ds->setDateFormat(stamp_.dates);
        ds->setQuery(query);
        ds->open();
        datasets_.push_back(std::move(ds));
        return *datasets_.back();
    }
    Dataset& ofEmployee(const QString& table, const QString& badge)
    {
        // All rows of the table whose badge column equals the given badge.
        return open({table, {Condition::equals(col::Badge, badge)}, {}, true});
    }
    // The employee's Employee Index row; false after the message when there is none.
    bool findEmployee(const QString& badge)
    {
        // On success the badge and the index row's department go into context_, where the printout
        // layouts read them.
        Dataset& index = ofEmployee(tables::EmployeeIndex, badge);
        if (index.isEmpty()) {
            ui_.error(QStringLiteral("Employee not found!"));
            return false;
        }
        context_.badge = badge;
        context_.employeeDepartment = index.field(col::Department).asString();
        return true;
    }
    // The department the printout lists: --department after the command, else the run's.
    QString department()
    {
        // As with the common --department, "all" in any case means every department and gives an
        // empty text.
        if (a_.department)
            return a_.department->compare(QLatin1String("all"), Qt::CaseInsensitive) == 0 ? QString() : *a_.department;
        return ctx_.department();
    }
    timeproc::ScheduleMode mode() const
    {
        return a_.floating ? timeproc::ScheduleMode::Floating : timeproc::ScheduleMode::Set;
    }
    timeproc::Rounding rounding() const
    {
        return a_.round15 ? timeproc::Rounding::QuarterHour : timeproc::Rounding::None;
    }
    // The dates and schedule options of a Calculate All or statistics run. The dates stay
    // typed texts: the run checks them where its window does (after its question).
    template <typename Options>
    void takeRun(Options& o)
    {
        // A missing --start or --end is wrong usage.
        o.start = DateEntry(need(a_.start, "--start"));
        o.end = DateEntry(need(a_.end, "--end"));
        o.mode = mode();
        o.rounding = rounding();
    }

    int paged(int report, RecordSource& source);
    int text(const TextPrintout& printout);
    int job(const Printout& printout);
    int gridReport(int report, const std::vector<QStringList>& rows, bool hasData, const QString& question,
                   const QString& emptyMessage);
    int textFile(int report);
    int calculation();
    int calculateAll();
    int statistics();
    int comments();
    int statisticsTotals();

    CliContext& ctx_;
    Interaction& ui_;
    PrintArgs a_;
    Database db_;
    PrintStamp stamp_;
    PrintoutContext context_;
    PrintSettings settings_;
    std::vector<std::unique_ptr<Dataset>> datasets_;
    std::unique_ptr<RecordSource> source_;
};

int PrintRun::job(const Printout& printout)
{
    // A printout with a question asks it first; an answer of No ends the command with status 0 and
    // nothing printed.
    if (!printout.question.isEmpty() && !ui_.confirmYesNo(printout.question))
        return 0;
    std::unique_ptr<PrintDevice> device;
    std::unique_ptr<QPrinter> printer;
    if (a_.to) {
        // A non-empty answer is the reason the PDF path is refused; it is shown and the command
        // ends with status 1 before any device exists.
        if (const QString refused = protectedFileError(*a_.to); !refused.isEmpty()) {
            ui_.error(refused);
            return 1;
        }
        device = pdfDevice(*a_.to);
    } else {
        // Without --to the job goes to the system's default printer at high resolution; having no
        // default printer is an error, status 1.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            ui_.error(QStringLiteral("No printer available."));
            return 1;
        }
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        device = std::make_unique<PainterDevice>(*printer);
    }
    BusyScope busy(ui_);
    // Status texts go out as progress lines, with empty ones skipped; pages read "Printing page 3
    // of 7", or "Printing page 3" when the count is not positive.
    const JobOutcome outcome = runJob(*device, settings_, printout.layout, printout.statusLine, printout.errorText,
                                      {[this](const QString& s) {
                                           if (!s.isEmpty())
                                               ui_.progress(s);
                                       },
                                       [this](int page, int count) {
                                           ui_.progress(count > 0 ? QStringLiteral("Printing page %1 of %2").arg(page).arg(count)
                                                                  : QStringLiteral("Printing page %1").arg(page));
                                       }});
    // reportOutcome shows the outcome on the console; true gives status 0, false gives 1.
    return reportOutcome(outcome, ui_) ? 0 : 1;
}

int PrintRun::paged(int report, RecordSource& source)
{
    // The layout is built from context_ as it stands, so findEmployee and the run code must fill
    // it before this call.
    const auto printout = pagedPrintout(report, context_);
    return job(printoutOf(*printout, source, stamp_));
}

int PrintRun::text(const TextPrintout& printout)
{
    return job(printoutOf(printout));
}

int PrintRun::gridReport(int report, const std::vector<QStringList>& rows, bool hasData, const QString& question,
                         const QString& emptyMessage)
{
    // An empty result prints nothing: the command shows an information line and ends with status
    // 0.
    if (!hasData) {
        ui_.information(emptyMessage);
        return 0;
    }
    auto printout = pagedPrintout(report, context_);
    // A given question replaces the printout's own; an empty one keeps it.
    if (!question.isEmpty())
        printout->question = question;
    RowsSource source = RowsSource::ofTexts({}, rows);
    return job(printoutOf(*printout, source, stamp_));
}

int PrintRun::textFile(int report)
{
    const QString path = need(a_.file, "--file");
    QString error;
    // A file that cannot be read ends with its error text and status 1.
    const auto bytes = readWholeFile(path, &error);
    if (!bytes) {
        ui_.error(error);
        return 1;
    }
    const QString body = decodeText(*bytes);
    // Report 5 prints the text as plain pages; 39, the only other report sent here, prints it with
    // the run's stamp.
    return text(report == 5 ? textPagePrintout(path, body) : timeTextPrintout(path, body, stamp_));
}

int PrintRun::calculation()
{
    const QString badge = need(a_.badge, "--badge");
    if (!findEmployee(badge))
        return 1;
    // Here the end date is a --to that does not end in .pdf, and it must come together with
    // --from.
    if (a_.from.has_value() != a_.dateTo.has_value())
        throw UsageError{QStringLiteral("--from and --to go together")};
    timeproc::PunchSelection selection;
    if (a_.from) {
        const DateFormat format = ui_.shortDateFormat();
        // To is read only when From was read, so a bad From does not lead to a second read; if
        // either one fails, the command ends with status 1.
        const std::optional<QDate> from = DateEntry(*a_.from).read(format, ui_);
        const std::optional<QDate> to = from ? DateEntry(*a_.dateTo).read(format, ui_) : std::nullopt;
        if (!from || !to)
            return 1;
        selection = {from, to};
    }
    timeproc::CalcGrid grid;
    {
        // The busy state covers only the calculation, not the question or the printing.
        BusyScope busy(ui_);
        timeproc::calculateEmployee(db_, badge, selection,
                                    {mode(), rounding()},
                                    grid, ui_);
    }
    const auto rows = timeproc::gridRowTexts(grid);
    // The question is the printout's own; an empty grid is refused before it.
    return gridReport(40, rows, grid.hasData(), {}, QStringLiteral("None or incorrect data in Calculation Result Grid!"));
}

int PrintRun::calculateAll()
{
    timeproc::CalcAllOptions options;
    takeRun(options);
    const QString dept = department();
    // An empty department, meaning all, leaves options.department unset.
    if (!dept.isEmpty())
        options.department = dept;
    timeproc::CalcAllResult result;
    const auto status = timeproc::calculateAll(db_, options, ui_, result);
    // Only a finished run prints; Failed gives status 1, and any other status gives 0.
    if (status != RunStatus::Done)
        return status == RunStatus::Failed ? 1 : 0;
    // The run's info goes into context_ for report 42's layout.
    context_.calcAll = result.info;
    return gridReport(42, timeproc::gridRowTexts(result.grid), result.grid.hasData(), QStringLiteral("Print Calculate All Results Grid?"),
                      QStringLiteral("None or incorrect data in Calculation Result Grid!"));
}

int PrintRun::statistics()
{
    timeproc::StatisticsOptions o;
    takeRun(o);
    // Exactly one of --badge and --all must be given.
    if (a_.all == a_.badge.has_value())
        throw UsageError{QStringLiteral("give either --badge B or --all")};
    if (a_.badge) {
        o.scope = timeproc::StatisticsScope::SelectedEmployee;
        o.badge = *a_.badge;
    } else if (const QString dept = department(); !dept.isEmpty()) {
        o.scope = timeproc::StatisticsScope::Department;
        o.department = dept;
    }
    timeproc::StatisticsRun run;
    const auto status = timeproc::runStatistics(db_, o, ui_, run);
    if (status != RunStatus::Done)
        return status == RunStatus::Failed ? 1 : 0;
    context_.statistics.scope = o.scope;
    context_.statistics.badge = o.badge;
    context_.statistics.department = o.department.value_or(QString());
    // The dates are peeked with the console's format; a date that does not read becomes a null
    // QDate.
    context_.statistics.start = o.start.peek(ui_.shortDateFormat()).value_or(QDate());
    context_.statistics.end = o.end.peek(ui_.shortDateFormat()).value_or(QDate());
    std::vector<QStringList> rows;
    for (const auto& row : run.result.rows)
        rows.push_back(row.cells());
    return gridReport(43, rows, run.result.hasData(), QStringLiteral("Print Statistics Calculation Results?"),
                      QStringLiteral("None or incorrect data in Result Grid!"));
}

int PrintRun::comments()
{
    // toInt gives 0 for a non-number, so any value other than 3 or 4 is wrong usage.
    const int query = need(a_.query, "--query").toInt();
    if (query != 3 && query != 4)
        throw UsageError{QStringLiteral("--query takes 3 or 4, the comment queries")};
    Dataset& result = open(*cannedQuery(query));
    std::vector<CommentRecord> records;
    // One record per row of the query, in query order: badge, update value and comment.
    for (result.first(); !result.eof(); result.next())
        records.push_back({result.field(col::Badge).asString(), result.field(col::Update).value(),
                           result.field(col::Comment).asString()});
    return text(commentQueryPrintout(query, records, stamp_));
}

int PrintRun::statisticsTotals()
{
    Dataset& result = open(*cannedQuery(5));
    DatasetSource source(result);
    // The optional --badge goes both to attendanceTotals and to the page as the employee shown.
    const AttendanceTotals totals = attendanceTotals(source, a_.badge);
    const std::optional<QString> employee = a_.badge;
    // The question and error text come from a default StatisticsPrintout; the lambda refers to
    // totals and employee, which live until job() returns.
    Printout printout{StatisticsPrintout().question, {}, StatisticsPrintout().errorText,
                      singlePageLayout([&](const PageGeometry& g, const FontMeasure& m) {
                          return attendanceStatisticsPage(totals, employee, g, m, stamp_);
                      }),
                      {}};
    return job(printout);
}

int PrintRun::run()
{
    // The font and spacing start from the default font and the stored vertical spacing; --font and
    // --spacing replace them before any report is chosen.
    settings_ = {defaultPrintingFont(), ctx_.settings().verticalPrintSpacing()};
    PrintSettings settings{defaultPrintingFont(), ctx_.settings().verticalPrintSpacing()};
    if (a_.font) {
        const auto font = parseFont(*a_.font);
        if (!font)
            throw UsageError{QStringLiteral("--font takes \"FAMILY,POINTS\" with 8 to 12 points")};
        settings_.font = *font;
    }
    if (a_.spacing) {
        bool ok = false;
        settings_.spacing = a_.spacing->toInt(&ok);
        if (!ok || settings_.spacing < 1 || settings_.spacing > 100)
            throw UsageError{QStringLiteral("--spacing takes an integer from 1 to 100")};
    }
    // The two named printouts are matched before the text is read as a number.
    if (a_.report == QLatin1String("comments"))
        return comments();
    if (a_.report == QLatin1String("statistics-totals"))
        return statisticsTotals();
    bool isNumber = false;
    const int report = a_.report.toInt(&isNumber);
    // Only 1 to 43 pass here; a number in range that no canned query and no case below handles
    // reaches the usage error at the end.
    if (!isNumber || report < 1 || report > 43)
        throw UsageError{QStringLiteral("REPORT is a report number 1 to 43, comments or statistics-totals")};

    // queryOfReport gives 0 for reports without a canned query; source_ keeps the DatasetSource
    // alive while the job runs.
    if (const int query = queryOfReport(report)) {
        source_ = std::make_unique<DatasetSource>(open(*cannedQuery(query)));
        return paged(report, *source_);
    }
    switch (report) {
    case 1: {
        const QString dept = department();
        // When the list is not narrowed, the printout's title reads All Departments.
        context_.indexDepartment = dept.isEmpty() ? QStringLiteral("All Departments") : dept;
        source_ = std::make_unique<DatasetSource>(open(employeeIndexQuery(dept, IndexSort::Unsorted)));
        return paged(1, *source_);
    }
    case 2:
    case 4:
    case 9: {
        const QString badge = need(a_.badge, "--badge");
        if (!findEmployee(badge))
            return 1;
        // Report 2 lists personal data, 4 incidents and 9 clock punches, each for the one
        // employee.
        const QString table = report == 2 ? tables::PersonalData : report == 4 ? tables::Incidents : tables::ClockPunches;
        source_ = std::make_unique<DatasetSource>(ofEmployee(table, badge));
        return paged(report, *source_);
    }
    case 3: {
        const QString badge = need(a_.badge, "--badge");
        if (!findEmployee(badge))
            return 1;
        Dataset& comments = ofEmployee(tables::Comments, badge);
        // With no comment row the printout is still made, showing the badge with an empty update
        // and comment.
        CommentRecord record{badge, {}, {}};
        if (!comments.isEmpty()) {
            record.update = comments.field(col::Update).value();
            record.comment = comments.field(col::Comment).asString();
        }
        return text(currentCommentPrintout(record, stamp_));
    }
    case 5:
    case 39:
        return textFile(report);
    case 8: {
        // The type is checked and shown in upper case, while its table is opened by the lower-case
        // name.
        const QString type = need(a_.status, "--status").toUpper();
        if (!isStatusType(type))
            throw UsageError{QStringLiteral("--status takes a status type E1 ... T2")};
        context_.statusType = type;
        source_ = std::make_unique<DatasetSource>(open({type.toLower(), {}, {}, true}));
        return paged(8, *source_);
    }
    case 10:
        // Today's punches of every employee, sorted by badge and then time; the run's today
        // applies, so --today changes it.
        source_ = std::make_unique<DatasetSource>(open(
            {tables::ClockPunches, {Condition::equals(col::Date, ui_.today())}, {col::Badge, col::Time}, false}));
        return paged(10, *source_);
    case 11: {
        const QString badge = need(a_.badge, "--badge");
        if (!findEmployee(badge))
            return 1;
        DatasetSource schedule(ofEmployee(tables::WorkSchedule, badge));
        // The schedule printout starts from the first schedule row.
        schedule.first();
        return text(scheduleConfigPrintout(badge, schedule, stamp_));
    }
    case 12: {
        const QString dept = department();
        // Report 12 uses "all" for every department, as the leave operations do.
        context_.departmentSetting = dept.isEmpty() ? QStringLiteral("all") : dept;
        EmployeeViews views(db_, context_.departmentSetting);
        const LatestRecords latest = collectLatestRecords(views.index, context_.departmentSetting, stamp_.dates);
        std::vector<QStringList> rows;
        for (const LatestRow& row : latest.rows)
            rows.push_back(QStringList(row.begin(), row.end()));
        auto printout = pagedPrintout(12, context_);
        RowsSource source = RowsSource::ofTexts({}, rows);
        return job(printoutOf(*printout, source, stamp_));
    }
    case 40:
        return calculation();
    case 42:
        return calculateAll();
    case 43:
        return statistics();
    default:
        break;
    }
    throw UsageError{QStringLiteral("no printout has the number ") + a_.report};
}

// Reports that print need fonts, so main creates a GUI application for this command, on the
// offscreen platform when no display is set.
class PrintCommand : public FunctionCommand {
public:
    using FunctionCommand::FunctionCommand;
    bool needsFonts() const override { return true; }
};

int printCommand(CliContext& ctx, ArgReader& args)
{
    // The run object lives until the job ends, which keeps its datasets and sources alive.
    PrintRun run(ctx, readArgs(args));
    return run.run();
}

}  // namespace

void addPrintCommands(std::vector<std::unique_ptr<Command>>& out)
{
    // The usage lists every option readArgs reads.
    out.push_back(std::make_unique<PrintCommand>(
        "print",
        "REPORT [--badge B] [--department NAME] [--file PATH] [--status TYPE] [--from DATE --to DATE] "
        "[--start DATE --end DATE] [--all] [--floating] [--round15] [--query 3|4] [--font \"FAMILY,POINTS\"] "
        "[--spacing N] [--to FILE.pdf]",
        printCommand));
}

}  // namespace quorva::cli
