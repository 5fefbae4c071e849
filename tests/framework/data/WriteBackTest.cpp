// Writing posted changes back: which columns are written, how rows are located
// and what each reconcile action does, against the real database.
#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TSQLQuery.h"
#include "session/DatabaseError.h"
#include "session/SqlStatement.h"
#include "session/Transaction.h"
#include "support/AgentSession.h"
#include "support/ErpTestDatabase.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace vorix;

namespace {
// A query, provider and client dataset over the fixture table, as screens
// build their updatable chains.
struct Chain {
    // Members are destroyed in reverse order, so the client dataset goes first while the provider
    // and query it points at are still alive.
    TSQLQuery query;
    TDataSetProvider provider;
    TClientDataSet cds;

    // keyOnly decides whether ID becomes the only key when the query opens; both cases clear
    // DERIVADO and OBS. Open must come last, because opening is what runs the hook and fetches the
    // rows.
    explicit Chain(bool keyOnly)
    {
        query.setObjectName(QStringLiteral("Q_Cinco"));
        cds.setObjectName(QStringLiteral("CDS_Cinco"));
        query.setSQL(QStringLiteral("SELECT id, nome, valor, data, obs, nome || '*' AS derivado "
                                    "FROM teste.cinco WHERE id >= :desde ORDER BY id"));
        query.AfterOpen = [keyOnly](TDataSet &dataSet) {
            if (keyOnly)
                SetFlagKey(dataSet, {QStringLiteral("ID")});
            // The empty list leaves DERIVADO and OBS with no provider flag at all, as
            // KeyMarkingLeavesOnlyTheKeyToLocateRows checks, so neither is written nor used to
            // find a row; DERIVADO is an expression the table has no column for.
            SetFlagField(dataSet, {QStringLiteral("DERIVADO"), QStringLiteral("OBS")}, {});
        };
        provider.setDataSet(&query);
        // Gives the provider the table that applied changes are written to.
        provider.OnGetTableName = [] { return QStringLiteral("teste.cinco"); };
        cds.setProvider(&provider);
        // Bound before Open; with 1, the WHERE id >= :desde reads all three seeded rows, ids 1 to
        // 3, in id order.
        cds.Params().ParamByName(QStringLiteral("DESDE")) = 1;
        cds.Open();
    }
};

// Reads the first column of the first row over a separate superuser connection, so tests see what
// reached the database rather than what the dataset holds. A failed query or an empty result gives
// the text "<sem linha>", which fails the comparisons and null checks instead of passing as a
// null.
QVariant databaseValue(const QString &sql)
{
    QSqlQuery query(erpTestDatabase().superuser());
    if (!query.exec(sql) || !query.next())
        return QStringLiteral("<sem linha>");
    return query.value(0);
}
} // namespace

class WriteBack : public ::testing::Test {
protected:
    // Runs once for the suite; IF NOT EXISTS lets it run again on a database that already has the
    // tables. The defaults on nome and valor, the CHECK on valor and the reference from
    // teste.filho are what the insert, reconcile and transaction tests rely on.
    static void SetUpTestSuite()
    {
        erpTestDatabase().exec(QStringLiteral(
            "CREATE SCHEMA IF NOT EXISTS teste; GRANT USAGE ON SCHEMA teste TO vorix_user;"
            "CREATE TABLE IF NOT EXISTS teste.cinco (id numeric(10) PRIMARY KEY, nome varchar(40) DEFAULT 'padrão',"
            " valor numeric(12,2) DEFAULT 7 CHECK (valor >= 0), data timestamp(0), obs varchar(40));"
            "CREATE TABLE IF NOT EXISTS teste.filho (id numeric(10) REFERENCES teste.cinco);"
            "GRANT SELECT, INSERT, UPDATE, DELETE ON teste.cinco, teste.filho TO vorix_user"));
    }
    // Runs before each test: teste.filho is emptied first because its rows reference teste.cinco,
    // then the same three rows are put back, with only row 1 given data and obs.
    void SetUp() override
    {
        erpTestDatabase().exec(QStringLiteral(
            "DELETE FROM teste.filho; DELETE FROM teste.cinco;"
            "INSERT INTO teste.cinco VALUES (1, 'um', 10.50, '2026-01-02', 'obs um'), (2, 'dois', 20, NULL, NULL),"
            " (3, 'três', 30, NULL, NULL)"));
    }

    // The transaction test takes its connection from this session.
    AgentSession session;
};

TEST_F(WriteBack, KeyMarkingLeavesOnlyTheKeyToLocateRows)
{
    // With the key marking, ID is the only field in the WHERE and the key, the ordinary columns
    // keep just InUpdate, and the two excluded fields have nothing.
    Chain chain(true);
    for (const QString &name : chain.query.fieldNames()) {
        const ProviderFlags flags = chain.query.FieldByName(name).providerFlags();
        if (name == QLatin1String("ID"))
            EXPECT_EQ(flags, ProviderFlag::InUpdate | ProviderFlag::InWhere | ProviderFlag::InKey);
        else if (name == QLatin1String("DERIVADO") || name == QLatin1String("OBS"))
            EXPECT_EQ(flags, ProviderFlags()) << name.toStdString();
        else
            EXPECT_EQ(flags, ProviderFlags(ProviderFlag::InUpdate)) << name.toStdString();
    }
}

TEST_F(WriteBack, UpdateLocatedByKeyWinsOverAChangeMadeMeanwhile)
{
    Chain chain(true);
    // Changed over another connection after the rows were read, so the dataset still holds 10.50
    // for VALOR of row 1.
    erpTestDatabase().exec(QStringLiteral("UPDATE teste.cinco SET valor = 99 WHERE id = 1"));
    ASSERT_TRUE(chain.cds.Locate(QStringLiteral("ID"), {1}));
    chain.cds.Edit();
    chain.cds.FieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("um alterado"));
    // OBS carries no provider flag, so this change stays in memory only.
    chain.cds.FieldByName(QStringLiteral("OBS")).setValue(QStringLiteral("nunca gravado"));
    chain.cds.Post();
    // Returns the number of refused rows; 0 means the UPDATE, located by ID alone, matched row 1
    // despite the changed VALOR.
    EXPECT_EQ(chain.cds.ApplyUpdates(0), 0);
    EXPECT_EQ(chain.cds.ChangeCount(), 0);
    EXPECT_EQ(databaseValue("SELECT nome FROM teste.cinco WHERE id = 1").toString(), QStringLiteral("um alterado"));
    // Only the changed column is written; the excluded one never is.
    EXPECT_EQ(databaseValue("SELECT valor FROM teste.cinco WHERE id = 1").toDouble(), 99);
    EXPECT_EQ(databaseValue("SELECT obs FROM teste.cinco WHERE id = 1").toString(), QStringLiteral("obs um"));
}

TEST_F(WriteBack, InsertWritesTheColumnsGivenAValueAGivenNullIncluded)
{
    Chain chain(true);
    chain.cds.Append();
    chain.cds.FieldByName(QStringLiteral("ID")).setValue(10.0);
    chain.cds.FieldByName(QStringLiteral("NOME")).setValue(QVariant());
    // DERIVADO has no flags, so it is left out of the INSERT; the table has no such column.
    chain.cds.FieldByName(QStringLiteral("DERIVADO")).setValue(QStringLiteral("x"));
    chain.cds.Post();
    EXPECT_EQ(chain.cds.ApplyUpdates(0), 0);
    EXPECT_TRUE(databaseValue("SELECT nome FROM teste.cinco WHERE id = 10").isNull()) << "a given null is written";
    EXPECT_EQ(databaseValue("SELECT valor FROM teste.cinco WHERE id = 10").toDouble(), 7) << "a column not given keeps its default";
}

TEST_F(WriteBack, DeleteLocatedByKey)
{
    Chain chain(true);
    // The row's nome no longer matches what was read, which would only matter if nome were used to
    // locate it.
    erpTestDatabase().exec(QStringLiteral("UPDATE teste.cinco SET nome = 'mudou' WHERE id = 2"));
    ASSERT_TRUE(chain.cds.Locate(QStringLiteral("ID"), {2}));
    chain.cds.Delete();
    EXPECT_EQ(chain.cds.ApplyUpdates(0), 0);
    EXPECT_EQ(databaseValue("SELECT count(*) FROM teste.cinco").toInt(), 2);
}

TEST_F(WriteBack, ColumnsTheTableDoesNotHaveAreNeitherWrittenNorUsedToLocate)
{
    // No marking at all: every field would be written and locate the row.
    TSQLQuery query;
    TDataSetProvider provider;
    TClientDataSet cds;
    query.setSQL(QStringLiteral("SELECT id, nome, nome || '*' AS calculado FROM teste.cinco ORDER BY id"));
    provider.setDataSet(&query);
    // Given in upper case although the table was created in lower case; the test expects the write
    // to succeed anyway.
    provider.setTableName(QStringLiteral("TESTE.CINCO"));
    cds.setProvider(&provider);
    cds.Open();

    // After Open the dataset sits on its first row, id 1 by the ORDER BY, which is the row checked
    // below.
    cds.Edit();
    cds.FieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("um novo"));
    cds.FieldByName(QStringLiteral("CALCULADO")).setValue(QStringLiteral("mostrado"));
    cds.Post();
    EXPECT_EQ(cds.ApplyUpdates(0), 0) << cds.lastApplyError().toStdString();
    EXPECT_EQ(databaseValue("SELECT nome FROM teste.cinco WHERE id = 1").toString(), QStringLiteral("um novo"));

    // NOME and VALOR are not given, so the INSERT takes their defaults; CALCULADO must be dropped
    // for it to succeed.
    cds.Append();
    cds.FieldByName(QStringLiteral("ID")).setValue(11.0);
    cds.FieldByName(QStringLiteral("CALCULADO")).setValue(QStringLiteral("x"));
    cds.Post();
    EXPECT_EQ(cds.ApplyUpdates(0), 0) << cds.lastApplyError().toStdString();
    EXPECT_EQ(databaseValue("SELECT count(*) FROM teste.cinco WHERE id = 11").toInt(), 1);
}

TEST_F(WriteBack, WithoutKeyMarkingAChangeMadeMeanwhileIsAConflict)
{
    // Without the key marking, the row is located by the values that were read, so the change to
    // VALOR made meanwhile makes the UPDATE miss it.
    Chain chain(false);
    erpTestDatabase().exec(QStringLiteral("UPDATE teste.cinco SET valor = 99 WHERE id = 1"));
    chain.cds.Locate(QStringLiteral("ID"), {1});
    chain.cds.Edit();
    chain.cds.FieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("outro"));
    chain.cds.Post();
    // Without a key no current row can be read for comparison.
    QList<ReconcileError> seen;
    chain.cds.OnReconcileError = [&](TClientDataSet &, ReconcileError &error) {
        seen.append(error);
        return ReconcileAction::Skip;
    };
    // -1 lets the apply go on past refused rows; the handler's Skip leaves one error to count.
    EXPECT_EQ(chain.cds.ApplyUpdates(-1), 1);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.at(0).kind, UpdateKind::Modify);
    EXPECT_EQ(seen.at(0).message, QStringLiteral("Registro não encontrado ou alterado por outro usuário"));
    EXPECT_EQ(chain.cds.ChangeCount(), 1) << "a skipped row keeps its change";
    EXPECT_EQ(databaseValue("SELECT nome FROM teste.cinco WHERE id = 1").toString(), QStringLiteral("um"));
}

// One reconcile action and what the apply must leave behind with it: the count ApplyUpdates
// returns, VALOR of row 2 as the database shows it in text, and the changes still logged.
struct ActionCase {
    const char *description;
    ReconcileAction action;
    int expectedErrors;
    const char *clientValue; // VALOR of row 2 in memory afterwards
    const char *databaseValue;
    int changesLeft;
};

// Uses the WriteBack fixture, so each case starts from the same three seeded rows.
class ReconcileActions : public WriteBack, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ReconcileActions, DoWhatTheySay)
{
    const ActionCase &c = GetParam();
    Chain chain(true);
    // Row 2 is refused (a negative value breaks a check); row 3 is fine.
    chain.cds.Locate(QStringLiteral("ID"), {2});
    chain.cds.Edit();
    chain.cds.FieldByName(QStringLiteral("VALOR")).setValue(-5.0);
    chain.cds.Post();
    chain.cds.Locate(QStringLiteral("ID"), {3});
    chain.cds.Edit();
    chain.cds.FieldByName(QStringLiteral("VALOR")).setValue(33.0);
    chain.cds.Post();

    // Counts handler calls, so only the first Correct rewrites the value.
    int calls = 0;
    chain.cds.OnReconcileError = [&](TClientDataSet &, ReconcileError &error) {
        ++calls;
        EXPECT_TRUE(error.hasConflicts) << "the row is read back by its key";
        if (c.action == ReconcileAction::Correct && calls == 1)
            error.newValues[error.fieldNames.indexOf(QStringLiteral("VALOR"))] = 25.0;
        // Past the third call the answer is Skip, so a row that keeps being refused cannot repeat
        // the same action without end.
        return calls > 3 ? ReconcileAction::Skip : c.action;
    };
    // Skip counts one error and keeps row 2's change; Cancel, Correct and Refresh resolve it to
    // none; Abort counts one and stops the whole apply.
    EXPECT_EQ(chain.cds.ApplyUpdates(-1), c.expectedErrors) << c.description;
    chain.cds.Locate(QStringLiteral("ID"), {2});
    // AsString prints 20 for the value the database stores as 20.00 under numeric(12,2).
    EXPECT_EQ(chain.cds.FieldByName(QStringLiteral("VALOR")).AsString(), QString::fromUtf8(c.clientValue)) << c.description;
    EXPECT_EQ(databaseValue("SELECT valor::text FROM teste.cinco WHERE id = 2").toString(), QString::fromUtf8(c.databaseValue))
        << c.description;
    EXPECT_EQ(chain.cds.ChangeCount(), c.changesLeft) << c.description;
    const QString row3 = databaseValue("SELECT valor::text FROM teste.cinco WHERE id = 3").toString();
    // Row 3's valid change to 33 is written by every action except Abort, which leaves the seeded
    // 30.00.
    EXPECT_EQ(row3, QString::fromUtf8(c.action == ReconcileAction::Abort ? "30.00" : "33.00")) << c.description;
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ReconcileActions,
    ::testing::Values(ActionCase{"skip keeps the change", ReconcileAction::Skip, 1, "-5", "20.00", 1},
                      ActionCase{"cancel reverts the row", ReconcileAction::Cancel, 0, "20", "20.00", 0},
                      ActionCase{"correct writes the corrected value", ReconcileAction::Correct, 0, "25", "25.00", 0},
                      ActionCase{"refresh takes the database row", ReconcileAction::Refresh, 0, "20", "20.00", 0},
                      ActionCase{"abort writes nothing", ReconcileAction::Abort, 1, "-5", "20.00", 2}),
    [](const auto &info) { return std::string("case") + std::to_string(info.index); });

TEST_F(WriteBack, MergeWritesIntoTheRowAsItIsNow)
{
    Chain chain(false);
    erpTestDatabase().exec(QStringLiteral("UPDATE teste.cinco SET valor = 99 WHERE id = 1"));
    // Merging needs a key to find the row as it is now.
    SetFlagKey(chain.query, {QStringLiteral("ID")});
    // SetFlagKey takes the WHERE flag away from the other fields, as the key-marking test shows.
    // These three get it back, so the UPDATE again compares VALOR with the 10.50 it read, and
    // misses the row.
    for (const QString &name : {QStringLiteral("NOME"), QStringLiteral("VALOR"), QStringLiteral("DATA")})
        chain.query.FieldByName(name).setProviderFlags(ProviderFlag::InUpdate | ProviderFlag::InWhere);
    chain.cds.Locate(QStringLiteral("ID"), {1});
    chain.cds.Edit();
    chain.cds.FieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("juntado"));
    chain.cds.Post();
    chain.cds.OnReconcileError = [](TClientDataSet &, ReconcileError &error) {
        EXPECT_TRUE(error.hasConflicts);
        // The current row, read back by ID, shows the 99 written meanwhile.
        EXPECT_EQ(error.currentValues.at(error.fieldNames.indexOf(QStringLiteral("VALOR"))).toDouble(), 99);
        return ReconcileAction::Merge;
    };
    // Merge writes only the changed NOME onto the row as it is now, keeping the 99.
    EXPECT_EQ(chain.cds.ApplyUpdates(0), 0);
    EXPECT_EQ(databaseValue("SELECT nome || '/' || valor FROM teste.cinco WHERE id = 1").toString(),
              QStringLiteral("juntado/99.00"));
}

TEST_F(WriteBack, TooManyErrorsWriteNothing)
{
    Chain chain(true);
    chain.cds.Locate(QStringLiteral("ID"), {2});
    chain.cds.Edit();
    chain.cds.FieldByName(QStringLiteral("VALOR")).setValue(-1.0);
    chain.cds.Post();
    chain.cds.Locate(QStringLiteral("ID"), {3});
    chain.cds.Edit();
    chain.cds.FieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("três novo"));
    chain.cds.Post();
    // With 0 errors allowed, row 2's refusal ends the apply with one error. Row 3's valid change
    // is not written either, and both changes stay logged.
    EXPECT_EQ(chain.cds.ApplyUpdates(0), 1);
    EXPECT_EQ(databaseValue("SELECT nome FROM teste.cinco WHERE id = 3").toString(), QStringLiteral("três"));
    EXPECT_EQ(chain.cds.ChangeCount(), 2);
}

TEST_F(WriteBack, AFailedStatementInsideATransactionLeavesItUsable)
{
    // The transactions below are started and checked on this connection.
    const QSqlDatabase connection = session.library().DBXConnection();
    Transaction::start(connection);
    // No teste.cinco row has id 42, so the foreign key refuses this insert.
    EXPECT_THROW(SqlStatement(QStringLiteral("INSERT INTO teste.filho VALUES (42)")).exec(), DatabaseError);
    // Expected to run without throwing after the failed statement, and the transaction stays open.
    SqlStatement(QStringLiteral("UPDATE teste.cinco SET nome = 'na transação' WHERE id = 1")).exec();
    EXPECT_TRUE(Transaction::isOpen(connection));
    Transaction::rollback(connection);
    EXPECT_FALSE(Transaction::isOpen(connection));
    // The rollback undid the update, which shows the update ran inside the transaction; the
    // superuser connection sees row 1 unchanged.
    EXPECT_EQ(databaseValue("SELECT nome FROM teste.cinco WHERE id = 1").toString(), QStringLiteral("um"));

    Transaction::start(connection);
    SqlStatement(QStringLiteral("UPDATE teste.cinco SET nome = 'gravado' WHERE id = 1")).exec();
    Transaction::commit(connection);
    EXPECT_EQ(databaseValue("SELECT nome FROM teste.cinco WHERE id = 1").toString(), QStringLiteral("gravado"));
}
