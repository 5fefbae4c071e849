/*
 * Fills the session's key lists 1 and 19 for the credit history and the charts. It uses
 * clientesDaRede to choose between the customer's network, read from Q_MatrizFilial, and the
 * customer alone.
 */
#include "telemarketing/customerview/ClientesCredito.h"

#include "session/U_VORIX7.h"
#include "telemarketing/data/TDMTelemarketing.h"

namespace vorix {

bool clientesDaRede(const QString &cgcMatriz, int ignorarLimiteCreditoMatriz)
{
    return !cgcMatriz.trimmed().isEmpty() && ignorarLimiteCreditoMatriz != 1;
}

QList<double> preencheClientesCredito(TDMTelemarketing &dm, double codigoCliente, const QString &cgc,
                                      const QString &cgcMatriz, int ignorarLimiteCreditoMatriz)
{
    // Both lists are emptied first so no code from an earlier customer stays; key 1 then holds
    // this customer only.
    LimpaClausulaIn(kChaveClienteCredito);
    LimpaClausulaIn(kChaveClientesGraficos);
    InsereClausulaIn(kChaveClienteCredito, codigoCliente);

    QList<double> clientes;
    if (clientesDaRede(cgcMatriz, ignorarLimiteCreditoMatriz)) {
        TSQLQuery &rede = dm.Q_MatrizFilial;
        rede.Close();
        rede.Params().ParamByName(QStringLiteral("CGC")) = cgc;
        rede.Params().ParamByName(QStringLiteral("CGC_MATRIZ")) = cgcMatriz;
        rede.Open();
        // The field is looked up once, before the loop. A network query with no rows leaves key 19
        // empty rather than falling back to the customer.
        const TField &codigo = rede.FieldByName(QStringLiteral("CODIGO_CLIENTE"));
        for (rede.First(); !rede.Eof(); rede.Next())
            clientes.append(codigo.AsFloat());
        rede.Close();
    } else {
        clientes.append(codigoCliente);
    }
    for (double cliente : clientes)
        InsereClausulaIn(kChaveClientesGraficos, cliente);
    return clientes;
}

} // namespace vorix
