#pragma once

#include "framework/lookup/TQuorvant.h"

#include <QPointer>
#include <QToolButton>
#include <functional>

namespace vorix {

// The lookup button placed beside a code edit (QuorvantOptions().Return) and
// its description label. Clicking it, or F3 in the edit, opens the lookup
// dialog and writes the chosen code and description. Leaving the edit with a
// code typed checks the code against the list and shows its description, or
// MsgNotFound when the list does not have it; the check is posted, so it runs
// when the event loop next turns, after the focus has moved.
class TqvPesquisa : public QToolButton {
    Q_OBJECT
public:
    using Handler = std::function<void(TqvPesquisa &)>;

    explicit TqvPesquisa(QWidget *parent = nullptr);
    ~TqvPesquisa() override;

    TQuorvant &QuorvantOptions() const { return *m_options; }

    // Runs before every use of the list's SQL: the screen fills the Params.
    Handler OnParam;
    // The button's own click handler; runs after the dialog closes, chosen or not.
    Handler OnClick;
    // The edit's own exit handler; runs after the code check.
    Handler OnExitReturn;

    // What leaving the edit does; true when the code was found (or the edit is empty).
    bool checkCode();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lookUp();
    void returnChanged(QLineEdit *previous, QLineEdit *current);
    void writeCode(const QVariant &code);
    void exitReturn();

    TQuorvant *m_options;
};

} // namespace vorix
