/*
 * Reads and edits the status configuration tables, one table per status type, each named by its
 * type in lower case. StatusConfigTables opens a view for every type and caches each type's parsed
 * rows until refresh. StatusConfigEditor opens one type at a time for editing, saves it and tells
 * the tables to reread. copyRange copies ten columns from the editor view's current row onto a
 * span of year rows.
 */
#include "leave/status_configuration.h"

#include "data/schema.h"
#include "leave/leave_text.h"
#include "leave/ledger.h"

namespace quorva {

std::vector<StatusConfigRow> readStatusConfigRows(const Dataset& table, const QString& type)
{
    std::vector<StatusConfigRow> rows;
    rows.reserve(size_t(table.rowCount()));
    auto text = [&](int row, const QString& column) {
        return table.valueAt(row, table.fieldIndex(column)).toString();
    };
    for (int row = 0; row < table.rowCount(); ++row) {
        StatusConfigRow r;
        // The place named in a message is the row index, not the stored year.
        const QString where = QStringLiteral("%1 Status Configuration, Year %2").arg(type).arg(row);
        // The numeric fields are read in order, and the first one that is no number stops the
        // rest, which keep their defaults; the error text is kept on the row instead of ending the
        // read, and the text columns below are read either way.
        try {
            r.year = storedNumberAt(table, row, col::Year, where);
            r.vac = storedNumberAt(table, row, col::Vac, where);
            r.sic = storedNumberAt(table, row, col::Sic, where);
            r.comp = storedNumberAt(table, row, col::Comp, where);
            r.vAccTo = storedNumberAt(table, row, col::VAccTo, where);
            r.sAccTo = storedNumberAt(table, row, col::SAccTo, where);
            r.cAccTo = storedNumberAt(table, row, col::CAccTo, where);
        } catch (const BadInput& bad) {
            r.readError = bad.message();
        }
        r.period = text(row, col::Period);
        r.vAcc = text(row, col::VAcc);
        r.sAcc = text(row, col::SAcc);
        r.cAcc = text(row, col::CAcc);
        rows.push_back(r);
    }
    return rows;
}

StatusConfigTables::StatusConfigTables(const Database& db)
{
    for (const QString& type : statusTypes()) {
        auto view = std::make_unique<Dataset>();
        view->setDatabase(db);
        view->setQuery(QueryDef{type.toLower(), {}, {}, true});
        view->open();
        // The map is keyed by the type as given, while the table name is its lower-case form.
        views_[type] = std::move(view);
    }
}

StatusConfigTables::~StatusConfigTables() = default;

Dataset& StatusConfigTables::view(const QString& type)
{
    const auto it = views_.find(type);
    if (it == views_.end())
        throw EngineError(QStringLiteral("No status configuration table for status type \"%1\".").arg(type));
    return *it->second;
}

const std::vector<StatusConfigRow>& StatusConfigTables::rows(const QString& type)
{
    auto it = rows_.find(type);
    if (it == rows_.end())
        it = rows_.emplace(type, readStatusConfigRows(view(type), type)).first;
    return it->second;
}

void StatusConfigTables::refresh()
{
    // Clearing the cache along with the views makes the next rows call reread the refreshed data.
    rows_.clear();
    for (auto& [type, view] : views_)
        view->refresh();
}

StatusConfigEditor::StatusConfigEditor(const Database& db) : db_(db)
{
    view_.setDatabase(db);
}

bool StatusConfigEditor::showType(const QString& type, Interaction& ui)
{
    // The previous view is closed and the type recorded even when the new type is refused, which
    // leaves the editor with no open view.
    view_.close();
    type_ = type;
    try {
        // Only the ten types name a configuration table; any other text names none.
        if (!isStatusType(type))
            throw EngineError(QStringLiteral("Table \"%1.DB\" is not a status configuration table.").arg(type));
        view_.setQuery(QueryDef{type.toLower(), {}, {}, true});
        view_.open();
        return true;
    } catch (const EngineError& e) {
        ui.error(e.message());
        return false;
    }
}

void StatusConfigEditor::save(StatusConfigTables* tables)
{
    if (view_.isActive()) {
        // An unposted edit or insert is posted first, so refresh does not meet a pending change.
        if (view_.state() == DatasetState::Edit || view_.state() == DatasetState::Insert)
            view_.post();
        view_.refresh();
    }
    if (tables)
        tables->refresh();
}

namespace {

std::optional<int> wholeNumber(const QString& label, const QString& text, Interaction& ui)
{
    bool ok = false;
    // Surrounding spaces are allowed; anything else that is not an int, including an empty text,
    // is reported.
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        ui.error(label + QStringLiteral(": ") + text + QStringLiteral(" is not a valid whole number!"));
        return std::nullopt;
    }
    return value;
}

}  // namespace

StatusConfigEditor::CopyOutcome StatusConfigEditor::copyRange(const QString& fromText, const QString& toText,
                                                               Interaction& ui)
{
    const std::optional<int> from = wholeNumber(QStringLiteral("From Year"), fromText, ui);
    if (!from)
        return CopyOutcome::Refused;
    const std::optional<int> to = wholeNumber(QStringLiteral("To Year"), toText, ui);
    if (!to)
        return CopyOutcome::Refused;

    // Worked cases: 3 to 7 asks; 0 to 7, 0 to 0 or 4 to 4 do nothing; 5 to 3 or -1 to 2 are
    // refused.
    if (*from > 0 && *to > 0 && *to > *from) {
        if (!ui.confirmYesNo(QStringLiteral("Copy status configuration from year ") + fromText +
                             QStringLiteral(" to year ") + toText + QStringLiteral("?")))
            return CopyOutcome::Declined;
    } else {
        if (*from < 0 || *to < 0 || *to < *from) {
            ui.error(QStringLiteral("Error entering year values!"));
            return CopyOutcome::Refused;
        }
        return CopyOutcome::Nothing;  // From 0, or From equal to To
    }
    // A closed or empty view has no row to copy from.
    if (!view_.isActive() || view_.isEmpty())
        return CopyOutcome::Nothing;

    try {
        ui.progress(QStringLiteral("Duplicating Configuration, Please Wait..."));
        BusyScope busy(ui);
        view_.checkBrowseMode();
        static const QString copied[] = {col::Vac,    col::Sic,    col::Comp,   col::VAccTo,
                                         col::SAccTo, col::CAccTo, col::Period, col::VAcc,
                                         col::SAcc,   col::CAcc};
        QVariant values[10];
        // The source values are those of the view's current row, taken once before any move.
        for (int i = 0; i < 10; ++i)
            values[i] = view_.field(copied[i]).value();

        const int yearColumn = view_.fieldIndex(col::Year);
        auto yearText = [&](int row) { return leavetext::valueText(view_.valueAt(row, yearColumn), DateFormat()); };
        const QString fromYear = QString::number(*from);
        const QString toYear = QString::number(*to);
        int start = -1;
        // The walk starts at the first row whose year reads as From.
        for (int row = 0; row < view_.rowCount() && start < 0; ++row)
            if (yearText(row) == fromYear)
                start = row;
        // When no row has the From year, nothing is written, yet Done is still returned.
        if (start >= 0) {
            WalkTransaction walk(view_.tableFile());
            for (int row = start; row < view_.rowCount(); ++row) {
                view_.moveTo(row);
                view_.edit();
                for (int i = 0; i < 10; ++i)
                    view_.field(copied[i]).setValue(values[i]);
                view_.post();
                // The loop stops after writing the row whose year reads as To, or runs to the last
                // row if none does; with rows of years 1 to 10, copying from 3 to 5 writes the
                // rows of years 3, 4 and 5.
                if (yearText(row) == toYear)
                    break;
            }
            walk.commit();
        }
    } catch (const EngineError& e) {
        dropPendingChange(view_);
        ui.error(e.message());
    }
    // This line is reached after a caught engine error too, so the status line and the Done result
    // follow in either case.
    ui.progress(QStringLiteral("Anniversary Updates"));
    return CopyOutcome::Done;
}

}  // namespace quorva
