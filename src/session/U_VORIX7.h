#pragma once

// Shared routines of the module: who is logged in, the current company, the
// server clock, configuration values, single-value lookups, sequences, key
// lists, enabling the input controls of a panel and keeping the state of a
// screen's filter check boxes between runs.
//
// The database routines run a short-lived statement on the session's main
// connection and let database errors through as DatabaseError.

#include "session/SqlName.h"

#include <QChar>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

class QObject;
class QSqlDatabase;
class QWidget;

namespace vorix {

// The database user of the session (the agent's login, upper case).
QString UsuarioBanco();

// The first row's value of `column` in `table` where `keyColumn` = key, as text;
// a null variant when no row matches. The key is bound, never written into SQL.
QVariant BuscaValor(SqlName table, SqlName column, SqlName keyColumn, const QVariant &key);

// A column of the ERP's configuration row, with its own type; null without a row.
QVariant ValorConfiguracao(SqlName column);

// The session's current company.
int EmpresaAtual();
// Makes the company current for the session of the connection (the main one
// by default, which keeps it for when it connects again).
void DefineEmpresa(double empresa);
void DefineEmpresa(const QSqlDatabase &connection, double empresa);

// The sequence's next value. A missing sequence (or no right to it) gives
// "Sequence <name> não existe!"; other failures, such as a lost connection,
// come through as they are.
double ProximoSequencial(SqlName sequence);

// The database server's current date and time (wall clock, ERP time zone).
QDateTime DataHoraServidor();

// The entity's active flag: 1 active, 0 not active or not found.
int EntidadeAtiva(double idEntidade);

// Key lists of VORIX.CLAUSULA_IN, private to the database session.
void LimpaClausulaIn(int chave);
// Numbers go to NUMERO, date-times to DATA, texts to CARACTER; other types are
// refused with "Tipo de dado inválido!" before anything is written.
void InsereClausulaIn(int chave, const QVariant &elemento);

// Enables or disables the input controls of a container, recursively. Plain
// single-line text edits become read-only instead, so their text can still be
// selected and copied; panels, group boxes, labels and grids keep their state.
void HabilitaControles(QWidget *container, bool habilitar);

// Sets a plain check box's state without running the screen's click logic.
void MarcaCheckBox(bool estado, QObject *componente);

// Every occurrence of `find` (case-sensitive, non-overlapping) replaced. A text
// routine only: values never go into SQL text, they are bound.
QString SubstituiTexto(const QString &texto, const QString &find, const QString &replacement);

// Saves ('E' or 'e') or restores (any other mode, the screens pass 'L') the state
// of a screen's filter check boxes in "FiltrosTelemarketing.ini" in the user's
// own cache folder. Returns whether the operation completed; never reports an
// error. A file or folder there that is not the user's own plain file and folder
// (a link, a pipe, someone else's, over 1 MiB) is neither read nor written.
bool FiltrosTela(QChar modo, QWidget *tela, const QList<QWidget *> &checkBoxes);

// The settings file FiltrosTela works on: FiltrosTelemarketing.ini in the folder
// vorix of the user's cache ($XDG_CACHE_HOME, or else ~/.cache), which is made
// for the user alone (0700) on the first save. Empty when the user has no home.
QString arquivoFiltrosTela();

} // namespace vorix
