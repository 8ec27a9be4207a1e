#pragma once
// Edit boxes bound to a field of a dataset's current row: they show the field as the row
// moves, put the row into edit when typed into, and write the text into the field when the
// focus leaves them or the row is posted. Any window can bind them to any dataset.

#include "data/dataset.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <functional>

namespace quorva {

// What the bound boxes share: the dataset, the field and where engine errors go.
class FieldBinding : public QObject {
    Q_OBJECT
public:
    explicit FieldBinding(QObject* parent = nullptr) : QObject(parent) {}

    void bind(Dataset* dataset, const QString& field);
    Dataset* dataset() const { return ds_; }
    QString fieldName() const { return field_; }
    // The field's text on the current row; empty when the dataset is closed or empty.
    QString text() const;
    bool available() const;  // an open dataset with a current row or a row being inserted
    // Puts the row into edit (starting a row in an empty result) and writes text; engine
    // errors go to the error handler and answer false.
    bool write(const QString& text);
    bool startEdit();
    void setErrorHandler(std::function<void(const QString&)> handler) { onError_ = std::move(handler); }
    void report(const QString& message);

signals:
    // The shown value must be read again (row moved, re-read, posted, cancelled, field set).
    void reload();

private:
    QPointer<Dataset> ds_;
    QString field_;
    QList<QMetaObject::Connection> links_;
    std::function<void(const QString&)> onError_;
};

// A one-line box bound to a field.
class FieldLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldLineEdit(QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    FieldBinding& binding() { return binding_; }
    // Writes the box's text into the field now (the row is put into edit when needed). A text
    // the field refuses is reported (or, unreported, left in *error) and stays in the box.
    bool commit(bool report = true, QString* error = nullptr);
    // Replaces the text as if typed, and writes it into the field.
    void setTextAndCommit(const QString& text);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void load();

    FieldBinding binding_;
    bool dirty_ = false;
};

// A multi-line box bound to a (memo) field.
class FieldMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit FieldMemo(QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    FieldBinding& binding() { return binding_; }
    bool commit();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void load();

    FieldBinding binding_;
    bool dirty_ = false;
    bool loading_ = false;
};

// A read-only text that follows a field.
class FieldLabel : public QLabel {
    Q_OBJECT
public:
    explicit FieldLabel(QWidget* parent = nullptr);
    void bind(Dataset* dataset, const QString& field);

private:
    FieldBinding binding_;
};

}  // namespace quorva
