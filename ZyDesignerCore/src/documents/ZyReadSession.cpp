/*
 * Guards one read at a time with a static lock: the first session clears shared read state and
 * installs its report, and its destructor clears and restores both.
 */
#include "ZyReadSession.h"

#include "ZyLoadReport.h"
#include "ZyPackage.h"
#include "ZyPackageLibrary.h"
#include "ZyPackageXml.h"
#include "ZyvaneModel.h"

ZyReadSession::ZyReadSession(ZyLoadReport* report)
{
    if (ZyvaneModel::m_iReadLock)
        return;
    ZyvaneModel::m_iReadLock = 1;
    m_bActive = true;
    ZyPackage::ClearReadMaps();
    ZyPackageXml::ForgetReadState();
    ZyPackageLibrary::ForgetReadState();
    m_pPreviousReport = ZyLoadReport::SetActive(report);
}

ZyReadSession::~ZyReadSession()
{
    // A nested session must leave the lock and maps to the outer one.
    if (!m_bActive)
        return;
    ZyLoadReport::SetActive(m_pPreviousReport);
    ZyPackage::ClearReadMaps();
    ZyPackageXml::ForgetReadState();
    ZyPackageLibrary::ForgetReadState();
    ZyvaneModel::m_iReadLock = 0;
}

bool ZyReadSession::InRead()
{
    return ZyvaneModel::m_iReadLock != 0;
}
