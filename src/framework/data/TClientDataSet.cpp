/*
 * Opens from the provider's data packet, or from locally defined fields when there is none.
 * ApplyUpdates walks the change log inside a transaction and sends each row to the provider.
 * Refused rows go through reconcile(), where OnReconcileError picks an action, and the loop acts
 * on it. Afterwards, kept writes are merged, cancelled rows are reverted and views get a reset.
 * Reload fetches before closing so a failed read leaves the dataset as it was.
 */
#include "framework/data/TClientDataSet.h"

#include "framework/data/TDataSetProvider.h"
#include "session/DatabaseError.h"
#include "session/Transaction.h"

namespace vorix {

TClientDataSet::TClientDataSet(QObject *parent)
    : TDataSet(parent)
{
}

void TClientDataSet::doOpen()
{
    if (!m_provider) {
        if (m_definedFields.isEmpty())
            throw Error(QStringLiteral("%1: sem provider").arg(objectName()));
        for (const auto &[name, type] : std::as_const(m_definedFields))
            addField(name, type);
        return;
    }
    // Reload's rows are taken once and then cleared, so a later Open fetches again.
    DataPacket packet = m_readAhead ? std::move(*m_readAhead) : m_provider->fetch(Params());
    m_readAhead.reset();
    std::vector<std::unique_ptr<TField>> fields;
    for (const DataPacket::Column &column : std::as_const(packet.columns)) {
        // Each field's index is its column position, which matches the order of the values in each
        // row.
        auto field = std::make_unique<TField>(this, int(fields.size()), column.name, column.type);
        field->setRequired(column.required);
        fields.push_back(std::move(field));
    }
    setFields(std::move(fields));
    for (QVector<QVariant> &values : packet.rows)
        appendRow(std::move(values));
}

// Builds what the provider writes for one logged row. A row that is no longer live is taken to be
// among the deleted rows. A delete sends its original values as both old and new. An inserted row
// sends its current values as both.
RowChange TClientDataSet::changeOf(qint64 id) const
{
    RowChange change;
    change.fieldNames = fieldNames();
    // rowById has only a non-const form; the row is only read here.
    const TRow *row = const_cast<TClientDataSet *>(this)->rowById(id);
    if (!row) {
        row = deletedRow(id);
        change.kind = UpdateKind::Delete;
        change.oldValues = row->original;
        change.newValues = row->original;
        return change;
    }
    change.kind = row->status == RowStatus::Inserted ? UpdateKind::Insert : UpdateKind::Modify;
    change.newValues = row->values;
    change.oldValues = row->status == RowStatus::Modified ? row->original : row->values;
    change.assigned = row->assigned;
    return change;
}

ReconcileAction TClientDataSet::reconcile(qint64 id, const RowChange &change, const std::exception &failure)
{
    ReconcileError error;
    error.kind = change.kind;
    const QString text = QString::fromUtf8(failure.what());
    // The first line of the failure text is the message and the rest, trimmed, is the context. For
    // example, "violação\nCONTEXT: x" gives "violação" and "CONTEXT: x".
    error.message = text.section(QLatin1Char('\n'), 0, 0);
    error.context = text.section(QLatin1Char('\n'), 1).trimmed();
    error.fieldNames = change.fieldNames;
    error.newValues = change.newValues;
    error.oldValues = change.oldValues;
    if (change.kind != UpdateKind::Insert) {
        try {
            // Current values are read only for updates and deletes. If the read throws or finds
            // nothing, hasConflicts stays false.
            if (auto current = m_provider->currentValues(change.fieldNames, change.oldValues)) {
                error.currentValues = *current;
                error.hasConflicts = true;
            }
        } catch (const std::exception &) {
            // No current row to compare with.
        }
    }
    m_lastApplyError = error.message;
    // With no handler every refused row is skipped.
    const ReconcileAction action = OnReconcileError ? OnReconcileError(*this, error) : ReconcileAction::Skip;
    if (action == ReconcileAction::Correct) {
        if (TRow *row = rowById(id)) {
            for (int i = 0; i < row->values.size() && i < error.newValues.size(); ++i) {
                // Compares before overwriting, so on an inserted row each column the handler
                // changed is marked assigned and is sent on the retry.
                if (row->values.at(i) != error.newValues.at(i) && row->status == RowStatus::Inserted)
                    row->assigned.setBit(i);
                row->values[i] = error.newValues.at(i);
            }
        }
    } else if (action == ReconcileAction::Refresh && error.hasConflicts) {
        // Refresh replaces the row only when the database values were read, and replaceRowValues
        // also takes it off the change log.
        replaceRowValues(id, error.currentValues);
    }
    return action;
}

int TClientDataSet::ApplyUpdates(int maxErrors)
{
    // Posts any pending edit first, so it is part of the log.
    CheckBrowseMode();
    if (ChangeCount() == 0)
        return 0;
    if (!m_provider)
        throw Error(QStringLiteral("%1: sem provider").arg(objectName()));

    const QSqlDatabase connection = m_provider->connection();
    // Starts and ends its own transaction only when none is open on the provider's connection.
    // Otherwise the caller commits or rolls back.
    const bool ownTransaction = !Transaction::isOpen(connection);
    if (ownTransaction)
        Transaction::start(connection);

    int errors = 0;
    bool aborted = false;
    QVector<qint64> written;
    QVector<qint64> cancelled;
    // A copy, because replaceRowValues (Refresh) removes ids from the log while the loop runs.
    const QVector<qint64> log = changeLog();
    try {
        for (qint64 id : log) {
            bool keyOnly = false;
            // Merge and Correct repeat the write for the same row. changeOf runs again on each
            // pass, so corrected values are used.
            for (bool again = true; again;) {
                again = false;
                const RowChange change = changeOf(id);
                try {
                    m_provider->apply(change, keyOnly);
                    written.append(id);
                } catch (const ConnectionLostError &) {
                    throw; // no row was refused: nothing was written
                } catch (const std::exception &failure) {
                    switch (reconcile(id, change, failure)) {
                    case ReconcileAction::Skip:
                        ++errors;
                        break;
                    case ReconcileAction::Refresh: // the row now holds the database's values
                        break;
                    case ReconcileAction::Abort:
                        ++errors;
                        aborted = true;
                        break;
                    case ReconcileAction::Cancel:
                        cancelled.append(id);
                        break;
                    case ReconcileAction::Merge:
                        keyOnly = true;
                        again = true;
                        break;
                    case ReconcileAction::Correct:
                        again = true;
                        break;
                    }
                }
            }
            // With maxErrors 0, the first skipped row makes errors 1 and stops the loop. With -1
            // only Abort stops it.
            if (aborted || (maxErrors >= 0 && errors > maxErrors))
                break;
        }
    } catch (...) {
        if (ownTransaction)
            Transaction::rollback(connection);
        throw;
    }

    // When the error limit was exceeded or an Abort ended the loop, written rows are not merged
    // and stay in the log. Cancelled rows are reverted either way.
    const bool keep = !aborted && (maxErrors < 0 || errors <= maxErrors);
    if (ownTransaction) {
        if (keep)
            Transaction::commit(connection);
        else
            Transaction::rollback(connection);
    }
    if (keep)
        for (qint64 id : std::as_const(written))
            mergeChange(id);
    for (qint64 id : std::as_const(cancelled))
        revertChange(id);
    // The rows stay where they were (undone ones have told of themselves).
    emitReset(ResetCause::Unchanged);
    return errors;
}

void TClientDataSet::MergeChangeLog()
{
    CheckBrowseMode();
    // A copy, since mergeChange removes each id from the log.
    const QVector<qint64> log = changeLog();
    for (qint64 id : log)
        mergeChange(id);
}

void TClientDataSet::Refresh()
{
    const int recNo = RecNo();
    Reload();
    // Open already leaves the cursor on row 1. If the old position is past the new row count, the
    // cursor stays there too.
    if (recNo > 1 && recNo <= RecordCount())
        setRecNo(recNo);
}

void TClientDataSet::Reload()
{
    CheckBrowseMode();
    if (ChangeCount() > 0)
        throw Error(QStringLiteral("%1: aplique as alterações antes de atualizar os dados").arg(objectName()));
    // Fetches before Close, so a failing read throws while the old rows are still open; doOpen
    // then takes these rows.
    if (m_provider)
        m_readAhead = m_provider->fetch(Params());
    Close();
    Open();
}

} // namespace vorix
