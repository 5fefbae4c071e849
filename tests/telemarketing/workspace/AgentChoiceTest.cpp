// The agent choice for a customer of the demo agent MCOSTA (agent 101), with
// the customer's agent links made for each case.
#include "framework/controls/DataControls.h"
#include "framework/core/Messages.h"
#include "support/AgentSession.h"
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"
#include "telemarketing/workspace/TF_TelemarketingSelecionaAgente.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vorix;

namespace {

// How the zero-timer leaves the agent screen: the OK button, the B_Sair button, Return in the
// combo after moving to its second entry, or closing the window.
enum class Acao { Ok, Cancelar, EnterNoSegundo, Fechar };

// One customer-agent link that SetUp inserts for the case; excluido gives the row an end date
// instead of NULL, which makes it an ended link.
struct Vinculo {
    int agente;
    bool excluido = false;
};

// One case: the links to create, the agent of the last sale passed as ultimaVenda (0 when there is
// none), and how the screen is left; then the expected code, name and cancelled flag of the
// choice, and whether the no-agent warning is shown.
struct AgentCase {
    const char *description;
    QList<Vinculo> vinculos;
    double ultimaVenda;
    Acao acao;
    // The agents offered, by code in the combo's order; empty when the screen
    // is not shown.
    const char *oferecidos;
    double codigo;
    const char *nome;
    bool cancelado;
    bool avisoSemAgente;
};

// Lets gtest print a failing case by its description.
void PrintTo(const AgentCase &c, std::ostream *out)
{
    *out << c.description;
}

// Picks the lowest customer code with a current link to agent 101. SetUp then replaces all of that
// customer's links with the case's own, so the choice sees only those.
double clienteDoAgente()
{
    return erpTestDatabase()
        .scalar(QStringLiteral("SELECT min(codigo_cliente) FROM vorix_fin.cliente_representante"
                               " WHERE codigo_representante = 101 AND data_exclusao IS NULL"))
        .toDouble();
}

// What the screen showed, seen from a zero-timer started before the choice.
struct Tela {
    // Starts at -2, which is neither a row nor the -1 QComboBox uses for no selection, so an unset
    // value cannot pass for the preselected first row.
    bool mostrada = false;
    QString titulo;
    QString oferecidos;
    int selecionado = -2;
    QString cancelar;
    QString dicaCancelar;
};

// Queues a zero-timer before the blocking choice runs. If a screen is shown, the timer fires
// inside its modal loop, records what it shows and then leaves it as `acao` says. If no screen is
// shown, it fires later and finds no modal widget. `tela` is captured by pointer, so it must
// outlive the timer.
void conduzTela(Acao acao, Tela *tela)
{
    QTimer::singleShot(0, [=] {
        auto *form = qobject_cast<TF_TelemarketingSelecionaAgente *>(QApplication::activeModalWidget());
        if (!form)
            return; // the choice returned without showing a screen
        tela->mostrada = true;
        tela->titulo = form->windowTitle();
        auto *combo = form->findChild<TDBLookupComboBox *>(QStringLiteral("DBLookupComboBox1"));
        QStringList codigos;
        // The codes are written without decimals, so a double 101 becomes "101" and can be
        // compared with the case's comma-separated oferecidos.
        for (int i = 0; i < combo->count(); ++i)
            codigos << QString::number(combo->itemData(i).toDouble(), 'f', 0);
        tela->oferecidos = codigos.join(QLatin1Char(','));
        tela->selecionado = combo->currentIndex();
        tela->cancelar = form->B_Sair()->text();
        tela->dicaCancelar = form->B_Sair()->toolTip();
        switch (acao) {
        case Acao::Ok:
            form->findChild<QToolButton *>(QStringLiteral("btnOk"))->click();
            break;
        case Acao::Cancelar:
            form->B_Sair()->click();
            break;
        // Moves to row 1 and presses Return. With "101,102" offered, this makes the choice 102
        // rather than the preselected 101.
        case Acao::EnterNoSegundo:
            combo->setFocus();
            combo->setCurrentIndex(1);
            QTest::keyClick(combo, Qt::Key_Return);
            break;
        case Acao::Fechar:
            form->close();
            break;
        }
    });
}

} // namespace

class AgentChoice : public ::testing::TestWithParam<AgentCase> {
protected:
    // Any customer's links are removed and the case's links inserted in a single exec, so the
    // customer ends with exactly the case's links. The ASSERT stops the test when no customer of
    // agent 101 exists.
    void SetUp() override
    {
        m_cliente = clienteDoAgente();
        ASSERT_GT(m_cliente, 0);
        QString links;
        for (const Vinculo &v : GetParam().vinculos)
            links += QStringLiteral("INSERT INTO vorix_fin.cliente_representante (codigo_cliente, codigo_representante,"
                                    " data_inclusao, data_exclusao) VALUES (%1, %2, '2030-01-02', %3);")
                         .arg(QString::number(m_cliente, 'f', 0), QString::number(v.agente),
                              v.excluido ? QStringLiteral("'2031-01-05'") : QStringLiteral("NULL"));
        // The DELETE comes first in the same script. The INSERTs that follow would otherwise add
        // to links left by an earlier case.
        erpTestDatabase().exec(QStringLiteral("DELETE FROM vorix_fin.cliente_representante WHERE codigo_cliente = %1;")
                                   .arg(QString::number(m_cliente, 'f', 0))
                               + links);
    }

    double m_cliente = 0;
    ScriptedMessages m_messages;
    AgentSession m_session;
};

TEST_P(AgentChoice, ByPriorityAndAsTheUserLeavesTheScreen)
{
    const AgentCase &c = GetParam();
    Tela tela;
    // The timer must be queued before the call, because selecionarRepresentante does not return
    // while its screen is modal.
    conduzTela(c.acao, &tela);
    const TF_TelemarketingSelecionaAgente::Escolha escolha =
        TF_TelemarketingSelecionaAgente::selecionarRepresentante(m_cliente, c.ultimaVenda);
    QCoreApplication::processEvents(); // lets the timer see that no screen was shown

    // The screen counts as shown exactly when the case lists offered agents; an empty oferecidos
    // means the choice was made without asking.
    EXPECT_EQ(tela.mostrada, QString::fromLatin1(c.oferecidos).size() > 0);
    EXPECT_EQ(tela.oferecidos, QString::fromLatin1(c.oferecidos));
    if (tela.mostrada) {
        EXPECT_EQ(tela.titulo, QStringLiteral("Selecione o Agente de Vendas"));
        EXPECT_EQ(tela.selecionado, 0) << "the first agent comes preselected";
        EXPECT_EQ(tela.cancelar, QStringLiteral("&Cancelar"));
        EXPECT_EQ(tela.dicaCancelar, QStringLiteral("Fechar a janela"));
    }
    // When the user cancels, the agent preselected on the screen is still returned, together with
    // cancelado set to true.
    EXPECT_EQ(escolha.codigo, c.codigo);
    EXPECT_EQ(escolha.nome, QString::fromUtf8(c.nome));
    EXPECT_EQ(escolha.cancelado, c.cancelado);
    if (c.avisoSemAgente) {
        ASSERT_EQ(m_messages.requests().size(), 1);
        const MessageRequest &aviso = m_messages.requests().first();
        EXPECT_EQ(aviso.kind, MessageKind::Warning);
        EXPECT_EQ(aviso.title, QStringLiteral("Atenção"));
        EXPECT_EQ(aviso.text, QStringLiteral("Atenção! Não existe nenhum agente de vendas configurado para o cliente "
                                             "selecionado!\nPara configurar acesse o Cadastro de Entidades - Clientes - "
                                             "Aba \"Agente de Vendas\""));
    } else {
        EXPECT_TRUE(m_messages.requests().isEmpty()) << m_messages.lastText().toStdString();
    }
}

// Worked case: links 102, 103 and 101 with a last sale by 103 are offered as 101,103,102. The
// user's agent comes first, then the last sale's agent, then the rest, and OK takes the
// preselected 101. A single current link is taken without a screen. No current link gives code 0,
// cancelled, and one warning.
INSTANTIATE_TEST_SUITE_P(
    Customers, AgentChoice,
    ::testing::Values(
        AgentCase{"no agent", {}, 0, Acao::Ok, "", 0, "", true, true},
        AgentCase{"only an ended link", {{102, true}}, 102, Acao::Ok, "", 0, "", true, true},
        AgentCase{"one agent is taken without the screen", {{102}, {103, true}}, 0, Acao::Ok, "", 102, "RAFAEL LIMA",
                  false, false},
        AgentCase{"the user's agent first, then the last sale's", {{102}, {103}, {101}}, 103, Acao::Ok, "101,103,102",
                  101, "MARIANA COSTA", false, false},
        AgentCase{"the last sale's agent first among others' agents", {{102}, {103}, {104}}, 104, Acao::Ok,
                  "104,102,103", 104, "JULIANA PEREIRA", false, false},
        AgentCase{"the last sale by the user counts as the user's", {{104}, {101}, {102}}, 101, Acao::Ok, "101,102,104",
                  101, "MARIANA COSTA", false, false},
        AgentCase{"an ended link is not offered", {{102}, {103, true}, {104}}, 103, Acao::Ok, "102,104", 102,
                  "RAFAEL LIMA", false, false},
        AgentCase{"cancelled keeps the agent shown", {{102}, {101}}, 0, Acao::Cancelar, "101,102", 101, "MARIANA COSTA",
                  true, false},
        AgentCase{"enter takes the agent chosen", {{102}, {101}}, 0, Acao::EnterNoSegundo, "101,102", 102,
                  "RAFAEL LIMA", false, false},
        AgentCase{"closing the window counts as ok", {{102}, {101}}, 0, Acao::Fechar, "101,102", 101, "MARIANA COSTA",
                  false, false}),
    CASE_NAMES_BY(description));
