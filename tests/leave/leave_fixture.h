#pragma once
// A dataset in a temporary directory with a few helpers to put employees, ledger rows and
// status configuration rows into it and read the ledger back.

#include "data/dataset.h"
#include "leave/ledger_rules.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/temp_dataset.h"

#include <gtest/gtest.h>
#include <vector>

namespace quorva::test {

// Records the progress texts (status lines, captions) too.
class RecordingInteraction : public ScriptedInteraction {
public:
    QStringList progressLog;
    void progress(const QString& text) override { progressLog << text; }
    void answerYes(int times) { confirmAnswers.insert(confirmAnswers.end(), size_t(times), true); }
};

struct LedgerRow {
    QString badge;
    double hours = 0;
    QString code;
    Balances balances;
    QDate date{};
    QString excuse{};
};

struct EmployeeRow {
    QString badge;
    QString department{};
    QString status = QStringLiteral("H1");
    double years = 0;
    QString newEmp = QStringLiteral("N");
    QDate anniversary{};
    QDate sickUpdate{};
};

class LeaveTest : public ::testing::Test {
protected:
    void SetUp() override;

    Database db;
    RecordingInteraction ui;

    void addEmployee(const EmployeeRow& e);
    void addLedgerRow(const LedgerRow& row);
    // Rows of a status configuration table: Year, Vac, Sic, Period, VAcc, VAccTo, SAcc, SAccTo.
    struct ConfigRow {
        double year, vac, sic;
        const char* period;
        const char* vAcc;
        double vAccTo;
        const char* sAcc;
        double sAccTo;
    };
    void addConfig(const QString& type, const std::vector<ConfigRow>& rows);

    std::vector<LedgerRow> ledger(const QString& badge);
    // Writes a text into any column of a stored row, the way a hand edit in a raw tool can.
    void writeRaw(const QString& table, const QString& badge, int nth, const QString& column, const QString& text);
    // Every row of the employee tables as text: equal before and after means nothing changed.
    QStringList snapshot();
    QVariant personalValue(const QString& badge, const QString& column);

    // Holds the writes of a fixture's set-up in one transaction per table until destroyed.
    struct Batch {
        std::vector<std::unique_ptr<WalkTransaction>> walks;
    };
    std::unique_ptr<Batch> batchWrites();

private:
    TempHome home_;
};

}  // namespace quorva::test
