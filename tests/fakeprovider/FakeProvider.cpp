/*
 * An HTTP/1.1 server on the loopback address that stands in for a payment operator in tests.
 * onNewConnection gives each socket a byte buffer, readFrom cuts complete requests out of it, and
 * handle routes each one by path to token, products or orders, which answer from in-memory maps of
 * tokens, links and orders; answer then writes the status line, headers and body. Every request
 * outside /__control is recorded as a JSON line. A test drives the shared state through
 * /__control: it can reset it, create links and payments, expire tokens and queue failures that
 * the next recorded requests get in place of an answer, one each in order.
 */
#include "FakeProvider.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <QFileDevice>

namespace {
// Body of every 401 for a missing, malformed, unknown or stale bearer token; it is parsed back
// into an object for jsonAnswer.
const QByteArray kUnauthorised = R"({"message":"Authorization has been denied for this request."})";

// UTC ISO time with milliseconds, used for createdDate, finishedDate and the request log.
QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Sets the status and a compact JSON body; the content type stays at the Response default.
FakeProvider::Response jsonAnswer(int status, const QJsonObject &object)
{
    FakeProvider::Response r;
    r.status = status;
    r.body = json(object);
    return r;
}

FakeProvider::Response message(int status, const QString &text)
{
    return jsonAnswer(status, QJsonObject{{QStringLiteral("message"), text}});
}

// Clears the content type, so answer writes no Content-Type header; the body keeps its default.
FakeProvider::Response empty(int status)
{
    FakeProvider::Response r;
    r.status = status;
    r.contentType.clear();
    return r;
}

// Reason phrases for the status codes this server sends; any other code gets the word "Status",
// which still makes a well-formed status line.
QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 411: return "Length Required";
    case 501: return "Not Implemented";
    default: return "Status";
    }
}

// Amounts in cents: a JSON number or a text of digits, as the clients send them.
bool cents(const QJsonValue &value, qint64 *out)
{
    // A JSON number counts only when it is whole and not negative: 1250.0 gives 1250, while 12.5
    // and -1 are refused. On refusal *out is left unchanged.
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (d < 0 || d != double(qint64(d)))
            return false;
        *out = qint64(d);
        return true;
    }
    // Text is trimmed and read as a whole number, so " 1250 " gives 1250 while "12.50" and "-5"
    // are refused.
    if (value.isString()) {
        bool ok = false;
        const qint64 v = value.toString().trimmed().toLongLong(&ok);
        if (!ok || v < 0)
            return false;
        *out = v;
        return true;
    }
    return false;
}

// The operator's payment statuses and the texts it answers for them.
const char *const kStatusNames[] = {"", "Pending", "Paid", "Denied", "Expired", "Voided", "Not Finished",
                                    "Authorized", "Chargeback"};

// Portuguese or English status text, in any case and with surrounding spaces, maps to its index in
// kStatusNames; unknown text gives 0, the index of the empty name.
int statusNumber(const QString &text)
{
    static const QHash<QString, int> names{
        {QStringLiteral("PENDENTE"), 1}, {QStringLiteral("PENDING"), 1}, {QStringLiteral("PAGO"), 2},
        {QStringLiteral("PAID"), 2}, {QStringLiteral("NEGADO"), 3}, {QStringLiteral("DENIED"), 3},
        {QStringLiteral("EXPIRADO"), 4}, {QStringLiteral("EXPIRED"), 4}, {QStringLiteral("CANCELADO"), 5},
        {QStringLiteral("CANCELED"), 5}, {QStringLiteral("ANULADO"), 5}, {QStringLiteral("VOIDED"), 5},
        {QStringLiteral("NÃO FINALIZADO"), 6}, {QStringLiteral("NOT FINISHED"), 6},
        {QStringLiteral("AUTORIZADO"), 7}, {QStringLiteral("AUTHORIZED"), 7}, {QStringLiteral("CHARGEBACK"), 8}};
    return names.value(text.trimmed().toUpper(), 0);
}
} // namespace

// Header names match case-insensitively and the first match wins. An absent header gives empty
// bytes, so an empty header looks the same as an absent one to callers.
QByteArray FakeProvider::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

// Names match exactly and are case-sensitive; for an unknown name *failure is left untouched and
// false is returned.
bool FakeProvider::failureFromName(const QString &name, Failure *failure)
{
    static const QHash<QString, Failure> names{{QStringLiteral("stall"), Failure::Stall},
                                               {QStringLiteral("drop"), Failure::Drop},
                                               {QStringLiteral("nonjson"), Failure::NonJson},
                                               {QStringLiteral("empty404"), Failure::Empty404}};
    if (!names.contains(name))
        return false;
    *failure = names.value(name);
    return true;
}

// m_log may be null, in which case record keeps requests only in memory.
FakeProvider::FakeProvider(const Settings &settings, QIODevice *log, QObject *parent)
    : QObject(parent), m_settings(settings), m_log(log)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeProvider::onNewConnection);
}

// Binds the loopback address only; with port 0 the system picks a free port, which port() then
// reports.
bool FakeProvider::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

quint16 FakeProvider::port() const
{
    return m_server.serverPort();
}

QString FakeProvider::errorString() const
{
    return m_server.errorString();
}

// Failures are taken first in, first out by readFrom, one for each recorded request.
void FakeProvider::queueFailure(Failure failure)
{
    m_failures.append(failure);
}

// Drains every pending connection in one call. Each socket gets an empty buffer, whose presence
// readFrom requires before it reads. On disconnect the buffer is dropped and the socket is deleted
// later rather than at once, since the signal is being emitted from that socket.
void FakeProvider::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

// Reads every complete request the connection holds and answers them in turn.
void FakeProvider::readFrom(QTcpSocket *socket)
{
    // A socket whose buffer was removed (stalled, dropped, refused or closed after an answer) is
    // ignored, even if more bytes arrive.
    if (!m_buffers.contains(socket))
        return;
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        // One pass per complete request; the method returns as soon as the headers or the body are
        // incomplete, keeping the partial bytes for the next readyRead.
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Lines are split on LF and trimmed, so CRLF and bare LF both parse. The request line is
        // split on single spaces into method and target; header lines without a colon, or starting
        // with one, are skipped.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        Request request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
        }
        // Any Transfer-Encoding header gets a 501 and the connection is closed, since the length
        // of such a body is not known here.
        if (!request.header("Transfer-Encoding").isEmpty()) {
            answer(socket, message(501, QStringLiteral("chunked bodies are not supported")), true);
            m_buffers.remove(socket);
            return;
        }
        bool ok = true;
        const QByteArray lengthText = request.header("Content-Length");
        // With no Content-Length there is no body; a non-numeric or negative value gets a 411 and
        // the connection is closed. Example: headers ending at offset 100 with "Content-Length:
        // 12" need 116 buffered bytes; the body is bytes 104 to 115, and all 116 are removed,
        // leaving any pipelined request at the front.
        const qint64 length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
        if (!ok || length < 0) {
            answer(socket, message(411, QStringLiteral("bad Content-Length")), true);
            m_buffers.remove(socket);
            return;
        }
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        buffer.remove(0, end + 4 + length);

        // Control requests are neither recorded nor given queued failures.
        const bool isControl = request.target.startsWith("/__control");
        const bool close = request.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
        if (!isControl) {
            record(request);
            // Each recorded request uses up one queued failure. Stall and Drop end all reading on
            // the connection; NonJson and Empty404 send their answer and go on to the next
            // buffered request unless the client asked to close.
            if (!m_failures.isEmpty()) {
                const Failure failure = m_failures.takeFirst();
                switch (failure) {
                case Failure::Stall:
                    // Read, never answered: the client gives up or closes.
                    m_stalled.append(socket);
                    m_buffers.remove(socket);
                    return;
                case Failure::Drop:
                    // Cut in the middle of the answer: a connection closed before
                    // any byte came back is sent again by HTTP clients, this one
                    // reaches the caller.
                    m_buffers.remove(socket);
                    // Content-Length promises 64 bytes, but only the start of the body is written
                    // before the disconnect.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\n"
                                  "Content-Length: 64\r\n\r\n{\"id\":");
                    socket->disconnectFromHost();
                    return;
                case Failure::NonJson: {
                    Response r;
                    r.contentType = "text/html; charset=utf-8";
                    r.body = "<html><body><h1>502 Bad Gateway</h1></body></html>";
                    answer(socket, r, close);
                    if (close)
                        return;
                    continue;
                }
                case Failure::Empty404:
                    answer(socket, empty(404), close);
                    if (close)
                        return;
                    continue;
                }
            }
        }
        // No queued failure, or a control request: routed and answered normally, then the loop
        // looks for the next request.
        answer(socket, handle(request), close);
        if (close)
            return;
    }
}

void FakeProvider::answer(QTcpSocket *socket, const Response &response, bool close)
{
    // Every status except 204 gets Content-Length, even with an empty body; Content-Type is
    // written only when set.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
        head += "Content-Type: " + response.contentType + "\r\n";
    if (response.status != 204)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    // The Connection header follows the close flag. When closing, the buffer is removed here,
    // which is why readFrom returns after every closing answer.
    head += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    socket->write(head + (response.status == 204 ? QByteArray() : response.body));
    if (close) {
        m_buffers.remove(socket);
        socket->disconnectFromHost();
    }
}

// Header names repeated in one request are joined into a single string with ", ". Header text is
// read as Latin-1 and the body as UTF-8.
void FakeProvider::record(const Request &request)
{
    QJsonObject headers;
    for (const auto &h : request.headers) {
        const QString name = QString::fromLatin1(h.first);
        const QString value = QString::fromLatin1(h.second);
        headers[name] = headers.contains(name) ? headers[name].toString() + QStringLiteral(", ") + value : value;
    }
    const QJsonObject line{{QStringLiteral("time"), now()},
                           {QStringLiteral("method"), QString::fromLatin1(request.method)},
                           {QStringLiteral("path"), QString::fromLatin1(request.target)},
                           {QStringLiteral("headers"), headers},
                           {QStringLiteral("body"), QString::fromUtf8(request.body)}};
    // Kept in memory for GET /__control/requests; with a log device, also written as one compact
    // JSON line.
    m_requests.append(line);
    if (m_log) {
        m_log->write(json(line) + '\n');
        // A file is flushed after each line so that a reader sees each request as it arrives.
        if (auto *file = qobject_cast<QFileDevice *>(m_log))
            file->flush();
    }
}

FakeProvider::Response FakeProvider::handle(const Request &request)
{
    const QByteArray target = request.target;
    // The query is cut off before decoding and goes, still encoded, to orders.
    const int q = target.indexOf('?');
    const QByteArray path = q < 0 ? target : target.left(q);
    const QString query = q < 0 ? QString() : QString::fromLatin1(target.mid(q + 1));
    // Each segment decoded on its own: an encoded "/" stays inside its segment.
    QStringList segments;
    // Empty segments are dropped, so doubled or trailing slashes do not matter. Example:
    // "/api/v1/products/a%2Fb" gives api, v1, products and "a/b".
    for (const QByteArray &s : path.split('/'))
        if (!s.isEmpty())
            segments.append(QUrl::fromPercentEncoding(s));

    if (segments.value(0) == QLatin1String("__control"))
        return control(request);
    // Routes by looking for a known pair of adjacent segments anywhere in the path, so any prefix
    // before v1 or v2 is accepted. v2/token must be the last two segments; products and orders
    // take the segments after their pair and need a live bearer token, else a 401; any other path
    // gets an empty 404.
    for (int i = 0; i + 1 < segments.size(); ++i) {
        const QString a = segments[i], b = segments[i + 1];
        if (a == QLatin1String("v2") && b == QLatin1String("token") && i + 2 == segments.size())
            return token(request);
        if (a == QLatin1String("v1") && b == QLatin1String("products"))
            return authorised(request) ? products(request, segments.mid(i + 2)) : jsonAnswer(401, QJsonDocument::fromJson(kUnauthorised).object());
        if (a == QLatin1String("v2") && b == QLatin1String("orders"))
            return authorised(request) ? orders(request, segments.mid(i + 2), query)
                                       : jsonAnswer(401, QJsonDocument::fromJson(kUnauthorised).object());
    }
    return empty(404);
}

// The token after "Bearer " is trimmed; it must be known and its expiry strictly later than now.
// expireTokens in control sets every expiry into the past.
bool FakeProvider::authorised(const Request &request) const
{
    const QByteArray header = request.header("Authorization");
    if (!header.startsWith("Bearer "))
        return false;
    const QString token = QString::fromLatin1(header.mid(7).trimmed());
    return m_tokens.contains(token) && m_tokens.value(token) > QDateTime::currentDateTimeUtc();
}

// Only POST with Basic credentials equal to base64 of "clientId:clientSecret" from the settings
// passes. The body may be JSON, where a missing grant_type counts as client_credentials, form
// data, where a missing one gives empty text and a 400, or empty, which counts as
// client_credentials.
FakeProvider::Response FakeProvider::token(const Request &request)
{
    if (request.method != "POST")
        return message(405, QStringLiteral("POST only"));
    const QByteArray header = request.header("Authorization");
    const QByteArray expected = (m_settings.clientId + QLatin1Char(':') + m_settings.clientSecret).toUtf8();
    if (!header.startsWith("Basic ") || QByteArray::fromBase64(header.mid(6).trimmed()) != expected)
        return jsonAnswer(401, QJsonObject{{QStringLiteral("error"), QStringLiteral("invalid_client")}});
    const QByteArray body = request.body.trimmed();
    QString grant;
    if (body.startsWith('{')) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject())
            return jsonAnswer(400, QJsonObject{{QStringLiteral("error"), QStringLiteral("invalid_request")}});
        grant = doc.object().value(QStringLiteral("grant_type")).toString(QStringLiteral("client_credentials"));
    } else if (!body.isEmpty()) {
        grant = QUrlQuery(QString::fromUtf8(body)).queryItemValue(QStringLiteral("grant_type"), QUrl::FullyDecoded);
    } else {
        grant = QStringLiteral("client_credentials");
    }
    if (grant != QLatin1String("client_credentials"))
        return jsonAnswer(400, QJsonObject{{QStringLiteral("error"), QStringLiteral("unsupported_grant_type")}});
    // Four random 64-bit values in hex, each padded to 16 digits, so every token is 64 hex
    // characters; it lives for tokenLifetimeSeconds.
    QString token;
    for (int i = 0; i < 4; ++i)
        token += QString::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, QLatin1Char('0'));
    m_tokens.insert(token, QDateTime::currentDateTimeUtc().addSecs(m_settings.tokenLifetimeSeconds));
    return jsonAnswer(200, QJsonObject{{QStringLiteral("access_token"), token},
                                       {QStringLiteral("token_type"), QStringLiteral("Bearer")},
                                       {QStringLiteral("expires_in"), m_settings.tokenLifetimeSeconds}});
}

// Copies only known fields from a client body onto the link. "type" and "softDescriptor" match in
// any case and are stored under one spelling; "weight" is kept only when cents accepts it; the
// listed fields match case-sensitively. Anything else, including id, price, shortUrl and
// createdDate, is ignored, so a client cannot overwrite them.
void FakeProvider::updateLink(Link &link, const QJsonObject &body)
{
    static const QStringList kept{QStringLiteral("name"), QStringLiteral("description"),
                                  QStringLiteral("showDescription"), QStringLiteral("shipping"),
                                  QStringLiteral("expirationDate"), QStringLiteral("maxNumberOfInstallments"),
                                  QStringLiteral("quantity"), QStringLiteral("sku")};
    for (auto it = body.begin(); it != body.end(); ++it) {
        const QString key = it.key();
        if (key.compare(QLatin1String("type"), Qt::CaseInsensitive) == 0)
            link.data[QStringLiteral("type")] = it.value();
        else if (key.compare(QLatin1String("softDescriptor"), Qt::CaseInsensitive) == 0)
            link.data[QStringLiteral("softDescriptor")] = it.value();
        else if (key == QLatin1String("weight")) {
            qint64 w = 0;
            if (cents(it.value(), &w))
                link.data[QStringLiteral("weight")] = double(w);
        } else if (kept.contains(key))
            link.data[key] = it.value();
    }
}

// The price is held outside data as whole cents and is added to each answer as a JSON number.
QJsonObject FakeProvider::linkAnswer(const Link &link) const
{
    QJsonObject answer = link.data;
    answer[QStringLiteral("price")] = double(link.price);
    return answer;
}

FakeProvider::Response FakeProvider::products(const Request &request, const QStringList &rest)
{
    const QJsonDocument doc = QJsonDocument::fromJson(request.body);
    // POST to the collection makes a link. A positive price in cents is required; the server sets
    // id, shortUrl with a running sequence number, type, createdDate and, when configured,
    // expirationDate. The client's fields are applied after these defaults, so a given type or
    // expirationDate replaces them. The answer is 201.
    if (rest.isEmpty()) {
        if (request.method != "POST")
            return message(405, QStringLiteral("POST only"));
        if (!doc.isObject())
            return message(400, QStringLiteral("The request is invalid."));
        const QJsonObject body = doc.object();
        Link link;
        if (!cents(body.value(QStringLiteral("price")), &link.price) || link.price <= 0)
            return message(400, QStringLiteral("Price is required and must be a positive number of cents."));
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        link.data[QStringLiteral("id")] = id;
        link.data[QStringLiteral("shortUrl")] =
            QStringLiteral("http://127.0.0.1:%1/pay/%2").arg(port()).arg(++m_sequence);
        link.data[QStringLiteral("type")] = QStringLiteral("Asset");
        link.data[QStringLiteral("createdDate")] = now();
        if (m_settings.linkExpirationDays > 0)
            link.data[QStringLiteral("expirationDate")] =
                QDateTime::currentDateTimeUtc().addDays(m_settings.linkExpirationDays).toString(Qt::ISODateWithMs);
        updateLink(link, body);
        m_links.insert(id, link);
        return jsonAnswer(201, linkAnswer(link));
    }
    // An unknown id gets an empty 404 whatever the method; /{id}/payments answers GET only.
    const QString id = rest.value(0);
    if (!m_links.contains(id))
        return empty(404);
    if (rest.size() == 2 && rest[1] == QLatin1String("payments") && request.method == "GET")
        return jsonAnswer(200, paymentsAnswer(id));
    if (rest.size() != 1)
        return empty(404);
    if (request.method == "GET")
        return jsonAnswer(200, linkAnswer(m_links.value(id)));
    // The price, when present, is checked before any field is applied, so a bad price leaves the
    // link unchanged.
    if (request.method == "PUT") {
        if (!doc.isObject())
            return message(400, QStringLiteral("The request is invalid."));
        Link &link = m_links[id];
        const QJsonValue price = doc.object().value(QStringLiteral("price"));
        if (!price.isUndefined()) {
            qint64 p = 0;
            if (!cents(price, &p) || p <= 0)
                return message(400, QStringLiteral("Price must be a positive number of cents."));
            link.price = p;
        }
        updateLink(link, doc.object());
        return jsonAnswer(200, linkAnswer(link));
    }
    // Removes the link only; its orders stay in m_orders.
    if (request.method == "DELETE") {
        m_links.remove(id);
        return empty(204);
    }
    return message(405, QStringLiteral("Method not allowed"));
}

// "$id" numbers run as 1 for the envelope, then n for each order and n+1 for its payment: the
// first order gets 2 and 3, the second 4 and 5. Orders come in whatever order m_orders iterates.
QJsonObject FakeProvider::paymentsAnswer(const QString &linkId) const
{
    QJsonArray list;
    int n = 2;
    for (const Order &o : m_orders) {
        if (o.linkId != linkId)
            continue;
        QJsonObject payment{{QStringLiteral("$id"), QString::number(n + 1)},
                            {QStringLiteral("price"), double(o.price)},
                            {QStringLiteral("numberOfPayments"), 1},
                            {QStringLiteral("createdDate"), o.createdDate},
                            {QStringLiteral("status"), o.statusText}};
        list.append(QJsonObject{{QStringLiteral("$id"), QString::number(n)},
                                {QStringLiteral("orderNumber"), o.orderNumber},
                                {QStringLiteral("createdDate"), o.createdDate},
                                {QStringLiteral("payment"), payment}});
        n += 2;
    }
    return QJsonObject{{QStringLiteral("$id"), QStringLiteral("1")},
                       {QStringLiteral("productId"), linkId},
                       {QStringLiteral("createdDate"),
                        m_links.value(linkId).data.value(QStringLiteral("createdDate"))},
                       {QStringLiteral("orders"), list}};
}

// Item name and description are taken from the link; brand and authorization code appear only when
// set.
QJsonObject FakeProvider::orderAnswer(const Order &o) const
{
    const QJsonObject link = m_links.value(o.linkId).data;
    QJsonObject payment{{QStringLiteral("status"), o.statusText},
                        {QStringLiteral("price"), double(o.price)},
                        {QStringLiteral("numberOfPayments"), 1},
                        {QStringLiteral("type"), QStringLiteral("CreditCard")},
                        {QStringLiteral("createdDate"), o.createdDate},
                        {QStringLiteral("finishedDate"), o.finishedDate}};
    if (!o.authorizationCode.isEmpty())
        payment[QStringLiteral("authorizationCode")] = o.authorizationCode;
    if (!o.brand.isEmpty())
        payment[QStringLiteral("brand")] = o.brand;
    const QJsonObject item{{QStringLiteral("name"), link.value(QStringLiteral("name"))},
                           {QStringLiteral("description"), link.value(QStringLiteral("description"))},
                           {QStringLiteral("unitPrice"), double(o.price)},
                           {QStringLiteral("quantity"), 1},
                           {QStringLiteral("type"), QStringLiteral("Asset")}};
    return QJsonObject{{QStringLiteral("orderNumber"), o.orderNumber},
                       {QStringLiteral("productId"), o.linkId},
                       {QStringLiteral("cart"), QJsonObject{{QStringLiteral("items"), QJsonArray{item}}}},
                       {QStringLiteral("shipping"), QJsonObject{{QStringLiteral("type"), QStringLiteral("Free")},
                                                                {QStringLiteral("price"), 0}}},
                       {QStringLiteral("payment"), payment}};
}

// Only a known order number with at most one further segment is served: GET on the order alone,
// PUT on capture or void.
FakeProvider::Response FakeProvider::orders(const Request &request, const QStringList &rest, const QString &query)
{
    const QString number = rest.value(0);
    if (number.isEmpty() || !m_orders.contains(number) || rest.size() > 2)
        return empty(404);
    Order &o = m_orders[number];
    if (rest.size() == 1)
        return request.method == "GET" ? jsonAnswer(200, orderAnswer(o)) : message(405, QStringLiteral("GET only"));
    const QString action = rest[1];
    if (action != QLatin1String("capture") && action != QLatin1String("void"))
        return empty(404);
    if (request.method != "PUT")
        return message(405, QStringLiteral("PUT only"));
    // The optional amount, in cents from the query, must lie between 1 and the order price; for
    // void it is checked but not used.
    qint64 amount = o.price;
    const QUrlQuery q(query);
    if (q.hasQueryItem(QStringLiteral("amount"))) {
        bool ok = false;
        amount = q.queryItemValue(QStringLiteral("amount")).toLongLong(&ok);
        if (!ok || amount <= 0 || amount > o.price)
            return message(400, QStringLiteral("Invalid amount."));
    }
    // Capture works only from status 7 and sets status 2 with the captured amount as the new
    // price: price 1000 with amount=600 leaves a paid order of 600. Void works from 7 or 2 and
    // sets 5. Anything else still answers 200, with success false and returnCode "0".
    bool changed = false;
    if (action == QLatin1String("capture") && o.status == 7) {
        o.status = 2;
        o.price = amount;
        changed = true;
    } else if (action == QLatin1String("void") && (o.status == 7 || o.status == 2)) {
        o.status = 5;
        changed = true;
    }
    if (changed) {
        o.statusText = QString::fromLatin1(kStatusNames[o.status]);
        o.finishedDate = now();
    }
    return jsonAnswer(200, QJsonObject{{QStringLiteral("success"), changed},
                                       {QStringLiteral("status"), o.status},
                                       {QStringLiteral("returnCode"), changed ? QStringLiteral("6") : QStringLiteral("0")},
                                       {QStringLiteral("returnMessage"), changed ? QStringLiteral("Operation Successful")
                                                                                 : QStringLiteral("Not allowed")}});
}

// Draws nine-digit numbers from 100000000 up to, but not including, 999999999 until one is not yet
// used.
QString FakeProvider::newOrderNumber()
{
    QString n;
    do
        n = QString::number(QRandomGenerator::global()->bounded(100000000, 999999999));
    while (m_orders.contains(n));
    return n;
}

// POST /__control with a JSON object, its members applied in this order:
//   "reset": true            forget links, orders, tokens, failures and requests
//   "next": "stall" | "drop" | "nonjson" | "empty404", or an array of them
//                            what the next requests get, one each
//   "expireTokens": true     every token given so far is stale
//   "link": {...}            a link made as POST …/v1/products would, with the
//                            "id" given (any text) or a new one
//   "pay": {"link", "status", "orderNumber", "price", "brand", "authorizationCode"}
//                            a payment of the link (status a text, kept as given,
//                            or a number); answers its "orderNumber"
// GET /__control/requests answers the requests recorded so far.
FakeProvider::Response FakeProvider::control(const Request &request)
{
    // Only the exact target /__control/requests is served on GET; it answers the recorded requests
    // as a JSON array.
    if (request.method == "GET" && request.target == "/__control/requests") {
        Response r;
        r.body = QJsonDocument(m_requests).toJson(QJsonDocument::Compact);
        return r;
    }
    if (request.method != "POST")
        return message(405, QStringLiteral("POST only"));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(request.body, &error);
    if (!doc.isObject())
        return message(400, QStringLiteral("a JSON object, please"));
    // Members are applied in the order listed above. A later error returns at once, but what
    // earlier members already did, such as a reset or failures queued before an unknown name,
    // stays done.
    const QJsonObject c = doc.object();
    QJsonObject result{{QStringLiteral("ok"), true}};
    if (c.value(QStringLiteral("reset")).toBool()) {
        m_links.clear();
        m_orders.clear();
        m_tokens.clear();
        m_failures.clear();
        m_requests = QJsonArray();
    }
    const QJsonValue next = c.value(QStringLiteral("next"));
    const QJsonArray nexts = next.isArray() ? next.toArray() : (next.isString() ? QJsonArray{next} : QJsonArray());
    for (const QJsonValue &v : nexts) {
        Failure f;
        if (!failureFromName(v.toString(), &f))
            return message(400, QStringLiteral("unknown failure %1").arg(v.toString()));
        m_failures.append(f);
    }
    if (c.value(QStringLiteral("expireTokens")).toBool())
        for (auto it = m_tokens.begin(); it != m_tokens.end(); ++it)
            it.value() = QDateTime::currentDateTimeUtc().addSecs(-1);
    // Unlike a POST, the price defaults to 100 when missing or invalid and is not required to be
    // positive, no expirationDate is set, and a given id replaces any link already stored under
    // it.
    if (c.contains(QStringLiteral("link"))) {
        const QJsonObject body = c.value(QStringLiteral("link")).toObject();
        Link link;
        if (!cents(body.value(QStringLiteral("price")), &link.price))
            link.price = 100;
        const QString id = body.value(QStringLiteral("id")).toString(QUuid::createUuid().toString(QUuid::WithoutBraces));
        link.data[QStringLiteral("id")] = id;
        link.data[QStringLiteral("shortUrl")] =
            QStringLiteral("http://127.0.0.1:%1/pay/%2").arg(port()).arg(++m_sequence);
        link.data[QStringLiteral("type")] = QStringLiteral("Asset");
        link.data[QStringLiteral("createdDate")] = now();
        updateLink(link, body);
        m_links.insert(id, link);
        result[QStringLiteral("id")] = id;
    }
    // The order number defaults to a fresh random one; a given number replaces any order stored
    // under it. The price defaults to the link's price.
    if (c.contains(QStringLiteral("pay"))) {
        const QJsonObject p = c.value(QStringLiteral("pay")).toObject();
        const QString linkId = p.value(QStringLiteral("link")).toString();
        if (!m_links.contains(linkId))
            return message(400, QStringLiteral("no link %1").arg(linkId));
        Order o;
        o.linkId = linkId;
        o.orderNumber = p.value(QStringLiteral("orderNumber")).toString(newOrderNumber());
        if (!cents(p.value(QStringLiteral("price")), &o.price))
            o.price = m_links.value(linkId).price;
        const QJsonValue status = p.value(QStringLiteral("status"));
        // A numeric status is kept as given, and only its name is looked up with clamping: 12
        // keeps the number 12 but takes the text of index 8. A text status is kept as given and
        // mapped by statusNumber, so "Authorized", the default, gives 7 and unknown text gives 0.
        if (status.isDouble()) {
            o.status = status.toInt();
            o.statusText = QString::fromLatin1(kStatusNames[qBound(0, o.status, 8)]);
        } else {
            o.statusText = status.toString(QStringLiteral("Authorized"));
            o.status = statusNumber(o.statusText);
        }
        o.createdDate = now();
        o.finishedDate = o.createdDate;
        o.brand = p.value(QStringLiteral("brand")).toString();
        o.authorizationCode = p.value(QStringLiteral("authorizationCode")).toString();
        m_orders.insert(o.orderNumber, o);
        result[QStringLiteral("orderNumber")] = o.orderNumber;
    }
    return jsonAnswer(200, result);
}
