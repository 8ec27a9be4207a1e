#pragma once
// "Select Path to QRX Database Files": drives (the mounted file systems), a directory tree,
// the directory's files and the selected path, with the required-file check.

#include "interaction/interaction.h"

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListWidget;
class QTreeView;

namespace quorva {

class PathDialog : public QDialog {
    Q_OBJECT
public:
    PathDialog(Interaction& ui, const QString& startDirectory, QWidget* parent = nullptr);

    void setCurrentDirectory(const QString& directory);
    bool succeeded() const { return success_; }
    QString chosenPath() const { return chosen_; }
    QStringList fileNames() const;

    // "Check for Required Files" and "Use Path".
    bool checkRequiredFiles();
    void usePath();

private:
    void listFiles();

    Interaction& ui_;
    QString current_;
    QString chosen_;
    bool success_ = false;
    QComboBox* drives_ = nullptr;
    QTreeView* tree_ = nullptr;
    QFileSystemModel* model_ = nullptr;
    QListWidget* files_ = nullptr;
    QLabel* selected_ = nullptr;
};

}  // namespace quorva
