#pragma once

#include "framework/controls/DataLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vorix {

// Data-aware controls: each shows a field of its data source's current row
// and writes what the user types into it, putting the dataset in edit mode.

class TDBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget *parent = nullptr);
    DataLink &link() { return *m_link; }
    void setDataSource(TDataSource *source) { m_link->setDataSource(source); }
    void setDataField(const QString &field) { m_link->setDataField(field); }

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void show();
    void typed(const QString &text);
    DataLink *m_link;
    bool m_invalid = false;
};

class TDBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget *parent = nullptr);
    DataLink &link() { return *m_link; }
    void setDataSource(TDataSource *source) { m_link->setDataSource(source); }
    void setDataField(const QString &field) { m_link->setDataField(field); }

private:
    DataLink *m_link;
    bool m_showing = false;
};

// Checked when the field holds ValueChecked (1 by default), unchecked for
// ValueUnchecked (0 by default) or anything else.
class TDBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TDBCheckBox(QWidget *parent = nullptr);
    DataLink &link() { return *m_link; }
    void setDataSource(TDataSource *source) { m_link->setDataSource(source); }
    void setDataField(const QString &field) { m_link->setDataField(field); }
    void setValues(const QVariant &checked, const QVariant &unchecked);

private:
    DataLink *m_link;
    QVariant m_checked = 1;
    QVariant m_unchecked = 0;
};

// A date (or date and time) edit; a null field shows an empty edit.
class TDBDateEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit TDBDateEdit(QWidget *parent = nullptr, bool withTime = false);
    DataLink &link() { return *m_link; }
    void setDataSource(TDataSource *source) { m_link->setDataSource(source); }
    void setDataField(const QString &field) { m_link->setDataField(field); }
    bool isNull() const { return dateTime() == minimumDateTime(); }

private:
    DataLink *m_link;
    bool m_showing = false;
};

// Picks the bound field's value from another dataset: the list shows
// ListField and writes KeyField.
class TDBLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDBLookupComboBox(QWidget *parent = nullptr);
    DataLink &link() { return *m_link; }
    void setDataSource(TDataSource *source) { m_link->setDataSource(source); }
    void setDataField(const QString &field) { m_link->setDataField(field); }
    void setList(TDataSource *listSource, const QString &keyField, const QString &listField);
    QVariant keyValue() const { return currentData(); }

private:
    void reloadList();
    DataLink *m_link;
    QPointer<TDataSource> m_listSource;
    QString m_keyField;
    QString m_listField;
    bool m_showing = false;
};

} // namespace vorix
