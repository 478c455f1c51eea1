#pragma once

#include <functional>

#include <QPointer>
#include <QStyledItemDelegate>

// Edits an item's label in place. The editor starts from the text the tree
// hands it (a label can carry more than the name, like a change marker); the
// edited text goes to the tree's end of editing, which decides the new label;
// the editor never writes it itself.
class ModelTreeLabelDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using StartEdit = std::function<QString(const QModelIndex& index)>;
    using EndEdit = std::function<void(const QModelIndex& index, const QString& text)>;

    ModelTreeLabelDelegate(StartEdit startEdit, EndEdit endEdit, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // Ends the open editor as Enter ends it: its text goes to the end of
    // editing. False when no editor is open.
    bool FinishOpenEditor();

private:
    StartEdit m_startEdit;
    EndEdit m_endEdit;
    // The editor last made; the view hides an editor it has closed.
    mutable QPointer<QWidget> m_pEditor;
};
