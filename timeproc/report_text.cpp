#include "timeproc/report_text.h"

#include "shell/interaction.h"

#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <cmath>

namespace quorva::timeproc {

QString fixedText(double value, int decimals, int precision)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0.0)
        return QString::number(0.0, 'f', decimals);

    // The shortest decimal form that reads back as the same double: "8.666666666666667e+00".
    const QString e = QString::number(std::abs(value), 'e', QLocale::FloatingPointShortest);
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    QString digits = e.left(ePos);
    digits.remove(QLatin1Char('.'));
    int exponent = e.mid(ePos + 1).toInt();  // value = d.ddd x 10^exponent

    // Keep the digits up to the significant limit or to the last decimal, whichever comes first.
    const int keep = std::min(precision, exponent + 1 + decimals);
    if (keep < 0)
        return QString::number(0.0, 'f', decimals);
    QString kept = digits.left(keep);
    const bool roundUp = keep < digits.size() && digits.at(keep) >= QLatin1Char('5');
    kept = kept.leftJustified(keep, QLatin1Char('0'));
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (kept[i] == QLatin1Char('9')) {
                kept[i] = QLatin1Char('0');
            } else {
                kept[i] = QChar(kept[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            kept.prepend(QLatin1Char('1'));
            ++exponent;
        }
    }
    if (kept.isEmpty() || kept.count(QLatin1Char('0')) == kept.size())
        return QString::number(0.0, 'f', decimals);

    // Place the decimal point: the first kept digit has the weight 10^exponent.
    QString whole, fraction;
    const int intDigits = exponent + 1;
    if (intDigits <= 0) {
        whole = QStringLiteral("0");
        fraction = QString(-intDigits, QLatin1Char('0')) + kept;
    } else if (intDigits >= kept.size()) {
        whole = kept + QString(intDigits - kept.size(), QLatin1Char('0'));
    } else {
        whole = kept.left(intDigits);
        fraction = kept.mid(intDigits);
    }
    fraction = fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    QString text = (value < 0 ? QStringLiteral("-") : QString()) + whole;
    if (decimals > 0)
        text += QLatin1Char('.') + fraction;
    return text;
}

QString field(const QString& text, int width) { return text.rightJustified(width, QLatin1Char(' '), false); }

QString fieldsLine(const QStringList& cells, std::span<const int> widths)
{
    QString line;
    for (size_t i = 0; i < widths.size(); ++i)
        line += field(i < static_cast<size_t>(cells.size()) ? cells[static_cast<qsizetype>(i)] : QString(), widths[i]);
    return line;
}

bool isNumberText(const QString& text)
{
    const qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() <= start)
        return false;
    int dots = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.')) {
            if (++dots > 1 || i == start || i == text.size() - 1)
                return false;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

bool writeTextFile(const QString& path, const QStringList& lines, Interaction& ui, bool append)
{
    QFile file(path);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Text | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!file.open(mode)) {
        ui.error(QStringLiteral("I/O error: %1: %2").arg(path, file.errorString()));
        return false;
    }
    QTextStream out(&file);
    for (const QString& line : lines)
        out << line << '\n';
    out.flush();
    if (out.status() != QTextStream::Ok || !file.flush()) {
        ui.error(QStringLiteral("I/O error: %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

}  // namespace quorva::timeproc
