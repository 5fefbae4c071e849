#pragma once

#include <QFlags>
#include <QMetaType>
#include <QString>
#include <QVariant>

class QDateTime;

namespace vorix {

class TDataSet;

// How a provider uses a field when it writes posted changes back:
// written by inserts and updates, used to locate the row, part of the key.
enum class ProviderFlag { InUpdate = 0x1, InWhere = 0x2, InKey = 0x4 };
Q_DECLARE_FLAGS(ProviderFlags, ProviderFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProviderFlags)

// One column of a dataset: its definition and access to the current row's
// value. Names are kept in upper case, as the ERP's column names are written.
class TField {
public:
    TField(TDataSet *dataSet, int index, const QString &name, QMetaType type);

    QString FieldName() const { return m_name; }
    int Index() const { return m_index; }
    QMetaType DataType() const { return m_type; }
    bool isNumeric() const;
    bool isText() const;

    ProviderFlags providerFlags() const { return m_providerFlags; }
    void setProviderFlags(ProviderFlags flags) { m_providerFlags = flags; }
    bool Required() const { return m_required; }
    void setRequired(bool required) { m_required = required; }
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // Display mask of numbers ("#,###,###,##0.00"), or a date format.
    QString DisplayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString &format) { m_displayFormat = format; }
    QString DisplayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void setDisplayLabel(const QString &label) { m_displayLabel = label; }

    // The current row's value (the edit buffer while editing).
    QVariant Value() const;
    void setValue(const QVariant &value);
    void Clear() { setValue(QVariant()); }
    bool IsNull() const;

    QString AsString() const;
    double AsFloat() const;
    int AsInteger() const;
    QDateTime AsDateTime() const;
    // The value as a grid or a label shows it, with the display format applied.
    QString DisplayText() const;
    QString formatValue(const QVariant &value) const;

private:
    TDataSet *m_dataSet;
    int m_index;
    QString m_name;
    QMetaType m_type;
    ProviderFlags m_providerFlags = ProviderFlag::InUpdate | ProviderFlag::InWhere;
    bool m_required = false;
    bool m_readOnly = false;
    QString m_displayFormat;
    QString m_displayLabel;
};

} // namespace vorix
