#pragma once

#include "telemarketing/attendance/PriceListRules.h"

#include <QString>
#include <QVariant>
#include <optional>

// Item entry on the attendance: what decides, without a screen, whether an
// item may be started, the price proposed to the item dialog, how the staged
// item is written and how the ERP's refusals are read.
namespace vorix::ItemEntry {

// The item dialog as item entry drives it: shown modally over the price
// list's current row, which it edits.
class DialogoItem {
public:
    virtual ~DialogoItem() = default;
    // Shows the dialog; true when the agent saved the item.
    virtual bool executa() = 0;
    // The product's stock for sale, read again after the dialog closed.
    struct Estoque {
        QVariant quantidade; // QTDE_DISPONIVEL_PRODUCAO
        QVariant peso;       // PESO_DISPONIVEL_PRODUCAO
    };
    virtual Estoque estoqueVendas() = 0;
};

// Where item entry was started from. A product may be chosen in the dialog
// only from "  &Incluir Produto" and the item grid's new-item button.
enum class Origem { GradePrecos, IncluirProduto, NovoItem, EditarItem };
bool produtoEditavel(Origem origem);

// Messages --------------------------------------------------------------------------------------------
QString atencaoTitle();
QString qtdePretendidaMessage();
QString embalagemMessage(const QString &descricao);
QString corteMessage();
QString confirmaExclusaoMessage();

// "Quantidade Pretendida" is required while it is shown in mix mode.
bool faltaQtdePretendida(bool visivel, bool modoMix, double qtdePretendida);

// The staged item's unit kind for the price list's measure: 'U' for "UN",
// 'P' for any other.
QString tipoUnidadeMedida(const QVariant &unidadeMedidaPedido);

// The prices of the price row the dialog is shown over.
struct LinhaPreco {
    double valorUnitario = 0;
    double preco = 0;
    std::array<double, PriceListRules::kFaixas> precoFaixa{};
    PriceListRules::Faixas faixas;
    double precoPromocional = 0;
};

// The unit price proposed to the dialog, none when the row already has one:
// in mix mode the price of the band the planned quantity reaches, otherwise
// the table price; a lower promotional price wins.
std::optional<double> precoProposto(const LinhaPreco &linha, bool modoMix, double qtdePretendida);

// An item goes into the order when it has a quantity and a price.
bool vaiParaPedido(const QVariant &quantidade, const QVariant &valorUnitarioTabela);

// The product code of the ERP's quantity refusal in an error text, none when
// the text holds no such refusal.
std::optional<QString> produtoRecusadoPorQuantidade(const QString &erro);

// An item the automatic cut took whole may not be deleted.
bool corteImpedeExclusao(const QVariant &quantidadeCorte, const QVariant &quantidade);

} // namespace vorix::ItemEntry
