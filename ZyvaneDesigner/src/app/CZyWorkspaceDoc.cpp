#include "CZyWorkspaceDoc.h"

#include "ZyWorkspace.h"

CZyWorkspaceDoc::CZyWorkspaceDoc() : m_pWorkspace(new ZyWorkspace()), m_factory(std::make_unique<ZyFactory>())
{
    m_pFactory = m_factory.get();
}

CZyWorkspaceDoc::~CZyWorkspaceDoc()
{
    delete m_pWorkspace;
}
