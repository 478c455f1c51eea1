#include "ModelEditHistory.h"

#include <utility>

void ModelEditHistory::AddRecord(ModelEditRecord record)
{
    if (m_bApplying || m_bRedoAllowed)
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
    if (m_observer)
        m_observer(record);
    const std::size_t before = m_undo.size();
    m_bApplying = true;
    record.Apply();
    m_bApplying = false;
    // Only a record that applying added (the inverse of this one) goes to
    // the redo stack; an older record is no inverse and stays for undo.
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
    if (m_observer)
        m_observer(record);
    m_bRedoAllowed = true;
    record.Apply();
    m_bRedoAllowed = false;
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
