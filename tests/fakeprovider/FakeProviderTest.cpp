// The fake card-operator service (fake_payment_provider) as its clients see it:
// started as a program on a free port and driven over real HTTP with
// QNetworkAccessManager.
#include "support/CaseName.h"
#include "support/ErpTestDatabase.h"
#include "ProviderProcess.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
using namespace fakeprovider;

QByteArray basic(const char *id, const char *secret)
{
    // Builds the HTTP Basic header value, the Base64 of "id:secret". For example, id "a" and
    // secret "b" give "Basic YTpi".
    return "Basic " + (QByteArray(id) + ':' + secret).toBase64();
}

QByteArray tokenOf(const Provider &p)
{
    const Reply r = send("POST", p.url("v2/token"), "{}",
                         {{"Authorization", basic(kId, kSecret)}, {"Content-Type", "application/json"}});
    // Yields an empty token when the answer has no access_token, such as on a refused or non-JSON
    // reply. Callers that depend on the token assert that it is non-empty.
    return r.json().value(QStringLiteral("access_token")).toString().toLatin1();
}

QList<QPair<QByteArray, QByteArray>> bearer(const QByteArray &token)
{
    // Every bearer call also sends a JSON Content-Type, even GET and DELETE calls that carry no
    // body.
    return {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}};
}

// --- Token ------------------------------------------------------------------------

struct TokenCase {
    const char *name;
    const char *authorization; // null: none sent
    const char *contentType;
    const char *body;
    // HTTP status the token request is expected to get; 200 also means a token must be in the
    // body.
    int status;
};

class FakeProviderToken : public ::testing::TestWithParam<TokenCase> {};

TEST_P(FakeProviderToken, ChecksTheClientsBasicCredentials)
{
    Provider p;
    ASSERT_NE(p.port(), 0);
    const TokenCase &c = GetParam();
    QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", c.contentType}};
    // Leaves the Authorization header out entirely for the "no credentials" case, rather than
    // sending an empty one.
    if (c.authorization)
        headers.append(qMakePair(QByteArray("Authorization"), QByteArray(c.authorization)));
    const Reply r = send("POST", p.url("v2/token"), c.body, headers);
    EXPECT_EQ(r.status, c.status) << r.body.toStdString();
    const QJsonObject answer = r.json();
    // On success the token fields are checked; 1200 is the expires_in expected from a provider
    // started without a lifetime option. On any refusal, only the absence of a token is checked,
    // whatever else the body holds.
    if (c.status == 200) {
        EXPECT_FALSE(answer.value(QStringLiteral("access_token")).toString().isEmpty());
        EXPECT_EQ(answer.value(QStringLiteral("token_type")).toString(), QStringLiteral("Bearer"));
        EXPECT_EQ(answer.value(QStringLiteral("expires_in")).toInt(), 1200);
    } else {
        EXPECT_FALSE(answer.contains(QStringLiteral("access_token")));
    }
}

// These arrays live for the whole program, so the constData pointers stored in the TokenCase
// values below stay valid while the cases run.
const QByteArray kRight = basic(kId, kSecret);
const QByteArray kWrongSecret = basic(kId, "other");
const QByteArray kWrongId = basic("other", kSecret);

// The 400 case shows that a form body naming a grant other than client_credentials is refused even
// with the right credentials. Credentials that do not match, are missing, or use a Bearer scheme
// are refused with 401.
INSTANTIATE_TEST_SUITE_P(
    Cases, FakeProviderToken,
    ::testing::Values(
        TokenCase{"empty JSON object", kRight.constData(), "application/json", "{}", 200},
        TokenCase{"form body", kRight.constData(), "application/x-www-form-urlencoded",
                  "grant_type=client_credentials", 200},
        TokenCase{"no body", kRight.constData(), "application/json", "", 200},
        TokenCase{"another grant", kRight.constData(), "application/x-www-form-urlencoded", "grant_type=password",
                  400},
        TokenCase{"wrong secret", kWrongSecret.constData(), "application/json", "{}", 401},
        TokenCase{"wrong client id", kWrongId.constData(), "application/json", "{}", 401},
        TokenCase{"no credentials", nullptr, "application/json", "{}", 401},
        TokenCase{"a bearer instead", "Bearer abc", "application/json", "{}", 401}),
    CASE_NAMES_BY(name));

// --- Links -----------------------------------------------------------------------

TEST(FakeProvider, LinkIsCreatedReadChangedPaidForAndDeleted)
{
    Provider p;
    const QByteArray token = tokenOf(p);
    ASSERT_FALSE(token.isEmpty());

    // The link client's body: every value a text, amounts in cents.
    const Reply created = send("POST", p.url("v1/products"),
                               R"J({"Type":"Asset","name":"Pedido (L100)","description":"CAIXA","showDescription":"true",)J"
                               R"J("price":"123450","weight":"12500","shipping":{"type":"Free"},"SoftDescriptor":"PedidoL100"})J",
                               bearer(token));
    // Creating a link answers 201, not 200, and its id is needed by every later step.
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    const QString id = created.json().value(QStringLiteral("id")).toString();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(created.json().value(QStringLiteral("shortUrl")).toString().startsWith(QStringLiteral("http")));
    // The price went in as the text "123450" and comes back as a JSON number.
    EXPECT_EQ(created.json().value(QStringLiteral("price")).toInteger(), 123450);
    // The expirationDate must parse as an ISO date with milliseconds. A provider whose
    // linkExpirationDays is 0 would leave the field out, and this check would fail.
    EXPECT_TRUE(QDateTime::fromString(created.json().value(QStringLiteral("expirationDate")).toString(), Qt::ISODateWithMs)
                    .isValid());

    const Reply read = send("GET", p.url("v1/products/" + id.toLatin1()), {}, bearer(token));
    EXPECT_EQ(read.status, 200);
    EXPECT_EQ(read.json().value(QStringLiteral("id")).toString(), id);
    EXPECT_EQ(read.json().value(QStringLiteral("name")).toString(), QStringLiteral("Pedido (L100)"));

    // The PUT body carries only the price. The read that follows confirms that the answer reflects
    // the new value, 99900.
    const Reply changed = send("PUT", p.url("v1/products/" + id.toLatin1()), R"({"price":"99900"})", bearer(token));
    EXPECT_EQ(changed.status, 200);
    EXPECT_EQ(changed.json().value(QStringLiteral("price")).toInteger(), 99900);

    const Reply none = send("GET", p.url("v1/products/" + id.toLatin1() + "/payments"), {}, bearer(token));
    EXPECT_EQ(none.status, 200);
    // Before any payment, the link's payments answer is 200 with an empty orders array, not 404.
    EXPECT_EQ(none.json().value(QStringLiteral("orders")).toArray().size(), 0);

    // The control endpoint simulates a customer paying the link. Its answer supplies the order
    // number that the provider generated.
    const QJsonObject paid = QJsonDocument::fromJson(p.control(
        R"({"pay":{"link":")" + id.toLatin1() + R"(","status":"Authorized","brand":"Visa","authorizationCode":"123456"}})")).object();
    const QString number = paid.value(QStringLiteral("orderNumber")).toString();
    ASSERT_FALSE(number.isEmpty());
    const QJsonObject order = send("GET", p.url("v1/products/" + id.toLatin1() + "/payments"), {}, bearer(token))
                                  .json()
                                  .value(QStringLiteral("orders"))
                                  .toArray()
                                  .at(0)
                                  .toObject();
    EXPECT_EQ(order.value(QStringLiteral("orderNumber")).toString(), number);
    const QJsonObject payment = order.value(QStringLiteral("payment")).toObject();
    EXPECT_EQ(payment.value(QStringLiteral("status")).toString(), QStringLiteral("Authorized"));
    // The payment carries the link's price at the time of payment: 99900 after the PUT, not the
    // 123450 the link was created with.
    EXPECT_EQ(payment.value(QStringLiteral("price")).toInteger(), 99900);
    EXPECT_FALSE(payment.value(QStringLiteral("createdDate")).toString().isEmpty());

    // The same order is also reachable by number under v2/orders. That answer nests the price as
    // the cart item's unitPrice and sets a finishedDate for an Authorized payment.
    const Reply byNumber = send("GET", p.url("v2/orders/" + number.toLatin1()), {}, bearer(token));
    EXPECT_EQ(byNumber.status, 200);
    const QJsonObject o = byNumber.json();
    EXPECT_EQ(o.value(QStringLiteral("cart")).toObject().value(QStringLiteral("items")).toArray().at(0).toObject()
                  .value(QStringLiteral("unitPrice")).toInteger(),
              99900);
    EXPECT_EQ(o.value(QStringLiteral("payment")).toObject().value(QStringLiteral("brand")).toString(), QStringLiteral("Visa"));
    EXPECT_EQ(o.value(QStringLiteral("payment")).toObject().value(QStringLiteral("authorizationCode")).toString(),
              QStringLiteral("123456"));
    EXPECT_FALSE(o.value(QStringLiteral("payment")).toObject().value(QStringLiteral("finishedDate")).toString().isEmpty());

    const Reply deleted = send("DELETE", p.url("v1/products/" + id.toLatin1()), {}, bearer(token));
    // Deletion answers 204 with no body. A later read of the id answers 404, also with an empty
    // body.
    EXPECT_EQ(deleted.status, 204);
    EXPECT_TRUE(deleted.body.isEmpty());
    const Reply gone = send("GET", p.url("v1/products/" + id.toLatin1()), {}, bearer(token));
    EXPECT_EQ(gone.status, 404);
    EXPECT_TRUE(gone.body.isEmpty());
}

TEST(FakeProvider, LinkWithoutPriceIsRefused)
{
    Provider p;
    // Both a body without a price and a price with a decimal comma, "12,50", are refused. Prices
    // must be whole cents written as digits.
    EXPECT_EQ(send("POST", p.url("v1/products"), R"({"name":"x"})", bearer(tokenOf(p))).status, 400);
    EXPECT_EQ(send("POST", p.url("v1/products"), R"({"price":"12,50"})", bearer(tokenOf(p))).status, 400);
}

TEST(FakeProvider, LinkIdIsOneSegmentWhateverItHolds)
{
    Provider p;
    const QByteArray token = tokenOf(p);
    // The control endpoint can create a link under a chosen id. This id holds "/", "?", "#" and a
    // space, so each one must survive the path handling.
    ASSERT_EQ(QJsonDocument::fromJson(p.control(R"({"link":{"id":"a/b?c#d e","price":"500"}})")).object()
                  .value(QStringLiteral("id")).toString(),
              QStringLiteral("a/b?c#d e"));
    const QByteArray encoded = QUrl::toPercentEncoding(QStringLiteral("a/b?c#d e"));
    ASSERT_EQ(encoded, QByteArray("a%2Fb%3Fc%23d%20e"));
    // The id goes out percent-encoded as a single path segment. The provider must split the path
    // first and only then decode each segment, so "a%2Fb%3Fc%23d%20e" reads back as "a/b?c#d e".
    const Reply read = send("GET", p.url("v1/products/" + encoded), {}, bearer(token));
    EXPECT_EQ(read.status, 200);
    EXPECT_EQ(read.json().value(QStringLiteral("id")).toString(), QStringLiteral("a/b?c#d e"));
    EXPECT_EQ(send("GET", p.url("v1/products/" + encoded + "/payments"), {}, bearer(token)).status, 200);
    // Decoded before it is split, the id would be a path of its own.
    EXPECT_EQ(send("GET", p.url("v1/products/a/b"), {}, bearer(token)).status, 404);
    // The log keeps the path as it came.
    EXPECT_EQ(p.requests().value(1).value(QStringLiteral("path")).toString(),
              QStringLiteral("/api/public/v1/products/a%2Fb%3Fc%23d%20e"));
}

// --- Bearer token ---------------------------------------------------------------------

struct BearerCase {
    const char *name;
    const char *authorization; // "TOKEN" stands for a token just given
    bool expireFirst;
    int status;
};

class FakeProviderBearer : public ::testing::TestWithParam<BearerCase> {};

TEST_P(FakeProviderBearer, OnlyAValidTokenReachesTheLinks)
{
    Provider p;
    // The link is made through the control endpoint, so no authorised request is needed before the
    // token under test is fetched.
    const QByteArray id = QJsonDocument::fromJson(p.control(R"({"link":{"price":"500"}})")).object()
                              .value(QStringLiteral("id")).toString().toLatin1();
    const QByteArray token = tokenOf(p);
    if (GetParam().expireFirst)
        p.control(R"({"expireTokens":true})");
    QList<QPair<QByteArray, QByteArray>> headers;
    if (GetParam().authorization)
        headers.append(qMakePair(QByteArray("Authorization"), QByteArray(GetParam().authorization).replace("TOKEN", token)));
    EXPECT_EQ(send("GET", p.url("v1/products/" + id), {}, headers).status, GetParam().status);
    // Order "1" was never created. A valid token therefore gets 404 here and every other case gets
    // 401, which shows the token is checked before the order is looked up.
    EXPECT_EQ(send("GET", p.url("v2/orders/1"), {}, headers).status, GetParam().status == 200 ? 404 : 401);
}

INSTANTIATE_TEST_SUITE_P(Cases, FakeProviderBearer,
                         ::testing::Values(BearerCase{"valid token", "Bearer TOKEN", false, 200},
                                           BearerCase{"no token", nullptr, false, 401},
                                           BearerCase{"unknown token", "Bearer 0123abcd", false, 401},
                                           BearerCase{"stale token", "Bearer TOKEN", true, 401},
                                           BearerCase{"client credentials instead",
                                                      "Basic dGVzdC1jbGllbnQ6czNjcjN0OndpdGgtY29sb24=", false, 401}),
                         CASE_NAMES_BY(name));

TEST(FakeProvider, TokenLifetimeIsASetting)
{
    // Starts the provider with a one-second token lifetime, which the token answer must echo in
    // expires_in.
    Provider p({QStringLiteral("--token-lifetime"), QStringLiteral("1")});
    const Reply r = send("POST", p.url("v2/token"), "{}", {{"Authorization", basic(kId, kSecret)}});
    EXPECT_EQ(r.json().value(QStringLiteral("expires_in")).toInt(), 1);
    const QByteArray token = r.json().value(QStringLiteral("access_token")).toString().toLatin1();
    // Sleeping 1100 ms passes the one-second lifetime, so the token has expired by the next
    // request.
    QThread::msleep(1100);
    EXPECT_EQ(send("GET", p.url("v2/orders/1"), {}, bearer(token)).status, 401);
}

// --- Capture and void ---------------------------------------------------------------

struct SettleCase {
    const char *name;
    const char *status; // of the payment, as the operator writes it
    const char *path;   // after the order number
    int http;
    // Here -1 stands for no "status" key in the answer.
    int answered;       // "status" answered, -1: none
};

class FakeProviderSettle : public ::testing::TestWithParam<SettleCase> {};

TEST_P(FakeProviderSettle, AnswersThePaymentsStatus)
{
    Provider p;
    const QByteArray token = tokenOf(p);
    const QByteArray id = QJsonDocument::fromJson(p.control(R"({"link":{"price":"10000"}})")).object()
                              .value(QStringLiteral("id")).toString().toLatin1();
    // The order number is fixed at "555" so that the capture or void path can be built without
    // reading it back. The payment status comes from the case.
    p.control(R"({"pay":{"link":")" + id + R"(","orderNumber":"555","status":")" + GetParam().status + R"("}})");
    const Reply r = send("PUT", p.url(QByteArray("v2/orders/555") + GetParam().path), "{}", bearer(token));
    EXPECT_EQ(r.status, GetParam().http) << r.body.toStdString();
    // toInt(-1) turns a missing or non-numeric "status" into -1, which matches cases that expect
    // no status in the answer.
    EXPECT_EQ(r.json().value(QStringLiteral("status")).toInt(-1), GetParam().answered);
}

// A capture of 10001 against a 10000 payment is refused with 400, while 9000 is accepted. An
// action other than capture or void answers 404. Every other combination answers 200 with the
// numeric status given in the case.
INSTANTIATE_TEST_SUITE_P(
    Cases, FakeProviderSettle,
    ::testing::Values(SettleCase{"capture of an authorised payment", "Authorized", "/capture", 200, 2},
                      SettleCase{"partial capture", "Authorized", "/capture?amount=9000", 200, 2},
                      SettleCase{"capture above the amount", "Authorized", "/capture?amount=10001", 400, -1},
                      SettleCase{"capture of a payment not finished", "Not Finished", "/capture", 200, 6},
                      SettleCase{"capture of a pending payment", "pending", "/capture", 200, 1},
                      SettleCase{"void of an authorised payment", "Authorized", "/void", 200, 5},
                      SettleCase{"void of a paid payment, part of it", "Paid", "/void?amount=5000", 200, 5},
                      SettleCase{"void of a denied payment", "Denied", "/void", 200, 3},
                      SettleCase{"another action", "Authorized", "/refund", 404, -1}),
    CASE_NAMES_BY(name));

TEST(FakeProvider, PaymentStatusIsAnsweredAsItWasGiven)
{
    Provider p;
    const QByteArray id = QJsonDocument::fromJson(p.control(R"({"link":{"price":"10000"}})")).object()
                              .value(QStringLiteral("id")).toString().toLatin1();
    // The status is non-ASCII text that the provider does not interpret. It must come back byte
    // for byte in the payments answer.
    p.control(R"({"pay":{"link":")" + id + R"(","orderNumber":"556","status":"Não Finalizado"}})");
    const Reply r = send("GET", p.url("v1/products/" + id + "/payments"), {}, bearer(tokenOf(p)));
    EXPECT_EQ(r.json().value(QStringLiteral("orders")).toArray().at(0).toObject().value(QStringLiteral("payment"))
                  .toObject().value(QStringLiteral("status")).toString(),
              QStringLiteral("Não Finalizado"));
}

// --- Failures on demand ------------------------------------------------------------------

struct FailureCase {
    const char *name;
    const char *mode;
    bool timedOut;
    bool transportError; // the reply ends in a network error
    int status;          // otherwise its status
    // Used only when transportError is false.
    bool json;           // and whether its body is JSON
};

class FakeProviderFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FakeProviderFailure, HitsTheNextRequestOnly)
{
    Provider p;
    const QByteArray token = tokenOf(p);
    const QByteArray id = QJsonDocument::fromJson(p.control(R"({"link":{"price":"500"}})")).object()
                              .value(QStringLiteral("id")).toString().toLatin1();
    // Queues the failure by name through the control endpoint. The answer's "ok" must be true for
    // the name to have been accepted.
    ASSERT_EQ(QJsonDocument::fromJson(p.control(QByteArray(R"({"next":")") + GetParam().mode + "\"}")).object()
                  .value(QStringLiteral("ok")).toBool(),
              true);
    // The stall case relies on the 1500 passed here to end the wait, since a stalled answer never
    // completes on its own.
    const Reply failed = send("GET", p.url("v1/products/" + id), {}, bearer(token), 1500);
    EXPECT_EQ(failed.timedOut, GetParam().timedOut);
    if (GetParam().transportError) {
        // The answer, if it began, never ends.
        EXPECT_NE(failed.error, QNetworkReply::NoError);
        EXPECT_FALSE(failed.isJson());
    } else {
        EXPECT_EQ(failed.status, GetParam().status);
        EXPECT_EQ(failed.isJson(), GetParam().json) << failed.body.toStdString();
    }
    // The failure applies only to the one request after it was queued. The same GET repeated
    // afterwards must answer normally.
    const Reply after = send("GET", p.url("v1/products/" + id), {}, bearer(token));
    EXPECT_EQ(after.status, 200);
    EXPECT_EQ(after.json().value(QStringLiteral("id")).toString(), QString::fromLatin1(id));
    // Each was read and recorded once: token, the failed request, the one after.
    EXPECT_EQ(p.requests().size(), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, FakeProviderFailure,
                         ::testing::Values(FailureCase{"stall", "stall", true, true, 0, false},
                                           FailureCase{"dropped connection", "drop", false, true, 0, false},
                                           FailureCase{"not JSON", "nonjson", false, false, 200, false},
                                           FailureCase{"empty 404", "empty404", false, false, 404, false}),
                         CASE_NAMES_BY(name));

TEST(FakeProvider, EmptyNotFoundHasNoBody)
{
    Provider p;
    // The next failures can also be given as a JSON array. A failure also applies to the token
    // endpoint, which then answers 404 with an empty body.
    p.control(R"({"next":["empty404"]})");
    const Reply r = send("POST", p.url("v2/token"), "{}", {{"Authorization", basic(kId, kSecret)}});
    EXPECT_EQ(r.status, 404);
    EXPECT_TRUE(r.body.isEmpty());
}

TEST(FakeProvider, FailureCanBeAskedOnTheCommandLine)
{
    // A failure named on the command line is queued at start-up. The first token request gets a
    // 200 whose body is not JSON, and the following tokenOf call succeeds normally.
    Provider p({QStringLiteral("--fail-next"), QStringLiteral("nonjson")});
    const Reply r = send("POST", p.url("v2/token"), "{}", {{"Authorization", basic(kId, kSecret)}});
    EXPECT_EQ(r.status, 200);
    EXPECT_FALSE(r.isJson());
    EXPECT_FALSE(tokenOf(p).isEmpty());
}

TEST(FakeProvider, UnknownFailureIsRefused)
{
    Provider p;
    // A name that matches no failure mode is refused with a message, and nothing is queued.
    EXPECT_TRUE(p.control(R"({"next":"explode"})").contains("unknown failure"));
}

// --- Request log ------------------------------------------------------------------------

TEST(FakeProvider, RecordsEveryRequestAsAJsonLine)
{
    Provider p;
    send("POST", p.url("v2/token"), "grant_type=client_credentials",
         {{"Authorization", basic(kId, kSecret)}, {"Content-Type", "application/x-www-form-urlencoded"}});
    p.control(R"({"next":"drop"})");
    // The DELETE is hit by the queued drop and carries an invalid bearer, yet it is still recorded
    // with its encoded path.
    send("DELETE", p.url("v1/products/x%2Fy"), {}, {{"Authorization", "Bearer nope"}});
    const QList<QJsonObject> lines = p.requests();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0].value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    EXPECT_EQ(lines[0].value(QStringLiteral("path")).toString(), QStringLiteral("/api/public/v2/token"));
    EXPECT_EQ(lines[0].value(QStringLiteral("body")).toString(), QStringLiteral("grant_type=client_credentials"));
    EXPECT_EQ(lines[0].value(QStringLiteral("headers")).toObject().value(QStringLiteral("Authorization")).toString(),
              QString::fromLatin1(basic(kId, kSecret)));
    // A dropped request is recorded too; the control endpoint is not.
    EXPECT_EQ(lines[1].value(QStringLiteral("method")).toString(), QStringLiteral("DELETE"));
    EXPECT_EQ(lines[1].value(QStringLiteral("path")).toString(), QStringLiteral("/api/public/v1/products/x%2Fy"));
    // The same, asked of the control endpoint.
    const QJsonArray asked = QJsonDocument::fromJson(
        send("GET", "http://127.0.0.1:" + QByteArray::number(p.port()) + "/__control/requests").body).array();
    ASSERT_EQ(asked.size(), lines.size());
    EXPECT_EQ(asked.at(1).toObject().value(QStringLiteral("path")), lines[1].value(QStringLiteral("path")));
}

// --- The demo's API ---------------------------------------------------------------------

// The demo's API row and resources reach the provider started with its defaults
// (on the port the row names, here any free one): the gateway's base URL
// without its trailing "/", then "/" and the resource's path.
TEST(FakeProvider, DemoApiGetsATokenAndMakesALink)
{
    Provider p({}, false);
    const auto value = [](const char *sql) { return erpTestDatabase().scalar(QString::fromUtf8(sql)).toString(); };
    const QString url = value("SELECT url FROM vorix_mat.integracao_api WHERE id_integracao_api = 1");
    ASSERT_TRUE(url.startsWith(QStringLiteral("http://127.0.0.1:18480/"))) << url.toStdString();
    QString base = url;
    // For example, with the provider listening on 40000, ":18480/" becomes ":40000/", and the rest
    // of the URL is kept.
    base.replace(QRegularExpression(QStringLiteral(":18480/")), QStringLiteral(":%1/").arg(p.port()));
    // Chopping the trailing "/" lets the join below add exactly one "/" between the base and the
    // resource path.
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const auto path = [&](const char *resource) {
        // Each resource's path is read from its stored_procedure column. The resource name is
        // matched case-insensitively, so "Token" matches however the row spells it.
        return (base + QLatin1Char('/')
                + value(QStringLiteral("SELECT stored_procedure FROM vorix_mat.integracao_recurso"
                                       " WHERE id_integracao_api = 1 AND upper(nome_recurso) = upper('%1')")
                            .arg(QString::fromUtf8(resource))
                            .toUtf8()
                            .constData()))
            .toUtf8();
    };
    // The database concatenates user and password with ":", giving the pair that HTTP Basic
    // encodes.
    const QByteArray credentials =
        (value("SELECT usuario || ':' || senha FROM vorix_mat.integracao_api WHERE id_integracao_api = 1")).toUtf8();
    const Reply token = send("POST", path("Token"), "{}",
                             {{"Authorization", "Basic " + credentials.toBase64()}, {"Content-Type", "application/json"}});
    ASSERT_EQ(token.status, 200) << token.body.toStdString();
    const QByteArray bearerToken = token.json().value(QStringLiteral("access_token")).toString().toLatin1();
    const Reply link = send("POST", path("CriarLinkPagamento"), R"({"price":"1000"})", bearer(bearerToken));
    ASSERT_EQ(link.status, 201);
    const QByteArray id = link.json().value(QStringLiteral("id")).toString().toLatin1();
    // The payments and delete paths append the link id as a further segment after the resource's
    // stored path, as the v1 products routes expect.
    EXPECT_EQ(send("GET", path("ConsultarPagamentoIDLink") + '/' + id + "/payments", {}, bearer(bearerToken)).status, 200);
    EXPECT_EQ(send("DELETE", path("ExcluirLinkPagamento") + '/' + id, {}, bearer(bearerToken)).status, 204);
}
} // namespace
