/*
 * Take releases the held copy before storing another, so taking null simply leaves the clipboard
 * empty.
 */
#include "TreeClipboard.h"

#include "ZyObjectRoot.h"

TreeClipboard::~TreeClipboard()
{
    Release();
}

void TreeClipboard::Take(Kind kind, ZyObjectRoot* copy)
{
    Release();
    if (!copy)
        return;
    m_iKind = kind;
    m_pCopy = copy;
}

void TreeClipboard::Release()
{
    if (m_pCopy)
        m_pCopy->ZyRelease();
    m_pCopy = nullptr;
    m_iKind = kEmpty;
}
