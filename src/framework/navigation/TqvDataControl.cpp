/*
 * Drives a table's edit cycle from buttons. Each setButton call binds a click to one step (insert,
 * edit, delete, post, post then insert), with the screen's own handler run before or after it.
 * Insert and Edit show the detail form modally; m_formDetail makes it once and it is reused.
 * Closing that form while the table is in Edit or Insert asks whether to save. Post writes the row
 * and applies the updates; Delete removes the row and applies it inside a transaction.
 */
#include "framework/navigation/TqvDataControl.h"

#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "session/DatabaseError.h"
#include "session/Transaction.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialog>

namespace vorix {

TqvDataControl::TqvDataControl(QObject *parent)
    : QObject(parent)
{
}

TqvDataControl::~TqvDataControl()
{
    // The detail form made by m_formDetail is deleted with this object.
    delete m_detail;
}

void TqvDataControl::bind(QAbstractButton *button, const std::function<void(const Handler &)> &work, Handler ownHandler)
{
    // A button is bound once; a second call for the same button is ignored, handler included.
    if (!button || m_bound.contains(button))
        return;
    m_bound.append(button);
    connect(button, &QAbstractButton::clicked, this, [work, ownHandler] {
        // A missing handler is replaced by one that does nothing, so each step can call it without
        // a check.
        const Handler own = ownHandler ? ownHandler : Handler([] {});
        guarded([&] { work(own); });
    });
}

void TqvDataControl::setButtonInsert(QAbstractButton *button, Handler ownHandler)
{
    // Here the screen's handler runs before the insert; Edit and Delete run theirs after their
    // step.
    bind(button, [this](const Handler &own) { own(); Insert(true); }, std::move(ownHandler));
}

void TqvDataControl::setButtonEdit(QAbstractButton *button, Handler ownHandler)
{
    bind(button, [this](const Handler &own) { Edit(); own(); }, std::move(ownHandler));
}

void TqvDataControl::setButtonDelete(QAbstractButton *button, Handler ownHandler)
{
    bind(button, [this](const Handler &own) { Delete(); own(); }, std::move(ownHandler));
}

void TqvDataControl::setButtonPost(QAbstractButton *button, Handler ownHandler)
{
    bind(button,
         [this](const Handler &own) {
             own();
             Post();
             // Reached only when Post did not throw; the table is then no longer editing, so the
             // close filter lets the form close without asking.
             if (m_detail)
                 m_detail->close();
         },
         std::move(ownHandler));
}

void TqvDataControl::setButtonPostInsert(QAbstractButton *button, Handler ownHandler)
{
    bind(button,
         [this](const Handler &own) {
             if (editing())
                 Post();
             // Insert(false) does not call the detail form again; this button is meant for a form
             // already open.
             Insert(false);
             own();
         },
         std::move(ownHandler));
}

bool TqvDataControl::editing() const
{
    return m_mainTable && (m_mainTable->State() == DataSetState::Edit || m_mainTable->State() == DataSetState::Insert);
}

void TqvDataControl::OpenDataSet()
{
    if (m_mainTable && !m_mainTable->Active())
        m_mainTable->Open();
}

void TqvDataControl::Insert(bool showDetail)
{
    OpenDataSet();
    m_mainTable->Insert();
    if (showDetail)
        CreateFormDetail();
    FirstFucus();
}

void TqvDataControl::Edit()
{
    if (m_mainTable && m_mainTable->RecordCount() > 0)
        CreateFormDetail();
}

void TqvDataControl::Post()
{
    if (!editing())
        return;
    m_mainTable->Post();
    // A positive count from ApplyUpdates is treated as failure and raised with the table's last
    // apply error.
    if (m_mainTable->ApplyUpdates(-1) > 0)
        throw Error(m_mainTable->lastApplyError());
}

void TqvDataControl::Delete()
{
    if (!Messages::confirm(QStringLiteral("Deseja excluir registro?")))
        return;
    const QSqlDatabase connection = m_mainTable->Provider() ? m_mainTable->Provider()->connection() : QSqlDatabase();
    // The delete and its apply share one transaction. On any failure it is rolled back if still
    // open, the table's pending changes are cancelled and the exception goes on to the caller.
    Transaction::start(connection);
    try {
        m_mainTable->Delete();
        if (m_mainTable->ApplyUpdates(0) > 0)
            throw Error(m_mainTable->lastApplyError());
        Transaction::commit(connection);
    } catch (...) {
        if (Transaction::isOpen(connection))
            Transaction::rollback(connection);
        m_mainTable->CancelUpdates();
        throw;
    }
}

void TqvDataControl::CreateFormDetail()
{
    if (!m_formDetail)
        return;
    if (!m_detail) {
        // The form is made on first use only and keeps this object's close filter from then on.
        m_detail = m_formDetail();
        m_detail->installEventFilter(this);
    }
    FirstFucus();
    m_detail->exec();
    // With nothing pending this only keeps it hidden.
    m_detail->close();
}

void TqvDataControl::FirstFucus()
{
    // Focus moves to the first field only once the detail form has a focus widget.
    if (m_firstTabField && m_detail && m_detail->focusWidget())
        m_firstTabField->setFocus();
}

bool TqvDataControl::eventFilter(QObject *watched, QEvent *event)
{
    // Closing the form is questioned only while the table is in Edit or Insert.
    if (watched != m_detail || event->type() != QEvent::Close || !editing())
        return QObject::eventFilter(watched, event);
    switch (Messages::confirmOrCancel(QStringLiteral("Deseja gravar os dados alterados ?"))) {
    case MessageAnswer::Yes:
        // A post that fails keeps the form open and the row still in editing.
        if (!guarded([this] { Post(); })) {
            event->ignore();
            return true;
        }
        break;
    case MessageAnswer::No:
        m_mainTable->Cancel();
        break;
    default:
        event->ignore();
        return true; // stays open, still editing
    }
    // The detail screen's own close handler still runs and may keep it open.
    return false;
}

} // namespace vorix
