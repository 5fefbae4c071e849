/*
 * Checks and messages for when an attendance is finalised, with no database access. Delivery data
 * are tested in a fixed order, and the first failing text is returned. Stock is compared in whole
 * units rounded half to even. The card species decides whether a payment link is requested. The
 * caller fills DeliveryData and ChargeSpecies.
 */
#include "telemarketing/attendance/OrderFinishRules.h"

#include <cmath>

namespace vorix::OrderFinishRules {

std::optional<QString> deliveryRefusal(const DeliveryData &e)
{
    const bool comEntrega = e.dataEntrega.isValid();
    // Layout 3 makes the delivery date compulsory. Other layouts accept an order without one,
    // which also skips the date comparisons below.
    if (e.layoutExportacaoDados == 3 && !comEntrega)
        return QStringLiteral("É necessário informar a data de entrega!");
    if (comEntrega && e.dataEmissao > e.dataEntrega)
        return QStringLiteral("Atenção a Data de Entrega não pode ser Menor que a Data de Emissão!");
    // This check comes before the day limit, so a missing remittance customer is reported even
    // when the date is also too late.
    if (e.remessaVisivel && e.codigoClienteRemessa <= 0)
        return QStringLiteral("Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor "
                              "verifique.");
    // The limit is inclusive and compares whole date-times. An order issued at 10:00 on the 1st
    // with 10 days may be delivered up to 10:00 on the 11th; a later time that day is refused.
    if (comEntrega && e.dataEmissao.addDays(e.diasMaximoEntrega) < e.dataEntrega)
        return QStringLiteral("Data de Entrega ultrapassou o limite permitido de %1 dias ! Verificar o Parametro \"Dias "
                              "Máximo Entrega\" no cadastro de Parametro Comercial!")
            .arg(e.diasMaximoEntrega);
    return std::nullopt;
}

double arredondaPar(double valor)
{
    // The default rounding mode, to nearest, takes halves to the even neighbour.
    return std::nearbyint(valor);
}

bool estoqueSuficiente(double disponivelCaixa, double quantidade)
{
    // Both sides are rounded half to even before comparing. Available 2.5 rounds to 2, as does a
    // quantity of 2.5, so that passes. Available 3.5 rounds to 4, which covers a quantity of 4.
    return arredondaPar(disponivelCaixa) >= arredondaPar(quantidade);
}

QString estoqueCorteMessage(const QString &produto, double quantidade, double disponivelCaixa)
{
    // The quantity is shown rounded, as the check rounds it, while the available stock is printed
    // unrounded.
    return QStringLiteral("Operação não permitida! Foram informadas %1 unidades para o produto (%2) e a digitação de "
                          "pedidos está configurado para Corte Automático de Pedido e o Produto (%2) possui %3 no "
                          "estoque.)")
        .arg(QString::number(arredondaPar(quantidade), 'f', 0), produto, QString::number(disponivelCaixa));
}

bool pedeLinkPagamento(const ChargeSpecies &especie, const QVariant &cartaoSituacao)
{
    // All three conditions must hold. A species other than CT, a card situation already set, or
    // any other integration type means no link, so the default ChargeSpecies of "X" and 0 never
    // asks.
    return especie.tipo == QLatin1String("CT") && cartaoSituacao.toString().isEmpty() && especie.tipoIntegracaoApi == 1;
}

QString cartaoEmEdicaoMessage()
{
    return QStringLiteral("Operação não permitida! Não é permitido Reabrir eou Alterar um Pedido que possui Pagamento "
                          "por meio de Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a "
                          "Operadora do Cartão! ");
}

QString semSaldoDistribuicaoMessage()
{
    return QStringLiteral("Pedido não possui saldo, para seguir desmarque a opção \"Distribuição de Rede\"! ");
}

QString quantidadePrevistaMessage()
{
    return QStringLiteral("Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade "
                          "Prevista para realizar o Fechamento do Pedido!");
}

QString errosDigitacaoMessage()
{
    return QStringLiteral("Atenção! Ocorreram erros na digitação do pedido. Deseja encerrar o atendimento mesmo assim?");
}

QString semItensMessage()
{
    return QStringLiteral("Atenção! Não foram informados itens para o atendimento. Confirma o encerramento do "
                          "atendimento?");
}

QString falhaFinalizarMessage(const QString &erro)
{
    return QStringLiteral("Falha ao finalizar o Atendimento!\r\n") + erro;
}

QString erroCieloMessage(const QString &erro)
{
    return QStringLiteral("Erro ao comunicar com a Cielo \r") + erro;
}

QString cortesNaoMarcadosMessage(const QString &erro)
{
    return QStringLiteral("O pedido foi finalizado, mas os itens cortados resgatados não foram marcados como "
                          "resgatados e continuarão pendentes.\r\n") +
           erro;
}

} // namespace vorix::OrderFinishRules
