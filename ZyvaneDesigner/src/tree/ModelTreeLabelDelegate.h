#pragma once

#include <functional>

#include <QStyledItemDelegate>

// Edits an item's label in place. The edited text goes to the tree's end of
// editing, which decides the new label; the editor never writes it itself.
class ModelTreeLabelDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using EndEdit = std::function<void(const QModelIndex& index, const QString& text)>;

    ModelTreeLabelDelegate(EndEdit endEdit, QObject* parent);

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    EndEdit m_endEdit;
};
