/*
 * Keeps the occurrence dialog's decisions apart from its widgets: title, height, which type choice
 * applies, how a validation reply reads, and the steps and texts of OK. confirmar drives OK
 * through a PassosOk object. It asks its questions and runs the validation, the type, the
 * occurrence and the order cancellation in a fixed order. It returns whether the occurrence was
 * registered and whether cancelling the order was confirmed. argumentosOcorrencia turns the
 * gathered data into the named arguments for recording the occurrence.
 */
#include "telemarketing/workspace/OccurrenceRules.h"

#include <QMetaType>

namespace vorix::OccurrenceRules {

QString titulo(Modo modo)
{
    return modo == Modo::Finalizar ? QStringLiteral("Finalizar") : QStringLiteral("Registrar Ocorrência");
}

bool ofereceSemFecharPedido(Modo modo, int permiteFinalizarVendaSemFecharPedido)
{
    return modo == Modo::Finalizar && permiteFinalizarVendaSemFecharPedido == 1;
}

int altura(bool agendamentoVisivel)
{
    return agendamentoVisivel ? kAlturaComAgendamento : kAlturaSemAgendamento;
}

// No type, or a disabled combo, gives SemTipo whatever the flag; only a flag of exactly 1 asks for
// a schedule, so 2 gives SemAgendamento.
EscolhaTipo escolhaTipo(bool haTipo, bool comboHabilitado, int exigeAgendamento)
{
    if (!haTipo || !comboHabilitado)
        return EscolhaTipo::SemTipo;
    return exigeAgendamento == 1 ? EscolhaTipo::ComAgendamento : EscolhaTipo::SemAgendamento;
}

bool mostraAgendamento(EscolhaTipo escolha)
{
    return escolha == EscolhaTipo::ComAgendamento;
}

QString tipoAtendimento(Chamada chamada)
{
    // Ativa gives "A"; any other Chamada gives "P".
    return chamada == Chamada::Ativa ? QStringLiteral("A") : QStringLiteral("P");
}

// An empty reply is valid, the exact text SETAR_INCOMPLETO is incomplete, and any other text is a
// refusal.
Validacao classificaValidacao(const QString &resposta)
{
    if (resposta.isEmpty())
        return Validacao::Valido;
    if (resposta == QLatin1String("SETAR_INCOMPLETO"))
        return Validacao::Incompleto;
    return Validacao::Recusado;
}

QString erroValidacao(const QString &resposta)
{
    // The ERP's refusals carry their number, as its own routines raise them.
    return QStringLiteral("ORA-20001: ") + resposta;
}

QString perguntaOcorrenciaNaoVenda()
{
    return QStringLiteral("Atenção! Foi selecionado uma ocorrência que não corresponde a Venda. Ao prosseguir com a "
                          "operação o pedido será cancelado! Confirma?");
}

QString perguntaCancelamentoPorErro(const QString &erro, double sequencialPedido)
{
    // The order number is written without decimals, so 1234.0 shows as [ 1234 ].
    return QStringLiteral("Atenção! Ocorreu o erro ") + QLatin1Char('\n') + erro + QLatin1Char('\n')
           + QStringLiteral("O pedido [ ") + QString::number(sequencialPedido, 'f', 0)
           + QStringLiteral(" ] será cancelado! Confirma? ");
}

namespace {
bool temPedido(const SituacaoOk &situacao)
{
    return situacao.sequencialPedido > 0;
}
} // namespace

bool validaPedido(const SituacaoOk &situacao)
{
    if (!temPedido(situacao))
        return false;
    // With an order, validation is skipped only when closing without the order is both allowed and
    // ticked; allowed but not ticked still validates.
    return !(situacao.permiteSemFecharPedido && situacao.semFecharPedidoMarcado);
}

bool cancelaPedido(const SituacaoOk &situacao, bool confirmaFechamentoPedido)
{
    // Cancelling needs Finalizar and an order; a non-sale occurrence always cancels, and a sale
    // occurrence cancels only when cancelling was confirmed after an error.
    return situacao.modo == Modo::Finalizar && temPedido(situacao)
           && (!situacao.ocorrenciaVenda || confirmaFechamentoPedido);
}

ResultadoOk confirmar(const SituacaoOk &situacao, PassosOk &passos)
{
    ResultadoOk resultado;
    bool prossegue = true;
    // Only finishing an order with a non-sale occurrence asks first; a "no" sets prossegue false
    // but does not return yet.
    if (situacao.modo == Modo::Finalizar && temPedido(situacao) && !situacao.ocorrenciaVenda)
        prossegue = passos.confirmar(perguntaOcorrenciaNaoVenda());
    // The validation runs whatever the answer above: a valid order is closed
    // even when the agent goes back to choose another type.
    QString erro;
    if (validaPedido(situacao))
        erro = passos.validarPedido(situacao.sequencialPedido);
    // An error with "without closing" ticked is ignored; otherwise the cancel question decides and
    // overrides the first answer, so "no" then "yes" goes on.
    if (!erro.isEmpty() && !situacao.semFecharPedidoMarcado) {
        resultado.confirmaFechamentoPedido =
            passos.confirmar(perguntaCancelamentoPorErro(erro, situacao.sequencialPedido));
        prossegue = resultado.confirmaFechamentoPedido;
    }
    // When stopping, nothing is recorded and registrado stays false, though the validation may
    // already have run.
    if (!prossegue)
        return resultado;
    // The type, then the occurrence, then the cancellation, all only after both questions allowed
    // it.
    passos.gravarTipoAtendimento();
    passos.registrarOcorrencia(resultado.confirmaFechamentoPedido);
    if (cancelaPedido(situacao, resultado.confirmaFechamentoPedido))
        passos.cancelarPedido(situacao.sequencialPedido);
    resultado.registrado = true;
    return resultado;
}

QList<Argumento> argumentosOcorrencia(const DadosOcorrencia &dados)
{
    // A null of type double, so SEQUENCIAL_PEDIDO goes as a typed null when no sale order applies.
    const QVariant semPedido{QMetaType(QMetaType::Double)};
    // The order is passed only for a sale occurrence numbered above 0, and the cancellation
    // occurrence only when cancelling was confirmed, else 0.0; the two flags go as 1 or 0.
    return {
        {QStringLiteral("ID_ATENDIMENTO_CALLCENTER"), dados.idAtendimentoCallcenter},
        {QStringLiteral("ID_TIPO_OCORRENCIA"), dados.idTipoOcorrencia},
        {QStringLiteral("OBSERVACAO"), dados.observacao},
        {QStringLiteral("CODIGO_EMPRESA"), dados.codigoEmpresa},
        {QStringLiteral("CODIGO_CLIENTE"), dados.codigoCliente},
        {QStringLiteral("DATA_AGENDA"), dados.dataAgenda},
        {QStringLiteral("NOME_CONTATO"), dados.nomeContato},
        {QStringLiteral("TELEFONE"), dados.telefone},
        {QStringLiteral("SEQUENCIAL_PEDIDO"),
         dados.sequencialPedido > 0 && dados.ocorrenciaVenda ? QVariant(dados.sequencialPedido) : semPedido},
        {QStringLiteral("ID_AGENTE_VENDAS"), dados.idAgenteVendas},
        {QStringLiteral("FINALIZAR_VENDA_SEM_FECHAR_PED"), dados.semFecharPedidoMarcado ? 1 : 0},
        {QStringLiteral("CANCELAR_FECHAMENTO_PED"), dados.confirmaFechamentoPedido ? 1 : 0},
        {QStringLiteral("ID_OCORRENCIACANCELAMENTO"),
         dados.confirmaFechamentoPedido ? dados.ocorrenciaCancelamento : 0.0},
    };
}

} // namespace vorix::OccurrenceRules
