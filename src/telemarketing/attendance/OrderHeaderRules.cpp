/*
 * Implements the header rules of a telemarketing order as free functions: small predicates and
 * message texts the screen calls, plus three procedures that drive the screen through abstract
 * environments. fillNewOrder fills a new row, checkBeforePost runs the checks before the order is
 * written, and checkStateRegistration looks up the state registration. The environments read and
 * write the order row by column name and answer the screen's queries, so the rules never touch
 * widgets. Every refusal passes through warnAndAbort or errorAndAbort, which show a message and
 * then hand control to abortSilently.
 */
#include "telemarketing/attendance/OrderHeaderRules.h"

#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"

#include <QDateTime>
#include <QStringList>
#include <cmath>

namespace vorix::OrderHeaderRules {

namespace {
double number(const QVariant &value)
{
    return value.isNull() ? 0 : value.toDouble();
}

// The warning-level refusal, used for a missing species, an empty condition and nobody consulted.
void warnAndAbort(const QString &text)
{
    Messages::warning(text, Messages::avisoTitle(), true);
    abortSilently();
}

// The error-level refusal, used for an inactive customer or agent.
void errorAndAbort(const QString &text)
{
    Messages::error(text, Messages::erroTitle(), true);
    abortSilently();
}

// Two values of a date column are the same date-time, a null only equal to a null.
bool sameDate(const QVariant &a, const QVariant &b)
{
    // A null against a date is unequal, two nulls are equal; only two non-null values are compared
    // as date-times.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.toDateTime() == b.toDateTime();
}
} // namespace

// Quantity modes --------------------------------------------------------------------------------------------

QuantityModes quantityModes(const QVariant &variacaoUnidadeVendida, const QString &tipoQtdeNegociada)
{
    // Only exactly 1 enables a mode, and a null reads as 0, so it enables none. Example: 1 with
    // "P" gives {mix true, porItem false}; 2 with "P" gives both false.
    if (number(variacaoUnidadeVendida) != 1)
        return {};
    return {tipoQtdeNegociada == QLatin1String("P"), tipoQtdeNegociada == QLatin1String("I")};
}

// Price tables -------------------------------------------------------------------------------------------------

TableSituation tableSituation(const QString &situacao)
{
    // Any other code, the empty string included, is Outra, which firstUsableTable also skips on a
    // new order.
    if (situacao == QLatin1String("L"))
        return TableSituation::Liberada;
    if (situacao == QLatin1String("B"))
        return TableSituation::Bloqueada;
    return TableSituation::Outra;
}

std::optional<int> firstUsableTable(const QList<QString> &situacoes, QueryState estado,
                                    const std::function<bool(int row)> &temCondicoes)
{
    // Rows are indexes into situacoes. temCondicoes is called only for rows not skipped and only
    // until the first hit, so later rows are never opened. Outside Insert a blocked table can
    // still be chosen.
    for (int row = 0; row < situacoes.size(); ++row) {
        if (estado == QueryState::Insert && tableSituation(situacoes.at(row)) != TableSituation::Liberada)
            continue;
        if (temCondicoes(row))
            return row;
    }
    return std::nullopt;
}

QString blockedTableMessage(const QString &descricao)
{
    // Example: descricao "Varejo" gives "... Tabela de Preço (Varejo).".
    return QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada! Tabela de Preço (") + descricao +
           QStringLiteral(").");
}

QString priceTablePanelText()
{
    return QStringLiteral("Selecione a tabela de preco...");
}

QString conditionPanelText()
{
    return QStringLiteral("Selecione a condição de pagamento...");
}

QString campaignPanelText()
{
    return QStringLiteral("Selecione a Campanha ...");
}

QString pricePanelText(bool tabelaSelecionada, bool condicaoSelecionada)
{
    // The panel asks for what is missing: the table first, then its condition.
    if (!tabelaSelecionada)
        return priceTablePanelText();
    if (!condicaoSelecionada)
        return conditionPanelText();
    return QString();
}

bool choiceReloadsPrices(const QVariant &chave, double carregada, bool outroEscolhido)
{
    // A null key never reloads. The comparison is exact, so key 5 against loaded 5 gives false;
    // key 6 against 5 reloads only when the other choice is made.
    return !chave.isNull() && chave.toDouble() != carregada && outroEscolhido;
}

bool campaignReloadsPrices(const QVariant &chave, double carregada)
{
    // Like choiceReloadsPrices without the requirement on the other choice.
    return !chave.isNull() && chave.toDouble() != carregada;
}

QString noConditionMessage()
{
    // The lines are joined by a bare carriage return, unlike the CRLF of noSpeciesMessage.
    return QStringList{QStringLiteral("Atenção!"),
                       QStringLiteral("Condição de Pagamento inválida ou não informada no cadastro de clientes."),
                       QStringLiteral("Verfique a condição de pagamento relacionada ao campo Situação no cadastro de "
                                      "Entidades - Clientes - Aba Dados Pessoais"),
                       QStringLiteral("Esta condição de pagamento deve ter pelo menos uma parcelada cadastrada")}
        .join(QLatin1Char('\r'));
}

QString noConditionTitle()
{
    return QStringLiteral("Atenção");
}

// Campaigns ------------------------------------------------------------------------------------------------------

bool campaignPanelVisible(int linhasCampanha)
{
    // The count includes the "Nenhuma" row, so one row hides the panel and two show it.
    return linhasCampanha >= 2;
}

// Agent and category -------------------------------------------------------------------------------------------

bool agentChanges(const QVariant &chave, double agenteAtual)
{
    // A null, 0 or negative key never changes the agent. Key 7 with current agent 7 gives false.
    return number(chave) > 0 && number(chave) != agenteAtual;
}

std::optional<double> categoryKey(QueryState estado, double encontrada, const QVariant &categoriaDoPedido,
                                  double categoriaContexto)
{
    // A new order prefers its own positive category, then a positive routine choice, else none. It
    // never falls back to the workspace category.
    if (estado == QueryState::Insert) {
        if (number(categoriaDoPedido) > 0)
            return categoriaDoPedido.toDouble();
        return encontrada > 0 ? std::optional<double>(encontrada) : std::nullopt;
    }
    double chave = encontrada;
    // On a reopened order, a non-null category of the order replaces the routine's choice, even a
    // 0. Example: found 4 with the order's 0 gives 0, which then becomes categoriaContexto. This
    // branch never returns none.
    if (!categoriaDoPedido.isNull() && categoriaDoPedido.toDouble() != chave)
        chave = categoriaDoPedido.toDouble();
    return chave == 0 ? categoriaContexto : chave;
}

double wholeNumber(const QVariant &value)
{
    // Text that does not convert, NaN, infinity and fractions all give 0. Example: "3" gives 3,
    // 2.5 gives 0.
    bool ok = false;
    const double n = value.toDouble(&ok);
    return ok && std::isfinite(n) && n == std::trunc(n) ? n : 0;
}

bool categoryExitRunsCloseUp(const QVariant &chave, double ultimaCategoriaSelecionada)
{
    // Both sides are compared as 15-significant-digit text. A null key reads "0", so a null key
    // against a last category of 0 runs no close-up.
    const QString texto = chave.isNull() ? QStringLiteral("0") : QString::number(chave.toDouble(), 'g', 15);
    return texto != QString::number(ultimaCategoriaSelecionada, 'g', 15);
}

// Freight ---------------------------------------------------------------------------------------------------------

bool freightMayBeCharged(const QVariant &modalidade)
{
    // Exact comparison: null and every code besides 0 and 3 refuse. 0 counts only when the value
    // is present.
    if (modalidade.isNull())
        return false;
    const double codigo = modalidade.toDouble();
    return codigo == 0 || codigo == 3;
}

FreightValue freightValue(bool cobrarFrete, const QVariant &valorFrete)
{
    // A charged freight keeps its value. An uncharged one asks for a reset only when the value is
    // above 0, so a null or 0 value is left as it is.
    if (cobrarFrete)
        return {true, false};
    return {false, number(valorFrete) > 0};
}

// Header lock and focus -------------------------------------------------------------------------------------------

bool headerEnabled(bool itensPreparadosAbertos, bool temItensPreparados)
{
    // The header locks only when the staged-items list is open and has items; a closed list keeps
    // it free whatever it holds.
    return !itensPreparadosAbertos || !temItensPreparados;
}

std::optional<int> firstEmptyCombo(const QList<ComboState> &combos)
{
    // The index follows the caller's order of combos. A combo without text that cannot take the
    // focus is passed over.
    for (int i = 0; i < combos.size(); ++i)
        if (!combos.at(i).temTexto && combos.at(i).podeFocar)
            return i;
    return std::nullopt;
}

// Blocked customer ---------------------------------------------------------------------------------------------

bool customerBlocked(const QString &tipoEspecie, const QString &tipoUltimoBloqueio)
{
    // "CT" overrides any block. Otherwise only a latest entry of exactly "B" blocks, so an empty
    // history leaves the customer free.
    if (tipoEspecie == QLatin1String("CT"))
        return false;
    return tipoUltimoBloqueio == QLatin1String("B");
}

QString blockedCustomerMessage()
{
    return QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!");
}

QString noAgentMessage()
{
    return QStringLiteral("O usuário que está operando o Sistema necessita ser um Agente de Vendas! ");
}

// Defaults of a new order ------------------------------------------------------------------------------------

bool fillNewOrder(NewOrderEnvironment &env)
{
    // The order of the steps matters. clientePedido rereads the customer's registration before
    // cadastroCliente is read, and proximoPedido is called once so that SEQUENCIAL_PEDIDO and
    // NUMERO_PEDIDO share one number.
    env.marcaEnderecoPrincipal();
    env.define(QStringLiteral("CODIGO_REPRESENTANTE"), env.representante());
    env.define(QStringLiteral("CODIGO_CLIENTE"), env.clientePedido());
    const double pedido = env.proximoPedido();
    env.define(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
    env.define(QStringLiteral("CODIGO_EMPRESA"), env.empresa());
    env.define(QStringLiteral("USUARIO_DIGITACAO"), env.usuario());
    env.define(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), env.cadastroCliente(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")));
    env.define(QStringLiteral("MERCADO"), QStringLiteral("I"));
    env.define(QStringLiteral("SITUACAO"), QStringLiteral("A"));
    // Both dates are the server's day at midnight.
    const QDateTime hoje(env.hoje(), QTime(0, 0));
    env.define(QStringLiteral("DATA_CHEGADA"), hoje);
    env.define(QStringLiteral("DATA_EMISSAO"), hoje);
    env.define(QStringLiteral("PERCENTUAL_FATURAMENTO"), 0.0);
    env.define(QStringLiteral("PERCENTUAL_RECEBIMENTO"), 0.0);
    // Fixed notation with no decimals keeps a large sequence out of exponent form. Example:
    // 1234567 gives "1234567".
    env.define(QStringLiteral("NUMERO_PEDIDO"), QString::number(pedido, 'f', 0));
    env.define(QStringLiteral("ORDEM_CARREGAMENTO"), 0.0);
    env.define(QStringLiteral("TIPO_FRETE"), QStringLiteral("C"));
    env.define(QStringLiteral("DESCONTO_PROMOCIONAL"), 0.0);
    env.define(QStringLiteral("DESCONTO_ESPECIAL"), 0.0);
    env.define(QStringLiteral("DESCONTO_DUPLICATA"), 0.0);
    env.define(QStringLiteral("PEDIDO_CLIENTE"), QString(QLatin1String("")));
    env.define(QStringLiteral("OBS_CONT"), QString(QLatin1String("")));
    env.define(QStringLiteral("COBRAR_FRETE_VENDA"), 0.0);

    // The species and freight lists are loaded before the modality is read. The modality is
    // written only while its list is open.
    env.carregaEspecieEFrete();
    if (const auto modalidade = env.modalidadeFrete())
        env.define(QStringLiteral("CODIGO_MODALIDADE_FRETE"), *modalidade);

    // The category routine reads back the company, agent and customer just defined, so those
    // defines must come first.
    const double categoria = env.categoriaPedido(env.valor(QStringLiteral("CODIGO_EMPRESA")).toDouble(),
                                                 env.valor(QStringLiteral("CODIGO_REPRESENTANTE")).toDouble(),
                                                 env.valor(QStringLiteral("CODIGO_CLIENTE")).toDouble());
    env.define(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), categoria);
    if (const auto descricao = env.descricaoCategoria())
        env.define(QStringLiteral("DESCRICAO_CATEGORIA"), *descricao);
    // The category and its description are already set when this returns false. Delivery, charge,
    // table, condition, texts and ORIGEM stay unset.
    if (categoria == 0)
        return false;

    env.define(QStringLiteral("LOCAL_ENTREGA"), env.cadastroCliente(QStringLiteral("LOCAL_ENTREGA")));
    env.define(QStringLiteral("COBRANCA"), env.cadastroCliente(QStringLiteral("COBRANCA")));
    env.define(QStringLiteral("USUARIO_CRIACAO"), env.usuario());
    if (const auto tabela = env.tabelaPreco())
        env.define(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), *tabela);
    // It uses the customer, order and company keys already in the row; it runs after the table and
    // before the condition is read.
    env.reabreCaixasCredito(env.valor(QStringLiteral("CODIGO_CLIENTE")).toDouble(),
                            env.valor(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble(),
                            env.valor(QStringLiteral("CODIGO_EMPRESA")).toDouble());
    if (const auto condicao = env.condicaoPagamento())
        env.define(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), *condicao);
    env.define(QStringLiteral("PED_DESCRICAO_CATEGORIA"), env.textoCategoria());
    env.define(QStringLiteral("PED_DESCRICAO_TABELA_PRECO"), env.textoTabela());
    env.define(QStringLiteral("PED_DESCRICAO_COND_PGTO"), env.textoCondicao());
    // ORIGEM is written last, so only a filled row carries it.
    env.define(QStringLiteral("ORIGEM"), QStringLiteral("T"));
    return true;
}

// Checks before the order is written ---------------------------------------------------------------------------

QString noSpeciesMessage()
{
    // Each option starts on its own CRLF line.
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Atenção! A Espécie Cobrança não está preenchida! A mesma poderá ser configurada em uma das "
                          "opções abaixo: ") +
           crlf + QStringLiteral("  1 - Cadastro da entidade \"Cliente\" - Aba Preferências - Sub-aba Espécie Cobrança;") +
           crlf + QStringLiteral("  2 - Cadastro da entidade \"Agente\" - Aba Preferências - Sub-aba Espécie Pagamento;") +
           crlf + QStringLiteral("  3 - Parâmetros de Telemarketing;");
}

QString noInstallmentsMessage()
{
    return QStringLiteral("Esta Condição de Pagamento não possui parcelas cadastradas !");
}

QString inactiveCustomerMessage()
{
    return QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

QString inactiveAgentMessage()
{
    return QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
}

bool isZeroDate(const QVariant &data)
{
    // A null is not a zero date, and neither is an invalid date. Example: 30/12/1899 is true,
    // 01/01/1900 is false.
    if (data.isNull())
        return false;
    const QDate dia = data.toDateTime().date();
    return dia.isValid() && dia < QDate(1900, 1, 1);
}

void checkBeforePost(HeaderPostEnvironment &env)
{
    const QString especie = QStringLiteral("ID_ESPECIE_COBRANCA");
    const PostParameters parametros = env.parametros();

    // 1. The charge species: the one found automatically, or the species list's.
    if (number(env.valor(especie)) == 0) {
        if (parametros.buscaEspecieCobrancaVenda != 0) {
            env.define(especie, env.especiePadrao());
        } else {
            const double daLista = env.especieDaLista();
            env.define(especie, daLista != 0 ? QVariant(daLista) : QVariant());
            env.especieEscolhida();
        }
    }

    // 2. The state registration.
    env.consultaInscricaoEstadual();

    // 4 comes first when there is no species: nothing else can be written.
    if (number(env.valor(especie)) == 0)
        warnAndAbort(noSpeciesMessage());

    // 3. An order with its species.
    const double condicao = number(env.valor(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")));
    // A null or 0 condition skips the installments check.
    if (condicao > 0 && !env.temParcelas(condicao))
        warnAndAbort(noInstallmentsMessage());

    const Agreement acordo = env.acordo();
    // The agreement is copied only when acrescer is exactly 1; any other value clears both fields
    // to null.
    if (acordo.acrescer != 1) {
        env.define(QStringLiteral("CONDICAO_DESCONTO_VALOR"), QVariant());
        env.define(QStringLiteral("CONDICAO_DESCONTO_ACRESCER"), QVariant());
    } else {
        env.define(QStringLiteral("CONDICAO_DESCONTO_VALOR"), acordo.valor);
        env.define(QStringLiteral("CONDICAO_DESCONTO_ACRESCER"), acordo.acrescer);
    }

    // A null or empty customer order number becomes "S/N".
    if (env.valor(QStringLiteral("PEDIDO_CLIENTE")).toString().isEmpty())
        env.define(QStringLiteral("PEDIDO_CLIENTE"), QStringLiteral("S/N"));

    const double cliente = number(env.valor(QStringLiteral("CODIGO_CLIENTE")));
    // A null or 0 customer or agent is not checked for activity.
    if (cliente != 0 && !env.clienteAtivo(cliente))
        errorAndAbort(inactiveCustomerMessage());
    const double agente = number(env.valor(QStringLiteral("CODIGO_REPRESENTANTE")));
    if (agente != 0 && !env.agenteAtivo(agente))
        errorAndAbort(inactiveAgentMessage());

    const QVariant entrega = env.valor(QStringLiteral("DATA_ENTREGA"));
    // DATA_EMBARQUE follows DATA_ENTREGA only when the delivery date changed in this edit, a null
    // included. A shipping date before 1900 is then cleared, whichever way it got there.
    if (!sameDate(entrega, env.dataEntregaAnterior()))
        env.define(QStringLiteral("DATA_EMBARQUE"), entrega);
    if (isZeroDate(env.valor(QStringLiteral("DATA_EMBARQUE"))))
        env.define(QStringLiteral("DATA_EMBARQUE"), QVariant());
}

// State registration -------------------------------------------------------------------------------------------

Registration registrationToCheck(const std::optional<Registration> &rede, const std::optional<Registration> &cliente)
{
    // The network's registration wins only with a non-empty IE. Without either box, the empty
    // Registration is one asksStateRegistry rejects.
    if (rede && !rede->ie.isEmpty())
        return *rede;
    return cliente.value_or(Registration());
}

bool asksStateRegistry(const Registration &registro)
{
    static const QStringList semConsulta{QStringLiteral("GO"), QStringLiteral("DF"), QStringLiteral("RS"),
                                         QStringLiteral("PE"), QStringLiteral("RO")};
    // All comparisons are exact and case-sensitive, so "isento" or "go" are not excluded.
    return registro.tipoPessoa == QLatin1String("J") && !registro.ie.isEmpty() &&
           registro.ie != QLatin1String("ISENTO") && !semConsulta.contains(registro.uf);
}

bool isDealer(const QString &composicaoAgente, const QString &composicaoCliente)
{
    return composicaoAgente == QLatin1String("R") || composicaoCliente == QLatin1String("R");
}

VuvoruzaOutcome vuvoruzaOutcome(const StateRegistrationLookup::ResultadoVuvoruza &resultado)
{
    // No consultation takes precedence: a run with 0 consulted stops the post whatever habilitados
    // says.
    if (resultado.consultou == 0)
        return VuvoruzaOutcome::AvisaEInterrompe;
    if (resultado.habilitados == 0)
        return VuvoruzaOutcome::AvisaESegue;
    return VuvoruzaOutcome::Segue;
}

QString nobodyConsultedMessage()
{
    return QStringLiteral("Nenhum cliente consultado!");
}

QString nobodyEnabledMessage()
{
    return QStringLiteral("Nenhum cliente habilitado!");
}

void checkStateRegistration(StateRegistrationEnvironment &env, StateRegistrationLookup *lookup,
                            StateRegistrationValues &valores)
{
    // Without a lookup nothing is read, not even the parameters, and valores is untouched.
    if (!lookup)
        return;
    const PostParameters parametros = env.parametros();
    if (parametros.consultaSintegra != 1)
        return;

    const QString composicaoAgente = env.composicaoAgente();
    const QString composicaoCliente = env.composicaoCliente();
    if (!isDealer(composicaoAgente, composicaoCliente)) {
        // The previous page is cleared first. uf, ie and tipo_pessoa are copied even when no
        // lookup is asked, and vResult then keeps its earlier value.
        valores.vHTMLStream = QByteArray();
        valores.vHTMLFile.clear();
        const Registration registro = registrationToCheck(env.caixaRede(), env.caixaCliente());
        valores.uf = registro.uf;
        valores.ie = registro.ie;
        valores.tipo_pessoa = registro.tipoPessoa;
        if (asksStateRegistry(registro))
            valores.vResult = lookup->ConsultarIE(valores.uf, valores.ie, valores.vHTMLStream, valores.vResultadoConsulta);
        return;
    }
    // The dealer path never writes valores.
    if (parametros.consultaSintegraVuvoruza != 1)
        return;
    switch (vuvoruzaOutcome(lookup->TelemarketingSintegraVuvoruza(env.dono(), env.pedido()))) {
    case VuvoruzaOutcome::AvisaEInterrompe:
        warnAndAbort(nobodyConsultedMessage());
        break;
    case VuvoruzaOutcome::AvisaESegue:
        // Only a warning is shown here, with no abort, so the post goes on.
        Messages::warning(nobodyEnabledMessage(), Messages::avisoTitle(), true);
        break;
    case VuvoruzaOutcome::Segue:
        break;
    }
}

} // namespace vorix::OrderHeaderRules
