#pragma once

#include "framework/lookup/TQuorvant.h"

#include <QDialog>
#include <QVariant>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace vorix {

class TDataSetModel;
class TSQLQuery;

// The lookup dialog: a lookup's list in a read-only grid with a search
// panel that filters it in memory (field, operator, case of the typed text).
// Enter in the search text searches and moves to the grid; F3 searches from
// anywhere; Enter elsewhere or a double click chooses the row; Escape cancels.
class TF_PesquisaGlobal_qv : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal_qv(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal_qv() override;

    // The session's main connection unless one is set.
    void setConnection(const QSqlDatabase &connection);
    void setDialogWidth(int width);

    // Reads the list and presets the search, without showing the dialog.
    // `result` and `defaultColumn` are 1-based columns of the list.
    void load(const QString &sql, const TParams &params, int result, TOperador op = TOperador::Contendo,
              int defaultColumn = 1);
    // Loads and shows the list modally. Returns the chosen row's result column,
    // null when cancelled (or when no row was left to choose). The list is
    // closed afterwards.
    QVariant open(const QString &sql, const TParams &params, int result, TOperador op = TOperador::Contendo,
                  int defaultColumn = 1);
    using QDialog::open;

    // The values of the row the last open returned; empty when it returned null.
    const QVariantList &chosenRow() const { return m_chosen; }
    QStringList displayNames() const { return m_displayNames; }
    // The list while loaded, with the search applied.
    TDataSet &list() const;

    // Filters the list by the current field, operator, case and search text.
    void search();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose();
    void showCurrentRow();
    void updateFooter();

    TSQLQuery *m_list;
    TDataSetModel *m_model;
    QSqlDatabase m_connection;
    bool m_hasConnection = false;
    QStringList m_displayNames;
    int m_result = 0;
    QVariantList m_chosen;

    QAction *m_ok;
    QAction *m_cancel;
    QAction *m_find;
    QComboBox *m_field;
    QComboBox *m_operator;
    QLineEdit *m_search;
    QRadioButton *m_upper;
    QRadioButton *m_lower;
    QRadioButton *m_asTyped;
    QTableView *m_grid;
    QLabel *m_footer;
};

} // namespace vorix
