#pragma once

#include <cstdint>

#include <QAbstractButton>
#include <QPointer>
#include <QString>

class CColorPalette;
class IUiServices;
class QLineEdit;

// The colour box of the format pages: a swatch with a small arrow. A left
// press opens the palette (any colour on the screen can be taken from it),
// a right click the standard colour dialog. Colours are 0x00BBGGRR.
class CColorPicker : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CColorPicker(QWidget* parent = nullptr);
    ~CColorPicker() override;

    // Stores the colour, notifies (also for an unchanged colour), writes the
    // companion text and repaints.
    void SetColor(std::uint32_t color);
    std::uint32_t GetColor() const { return m_color; }
    // "#RRGGBB", upper case.
    QString GetColorText() const { return ColorText(m_color); }
    static QString ColorText(std::uint32_t color);
    // The read-only box beside the picker that shows the colour text.
    void SetBuddy(QLineEdit* buddy);
    // The colour dialog runs through these services when given.
    void SetServices(IUiServices* services) { m_pServices = services; }

    bool ShowPalette();
    void HidePalette();
    bool IsPaletteOpen() const { return m_bPaletteOpen; }
    CColorPalette* Palette() const;
    // Opens the colour dialog, as a right click does.
    void ChooseFromDialog();

    QSize sizeHint() const override { return QSize(40, 22); }

signals:
    // Every SetColor.
    void ColorNotified();
    // The user took a colour different from the one shown.
    void ColorPicked(std::uint32_t color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void TakeFromPalette(std::uint32_t color);

    QLineEdit* m_pBuddy = nullptr;
    std::uint32_t m_color;
    QPointer<CColorPalette> m_pPalette;
    bool m_bPaletteOpen = false;
    IUiServices* m_pServices = nullptr;
};
