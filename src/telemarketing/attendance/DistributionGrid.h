#pragma once

#include "framework/grid/GridDefinitions.h"

#include <QList>
#include <QString>

// The grids of an order's network distribution as plain data: the stores'
// shares of the items on the attendance screen (CDS_ItemDistribuicaoRede) and
// the network's stores of "Rede Lojas" (Q_RedesLojas).
namespace vorix::DistributionGrid {

// Bands of the shares' grid: the items, fixed at the left, and "Distribuição".
enum Banda { Item, Distribuicao };

QList<GridBand> bandas();
// The items' read-only columns, then QUANTIDADE_1 to QUANTIDADE_50, editable
// and hidden until a store takes their column.
QList<GridColumn> colunas();

// The item band's width: the sum of its columns'.
constexpr int kLarguraBandaItem = 531;
// "Distribuição" is 80 wide per store shown; a store's column is never
// narrower than 100.
constexpr int kLarguraPorLoja = 80;
constexpr int kLarguraMinimaLoja = 100;
constexpr int kAlturaCabecalho = 32;
// Decimals of the quantities typed.
constexpr int kDecimais = 3;

int larguraBandaDistribuicao(int lojas);
// The width of each of `lojas` store columns shown.
int larguraColunaLoja(int lojas);

// The fields of store n (1 to 50).
QString campoQuantidade(int loja);
QString campoCliente(int loja);
QString campoNomeFantasia(int loja);
// The store of a quantity field; 0 for any other field.
int lojaDoCampo(const QString &field);
// How the quantities show.
QString formatoQuantidade();

// The stores of "Rede Lojas": the check SELECIONADO, then the store's
// read-only columns; OLD_SELECAO and COLUNA hidden.
QList<GridColumn> colunasLojas();
QString campoSelecionado();

} // namespace vorix::DistributionGrid
