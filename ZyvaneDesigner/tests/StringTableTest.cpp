// The built-in English texts read as English: words spelled out and a space
// after each full stop, on the messages and on the labels that show them.

#include <QLabel>
#include <gtest/gtest.h>

#include "CModelGeneralPropertyPage.h"
#include "PropertyPageTestSupport.h"
#include "StringTable.h"
#include "ZyWorkspace.h"
#include "ZyvaneModel.h"

namespace {

TEST(StringTableTest, BuiltInTextsAreSpelledAndSpaced)
{
    // The %1 stays in the expected text because BuiltIn is compared before a name is filled in.
    const std::pair<int, const char*> cases[] = {
        {StringTable::kModelChanged, "The model \"%1\" has been changed. Do you want to save the changes?"},
        {StringTable::kLibraryChanged, "The library \"%1\" has been changed. Do you want to save the changes?"},
        {StringTable::kWorkspaceChanged, "The workspace \"%1\" has been changed. Do you want to save the changes?"},
        {StringTable::kConfirmClassifierChange, "Do you want to change the classifier of this object?"},
        {StringTable::kEditorInvalid, "The editor may be invalid. Please set editor first."},
        {StringTable::kAddSetors, "Add setters"},
        {StringTable::kOverrideVirtualMethods, "Override virtual methods..."},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each wrong text, and the
    // printed id tells which one it was.
    for (const auto& [id, text] : cases)
        EXPECT_EQ(StringTable::BuiltIn(id), QString::fromLatin1(text)) << id;
}

TEST(StringTableTest, ModelPageLabelsItsNameWithTwoWords)
{
    // Declaration order matters: locals are destroyed in reverse, so the page goes first, then its
    // context, and the workspace both rely on goes last.
    ZyWorkspace workspace;
    ZyvaneModel* model = workspace.CreateModel("Shop", "");
    PageTestContext env(&workspace);
    CModelGeneralPropertyPage page(model, env.context);
    // Called by hand, since no sheet hosts the page here, and before the labels are gathered.
    page.OnInitPage();
    QStringList labels;
    for (const QLabel* label : page.findChildren<QLabel*>())
        labels << label->text();
    // The list must hold this exact entry: "Modelname:" or a longer label containing the words
    // would fail.
    EXPECT_TRUE(labels.contains(QStringLiteral("Model name:"))) << labels.join(u'|').toStdString();
}

} // namespace
