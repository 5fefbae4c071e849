#pragma once

#include "telemarketing/attendance/AttendanceRules.h"
#include "telemarketing/attendance/StateRegistrationLookup.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace vorix::OrderHeaderRules {

using AttendanceRules::QueryState;

// Quantity modes ----------------------------------------------------------------------------------------

// How the order negotiates quantities under a price table. A table that varies
// by the units sold (VARIACAO_UNIDADE_VENDIDA 1) negotiates one planned quantity
// for the whole order (TIPO_QTDE_NEGOCIADA "P", the mix of products) or each
// item's own quantity ("I"); anything else negotiates nothing.
struct QuantityModes {
    bool mix = false;     // vExibirQtdeNegociadaMixProduto
    bool porItem = false; // vQtdeNegociadaPorItem
    bool operator==(const QuantityModes &) const = default;
};
QuantityModes quantityModes(const QVariant &variacaoUnidadeVendida, const QString &tipoQtdeNegociada);

// Price tables ------------------------------------------------------------------------------------------

// A table's situation, from its latest occurrence.
enum class TableSituation { Liberada, Bloqueada, Outra };
TableSituation tableSituation(const QString &situacao);

// The table the header starts with, as a row of the table list (0-based):
// walking from the first, the first table not skipped whose payment conditions
// are not empty. A new order ("Insert") skips the tables not released; a
// reopened order considers them all. `temCondicoes` opens a row's conditions.
// None when no table qualifies.
std::optional<int> firstUsableTable(const QList<QString> &situacoes, QueryState estado,
                                    const std::function<bool(int row)> &temCondicoes);

// The warning that refuses a blocked table.
QString blockedTableMessage(const QString &descricao);

// What the panel behind the hidden price grid says: the table is missing, or
// the condition, or neither.
QString pricePanelText(bool tabelaSelecionada, bool condicaoSelecionada);
QString priceTablePanelText();    // while the table list is open
QString conditionPanelText();     // while the condition list is open
QString campaignPanelText();      // while the campaign list is open

// Whether a choice of table or condition reloads the price list: a key that
// differs from the one the list was last loaded with, while the other of the
// two is chosen. Choosing the same again reloads nothing.
bool choiceReloadsPrices(const QVariant &chave, double carregada, bool outroEscolhido);
// The same for a campaign, which needs nothing else.
bool campaignReloadsPrices(const QVariant &chave, double carregada);

// The warning of a load without any payment condition (title "Atenção").
QString noConditionMessage();
QString noConditionTitle();

// Campaigns ------------------------------------------------------------------------------------------------

// The campaign panel shows when there is a campaign besides the "Nenhuma" row.
bool campaignPanelVisible(int linhasCampanha);

// Agent and category ------------------------------------------------------------------------------------

// A chosen agent becomes the call's agent when it is one (above 0) and another.
bool agentChanges(const QVariant &chave, double agenteAtual);

// The category key the header shows with a price list. A reopened order keeps
// its own category (the routine's choice when it has none, the workspace's
// when that is 0). A new order keeps the category it was given once it has
// one; before, it takes the routine's choice when there is one and keeps its
// key otherwise (none).
std::optional<double> categoryKey(QueryState estado, double encontrada, const QVariant &categoriaDoPedido,
                                  double categoriaContexto);

// Leaving the category combo box reruns its close-up when its key, as text (0
// when empty), is not the category last accepted.
bool categoryExitRunsCloseUp(const QVariant &chave, double ultimaCategoriaSelecionada);

// A number as a whole number (0 when it is none).
double wholeNumber(const QVariant &value);

// Freight ---------------------------------------------------------------------------------------------------

// Freight may be charged to the customer under modalities 0 and 3 only.
bool freightMayBeCharged(const QVariant &modalidade);

// The freight value under "Cobrar Frete do Cliente": editable (white) when
// charged; read-only (button face) otherwise, and then a value above 0 is reset.
struct FreightValue {
    bool editable = false;
    bool zeraValor = false;
    bool operator==(const FreightValue &) const = default;
};
FreightValue freightValue(bool cobrarFrete, const QVariant &valorFrete);

// Header lock and focus ---------------------------------------------------------------------------------

// Agent, category, price table and condition are free while no item is staged.
bool headerEnabled(bool itensPreparadosAbertos, bool temItensPreparados);

// The first of the header's combo boxes (agent, category, table, condition)
// that shows no text and can take the focus; none when all have text.
struct ComboState {
    bool temTexto = false;
    bool podeFocar = false;
};
std::optional<int> firstEmptyCombo(const QList<ComboState> &combos);

// Blocked customer ---------------------------------------------------------------------------------------

// A customer whose latest block-history entry is a block ("B") may not get
// items, unless the order is paid by credit card ("CT").
bool customerBlocked(const QString &tipoEspecie, const QString &tipoUltimoBloqueio);
QString blockedCustomerMessage();

// The agent list ------------------------------------------------------------------------------------

QString noAgentMessage();

// Defaults of a new order ---------------------------------------------------------------------------

// What a new order's defaults are read from and done with; the screen answers
// from its data module and controls.
class NewOrderEnvironment {
public:
    virtual ~NewOrderEnvironment() = default;
    // The new row.
    virtual void define(const QString &campo, const QVariant &valor) = 0;
    virtual QVariant valor(const QString &campo) const = 0;
    // The delivery place controls of a new order: the main address.
    virtual void marcaEnderecoPrincipal() = 0;
    virtual double representante() = 0; // the call's agent
    // The customer of the order's customer list; the customer's registration
    // (Q_Cliente) is read again for it.
    virtual double clientePedido() = 0;
    virtual QVariant cadastroCliente(const QString &coluna) = 0; // from Q_Cliente
    virtual double proximoPedido() = 0;                          // VORIX_VEN.SQ_PEDIDO
    virtual double empresa() = 0;
    virtual QString usuario() = 0;
    virtual QDate hoje() = 0; // the server's date
    // carregaEspecieCobranca, then carregaModalidadeFrete.
    virtual void carregaEspecieEFrete() = 0;
    // The current row of an open list; none while it is closed.
    virtual std::optional<QVariant> modalidadeFrete() = 0;
    virtual double categoriaPedido(double empresa, double representante, double cliente) = 0; // buscaCategoriasPedido
    virtual std::optional<QVariant> descricaoCategoria() = 0;
    virtual std::optional<QVariant> tabelaPreco() = 0;
    virtual void reabreCaixasCredito(double cliente, double pedido, double empresa) = 0;
    virtual std::optional<QVariant> condicaoPagamento() = 0;
    // The texts the category, price-table and condition combo boxes show.
    virtual QString textoCategoria() = 0;
    virtual QString textoTabela() = 0;
    virtual QString textoCondicao() = 0;
};

// Fills a new order's row in its order. Returns false, having set nothing after
// the category, when the order finds no category (the category routine has
// warned already): the caller cancels the insert without a word.
bool fillNewOrder(NewOrderEnvironment &env);

// Checks before the order is written ------------------------------------------------------------------

struct PostParameters {
    int buscaEspecieCobrancaVenda = 0; // BUSCA_ESPECIE_COBRANCA_VENDA
    int consultaSintegra = 0;          // CONSULTA_SINTEGRA
    int consultaSintegraVuvoruza = 0;  // CONSULTA_SINTEGRA_VUVORUZA
};

// The commercial agreement of the price list: vCondicaoDescontoValor and
// vCondicaoDescontoAcrescer.
struct Agreement {
    double valor = 0;
    double acrescer = 0;
};

// What the checks before a post read and do.
class HeaderPostEnvironment {
public:
    virtual ~HeaderPostEnvironment() = default;
    // The order's row being posted.
    virtual QVariant valor(const QString &campo) const = 0;
    virtual void define(const QString &campo, const QVariant &valor) = 0;
    virtual PostParameters parametros() = 0;
    // buscaEspecieCobrancaPadrao for the order's company, customer, category and the current condition.
    virtual double especiePadrao() = 0;
    // The current species of the species list; 0 without one.
    virtual double especieDaLista() = 0;
    // The species combo box's close-up.
    virtual void especieEscolhida() = 0;
    // The state registration lookup (checkStateRegistration); may abort.
    virtual void consultaInscricaoEstadual() = 0;
    virtual bool temParcelas(double condicao) = 0;
    virtual Agreement acordo() = 0;
    virtual bool clienteAtivo(double cliente) = 0;
    virtual bool agenteAtivo(double agente) = 0;
    // DATA_ENTREGA as it was before this edit of the order.
    virtual QVariant dataEntregaAnterior() = 0;
};

// The checks, in their order; a refusal shows its message and aborts silently
// (vorix::Abort), leaving the row as the agent typed it.
void checkBeforePost(HeaderPostEnvironment &env);

// The refusals' texts.
QString noSpeciesMessage();
QString noInstallmentsMessage();
QString inactiveCustomerMessage();
QString inactiveAgentMessage();

// A date of 0 (the ERP's day zero, 30/12/1899, or any day before 1900).
bool isZeroDate(const QVariant &data);

// State registration ------------------------------------------------------------------------------

// A customer's state registration as the credit boxes show it.
struct Registration {
    QString uf;
    QString ie;
    QString tipoPessoa;
    bool operator==(const Registration &) const = default;
};

// The network's registration when the network box has one, else the customer's.
Registration registrationToCheck(const std::optional<Registration> &rede, const std::optional<Registration> &cliente);

// Only a company ("J") with a registration other than "ISENTO" is looked up,
// and never in the states whose pages the lookup cannot read: GO, DF, RS, PE, RO.
bool asksStateRegistry(const Registration &registro);

// A dealer (commission composition "R"), the order's agent or the customer
// itself, checks the dealer's customers instead ("Vuvoruza").
bool isDealer(const QString &composicaoAgente, const QString &composicaoCliente);

// What a "Vuvoruza" run leaves: nobody consulted stops the post; nobody enabled
// is told and the post goes on.
enum class VuvoruzaOutcome { Segue, AvisaESegue, AvisaEInterrompe };
VuvoruzaOutcome vuvoruzaOutcome(const StateRegistrationLookup::ResultadoVuvoruza &resultado);
QString nobodyConsultedMessage();
QString nobodyEnabledMessage();

// The working values of a lookup made before the header is written.
struct StateRegistrationValues {
    QString uf;
    QString ie;
    QString tipo_pessoa;
    int vResult = StateRegistrationLookup::NaoConsultado;
    QString vResultadoConsulta;
    QString vHTMLFile;
    QByteArray vHTMLStream;
};

// What the state registration check reads and does.
class StateRegistrationEnvironment {
public:
    virtual ~StateRegistrationEnvironment() = default;
    virtual PostParameters parametros() = 0;
    // Opens Q_Representante for the order's agent and Q_ClienteSintegra for
    // its customer; their COMPOSICAO (empty without a row).
    virtual QString composicaoAgente() = 0;
    virtual QString composicaoCliente() = 0;
    // The credit boxes; none while a box has no row.
    virtual std::optional<Registration> caixaRede() = 0;
    virtual std::optional<Registration> caixaCliente() = 0;
    virtual StateRegistrationLookup::PedidoVuvoruza pedido() = 0;
    virtual QWidget *dono() = 0;
};

// Step 2 of the checks: with CONSULTA_SINTEGRA 1 and a lookup installed, a
// non-dealer order looks up the registration it should (keeping the answer in
// `valores`, never stopping the post by it); a dealer's order with
// CONSULTA_SINTEGRA_VUVORUZA 1 runs the dealer's list. Without a lookup
// installed nothing is asked and `valores` stays as it was.
void checkStateRegistration(StateRegistrationEnvironment &env, StateRegistrationLookup *lookup,
                            StateRegistrationValues &valores);

} // namespace vorix::OrderHeaderRules
