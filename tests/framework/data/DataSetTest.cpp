// The in-memory dataset: cursor, editing states, change log, filter, masks
// and events, on a dataset filled in memory.
#include "framework/core/UiGuard.h"
#include "framework/data/TDataSet.h"
#include "framework/data/TSQLQuery.h"
#include "session/DatabaseError.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

using namespace vorix;

namespace {
// A dataset whose fields and three rows are created in doOpen, so the Open() call in the
// constructor fills it.
class MemoryDataSet : public TDataSet {
public:
    MemoryDataSet()
    {
        setObjectName(QStringLiteral("CDS_Teste"));
        Open();
    }

protected:
    void doOpen() override
    {
        addField(QStringLiteral("codigo"), QMetaType(QMetaType::Double));
        addField(QStringLiteral("nome"), QMetaType(QMetaType::QString));
        addField(QStringLiteral("valor"), QMetaType(QMetaType::Double));
        appendRow({1.0, QStringLiteral("Arroz"), 10.5});
        appendRow({2.0, QStringLiteral("Feijão"), 1234.5});
        // A QVariant built from the Double meta type with no value is a typed null; the display
        // test expects it to show as empty text.
        appendRow({3.0, QStringLiteral("arroz integral"), QVariant(QMetaType(QMetaType::Double))});
    }
};

// Walks from First to Eof collecting NOME, and leaves the cursor at Eof, which the cursor test
// then checks.
QString names(TDataSet &dataSet)
{
    QStringList list;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        list << dataSet.FieldByName(QStringLiteral("NOME")).AsString();
    return list.join(QLatin1Char(','));
}
} // namespace

TEST(DataSetCursor, WalksAndLocates)
{
    MemoryDataSet data;
    EXPECT_EQ(data.RecordCount(), 3);
    EXPECT_EQ(names(data), QStringLiteral("Arroz,Feijão,arroz integral"));
    EXPECT_TRUE(data.Eof());
    // Field names match whatever their case, as "nome" and "NOME" both work. The true argument
    // also makes the value match ignore case; without it, "ARROZ INTEGRAL" is not found.
    EXPECT_TRUE(data.Locate(QStringLiteral("nome"), {QStringLiteral("ARROZ INTEGRAL")}, true));
    EXPECT_EQ(data.RecNo(), 3);
    EXPECT_FALSE(data.Locate(QStringLiteral("NOME"), {QStringLiteral("ARROZ INTEGRAL")}));
    // Several fields are joined with ";" and given one value each, in order. The int 2 matches the
    // Double CODIGO.
    EXPECT_TRUE(data.Locate(QStringLiteral("CODIGO;NOME"), {2, QStringLiteral("Feijão")}));
    EXPECT_EQ(data.RecNo(), 2);
    EXPECT_THROW(data.FieldByName(QStringLiteral("NAO_EXISTE")), Error);
}

TEST(DataSetEditing, ABeforePostThatAbortsKeepsTheRecordInEdition)
{
    MemoryDataSet data;
    // BeforePost runs inside Post before the row is written. abortSilently throws Abort, which
    // leaves Post and keeps the row in Edit with its typed value.
    data.BeforePost = [](TDataSet &dataSet) {
        if (dataSet.FieldByName(QStringLiteral("VALOR")).AsFloat() < 0)
            abortSilently();
    };
    data.Edit();
    data.FieldByName(QStringLiteral("VALOR")).setValue(-1.0);
    EXPECT_THROW(data.Post(), Abort);
    EXPECT_EQ(data.State(), DataSetState::Edit);
    EXPECT_EQ(data.FieldByName(QStringLiteral("VALOR")).AsFloat(), -1.0);
    data.Cancel();
    EXPECT_EQ(data.State(), DataSetState::Browse);
    EXPECT_EQ(data.FieldByName(QStringLiteral("VALOR")).AsFloat(), 10.5);
    // Cancel restores the old value and logs nothing.
    EXPECT_EQ(data.ChangeCount(), 0);
}

TEST(DataSetEditing, ChangeLogFollowsEditsInsertsAndDeletes)
{
    MemoryDataSet data;
    data.Edit();
    data.FieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Arroz tipo 1"));
    data.Post();
    EXPECT_EQ(data.ChangeCount(), 1);

    data.Append();
    data.FieldByName(QStringLiteral("CODIGO")).setValue(4);
    data.Post();
    // ChangeCount counts changed rows, here one edit and one insert.
    EXPECT_EQ(data.RecordCount(), 4);
    EXPECT_EQ(data.ChangeCount(), 2);
    // An inserted row never written leaves no trace when deleted.
    data.Delete();
    // Deleting a row inserted since the last merge removes its insert from the log, bringing the
    // count back to 1. Deleting a stored row adds one change.
    EXPECT_EQ(data.ChangeCount(), 1);

    data.Locate(QStringLiteral("CODIGO"), {2});
    data.Delete();
    EXPECT_EQ(data.RecordCount(), 2);
    EXPECT_EQ(data.ChangeCount(), 2);

    // CancelUpdates undoes every logged change, restoring the edited name and the deleted row.
    data.CancelUpdates();
    EXPECT_EQ(data.ChangeCount(), 0);
    EXPECT_EQ(names(data), QStringLiteral("Arroz,Feijão,arroz integral"));
}

TEST(DataSetEditing, InsertCancelledLeavesNoRowAndMovingPosts)
{
    MemoryDataSet data;
    data.Insert();
    // Insert shows a blank row at once, and Cancel removes it again.
    EXPECT_EQ(data.RecordCount(), 4) << "the new record is in view while it is typed";
    data.Cancel();
    EXPECT_EQ(data.RecordCount(), 3);

    data.First();
    data.Edit();
    data.FieldByName(QStringLiteral("VALOR")).setValue(11.0);
    // Next with an edit pending posts it first, leaving Browse and one change.
    data.Next();
    EXPECT_EQ(data.State(), DataSetState::Browse);
    EXPECT_EQ(data.ChangeCount(), 1);
}

TEST(DataSetEditing, ValuesAreCheckedAgainstTheFieldType)
{
    MemoryDataSet data;
    // setValue outside Edit or Insert throws.
    EXPECT_THROW(data.FieldByName(QStringLiteral("VALOR")).setValue(1.0), Error) << "not in edit mode";
    data.Edit();
    // Text is converted to the field's type with "," as the decimal separator, and text that does
    // not read as a number throws. An empty QString is stored as null.
    data.FieldByName(QStringLiteral("VALOR")).setValue(QStringLiteral("12,5"));
    EXPECT_EQ(data.FieldByName(QStringLiteral("VALOR")).AsFloat(), 12.5);
    EXPECT_THROW(data.FieldByName(QStringLiteral("VALOR")).setValue(QStringLiteral("abc")), Error);
    data.FieldByName(QStringLiteral("NOME")).setValue(QString());
    EXPECT_TRUE(data.FieldByName(QStringLiteral("NOME")).Value().isNull()) << "an empty text is kept as null";
}

TEST(DataSetFilter, FiltersInMemoryAndKeepsTheCurrentRow)
{
    MemoryDataSet data;
    // The cursor is on CODIGO 3, which passes the filter, so it stays current. Two names contain
    // "arroz" when case is ignored.
    data.Locate(QStringLiteral("CODIGO"), {3});
    data.setFilter([](const TRowView &row) {
        return row.value(QStringLiteral("NOME")).toString().contains(QStringLiteral("arroz"), Qt::CaseInsensitive);
    });
    data.setFiltered(true);
    EXPECT_EQ(data.RecordCount(), 2);
    EXPECT_EQ(data.FieldByName(QStringLiteral("CODIGO")).AsInteger(), 3);
    // A posted row that no longer passes leaves the view.
    data.Edit();
    data.FieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Milho"));
    data.Post();
    // After Post the edited row fails the filter and leaves the view; turning the filter off shows
    // all three rows.
    EXPECT_EQ(data.RecordCount(), 1);
    data.setFiltered(false);
    EXPECT_EQ(data.RecordCount(), 3);
}

TEST(DataSetDisplay, MasksFormatWithBrazilianSeparators)
{
    MemoryDataSet data;
    TField &valor = data.FieldByName(QStringLiteral("VALOR"));
    valor.setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    data.Locate(QStringLiteral("CODIGO"), {2});
    // DisplayText applies the mask, while AsString gives the plain value with "," and no grouping.
    // Under the mask, a null shows as empty text.
    EXPECT_EQ(valor.DisplayText(), QStringLiteral("1.234,50"));
    EXPECT_EQ(valor.AsString(), QStringLiteral("1234,5"));
    data.Locate(QStringLiteral("CODIGO"), {3});
    EXPECT_EQ(valor.DisplayText(), QString());
}

// description gives each case its name through CASE_NAMES_BY.
struct MarkerCase {
    const char *description;
    const char *sql;
    const char *expected;
};

class ParameterMarkers : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(ParameterMarkers, AreFoundOutsideQuotesCommentsAndCasts)
{
    const MarkerCase &c = GetParam();
    EXPECT_EQ(TSQLQuery::parameterNames(QString::fromUtf8(c.sql)).join(QLatin1Char(',')), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Sql, ParameterMarkers,
    ::testing::Values(MarkerCase{"plain", "SELECT * FROM t WHERE a = :codigo_cliente AND b = :EMPRESA", "codigo_cliente,EMPRESA"},
                      MarkerCase{"repeated once", "SELECT :a + :a", "a"},
                      MarkerCase{"cast", "SELECT x::numeric FROM t WHERE y = :p", "p"},
                      MarkerCase{"quoted text", "SELECT ':nao' FROM t WHERE y = :sim", "sim"},
                      MarkerCase{"comment", "SELECT /*PROG# 7526*/ 1 -- :nao\n FROM t WHERE y = :sim", "sim"},
                      MarkerCase{"time literal", "SELECT to_char(d, 'HH24:MI') FROM t", ""}),
    CASE_NAMES_BY(description));
