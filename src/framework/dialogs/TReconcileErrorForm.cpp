/*
 * A modal dialog that shows one refused row change, lets the user edit the values to write, and
 * returns the chosen reconcile action. The constructor fixes the grid columns from the change kind
 * and whether conflicts exist, storing their positions in m_newColumn, m_conflictColumn and
 * m_originalColumn (-1 when absent). fillGrid rebuilds the rows whenever a filter checkbox
 * toggles. accept writes edited values back into the referenced ReconcileError before closing.
 * action() reads the checked radio button, or gives Abort when the dialog was not accepted.
 */
#include "framework/dialogs/TReconcileErrorForm.h"

#include "session/ModuleFormats.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorix {

namespace {
const QString kUnchanged = QStringLiteral("<Inalterado>");

// Values compare by their text as valueAsText renders it, not by type.
bool same(const QVariant &a, const QVariant &b)
{
    return valueAsText(a) == valueAsText(b);
}
} // namespace

QString TReconcileErrorForm::kindText(UpdateKind kind)
{
    switch (kind) {
    case UpdateKind::Insert:
        return QStringLiteral("Inclusão");
    case UpdateKind::Delete:
        return QStringLiteral("Exclusão");
    case UpdateKind::Modify:
        break;
    }
    return QStringLiteral("Alteração");
}

TReconcileErrorForm::TReconcileErrorForm(const QString &dataSetName, ReconcileError &error, QWidget *parent)
    : QDialog(parent)
    , m_error(error)
{
    setObjectName(QStringLiteral("TReconcileErrorForm"));
    setWindowTitle(QStringLiteral("Erro na Atualização - %1").arg(dataSetName));
    auto *layout = new QVBoxLayout(this);

    auto *kind = new QLabel(QStringLiteral("Tipo de Atualização: %1").arg(kindText(error.kind)), this);
    kind->setObjectName(QStringLiteral("UpdateType"));
    QString message = error.message;
    if (!error.context.isEmpty())
        message += QLatin1Char('\n') + error.context;
    auto *errorText = new QLabel(message, this);
    errorText->setObjectName(QStringLiteral("ErrorMsg"));
    errorText->setWordWrap(true);
    layout->addWidget(kind);
    layout->addWidget(errorText);

    // Columns follow a fixed order (name, new value, conflict, original), skipping those that do
    // not apply: a delete has no new value and an insert has no original. An insert without
    // conflicts therefore gets only columns 0 and 1, with m_newColumn = 1.
    QStringList headers{QStringLiteral("Nome do Campo")};
    if (error.kind != UpdateKind::Delete) {
        m_newColumn = int(headers.size());
        headers << kindText(error.kind) + QStringLiteral(" do Valor");
    }
    if (error.hasConflicts) {
        m_conflictColumn = int(headers.size());
        headers << QStringLiteral("Valor Conflitante");
    }
    if (error.kind != UpdateKind::Insert) {
        m_originalColumn = int(headers.size());
        headers << QStringLiteral("Valor Original");
    }
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("UpdateData"));
    m_grid->setColumnCount(int(headers.size()));
    m_grid->setHorizontalHeaderLabels(headers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide();
    layout->addWidget(m_grid);

    m_onlyConflicts = new QCheckBox(QStringLiteral("Mostrar somente campos conflitantes"), this);
    m_onlyConflicts->setObjectName(QStringLiteral("ConflictsOnly"));
    // Whenever there are conflicts, the conflicts-only filter starts checked, so the grid first
    // lists just the conflicting fields.
    m_onlyConflicts->setEnabled(error.hasConflicts);
    m_onlyConflicts->setChecked(error.hasConflicts);
    m_allChanged = new QCheckBox(QStringLiteral("Mostrar todos campos alterados"), this);
    m_allChanged->setObjectName(QStringLiteral("ChangedOnly"));
    m_allChanged->setEnabled(m_newColumn >= 0);
    layout->addWidget(m_onlyConflicts);
    layout->addWidget(m_allChanged);
    connect(m_onlyConflicts, &QCheckBox::toggled, this, &TReconcileErrorForm::fillGrid);
    connect(m_allChanged, &QCheckBox::toggled, this, &TReconcileErrorForm::fillGrid);

    auto *group = new QGroupBox(QStringLiteral("Ação"), this);
    group->setObjectName(QStringLiteral("ActionGroup"));
    auto *actions = new QHBoxLayout(group);
    // Actions are kept in the order added, and the first one, Skip, is checked by default.
    auto addAction = [&](ReconcileAction action, const QString &caption) {
        auto *radio = new QRadioButton(caption, group);
        actions->addWidget(radio);
        m_actions.append({action, radio});
    };
    addAction(ReconcileAction::Skip, QStringLiteral("Pular"));
    addAction(ReconcileAction::Cancel, QStringLiteral("Cancelar"));
    addAction(ReconcileAction::Correct, QStringLiteral("Corrigir"));
    // Refresh and Merge are offered only when the error carries conflicts.
    if (error.hasConflicts) {
        addAction(ReconcileAction::Refresh, QStringLiteral("Atualizar"));
        addAction(ReconcileAction::Merge, QStringLiteral("Juntar"));
    }
    m_actions.first().second->setChecked(true);
    layout->addWidget(group);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    fillGrid();
    resize(560, 420);
}

void TReconcileErrorForm::fillGrid()
{
    const bool onlyConflicts = m_onlyConflicts->isChecked();
    const bool allChanged = m_allChanged->isChecked();
    m_grid->setRowCount(0);
    // changed needs a new-value column, so it is always false for a delete. conflict compares the
    // database's current value with the value originally read. With both filters checked a field
    // must conflict, since conflicting fields pass the second filter anyway.
    for (int i = 0; i < m_error.fieldNames.size(); ++i) {
        const QVariant &newValue = m_error.newValues.value(i);
        const QVariant &oldValue = m_error.oldValues.value(i);
        const bool changed = m_newColumn >= 0 && !same(newValue, oldValue);
        const bool conflict = m_error.hasConflicts && !same(m_error.currentValues.value(i), oldValue);
        if (onlyConflicts && !conflict)
            continue;
        if (allChanged && !changed && !conflict)
            continue;
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        auto *name = new QTableWidgetItem(m_error.fieldNames.at(i));
        // The name cell is read-only. The field index kept in UserRole lets accept map a grid row
        // back to its field after filtering has skipped rows.
        name->setFlags(Qt::ItemIsEnabled);
        name->setData(Qt::UserRole, i);
        m_grid->setItem(row, 0, name);
        if (m_newColumn >= 0) {
            // An insert shows every new value; otherwise unchanged fields show the unchanged
            // marker, which accept ignores. This cell keeps the default flags, so it is the one
            // column the user can edit.
            const bool shown = changed || m_error.kind == UpdateKind::Insert;
            m_grid->setItem(row, m_newColumn, new QTableWidgetItem(shown ? valueAsText(newValue) : kUnchanged));
        }
        if (m_conflictColumn >= 0) {
            auto *item = new QTableWidgetItem(conflict ? valueAsText(m_error.currentValues.value(i)) : kUnchanged);
            // Conflict and original cells are enabled but not editable.
            item->setFlags(Qt::ItemIsEnabled);
            m_grid->setItem(row, m_conflictColumn, item);
        }
        if (m_originalColumn >= 0) {
            auto *item = new QTableWidgetItem(valueAsText(oldValue));
            item->setFlags(Qt::ItemIsEnabled);
            m_grid->setItem(row, m_originalColumn, item);
        }
    }
}

ReconcileAction TReconcileErrorForm::action() const
{
    // Any close other than accept, such as the cancel button or the window's close box, gives
    // Abort.
    if (result() != QDialog::Accepted)
        return ReconcileAction::Abort;
    for (const auto &[action, radio] : m_actions)
        if (radio->isChecked())
            return action;
    // Skip is returned when no radio button is checked.
    return ReconcileAction::Skip;
}

// An action that was not offered, such as Refresh or Merge without conflicts, matches no button
// and changes nothing.
void TReconcileErrorForm::setAction(ReconcileAction action)
{
    for (const auto &[candidate, radio] : m_actions)
        if (candidate == action)
            radio->setChecked(true);
}

void TReconcileErrorForm::accept()
{
    // Values typed in the new-value column are the correction.
    if (m_newColumn >= 0) {
        // Only rows still shown are read, so fields hidden by a filter keep their new values. A
        // typed value replaces the new value only when it is neither the marker nor the current
        // text. An empty cell becomes null, and any other text is stored as a string whatever the
        // field's type.
        for (int row = 0; row < m_grid->rowCount(); ++row) {
            const int field = m_grid->item(row, 0)->data(Qt::UserRole).toInt();
            const QString typed = m_grid->item(row, m_newColumn)->text();
            if (typed != kUnchanged && typed != valueAsText(m_error.newValues.value(field)))
                m_error.newValues[field] = typed.isEmpty() ? QVariant() : QVariant(typed);
        }
    }
    QDialog::accept();
}

ReconcileAction TReconcileErrorForm::handle(TClientDataSet &dataSet, ReconcileError &error)
{
    // The form holds error by reference, so corrections made in accept are visible to the caller
    // after handle returns. No parent widget is given.
    TReconcileErrorForm form(dataSet.objectName(), error);
    form.exec();
    return form.action();
}

} // namespace vorix
