#pragma once

class ZyDiagram;

// Base of everything a diagram stores about a drawn shape.
class ZyGraphObjectRoot
{
public:
    explicit ZyGraphObjectRoot(ZyDiagram* diagram = nullptr);
    ZyGraphObjectRoot(const ZyGraphObjectRoot& other) = default;
    ZyGraphObjectRoot& operator=(const ZyGraphObjectRoot& other) = default;
    virtual ~ZyGraphObjectRoot();

    ZyDiagram* m_pDiagram = nullptr;
    int m_iLayer = 100;
    int m_iType = 0;
};
