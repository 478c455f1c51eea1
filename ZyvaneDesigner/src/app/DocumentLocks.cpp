/*
 * Keeps the marks beside open files in step with the workspace. Update collects the paths open
 * now, forgets those that have gone, then marks each remaining file or notes that another copy
 * holds it. Agreed overwrites are always a subset of the files told about, so an agreement ends
 * when its path leaves that set.
 */
#include "DocumentLocks.h"

#include <iterator>
#include <vector>

#include <QString>

#include "IUiServices.h"
#include "LoadReportText.h"
#include "SavableDocument.h"
#include "StringTable.h"
#include "ZyFileLock.h"
#include "ZyWorkspace.h"

DocumentLocks::~DocumentLocks()
{
    // Files told about as held elsewhere carry no mark of ours, so only m_held is released.
    for (const std::string& path : m_held)
        ZyFileLock::Release(path);
}

void DocumentLocks::NoteOverwriteAgreed(const std::string& path)
{
    // Needed as well as the agreement: without it the next Update would drop the agreement and
    // tell the user again.
    m_toldElsewhere.insert(path);
    m_overwriteAgreed.insert(path);
}

void DocumentLocks::Update(ZyWorkspace& workspace, IUiServices& services)
{
    std::set<std::string> open;
    for (const SavableDocument& member : SavableDocument::MembersOf(workspace))
        open.insert(member.FileName());
    open.insert(SavableDocument(&workspace).FileName());
    // A document never saved has an empty name, and there is no file to mark.
    open.erase(std::string());

    for (auto it = m_held.begin(); it != m_held.end();)
        if (open.count(*it) == 0) {
            // Released before the erase, which destroys the string that the iterator refers to.
            ZyFileLock::Release(*it);
            it = m_held.erase(it);
        } else
            ++it;
    for (auto it = m_toldElsewhere.begin(); it != m_toldElsewhere.end();)
        it = open.count(*it) == 0 ? m_toldElsewhere.erase(it) : std::next(it);
    // Must follow the loop above, so that a file that just left loses its agreement too.
    std::erase_if(m_overwriteAgreed, [this](const std::string& path) { return m_toldElsewhere.count(path) == 0; });

    // Each file another copy holds, told about together: a workspace opened
    // in a second copy would otherwise stop the user once per member.
    std::vector<QString> heldElsewhere;
    QString single;
    for (const std::string& path : open) {
        if (m_held.count(path) != 0)
            continue;
        // Once the other copy has let go (closed the file, saved it
        // elsewhere, quit), this copy marks it, so that a third is told.
        if (m_toldElsewhere.count(path) != 0) {
            // If taking the mark fails, the path stays among those told about and the next Update
            // tries again silently.
            if (!ZyFileLock::HeldElsewhere(path) && ZyFileLock::Take(path)) {
                m_toldElsewhere.erase(path);
                m_overwriteAgreed.erase(path);
                m_held.insert(path);
            }
            continue;
        }
        ZyFileLock::Holder holder;
        if (ZyFileLock::HeldElsewhere(path, &holder)) {
            m_toldElsewhere.insert(path);
            const QString file = QString::fromStdString(path);
            const QString pid = QString::number(holder.pid);
            const QString host = QString::fromStdString(holder.host);
            single = StringTable::Text(StringTable::kOpenInAnotherCopy).arg(file, pid, host);
            // With two files held elsewhere, both lines go into one message; `single` is shown
            // only when there is exactly one.
            heldElsewhere.push_back(StringTable::Text(StringTable::kOpenInAnotherCopyLine).arg(file, pid, host));
        } else if (ZyFileLock::Take(path))
            m_held.insert(path);
    }
    if (heldElsewhere.size() == 1)
        services.ShowWarningText(single, StringTable::Text(StringTable::kAppTitle));
    else if (!heldElsewhere.empty())
        services.ShowWarningText(
            LoadReportText::Listed(StringTable::Text(StringTable::kOpenInAnotherCopyList), heldElsewhere),
            StringTable::Text(StringTable::kAppTitle));
}
