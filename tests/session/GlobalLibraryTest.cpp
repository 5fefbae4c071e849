/*
 * Tests session set-up in TGlobal_Library against the test database. It covers three things: the
 * default company taken from the connection parameters, the application role enabled for the
 * agent, and the failures for a wrong role password, a forbidden company or a wrong login
 * password, none of whose messages may repeat the secret. RolePassword::loadFrom is also checked
 * against settings files of various content and permissions. SettingsFileOverride points
 * TELEMARKETING_SETTINGS at a test file for the length of its scope, and writeFile makes such
 * files inside a temporary folder.
 */
#include "session/ConnectionParameters.h"
#include "session/DatabaseError.h"
#include "session/RolePassword.h"
#include "session/SqlStatement.h"
#include "session/TGlobal_Library.h"
#include "session/U_VORIX7.h"
#include "support/AgentSession.h"
#include "support/ErpTestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include "support/CaseName.h"

#include <gtest/gtest.h>

using vorix::ConnectionParameters;
using vorix::TGlobal_Library;

namespace {
// Points the module's settings at another file while it lives.
class SettingsFileOverride {
public:
    // The old value is kept and written back by the destructor; a variable that was unset comes
    // back set to empty.
    explicit SettingsFileOverride(const QString &path)
        : m_previous(qgetenv("TELEMARKETING_SETTINGS"))
    {
        qputenv("TELEMARKETING_SETTINGS", path.toUtf8());
    }
    ~SettingsFileOverride() { qputenv("TELEMARKETING_SETTINGS", m_previous); }

private:
    QByteArray m_previous;
};

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content, QFileDevice::Permissions permissions)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.close();
    // Permissions are set after the file is written and closed, so the mode applies to the
    // finished file.
    file.setPermissions(permissions);
    return path;
}

// Read and write for the owner only, the mode every accepted settings file in these tests has.
const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
} // namespace

struct CompanyCase {
    const char *defaultCompany; // null: no DEFAULT COMPANY line
    int expected;
};

class DefaultCompany : public ::testing::TestWithParam<CompanyCase> {
protected:
    // MCOSTA works with companies 1 and 2 of the demo, and here with 12.
    static void SetUpTestSuite()
    {
        erpTestDatabase().exec(QStringLiteral("INSERT INTO vorix.usuario_empresa (username, codigo_empresa)"
                                              " VALUES ('MCOSTA', 12) ON CONFLICT DO NOTHING"));
    }
};

TEST_P(DefaultCompany, BecomesTheSessionCompanyOnConnect)
{
    const CompanyCase &c = GetParam();
    // A null defaultCompany passes a null QString, the form used for a parameter text without the
    // line.
    AgentSession session(QStringLiteral("mcosta"),
                         c.defaultCompany ? QString::fromLatin1(c.defaultCompany) : QString());
    EXPECT_EQ(vorix::EmpresaAtual(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, DefaultCompany,
                         ::testing::Values(CompanyCase{"12", 12}, CompanyCase{"2", 2}, CompanyCase{"ABC", 0},
                                           CompanyCase{"", 0}, CompanyCase{nullptr, 0}),
                         CASE_NAMES_BY(defaultCompany));

TEST(SessionSetUp, EnablesTheApplicationRoleForTheAgent)
{
    AgentSession session;
    // current_user shows the role in effect after set-up, and counting vorix_fis.empresa shows
    // that role can read it.
    vorix::SqlStatement statement(QStringLiteral("SELECT current_user AS papel, count(*) AS empresas FROM vorix_fis.empresa"));
    statement.exec();
    ASSERT_TRUE(statement.next());
    EXPECT_EQ(statement.value(QStringLiteral("papel")).toString(), QStringLiteral("vorix_user"));
    EXPECT_GT(statement.value(QStringLiteral("empresas")).toDouble(), 0);
    EXPECT_EQ(vorix::UsuarioBanco(), QStringLiteral("MCOSTA"));
}

TEST(SessionSetUp, WrongRolePasswordFailsTheConnection)
{
    const QString parameters = erpTestDatabase().agentParameters();
    QTemporaryDir dir;
    // The override lives to the end of the test, so open() reads this file with its wrong
    // password.
    SettingsFileOverride settings(writeFile(dir, "wrong.conf", "role_password=NOTTHEPASSWORD123\n", ownerOnly));
    TGlobal_Library library;
    library.configure(ConnectionParameters::parse(parameters));
    try {
        library.open();
        FAIL() << "connected with a wrong role password";
    } catch (const vorix::Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("ORA-01979"))) << error.what();
        EXPECT_FALSE(error.message().contains(QStringLiteral("NOTTHEPASSWORD123")));
    }
    // A failed open leaves the connection closed.
    EXPECT_FALSE(library.DBXConnection().isOpen());
}

TEST(SessionSetUp, ADefaultCompanyTheAgentMayNotUseFailsTheConnection)
{
    TGlobal_Library library;
    // The second argument to agentParameters is the default company, here 3, which MCOSTA may not
    // use.
    library.configure(ConnectionParameters::parse(erpTestDatabase().agentParameters(QStringLiteral("mcosta"), QStringLiteral("3"))));
    try {
        library.open();
        FAIL() << "connected in company 3";
    } catch (const vorix::DatabaseError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("ORA-20002: O usuário MCOSTA não tem permissão para a empresa 3."));
    }
    EXPECT_FALSE(library.DBXConnection().isOpen());
}

TEST(SessionSetUp, WrongLoginPasswordIsNotRepeatedInTheError)
{
    TGlobal_Library library;
    QString parameters = erpTestDatabase().agentParameters();
    // Only the agent's password inside the parameter text is swapped, so the login itself is what
    // fails.
    parameters.replace(erpTestDatabase().agentPassword(QStringLiteral("mcosta")), QStringLiteral("Wr0ngSecret"));
    library.configure(ConnectionParameters::parse(parameters));
    try {
        library.open();
        FAIL() << "connected with a wrong password";
    } catch (const vorix::Error &error) {
        EXPECT_FALSE(error.message().contains(QStringLiteral("Wr0ngSecret"))) << error.what();
    }
}

struct SettingsCase {
    const char *description;
    const char *content; // null: no file
    QFileDevice::Permissions permissions;
    const char *expectedError; // null: the password is read
};

class RolePasswordSetting : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(RolePasswordSetting, IsReadOnlyFromAProtectedFile)
{
    const SettingsCase &c = GetParam();
    QTemporaryDir dir;
    // Null content means no file is written, and the path names one that does not exist.
    const QString path = c.content ? writeFile(dir, "telemarketing.conf", c.content, c.permissions)
                                   : dir.filePath(QStringLiteral("none.conf"));
    if (!c.expectedError) {
        // With no expected error the file must load and give ABC123; every failing case must also
        // keep the password out of its message.
        EXPECT_EQ(vorix::RolePassword::loadFrom(path), QStringLiteral("ABC123")) << c.description;
        return;
    }
    try {
        vorix::RolePassword::loadFrom(path);
        FAIL() << c.description;
    } catch (const vorix::Error &error) {
        EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.expectedError))) << c.description << ": " << error.what();
        EXPECT_FALSE(error.message().contains(QStringLiteral("ABC123")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RolePasswordSetting,
    ::testing::Values(
        SettingsCase{"owner only", "# demo\nrole_password=ABC123\n", ownerOnly, nullptr},
        SettingsCase{"missing", nullptr, ownerOnly, "não encontrado"},
        SettingsCase{"readable by others", "role_password=ABC123\n", ownerOnly | QFileDevice::ReadOther,
                     "outros usuários"},
        SettingsCase{"readable by the group", "role_password=ABC123\n", ownerOnly | QFileDevice::ReadGroup,
                     "outros usuários"},
        SettingsCase{"no password line", "other=1\nrole_password=\n", ownerOnly, "não configurada"}),
                         CASE_NAMES_BY(description));
