// The item rules on the attendance screen: the price and discount checks an
// item of the order goes through before it is posted, answered from the data
// module, the order's row and the screen's controls.
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"
#include "telemarketing/attendance/AttendanceData.h"

#include "framework/grid/TcxGridBandedView.h"
#include "session/DatabaseError.h"
#include "session/SqlStatement.h"
#include "session/U_VORIX7.h"
#include "telemarketing/attendance/ItemPricing.h"
#include "telemarketing/attendance/ItemRules.h"
#include "telemarketing/attendance/ItemRulesStatements.h"
#include "telemarketing/data/TDMTelemarketing.h"

namespace vorix {

namespace {


using AttendanceData::numero;
using AttendanceData::reabre;
using AttendanceData::atual;

// The key an answer is kept under: the values it was asked with.
QString chaveDaResposta(std::initializer_list<QVariant> valores)
{
    // Each value becomes text and null becomes "-", joined with '|'. For example {5, null, 2}
    // gives "5|-|2".
    QStringList partes;
    for (const QVariant &valor : valores)
        partes << (valor.isNull() ? QStringLiteral("-") : valor.toString());
    return partes.join(QLatin1Char('|'));
}

// The answer kept in `respostas` (read once) while they are kept, else read.
template <typename Respostas, typename T, typename Le>
T lembrada(std::optional<Respostas> &respostas, QHash<QString, T> Respostas::*campo, const QString &chave, Le le)
{
    // With no answers kept (nullopt), every call reads again and nothing is stored.
    if (!respostas)
        return le();
    QHash<QString, T> &lidas = (*respostas).*campo;
    const auto lida = lidas.constFind(chave);
    if (lida != lidas.constEnd())
        return *lida;
    // The first read under a key is stored, and later calls with the same key return it without
    // reading.
    return *lidas.insert(chave, le());
}

// A key BuscaValor gives as text, as the number the item's key fields hold.
QVariant chaveNumerica(const QVariant &texto)
{
    // For example, "123" becomes 123.0; null stays null.
    return texto.isNull() ? QVariant() : QVariant(texto.toDouble());
}
} // namespace

// Inserted items and edited items go through the same rules; only the query state passed differs.
void TF_TelemarketingAtendimento::CDS_TempItemPedidoBeforePost(TDataSet &itens)
{
    regrasItem(itens, QueryState::Insert);
}

void TF_TelemarketingAtendimento::CDS_ItemPedidoEdicaoBeforePost(TDataSet &itens)
{
    regrasItem(itens, QueryState::Edit);
}

void TF_TelemarketingAtendimento::regrasItem(TDataSet &itens, QueryState estado)
{
    using namespace ItemRules;

    using RespostasDoPedido = TF_TelemarketingAtendimento::RespostasDoPedido;
    // Answers the rules' questions from the screen, its data module and the item row being posted.
    // It lives only for one regrasItem call.
    class Ambiente : public ItemEnvironment {
    public:
        Ambiente(TF_TelemarketingAtendimento &tela, TDataSet &itens)
            : t(tela)
            , i(itens)
        {
        }
        // The item is read and written field by field on the data set being posted, so values set
        // here are posted with it.
        QVariant item(const QString &campo) const override { return i.FieldByName(campo).Value(); }
        void defineItem(const QString &campo, const QVariant &valor) override { i.FieldByName(campo).setValue(valor); }
        QVariant pedido(const QString &campo) const override { return t.pedido(campo); }
        double empresa() override { return t.empresa(); }

        // Q_Linha is reopened for each question. A product with no line gives nullopt.
        std::optional<QVariant> linhaProduto(const QString &codigoProduto) override
        {
            reabre(t.m_dm->Q_Linha, {{"CODIGO_PRODUTO", codigoProduto}});
            if (t.m_dm->Q_Linha.IsEmpty())
                return std::nullopt;
            return atual(t.m_dm->Q_Linha, "SEQUENCIAL_LINHA");
        }
        QVariant sequencialProduto(const QVariant &codigoProduto) override
        {
            return chaveNumerica(BuscaValor("VORIX_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", codigoProduto.toString()));
        }
        double pesoLiquidoPorCodigo(const QVariant &codigoProduto) override
        {
            // Gives 0 when the statement returns no row.
            SqlStatement peso(ItemRulesStatements::pesoLiquidoPorCodigo());
            peso.bind(QStringLiteral("COD"), codigoProduto.toString()).exec();
            return peso.next() ? numero(peso.value(0)) : 0;
        }
        double toleranciaCategoria(const QVariant &categoria) override
        {
            // Kept per category while the order's answers are kept.
            return lembrada(t.m_respostasDoPedido, &RespostasDoPedido::tolerancia, chaveDaResposta({categoria}),
                            [&] { return t.toleranciaCategoria(categoria); });
        }
        std::optional<ProductUnit> unidadeProduto(const QVariant &sequencialProduto) override
        {
            SqlStatement produto(ItemRulesStatements::unidadeProduto());
            produto.bind(QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto).exec();
            // A product with no row gives nullopt.
            if (!produto.next())
                return std::nullopt;
            return ProductUnit{numero(produto.value(0)), produto.value(1).toString()};
        }
        double valorOutrosItens(const QVariant &sequencialProduto) override
        {
            // Q_Valor_TotalPedido is reopened with the product, and VALOR_TOTAL is read from its
            // current row.
            reabre(t.m_dm->Q_ValorTotalPedido, {{"SEQUENCIAL_PRODUTO", sequencialProduto}});
            return numero(atual(t.m_dm->Q_ValorTotalPedido, "VALOR_TOTAL"));
        }
        CreditSituation credito(const CreditQuery &c) override
        {
            // Kept under all five query values, so a change in any of them reads the credit again.
            return lembrada(t.m_respostasDoPedido, &RespostasDoPedido::credito, chaveDaResposta({c.cliente, c.pedido, c.empresa, c.categoria, c.tolerancia}),
                            [&] { return t.leCredito(c); });
        }
        QString tipoEspecie() override { return atual(t.m_dm->CDS_Cobranca, "TIPO").toString(); }
        QVariant campanhaAtual() override { return atual(t.m_dm->CDS_Campanha, "ID_CAMPANHA_FIFO"); }
        std::optional<CashConditionRow> condicaoVista(const QVariant &tabela) override
        {
            // A missing row (nullopt) is kept too, so it is not asked again.
            return lembrada(t.m_respostasDoPedido, &RespostasDoPedido::condicaoVista, chaveDaResposta({tabela}), [&]() -> std::optional<CashConditionRow> {
                SqlStatement vista(ItemRulesStatements::condicaoVista());
                vista.bind(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), tabela).exec();
                if (!vista.next())
                    return std::nullopt;
                return CashConditionRow{vista.value(0).toString(), vista.value(1)};
            });
        }
        Prices precos(const PriceQuery &q) override { return precosDaVenda(t.m_dm->Q_PPL_TABELA_PRECO, q); }
        double itemPedidoAbaixoTabela() override
        {
            TSQLQuery &parametros = t.m_dm->Q_ParametrosVendas;
            // The sales parameters are opened only when inactive; once open, they are kept for
            // later items.
            if (!parametros.Active())
                reabre(parametros, {{"CODIGO_EMPRESA", t.empresa()}});
            return numero(atual(parametros, "ITEM_PEDIDO_ABAIXO_TABELA"));
        }
        QVariant utilizaTabelaPreco() override
        {
            if (t.m_respostasDoPedido && t.m_respostasDoPedido->utilizaTabelaPreco)
                return *t.m_respostasDoPedido->utilizaTabelaPreco;
            // ValidaTabelaPreco: a configuration that cannot be read uses no price table.
            QVariant valor;
            try {
                valor = ValorConfiguracao("UTILIZA_TABELA_PRECO");
            } catch (const DatabaseError &) {
            }
            // The value is stored even when null from a failed read, so the configuration is read
            // at most once while answers are kept.
            if (t.m_respostasDoPedido)
                t.m_respostasDoPedido->utilizaTabelaPreco = valor;
            return valor;
        }
        void distribuiItemNaRede(const QVariant &itemPedido, const QVariant &pedido) override
        {
            // Runs the statement with the item and order keys.
            SqlStatement distribuicao(ItemRulesStatements::distribuicaoRedeItem());
            distribuicao.bind(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), itemPedido)
                .bind(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido)
                .exec();
        }
        void focaQuantidade() override { t.focaQuantidadeItem(); }
        void focaValorUnitario() override { t.focaValorUnitarioItem(); }

    private:
        TF_TelemarketingAtendimento &t;
        TDataSet &i;
    };

    // The working values stay with the screen however the chain ends.
    ScreenValues tela{xPeso, valor_total_pedido, sequencial_linha};
    // Its destructor copies the working values back to the screen. This happens whether
    // checkBeforePost returns or throws.
    struct Devolve {
        TF_TelemarketingAtendimento &t;
        const ScreenValues &tela;
        ~Devolve()
        {
            t.xPeso = tela.xPeso;
            t.valor_total_pedido = tela.valorTotalPedido;
            t.sequencial_linha = tela.sequencialLinha;
        }
    } devolve{*this, tela};

    Ambiente ambiente(*this, itens);
    // checkBeforePost reads and changes `tela`; the screen only sees those changes through
    // Devolve.
    checkBeforePost(ambiente, {estado, vExibirQtdeNegociadaMixProduto}, tela);
}

double TF_TelemarketingAtendimento::toleranciaCategoria(const QVariant &categoria)
{
    SqlStatement tolerancia(ItemRulesStatements::toleranciaCategoria());
    tolerancia.bind(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), categoria).exec();
    // Gives 0.0 when the category has no row.
    return tolerancia.next() ? numero(tolerancia.value(0)) : 0.0;
}

ItemRules::CreditSituation TF_TelemarketingAtendimento::leCredito(const ItemRules::CreditQuery &c)
{
    TDMTelemarketing &dm = *m_dm;
    // Five data sets are reopened on each call, and the credit values are read from their current
    // rows.
    reabre(dm.Q_LimiteCliente, {{"CLIENTE", c.cliente}, {"SEQUENCIAL_PEDIDO", c.pedido}, {"TOLERANCIA", c.tolerancia}});
    reabre(dm.Q_Categoria_Limite, {{"SEQUENCIAL_CATEGORIA_PEDIDO", c.categoria}});
    for (TClientDataSet *caixa : {&dm.CDS_Credito_Cliente, &dm.CDS_Credito_Rede})
        reabre(*caixa, {{"CODIGO_CLIENTE", c.cliente}, {"SEQUENCIAL_PEDIDO", c.pedido}, {"CODIGO_EMPRESA", c.empresa}});
    return {numero(atual(dm.Q_LimiteCliente, "DISPONIVEL")), numero(atual(dm.Q_LimiteCliente, "BLOQUEIO_LIMITE")),
            numero(atual(dm.Q_Categoria_Limite, "BLOQUEIO_POR_LIMITE")), numero(atual(dm.CDS_Credito_Cliente, "LIMITE_PEDIDO")),
            numero(atual(dm.CDS_Credito_Rede, "LIMITE_PEDIDO"))};
}

void TF_TelemarketingAtendimento::focaQuantidadeItem()
{
    // Null once the edit is gone. It is also skipped when hidden, disabled or unable to take the
    // focus.
    QWidget *quantidade = m_editQuantidadeItem.data();
    if (quantidade && quantidade->isVisible() && quantidade->isEnabled() && quantidade->focusPolicy() != Qt::NoFocus)
        quantidade->setFocus();
}

void TF_TelemarketingAtendimento::focaValorUnitarioItem()
{
    if (!m_gradeItens || !m_gradeItens->isVisible() || !m_gradeItens->isEnabled())
        return;
    // The current cell moves to the VALOR_UNITARIO column of the same row only when both exist.
    // The grid gets the focus either way.
    const int coluna = m_gradeItens->columnOf(QStringLiteral("VALOR_UNITARIO"));
    const QModelIndex atual = m_gradeItens->currentIndex();
    if (coluna >= 0 && atual.isValid())
        m_gradeItens->setCurrentIndex(atual.sibling(atual.row(), coluna));
    m_gradeItens->setFocus();
}

} // namespace vorix
