#include "SavableDocument.h"

#include <QString>

#include "FrameSwitchboard.h"
#include "StringTable.h"
#include "ZyApplicationConfig.h"
#include "ZyPackage.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

std::wstring Wide(const std::string& path)
{
    return QString::fromStdString(path).toStdWString();
}

std::string Utf8(const std::wstring& path)
{
    return QString::fromStdWString(path).toStdString();
}

} // namespace

std::string SavableDocument::Name() const
{
    switch (m_kind) {
    case FileKind::Kind::Model:
        return m_pModel->GetModelName();
    case FileKind::Kind::Library:
        return m_pLibrary->GetName();
    case FileKind::Kind::Workspace:
        break;
    }
    return m_pWorkspace->GetName();
}

std::string SavableDocument::FileName() const
{
    switch (m_kind) {
    case FileKind::Kind::Model:
        return Utf8(m_pModel->GetUnicodeFileName());
    case FileKind::Kind::Library:
        return Utf8(m_pLibrary->GetUnicodeFileName());
    case FileKind::Kind::Workspace:
        break;
    }
    // The narrow name stands while no wide one was set.
    const std::wstring wide = m_pWorkspace->GetUnicodeFileName();
    return wide.empty() ? m_pWorkspace->GetFileName() : Utf8(wide);
}

void SavableDocument::SetFileName(const std::string& path) const
{
    const std::wstring wide = Wide(path);
    switch (m_kind) {
    case FileKind::Kind::Model:
        m_pModel->SetUnicodeFileName(wide.c_str());
        return;
    case FileKind::Kind::Library:
        m_pLibrary->SetUnicodeFileName(wide.c_str());
        return;
    case FileKind::Kind::Workspace:
        m_pWorkspace->SetUnicodeFileName(wide.c_str());
        return;
    }
}

bool SavableDocument::IsModified() const
{
    switch (m_kind) {
    case FileKind::Kind::Model:
        return m_pModel->GetModifyFlag();
    case FileKind::Kind::Library:
        return m_pLibrary->GetModifyFlag();
    case FileKind::Kind::Workspace:
        break;
    }
    return m_pWorkspace->GetModifyFlag();
}

int SavableDocument::ChangedQuestion() const
{
    switch (m_kind) {
    case FileKind::Kind::Model:
        return StringTable::kModelChanged;
    case FileKind::Kind::Library:
        return StringTable::kLibraryChanged;
    case FileKind::Kind::Workspace:
        break;
    }
    return StringTable::kWorkspaceChanged;
}

int SavableDocument::Write(FrameSwitchboard* switchboard) const
{
    switch (m_kind) {
    case FileKind::Kind::Model:
        if (switchboard)
            switchboard->SaveGraphsOfModel(m_pModel);
        return m_pModel->SaveModel();
    case FileKind::Kind::Library:
        if (switchboard)
            switchboard->SaveGraphsOfLibrary(m_pLibrary);
        return m_pLibrary->SaveLibrary();
    case FileKind::Kind::Workspace:
        break;
    }
    return m_pWorkspace->SaveWorkspace();
}

void SavableDocument::AddRecentEntry(ZyApplicationConfig& config) const
{
    const RecentFile entry{Name(), Wide(FileName())};
    switch (m_kind) {
    case FileKind::Kind::Model:
        config.AddRecentModel(entry);
        return;
    case FileKind::Kind::Library:
        config.AddRecentLibrary(entry);
        return;
    case FileKind::Kind::Workspace:
        config.AddRecentWorkspace(entry);
        return;
    }
}

void SavableDocument::CloseWindows(FrameSwitchboard* switchboard) const
{
    if (!switchboard)
        return;
    switch (m_kind) {
    case FileKind::Kind::Model:
        switchboard->CloseDiagramsOfModel(m_pModel);
        switchboard->ClosePropertiesOfModel(m_pModel);
        return;
    case FileKind::Kind::Library:
        switchboard->CloseDiagramsOfLibrary(m_pLibrary);
        switchboard->ClosePropertiesOfLibrary(m_pLibrary);
        return;
    case FileKind::Kind::Workspace:
        return;
    }
}
