#pragma once

#include <QKeySequence>
#include <QString>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

namespace vorix {

// Pieces shared by the base forms' popup menus.

// A new menu, owned by the widget and shown as its context menu.
QMenu *useAsContextMenu(QWidget *owner, const QString &objectName);
// Shows the menu as the widget's context menu.
void attachContextMenu(QWidget *widget, QMenu *menu);
// An item of the menu. Its shortcut works while the focus is inside the scope
// widget (none: the shortcut waits for attachShortcuts).
QAction *addMenuAction(QWidget *scope, QMenu *menu, const QString &objectName, const QString &text,
                       const QKeySequence &shortcut);
// Makes the menu's shortcuts work while the focus is inside the widget.
void attachShortcuts(QWidget *widget, QMenu *menu);
// Triggering the item clicks the button, so the button's own handlers run.
void clickOnTrigger(QAction *action, QAbstractButton *button);

} // namespace vorix
