// The attendance screen with item entry played by the test: the item dialog
// is a stand-in that types what the test says. Shared by the item and the
// finalisation tests.
#pragma once

#include "AttendanceScreenFixture.h"

using namespace vorix::ItemEntry;

namespace {

// Reads one value from the ERP test database as a double and maps a NULL result to 0. For example,
// min() over no matching rows gives NULL, so produtoDaLista returns 0 and the callers'
// ASSERT_GT(…, 0) reads that as "none found".
double scalarNumber(const QString &sql)
{
    const QVariant value = erpTestDatabase().scalar(sql);
    return value.isNull() ? 0 : value.toDouble();
}
} // namespace

class ItemEntryScreen : public AttendanceScreen {
protected:
    void SetUp() override
    {
        // The base SetUp runs first. Then credit-limit blocking for every category, price-table
        // use and the below-table item option of company 1 are all set to 0, so each test starts
        // from these three values.
        AttendanceScreen::SetUp();
        erpTestDatabase().exec(QStringLiteral("UPDATE vorix_ven.categoria_pedido SET bloqueio_por_limite = 0;"
                                              "UPDATE vorix.config_vorix SET utiliza_tabela_preco = 0;"
                                              "UPDATE vorix_ven.parametros SET item_pedido_abaixo_tabela = 0"
                                              " WHERE codigo_empresa = 1"));
    }

    TDMTelemarketing &dm() const { return m_screen->dataModule(); }
    TClientDataSet &precos() const { return dm().CDS_ConsultaPrecos; }

    TF_TelemarketingAtendimento &abre(const QString &state = QStringLiteral("Insert"), double pedido = 0)
    {
        // Every item dialog the screen asks for is then a DialogoDeTeste over the price list,
        // given m_digitado and a pointer to m_dialogos. The bool the screen passes is ignored.
        TF_TelemarketingAtendimento &tela = open(state, pedido);
        tela.criaDialogoItem = [this](bool) {
            return std::make_unique<DialogoDeTeste>(precos(), m_digitado, &m_dialogos);
        };
        return tela;
    }

    // A product of the price list sold by the unit, packed, priced and with
    // or without a sale minimum, after `alemDe`; 0 when there is none.
    double produtoDaLista(bool comMinimo, double alemDe = 0) const
    {
        // The price list's filter and its on/off state are saved and put back afterwards, so the
        // grid keeps its view. The ids are read from every row while the filter is off.
        const TDataSet::Filter filtro = precos().filter();
        const bool filtrado = precos().Filtered();
        precos().setFiltered(false);
        QStringList ids;
        const int campo = precos().FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Index();
        for (int linha = 0; linha < precos().allRowCount(); ++linha)
            ids << QString::number(precos().allRowValue(linha, campo).toDouble(), 'f', 0);
        precos().setFilter(filtro);
        precos().setFiltered(filtrado);
        if (ids.isEmpty())
            return 0;
        return scalarNumber(
            QStringLiteral("SELECT min(p.sequencial_produto) FROM vorix_ven.produto p"
                           " WHERE p.sequencial_produto IN (%1) AND p.codigo_unidade_medida = 'UN'"
                           "   AND p.codigo_unidade_peso IS NULL AND coalesce(p.quantidade_embalagem, 0) > 0"
                           "   AND %2 AND p.sequencial_produto > %4"
                           "   AND NOT EXISTS (SELECT 1 FROM vorix_ven.item_pedido i WHERE i.sequencial_pedido = %3"
                           "                     AND i.sequencial_produto = p.sequencial_produto)")
                .arg(ids.join(QLatin1Char(',')),
                     comMinimo ? QStringLiteral("p.quantidade_minima_venda > 1")
                               : QStringLiteral("p.quantidade_minima_venda IS NULL AND p.multiplo_venda IS NULL"),
                     number(s_rede.pedido), number(alemDe)));
    }

    // The agent double-clicks the product in the price list.
    void adiciona(double produto, const Digitado &digitado)
    {
        // m_digitado is set before the double-click, because the dialog that the click makes is
        // built from it.
        m_digitado = digitado;
        // The filter is turned off so that Locate can also reach a product the grid's filter
        // hides.
        precos().setFiltered(false);
        ASSERT_TRUE(precos().Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {produto})) << produto;
        auto *grade = child<TcxGridBandedView>("cxGridConsultaPrecos");
        // RecNo counts from 1 and grid source rows from 0, so record 3 is row 2. The row is
        // focused before the signal is emitted, as a real double-click would leave it.
        const int linha = precos().RecNo() - 1;
        grade->setCurrentSourceRow(linha);
        emit grade->rowDoubleClicked(linha);
    }

    double pedidoAtual() const { return dm().CDS_Pedido.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat(); }

    int preparados(double produto) const
    {
        SqlStatement query(QStringLiteral("SELECT count(*) FROM vorix_crm.temp_item_pedido WHERE sequencial_produto = :P"));
        query.bind(QStringLiteral("P"), produto).exec();
        // Counts staging rows for the product whatever their order. It gives -1 only when the
        // query returns no row at all, so that case is never mistaken for 0.
        return query.next() ? query.value(0).toInt() : -1;
    }

    int itensNoPedido(double pedido, double produto) const
    {
        return int(scalarNumber(QStringLiteral("SELECT count(*) FROM vorix_ven.item_pedido WHERE sequencial_pedido = %1"
                                               " AND sequencial_produto = %2")
                                    .arg(number(pedido), number(produto))));
    }

    QVariant linhaPreco(double produto, const char *campo) const
    {
        // The list is left unfiltered and positioned on the product.
        precos().setFiltered(false);
        if (!precos().Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {produto}))
            return QStringLiteral("(fora da lista)");
        return precos().FieldByName(QString::fromLatin1(campo)).Value();
    }

    // Only the requests from index inicio on, so a test can note the count before an action and
    // read just what that action showed.
    QList<MessageRequest> mensagensDesde(qsizetype inicio) const { return m_messages.requests().mid(inicio); }

    Digitado m_digitado;
    int m_dialogos = 0;
};

