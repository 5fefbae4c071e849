/*
 * Turns a queue row into a started call. LinhaFila::atual copies the current queue row, then
 * preparaAtendimento or preparaOcorrencia run their checks on it in order, each stopping at the
 * first refusal. Along the way they fill the shared AttendanceContext with the customer, the
 * chosen agent and the customer's entity. registraAtendimento then inserts the attendance row and
 * keeps its key and start in the same context, which encerraAtendimento reads to close that row.
 * The context is held by reference, so the workspace and the screens it opens see every change
 * made here.
 */
#include "telemarketing/workspace/AttendanceStart.h"

#include "framework/core/Messages.h"
#include "framework/data/TDataSet.h"
#include "session/SqlStatement.h"
#include "session/U_VORIX7.h"
#include "telemarketing/data/TDMTelemarketing.h"
#include "telemarketing/workspace/AttendanceContext.h"
#include "telemarketing/workspace/AttendanceStatements.h"
#include "telemarketing/workspace/TF_TelemarketingSelecionaAgente.h"

namespace vorix {

namespace {
// A column the dataset lacks reads as a null QVariant, so number() gives 0 and text() gives an
// empty string.
QVariant fieldValue(const TDataSet &queue, const char *name)
{
    const TField *field = queue.FindField(QString::fromLatin1(name));
    return field ? field->Value() : QVariant();
}

double number(const TDataSet &queue, const char *name)
{
    return fieldValue(queue, name).toDouble();
}

QString text(const TDataSet &queue, const char *name)
{
    return fieldValue(queue, name).toString();
}

// Each message is raised by entidadesAtivas on both the call path and the occurrence path.
const QString kClienteInativo =
    QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
const QString kAgenteInativo =
    QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
} // namespace

// DATA_AGENDA stays a QVariant so that a null date survives for preparaOcorrencia's check, while a
// null number becomes 0.
LinhaFila LinhaFila::atual(const TDataSet &queue)
{
    LinhaFila linha;
    linha.codigoCliente = number(queue, "CODIGO_CLIENTE");
    linha.idAgenteVendas = number(queue, "ID_AGENTE_VENDAS");
    linha.codigoAgenteUltimaCompra = number(queue, "CODIGO_AGENTE_ULTIMA_COMPRA");
    linha.idAgendaCallcenter = number(queue, "ID_AGENDA_CALLCENTER");
    linha.dataAgenda = fieldValue(queue, "DATA_AGENDA");
    linha.status = text(queue, "STATUS");
    linha.cgcMatriz = text(queue, "CGC_MATRIZ");
    linha.nomeFantasia = text(queue, "NOME_FANTASIA");
    linha.nomeContato = text(queue, "NOME_CONTATO");
    linha.telefone = text(queue, "TELEFONE");
    return linha;
}

AttendanceStart::AttendanceStart(AttendanceContext &contexto)
    : m_contexto(contexto)
{
}

bool AttendanceStart::preparaAtendimento(const LinhaFila &linha)
{
    // The queue row's agent goes in first; escolheAgente replaces it once the entity checks pass.
    m_contexto.codigo_cliente = linha.codigoCliente;
    m_contexto.codigoRepresentante = linha.idAgenteVendas;

    // A customer who pays by card may be attended even when blocked.
    SqlStatement cartao(AttendanceStatements::especieCartao());
    cartao.bind(QStringLiteral("CODIGO_CLIENTE"), linha.codigoCliente).exec();
    // count(*) yields one row, and any count above 0 lets a blocked customer through; a missing
    // row reads as no card.
    const bool pagaComCartao = cartao.next() && cartao.value(0).toInt() > 0;
    // Comparing the upper-cased status also matches 'Bloqueado' as linhaDoCliente writes it.
    if (!pagaComCartao && linha.status.toUpper() == QLatin1String("BLOQUEADO")) {
        Messages::error(QStringLiteral("Atenção! Esse Cliente encontra-se bloqueado no Sistema.Por favor verifique! "));
        return false;
    }
    // Short-circuit order matters: the agent choice opens only when both entities are active, and
    // a cancelled choice stops before the customer's entity is read.
    if (!entidadesAtivas(linha, true) || !escolheAgente(linha))
        return false;
    guardaCliente(linha);
    // The warning does not stop the call; it only informs.
    avisaSeJaAtendido(linha);

    // The order must have a category; the lookup warns when it has none.
    TDMTelemarketing module;
    // The category lookup uses the chosen agent, not the queue row's, and a result of 0 refuses
    // the call.
    return module.buscaCategoriasPedido(EmpresaAtual(), m_contexto.codigoRepresentante, m_contexto.codigo_cliente) != 0;
}

bool AttendanceStart::preparaOcorrencia(const LinhaFila &linha)
{
    // A missing schedule date refuses before the context is touched, unlike preparaAtendimento,
    // which writes customer and agent first.
    if (linha.dataAgenda.isNull()) {
        Messages::warning(QStringLiteral("Atenção! Não é permitido registrar Ocorrências para Clientes sem Agendamento! "));
        return false;
    }
    m_contexto.codigo_cliente = linha.codigoCliente;
    m_contexto.codigoRepresentante = linha.idAgenteVendas;
    // Passing false lets a customer or agent with no entity through here.
    if (!entidadesAtivas(linha, false) || !escolheAgente(linha))
        return false;
    guardaCliente(linha);
    avisaSeJaAtendido(linha);
    return true;
}

// semEntidadeVerifica: whether a customer or agent without an entity counts
// as inactive (starting a call) or goes unchecked (an occurrence).
bool AttendanceStart::entidadesAtivas(const LinhaFila &linha, bool semEntidadeVerifica)
{
    // With semEntidadeVerifica false a null entity passes; otherwise a null entity goes to
    // EntidadeAtiva as 0 and passes only if that returns 1.
    const auto ativa = [semEntidadeVerifica](const QVariant &entidade) {
        if (entidade.isNull() && !semEntidadeVerifica)
            return true;
        return EntidadeAtiva(entidade.toDouble()) == 1;
    };
    // A code of 0 means the row has no customer, and the lookup is skipped.
    if (linha.codigoCliente != 0
        && !ativa(BuscaValor("vorix_fin.cliente", "id_entidade", "codigo_cliente", linha.codigoCliente))) {
        Messages::error(kClienteInativo);
        return false;
    }
    // This checks the queue row's agent, before any agent choice has happened.
    if (linha.idAgenteVendas != 0
        && !ativa(BuscaValor("vorix_fin.representante", "id_entidade", "codigo_representante", linha.idAgenteVendas))) {
        Messages::error(kAgenteInativo);
        return false;
    }
    return true;
}

bool AttendanceStart::escolheAgente(const LinhaFila &linha)
{
    const TF_TelemarketingSelecionaAgente::Escolha escolha =
        TF_TelemarketingSelecionaAgente::selecionarRepresentante(linha.codigoCliente, linha.codigoAgenteUltimaCompra);
    // A cancelled choice returns before the assignment, so codigoRepresentante keeps the queue
    // row's agent.
    if (escolha.cancelado)
        return false;
    // From here on the chosen agent is the context's agent, including for the category lookup.
    m_contexto.codigoRepresentante = escolha.codigo;
    return true;
}

void AttendanceStart::guardaCliente(const LinhaFila &linha)
{
    m_contexto.cgc_matriz = linha.cgcMatriz;
    m_contexto.razao_social_cliente = linha.nomeFantasia;
    // The screens read the customer of the call, whatever row has the focus later.
    SqlStatement cliente(AttendanceStatements::entidadeCliente());
    cliente.bind(QStringLiteral("CODIGO_CLIENTE"), linha.codigoCliente).exec();
    // A customer code with no row clears id_entidade and cgc instead of keeping the previous
    // call's values.
    const bool achou = cliente.next();
    m_contexto.id_entidade = achou ? cliente.value(QStringLiteral("id_entidade")).toDouble() : 0;
    m_contexto.cgc = achou ? cliente.value(QStringLiteral("cgc")).toString() : QString();
}

void AttendanceStart::avisaSeJaAtendido(const LinhaFila &linha)
{
    // Rows without a schedule have nothing to compare, so ids of 0 or below skip the query.
    if (linha.idAgendaCallcenter <= 0)
        return;
    SqlStatement atendido(AttendanceStatements::agenteQueAtendeu());
    atendido.bind(QStringLiteral("ID_AGENDA_CALLCENTER"), linha.idAgendaCallcenter).exec();
    // Only the first row is read, and the statement orders by start, so the earliest attendance's
    // agent is named.
    if (atendido.next())
        Messages::warning(QStringLiteral("Este Cliente já foi Atendido pelo Agente de Vendas \"%1\" !")
                              .arg(atendido.value(0).toString()));
}

void AttendanceStart::registraAtendimento(const QString &nomeContato, const QString &telefone, double agente,
                                          double cliente, double idAgenda)
{
    // The key is taken from the sequence before the insert so it can be bound and then kept in the
    // context.
    const double id = ProximoSequencial("vorix_crm.sq_atendimento_callcenter");
    const QDateTime inicio = DataHoraServidor();
    // The test idAgenda > 0 picks the statement that has the schedule column. The same test below
    // decides whether :ID_AGENDA_CALLCENTER is bound, so the two must stay in step.
    SqlStatement insere(AttendanceStatements::insereAtendimento(idAgenda > 0));
    insere.bind(QStringLiteral("ID_ATENDIMENTO_CALLCENTER"), id)
        .bind(QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual())
        .bind(QStringLiteral("CODIGO_CLIENTE"), cliente)
        .bind(QStringLiteral("ID_AGENTE_VENDAS"), agente)
        .bind(QStringLiteral("INICIO_ATENDIMENTO"), inicio)
        .bind(QStringLiteral("NOME_CONTATO"), nomeContato)
        .bind(QStringLiteral("TELEFONE"), telefone);
    if (idAgenda > 0)
        insere.bind(QStringLiteral("ID_AGENDA_CALLCENTER"), idAgenda);
    insere.exec();
    // Set after exec so the context names the row just inserted; encerraAtendimento closes that
    // key.
    m_contexto.id_atendimento_callcenter = id;
    m_contexto.inicio_atendimento = inicio;

    // The statement spares the schedule just used and any schedule that has an attendance.
    if (idAgenda > 0)
        SqlStatement(AttendanceStatements::removeAgendasAtrasadas())
            .bind(QStringLiteral("CODIGO_CLIENTE"), cliente)
            .bind(QStringLiteral("ID_AGENDA_CALLCENTER"), idAgenda)
            .exec();
}

void AttendanceStart::encerraAtendimento()
{
    // Closes the row whose key registraAtendimento last stored in the context; the end time comes
    // from the database's clock.
    SqlStatement(AttendanceStatements::encerraAtendimento())
        .bind(QStringLiteral("ID_ATENDIMENTO_CALLCENTER"), m_contexto.id_atendimento_callcenter)
        .exec();
}

} // namespace vorix
