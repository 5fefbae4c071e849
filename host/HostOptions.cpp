/*
 * Turns the host's command line into a HostOptions value. Arguments are read in order, and parsing
 * stops at the first error. Cross-checks between options and the defaults that depend on other
 * options are applied only after the loop, so options may be given in any order. A non-empty error
 * field is the only failure signal; the other fields may be partly filled when it is set.
 */
#include "HostOptions.h"

#include <QFileInfo>

HostOptions HostOptions::parse(const QStringList &arguments)
{
    HostOptions options;
    // This is set before the loop so that a later --erpdb replaces the environment value. Without
    // either, the folder is /var/lib/telemarketing-erpdb.
    options.erpdbDir = qEnvironmentVariable("ERPDB_DIR", QStringLiteral("/var/lib/telemarketing-erpdb"));
    // Index 0 is the program name, so reading starts at 1.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The lambda captures i by reference, so taking a value advances the outer loop past it.
        // When the value is missing, it records the error and leaves target unchanged.
        auto next = [&](QString &target) {
            if (i + 1 >= arguments.size()) {
                options.error = QStringLiteral("%1 needs a value").arg(argument);
                return;
            }
            // For example, with "--params a.txt", i moves from the flag to "a.txt", and the loop's
            // ++i then moves past both.
            target = arguments.at(++i);
        };
        if (argument == QLatin1String("--library")) {
            next(options.library);
        } else if (argument == QLatin1String("--params")) {
            next(options.paramsFile);
        } else if (argument == QLatin1String("--erpdb")) {
            next(options.erpdbDir);
        } else if (argument == QLatin1String("--company")) {
            QString text;
            next(text);
            bool ok = false;
            const double company = text.toDouble(&ok);
            if (!ok && options.error.isEmpty())
                options.error = QStringLiteral("--company takes a number");
            // The value is stored even when it did not read as a number. Only error tells the
            // caller it is unusable.
            options.company = company;
        } else if (argument == QLatin1String("--modeless")) {
            options.modeless = true;
        } else if (argument == QLatin1String("--dump-dataset")) {
            next(options.dumpDataSet);
        } else if (argument == QLatin1String("--customer")) {
            QString text;
            next(text);
            bool ok = false;
            options.customer = text.toDouble(&ok);
            if (!ok && options.error.isEmpty())
                options.error = QStringLiteral("--customer takes a number");
        } else if (argument == QLatin1String("--order")) {
            QString text;
            next(text);
            bool ok = false;
            options.order = text.toDouble(&ok);
            if (!ok && options.error.isEmpty())
                options.error = QStringLiteral("--order takes a number");
        } else if (argument == QLatin1String("--gallery")) {
            options.gallery = true;
        } else if (argument == QLatin1String("--attendance")) {
            options.attendance = true;
        } else if (argument == QLatin1String("--window")) {
            next(options.window);
        } else if (argument == QLatin1String("--tab")) {
            QString caption;
            next(caption);
            options.tabs << caption;
        } else if (argument == QLatin1String("--screenshot")) {
            next(options.screenshot);
        } else if (argument.startsWith(QLatin1String("-platform"))) {
            ++i; // Qt's own option, already taken by QApplication
        } else {
            // An argument that no branch recognises stops parsing, because of the break below.
            options.error = QStringLiteral("unknown argument %1").arg(argument);
        }
        // Stopping here keeps the first message, and later arguments are never read.
        if (!options.error.isEmpty())
            break;
    }
    // These checks test whether --customer was given, not its value, so "--customer 0" passes. The
    // isEmpty tests keep any earlier error.
    if (!options.dumpDataSet.isEmpty() && !options.customer && options.error.isEmpty())
        options.error = QStringLiteral("--dump-dataset needs --customer");
    if (options.attendance && !options.customer && options.error.isEmpty())
        options.error = QStringLiteral("--attendance needs --customer");
    // The picture replaces what is at the name; a link there would make it land
    // wherever the link points.
    if (!options.screenshot.isEmpty() && QFileInfo(options.screenshot).isSymLink() && options.error.isEmpty())
        options.error = QStringLiteral("--screenshot %1 is a symbolic link; give another name").arg(options.screenshot);
    // This runs after the loop, so "--erpdb /tmp/x" given anywhere yields
    // /tmp/x/telemarketing.params. An explicit --params always wins.
    if (options.paramsFile.isEmpty())
        options.paramsFile = options.erpdbDir + QStringLiteral("/telemarketing.params");
    return options;
}

// The text only describes the options. Parsing does not use it.
QString HostOptions::usage()
{
    return QStringLiteral(
        "usage: telemarketing-host [--params FILE | --erpdb DIR] [--company N] [--modeless]\n"
        "                          [--screenshot PNG [--window NAME] [--tab CAPTION]...]\n"
        "                          [--library PATH]\n"
        "                          [--gallery | --attendance --customer N]\n"
        "  --params FILE     connection text (name=value lines: SERVER NAME, USER NAME,\n"
        "                    PASSWORD, DEFAULT COMPANY); default: the demo cluster's\n"
        "  --erpdb DIR       the demo cluster (scripts/erpdb); its settings file gives\n"
        "                    the role password unless TELEMARKETING_SETTINGS is set\n"
        "  --company N       call SetEmpresa(N) after connecting\n"
        "  --modeless        open the workspace modeless instead of modal\n"
        "  --screenshot PNG  save a picture of the window once shown, then quit\n"
        "                    (replacing a file of that name; a symbolic link is refused)\n"
        "  --window NAME     the window --screenshot waits for (TF_Telemarketing,\n"
        "                    TF_Galeria, TF_TelemarketingAtendimento, or any screen's name)\n"
        "  --tab CAPTION     before the picture, show the page of that caption (without\n"
        "                    the '&'); repeat for pages inside pages (--tab Perfil\n"
        "                    --tab \"Gráficos (Últimos 12 meses)\")\n"
        "  --gallery         open the screen framework's gallery instead of the workspace\n"
        "  --attendance --customer N\n"
        "                    start an attendance on the customer as the workspace's\n"
        "                    \"Iniciar Atendimento\" does, without the workspace's window\n"
        "  --dump-dataset NAME --customer N [--company N] [--order N]\n"
        "                    print a dataset of the data module (CDS_Pedido...) for the\n"
        "                    customer as CSV, display masks applied, and quit; the\n"
        "                    parameters take the customer's latest order (or N; 0 is\n"
        "                    every order where a dataset allows it), its choices, its\n"
        "                    first agent and a product it bought\n");
}
