#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace typedtext {

// Types the text into the widget key by key, as a keyboard with an input
// method does: letters beyond ASCII ("Käse", "文档") too, which QTest's key
// clicks cannot name.
inline void Type(QWidget* widget, const QString& text)
{
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

} // namespace typedtext
