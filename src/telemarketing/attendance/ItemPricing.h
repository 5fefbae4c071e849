#pragma once

#include "telemarketing/attendance/ItemRules.h"

namespace vorix {

class TSQLQuery;

// The ERP's pricing of one product for one sale: reopens Q_PPL_TABELA_PRECO
// with the sale and reads its prices (a null price reads 0). Left open with
// this sale's values.
ItemRules::Prices precosDaVenda(TSQLQuery &ppl, const ItemRules::PriceQuery &venda);

} // namespace vorix
