#include "ModelTreeLabelDelegate.h"

#include <QLineEdit>

ModelTreeLabelDelegate::ModelTreeLabelDelegate(EndEdit endEdit, QObject* parent)
    : QStyledItemDelegate(parent), m_endEdit(std::move(endEdit))
{
}

void ModelTreeLabelDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        m_endEdit(index, line->text());
}
