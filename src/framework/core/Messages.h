#pragma once

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace vorix {

// The module's message boxes, all through one service so that tests can
// answer them: warnings, errors and information with OK, confirmations with
// Yes/No or Yes/No/Cancel.
enum class MessageKind { Warning, Error, Information, Confirmation };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
    MessageKind kind = MessageKind::Information;
    MessageButtons buttons = MessageButtons::Ok;
    QString title;
    QString text;
    bool stayOnTop = false;
};

class Messages {
public:
    // Shows the box modally and returns the button pressed.
    static MessageAnswer show(const MessageRequest &request, QWidget *parent = nullptr);

    static void warning(const QString &text, const QString &title = QString(), bool stayOnTop = false);
    static void error(const QString &text, const QString &title = QString(), bool stayOnTop = false);
    static void information(const QString &text, const QString &title = QString(), bool stayOnTop = false);
    // True when the answer is Yes.
    static bool confirm(const QString &text, const QString &title = QString(), bool stayOnTop = false);
    static MessageAnswer confirmOrCancel(const QString &text, const QString &title = QString());

    // Titles of the attendance's boxes.
    static QString avisoTitle() { return QStringLiteral(".:Aviso:."); }
    static QString erroTitle() { return QStringLiteral(".:Erro:."); }

    // Replaces the boxes (tests): the function sees each request and answers it.
    using Answerer = std::function<MessageAnswer(const MessageRequest &)>;
    static void setAnswerer(Answerer answerer);
};

// Answers every box while it lives and remembers what was asked (tests).
class ScriptedMessages {
public:
    explicit ScriptedMessages(MessageAnswer answer = MessageAnswer::Ok);
    ~ScriptedMessages();

    void answerWith(MessageAnswer answer) { m_answer = answer; }
    const QList<MessageRequest> &requests() const { return m_requests; }
    QString lastText() const { return m_requests.isEmpty() ? QString() : m_requests.last().text; }

private:
    MessageAnswer m_answer;
    QList<MessageRequest> m_requests;
};

} // namespace vorix
