/*
 * Wires the module's price lookups. The price grid becomes a read-only chain of query, provider,
 * client dataset and source over PriceStatements SQL, and it gets its display formats on every
 * open before the attendance handler runs. Two single queries are added beside it: one product's
 * ERP pricing and its regional availability.
 */
#include "telemarketing/data/PriceLookups.h"

#include "telemarketing/data/DataChain.h"
#include "telemarketing/data/DataModuleScreens.h"
#include "telemarketing/data/PriceStatements.h"
#include "telemarketing/data/TDMTelemarketing.h"

namespace vorix {

void PriceLookups::setupPriceLookups(TDMTelemarketing &module)
{
    makeReadOnlyChain(&module, {Q_ConsultaPrecos, DSP_ConsultaPrecos, CDS_ConsultaPrecos, DTS_ConsultaPrecos},
                      QStringLiteral("ConsultaPrecos"), QStringLiteral("DTS_ConsultaPrecos"),
                      PriceStatements::consultaPrecos());
    // The lambda holds a reference to module, so the module has to outlive CDS_ConsultaPrecos. The
    // formats are set before forwarding, so the handler already sees them.
    CDS_ConsultaPrecos.AfterOpen = [&module](TDataSet &dataSet) {
        setDisplayFormats(dataSet, {"PRECO", "PRECO_PROMOCIONAL", "VALOR_UNITARIO"}, QStringLiteral("#,##0.0000"));
        setDisplayFormats(dataSet, {"PESO_DISPONIVEL_PRODUCAO"}, QStringLiteral("#,###,###,##0.000"));
        setDisplayFormats(dataSet, {"VALOR_TOTAL"}, QStringLiteral("#,##0.00"));
        setDisplayFormats(dataSet, {"PRECO_FAIXA1", "PRECO_FAIXA2", "PRECO_FAIXA3", "PRECO_FAIXA4", "PRECO_FAIXA5", "PRECO_FAIXA6"},
                          QStringLiteral(",0.0000"));
        setDisplayFormats(dataSet, {"QUANTIDADE_ITEM_ULTIMA"}, QStringLiteral("#,###,###,##0"));
        setDisplayFormats(dataSet, {"PESO_ITEM_ULTIMA"}, QStringLiteral("#,###,###,##0.000"));
        module.forward(&AttendanceDataHandlers::CDS_ConsultaPrecosAfterOpen, dataSet);
    };

    makeQuery(&module, Q_PPL_TABELA_PRECO, QStringLiteral("Q_PPL_TABELA_PRECO"), PriceStatements::pplTabelaPreco());
    makeQuery(&module, Q_Disponibilidade, QStringLiteral("Q_Disponibilidade"), PriceStatements::disponibilidade());
}

} // namespace vorix
