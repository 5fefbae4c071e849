// The role password's settings file is read only when it is the user's own
// plain file that nobody else may touch; what is checked is the opened file, so
// a link or anything else put at its name is refused rather than followed.
#include "session/DatabaseError.h"
#include "session/RolePassword.h"
#include "support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Twenty-eight bytes: a comment line and the role_password line every accepted case must read back
// as ABC123.
const QByteArray kGood = "# demo\nrole_password=ABC123\n";

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &content, mode_t mode)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // chmod sets the exact mode whatever the umask was when the file was created; EXPECT lets the
    // test go on so the case still runs.
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
}

struct FileCase {
    const char *description;
    // Makes what stands at the settings file's name and returns that name.
    std::function<QString(const QTemporaryDir &)> make;
    const char *expectedError; // null: the password is read
    bool asRoot = false;       // needs root (to give the file to another user)
};

// Prints only the description, since gtest cannot print the std::function member.
void PrintTo(const FileCase &c, std::ostream *os) { *os << c.description; }

class RolePasswordFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(RolePasswordFile, IsReadOnlyWhenItIsTheUsersOwnPrivateFile)
{
    const FileCase &c = GetParam();
    // Only cases marked asRoot need an effective uid of 0, because chown to another user does.
    if (c.asRoot && ::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = c.make(dir);
    if (!c.expectedError) {
        EXPECT_EQ(vorix::RolePassword::loadFrom(path), QStringLiteral("ABC123"));
        return;
    }
    try {
        vorix::RolePassword::loadFrom(path);
        FAIL() << "read";
    } catch (const vorix::Error &error) {
        EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.expectedError))) << error.what();
        // Every refusal must name the path and must never contain the password.
        EXPECT_TRUE(error.message().contains(path)) << error.what();
        EXPECT_FALSE(error.message().contains(QStringLiteral("ABC123")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RolePasswordFile,
    ::testing::Values(
        FileCase{"the user's own file, owner only",
                 [](const QTemporaryDir &d) { return write(d, "telemarketing.conf", kGood, 0600); }, nullptr},
        FileCase{"read-only for the owner",
                 [](const QTemporaryDir &d) { return write(d, "telemarketing.conf", kGood, 0400); }, nullptr},
        FileCase{"a link to a good file",
                 [](const QTemporaryDir &d) {
                     const QString target = write(d, "real.conf", kGood, 0600);
                     const QString link = d.filePath(QStringLiteral("telemarketing.conf"));
                     // The link points at a file that would be accepted, yet the link itself is
                     // refused.
                     EXPECT_TRUE(QFile::link(target, link));
                     return link;
                 },
                 "link simbólico"},
        FileCase{"a link to nothing",
                 [](const QTemporaryDir &d) {
                     const QString link = d.filePath(QStringLiteral("telemarketing.conf"));
                     // A dangling link is refused as a link, not reported as missing, so the name
                     // is checked without following it.
                     EXPECT_TRUE(QFile::link(d.filePath(QStringLiteral("none.conf")), link));
                     return link;
                 },
                 "link simbólico"},
        FileCase{"a file of another user",
                 [](const QTemporaryDir &d) {
                     const QString path = write(d, "telemarketing.conf", kGood, 0600);
                     // The file is given to the system's "nobody" account, so its owner differs
                     // from the running user.
                     const struct passwd *nobody = ::getpwnam("nobody");
                     EXPECT_NE(nobody, nullptr);
                     EXPECT_EQ(::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid), 0);
                     return path;
                 },
                 "pertence a outro usuário", true},
        FileCase{"readable by the group",
                 [](const QTemporaryDir &d) { return write(d, "telemarketing.conf", kGood, 0640); },
                 "outros usuários"},
        FileCase{"only enterable by the group",
                 [](const QTemporaryDir &d) { return write(d, "telemarketing.conf", kGood, 0610); },
                 "outros usuários"},
        FileCase{"writable by others",
                 [](const QTemporaryDir &d) { return write(d, "telemarketing.conf", kGood, 0602); },
                 "outros usuários"},
        FileCase{"a folder",
                 [](const QTemporaryDir &d) {
                     const QString path = d.filePath(QStringLiteral("telemarketing.conf"));
                     EXPECT_TRUE(QDir().mkdir(path));
                     EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), 0700), 0);
                     return path;
                 },
                 "não é um arquivo comum"},
        FileCase{"a FIFO nobody writes to",
                 [](const QTemporaryDir &d) {
                     const QString path = d.filePath(QStringLiteral("telemarketing.conf"));
                     // Opening a FIFO for reading with no writer waits for one, so this case
                     // finishes only if the name is refused without such a wait.
                     EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                     return path;
                 },
                 "não é um arquivo comum"},
        FileCase{"over the size cap",
                 [](const QTemporaryDir &d) {
                     // The file is 28 + 65,536 = 65,564 bytes, which must be past the size cap.
                     return write(d, "telemarketing.conf", kGood + QByteArray(64 * 1024, '#'), 0600);
                 },
                 "grande demais"},
        FileCase{"missing",
                 [](const QTemporaryDir &d) { return d.filePath(QStringLiteral("none.conf")); }, "não encontrado"}),
    CASE_NAMES_BY(description));

} // namespace
