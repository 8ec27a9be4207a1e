// The raw data viewer/editor and the alter database window with scripted answers.

#include "data/data_grid_widget.h"
#include "data/dataset_model.h"
#include "data/table_file.h"
#include "shell/field_edits.h"
#include "tests/shell/shell_fixture.h"
#include "tools/alter_database_dialog.h"
#include "tools/raw_data_window.h"
#include "tools/table_tools.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace quorva;
using namespace quorva::test;

namespace {

// Adds two readers for assertions: the column names of a Dataset in definition order, and the item
// texts of a combo box in index order.
class RawDataTest : public ShellFixture {
protected:
    QStringList columnsOf(Dataset& ds)
    {
        QStringList out;
        for (const ColumnDef& c : ds.columns())
            out << c.name;
        return out;
    }
    QStringList listed(QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
};

TEST_F(RawDataTest, SevenTablePagesAndOther)
{
    addEmployee("1001", "Abbott");
    add(tables::Comments, {{"Badge/ID#", "1001"}, {"Update", QDate(2026, 1, 5)}, {"Comment", "First note"}});
    RawDataWindow w(db(), ui);
    EXPECT_EQ(w.windowTitle(), "Quorva Raw Data Viewer / Editor");
    QStringList tabs;
    for (int i = 0; i < w.pages()->count(); ++i)
        tabs << w.pages()->tabText(i);
    // Tab order matters, and the last page, Other, is the one that holds a loose table file.
    EXPECT_EQ(tabs, (QStringList{"Index", "Personal", "Comments", "Incidents", "Punches", "ImpCfg", "TimeCfg", "Other"}));
    EXPECT_EQ(w.tableView(0).rowCount(), 1);
    EXPECT_EQ(w.badgeBox()->text(), "1001");
    // The Update date is shown month first with no leading zeros.
    EXPECT_EQ(w.updateBox()->text(), "1/5/2026");
    EXPECT_EQ(w.commentMemo()->toPlainText(), "First note");
    EXPECT_TRUE(ui.log.isEmpty()) << ui.log.join("\n").toStdString();

    // An edit in a grid posts to the table without any of the other windows' checks.
    w.show();
    w.grid(0)->setFocus();
    w.tableView(0).edit();
    w.tableView(0).field(col::LastName).setString("Zed");
    w.tableView(0).post();
    // Closing the window must deactivate its views. The fresh Dataset then proves that the posted
    // last name reached the table, not just the grid.
    w.close();
    EXPECT_FALSE(w.tableView(0).isActive());
    Dataset index;
    index.setDatabase(db());
    index.setQuery({tables::EmployeeIndex, {}, {}, true});
    index.open();
    EXPECT_EQ(index.field(col::LastName).asString(), "Zed");
}

TEST_F(RawDataTest, OtherCreatesOpensAndRefuses)
{
    RawDataWindow w(db(), ui);
    // A cancelled open leaves nothing to alter.
    w.openButton()->click();
    w.alterButton()->click();
    EXPECT_EQ(ui.log, (QStringList{"open: Open Other Database", "information: Open a Database first, please!"}));

    // An existing name is refused before anything is written.
    QFile text(home.file("notes.db"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a table");
    text.close();
    ui.clear();
    ui.fileAnswers = {home.file("notes.db")};
    w.createButton()->click();
    EXPECT_EQ(ui.messages("information"), QStringList{"Can't create file, it already exists!"});
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(text.readAll(), "not a table");
    text.close();

    // A new file: one column New, open on the page.
    ui.clear();
    ui.fileAnswers = {home.file("Parts.db")};
    w.createButton()->click();
    EXPECT_EQ(ui.messages("information"), QStringList{"Database File Created!"});
    // A created file gets exactly one column, New, declared as CHAR(20), and it becomes the open
    // table on the Other page.
    EXPECT_EQ(columnsOf(w.otherView()), QStringList{"New"});
    // The status panel shows the absolute path, not the path as given.
    EXPECT_EQ(openTableFile(home.file("Parts.db"))->columns()[0].declaredType(), "CHAR(20)");
    EXPECT_EQ(w.statusPanel()->text(), QFileInfo(home.file("Parts.db")).absoluteFilePath());

    // A file that is no table: a clear message, the open file stays.
    ui.clear();
    ui.fileAnswers = {home.file("notes.db")};
    w.openButton()->click();
    ASSERT_EQ(ui.messages("error").size(), 1);
    EXPECT_TRUE(ui.messages("error")[0].contains("not a readable table file")) << ui.log.join("\n").toStdString();
    EXPECT_EQ(w.otherFileName(), QFileInfo(home.file("Parts.db")).absoluteFilePath());
    EXPECT_TRUE(w.otherView().isActive());

    // After close, nothing is open, so altering is refused again with the same notice as at the
    // start.
    w.closeButton()->click();
    EXPECT_FALSE(w.otherView().isActive());
    EXPECT_TRUE(w.statusPanel()->text().isEmpty());
    ui.clear();
    w.alterButton()->click();
    EXPECT_EQ(ui.log, QStringList{"information: Open a Database first, please!"});
}

TEST_F(RawDataTest, AlterAddsAndDropsColumnsKeepingAnUndoCopy)
{
    RawDataWindow w(db(), ui);
    // A second temporary home keeps Stock.db outside the dataset's directory. Compare
    // AlteringATableOfTheDatasetAsksFirst, where a dataset file triggers a confirmation.
    TempHome elsewhere;  // not the dataset's directory: no question before altering
    const QString path = elsewhere.file("Stock.db");
    ui.fileAnswers = {path};
    w.createButton()->click();
    QStringList copies;
    // The assertions in this lambda run only when the window hands its dialog to runAlterWindow on
    // the alter click below. copies is filled from the dialog before it goes away.
    w.runAlterWindow = [&](QDialog& d) {
        auto& a = static_cast<AlterDatabaseDialog&>(d);
        EXPECT_EQ(a.windowTitle(), "Alter Database");
        EXPECT_EQ(listed(a.columnList()), QStringList{"New"});
        // A single column cannot go, whichever button is used.
        ui.clear();
        a.checkDropButton()->click();
        a.dropButton()->click();
        EXPECT_EQ(ui.log, (QStringList{"information: Database must have at least 1 Column!",
                                       "information: Database must have at least 1 Column!"}));

        ui.clear();
        // The first check has no name yet and is refused. Setting a name and a type, then checking
        // again, passes, and the add then reports where the undo copy went.
        a.checkAddButton()->click();
        a.newNameBox()->setText("AMOUNT");
        a.typeButton(2)->setChecked(true);
        a.checkAddButton()->click();
        a.addButton()->click();
        ASSERT_EQ(ui.log.size(), 3);
        EXPECT_EQ(ui.log[0], "information: Please enter a column name!");
        EXPECT_EQ(ui.log[1], "information: Column Ok to Add!");
        EXPECT_TRUE(ui.log[2].startsWith("information: Column Added!\nThe table as it was is kept in Stock.db.before-alter-"))
            << ui.log[2].toStdString();
        EXPECT_EQ(listed(a.columnList()), (QStringList{"New", "AMOUNT"}));
        EXPECT_EQ(a.grid()->model()->columnCount(), 2);

        ui.clear();
        // "Amount" differs from the existing "AMOUNT" only in case, yet the check and the add both
        // call it a duplicate, so column names are compared without regard to case.
        a.newNameBox()->setText("Amount");
        a.checkAddButton()->click();
        a.addButton()->click();
        a.newNameBox()->setText("Label");
        a.typeButton(0)->setChecked(true);
        // The size box caps at 240. A request for 300 lands on 240, and the file later declares
        // the column CHAR(240).
        a.stringSizeBox()->setValue(300);
        EXPECT_EQ(a.stringSizeBox()->value(), 240);
        a.addButton()->click();
        // The log holds three entries: the duplicate notice, the duplicate error, and the result
        // of adding Label, which is not checked here.
        ASSERT_EQ(ui.log.size(), 3);
        EXPECT_EQ(ui.log[0], "information: Duplicate column name exists, please enter another!");
        EXPECT_EQ(ui.log[1], "error: Column: Amount already exists in this dataset!");

        ui.clear();
        // Dropping New leaves AMOUNT and Label. The grid keeps one model column per remaining
        // table column.
        a.columnList()->setCurrentText("New");
        a.checkDropButton()->click();
        a.dropButton()->click();
        ASSERT_EQ(ui.log.size(), 2);
        EXPECT_EQ(ui.log[0], "information: Column Ok to Drop! Note: Dropping this column will lose any data entered into it!");
        EXPECT_TRUE(ui.log[1].startsWith("information: Column Deleted!\n"));
        EXPECT_EQ(listed(a.columnList()), (QStringList{"AMOUNT", "Label"}));
        EXPECT_EQ(a.grid()->model()->columnCount(), 2);
        copies = a.undoCopies();
    };
    w.alterButton()->click();
    EXPECT_EQ(columnsOf(w.otherView()), (QStringList{"AMOUNT", "Label"}));
    EXPECT_EQ(openTableFile(path)->columns()[1].declaredType(), "CHAR(240)");

    // Each change kept the file as it was before it; the first copy opens with one column New.
    ASSERT_EQ(copies.size(), 3u);
    for (const QString& copy : copies)
        EXPECT_TRUE(QFile::exists(copy)) << copy.toStdString();
    TempHome restore;
    // The copy is placed under the plain name Stock.db in a fresh home before TableFile::open
    // reads it.
    ASSERT_TRUE(QFile::copy(copies[0], restore.file("Stock.db")));
    auto first = TableFile::open(restore.file("Stock.db"));
    ASSERT_EQ(first->columns().size(), 1u);
    EXPECT_EQ(first->columns()[0].name, "New");
}

TEST_F(RawDataTest, AlteringATableOfTheDatasetAsksFirst)
{
    RawDataWindow w(db(), ui);
    // QUORVA5.DB sits in the dataset home, so it counts as one of the dataset's own tables when
    // altered.
    ui.fileAnswers = {home.file("QUORVA5.DB")};
    w.openButton()->click();
    bool ran = false;
    w.runAlterWindow = [&](QDialog&) { ran = true; };
    ui.clear();
    ui.confirmAnswers = {false};
    // Declining the confirmation must skip runAlterWindow and leave the table open; accepting on
    // the second click runs it.
    w.alterButton()->click();
    ASSERT_EQ(ui.messages("confirm").size(), 1);
    EXPECT_TRUE(ui.messages("confirm")[0].contains("the program's windows may stop working")) << ui.log[0].toStdString();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(w.otherView().isActive());
    ui.confirmAnswers = {true};
    w.alterButton()->click();
    EXPECT_TRUE(ran);
}

TEST_F(RawDataTest, TheMainWindowOpensTheEditorAndRereadsItsViewsAfterwards)
{
    addEmployee("1001", "Abbott");
    auto window = openWindow();
    ASSERT_TRUE(window->action(Cmd::RawDataViewer)->isEnabled());
    // The callback runs once the window the main window opens is shown. It edits, posts and closes
    // the window, and the trigger returns after that.
    whenShown<RawDataWindow>([](RawDataWindow* w) {
        w->tableView(0).edit();
        w->tableView(0).field(col::LastName).setString("Changed");
        w->tableView(0).post();
        w->close();
    });
    window->trigger(Cmd::RawDataViewer);
    // The main window's index view shows the edit without reopening, so its views are reread after
    // the editor closes.
    EXPECT_EQ(window->views().index().field(col::LastName).asString(), "Changed");
}

}  // namespace

namespace {

// Both windows fit their contents; pictures go to $QUORVA_SCREENSHOT_DIR when set.
TEST_F(RawDataTest, WindowsFitTheirContents)
{
    addEmployee("1001", "Abbott", "Office");
    addEmployee("1002", "Baker", "Sales");
    add(tables::Comments, {{"Badge/ID#", "1001"}, {"Update", QDate(2026, 1, 5)}, {"Comment", "First note\nSecond line"}});
    const QString dir = qEnvironmentVariable("QUORVA_SCREENSHOT_DIR");
    RawDataWindow w(db(), ui);
    TempHome elsewhere;
    ui.fileAnswers = {elsewhere.file("Parts.db")};
    w.createButton()->click();
    w.show();
    // The pages checked are the first, the Comments page and Other. Each must lay out at least at
    // its minimum size hint.
    for (int page : {0, 2, 7}) {
        w.pages()->setCurrentIndex(page);
        QApplication::processEvents();
        EXPECT_GE(w.width(), w.minimumSizeHint().width()) << page;
        EXPECT_GE(w.height(), w.minimumSizeHint().height()) << page;
        if (!dir.isEmpty())
            w.grab().save(QDir(dir).filePath(QStringLiteral("raw-data-page%1.png").arg(page)));
    }
    // The dialog is built straight on the file created above, with no RawDataWindow involved.
    AlterDatabaseDialog a(elsewhere.file("Parts.db"), ui);
    a.show();
    QApplication::processEvents();
    EXPECT_GE(a.width(), a.minimumSizeHint().width());
    EXPECT_GE(a.height(), a.minimumSizeHint().height());
    if (!dir.isEmpty())
        a.grab().save(QDir(dir).filePath(QStringLiteral("alter-database.png")));
}

}  // namespace
