// The create-tool base: its neutral handlers, the redraw flag, the texts the
// tools show and how a tool reaches the user.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "ZyCreateCmd.h"
#include "ZyToolStrings.h"
#include "ZyUserMessage.h"

using namespace tooltest;

namespace
{
// A tool that only counts its cancels and can say something.
class CountingTool : public ZyCreateCmd
{
public:
    // Returns a value unlike the neutral result, so a test can tell that a handler passed on what
    // this method returned.
    int Cancel() override
    {
        ++cancels;
        return 42;
    }
    // Makes the base's Notify callable from the tests.
    void Say(const std::string& text) const { Notify(text); }
    int cancels = 0;
};

// Collects the texts sent to the message handler. The list is static because the handler is a
// plain function with no object to write to; a test must clear it before use.
std::vector<std::pair<std::string, std::string>>& Shown()
{
    static std::vector<std::pair<std::string, std::string>> shown;
    return shown;
}
void RecordShown(const std::string& text, const std::string& caption)
{
    Shown().emplace_back(text, caption);
}
} // namespace

// A new tool has no type, text, entity or notifier, and the setters report 1 even for a null
// context. The node tools differ in this and refuse one.
TEST(ZyCreateCmd, StartsEmptyAndStoresWhatTheViewGivesIt)
{
    ZyCreateCmd tool;
    EXPECT_EQ(tool.GetType(), 0);
    EXPECT_EQ(tool.GetMsg(), "");
    EXPECT_EQ(tool.GetEntity(), nullptr);
    EXPECT_EQ(tool.GetOtherEntity(), nullptr);
    EXPECT_EQ(tool.GetNeedRedraw(), 0);
    EXPECT_EQ(tool.GetNotifier(), nullptr);

    QImage image(10, 10, QImage::Format_RGB32);
    ZyPainterDrawContext dc(&image);
    int window = 0;
    EXPECT_EQ(tool.SetDC(&dc), 1);
    EXPECT_EQ(tool.SetDC(nullptr), 1) << "the base stores a null context too";
    EXPECT_EQ(tool.SetHWND(&window), 1);
    tool.SetNeedRedraw(1);
    EXPECT_EQ(tool.GetNeedRedraw(), 1);
}

// The base answers presses, moves, releases and double clicks with no result. A right press goes
// through the virtual Cancel, so a derived tool needs to override only that to clean up.
TEST(ZyCreateCmd, HandlersReportNothingAndARightPressCancels)
{
    ToolView view(40, 40);
    CountingTool tool;
    const QImage before = view.image;
    std::vector<std::string> failures;
    // The 42 on the last step is CountingTool's own cancel result; getting it back shows that the
    // right press returns what Cancel returns.
    view.Run(tool,
             {{Ev::Down, P(5, 5), 0, ToolResultNone},
              {Ev::Move, P(9, 9), MK_SHIFT, ToolResultNone},
              {Ev::Up, P(9, 9), 0, ToolResultNone},
              {Ev::DblClk, P(9, 9), 0, ToolResultNone},
              {Ev::RDown, P(9, 9), 0, 42}},
             &failures);
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(tool.cancels, 1);
    EXPECT_EQ(DiffPixels(view.image, before), 0) << "the base draws nothing";
    ZyCreateCmd plain;
    EXPECT_EQ(plain.Cancel(), ToolResultNone);
    EXPECT_EQ(view.Send(plain, Ev::RDown, P(1, 1)), ToolResultNone);
}

// A message goes to the notifier if one is set and otherwise to the global handler, never to both
// here. The caption is the same on either way.
TEST(ZyCreateCmd, TellsTheUserThroughTheNotifierOrTheMessageHandler)
{
    CountingTool tool;
    RecordingNotifier notifier;
    tool.SetNotifier(&notifier);
    tool.Say("There are already start in the diagram");
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].first, "There are already start in the diagram");
    EXPECT_EQ(notifier.messages[0].second, "Zyvane");

    tool.SetNotifier(nullptr);
    Shown().clear();
    // The handler is global, so the previous one is kept and put back before the assertions; a
    // failing ASSERT leaves the test at once and would skip a later restore.
    const auto previous = ZyUserMessage::SetHandler(&RecordShown);
    tool.Say("hello");
    ZyUserMessage::SetHandler(previous);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].second, "Zyvane");
    // Still the one message from before: the second text did not reach the notifier that had been
    // taken off.
    EXPECT_EQ(notifier.messages.size(), 1u);
}

// Pins the ids and their exact texts, since tools look up their prompts by number. An unknown id
// gives an empty text and no failure.
TEST(ZyToolStrings, TableKeepsItsIdsAndTextsAndTakesTranslations)
{
    struct Case
    {
        int id;
        const char* text;
    };
    const Case cases[] = {
        {1, "Please input position of class"},
        {2, "Creates a class"},
        {3, "Please input new position of class"},
        {4, "Please input start point to be move"},
        {5, "Please input position of note"},
        {6, "Craetes a line"},
        {7, "Please input start of line"},
        {8, "Please input end of line"},
        {9, "Move icon(s) or Resize icon(s)"},
        {10, "Please Select icon(s)"},
        {11, "Please select start of icon"},
        {12, "Please select end of icon"},
        {13, "There are already start in the diagram"},
        {14, "Default note"},
        {15, "Default Text"},
        {57344, "Zyvane"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZyToolStrings::Load(c.id), c.text) << c.id;
    EXPECT_EQ(ZyToolStrings::Load(0), "");
    // 16 is the first id after the unbroken run from 1 to 15, just past the end of the short
    // texts.
    EXPECT_EQ(ZyToolStrings::Load(16), "");

    // Translates a single entry and returns null for the others, which must make Load fall back to
    // the built-in text.
    const auto previous = ZyToolStrings::SetTranslator([](int id) -> const char* {
        return id == ZyToolStrings::SelectIcons ? "Bitte Symbole wählen" : nullptr;
    });
    EXPECT_EQ(ZyToolStrings::Load(10), "Bitte Symbole wählen");
    EXPECT_EQ(ZyToolStrings::Load(9), "Move icon(s) or Resize icon(s)") << "untranslated entries keep their text";
    EXPECT_EQ(ZyToolStrings::Load(99), "") << "a translator adds no ids";
    // The translator is global too; putting the old one back keeps the translation out of other
    // tests, and the next check confirms it.
    ZyToolStrings::SetTranslator(previous);
    EXPECT_EQ(ZyToolStrings::Load(10), "Please Select icon(s)");
}
