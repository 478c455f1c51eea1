/*
 * Shows and edits source text in a plain-text widget, with a margin widget to its left and a
 * highlighter on its document. Settings come from the store into m_settings; the Apply and Update
 * methods carry them from there to the widget, so a setter changes the field first and then calls
 * the method that shows it. Most setters then save, which re-reads the store file before writing.
 * Painting runs in layers: the base class draws the text, PaintMarkers draws over it, and
 * PaintMargin fills the margin from the same block geometry. Mouse handlers let the base class act
 * first and then widen its selection to whole words.
 */
#include "CSynEditCtrl.h"

#include "SynEditColor.h"
#include "SynEditHighlighter.h"
#include "SynEditLineNumberArea.h"
#include "SyntaxTokenizer.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// SetLanguage writes its single entry here, so the name has to equal the section EditorSettings
// uses for its values; otherwise the next load would not find the language.
const char* const kSynEditValuesSection = "icrEdit_Values";

// Counts by dividing by ten: 120 goes to 12, 1 and 0, which gives 3. Zero and negative values give
// 0, but a document has at least one block, so the margin gets at least one digit.
int SynEditDecimalDigits(int value)
{
    int digits = 0;
    for (; value > 0; value /= 10)
        ++digits;
    return digits;
}

bool SynEditIsWordByte(unsigned char byte)
{
    // A byte of a multi-byte character counts as a letter.
    return byte >= 0x80 || byte == '_' || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z');
}

// Mouse selection works on document characters and uses this Unicode test, while GetCurrentWord
// works on bytes and uses SynEditIsWordByte.
bool SynEditIsWordChar(QChar c)
{
    return c == u'_' || c.isLetterOrNumber();
}

// The ends of the word that touches `position` on either side; `position`
// itself where no word does.
int SynEditWordStart(const QTextDocument& document, int position)
{
    while (position > 0 && SynEditIsWordChar(document.characterAt(position - 1)))
        --position;
    return position;
}

int SynEditWordEnd(const QTextDocument& document, int position)
{
    // No length check is needed: characterAt gives a null character past the end, and the
    // separator between blocks is no letter either, so a word stops at its line's end.
    while (SynEditIsWordChar(document.characterAt(position)))
        ++position;
    return position;
}

QFont SynEditFont(const EditorFont& description)
{
    // Zero or missing values still give a usable font: height 0 becomes 12 pixels and a weight of
    // 0 or less becomes 400. The clamp keeps the weight within the 1 to 1000 that Qt accepts.
    QFont font(QString::fromStdString(description.lfFaceName));
    // The stored height is in pixels, negative for the character height.
    const int height = std::abs(description.lfHeight);
    font.setPixelSize(height > 0 ? height : 12);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(description.lfWeight > 0 ? description.lfWeight : 400, 1, 1000)));
    font.setItalic(description.lfItalic != 0);
    font.setUnderline(description.lfUnderline != 0);
    font.setStrikeOut(description.lfStrikeOut != 0);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // The stored face may not exist here ("Courier New"): the system's
    // fixed-pitch family stands in, and the stored face text is kept.
    if (!QFontInfo(font).fixedPitch())
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    return font;
}

// The height of a row as the editor's document lays it out, which for some
// fonts and sizes is a pixel more than the font's own height.
int SynEditRowHeight(const QFont& font)
{
    // Measures instead of calculating: a throwaway document with the plain-text layout and no
    // margin lays out one character, and the height of its block is the row height the editor will
    // really use.
    QTextDocument sample;
    sample.setDocumentLayout(new QPlainTextDocumentLayout(&sample));
    sample.setDocumentMargin(0);
    sample.setDefaultFont(font);
    sample.setPlainText(QStringLiteral("8"));
    return qRound(sample.documentLayout()->blockBoundingRect(sample.firstBlock()).height());
}

}  // namespace

CSynEditCtrl::CSynEditCtrl(QWidget* parent) : QPlainTextEdit(parent)
{
    Build();
}

CSynEditCtrl::CSynEditCtrl(const std::string& storePath, QWidget* parent)
    : QPlainTextEdit(parent), m_store(storePath)
{
    Build();
}

CSynEditCtrl::~CSynEditCtrl()
{
    SaveSettings();
}

// Used by both constructors. The highlighter and the margin must exist before the Apply calls,
// which dereference them, and the settings must be loaded before anything is applied.
void CSynEditCtrl::Build()
{
    m_store.Reload();
    m_settings.LoadSettings(m_store);
    // Remembered apart from m_settings, because SetAutoWordSelect overwrites the setting and
    // Initialize has to return to this value.
    m_loadedAutoWordSelect = m_settings.m_bAutoWordSelect;
    // The margin widget stands where the document margin would.
    document()->setDocumentMargin(0);
    m_highlighter = new SynEditHighlighter(document(), m_rules, m_keywords, m_settings);
    m_margin = new SynEditLineNumberArea(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateMargin(); });
    connect(this, &QPlainTextEdit::updateRequest, this, &CSynEditCtrl::RefreshMargin);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CSynEditCtrl::UpdateCurrentLine);
    connect(this, &QPlainTextEdit::selectionChanged, this, &CSynEditCtrl::UpdateCurrentLine);
    ApplyLanguage();
    ApplyFont();
    ApplyWrapMode();
    // The base class is called directly because SetReadOnly would also write the store, and here
    // the value has only just been read from it.
    QPlainTextEdit::setReadOnly(m_settings.m_bReadOnly != 0);
    setUndoRedoEnabled(m_settings.m_nUndoLimits > 0);
}

void CSynEditCtrl::Initialize()
{
    // Goes through SetLanguage instead of ApplyLanguage, so the rules, keywords and colours are
    // read from a freshly reloaded store.
    SetLanguage(m_settings.m_nLanguage);
    ApplyWrapMode();
    QPlainTextEdit::setReadOnly(m_settings.m_bReadOnly != 0);
    m_settings.m_bAutoWordSelect = m_loadedAutoWordSelect;
    clear();
    setUndoRedoEnabled(m_settings.m_nUndoLimits > 0);
    ApplyFont();
    // The flag is reset after the text is emptied, so a freshly initialized editor does not count
    // as edited.
    document()->setModified(false);
    SaveSettings();
}

bool CSynEditCtrl::SaveSettings()
{
    // Other editors and programs write the same store: start from the file.
    m_store.Reload();
    // For the entries EditorSettings knows, the values held here win over those just read; the
    // reload matters for whatever else the file contains.
    return m_settings.SaveSettings(m_store);
}

// Writes the language entry alone. A full save at this point would put the old language's colours,
// still in m_settings, into the new language's colour section. The field is set before
// ApplyLanguage, which reads it to choose that section.
void CSynEditCtrl::SetLanguage(int language)
{
    m_store.Reload();
    m_store.SetInt(kSynEditValuesSection, "m_nLanguage", language);
    m_store.Save();
    m_settings.m_nLanguage = language;
    ApplyLanguage();
}

// Order matters: the keywords are loaded against the new rules, and the text is recoloured last,
// when colours, rules and keywords all belong to the same language.
void CSynEditCtrl::ApplyLanguage()
{
    m_settings.LoadColors(m_store, m_settings.m_nLanguage);
    m_rules = ParseRules::Load(m_settings.m_nLanguage, &m_store);
    m_keywords.Load(m_rules, &m_store);
    ApplyColors();
    m_highlighter->rehighlight();
}

void CSynEditCtrl::ApplyColors()
{
    QPalette colours = palette();
    // All three groups get the same colours, so the text and its selection look alike when the
    // editor loses focus or is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    {
        colours.setColor(group, QPalette::Base, SynEditColor(GetColor(6)));
        colours.setColor(group, QPalette::Text, SynEditColor(GetColor(kSyntaxColorNormal)));
        colours.setColor(group, QPalette::Highlight, SynEditColor(GetColor(17)));
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    setPalette(colours);
    UpdateCurrentLine();
    m_margin->update();
    viewport()->update();
}

// Everything measured in characters is derived again here. UpdateMargin comes last because it
// multiplies the new digit width.
void CSynEditCtrl::ApplyFont()
{
    setFont(SynEditFont(m_settings.m_font));
    m_margin->setFont(font());
    const QFontMetrics metrics(font());
    m_digitWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char('8')));
    m_spaceWidth = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')));
    // The lower bound of 1 matters: GetVisibleLineCount divides by this value.
    m_lineHeight = std::max(1, SynEditRowHeight(font()));
    ApplyTabStops();
    UpdateMargin();
}

void CSynEditCtrl::ApplyTabStops()
{
    // The exact advance, not the rounded digit width: stops then fall on
    // character cells of the fixed-pitch font.
    const double digit = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('8'));
    // With a size of 4 and an advance of 7.2 pixels the stops are 28.8 apart, where the rounded
    // width would give 28 and drift from the text. A size below 1 counts as one cell here, though
    // the setting keeps its value.
    setTabStopDistance(std::max(1, m_settings.m_nTabSize) * digit);
}

void CSynEditCtrl::ApplyWrapMode()
{
    // The two tests differ on purpose of the value: 1 wraps, 0 scrolls sideways with a bar when
    // needed, and any other number neither wraps nor shows a horizontal bar.
    setLineWrapMode(m_settings.m_nWrapMode == 1 ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(m_settings.m_nWrapMode == 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The room kept at the right edge depends on the wrap mode, so the margins are worked out
    // again.
    UpdateMargin();
}

// Runs whenever the line count, font, wrap mode or a margin switch changes. With 120 lines and
// 8-pixel digits the margin is 3 * 8 + 15 + 4 = 43 pixels; without line numbers the 15-pixel
// marker column remains.
void CSynEditCtrl::UpdateMargin()
{
    m_numberDigits = SynEditDecimalDigits(blockCount());
    m_marginWidth = m_settings.m_bShowLineNumber ? m_numberDigits * m_digitWidth + kMarkerColumnWidth + 4
                                                 : kMarkerColumnWidth;
    // Wrapped rows keep room for their line-end arrow.
    const int right = m_settings.m_bShowReturnLineToken && m_settings.m_nWrapMode == 1 ? 12 : 0;
    // The top margin stays 0, so a y coordinate means the same in the viewport and in the margin
    // widget. RefreshMargin and PaintMargin rely on that.
    setViewportMargins(m_marginWidth, 0, right, 0);
    const QRect area = contentsRect();
    m_margin->setGeometry(area.left(), area.top(), m_marginWidth, area.height());
    m_margin->update();
}

// The margin widget is not part of any layout, so its height has to follow the editor by hand. Its
// width does not depend on the editor's size.
void CSynEditCtrl::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    m_margin->setGeometry(area.left(), area.top(), m_marginWidth, area.height());
}

void CSynEditCtrl::keyPressEvent(QKeyEvent* event)
{
    // The editor takes every key, as Tab and Enter: an Esc passed on would
    // reach the dialog around it and close it, throwing the typed text away.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CSynEditCtrl::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first so that textCursor already stands where the click landed.
    QPlainTextEdit::mousePressEvent(event);
    // A press inside a selection may start dragging the text instead.
    const QTextCursor cursor = textCursor();
    // Only a plain left press that leaves no selection sets an anchor. With Shift, another button
    // or a press inside selected text it is -1, and mouseMoveEvent leaves the base class's
    // selection alone.
    m_wordSelectAnchor = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier &&
                                 !cursor.hasSelection()
                             ? cursor.position()
                             : -1;
}

// Takes the caret position the base class has just computed and rebuilds the selection around it.
// In "foo bar baz", a press at 5 lies in "bar" (4 to 7): dragging to 9 selects 4 to 11, "bar baz",
// and dragging back to 2 selects from 7 down to 0, "foo bar".
void CSynEditCtrl::mouseMoveEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    if (m_wordSelectAnchor < 0 || !(event->buttons() & Qt::LeftButton) || !GetAutoWordSelect())
        return;
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    // The word is found from the stored press position on each move, because setTextCursor below
    // replaces the cursor's own anchor with a word boundary.
    const int wordStart = SynEditWordStart(*document(), m_wordSelectAnchor);
    const int wordEnd = SynEditWordEnd(*document(), m_wordSelectAnchor);
    // Within the word it started in, the selection goes by character.
    if (position > wordEnd)
    {
        cursor.setPosition(wordStart);
        cursor.setPosition(SynEditWordEnd(*document(), position), QTextCursor::KeepAnchor);
    }
    else if (position < wordStart)
    {
        // Dragging backwards anchors at the end of the first word, so that word stays selected
        // whole while the caret moves left.
        cursor.setPosition(wordEnd);
        cursor.setPosition(SynEditWordStart(*document(), position), QTextCursor::KeepAnchor);
    }
    else
    {
        cursor.setPosition(m_wordSelectAnchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
    }
    setTextCursor(cursor);
}

void CSynEditCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    m_wordSelectAnchor = -1;
}

void CSynEditCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click selects by words of its own.
    m_wordSelectAnchor = -1;
    QPlainTextEdit::mouseDoubleClickEvent(event);
}

// Follows the viewport's updateRequest: a non-zero dy means the text was scrolled by that many
// pixels, so the margin's pixels are moved too; otherwise the same horizontal strip is repainted.
void CSynEditCtrl::RefreshMargin(const QRect& rect, int dy)
{
    if (dy != 0)
        m_margin->scroll(0, dy);
    else
        m_margin->update(0, rect.y(), m_margin->width(), rect.height());
}

// Listens to both caret and selection changes, since the highlight depends on both. The list is
// replaced as a whole, so an empty one removes the old highlight, and extra selections set by
// other code would be lost as well.
void CSynEditCtrl::UpdateCurrentLine()
{
    QList<QTextEdit::ExtraSelection> selections;
    // With a selection the current line keeps the ordinary background.
    if (m_settings.m_bShowSelectLine && !textCursor().hasSelection())
    {
        QTextEdit::ExtraSelection current;
        current.format.setBackground(SynEditColor(GetColor(9)));
        current.format.setProperty(QTextFormat::FullWidthSelection, true);
        current.cursor = textCursor();
        current.cursor.clearSelection();
        selections.append(current);
    }
    setExtraSelections(selections);
    m_margin->update();
    // The cross spans the whole viewport, so repainting just the caret's surroundings would leave
    // parts of the old lines behind.
    if (m_settings.m_bShowCross)
        viewport()->update();
}

void CSynEditCtrl::SetShowLineNumber(bool show)
{
    m_settings.m_bShowLineNumber = show ? 1 : 0;
    UpdateMargin();
    SaveSettings();
}

void CSynEditCtrl::SetShowReturnLineToken(bool show)
{
    m_settings.m_bShowReturnLineToken = show ? 1 : 0;
    UpdateMargin();
    viewport()->update();
    SaveSettings();
}

void CSynEditCtrl::SetShowSelectLine(bool show)
{
    m_settings.m_bShowSelectLine = show ? 1 : 0;
    UpdateCurrentLine();
    SaveSettings();
}

void CSynEditCtrl::SetShowUnderLine(bool show)
{
    m_settings.m_bShowUnderLine = show ? 1 : 0;
    viewport()->update();
    SaveSettings();
}

void CSynEditCtrl::SetShowCross(bool show)
{
    m_settings.m_bShowCross = show ? 1 : 0;
    viewport()->update();
}

void CSynEditCtrl::SetShowTabSpace(bool show)
{
    m_settings.m_bShowTabSpace = show ? 1 : 0;
    viewport()->update();
}

void CSynEditCtrl::SetWrapMode(int mode)
{
    m_settings.m_nWrapMode = mode;
    ApplyWrapMode();
    SaveSettings();
}

void CSynEditCtrl::SetTabSize(int characters)
{
    m_settings.m_nTabSize = characters;
    ApplyTabStops();
    SaveSettings();
}

void CSynEditCtrl::SetReadOnly(bool readOnly)
{
    m_settings.m_bReadOnly = readOnly ? 1 : 0;
    QPlainTextEdit::setReadOnly(readOnly);
    SaveSettings();
}

void CSynEditCtrl::SetUndoLimit(int limit)
{
    // Negative limits become 0, the same rule LoadSettings applies to stored values.
    m_settings.m_nUndoLimits = std::max(0, limit);
    setUndoRedoEnabled(m_settings.m_nUndoLimits > 0);
    SaveSettings();
}

void CSynEditCtrl::SetColor(int kind, std::uint32_t color)
{
    // EditorSettings::SetColor writes the store itself, so the reload has to come before it.
    m_store.Reload();
    if (!m_settings.SetColor(m_store, kind, color))
        return;
    ApplyColors();
    // Text colours up to kSyntaxColorChar are put into the text by the highlighter and need a new
    // pass. The drawing colours are looked up while painting, so the repaint from ApplyColors is
    // enough for them.
    if (kind <= kSyntaxColorChar)
        m_highlighter->rehighlight();
}

void CSynEditCtrl::SetLogFont(const EditorFont& font)
{
    m_settings.m_font = font;
    ApplyFont();
    SaveSettings();
}

void CSynEditCtrl::SetText(const std::string& text)
{
    // The byte count is passed along, so a zero byte inside the text does not end it early.
    QString plain = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(plain);
    // Filling the editor is not an edit by the user, so the modified flag is cleared afterwards.
    document()->setModified(false);
}

std::string CSynEditCtrl::GetText() const
{
    // The raw text: toPlainText would turn no-break spaces into blanks.
    QString raw = document()->toRawText();
    // Raw text separates blocks with U+2029 instead of a newline. Two lines "a" and "b" come back
    // as "a\nb", with no newline added at the end.
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return raw.toStdString();
}

bool CSynEditCtrl::LoadFromFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // The stream test alone is not enough, since on Linux a directory can be opened as a stream;
    // FileExists insists on a regular, readable file.
    if (!file || !FileExists(path))
    {
        clear();
        document()->setModified(false);
        return false;
    }
    // Read in binary, so "\r\n" arrives unchanged on every platform and SetText converts it. An
    // empty file counts as loaded.
    SetText(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    return true;
}

bool CSynEditCtrl::FileExists(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    return !path.empty() && info.isFile() && info.isReadable();
}

int CSynEditCtrl::GetVisibleLineCount() const
{
    // Counts whole rows only: 500 pixels at 17 per row give 29, and the partly visible row is left
    // out.
    return viewport()->height() / m_lineHeight;
}

int CSynEditCtrl::GetFirstVisibleLine() const
{
    return firstVisibleBlock().blockNumber();
}

// Turns a block number into a row number that includes wrapped rows: if block 0 wraps into three
// rows, block 1 starts at row 3. The vertical scroll bar of QPlainTextEdit counts such rows, not
// pixels or blocks.
int CSynEditCtrl::VisualLinesBefore(int block) const
{
    return document()->findBlockByNumber(block).firstLineNumber();
}

void CSynEditCtrl::GotoLine(int line)
{
    const int count = blockCount();
    const int target = std::max(std::min(line, count) - 1, 0);
    const int first = firstVisibleBlock().blockNumber();
    const int visible = GetVisibleLineCount();
    if (target >= first && target < first + visible)
    {
        QTextCursor cursor(document()->findBlockByNumber(target));
        setTextCursor(cursor);
        viewport()->update();
        return;
    }
    const int top = std::max(0, std::min(target, count - visible));
    verticalScrollBar()->setValue(VisualLinesBefore(top));
    setFocus();
}

int CSynEditCtrl::GetCurrentLine() const
{
    return textCursor().blockNumber();
}

std::pair<int, int> CSynEditCtrl::GetSelectedLines() const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock startBlock = document()->findBlock(cursor.selectionStart());
    const QTextBlock endBlock = document()->findBlock(cursor.selectionEnd());
    const int first = startBlock.blockNumber();
    int last = endBlock.blockNumber();
    if (cursor.selectionEnd() == endBlock.position() && last > first)
        --last;
    return {first, last};
}

std::string CSynEditCtrl::GetCurrentWord() const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock endBlock = document()->findBlock(cursor.selectionEnd());
    if (cursor.hasSelection() && document()->findBlock(cursor.selectionStart()) == endBlock)
        return cursor.selectedText().toStdString();

    std::vector<int> positionOfByte;
    // The added blank gives index a valid byte when the caret stands at the end of the line, and
    // it also stops the scan to the right.
    const std::string bytes = SynEditHighlighter::LineBytes(endBlock.text(), &positionOfByte) + ' ';
    const int column = cursor.selectionEnd() - endBlock.position();
    // Converts the caret's character column to a byte index by binary search, which needs the
    // positions in ascending order.
    const auto at = std::lower_bound(positionOfByte.begin(), positionOfByte.end(), column);
    const int index = static_cast<int>(at - positionOfByte.begin());
    // Widens in both directions from the caret. In "int foo;" with the caret at 5, start goes back
    // to 4 and end moves on to 7, giving "foo". With no word byte on either side the result is
    // empty.
    int start = index;
    while (start > 0 && SynEditIsWordByte(static_cast<unsigned char>(bytes[start - 1])))
        --start;
    int end = index;
    const int lastByte = static_cast<int>(bytes.size()) - 1;
    while (end < lastByte && SynEditIsWordByte(static_cast<unsigned char>(bytes[end])))
        ++end;
    return bytes.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

std::string CSynEditCtrl::GetLineComment(int language) const
{
    return GetSyntaxLineComment(language, &m_store);
}

void CSynEditCtrl::InvalidateLineStates(int line)
{
    if (line <= 0)
    {
        m_highlighter->rehighlight();
        return;
    }
    // A line number beyond the end finds an invalid block, so the loop does nothing.
    for (QTextBlock block = document()->findBlockByNumber(line); block.isValid(); block = block.next())
        m_highlighter->rehighlightBlock(block);
}

void CSynEditCtrl::PaintMargin(QWidget* margin, const QRect& dirty)
{
    QPainter painter(margin);
    // The whole strip gets the text background first, so the marker column matches the text; the
    // number area is painted over it below.
    painter.fillRect(QRect(0, dirty.top(), m_marginWidth, dirty.height()), SynEditColor(GetColor(6)));
    if (!m_settings.m_bShowLineNumber)
        return;
    const int separator = m_marginWidth - kMarkerColumnWidth;
    painter.fillRect(QRect(0, dirty.top(), separator, dirty.height()), SynEditColor(GetColor(10)));
    painter.setPen(SynEditColor(GetColor(13)));
    painter.drawLine(separator, dirty.top(), separator, dirty.bottom());

    const bool noSelection = !textCursor().hasSelection();
    const int current = GetCurrentLine();
    QTextBlock block = firstVisibleBlock();
    // The block's position is in content coordinates, and contentOffset moves it into the
    // viewport. Later blocks are reached by adding heights, so a wrapped line advances by all its
    // rows.
    double top = blockBoundingGeometry(block).translated(contentOffset()).top();
    while (block.isValid() && top <= dirty.bottom())
    {
        const double bottom = top + blockBoundingRect(block).height();
        if (block.isVisible() && bottom >= dirty.top())
        {
            const int number = block.blockNumber();
            painter.setPen(SynEditColor(GetColor(number == current && noSelection ? 12 : 11)));
            painter.drawText(QRect(0, static_cast<int>(top), separator - 2, m_lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("%1").arg(number + 1, m_numberDigits, 10, QLatin1Char('0')));
        }
        block = block.next();
        top = bottom;
    }
}

void CSynEditCtrl::paintEvent(QPaintEvent* event)
{
    // The base class must paint first, because the markers are drawn over the finished text.
    QPlainTextEdit::paintEvent(event);
    if (!m_settings.m_bShowTabSpace && !m_settings.m_bShowReturnLineToken && !m_settings.m_bShowUnderLine &&
        !m_settings.m_bShowCross)
        return;
    QPainter painter(viewport());
    PaintMarkers(painter, event->rect());
}

// Walks the visible blocks and, inside each, the rows the layout has wrapped it into, so every
// marker is placed per row. It stops at the first block below the dirty area.
void CSynEditCtrl::PaintMarkers(QPainter& painter, const QRect& dirty)
{
    const QColor tabColour = SynEditColor(GetColor(15));
    const QColor lineEndColour = SynEditColor(GetColor(8));
    const QColor underColour = SynEditColor(GetColor(7));
    const int width = viewport()->width();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next())
    {
        const QPointF origin = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
        if (origin.y() > dirty.bottom())
            break;
        const QTextLayout* layout = block.layout();
        if (!block.isVisible() || !layout)
            continue;
        // Row coordinates are relative to the layout, so its own offset is added to the block's
        // origin once, before the rows are visited.
        const QPointF base = origin + layout->position();
        const QString text = block.text();
        for (int row = 0; row < layout->lineCount(); ++row)
        {
            const QTextLine line = layout->lineAt(row);
            const int top = static_cast<int>(base.y() + line.y());
            const int height = static_cast<int>(line.height());
            const int bottom = top + height;
            const int rowEnd = line.textStart() + line.textLength();
            if (m_settings.m_bShowTabSpace)
            {
                painter.setPen(tabColour);
                const int mid = top + height / 2;
                for (int k = line.textStart(); k < rowEnd && k < text.size(); ++k)
                {
                    if (text[k] != QLatin1Char('\t'))
                        continue;
                    const int x = static_cast<int>(base.x() + line.cursorToX(k));
                    // Draws two chevrons pointing right, the second 3 pixels after the first. The
                    // upper arm runs from (x+1, mid-3) to (x+3, mid-1) and the lower from (x+1,
                    // mid+1) to the same tip.
                    for (int step = 1; step <= 3; ++step)
                    {
                        painter.drawPoint(x + step, mid + step - 4);
                        painter.drawPoint(x + step + 3, mid + step - 4);
                        painter.drawPoint(x + step, mid - step + 2);
                        painter.drawPoint(x + step + 3, mid - step + 2);
                    }
                }
            }
            if (m_settings.m_bShowReturnLineToken)
            {
                painter.setPen(lineEndColour);
                // The arrow stands over the blank after the row's text.
                const bool lastRow = row == layout->lineCount() - 1;
                const int textEnd = lastRow ? static_cast<int>(text.size()) : rowEnd;
                const int x0 = static_cast<int>(base.x() + line.cursorToX(textEnd)) - 2;
                // For a 16-pixel row at top 0, upper is 5 and lower is 12, so the arrow keeps
                // clear of the neighbouring rows.
                const int upper = top + height / 4 + 1;
                const int lower = bottom - height / 4;
                if (lastRow)
                {
                    // The last row of a line gets an arrow pointing down, with its tip at (x0 + 5,
                    // lower). A row that ends by wrapping gets one pointing right instead.
                    painter.drawLine(x0 + 5, upper + 1, x0 + 5, lower);
                    for (const QPoint& p : {QPoint(x0 + 2, lower - 3), QPoint(x0 + 3, lower - 2), QPoint(x0 + 4, lower - 1),
                                            QPoint(x0 + 6, lower - 1), QPoint(x0 + 7, lower - 2), QPoint(x0 + 8, lower - 3)})
                        painter.drawPoint(p);
                }
                else
                {
                    const int mid = top + height / 2;
                    painter.drawLine(x0 + 2, mid, x0 + 7, mid);
                    for (const QPoint& p : {QPoint(x0 + 7, mid - 1), QPoint(x0 + 7, mid + 1), QPoint(x0 + 6, mid - 2),
                                            QPoint(x0 + 6, mid + 2), QPoint(x0 + 5, mid - 3), QPoint(x0 + 5, mid + 3)})
                        painter.drawPoint(p);
                }
            }
            if (m_settings.m_bShowUnderLine)
            {
                painter.setPen(underColour);
                painter.drawLine(0, bottom - 1, width, bottom - 1);
            }
        }
    }
    // The horizontal line runs one row height below the caret's top and the vertical one through
    // its left edge. Like the current-line highlight, the cross disappears while text is selected.
    if (m_settings.m_bShowCross && !textCursor().hasSelection())
    {
        const QRect caret = cursorRect();
        painter.setPen(SynEditColor(GetColor(14)));
        painter.drawLine(0, caret.top() + m_lineHeight, width, caret.top() + m_lineHeight);
        painter.drawLine(caret.left(), 0, caret.left(), viewport()->height());
    }
}
