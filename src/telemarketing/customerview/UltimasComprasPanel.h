#pragma once

#include <QWidget>

class QAbstractButton;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QToolButton;

namespace vorix {

class MarkedColumnProxy;
class TcxGridBandedView;
class TDataSetModel;
class TDMTelemarketing;

// The customer's latest purchases, one row per order item, as the attendance
// screen's "Perfil" page and the customer profile show them: a read-only
// banded grid over the data module's CDS_UltimasCompras, the search line
// "Descrição Produto" filtering the rows in memory as the agent types, and the
// button "Listar Todas as Compras".
//
// The data module (and its dataset) belongs to the screen that passes it and
// must outlive the panel; the panel only opens, reopens and shows the dataset
// and never writes through it: the grid edits nothing and delete keys on it
// are swallowed (deleting a row would delete its whole order).
class UltimasComprasPanel : public QWidget {
    Q_OBJECT
public:
    explicit UltimasComprasPanel(TDMTelemarketing &dm, QWidget *parent = nullptr);
    ~UltimasComprasPanel() override;

    // (Re)opens the customer's purchases: the `quantidadePedidos` latest orders
    // (0: every order), or only the order `sequencialPedido` when it is above
    // 0, whose row then becomes the current one. Clears the search line and
    // captions the group (UltimasCompras::legendaGrupo). Errors come through.
    void abre(double codigoCliente, int quantidadePedidos, double sequencialPedido = 0);
    // The button's action: clears the search line, reopens every order of the
    // customer (QTD 0, SEQUENCIAL_PEDIDO 0) and captions the group "Últimas
    // Compras". Errors come through.
    void listaTodasCompras();
    // Closes and opens again with the parameters in use (after an order of the
    // list changed elsewhere, say a cancellation).
    void reabre();

    // The "Cortes" band, for companies that cut orders automatically.
    void setCortesVisivel(bool visivel);
    // Puts a screen's own button (the profile's order cancellation) next to
    // "Listar Todas as Compras"; the panel takes it as a child.
    void adicionaBotao(QAbstractButton *botao);
    // Focus to the search line, its text selected.
    void focaPesquisa();

    QString legenda() const;
    TcxGridBandedView *grade() const { return m_grade; }
    QLineEdit *pesquisa() const { return m_pesquisa; }
    QToolButton *botaoListarTodas() const { return m_listarTodas; }

signals:
    // The list was opened again (abre, listaTodasCompras, reabre).
    void reaberta();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void abreComParametros(double quantidadePedidos, double sequencialPedido);
    void aplicaFiltro(const QString &texto);

    TDMTelemarketing &m_dm;
    TDataSetModel *m_model = nullptr;
    MarkedColumnProxy *m_marcas = nullptr;
    QGroupBox *m_grupo = nullptr;
    QHBoxLayout *m_botoes = nullptr;
    QLineEdit *m_pesquisa = nullptr;
    QToolButton *m_listarTodas = nullptr;
    TcxGridBandedView *m_grade = nullptr;
};

} // namespace vorix
