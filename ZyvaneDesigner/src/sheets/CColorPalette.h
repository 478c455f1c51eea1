#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QPoint>
#include <QWidget>

// The popup of a colour picker: 228 colour cells, a preview box and the
// colour's text. While it is open it follows the pointer anywhere on the
// screen and reports the colour to take when the button is released.
// Colours are 0x00BBGGRR, as the format records store them.
class CColorPalette : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 191;
    static constexpr int kHeight = 150;
    static constexpr int kCellCount = 228;
    static constexpr int kColumns = 19;
    // The top of the information area, in window distances.
    static constexpr int kCellsHeight = 120;

    // Reads the pixel under a screen point; empty where the platform cannot.
    using ScreenSampler = std::function<std::optional<std::uint32_t>(const QPoint&)>;

    CColorPalette(std::uint32_t openingColor, QWidget* owner);
    ~CColorPalette() override;

    // The colour of a cell, -1 .. 227; grey column first, then the cube.
    static std::uint32_t CellColor(int cell);
    // The cell under a point given as distances from the window's top left
    // corner; -1 on a grid line or below the cells.
    static int CellAt(const QPoint& windowDistance);
    // The palette's top left corner for a picker at pickerRect (screen
    // coordinates, bottom inclusive) on a screen of that size.
    static QPoint PlaceBelow(const QRect& pickerRect, const QSize& screen);

    // The pixel reader used outside the palette; the platform's by default.
    static void SetScreenSampler(ScreenSampler sampler);
    static std::optional<std::uint32_t> SampleScreen(const QPoint& global);

    // The pointer's story, in screen coordinates; the mouse events come here.
    void PressedByPicker(const QPoint& global);
    void PressedAt(const QPoint& global);
    void MovedTo(const QPoint& global);
    void ReleasedAt(const QPoint& global);

    std::uint32_t CurrentColor() const { return m_current; }
    int HoveredCell() const { return m_hovered; }

signals:
    // The colour to take: the palette is done.
    void Taken(std::uint32_t color);
    // Closed without a colour (Escape, or a close from outside before any move).
    void Dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Finish(std::uint32_t color);

    std::uint32_t m_current;
    std::uint32_t m_opening;
    QPoint m_press;
    bool m_pressedInPalette = false;
    bool m_moved = false;
    bool m_finished = false;
    int m_hovered = -1;
};
