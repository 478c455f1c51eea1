#pragma once

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include "CMainFrame.h"
#include "FrameSwitchboard.h"
#include "MainMenuCommand.h"

namespace treeclicks {

// A click on the item as the user gives it, and a double click after it
// when `twice`.
inline void ClickItem(QTreeWidget& tree, QTreeWidgetItem* item, bool twice = false)
{
    tree.scrollToItem(item);
    const QPoint at = tree.visualItemRect(item).center();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    if (twice)
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

// An Edit menu command on the item, with the tree as the window last
// focused; false when the menu does not offer it.
template <class Tree>
bool EditFromTree(CMainFrame& frame, Tree& tree, QTreeWidgetItem* item, int id)
{
    ClickItem(tree, item);
    tree.setFocus();
    frame.Switchboard().SetActiveEditWnd(&tree);
    const bool ran = maintest::RunMenuItem(frame, id);
    QApplication::processEvents();
    return ran;
}

} // namespace treeclicks
