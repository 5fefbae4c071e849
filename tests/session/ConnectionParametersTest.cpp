/*
 * Tests how ConnectionParameters::fromHostText reads NAME=value lines from the host's text, and
 * how ServerAddress::parse splits a server name into host, port and database. Each table row
 * carries its own description or server name, which CASE_NAMES_BY turns into the test's name.
 */
#include "session/ConnectionParameters.h"
#include "session/DatabaseError.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

using vorix::ConnectionParameters;
using vorix::ServerAddress;

struct ParameterCase {
    const char *description;
    const char *text;
    const char *name;
    const char *expected;
};

class ConnectionParameterText : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(ConnectionParameterText, ReadsTheValueOfItsName)
{
    const ParameterCase &c = GetParam();
    // A name with no matching line reads as an empty string.
    EXPECT_EQ(ConnectionParameters::fromHostText(c.text).value(QString::fromLatin1(c.name)),
              QString::fromUtf8(c.expected))
        << c.description;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ConnectionParameterText,
    ::testing::Values(
        ParameterCase{"CR LF", "SERVER NAME=db1\r\nUSER NAME=ana\r\n", "USER NAME", "ana"},
        ParameterCase{"LF only", "SERVER NAME=db1\nUSER NAME=ana\n", "USER NAME", "ana"},
        ParameterCase{"CR only", "SERVER NAME=db1\rUSER NAME=ana", "USER NAME", "ana"},
        ParameterCase{"name in lower case", "server name=db1\r\n", "SERVER NAME", "db1"},
        ParameterCase{"blank before the equals sign", "SERVER NAME =db1\r\n", "SERVER NAME", ""},
        ParameterCase{"blank after the equals sign kept", "PASSWORD= x \r\n", "PASSWORD", " x "},
        ParameterCase{"first line wins", "DEFAULT COMPANY=1\r\nDEFAULT COMPANY=2\r\n", "DEFAULT COMPANY", "1"},
        ParameterCase{"value holds equals signs", "PASSWORD=a=b=\r\n", "PASSWORD", "a=b="},
        ParameterCase{"missing name", "SERVER NAME=db1\r\n", "DEFAULT COMPANY", ""},
        ParameterCase{"unknown and empty lines ignored", "\r\nFOO=bar\r\n\r\nUSER NAME=ana", "USER NAME", "ana"},
        ParameterCase{"null text", nullptr, "USER NAME", ""}),
                         CASE_NAMES_BY(description));

struct AddressCase {
    const char *serverName;
    const char *host;
    int port;
    const char *database;
};

class ServerNameForms : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ServerNameForms, NameHostPortAndDatabase)
{
    const AddressCase &c = GetParam();
    const ServerAddress address = ServerAddress::parse(QString::fromLatin1(c.serverName));
    EXPECT_EQ(address.host, QString::fromLatin1(c.host));
    EXPECT_EQ(address.port, c.port);
    EXPECT_EQ(address.database, QString::fromLatin1(c.database));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ServerNameForms,
    ::testing::Values(AddressCase{"erp.example:5433/vorix", "erp.example", 5433, "vorix"},
                      AddressCase{"127.0.0.1/vorix", "127.0.0.1", 5432, "vorix"},
                      AddressCase{"/var/tmp/erp/sock:54320/vorix", "/var/tmp/erp/sock", 54320, "vorix"},
                      AddressCase{"/var/tmp/erp/sock/vorix", "/var/tmp/erp/sock", 5432, "vorix"},
                      AddressCase{"vorix", "", 5432, "vorix"}),
                         CASE_NAMES_BY(serverName));

TEST(ServerNameForms, RefusesABadPort)
{
    // Both a non-numeric port and one past 65535 throw vorix::Error.
    EXPECT_THROW(ServerAddress::parse(QStringLiteral("erp:port/vorix")), vorix::Error);
    EXPECT_THROW(ServerAddress::parse(QStringLiteral("erp:70000/vorix")), vorix::Error);
}
