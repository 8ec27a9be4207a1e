/*
 * A plain-text editor page that keeps the current file's path in its status label. load reads the
 * whole file, decodes it, turns CRLF into LF and shows the text. save turns LF back into CRLF,
 * adds a final CRLF to non-empty text, refuses protected paths and writes UTF-8. The status label
 * changes only after a successful load or save, and saveFile offers it as the initial name.
 * openFile and saveFile wrap load and save with file dialogs, and every error is reported through
 * Interaction.
 */
#include "shell/text_page.h"

#include "data/text_file.h"
#include "data/write_guard.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quorva {

TextPage::TextPage(Interaction& ui, QWidget* parent) : QWidget(parent), ui_(ui)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    editor_ = new QPlainTextEdit(this);
    editor_->setToolTip(tr("Text File Editor"));
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_->setTabChangesFocus(false);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono = QFont(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    editor_->setFont(mono);
    status_ = new QLabel(this);
    status_->setFrameShape(QFrame::StyledPanel);
    status_->setFrameShadow(QFrame::Sunken);
    status_->setMinimumHeight(status_->fontMetrics().height() + 6);
    layout->addWidget(editor_, 1);
    layout->addWidget(status_);
}

QString TextPage::statusText() const
{
    return status_->text();
}

QStringList TextPage::lines() const
{
    // Splitting on LF gives one empty string for an empty editor, and a trailing empty string when
    // the text ends with a newline.
    return editor_->toPlainText().split(QLatin1Char('\n'));
}

bool TextPage::load(const QString& path)
{
    QString error;
    const std::optional<QByteArray> bytes = readWholeFile(path, &error);
    if (!bytes) {
        ui_.error(error);
        return false;
    }
    QString text = decodeText(*bytes);
    // "a\r\nb" becomes "a\nb". A lone "\r" is left in place.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    editor_->setPlainText(text);
    status_->setText(path);
    return true;
}

bool TextPage::save(const QString& path)
{
    QString text = editor_->toPlainText();
    // "a\nb" is written as "a\r\nb\r\n". An empty editor writes an empty file with no line break.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!text.isEmpty())
        text += QStringLiteral("\r\n");
    // The protection check comes before any write, so a refused path leaves both the file and the
    // status label untouched.
    if (const QString refused = protectedFileError(path); !refused.isEmpty()) {
        ui_.error(refused);
        return false;
    }
    QString error;
    if (!writeWholeFile(path, text.toUtf8(), &error)) {
        ui_.error(error);
        return false;
    }
    status_->setText(path);
    return true;
}

void TextPage::openFile()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open Text File");
    request.filters = {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")};
    request.mustExist = true;
    if (const auto path = ui_.openFileName(request))
        load(*path);
}

void TextPage::saveFile()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Save As...");
    request.filters = {QStringLiteral("Text Files (*.txt)"), QStringLiteral("Any File (*)")};
    // This is the path of the last load or save, or empty after closeFile.
    request.initialName = status_->text();
    const auto chosen = ui_.saveFileName(request);
    if (!chosen)
        return;
    QString path = *chosen;
    // The default extension, as the dialog adds it.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    // The result is ignored because save has already shown any error.
    save(path);
}

void TextPage::closeFile()
{
    // The text is dropped without saving, and clearing the status means the next Save As offers no
    // name.
    editor_->clear();
    status_->clear();
}

}  // namespace quorva
