/*
 * Turns the configuration's two queues of recent files into menu lines. EntriesOf reads both
 * queues anew on each call, so Update and Refill work from the stored state and keep no list of
 * their own. Update decides whether the line carries the submenu; opening the submenu then runs
 * Refill, which hands the clicked entry to the open callback. The line and the configuration are
 * held by reference and must outlive this object.
 */
#include "RecentFileMenu.h"

#include <algorithm>

#include <QAction>
#include <QMenu>

#include "RecentFile.h"
#include "ZyApplicationConfig.h"

namespace {

// The queue is visited from its oldest entry; the menu shows the newest first.
std::vector<RecentFileMenu::Entry> NewestFirst(ZyApplicationConfig& config,
                                               int (ZyApplicationConfig::*traverse)(ZyApplicationConfig::RecentFileVisitor, void*),
                                               bool model)
{
    // The visitor lambda captures nothing, so the list and the model flag reach it through the
    // context pointer.
    struct Collect
    {
        std::vector<RecentFileMenu::Entry> entries;
        bool model;
    } collect{{}, model};
    (config.*traverse)(
        [](RecentFile file, void* context) {
            auto* into = static_cast<Collect*>(context);
            into->entries.push_back(RecentFileMenu::Entry{QString::fromStdString(file.m_strName),
                                                          QString::fromStdWString(file.m_wszFilePath), into->model});
        },
        &collect);
    std::reverse(collect.entries.begin(), collect.entries.end());
    return collect.entries;
}

} // namespace

RecentFileMenu::RecentFileMenu(QAction& line, ZyApplicationConfig& config, Open open, QWidget* parent)
    : QObject(parent), m_line(line), m_config(config), m_open(std::move(open)), m_pMenu(new QMenu(parent))
{
    m_pMenu->setObjectName(QStringLiteral("RecentFileMenu"));
    connect(m_pMenu, &QMenu::aboutToShow, this, &RecentFileMenu::Refill);
}

std::vector<RecentFileMenu::Entry> RecentFileMenu::EntriesOf(ZyApplicationConfig& config)
{
    // Models must come first: Refill draws its separator at the one change from models to
    // workspaces.
    std::vector<Entry> entries = NewestFirst(config, &ZyApplicationConfig::TraverseRecentModel, true);
    const std::vector<Entry> workspaces = NewestFirst(config, &ZyApplicationConfig::TraverseRecentWorkspace, false);
    entries.insert(entries.end(), workspaces.begin(), workspaces.end());
    return entries;
}

bool RecentFileMenu::Update()
{
    const bool any = !EntriesOf(m_config).empty();
    if ((m_line.menu() != nullptr) != any)
        m_line.setMenu(any ? m_pMenu : static_cast<QMenu*>(nullptr));
    return any;
}

void RecentFileMenu::Refill()
{
    m_pMenu->clear();
    int number = 0;
    bool models = true;
    for (const Entry& entry : EntriesOf(m_config)) {
        // With two models and one workspace, the third entry finds number at 2 and gets the
        // separator before it; without models number is still 0 and none is drawn. The numbering
        // runs on across it.
        if (models && !entry.model && number > 0)
            m_pMenu->addSeparator();
        models = entry.model;
        ++number;
        QString name = entry.name;
        QString path = entry.path;
        // A single "&" would be taken as an access key mark, so "R&D" goes in as "R&&D"; the
        // status tip below uses the unchanged path.
        name.replace(u'&', QStringLiteral("&&"));
        path.replace(u'&', QStringLiteral("&&"));
        // The first nine take their number as the access key.
        const QString text = number <= 9 ? QStringLiteral("&%1 %2 (%3)").arg(number).arg(name, path)
                                         : QStringLiteral("%1 %2 (%3)").arg(number).arg(name, path);
        QAction* action = m_pMenu->addAction(text);
        action->setStatusTip(entry.path);
        connect(action, &QAction::triggered, this, [this, entry]() { m_open(entry); });
    }
}
