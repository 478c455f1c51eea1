/*
 * Drives a CSynEditCtrl through its public calls and through synthetic keys and mouse events, then
 * checks its text, colours, geometry, drawn pixels and stored settings. The fixture points
 * XDG_CONFIG_HOME at a temporary folder before a test body runs, so the editors and Store() meet
 * in one private store. Colour tests reduce a line to a string of letters, read from the block's
 * layout on one side and taken from ParseLine or written by hand on the other. Drawing tests grab
 * a widget into an image and count the pixels of a colour.
 */
#include "CSynEditCtrl.h"
#include "ParseRules.h"
#include "SynEditHighlighter.h"
#include "SyntaxKeywordList.h"
#include "SyntaxTokenizer.h"
#include "ZySettingsStore.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Every editor of these tests reads and writes a store of its own folder.
class CSynEditCtrlTest : public ::testing::Test
{
protected:
    // The old value is taken in the initialiser list, before the body overwrites the variable.
    CSynEditCtrlTest() : m_savedConfigHome(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", m_folder.path().toUtf8());
    }
    // The destructor body runs before the members are destroyed, so the variable no longer names
    // the temporary folder when m_folder removes it.
    ~CSynEditCtrlTest() override { qputenv("XDG_CONFIG_HOME", m_savedConfigHome); }

    // Editors that are measured draw with a face the README installs, so
    // that whatever other fonts the machine has stand in for none.
    std::unique_ptr<CSynEditCtrl> MakeEditor(int language, const std::string& text = std::string(), int pixels = 12)
    {
        auto editor = std::make_unique<CSynEditCtrl>();
        editor->resize(400, 200);
        EditorFont font;
        font.lfFaceName = "DejaVu Sans Mono";
        // A negative height is a size in pixels: -15 gives a font of pixelSize 15 in the settings
        // test below.
        font.lfHeight = -pixels;
        editor->SetLogFont(font);
        editor->SetShowLineNumber(true);
        editor->Initialize();
        editor->SetLanguage(language);
        // The text goes in last, because Initialize empties the document.
        editor->SetText(text);
        return editor;
    }

    // Opens the store anew on each call, so a check reads what an editor has really written and
    // not what it still holds in memory.
    static ZySettingsStore Store() { return ZySettingsStore(ZySettingsStore::StandardPath()); }

    QTemporaryDir m_folder;
    QByteArray m_savedConfigHome;
};

// One letter per character of a block, by the colour kind its format draws
// in: C comment, K keyword or tag, N normal, 9 number, S string, H char.
std::string ColoursOfBlock(const CSynEditCtrl& editor, const QTextBlock& block)
{
    // The highlighter leaves its colours as format ranges in the block's layout, not in the
    // character formats of the document, so they are read from there.
    std::string letters;
    const QString text = block.text();
    const auto formats = block.layout()->formats();
    for (int k = 0; k < text.size(); ++k)
    {
        // Stays invalid where no range covers the character. The loop does not stop at a hit, so
        // of overlapping ranges the last one counts.
        QColor colour;
        for (const QTextLayout::FormatRange& range : formats)
            if (k >= range.start && k < range.start + range.length)
                colour = range.format.foreground().color();
        // GetColor packs red into the lowest byte: 0x123456 is compared as red 0x56, green 0x34
        // and blue 0x12. A character whose colour belongs to none of the five kinds keeps the '?',
        // which then shows in the failing string.
        char letter = '?';
        // String and character share a colour by default: S stands for both.
        for (int kind : {0, 1, 2, 3, 4})
            if (colour == QColor(static_cast<int>(editor.GetColor(kind) & 0xFF),
                                 static_cast<int>((editor.GetColor(kind) >> 8) & 0xFF),
                                 static_cast<int>((editor.GetColor(kind) >> 16) & 0xFF)))
            {
                // The kind is the index into the letters, so 0 gives C and 3 gives 9. The first
                // match ends the search; if two kinds share a colour, the lower one names it.
                letter = "CKN9S"[kind];
                break;
            }
        letters += letter;
    }
    return letters;
}

// Lines are blocks counted from 0, so wrapping a long line into several rows does not shift the
// numbers.
std::string ColoursOfLine(const CSynEditCtrl& editor, int line)
{
    return ColoursOfBlock(editor, editor.document()->findBlockByNumber(line));
}

// What the tokenizers say for the whole text, one letter per character,
// each line starting in the state the one before ended in.
std::vector<std::string> TokenizerColours(int language, const QString& text)
{
    const ParseRules rules = ParseRules::Load(language, nullptr);
    SyntaxKeywordList keywords;
    keywords.Load(rules, nullptr);
    std::vector<std::string> result;
    int state = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
    {
        // Outside HTML and XML just the open block comment carries over to the next line; whatever
        // else ParseLine returned ends with its line.
        if (language != kSyntaxHtml && language != kSyntaxXml)
            state &= kParseInBlockComment;
        std::vector<int> positionOfByte;
        // A space is added behind the line before parsing, and the loops below leave it out again.
        // positionOfByte leads from a byte back to its character, so the bytes of a multi-byte
        // character all write the same letter.
        const std::string bytes = SynEditHighlighter::LineBytes(line, &positionOfByte) + ' ';
        std::vector<SyntaxToken> tokens;
        state = ParseLine(rules, keywords, state, bytes, &tokens);
        // Characters in front of the first token keep this N.
        std::string letters(static_cast<std::size_t>(line.size()), 'N');
        for (std::size_t k = 0; k < tokens.size(); ++k)
        {
            // A token carries its start but no end, so it runs to the start of the next one, and
            // the last runs to the end of the line without the added space. "int a;" makes 7 bytes
            // with that space, so its last token ends at 6.
            const std::size_t end = k + 1 < tokens.size() ? tokens[k + 1].start : bytes.size() - 1;
            // Kinds 4 and 5 both become S here, matching ColoursOfBlock, which cannot tell the two
            // apart while they share a colour.
            for (std::size_t b = tokens[k].start; b < end && b < positionOfByte.size() - 1; ++b)
                letters[positionOfByte[b]] = "CKN9SS"[tokens[k].kind];
        }
        result.push_back(letters);
    }
    return result;
}

// A fixture file, the language number it is loaded under, and a few lines, counted from 0, with
// their letters written out.
struct FixtureCase
{
    const char* file;
    int language;
    // Lines checked by hand, beside the comparison of every line.
    std::vector<std::pair<int, std::string>> lines;
};

TEST_F(CSynEditCtrlTest, EachLanguageFamilysFixtureIsColouredAsTheTokenizersSay)
{
    // The comparison with TokenizerColours takes ParseLine's word for what is right. These literal
    // strings do not, so they also catch a tokenizer that changes its answer. The length of a
    // string has to equal that of its line.
    const std::vector<FixtureCase> cases{
        {"sample.cpp", 8, {{0, "KKKKKKKKNNNNNNNNN"}, {2, std::string(35, 'C')}, {6, "NKKKKKKNNNNN9999NNN99NNCCCCCCCCCCCNKKKNNNNN9N"}}},
        {"sample.java", 16, {{1, std::string(16, 'C')}, {3, "KKKKKKNKKKKKNNNNNNN"}}},
        {"sample.bas", 3, {{1, "NNNNNNNN9999NCCCCCCCCCCC"}, {2, std::string(12, 'C')}}},
        {"sample.pas", 21, {{2, std::string(18, 'C')}, {4, "KKKKKNNNNNN999NNCCCCCCCCCCCCCCCCCCNKKKN"}}},
        {"sample.py", 27, {{1, "NNNNCCCCCCCCCCC"}, {3, "KKKKKNSSSSSSN"}}},
        {"sample.rb", 30, {{1, std::string(13, 'C')}, {2, "CCCC"}}},
        {"sample.bat", 4, {{1, std::string(12, 'C')}}},
        {"sample.html", 14, {{2, std::string(14, 'C')}, {5, std::string(10, 'S')}}},
        {"sample.xml", 34, {{3, "CCCCCCCC"}, {4, "KKKKKNKKKKKNN9NKNNNKKKKKKK"}}},
    };
    for (const FixtureCase& c : cases)
    {
        SCOPED_TRACE(c.file);
        const std::string path = std::string(ZY_EDITOR_FIXTURES) + "/" + c.file;
        auto editor = MakeEditor(c.language);
        ASSERT_TRUE(editor->LoadFromFile(path));
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // One entry per line, with an empty one after a final newline; the loop below indexes it
        // by the editor's block number.
        const std::vector<std::string> expected = TokenizerColours(c.language, QString::fromUtf8(file.readAll()));
        for (int line = 0; line < editor->blockCount(); ++line)
            EXPECT_EQ(ColoursOfLine(*editor, line), expected[line]) << "line " << line;
        for (const auto& [line, letters] : c.lines)
            EXPECT_EQ(ColoursOfLine(*editor, line), letters) << "line " << line;
    }
}

TEST_F(CSynEditCtrlTest, EditsUndoAndPasteRecolourTheLinesTheyAffect)
{
    auto editor = MakeEditor(8, "int a;\nint b;\nint c;\nint d;");
    const std::vector<std::string> plain{"KKKNNN", "KKKNNN", "KKKNNN", "KKKNNN"};
    // The block count is read again on each call, because the paste further down changes it from
    // four lines to six.
    const auto colours = [&] {
        std::vector<std::string> lines;
        for (int line = 0; line < editor->blockCount(); ++line)
            lines.push_back(ColoursOfLine(*editor, line));
        return lines;
    };
    ASSERT_EQ(colours(), plain);

    // Typing a comment opener on line 2 turns everything below into comment.
    QTextCursor cursor(editor->document()->findBlockByNumber(1));
    editor->setTextCursor(cursor);
    QTest::keyClicks(editor.get(), "/*");
    EXPECT_EQ(colours(), (std::vector<std::string>{"KKKNNN", "CCCCCCCC", "CCCCCC", "CCCCCC"}));

    // An edit away from the caret (as a replace does) closes it again.
    QTextCursor elsewhere(editor->document()->findBlockByNumber(2));
    // This cursor is never given to the editor, so the editor's own caret stays where the typing
    // left it.
    elsewhere.movePosition(QTextCursor::EndOfBlock);
    elsewhere.insertText(QStringLiteral("*/"));
    EXPECT_EQ(colours(), (std::vector<std::string>{"KKKNNN", "CCCCCCCC", "CCCCCCCC", "KKKNNN"}));

    editor->undo();
    editor->undo();
    EXPECT_EQ(editor->GetText(), "int a;\nint b;\nint c;\nint d;");
    EXPECT_EQ(colours(), plain);

    // A pasted block above the caret opens a comment over the lines below.
    QApplication::clipboard()->setText(QStringLiteral("x;\n/* open\n"));
    editor->setTextCursor(QTextCursor(editor->document()->findBlockByNumber(1)));
    editor->moveCursor(QTextCursor::StartOfBlock);
    editor->paste();
    EXPECT_EQ(colours(), (std::vector<std::string>{"KKKNNN", "NN", "CCCCCCC", "CCCCCC", "CCCCCC", "CCCCCC"}));
    // The whole paste is a single undo step.
    editor->undo();
    EXPECT_EQ(colours(), plain);
}

TEST_F(CSynEditCtrlTest, AnUndoLimitOfNoneTurnsUndoOff)
{
    for (const int limit : {0, 1, 100})
    {
        SCOPED_TRACE(limit);
        auto editor = MakeEditor(8, "a");
        // Set after the text, so the typing below is what the limit is tried on.
        editor->SetUndoLimit(limit);
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor.get(), "bc");
        editor->undo();
        // With 0 the undo does nothing and "abc" stays. With 1 and with 100 the keys "b" and "c"
        // form one step, so a single undo takes both back.
        EXPECT_EQ(editor->GetText(), limit == 0 ? "abc" : "a");
        // The default of -1 is none of the limits tried, so a value that was never written cannot
        // pass. Other store checks use -1 in the same way.
        EXPECT_EQ(Store().GetInt("icrEdit_Values", "m_nUndoLimits", -1), limit);
    }
}

TEST_F(CSynEditCtrlTest, TheMarginHoldsTheDigitsOfTheLineCount)
{
    struct MarginCase
    {
        int lines;
        bool numbers;
        int digits;
    };
    // The steps from 9 to 10 and on to 100 lines are where another digit is needed. The -1 goes
    // unread, as that case shows no numbers.
    const std::vector<MarginCase> cases{{1, true, 1}, {9, true, 1}, {10, true, 2}, {100, true, 3}, {100, false, -1}};
    auto editor = MakeEditor(8);
    const int digit = editor->GetDigitWidth();
    EXPECT_EQ(digit, editor->fontMetrics().horizontalAdvance(QLatin1Char('8')));
    for (const MarginCase& c : cases)
    {
        SCOPED_TRACE(c.lines);
        editor->SetShowLineNumber(c.numbers);
        // The last line has no newline: 100 lines are 99 times "x\n" and one "x". A newline at the
        // end would add an empty line, and 9 would then already need two digits.
        editor->SetText(QString(QStringLiteral("x\n")).repeated(c.lines - 1).append(QLatin1Char('x')).toStdString());
        // Were a digit 7 pixels wide, ten lines would need 2 * 7 + 15 + 4 = 33 pixels. Without
        // numbers the digits and the 4 both drop out and 15 remain.
        const int expected = c.numbers ? c.digits * digit + 15 + 4 : 15;
        EXPECT_EQ(editor->GetMarginWidth(), expected);
        // The viewport has to start where the margin ends, or the margin would cover the text.
        EXPECT_EQ(editor->viewport()->geometry().left() - editor->contentsRect().left(), expected);
    }

    // Typing the tenth line widens the margin by one digit.
    editor->SetShowLineNumber(true);
    // Eight times "x\n" and a last "x" make nine lines, one short of the second digit.
    editor->SetText(QString(QStringLiteral("x\n")).repeated(8).append(QLatin1Char('x')).toStdString());
    const int nine = editor->GetMarginWidth();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClick(editor.get(), Qt::Key_Return);
    EXPECT_EQ(editor->GetMarginWidth(), nine + digit);
}

TEST_F(CSynEditCtrlTest, TabsStopEveryTabSizeDigitWidthsFromTheLineStart)
{
    struct TabCase
    {
        int tabSize;
        const char* text;
        int stop;
    };
    // The stop counts whole tab widths from the line start. With a size of 4, "abc" leaves room
    // before the first stop, while "abcd" reaches it exactly, so its tab goes on to the second, 8
    // digits in. With a size of 2, "abc" passes the first stop at 2 and its tab ends at 4, the
    // second.
    const std::vector<TabCase> cases{{4, "abc\tX", 1}, {4, "abcd\tX", 2}, {4, "\tX", 1}, {8, "abcd\tX", 1}, {2, "abc\tX", 2}};
    auto editor = MakeEditor(8);
    for (const TabCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        editor->SetTabSize(c.tabSize);
        editor->SetText(c.text);
        // Measured in fractions of a pixel, since a rounded digit width would put the error into
        // the stop several times over.
        const double digit = QFontMetricsF(editor->font()).horizontalAdvance(QLatin1Char('8'));
        EXPECT_DOUBLE_EQ(editor->GetTabWidth(), c.tabSize * digit);
        QTextCursor lineStart(editor->document());
        QTextCursor afterTab(editor->document());
        // Leaves the cursor between the tab and the X: "abc\tX" has 5 characters, so position 4.
        // The texts are plain ASCII, so bytes and positions agree.
        afterTab.setPosition(static_cast<int>(std::string(c.text).size()) - 1);
        // cursorRect gives whole pixels, hence the tolerance of one.
        EXPECT_NEAR(editor->cursorRect(afterTab).x() - editor->cursorRect(lineStart).x(), c.stop * c.tabSize * digit, 1.0);
    }
}

TEST_F(CSynEditCtrlTest, SettingsRoundTripThroughTheStore)
{
    EditorFont font;
    font.lfFaceName = "DejaVu Sans Mono";
    font.lfHeight = -15;
    font.lfWidth = 7;
    font.lfPitchAndFamily = 49;
    font.lfWeight = 700;
    {
        // The inner block ends this editor's life, and its end is the save that the cross and tab
        // markers wait for: they read 0 inside the block and 1 right after it.
        auto editor = MakeEditor(8);
        editor->SetTabSize(8);
        editor->SetWrapMode(1);
        editor->SetShowSelectLine(true);
        editor->SetShowUnderLine(true);
        editor->SetShowReturnLineToken(true);
        editor->SetReadOnly(true);
        editor->SetLogFont(font);
        editor->SetColor(0, 0x123456);
        // Cross and tab markers wait for the next save.
        editor->SetShowCross(true);
        editor->SetShowTabSpace(true);
        EXPECT_EQ(Store().GetInt("icrEdit_Values", "m_bShowCross", -1), 0);
        EXPECT_EQ(Store().GetInt("icrEdit_Values", "m_bShowTabSpace", -1), 0);
        // Colours are kept in a group per language. This editor has language 8, so its change
        // lands in the CPP group and leaves the JAVA group without an entry.
        EXPECT_FALSE(Store().Contains("icrEdit_Color_JAVA", "m_clrCommentColor"));
        EXPECT_EQ(Store().GetInt("icrEdit_Color_CPP", "m_clrCommentColor", 0), 0x123456);
        EXPECT_TRUE(editor->isReadOnly());
        EXPECT_EQ(editor->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(editor->font().pixelSize(), 15);
        EXPECT_EQ(editor->font().weight(), QFont::Bold);
    }
    EXPECT_EQ(Store().GetInt("icrEdit_Values", "m_bShowCross", -1), 1);

    // Built directly and not with MakeEditor, which would set a font and a language of its own
    // over the stored values this part is meant to read.
    CSynEditCtrl again;
    again.Initialize();
    EXPECT_EQ(again.GetTabSize(), 8);
    EXPECT_EQ(again.GetWrapMode(), 1);
    EXPECT_TRUE(again.GetShowSelectLine());
    EXPECT_TRUE(again.GetShowUnderLine());
    EXPECT_TRUE(again.GetShowReturnLineToken());
    EXPECT_TRUE(again.GetShowCross());
    EXPECT_TRUE(again.GetShowTabSpace());
    EXPECT_TRUE(again.GetReadOnly());
    EXPECT_TRUE(again.isReadOnly());
    EXPECT_EQ(again.GetLogFont(), font);
    EXPECT_EQ(again.GetColor(0), 0x123456u);
    // Nothing was stored for language 16, so kind 0 falls back to its default although language 8
    // has a colour of its own.
    again.SetLanguage(16);
    EXPECT_EQ(again.GetColor(0), EditorSettings::DefaultColor(0));
    EXPECT_EQ(Store().GetInt("icrEdit_Values", "m_nLanguage", -1), 16);
}

TEST_F(CSynEditCtrlTest, AutoWordSelectIsSavedAsTheEditorHoldsIt)
{
    const auto stored = [] { return Store().GetInt("icrEdit_Values", "m_bAutoWordSelect", -1); };
    {
        auto editor = MakeEditor(8);
        editor->SetAutoWordSelect(true);
        EXPECT_EQ(stored(), 0) << "the switch alone saves nothing";
        // Saving one setting writes the others along with it, so the tab size carries the pending
        // switch into the store.
        editor->SetTabSize(4);
        EXPECT_EQ(stored(), 1);
    }
    EXPECT_EQ(stored(), 1);

    // The constructor already reads the store: the switch is on here before Initialize has been
    // called.
    CSynEditCtrl again;
    EXPECT_TRUE(again.GetAutoWordSelect());
    again.SetAutoWordSelect(false);
    // Initialize starts from the value the editor was built with.
    again.Initialize();
    EXPECT_TRUE(again.GetAutoWordSelect());
    again.SetAutoWordSelect(false);
    // A colour change saves the switch too. It has to be turned off again first, because
    // Initialize has just put back the value from construction.
    again.SetColor(0, 0x123456);
    EXPECT_EQ(stored(), 0);
}

// A drag with the left button from one place of the text to the next, as
// the mouse sends it to the editor's viewport; each stop a text position.
void DragThrough(CSynEditCtrl& editor, const std::vector<int>& stops)
{
    // Gives the left edge of the caret at a position, halfway down its row and in viewport
    // coordinates, which is what a mouse event on the viewport carries.
    const auto point = [&editor](int position) {
        QTextCursor cursor(editor.document());
        cursor.setPosition(position);
        const QRect caret = editor.cursorRect(cursor);
        return QPointF(caret.left(), caret.center().y());
    };
    QWidget* viewport = editor.viewport();
    // `button` is the one that caused the event and `held` the ones down afterwards. A move
    // therefore has no button of its own while the left is held, and the release names the left
    // button with none held. sendEvent returns after the event is handled, so no waiting is needed
    // between stops.
    const auto send = [viewport](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    // At least one stop is required. A single one gives a press and a release at the same place.
    send(QEvent::MouseButtonPress, point(stops.front()), Qt::LeftButton, Qt::LeftButton);
    for (std::size_t i = 1; i < stops.size(); ++i)
        send(QEvent::MouseMove, point(stops[i]), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, point(stops.back()), Qt::LeftButton, Qt::NoButton);
}

TEST_F(CSynEditCtrlTest, AutoWordSelectWidensAMouseSelectionThatLeavesItsWordToWholeWords)
{
    //                        0    5    10   15   20
    const std::string text = "alpha beta_gamma delta\nnext line";
    // The words lie at 0 to 5, 6 to 16 and 17 to 22, and "next" at 23 to 27. A drag from 2 to 9
    // leaves "alpha" inside "beta_gamma", so it widens to 0 to 16, and the same range results
    // backwards. From 2 by way of 9 to 4 the mouse is back in its first word, which leaves 2 to 4,
    // "ph". selectedText writes a line break as U+2029.
    const struct
    {
        bool on;
        std::vector<int> stops;
        const char* selected;
    } cases[] = {
        {true, {2, 4, 9}, "alpha beta_gamma"},
        {true, {9, 7, 2}, "alpha beta_gamma"},
        {true, {2, 20}, "alpha beta_gamma delta"},
        {true, {7, 26}, "beta_gamma delta\u2029next"},
        // Within the word it started in, or back there, by character.
        {true, {1, 3}, "lp"},
        {true, {2, 9, 4}, "ph"},
        {false, {2, 9}, "pha bet"},
        {false, {9, 2}, "pha bet"},
    };
    for (const auto& c : cases)
    {
        auto editor = MakeEditor(8, text);
        editor->SetAutoWordSelect(c.on);
        // The window must be on screen and laid out before caret rectangles are turned into mouse
        // positions.
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
        DragThrough(*editor, c.stops);
        EXPECT_EQ(editor->textCursor().selectedText(), QString::fromUtf8(c.selected))
            << c.on << " from " << c.stops.front() << " to " << c.stops.back();
    }
}

TEST_F(CSynEditCtrlTest, EachEditorKeepsItsOwnLanguageRules)
{
    auto cpp = MakeEditor(8, "// note");
    auto python = MakeEditor(27, "# note");
    // Another editor's language change and its end leave this one as it was.
    cpp->SetLanguage(35);
    EXPECT_EQ(ColoursOfLine(*cpp, 0), "NNNNNNN");
    cpp.reset();
    // The text is set afresh after the other editor is gone, so the colours come from a new pass
    // over the rules and cannot be left over from the first.
    python->setPlainText(QStringLiteral("# other\nx = 1"));
    EXPECT_EQ(ColoursOfLine(*python, 0), "CCCCCCC");
    EXPECT_EQ(ColoursOfLine(*python, 1), "NNNN9");
}

TEST_F(CSynEditCtrlTest, InitializeDiscardsTextSetBeforeIt)
{
    // MakeEditor calls Initialize itself, so the order tried here needs an editor built by hand.
    CSynEditCtrl editor;
    editor.SetText("lost");
    editor.Initialize();
    EXPECT_EQ(editor.GetText(), "");
    EXPECT_FALSE(editor.document()->isModified());
    editor.SetText("kept\r\nline");
    // A CR LF pair comes back as a single newline.
    EXPECT_EQ(editor.GetText(), "kept\nline");
}

TEST_F(CSynEditCtrlTest, GotoLineClampsToTheTextAndScrollsLinesOutOfView)
{
    struct GotoCase
    {
        int line;
        int caretLine;
    };
    auto shortText = MakeEditor(8, "a\nb\nc\nd\ne");
    shortText->show();
    for (const GotoCase& c : std::vector<GotoCase>{{3, 2}, {0, 0}, {1, 0}, {-4, 0}, {999, 4}})
    {
        shortText->GotoLine(c.line);
        EXPECT_EQ(shortText->GetCurrentLine(), c.caretLine) << c.line;
    }

    std::string many;
    for (int k = 1; k <= 100; ++k)
        many += "line\n";
    auto longText = MakeEditor(8, many + "end");
    longText->show();
    const int visible = longText->GetVisibleLineCount();
    ASSERT_GT(visible, 2);
    ASSERT_LT(visible, 50);
    longText->GotoLine(50);
    EXPECT_EQ(longText->GetFirstVisibleLine(), 49);
    EXPECT_EQ(longText->GetCurrentLine(), 0);
    longText->GotoLine(5000);
    // The text has 100 lines and the "end", 101 in all. The target is clamped to the last, and
    // scrolling stops once that one is at the bottom: with 13 visible lines the first would be 88.
    EXPECT_EQ(longText->GetFirstVisibleLine(), 101 - visible);
}

// Counts exact matches, so blended edges of text are left out. The area is clipped to the image
// first and may reach beyond it.
int CountPixels(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += QColor(image.pixel(x, y)) == colour ? 1 : 0;
    return count;
}

// The rectangles of a QRegion do not overlap, so a pixel where two added parts cross is counted
// once.
int CountPixels(const QImage& image, const QRegion& area, const QColor& colour)
{
    int count = 0;
    for (const QRect& rect : area)
        count += CountPixels(image, rect, colour);
    return count;
}

// Pixels of text drawn in `ink` on `paper`, anti-aliased edges included:
// each lies on the way from the paper's colour to the ink's, at least a
// quarter of the way along.
int CountInkPixels(const QImage& image, const QRect& area, const QColor& ink, const QColor& paper)
{
    // Each pixel is projected on the line from paper to ink: `along` is 0 at the paper and 1 at
    // the ink, and off2 is the squared distance from that line. Ink and paper have to differ,
    // since length2 is the divisor. Grey 192 measured for navy on white gives an `along` of about
    // 0.27, but an off2 of about 890, far above the 144 allowed, so grey digits do not count as
    // navy.
    const double d[3] = {double(ink.red() - paper.red()), double(ink.green() - paper.green()),
                         double(ink.blue() - paper.blue())};
    const double length2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
        {
            const QColor pixel(image.pixel(x, y));
            const double p[3] = {double(pixel.red() - paper.red()), double(pixel.green() - paper.green()),
                                 double(pixel.blue() - paper.blue())};
            const double along = (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / length2;
            double off2 = 0;
            for (int k = 0; k < 3; ++k)
                off2 += (p[k] - along * d[k]) * (p[k] - along * d[k]);
            count += along >= 0.25 && along <= 1.1 && off2 <= 12.0 * 12.0 ? 1 : 0;
        }
    return count;
}

TEST_F(CSynEditCtrlTest, LineHeightVisibleLinesAndTheCrossFollowTheLaidOutRows)
{
    std::string many;
    for (int k = 1; k <= 100; ++k)
        many += "line\n";
    // At 13 and 14 pixels the face's rows are laid out a pixel higher than
    // its own height; at 12 the two agree.
    for (const int pixels : {12, 13, 14})
    {
        SCOPED_TRACE(pixels);
        auto editor = MakeEditor(8, many, pixels);
        editor->show();
        const QTextCursor first(editor->document());
        const QTextCursor second(editor->document()->findBlockByNumber(1));
        // The distance between the tops of two neighbouring lines is the height actually laid out,
        // whatever the font reports.
        const int row = editor->cursorRect(second).top() - editor->cursorRect(first).top();
        EXPECT_EQ(editor->GetLineHeight(), row);
        // Only rows wholly in view count.
        const int visible = editor->viewport()->height() / row;
        EXPECT_EQ(editor->GetVisibleLineCount(), visible);
        // Line `visible` is the last one wholly in view, so the caret goes there without
        // scrolling. The next line is at best partly in view, so it is scrolled to the top
        // instead.
        editor->GotoLine(visible);
        EXPECT_EQ(editor->GetFirstVisibleLine(), 0);
        EXPECT_EQ(editor->GetCurrentLine(), visible - 1);
        editor->GotoLine(visible + 1);
        EXPECT_EQ(editor->GetFirstVisibleLine(), visible);

        // The cross's bar runs along the bottom of the caret's row.
        editor->verticalScrollBar()->setValue(0);
        editor->setTextCursor(first);
        editor->SetShowCross(true);
        const QImage image = editor->viewport()->grab().toImage();
        const QColor navy(0, 0, 128);
        // The bar is looked for at y = row and must be missing one pixel higher. Half the width
        // tells it from the cross's upright, which fills a single column of any row.
        EXPECT_GT(CountPixels(image, QRect(0, row, image.width(), 1), navy), image.width() / 2);
        EXPECT_LT(CountPixels(image, QRect(0, row - 1, image.width(), 1), navy), image.width() / 2);
    }
}

TEST_F(CSynEditCtrlTest, CurrentWordAndSelectedLines)
{
    // Anchor and position are text positions; equal values mean a caret without a selection. First
    // and last are line indexes from 0, both included.
    struct SelectionCase
    {
        int anchor;
        int position;
        std::string word;
        int first;
        int last;
    };
    // Lines start at positions 0, 17, 30 and 39; "\xC3\xAF" is one character.
    const std::string text = "int alpha_1 = 0;\nbeta + gamma\nna\xC3\xAFve x;\n";
    const std::vector<SelectionCase> cases{
        {6, 6, "alpha_1", 0, 0},
        {4, 11, "alpha_1", 0, 0},
        {0, 3, "int", 0, 0},
        // A selection over lines gives the identifier at its end.
        {4, 19, "beta", 0, 1},
        {19, 4, "beta", 0, 1},
        // Ending at the start of a line leaves that line out.
        {6, 17, "beta", 0, 0},
        {17, 17, "beta", 1, 1},
        {21, 21, "beta", 1, 1},
        {24, 24, "gamma", 1, 1},
        {32, 32, "na\xC3\xAFve", 2, 2},
        {37, 37, "x", 2, 2},
        {39, 39, "", 3, 3},
    };
    auto editor = MakeEditor(8, text);
    for (const SelectionCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.anchor) + "-" + std::to_string(c.position));
        QTextCursor cursor(editor->document());
        cursor.setPosition(c.anchor);
        cursor.setPosition(c.position, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        EXPECT_EQ(editor->GetCurrentWord(), c.word);
        EXPECT_EQ(editor->GetSelectedLines(), std::make_pair(c.first, c.last));
    }
}

TEST_F(CSynEditCtrlTest, TheCurrentLineIsHighlightedOnlyWithoutASelection)
{
    auto editor = MakeEditor(8, "one\ntwo");
    for (const bool show : {false, true})
        for (const bool select : {false, true})
        {
            SCOPED_TRACE(std::to_string(show) + std::to_string(select));
            editor->SetShowSelectLine(show);
            QTextCursor cursor(editor->document()->findBlockByNumber(1));
            if (select)
                cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            editor->setTextCursor(cursor);
            const auto selections = editor->extraSelections();
            // One editor goes through all four combinations, so the entry added for a bare caret
            // must also be taken away again when the last round selects text.
            ASSERT_EQ(selections.size(), show && !select ? 1 : 0);
            if (!selections.isEmpty())
            {
                EXPECT_EQ(selections[0].format.background().color(), QColor(200, 200, 200));
                EXPECT_EQ(selections[0].cursor.blockNumber(), 1);
            }
        }
}

TEST_F(CSynEditCtrlTest, MarkersAreDrawnWhereTheTextLies)
{
    struct MarkerCase
    {
        const char* name;
        void (CSynEditCtrl::*show)(bool);
        QColor colour;
        // Where the marker's pixels lie, from the row of the line, the x of
        // the tab and the x of the line's end; and how many at least.
        std::function<QRegion(const QRect& row, int tabX, int endX)> area;
        int least;
    };
    // The areas are given as regions so that the cross can join its upright and its bar. The
    // upright's height of 2000 is more than the viewport has and is clipped when counted.
    const std::vector<MarkerCase> cases{
        // Two chevrons of five pixels each.
        {"tab", &CSynEditCtrl::SetShowTabSpace, QColor(128, 128, 128),
         [](const QRect& row, int tabX, int) { return QRegion(tabX, row.top(), 8, row.height()); }, 10},
        {"line end", &CSynEditCtrl::SetShowReturnLineToken, QColor(0, 0, 200),
         [](const QRect& row, int, int endX) { return QRegion(endX - 2, row.top(), 11, row.height()); }, 8},
        {"underline", &CSynEditCtrl::SetShowUnderLine, QColor(200, 200, 200),
         [](const QRect& row, int, int) { return QRegion(0, row.bottom(), row.width(), 1); }, 100},
        {"cross", &CSynEditCtrl::SetShowCross, QColor(0, 0, 128),
         [](const QRect& row, int tabX, int) {
             return QRegion(tabX, 0, 1, 2000) + QRegion(0, row.bottom() + 1, row.width(), 1);
         },
         300},
    };
    // The tab is at position 2, the X at 3 and the end of the line at 4.
    auto editor = MakeEditor(8, "ab\tX");
    editor->show();
    QTextCursor atTab(editor->document());
    atTab.setPosition(2);
    // The caret stands at the tab, so the cross's upright runs through it.
    editor->setTextCursor(atTab);
    QTextCursor atEnd(editor->document());
    atEnd.setPosition(4);
    const QRect tab = editor->cursorRect(atTab);
    // The caret's rectangle has to span the full row, because the areas take their top and bottom
    // from it.
    ASSERT_EQ(tab.height(), editor->GetLineHeight());
    const QRect row(0, tab.top(), editor->viewport()->width(), tab.height());
    const int endX = editor->cursorRect(atEnd).x();
    for (const MarkerCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QRegion area = c.area(row, tab.x(), endX);
        // Counting before and after and taking the difference cancels pixels that have the
        // marker's colour already. The marker is switched off again afterwards, so the next case
        // starts from the same picture.
        const QImage before = editor->viewport()->grab().toImage();
        ((*editor).*c.show)(true);
        const QImage after = editor->viewport()->grab().toImage();
        ((*editor).*c.show)(false);
        const int added = CountPixels(after, area, c.colour) - CountPixels(before, area, c.colour);
        EXPECT_GE(added, c.least);
        // Nothing of the marker lies elsewhere.
        EXPECT_EQ(CountPixels(after, after.rect(), c.colour) - CountPixels(before, before.rect(), c.colour), added);
    }
}

TEST_F(CSynEditCtrlTest, TheMarginShowsZeroPaddedNumbersBesideTheirLines)
{
    std::string text;
    for (int k = 0; k < 12; ++k)
        text += "x\n";
    auto editor = MakeEditor(8, text);
    editor->show();
    // Found by its object name, so the margin widget has to keep that name.
    auto* margin = editor->findChild<QWidget*>(QStringLiteral("LineNumberArea"));
    ASSERT_NE(margin, nullptr);
    EXPECT_EQ(margin->width(), editor->GetMarginWidth());
    const QImage image = margin->grab().toImage();
    // The separator is a grey column at the left edge of the marker column and runs the full
    // height.
    const int separator = editor->GetMarginWidth() - CSynEditCtrl::kMarkerColumnWidth;
    EXPECT_EQ(CountPixels(image, QRect(separator, 0, 1, image.height()), QColor(192, 192, 192)), image.height());
    // The caret's line number in its own colour, the others in grey.
    const QRect first(0, 0, separator, editor->GetLineHeight());
    const QRect second(0, editor->GetLineHeight(), separator, editor->GetLineHeight());
    const QColor navy(0, 0, 128);
    const QColor grey(192, 192, 192);
    const QColor white(255, 255, 255);
    EXPECT_GT(CountInkPixels(image, first, navy, white), 0);
    EXPECT_EQ(CountInkPixels(image, second, navy, white), 0);
    EXPECT_GT(CountInkPixels(image, second, grey, white), 0);
}

TEST_F(CSynEditCtrlTest, TabAndEnterStayInTheEditorInsideADialog)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    // The layout hands the editor to the dialog, which deletes it, so it is neither owned here nor
    // built by MakeEditor.
    auto* editor = new CSynEditCtrl;
    layout->addWidget(editor);
    editor->Initialize();
    dialog.show();
    editor->setFocus();
    QTest::keyClicks(editor, "a");
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClick(editor, Qt::Key_Return);
    // Tab could have moved the focus and Return could have gone to the dialog; both have to end up
    // as text.
    EXPECT_EQ(editor->GetText(), "a\t\n");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(CSynEditCtrlTest, AFileThatCannotBeReadLeavesAnEmptyEditorAndSaysSo)
{
    auto editor = MakeEditor(8, "old");
    EXPECT_FALSE(editor->LoadFromFile(m_folder.filePath(QStringLiteral("missing.cpp")).toStdString()));
    // A folder exists but cannot be read as a file, which is a different failure from the missing
    // path above.
    EXPECT_FALSE(editor->LoadFromFile(m_folder.path().toStdString()));
    EXPECT_EQ(editor->GetText(), "");
    EXPECT_FALSE(editor->document()->isModified());
    EXPECT_FALSE(CSynEditCtrl::FileExists(""));
}

}  // namespace
