#include "CGridPageToolBar.h"

#include <QAction>
#include <QStyle>

CGridPageToolBar::CGridPageToolBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("GridPageToolBar"));
    setIconSize(QSize(16, 16));
    setMovable(false);
    setFloatable(false);
    m_pProperties = MakeAction("PropertiesAction", tr("Properties"), tr("Properties of the selection"));
    addSeparator();
    m_pAdd = MakeAction("AddAction", tr("Add"), tr("Add"));
    m_pInsert = MakeAction("InsertAction", tr("Insert"), tr("Insert before current record"));
    addSeparator();
    m_pCut = MakeAction("CutAction", tr("Cut"), tr("Cuts the selection and copies it to the Clipboard"));
    m_pCopy = MakeAction("CopyAction", tr("Copy"), tr("Copies the selection to the Clipboard"));
    m_pPaste = MakeAction("PasteAction", tr("Paste"), tr("Inserts Clipboard contents"));
    m_pDelete = MakeAction("DeleteAction", tr("Delete"), tr("Delete the selection"));
    addSeparator();
    m_pMoveUp = MakeAction("MoveUpAction", tr("Move up"), QString());
    m_pMoveDown = MakeAction("MoveDownAction", tr("Move down"), QString());

    const QStyle* look = style();
    m_pProperties->setIcon(look->standardIcon(QStyle::SP_FileDialogInfoView));
    m_pAdd->setIcon(look->standardIcon(QStyle::SP_FileDialogNewFolder));
    m_pInsert->setIcon(look->standardIcon(QStyle::SP_FileDialogListView));
    m_pCut->setIcon(look->standardIcon(QStyle::SP_DialogDiscardButton));
    m_pCopy->setIcon(look->standardIcon(QStyle::SP_FileDialogContentsView));
    m_pPaste->setIcon(look->standardIcon(QStyle::SP_DialogApplyButton));
    m_pDelete->setIcon(look->standardIcon(QStyle::SP_TrashIcon));
    m_pMoveUp->setIcon(look->standardIcon(QStyle::SP_ArrowUp));
    m_pMoveDown->setIcon(look->standardIcon(QStyle::SP_ArrowDown));

    m_pProperties->setEnabled(false);
    EnableRowButtons(false);
}

QAction* CGridPageToolBar::MakeAction(const char* objectName, const QString& text, const QString& tip)
{
    QAction* action = addAction(text);
    action->setObjectName(QString::fromLatin1(objectName));
    if (!tip.isEmpty())
        action->setStatusTip(tip);
    return action;
}

void CGridPageToolBar::EnableRowButtons(bool enabled)
{
    for (QAction* action : {m_pInsert, m_pCut, m_pCopy, m_pPaste, m_pDelete, m_pMoveUp, m_pMoveDown})
        action->setEnabled(enabled);
}
