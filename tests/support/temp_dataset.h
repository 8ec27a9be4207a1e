#pragma once
// A temporary program directory for a test: removed when the test ends.

#include <QString>
#include <QDir>
#include <QTemporaryDir>

namespace quorva::test {

class TempHome {
public:
    TempHome();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

}  // namespace quorva::test
