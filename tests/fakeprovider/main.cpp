// fake_payment_provider: the card operator's checkout service as the tests and
// the demo need it, on 127.0.0.1.
//
//   fake_payment_provider [--port N] [--client-id ID] [--client-secret SECRET]
//                         [--log FILE] [--token-lifetime SECONDS]
//                         [--link-expiration-days N] [--fail-next MODE]...
//
// The first line on stdout is the port it listens on (--port 0: any free one).
// Every request is recorded as one JSON line (time, method, path as received,
// headers, body) in FILE, or on stdout after the port. MODE is stall, drop,
// nonjson or empty404; the control endpoint (POST /__control, see
// FakeProvider.cpp) sets the same at run time.
#include "FakeProvider.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: any)."), QStringLiteral("N"),
                                  QStringLiteral("18480"));
    const QCommandLineOption id(QStringLiteral("client-id"), QStringLiteral("Client id."), QStringLiteral("ID"),
                                QStringLiteral("demo-checkout-client"));
    const QCommandLineOption secret(QStringLiteral("client-secret"), QStringLiteral("Client secret."),
                                    QStringLiteral("SECRET"), QStringLiteral("demo-checkout-secret"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Request log (JSON lines)."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption lifetime(QStringLiteral("token-lifetime"), QStringLiteral("Token lifetime."),
                                      QStringLiteral("SECONDS"), QStringLiteral("1200"));
    const QCommandLineOption expiration(QStringLiteral("link-expiration-days"),
                                        QStringLiteral("Days a new link lasts (0: no expirationDate)."),
                                        QStringLiteral("N"), QStringLiteral("15"));
    const QCommandLineOption fail(QStringLiteral("fail-next"),
                                  QStringLiteral("stall, drop, nonjson or empty404 for the next request."),
                                  QStringLiteral("MODE"));
    parser.addOptions({port, id, secret, log, lifetime, expiration, fail});
    parser.process(app);

    bool ok = true;
    const uint portNumber = parser.value(port).toUInt(&ok);
    if (!ok || portNumber > 65535) {
        std::fprintf(stderr, "--port takes 0 to 65535\n");
        return 2;
    }
    FakeProvider::Settings settings;
    settings.clientId = parser.value(id);
    settings.clientSecret = parser.value(secret);
    settings.tokenLifetimeSeconds = parser.value(lifetime).toInt();
    settings.linkExpirationDays = parser.value(expiration).toInt();

    QFile out;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QFile file;
    if (parser.isSet(log)) {
        file.setFileName(parser.value(log));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(parser.value(log)));
            return 2;
        }
    }
    FakeProvider provider(settings, parser.isSet(log) ? static_cast<QIODevice *>(&file) : &out);
    for (const QString &mode : parser.values(fail)) {
        FakeProvider::Failure failure;
        if (!FakeProvider::failureFromName(mode, &failure)) {
            std::fprintf(stderr, "unknown --fail-next %s\n", qPrintable(mode));
            return 2;
        }
        provider.queueFailure(failure);
    }
    if (!provider.listen(quint16(portNumber))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u: %s\n", portNumber, qPrintable(provider.errorString()));
        return 1;
    }
    out.write(QByteArray::number(provider.port()) + '\n');
    out.flush();
    return app.exec();
}
