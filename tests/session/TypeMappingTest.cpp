/*
 * Checks how SqlStatement maps PostgreSQL result columns to Qt types and how it binds parameters,
 * running each statement as the test database's superuser. By the table, an integral numeric of
 * precision 1–2 comes as signed char, 3–4 as short and 5–8 as int. Precision 9, any scale, an
 * unconstrained numeric and count(*) come as double, while date and timestamp come as QDateTime.
 * The binding tests cover small integer types, an empty QString, a repeated named parameter and
 * date-times in different zones.
 */
#include "session/SqlStatement.h"
#include "support/ErpTestDatabase.h"

#include <QDateTime>
#include <QSqlField>
#include "support/CaseName.h"

#include <gtest/gtest.h>

using vorix::SqlStatement;

struct MappingCase {
    const char *expression;
    QMetaType::Type type;
};

class ResultTypeMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(ResultTypeMapping, ColumnArrivesAsItsMappedType)
{
    const MappingCase &c = GetParam();
    SqlStatement statement(erpTestDatabase().superuser(),
                           QStringLiteral("SELECT %1 AS v").arg(QString::fromLatin1(c.expression)));
    statement.exec();
    ASSERT_TRUE(statement.next());
    const QVariant value = statement.value(QStringLiteral("v"));
    EXPECT_EQ(value.typeId(), c.type) << c.expression << " came as " << value.typeName();
    // Both the value's type and the record's field type are checked, so a value is not converted
    // away from the type its column declares.
    EXPECT_EQ(statement.record().field(0).metaType().id(), c.type) << c.expression;
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ResultTypeMapping,
    ::testing::Values(MappingCase{"CAST(1234.56 AS numeric(10,2))", QMetaType::Double},
                      MappingCase{"CAST(0.5 AS numeric(38,38))", QMetaType::Double},
                      MappingCase{"CAST(7 AS numeric(1,0))", QMetaType::SChar},
                      MappingCase{"CAST(-99 AS numeric(2,0))", QMetaType::SChar},
                      MappingCase{"CAST(300 AS numeric(3,0))", QMetaType::Short},
                      MappingCase{"CAST(9999 AS numeric(4,0))", QMetaType::Short},
                      MappingCase{"CAST(70000 AS numeric(5,0))", QMetaType::Int},
                      MappingCase{"CAST(99999999 AS numeric(8,0))", QMetaType::Int},
                      MappingCase{"CAST(123456789 AS numeric(9,0))", QMetaType::Double},
                      MappingCase{"CAST(42 AS numeric)", QMetaType::Double},
                      MappingCase{"count(*)", QMetaType::Double},
                      MappingCase{"CAST(NULL AS numeric(10,2))", QMetaType::Double},
                      MappingCase{"CAST('2026-03-10' AS date)", QMetaType::QDateTime},
                      MappingCase{"CAST('2026-03-10 08:30' AS timestamp(0))", QMetaType::QDateTime},
                      MappingCase{"CAST('x' AS varchar(10))", QMetaType::QString}),
                         CASE_NAMES_BY(expression));

TEST(ResultTypeMapping, KeepsValuesAndNulls)
{
    SqlStatement statement(erpTestDatabase().superuser(),
                           QStringLiteral("SELECT CAST(1234.56 AS numeric(10,2)) a, CAST(-7 AS numeric(1,0)) b, "
                                          "CAST(NULL AS numeric(4,0)) c, CAST('2026-03-10' AS date) d"));
    statement.exec();
    ASSERT_TRUE(statement.next());
    EXPECT_DOUBLE_EQ(statement.value(QStringLiteral("a")).toDouble(), 1234.56);
    EXPECT_EQ(statement.value(QStringLiteral("b")).toInt(), -7);
    EXPECT_TRUE(statement.value(QStringLiteral("c")).isNull());
    // A date column comes as a QDateTime at midnight.
    EXPECT_EQ(statement.value(QStringLiteral("d")).toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
}

TEST(StatementBinding, SmallIntegersBindAsNumbers)
{
    SqlStatement statement(erpTestDatabase().superuser(), QStringLiteral("SELECT CAST(:a AS numeric) + CAST(:b AS numeric) AS r"));
    // quint8 3 and qint16 4 bind as numbers, and the server adds them to 7.
    statement.bind(QStringLiteral("a"), QVariant::fromValue<quint8>(3)).bind(QStringLiteral("b"), QVariant::fromValue<qint16>(4)).exec();
    ASSERT_TRUE(statement.next());
    EXPECT_EQ(statement.value(0).toInt(), 7);
}

TEST(StatementBinding, EmptyTextBindsAsNull)
{
    SqlStatement statement(erpTestDatabase().superuser(), QStringLiteral("SELECT CAST(:t AS varchar) IS NULL AS vazio"));
    // A default-constructed QString reaches the server as NULL, so the comparison is true.
    statement.bind(QStringLiteral("t"), QString()).exec();
    ASSERT_TRUE(statement.next());
    EXPECT_TRUE(statement.value(0).toBool());
}

TEST(StatementBinding, NamedParametersRepeatAndComeInAnyOrder)
{
    SqlStatement statement(erpTestDatabase().superuser(), QStringLiteral("SELECT CAST(:b AS numeric) - CAST(:a AS numeric) + CAST(:b AS numeric) AS r"));
    // :b is bound once but used twice, and binding order does not matter: 10 - 1 + 10 = 19.
    statement.bind(QStringLiteral("a"), 1.0).bind(QStringLiteral("b"), 10.0).exec();
    ASSERT_TRUE(statement.next());
    EXPECT_DOUBLE_EQ(statement.value(0).toDouble(), 19.0);
}

TEST(StatementBinding, ADateTimeIsTheErpsWallClockWhateverTheZones)
{
    // The server's zone differs from the desktop's; a bound date-time is the
    // ERP's wall clock and comes back as it was given.
    vorix::SqlStatement(erpTestDatabase().superuser(), QStringLiteral("SELECT set_config('TimeZone', 'Asia/Tokyo', false)")).exec();
    const QDateTime wallClock(QDate(2031, 6, 11), QTime(10, 15, 30));
    // The same date and time are tried once with the default time spec and once as UTC, and both
    // must come back as 10:15:30.
    for (const QDateTime &given : {wallClock, QDateTime(wallClock.date(), wallClock.time(), Qt::UTC)}) {
        SqlStatement statement(erpTestDatabase().superuser(),
                               QStringLiteral("SELECT to_char(CAST(:d AS timestamp(0)), 'YYYY-MM-DD HH24:MI:SS') AS t"));
        statement.bind(QStringLiteral("d"), given).exec();
        ASSERT_TRUE(statement.next());
        // Printing the time spec shows which of the two given values failed.
        EXPECT_EQ(statement.value(0).toString(), QStringLiteral("2031-06-11 10:15:30")) << given.timeSpec();
    }
    vorix::SqlStatement(erpTestDatabase().superuser(), QStringLiteral("SELECT set_config('TimeZone', 'UTC', false)")).exec();
}
