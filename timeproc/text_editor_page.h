#pragma once
// The "Text" page: a small fixed-pitch text editor with Clear, Open, Save and Print.

#include <QWidget>

class QPushButton;

namespace quorva {

class TextPage;
class TimeWindowState;

class TimeTextPage : public QWidget {
    Q_OBJECT
public:
    explicit TimeTextPage(TimeWindowState& state, QWidget* parent = nullptr);

    // The memo and its status line.
    TextPage* editor() const { return text_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* openButton() const { return open_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* printButton() const { return print_; }

private:
    void clear();
    void print();

    TimeWindowState& state_;
    TextPage* text_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
};

}  // namespace quorva
