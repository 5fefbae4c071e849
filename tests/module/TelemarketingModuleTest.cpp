/*
 * Drives TelemarketingModule through load, connect, company changes, modal and modeless
 * workspaces, and exit, against the test database. Before each test the fixture loads and
 * connects; after it, the fixture calls pinClock with an invalid date-time and exits, expecting no
 * library instance and no workspaces to be left. openModalAndClose polls every 50 ms while the
 * modal workspace runs, recording whether the workspace showed or a message box appeared.
 */
#include "module/ClockCheck.h"
#include "module/TelemarketingModule.h"
#include "session/TGlobal_Library.h"
#include "session/U_VORIX7.h"
#include "support/ErpTestDatabase.h"
#include "telemarketing/workspace/TF_Telemarketing.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using vorix::TelemarketingModule;
using vorix::TF_Telemarketing;

namespace {
struct ModalOutcome {
    bool workspaceShown = false;
    QString message;
};

// Opens the modal workspace and answers what shows: closes the workspace or
// accepts the message box.
ModalOutcome openModalAndClose()
{
    ModalOutcome outcome;
    // The timer is set up and started before openWorkspace(true), because the outcome is read only
    // after that call returns; the timer's callbacks are what close whatever the call shows.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The message box is looked for first, so a refusal is answered and recorded even while a
        // workspace exists.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            outcome.message = box->text();
            box->accept();
        } else if (TF_Telemarketing *workspace = TF_Telemarketing::atual(); workspace && workspace->isVisible()) {
            outcome.workspaceShown = true;
            workspace->close();
        }
    });
    timer.start(50);
    TelemarketingModule::openWorkspace(true);
    return outcome;
}
} // namespace

class ModuleLifecycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        TelemarketingModule::load();
        const QByteArray parameters = erpTestDatabase().agentParameters().toLocal8Bit();
        TelemarketingModule::connect(parameters.constData());
    }
    void TearDown() override
    {
        erpTestDatabase().pinClock(QDateTime());
        TelemarketingModule::exit();
        EXPECT_EQ(vorix::TGlobal_Library::instance(), nullptr);
        EXPECT_TRUE(TelemarketingModule::workspaces().isEmpty());
    }
};

TEST_F(ModuleLifecycle, SetEmpresaChangesTheSessionCompany)
{
    // Right after connect the session company is 1, from the agent's parameters.
    EXPECT_EQ(vorix::EmpresaAtual(), 1);
    TelemarketingModule::setCompany(2);
    EXPECT_EQ(vorix::EmpresaAtual(), 2);
}

TEST_F(ModuleLifecycle, SetEmpresaRefusesACompanyTheAgentMayNotUse)
{
    TelemarketingModule::setCompany(2);
    try {
        // Company 3 is refused with the database's ORA-20002 text, and the company chosen before,
        // 2, stays current.
        TelemarketingModule::setCompany(3);
        FAIL() << "company 3 became current";
    } catch (const std::exception &error) {
        EXPECT_STREQ(error.what(), "ORA-20002: O usuário MCOSTA não tem permissão para a empresa 3.");
    }
    EXPECT_EQ(vorix::EmpresaAtual(), 2);
}

TEST_F(ModuleLifecycle, ModalWorkspaceOpensWithinThreeHoursOfTheServerClock)
{
    // Pinning the clock 2 h 59 min ahead keeps it inside the three-hour limit, so the workspace
    // shows and no message appears.
    erpTestDatabase().pinClock(QDateTime::currentDateTime().addSecs(2 * 3600 + 59 * 60));
    const ModalOutcome outcome = openModalAndClose();
    EXPECT_TRUE(outcome.workspaceShown);
    EXPECT_TRUE(outcome.message.isEmpty());
    EXPECT_EQ(TF_Telemarketing::atual(), nullptr) << "the modal workspace is destroyed when it closes";
}

TEST_F(ModuleLifecycle, ModalWorkspaceRefusedBeyondThreeHours)
{
    // Pinning the clock 3 h 1 min ahead is one minute past the limit: no workspace, only the clock
    // mismatch message.
    erpTestDatabase().pinClock(QDateTime::currentDateTime().addSecs(3 * 3600 + 60));
    const ModalOutcome outcome = openModalAndClose();
    EXPECT_FALSE(outcome.workspaceShown);
    EXPECT_EQ(outcome.message, vorix::clockMismatchMessage());
}

TEST_F(ModuleLifecycle, ModelessWorkspacesSkipTheClockAndTheLatestIsCurrent)
{
    // Five hours ahead would refuse a modal workspace, yet both modeless ones open.
    erpTestDatabase().pinClock(QDateTime::currentDateTime().addSecs(5 * 3600));
    TelemarketingModule::openWorkspace(false);
    TelemarketingModule::openWorkspace(false);
    const QList<TF_Telemarketing *> workspaces = TelemarketingModule::workspaces();
    ASSERT_EQ(workspaces.size(), 2);
    EXPECT_TRUE(workspaces.at(0)->isVisible());
    // atual() returns the workspace opened last, not the first one.
    EXPECT_EQ(TF_Telemarketing::atual(), workspaces.at(1));
    EXPECT_EQ(workspaces.at(0)->windowTitle(), QStringLiteral("Telemarketing"));

    // Closing only hides it; it lives until the module is released.
    workspaces.at(0)->close();
    EXPECT_FALSE(workspaces.at(0)->isVisible());
    // The closed workspace is still counted; TearDown then expects exit to empty the list.
    EXPECT_EQ(TelemarketingModule::workspaces().size(), 2);
}
