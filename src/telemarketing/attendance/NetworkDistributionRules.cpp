/*
 * Checks the quantities and store choices of the network-distribution dialog, and writes an
 * order's distribution rows. The free functions total a row's store quantities, compare that total
 * with the item in thousandths, and give captions and colours. SelecaoLojas keeps the
 * checked-store count as clicks arrive, and mudanca turns a store's old and new check into an add
 * or a removal. DistribuicaoPedido runs each statement from NetworkDistributionStatements inside a
 * Bloco. A Bloco starts a transaction only when none is open, and its commit ends the transaction
 * either way.
 */
#include "telemarketing/attendance/NetworkDistributionRules.h"

#include "session/SqlStatement.h"
#include "session/TGlobal_Library.h"
#include "session/Transaction.h"
#include "telemarketing/attendance/NetworkDistributionStatements.h"

#include <QtMath>

namespace vorix::NetworkDistributionRules {

namespace St = NetworkDistributionStatements;

QString quantidadeExcedidaMessage()
{
    return QStringLiteral("Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do "
                          "pedido. Por favor verifique.");
}

QString clienteBloqueadoMessage()
{
    return QStringLiteral("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
}

QString limiteLojasMessage()
{
    return QStringLiteral("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.");
}

namespace {
double quantidade(const QVariant &valor)
{
    // Blank text from an edited cell counts as 0, like null. Any other text goes through
    // QVariant's own conversion.
    if (valor.isNull() || (valor.typeId() == QMetaType::QString && valor.toString().trimmed().isEmpty()))
        return 0;
    return valor.toDouble();
}

qint64 milesimos(double valor)
{
    // Rounding to whole thousandths keeps floating-point noise from making an equal total look
    // larger. For example, 0.1 + 0.2 gives 0.30000000000000004, which is 300 thousandths, the same
    // as 0.3.
    return qRound64(valor * 1000);
}
} // namespace

double totalDistribuido(const QList<QVariant> &quantidades)
{
    double total = 0;
    for (const QVariant &valor : quantidades)
        total += quantidade(valor);
    return total;
}

double totalComDigitado(const QList<QVariant> &quantidades, int loja, const QVariant &digitado)
{
    double total = 0;
    // Stores are numbered from 1, so store n sits at index n-1. A loja outside 1 to size keeps
    // every stored value and ignores digitado. For example, quantities {2, 3, 5} with loja 2 and
    // digitado 4 give 2 + 4 + 5 = 11.
    for (int n = 1; n <= quantidades.size(); ++n)
        total += quantidade(n == loja ? digitado : quantidades.at(n - 1));
    return total;
}

bool ultrapassaItem(double total, const QVariant &quantidadeItem)
{
    return milesimos(total) > milesimos(quantidade(quantidadeItem));
}

QString tituloLoja(const QVariant &codigoCliente, const QVariant &nomeFantasia)
{
    // A double code is printed in fixed notation with no decimals, so 1234.0 shows as "1234".
    // Other types use their own text.
    const QString codigo = codigoCliente.typeId() == QMetaType::Double
                               ? QString::number(codigoCliente.toDouble(), 'f', 0)
                               : codigoCliente.toString();
    return codigo + QLatin1Char('\n') + nomeFantasia.toString().left(11);
}

bool lojaBloqueada(const QVariant &situacaoCliente)
{
    // Only the exact text "B" counts as blocked. The 'D' that redesLojas gives a store with no
    // history, and any other value, do not.
    return situacaoCliente.toString() == QLatin1String("B");
}

QColor corTextoLoja(bool bloqueada)
{
    return bloqueada ? QColor(Qt::red) : QColor(Qt::black);
}

QColor corFundoSelecao()
{
    return QColor(10, 36, 106);
}

QColor corTextoSelecao()
{
    return QColor(Qt::white);
}

Marcacao SelecaoLojas::altera(bool marcada, bool bloqueada)
{
    // Unchecking is never refused and lowers the count by one.
    if (!marcada) {
        --m_qtde;
        return Marcacao::Aceita;
    }
    if (bloqueada)
        return Marcacao::LojaBloqueada;
    // With 50 stores counted, a 51st check is refused and the count stays at 50.
    if (m_qtde + 1 > kMaxLojas)
        return Marcacao::LimiteLojas;
    ++m_qtde;
    return Marcacao::Aceita;
}

Mudanca mudanca(const QVariant &oldSelecao, const QVariant &selecionado)
{
    // A check counts as set only when its value is exactly 1; null, blank and 0 are unset. For
    // example, OLD_SELECAO 1 with SELECIONADO 0 gives Retira.
    const bool antes = quantidade(oldSelecao) == 1;
    const bool agora = quantidade(selecionado) == 1;
    if (!antes && agora)
        return Mudanca::Adiciona;
    if (antes && !agora)
        return Mudanca::Retira;
    return Mudanca::Nenhuma;
}

namespace {
// A block of writes that ends with a commit. It joins a transaction already
// open on the connection (and commits it too); one it opened itself is
// rolled back when the block does not get to its commit.
class Bloco {
public:
    // m_proprio is read before any start. A Bloco created inside an open transaction therefore
    // neither starts nor rolls back, though its commit still ends that outer transaction.
    Bloco()
        : m_conexao(TGlobal_Library::connection())
        , m_proprio(!Transaction::isOpen(m_conexao))
    {
        if (m_proprio)
            Transaction::start(m_conexao);
    }
    ~Bloco()
    {
        // The rollback runs only when this Bloco opened the transaction and commit was not
        // reached, as when a statement throws.
        if (m_proprio && !m_concluido)
            try {
                Transaction::rollback(m_conexao);
            } catch (const std::exception &) {
                // A destructor hands nothing on: the server undoes a lost transaction.
            }
    }
    Bloco(const Bloco &) = delete;
    Bloco &operator=(const Bloco &) = delete;

    void commit()
    {
        Transaction::commit(m_conexao);
        // The flag is set only after commit returns. If commit throws, the destructor still tries
        // a rollback.
        m_concluido = true;
    }

private:
    QSqlDatabase m_conexao;
    bool m_proprio;
    bool m_concluido = false;
};

const QString kPedido = QStringLiteral("SEQUENCIAL_PEDIDO");
} // namespace

void DistribuicaoPedido::criaLinhasFaltantes()
{
    Bloco bloco;
    SqlStatement(St::insereLinhasFaltantes()).bind(kPedido, m_pedido).exec();
    bloco.commit();
}

void DistribuicaoPedido::completaLinhas()
{
    Bloco bloco;
    // Missing rows are inserted first, so that spreading the stores also reaches items that had no
    // row.
    SqlStatement(St::insereLinhasFaltantes()).bind(kPedido, m_pedido).exec();
    SqlStatement(St::espalhaLojas()).bind(kPedido, m_pedido).exec();
    bloco.commit();
}

void DistribuicaoPedido::adicionaLoja(const QVariant &codigoCliente)
{
    Bloco bloco;
    // The statement picks the column itself. A store already on the order, or an order with every
    // column filled, changes nothing and raises no error.
    SqlStatement(St::adicionaLoja())
        .bind(kPedido, m_pedido)
        .bind(QStringLiteral("CODIGO_CLIENTE"), codigoCliente)
        .exec();
    bloco.commit();
}

void DistribuicaoPedido::retiraColuna(int coluna)
{
    Bloco bloco;
    // The column number is bound as given; the statement casts it to integer.
    SqlStatement(St::retiraLoja()).bind(kPedido, m_pedido).bind(QStringLiteral("COLUNA"), coluna).exec();
    bloco.commit();
}

void DistribuicaoPedido::exclui()
{
    Bloco bloco;
    SqlStatement(St::excluiLinhas()).bind(kPedido, m_pedido).exec();
    bloco.commit();
}

} // namespace vorix::NetworkDistributionRules
