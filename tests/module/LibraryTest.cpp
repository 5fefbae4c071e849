// Loads the built library the way the ERP's desktop does, from a program that
// has no QApplication of its own. Run by library_test.sh, which prepares the
// database and the connection text (TM_LIBRARY_PARAMS).
#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdexcept>

namespace {
struct Exports {
    void (*dbSync)(void *, void *, const char *);
    void (*setEmpresa)(double);
    void (*openWorkspace)(void *, unsigned char);
    void (*libExit)();
};

template <typename T>
void bind(void *handle, const char *name, T &target)
{
    // A missing export throws here, so the test stops at binding rather than later calling through
    // a null pointer.
    target = reinterpret_cast<T>(dlsym(handle, name));
    if (!target)
        throw std::runtime_error(std::string("missing export ") + name);
}

QByteArray connectionText()
{
    // The path comes from TM_LIBRARY_PARAMS; an unset variable gives an empty path, which fails to
    // open and throws.
    QFile file(qEnvironmentVariable("TM_LIBRARY_PARAMS"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("TM_LIBRARY_PARAMS: run through library_test.sh");
    return file.readAll();
}
} // namespace

TEST(Library, RunsInAHostWithoutAnApplicationOfItsOwn)
{
    // RTLD_NOW resolves every symbol at load, so unresolved ones show up in dlerror right here.
    void *handle = dlopen(TELEMARKETING_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    Exports module{};
    bind(handle, "DBSyncXE", module.dbSync);
    bind(handle, "SetEmpresa", module.setEmpresa);
    bind(handle, "Ex_F_Telemarketing", module.openWorkspace);
    bind(handle, "LibExit", module.libExit);
    // There must be no application object before the first call, so the later checks show that the
    // module made it.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);

    const QByteArray good = connectionText();
    QByteArray wrong = good;
    // Only the password value is spoiled, so the connection must fail and DBSyncXE must throw a
    // std::exception.
    wrong.replace("PASSWORD=", "PASSWORD=x");
    EXPECT_THROW(module.dbSync(nullptr, nullptr, wrong.constData()), std::exception);

    module.dbSync(reinterpret_cast<void *>(0x1), reinterpret_cast<void *>(0x2), good.constData());
    EXPECT_NE(QCoreApplication::instance(), nullptr) << "the module makes the application it needs";
    module.setEmpresa(2);
    module.openWorkspace(nullptr, 0);
    // After LibExit the application object is gone again and the library must unload cleanly.
    module.libExit();
    EXPECT_EQ(QCoreApplication::instance(), nullptr) << "LibExit releases what the module made";
    EXPECT_EQ(dlclose(handle), 0);
}
