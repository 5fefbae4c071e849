#pragma once

#include <QString>
#include <QVariant>

namespace vorix {

class TDataSet;
struct AttendanceContext;

// The queue row an action of the workspace starts from.
struct LinhaFila {
    double codigoCliente = 0;
    double idAgenteVendas = 0;
    double codigoAgenteUltimaCompra = 0;
    double idAgendaCallcenter = 0; // 0: the row has no schedule
    QVariant dataAgenda;           // null: the row has no schedule date
    QString status;
    QString cgcMatriz;
    QString nomeFantasia;
    QString nomeContato;
    QString telefone;

    // The current row of the queue.
    static LinhaFila atual(const TDataSet &queue);
};

// Starting a call on a queue row, without a window: the checks (each refusal
// shows its message and writes nothing), the agent choice, the category
// check, and the attendance row. The context is the workspace's.
class AttendanceStart {
public:
    explicit AttendanceStart(AttendanceContext &contexto);

    // "&Iniciar Atendimento" up to the attendance row: blocked customer,
    // inactive customer or agent, agent choice, the already-attended warning
    // and the order category. Fills the context; false when the call must not
    // start (the agent was told why, or cancelled the agent choice).
    bool preparaAtendimento(const LinhaFila &linha);

    // "&Registar Ocorrência" up to the attendance row: the schedule date,
    // inactive customer or agent (a customer or agent without entity is not
    // checked), agent choice and the already-attended warning. False when it
    // must stop.
    bool preparaOcorrencia(const LinhaFila &linha);

    // Inserts the attendance row (its key and start go to the context) and,
    // for a scheduled row, removes the customer's other overdue schedules
    // that were never attended.
    void registraAtendimento(const QString &nomeContato, const QString &telefone, double agente, double cliente,
                             double idAgenda);

    // Writes the end of the context's attendance (server clock).
    void encerraAtendimento();

private:
    bool entidadesAtivas(const LinhaFila &linha, bool semEntidadeVerifica);
    bool escolheAgente(const LinhaFila &linha);
    void avisaSeJaAtendido(const LinhaFila &linha);
    void guardaCliente(const LinhaFila &linha);

    AttendanceContext &m_contexto;
};

} // namespace vorix
