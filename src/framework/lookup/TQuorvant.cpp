/*
 * Holds a lookup button's settings and the operator texts the dialog offers. setSQL rebuilds the
 * parameters from the markers in the SQL, and setReturn reports each change of the code edit so
 * the button can move its event filter.
 */
#include "framework/lookup/TQuorvant.h"

#include "framework/data/TSQLQuery.h"
#include "session/TGlobal_Library.h"

#include <QLabel>
#include <QLineEdit>

namespace vorix {

QString operadorText(TOperador op)
{
    // An operator outside the nine texts gives an empty string.
    return operadorTexts().value(int(op));
}

QStringList operadorTexts()
{
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

TQuorvant::TQuorvant(QObject *parent)
    : QObject(parent)
{
}

QSqlDatabase TQuorvant::Connection() const
{
    return m_hasConnection ? m_connection : TGlobal_Library::connection();
}

void TQuorvant::setConnection(const QSqlDatabase &connection)
{
    m_connection = connection;
    m_hasConnection = true;
}

void TQuorvant::setSQL(const QString &sql)
{
    m_sql = sql;
    m_params.clear();
    // Each marker gets a null value, so the screen has to fill Params before the list is read.
    for (const QString &name : TSQLQuery::parameterNames(sql))
        m_params.ParamByName(name) = QVariant();
}

void TQuorvant::setReturn(QLineEdit *edit)
{
    QLineEdit *previous = m_return;
    if (previous == edit)
        return;
    m_return = edit;
    emit returnChanged(previous, edit);
}

} // namespace vorix
