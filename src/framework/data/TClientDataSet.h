#pragma once

#include "framework/data/TDataSet.h"
#include "framework/data/TDataSetProvider.h"

#include <functional>
#include <optional>

namespace vorix {

class TDataSetProvider;

// What a reconcile handler decides for a row the database refused.
enum class ReconcileAction {
    Skip,    // leave the row's change in the log and go on
    Abort,   // stop the whole apply; nothing of it is written
    Merge,   // write the change into the row as the database holds it now
    Correct, // write again with the corrected new values
    Cancel,  // undo the row's change in memory
    Refresh  // take the row as the database holds it now
};

// A refused row, as the reconcile handling sees it.
struct ReconcileError {
    UpdateKind kind = UpdateKind::Modify;
    QString message;
    QString context; // the server's context line, when it sent one
    QStringList fieldNames;
    QVector<QVariant> newValues;     // Correct writes these (the handler may change them)
    QVector<QVariant> oldValues;
    QVector<QVariant> currentValues; // the row in the database now, when known
    bool hasConflicts = false;       // currentValues were read
};

// The in-memory dataset screens read, edit and navigate (CDS_ objects). It
// opens through its provider and sends posted changes back with ApplyUpdates.
class TClientDataSet : public TDataSet {
    Q_OBJECT
public:
    explicit TClientDataSet(QObject *parent = nullptr);

    TDataSetProvider *Provider() const { return m_provider; }
    // Without a provider the dataset lives in memory only: it opens empty
    // with the fields defined here.
    void defineField(const QString &name, QMetaType type) { m_definedFields.append({name, type}); }
    // Takes every change as done, without writing anything.
    void MergeChangeLog();
    void setProvider(TDataSetProvider *provider) { m_provider = provider; }

    // Writes the change log in one transaction (or inside the one already
    // open). Refused rows go to OnReconcileError. With more errors than
    // maxErrors (-1: no limit) nothing is written. Returns the error count.
    int ApplyUpdates(int maxErrors);
    // Reads the rows again, keeping the cursor's position; needs no changes pending.
    void Refresh();
    // Opens with the current parameters, reading the rows before letting go
    // of those held: when the read fails, the dataset stays as it was (open
    // with its rows, or closed). Needs no changes pending.
    void Reload();
    // The message of the last row refused by ApplyUpdates.
    QString lastApplyError() const { return m_lastApplyError; }

    std::function<ReconcileAction(TClientDataSet &, ReconcileError &)> OnReconcileError;

protected:
    void doOpen() override;

private:
    RowChange changeOf(qint64 id) const;
    ReconcileAction reconcile(qint64 id, const RowChange &change, const std::exception &error);

    TDataSetProvider *m_provider = nullptr;
    std::optional<DataPacket> m_readAhead; // rows Reload read for doOpen
    QString m_lastApplyError;
    QList<QPair<QString, QMetaType>> m_definedFields;
};

} // namespace vorix
