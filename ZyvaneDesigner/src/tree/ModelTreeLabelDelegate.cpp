/*
 * Routes label editing through two callbacks: one supplies the text an editor opens with, the
 * other receives the text when the view commits it.
 */
#include "ModelTreeLabelDelegate.h"

#include <QLineEdit>

ModelTreeLabelDelegate::ModelTreeLabelDelegate(StartEdit startEdit, EndEdit endEdit, QObject* parent)
    : QStyledItemDelegate(parent), m_startEdit(std::move(startEdit)), m_endEdit(std::move(endEdit))
{
}

QWidget* ModelTreeLabelDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    m_pEditor = QStyledItemDelegate::createEditor(parent, option, index);
    return m_pEditor;
}

bool ModelTreeLabelDelegate::FinishOpenEditor()
{
    QWidget* editor = m_pEditor;
    // A closed editor can linger hidden until it is deleted, so a non-null pointer alone doesn't
    // mean editing is open.
    if (!editor || editor->isHidden())
        return false;
    // Cleared before the signals, so a nested call finds no editor and can't commit twice.
    m_pEditor = nullptr;
    // Commit precedes close: the view reads the text through setModelData while the editor still
    // exists.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void ModelTreeLabelDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(m_startEdit(index));
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void ModelTreeLabelDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        m_endEdit(index, line->text());
}
