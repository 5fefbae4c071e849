#pragma once

#include "framework/data/TDataSet.h"

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>

namespace vorix {

// Search operators of the lookup dialog, in the order it offers them.
enum class TOperador { Iniciado, Finalizado, Contendo, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };

QString operadorText(TOperador op);
// The nine texts, in enum order.
QStringList operadorTexts();

// The configuration of a lookup button: the list's SQL (display names written
// as double-quoted aliases, parameters as :name markers), which column is the
// code and which its description, the dialog's presets and the controls that
// receive the choice.
class TQuorvant : public QObject {
    Q_OBJECT
public:
    explicit TQuorvant(QObject *parent = nullptr);

    // The session's main connection unless one was set.
    QSqlDatabase Connection() const;
    bool hasConnection() const { return m_hasConnection; }
    void setConnection(const QSqlDatabase &connection);

    QString SQL() const { return m_sql; }
    // Recreates Params: one parameter per marker, with no value.
    void setSQL(const QString &sql);
    void setSQL(const QStringList &lines) { setSQL(lines.join(QLatin1Char('\n'))); }
    TParams &Params() { return m_params; }
    const TParams &Params() const { return m_params; }

    // Columns are 1-based.
    int Result() const { return m_result; }
    void setResult(int column) { m_result = column; }
    int ResultDesc() const { return m_resultDesc; }
    void setResultDesc(int column) { m_resultDesc = column; }
    int Default() const { return m_default; }
    void setDefault(int column) { m_default = column; }
    TOperador Operator() const { return m_operator; }
    void setOperator(TOperador op) { m_operator = op; }

    // The edit that receives the code. An edit bound to a dataset field
    // (dynamic properties "dataSet" and "dataField") gets the code through the field.
    QLineEdit *Return() const { return m_return; }
    void setReturn(QLineEdit *edit);
    QLabel *Description() const { return m_description; }
    void setDescription(QLabel *label) { m_description = label; }

    QString MsgNotFound() const { return m_msgNotFound; }
    void setMsgNotFound(const QString &message) { m_msgNotFound = message; }
    // The whole list is always read at once; kept for the screens' settings.
    int PacketRecords() const { return m_packetRecords; }
    void setPacketRecords(int records) { m_packetRecords = records; }
    // Width of the dialog in pixels.
    int Width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    // Design-time switch only; nothing reads it at run time.
    bool Active() const { return m_active; }
    void setActive(bool active) { m_active = active; }

signals:
    void returnChanged(QLineEdit *previous, QLineEdit *current);

private:
    QSqlDatabase m_connection;
    bool m_hasConnection = false;
    QString m_sql;
    TParams m_params;
    int m_result = 0;
    int m_resultDesc = 0;
    int m_default = 1;
    TOperador m_operator = TOperador::Contendo;
    QPointer<QLineEdit> m_return;
    QPointer<QLabel> m_description;
    QString m_msgNotFound = QStringLiteral("...Não Encontrado");
    int m_packetRecords = -1;
    int m_width = 468;
    bool m_active = false;
};

} // namespace vorix
