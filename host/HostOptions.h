#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Command line of telemarketing-host.
struct HostOptions {
    QString library;          // --library PATH (default: the built module)
    QString paramsFile;       // --params FILE (default: the demo cluster's)
    QString erpdbDir;         // --erpdb DIR (the demo cluster; default $ERPDB_DIR or /var/lib/telemarketing-erpdb)
    std::optional<double> company;  // --company N
    bool modeless = false;    // --modeless
    QString screenshot;       // --screenshot PNG (not a symbolic link)
    QString window;           // --window NAME: the window --screenshot waits for (default: the one opened)
    QStringList tabs;         // --tab CAPTION (repeatable): pages --screenshot shows first, in order
    bool gallery = false;     // --gallery: the screen framework's gallery instead of the workspace
    bool attendance = false;  // --attendance: start an attendance on --customer as the workspace does
    QString dumpDataSet;      // --dump-dataset NAME: print a data module dataset as CSV
    std::optional<double> customer;  // --customer N (for --dump-dataset and --attendance)
    std::optional<double> order;     // --order N (for --dump-dataset; 0: every order)
    QString error;            // set when the arguments are wrong

    static HostOptions parse(const QStringList &arguments);
    static QString usage();
};
