// The attendance screen's negotiated mix: the order's planned quantity and
// what is still missing of it, "&Calcular", and the items' minimum prices
// in the item grid with the items sold below them marked in red.
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"
#include "telemarketing/attendance/AttendanceData.h"

#include "framework/controls/DataControls.h"
#include "framework/core/Messages.h"
#include "framework/core/UiGuard.h"
#include "framework/grid/TcxGridBandedView.h"
#include "framework/widgets/TNumEdit.h"
#include "session/SqlStatement.h"
#include "telemarketing/attendance/AttendanceFieldLabel.h"
#include "telemarketing/attendance/ItemPricing.h"
#include "telemarketing/attendance/MixRules.h"
#include "telemarketing/attendance/MixStatements.h"
#include "telemarketing/attendance/PriceListRules.h"
#include "telemarketing/data/TDMTelemarketing.h"
#include "telemarketing/workspace/AttendanceContext.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vorix {

namespace {
using AttendanceData::numero;
using AttendanceData::emEdicao;

// A column of a visible row of a dataset; null without such a column.
QVariant daLinha(const TDataSet &dataSet, int linha, const char *nome)
{
    // Finds the column by name, so a dataset without it gives a null `QVariant` instead of
    // failing. `linha` is a visible row index counted from 0, as `visibleValue` takes it.
    const TField *field = dataSet.FindField(QString::fromLatin1(nome));
    return field ? dataSet.visibleValue(linha, field->Index()) : QVariant();
}

// The dataset's events silenced while a value only shown is set in memory:
// nothing checks or writes it, and the cursor goes back where it was.
class SomenteEmMemoria {
public:
    // Remembers the current `RecNo` and swaps the five handlers out into `m_eventos`, which start
    // empty. While the guard lives, the dataset therefore runs no handler on edit, post or scroll.
    explicit SomenteEmMemoria(TDataSet &dataSet)
        : m_dataSet(dataSet)
        , m_recNo(dataSet.RecNo())
    {
        std::swap(m_eventos[0], dataSet.BeforeEdit);
        std::swap(m_eventos[1], dataSet.AfterEdit);
        std::swap(m_eventos[2], dataSet.BeforePost);
        std::swap(m_eventos[3], dataSet.AfterPost);
        std::swap(m_eventos[4], dataSet.AfterScroll);
    }
    // The teardown runs in a fixed order. First it cancels any edit still open. Then it restores
    // the cursor, but only if the remembered `RecNo` still lies in the range 1 to `RecordCount`.
    // Only after that does it swap the handlers back, so the scroll made to restore the cursor
    // fires no `AfterScroll` handler.
    ~SomenteEmMemoria()
    {
        if (emEdicao(m_dataSet))
            m_dataSet.Cancel();
        if (m_recNo > 0 && m_recNo <= m_dataSet.RecordCount())
            m_dataSet.setRecNo(m_recNo);
        std::swap(m_eventos[0], m_dataSet.BeforeEdit);
        std::swap(m_eventos[1], m_dataSet.AfterEdit);
        std::swap(m_eventos[2], m_dataSet.BeforePost);
        std::swap(m_eventos[3], m_dataSet.AfterPost);
        std::swap(m_eventos[4], m_dataSet.AfterScroll);
    }
    // Sets the field of the visible row; the row keeps no change to write.
    void define(int linha, const QString &campo, const QVariant &valor)
    {
        // `linha` counts from 0 while `RecNo` counts from 1, so visible row 0 is record 1.
        m_dataSet.setRecNo(linha + 1);
        m_dataSet.Edit();
        m_dataSet.FieldByName(campo).setValue(valor);
        m_dataSet.Post();
        // Merging the change log of a client dataset drops the posted change, so the row holds
        // nothing to apply. Other dataset types only get the `Post`.
        if (auto *cds = qobject_cast<TClientDataSet *>(&m_dataSet))
            cds->MergeChangeLog();
    }
    // Copying is disabled because a copy would swap the handlers back a second time.
    SomenteEmMemoria(const SomenteEmMemoria &) = delete;
    SomenteEmMemoria &operator=(const SomenteEmMemoria &) = delete;

private:
    TDataSet &m_dataSet;
    int m_recNo;
    // Holds the dataset's handlers while the guard is alive. They go back in the destructor.
    TDataSet::Event m_eventos[5];
};
} // namespace

// The group "Quantidade Negociada Por Pedido (Mix de Produtos)" -----------------------------------------------

void TF_TelemarketingAtendimento::montaGrupoMix(QGroupBox *grupo)
{
    // The group contains the planned quantity edit bound to `QUANTIDADE_PREVISTA`, the read-only
    // remaining quantity, and the "&Calcular" button.
    auto *layout = new QHBoxLayout(grupo);
    layout->addWidget(new QLabel(QStringLiteral("Quantidade Prevista"), grupo));
    m_edtQuantidadePrevista = new TDBEdit(grupo);
    m_edtQuantidadePrevista->setObjectName(QStringLiteral("edtQuantidadePrevista"));
    m_edtQuantidadePrevista->setDataSource(&m_dm->DTS_Pedido);
    m_edtQuantidadePrevista->setDataField(QStringLiteral("QUANTIDADE_PREVISTA"));
    layout->addWidget(m_edtQuantidadePrevista);
    layout->addWidget(new QLabel(QStringLiteral("Restante"), grupo));
    auto *restante = new AttendanceFieldLabel(grupo);
    restante->setObjectName(QStringLiteral("lblRestante"));
    restante->setMinimumWidth(80);
    restante->setDataSource(&m_dm->DTS_Pedido);
    restante->setDataField(QStringLiteral("RESTANTE_MIX_PRODUTO"));
    layout->addWidget(restante);
    m_btnCalcular = new QPushButton(QStringLiteral("&Calcular"), grupo);
    m_btnCalcular->setObjectName(QStringLiteral("btnCalcular"));
    m_btnCalcular->setToolTip(QStringLiteral("Calcula Preço Mínimo para os itens do pedido"));
    layout->addWidget(m_btnCalcular);
    layout->addStretch();

    // Leaving the field (or Enter) is leaving the planned quantity.
    connect(m_edtQuantidadePrevista, &QLineEdit::editingFinished, this,
            [this] { guarded([this] { edtQuantidadePrevistaExit(); }); });
    connect(m_btnCalcular, &QPushButton::clicked, this, [this] { guarded([this] { calcularClick(); }); });
}

void TF_TelemarketingAtendimento::ajustaQuantidadeNegociada()
{
    // The group may not exist, and then there is nothing to adjust.
    if (!m_gbQuantidadeNegociada)
        return;
    m_gbQuantidadeNegociada->setVisible(vExibirQtdeNegociadaMixProduto);
    // The remaining quantity is recomputed only in insert mode with the order row in edit. It uses
    // the prepared items in `CDS_TempItemPedido`.
    if (vExibirQtdeNegociadaMixProduto && !isEdit() && pedidoEmEdicao())
        gravaRestante(m_dm->CDS_TempItemPedido);
}

void TF_TelemarketingAtendimento::gravaRestante(const TDataSet &itens)
{
    // `TOTAL_QUANTIDADE_ITEM` is read from the current item row. It is null when the items are
    // closed or empty. `MixRules::restante` derives the remaining quantity from the planned
    // quantity and this total.
    const QVariant total = itens.Active() && !itens.IsEmpty()
                               ? itens.FieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).Value()
                               : QVariant();
    gravaPedido(QStringLiteral("RESTANTE_MIX_PRODUTO"),
                MixRules::restante(numero(pedido(QStringLiteral("QUANTIDADE_PREVISTA"))), total));
}

void TF_TelemarketingAtendimento::edtQuantidadePrevistaExit()
{
    // This only applies while the mix is open and the order row is in edit.
    if (!MixRules::mixAberto(pedido(QStringLiteral("FECHADO"))) || !pedidoEmEdicao())
        return;
    const double prevista = numero(pedido(QStringLiteral("QUANTIDADE_PREVISTA")));
    // Keeps "Quantidade Pretendida" in step with the planned quantity, and sets it only when the
    // two differ.
    if (prevista != m_qtdePretendida->Value())
        m_qtdePretendida->setValue(prevista);
    // In edit mode the totals come from `CDS_ItemPedidoEdicao`; in insert mode they come from the
    // prepared items.
    gravaRestante(isEdit() ? static_cast<const TDataSet &>(m_dm->CDS_ItemPedidoEdicao) : m_dm->CDS_TempItemPedido);
}

void TF_TelemarketingAtendimento::calcularClick()
{
    // Any prepared item still in edit is cancelled, along with its pending changes, so that the
    // calculation sees only posted rows.
    TClientDataSet &preparados = m_dm->CDS_TempItemPedido;
    if (preparados.Active() && emEdicao(preparados)) {
        preparados.Cancel();
        if (preparados.ChangeCount() > 0)
            preparados.CancelUpdates();
    }

    // When quantity remains, the agent is asked whether to go on. Declining only fills the minimum
    // prices in the grid and stops. Accepting makes the planned quantity equal to the items' total
    // and sets the remaining quantity to 0, but only while the order row is in edit.
    if (numero(pedido(QStringLiteral("RESTANTE_MIX_PRODUTO"))) > 0) {
        if (!Messages::confirm(MixRules::quantidadeNaoAtingidaMessage(), Messages::avisoTitle())) {
            if (itemSourceHasRows())
                ItemPreenchePrecoMinimo();
            return;
        }
        if (pedidoEmEdicao()) {
            const TDataSet &itens = isEdit() ? static_cast<const TDataSet &>(m_dm->CDS_ItemPedidoEdicao) : preparados;
            const QVariant total = itens.Active() && !itens.IsEmpty()
                                       ? itens.FieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).Value()
                                       : QVariant();
            gravaPedido(QStringLiteral("QUANTIDADE_PREVISTA"), total);
            gravaPedido(QStringLiteral("RESTANTE_MIX_PRODUTO"), 0.0);
        }
    }

    // The prices are then recalculated through the edit path or the insert path.
    if (isEdit())
        recalculaPrecosMixEdicao();
    else
        recalculaPrecosMix();
}

// The item grid's columns and minimum prices ------------------------------------------------------------------

void TF_TelemarketingAtendimento::ajustaColunasItens(double numeroTabela, double empresa, double representante,
                                                     double cliente)
{
    // The sales parameters query is opened with this company only if it is closed. An open query
    // keeps the company it was opened with.
    TSQLQuery &parametros = m_dm->Q_ParametrosVendas;
    if (!parametros.Active()) {
        parametros.Params().ParamByName(QStringLiteral("CODIGO_EMPRESA")) = empresa;
        parametros.Open();
    }
    // Looks up the price table for the given table number, representative, customer and company.
    // If it returns no row, the columns stay as they are.
    SqlStatement tabela(MixStatements::tabelaDasColunas());
    tabela.bind(QStringLiteral("NUMERO_TABELA"), numeroTabela)
        .bind(QStringLiteral("CODIGO_REPRESENTANTE"), representante)
        .bind(QStringLiteral("CODIGO_CLIENTE"), cliente)
        .bind(QStringLiteral("CODIGO_EMPRESA"), empresa)
        .bind(QStringLiteral("DESCENTRALIZADA"), numero(atual(parametros, QStringLiteral("TABELA_PRECO_DESCENTRALIZADA"))))
        .exec();
    if (!tabela.next())
        return;
    // `QUANTIDADE_ITEM_FATOR` and `PRECO_MINIMO` are shown or hidden together, as the table's unit
    // variation decides.
    const bool visiveis = MixRules::colunasMinimoVisiveis(tabela.value(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")));
    m_gradeItens->setColumnVisible(QStringLiteral("QUANTIDADE_ITEM_FATOR"), visiveis);
    m_gradeItens->setColumnVisible(QStringLiteral("PRECO_MINIMO"), visiveis);
}

void TF_TelemarketingAtendimento::ItemPreenchePrecoMinimo()
{
    // Nothing is filled while the mix is closed.
    if (!MixRules::mixAberto(pedido(QStringLiteral("FECHADO"))))
        return;
    // When the minimum columns are visible, the below-minimum panel is hidden. `estiloCelulaItem`
    // shows it again once it paints a row below its minimum.
    if (MixRules::colunasMinimoVisiveis(atual(m_dm->cds_tabelapreco, QStringLiteral("VARIACAO_UNIDADE_VENDIDA"))))
        m_pnlAbaixoMinimo->setVisible(false);

    TDataSet *itens = itemSource().DataSet();
    // A dataset in edit is skipped because the guard's destructor would cancel that edit.
    if (!itens || !itens->Active() || itens->IsEmpty() || emEdicao(*itens))
        return;

    // These query fields are the same for every row. The weight is always 0.
    ItemRules::PriceQuery q;
    q.data = pedido(QStringLiteral("DATA_EMISSAO"));
    q.peso = 0.0;
    q.secaoComercial = pedido(QStringLiteral("ID_SECAO_COMERCIAL"));
    q.especie = pedido(QStringLiteral("ID_ESPECIE_COBRANCA"));
    q.representante = pedido(QStringLiteral("CODIGO_REPRESENTANTE"));
    q.regiao = pedido(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
    q.condicao = pedido(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    q.cliente = contexto().codigo_cliente;
    q.empresa = empresa();
    const double prevista = numero(pedido(QStringLiteral("QUANTIDADE_PREVISTA")));

    // The minimum prices only show: they are set in memory and never written.
    SomenteEmMemoria emMemoria(*itens);
    // Walks the grid's visible rows and maps each to its dataset row. Rows that map outside the
    // dataset are skipped.
    const int linhas = m_gradeItens->visibleRowCount();
    for (int v = 0; v < linhas; ++v) {
        const int linha = m_gradeItens->sourceRowAt(v);
        if (linha < 0 || linha >= itens->RecordCount())
            continue;
        // In edit mode, the table comes from the order and the campaign from each item. In insert
        // mode, both come from the current header.
        if (isEdit()) {
            q.tabela = pedido(QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
            q.campanha = daLinha(*itens, linha, "ID_CAMPANHA_FIFO");
        } else {
            q.tabela = tabelaAtual();
            q.campanha = campanhaAtual();
        }
        q.itemPedido = numero(daLinha(*itens, linha, "SEQUENCIAL_ITEM_PEDIDO"));
        // `MixRules::quantidadeBase` picks the quantity the prices are looked up for, from the mix
        // flag, the planned quantity and the row's quantities.
        q.quantidadePrevista = MixRules::quantidadeBase(vExibirQtdeNegociadaMixProduto, prevista,
                                                        numero(daLinha(*itens, linha, "TOTAL_QUANTIDADE_ITEM")),
                                                        numero(daLinha(*itens, linha, "QUANTIDADE_ITEM_FATOR")));
        q.linha = daLinha(*itens, linha, "SEQUENCIAL_LINHA");
        q.produto = daLinha(*itens, linha, "SEQUENCIAL_PRODUTO");
        const ItemRules::Prices precos = precosDaVenda(m_dm->Q_PPL_TABELA_PRECO, q);
        // Only a positive minimum is written. Otherwise the row keeps the value it had.
        if (precos.precoMinimo > 0)
            emMemoria.define(linha, QStringLiteral("PRECO_MINIMO"), MixRules::precoMinimoTexto(precos.precoMinimo));
    }
    // This check runs while `emMemoria` still holds the dataset's handlers and the moved cursor.
    verificaPrecoMinimo();
}

void TF_TelemarketingAtendimento::verificaPrecoMinimo()
{
    if (!MixRules::mixAberto(pedido(QStringLiteral("FECHADO"))))
        return;
    // The flag is reset on every call and set by any row below its minimum. The scan covers every
    // row `RecordCount` gives.
    vExisteValorAbaixoMinimo = false;
    const TDataSet *itens = itemSource().DataSet();
    if (!itens || !itens->Active())
        return;
    for (int linha = 0; linha < itens->RecordCount(); ++linha)
        if (MixRules::abaixoDoMinimo(daLinha(*itens, linha, "VALOR_UNITARIO"), daLinha(*itens, linha, "PRECO_MINIMO")))
            vExisteValorAbaixoMinimo = true;
}

// Returns no style for a row outside the item dataset. A row counts as below its minimum only when
// `vPERMITE_LIBERAR_PRECO_VENDA` is set and the items are not in edit. Painting such a row also
// shows the below-minimum panel. The selected row gets the selection background; other rows get an
// invalid `QColor`.
std::optional<CellStyle> TF_TelemarketingAtendimento::estiloCelulaItem(int row, const QString &)
{
    const TDataSet *itens = itemSource().DataSet();
    if (!itens || !itens->Active() || row < 0 || row >= itens->RecordCount())
        return std::nullopt;
    bool abaixo = false;
    if (vPERMITE_LIBERAR_PRECO_VENDA && !emEdicao(*itens))
        abaixo = MixRules::abaixoDoMinimo(daLinha(*itens, row, "VALOR_UNITARIO"), daLinha(*itens, row, "PRECO_MINIMO"));
    if (abaixo && m_pnlAbaixoMinimo->isHidden())
        m_pnlAbaixoMinimo->setVisible(true);
    const bool selecionada = row == m_gradeItens->currentSourceRow();
    return CellStyle{selecionada ? PriceListRules::corSelecao() : QColor(), MixRules::corTextoItem(abaixo, selecionada),
                     false, selecionada};
}

} // namespace vorix
