/*
 * Shows combo box entries as pictures, drawn by the list's own DrawEntry. The delegate paints the
 * rows of the open list and paintEvent the closed field, both through PaintFormatEntry, so an
 * entry is drawn the same way in either place.
 */
#include "CZyFormatPickerCmb.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include "FormatColors.h"
#include "ZyDrawRect.h"
#include "ZyPainterDrawContext.h"

namespace {

// Paints an entry picture the size of the cell on an image, since the
// drawing context opens its own painter on the device it draws on.
void PaintFormatEntry(const CZyFormatPickerCmb& list, int index, QPainter* painter, const QRect& cell,
                      bool selected)
{
    // An index of -1, a list without a selection, leaves the cell as it is.
    if (index < 0 || cell.isEmpty())
        return;
    QImage image(cell.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the drawing context, and with it its painter, before the image is
        // read below.
        ZyPainterDrawContext dc(&image);
        list.DrawEntry(index, &dc, ZyDrawRect(0, 0, cell.width(), cell.height()), selected);
    }
    painter->drawImage(cell.topLeft(), image);
}

class FormatEntryDelegate : public QStyledItemDelegate
{
public:
    explicit FormatEntryDelegate(CZyFormatPickerCmb* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        PaintFormatEntry(*m_list, index.row(), painter, option.rect, option.state & QStyle::State_Selected);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width follows the base delegate, while the fixed height matches the one paintEvent
        // gives the closed field.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), CZyFormatPickerCmb::kEntryHeight);
    }

private:
    CZyFormatPickerCmb* m_list;
};

} // namespace

FormatEntryColors::FormatEntryColors(bool selected)
    : background(FormatColorFromQt(QApplication::palette().color(selected ? QPalette::Highlight : QPalette::Base))),
      foreground(selected ? 0x00FFFFFF : 0x00000000)
{
}

void FormatEntryColors::FillBackground(ZyDrawContext* dc, const ZyDrawRect& rc) const
{
    dc->SaveState();
    dc->SelectPen(ZyPen::NullPen());
    dc->SelectBrush(ZyBrush::Solid(background));
    dc->Rectangle(rc.left, rc.top, rc.right, rc.bottom);
    dc->RestoreState();
    // Set after the state is restored, so that it stays in force for what the caller draws next.
    dc->SetBkColor(background);
}

CZyFormatPickerCmb::CZyFormatPickerCmb(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new FormatEntryDelegate(this));
    setMinimumWidth(90);
}

void CZyFormatPickerCmb::SelectValue(int value)
{
    // A value serves directly as the index. With seven entries 0 to 6 select one, while -1 or 7
    // clears the selection.
    setCurrentIndex(value >= 0 && value < count() ? value : -1);
}

void CZyFormatPickerCmb::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Centres a band of the entry height in the field, whatever height the style gives it. Moving
    // the top leaves the bottom in place, so the height has to be set afterwards.
    field.setTop(field.center().y() - kEntryHeight / 2 + 1);
    field.setHeight(kEntryHeight);
    // The closed field has no selected row, so the keyboard focus decides whether the entry looks
    // selected.
    PaintFormatEntry(*this, currentIndex(), &painter, field, hasFocus());
}
