/*
 * Builds a dialog that picks the printing font from the installed families, four styles, the sizes
 * 8 to 12 points and the strikeout and underline effects. The constructor first sets every control
 * from the initial font. It then connects each control's change signal to showSample, which
 * rebuilds the font through font() and sets it on the sample label. font() is the one place where
 * the controls turn back into a QFont, and it reads the style as two bits of the style index.
 */
#include "reports/printing_font_dialog.h"

#include "shell/help_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quorva {

namespace {
// The styles in the order offered: bold is the first bit, italic the second.
const char* const Styles[] = {"Regular", "Bold", "Italic", "Bold Italic"};
}  // namespace

// The constructor clamps the initial size between the first and last entries and then looks it up,
// so this list has to stay ascending and without gaps.
QList<int> PrintingFontDialog::sizes()
{
    return {8, 9, 10, 11, 12};
}

PrintingFontDialog::PrintingFontDialog(const QFont& initial, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Set Printing Font"));

    // Only installed fonts can be chosen: the family list is not editable, and a font the
    // system lacks starts on the family it is printed with instead.
    family_ = new QFontComboBox(this);
    family_->setEditable(false);
    family_->setFontFilters(QFontComboBox::ScalableFonts | QFontComboBox::NonScalableFonts);
    // When the system lacks the initial family, QFontInfo gives the family the font actually
    // resolves to, so the combo box starts on a font it can show.
    const QString family = QFontDatabase::hasFamily(initial.family()) ? initial.family() : QFontInfo(initial).family();
    family_->setCurrentFont(QFont(family));

    style_ = new QComboBox(this);
    for (const char* s : Styles)
        style_->addItem(tr(s));
    // Bold adds 1 and italic adds 2, matching the order of Styles: a bold italic font gives index
    // 3, "Bold Italic".
    style_->setCurrentIndex((initial.bold() ? 1 : 0) + (initial.italic() ? 2 : 0));

    size_ = new QComboBox(this);
    for (int points : sizes())
        size_->addItem(QString::number(points), points);
    // A font given in pixels starts at the nearest size offered.
    const double points = initial.pointSizeF() > 0 ? initial.pointSizeF() : QFontInfo(initial).pointSizeF();
    const int nearest = std::clamp(int(std::lround(points)), sizes().front(), sizes().back());
    // Because the clamped value lies within the consecutive sizes 8 to 12, findData always finds a
    // match here.
    size_->setCurrentIndex(size_->findData(nearest));

    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel(tr("&Font:"), this), 0, 0);
    choices->addWidget(new QLabel(tr("Font st&yle:"), this), 0, 1);
    choices->addWidget(new QLabel(tr("&Size:"), this), 0, 2);
    choices->addWidget(family_, 1, 0);
    choices->addWidget(style_, 1, 1);
    choices->addWidget(size_, 1, 2);
    choices->setColumnStretch(0, 1);
    // Each label's mnemonic moves focus to the control beneath it. The cast works because row 0 of
    // the grid holds only the three labels.
    for (int column = 0; column < 3; ++column)
        static_cast<QLabel*>(choices->itemAtPosition(0, column)->widget())
            ->setBuddy(choices->itemAtPosition(1, column)->widget());

    auto* effects = new QGroupBox(tr("Effects"), this);
    strikeout_ = new QCheckBox(tr("Stri&keout"), effects);
    strikeout_->setChecked(initial.strikeOut());
    underline_ = new QCheckBox(tr("&Underline"), effects);
    underline_->setChecked(initial.underline());
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(strikeout_);
    effectsLayout->addWidget(underline_);
    effectsLayout->addStretch(1);

    auto* sampleBox = new QGroupBox(tr("Sample"), this);
    sample_ = new QLabel(QStringLiteral("AaBbYyZz"), sampleBox);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    sample_->setMinimumSize(180, 48);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(sample_);

    auto* lower = new QHBoxLayout;
    lower->addWidget(effects);
    lower->addWidget(sampleBox, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(lower);
    layout->addWidget(buttons);

    connect(family_, &QFontComboBox::currentFontChanged, this, &PrintingFontDialog::showSample);
    for (QComboBox* box : {style_, size_})
        connect(box, &QComboBox::currentIndexChanged, this, &PrintingFontDialog::showSample);
    for (QCheckBox* box : {strikeout_, underline_})
        connect(box, &QCheckBox::toggled, this, &PrintingFontDialog::showSample);
    // Called once here so the sample shows the initial font before any control emits a change.
    showSample();
    family_->setFocus();
    addHelpKey(this, QStringLiteral("printing"));
}

QFont PrintingFontDialog::font() const
{
    // A fresh QFont is built from the family name alone, so properties of the initial font that
    // the dialog does not offer are not carried over.
    QFont f(family_->currentFont().family());
    f.setPointSize(size_->currentData().toInt());
    f.setBold(style_->currentIndex() & 1);
    f.setItalic(style_->currentIndex() & 2);
    f.setStrikeOut(strikeout_->isChecked());
    f.setUnderline(underline_->isChecked());
    return f;
}

void PrintingFontDialog::showSample()
{
    sample_->setFont(font());
}

}  // namespace quorva
