#pragma once

#include <cstddef>
#include <deque>
#include <functional>

#include "ModelEditRecord.h"

// The undo and redo store of a diagram view or of the model tree. Nothing
// in the program records into it yet, so Undo and Redo stay disabled; the
// store itself works.
class ModelEditHistory
{
public:
    using Observer = std::function<void(const ModelEditRecord&)>;

    // The undo stack keeps the newest records only.
    static constexpr std::size_t kMaxRecords = 100;

    ModelEditHistory() = default;
    ModelEditHistory(const ModelEditHistory&) = delete;
    ModelEditHistory& operator=(const ModelEditHistory&) = delete;
    ~ModelEditHistory() { Clear(); }

    // A new edit empties the redo stack, except the inverse records that
    // undoing or redoing adds.
    void AddRecord(ModelEditRecord record);
    void Undo();
    void Redo();
    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return m_bRedoAllowed && !m_redo.empty(); }
    void Clear();
    // Called with each record just before it is applied; returns the previous observer.
    Observer SetObserver(Observer observer);

    std::size_t UndoCount() const { return m_undo.size(); }
    std::size_t RedoCount() const { return m_redo.size(); }
    // The newest record of the undo stack; the stack must not be empty.
    const ModelEditRecord& NewestUndo() const { return m_undo.back(); }
    const ModelEditRecord& OldestUndo() const { return m_undo.front(); }

private:
    std::deque<ModelEditRecord> m_undo;
    std::deque<ModelEditRecord> m_redo;
    bool m_bApplying = false;
    bool m_bRedoing = false;
    bool m_bRedoAllowed = false;
    Observer m_observer;
};
