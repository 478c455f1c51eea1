#include "ModelEditHistory.h"

#include <utility>

void ModelEditHistory::AddRecord(ModelEditRecord record)
{
    // Only the inverse records that undoing and redoing add keep the redo
    // stack; "redo allowed" alone would also keep it for a fresh edit made
    // after an undo, and a later redo would then replay a stale record.
    if (m_bApplying || m_bRedoing)
    {
        m_bRedoAllowed = true;
    }
    else
    {
        m_bRedoAllowed = false;
        m_redo.clear();
    }
    if (m_undo.size() >= kMaxRecords)
        m_undo.pop_front();
    m_undo.push_back(std::move(record));
}

void ModelEditHistory::Undo()
{
    if (m_undo.empty())
        return;
    ModelEditRecord record = std::move(m_undo.back());
    m_undo.pop_back();
    // What the observer or the edit records while the step runs is the
    // inverse of this record and goes to the redo stack; when nothing was
    // recorded, the older records stay where they are.
    const std::size_t before = m_undo.size();
    m_bApplying = true;
    if (m_observer)
        m_observer(record);
    record.Apply();
    m_bApplying = false;
    if (m_undo.size() > before)
    {
        m_redo.push_back(std::move(m_undo.back()));
        m_undo.pop_back();
    }
}

void ModelEditHistory::Redo()
{
    if (m_redo.empty() || !m_bRedoAllowed)
        return;
    ModelEditRecord record = std::move(m_redo.back());
    m_redo.pop_back();
    m_bRedoing = true;
    if (m_observer)
        m_observer(record);
    record.Apply();
    m_bRedoing = false;
}

void ModelEditHistory::Clear()
{
    m_undo.clear();
    m_redo.clear();
}

ModelEditHistory::Observer ModelEditHistory::SetObserver(Observer observer)
{
    Observer previous = std::move(m_observer);
    m_observer = std::move(observer);
    return previous;
}
