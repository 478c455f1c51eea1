#pragma once

class ZyObjectRoot;

// The model tree's own clipboard: one copy of a package, diagram or element,
// owned here. Every paste adds a new copy of it, so one cut or copy can be
// pasted any number of times.
class TreeClipboard
{
public:
    enum Kind { kEmpty = -1, kPackage = 0, kDiagram = 1, kElement = 2 };

    TreeClipboard() = default;
    ~TreeClipboard();
    TreeClipboard(const TreeClipboard&) = delete;
    TreeClipboard& operator=(const TreeClipboard&) = delete;

    int GetKind() const { return m_iKind; }
    ZyObjectRoot* GetCopy() const { return m_pCopy; }
    bool IsEmpty() const { return m_pCopy == nullptr; }

    // Releases what was held and holds `copy` instead.
    void Take(Kind kind, ZyObjectRoot* copy);
    void Release();

private:
    int m_iKind = kEmpty;
    ZyObjectRoot* m_pCopy = nullptr;
};
