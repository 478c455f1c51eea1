#pragma once

#include <cstdint>

#include <QComboBox>

class ZyDrawContext;
struct ZyDrawRect;

// A drop-down list whose entries are pictures drawn through the drawing
// library, so that a list shows a style exactly as the diagrams draw it.
// The entries are added from 0 upward, so an entry's index is its value.
class CZyFormatPickerCmb : public QComboBox
{
    Q_OBJECT

public:
    // Every entry and the selection field are this many pixels high.
    static constexpr int kEntryHeight = 18;

    explicit CZyFormatPickerCmb(QWidget* parent = nullptr);

    // Selects the entry of the value; no entry for a value not offered.
    void SelectValue(int value);
    // The selected value, -1 with no selection.
    int SelectedValue() const { return currentIndex(); }

    // Paints entry index into rc: white on the highlight colour when selected.
    virtual void DrawEntry(int index, ZyDrawContext* dc, const ZyDrawRect& rc, bool selected) const = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// What the three kinds of entry share: the colours of a (selected) entry
// and the background they fill the entry with.
struct FormatEntryColors
{
    explicit FormatEntryColors(bool selected);
    void FillBackground(ZyDrawContext* dc, const ZyDrawRect& rc) const;

    std::uint32_t background;
    std::uint32_t foreground;
};
