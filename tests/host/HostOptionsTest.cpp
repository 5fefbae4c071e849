// The host's screenshot never lands where a link at its name points: an
// existing link is refused on the command line, and the picture is written to
// a new file renamed into place, so a link put there afterwards is replaced.
#include "HostOptions.h"
#include "PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

HostOptions parse(const QStringList &arguments)
{
    // HostOptions::parse expects the program name first, as argv has it, so each test passes only
    // the options that follow it.
    return HostOptions::parse(QStringList{QStringLiteral("telemarketing-host")} + arguments);
}

QImage picture()
{
    // An 8×8 image filled with one colour, so a saved file can be checked by reading it back and
    // comparing pixel (0, 0) with red.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

QByteArray read(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so comparing it with expected content
    // fails instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A failed ASSERT here returns only from this helper, which is why it returns void; the
    // calling test carries on after a failed write.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class Screenshot : public ::testing::Test {
protected:
    // Each test gets a fresh directory, removed with its contents when the fixture is destroyed,
    // so names such as "shot.png" never clash between tests.
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(Screenshot, ALinkAtTheNameIsRefused)
{
    write(path("victim"), "not a picture");
    // "shot.png" becomes a symbolic link to an existing regular file, the case where writing
    // through the link would overwrite someone else's file.
    ASSERT_TRUE(QFile::link(path("victim"), path("shot.png")));
    // The target "nothing" is never created, so this link dangles; refusing it too shows the check
    // looks at the name itself and does not follow the link.
    ASSERT_TRUE(QFile::link(path("nothing"), path("dangling.png")));

    EXPECT_NE(parse({"--screenshot", path("shot.png")}).error, QString());
    EXPECT_NE(parse({"--screenshot", path("dangling.png")}).error, QString());
    // A name with nothing at it and an existing plain file are both accepted: replacing an older
    // picture is allowed, and only a link is refused.
    EXPECT_EQ(parse({"--screenshot", path("new.png")}).error, QString());
    write(path("old.png"), "an older picture");
    EXPECT_EQ(parse({"--screenshot", path("old.png")}).error, QString());
}

TEST_F(Screenshot, ALinkPutThereLaterIsReplacedNotFollowed)
{
    write(path("victim"), "not a picture");
    ASSERT_TRUE(QFile::link(path("victim"), path("shot.png")));

    QString error;
    // The link is still in place when savePicture runs, which is the case the command-line check
    // cannot catch.
    ASSERT_TRUE(savePicture(picture(), path("shot.png"), &error)) << error.toStdString();

    // The link's target keeps its old bytes and "shot.png" is now a regular file holding the
    // picture, so the link was replaced rather than written through.
    EXPECT_EQ(read(path("victim")), QByteArray("not a picture"));
    EXPECT_FALSE(QFileInfo(path("shot.png")).isSymLink());
    QImage saved(path("shot.png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(Screenshot, AnOlderPictureIsReplacedByANewFile)
{
    write(path("shot.png"), "an older picture");
    // A second name for the old file, as a reader holding it open would have.
    ASSERT_EQ(::link(QFile::encodeName(path("shot.png")).constData(), QFile::encodeName(path("held")).constData()), 0);

    QString error;
    ASSERT_TRUE(savePicture(picture(), path("shot.png"), &error)) << error.toStdString();

    // The second hard link still reads the old bytes, which holds only if savePicture put a new
    // file at "shot.png" instead of rewriting the old one in place.
    EXPECT_EQ(read(path("held")), QByteArray("an older picture"));
    EXPECT_FALSE(QImage(path("shot.png")).isNull());
    // Nothing is left behind but the picture and the test's own files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"held", "shot.png"}));
}

TEST_F(Screenshot, TheNewFileGetsTheUsualPermissions)
{
    // Fixing the mask at 022 makes the expected mode certain: a file created with the usual 0666
    // request ends up 0644 under it.
    const mode_t previous = ::umask(022);
    QString error;
    // The result is kept and the mask restored before any assertion, because a failed ASSERT
    // returns at once and would leave the process mask changed for later tests.
    const bool saved = savePicture(picture(), path("shot.png"), &error);
    ::umask(previous);
    ASSERT_TRUE(saved) << error.toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path("shot.png")).constData(), &info), 0);
    // Only the permission bits are compared; the file-type bits of st_mode are masked off.
    EXPECT_EQ(info.st_mode & 0777, mode_t(0644));
}

} // namespace

TEST(DeveloperPaths, TakeTheirArgumentsOrSayWhatIsMissing)
{
    const struct {
        QStringList arguments;
        const char *error; // null: accepted
    } cases[] = {
        {{QStringLiteral("--attendance"), QStringLiteral("--customer"), QStringLiteral("1003")}, nullptr},
        {{QStringLiteral("--attendance")}, "--attendance needs --customer"},
        {{QStringLiteral("--attendance"), QStringLiteral("--customer"), QStringLiteral("abc")}, "--customer takes a number"},
        {{QStringLiteral("--screenshot"), QStringLiteral("x.png"), QStringLiteral("--window")}, "--window needs a value"},
        {{QStringLiteral("--tab")}, "--tab needs a value"},
    };
    for (const auto &c : cases) {
        // Each failure inside the loop is reported with the joined arguments of its case, so the
        // failing row can be told apart.
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // A null error in the table means the arguments must parse with an empty error string.
        EXPECT_EQ(parse(c.arguments).error, c.error ? QString::fromLatin1(c.error) : QString());
    }
    // "--tab" may be given several times, each value kept in order; a value may hold spaces,
    // brackets and non-ASCII letters because it arrives as one argument.
    const HostOptions options = parse({QStringLiteral("--attendance"), QStringLiteral("--customer"), QStringLiteral("7"),
                                       QStringLiteral("--tab"), QStringLiteral("Perfil"), QStringLiteral("--tab"),
                                       QStringLiteral("Gráficos (Últimos 12 meses)"), QStringLiteral("--window"),
                                       QStringLiteral("TF_TelemarketingFinalizar")});
    EXPECT_TRUE(options.attendance);
    // "--customer 7" is read as the integer 7, while a non-numeric value such as "abc" is refused
    // in the table above.
    EXPECT_EQ(options.customer, 7);
    EXPECT_EQ(options.tabs, (QStringList{QStringLiteral("Perfil"), QStringLiteral("Gráficos (Últimos 12 meses)")}));
    EXPECT_EQ(options.window, QStringLiteral("TF_TelemarketingFinalizar"));
}
