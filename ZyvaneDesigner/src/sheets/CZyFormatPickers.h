#pragma once

#include <memory>
#include <vector>

#include "CZyFormatPickerCmb.h"

// One entry of the fill-style list: a hatch index 0-5, or 6 for solid.
class CZyFillStyleData
{
public:
    explicit CZyFillStyleData(int value) : m_iValue(value) {}
    virtual ~CZyFillStyleData() = default;
    // A rectangle over rc in the default black pen, filled with the style's brush.
    void Draw(ZyDrawContext* dc, const ZyDrawRect& rc, bool selected) const;
    int m_iValue;
};

// One entry of the pen-style list: the line styles of the files, 0-8.
class CZyLineStyleData
{
public:
    explicit CZyLineStyleData(int value) : m_iValue(value) {}
    virtual ~CZyLineStyleData() = default;
    // A one-pixel line across the middle of rc in the style.
    void Draw(ZyDrawContext* dc, const ZyDrawRect& rc, bool selected) const;
    int m_iValue;
};

// One entry of the pen-width list: 0-8 pixels, 0 drawing as 1.
class CZyLineWidthData
{
public:
    explicit CZyLineWidthData(int value) : m_iValue(value) {}
    virtual ~CZyLineWidthData() = default;
    // A solid line across the middle of rc that wide.
    void Draw(ZyDrawContext* dc, const ZyDrawRect& rc, bool selected) const;
    int m_iValue;
};

// The three lists; each owns its entries.
template <class Data>
class CZyFormatEntryList : public CZyFormatPickerCmb
{
public:
    using CZyFormatPickerCmb::CZyFormatPickerCmb;

    // Appends an entry for the value; its index.
    int AddItem(int value)
    {
        m_entries.push_back(std::make_unique<Data>(value));
        addItem(QString(), value);
        return count() - 1;
    }
    void DrawEntry(int index, ZyDrawContext* dc, const ZyDrawRect& rc, bool selected) const override
    {
        if (index >= 0 && index < static_cast<int>(m_entries.size()))
            m_entries[static_cast<std::size_t>(index)]->Draw(dc, rc, selected);
    }

private:
    std::vector<std::unique_ptr<Data>> m_entries;
};

class CZyFillStyleCmb : public CZyFormatEntryList<CZyFillStyleData>
{
public:
    using CZyFormatEntryList::CZyFormatEntryList;
};

class CZyLineStyleCmb : public CZyFormatEntryList<CZyLineStyleData>
{
public:
    using CZyFormatEntryList::CZyFormatEntryList;
};

class CZyLineWidthCmb : public CZyFormatEntryList<CZyLineWidthData>
{
public:
    using CZyFormatEntryList::CZyFormatEntryList;
};
