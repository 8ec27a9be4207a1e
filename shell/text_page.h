#pragma once
// The Text page of the main window: a small plain-text editor for any text file.

#include "interaction/interaction.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace quorva {

class TextPage : public QWidget {
    Q_OBJECT
public:
    explicit TextPage(Interaction& ui, QWidget* parent = nullptr);

    QPlainTextEdit* editor() const { return editor_; }
    QString statusText() const;
    // The lines of the editor, for printing.
    QStringList lines() const;

    void openFile();
    void saveFile();
    void closeFile();
    // The same without dialogs; false after the error message.
    bool load(const QString& path);
    bool save(const QString& path);

private:
    Interaction& ui_;
    QPlainTextEdit* editor_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace quorva
