#pragma once

// The customer lists of the credit history and of the charts, kept in the
// session's key lists (VORIX.CLAUSULA_IN): key 1 holds the customer whose
// credit history is shown (CDS_DadosCredito reads it), key 19 the customers
// the twelve-month charts add up (the customer's network, or the customer
// alone). The attendance screen and the customer profile fill them through
// preencheClientesCredito and nothing else; the charts only read key 19.

#include <QList>
#include <QString>

namespace vorix {

class TDMTelemarketing;

// The key lists this fill owns.
constexpr int kChaveClienteCredito = 1;
constexpr int kChaveClientesGraficos = 19;

// Whether key 19 takes the customer's network: it has a head-office number
// (blanks do not count) and does not ignore the head office's credit
// (IGNORAR_LIMITE_CREDITO_MATRIZ other than 1).
bool clientesDaRede(const QString &cgcMatriz, int ignorarLimiteCreditoMatriz);

// Empties key lists 1 and 19, puts the customer under key 1 and, under key 19,
// every customer code of the data module's Q_MatrizFilial (opened with `cgc`,
// the customer's own tax number, and `cgcMatriz`) when clientesDaRede holds,
// otherwise the customer alone. Returns the codes put under key 19.
// The caller opens CDS_DadosCredito afterwards; database errors come through.
QList<double> preencheClientesCredito(TDMTelemarketing &dm, double codigoCliente, const QString &cgc,
                                      const QString &cgcMatriz, int ignorarLimiteCreditoMatriz);

} // namespace vorix
