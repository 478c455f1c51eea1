#include "DocumentLocks.h"

#include <iterator>

#include <QString>

#include "IUiServices.h"
#include "SavableDocument.h"
#include "StringTable.h"
#include "ZyFileLock.h"
#include "ZyWorkspace.h"

DocumentLocks::~DocumentLocks()
{
    for (const std::string& path : m_held)
        ZyFileLock::Release(path);
}

void DocumentLocks::NoteOverwriteAgreed(const std::string& path)
{
    m_toldElsewhere.insert(path);
    m_overwriteAgreed.insert(path);
}

void DocumentLocks::Update(ZyWorkspace& workspace, IUiServices& services)
{
    std::set<std::string> open;
    for (const SavableDocument& member : SavableDocument::MembersOf(workspace))
        open.insert(member.FileName());
    open.insert(SavableDocument(&workspace).FileName());
    open.erase(std::string());

    for (auto it = m_held.begin(); it != m_held.end();)
        if (open.count(*it) == 0) {
            ZyFileLock::Release(*it);
            it = m_held.erase(it);
        } else
            ++it;
    for (auto it = m_toldElsewhere.begin(); it != m_toldElsewhere.end();)
        it = open.count(*it) == 0 ? m_toldElsewhere.erase(it) : std::next(it);
    std::erase_if(m_overwriteAgreed, [this](const std::string& path) { return m_toldElsewhere.count(path) == 0; });

    for (const std::string& path : open) {
        if (m_held.count(path) != 0)
            continue;
        // Once the other copy has let go (closed the file, saved it
        // elsewhere, quit), this copy marks it, so that a third is told.
        if (m_toldElsewhere.count(path) != 0) {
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
            services.ShowWarningText(StringTable::Text(StringTable::kOpenInAnotherCopy)
                                         .arg(QString::fromStdString(path), QString::number(holder.pid),
                                              QString::fromStdString(holder.host)),
                                     StringTable::Text(StringTable::kAppTitle));
        } else if (ZyFileLock::Take(path))
            m_held.insert(path);
    }
}
