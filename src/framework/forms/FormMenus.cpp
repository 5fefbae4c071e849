/*
 * Helpers that wire popup menus and their shortcuts into forms. A context menu is shown by
 * connecting the widget's customContextMenuRequested signal to the menu's popup. Actions get
 * shortcuts that work only near the widgets they are added to. clickOnTrigger routes an action to
 * a button's click, so one set of handlers serves both.
 */
#include "framework/forms/FormMenus.h"

#include "framework/core/UiGuard.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QMenu>

namespace vorix {

QMenu *useAsContextMenu(QWidget *owner, const QString &objectName)
{
    auto *menu = new QMenu(owner);
    menu->setObjectName(objectName);
    attachContextMenu(owner, menu);
    return menu;
}

void attachContextMenu(QWidget *widget, QMenu *menu)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context, so the popup lambda stops being called once the menu
    // is destroyed.
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu, [widget, menu](const QPoint &pos) {
        // A scroll area reports the position in its viewport.
        const auto *area = qobject_cast<const QAbstractScrollArea *>(widget);
        // Mapping the position through the scroll area itself would shift the popup by its frame
        // and headers.
        const QWidget *origin = area ? area->viewport() : widget;
        menu->popup(origin->mapToGlobal(pos));
    });
}

QAction *addMenuAction(QWidget *scope, QMenu *menu, const QString &objectName, const QString &text,
                       const QKeySequence &shortcut)
{
    auto *action = new QAction(text, menu);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    menu->addAction(action);
    if (scope)
        scope->addAction(action);
    return action;
}

void attachShortcuts(QWidget *widget, QMenu *menu)
{
    widget->addActions(menu->actions());
}

void clickOnTrigger(QAction *action, QAbstractButton *button)
{
    QObject::connect(action, &QAction::triggered, button, [button] { guarded([button] { button->click(); }); });
}

} // namespace vorix
