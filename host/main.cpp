// telemarketing-host: loads libtelemarketing.so and drives it the way the ERP's
// desktop does: DBSyncXE, SetEmpresa, Ex_F_Telemarketing, LibExit, unload.
#include "HostOptions.h"
#include "PictureFile.h"

#include "framework/gallery/TF_Galeria.h"
#include "session/ConnectionParameters.h"
#include "session/SqlStatement.h"
#include "session/TGlobal_Library.h"
#include "session/U_VORIX7.h"
#include "telemarketing/data/DataSetDump.h"
#include "telemarketing/attendance/AttendanceOpener.h"
#include "telemarketing/attendance/PriceListLoad.h"
#include "telemarketing/attendance/TF_TelemarketingAtendimentoRede.h"
#include "telemarketing/attendance/TF_TelemarketingPedidoItem.h"
#include "telemarketing/data/TDMTelemarketing.h"
#include "telemarketing/workspace/TF_Telemarketing.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

namespace {

using DBSyncXEFn = void (*)(void *, void *, const char *);
using SetEmpresaFn = void (*)(double);
using ExFTelemarketingFn = void (*)(void *, unsigned char);
using LibExitFn = void (*)();

// Holds the dlopen handle and the four resolved exports. loadModule fills it and fails unless
// every pointer is non-null, so main can call them without checks.
struct Module {
    void *handle = nullptr;
    DBSyncXEFn dbSync = nullptr;
    SetEmpresaFn setEmpresa = nullptr;
    ExFTelemarketingFn openWorkspace = nullptr;
    LibExitFn libExit = nullptr;
};

// Reports only. It neither exits nor sets a code, so each caller decides the exit status.
void fail(const QString &message)
{
    std::fprintf(stderr, "telemarketing-host: %s\n", qPrintable(message));
}

bool loadModule(const QString &path, Module &module)
{
    // RTLD_NOW resolves every symbol of the library at load time, so a missing dependency fails
    // here rather than during a later call. RTLD_LOCAL keeps the module's symbols from resolving
    // libraries loaded afterwards.
    module.handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module.handle) {
        // dlerror returns the reason for the dlopen failure just reported.
        fail(QString::fromLocal8Bit(dlerror()));
        return false;
    }
    module.dbSync = reinterpret_cast<DBSyncXEFn>(dlsym(module.handle, "DBSyncXE"));
    module.setEmpresa = reinterpret_cast<SetEmpresaFn>(dlsym(module.handle, "SetEmpresa"));
    module.openWorkspace = reinterpret_cast<ExFTelemarketingFn>(dlsym(module.handle, "Ex_F_Telemarketing"));
    module.libExit = reinterpret_cast<LibExitFn>(dlsym(module.handle, "LibExit"));
    // All four exports are required, because main calls each of them unconditionally.
    if (!module.dbSync || !module.setEmpresa || !module.openWorkspace || !module.libExit) {
        fail(QStringLiteral("%1 lacks the module's exports").arg(path));
        return false;
    }
    return true;
}

// A libtelemarketing.so next to the executable takes precedence. Otherwise the path comes from
// TELEMARKETING_LIBRARY_DIR, which is fixed when the host is built.
QString defaultLibrary()
{
    const QString besideHost = QCoreApplication::applicationDirPath() + QStringLiteral("/libtelemarketing.so");
    if (QFileInfo::exists(besideHost))
        return besideHost;
    return QStringLiteral(TELEMARKETING_LIBRARY_DIR) + QStringLiteral("/libtelemarketing.so");
}

// Saves the window once it is on screen, then ends it (closes it, unless told
// otherwise). A message box instead (such as the clock warning) is reported
// and the run fails.
class ScreenshotTaker : public QObject {
public:
    using Finish = std::function<void(QWidget *)>;

    // Polling starts at once, every 200 ms. The taker must therefore exist before the blocking
    // exec or open call, whose nested event loop then drives the timer. The default finish closes
    // the window, which suits windows that end when closed.
    ScreenshotTaker(const QString &path, const QString &window, const QStringList &tabs, int *exitCode,
                    Finish finish = [](QWidget *window) { window->close(); })
        : m_path(path)
        , m_window(window)
        , m_tabs(tabs)
        , m_exitCode(exitCode)
        , m_finish(std::move(finish))
    {
        // poll runs on the taker's own timer, so destroying the taker stops the polling.
        QObject::connect(&m_timer, &QTimer::timeout, this, &ScreenshotTaker::poll);
        m_timer.start(200);
    }

private:
    void poll()
    {
        // A modal message box blocks the window being waited for. The run is marked failed, a
        // picture of the box is saved in place of the window, and the box is accepted so the
        // blocked code can go on. The timer is not stopped.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            fail(QStringLiteral("message instead of the workspace: %1").arg(box->text()));
            *m_exitCode = 1;
            QString error;
            // The save result is ignored here, because the run has already failed.
            savePicture(box->grab().toImage(), m_path, &error);
            box->accept();
            return;
        }
        for (QWidget *window : QApplication::topLevelWidgets()) {
            // Windows are matched by objectName against m_window. A hidden window with the same
            // name is passed over.
            if (window->objectName() != m_window || !window->isVisible())
                continue;
            // Pages are switched only the first time the window is seen. A missing page ends the
            // run as failed, with no picture taken.
            if (m_shownPolls == 0 && !showTabs(window)) {
                m_timer.stop();
                *m_exitCode = 1;
                m_finish(window);
                return;
            }
            // The first three sightings are counted, and only the third saves. That is about 400
            // ms after the window first appeared at a 200 ms interval.
            if (++m_shownPolls < 3)
                return; // let it paint (and load what the pages show)
            m_timer.stop();
            QString error;
            if (!savePicture(window->grab().toImage(), m_path, &error)) {
                fail(QStringLiteral("cannot write %1: %2").arg(m_path, error));
                *m_exitCode = 1;
            }
            m_finish(window);
            return;
        }
        // m_polls counts only polls that found neither a box nor the window, so 300 polls at 200
        // ms is the minute. QCoreApplication::exit ends the innermost event loop.
        if (++m_polls > 300) { // one minute
            fail(QStringLiteral("%1 did not show").arg(m_window));
            *m_exitCode = 1;
            m_timer.stop();
            QCoreApplication::exit(1);
        }
    }

    // Shows the pages asked for, each found among the window's page controls
    // by its caption; false (and said) when one is not there.
    bool showTabs(QWidget *window)
    {
        // Captions are applied in the order given. For each caption, the first tab in any page
        // control of the window whose text matches once every '&' is removed is made current. For
        // example, "&Perfil" matches --tab Perfil.
        for (const QString &caption : std::as_const(m_tabs)) {
            bool found = false;
            for (QTabWidget *pages : window->findChildren<QTabWidget *>()) {
                for (int index = 0; index < pages->count() && !found; ++index) {
                    if (pages->tabText(index).remove(QLatin1Char('&')) == caption) {
                        pages->setCurrentIndex(index);
                        found = true;
                    }
                }
                // This stops at the first page control that has the caption, so a caption used in
                // two controls switches only the first one found.
                if (found)
                    break;
            }
            if (!found) {
                fail(QStringLiteral("%1 has no page \"%2\"").arg(m_window, caption));
                return false;
            }
        }
        return true;
    }

    QString m_path;
    QString m_window;
    QStringList m_tabs;
    // Points at the caller's local exit code. In each runner, the taker is declared after that
    // variable in the same scope and is destroyed first.
    int *m_exitCode;
    Finish m_finish;
    QTimer m_timer;
    int m_polls = 0;
    int m_shownPolls = 0;
};

// The developer's tools run on a session of the host's own, opened with the
// same connection text the module would get.
class ToolSession {
public:
    // Configures and opens the session, and only then publishes it as the global instance. The
    // destructor clears the global before m_session itself is destroyed.
    explicit ToolSession(const QByteArray &parameters)
    {
        m_session.configure(vorix::ConnectionParameters::fromHostText(parameters.constData()));
        m_session.open();
        vorix::TGlobal_Library::setInstance(&m_session);
    }
    ~ToolSession() { vorix::TGlobal_Library::setInstance(nullptr); }

private:
    vorix::TGlobal_Library m_session;
};

// Prints a dataset of the data module for a customer as CSV.
int runDump(const QByteArray &parameters, const HostOptions &options)
{
    // The session is declared first, so it outlives the data module and dataset that use it.
    try {
        ToolSession session(parameters);
        if (options.company)
            vorix::DefineEmpresa(*options.company);
        vorix::TDMTelemarketing module;
        vorix::TDataSet *dataSet = module.dataSet(options.dumpDataSet);
        if (!dataSet) {
            fail(QStringLiteral("no dataset %1 in the data module").arg(options.dumpDataSet));
            return 1;
        }
        // parse makes --dump-dataset require --customer, so the optional is set here. The company
        // is the one in effect after any DefineEmpresa above.
        vorix::CustomerSample sample = vorix::CustomerSample::read(*options.customer, double(vorix::EmpresaAtual()));
        // --order replaces the sample's order. The usage text gives 0 as every order where the
        // dataset allows it.
        if (options.order)
            sample.order = *options.order;
        vorix::bindSampleParameters(*dataSet, sample);
        dataSet->Open();
        QTextStream out(stdout);
        vorix::dumpDataSet(*dataSet, out);
        return 0;
    } catch (const std::exception &error) {
        fail(QString::fromUtf8(error.what()));
        return 1;
    }
}

// An attendance started on a customer as the workspace's toolbar starts it,
// with a workspace that holds the call but is never shown.
int runAttendance(const QByteArray &parameters, const HostOptions &options)
{
    int exitCode = 0;
    try {
        ToolSession session(parameters);
        if (options.company)
            vorix::DefineEmpresa(*options.company);
        // This call comes before the taker and workspace are created and before the attendance is
        // started.
        vorix::ligaTelaAtendimento();
        std::unique_ptr<ScreenshotTaker> screenshot;
        if (!options.screenshot.isEmpty())
            // Put away without ending the call: no questions after the picture.
            screenshot = std::make_unique<ScreenshotTaker>(
                options.screenshot, options.window.isEmpty() ? QStringLiteral("TF_TelemarketingAtendimento") : options.window,
                options.tabs, &exitCode, [](QWidget *window) {
                    if (auto *dialog = qobject_cast<QDialog *>(window))
                        dialog->reject();
                    else
                        window->close();
                });
        vorix::TF_Telemarketing workspace;
        // The workspace is registered as current only for the start of the attendance. The
        // registration is cleared before the local workspace is destroyed.
        vorix::TF_Telemarketing::setAtual(&workspace);
        // The customer is always present here, because parse refuses --attendance without
        // --customer.
        workspace.iniciaAtendimentoCliente(*options.customer);
        vorix::TF_Telemarketing::setAtual(nullptr);
    } catch (const std::exception &error) {
        fail(QString::fromUtf8(error.what()));
        exitCode = 1;
    }
    return exitCode;
}

// The item dialog on a demo customer's latest order, opened on the first
// product the price list prices, with 10 units whose price is then proposed
// as leaving the quantity does.
constexpr const char *kItemDialog = "TF_TelemarketingPedidoItem";

// Supplies what the item dialog asks of its context: its own data module, the company read after
// the session opens, mix mode and increased agreement both off, and nothing to do when the dialog
// closes.
class ItemDialogOpener : public vorix::PedidoItemContexto {
public:
    vorix::TDMTelemarketing &dataModule() override { return dm; }
    double empresa() override { return company; }
    bool modoMix() override { return false; }
    bool acordoAcrescido() override { return false; }
    void dialogoFechado() override {}

    vorix::TDMTelemarketing dm;
    double company = 0;
};

int runItemDialog(const QByteArray &parameters, const HostOptions &options)
{
    int exitCode = 0;
    try {
        ToolSession session(parameters);
        if (options.company)
            vorix::DefineEmpresa(*options.company);
        ItemDialogOpener opener;
        opener.company = vorix::EmpresaAtual();
        // Without --customer, customer 1003 is used.
        const vorix::CustomerSample sample = vorix::CustomerSample::read(options.customer.value_or(1003), opener.company);
        vorix::bindSampleParameters(opener.dm.CDS_Pedido, sample);
        opener.dm.CDS_Pedido.Open();
        vorix::ParametrosConsultaPrecos lista;
        lista.codigo_representante = sample.representative;
        lista.codigo_cliente = sample.customer;
        lista.codigo_empresa = opener.company;
        lista.sequencial_condicao_pagamento = sample.condition;
        lista.sequencial_tabela_preco = sample.priceTable;
        vorix::TClientDataSet &precos = opener.dm.CDS_ConsultaPrecos;
        vorix::PriceListLoad::abreListaPrecos(precos, lista);
        // Moves to the first row with a positive PRECO. Rows priced at zero or below are skipped.
        for (precos.First(); !precos.Eof() && precos.FieldByName(QStringLiteral("PRECO")).AsFloat() <= 0;)
            precos.Next();
        // The run fails when the list is empty or every price is zero or below.
        if (precos.IsEmpty() || precos.Eof()) {
            fail(QStringLiteral("the customer's price list prices no product"));
            return 1;
        }
        // The row is put in edit mode so that the dialog opens with a quantity of 10 on the chosen
        // product.
        precos.Edit();
        precos.FieldByName(QStringLiteral("QUANTIDADE")).setValue(10.0);

        std::unique_ptr<ScreenshotTaker> screenshot;
        if (!options.screenshot.isEmpty())
            screenshot = std::make_unique<ScreenshotTaker>(options.screenshot, options.window, options.tabs, &exitCode,
                                                           [](QWidget *window) { static_cast<QDialog *>(window)->reject(); });
        vorix::TF_TelemarketingPedidoItem dialog(opener);
        dialog.setProdutoEditavel(false);
        dialog.editaLinhaPrecos(opener.dm.DTS_ConsultaPrecos);
        // The agent moves on from the quantity once the dialog is up.
        QTimer::singleShot(150, &dialog, [&dialog] {
            if (auto *unitario = dialog.findChild<QWidget *>(QStringLiteral("edtValorUnitario")))
                unitario->setFocus(Qt::TabFocusReason);
        });
        // exec blocks. The screenshot taker's polling runs inside this dialog's event loop.
        dialog.exec();
    } catch (const std::exception &error) {
        fail(QString::fromUtf8(error.what()));
        exitCode = 1;
    }
    return exitCode;
}

// "Rede Lojas" on a demo customer's latest order (or --order), its
// network's stores listed.
constexpr const char *kNetworkDialog = "TF_TelemarketingAtendimentoRede";

int runNetworkDialog(const QByteArray &parameters, const HostOptions &options)
{
    int exitCode = 0;
    try {
        ToolSession session(parameters);
        if (options.company)
            vorix::DefineEmpresa(*options.company);
        const vorix::CustomerSample sample =
            vorix::CustomerSample::read(options.customer.value_or(1003), vorix::EmpresaAtual());
        std::unique_ptr<ScreenshotTaker> screenshot;
        if (!options.screenshot.isEmpty())
            screenshot = std::make_unique<ScreenshotTaker>(options.screenshot, options.window, options.tabs, &exitCode,
                                                           [](QWidget *window) { static_cast<QDialog *>(window)->reject(); });
        // The --order value is used when given, even 0. Otherwise the sample's order is used.
        vorix::TF_TelemarketingAtendimentoRede dialog(options.order.value_or(sample.order));
        dialog.exec();
    } catch (const std::exception &error) {
        fail(QString::fromUtf8(error.what()));
        exitCode = 1;
    }
    return exitCode;
}

// The framework's gallery.
int runGallery(const QByteArray &parameters, const HostOptions &options)
{
    // The company is not applied on this path. The default finish closes the gallery, and the
    // default window name is TF_Galeria.
    int exitCode = 0;
    try {
        ToolSession session(parameters);
        std::unique_ptr<ScreenshotTaker> screenshot;
        if (!options.screenshot.isEmpty())
            screenshot = std::make_unique<ScreenshotTaker>(
                options.screenshot, options.window.isEmpty() ? QStringLiteral("TF_Galeria") : options.window, options.tabs,
                &exitCode);
        vorix::TF_Galeria gallery;
        gallery.exec();
    } catch (const std::exception &error) {
        fail(QString::fromUtf8(error.what()));
        exitCode = 1;
    }
    return exitCode;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before the application exists, for the embedded browser of the module.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // In modeless mode, closing the last window is what ends app.exec below.
    app.setQuitOnLastWindowClosed(true);

    const HostOptions options = HostOptions::parse(app.arguments());
    if (!options.error.isEmpty()) {
        fail(options.error);
        std::fputs(qPrintable(HostOptions::usage()), stderr);
        // Usage errors exit with 2. Failures at run time exit with 1.
        return 2;
    }

    QFile paramsFile(options.paramsFile);
    if (!paramsFile.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read the connection parameters %1 (start the demo database with scripts/erpdb start)")
                 .arg(options.paramsFile));
        return 1;
    }
    // The host's 8-bit text, handed over as it is.
    const QByteArray parameters = paramsFile.readAll();
    paramsFile.close();
    const QString demoSettings = options.erpdbDir + QStringLiteral("/telemarketing.conf");
    // A TELEMARKETING_SETTINGS value already set wins. The demo settings file is used only when it
    // exists.
    if (qEnvironmentVariableIsEmpty("TELEMARKETING_SETTINGS") && QFileInfo::exists(demoSettings))
        qputenv("TELEMARKETING_SETTINGS", QFile::encodeName(demoSettings));

    // Dispatch order decides conflicts: gallery, then attendance, then dump, then the two dialogs
    // named by --window. Only what is left loads the shared module.
    if (options.gallery)
        return runGallery(parameters, options);
    if (options.attendance)
        return runAttendance(parameters, options);
    if (!options.dumpDataSet.isEmpty())
        return runDump(parameters, options);
    if (options.window == QLatin1String(kItemDialog))
        return runItemDialog(parameters, options);
    if (options.window == QLatin1String(kNetworkDialog))
        return runNetworkDialog(parameters, options);

    Module module;
    if (!loadModule(options.library.isEmpty() ? defaultLibrary() : options.library, module))
        return 1;

    int exitCode = 0;
    try {
        // Only the connection text is passed. Both leading arguments are null.
        module.dbSync(nullptr, nullptr, parameters.constData());
        if (options.company)
            module.setEmpresa(*options.company);

        std::unique_ptr<ScreenshotTaker> screenshot;
        if (!options.screenshot.isEmpty())
            screenshot = std::make_unique<ScreenshotTaker>(
                options.screenshot, options.window.isEmpty() ? QStringLiteral("TF_Telemarketing") : options.window,
                options.tabs, &exitCode);
        // The second argument is 1 for modal, which blocks until the workspace is closed, and 0
        // for modeless, which returns so that app.exec runs the loop.
        module.openWorkspace(nullptr, options.modeless ? 0 : 1);
        if (options.modeless) {
            const int loopResult = app.exec();
            // A failure already recorded by the screenshot taker is kept over the loop's own
            // result.
            if (exitCode == 0)
                exitCode = loopResult;
        }
    } catch (const std::exception &error) {
        fail(QString::fromUtf8(error.what()));
        exitCode = 1;
    }
    // These run after the try block, so the module is shut down and unloaded on both the normal
    // and the exception path.
    module.libExit();
    dlclose(module.handle);
    return exitCode;
}
