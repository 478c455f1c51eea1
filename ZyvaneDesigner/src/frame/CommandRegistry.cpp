/*
 * Keeps one QAction per command and leaves running it and judging its state to a list of targets.
 * Action makes an action on first request and fills it from CommandTable and CommandPictures;
 * MenuAction then replaces its text. A trigger runs Execute, which lets the first target that
 * knows the id act and then refreshes every action. Retranslate renews the texts and leaves the
 * state alone.
 */
#include "CommandRegistry.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "CommandPictures.h"
#include "CommandTable.h"
#include "ICommandTarget.h"
#include "PaletteModeTable.h"

CommandRegistry::CommandRegistry(QWidget* owner, TargetList targets)
    : QObject(owner), m_pOwner(owner), m_targets(std::move(targets))
{
}

QAction* CommandRegistry::FindAction(int id) const
{
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

QAction* CommandRegistry::Action(int id)
{
    if (QAction* existing = FindAction(id))
        return existing;
    auto* action = new QAction(m_pOwner);
    action->setData(id);
    action->setObjectName(QStringLiteral("command%1").arg(id));
    action->setText(CommandTable::Tip(id));
    SetTips(action, id);
    action->setIcon(CommandPictures::Icon(id));
    const QList<QKeySequence> keys = CommandTable::Keys(id);
    if (!keys.isEmpty()) {
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // A menu measured before it pops up counts as a context menu, where
        // some desktops leave the keys out.
        action->setShortcutVisibleInContextMenu(true);
        // Accelerators work whether or not a menu or toolbar shows the command.
        m_pOwner->addAction(action);
    }
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, id]() { Execute(id); });
    m_actions.emplace(id, action);
    Update(action);
    return action;
}

QAction* CommandRegistry::MenuAction(int id, const char* menuText)
{
    QAction* action = Action(id);
    // Only the pointer is kept, for Retranslate, so the text must outlive the registry, as a
    // string literal does. A second menu with another text for the id replaces the first.
    m_menuTexts[id] = menuText;
    action->setText(CommandTable::MenuText(menuText));
    return action;
}

void CommandRegistry::SetTips(QAction* action, int id)
{
    const QString tip = CommandTable::Tip(id);
    action->setToolTip(tip);
    // A palette button tells in the status bar what its tool does.
    const PaletteModeTable::Row* mode = PaletteModeTable::ByCommand(id);
    action->setStatusTip(mode ? CommandTable::InterfaceText(mode->prompt) : tip);
}

void CommandRegistry::Retranslate()
{
    for (const auto& [id, action] : m_actions) {
        // A button's text is its tip; a menu's text is the menu's own.
        if (const auto menu = m_menuTexts.find(id); menu != m_menuTexts.end())
            action->setText(CommandTable::MenuText(menu->second));
        else if (action->text() == action->toolTip())
            action->setText(CommandTable::Tip(id));
        // Comes last because the test above compares the text with the old tooltip.
        SetTips(action, id);
    }
}

bool CommandRegistry::Execute(int id)
{
    for (ICommandTarget* target : m_targets()) {
        ICommandTarget::State state;
        if (!target->UpdateCommand(id, state))
            continue;
        // The first target that knows the id decides: if it has the command disabled, later
        // targets aren't asked, and the result is false just as for an unknown id.
        if (!state.enabled)
            return false;
        const bool handled = target->ExecuteCommand(id);
        // Qt toggles a checkable action itself on a click, so the state is read back from the
        // targets.
        UpdateAll();
        return handled;
    }
    return false;
}

void CommandRegistry::Update(QAction* action)
{
    const int id = action->data().toInt();
    for (ICommandTarget* target : m_targets()) {
        ICommandTarget::State state;
        if (!target->UpdateCommand(id, state))
            continue;
        action->setEnabled(state.enabled);
        action->setCheckable(state.checkable);
        action->setChecked(state.checked);
        return;
    }
    action->setEnabled(false);
}

void CommandRegistry::UpdateAll()
{
    for (const auto& [id, action] : m_actions)
        Update(action);
}
