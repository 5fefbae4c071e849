/*
 * Runs the lookup dialog. load parses the lookup SQL, opens the whole list in m_list, labels its
 * columns with the display names and fills the field combo. open then shows the dialog modally
 * and, on acceptance, copies the list's current row into m_chosen. Searching does not query again:
 * search builds an in-memory filter from the field, operator, case choice and text, and switches
 * the list's filtering on or off. The grid's current row and the list's cursor follow each other,
 * and the footer recounts the rows each time the list resets them.
 */
#include "framework/lookup/TF_PesquisaGlobal_qv.h"

#include "framework/core/UiGuard.h"
#include "framework/data/TDataSetModel.h"
#include "framework/data/TSQLQuery.h"
#include "framework/lookup/LookupList.h"
#include "session/DatabaseError.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace vorix {

// The model is built over m_list, so the grid displays whatever rows the list holds at the moment.
TF_PesquisaGlobal_qv::TF_PesquisaGlobal_qv(QWidget *parent)
    : QDialog(parent)
    , m_list(new TSQLQuery(this))
    , m_model(new TDataSetModel(m_list, this))
{
    setObjectName(QStringLiteral("TF_PesquisaGlobal_qv"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    m_list->setObjectName(QStringLiteral("Q_Lista"));

    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; }"));
    // Creates an action with a standard style icon and a shortcut, adds it to the toolbar and
    // returns it so the caller can keep a pointer to it.
    auto addAction = [&](const char *name, const QString &text, QStyle::StandardPixmap icon, const QString &shortcut) {
        auto *action = new QAction(style()->standardIcon(icon), text, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(QKeySequence(shortcut));
        toolBar->addAction(action);
        return action;
    };
    m_ok = addAction("ActOK", QStringLiteral("&OK"), QStyle::SP_DialogOkButton, QStringLiteral("Alt+O"));
    m_cancel = addAction("ActCancela", QStringLiteral("&Cancela"), QStyle::SP_DialogCancelButton, QStringLiteral("Alt+C"));
    m_find = addAction("ActLocalizar", QStringLiteral("&Localizar"), QStyle::SP_FileDialogContentsView,
                       QStringLiteral("Alt+L"));
    m_find->setToolTip(QStringLiteral("Localiza um registro"));
    m_find->setStatusTip(m_find->toolTip());
    // Find starts disabled; the text-changed handler enables it only while the search text is not
    // empty.
    m_find->setEnabled(false);

    m_field = new QComboBox;
    m_field->setObjectName(QStringLiteral("CbxCampo"));
    m_operator = new QComboBox;
    m_operator->setObjectName(QStringLiteral("CbxOperador"));
    // The operator combo's index is cast to TOperador in search and set from it in load, so its
    // items must stay in enum order, which operadorTexts gives.
    m_operator->addItems(operadorTexts());
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("EdtProcurar"));
    // The dialog filters the search edit's key presses so that Enter there searches instead of
    // reaching keyPressEvent and choosing the row.
    m_search->installEventFilter(this);
    m_upper = new QRadioButton(QStringLiteral("&Maiúsculas"));
    m_upper->setObjectName(QStringLiteral("RbMaiusculas"));
    // Upper case is preselected, so typed text is upper-cased before it is matched; the text
    // comparisons in lookupSearch themselves keep case.
    m_upper->setChecked(true);
    m_lower = new QRadioButton(QStringLiteral("Mi&núsculas"));
    m_lower->setObjectName(QStringLiteral("RbMinusculas"));
    m_asTyped = new QRadioButton(QStringLiteral("&Idêntico"));
    m_asTyped->setObjectName(QStringLiteral("RbIdentico"));

    auto *caseBox = new QGroupBox;
    auto *caseLayout = new QVBoxLayout(caseBox);
    caseLayout->setContentsMargins(6, 2, 6, 2);
    caseLayout->setSpacing(0);
    caseLayout->addWidget(m_upper);
    caseLayout->addWidget(m_lower);
    caseLayout->addWidget(m_asTyped);

    auto *searchPanel = new QGridLayout;
    auto *fieldLabel = new QLabel(QStringLiteral("Campo"));
    fieldLabel->setBuddy(m_field);
    auto *operatorLabel = new QLabel(QStringLiteral("Operador"));
    operatorLabel->setBuddy(m_operator);
    auto *searchLabel = new QLabel(QStringLiteral("Procurar por"));
    searchLabel->setBuddy(m_search);
    searchPanel->addWidget(fieldLabel, 0, 0);
    searchPanel->addWidget(operatorLabel, 0, 1);
    searchPanel->addWidget(m_field, 1, 0);
    searchPanel->addWidget(m_operator, 1, 1);
    searchPanel->addWidget(searchLabel, 2, 0, 1, 2);
    searchPanel->addWidget(m_search, 3, 0, 1, 2);
    searchPanel->addWidget(caseBox, 0, 2, 4, 1);
    searchPanel->setColumnStretch(0, 2);
    searchPanel->setColumnStretch(1, 1);

    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("GrdLista"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Rows are six pixels taller than one line of the grid's font.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->setStyleSheet(QStringLiteral("QTableView { alternate-background-color: #F4F4EC;"
                                         " selection-background-color: #CFCF9E; selection-color: black; }"));
    m_footer = new QLabel;
    m_footer->setObjectName(QStringLiteral("LblRodape"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(toolBar);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(6, 0, 6, 0);
    body->addLayout(searchPanel);
    body->addWidget(m_grid, 1);
    body->addWidget(m_footer);
    layout->addLayout(body, 1);
    resize(468, 400);

    // OK only accepts; open reads the chosen values from the list's cursor after exec returns.
    connect(m_ok, &QAction::triggered, this, [this] { choose(); });
    connect(m_cancel, &QAction::triggered, this, &QDialog::reject);
    connect(m_find, &QAction::triggered, this, [this] { guarded([this] { search(); }); });
    // The list is filtered again on each change of the text, so the grid narrows while typing; an
    // empty text turns the filter off inside search.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_find->setEnabled(!text.isEmpty());
        guarded([this] { search(); });
    });
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (!index.isValid())
            return;
        // Moves the list's cursor to the clicked row before accepting, because open reads the
        // chosen values from the cursor and not from the grid.
        m_list->setVisibleRow(index.row());
        choose();
    });
    // The grid and the list's cursor follow each other.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // RecNo is 1-based and grid rows are 0-based, so grid row 2 matches RecNo 3. The
                // comparison skips moving the cursor when the change came from showCurrentRow
                // following the cursor.
                if (current.isValid() && m_list->Active() && current.row() != m_list->RecNo() - 1)
                    m_list->setVisibleRow(current.row());
            });
    connect(m_list, &TDataSet::scrolled, this, [this] { showCurrentRow(); });
    connect(m_list, &TDataSet::rowsReset, this, [this] { updateFooter(); });
}

TF_PesquisaGlobal_qv::~TF_PesquisaGlobal_qv() = default;

// Kept until load passes it to the list; m_hasConnection tells load whether to set it at all.
void TF_PesquisaGlobal_qv::setConnection(const QSqlDatabase &connection)
{
    m_connection = connection;
    m_hasConnection = true;
}

void TF_PesquisaGlobal_qv::setDialogWidth(int width)
{
    resize(width, height());
}

TDataSet &TF_PesquisaGlobal_qv::list() const
{
    return *m_list;
}

// Closes any previous list and clears the last choice first, so chosenRow is empty if parsing or
// opening throws.
void TF_PesquisaGlobal_qv::load(const QString &sql, const TParams &params, int result, TOperador op,
                                int defaultColumn)
{
    m_list->Close();
    m_chosen.clear();
    const LookupList parsed = LookupList::parse(sql);
    m_displayNames = parsed.displayNames;
    m_result = result;

    if (m_hasConnection)
        m_list->setConnection(m_connection);
    // The list is read from the parsed lookup; the aliases taken out of the SQL are applied below
    // as field labels instead.
    m_list->setSQL(parsed.wholeList());
    // Params are rebuilt with only the caller's names, each set to the caller's value.
    m_list->Params().clear();
    for (const QString &name : params.names())
        m_list->Params().ParamByName(name) = params.value(name);
    // A filter left by an earlier search is switched off, so the freshly opened list shows all
    // rows.
    m_list->setFiltered(false);
    m_list->Open();
    // result is 1-based: for a three-column list only 1 to 3 pass. The list is closed before
    // throwing so the dialog does not keep it open.
    if (result < 1 || result > m_list->FieldCount()) {
        m_list->Close();
        throw Error(QStringLiteral("A lista da pesquisa não tem a coluna de retorno %1.").arg(result));
    }
    // Display names pair with fields by position; a field beyond the last name keeps its own
    // label, and a name beyond the last field is unused.
    for (int i = 0; i < m_displayNames.size() && i < m_list->FieldCount(); ++i)
        m_list->Fields(i).setDisplayLabel(m_displayNames.at(i));
    // Tells the grid that its header texts changed, since the labels were set on the fields behind
    // the model rather than through it.
    emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);

    const QSignalBlocker blockField(m_field);
    m_field->clear();
    // Columns shown as ROWID are not offered as search fields. Each item keeps its 0-based column
    // as data, so skipping one does not shift the others.
    for (int i = 0; i < m_displayNames.size() && i < m_list->FieldCount(); ++i)
        if (m_displayNames.at(i).compare(QLatin1String("ROWID"), Qt::CaseInsensitive) != 0)
            m_field->addItem(m_displayNames.at(i), i);
    // defaultColumn is 1-based and the item data 0-based. When no item has that column, as for a
    // ROWID or an out-of-range column, findData gives -1 and the first item is selected.
    m_field->setCurrentIndex(std::max(0, m_field->findData(defaultColumn - 1)));
    m_operator->setCurrentIndex(int(op));

    m_grid->resizeColumnsToContents();
    showCurrentRow();
    updateFooter();
}

QVariant TF_PesquisaGlobal_qv::open(const QString &sql, const TParams &params, int result, TOperador op,
                                    int defaultColumn)
{
    load(sql, params, result, op, defaultColumn);
    // The search text gets the focus with its text selected, so typing replaces whatever text an
    // earlier open left there.
    m_search->setFocus(Qt::OtherFocusReason);
    m_search->selectAll();
    const bool accepted = exec() == QDialog::Accepted;
    // A cancelled dialog, a closed list or an empty list leaves m_chosen empty.
    if (accepted && m_list->Active() && !m_list->IsEmpty())
        for (int i = 0; i < m_list->FieldCount(); ++i)
            m_chosen << m_list->Fields(i).Value();
    m_list->Close();
    // value() gives a null QVariant for an index m_chosen does not have, so the empty case returns
    // null; m_result is 1-based.
    return m_chosen.value(m_result - 1);
}

void TF_PesquisaGlobal_qv::search()
{
    if (!m_list->Active())
        return;
    // Case conversion runs before trimming; only the Idêntico choice keeps the case as typed.
    QString value = m_search->text();
    if (m_upper->isChecked())
        value = value.toUpper();
    else if (m_lower->isChecked())
        value = value.toLower();
    value = value.trimmed();
    // The column is the selected field item's data, or -1 when the combo has no item selected.
    const int column = m_field->currentData().isValid() ? m_field->currentData().toInt() : -1;
    // An empty value after trimming, or a column outside the list, clears the filter so every row
    // shows.
    if (value.isEmpty() || column < 0 || column >= m_list->FieldCount()) {
        m_list->setFiltered(false);
    } else {
        // The filter gets the chosen column's field object, so lookupSearch can compare by that
        // field's kind.
        m_list->setFilter(lookupSearch(m_list->Fields(column), TOperador(m_operator->currentIndex()), value));
        m_list->setFiltered(true);
    }
}

void TF_PesquisaGlobal_qv::choose()
{
    accept();
}

void TF_PesquisaGlobal_qv::showCurrentRow()
{
    // RecNo is 1-based, so RecNo 1 selects grid row 0. A closed list gives -1 and leaves the
    // grid's selection alone.
    const int row = m_list->Active() ? m_list->RecNo() - 1 : -1;
    if (row >= 0 && row < m_model->rowCount() && m_grid->currentIndex().row() != row)
        m_grid->setCurrentIndex(m_model->index(row, 0));
}

void TF_PesquisaGlobal_qv::updateFooter()
{
    const int count = m_list->Active() ? m_list->RecordCount() : 0;
    // Only a count of one reads in the singular; zero, a closed list and any larger count read in
    // the plural.
    m_footer->setText(count == 1 ? QStringLiteral("1 registro") : QStringLiteral("%1 registros").arg(count));
}

void TF_PesquisaGlobal_qv::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F3:
        guarded([this] { search(); });
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter with any modifier other than the keypad flag goes on to QDialog. The keypad's
        // Enter carries KeypadModifier alone, so it still chooses.
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        choose();
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event); // Escape cancels
}

bool TF_PesquisaGlobal_qv::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the search text is consumed here: it searches and moves the focus to the grid, so a
    // second Enter there reaches keyPressEvent and chooses.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded([this] { search(); });
            m_grid->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vorix
