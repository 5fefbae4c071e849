#pragma once

#include "telemarketing/attendance/PriceListParameters.h"

#include <QString>

namespace vorix {

class TClientDataSet;
class TDataSet;

// Loading the price list, apart from the screen that shows it.
namespace PriceListLoad {

// The key list that holds the products on offer after every load.
constexpr int kListaProdutos = 12;

// Gives the price statement its parameters.
void bindParametros(TClientDataSet &precos, const ParametrosConsultaPrecos &parametros);

// Opens the price list with the parameters and puts the SEQUENCIAL_PRODUTO of
// every row under key list 12 (emptied first).
void abreListaPrecos(TClientDataSet &precos, const ParametrosConsultaPrecos &parametros);

// Key list 12 made of the list's products, every row whatever its filter shows.
void preencheListaProdutos(const TDataSet &precos);

// The ids as an array text ("{1,2,3}"), each written exactly.
QString arrayDeIds(const TDataSet &precos);

} // namespace PriceListLoad
} // namespace vorix
