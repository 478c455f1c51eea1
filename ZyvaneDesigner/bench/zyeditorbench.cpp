// zyeditorbench [LINES [KEYS]]: opens a C++ text of LINES lines (default
// 20,000) in the code editor and types KEYS characters (default 200) at its
// start, each keystroke followed by the repaint it causes.
//
// Printed: the time to set the text and show it (every line is coloured
// then), the median and the slowest keystroke with its repaint, and once
// more for typing "/*" at the start, which turns every line below into
// comment (the text has no block comment to end it) and so recolours the
// whole text. Wall clock. The editor's
// settings go to a temporary folder. Run it with QT_QPA_PLATFORM=offscreen.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "CSynEditCtrl.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string LargeCppText(int lines)
{
    static const char* const kLines[] = {
        "// Shop totals, computed per order",
        "// with discounts applied",
        "int Order::Total(const Item& item, int count) const",
        "{",
        "\tdouble price = item.Price() * count + 0x1F; // rounded later",
        "\tstd::string label = \"total: \\\"net\\\"\";",
        "\tchar separator = ',';",
        "\treturn static_cast<int>(price);",
        "}",
        "",
    };
    std::string text;
    for (int k = 0; k < lines; ++k)
    {
        text += kLines[k % 10];
        if (k + 1 < lines)
            text += '\n';
    }
    return text;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// One keystroke as the user gives it, then the repaint it asks for.
double TypeKey(CSynEditCtrl& editor, int key, const QString& text)
{
    const auto start = Clock::now();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(editor.viewport(), &press);
    QApplication::sendEvent(editor.viewport(), &release);
    editor.viewport()->repaint();
    QApplication::processEvents();
    return MillisecondsSince(start);
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QApplication app(argc, argv);
    const int lines = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const int keys = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;

    CSynEditCtrl editor;
    editor.resize(900, 700);
    editor.Initialize();
    editor.SetLanguage(8);
    const std::string text = LargeCppText(lines);
    auto start = Clock::now();
    editor.SetText(text);
    editor.show();
    editor.repaint();
    QApplication::processEvents();
    const double open = MillisecondsSince(start);

    editor.moveCursor(QTextCursor::Start);
    std::vector<double> typing;
    for (int k = 0; k < keys; ++k)
    {
        const char letter = static_cast<char>('a' + k % 26);
        typing.push_back(TypeKey(editor, Qt::Key_A + k % 26, QString(QLatin1Char(letter))));
    }

    editor.SetText(text);
    editor.moveCursor(QTextCursor::Start);
    std::vector<double> comment;
    comment.push_back(TypeKey(editor, Qt::Key_Slash, QStringLiteral("/")));
    comment.push_back(TypeKey(editor, Qt::Key_Asterisk, QStringLiteral("*")));

    std::printf("lines %d, keystrokes %d\n", lines, keys);
    std::printf("open (set text, colour, show):  %8.1f ms\n", open);
    std::printf("keystroke at the start, median: %8.2f ms\n", Median(typing));
    std::printf("keystroke at the start, max:    %8.2f ms\n", *std::max_element(typing.begin(), typing.end()));
    std::printf("\"/*\" at the start (recolours all): %6.1f ms, %6.1f ms\n", comment[0], comment[1]);
    return 0;
}
