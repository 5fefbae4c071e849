// The occurrence dialog's and the agent choice's rules, without a window.
#include "support/CaseName.h"
#include "telemarketing/workspace/AgentChoiceRules.h"
#include "telemarketing/workspace/OccurrenceRules.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

using namespace vorix;
using namespace vorix::OccurrenceRules;

// The type choice ------------------------------------------------------------------

namespace {
// One row of the type-choice table: the three inputs handed to escolhaTipo (whether a type is
// selected, whether the combo is enabled, and the type's flag), then the choice and dialog height
// expected back.
struct TypeChoiceCase {
    const char *description;
    bool haTipo;
    bool habilitado;
    // Only the value 1 asks for the schedule group; the cases show that 0 and 2 both give
    // SemAgendamento.
    int exige;
    EscolhaTipo escolha;
    int altura;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case prints its
// description instead of a raw byte dump of the struct.
void PrintTo(const TypeChoiceCase &c, std::ostream *out)
{
    *out << c.description;
}
} // namespace

class OccurrenceTypeChoice : public ::testing::TestWithParam<TypeChoiceCase> {};

TEST_P(OccurrenceTypeChoice, ShowsTheScheduleGroupOnlyForTypesThatRequireIt)
{
    const TypeChoiceCase &c = GetParam();
    // The height is derived from the choice rather than from the raw inputs, so a wrong choice
    // fails both expectations at once.
    const EscolhaTipo escolha = escolhaTipo(c.haTipo, c.habilitado, c.exige);
    EXPECT_EQ(escolha, c.escolha);
    // Heights are 335 with the schedule group shown and 235 without it, so showing the group adds
    // 100.
    EXPECT_EQ(altura(mostraAgendamento(escolha)), c.altura);
}

// A missing type or a disabled combo yields SemTipo even when the flag is 1, so those two inputs
// take precedence over the flag.
INSTANTIATE_TEST_SUITE_P(
    Types, OccurrenceTypeChoice,
    ::testing::Values(TypeChoiceCase{"schedule required", true, true, 1, EscolhaTipo::ComAgendamento, 335},
                      TypeChoiceCase{"no schedule", true, true, 0, EscolhaTipo::SemAgendamento, 235},
                      TypeChoiceCase{"any other flag is no schedule", true, true, 2, EscolhaTipo::SemAgendamento, 235},
                      TypeChoiceCase{"no type", false, true, 1, EscolhaTipo::SemTipo, 235},
                      TypeChoiceCase{"combo disabled", true, false, 1, EscolhaTipo::SemTipo, 235}),
    CASE_NAMES_BY(description));

TEST(OccurrenceModes, CaptionAndTheOpenOrderPanel)
{
    EXPECT_EQ(titulo(Modo::Finalizar), QStringLiteral("Finalizar"));
    EXPECT_EQ(titulo(Modo::Ocorrencia), QStringLiteral("Registrar Ocorrência"));
    // The leave-order-open option appears only when finishing with a nonzero second argument; the
    // occurrence mode never offers it.
    EXPECT_TRUE(ofereceSemFecharPedido(Modo::Finalizar, 1));
    EXPECT_FALSE(ofereceSemFecharPedido(Modo::Finalizar, 0));
    EXPECT_FALSE(ofereceSemFecharPedido(Modo::Ocorrencia, 1));
    EXPECT_EQ(tipoAtendimento(Chamada::Ativa), QStringLiteral("A"));
    EXPECT_EQ(tipoAtendimento(Chamada::Passiva), QStringLiteral("P"));
}

// The validation's answer ---------------------------------------------------------------

TEST(OccurrenceValidation, EmptyIsValidSetarIncompletoIsNoErrorAnythingElseRefuses)
{
    // A null string counts as valid; only the exact uppercase marker gives Incompleto, because the
    // lowercase spelling is refused and the comparison is case-sensitive.
    EXPECT_EQ(classificaValidacao(QString()), Validacao::Valido);
    EXPECT_EQ(classificaValidacao(QStringLiteral("SETAR_INCOMPLETO")), Validacao::Incompleto);
    EXPECT_EQ(classificaValidacao(QStringLiteral("setar_incompleto")), Validacao::Recusado);
    EXPECT_EQ(classificaValidacao(QStringLiteral("Pedido sem itens")), Validacao::Recusado);
    // The refusal text gains the "ORA-20001: " prefix, and this prefixed form is what the
    // cancellation question later shows.
    EXPECT_EQ(erroValidacao(QStringLiteral("Pedido sem itens")), QStringLiteral("ORA-20001: Pedido sem itens"));
}

TEST(OccurrenceQuestions, TextsOfOk)
{
    EXPECT_EQ(perguntaOcorrenciaNaoVenda(),
              QStringLiteral("Atenção! Foi selecionado uma ocorrência que não corresponde a Venda. Ao prosseguir com a "
                             "operação o pedido será cancelado! Confirma?"));
    // The error text sits between two newlines, the order number goes inside brackets with spaces,
    // and the question keeps its trailing space.
    EXPECT_EQ(perguntaCancelamentoPorErro(QStringLiteral("ORA-20001: Pedido sem itens"), 712345),
              QStringLiteral("Atenção! Ocorreu o erro \nORA-20001: Pedido sem itens\nO pedido [ 712345 ] será "
                             "cancelado! Confirma? "));
}

// OK, step by step -------------------------------------------------------------------------

namespace {
// Records OK's steps; answers the questions in turn and validates with a fixed answer.
class PassosGravados : public PassosOk {
public:
    // The answers are used up front to back, one per confirmar call, so their order must follow
    // the order in which the questions are asked.
    PassosGravados(QList<bool> respostas, QString erroValidacao)
        : m_respostas(std::move(respostas))
        , m_erro(std::move(erroValidacao))
    {
    }

    bool confirmar(const QString &pergunta) override
    {
        // The question is recognised only by comparing it with the non-sale text, so every other
        // question is logged as "erro?".
        m_passos << (pergunta == perguntaOcorrenciaNaoVenda() ? QStringLiteral("naoVenda?") : QStringLiteral("erro?"));
        // Once the answers run out, each further question is declined.
        return m_respostas.isEmpty() ? false : m_respostas.takeFirst();
    }
    QString validarPedido(double pedido) override
    {
        // arg(double) writes 71.0 as "71", which keeps the expected step strings free of decimals.
        m_passos << QStringLiteral("validar %1").arg(pedido);
        return m_erro;
    }
    // The call-type step logs only that it ran, so the test checks where it falls in the sequence,
    // not what it wrote.
    void gravarTipoAtendimento() override { m_passos << QStringLiteral("chamada"); }
    void registrarOcorrencia(bool confirma) override
    {
        m_passos << QStringLiteral("registrar %1").arg(confirma ? 1 : 0);
    }
    void cancelarPedido(double pedido) override { m_passos << QStringLiteral("cancelar %1").arg(pedido); }

    // The steps are joined with commas so a whole run can be compared as one expected string.
    QString passos() const { return m_passos.join(QLatin1Char(',')); }

private:
    QList<bool> m_respostas;
    QString m_erro;
    QStringList m_passos;
};
} // namespace

namespace {
// One OK scenario: the dialog situation, the scripted answers, the fixed validation reply, the
// expected comma-joined step log, and the two flags expected in the result.
struct OkCase {
    const char *description;
    SituacaoOk situacao;
    QList<bool> respostas;
    // Kept as C strings so the table can be written as literals; the test converts this one from
    // UTF-8 and the step log from Latin-1.
    const char *erroValidacao;
    const char *passos;
    bool registrado;
    bool confirmaFechamento;
};

void PrintTo(const OkCase &c, std::ostream *out)
{
    *out << c.description;
}
} // namespace

class OccurrenceOk : public ::testing::TestWithParam<OkCase> {};

TEST_P(OccurrenceOk, StepsInOrder)
{
    const OkCase &c = GetParam();
    PassosGravados passos(c.respostas, QString::fromUtf8(c.erroValidacao));
    // The free confirmar function drives every side effect through the recorder, so the log is the
    // full record of what OK did.
    const ResultadoOk resultado = confirmar(c.situacao, passos);
    EXPECT_EQ(passos.passos(), QString::fromLatin1(c.passos));
    EXPECT_EQ(resultado.registrado, c.registrado);
    EXPECT_EQ(resultado.confirmaFechamentoPedido, c.confirmaFechamento);
}

namespace {
constexpr bool venda = true;
constexpr bool naoVenda = false;
// The braces fill SituacaoOk in field order: mode, order, sale flag, then whether leaving the
// order open is allowed and whether that box is checked; both of the last two default to false.
SituacaoOk finalizando(double pedido, bool ocorrenciaVenda, bool permite = false, bool marcado = false)
{
    return {Modo::Finalizar, pedido, ocorrenciaVenda, permite, marcado};
}
} // namespace

// The table pins these rules: occurrence mode and order 0 skip validation; the non-sale question
// comes before validation, and validation still runs after a refusal; an ERP refusal asks the
// error question, and a yes registers with 1, cancels last and sets confirmaFechamento; a refused
// error question leaves nothing registered; leaving the order open skips validation only when the
// box is both allowed and checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, OccurrenceOk,
    ::testing::Values(
        OkCase{"occurrence without order validates nothing", {Modo::Ocorrencia, 0, naoVenda, true, false}, {}, "",
               "chamada,registrar 0", true, false},
        OkCase{"occurrence without order ignores what validation would say", {Modo::Ocorrencia, 0, venda, false, false},
               {}, "Pedido inexistente", "chamada,registrar 0", true, false},
        OkCase{"finalising with the order discarded", finalizando(0, naoVenda), {}, "x", "chamada,registrar 0", true,
               false},
        OkCase{"sale validated", finalizando(71, venda), {}, "", "validar 71,chamada,registrar 0", true, false},
        OkCase{"non sale confirmed: validated, then cancelled", finalizando(71, naoVenda), {true}, "",
               "naoVenda?,validar 71,chamada,registrar 0,cancelar 71", true, false},
        OkCase{"non sale refused: validated all the same, dialog stays", finalizando(71, naoVenda), {false}, "",
               "naoVenda?,validar 71", false, false},
        OkCase{"sale refused by the ERP, cancellation confirmed", finalizando(71, venda), {true}, "ORA-20001: sem itens",
               "validar 71,erro?,chamada,registrar 1,cancelar 71", true, true},
        OkCase{"sale refused by the ERP, cancellation declined", finalizando(71, venda), {false}, "ORA-20001: sem itens",
               "validar 71,erro?", false, false},
        OkCase{"non sale declined but refused order cancelled", finalizando(71, naoVenda), {false, true}, "ORA-20001: x",
               "naoVenda?,validar 71,erro?,chamada,registrar 1,cancelar 71", true, true},
        OkCase{"left open: no validation", finalizando(71, venda, true, true), {}, "ORA-20001: x",
               "chamada,registrar 0", true, false},
        OkCase{"left open with a non sale: cancelled after the question", finalizando(71, naoVenda, true, true), {true},
               "", "naoVenda?,chamada,registrar 0,cancelar 71", true, false},
        OkCase{"box checked where the company does not allow it: validated, no question", finalizando(71, venda, false, true),
               {}, "ORA-20001: x", "validar 71,chamada,registrar 0", true, false},
        OkCase{"allowed but unchecked: validated", finalizando(71, venda, true, false), {}, "",
               "validar 71,chamada,registrar 0", true, false}),
    CASE_NAMES_BY(description));

// The thirteen arguments ----------------------------------------------------------------------

namespace {
// Each field gets a distinct value, so any argument bound at the wrong position shows up as a
// mismatch; with a sale and order 71, SEQUENCIAL_PEDIDO is bound.
DadosOcorrencia dados()
{
    DadosOcorrencia d;
    d.idAtendimentoCallcenter = 501;
    d.idTipoOcorrencia = 2;
    d.observacao = QStringLiteral("ligar cedo");
    d.codigoEmpresa = 1;
    d.codigoCliente = 1234;
    d.dataAgenda = QDateTime(QDate(2031, 6, 18), QTime(9, 30));
    d.nomeContato = QStringLiteral("ANA");
    d.telefone = QStringLiteral("(19)3725-4000");
    d.sequencialPedido = 71;
    d.ocorrenciaVenda = true;
    d.idAgenteVendas = 101;
    d.ocorrenciaCancelamento = 6;
    return d;
}

// Looks an argument up by name, so the parameterised test does not depend on positions; a missing
// name records a non-fatal failure and returns a null QVariant, so the test carries on.
QVariant argumento(const QList<Argumento> &argumentos, const char *nome)
{
    for (const Argumento &a : argumentos)
        if (a.nome == QLatin1String(nome))
            return a.valor;
    ADD_FAILURE() << "no argument " << nome;
    return {};
}
} // namespace

TEST(OccurrenceArguments, ThirteenInTheRoutinesOrder)
{
    QStringList nomes;
    const QList<Argumento> argumentos = argumentosOcorrencia(dados());
    for (const Argumento &a : argumentos)
        nomes << a.nome;
    // The routine's arguments are positional, so this exact order of thirteen names is the
    // contract.
    EXPECT_EQ(nomes.join(QLatin1Char(',')),
              QStringLiteral("ID_ATENDIMENTO_CALLCENTER,ID_TIPO_OCORRENCIA,OBSERVACAO,CODIGO_EMPRESA,CODIGO_CLIENTE,"
                             "DATA_AGENDA,NOME_CONTATO,TELEFONE,SEQUENCIAL_PEDIDO,ID_AGENTE_VENDAS,"
                             "FINALIZAR_VENDA_SEM_FECHAR_PED,CANCELAR_FECHAMENTO_PED,ID_OCORRENCIACANCELAMENTO"));
    EXPECT_EQ(argumentos.at(0).valor.toDouble(), 501);
    EXPECT_EQ(argumentos.at(1).valor.toDouble(), 2);
    EXPECT_EQ(argumentos.at(2).valor.toString(), QStringLiteral("ligar cedo"));
    EXPECT_EQ(argumentos.at(3).valor.toDouble(), 1);
    EXPECT_EQ(argumentos.at(4).valor.toDouble(), 1234);
    EXPECT_EQ(argumentos.at(5).valor.toDateTime(), QDateTime(QDate(2031, 6, 18), QTime(9, 30)));
    EXPECT_EQ(argumentos.at(6).valor.toString(), QStringLiteral("ANA"));
    EXPECT_EQ(argumentos.at(7).valor.toString(), QStringLiteral("(19)3725-4000"));
    // Positions 8 and 10 to 12 depend on the order flags and are checked by the parameterised test
    // below.
    EXPECT_EQ(argumentos.at(9).valor.toDouble(), 101);
}

namespace {
// A null sequencialPedido means the order argument is expected to be bound as null.
struct ArgumentCase {
    const char *description;
    double pedido;
    bool venda;
    bool semFechar;
    bool confirma;
    QVariant sequencialPedido;
    int finalizarSemFechar;
    int cancelarFechamento;
    // This is 6 only when cancellation is confirmed; dados always holds 6, so any other expected
    // value shows that the argument was zeroed.
    double ocorrenciaCancelamento;
};

void PrintTo(const ArgumentCase &c, std::ostream *out)
{
    *out << c.description;
}
} // namespace

class OccurrenceOrderArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(OccurrenceOrderArguments, OrderOnlyWithASaleAndCancellationOnlyWhenConfirmed)
{
    const ArgumentCase &c = GetParam();
    DadosOcorrencia d = dados();
    // Each case overwrites only these four fields on the common data, so every other argument
    // stays as in the ordered-arguments test.
    d.sequencialPedido = c.pedido;
    d.ocorrenciaVenda = c.venda;
    d.semFecharPedidoMarcado = c.semFechar;
    d.confirmaFechamentoPedido = c.confirma;
    const QList<Argumento> argumentos = argumentosOcorrencia(d);
    const QVariant pedido = argumento(argumentos, "SEQUENCIAL_PEDIDO");
    EXPECT_EQ(pedido.isNull(), c.sequencialPedido.isNull());
    // The null value must still have the Double type, so a null order is bound as a typed null.
    EXPECT_EQ(pedido.typeId(), QMetaType::Double) << "bound as a floating-point number, null or not";
    if (!c.sequencialPedido.isNull()) {
        EXPECT_EQ(pedido.toDouble(), c.sequencialPedido.toDouble());
    }
    EXPECT_EQ(argumento(argumentos, "FINALIZAR_VENDA_SEM_FECHAR_PED").toInt(), c.finalizarSemFechar);
    EXPECT_EQ(argumento(argumentos, "CANCELAR_FECHAMENTO_PED").toInt(), c.cancelarFechamento);
    EXPECT_EQ(argumento(argumentos, "ID_OCORRENCIACANCELAMENTO").toDouble(), c.ocorrenciaCancelamento);
}

// The order is bound only for a sale with a nonzero order; a checked leave-open box gives 1 for
// the first flag; a confirmed cancellation gives 1 for the second flag and passes the cancellation
// id.
INSTANTIATE_TEST_SUITE_P(
    Cases, OccurrenceOrderArguments,
    ::testing::Values(ArgumentCase{"sale with order", 71, true, false, false, 71.0, 0, 0, 0},
                      ArgumentCase{"non sale with order", 71, false, false, false, QVariant(), 0, 0, 0},
                      ArgumentCase{"sale without order", 0, true, false, false, QVariant(), 0, 0, 0},
                      ArgumentCase{"left open", 71, true, true, false, 71.0, 1, 0, 0},
                      ArgumentCase{"refused and cancelled", 71, true, false, true, 71.0, 0, 1, 6}),
    CASE_NAMES_BY(description));

// The agent choice ----------------------------------------------------------------------------

TEST(AgentChoiceRules, NoneOneOrSeveral)
{
    using AgentChoiceRules::Caso;
    // The count maps to a case: 0 means no agent, 1 means one, and every count from 2 upward means
    // several, as 7 shows.
    EXPECT_EQ(AgentChoiceRules::caso(0), Caso::NenhumAgente);
    EXPECT_EQ(AgentChoiceRules::caso(1), Caso::UmAgente);
    EXPECT_EQ(AgentChoiceRules::caso(2), Caso::VariosAgentes);
    EXPECT_EQ(AgentChoiceRules::caso(7), Caso::VariosAgentes);
    EXPECT_EQ(AgentChoiceRules::tituloSemAgente(), QStringLiteral("Atenção"));
    EXPECT_EQ(AgentChoiceRules::mensagemSemAgente(),
              QStringLiteral("Atenção! Não existe nenhum agente de vendas configurado para o cliente selecionado!\n"
                             "Para configurar acesse o Cadastro de Entidades - Clientes - Aba \"Agente de Vendas\""));
}
