/*
 * Writes a dataset to a semicolon-separated text stream and fills a dataset's parameters from one
 * customer's sample values. CustomerSample::read gathers those values with a single query.
 * bindSampleParameters finds the SQL behind the dataset, lists its parameter names and looks each
 * one up, upper-cased, in sampleValue. dumpDataSet formats each cell with its field's display mask
 * and quotes it through csvField.
 */
#include "telemarketing/data/DataSetDump.h"

#include "framework/data/TClientDataSet.h"
#include "framework/data/TSQLQuery.h"
#include "session/SqlStatement.h"

#include <QDate>
#include <QStringList>

namespace vorix {

namespace {
// Text without a semicolon, quote or line feed passes unchanged. Otherwise quotes are doubled and
// the whole value is wrapped in quotes: a;b becomes "a;b", and 5" becomes "5""".
QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A query is its own statement, and a client dataset reaches its query through its provider. A
// client without a provider, or any other kind of dataset, gives null, and then nothing gets
// bound.
const TSQLQuery *statementOf(const TDataSet &dataSet)
{
    if (const auto *query = qobject_cast<const TSQLQuery *>(&dataSet))
        return query;
    if (const auto *client = qobject_cast<const TClientDataSet *>(&dataSet))
        return client->Provider() ? client->Provider()->DataSet() : nullptr;
    return nullptr;
}

// The tables are built once, on first call. Several names share one member, so CLIENTE and
// CODIGO_CLIENTE both give the customer. Names must arrive upper-cased. After the tables, DATA
// gives today's date, PEDIDO and ATENDIMENTO give the flag S, LIQUIDADOS and ABERTOS give 1, and
// any other name gives 0.
QVariant sampleValue(const QString &name, const CustomerSample &sample)
{
    static const QHash<QString, double CustomerSample::*> numbers{
        {QStringLiteral("CODIGO_CLIENTE"), &CustomerSample::customer},
        {QStringLiteral("CLIENTE"), &CustomerSample::customer},
        {QStringLiteral("CODIGO_EMPRESA"), &CustomerSample::company},
        {QStringLiteral("EMPRESA"), &CustomerSample::company},
        {QStringLiteral("SEQUENCIAL_PEDIDO"), &CustomerSample::order},
        {QStringLiteral("P_SEQUENCIAL_PEDIDO"), &CustomerSample::order},
        {QStringLiteral("SEQUENCIAL_TABELA_PRECO"), &CustomerSample::priceTable},
        {QStringLiteral("SEQ_TABELA_PRECO"), &CustomerSample::priceTable},
        {QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), &CustomerSample::category},
        {QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), &CustomerSample::condition},
        {QStringLiteral("SEQ_CONDICAO_PAGAMENTO"), &CustomerSample::condition},
        {QStringLiteral("ID_ESPECIE_COBRANCA"), &CustomerSample::species},
        {QStringLiteral("SEQ_ESPECIE_COBRANCA"), &CustomerSample::species},
        {QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), &CustomerSample::region},
        {QStringLiteral("CODIGO_REPRESENTANTE"), &CustomerSample::representative},
        {QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE"), &CustomerSample::representative},
        {QStringLiteral("SEQUENCIAL_PRODUTO"), &CustomerSample::product},
        {QStringLiteral("SEQ_PRODUTO"), &CustomerSample::product},
        {QStringLiteral("PRODUTO"), &CustomerSample::product},
    };
    static const QHash<QString, QString CustomerSample::*> texts{
        {QStringLiteral("NUMERO_TABELA"), &CustomerSample::tableNumber},
        {QStringLiteral("CODIGO_PRODUTO"), &CustomerSample::productCode},
        {QStringLiteral("CGC"), &CustomerSample::cgc},
        {QStringLiteral("CGC_MATRIZ"), &CustomerSample::cgcMatriz},
    };
    if (const auto number = numbers.find(name); number != numbers.end())
        return sample.*number.value();
    if (const auto text = texts.find(name); text != texts.end())
        return sample.*text.value();
    if (name == QLatin1String("DATA"))
        return QDateTime(QDate::currentDate(), QTime());
    if (name == QLatin1String("PEDIDO") || name == QLatin1String("ATENDIMENTO"))
        return QStringLiteral("S");
    if (name == QLatin1String("LIQUIDADOS") || name == QLatin1String("ABERTOS"))
        return 1.0;
    return 0.0;
}
} // namespace

void dumpDataSet(const TDataSet &dataSet, QTextStream &out)
{
    // Semicolons separate the fields: the numbers carry decimal commas.
    out << dataSet.fieldNames().join(QLatin1Char(';')) << '\n';
    for (int row = 0; row < dataSet.RecordCount(); ++row) {
        QStringList fields;
        for (int field = 0; field < dataSet.FieldCount(); ++field)
            fields << csvField(dataSet.Fields(field).formatValue(dataSet.visibleValue(row, field)));
        out << fields.join(QLatin1Char(';')) << '\n';
    }
}

CustomerSample CustomerSample::read(double customer, double company)
{
    CustomerSample sample;
    sample.customer = customer;
    sample.company = company;
    SqlStatement statement(QStringLiteral(
        "SELECT /*PROG# 3190*/ p.sequencial_pedido, p.sequencial_tabela_preco, t.numero_tabela::text,"
        " p.sequencial_categoria_pedido, p.sequencial_condicao_pagamento, p.id_especie_cobranca, p.sequencial_regiao_venda,"
        " (SELECT min(cr.codigo_representante) FROM vorix_fin.cliente_representante cr WHERE cr.codigo_cliente = c.codigo_cliente),"
        " it.sequencial_produto, pr.codigo_produto, c.cgc, c.cgc_matriz"
        " FROM vorix_fin.cliente c"
        " LEFT JOIN LATERAL (SELECT * FROM vorix_ven.pedido p WHERE p.codigo_cliente = c.codigo_cliente"
        "   AND p.codigo_empresa = :empresa ORDER BY p.sequencial_pedido DESC LIMIT 1) p ON true"
        " LEFT JOIN vorix_ven.tabela_preco t ON t.sequencial_tabela_preco = p.sequencial_tabela_preco"
        " LEFT JOIN LATERAL (SELECT min(i.sequencial_produto) AS sequencial_produto FROM vorix_ven.item_pedido i"
        "   WHERE i.sequencial_pedido = p.sequencial_pedido) it ON true"
        " LEFT JOIN vorix_ven.produto pr ON pr.sequencial_produto = it.sequencial_produto"
        " WHERE c.codigo_cliente = :cliente"));
    statement.bind(QStringLiteral("cliente"), customer);
    statement.bind(QStringLiteral("empresa"), company);
    statement.exec();
    // An unknown customer yields no row, which leaves only customer and company set and every
    // other member at its default.
    if (!statement.next())
        return sample;
    // The indexes follow the order of the SELECT list, so adding or moving a column there means
    // shifting these reads.
    sample.order = statement.value(0).toDouble();
    sample.priceTable = statement.value(1).toDouble();
    sample.tableNumber = statement.value(2).toString();
    sample.category = statement.value(3).toDouble();
    sample.condition = statement.value(4).toDouble();
    sample.species = statement.value(5).toDouble();
    sample.region = statement.value(6).toDouble();
    sample.representative = statement.value(7).toDouble();
    sample.product = statement.value(8).toDouble();
    sample.productCode = statement.value(9).toString();
    sample.cgc = statement.value(10).toString();
    sample.cgcMatriz = statement.value(11).toString();
    return sample;
}

void bindSampleParameters(TDataSet &dataSet, const CustomerSample &sample)
{
    const TSQLQuery *query = statementOf(dataSet);
    if (!query)
        return;
    // Names are upper-cased before lookup, so :p_sequencial_pedido resolves as P_SEQUENCIAL_PEDIDO
    // to the sample's order. Values go to the parameters of the dataset passed in, which is the
    // client dataset when a client is given.
    for (const QString &name : TSQLQuery::parameterNames(query->SQL()))
        dataSet.Params().ParamByName(name) = sampleValue(name.toUpper(), sample);
}

} // namespace vorix
