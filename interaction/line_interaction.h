#pragma once
// An interaction without dialogs: every message becomes a line "kind: text" and each
// confirmation takes its answer from the implementation. quorva-cli prints the lines, the
// tests record them.

#include "interaction/interaction.h"

namespace quorva {

class LineInteraction : public Interaction {
public:
    void error(const QString& text) override;
    void information(const QString& text) override;
    // "confirm: TEXT -> Yes" (or No, OK, Cancel), as answered by nextConfirmation().
    bool confirmYesNo(const QString& text) override;
    bool confirmOkCancel(const QString& text) override;

protected:
    virtual void line(const QString& kind, const QString& text) = 0;
    virtual bool nextConfirmation() = 0;
};

}  // namespace quorva
