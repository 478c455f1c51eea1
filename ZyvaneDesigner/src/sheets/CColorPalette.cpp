#include "CColorPalette.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyleOptionFocusRect>

#include "ColorPickerPens.h"
#include "FormatColors.h"

namespace {

// Screens whose pixels another window may read: X11 only. Wayland and the
// offscreen platform give nothing, and the palette keeps to its cells.
std::optional<std::uint32_t> PlatformPixel(const QPoint& global)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen)
        return std::nullopt;
    const QPixmap pixel = screen->grabWindow(0, global.x(), global.y(), 1, 1);
    if (pixel.isNull())
        return std::nullopt;
    return FormatColorFromQt(pixel.toImage().pixelColor(0, 0));
}

CColorPalette::ScreenSampler& PaletteSampler()
{
    static CColorPalette::ScreenSampler sampler = &PlatformPixel;
    return sampler;
}

// The light grey of the information area.
const QColor kPaletteInfoGrey(192, 192, 192);

} // namespace

CColorPalette::CColorPalette(std::uint32_t openingColor, QWidget* owner)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_current(openingColor),
      m_opening(openingColor)
{
    setObjectName(QStringLiteral("ColorPalette"));
    setWindowTitle(QStringLiteral("Palatte"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    setFixedSize(kWidth, kHeight);
    QFont paletteFont = font();
    paletteFont.setPixelSize(12);
    setFont(paletteFont);
}

CColorPalette::~CColorPalette() = default;

std::uint32_t CColorPalette::CellColor(int cell)
{
    if (cell < 0 || cell >= kCellCount)
        return 0;
    const int row = cell / kColumns;
    const int column = cell % kColumns;
    if (column == 0) {
        const int grey = row < 10 ? 255 - 23 * row : (row == 10 ? 23 : 0);
        return FormatRgb(grey, grey, grey);
    }
    const int j = column - 1;
    const int block = row / 6;
    const int i = row % 6;
    return FormatRgb(51 * (3 * block + j / 6), 51 * (j % 6), 51 * i);
}

int CColorPalette::CellAt(const QPoint& d)
{
    if (d.x() < 0 || d.y() < 0 || d.x() >= kWidth || d.y() >= kCellsHeight)
        return -1;
    if (d.x() % 10 == 0 || d.y() % 10 == 0)
        return -1;
    const int column = d.x() / 10;
    if (column >= kColumns)
        return -1;
    return (d.y() / 10) * kColumns + column;
}

QPoint CColorPalette::PlaceBelow(const QRect& pickerRect, const QSize& screen)
{
    int left = pickerRect.left();
    if (left > screen.width() - kWidth)
        left = screen.width() - kWidth;
    if (left < 0)
        left = 0;
    // The picker's bottom edge minus one: QRect's bottom is inclusive.
    int top = pickerRect.bottom();
    if (top > screen.height() - kHeight)
        top -= kHeight;
    return QPoint(left, top);
}

void CColorPalette::SetScreenSampler(ScreenSampler sampler)
{
    PaletteSampler() = sampler ? std::move(sampler) : ScreenSampler(&PlatformPixel);
}

std::optional<std::uint32_t> CColorPalette::SampleScreen(const QPoint& global)
{
    return PaletteSampler()(global);
}

void CColorPalette::PressedByPicker(const QPoint& global)
{
    m_press = global;
    m_pressedInPalette = false;
    m_moved = false;
    update();
}

void CColorPalette::PressedAt(const QPoint& global)
{
    m_press = global;
    m_pressedInPalette = true;
    m_moved = false;
    update();
}

void CColorPalette::MovedTo(const QPoint& global)
{
    if (global == m_press)
        return;
    m_moved = true;
    const QRect window = geometry();
    if (!window.contains(global)) {
        if (const auto color = SampleScreen(global)) {
            m_current = *color;
            update();
        }
        return;
    }
    const QPoint d = global - window.topLeft();
    int cell = -1;
    if (d.y() < kCellsHeight) {
        cell = CellAt(d);
    } else {
        m_current = m_opening;
        update();
    }
    if (cell != m_hovered) {
        if (cell >= 0)
            m_current = CellColor(cell);
        m_hovered = cell;
        update();
    }
}

void CColorPalette::ReleasedAt(const QPoint& global)
{
    // The release of the picker's own press leaves the palette open: the
    // next click anywhere takes the colour under the pointer.
    if (m_moved || (m_pressedInPalette && global == m_press))
        Finish(m_current);
}

void CColorPalette::Finish(std::uint32_t color)
{
    if (m_finished)
        return;
    m_finished = true;
    emit Taken(color);
}

void CColorPalette::mousePressEvent(QMouseEvent* event)
{
    // Never the base class: a popup closes itself on a press outside, and
    // the press outside is how a colour on the screen is taken.
    if (event->button() == Qt::LeftButton)
        PressedAt(event->globalPosition().toPoint());
}

void CColorPalette::mouseMoveEvent(QMouseEvent* event)
{
    MovedTo(event->globalPosition().toPoint());
}

void CColorPalette::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ReleasedAt(event->globalPosition().toPoint());
}

void CColorPalette::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !m_finished) {
        m_finished = true;
        emit Dismissed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CColorPalette::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Closed from outside (the window lost the focus): a colour the pointer
    // chose is taken, otherwise nothing changes.
    if (m_finished)
        return;
    if (m_moved) {
        Finish(m_current);
    } else {
        m_finished = true;
        emit Dismissed();
    }
}

void CColorPalette::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(ColorPickerPens::Black());
    painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
    // The window's one-pixel border shifts the client area, so the grid
    // lines at client 10i + 9 lie at window distances that are multiples of 10.
    painter.translate(1, 1);
    painter.setClipRect(0, 0, kWidth - 2, kHeight - 2);

    for (int i = 0; i < 18; ++i)
        painter.drawLine(10 * i + 9, 0, 10 * i + 9, kCellsHeight - 1);
    for (int i = 0; i < 12; ++i)
        painter.drawLine(0, 10 * i + 9, 189, 10 * i + 9);
    painter.fillRect(QRect(0, kCellsHeight, kWidth, 30), kPaletteInfoGrey);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 124, 36, 19);
    painter.setBrush(Qt::NoBrush);

    for (int cell = 0; cell < kCellCount; ++cell)
        painter.fillRect((cell % kColumns) * 10, (cell / kColumns) * 10, 9, 9, FormatColorToQt(CellColor(cell)));
    if (m_hovered >= 0) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect((m_hovered % kColumns) * 10, (m_hovered / kColumns) * 10, 9, 9);
    }
    painter.fillRect(QRect(QPoint(5, 125), QPoint(39, 142)), FormatColorToQt(m_current));
    painter.setPen(Qt::black);
    painter.drawText(QRect(80, 127, 100, 18), Qt::AlignLeft | Qt::AlignTop, FormatColorText(m_current));
}
