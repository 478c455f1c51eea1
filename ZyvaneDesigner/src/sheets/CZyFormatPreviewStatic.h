#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include "FormatKindRow.h"

// A sample of one element kind in its current default format: a white area
// with an outline and the kind's sample in the middle. It keeps no copy of
// any format; every paint reads the configuration.
class CZyFormatPreviewStatic : public QWidget
{
    Q_OBJECT

public:
    explicit CZyFormatPreviewStatic(QWidget* parent = nullptr);

    // Puts the built-in default format of m_iKindRow back and repaints;
    // row -1 changes nothing and repaints nothing.
    void RestoreDefaultFormat();

    // Written by the owner page, which repaints afterwards.
    FormatKindRow m_iKindRow = -1;

protected:
    void paintEvent(QPaintEvent* event) override;
};
