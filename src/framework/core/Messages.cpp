/*
 * Routes every message box through show(). When an answerer function is installed, it answers in
 * place of the box. Otherwise a modal QMessageBox is built with Portuguese titles and captions.
 * The warning, error, information and confirm helpers only fill a MessageRequest. ScriptedMessages
 * installs an answerer for its lifetime and records each request.
 */
#include "framework/core/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace vorix {

namespace {
// Process-wide and empty by default; while it is set, no real box is shown anywhere.
Messages::Answerer g_answerer;

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Information:
        // Information breaks out to the shared return below, which also covers any value outside
        // the switch.
        break;
    }
    return QMessageBox::Information;
}

QString defaultTitle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QStringLiteral("Aviso");
    case MessageKind::Error:
        return QStringLiteral("Erro");
    case MessageKind::Confirmation:
        return QStringLiteral("Confirmação");
    case MessageKind::Information:
        break;
    }
    return QStringLiteral("Informação");
}
} // namespace

MessageAnswer Messages::show(const MessageRequest &request, QWidget *parent)
{
    if (g_answerer)
        return g_answerer(request);

    // An empty title gets the kind's default title. With no parent the box is placed over the
    // active window.
    QMessageBox box(iconOf(request.kind), request.title.isEmpty() ? defaultTitle(request.kind) : request.title,
                    request.text, QMessageBox::NoButton, parent ? parent : QApplication::activeWindow());
    switch (request.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    const QList<QPair<QMessageBox::StandardButton, QString>> captions = {
        {QMessageBox::Yes, QStringLiteral("&Sim")}, {QMessageBox::No, QStringLiteral("&Não")},
        {QMessageBox::Cancel, QStringLiteral("Cancelar")}};
    // box.button() returns null for buttons this box lacks, so only shown buttons are renamed.
    for (const auto &[button, caption] : captions)
        if (QAbstractButton *shown = box.button(button))
            shown->setText(caption);
    if (request.stayOnTop)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    // Any other result counts as OK for an OK-only box and as Cancel for Yes/No boxes. This
    // includes QMessageBox::Ok itself.
    default:
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
}

void Messages::warning(const QString &text, const QString &title, bool stayOnTop)
{
    show({MessageKind::Warning, MessageButtons::Ok, title, text, stayOnTop});
}

void Messages::error(const QString &text, const QString &title, bool stayOnTop)
{
    show({MessageKind::Error, MessageButtons::Ok, title, text, stayOnTop});
}

void Messages::information(const QString &text, const QString &title, bool stayOnTop)
{
    show({MessageKind::Information, MessageButtons::Ok, title, text, stayOnTop});
}

bool Messages::confirm(const QString &text, const QString &title, bool stayOnTop)
{
    return show({MessageKind::Confirmation, MessageButtons::YesNo, title, text, stayOnTop}) == MessageAnswer::Yes;
}

MessageAnswer Messages::confirmOrCancel(const QString &text, const QString &title)
{
    // Unlike the other helpers, this one offers no stay-on-top option.
    return show({MessageKind::Confirmation, MessageButtons::YesNoCancel, title, text, false});
}

void Messages::setAnswerer(Answerer answerer)
{
    g_answerer = std::move(answerer);
}

ScriptedMessages::ScriptedMessages(MessageAnswer answer)
    : m_answer(answer)
{
    // The lambda captures this, so the destructor removes it. Destroying any instance clears the
    // answerer, even one that a later instance installed.
    Messages::setAnswerer([this](const MessageRequest &request) {
        m_requests.append(request);
        // A box with OK only can only be answered OK.
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : m_answer;
    });
}

ScriptedMessages::~ScriptedMessages()
{
    Messages::setAnswerer(nullptr);
}

} // namespace vorix
