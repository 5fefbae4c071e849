// The attendance's order header: its initialisation when the screen opens,
// the lists behind its combo boxes, a new order's defaults, the checks before
// the order is written and the load of the price list with its choices.
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"
#include "telemarketing/attendance/AttendanceData.h"

#include "framework/controls/DataControls.h"
#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "framework/widgets/TNumEdit.h"
#include "session/SqlStatement.h"
#include "session/U_VORIX7.h"
#include "telemarketing/attendance/AttendanceFieldLabel.h"
#include "telemarketing/attendance/OrderHeaderStatements.h"
#include "telemarketing/data/TDMTelemarketing.h"
#include "telemarketing/workspace/AttendanceContext.h"
#include "telemarketing/workspace/TF_Telemarketing.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace vorix {

using namespace OrderHeaderRules;

namespace {
using AttendanceData::numero;
using AttendanceData::reabre;

// A key number as text for the statements that compare it with text.
QString texto(double numero)
{
    // Zero becomes a null string rather than "0", so an absent key reaches the statement as empty.
    // Precision 0 in 'f' format rounds: 15.0 gives "15" and 12.6 gives "13".
    return numero == 0 ? QString() : QString::number(numero, 'f', 0);
}

// Gives nullopt when the box is closed or has no rows. Otherwise it reads UF, state registration
// and person type from the current record.
std::optional<Registration> registroDaCaixa(const TClientDataSet &caixa)
{
    if (!caixa.Active() || caixa.IsEmpty())
        return std::nullopt;
    return Registration{caixa.FieldByName(QStringLiteral("UF")).AsString(),
                        caixa.FieldByName(QStringLiteral("INSCRICAO_ESTADUAL")).AsString(),
                        caixa.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString()};
}
} // namespace

// Keys and current rows -----------------------------------------------------------------------

QVariant TF_TelemarketingAtendimento::chave(const HeaderCombo &combo)
{
    // Gives a null QVariant when the header has no combo widget or the combo has no selection
    // (index -1). Otherwise it gives the item data of the selection.
    const int index = combo.combo ? combo.combo->currentIndex() : -1;
    return index < 0 ? QVariant() : combo.combo->itemData(index);
}

void TF_TelemarketingAtendimento::defineChave(HeaderCombo &combo, const QVariant &valor)
{
    int index = -1;
    if (!valor.isNull()) {
        for (int i = 0; i < combo.combo->count(); ++i)
            if (!combo.combo->itemData(i).isNull() && combo.combo->itemData(i).toDouble() == valor.toDouble()) {
                index = i;
                break;
            }
    }
    combo.combo->setCurrentIndex(index);
    sincronizaLista(combo);
}

void TF_TelemarketingAtendimento::sincronizaLista(HeaderCombo &combo)
{
    // The key is stored in guardada for reaplicaChave. The list is moved to the matching row so
    // that atual() on it reads the chosen record. A cleared combo stores null and leaves the list
    // where it was.
    const QVariant valor = chave(combo);
    combo.guardada = valor;
    if (!valor.isNull() && combo.lista->Active())
        combo.lista->Locate(combo.campoChave, {valor});
}

void TF_TelemarketingAtendimento::reaplicaChave(HeaderCombo &combo)
{
    // Restores the stored key after the list has been reopened. If no item carries that key, or
    // the list is closed, the combo and the list are left untouched.
    if (combo.guardada.isNull() || !combo.lista->Active())
        return;
    for (int i = 0; i < combo.combo->count(); ++i)
        if (!combo.combo->itemData(i).isNull() && combo.combo->itemData(i).toDouble() == combo.guardada.toDouble()) {
            combo.combo->setCurrentIndex(i);
            combo.lista->Locate(combo.campoChave, {combo.guardada});
            return;
        }
}

QVariant TF_TelemarketingAtendimento::atual(const TDataSet &lista, const QString &campo)
{
    return AttendanceData::atual(lista, campo);
}

void TF_TelemarketingAtendimento::mostraCondicaoDoPedidoReaberto()
{
    // Uses the condition of the reopened purchase, falling back to the context's cond_pagamento
    // when that is null. The combo is then locked so the order keeps the condition it was taken
    // under.
    QVariant condicao = ultimaCompra(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    if (condicao.isNull())
        condicao = contexto().cond_pagamento;
    defineChave(m_condicao, condicao);
    m_condicao.combo->setEnabled(false);
}

QVariant TF_TelemarketingAtendimento::ultimaCompra(const QString &campo) const
{
    return atual(m_dm->CDS_UltimasCompras, campo);
}

double TF_TelemarketingAtendimento::tabelaAtual() const
{
    // Gives 0 whenever the table combo is cleared, even while cds_tabelapreco still has a current
    // row. This stops a row left current by the table search from counting as chosen.
    return chave(m_tabela).isNull() ? 0 : numero(atual(m_dm->cds_tabelapreco, QStringLiteral("SEQUENCIAL_TABELA_PRECO")));
}

double TF_TelemarketingAtendimento::condicaoAtual() const
{
    // Reads the current row of the conditions list, not the combo. It relies on defineChave and
    // sincronizaLista having placed the list on the selected condition.
    return numero(atual(m_dm->CDS_CondicaoPagamento, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")));
}

double TF_TelemarketingAtendimento::campanhaAtual() const
{
    return numero(atual(m_dm->CDS_Campanha, QStringLiteral("ID_CAMPANHA_FIFO")));
}

double TF_TelemarketingAtendimento::agenteDaLista() const
{
    // With no current agent row, this falls back to the context's codigoRepresentante.
    const QVariant agente = atual(m_dm->CDS_Agente, QStringLiteral("CODIGO_REPRESENTANTE"));
    return agente.isNull() ? contexto().codigoRepresentante : agente.toDouble();
}

double TF_TelemarketingAtendimento::clienteDoPedido() const
{
    // With no current customer row in CDS_ClientePedido, this falls back to the context's
    // codigo_cliente.
    const QVariant cliente = atual(m_dm->CDS_ClientePedido, QStringLiteral("CODIGO_CLIENTE"));
    return cliente.isNull() ? contexto().codigo_cliente : cliente.toDouble();
}

bool TF_TelemarketingAtendimento::pedidoEmEdicao() const
{
    const DataSetState state = m_dm->CDS_Pedido.State();
    return state == DataSetState::Edit || state == DataSetState::Insert;
}

void TF_TelemarketingAtendimento::gravaPedido(const QString &campo, const QVariant &valor)
{
    // Writes are silently dropped unless the order is in Edit or Insert state, so callers may run
    // while the order is only being browsed.
    if (pedidoEmEdicao())
        m_dm->CDS_Pedido.FieldByName(campo).setValue(valor);
}

PostParameters TF_TelemarketingAtendimento::parametrosVenda()
{
    TSQLQuery &parametros = m_dm->Q_ParametrosVendas;
    // The query is opened only if closed. Once open, its current values are read as they stand;
    // iniciaCabecalho and abreQuerys reopen it.
    if (!parametros.Active())
        reabre(parametros, {{"CODIGO_EMPRESA", empresa()}});
    PostParameters p;
    // With no parameter row, every flag keeps the default that PostParameters gives it.
    if (parametros.IsEmpty())
        return p;
    p.buscaEspecieCobrancaVenda = parametros.FieldByName(QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA")).AsInteger();
    p.consultaSintegra = parametros.FieldByName(QStringLiteral("CONSULTA_SINTEGRA")).AsInteger();
    p.consultaSintegraVuvoruza = parametros.FieldByName(QStringLiteral("CONSULTA_SINTEGRA_VUVORUZA")).AsInteger();
    return p;
}

// Header initialisation ----------------------------------------------------------------------

void TF_TelemarketingAtendimento::iniciaCabecalhoPedido()
{
    // The header is bound before initialisation. Any exception during initialisation cancels the
    // pending insert or edit on CDS_Pedido and is rethrown, so the order dataset is not left
    // half-filled.
    ligaCabecalho();
    try {
        iniciaCabecalho();
    } catch (...) {
        m_dm->CDS_Pedido.Cancel();
        throw;
    }
}

void TF_TelemarketingAtendimento::iniciaCabecalho()
{
    AttendanceContext &ctx = contexto();
    const double codigoEmpresa = empresa();

    // The product search is cleared and focused only when the form has that line edit.
    if (auto *pesquisa = findChild<QLineEdit *>(QStringLiteral("edtPesquisaProduto"))) {
        pesquisa->clear();
        pesquisa->setFocus();
    }
    // These four remember the last table, category, condition and campaign. They are reset here
    // and set again at the end once the combos hold their final keys.
    ultimaTabelaSelecionada = 0;
    ultimaCategoriaSelecionada = 0;
    ultimaCondicaoPagamentoSelecionada = 0;
    ultimaCampanhaSelecionada = 0;

    reabre(m_dm->cds_parametro, {{"Codigo_Empresa", codigoEmpresa}});
    reabre(m_dm->Q_ParametrosVendas, {{"CODIGO_EMPRESA", codigoEmpresa}});

    reabre(m_dm->CDS_Agente, {{"CODIGO_CLIENTE", ctx.codigo_cliente}});
    // A customer with no agent is reported as an error before abortSilently is called.
    if (m_dm->CDS_Agente.IsEmpty()) {
        Messages::error(noAgentMessage(), Messages::erroTitle(), true);
        abortSilently();
    }

    m_agente.combo->setEnabled(true);
    defineChave(m_agente, ctx.codigoRepresentante);
    // A reopened order keeps its agent. Its starting table is the last purchase's table, or the
    // context's tab_preco when that is 0. ConsultaTabelaPreco below receives this value.
    if (isEdit()) {
        m_agente.combo->setEnabled(false);
        ultimaTabelaSelecionada = numero(ultimaCompra(QStringLiteral("SEQUENCIAL_TABELA_PRECO")));
        if (ultimaTabelaSelecionada == 0)
            ultimaTabelaSelecionada = ctx.tab_preco;
    }

    m_dm->ConsultaTabelaPreco(ctx.codigo_cliente, ctx.codigoRepresentante,
                              numero(atual(m_dm->Q_ParametrosVendas, QStringLiteral("TABELA_PRECO_DESCENTRALIZADA"))),
                              codigoEmpresa, ultimaTabelaSelecionada);

    // The first usable table and its conditions. A reopened order starts from
    // its own table, whose conditions are the ones it was taken under.
    TClientDataSet &tabelas = m_dm->cds_tabelapreco;
    // Reopens the conditions for whatever row of tabelas is current, with NUMERO_TABELA sent as
    // text through texto. It answers whether that table has any condition, and leaves
    // CDS_CondicaoPagamento holding the last table it tried.
    auto abreCondicoes = [&] {
        reabre(m_dm->CDS_CondicaoPagamento,
               {{"codigo_empresa", codigoEmpresa},
                {"CODIGO_CLIENTE", ctx.codigo_cliente},
                {"numero_tabela", texto(numero(atual(tabelas, QStringLiteral("NUMERO_TABELA"))))}});
        return !m_dm->CDS_CondicaoPagamento.IsEmpty();
    };
    std::optional<int> escolhida;
    // escolhida is zero-based and RecNo is one-based, so a table found on record 3 is stored as
    // row 2.
    if (isEdit() && tabelas.Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), {ultimaTabelaSelecionada}) && abreCondicoes())
        escolhida = tabelas.RecNo() - 1;
    if (!escolhida) {
        // Collects each row's SITUACAO in row order. firstUsableTable receives these values and a
        // predicate that moves the cursor to a candidate and opens its conditions. Example: if row
        // 0's state rules it out and row 1 has no conditions, row 2 is chosen.
        QList<QString> situacoes;
        const int situacao = tabelas.FieldByName(QStringLiteral("SITUACAO")).Index();
        for (int row = 0; row < tabelas.RecordCount(); ++row)
            situacoes << tabelas.visibleValue(row, situacao).toString();
        escolhida = firstUsableTable(situacoes, m_estado, [&](int row) {
            tabelas.setRecNo(row + 1);
            return abreCondicoes();
        });
    }
    if (escolhida) {
        // The cursor is put back on the chosen row explicitly instead of relying on where the
        // search left it.
        tabelas.setRecNo(*escolhida + 1);
        if (isEdit()) {
            mostraCondicaoDoPedidoReaberto();
        } else {
            defineChave(m_condicao, atual(m_dm->CDS_CondicaoPagamento, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")));
            m_condicao.combo->setEnabled(true);
        }
    } else {
        // No table to start with: no condition either.
        m_dm->CDS_CondicaoPagamento.Close();
    }

    m_tabela.combo->setEnabled(true);
    m_categoria.combo->setEnabled(true);

    // Prices are loaded when a table was chosen now, or when an earlier price load stored a
    // non-zero condition and table in m_precosCarregados. That member persists between
    // initialisations.
    if (escolhida || (m_precosCarregados.sequencial_condicao_pagamento != 0 && m_precosCarregados.sequencial_tabela_preco != 0)) {
        if (isEdit()) {
            // A reopened order shows its own table, or the context's tab_preco when the purchase
            // has none, and the table combo is then locked.
            QVariant tabela = ultimaCompra(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
            if (tabela.isNull())
                tabela = ctx.tab_preco;
            tabelas.Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), {tabela});
            defineChave(m_tabela, tabela);
            m_tabela.combo->setEnabled(false);
        } else {
            defineChave(m_tabela, atual(tabelas, QStringLiteral("SEQUENCIAL_TABELA_PRECO")));
        }
        // Recorded after defineChave, so it reflects the key the combo actually took.
        ultimaTabelaSelecionada = wholeNumber(chave(m_tabela));
        // Campaigns load before the price list because carregaConsultaPrecos reads campanhaAtual.
        carregaCampanhas();
        carregaConsultaPrecos();
    } else {
        // Without prices the category is still proposed from the lookup, the order or the context.
        // The price grid is then hidden with a text saying which choice is missing.
        const double encontrada = m_dm->buscaCategoriasPedido(codigoEmpresa, agenteDaLista(), ctx.codigo_cliente);
        const QVariant categoriaDoPedido = isEdit() ? ultimaCompra(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
                                                    : pedido(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
        if (const auto categoria = categoryKey(m_estado, encontrada, categoriaDoPedido, ctx.cat_pedido))
            defineChave(m_categoria, *categoria);
        if (isEdit())
            m_categoria.combo->setEnabled(false);
        escondeGradeSemEscolha();
    }

    // The quantity modes come from the chosen table's two columns. With no table, both values are
    // null.
    if (escolhida)
        ajustaModosQuantidade(atual(tabelas, QStringLiteral("VARIACAO_UNIDADE_VENDIDA")),
                              atual(tabelas, QStringLiteral("TIPO_QTDE_NEGOCIADA")));
    else
        ajustaModosQuantidade(QVariant(), QVariant());
    ajustaQtdePretendida();

    reabre(m_dm->Q_ParametroVenda, {{"CODIGO_EMPRESA", codigoEmpresa}});
    reabre(m_dm->CDS_ClientePedido, {{"CODIGO_CLIENTE", ctx.codigo_cliente}, {"PEDIDO", QStringLiteral("N")},
                                     {"ATENDIMENTO", QStringLiteral("S")}});

    TelemarketingPedidoAtendimento = true;
    // A reopened order keeps its campaign.
    m_campanha.combo->setEnabled(!isEdit());

    // Must run before Edit or Insert below, because it reopens CDS_Pedido itself.
    abreQuerys();

    TClientDataSet &pedidos = m_dm->CDS_Pedido;
    if (isEdit()) {
        // A reopened order with no row found is left as it is. Otherwise the record goes into
        // edit, and the intended quantity is copied only when its field is shown.
        if (!pedidos.IsEmpty()) {
            pedidos.Edit();
            auto *pretendida = findChild<TNumEdit *>(QStringLiteral("EdtQtdePretendida"));
            if (pretendida && !pretendida->isHidden())
                pretendida->setValue(numero(pedido(QStringLiteral("QUANTIDADE_PREVISTA"))));
        }
    } else {
        pedidos.Insert();
    }
    // The delivery date the order had when loaded, null for a new one. CDS_PedidoBeforePost hands
    // it to the check and refreshes it after each check.
    m_dataEntregaGravada = isEdit() ? pedido(QStringLiteral("DATA_ENTREGA")) : QVariant();

    struct Total {
        const char *label;
        const char *field;
    };
    // Six total labels are bound to the item source; any label not found on the form is skipped.
    for (const Total &total : {Total{"lblTotalPedidoAtendimento", "VALOR_TOTAL_PEDIDO"}, Total{"lblPesoAtendimento", "PESO_TOTAL"},
                               Total{"lblVolumesAtendimento", "QTDE_UN_TOTAL"}, Total{"lblTotalPedidoResumo", "VALOR_TOTAL_PEDIDO"},
                               Total{"lblPesoResumo", "PESO_TOTAL"}, Total{"lblVolumesResumo", "QTDE_UN_TOTAL"}}) {
        if (auto *label = findChild<AttendanceFieldLabel *>(QString::fromLatin1(total.label))) {
            label->setDataSource(&itemSource());
            label->setDataField(QString::fromLatin1(total.field));
        }
    }
    // Reopens the items using the SEQUENCIAL_PEDIDO of the current order record.
    reabre(m_dm->CDS_ItemPedidoEdicao, {{"SEQUENCIAL_PEDIDO", numero(pedido(QStringLiteral("SEQUENCIAL_PEDIDO")))}});

    // Taken last, once every defineChave above has settled the combos.
    ultimaCategoriaSelecionada = wholeNumber(chave(m_categoria));
    ultimaCampanhaSelecionada = wholeNumber(chave(m_campanha));
}

void TF_TelemarketingAtendimento::abreQuerys()
{
    const double codigoEmpresa = empresa();
    const double cliente = clienteDoPedido();

    // A new order reads none of the customer's orders.
    double sequencialPedido = -1;
    if (isEdit()) {
        sequencialPedido = numero(ultimaCompra(QStringLiteral("SEQUENCIAL_PEDIDO")));
        if (sequencialPedido == 0)
            sequencialPedido = SequencialPedidoEdicao;
    }
    reabre(m_dm->CDS_Pedido,
           {{"CODIGO_EMPRESA", codigoEmpresa}, {"CODIGO_CLIENTE", cliente}, {"SEQUENCIAL_PEDIDO", sequencialPedido}});

    reabre(m_dm->Q_UltimoPedido, {{"CODIGO_EMPRESA", codigoEmpresa}, {"CODIGO_CLIENTE", cliente}});
    reabre(m_dm->Q_ParametrosVendas, {{"CODIGO_EMPRESA", codigoEmpresa}});
    reabre(m_dm->Q_Parametros, {{"CODIGO_EMPRESA", codigoEmpresa}});
    reabre(m_dm->CDS_LocalEntrega, {{"CODIGO_CLIENTE", cliente}});

    // The parameters are read from Q_ParametrosVendas, which was just reopened above.
    const PostParameters parametros = parametrosVenda();
    const double condicao = condicaoAtual();
    // The default species is looked up only when BUSCA_ESPECIE_COBRANCA_VENDA is non-zero.
    // Otherwise 0 is bound as the species.
    const double especie = parametros.buscaEspecieCobrancaVenda != 0
                               ? m_dm->buscaEspecieCobrancaPadrao(codigoEmpresa, cliente,
                                                                  numero(pedido(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))),
                                                                  condicao)
                               : 0;
    reabre(m_dm->CDS_Cobranca, {{"codigo_cliente", cliente},
                                {"codigo_representante", agenteDaLista()},
                                {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao},
                                {"ID_ESPECIE_COBRANCA", especie}});

    reabre(m_dm->CDS_LocalEntrega, {{"CODIGO_CLIENTE", cliente}});
    reabre(m_dm->Q_Cliente, {{"CODIGO_CLIENTE", cliente}, {"CODIGO_EMPRESA", codigoEmpresa}});
    reabre(m_dm->Q_ParametrosCallCenter, {{"CODIGO_EMPRESA", int(codigoEmpresa)}});
    reabre(m_dm->Q_TabelaCliente, {{"CODIGO_CLIENTE", cliente}});

    // The species found automatically is the only one the order may take.
    m_especie->setEnabled(parametros.buscaEspecieCobrancaVenda != 1);
}

void TF_TelemarketingAtendimento::ajustaModosQuantidade(const QVariant &variacaoUnidadeVendida,
                                                        const QVariant &tipoQtdeNegociada)
{
    // quantityModes maps the unit-variation value and the negotiated-quantity type to the two
    // flags stored below.
    const QuantityModes modos = quantityModes(variacaoUnidadeVendida, tipoQtdeNegociada.toString());
    vExibirQtdeNegociadaMixProduto = modos.mix;
    vQtdeNegociadaPorItem = modos.porItem;
}

void TF_TelemarketingAtendimento::ajustaModosQuantidadePedido()
{
    // The same mapping as at initialisation, taken from the values stored on the order rather than
    // on the table.
    ajustaModosQuantidade(pedido(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")), pedido(QStringLiteral("TIPO_QTDE_NEGOCIADA")));
}

void TF_TelemarketingAtendimento::escondeGradeSemEscolha()
{
    // The hidden grid's text depends on whether a table and a condition are each selected.
    mostraGradePrecos(false, pricePanelText(!chave(m_tabela).isNull(), !chave(m_condicao).isNull()));
}

// A new order ------------------------------------------------------------------------------------

void TF_TelemarketingAtendimento::CDS_PedidoAfterInsert(TDataSet &pedidos)
{
    // Adapts the form and the new record to NewOrderEnvironment, so fillNewOrder can read and
    // write fields and reach the lists without the form. When it returns false, the inserted
    // record is cancelled.
    class Ambiente : public NewOrderEnvironment {
    public:
        Ambiente(TF_TelemarketingAtendimento &tela, TDataSet &pedidos)
            : t(tela)
            , p(pedidos)
        {
        }
        void define(const QString &campo, const QVariant &valor) override { p.FieldByName(campo).setValue(valor); }
        QVariant valor(const QString &campo) const override { return p.FieldByName(campo).Value(); }
        void marcaEnderecoPrincipal() override
        {
            MarcaCheckBox(true, t.m_ckbEnderecoPrincipal);
            t.ckbEnderecoPrincipalClick();
        }
        double representante() override { return t.contexto().codigoRepresentante; }
        double clientePedido() override
        {
            // Reopens Q_Cliente for this customer, so cadastroCliente reads that customer's row
            // only after this call.
            const double cliente = t.clienteDoPedido();
            reabre(t.m_dm->Q_Cliente, {{"CODIGO_CLIENTE", cliente}, {"CODIGO_EMPRESA", t.empresa()}});
            return cliente;
        }
        QVariant cadastroCliente(const QString &coluna) override { return atual(t.m_dm->Q_Cliente, coluna); }
        double proximoPedido() override { return ProximoSequencial("VORIX_VEN.SQ_PEDIDO"); }
        double empresa() override { return t.empresa(); }
        QString usuario() override { return UsuarioBanco(); }
        QDate hoje() override { return DataHoraServidor().date(); }
        void carregaEspecieEFrete() override
        {
            t.carregaEspecieCobranca();
            t.carregaModalidadeFrete();
        }
        std::optional<QVariant> modalidadeFrete() override
        {
            // aberta gives nullopt for a closed list, which tells "not loaded" apart from a null
            // field on an open one.
            return aberta(t.m_dm->CDS_ModalidadePadrao, QStringLiteral("CODIGO_MODALIDADE_FRETE"));
        }
        double categoriaPedido(double empresa, double representante, double cliente) override
        {
            return t.m_dm->buscaCategoriasPedido(empresa, representante, cliente);
        }
        std::optional<QVariant> descricaoCategoria() override
        {
            return aberta(t.m_dm->CDS_Categoria, QStringLiteral("DESCRICAO"));
        }
        std::optional<QVariant> tabelaPreco() override
        {
            // The table chosen in the header, none while none is.
            if (chave(t.m_tabela).isNull())
                return std::nullopt;
            return aberta(t.m_dm->cds_tabelapreco, QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
        }
        void reabreCaixasCredito(double cliente, double pedido, double empresa) override
        {
            // Both credit boxes are reopened with the same customer, order and company.
            for (TClientDataSet *caixa : {&t.m_dm->CDS_Credito_Cliente, &t.m_dm->CDS_Credito_Rede})
                reabre(*caixa, {{"CODIGO_CLIENTE", cliente}, {"SEQUENCIAL_PEDIDO", pedido}, {"CODIGO_EMPRESA", empresa}});
        }
        std::optional<QVariant> condicaoPagamento() override
        {
            return aberta(t.m_dm->CDS_CondicaoPagamento, QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
        }
        QString textoCategoria() override { return t.m_categoria.combo->currentText(); }
        QString textoTabela() override { return t.m_tabela.combo->currentText(); }
        QString textoCondicao() override { return t.m_condicao.combo->currentText(); }

    private:
        static std::optional<QVariant> aberta(const TDataSet &lista, const QString &campo)
        {
            if (!lista.Active())
                return std::nullopt;
            return atual(lista, campo);
        }
        TF_TelemarketingAtendimento &t;
        TDataSet &p;
    };

    Ambiente ambiente(*this, pedidos);
    if (!fillNewOrder(ambiente))
        pedidos.Cancel();
}

// Checks before the order is written --------------------------------------------------------------

void TF_TelemarketingAtendimento::CDS_PedidoBeforePost(TDataSet &pedidos)
{
    // Adapts the form and the record being posted to StateRegistrationEnvironment for
    // checkStateRegistration.
    class Inscricao : public StateRegistrationEnvironment {
    public:
        Inscricao(TF_TelemarketingAtendimento &tela, TDataSet &pedidos)
            : t(tela)
            , p(pedidos)
        {
        }
        PostParameters parametros() override { return t.parametrosVenda(); }
        QString composicaoAgente() override
        {
            reabre(t.m_dm->Q_Representante, {{"codigo_representante", valor("CODIGO_REPRESENTANTE")}});
            return atual(t.m_dm->Q_Representante, QStringLiteral("COMPOSICAO")).toString();
        }
        QString composicaoCliente() override
        {
            reabre(t.m_dm->Q_ClienteSintegra, {{"CODIGO_CLIENTE", valor("CODIGO_CLIENTE")}});
            return atual(t.m_dm->Q_ClienteSintegra, QStringLiteral("COMPOSICAO")).toString();
        }
        std::optional<Registration> caixaRede() override { return registroDaCaixa(caixa(t.m_dm->CDS_Credito_Rede)); }
        std::optional<Registration> caixaCliente() override { return registroDaCaixa(caixa(t.m_dm->CDS_Credito_Cliente)); }
        StateRegistrationLookup::PedidoVuvoruza pedido() override
        {
            // The order's number, customer, agent and company, each through numero.
            return {numero(valor("SEQUENCIAL_PEDIDO")), numero(valor("CODIGO_CLIENTE")),
                    numero(valor("CODIGO_REPRESENTANTE")), numero(valor("CODIGO_EMPRESA"))};
        }
        QWidget *dono() override { return &t; }

    private:
        QVariant valor(const char *campo) const { return p.FieldByName(QString::fromLatin1(campo)).Value(); }
        // A credit box of the order; a reopened order written before its
        // summary was shown opens it here.
        TClientDataSet &caixa(TClientDataSet &credito)
        {
            // The box is opened only if closed, keyed by the record's customer, order and company.
            if (!credito.Active())
                reabre(credito, {{"CODIGO_CLIENTE", valor("CODIGO_CLIENTE")},
                                 {"SEQUENCIAL_PEDIDO", valor("SEQUENCIAL_PEDIDO")},
                                 {"CODIGO_EMPRESA", valor("CODIGO_EMPRESA")}});
            return credito;
        }
        TF_TelemarketingAtendimento &t;
        TDataSet &p;
    };

    // Adapts the form and the record being posted to HeaderPostEnvironment, so checkBeforePost can
    // read and write fields and run its lookups.
    class Ambiente : public HeaderPostEnvironment {
    public:
        Ambiente(TF_TelemarketingAtendimento &tela, TDataSet &pedidos)
            : t(tela)
            , p(pedidos)
        {
        }
        QVariant valor(const QString &campo) const override { return p.FieldByName(campo).Value(); }
        void define(const QString &campo, const QVariant &valor) override { p.FieldByName(campo).setValue(valor); }
        PostParameters parametros() override { return t.parametrosVenda(); }
        double especiePadrao() override
        {
            return t.m_dm->buscaEspecieCobrancaPadrao(t.empresa(), t.clienteDoPedido(),
                                                      numero(valor(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))),
                                                      t.condicaoAtual());
        }
        double especieDaLista() override { return numero(atual(t.m_dm->CDS_Cobranca, QStringLiteral("ID_ESPECIE_COBRANCA"))); }
        void especieEscolhida() override { t.DBLookupComboBoxEspecieCobrancaCloseUp(); }
        void consultaInscricaoEstadual() override
        {
            Inscricao inscricao(t, p);
            // A fresh Inscricao is built for each check, bound to the same record.
            checkStateRegistration(inscricao, StateRegistrationLookup::instalada(), t.vConsultaSintegra);
        }
        bool temParcelas(double condicao) override
        {
            SqlStatement parcelas(OrderHeaderStatements::parcelasCondicao());
            parcelas.bind(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), condicao).exec();
            // True when the condition's installment statement returns at least one row.
            return parcelas.next();
        }
        Agreement acordo() override { return {t.vCondicaoDescontoValor, t.vCondicaoDescontoAcrescer}; }
        bool clienteAtivo(double cliente) override
        {
            // A customer counts as active only when EntidadeAtiva returns exactly 1 for its entity
            // id.
            return EntidadeAtiva(numero(BuscaValor("vorix_fin.cliente", "id_entidade", "codigo_cliente", cliente))) == 1;
        }
        bool agenteAtivo(double agente) override
        {
            return EntidadeAtiva(numero(BuscaValor("vorix_fin.representante", "id_entidade", "codigo_representante", agente))) == 1;
        }
        QVariant dataEntregaAnterior() override { return t.m_dataEntregaGravada; }

    private:
        TF_TelemarketingAtendimento &t;
        TDataSet &p;
    };

    Ambiente ambiente(*this, pedidos);
    checkBeforePost(ambiente);
    // Reached only when checkBeforePost returns. The posted delivery date becomes the one compared
    // on the next post.
    m_dataEntregaGravada = pedidos.FieldByName(QStringLiteral("DATA_ENTREGA")).Value();
}

// Lists behind the header --------------------------------------------------------------------------

double TF_TelemarketingAtendimento::especieProposta()
{
    // Precedence: with the automatic parameter set, the lookup result is returned even when it is
    // 0. Otherwise the customer's default for the condition is used. Failing that, the current row
    // of CDS_Cobranca is used. CDS_Cobranca is reopened in every case, with 0 as the species when
    // the lookup is off.
    const double codigoEmpresa = empresa();
    const double cliente = clienteDoPedido();
    const double condicao = condicaoAtual();
    const bool automatica = parametrosVenda().buscaEspecieCobrancaVenda != 0;
    // The category comes from the current row of CDS_Categoria, whereas abreQuerys uses the
    // order's own category.
    const double encontrada =
        automatica ? m_dm->buscaEspecieCobrancaPadrao(codigoEmpresa, cliente,
                                                      numero(atual(m_dm->CDS_Categoria,
                                                                   QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))),
                                                      condicao)
                   : 0;
    reabre(m_dm->CDS_Cobranca, {{"codigo_cliente", cliente},
                                {"codigo_representante", agenteDaLista()},
                                {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao},
                                {"ID_ESPECIE_COBRANCA", encontrada}});
    if (automatica)
        return encontrada;

    SqlStatement padrao(OrderHeaderStatements::especiePadraoCliente());
    padrao.bind(QStringLiteral("CLIENTE"), cliente).bind(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), condicao).exec();
    if (padrao.next())
        return numero(padrao.value(0));
    return numero(atual(m_dm->CDS_Cobranca, QStringLiteral("ID_ESPECIE_COBRANCA")));
}

void TF_TelemarketingAtendimento::carregaEspecieCobranca()
{
    const double especie = especieProposta();
    // A 0 species is written as null and the list is not moved.
    gravaPedido(QStringLiteral("ID_ESPECIE_COBRANCA"), especie != 0 ? QVariant(especie) : QVariant());
    if (especie != 0)
        m_dm->CDS_Cobranca.Locate(QStringLiteral("ID_ESPECIE_COBRANCA"), {especie});
}

double TF_TelemarketingAtendimento::especieDoAcordo()
{
    // The order's own species once it has one; before a new order exists,
    // the species it is going to take.
    const double doPedido = numero(pedido(QStringLiteral("ID_ESPECIE_COBRANCA")));
    // The order's species comes first. A reopened order then falls back to the last purchase's
    // species, and a new order to the proposed one.
    if (doPedido != 0)
        return doPedido;
    if (isEdit())
        return numero(ultimaCompra(QStringLiteral("ID_ESPECIE_COBRANCA")));
    return especieProposta();
}

void TF_TelemarketingAtendimento::carregaModalidadeFrete()
{
    reabre(m_dm->CDS_ModalidadePadrao, {{"codigo_cliente", numero(pedido(QStringLiteral("CODIGO_CLIENTE")))},
                                        {"CODIGO_EMPRESA", numero(pedido(QStringLiteral("CODIGO_EMPRESA")))}});
    // Only a new order takes the customer's default freight modality; a reopened order keeps its
    // own.
    if (!isEdit() && !m_dm->CDS_ModalidadePadrao.IsEmpty())
        gravaPedido(QStringLiteral("CODIGO_MODALIDADE_FRETE"),
                    atual(m_dm->CDS_ModalidadePadrao, QStringLiteral("CODIGO_MODALIDADE_FRETE")));

    // The freight checkbox, label and value are shown only when UTILIZA_FRETE_PEDIDO is exactly 1.
    const bool utilizaFrete = numero(atual(m_dm->Q_ParametrosVendas, QStringLiteral("UTILIZA_FRETE_PEDIDO"))) == 1;
    m_ckbCobrarFrete->setVisible(utilizaFrete);
    m_lblValorFrete->setVisible(utilizaFrete);
    m_valorFrete->setVisible(utilizaFrete);

    // Both handlers rerun so the freight controls follow the modality and checkbox just set.
    DBLookupComboBoxModalidadeFreteCloseUp();
    ckbCobrarFreteClick();
}

void TF_TelemarketingAtendimento::carregaCampanhas()
{
    // With no table chosen, texto(0) sends a null table number.
    reabre(m_dm->CDS_Campanha,
           {{"CODIGO_ENTIDADE_REPRESENTANTE", contexto().codigoRepresentante},
            {"NUMERO_TABELA", texto(chave(m_tabela).isNull() ? 0 : numero(atual(m_dm->cds_tabelapreco, QStringLiteral("NUMERO_TABELA"))))},
            {"CODIGO_EMPRESA", empresa()}});
    // campaignPanelVisible decides from the campaign count; a hidden panel leaves the combo as it
    // was.
    if (!campaignPanelVisible(m_dm->CDS_Campanha.RecordCount())) {
        m_pnlCampanha->setVisible(false);
        return;
    }
    m_pnlCampanha->setVisible(true);
    m_campanha.combo->setEnabled(true);
    // A new order starts on the first campaign; a reopened one shows it and locks the combo.
    m_dm->CDS_Campanha.First();
    defineChave(m_campanha, atual(m_dm->CDS_Campanha, QStringLiteral("ID_CAMPANHA_FIFO")));
    if (isEdit())
        m_campanha.combo->setEnabled(false);
}

// The price list --------------------------------------------------------------------------------------

void TF_TelemarketingAtendimento::carregaConsultaPrecos()
{
    const AttendanceContext &ctx = contexto();
    const double codigoEmpresa = empresa();

    TClientDataSet &condicoes = m_dm->CDS_CondicaoPagamento;
    // Without an open, non-empty conditions list, nothing loads and m_precosCarregados keeps the
    // previous load. The warning shows only while the form is visible.
    if (!condicoes.Active() || condicoes.IsEmpty()) {
        if (isVisible())
            Messages::warning(noConditionMessage(), noConditionTitle());
        return;
    }

    // The commercial agreement is keyed on the species from especieDoAcordo and the current
    // condition, with section 0.
    reabre(m_dm->CDS_AcordoComercial, {{"CODIGO_EMPRESA", codigoEmpresa},
                                       {"CODIGO_CLIENTE", ctx.codigo_cliente},
                                       {"CODIGO_REPRESENTANTE", ctx.codigoRepresentante},
                                       {"SEQ_ESPECIE_COBRANCA", especieDoAcordo()},
                                       {"SEQ_CONDICAO_PAGAMENTO", condicaoAtual()},
                                       {"ID_SECAO_COMERCIAL", 0.0}});
    const TClientDataSet &acordo = m_dm->CDS_AcordoComercial;
    // The three discount values are kept on the form; the post check reads the first two through
    // acordo().
    vCondicaoDescontoValor = numero(atual(acordo, QStringLiteral("CONDICAO_DESCONTO_VALOR")));
    vCondicaoDescontoAcrescer = numero(atual(acordo, QStringLiteral("CONDICAO_DESCONTO_ACRESCER")));
    vCondicaoDescontoAcrescerFifo = numero(atual(acordo, QStringLiteral("DESCONTO_ACRESCIDO_FIFO")));

    // The category: the order's own, or the one a new order takes.
    const QVariant categoriaDoPedido = isEdit() ? ultimaCompra(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
                                                : pedido(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    const double encontrada = m_dm->buscaCategoriasPedido(codigoEmpresa, agenteDaLista(), ctx.codigo_cliente);
    if (const auto categoria = categoryKey(m_estado, encontrada, categoriaDoPedido, ctx.cat_pedido))
        defineChave(m_categoria, *categoria);
    if (isEdit())
        m_categoria.combo->setEnabled(false);

    // The parameters take the current condition, table and campaign. They are stored in
    // m_precosCarregados only after the list loads, and the next header initialisation checks
    // them.
    ParametrosConsultaPrecos p;
    p.codigo_representante = ctx.codigoRepresentante;
    p.codigo_cliente = ctx.codigo_cliente;
    p.codigo_empresa = codigoEmpresa;
    p.sequencial_condicao_pagamento = condicaoAtual();
    p.sequencial_tabela_preco = tabelaAtual();
    p.condicao_desconto_valor = vCondicaoDescontoValor;
    p.condicao_desconto_acrescer = vCondicaoDescontoAcrescer;
    p.cond_desconto_acrescer_fifo = vCondicaoDescontoAcrescerFifo;
    p.id_campanha_fifo = campanhaAtual();
    carregaListaPrecos(p);
    m_precosCarregados = p;
}

} // namespace vorix
