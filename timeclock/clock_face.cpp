/*
 * Computes where the three clock hands end for a time of day, and the date line in English.
 * clockHands turns each of seconds, minutes and hours into a fraction of a turn. handEnd converts
 * that fraction into a pixel end point around ClockCentre.
 */
#include "timeclock/clock_face.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <numbers>

namespace quorva::timeclock {

namespace {

QPoint handEnd(double turns, int length)
{
    // A whole turn is 2π radians. Cosine and sine give the offset from the centre, and the offset
    // is rounded to whole pixels.
    const double a = turns * 2 * std::numbers::pi;
    return {ClockCentre.x() + static_cast<int>(std::lround(length * std::cos(a))),
            ClockCentre.y() + static_cast<int>(std::lround(length * std::sin(a)))};
}

}  // namespace

ClockHands clockHands(const QTime& time)
{
    const int h = time.hour();
    const int m = time.minute();
    const int s = time.second();
    ClockHands hands;
    // Adding 45 of 60 (three quarters of a turn) moves zero from three o'clock up to twelve. At
    // second 0 the angle is 270°, cos is 0 and sin is -1, so the hand ends at (120, 50).
    hands.second = handEnd((s + 45) / 60.0, 70);
    hands.minute = handEnd((m + 45) / 60.0, 80);
    // The minutes move the hour hand between the hours. At 3:30 the hour hand is at (3 + 9 + 0.5)
    // / 12 = 1.0417 turns, which is 15° past three o'clock, halfway to four.
    hands.hour = handEnd(((h + 9) + m / 60.0) / 12.0, 60);
    return hands;
}

QString clockDateText(const QDate& date)
{
    // Day and month names in English, as every other text of the timeclock.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("dddd MMMM d, yyyy"));
}

}  // namespace quorva::timeclock
