#pragma once

#include "framework/dialogs/TReconcileErrorForm.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

// Answers the reconcile dialog when it shows: picks the action and confirms,
// or, with no action, closes it with its cancel button. The dialog's title
// goes to *title.
inline void answerReconcileDialog(std::optional<vorix::ReconcileAction> action, QString *title)
{
    QTimer::singleShot(0, [=] {
        auto *form = qobject_cast<vorix::TReconcileErrorForm *>(QApplication::activeModalWidget());
        if (!form) {
            answerReconcileDialog(action, title);
            return;
        }
        *title = form->windowTitle();
        if (action) {
            form->setAction(*action);
            form->accept();
        } else {
            form->reject();
        }
    });
}

// While it lives, a reconcile dialog nobody expected fails the test with the
// database's message and is closed, instead of waiting for a user forever.
class FailOnReconcileDialog {
public:
    FailOnReconcileDialog()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            auto *form = qobject_cast<vorix::TReconcileErrorForm *>(QApplication::activeModalWidget());
            if (!form)
                return;
            const auto *message = form->findChild<QLabel *>(QStringLiteral("ErrorMsg"));
            ADD_FAILURE() << "unexpected reconcile dialog: "
                          << (message ? message->text() : form->windowTitle()).toStdString();
            form->reject();
        });
        m_timer.start(50);
    }
    // For a test that expects the dialog and answers it.
    void stop() { m_timer.stop(); }

private:
    QTimer m_timer;
};
