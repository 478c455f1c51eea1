#pragma once

#include <QLabel>

// The status bar's message pane. Where the window leaves it less room than
// its text needs (a large scale factor, a narrow window), the text ends in
// "…" rather than cut mid-letter, and its tool tip shows it whole.
class StatusPromptPane : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString shownText READ ShownText)

public:
    explicit StatusPromptPane(QWidget* parent) : QLabel(parent) {}

    // The text as the pane draws it.
    QString ShownText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRoom() const;
};
