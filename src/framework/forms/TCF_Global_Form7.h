#pragma once

#include "framework/data/TDataSet.h"

#include <QDialog>
#include <QIcon>
#include <QString>

class QFrame;
class QHBoxLayout;
class QToolButton;

namespace vorix {

// Root of the screens' form family: fixed-size window centred on the screen,
// the white toolbar strip at the top, a client area below it, and the Enter
// key rule applied to every control of the form before the control sees the
// key (Enter moves to the next control; in a data grid it moves to the next
// column and the grid still gets the key). Escape means nothing here.
//
// A QDialog so that a screen can be shown modally (exec()) or modelessly
// (show()). Screens set their size with resize() before the first show, or
// setFixedSize() at any time, or open maximised; the size is locked whenever
// the form is shown.
class TCF_Global_Form7 : public QDialog {
    Q_OBJECT
public:
    explicit TCF_Global_Form7(QWidget *parent = nullptr);
    ~TCF_Global_Form7() override;

    QWidget *Panel_ToolBar() const { return m_panelToolBar; }
    QWidget *ToolBar1() const { return m_toolBar; }
    // Where descendants put their controls; it has no layout of its own.
    QWidget *clientArea() const { return m_clientArea; }

    // A flat, unfocusable 65x26 toolbar button, picture above the caption,
    // appended to ToolBar1.
    QToolButton *addToolButton(const QString &objectName, const QString &caption, const QString &hint,
                               const QIcon &icon = {});
    // A vertical divider appended to ToolBar1.
    QFrame *addToolDivider();

    void setVisible(bool visible) override;

    // A screen that opens maximised takes the whole available screen when
    // shown, and keeps that size as any other form keeps its own.
    void setOpensMaximised(bool maximised) { m_opensMaximised = maximised; }
    bool opensMaximised() const { return m_opensMaximised; }

    // Screens that give Enter a meaning of their own switch the rule off.
    void setEnterMovesFocus(bool moves) { m_enterMovesFocus = moves; }
    bool enterMovesFocus() const { return m_enterMovesFocus; }

    // Update flags of a dataset's fields, for the screens' updatable chains.
    static void SetFlagField(TDataSet &dataSet, const QStringList &fieldNames, ProviderFlags flags)
    {
        vorix::SetFlagField(dataSet, fieldNames, flags);
    }
    static void SetFlagKey(TDataSet &dataSet, const QStringList &keyFields) { vorix::SetFlagKey(dataSet, keyFields); }

signals:
    // Enter was pressed in one of the form's controls and is about to be
    // handled. A handler that throws (vorix::Abort included) keeps the focus
    // where it is and the key is swallowed.
    void enterPressed(QWidget *focused);

protected:
    // The screen's show handler: runs each time the form is shown.
    virtual void FormShow() {}

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_enterMovesFocus = true;
    bool m_opensMaximised = false;
    bool ownsWidget(const QWidget *widget) const;
    bool previewEnter(QWidget *focused);
    void centreOnScreen();

    QWidget *m_panelToolBar = nullptr;
    QWidget *m_toolBar = nullptr;
    QHBoxLayout *m_toolBarLayout = nullptr;
    QWidget *m_clientArea = nullptr;
};

} // namespace vorix
