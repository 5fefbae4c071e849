/*
 * Builds the column and band layout of the network distribution grid and of its store list.
 * colunas puts the fixed item columns first, then one hidden, centred quantity column per store in
 * the Distribuicao band; campoQuantidade names those columns and lojaDoCampo turns a name back
 * into its store number, so both depend on the same "QUANTIDADE_" prefix.
 */
#include "telemarketing/attendance/DistributionGrid.h"

#include "telemarketing/attendance/NetworkDistributionRules.h"

#include <algorithm>

namespace vorix::DistributionGrid {

namespace {
const QString kQuantidade = QStringLiteral("QUANTIDADE_");

GridColumn texto(const char *field, const char *caption, int width, int band = Item)
{
    return gridColumn(QString::fromLatin1(field), QString::fromUtf8(caption), width, band);
}

GridColumn numero(const char *field, const char *caption, int width, int band = Item)
{
    return gridColumn(QString::fromLatin1(field), QString::fromUtf8(caption), width, band, false, true);
}

GridColumn oculta(GridColumn column)
{
    column.visible = false;
    return column;
}
} // namespace

QList<GridBand> bandas()
{
    return {gridBand(QString()), gridBand(QStringLiteral("Distribuição"))};
}

QList<GridColumn> colunas()
{
    QList<GridColumn> columns{
        numero("CODIGO_PRODUTO", "Produto", 60),
        texto("DESCRICAO", "Descrição", 220),
        numero("QUANTIDADE_ITEM", "Qtde", 55),
        numero("PESO_ITEM", "Peso", 65),
        texto("TIPO_UNIDADE_MEDIDA", "Und.", 40),
        numero("TOTAL_DISTRIBUIDO", "Total   Distribuido", 91),
        oculta(numero("ID_PEDIDO_DISTRIBUICAO_REDE", "ID_PEDIDO_DISTRIBUICAO_REDE", 60)),
    };
    // Every store number from 1 to kMaxLojas gets a column, each hidden and at the minimum width,
    // whatever the number of stores in use.
    for (int loja = 1; loja <= NetworkDistributionRules::kMaxLojas; ++loja) {
        GridColumn column = gridColumn(campoQuantidade(loja), campoQuantidade(loja), kLarguraMinimaLoja, Distribuicao, true);
        column.alignment = Qt::AlignCenter;
        column.visible = false;
        columns << column;
    }
    return columns;
}

int larguraBandaDistribuicao(int lojas)
{
    return lojas * kLarguraPorLoja;
}

int larguraColunaLoja(int lojas)
{
    // The band is lojas times kLarguraPorLoja, so the division gives back kLarguraPorLoja and the
    // result is the larger of the two constants; zero or negative lojas yield the minimum.
    return lojas > 0 ? std::max(kLarguraMinimaLoja, larguraBandaDistribuicao(lojas) / lojas) : kLarguraMinimaLoja;
}

QString campoQuantidade(int loja)
{
    return kQuantidade + QString::number(loja);
}

QString campoCliente(int loja)
{
    return QStringLiteral("CODIGO_CLIENTE_%1").arg(loja);
}

QString campoNomeFantasia(int loja)
{
    return QStringLiteral("NOME_FANTASIA_%1").arg(loja);
}

int lojaDoCampo(const QString &field)
{
    // The prefix matches in any case, so "quantidade_3" gives 3.
    if (!field.startsWith(kQuantidade, Qt::CaseInsensitive))
        return 0;
    bool ok = false;
    const int loja = field.mid(kQuantidade.size()).toInt(&ok);
    // 0 means no store column: "QUANTIDADE_0", "QUANTIDADE_x" and a number above kMaxLojas all
    // give 0.
    return ok && loja >= 1 && loja <= NetworkDistributionRules::kMaxLojas ? loja : 0;
}

QString formatoQuantidade()
{
    return QStringLiteral("###,###0.000");
}

QList<GridColumn> colunasLojas()
{
    GridColumn selecionado = gridColumn(campoSelecionado(), QString(), 30, 0, true);
    selecionado.alignment = Qt::AlignCenter;
    return {
        selecionado,
        oculta(numero("OLD_SELECAO", "OLD_SELECAO", 30, 0)),
        oculta(numero("COLUNA", "COLUNA", 30, 0)),
        numero("CODIGO_CLIENTE", "Código", 70, 0),
        texto("CGC", "CNPJ", 120, 0),
        texto("NOME_FANTAZIA", "Fantasia", 170, 0),
        texto("RAZAO_SOCIAL", "Razão Social", 250, 0),
        texto("DESCRICAO_SIT_CLIENTE", "Situação", 90, 0),
    };
}

QString campoSelecionado()
{
    return QStringLiteral("SELECIONADO");
}

} // namespace vorix::DistributionGrid
