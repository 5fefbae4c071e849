/*
 * Runs the database helpers of session/U_VORIX7.h against the ERP test database through an
 * AgentSession: value lookup by key, configuration reads, the session company, sequences, the
 * server clock, entity activity and the per-session key lists in vorix.clausula_in. errorOf turns
 * a thrown Error into its message so expected failures compare as text, and countRows reads the
 * first column of the first row. The suite inserts one active and one inactive entity once, and ON
 * CONFLICT DO NOTHING lets it run again on a database that already has them.
 */
#include "session/ConnectionParameters.h"
#include "session/DatabaseError.h"
#include "session/SqlStatement.h"
#include "session/U_VORIX7.h"
#include "support/AgentSession.h"
#include "support/ErpTestDatabase.h"

#include <QSqlQuery>
#include <QTimeZone>
#include "support/CaseName.h"

#include <gtest/gtest.h>

using namespace vorix;

namespace {
// Returns an empty string when the action does not throw; only Error is caught, so any other
// exception fails the test.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Error &error) {
        return error.message();
    }
    return QString();
}

// Expects the query to return at least one row; the value is read as a double, which still
// compares equal to integer counts.
double countRows(const QSqlDatabase &connection, const QString &sql)
{
    SqlStatement statement(connection, sql);
    statement.exec();
    statement.next();
    return statement.value(0).toDouble();
}
} // namespace

class SharedRoutines : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        erpTestDatabase().exec(QStringLiteral(
            "INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES "
            "(900001, 900001, 'Entidade Ativa', 1), (900002, 900002, 'Entidade Inativa', 0) "
            "ON CONFLICT DO NOTHING"));
    }

    AgentSession session;
};

// Table, column and key names are accepted in any case, and a key with no row gives a null
// QVariant. Because the key is bound as a value, SQL text inside it matches no row.
TEST_F(SharedRoutines, BuscaValorReturnsTextOrNullAndBindsTheKey)
{
    EXPECT_EQ(BuscaValor("vorix_ven.entidade", "codigo_entidade", "id_entidade", 900001.0).toString(),
              QStringLiteral("900001"));
    EXPECT_EQ(BuscaValor("VORIX_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", 900002).toString(),
              QStringLiteral("Entidade Inativa"));
    EXPECT_TRUE(BuscaValor("vorix_ven.entidade", "codigo_entidade", "id_entidade", 12345678.0).isNull());
    // A key with SQL in it is only a value that matches nothing.
    EXPECT_TRUE(BuscaValor("vorix_ven.entidade", "id_entidade", "nome", QStringLiteral("x' OR '1'='1")).isNull());
}

TEST_F(SharedRoutines, ValorConfiguracaoKeepsTheColumnTypeAndIsNullWithoutARow)
{
    // The value keeps the column's type, which comes back as a signed char.
    const QVariant value = ValorConfiguracao("UTILIZA_TELEMARKETING");
    ASSERT_FALSE(value.isNull());
    EXPECT_EQ(value.typeId(), QMetaType::SChar);

    // The rows are copied to a temporary table, deleted, then put back before the check, so a
    // failed expectation cannot leave the configuration empty for later tests.
    erpTestDatabase().exec(QStringLiteral("CREATE TEMP TABLE config_salva AS SELECT * FROM vorix.config_vorix; "
                                          "DELETE FROM vorix.config_vorix"));
    const QVariant missing = ValorConfiguracao("UTILIZA_TELEMARKETING");
    erpTestDatabase().exec(QStringLiteral("INSERT INTO vorix.config_vorix SELECT * FROM config_salva; "
                                          "DROP TABLE config_salva"));
    EXPECT_TRUE(missing.isNull());
}

TEST_F(SharedRoutines, EmpresaAtualFollowsTheSessionCompany)
{
    // The session starts on company 1, and EmpresaAtual follows a change made through the database
    // function.
    EXPECT_EQ(EmpresaAtual(), 1);
    SqlStatement::run(QStringLiteral("SELECT vorix.pkg_vorix__set_empresa(2)"));
    EXPECT_EQ(EmpresaAtual(), 2);
}

TEST_F(SharedRoutines, ProximoSequencialTrimsTheNameAndNamesAMissingSequence)
{
    // Surrounding spaces are trimmed and case is ignored, so both calls draw from the same
    // sequence. A missing sequence or schema throws a message that names the trimmed name.
    const double first = ProximoSequencial("  VORIX_VEN.SQ_PEDIDO  ");
    EXPECT_EQ(ProximoSequencial("vorix_ven.sq_pedido"), first + 1);
    EXPECT_EQ(errorOf([] { ProximoSequencial(" VORIX_VEN.SQ_PEDIDOX "); }),
              QStringLiteral("Sequence VORIX_VEN.SQ_PEDIDOX não existe!"));
    EXPECT_EQ(errorOf([] { ProximoSequencial("VORIX_NADA.SQ_PEDIDO"); }),
              QStringLiteral("Sequence VORIX_NADA.SQ_PEDIDO não existe!"));
}

TEST_F(SharedRoutines, ProximoSequencialReportsALostConnectionAsItIs)
{
    // The session's own backend is ended from the test database's connection, so the next call
    // meets a dropped connection, and that error must not be reported as a missing sequence.
    SqlStatement pid(QStringLiteral("SELECT pg_backend_pid()"));
    pid.exec();
    pid.next();
    erpTestDatabase().exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid.value(0).toInt()));
    const QString message = errorOf([] { ProximoSequencial("VORIX_VEN.SQ_PEDIDO"); });
    EXPECT_FALSE(message.isEmpty());
    EXPECT_FALSE(message.contains(QStringLiteral("não existe"))) << message.toStdString();
}

TEST_F(SharedRoutines, DataHoraServidorIsTheErpWallClock)
{
    // A pinned clock must come back exactly. Unpinned, the result must be within 60 seconds of São
    // Paulo wall-clock time, compared as a local date and time with no zone.
    const QDateTime pinned(QDate(2026, 3, 10), QTime(8, 30, 15));
    erpTestDatabase().pinClock(pinned);
    EXPECT_EQ(DataHoraServidor(), pinned);
    erpTestDatabase().pinClock(QDateTime());

    const QDateTime brazil = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("America/Sao_Paulo"));
    const QDateTime wallClock(brazil.date(), brazil.time());
    EXPECT_LE(std::abs(DataHoraServidor().secsTo(wallClock)), 60);
}

TEST_F(SharedRoutines, EntidadeAtivaIsOneOnlyForAnActiveEntity)
{
    // Only an active entity gives 1; an inactive id and an unknown id both give 0.
    EXPECT_EQ(EntidadeAtiva(900001), 1);
    EXPECT_EQ(EntidadeAtiva(900002), 0);
    EXPECT_EQ(EntidadeAtiva(987654321), 0);
}

struct ElementCase {
    const char *description;
    QVariant element;
    const char *column; // null: refused
};

class KeyListElements : public ::testing::TestWithParam<ElementCase> {
protected:
    AgentSession session;
};

// Each accepted type adds exactly one row, in the column for its kind; a refused type throws the
// message shown and adds no row. Key 7 is cleared first so that earlier rows do not count.
TEST_P(KeyListElements, GoToTheColumnOfTheirType)
{
    const ElementCase &c = GetParam();
    LimpaClausulaIn(7);
    const QString error = errorOf([&] { InsereClausulaIn(7, c.element); });
    // Counts run on the session's own connection, because the lists are kept per session.
    const QSqlDatabase connection = session.library().DBXConnection();
    if (!c.column) {
        EXPECT_EQ(error, QStringLiteral("Tipo de dado inválido!")) << c.description;
        EXPECT_EQ(countRows(connection, QStringLiteral("SELECT count(*) FROM vorix.clausula_in WHERE chave = 7")), 0);
        return;
    }
    EXPECT_TRUE(error.isEmpty()) << c.description << ": " << error.toStdString();
    EXPECT_EQ(countRows(connection, QStringLiteral("SELECT count(*) FROM vorix.clausula_in WHERE chave = 7 AND %1 IS NOT NULL")
                                        .arg(QLatin1String(c.column))),
              1)
        << c.description;
}

// int, 16-bit and unsigned 8-bit values go to numero, while signed 8-bit, 64-bit and unsigned
// 32-bit values are refused, as are booleans and null.
INSTANTIATE_TEST_SUITE_P(
    Types, KeyListElements,
    ::testing::Values(ElementCase{"double", QVariant(12.5), "numero"},
                      ElementCase{"int", QVariant(42), "numero"},
                      ElementCase{"16-bit", QVariant::fromValue<qint16>(3), "numero"},
                      ElementCase{"unsigned 8-bit", QVariant::fromValue<quint8>(3), "numero"},
                      ElementCase{"date-time", QVariant(QDateTime(QDate(2026, 1, 5), QTime(0, 0))), "data"},
                      ElementCase{"unicode text", QVariant(QStringLiteral("ação")), "caracter"},
                      ElementCase{"8-bit text", QVariant(QByteArray("abc")), "caracter"},
                      ElementCase{"boolean", QVariant(true), nullptr},
                      ElementCase{"signed 8-bit", QVariant::fromValue<qint8>(3), nullptr},
                      ElementCase{"64-bit", QVariant::fromValue<qlonglong>(3), nullptr},
                      ElementCase{"unsigned 32-bit", QVariant::fromValue<quint32>(3), nullptr},
                      ElementCase{"null", QVariant(), nullptr}),
                         CASE_NAMES_BY(description));

// A second library opened as another agent sees only its own row under key 19, and clearing the
// key in one session leaves the other session's row in place.
TEST(KeyLists, AreNotSharedBetweenSessions)
{
    AgentSession mine;
    TGlobal_Library other;
    other.configure(ConnectionParameters::parse(erpTestDatabase().agentParameters(QStringLiteral("rlima"))));
    other.open();
    const QString inKey19 = QStringLiteral("SELECT count(*) FROM vorix.clausula_in WHERE chave = 19");

    LimpaClausulaIn(19);
    InsereClausulaIn(19, 101.0);
    InsereClausulaIn(19, 102.0);
    SqlStatement(other.DBXConnection(), QStringLiteral("INSERT INTO vorix.clausula_in (chave, numero) VALUES (19, 999)")).exec();

    EXPECT_EQ(countRows(mine.library().DBXConnection(), inKey19), 2);
    EXPECT_EQ(countRows(other.DBXConnection(), inKey19), 1);
    LimpaClausulaIn(19);
    EXPECT_EQ(countRows(mine.library().DBXConnection(), inKey19), 0);
    EXPECT_EQ(countRows(other.DBXConnection(), inKey19), 1);
}
