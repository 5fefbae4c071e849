#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

// An order shared out among the stores of its customer's network: the checks
// of the quantities typed for the stores, of the stores chosen in "Rede
// Lojas", and the writes of the order's distribution rows.
namespace vorix::NetworkDistributionRules {

// The stores an order is shared out among, at most.
constexpr int kMaxLojas = 50;

QString quantidadeExcedidaMessage();
QString clienteBloqueadoMessage();
QString limiteLojasMessage();

// The sum of a row's store quantities; null counts 0.
double totalDistribuido(const QList<QVariant> &quantidades);
// The sum with `digitado` in the place of the quantity of store `loja` (1 to
// 50), an empty value counting 0.
double totalComDigitado(const QList<QVariant> &quantidades, int loja, const QVariant &digitado);
// The total goes beyond the item's quantity (compared to the thousandth, the
// quantities' precision).
bool ultrapassaItem(double total, const QVariant &quantidadeItem);

// The caption of a store's column: its code, a line break and the first 11
// characters of its trade name.
QString tituloLoja(const QVariant &codigoCliente, const QVariant &nomeFantasia);

// SITUACAO_CLIENTE of a blocked store.
bool lojaBloqueada(const QVariant &situacaoCliente);

// Rows of "Rede Lojas": blocked stores in red, the others in black; the
// selected row in white on dark blue.
QColor corTextoLoja(bool bloqueada);
QColor corFundoSelecao();
QColor corTextoSelecao();

// What a click on a store's check comes to.
enum class Marcacao { Aceita, LojaBloqueada, LimiteLojas };

// The stores checked in "Rede Lojas" (qtdeAdicionada).
class SelecaoLojas {
public:
    explicit SelecaoLojas(int qtdeAdicionada = 0)
        : m_qtde(qtdeAdicionada)
    {
    }

    int qtdeAdicionada() const { return m_qtde; }

    // The store's check goes to `marcada`: unchecking always counts, checking
    // is refused for a blocked store and beyond kMaxLojas stores. A refused
    // check leaves the count as it was.
    Marcacao altera(bool marcada, bool bloqueada);

private:
    int m_qtde;
};

// What confirming does with a store of "Rede Lojas", from its check when it
// was read (OLD_SELECAO) and now (SELECIONADO).
enum class Mudanca { Nenhuma, Adiciona, Retira };
Mudanca mudanca(const QVariant &oldSelecao, const QVariant &selecionado);

// The distribution rows of one order, written in blocks that each end with a
// commit (which commits whatever else is pending on the session's connection).
// Database errors propagate; the blocks already committed stay.
class DistribuicaoPedido {
public:
    explicit DistribuicaoPedido(const QVariant &sequencialPedido)
        : m_pedido(sequencialPedido)
    {
    }

    // A row for each item of the order without one.
    void criaLinhasFaltantes();
    // A row for each item without one, and each store of the order on every row.
    void completaLinhas();
    // The store in the order's lowest free column, its quantities empty.
    void adicionaLoja(const QVariant &codigoCliente);
    // Empties the column: its store and its quantities, on every row.
    void retiraColuna(int coluna);
    // Deletes every row of the order.
    void exclui();

private:
    QVariant m_pedido;
};

} // namespace vorix::NetworkDistributionRules
