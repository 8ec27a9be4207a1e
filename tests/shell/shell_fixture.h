#pragma once
// A program's directory with a dataset, settings and scripted answers, for tests that drive
// the main window and its dialogs.

#include "data/database.h"
#include "data/dataset.h"
#include "data/password_config.h"
#include "data/settings_store.h"
#include "shell/main_window.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/temp_dataset.h"
#include "tests/support/test_io.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace quorva::test {

// Runs act on the next modal dialog of type D as soon as it is up.
template <typename D>
void whenShown(std::function<void(D*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}

struct Row {
    QString table;
    QString badge;
    QString extra;  // Last Name for the index and personal data, Excuse for incidents
};

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(home.file(QStringLiteral("config")));
        createDataset(home.path());
        ensureCalendar(home.path());
        // A QRX.CFG exists, so the start-up does not report creating one.
        writePasswordConfig(home.file(QStringLiteral("QRX.CFG")), PasswordConfig::defaults());
        store = std::make_unique<SettingsStore>(AppPaths{home.path(), home.file(QStringLiteral("config"))});
    }

    // A setting as QRX.INI holds it before the window starts (the set-up reads the file).
    void setSetting(Key key, const QString& value)
    {
        store->settings().set(key, value);
        store->settings().save(store->paths().iniFile());
    }

    Database db() const { return Database(Connections(home.path(), home.path()), home.path()); }

    // Appends a row to a table; fields by name.
    void add(const QString& table, const std::vector<std::pair<QString, QVariant>>& values)
    {
        appendRow(db(), table, values);
    }

    void addEmployee(const QString& badge, const QString& last, const QString& dept = QString())
    {
        add(tables::EmployeeIndex, {{"Badge/ID#", badge}, {"Last Name", last}, {"Department", dept}});
    }

    // The Badge/ID# of every row of a table, in stored order.
    QStringList badges(const QString& table)
    {
        Dataset ds;
        ds.setDatabase(db());
        ds.setQuery({table, {}, {}, true});
        ds.open();
        QStringList out;
        for (int r = 0; r < ds.rowCount(); ++r) {
            ds.moveTo(r);
            out << ds.field(col::Badge).asString();
        }
        return out;
    }

    // A main window set up on the fixture's settings; the password gate is answered by the
    // test when one is on.
    std::unique_ptr<MainWindow> openWindow()
    {
        auto w = std::make_unique<MainWindow>(ui, *store);
        w->setQuitHandler([this] { ++quits; });
        EXPECT_TRUE(w->setUp());
        return w;
    }

    QString iniText() const
    {
        QFile f(home.file(QStringLiteral("config/QRX.INI")));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

    TempHome home;
    ScriptedInteraction ui;
    std::unique_ptr<SettingsStore> store;
    int quits = 0;
};

}  // namespace quorva::test
