// An order shared out among the stores of a network: the rules alone, "Rede
// Lojas" on an order of a network of the test's own (52 stores under one
// head office), and the page "Distribuição Rede" of the attendance screen on
// a distributed copy of an order of the demo's network store.
#include "AttendanceScreenFixture.h"

#include "framework/core/UiGuard.h"
#include "framework/widgets/TNumEdit.h"
#include "telemarketing/attendance/DistributionGrid.h"
#include "telemarketing/attendance/ItemEntry.h"
#include "telemarketing/attendance/NetworkDistributionRules.h"
#include "telemarketing/attendance/TF_TelemarketingAtendimentoRede.h"

#include <QApplication>
#include <QHeaderView>

using namespace vorix::NetworkDistributionRules;

// Rules --------------------------------------------------------------------------------------------------------

namespace {
// Store quantities of a row: `valores` in the first columns, the rest null.
QList<QVariant> quantidades(std::initializer_list<QVariant> valores)
{
    // Pads the given values with null QVariants up to kMaxLojas, so each row has one entry per
    // store column. For example {QVariant(), 5.0} gives null, 5 and then kMaxLojas - 2 nulls, and
    // {} gives a row that is all nulls.
    QList<QVariant> linha(valores);
    while (linha.size() < kMaxLojas)
        linha << QVariant();
    return linha;
}
} // namespace

// One typed share. linha holds the row's current store quantities, loja is the 1-based store
// column typed into, digitado is the typed value (null when the cell is emptied), item is the
// item's quantity, and recusado says whether the share must be refused.
struct DigitadoCase {
    const char *name;
    QList<QVariant> linha;
    int loja;
    QVariant digitado;
    double item;
    bool recusado;
};

// Gives gtest the case name to print, so a failure names the case instead of dumping the struct's
// bytes.
void PrintTo(const DigitadoCase &c, std::ostream *out)
{
    *out << c.name;
}

class DistributionTypedShare : public ::testing::TestWithParam<DigitadoCase> {};

TEST_P(DistributionTypedShare, MayNotTakeTheStoresBeyondTheItem)
{
    const DigitadoCase &c = GetParam();
    // totalComDigitado returns the row's total with the typed value in place of column loja's
    // current value, and ultrapassaItem compares that total with the item's quantity. A total
    // exactly equal to the item is accepted: in "7 with 5 elsewhere on 12", 7 + 5 = 12 is not
    // refused.
    EXPECT_EQ(ultrapassaItem(totalComDigitado(c.linha, c.loja, c.digitado), c.item), c.recusado);
}

// Worked cases. "over what the column held": {20, 5} with 7 typed into column 1 gives 7 + 5 = 12
// on 12, so the old 20 is replaced and not added. "emptied, the others still over": column 1
// cleared leaves 5 on 4, refused. "tenths adding up": 0.1 + 0.2 + 0.3 comes out just above 0.6 in
// doubles yet must be accepted, while 0.301 must be refused, so the comparison has to absorb
// rounding error below a thousandth. "the last store": column 50 still counts, giving 1 + 2 = 3 on
// 3.
INSTANTIATE_TEST_SUITE_P(
    Rows, DistributionTypedShare,
    ::testing::Values(DigitadoCase{"10 with 5 elsewhere on 12", quantidades({QVariant(), 5.0}), 1, 10.0, 12, true},
                      DigitadoCase{"7 with 5 elsewhere on 12", quantidades({QVariant(), 5.0}), 1, 7.0, 12, false},
                      DigitadoCase{"over what the column held", quantidades({20.0, 5.0}), 1, 7.0, 12, false},
                      DigitadoCase{"emptied, the others still over", quantidades({20.0, 5.0}), 1, QVariant(), 4, true},
                      DigitadoCase{"emptied within", quantidades({20.0, 5.0}), 2, QVariant(), 20, false},
                      DigitadoCase{"tenths adding up", quantidades({0.1, 0.2}), 3, 0.3, 0.6, false},
                      DigitadoCase{"a thousandth over", quantidades({0.1, 0.2}), 3, 0.301, 0.6, true},
                      DigitadoCase{"the last store", quantidades({1.0}), 50, 2.0, 3, false}),
    CASE_NAMES_BY(name));

TEST(DistributionRowTotal, CountsNullsAsNothing)
{
    // A null column counts as zero, so null, 5 and 7 total 12.
    EXPECT_EQ(totalDistribuido(quantidades({QVariant(), 5.0, 7.0})), 12);
    // A row with every column null totals 0.
    EXPECT_EQ(totalDistribuido(quantidades({})), 0);
}

// One store caption. codigo is the store code held as a number, nome is its trade name (possibly
// null), and titulo is the expected caption as a UTF-8 literal.
struct TituloCase {
    const char *name;
    QVariant codigo;
    QVariant nome;
    const char *titulo;
};

void PrintTo(const TituloCase &c, std::ostream *out)
{
    *out << c.name;
}

class DistributionStoreCaption : public ::testing::TestWithParam<TituloCase> {};

TEST_P(DistributionStoreCaption, IsTheCodeOverElevenCharactersOfTheTradeName)
{
    // The caption is the code printed without decimals, a newline, then at most the first eleven
    // characters of the name. "COMPRE BEM - LOJA 02" is cut to "COMPRE BEM " (the eleventh
    // character is the space). "PÃO & CIA" has nine characters and stays whole. A null name leaves
    // only the code and the newline.
    EXPECT_EQ(tituloLoja(GetParam().codigo, GetParam().nome), QString::fromUtf8(GetParam().titulo));
}

INSTANTIATE_TEST_SUITE_P(
    Names, DistributionStoreCaption,
    ::testing::Values(TituloCase{"a long name", 1013.0, QStringLiteral("COMPRE BEM - LOJA 02"), "1013\nCOMPRE BEM "},
                      TituloCase{"a short name", 7.0, QStringLiteral("PÃO & CIA"), "7\nPÃO & CIA"},
                      TituloCase{"no name", 9600001.0, QVariant(), "9600001\n"}),
    CASE_NAMES_BY(name));

// One click on a store's check. antes is the count of stores already added, marcada is the new
// check state, bloqueada says whether the store is blocked, and resultado and depois are the
// expected answer and the count afterwards.
struct MarcacaoCase {
    const char *name;
    int antes;
    bool marcada;
    bool bloqueada;
    Marcacao resultado;
    int depois;
};

void PrintTo(const MarcacaoCase &c, std::ostream *out)
{
    *out << c.name;
}

class DistributionStoreCheck : public ::testing::TestWithParam<MarcacaoCase> {};

TEST_P(DistributionStoreCheck, CountsTheStoresUpToFiftyAndNeverABlockedOne)
{
    const MarcacaoCase &c = GetParam();
    SelecaoLojas selecao(c.antes);
    // altera both answers and moves the count. Checking at 49 reaches 50. Checking at 50 is
    // refused with LimiteLojas and the count stays at 50. Checking a blocked store is refused and
    // the count is unchanged. Unchecking is accepted even for a blocked store, which drops the
    // count from 3 to 2.
    EXPECT_EQ(selecao.altera(c.marcada, c.bloqueada), c.resultado);
    EXPECT_EQ(selecao.qtdeAdicionada(), c.depois);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, DistributionStoreCheck,
    ::testing::Values(MarcacaoCase{"the first", 0, true, false, Marcacao::Aceita, 1},
                      MarcacaoCase{"the fiftieth", 49, true, false, Marcacao::Aceita, 50},
                      MarcacaoCase{"the fifty-first", 50, true, false, Marcacao::LimiteLojas, 50},
                      MarcacaoCase{"a blocked store", 3, true, true, Marcacao::LojaBloqueada, 3},
                      MarcacaoCase{"a blocked store unchecked", 3, false, true, Marcacao::Aceita, 2},
                      MarcacaoCase{"one of fifty unchecked", 50, false, false, Marcacao::Aceita, 49}),
    CASE_NAMES_BY(name));

// The check value before and after an edit, as the numbers 0 and 1, and the change expected from
// them.
struct MudancaCase {
    const char *name;
    QVariant antes;
    QVariant agora;
    Mudanca mudanca;
};

void PrintTo(const MudancaCase &c, std::ostream *out)
{
    *out << c.name;
}

class DistributionStoreChange : public ::testing::TestWithParam<MudancaCase> {};

TEST_P(DistributionStoreChange, FollowsTheCheckFromWhatItWas)
{
    // Only the move from 0 to 1 adds and only the move from 1 to 0 removes. An unchanged value,
    // checked or not, gives Nenhuma.
    EXPECT_EQ(mudanca(GetParam().antes, GetParam().agora), GetParam().mudanca);
}

INSTANTIATE_TEST_SUITE_P(Checks, DistributionStoreChange,
                         ::testing::Values(MudancaCase{"checked", 0.0, 1.0, Mudanca::Adiciona},
                                           MudancaCase{"unchecked", 1.0, 0.0, Mudanca::Retira},
                                           MudancaCase{"kept", 1.0, 1.0, Mudanca::Nenhuma},
                                           MudancaCase{"left out", 0.0, 0.0, Mudanca::Nenhuma}),
                         CASE_NAMES_BY(name));

// Walks the declared columns in order. Item-band columns must be read-only, and the widths of the
// visible ones must add up to kLarguraBandaItem. Every other column counts as a store column, and
// the nth such column must map back to store n through lojaDoCampo. Store columns are declared
// editable, hidden and centred, and there are exactly kMaxLojas of them.
TEST(DistributionSharesGrid, HasTheItemBandAtItsWidthAndFiftyHiddenStoreColumns)
{
    int larguraItem = 0;
    int lojas = 0;
    for (const GridColumn &coluna : DistributionGrid::colunas()) {
        if (coluna.band == DistributionGrid::Item) {
            EXPECT_TRUE(coluna.readOnly) << coluna.field.toStdString();
            if (coluna.visible)
                larguraItem += coluna.width;
            continue;
        }
        ++lojas;
        EXPECT_EQ(DistributionGrid::lojaDoCampo(coluna.field), lojas);
        EXPECT_FALSE(coluna.readOnly);
        EXPECT_FALSE(coluna.visible);
        EXPECT_EQ(coluna.alignment, Qt::AlignCenter);
    }
    EXPECT_EQ(larguraItem, DistributionGrid::kLarguraBandaItem);
    EXPECT_EQ(lojas, kMaxLojas);
    // For three stores the distribution band is 240 wide, and each store column falls back to the
    // minimum store width.
    EXPECT_EQ(DistributionGrid::larguraBandaDistribuicao(3), 240);
    EXPECT_EQ(DistributionGrid::larguraColunaLoja(3), DistributionGrid::kLarguraMinimaLoja);
}

// The network of the test -------------------------------------------------------------------------------------

namespace {
// Code of store 1 of the test network. Store n has code kPrimeiraLoja + n - 1, so loja(1) is
// 9600001 and loja(52) is 9600052.
constexpr double kPrimeiraLoja = 9600001;
// Two more stores than kMaxLojas, so that a fifty-first store can be offered and at least one
// store always stays outside the order.
constexpr int kLojas = 52;
// The cgc_matriz value written on every store of the test network.
const QString kMatriz = QStringLiteral("91000000000100");

double loja(int n)
{
    return kPrimeiraLoja + n - 1;
}

// The stores, named so that RAZAO_SOCIAL orders them by number.
void criaRede()
{
    // generate_series(0, kLojas - 1) yields n = 0..51. Each entity gets id and code kPrimeiraLoja
    // + n and the name 'REDE TESTE LOJA ' followed by n + 1 zero-padded to two digits, so "…01"
    // through "…52" sort in number order. ON CONFLICT DO NOTHING makes repeated calls harmless;
    // both fixtures call this.
    erpTestDatabase().exec(QStringLiteral("INSERT INTO vorix_ven.entidade (id_entidade, codigo_entidade, nome)"
                                          " SELECT %1 + n, %1 + n, 'REDE TESTE LOJA ' || lpad((n + 1)::text, 2, '0')"
                                          " FROM generate_series(0, %2) n ON CONFLICT DO NOTHING")
                               .arg(number(kPrimeiraLoja))
                               .arg(kLojas - 1));
    // Matching customer rows. Each trade name is 'TESTE LOJA nn CENTRO', whose first eleven
    // characters are "TESTE LOJA ", the caption suffix the page tests expect. Each cgc ends in the
    // zero-padded store number, and all stores share kMatriz as head office.
    erpTestDatabase().exec(
        QStringLiteral("INSERT INTO vorix_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cgc, cgc_matriz)"
                       " SELECT %1 + n, %1 + n, 'REDE TESTE LOJA ' || lpad((n + 1)::text, 2, '0'),"
                       "        'TESTE LOJA ' || lpad((n + 1)::text, 2, '0') || ' CENTRO',"
                       "        '9100000000' || lpad((n + 1)::text, 4, '0'), '%3'"
                       " FROM generate_series(0, %2) n ON CONFLICT DO NOTHING")
            .arg(number(kPrimeiraLoja))
            .arg(kLojas - 1)
            .arg(kMatriz));
}

void bloqueia(double codigo)
{
    // Two history rows per store, with ids codigo and codigo + 1000. The second row has type 'B',
    // and the tests expect a store with this history to count as blocked. The id offset of 1000
    // keeps ids apart across the 52 consecutive codes.
    erpTestDatabase().exec(QStringLiteral("INSERT INTO vorix_fin.historico_bloqueio_cliente"
                                          " (id_historico_bloqueio, codigo_cliente, data, tipo)"
                                          " VALUES (%1, %1, '2031-06-01 08:00', 'D'), (%1 + 1000, %1, '2031-06-02 08:00', 'B')")
                               .arg(number(codigo)));
}

// The stores of the rows of the order's items: on each row, the code of
// store column 1 to 50 (0 for none).
QList<QList<double>> lojasDasLinhas(double pedido)
{
    // One coalesce per store column, so an empty column reads as 0 and a row compares directly
    // with colunasComLojas.
    QStringList colunas;
    for (int n = 1; n <= kMaxLojas; ++n)
        colunas << QStringLiteral("coalesce(d.codigo_cliente_%1, 0)").arg(n);
    QSqlQuery query(erpTestDatabase().superuser());
    // Rows come back ordered by item sequence, so the outer list follows the order's items. The
    // query runs on the superuser connection.
    query.exec(QStringLiteral("SELECT %1 FROM vorix_ven.pedido_distribuicao_rede d JOIN vorix_ven.item_pedido i"
                              " USING (sequencial_item_pedido) WHERE i.sequencial_pedido = %2"
                              " ORDER BY i.sequencial_item_pedido")
                   .arg(colunas.join(QLatin1Char(',')), number(pedido)));
    QList<QList<double>> linhas;
    while (query.next()) {
        QList<double> linha;
        for (int n = 0; n < kMaxLojas; ++n)
            linha << query.value(n).toDouble();
        linhas << linha;
    }
    return linhas;
}

// The store codes of the first columns, the rest empty.
QList<double> colunasComLojas(std::initializer_list<double> lojas)
{
    // Pads with 0 up to kMaxLojas, the same form lojasDasLinhas returns for empty columns.
    QList<double> linha(lojas);
    while (linha.size() < kMaxLojas)
        linha << 0;
    return linha;
}

QVariant valorDaLinha(double item, const QString &coluna)
{
    // The column name is put into the SQL text as given. The result is a null QVariant when the
    // stored value is null, which the tests check with isNull.
    return erpTestDatabase().scalar(
        QStringLiteral("SELECT %1 FROM vorix_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido = %2")
            .arg(coluna, number(item)));
}
} // namespace

// "Rede Lojas" ---------------------------------------------------------------------------------------------------

class DistributionStoresDialog : public ::testing::Test {
protected:
    // The order and its first item share one number. The second item is kItem + 1.
    static constexpr double kPedido = 9000001;
    static constexpr double kItem = 9000001;

    // Runs once for the suite. It creates the network, then an order for store 1 flagged
    // distribuicao_rede = 1, then two items of quantity 10. row_number() - 1 gives offsets 0 and 1
    // to the two products with the lowest sequence numbers.
    static void SetUpTestSuite()
    {
        criaRede();
        erpTestDatabase().exec(QStringLiteral("INSERT INTO vorix_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente,"
                                              " data_emissao, distribuicao_rede)"
                                              " VALUES (%1, 1, %2, '2031-06-11 09:00', 1) ON CONFLICT DO NOTHING")
                                   .arg(number(kPedido), number(loja(1))));
        // Two items.
        erpTestDatabase().exec(QStringLiteral("INSERT INTO vorix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,"
                                              " sequencial_produto, quantidade)"
                                              " SELECT %1 + p.n, %2, p.sequencial_produto, 10"
                                              " FROM (SELECT sequencial_produto,"
                                              "              row_number() OVER (ORDER BY sequencial_produto) - 1 AS n"
                                              "         FROM vorix_ven.produto ORDER BY sequencial_produto LIMIT 2) p"
                                              " ON CONFLICT DO NOTHING")
                                   .arg(number(kItem), number(kPedido)));
    }

    void SetUp() override
    {
        // Each test starts with no blocked store in the network and no distribution rows for the
        // order, whatever earlier tests left behind.
        erpTestDatabase().exec(QStringLiteral("DELETE FROM vorix_fin.historico_bloqueio_cliente"
                                              " WHERE codigo_cliente BETWEEN %1 AND %1 + %2")
                                   .arg(number(kPrimeiraLoja))
                                   .arg(kLojas));
        erpTestDatabase().exec(QStringLiteral("DELETE FROM vorix_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido"
                                              " IN (SELECT sequencial_item_pedido FROM vorix_ven.item_pedido"
                                              "      WHERE sequencial_pedido = %1)")
                                   .arg(number(kPedido)));
    }

    // Destroys the dialog at the end of each test, so every test opens its own.
    void TearDown() override { m_dialogo.reset(); }

    // The order's rows with the stores in the first columns and the quantities
    // of the first item.
    static void distribui(const QList<double> &lojas, const QList<double> &quantidadesPrimeiroItem = {})
    {
        // Builds one distribution row per item of the order, with the item sequence used as both
        // the row id and the item link.
        QStringList colunas{QStringLiteral("id_pedido_distribuicao_rede"), QStringLiteral("sequencial_item_pedido")};
        QStringList valores{QStringLiteral("i.sequencial_item_pedido"), QStringLiteral("i.sequencial_item_pedido")};
        for (int n = 1; n <= lojas.size(); ++n) {
            colunas << QStringLiteral("codigo_cliente_%1").arg(n);
            valores << number(lojas.at(n - 1));
        }
        for (int n = 1; n <= quantidadesPrimeiroItem.size(); ++n) {
            colunas << QStringLiteral("quantidade_%1").arg(n);
            // Only the first item's row gets quantities. The CASE has no ELSE, so the other items'
            // rows get null in those columns.
            valores << QStringLiteral("CASE i.sequencial_item_pedido WHEN %1 THEN %2 END")
                           .arg(number(kItem))
                           .arg(quantidadesPrimeiroItem.at(n - 1));
        }
        // Store codes go into every row, in the columns given, starting at column 1.
        erpTestDatabase().exec(QStringLiteral("INSERT INTO vorix_ven.pedido_distribuicao_rede (%1) SELECT %2"
                                              " FROM vorix_ven.item_pedido i WHERE i.sequencial_pedido = %3")
                                   .arg(colunas.join(QLatin1Char(',')), valores.join(QLatin1Char(',')), number(kPedido)));
    }

    TF_TelemarketingAtendimentoRede &abre()
    {
        // Opens the "Rede Lojas" dialog on the order and shows it.
        m_dialogo = std::make_unique<TF_TelemarketingAtendimentoRede>(kPedido);
        m_dialogo->show();
        return *m_dialogo;
    }

    TcxGridBandedView *grade() const { return m_dialogo->findChild<TcxGridBandedView *>(QStringLiteral("cxGridRedesLojas")); }

    int linhaDaLoja(double codigo) const
    {
        // Scans the dialog's dataset rows in display order for the store code. It returns -1 when
        // the store is absent, which yields an invalid model index later on.
        const TDataSet &lojas = m_dialogo->Q_RedesLojas;
        const int campo = lojas.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Index();
        for (int linha = 0; linha < lojas.RecordCount(); ++linha)
            if (lojas.visibleValue(linha, campo).toDouble() == codigo)
                return linha;
        return -1;
    }

    QModelIndex marcaDaLoja(double codigo) const
    {
        // The check cell of the store's row, found through the column of the selection field.
        return grade()->model()->index(linhaDaLoja(codigo), grade()->columnOf(DistributionGrid::campoSelecionado()));
    }

    // A click on the store's check: whether it took.
    bool clica(double codigo, bool marcada)
    {
        const QModelIndex marca = marcaDaLoja(codigo);
        EXPECT_TRUE(marca.isValid()) << codigo;
        // setData on the check-state role returns false when the model refuses the check, for
        // example at the limit or for a blocked store. That return value is what clica reports.
        return grade()->model()->setData(marca, marcada ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }

    // Reads the check state back from the model, so a refused click shows as still unchecked.
    bool marcada(double codigo) const { return marcaDaLoja(codigo).data(Qt::CheckStateRole).toInt() == Qt::Checked; }

    void confirma() { m_dialogo->findChild<QToolButton *>(QStringLiteral("btnConfirmar"))->click(); }

    // Records each message the code asks to show; tests read requests() and lastText() to check
    // the text and kind.
    ScriptedMessages m_messages;
    AgentSession m_session;
    std::unique_ptr<TF_TelemarketingAtendimentoRede> m_dialogo;
};

TEST_F(DistributionStoresDialog, ListsTheNetworkWithTheOrdersStoresCheckedFirst)
{
    // Stores 7 and 3 go into columns 1 and 2 of both item rows, in that order.
    distribui({loja(7), loja(3)});
    TF_TelemarketingAtendimentoRede &dialogo = abre();
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Rede Lojas"));
    ASSERT_EQ(dialogo.Q_RedesLojas.RecordCount(), kLojas);
    EXPECT_EQ(dialogo.qtdeAdicionada(), 2);
    // By column, then the others by name.
    EXPECT_EQ(linhaDaLoja(loja(7)), 0);
    EXPECT_EQ(linhaDaLoja(loja(3)), 1);
    EXPECT_EQ(linhaDaLoja(loja(1)), 2);
    EXPECT_EQ(linhaDaLoja(loja(kLojas)), kLojas - 1);
    EXPECT_TRUE(marcada(loja(7)));
    EXPECT_TRUE(marcada(loja(3)));
    EXPECT_FALSE(marcada(loja(1)));
    EXPECT_EQ(grade()->visibleFields(),
              (QStringList{QStringLiteral("SELECIONADO"), QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("CGC"),
                           QStringLiteral("NOME_FANTAZIA"), QStringLiteral("RAZAO_SOCIAL"),
                           QStringLiteral("DESCRICAO_SIT_CLIENTE")}));

    // "&Confirmar" first, "&Sair" right after it.
    auto *confirmar = dialogo.findChild<QToolButton *>(QStringLiteral("btnConfirmar"));
    EXPECT_EQ(confirmar->text(), QStringLiteral("&Confirmar"));
    EXPECT_EQ(confirmar->toolTip(), QStringLiteral("Adicionar Lojas Selecionadas"));
    EXPECT_LT(confirmar->x(), dialogo.B_Sair()->x());
}

TEST_F(DistributionStoresDialog, TheFiftyFirstStoreIsRefusedUntilAnotherLeaves)
{
    // Stores 1 to 50 fill every column, which reaches the limit.
    QList<double> cinquenta;
    for (int n = 1; n <= kMaxLojas; ++n)
        cinquenta << loja(n);
    distribui(cinquenta);
    TF_TelemarketingAtendimentoRede &dialogo = abre();
    ASSERT_EQ(dialogo.qtdeAdicionada(), 50);

    // The fifty-first store is refused with exactly one error message, and the count stays at 50.
    EXPECT_FALSE(clica(loja(51), true));
    ASSERT_EQ(m_messages.requests().size(), 1);
    EXPECT_EQ(m_messages.lastText(), limiteLojasMessage());
    EXPECT_EQ(m_messages.requests().last().kind, MessageKind::Error);
    EXPECT_FALSE(marcada(loja(51)));
    EXPECT_EQ(dialogo.qtdeAdicionada(), 50);

    // Unchecking store 20 frees a place, so store 51 is then accepted without any further message.
    EXPECT_TRUE(clica(loja(20), false));
    EXPECT_TRUE(clica(loja(51), true));
    EXPECT_EQ(dialogo.qtdeAdicionada(), 50);
    EXPECT_EQ(m_messages.requests().size(), 1);

    // The store that came in takes the column the other left.
    confirma();
    // Column 20 (index 19) now holds store 51 on both rows, and every other store keeps its
    // column.
    QList<double> esperada = cinquenta;
    esperada[19] = loja(51);
    EXPECT_EQ(lojasDasLinhas(kPedido), (QList<QList<double>>{esperada, esperada}));
}

TEST_F(DistributionStoresDialog, ABlockedStoreStaysInTheOrderButCannotComeIn)
{
    // Store 2 is blocked but already in the order, while store 5 is blocked and outside it.
    bloqueia(loja(2));
    bloqueia(loja(5));
    distribui({loja(1), loja(2)});
    TF_TelemarketingAtendimentoRede &dialogo = abre();
    // A blocked store already in the order stays checked.
    EXPECT_TRUE(marcada(loja(2)));

    EXPECT_FALSE(clica(loja(5), true));
    EXPECT_EQ(m_messages.lastText(), clienteBloqueadoMessage());
    EXPECT_EQ(m_messages.requests().last().kind, MessageKind::Error);
    EXPECT_FALSE(marcada(loja(5)));
    EXPECT_EQ(dialogo.qtdeAdicionada(), 2);

    // Blocked stores in red; the others in black; the row selected in white on dark blue.
    TcxGridBandedView *lojas = grade();
    // Store 3's row is made current so its selected colours can be compared with the others.
    lojas->setCurrentSourceRow(linhaDaLoja(loja(3)));
    const int fantasia = lojas->columnOf(QStringLiteral("NOME_FANTAZIA"));
    const auto corDaLinha = [&](double codigo) {
        return lojas->cellLook(lojas->model()->index(linhaDaLoja(codigo), fantasia));
    };
    EXPECT_EQ(corDaLinha(loja(2)).text, QColor(Qt::red));
    EXPECT_EQ(corDaLinha(loja(5)).text, QColor(Qt::red));
    EXPECT_EQ(corDaLinha(loja(1)).text, QColor(Qt::black));
    EXPECT_EQ(corDaLinha(loja(3)).text, QColor(Qt::white));
    // Blocked rows are red whether checked or not. The current row shows white text on the
    // background colour (10, 36, 106).
    EXPECT_EQ(corDaLinha(loja(3)).background, QColor(10, 36, 106));

    confirma();
    // Confirming keeps the blocked store 2 in its column 2.
    EXPECT_EQ(lojasDasLinhas(kPedido).value(0), colunasComLojas({loja(1), loja(2)}));
}

TEST_F(DistributionStoresDialog, EveryStoreUncheckedAndConfirmedDeletesTheOrdersRows)
{
    // Both stores in the order, with quantities 3 and 4 on the first item.
    distribui({loja(1), loja(2)}, {3, 4});
    abre();
    EXPECT_TRUE(clica(loja(1), false));
    EXPECT_TRUE(clica(loja(2), false));
    confirma();
    // With no store left checked, confirming removes every distribution row of the order.
    EXPECT_TRUE(lojasDasLinhas(kPedido).isEmpty());
}

TEST_F(DistributionStoresDialog, StoresConfirmedTogetherTakeAColumnEachOnEveryRow)
{
    TF_TelemarketingAtendimentoRede &dialogo = abre();
    // The order starts with no distribution rows, so no store is counted.
    EXPECT_EQ(dialogo.qtdeAdicionada(), 0);
    for (int n : {9, 4, 12})
        EXPECT_TRUE(clica(loja(n), true));
    EXPECT_EQ(dialogo.qtdeAdicionada(), 3);
    confirma();
    EXPECT_FALSE(dialogo.isVisible());
    // Stores clicked as 9, 4, 12 are written as 4, 9, 12, not in click order. The same columns
    // appear on every row, and the dialog closes on confirm.
    const QList<double> esperada = colunasComLojas({loja(4), loja(9), loja(12)});
    EXPECT_EQ(lojasDasLinhas(kPedido), (QList<QList<double>>{esperada, esperada}));
}

TEST_F(DistributionStoresDialog, ARemovedStoreTakesItsQuantitiesAlong)
{
    // Stores 1, 2 and 3 with quantities 2, 3 and 4 on the first item.
    distribui({loja(1), loja(2), loja(3)}, {2, 3, 4});
    abre();
    EXPECT_TRUE(clica(loja(2), false));
    EXPECT_TRUE(clica(loja(8), true));
    confirma();
    // The new store in the column freed, which starts empty.
    EXPECT_EQ(lojasDasLinhas(kPedido).value(0), colunasComLojas({loja(1), loja(8), loja(3)}));
    EXPECT_EQ(valorDaLinha(kItem, QStringLiteral("quantidade_1")).toDouble(), 2);
    EXPECT_TRUE(valorDaLinha(kItem, QStringLiteral("quantidade_2")).isNull());
    EXPECT_EQ(valorDaLinha(kItem, QStringLiteral("quantidade_3")).toDouble(), 4);
}

TEST_F(DistributionStoresDialog, LeftWithSairNothingIsWritten)
{
    distribui({loja(1)});
    TF_TelemarketingAtendimentoRede &dialogo = abre();
    EXPECT_TRUE(clica(loja(1), false));
    EXPECT_TRUE(clica(loja(2), true));
    // Leaving by Sair after changing the checks closes the dialog and discards those changes.
    dialogo.B_Sair()->click();
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(lojasDasLinhas(kPedido).value(0), colunasComLojas({loja(1)}));
}

// On the attendance screen --------------------------------------------------------------------------------------


// A distributed copy of an order of the demo's network store with one item
// of 12 units, shared out among two stores of the test's network, five of
// whose stores join the customer's network for the while: nothing for the
// first, 5 for the second.
class DistributionPage : public AttendanceScreen {
protected:
    // Ids of the copied order and of its single item.
    static constexpr double kPedido = 9000101;
    static constexpr double kItem = 9000101;

    void SetUp() override
    {
        AttendanceScreen::SetUp();
        criaRede();
        // Moves stores 1 to 5 under the demo network's head office, so they belong to the
        // customer's network for this test.
        mudaMatriz(s_rede.cgcMatriz);
        // Switches off the category's limit block, the price table, and the below-table item
        // parameter for company 1.
        erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.categoria_pedido SET bloqueio_por_limite = 0;"
                                              "UPDATE vorix.config_vorix SET utiliza_tabela_preco = 0;"
                                              "UPDATE vorix_ven.parametros SET item_pedido_abaixo_tabela = 0"
                                              " WHERE codigo_empresa = 1"));
        // Removes any copy left from an earlier run before inserting a new one.
        erpTestDatabase().exec(QStringLiteral("DELETE FROM vorix_ven.pedido WHERE sequencial_pedido = %1").arg(number(kPedido)));
        // Copies the demo network store's order under the new number. to_jsonb(p) ||
        // jsonb_build_object(...) overrides sequencial_pedido, sets situacao to 'E' and
        // distribuicao_rede to 1, and jsonb_populate_record turns the result back into a pedido
        // row.
        erpTestDatabase().exec(
            QStringLiteral("INSERT INTO vorix_ven.pedido SELECT (jsonb_populate_record(NULL::vorix_ven.pedido, to_jsonb(p)"
                           " || jsonb_build_object('sequencial_pedido', %1, 'situacao', 'E', 'distribuicao_rede', 1))).*"
                           " FROM vorix_ven.pedido p WHERE p.sequencial_pedido = %2")
                .arg(number(kPedido), number(s_rede.pedido)));
        // Copies the demo order's lowest-numbered item whose tipo_unidade_medida is 'U' into the
        // copy, with quantity 12.
        erpTestDatabase().exec(
            QStringLiteral("INSERT INTO vorix_ven.item_pedido SELECT (jsonb_populate_record(NULL::vorix_ven.item_pedido,"
                           " to_jsonb(i) || jsonb_build_object('sequencial_item_pedido', %1, 'sequencial_pedido', %2,"
                           " 'quantidade', 12))).*"
                           " FROM vorix_ven.item_pedido i WHERE i.sequencial_item_pedido = (SELECT min(sequencial_item_pedido)"
                           "  FROM vorix_ven.item_pedido WHERE sequencial_pedido = %3 AND tipo_unidade_medida = 'U')")
                .arg(number(kItem), number(kPedido), number(s_rede.pedido)));
        // Store 1 takes column 1 with no quantity, and store 2 takes column 2 with 5. That leaves
        // 7 of the 12 units for store 1.
        erpTestDatabase().exec(QStringLiteral("INSERT INTO vorix_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede,"
                                              " sequencial_item_pedido, codigo_cliente_1, codigo_cliente_2, quantidade_2)"
                                              " VALUES (%1, %1, %2, %3, 5)")
                                   .arg(number(kItem), number(loja(1)), number(loja(2))));
    }

    void TearDown() override
    {
        // The screen fixture is torn down first, then the order copy is deleted. Stores 1 to 5 are
        // moved back to kMatriz, so the dialog tests still see all 52 stores in one network.
        AttendanceScreen::TearDown();
        erpTestDatabase().exec(QStringLiteral("DELETE FROM vorix_ven.pedido WHERE sequencial_pedido = %1").arg(number(kPedido)));
        mudaMatriz(kMatriz);
    }

    static void mudaMatriz(const QString &matriz)
    {
        // Changes only stores 1 to 5; stores 6 to 52 keep kMatriz.
        erpTestDatabase().exec(QStringLiteral("UPDATE vorix_fin.cliente SET cgc_matriz = '%1'"
                                              " WHERE codigo_cliente BETWEEN %2 AND %3")
                                   .arg(matriz, number(loja(1)), number(loja(5))));
    }

    TDMTelemarketing &dm() const { return m_screen->dataModule(); }
    // The data module's dataset behind the distribution page, with one record per item of the
    // order.
    TClientDataSet &distribuicao() const { return dm().CDS_ItemDistribuicaoRede; }
    TcxGridBandedView *grade() const { return child<TcxGridBandedView>("cxGridDistribuicaoRede"); }

    TF_TelemarketingAtendimento &abrePedido()
    {
        // Opens the order in "Edit" mode. Adding an item then builds a DialogoDeTeste on the price
        // lookup dataset, whatever the bool argument.
        TF_TelemarketingAtendimento &tela = open(QStringLiteral("Edit"), kPedido);
        tela.criaDialogoItem = [this](bool) { return std::make_unique<DialogoDeTeste>(dm().CDS_ConsultaPrecos, Digitado{true, 2}); };
        return tela;
    }

    // "Resumo do Pedido", then "Distribuição Rede".
    void entraNaDistribuicao()
    {
        // Details index 0 is selected first, so the distribution tab is entered through a change
        // of tab rather than found already current.
        child<QTabWidget>("PageControlAtendimento")->setCurrentIndex(int(AttendanceRules::Page::ResumoPedido));
        auto *detalhes = child<QTabWidget>("PageControlDetalhes");
        detalhes->setCurrentIndex(0);
        detalhes->setCurrentWidget(child("tabDistribuicaoRede"));
    }

    bool paginaVisivel() const
    {
        auto *detalhes = child<QTabWidget>("PageControlDetalhes");
        // Asks whether the tab is shown, not whether it is the current one.
        return detalhes->isTabVisible(detalhes->indexOf(child("tabDistribuicaoRede")));
    }

    QModelIndex celula(double item, int loja) const
    {
        // Moves the dataset to the item's record and returns an invalid index when the item is not
        // in the dataset.
        if (!distribuicao().Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), {item}))
            return {};
        // RecNo is 1-based, so subtracting 1 gives the model row. The column is the store's
        // quantity field.
        return grade()->model()->index(distribuicao().RecNo() - 1, grade()->columnOf(DistributionGrid::campoQuantidade(loja)));
    }

    // The agent types the number in the cell and presses Enter; the editor, when it stays open.
    TNumEdit *digita(const QModelIndex &cell, const QString &texto)
    {
        // Reuses an editor that is already open, as one is after a refused value. Otherwise it
        // makes the cell current and opens an editor on it.
        TNumEdit *editor = grade()->findChild<TNumEdit *>();
        if (!editor) {
            grade()->setCurrentIndex(cell);
            grade()->edit(cell);
            editor = grade()->findChild<TNumEdit *>();
        }
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        editor->setText(texto);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        // QPointer guards against the editor being deleted while events are processed. A visible
        // editor after Return means the value was refused, and nullptr means it was accepted and
        // the editor closed.
        QPointer<TNumEdit> aberto(grade()->findChild<TNumEdit *>());
        return aberto && aberto->isVisible() ? aberto.data() : nullptr;
    }
};

TEST_F(DistributionPage, ShowsAColumnForEachStoreOfTheOrder)
{
    abrePedido();
    // The copied order's flag checks the box and shows the page, with no message on entering it.
    EXPECT_TRUE(child<QCheckBox>("ckbDistribuicaoRede")->isChecked());
    EXPECT_TRUE(paginaVisivel());
    entraNaDistribuicao();
    EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();

    auto *destinos = child<QToolButton>("btnDestinos");
    EXPECT_EQ(destinos->text(), QStringLiteral("Destinos"));
    EXPECT_EQ(destinos->toolTip(), QStringLiteral("Adicionar Clientes Distribuição"));

    TcxGridBandedView *lojas = grade();
    // Item fields, then the total, then one quantity column per store of the order: two here, for
    // stores 1 and 2.
    EXPECT_EQ(lojas->visibleFields(),
              (QStringList{QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("DESCRICAO"), QStringLiteral("QUANTIDADE_ITEM"),
                           QStringLiteral("PESO_ITEM"), QStringLiteral("TIPO_UNIDADE_MEDIDA"),
                           QStringLiteral("TOTAL_DISTRIBUIDO"), QStringLiteral("QUANTIDADE_1"),
                           QStringLiteral("QUANTIDADE_2")}));
    const QAbstractItemModel *modelo = lojas->model();
    // The header is the store code over the first eleven characters of its trade name.
    EXPECT_EQ(modelo->headerData(lojas->columnOf(QStringLiteral("QUANTIDADE_1")), Qt::Horizontal).toString(),
              QStringLiteral("9600001\nTESTE LOJA "));
    EXPECT_EQ(modelo->headerData(lojas->columnOf(QStringLiteral("QUANTIDADE_2")), Qt::Horizontal).toString(),
              QStringLiteral("9600002\nTESTE LOJA "));
    EXPECT_FALSE(lojas->bandRect(DistributionGrid::Distribuicao).isEmpty());
    EXPECT_EQ(lojas->horizontalHeader()->height(), DistributionGrid::kAlturaCabecalho);
}

TEST_F(DistributionPage, AShareBeyondTheItemIsRefusedAndOneWithinIsWrittenAtOnce)
{
    abrePedido();
    entraNaDistribuicao();
    const QModelIndex primeira = celula(kItem, 1);
    ASSERT_TRUE(primeira.isValid());

    // 10 + 5 = 15 against 12 gives one "quantity exceeded" message. The editor stays open and
    // nothing is written.
    TNumEdit *aberto = digita(primeira, QStringLiteral("10"));
    ASSERT_EQ(m_messages.requests().size(), 1);
    EXPECT_EQ(m_messages.lastText(), quantidadeExcedidaMessage());
    EXPECT_NE(aberto, nullptr) << "the editor stays open";
    EXPECT_TRUE(valorDaLinha(kItem, QStringLiteral("quantidade_1")).isNull());

    // 7 + 5 = 12 equals the item, so the value is accepted and the editor closes without a further
    // message.
    aberto = digita(primeira, QStringLiteral("7"));
    EXPECT_EQ(aberto, nullptr);
    EXPECT_EQ(m_messages.requests().size(), 1);
    // The share reaches the database at once. The total becomes 12, and ChangeCount 0 leaves no
    // pending change in the dataset.
    EXPECT_EQ(valorDaLinha(kItem, QStringLiteral("quantidade_1")).toDouble(), 7);
    ASSERT_TRUE(distribuicao().Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), {kItem}));
    EXPECT_EQ(distribuicao().FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).AsFloat(), 12);
    EXPECT_EQ(distribuicao().ChangeCount(), 0);
    // Enter went on to the next cell.
    EXPECT_EQ(grade()->fieldAt(grade()->currentIndex().column()), QStringLiteral("QUANTIDADE_2"));
}

TEST_F(DistributionPage, ARowPostedBeyondTheItemIsRefused)
{
    abrePedido();
    entraNaDistribuicao();
    ASSERT_TRUE(distribuicao().Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), {kItem}));
    // Editing the dataset directly, without the grid, still checks the row when it is posted.
    distribuicao().Edit();
    distribuicao().FieldByName(QStringLiteral("QUANTIDADE_1")).setValue(8.0);
    // 8 + 5 = 13 against 12, so Post throws Abort with an error message.
    EXPECT_THROW(distribuicao().Post(), Abort);
    EXPECT_EQ(m_messages.lastText(), quantidadeExcedidaMessage());
    EXPECT_EQ(m_messages.requests().last().kind, MessageKind::Error);
    // Cancel discards the refused edit; the database column stays null.
    distribuicao().Cancel();
    EXPECT_TRUE(valorDaLinha(kItem, QStringLiteral("quantidade_1")).isNull());
}

TEST_F(DistributionPage, AnItemAddedToTheOrderComesWithTheStoresAndNoShares)
{
    abrePedido();
    TClientDataSet &precos = dm().CDS_ConsultaPrecos;
    // With the filter off, every row of the price lookup is searched.
    precos.setFiltered(false);
    const int campo = precos.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
    double produto = 0;
    // Takes the first lookup product sold by the unit 'UN' that has no weight unit, a positive
    // package quantity, no minimum sale or sale multiple, and is not yet in the order. The loop
    // stops as soon as produto is set.
    for (int linha = 0; linha < precos.allRowCount() && produto == 0; ++linha) {
        const double candidato = precos.allRowValue(linha, campo).toDouble();
        if (erpTestDatabase()
                .scalar(QStringLiteral("SELECT count(*) FROM vorix_ven.produto p WHERE p.sequencial_produto = %1"
                                       " AND p.codigo_unidade_medida = 'UN' AND p.codigo_unidade_peso IS NULL"
                                       " AND coalesce(p.quantidade_embalagem, 0) > 0 AND p.quantidade_minima_venda IS NULL"
                                       " AND p.multiplo_venda IS NULL AND NOT EXISTS (SELECT 1 FROM vorix_ven.item_pedido i"
                                       "  WHERE i.sequencial_pedido = %2 AND i.sequencial_produto = p.sequencial_produto)")
                            .arg(number(candidato), number(kPedido)))
                .toInt()
            == 1)
            produto = candidato;
    }
    ASSERT_GT(produto, 0);
    ASSERT_TRUE(precos.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {produto}));
    auto *lista = child<TcxGridBandedView>("cxGridConsultaPrecos");
    lista->setCurrentSourceRow(precos.RecNo() - 1);
    // A double-click on the lookup row adds the product to the order through the dialog set up in
    // abrePedido.
    emit lista->rowDoubleClicked(precos.RecNo() - 1);
    ASSERT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();

    entraNaDistribuicao();
    const double item = erpTestDatabase()
                            .scalar(QStringLiteral("SELECT sequencial_item_pedido FROM vorix_ven.item_pedido"
                                                   " WHERE sequencial_pedido = %1 AND sequencial_produto = %2")
                                        .arg(number(kPedido), number(produto)))
                            .toDouble();
    ASSERT_GT(item, 0);
    // The order now has two items, and the new one has its own distribution row.
    ASSERT_EQ(distribuicao().RecordCount(), 2);
    ASSERT_TRUE(distribuicao().Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), {item}));
    // The new row carries the order's stores in the same columns.
    EXPECT_EQ(distribuicao().FieldByName(QStringLiteral("CODIGO_CLIENTE_1")).AsFloat(), loja(1));
    EXPECT_EQ(distribuicao().FieldByName(QStringLiteral("CODIGO_CLIENTE_2")).AsFloat(), loja(2));
    for (int n = 1; n <= kMaxLojas; ++n)
        EXPECT_TRUE(distribuicao().FieldByName(DistributionGrid::campoQuantidade(n)).IsNull()) << n;
    // Every quantity is null and the total is 0, so no share is carried over from the other item.
    EXPECT_EQ(distribuicao().FieldByName(QStringLiteral("TOTAL_DISTRIBUIDO")).AsFloat(), 0);
}

TEST_F(DistributionPage, DestinosAddsTheStoresChosenAsColumns)
{
    abrePedido();
    entraNaDistribuicao();
    bool confirmado = false;
    // Destinos blocks inside the dialog's own event loop, so this zero-delay timer runs while the
    // dialog is open. It looks for the visible stores dialog, checks store 5 in the model's column
    // 0, and confirms.
    QTimer::singleShot(0, [&] {
        for (QWidget *janela : QApplication::topLevelWidgets()) {
            auto *rede = qobject_cast<TF_TelemarketingAtendimentoRede *>(janela);
            if (!rede || !rede->isVisible())
                continue;
            QAbstractItemModel *modelo = rede->findChild<TcxGridBandedView *>(QStringLiteral("cxGridRedesLojas"))->model();
            const int codigo = rede->Q_RedesLojas.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Index();
            for (int linha = 0; linha < rede->Q_RedesLojas.RecordCount(); ++linha)
                if (rede->Q_RedesLojas.visibleValue(linha, codigo).toDouble() == loja(5))
                    modelo->setData(modelo->index(linha, 0), Qt::Checked, Qt::CheckStateRole);
            rede->findChild<QToolButton *>(QStringLiteral("btnConfirmar"))->click();
            confirmado = true;
        }
    });
    child<QToolButton>("btnDestinos")->click();
    // Fails if the stores dialog never appeared while Destinos ran.
    ASSERT_TRUE(confirmado);
    EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    // Store 5 becomes the third column, captioned with its code and trade name.
    EXPECT_TRUE(grade()->isColumnVisible(QStringLiteral("QUANTIDADE_3")));
    EXPECT_EQ(grade()->model()->headerData(grade()->columnOf(QStringLiteral("QUANTIDADE_3")), Qt::Horizontal).toString(),
              QStringLiteral("9600005\nTESTE LOJA "));
    // Adding a store keeps the existing share of store 2.
    EXPECT_EQ(valorDaLinha(kItem, QStringLiteral("quantidade_2")).toDouble(), 5);
}

TEST_F(DistributionPage, TheBoxShowsAndHidesThePageWithoutTouchingTheRows)
{
    abrePedido();
    auto *caixa = child<QCheckBox>("ckbDistribuicaoRede");
    ASSERT_TRUE(caixa->isEnabled());
    // Unchecking hides the page, closes the distribution dataset and sets the order's
    // DISTRIBUICAO_REDE to 0.
    caixa->click();
    EXPECT_FALSE(paginaVisivel());
    EXPECT_FALSE(distribuicao().Active());
    EXPECT_EQ(dm().CDS_Pedido.FieldByName(QStringLiteral("DISTRIBUICAO_REDE")).AsInteger(), 0);
    // Checking again restores both. The stored share of 5 shows that the rows were left untouched
    // in between.
    caixa->click();
    EXPECT_TRUE(paginaVisivel());
    EXPECT_TRUE(distribuicao().Active());
    EXPECT_EQ(dm().CDS_Pedido.FieldByName(QStringLiteral("DISTRIBUICAO_REDE")).AsInteger(), 1);
    EXPECT_EQ(valorDaLinha(kItem, QStringLiteral("quantidade_2")).toDouble(), 5);
}

TEST_F(DistributionPage, FinalisingTheOrderGivesEachStoreWithASharesItsOwnOrder)
{
    abrePedido();
    entraNaDistribuicao();
    const QModelIndex primeira = celula(kItem, 1);
    ASSERT_TRUE(primeira.isValid());
    // 7 for store 1 with 5 for store 2 distributes all 12 units.
    EXPECT_EQ(digita(primeira, QStringLiteral("7")), nullptr);
    child<QTabWidget>("PageControlAtendimento")->setCurrentIndex(int(AttendanceRules::Page::Atendimento));
    child<QToolButton>("btnFinalizar")->click();
    // Finalising must raise no message at all; each message shown fails the test with its text.
    for (const MessageRequest &m : m_messages.requests())
        ADD_FAILURE() << "told: " << m.text.toStdString();

    EXPECT_EQ(erpTestDatabase()
                  .scalar(QStringLiteral("SELECT fechado FROM vorix_ven.pedido WHERE sequencial_pedido = %1").arg(number(kPedido)))
                  .toInt(),
              1);
    // One order per store with a share, each holding that share; made twice
    // (closing, then the changed order's split), still one each.
    const QVariant lojas = erpTestDatabase().scalar(
        QStringLiteral("SELECT string_agg(p.codigo_cliente || ':' || trim_scale(i.quantidade), ',' ORDER BY p.codigo_cliente)"
                       " FROM vorix_ven.pedido p JOIN vorix_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido"
                       " WHERE p.sequencial_pedido_origem = %1")
            .arg(number(kPedido)));
    // trim_scale drops trailing zeros so that 7 reads as "7", and string_agg orders by store code,
    // so the result is exactly store 1 with 7 and store 2 with 5.
    EXPECT_EQ(lojas.toString(), QStringLiteral("%1:7,%2:5").arg(number(loja(1)), number(loja(2))));
}
