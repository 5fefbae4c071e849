// The reconcile dialog: what it shows for each kind of refused change and the
// action it yields, also inside a real apply against the database.
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TSQLQuery.h"
#include "framework/dialogs/TReconcileErrorForm.h"
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"
#include "support/ReconcileDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
// Builds a refused change on two fields, ID and VALOR, where only VALOR changed, from 20 to -5. A
// delete carries its old values as its new ones, and with conflicts the row read back shows VALOR
// as 21.
ReconcileError refused(UpdateKind kind, bool conflicts)
{
    ReconcileError error;
    error.kind = kind;
    error.message = QStringLiteral("violates check constraint");
    error.fieldNames = {QStringLiteral("ID"), QStringLiteral("VALOR")};
    error.oldValues = {1.0, 20.0};
    error.newValues = kind == UpdateKind::Delete ? error.oldValues : QVector<QVariant>{1.0, -5.0};
    if (conflicts) {
        error.currentValues = {1.0, 21.0};
        error.hasConflicts = true;
    }
    return error;
}

// Column captions from left to right, joined with '|' by the test so one comparison covers them.
QStringList headers(const QTableWidget &grid)
{
    QStringList list;
    for (int i = 0; i < grid.columnCount(); ++i)
        list << grid.horizontalHeaderItem(i)->text();
    return list;
}

QStringList actionCaptions(const QWidget &form)
{
    QStringList list;
    for (const QRadioButton *radio : form.findChildren<QRadioButton *>())
        list << radio->text();
    return list;
}
} // namespace

struct FormCase {
    const char *description;
    UpdateKind kind;
    bool conflicts;
    const char *columns;
    const char *actions;
};

class ReconcileForm : public ::testing::TestWithParam<FormCase> {};

// Expects the first action to start checked. The conflicts-only box is enabled and ticked only
// when there is a conflict, and the changed-only box is disabled for a delete.
TEST_P(ReconcileForm, ShowsTheColumnsAndActionsThatApply)
{
    const FormCase &c = GetParam();
    ReconcileError error = refused(c.kind, c.conflicts);
    TReconcileErrorForm form(QStringLiteral("CDS_TempItemPedido"), error);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Erro na Atualização - CDS_TempItemPedido"));
    EXPECT_EQ(headers(*form.grid()).join(QLatin1Char('|')), QString::fromUtf8(c.columns));
    EXPECT_EQ(actionCaptions(form).join(QLatin1Char('|')), QString::fromUtf8(c.actions));
    EXPECT_TRUE(form.findChildren<QRadioButton *>().first()->isChecked());
    const auto *conflictsOnly = form.findChild<QCheckBox *>(QStringLiteral("ConflictsOnly"));
    EXPECT_EQ(conflictsOnly->isEnabled(), c.conflicts);
    EXPECT_EQ(conflictsOnly->isChecked(), c.conflicts);
    EXPECT_EQ(form.findChild<QCheckBox *>(QStringLiteral("ChangedOnly"))->isEnabled(), c.kind != UpdateKind::Delete);
}

// A conflict adds the Valor Conflitante column and two more actions.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReconcileForm,
    ::testing::Values(
        FormCase{"insert", UpdateKind::Insert, false, "Nome do Campo|Inclusão do Valor", "Pular|Cancelar|Corrigir"},
        FormCase{"update", UpdateKind::Modify, false, "Nome do Campo|Alteração do Valor|Valor Original",
                 "Pular|Cancelar|Corrigir"},
        FormCase{"update with conflict", UpdateKind::Modify, true,
                 "Nome do Campo|Alteração do Valor|Valor Conflitante|Valor Original",
                 "Pular|Cancelar|Corrigir|Atualizar|Juntar"},
        FormCase{"delete", UpdateKind::Delete, false, "Nome do Campo|Valor Original", "Pular|Cancelar|Corrigir"}),
    CASE_NAMES_BY(description));

TEST(ReconcileForm, UnchangedValuesAndTheChosenAction)
{
    ReconcileError error = refused(UpdateKind::Modify, false);
    TReconcileErrorForm form(QStringLiteral("CDS_X"), error);
    // ID went from 1 to 1, so its cell shows the unchanged marker instead of a value.
    EXPECT_EQ(form.grid()->item(0, 1)->text(), QStringLiteral("<Inalterado>"));
    EXPECT_EQ(form.grid()->item(1, 1)->text(), QStringLiteral("-5"));

    // Editing the cell and accepting with Correct copies the text back into the same error object,
    // as a string.
    form.grid()->item(1, 1)->setText(QStringLiteral("7"));
    form.setAction(ReconcileAction::Correct);
    form.accept();
    EXPECT_EQ(form.action(), ReconcileAction::Correct);
    EXPECT_EQ(error.newValues.at(1).toString(), QStringLiteral("7"));

    // A second form, built on the already edited error; reject ends in Abort.
    TReconcileErrorForm cancelled(QStringLiteral("CDS_X"), error);
    cancelled.reject();
    EXPECT_EQ(cancelled.action(), ReconcileAction::Abort) << "its cancel button stops the apply";
}

class ReconcileInApply : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Runs once for the suite and seeds the single row (1, 20) that both applies below try to
        // change.
        erpTestDatabase().exec(QStringLiteral(
            "CREATE SCHEMA IF NOT EXISTS teste; GRANT USAGE ON SCHEMA teste TO vorix_user;"
            "CREATE TABLE IF NOT EXISTS teste.item (id numeric(10) PRIMARY KEY, valor numeric(12,2) CHECK (valor >= 0));"
            "GRANT SELECT, INSERT, UPDATE, DELETE ON teste.item TO vorix_user;"
            "DELETE FROM teste.item; INSERT INTO teste.item VALUES (1, 20)"));
    }

    AgentSession session;
};

TEST_F(ReconcileInApply, CancelRevertsTheRowAndCancellingTheDialogStopsTheApply)
{
    TSQLQuery query;
    query.setSQL(QStringLiteral("SELECT id, valor FROM teste.item"));
    // Marks ID as the key when the query opens, so the row is located by ID alone.
    query.AfterOpen = [](TDataSet &dataSet) { SetFlagKey(dataSet, {QStringLiteral("ID")}); };
    TDataSetProvider provider;
    provider.setDataSet(&query);
    provider.setTableName(QStringLiteral("teste.item"));
    TClientDataSet cds;
    cds.setObjectName(QStringLiteral("CDS_Item"));
    cds.setProvider(&provider);
    // During ApplyUpdates, each refused row opens the real dialog.
    cds.OnReconcileError = &TReconcileErrorForm::handle;
    cds.Open();

    // Puts -1 into the only row; the CHECK on valor refuses it on apply.
    auto refuse = [&] {
        cds.Edit();
        cds.FieldByName(QStringLiteral("VALOR")).setValue(-1.0);
        cds.Post();
    };
    QString title;
    refuse();
    // The answer is set up before ApplyUpdates, since the dialog appears inside that call.
    answerReconcileDialog(ReconcileAction::Cancel, &title);
    EXPECT_EQ(cds.ApplyUpdates(0), 0);
    EXPECT_EQ(title, QStringLiteral("Erro na Atualização - CDS_Item"));
    // Cancel put the row back to the 20 it was read with and dropped its change.
    EXPECT_EQ(cds.FieldByName(QStringLiteral("VALOR")).AsFloat(), 20);
    EXPECT_EQ(cds.ChangeCount(), 0);

    refuse();
    // With no action chosen, the apply is expected to stop with one error and keep the change.
    answerReconcileDialog(std::nullopt, &title);
    EXPECT_EQ(cds.ApplyUpdates(0), 1);
    EXPECT_EQ(cds.ChangeCount(), 1);
    QSqlQuery check(erpTestDatabase().superuser());
    check.exec(QStringLiteral("SELECT valor::text FROM teste.item WHERE id = 1"));
    check.next();
    EXPECT_EQ(check.value(0).toString(), QStringLiteral("20.00"));
}
