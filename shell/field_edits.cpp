/*
 * FieldBinding ties a widget to one field of a dataset's current row and emits reload when the
 * current row, the rows, that row or that field change. Each box answers reload by clearing its
 * dirty flag and reading the field again. Typing puts the row into edit through the binding and
 * marks the box dirty. The text goes into the field at once (string columns, memos) or on commit,
 * at focus-out or just before the row posts. Engine errors go to the binding's handler, or to
 * qWarning when none is set.
 */
#include "shell/field_edits.h"

#include <QDebug>
#include <QFocusEvent>

namespace quorva {

void FieldBinding::bind(Dataset* dataset, const QString& field)
{
    // Rebinding drops the previous dataset's connections first, so the old dataset can no longer
    // trigger reloads.
    for (const auto& c : links_)
        disconnect(c);
    links_.clear();
    ds_ = dataset;
    field_ = field;
    // Binding to null still emits reload, so the box clears to empty text.
    if (!dataset) {
        emit reload();
        return;
    }
    auto again = [this] { emit reload(); };
    links_ << connect(dataset, &Dataset::currentChanged, this, again);
    links_ << connect(dataset, &Dataset::rowsReset, this, again);
    // Changes to any row other than the current one are ignored.
    links_ << connect(dataset, &Dataset::rowChanged, this, [this](int row) {
        if (ds_ && row == ds_->currentRow())
            emit reload();
    });
    links_ << connect(dataset, &Dataset::fieldChanged, this, [this](int column) {
        if (ds_ && column == ds_->fieldIndex(field_))
            emit reload();
    });
    emit reload();
}

bool FieldBinding::available() const
{
    // Also false when the field name is no column (fieldIndex below zero) or there is no current
    // row.
    return ds_ && ds_->isActive() && ds_->currentRow() >= 0 && ds_->fieldIndex(field_) >= 0;
}

QString FieldBinding::text() const
{
    if (!available())
        return QString();
    // asString may throw for a stored value the column cannot read, and the fallback then shows
    // the variant's raw text.
    try {
        return ds_->field(field_).asString();
    } catch (const EngineError&) {
        // A stored value the column cannot read: show its raw text.
        return ds_->field(field_).value().toString();
    }
}

void FieldBinding::report(const QString& message)
{
    if (onError_)
        onError_(message);
    else
        qWarning().noquote() << message;
}

bool FieldBinding::startEdit()
{
    if (!ds_ || !ds_->isActive())
        return false;
    try {
        // Only Browse is moved to edit. A row already in edit or insert keeps its state and still
        // answers true.
        if (ds_->state() == DatasetState::Browse)
            ds_->edit();
        return true;
    } catch (const EngineError& e) {
        report(e.message());
        return false;
    }
}

bool FieldBinding::write(const QString& text)
{
    if (!startEdit())
        return false;
    try {
        ds_->field(field_).setString(text);
        return true;
    } catch (const EngineError& e) {
        report(e.message());
        return false;
    }
}

// --- FieldLineEdit ---

FieldLineEdit::FieldLineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(&binding_, &FieldBinding::reload, this, [this] {
        dirty_ = false;
        load();
    });
    // QLineEdit emits textEdited only for user edits, not for the setText in load, so a reload
    // never marks the box dirty.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!binding_.dataset() || isReadOnly())
            return;
        // When the row cannot enter edit, the field's value is shown again and the keystroke is
        // dropped.
        if (!binding_.startEdit()) {
            load();
            return;
        }
        dirty_ = true;
        // Text columns take every keystroke, so moving to another row keeps what was typed;
        // dates, numbers and times are written when complete (focus out or post).
        Dataset* ds = binding_.dataset();
        const int column = ds->fieldIndex(binding_.fieldName());
        // For example, a String column receives each keystroke, while a date column leaves the
        // value dirty until commit.
        if (column >= 0 && ds->columns()[size_t(column)].type == ColumnType::String) {
            try {
                ds->field(binding_.fieldName()).setString(text);
            } catch (const EngineError& e) {
                binding_.report(e.message());
            }
        }
    });
}

void FieldLineEdit::bind(Dataset* dataset, const QString& field)
{
    binding_.bind(dataset, field);
    if (dataset) {
        QPointer<FieldLineEdit> self(this);
        // A post carries what was typed; a text the field refuses stops the post with the
        // engine's message, which whoever posted shows (navigator, grid or command).
        dataset->onBeforePost([self](Dataset&) {
            QString error;
            if (self && self->dirty_ && !self->commit(false, &error))
                throw EngineError(error);
        });
    }
}

void FieldLineEdit::load()
{
    const QString value = binding_.text();
    // Comparing first keeps the cursor in place on an unchanged value. A new value puts the cursor
    // at the start, so long text shows its beginning.
    if (text() != value) {
        setText(value);
        setCursorPosition(0);
    }
    if (binding_.dataset() && binding_.available()) {
        const int column = binding_.dataset()->fieldIndex(binding_.fieldName());
        const ColumnDef def = binding_.dataset()->columns()[size_t(column)];
        // A String column with a positive size limits input to that size. Any other column gets
        // 32767, QLineEdit's default maximum.
        setMaxLength(def.type == ColumnType::String && def.size > 0 ? def.size : 32767);
    }
}

bool FieldLineEdit::commit(bool report, QString* error)
{
    // A clean box answers true without touching the dataset. A closed dataset answers false and
    // leaves the box dirty.
    if (!dirty_)
        return true;
    Dataset* ds = binding_.dataset();
    if (!ds || !ds->isActive())
        return false;
    const QString typed = text();
    try {
        if (ds->state() == DatasetState::Browse)
            ds->edit();
        ds->field(binding_.fieldName()).setString(typed);
        dirty_ = false;
        return true;
    } catch (const EngineError& e) {
        if (report)
            binding_.report(e.message());
        if (error)
            *error = e.message();
        // What was typed stays in the box for correction.
        return false;
    }
}

void FieldLineEdit::setTextAndCommit(const QString& text)
{
    // If the row cannot enter edit, the box's text is left unchanged.
    if (!binding_.startEdit())
        return;
    setText(text);
    dirty_ = true;
    commit();
}

void FieldLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void FieldLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Focus moving inside the window writes the text; a menu, a message box or another
    // window taking the focus does not.
    if (dirty_ && event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        commit();
}

// --- FieldMemo ---

FieldMemo::FieldMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(&binding_, &FieldBinding::reload, this, [this] {
        dirty_ = false;
        load();
    });
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires for setPlainText, so loading_ keeps a reload from marking the
        // memo dirty and writing the value back.
        if (loading_ || !binding_.dataset() || isReadOnly())
            return;
        if (!binding_.startEdit()) {
            load();
            return;
        }
        dirty_ = true;
        try {
            // The whole text is written on each change, yet dirty_ stays set until a commit or a
            // reload clears it.
            binding_.dataset()->field(binding_.fieldName()).setString(toPlainText());
        } catch (const EngineError& e) {
            binding_.report(e.message());
        }
    });
}

void FieldMemo::bind(Dataset* dataset, const QString& field)
{
    binding_.bind(dataset, field);
    if (dataset) {
        QPointer<FieldMemo> self(this);
        dataset->onBeforePost([self](Dataset&) {
            // A refused memo text is reported through the binding but nothing throws, so the post
            // goes on.
            if (self && self->dirty_)
                self->commit();
        });
    }
}

void FieldMemo::load()
{
    const QString value = binding_.text();
    if (toPlainText() == value)
        return;
    loading_ = true;
    setPlainText(value);
    loading_ = false;
}

bool FieldMemo::commit()
{
    if (!dirty_)
        return true;
    if (!binding_.write(toPlainText()))
        return false;
    dirty_ = false;
    return true;
}

void FieldMemo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // Unlike the one-line box, a change of active window commits the memo. Only a popup taking the
    // focus skips the commit.
    if (dirty_ && event->reason() != Qt::PopupFocusReason)
        commit();
}

// --- FieldLabel ---

FieldLabel::FieldLabel(QWidget* parent) : QLabel(parent)
{
    // The label only shows the field's text on each reload and keeps no edit state.
    connect(&binding_, &FieldBinding::reload, this, [this] { setText(binding_.text()); });
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void FieldLabel::bind(Dataset* dataset, const QString& field)
{
    binding_.bind(dataset, field);
}

}  // namespace quorva
