#pragma once
// The font of printed reports: a family among the installed fonts, a style, a size from 8 to
// 12 points and the underline and strikeout effects, with a sample of the result.

#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;

namespace quorva {

class PrintingFontDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintingFontDialog(const QFont& initial, QWidget* parent = nullptr);

    // The sizes offered, in points.
    static QList<int> sizes();

    QFont font() const;

    QFontComboBox* familyBox() const { return family_; }
    QComboBox* styleBox() const { return style_; }
    QComboBox* sizeBox() const { return size_; }
    QCheckBox* strikeoutBox() const { return strikeout_; }
    QCheckBox* underlineBox() const { return underline_; }
    QLabel* sample() const { return sample_; }

private:
    void showSample();

    QFontComboBox* family_ = nullptr;
    QComboBox* style_ = nullptr;
    QComboBox* size_ = nullptr;
    QCheckBox* strikeout_ = nullptr;
    QCheckBox* underline_ = nullptr;
    QLabel* sample_ = nullptr;
};

}  // namespace quorva
