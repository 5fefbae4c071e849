/*
 * Makes a tool button do lookups for a code edit. lookUp shows the dialog with the options' SQL
 * and writes the chosen code into the edit, or into its bound dataset field, and the description
 * into the label. The button filters the edit's events: F3 clicks the button, and losing the focus
 * posts exitReturn, which runs checkCode and then OnExitReturn. checkCode first reads no rows to
 * learn the code column's name and type, then reads the rows with that code.
 */
#include "framework/lookup/TqvPesquisa.h"

#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "framework/data/TSQLQuery.h"
#include "framework/lookup/LookupList.h"
#include "framework/lookup/TF_PesquisaGlobal_qv.h"
#include "session/DatabaseError.h"
#include "session/ModuleFormats.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <limits>

namespace vorix {

namespace {
// The dataset a data-aware edit is bound to (dynamic property "dataSet").
TDataSet *boundDataSet(const QLineEdit &edit)
{
    // The property may hold a TDataSet pointer itself or a QObject pointer, which is then cast.
    const QVariant property = edit.property("dataSet");
    if (TDataSet *dataSet = property.value<TDataSet *>())
        return dataSet;
    return qobject_cast<TDataSet *>(property.value<QObject *>());
}

void copyParams(const TParams &from, TParams &to)
{
    to.clear();
    for (const QString &name : from.names())
        to.ParamByName(name) = from.value(name);
}
} // namespace

TqvPesquisa::TqvPesquisa(QWidget *parent)
    : QToolButton(parent)
    , m_options(new TQuorvant(this))
{
    setObjectName(QStringLiteral("TqvPesquisa"));
    m_options->setObjectName(QStringLiteral("QuorvantOptions"));
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setText(QStringLiteral("..."));
    setToolTip(QStringLiteral("Pesquisar"));
    // Clicks, including those F3 triggers through click(), run the lookup inside guarded.
    connect(this, &QToolButton::clicked, this, [this] { guarded([this] { lookUp(); }); });
    // Each change of the options' Return moves this button's event filter from the old edit to the
    // new one.
    connect(m_options, &TQuorvant::returnChanged, this, &TqvPesquisa::returnChanged);
}

TqvPesquisa::~TqvPesquisa()
{
    // The edit is held through a QPointer, so an edit already deleted gives null here and is
    // skipped.
    if (QLineEdit *edit = m_options->Return())
        edit->removeEventFilter(this);
}

void TqvPesquisa::returnChanged(QLineEdit *previous, QLineEdit *current)
{
    if (previous)
        previous->removeEventFilter(this);
    if (current)
        current->installEventFilter(this);
}

void TqvPesquisa::lookUp()
{
    if (OnParam)
        OnParam(*this);
    TF_PesquisaGlobal_qv dialog(this);
    dialog.setDialogWidth(m_options->Width());
    // The dialog is given a connection only when one was set on the options.
    if (m_options->hasConnection())
        dialog.setConnection(m_options->Connection());
    const QVariant code = dialog.open(m_options->SQL(), m_options->Params(), m_options->Result(),
                                      m_options->Operator(), m_options->Default());
    // A null code means the dialog was cancelled or had no row; nothing is written then, but
    // OnClick still runs.
    if (!code.isNull()) {
        writeCode(code);
        // ResultDesc is 1-based: with ResultDesc 2 the label shows the chosen row's second value;
        // 0 leaves the label as it was.
        if (QLabel *label = m_options->Description(); label && m_options->ResultDesc() > 0)
            label->setText(valueAsText(dialog.chosenRow().value(m_options->ResultDesc() - 1)));
        if (QLineEdit *edit = m_options->Return())
            edit->setFocus(Qt::OtherFocusReason);
    }
    if (OnClick)
        OnClick(*this);
}

void TqvPesquisa::writeCode(const QVariant &code)
{
    QLineEdit *edit = m_options->Return();
    if (!edit)
        return;
    const QString fieldName = edit->property("dataField").toString();
    TDataSet *dataSet = boundDataSet(*edit);
    if (dataSet && !fieldName.isEmpty()) {
        // A bound dataset in Browse is put into Edit before the field is written; in any other
        // state it is written as it stands.
        if (dataSet->State() == DataSetState::Browse)
            dataSet->Edit();
        dataSet->FieldByName(fieldName).setValue(code);
    } else {
        edit->setText(valueAsText(code));
    }
}

bool TqvPesquisa::checkCode()
{
    QLineEdit *edit = m_options->Return();
    if (!edit || edit->text().isEmpty())
        return true;
    // OnParam runs again here, so the screen fills the parameters for the check just as it does
    // for the dialog.
    if (OnParam)
        OnParam(*this);
    const LookupList list = LookupList::parse(m_options->SQL());
    auto prepare = [this](TSQLQuery &query, const QString &sql) {
        if (m_options->hasConnection())
            query.setConnection(m_options->Connection());
        query.setSQL(sql);
        copyParams(m_options->Params(), query.Params());
    };

    // The code column's name and type.
    TSQLQuery columns;
    prepare(columns, list.noRows());
    columns.Open();
    const int result = m_options->Result();
    // The same 1-based check as the dialog, made on the row-less read of the list.
    if (result < 1 || result > columns.FieldCount())
        throw Error(QStringLiteral("A lista da pesquisa não tem a coluna de retorno %1.").arg(result));
    const TField &codeField = columns.Fields(result - 1);

    // For a numeric code column the text is read as a number; text that does not read as one
    // becomes null, the lookup is skipped and the code counts as not found.
    QVariant code = edit->text();
    if (codeField.isNumeric()) {
        const double number = textAsNumber(edit->text(), std::numeric_limits<double>::quiet_NaN());
        code = std::isnan(number) ? QVariant() : QVariant(number);
    }
    bool found = false;
    QVariant description;
    if (!code.isNull()) {
        // The code parameter is named codigo, with underscores added until no option parameter has
        // the name, so codigo_ when the list already uses codigo.
        QString parameter = QStringLiteral("codigo");
        while (m_options->Params().contains(parameter))
            parameter += QLatin1Char('_');
        TSQLQuery rows;
        // Uses the code field's name from the row-less read, lowered, together with the chosen
        // parameter name.
        prepare(rows, list.rowsWithCode(codeField.FieldName().toLower(), parameter));
        rows.Params().ParamByName(parameter) = code;
        rows.Open();
        found = !rows.IsEmpty();
        // The description is read only when ResultDesc names a column the rows have; otherwise the
        // label gets the text of a null value.
        if (found && m_options->ResultDesc() > 0 && m_options->ResultDesc() <= rows.FieldCount())
            description = rows.Fields(m_options->ResultDesc() - 1).Value();
    }

    QLabel *label = m_options->Description();
    if (found) {
        if (label)
            label->setText(valueAsText(description));
        return true;
    }
    // Shows MsgNotFound both as an error message and in the label, and gives the focus back to the
    // edit.
    Messages::error(m_options->MsgNotFound());
    if (label)
        label->setText(m_options->MsgNotFound());
    edit->setFocus(Qt::OtherFocusReason);
    return false;
}

void TqvPesquisa::exitReturn()
{
    QLineEdit *edit = m_options->Return();
    if (!edit)
        return;
    guarded([this, edit] {
        // A hidden edit, as on a screen that is closing, is not checked, but OnExitReturn still
        // runs.
        if (edit->isVisible())
            checkCode();
        if (OnExitReturn)
            OnExitReturn(*this);
    });
}

bool TqvPesquisa::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_options->Return()) {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier) {
                click();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Switching windows (a dialog, a message box) or opening a popup
            // is not leaving the edit.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // The check runs once the focus has moved, so that its message box
            // and its taking the focus back do not cut into the focus change.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QMetaObject::invokeMethod(this, &TqvPesquisa::exitReturn, Qt::QueuedConnection);
        }
    }
    return QToolButton::eventFilter(watched, event);
}

} // namespace vorix
