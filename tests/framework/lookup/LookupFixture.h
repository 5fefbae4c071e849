#pragma once

#include "framework/lookup/TF_PesquisaGlobal_qv.h"

#include <QList>
#include <QString>
#include <QTimer>
#include <functional>

class QAction;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTableView;

// The customers the lookups list, in teste_lookup.cliente (codes 1, 2, 5, 6,
// 7, 12, 21, 112; names with quotes, % and _), readable by the agents.
void createCustomers();

// The customers list as screens write it: display names as aliases, a
// ROWID column at the end.
QString customersSql();

// The dialog's controls, found by name.
struct DialogControls {
    explicit DialogControls(QWidget &dialog);
    QComboBox *field;
    QComboBox *op;
    QLineEdit *search;
    QRadioButton *upper;
    QRadioButton *lower;
    QRadioButton *asTyped;
    QTableView *grid;
    QAction *ok;
    QAction *cancel;
    QAction *find;
};

// The whole numbers of the grid's first column, top to bottom.
QList<int> shownCodes(QTableView &grid);

// Runs `drive` on the lookup dialog once it is shown modally; `drive` must
// close it (a dialog left open fails the test and is cancelled).
class DialogDriver {
public:
    using Drive = std::function<void(vorix::TF_PesquisaGlobal_qv &)>;
    explicit DialogDriver(Drive drive);
    bool ran() const { return m_ran; }

private:
    void poll();

    Drive m_drive;
    QTimer m_timer;
    int m_polls = 0;
    bool m_ran = false;
};

// In an open dialog: searches the code column for the code and chooses it.
void chooseCode(vorix::TF_PesquisaGlobal_qv &dialog, const QString &code);
