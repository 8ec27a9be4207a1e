#pragma once
// The timeclock's analog clock: where the three hands of a time of day end on the 240 by 240
// face, and the texts of the digital clock and the date line.

#include <QPoint>
#include <QString>
#include <QTime>

namespace quorva::timeclock {

inline constexpr int ClockFaceSize = 240;
inline constexpr QPoint ClockCentre{120, 120};

struct ClockHands {
    QPoint hour, minute, second;  // end points; every hand starts at the centre
};

// Each hand runs from the centre at an angle measured clockwise from three o'clock (screen
// y grows downwards): seconds (s + 45)/60 of a turn, length 70; minutes (m + 45)/60, length
// 80; hours ((h + 9) + m/60)/12, length 60. End points are rounded to whole pixels.
ClockHands clockHands(const QTime& time);

// "Saturday December 12, 2026": the date line of the timeclock.
QString clockDateText(const QDate& date);

}  // namespace quorva::timeclock
