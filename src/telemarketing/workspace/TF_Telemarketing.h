#pragma once

#include <QWidget>

namespace vorix {

// The agent's workspace. Each opening of the telemarketing function creates
// one; the latest is the module's current workspace, whose attendance context
// the other screens read.
class TF_Telemarketing : public QWidget {
    Q_OBJECT
public:
    explicit TF_Telemarketing(QWidget *parent = nullptr);
    ~TF_Telemarketing() override;

    static TF_Telemarketing *atual();
    static void setAtual(TF_Telemarketing *workspace);

signals:
    // The agent closed the window (closing only hides it).
    void fechado();

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace vorix
