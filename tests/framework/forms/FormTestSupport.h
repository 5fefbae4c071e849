#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Shows the form as the active window, so keys and shortcuts reach it.
inline bool showActive(QWidget &form)
{
    form.show();
    QApplication::setActiveWindow(&form);
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// A key typed by the user: it enters through the window, as the platform's
// keys do, and goes to the focused control after the shortcuts.
inline void typeKey(QWidget &form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

inline QString focusName()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("<none>");
}
