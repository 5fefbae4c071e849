// The fake card-operator service started as a program for one test, and one
// request sent to it over real HTTP. Shared by the tests that talk to it.
#pragma once

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace fakeprovider {

// The credentials the tests start the program with.
inline const char *const kId = "test-client";
inline const char *const kSecret = "s3cr3t:with-colon";

struct Reply {
    int status = 0; // 0: no answer
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    bool timedOut = false;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    bool isJson() const
    {
        QJsonParseError e;
        QJsonDocument::fromJson(body, &e);
        return e.error == QJsonParseError::NoError;
    }
};

// The program, started for one test and ended with it.
class Provider {
public:
    // With the test's credentials, or with the program's own defaults.
    explicit Provider(const QStringList &extra = {}, bool ownCredentials = true)
    {
        m_log = m_dir.filePath(QStringLiteral("requests.jsonl"));
        m_process.setProgram(QStringLiteral(FAKE_PAYMENT_PROVIDER));
        QStringList arguments{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--log"), m_log};
        if (ownCredentials)
            arguments << QStringLiteral("--client-id") << QString::fromUtf8(kId) << QStringLiteral("--client-secret")
                      << QString::fromUtf8(kSecret);
        m_process.setArguments(arguments + extra);
        m_process.start();
        if (m_process.waitForStarted(5000))
            while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
            }
        m_port = m_process.readLine().trimmed().toInt();
    }
    ~Provider()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    int port() const { return m_port; }
    // The base address the demo's API row holds, with its trailing "/" dropped.
    QByteArray url(const QByteArray &path) const
    {
        return "http://127.0.0.1:" + QByteArray::number(m_port) + "/api/public/" + path;
    }
    QByteArray control(const QByteArray &json) const;
    QList<QJsonObject> requests() const
    {
        QList<QJsonObject> lines;
        QFile f(m_log);
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (!line.isEmpty())
                    lines.append(QJsonDocument::fromJson(line).object());
        return lines;
    }

private:
    QTemporaryDir m_dir;
    QString m_log;
    QProcess m_process;
    int m_port = 0;
};

// One request on a connection of its own; url is sent as encoded.
inline Reply send(const QByteArray &method, const QByteArray &url, const QByteArray &body = {},
           const QList<QPair<QByteArray, QByteArray>> &headers = {}, int timeoutMs = 5000)
{
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl::fromEncoded(url, QUrl::StrictMode));
    for (const auto &h : headers)
        request.setRawHeader(h.first, h.second);
    QNetworkReply *reply = nam.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    Reply r;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        r.timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec();
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    r.body = reply->readAll();
    r.error = reply->error();
    delete reply;
    return r;
}

inline QByteArray Provider::control(const QByteArray &json) const
{
    return send("POST", "http://127.0.0.1:" + QByteArray::number(m_port) + "/__control", json,
                {{"Content-Type", "application/json"}})
        .body;
}

} // namespace fakeprovider
