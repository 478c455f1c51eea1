#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QObject>

class ICommandTarget;
class QAction;
class QWidget;

// One QAction per command id, shared by every menu and toolbar that shows
// the command. Running a command and refreshing its state ask the targets in
// turn; a command no target knows is disabled.
class CommandRegistry : public QObject
{
    Q_OBJECT

public:
    using TargetList = std::function<std::vector<ICommandTarget*>()>;

    // The actions belong to `owner`, whose shortcuts they become.
    CommandRegistry(QWidget* owner, TargetList targets);

    // The action of the id, made on first use with the command's tooltip and
    // the accelerators of the id.
    QAction* Action(int id);
    // The action as a menu shows it, with the menu's English text in the
    // interface language; that text stays its own after the language changes,
    // in the menus and toolbars that show it, whether or not the new menu bar
    // has the command.
    QAction* MenuAction(int id, const char* menuText);
    QAction* FindAction(int id) const;
    // Runs the command; false when no target knows it.
    bool Execute(int id);
    // Re-evaluates whether each action may run now and whether it is checked.
    void UpdateAll();
    void Update(QAction* action);
    // Takes the tooltips and prompts again after the interface language
    // changed.
    void Retranslate();

private:
    static void SetTips(QAction* action, int id);

    QWidget* m_pOwner;
    TargetList m_targets;
    std::map<int, QAction*> m_actions;
    std::map<int, const char*> m_menuTexts;
};
