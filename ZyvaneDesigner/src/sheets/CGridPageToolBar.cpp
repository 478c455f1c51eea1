/*
 * Creates the fixed row of command buttons that a grid page connects to its own handlers.
 * MakeAction gives each command its name, text and tips; the constructor then adds icons and sets
 * the starting state. The bar carries out no command itself: CMemberGridPage connects the actions
 * and calls EnableRowButtons as the clicked cell changes.
 */
#include "CGridPageToolBar.h"

#include <QAction>
#include <QStyle>

#include "StringTable.h"

CGridPageToolBar::CGridPageToolBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("GridPageToolBar"));
    setIconSize(QSize(16, 16));
    setMovable(false);
    setFloatable(false);
    // CMemberGridPage::Command finds actions by these object names, so renaming one breaks such a
    // lookup.
    m_pProperties = MakeAction("PropertiesAction", tr("Properties"), StringTable::kGridPropertiesPrompt);
    addSeparator();
    m_pAdd = MakeAction("AddAction", tr("Add"), StringTable::kGridAddPrompt);
    m_pInsert = MakeAction("InsertAction", tr("Insert"), StringTable::kGridInsertPrompt);
    addSeparator();
    m_pCut = MakeAction("CutAction", tr("Cut"), StringTable::kGridCutPrompt);
    m_pCopy = MakeAction("CopyAction", tr("Copy"), StringTable::kGridCopyPrompt);
    m_pPaste = MakeAction("PasteAction", tr("Paste"), StringTable::kGridPastePrompt);
    m_pDelete = MakeAction("DeleteAction", tr("Delete"), StringTable::kGridDeletePrompt);
    addSeparator();
    // Prompt 0 means there is no prompt text; Qt then shows the action's own text as its tooltip.
    m_pMoveUp = MakeAction("MoveUpAction", tr("Move up"), 0);
    m_pMoveDown = MakeAction("MoveDownAction", tr("Move down"), 0);

    // The icons are taken from the widget's current style, so their look follows the platform.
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
    // No row has been clicked yet. Add stays enabled because it needs no focused row.
    EnableRowButtons(false);
}

// A prompt's first line is the command's status text and tip.
QAction* CGridPageToolBar::MakeAction(const char* objectName, const QString& text, int prompt)
{
    QAction* action = addAction(text);
    action->setObjectName(QString::fromLatin1(objectName));
    if (prompt != 0) {
        // A prompt of "Adds a row\nAdd" gives "Adds a row"; one without a line break is used
        // whole.
        const QString tip = StringTable::Text(prompt).section(u'\n', 0, 0);
        action->setStatusTip(tip);
        action->setToolTip(tip);
    }
    return action;
}

void CGridPageToolBar::EnableRowButtons(bool enabled)
{
    for (QAction* action : {m_pInsert, m_pCut, m_pCopy, m_pPaste, m_pDelete, m_pMoveUp, m_pMoveDown})
        action->setEnabled(enabled);
}
