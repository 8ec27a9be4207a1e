#pragma once
// What many tests do around the program: run an executable and take its output, read a text
// file back as lines, and append a row to a table.

#include "data/database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace quorva::test {

// How a program run ended: its exit status (-1 when it crashed or did not finish), its
// standard output as non-empty lines, and its standard error.
struct ProgramRun {
    int status = -1;
    QStringList out;
    QString err;
};

ProgramRun runProgram(const QString& program, const QStringList& args, int timeoutMs = 120000);

// The lines of a text file without their line ends; none when it cannot be read.
QStringList readTextLines(const QString& path);

// Appends a row to a table and posts it; fields by name.
void appendRow(const Database& db, const QString& table, const std::vector<std::pair<QString, QVariant>>& values);

}  // namespace quorva::test
