#pragma once

#include "framework/data/TSQLQuery.h"
#include "framework/forms/TCF_DetailGrid7.h"

#include <QList>
#include <QString>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vorix {

class DataLink;
class TDBMemo;
class TDataSource;
class TDMTelemarketing;
class TNumEdit;
class TqvPesquisa;

// What the item dialog needs from the screen that opens it.
class PedidoItemContexto {
public:
    virtual ~PedidoItemContexto() = default;
    // The data module whose order, price list, campaigns and staged items the dialog reads.
    virtual TDMTelemarketing &dataModule() = 0;
    // The company selected in the workspace.
    virtual double empresa() = 0;
    // The order negotiates one planned quantity for all its items (mix mode).
    virtual bool modoMix() = 0;
    // The commercial agreement's percentage is added to the price list's prices:
    // the unit price may not be typed.
    virtual bool acordoAcrescido() = 0;
    // The dialog closed: the item grid's minimum prices are filled again.
    virtual void dialogoFechado() = 0;
};

// "Detalhes Itens": one order item (product, measure, quantity, unit price and
// observation) edited on a row the caller binds to it, usually the price
// list's current row. It proposes the unit price the ERP allows and shows the
// total, the average weight and the stock for sale; it writes nothing to the
// order. The caller reads `gravar` after the modal show.
class TF_TelemarketingPedidoItem : public TCF_DetailGrid7 {
    Q_OBJECT
public:
    explicit TF_TelemarketingPedidoItem(PedidoItemContexto &contexto, QWidget *parent = nullptr);
    ~TF_TelemarketingPedidoItem() override;

    // The row edited and the names of its columns (set before the show).
    TDataSource *DS_TempItem = nullptr;
    QString FieldDescricao;
    QString FieldTipoMedida;
    QString FieldCodigoProduto;
    QString FieldValorUnitario;
    QString FieldValorTotal;
    QString FieldQuantidade;
    QString FieldUnidadeEstoque;
    QString FieldPesoEstoque;
    QString FieldObservacoes;

    // The agent saved the item.
    bool gravar = false;

    // Edits the price list's row `linha` (DTS_ConsultaPrecos): DS_TempItem and
    // the Field… names of its columns.
    void editaLinhaPrecos(TDataSource &linha);

    // Whether a product may be chosen (code edit and lookup enabled) or the
    // product is fixed.
    void setProdutoEditavel(bool editavel);

    // Reopens the stock for sale of the price list's current product.
    void AtualizarEstoqueVendas();
    // The product's stock for sale: QTDE_DISPONIVEL_PRODUCAO, PESO_DISPONIVEL_PRODUCAO.
    TSQLQuery Q_EstoqueVendas;

protected:
    void FormShow() override;
    void B_GravaClick() override;
    void B_SairClick() override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    class Ambiente;

    void montaTela();
    void ligaCampos();
    TDataSet *item() const;
    TField *campo(const QString &nome) const;
    QVariant valorItem(const QString &nome) const;
    double numeroItem(const QString &nome) const;
    void defineItem(const QString &nome, const QVariant &valor);
    bool medidaQuilos() const;

    void recalculaItem();
    double buscaPrecoMinimo();
    void focoMudou(QWidget *antes, QWidget *agora);
    bool dentro(const QWidget *widget, const QWidget *controle) const;
    void edtQuantidadeEnter();
    void edtQuantidadeExit();
    void edtValorUnitarioExit();
    void rgTipoDeMedidaClick(bool quilos);
    void rgTipoDeMedidaExit();
    void edtCodigoProdutoExit();
    void dbmObservacoesExit();
    void aoFechar();

    PedidoItemContexto &m_contexto;
    double FPesoMedio = 0;
    double FQuantidadeOLD = 0;
    bool m_fechado = false;

    QLineEdit *edtCodigoProduto = nullptr;
    TqvPesquisa *btnProduto = nullptr;
    QLabel *txtDescricaoProduto = nullptr;
    QGroupBox *rgTipoDeMedida = nullptr;
    QRadioButton *rbUnidade = nullptr;
    QRadioButton *rbQuilos = nullptr;
    TNumEdit *edtQuantidade = nullptr;
    TNumEdit *edtValorUnitario = nullptr;
    TNumEdit *edtValorTotal = nullptr;
    QLabel *lblPesoMedioDescricao = nullptr;
    QLabel *lblPesoMedio = nullptr;
    TDBMemo *dbmObservacoes = nullptr;
    QLabel *lblQtdeUnidade = nullptr;
    QLabel *lblQtdePeso = nullptr;
    QList<DataLink *> m_links;
    TDataSource *m_estoque = nullptr;
};

} // namespace vorix
