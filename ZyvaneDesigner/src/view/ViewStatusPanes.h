#pragma once

class QLabel;
class QString;
class QWidget;

// The main frame's status-bar panes as a diagram view writes them: found by
// their object names ("StatusPane0" ...) in the window the view lies in.
// Without such a pane, as in a window without status bar, nothing is written.
class ViewStatusPanes
{
public:
    static constexpr int kPrompt = 0;
    static constexpr int kScreen = 1;
    static constexpr int kLogical = 2;
    static constexpr int kZoom = 3;

    explicit ViewStatusPanes(QWidget& owner) : m_owner(owner) {}

    void SetText(int pane, const QString& text);

private:
    QWidget& m_owner;
};
