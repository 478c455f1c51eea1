/*
 * Draws a colour swatch and lets the user change its colour through a popup palette or the
 * standard dialog. Both ways end in SetColor followed by ColorPicked, and both drop a choice equal
 * to the colour shown. SetColor alone emits only ColorNotified, so listeners can tell a user's
 * choice from a colour set by code. While the palette is open, left presses and releases that
 * reach the picker are handed on to it.
 */
#include "CColorPicker.h"

#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>

#include "CColorPalette.h"
#include "ColorPickerPens.h"
#include "FormatColors.h"
#include "IUiServices.h"
#include "ReadOnlyField.h"

namespace {

// Draws like a device context's pen: from the current point to the target,
// leaving out the target pixel. Only the axis-aligned strokes the picker uses.
class PickerStroke
{
public:
    PickerStroke(QPainter& painter, int x, int y) : m_painter(painter), m_at(x, y) {}

    void LineTo(int x, int y)
    {
        const QPoint to(x, y);
        // The step is one pixel towards the target. From (10,2) to (2,2) it is (-1,0), so pixels
        // 10 down to 3 are drawn and 2 is left to the next stroke, in that stroke's pen.
        const QPoint step((to.x() > m_at.x()) - (to.x() < m_at.x()), (to.y() > m_at.y()) - (to.y() < m_at.y()));
        if (to != m_at)
            m_painter.drawLine(m_at, to - step);
        m_at = to;
    }
    void MoveTo(int x, int y) { m_at = QPoint(x, y); }

private:
    QPainter& m_painter;
    QPoint m_at;
};

} // namespace

CColorPicker::CColorPicker(QWidget* parent)
    : QAbstractButton(parent), m_color(FormatColorFromQt(QApplication::palette().color(QPalette::Button)))
{
    setObjectName(QStringLiteral("ColorPicker"));
    setCursor(Qt::ArrowCursor);
}

CColorPicker::~CColorPicker()
{
    // As a child the palette would be destroyed anyway, but only after the picker's own members
    // are gone.
    delete m_pPalette.data();
}

QString CColorPicker::ColorText(std::uint32_t color)
{
    return FormatColorText(color);
}

void CColorPicker::SetBuddy(QLineEdit* buddy)
{
    // Kept as a plain pointer: the field must outlive its use by SetColor, or be replaced with
    // null. Its text is first written by the next SetColor.
    m_pBuddy = buddy;
    if (m_pBuddy)
        ReadOnlyField::Show(m_pBuddy);
}

void CColorPicker::SetColor(std::uint32_t color)
{
    // Dropping the top byte keeps the comparisons with m_color exact: 0xFF0000FF is stored as
    // 0x000000FF.
    m_color = color & 0x00FFFFFF;
    emit ColorNotified();
    if (m_pBuddy)
        m_pBuddy->setText(GetColorText());
    update();
}

bool CColorPicker::ShowPalette()
{
    if (!m_bPaletteOpen) {
        auto* palette = new CColorPalette(m_color, this);
        const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
        const QSize screenSize = shown ? shown->geometry().size() : QSize(CColorPalette::kWidth, CColorPalette::kHeight);
        const QRect pickerRect(mapToGlobal(QPoint(0, 0)), size());
        palette->move(CColorPalette::PlaceBelow(pickerRect, screenSize));
        // Connected before the palette is shown, so no early result is lost.
        connect(palette, &CColorPalette::Taken, this, &CColorPicker::TakeFromPalette);
        connect(palette, &CColorPalette::Dismissed, this, &CColorPicker::HidePalette);
        m_pPalette = palette;
        // A popup holds the mouse while it is shown: it follows the pointer
        // anywhere on the screen.
        palette->show();
        m_bPaletteOpen = true;
        update();
    }
    return true;
}

// May run from the palette's own signal, so the palette is deleted later and not at once. The
// pointer is cleared and signals are blocked before hide(), because hiding an unfinished palette
// emits Taken or Dismissed and would lead back here.
void CColorPicker::HidePalette()
{
    if (CColorPalette* palette = m_pPalette.data()) {
        m_pPalette = nullptr;
        palette->blockSignals(true);
        palette->hide();
        palette->deleteLater();
    }
    m_bPaletteOpen = false;
    update();
}

void CColorPicker::TakeFromPalette(std::uint32_t color)
{
    // Closed first, so listeners to the signals below find the palette gone, also when the colour
    // is unchanged.
    HidePalette();
    if (color == m_color)
        return;
    SetColor(color);
    emit ColorPicked(m_color);
}

void CColorPicker::ChooseFromDialog()
{
    if (m_bPaletteOpen)
        return;
    QColorDialog dialog(FormatColorToQt(m_color));
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    const int result = m_pServices ? m_pServices->RunDialog(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    // OK on the colour shown is no change, as taking it from the palette is not.
    const std::uint32_t chosen = FormatColorFromQt(dialog.currentColor()) & 0x00FFFFFF;
    // m_color has no top byte, which is why the chosen colour is masked before this comparison.
    if (chosen == m_color)
        return;
    SetColor(chosen);
    emit ColorPicked(m_color);
}

void CColorPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        ChooseFromDialog();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Told as the picker's press, so releasing the button without moving leaves the palette open.
    if (ShowPalette() && m_pPalette)
        m_pPalette->PressedByPicker(event->globalPosition().toPoint());
}

void CColorPicker::mouseReleaseEvent(QMouseEvent* event)
{
    // The release of the press that opened the palette belongs to the
    // palette; one that reaches the picker carries no colour and changes nothing.
    if (m_pPalette && event->button() == Qt::LeftButton)
        m_pPalette->ReleasedAt(event->globalPosition().toPoint());
}

void CColorPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), face);
    // The raised edge is left out while the palette is open, which makes the button look pressed.
    if (!m_bPaletteOpen) {
        painter.setPen(ColorPickerPens::White());
        painter.drawLine(0, 0, w - 2, 0);
        painter.drawLine(0, 0, 0, h - 2);
        painter.setPen(ColorPickerPens::DarkShadow());
        painter.drawLine(0, h - 1, w - 1, h - 1);
        painter.drawLine(w - 1, 0, w - 1, h - 1);
        painter.setPen(face);
        painter.drawRect(1, 1, w - 3, h - 3);
    }
    // The swatch, 3 pixels in; right and bottom are exclusive as in the edge below.
    const int left = 3;
    const int top = 3;
    const int right = w - 3;
    const int bottom = h - 3;
    // Up to 6 pixels wide or high there is no room for a swatch: at width 6 both left and right
    // are 3.
    if (right <= left || bottom <= top)
        return;
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), FormatColorToQt(m_color));

    painter.setPen(ColorPickerPens::DarkShadow());
    // A sunken edge: dark along the top and left, then white along the bottom and right, stepping
    // round the notch. At 40 by 22, right is 37 and bottom 19, so the notch begins at x 32.
    PickerStroke stroke(painter, right - 1, top - 1);
    stroke.LineTo(left - 1, top - 1);
    stroke.LineTo(left - 1, bottom);
    painter.setPen(ColorPickerPens::White());
    stroke.LineTo(right - 6, bottom);
    stroke.LineTo(right - 6, bottom - 4);
    stroke.LineTo(right, bottom - 4);
    stroke.MoveTo(right, top - 1);
    stroke.LineTo(right, bottom - 3);

    // The notch with a small arrow pointing down.
    painter.fillRect(QRect(QPoint(right - 5, bottom - 3), QPoint(right, bottom)), face);
    painter.setPen(ColorPickerPens::Black());
    // Three rows of 5, 3 and 1 pixels, since LineTo leaves out its target: for right 37 they cover
    // 33 to 37, 34 to 36, and 35.
    PickerStroke arrow(painter, right - 4, bottom - 2);
    arrow.LineTo(right + 1, bottom - 2);
    arrow.MoveTo(right - 3, bottom - 1);
    arrow.LineTo(right, bottom - 1);
    arrow.MoveTo(right - 2, bottom);
    arrow.LineTo(right - 1, bottom);
}

CColorPalette* CColorPicker::Palette() const
{
    return m_pPalette.data();
}
