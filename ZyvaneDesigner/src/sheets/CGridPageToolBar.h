#pragma once

#include <QToolBar>

class QAction;

// The small toolbar above a grid page: Properties, Add, Insert, Cut, Copy,
// Paste, Delete, Move up and Move down. The clipboard it speaks of is the
// page's own, not the system's.
class CGridPageToolBar : public QToolBar
{
    Q_OBJECT

public:
    explicit CGridPageToolBar(QWidget* parent = nullptr);

    QAction* PropertiesAction() const { return m_pProperties; }
    QAction* AddAction() const { return m_pAdd; }
    QAction* InsertAction() const { return m_pInsert; }
    QAction* CutAction() const { return m_pCut; }
    QAction* CopyAction() const { return m_pCopy; }
    QAction* PasteAction() const { return m_pPaste; }
    QAction* DeleteAction() const { return m_pDelete; }
    QAction* MoveUpAction() const { return m_pMoveUp; }
    QAction* MoveDownAction() const { return m_pMoveDown; }

    // Insert, Cut, Copy, Paste, Delete, Move up and Move down; Add is never
    // disabled and Properties is the page's own business.
    void EnableRowButtons(bool enabled);

private:
    QAction* MakeAction(const char* objectName, const QString& text, int prompt);

    QAction* m_pProperties = nullptr;
    QAction* m_pAdd = nullptr;
    QAction* m_pInsert = nullptr;
    QAction* m_pCut = nullptr;
    QAction* m_pCopy = nullptr;
    QAction* m_pPaste = nullptr;
    QAction* m_pDelete = nullptr;
    QAction* m_pMoveUp = nullptr;
    QAction* m_pMoveDown = nullptr;
};
