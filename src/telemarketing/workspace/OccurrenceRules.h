#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace vorix {

// The occurrence dialog's rules that need no window: its two modes, which
// occurrence type shows the schedule group, what OK does and in which order,
// the questions it asks and the arguments the ERP records the occurrence with.
namespace OccurrenceRules {

// The dialog records the outcome of a call (Ocorrencia), or ends an
// attendance, validating or cancelling its order (Finalizar).
enum class Modo { Ocorrencia, Finalizar };

QString titulo(Modo modo);
// "Finalizar Venda sem Fechar Pedido" is offered only while finalising and
// when the company lets an attendance end with its order left open.
bool ofereceSemFecharPedido(Modo modo, int permiteFinalizarVendaSemFecharPedido);

// Window heights with and without the schedule group.
constexpr int kAlturaComAgendamento = 335;
constexpr int kAlturaSemAgendamento = 235;
int altura(bool agendamentoVisivel);

// What choosing an occurrence type does to the form.
enum class EscolhaTipo {
    // No type shown or the combo disabled: the schedule group is hidden.
    SemTipo,
    // A type without schedule: the form starts over (observations typed
    // before are cleared) and the schedule group is hidden.
    SemAgendamento,
    // A type that requires a schedule: the next contact is proposed and the
    // schedule group is shown.
    ComAgendamento,
};
EscolhaTipo escolhaTipo(bool haTipo, bool comboHabilitado, int exigeAgendamento);
bool mostraAgendamento(EscolhaTipo escolha);

// The direction of the call, as ATENDIMENTO_CALLCENTER.TIPO_ATENDIMENTO keeps it.
enum class Chamada { Ativa, Passiva };
QString tipoAtendimento(Chamada chamada);

// What the ERP's order validation answered.
enum class Validacao {
    Valido,     // nothing to say: the order is closed and its network orders made
    Incompleto, // SETAR_INCOMPLETO: the order is left as it is, and that is no error
    Recusado,   // any other text: the reason the order was refused
};
Validacao classificaValidacao(const QString &resposta);
// The refusal as the dialog reports it: the ERP's numbered message.
QString erroValidacao(const QString &resposta);

// The questions of OK.
QString perguntaOcorrenciaNaoVenda();
QString perguntaCancelamentoPorErro(const QString &erro, double sequencialPedido);

// What OK knows of the dialog when it is pressed.
struct SituacaoOk {
    Modo modo = Modo::Ocorrencia;
    double sequencialPedido = 0;
    bool ocorrenciaVenda = false;
    bool permiteSemFecharPedido = false;
    bool semFecharPedidoMarcado = false;
};

// Whether OK validates the order. Without an order (key 0, as in occurrence
// mode) nothing is validated: the validation closes and commits work, and a
// caller holding a transaction around the registration (the workspace) must
// still be able to undo it all.
bool validaPedido(const SituacaoOk &situacao);
// Whether OK cancels the order after recording the occurrence, and the
// motive the ERP records for such a cancellation.
constexpr int kMotivoCancelamento = 3;
bool cancelaPedido(const SituacaoOk &situacao, bool confirmaFechamentoPedido);

// The steps of OK, as the dialog carries them out.
class PassosOk {
public:
    virtual ~PassosOk() = default;
    // A Yes/No question; true for Yes.
    virtual bool confirmar(const QString &pergunta) = 0;
    // Validates and closes the order: empty when it was validated, else the error.
    virtual QString validarPedido(double sequencialPedido) = 0;
    // Takes the time being edited, then writes the direction of the call.
    virtual void gravarTipoAtendimento() = 0;
    virtual void registrarOcorrencia(bool confirmaFechamentoPedido) = 0;
    virtual void cancelarPedido(double sequencialPedido) = 0;
};

struct ResultadoOk {
    // The occurrence was recorded and the dialog closes with OK; otherwise
    // it stays open and nothing was recorded.
    bool registrado = false;
    // The agent agreed that the order be cancelled because it failed its
    // validation.
    bool confirmaFechamentoPedido = false;
};

// OK, step by step: the non-sale question, the validation and its question,
// then (unless an answer stopped it) the call's direction, the occurrence and
// the cancellation of the order. Database errors of the steps go through.
ResultadoOk confirmar(const SituacaoOk &situacao, PassosOk &passos);

// What the occurrence is recorded with.
struct DadosOcorrencia {
    double idAtendimentoCallcenter = 0;
    double idTipoOcorrencia = 0;
    QString observacao;
    double codigoEmpresa = 0;
    double codigoCliente = 0;
    QVariant dataAgenda;
    QString nomeContato;
    QString telefone;
    double sequencialPedido = 0;
    bool ocorrenciaVenda = false;
    double idAgenteVendas = 0;
    bool semFecharPedidoMarcado = false;
    bool confirmaFechamentoPedido = false;
    double ocorrenciaCancelamento = 0;
};

struct Argumento {
    QString nome;
    QVariant valor;
};
// The thirteen arguments of the ERP's occurrence routine, in its order, named
// as the statement binds them.
QList<Argumento> argumentosOcorrencia(const DadosOcorrencia &dados);

} // namespace OccurrenceRules

} // namespace vorix
