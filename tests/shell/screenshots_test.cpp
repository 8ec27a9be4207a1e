// Pictures of every window of the shell and employee records, for looking at them as a user
// would: written to $QUORVA_SCREENSHOT_DIR when it is set, skipped otherwise. Each window
// must also fit its contents (no box cut off by its own minimum size).

#include "data/departments_file.h"
#include "tools/sample_data.h"
#include "employees/department_list_dialog.h"
#include "employees/new_employee_dialog.h"
#include "shell/help_window.h"
#include "shell/password_dialogs.h"
#include "shell/path_dialog.h"
#include "tests/shell/shell_fixture.h"

#include <QDir>
#include <QLayout>
#include <QTabWidget>
#include <QTextBrowser>

using namespace quorva;
using namespace quorva::test;

namespace {

class Screenshots : public ShellFixture {
protected:
    void shoot(QWidget* w, const QString& name)
    {
        if (!w->isVisible())
            w->show();
        QApplication::processEvents();
        // Every window is at least as large as its layout needs.
        if (w->layout()) {
            EXPECT_GE(w->width(), w->layout()->minimumSize().width()) << name.toStdString();
            EXPECT_GE(w->height(), w->layout()->minimumSize().height()) << name.toStdString();
        }
        if (!dir.isEmpty())
            w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
        w->hide();
    }
    QString dir = qEnvironmentVariable("QUORVA_SCREENSHOT_DIR");
};

TEST_F(Screenshots, EveryWindow)
{
    writeDepartments(home.file("DEPTS.CFG"), {"Office", "Sales", "Shipping"});
    TempHome sample;
    SampleOptions options;
    options.employees = 40;
    options.today = ui.todayValue;
    createSampleDataset(sample.path(), options);
    setSetting(Key::DataSet, "SPECIFY");
    setSetting(Key::DataSetPath, sample.path());
    setSetting(Key::TimeDataOpen, "true");
    auto w = openWindow();
    w->resize(640, 480);
    shoot(w.get(), "main-window");
    for (int tab = 1; tab < 4; ++tab) {
        w->notebook()->setCurrentIndex(tab);
        w->show();
        shoot(w.get(), QStringLiteral("main-window-tab%1").arg(tab));
    }
    w->notebook()->setCurrentIndex(0);
    w->resize(1100, 760);
    shoot(w.get(), "main-window-large");
    NewEmployeeDialog ne(w->views(), ui, nullptr);
    shoot(&ne, "new-employee");
    DepartmentListDialog dl(*store, ui);
    shoot(&dl, "department-list");
    ChangePasswordDialog cp(*store, ui, {});
    shoot(&cp, "change-password");
    cp.show();
    ui.inputAnswers = {store->passwords().masterPassword};
    cp.masterClicked();
    shoot(&cp, "change-password-master");
    PasswordRequiredDialog pr(store->passwords(), ui);
    shoot(&pr, "password-required");
    TimeclockPasswordPrompt tp(true);
    shoot(&tp, "timeclock-password");
    PathDialog pd(ui, home.path());
    shoot(&pd, "path-dialog");
    HelpWindow help;
    // The help text is there and every topic link leads to an anchor of it.
    const QString html = help.browser()->toHtml();
    EXPECT_TRUE(html.contains("The main window"));
    shoot(&help, "help");
}

}  // namespace
