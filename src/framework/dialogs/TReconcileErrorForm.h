#pragma once

#include "framework/data/TClientDataSet.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace vorix {

// Shown for a row the database refused while a client dataset applied its
// changes: what was tried, the error, the row's values, and the action to take.
// Closing it with its cancel button aborts the whole apply.
class TReconcileErrorForm : public QDialog {
    Q_OBJECT
public:
    TReconcileErrorForm(const QString &dataSetName, ReconcileError &error, QWidget *parent = nullptr);

    // The chosen action (Abort when cancelled). Correct takes the values typed
    // in the new-value column into the error's new values.
    ReconcileAction action() const;
    void setAction(ReconcileAction action);
    QTableWidget *grid() const { return m_grid; }

    void accept() override;

    // Hook for OnReconcileError: shows the form modally and returns its action.
    static ReconcileAction handle(TClientDataSet &dataSet, ReconcileError &error);

private:
    void fillGrid();
    static QString kindText(UpdateKind kind);

    ReconcileError &m_error;
    QTableWidget *m_grid = nullptr;
    QCheckBox *m_onlyConflicts = nullptr;
    QCheckBox *m_allChanged = nullptr;
    QList<QPair<ReconcileAction, QRadioButton *>> m_actions;
    int m_newColumn = -1;
    int m_conflictColumn = -1;
    int m_originalColumn = -1;
};

} // namespace vorix
