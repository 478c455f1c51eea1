// The undo and redo store: bounded, redo emptied by a new edit, and the
// apply table of model and package edits.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ModelEditHistory.h"
#include "ModelEditRecord.h"
#include "ZyFactory.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace
{
// Builds a record that carries a text. Records that must have none are constructed directly,
// because for some kinds the mere presence of a text decides the result.
ModelEditRecord TextRecord(int kind, int level, const std::string& text)
{
    ModelEditRecord record(kind, level);
    record.text = text;
    return record;
}

struct ModelDeleter
{
    // The factory call takes the address of a pointer, so it gets that of the parameter, which is
    // a local copy. The unique_ptr therefore does not see any change made to it.
    void operator()(ZyvaneModel* model) const { ZyFactory().DestoryUMLModel(&model); }
};
using ModelPtr = std::unique_ptr<ZyvaneModel, ModelDeleter>;
} // namespace

TEST(ModelEditHistory, NewHistoryOffersNeitherUndoNorRedo)
{
    ModelEditHistory history;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    // Undo and redo on empty stacks must do nothing: neither may fail or leave a record on the
    // other stack.
    history.Undo();
    history.Redo();
    EXPECT_EQ(history.UndoCount(), 0u);
    EXPECT_EQ(history.RedoCount(), 0u);
}

TEST(ModelEditHistory, The101stRecordDropsTheOldest)
{
    ModelEditHistory history;
    // Numbering the texts makes the dropped record visible. After 101 additions record 1 is gone
    // and records 2 to 101 remain, which is exactly 100.
    for (int i = 1; i <= 101; ++i)
        history.AddRecord(TextRecord(7, 1, std::to_string(i)));
    EXPECT_EQ(history.UndoCount(), ModelEditHistory::kMaxRecords);
    EXPECT_EQ(*history.OldestUndo().text, "2");
    EXPECT_EQ(*history.NewestUndo().text, "101");
    EXPECT_TRUE(history.CanUndo());
}

// The observer plays the part of the edit that records its own inverse.
TEST(ModelEditHistory, UndoMovesTheInverseToRedoAndANewEditClearsIt)
{
    ModelEditHistory history;
    // The observer calls back into the history while an undo or redo is still running. A record
    // added during an undo lands on the redo stack, and one added during a redo lands on the undo
    // stack.
    history.SetObserver([&](const ModelEditRecord& record) {
        history.AddRecord(TextRecord(record.kind, record.level, "inverse of " + *record.text));
    });
    history.AddRecord(TextRecord(7, 1, "first"));
    history.Undo();
    EXPECT_EQ(history.UndoCount(), 0u);
    EXPECT_EQ(history.RedoCount(), 1u);
    EXPECT_TRUE(history.CanRedo());

    // Redoing records the inverse again without emptying the redo stack.
    history.AddRecord(TextRecord(7, 1, "second"));
    // This addition came from outside an undo or redo, so it counts as a new edit and discards the
    // inverse of "first".
    EXPECT_EQ(history.RedoCount(), 0u);
    history.Undo();
    // The undo stack is already empty here, because "first" was undone before. The second call
    // does nothing and the redo stack keeps its single record.
    history.Undo();
    ASSERT_EQ(history.RedoCount(), 1u);
    history.Redo();
    EXPECT_EQ(history.RedoCount(), 0u);
    ASSERT_EQ(history.UndoCount(), 1u);
    // Each pass through the observer adds one prefix: the undo made "inverse of second", and
    // redoing that record put the inverse of it back on the undo stack.
    EXPECT_EQ(*history.NewestUndo().text, "inverse of inverse of second");

    history.Undo();
    ASSERT_TRUE(history.CanRedo());
    // With the observer gone, the next record is a plain new edit made while a redo is available,
    // and it has to clear that redo.
    history.SetObserver(nullptr);
    history.AddRecord(TextRecord(7, 1, "fresh"));
    EXPECT_EQ(history.RedoCount(), 0u);
    EXPECT_FALSE(history.CanRedo());
}

// An undo that records nothing leaves the older records for later undos.
TEST(ModelEditHistory, UndoWithoutInverseKeepsOlderRecords)
{
    ModelEditHistory history;
    history.AddRecord(TextRecord(7, 1, "older"));
    history.AddRecord(TextRecord(7, 1, "newer"));
    // No observer is set, so nothing records an inverse. The undone record is simply dropped and
    // the redo stack stays empty.
    history.Undo();
    ASSERT_EQ(history.UndoCount(), 1u);
    EXPECT_EQ(*history.NewestUndo().text, "older");
    EXPECT_EQ(history.RedoCount(), 0u);
}

TEST(ModelEditRecord, ApplyCarriesOutTheModelAndPackageEdits)
{
    ZyFactory factory;
    ModelPtr model(factory.ProduceUMLModel());
    ZyPackage* target = model->CreatePackage("Target");
    ASSERT_NE(target, nullptr);

    // The second number picks the target: in these records level 0 works on the model and level 1
    // on the target package, so each record fills only the pointer that its level uses.
    ModelEditRecord author = TextRecord(0, 0, "Ada");
    author.model = model.get();
    ModelEditRecord language = TextRecord(1, 0, "Java");
    language.model = model.get();
    ModelEditRecord rename = TextRecord(2, 0, "Renamed");
    rename.model = model.get();
    ModelEditRecord packageName = TextRecord(7, 1, "Moved");
    packageName.targetPackage = target;
    ModelEditRecord useNamespace = TextRecord(8, 1, "");
    useNamespace.targetPackage = target;
    for (ModelEditRecord* record : {&author, &language, &rename, &packageName, &useNamespace})
        EXPECT_TRUE(record->Apply());
    EXPECT_EQ(model->GetAuthor(), "Ada");
    EXPECT_EQ(model->GetLanguage(), "Java");
    EXPECT_EQ(model->GetName(), "Renamed");
    EXPECT_EQ(target->GetName(), "Moved");
    EXPECT_EQ(target->GetUseNamespace(), 1);

    // Built without a text, unlike the record above. A kind 8 record turns the flag on when a text
    // is present and off when there is none.
    ModelEditRecord noNamespace(8, 1);
    noNamespace.targetPackage = target;
    noNamespace.Apply();
    EXPECT_EQ(target->GetUseNamespace(), 0);

    // A combination outside the table changes nothing.
    ModelEditRecord unknown = TextRecord(7, 0, "Ignored");
    unknown.model = model.get();
    // Apply still reports success for an unknown combination, so its result does not tell whether
    // anything was changed. The unchanged name does.
    EXPECT_TRUE(unknown.Apply());
    EXPECT_EQ(model->GetName(), "Renamed");
}

TEST(ModelEditRecord, AddingAPackageHandsItToItsNewOwner)
{
    ZyFactory factory;
    ModelPtr model(factory.ProduceUMLModel());
    ZyPackage* parent = model->CreatePackage("Parent");
    ASSERT_NE(parent, nullptr);

    ModelEditRecord addChild(6, 1);
    addChild.targetPackage = parent;
    addChild.packageToAdd.reset(factory.ProducePackage("Child", nullptr, nullptr, 0));
    // The raw pointer is taken before Apply, because the record gives up its package there and
    // could no longer supply it for the comparison.
    ZyPackage* child = addChild.packageToAdd.get();
    addChild.Apply();
    // The record must let go of the package once the parent holds it, otherwise both would free
    // it.
    EXPECT_EQ(addChild.packageToAdd, nullptr);
    EXPECT_EQ(parent->SearchChildPackage("Child"), child);

    ModelEditRecord removeChild(4, 1);
    removeChild.targetPackage = parent;
    // Removal names the package by a plain pointer and not an owning one, since at this moment the
    // parent still owns it.
    removeChild.packageToRemove = child;
    removeChild.Apply();
    EXPECT_EQ(parent->SearchChildPackage("Child"), nullptr);

    ModelEditRecord addTop(6, 0);
    addTop.model = model.get();
    addTop.packageToAdd.reset(factory.ProducePackage("Top", nullptr, nullptr, 0));
    addTop.Apply();
    EXPECT_EQ(addTop.packageToAdd, nullptr);
    EXPECT_NE(model->SearchPackage("Top"), nullptr);

    // A record dropped unapplied frees the package it holds (checked by the
    // sanitizer build).
    ModelEditHistory history;
    ModelEditRecord pending(6, 0);
    pending.packageToAdd.reset(factory.ProducePackage("Pending", nullptr, nullptr, 0));
    // The record owns a package, so it is moved into the history. Clear then has to destroy the
    // record together with the package that was never applied.
    history.AddRecord(std::move(pending));
    history.Clear();
    EXPECT_FALSE(history.CanUndo());
}
