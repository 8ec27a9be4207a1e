#pragma once
// The timeclock window: a full-screen punch station with an analog and digital clock, the
// date, the employer's message or a picture, and the punch form. Employees punch and set
// their own password here; a supervisor, after the administrator password, sees the
// configuration rows and raw punches, today's punches, switches employee passwords and
// closes the window. Outcomes go to the status line with beeps, never to message boxes.

#include "data/dataset.h"
#include "data/password_config.h"
#include "data/settings.h"
#include "interaction/interaction.h"
#include "timeclock/clock_face.h"
#include "timeclock/todays_punches.h"

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace quorva {

class DataGridWidget;
class NavigatorWidget;

// The analog clock: a 240 by 240 face with the three hands of the time it was last given.
class ClockFaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit ClockFaceWidget(QWidget* parent = nullptr);
    void setTime(const QTime& time);
    // Hands at the centre, as before the first tick.
    void resetHands();
    const timeclock::ClockHands& hands() const { return hands_; }
    QSize sizeHint() const override { return {timeclock::ClockFaceSize, timeclock::ClockFaceSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    timeclock::ClockHands hands_;
};

class TimeclockWindow : public QDialog {
    Q_OBJECT
public:
    TimeclockWindow(const Database& db, const Settings& settings, const PasswordConfig& passwords, Interaction& ui,
                    QWidget* parent = nullptr);
    ~TimeclockWindow() override;

    // The password prompt: answers the text entered for a caption and a label. Defaults to
    // the timeclock's password dialog.
    using Prompt = std::function<QString(const QString& caption, const QString& label)>;
    void setPasswordPrompt(Prompt prompt) { prompt_ = std::move(prompt); }
    // How Print prints today's punches; without it Print is disabled.
    void setPrinter(timeclock::TodaysPunchesPrinter printer) { printer_ = std::move(printer); }

    // The punch form.
    QRadioButton* punchType(int type) const { return types_[size_t(type - 1)]; }  // 1 to 9
    QComboBox* otherList() const { return otherList_; }
    QLineEdit* otherCode() const { return otherCode_; }
    QLineEdit* badgeBox() const { return badge_; }
    QLineEdit* passwordBox() const { return password_; }
    QWidget* passwordGroup() const { return passwordGroup_; }
    QPushButton* punchButton() const { return punch_; }
    QPushButton* changePasswordButton() const { return changePassword_; }
    QPushButton* showGridsButton() const { return showGrids_; }
    QPushButton* hideGridsButton() const { return hideGrids_; }
    QPushButton* passwordsOffButton() const { return passwordsOff_; }
    QPushButton* passwordsOnButton() const { return passwordsOn_; }
    QPushButton* currentPunchesButton() const { return currentPunches_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* exitButton() const { return exit_; }
    QString statusText() const;
    void setStatusText(const QString& text);

    // What the lower panel shows.
    enum class Panel { Message, Picture, Grids, TodaysPunches };
    Panel panel() const;
    QPlainTextEdit* messageBox() const { return message_; }
    DataGridWidget* configGrid() const { return configGrid_; }
    DataGridWidget* punchesGrid() const { return punchesGrid_; }
    DataGridWidget* todayGrid() const { return todayGrid_; }
    ClockFaceWidget* clockFace() const { return face_; }
    QLabel* digitalClock() const { return digital_; }
    QLabel* dateLine() const { return date_; }

    // The actions of the form's buttons.
    void choosePunchType(int type);
    void punchTheClock();
    void changePassword();
    void showGrids();
    void hideGrids();
    void setEmployeePasswords(bool on);
    void toggleTodaysPunches();
    void printTodaysPunches();
    // The clock tick: digital clock, date line and hands.
    void tick();

    // The close check: closes when the administrator password is given or inactive.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void prepare();  // the state every show starts from
    void refuse(const QString& text);
    void beeps();
    // Asks for the administrator password; true to go ahead.
    bool administratorAllows(bool beepWhenInactive);
    void showLowerPanel(Panel panel);
    void showMessageOrPicture();
    void clearForm();
    void refreshViews();

    Database db_;
    const Settings& settings_;
    PasswordConfig passwords_;
    Interaction& ui_;
    Prompt prompt_;
    timeclock::TodaysPunchesPrinter printer_;
    QString administrator_;  // empty when inactive
    bool beepOn_ = true;
    bool closing_ = false;

    Dataset config_;
    Dataset punches_;
    Dataset today_;
    QTimer clock_;

    ClockFaceWidget* face_ = nullptr;
    QLabel* digital_ = nullptr;
    QLabel* date_ = nullptr;
    QStackedWidget* lower_ = nullptr;
    QPlainTextEdit* message_ = nullptr;
    QWidget* messagePage_ = nullptr;
    QLabel* picture_ = nullptr;
    QWidget* gridsPage_ = nullptr;
    QWidget* todayPage_ = nullptr;
    DataGridWidget* configGrid_ = nullptr;
    DataGridWidget* punchesGrid_ = nullptr;
    DataGridWidget* todayGrid_ = nullptr;
    NavigatorWidget* configNav_ = nullptr;
    NavigatorWidget* punchesNav_ = nullptr;
    std::array<QRadioButton*, 9> types_{};
    QComboBox* otherList_ = nullptr;
    QLineEdit* otherCode_ = nullptr;
    QLineEdit* badge_ = nullptr;
    QLineEdit* password_ = nullptr;
    QWidget* passwordGroup_ = nullptr;
    QPushButton* punch_ = nullptr;
    QPushButton* changePassword_ = nullptr;
    QPushButton* showGrids_ = nullptr;
    QPushButton* hideGrids_ = nullptr;
    QPushButton* passwordsOff_ = nullptr;
    QPushButton* passwordsOn_ = nullptr;
    QPushButton* currentPunches_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* exit_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace quorva
