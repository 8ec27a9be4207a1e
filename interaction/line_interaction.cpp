/*
 * Turns every message into one line of a kind and its text; each confirmation takes its answer
 * from nextConfirmation() and records that answer after the text.
 */
#include "interaction/line_interaction.h"

namespace quorva {

void LineInteraction::error(const QString& text)
{
    line(QStringLiteral("error"), text);
}

void LineInteraction::information(const QString& text)
{
    line(QStringLiteral("information"), text);
}

bool LineInteraction::confirmYesNo(const QString& text)
{
    // Drawn first so that the written line can show the answer that is returned.
    const bool yes = nextConfirmation();
    line(QStringLiteral("confirm"), text + (yes ? QStringLiteral(" -> Yes") : QStringLiteral(" -> No")));
    return yes;
}

bool LineInteraction::confirmOkCancel(const QString& text)
{
    const bool ok = nextConfirmation();
    line(QStringLiteral("confirm"), text + (ok ? QStringLiteral(" -> OK") : QStringLiteral(" -> Cancel")));
    return ok;
}

}  // namespace quorva
