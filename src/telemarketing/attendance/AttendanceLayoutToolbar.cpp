// The attendance screen's toolbar and header strip.
#include "telemarketing/attendance/TF_TelemarketingAtendimento.h"

#include "framework/controls/DataControls.h"
#include "framework/core/UiGuard.h"
#include "telemarketing/attendance/AttendanceFieldLabel.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace vorix {

namespace {
// Creates one hidden, auto-raised toolbar button of the given width and a height of 26. Its object
// name is `name`. The tooltip is the caption with its '&' mnemonic markers removed, so "&Cortes"
// gives "Cortes". `Qt::NoFocus` keeps the keyboard focus where it was when the button is clicked.
QToolButton *toolButton(QWidget *toolBar, const char *name, const QString &caption, int width)
{
    auto *button = new QToolButton(toolBar);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(QString(caption).remove(QLatin1Char('&')));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(width, 26);
    button->hide();
    return button;
}

// Creates an empty, hidden widget that only reserves `width`×26 pixels on the toolbar. The
// flexible spacer is built with a width of 0.
QWidget *spacer(QWidget *toolBar, const char *name, int width)
{
    auto *space = new QWidget(toolBar);
    space->setObjectName(QString::fromLatin1(name));
    space->resize(width, 26);
    space->hide();
    return space;
}

// Creates a flat push button that looks like a hyperlink: blue, underlined, borderless, with a
// pointing-hand cursor. It is only parented here, so the caller must add it to a layout.
QPushButton *link(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { color: blue; text-decoration: underline; border: none; }"));
    return button;
}

// Puts the caption label in row 0 and the lookup combo in row 1 of `column`, so each grid column
// reads as a label over its box. The buddy link lets the label's mnemonic, if the caption has one,
// move focus to the combo. Each combo gets a minimum width of 180.
TDBLookupComboBox *headerCombo(QGridLayout *grid, int column, const char *name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    auto *combo = new TDBLookupComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setMinimumWidth(180);
    label->setBuddy(combo);
    grid->addWidget(label, 0, column);
    grid->addWidget(combo, 1, column);
    return combo;
}
} // namespace

// Creates every toolbar item hidden, each registered in `m_toolbar` under its `ToolbarItem` key,
// then wires the buttons. Only the size of each item is set here; nothing in this method shows or
// positions them. Every click handler runs inside `guarded`.
void TF_TelemarketingAtendimento::buildToolbar()
{
    // Only the attendance's own buttons are on its toolbar; Ctrl+F4 still
    // closes the screen through B_Sair.
    B_Sair()->hide();
    QWidget *bar = ToolBar1();

    auto *separador = new QFrame(bar);
    separador->setObjectName(QStringLiteral("tbSeparador"));
    separador->setFrameShape(QFrame::VLine);
    separador->setFrameShadow(QFrame::Sunken);
    separador->resize(8, 26);
    separador->hide();
    m_toolbar.insert(ToolbarItem::Separador, separador);

    // This is the black "in progress" panel. The `#pnlAtendimentoAndamento` selector blackens only
    // this frame. Because `QLabel` derives from `QFrame`, a bare `QFrame` rule would also paint
    // the labels inside it, which get their own white bold rule instead.
    auto *andamento = new QFrame(bar);
    andamento->setObjectName(QStringLiteral("pnlAtendimentoAndamento"));
    andamento->setAutoFillBackground(true);
    andamento->setStyleSheet(QStringLiteral("QFrame#pnlAtendimentoAndamento { background: black; }"
                                            "QLabel { color: white; font-weight: bold; }"));
    auto *andamentoLayout = new QHBoxLayout(andamento);
    andamentoLayout->setContentsMargins(8, 0, 8, 0);
    auto *titulo = new QLabel(QStringLiteral("Atendimento em Andamento"), andamento);
    titulo->setObjectName(QStringLiteral("lblAtendimentoAndamento"));
    // The clock label is kept in `m_lblTempo` and starts at "00:00".
    m_lblTempo = new QLabel(QStringLiteral("00:00"), andamento);
    m_lblTempo->setObjectName(QStringLiteral("lblTempo"));
    andamentoLayout->addWidget(titulo);
    andamentoLayout->addStretch();
    andamentoLayout->addWidget(m_lblTempo);
    // Wide enough for the bold caption and the clock once it shows seconds.
    andamento->ensurePolished();
    const QFontMetrics relogio(m_lblTempo->font());
    // `segundos` is the extra width that "00:00:00" needs beyond the label's current "00:00",
    // which is the width of ":00" in the label's font. For example, 64 px minus 40 px gives 24.
    const int segundos = relogio.horizontalAdvance(QStringLiteral("00:00:00")) - relogio.horizontalAdvance(m_lblTempo->text());
    // The width is the larger of 230 and the size hint plus the seconds plus 8. For example, a
    // hint of 200 and 24 for seconds gives 232, while a hint of 150 gives 230. The height is 30.
    andamento->resize(qMax(230, andamento->sizeHint().width() + segundos + 8), 30);
    andamento->hide();
    m_toolbar.insert(ToolbarItem::PainelAndamento, andamento);

    m_toolbar.insert(ToolbarItem::Espaco, spacer(bar, "tbEspaco", 8));
    // The three action buttons are kept in members so the click handlers below can reach them.
    m_btnRegistrarOcorrencia = toolButton(bar, "btnRegistrarOcorrencia", QStringLiteral("&Registrar Ocorrência"), 125);
    m_toolbar.insert(ToolbarItem::RegistrarOcorrencia, m_btnRegistrarOcorrencia);
    m_btnCortes = toolButton(bar, "btnCortes", QStringLiteral("&Cortes"), 60);
    m_toolbar.insert(ToolbarItem::Cortes, m_btnCortes);
    m_btnUltimasCompras = toolButton(bar, "btnUltimasCompras", QStringLiteral("&Últimas Compras"), 105);
    m_toolbar.insert(ToolbarItem::UltimasCompras, m_btnUltimasCompras);
    m_toolbar.insert(ToolbarItem::EspacoFinalizar, spacer(bar, "tbEspacoFinalizar", 8));

    // "Finalizar" is built directly rather than through `toolButton`: it is not auto-raised, it
    // has a green bold background and a sentence tooltip, and it sits in a frame with 2 px top and
    // bottom margins.
    auto *finalizar = new QFrame(bar);
    finalizar->setObjectName(QStringLiteral("pnlFinalizar"));
    auto *finalizarLayout = new QHBoxLayout(finalizar);
    finalizarLayout->setContentsMargins(0, 2, 0, 2);
    m_btnFinalizar = new QToolButton(finalizar);
    m_btnFinalizar->setObjectName(QStringLiteral("btnFinalizar"));
    m_btnFinalizar->setText(QStringLiteral("&Finalizar"));
    m_btnFinalizar->setToolTip(QStringLiteral("Finalizar o atendimento"));
    m_btnFinalizar->setFocusPolicy(Qt::NoFocus);
    m_btnFinalizar->setStyleSheet(QStringLiteral("QToolButton { background: #80FF80; font-weight: bold; }"));
    finalizarLayout->addWidget(m_btnFinalizar);
    finalizar->resize(80, 30);
    finalizar->hide();
    m_toolbar.insert(ToolbarItem::PainelFinalizar, finalizar);

    // This spacer has a width of 0.
    m_toolbar.insert(ToolbarItem::EspacoFlexivel, spacer(bar, "tbEspacoFlexivel", 0));

    // The order number panel shows `SEQUENCIAL_PEDIDO` from `DTS_Pedido`. The stretch factor of 1
    // gives the value the spare width of the 150 px panel.
    auto *numero = new QFrame(bar);
    numero->setObjectName(QStringLiteral("pnlPedido"));
    auto *numeroLayout = new QHBoxLayout(numero);
    numeroLayout->setContentsMargins(4, 2, 4, 2);
    auto *pedidoLabel = new QLabel(QStringLiteral("Pedido Nº"), numero);
    pedidoLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto *pedidoNumero = new AttendanceFieldLabel(numero);
    pedidoNumero->setObjectName(QStringLiteral("lblNumeroPedido"));
    pedidoNumero->setDataSource(&m_dm->DTS_Pedido);
    pedidoNumero->setDataField(QStringLiteral("SEQUENCIAL_PEDIDO"));
    pedidoNumero->setMinimumWidth(70);
    numeroLayout->addWidget(pedidoLabel);
    numeroLayout->addWidget(pedidoNumero, 1);
    numero->resize(150, 30);
    numero->hide();
    m_toolbar.insert(ToolbarItem::PainelPedido, numero);

    // Each handler runs inside `guarded`.
    connect(m_btnRegistrarOcorrencia, &QToolButton::clicked, this, [this] { guarded([this] { registrarOcorrenciaClick(); }); });
    connect(m_btnCortes, &QToolButton::clicked, this, [this] {
        guarded([this] {
            // `mostraCortes` runs only if the button is still enabled when the click is handled.
            if (m_btnCortes->isEnabled())
                mostraCortes();
        });
    });
    connect(m_btnUltimasCompras, &QToolButton::clicked, this, [this] { guarded([this] { ultimasComprasClick(); }); });
    connect(m_btnFinalizar, &QToolButton::clicked, this, [this] { guarded([this] { finalizarClick(); }); });
}

// Builds the header strip under `clientArea()` and returns it for the caller to place. It has two
// rows. The top row holds the two links, four lookup combos, a stretch and the campaign frame. The
// second row holds the customer's code and name, both bound to `DsCliente`.
QWidget *TF_TelemarketingAtendimento::buildHeaderStrip()
{
    auto *strip = new QFrame(clientArea());
    strip->setObjectName(QStringLiteral("pnlCabecalho"));
    auto *layout = new QVBoxLayout(strip);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);

    auto *top = new QHBoxLayout;
    auto *enderecos = link("lnkEnderecos", QStringLiteral("Endereços"), strip);
    auto *contatos = link("lnkContatos", QStringLiteral("Contatos"), strip);
    auto *links = new QVBoxLayout;
    links->addWidget(enderecos);
    links->addWidget(contatos);
    top->addLayout(links);

    // The four combos occupy columns 0 to 3 of one grid, each with its label above it.
    auto *combos = new QGridLayout;
    headerCombo(combos, 0, "DBLookupComboBoxAgente", QStringLiteral("Agente de Vendas"), strip);
    headerCombo(combos, 1, "DBLookupComboBoxCategoria", QStringLiteral("Categoria"), strip);
    headerCombo(combos, 2, "DBLookupComboBoxTabelaPreco", QStringLiteral("Tabela de Preço"), strip);
    headerCombo(combos, 3, "DBLookupComboBoxCondicaoPagamento", QStringLiteral("Condição de Pagamento"), strip);
    top->addLayout(combos);
    top->addStretch();

    // The campaign combo sits in its own named frame, with zero margins, to the right of the
    // stretch and apart from the other four combos.
    auto *campanha = new QFrame(strip);
    campanha->setObjectName(QStringLiteral("pnlCampanha"));
    auto *campanhaLayout = new QGridLayout(campanha);
    campanhaLayout->setContentsMargins(0, 0, 0, 0);
    headerCombo(campanhaLayout, 0, "DBLookupComboBoxCampanha", QStringLiteral("Campanha"), campanha);
    top->addWidget(campanha);
    layout->addLayout(top);

    // The customer row contains the caption "Cliente", the code, the "Nome Fantasia" caption kept
    // in `m_lblNomeCliente`, and the name value. The name value takes all the remaining width.
    auto *cliente = new QHBoxLayout;
    cliente->addWidget(new QLabel(QStringLiteral("Cliente"), strip));
    auto *codigo = new AttendanceFieldLabel(strip);
    codigo->setObjectName(QStringLiteral("lblCodigoCliente"));
    codigo->setDataSource(&m_dm->DsCliente);
    codigo->setDataField(QStringLiteral("CODIGO_CLIENTE"));
    codigo->setMinimumWidth(70);
    m_lblNomeCliente = new QLabel(QStringLiteral("Nome Fantasia"), strip);
    m_lblNomeCliente->setObjectName(QStringLiteral("lblNomeCliente"));
    auto *nome = new AttendanceFieldLabel(strip);
    nome->setObjectName(QStringLiteral("lblNomeClienteValor"));
    nome->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nome->setDataSource(&m_dm->DsCliente);
    nome->setDataField(QStringLiteral("NOME_CLIENTE"));
    cliente->addWidget(codigo);
    cliente->addWidget(m_lblNomeCliente);
    cliente->addWidget(nome, 1);
    layout->addLayout(cliente);

    // The link clicks also run inside `guarded`.
    connect(enderecos, &QPushButton::clicked, this, [this] { guarded([this] { enderecosClick(); }); });
    connect(contatos, &QPushButton::clicked, this, [this] { guarded([this] { contatosClick(); }); });
    return strip;
}

} // namespace vorix
