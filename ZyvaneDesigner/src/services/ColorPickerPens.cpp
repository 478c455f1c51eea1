/*
 * Holds each pen in a function-local static that callers share by reference; a later palette
 * change does not reach DarkShadow's pen.
 */
#include "ColorPickerPens.h"

#include <QGuiApplication>
#include <QPalette>

const QPen& ColorPickerPens::DarkShadow()
{
    static const QPen pen(QGuiApplication::palette().color(QPalette::Shadow), 1, Qt::SolidLine);
    return pen;
}

const QPen& ColorPickerPens::White()
{
    static const QPen pen(QColor(0xFF, 0xFF, 0xFF), 1, Qt::SolidLine);
    return pen;
}

const QPen& ColorPickerPens::Black()
{
    static const QPen pen(QColor(0, 0, 0), 1, Qt::SolidLine);
    return pen;
}
