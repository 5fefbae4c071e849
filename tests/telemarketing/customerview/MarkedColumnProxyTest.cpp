// 0/1 columns drawn as check boxes that cannot be clicked, every other
// column and role passing through.
#include "telemarketing/customerview/MarkedColumnProxy.h"

#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetModel.h"

#include <gtest/gtest.h>

using namespace vorix;

// Three rows mark TELEMARKETING with 1, 0 and null. The proxy is told "telemarketing" in lower
// case and still finds column 1.
class MarkedColumnProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rows.defineField(QStringLiteral("DESCRICAO"), QMetaType(QMetaType::QString));
        rows.defineField(QStringLiteral("TELEMARKETING"), QMetaType(QMetaType::Double));
        rows.Open();
        for (const auto &[descricao, marca] : {std::pair{"A", QVariant(1.0)}, {"B", QVariant(0.0)}, {"C", QVariant()}}) {
            rows.Append();
            rows.FieldByName(QStringLiteral("DESCRICAO")).setValue(QString::fromLatin1(descricao));
            rows.FieldByName(QStringLiteral("TELEMARKETING")).setValue(marca);
            rows.Post();
        }
        proxy.setSourceModel(&model);
    }

    TClientDataSet rows;
    // Declaration order matters: the model wraps rows and the proxy wraps the model, so each is
    // built after what it uses.
    TDataSetModel model{&rows};
    MarkedColumnProxy proxy{{QStringLiteral("telemarketing")}};
};

TEST_F(MarkedColumnProxyTest, OneIsCheckedAnythingElseUnchecked)
{
    EXPECT_TRUE(proxy.isMarkedColumn(1));
    EXPECT_FALSE(proxy.isMarkedColumn(0));
    // Only exactly 1 is Checked; 0 and a null value both read Unchecked. The display text is
    // dropped, so only the box is drawn.
    EXPECT_EQ(proxy.index(0, 1).data(Qt::CheckStateRole), QVariant(Qt::Checked));
    EXPECT_EQ(proxy.index(1, 1).data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
    EXPECT_EQ(proxy.index(2, 1).data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
    EXPECT_FALSE(proxy.index(0, 1).data(Qt::DisplayRole).isValid());
    // The value stays readable (footers add it up).
    EXPECT_EQ(proxy.index(0, 1).data(Qt::EditRole).toDouble(), 1.0);
    // Without ItemIsUserCheckable the box cannot be toggled from the view.
    EXPECT_FALSE(proxy.index(0, 1).flags().testFlag(Qt::ItemIsUserCheckable));
}

TEST_F(MarkedColumnProxyTest, OtherColumnsPassThrough)
{
    EXPECT_EQ(proxy.index(1, 0).data(Qt::DisplayRole).toString(), QStringLiteral("B"));
    EXPECT_FALSE(proxy.index(1, 0).data(Qt::CheckStateRole).isValid());
}

TEST_F(MarkedColumnProxyTest, AChangedRowIsToldWithoutAReset)
{
    int resets = 0;
    int changes = 0;
    QObject::connect(&proxy, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&proxy, &QAbstractItemModel::dataChanged, [&] { ++changes; });
    // RecNo is 1-based, so record 2 is proxy row 1. An edit must reach the view as dataChanged,
    // not as a model reset. Cancel puts the row back.
    rows.setRecNo(2);
    rows.Edit();
    rows.FieldByName(QStringLiteral("TELEMARKETING")).setValue(1.0);
    EXPECT_EQ(resets, 0);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(proxy.index(1, 1).data(Qt::CheckStateRole), QVariant(Qt::Checked));
    rows.Cancel();
}

// Closing and reopening the rows does not make the proxy lose its marked column.
TEST_F(MarkedColumnProxyTest, TheColumnIsFoundAgainWhenTheRowsAreReread)
{
    rows.Close();
    rows.Open();
    EXPECT_TRUE(proxy.isMarkedColumn(1));
}
