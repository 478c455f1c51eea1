#pragma once

#include <cstdint>

#include "ZyGraphObjectRoot.h"

class ZyObjectRoot;

// The placement of one model element on a diagram.
class ZyGraphObject : public ZyGraphObjectRoot
{
public:
    explicit ZyGraphObject(ZyDiagram* diagram = nullptr, ZyObjectRoot* object = nullptr);
    ~ZyGraphObject() override;
    ZyGraphObject(const ZyGraphObject&) = delete;
    ZyGraphObject& operator=(const ZyGraphObject&) = delete;

    ZyObjectRoot* GetObject() const { return m_pObject; }
    // Binds another element (or none) and keeps both back lists in step;
    // returns the previous element.
    ZyObjectRoot* SetObject(ZyObjectRoot* object);

    static unsigned long GetIDCount() { return m_lGraphObjIDCount; }
    static int SetIDCount(unsigned long count)
    {
        m_lGraphObjIDCount = static_cast<std::uint32_t>(count);
        return 1;
    }

    std::uint32_t m_lID = 0;
    int m_bShortcut = 0;

private:
    ZyObjectRoot* m_pObject = nullptr;
    static std::uint32_t m_lGraphObjIDCount;
};
