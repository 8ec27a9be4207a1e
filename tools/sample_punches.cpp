// The clock punches of the sample: every weekday of the last days for everyone at work, each
// day stored as the clock took it, by time of day.

#include "tools/sample_generator.h"

#include "data/schema.h"
#include "timeclock/punch_codes.h"

#include <algorithm>

namespace quorva::sample {

namespace {

struct Punch {
    int seconds;
    int employee;
    int code;  // index into the code texts, 0 for "1"
};

int secondsOf(const QTime& t) { return t.msecsSinceStartOfDay() / 1000; }

}  // namespace

void Generator::writePunches()
{
    RowWriter w(db_.table(tables::ClockPunches));
    WalkTransaction tx(w.file());
    const int cBadge = w.column(col::Badge), cDate = w.column(col::Date),
              cImported = w.column(col::Imported), cNotified = w.column(col::Notified),
              cOccurrence = w.column(col::Occurrence), cTime = w.column(col::Time),
              cStored = w.column(col::CommentStored);
    const QString no = QStringLiteral("N");
    const QStringList codes = punch::punchCodeTexts();

    std::vector<Punch> day;
    std::vector<std::pair<int, int>> one;  // code index, seconds of one employee's day
    for (QDate date = today_.addDays(1 - qint64(options_.days)); date <= today_; date = date.addDays(1)) {
        if (!isWeekday(date))
            continue;
        const qint64 jd = date.toJulianDay();
        day.clear();
        for (int i = 0; i < int(staff_.size()); ++i) {
            const Employee& e = staff_[size_t(i)];
            if (date < e.hired || (e.terminated.isValid() && date > e.terminated) || e.absent.contains(jd))
                continue;
            const Shift& s = *e.shift;
            const double a = e.attendance;
            one.clear();
            int in = secondsOf(s.in) - rng_.between(0, 600);
            if (rng_.chance(0.03 + 0.1 * a))
                in = secondsOf(s.in) + rng_.between(60, 1800);
            one.push_back({0, in});
            // An away-and-back pair: out around its time, back after about the scheduled length.
            const auto pair = [&](int outCode, const QTime& out, const QTime& back) {
                if (out == kUnset || back == kUnset)
                    return;
                const int o = std::max(secondsOf(out) + rng_.between(-180, 180), one.back().second + 60);
                int b = o + (secondsOf(back) - secondsOf(out)) + rng_.between(-90, 150);
                if (rng_.chance(0.03 + 0.05 * a))
                    b += rng_.between(300, 1200);
                one.push_back({outCode, o});
                one.push_back({outCode + 1, b});
            };
            pair(2, s.breakOutA, s.breakInA);
            if (e.halfDay.contains(jd)) {
                // Leave taken for the afternoon: gone at lunch.
                one.push_back({1, std::max(secondsOf(s.lunchOut) + rng_.between(-300, 300), one.back().second + 60)});
            } else {
                pair(4, s.lunchOut, s.lunchIn);
                pair(6, s.breakOutB, s.breakInB);
                int code = 1;
                int out = secondsOf(s.out) + rng_.between(0, 600);
                const double r = rng_.unit();
                if (r < 0.02 + 0.04 * a) {
                    out = secondsOf(s.out) - rng_.between(900, 5400);  // left early
                } else if (r < 0.04 + 0.06 * a) {
                    code = rng_.between(8, 20);  // left on an Other code
                    out = secondsOf(s.out) - rng_.between(1800, 10800);
                } else if (r < 0.1 + 0.06 * a) {
                    out = secondsOf(s.out) + rng_.between(1800, 9000);  // overtime
                }
                one.push_back({code, std::clamp(out, one.back().second + 60, 86399)});
            }
            if (rng_.chance(0.015))  // forgot to punch
                one.erase(one.begin() + rng_.between(0, int(one.size()) - 1));
            if (!one.empty() && rng_.chance(0.01)) {  // punched twice
                const auto& again = one[size_t(rng_.between(0, int(one.size()) - 1))];
                one.push_back({again.first, std::min(again.second + rng_.between(3, 90), 86399)});
            }
            for (const auto& [code, seconds] : one)
                day.push_back({std::min(seconds, 86399), i, code});
        }
        // Stored as the clock took them: by time of day.
        std::stable_sort(day.begin(), day.end(), [](const Punch& x, const Punch& y) { return x.seconds < y.seconds; });
        const QString dateText = date.toString(Qt::ISODate);
        for (const Punch& p : day) {
            w.text(cBadge, staff_[size_t(p.employee)].badge);
            w.dateText(cDate, dateText);
            w.text(cImported, no);
            w.text(cNotified, no);
            w.text(cOccurrence, codes[p.code]);
            w.time(cTime, QTime::fromMSecsSinceStartOfDay(p.seconds * 1000));
            w.text(cStored, no);
            w.insert();
        }
    }
    tx.commit();
}

}  // namespace quorva::sample
