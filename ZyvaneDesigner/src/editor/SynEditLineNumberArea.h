#pragma once

#include <QWidget>

class CSynEditCtrl;

// The editor's left margin: line numbers (when shown), their separator and
// the marker column. It stays put while the text scrolls sideways.
class SynEditLineNumberArea : public QWidget
{
    Q_OBJECT
public:
    explicit SynEditLineNumberArea(CSynEditCtrl* editor);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CSynEditCtrl* m_editor;
};
