#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A stand-in for the card operator's checkout service, served over HTTP/1.1 on
// 127.0.0.1: OAuth 2 client-credentials tokens, payment links, their payments,
// orders with capture and void. Keeps everything in memory; records every
// request it reads; can be told to misbehave on the next request.
class FakeProvider : public QObject {
    Q_OBJECT
public:
    struct Settings {
        QString clientId;
        QString clientSecret;
        int tokenLifetimeSeconds = 1200;
        int linkExpirationDays = 15; // 0: links carry no expirationDate
    };

    // What the next requests get instead of their answer.
    enum class Failure { Stall, Drop, NonJson, Empty404 };
    static bool failureFromName(const QString &name, Failure *failure);

    FakeProvider(const Settings &settings, QIODevice *log, QObject *parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const;
    QString errorString() const;
    void queueFailure(Failure failure);

    struct Request {
        QByteArray method;
        QByteArray target; // as received, percent-encoding kept
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray &name) const;
    };
    struct Response {
        int status = 200;
        QByteArray contentType = "application/json; charset=utf-8";
        QByteArray body;
    };

private:
    struct Link {
        QJsonObject data; // as answered
        qint64 price = 0;
    };
    struct Order {
        QString orderNumber;
        QString linkId;
        qint64 price = 0;
        int status = 0;
        QString statusText;
        QString createdDate;
        QString finishedDate;
        QString authorizationCode;
        QString brand;
    };

    void onNewConnection();
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Response &response, bool close);
    void record(const Request &request);

    Response handle(const Request &request);
    Response control(const Request &request);
    Response token(const Request &request);
    Response products(const Request &request, const QStringList &rest);
    Response orders(const Request &request, const QStringList &rest, const QString &query);
    bool authorised(const Request &request) const;

    QJsonObject linkAnswer(const Link &link) const;
    QJsonObject orderAnswer(const Order &order) const;
    QJsonObject paymentsAnswer(const QString &linkId) const;
    void updateLink(Link &link, const QJsonObject &body);
    QString newOrderNumber();

    Settings m_settings;
    QIODevice *m_log;
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_stalled;
    QList<Failure> m_failures;
    QHash<QString, QDateTime> m_tokens; // token -> valid until (UTC)
    QHash<QString, Link> m_links;
    QHash<QString, Order> m_orders;
    QStringList m_linkOrder;
    QJsonArray m_requests;
    int m_sequence = 0;
};
