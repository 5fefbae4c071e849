/*
 * Provides helpers for tests of the lookup dialog. createCustomers builds a small customer table
 * and customersSql gives the list query over it. DialogControls finds the dialog's widgets by
 * object name. DialogDriver polls on a timer for the dialog to become the active modal widget,
 * then hands it to a callback. A test constructs a DialogDriver before the call that opens the
 * dialog modally; the timer then fires inside the dialog's own event loop while the caller is
 * blocked. chooseCode is one such callback: it filters the grid down to one code and accepts it.
 */
#include "LookupFixture.h"

#include "support/ErpTestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorix;

void createCustomers()
{
    // The static flag limits the table build to the first call in the process. Later calls return
    // at once and leave whatever rows the table holds.
    static bool created = false;
    if (created)
        return;
    created = true;
    // The codes overlap in their digits (1, 12, 21, 112), and the names mix upper and lower case,
    // doubled quotes (stored as one quote), % and _, with one NULL date. This gives a text or code
    // filter close neighbours to tell apart.
    erpTestDatabase().exec(QStringLiteral(
        "CREATE SCHEMA IF NOT EXISTS teste_lookup; GRANT USAGE ON SCHEMA teste_lookup TO vorix_user;"
        "DROP TABLE IF EXISTS teste_lookup.cliente;"
        "CREATE TABLE teste_lookup.cliente (codigo_cliente numeric(10) PRIMARY KEY, razao_social varchar(60),"
        " sigla varchar(5), cadastro date);"
        "INSERT INTO teste_lookup.cliente VALUES"
        " (1, 'ABC COMERCIO', 'AB', '2020-01-10'), (2, 'XYZABC LTDA', 'XY', '2021-05-03'),"
        " (5, 'LOJAX1', 'LX', '2020-01-10'), (6, 'abc minusculo', 'ab', '2019-12-31'),"
        " (7, 'O''BRIEN 50%', 'OB', NULL), (12, 'D''AVILA & FILHOS', 'DA', '2022-02-02'),"
        " (21, '100% ALGODAO', '10', '2020-01-09'), (112, 'LOJA_1', 'L_', '2020-01-11');"
        "GRANT SELECT ON teste_lookup.cliente TO vorix_user"));
}

QString customersSql()
{
    // The aliases are the names the dialog shows. ctid, PostgreSQL's physical row address, is
    // aliased ROWID like the columns screens write. Rows come ordered by code.
    return QStringLiteral("SELECT c.codigo_cliente \"Código\", c.razao_social \"Razão Social\", c.sigla AS \"Sigla\",\n"
                          "       c.cadastro \"Cadastro\", c.ctid \"ROWID\"\n"
                          "  FROM teste_lookup.cliente c\n"
                          " ORDER BY c.codigo_cliente");
}

DialogControls::DialogControls(QWidget &dialog)
    : field(dialog.findChild<QComboBox *>(QStringLiteral("CbxCampo")))
    , op(dialog.findChild<QComboBox *>(QStringLiteral("CbxOperador")))
    , search(dialog.findChild<QLineEdit *>(QStringLiteral("EdtProcurar")))
    , upper(dialog.findChild<QRadioButton *>(QStringLiteral("RbMaiusculas")))
    , lower(dialog.findChild<QRadioButton *>(QStringLiteral("RbMinusculas")))
    , asTyped(dialog.findChild<QRadioButton *>(QStringLiteral("RbIdentico")))
    , grid(dialog.findChild<QTableView *>(QStringLiteral("GrdLista")))
    , ok(dialog.findChild<QAction *>(QStringLiteral("ActOK")))
    , cancel(dialog.findChild<QAction *>(QStringLiteral("ActCancela")))
    , find(dialog.findChild<QAction *>(QStringLiteral("ActLocalizar")))
{
    // A constructor cannot return early, so a missing control is a non-fatal expectation. The
    // failure is reported and the member stays null.
    EXPECT_TRUE(field && op && search && upper && lower && asTyped && grid && ok && cancel && find)
        << "a control of the lookup dialog is missing";
}

QList<int> shownCodes(QTableView &grid)
{
    QList<int> codes;
    // The code is read from column 0 with EditRole as a double and rounded, so a numeric(10) value
    // arriving as a decimal still compares as an int. For example, 112.0 gives 112.
    QAbstractItemModel *model = grid.model();
    for (int row = 0; row < model->rowCount(); ++row)
        codes << qRound(model->data(model->index(row, 0), Qt::EditRole).toDouble());
    return codes;
}

DialogDriver::DialogDriver(Drive drive)
    : m_drive(std::move(drive))
{
    // The timer polls every 5 ms. The lambda runs poll from whichever event loop is spinning,
    // including the loop of the modal dialog the test is waiting on.
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

void DialogDriver::poll()
{
    auto *dialog = qobject_cast<TF_PesquisaGlobal_qv *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) {
        // Each tick without a visible dialog counts. After 1000 ticks, about five seconds at 5 ms,
        // polling stops for good and ran() stays false, so the test can tell that the dialog never
        // came up.
        if (++m_polls > 1000)
            m_timer.stop();
        return;
    }
    // The timer is stopped before the callback runs, so nested event loops inside m_drive cannot
    // enter poll a second time for the same dialog.
    m_timer.stop();
    m_ran = true;
    // The wait for activation lets keyboard and focus events reach the dialog's widgets before the
    // callback drives them.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    m_drive(*dialog);
    // An open dialog would keep the caller blocked in its modal call. Rejecting it ends that loop
    // so the test can finish and report.
    if (dialog->isVisible()) {
        ADD_FAILURE() << "the lookup dialog was left open";
        dialog->reject();
    }
}

void chooseCode(TF_PesquisaGlobal_qv &dialog, const QString &code)
{
    DialogControls controls(dialog);
    // The field is picked by its visible text. The operator is picked by its TOperador value used
    // as a combo index, which relies on the combo listing operators in enum order.
    controls.field->setCurrentIndex(controls.field->findText(QStringLiteral("Código")));
    controls.op->setCurrentIndex(int(TOperador::Igual));
    controls.search->setText(code);
    // Setting the search text filters the grid, and exactly one row with that code must remain.
    // For example, "12" must not also show 112 or 21. A failed ASSERT returns before OK, and
    // DialogDriver then cancels the dialog that is still open.
    ASSERT_EQ(shownCodes(*controls.grid), QList<int>{code.toInt()});
    controls.ok->trigger();
}
