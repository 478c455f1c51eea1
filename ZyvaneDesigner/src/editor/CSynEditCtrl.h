#pragma once

#include "EditorSettings.h"
#include "ParseRules.h"
#include "SyntaxKeywordList.h"
#include "ZySettingsStore.h"

#include <QPlainTextEdit>

#include <cstdint>
#include <string>
#include <utility>

class SynEditHighlighter;
class SynEditLineNumberArea;

// The source-code editor: plain text in the syntax colours of its language,
// a line-number margin and optional markers (current line, cross through the
// caret, tab chevrons, line-end arrows, a line under every row). Its
// settings live in the settings store; rules, keywords and colours belong to
// this editor alone.
class CSynEditCtrl : public QPlainTextEdit
{
    Q_OBJECT
public:
    // Settings from the user's store, or from the store file at storePath.
    explicit CSynEditCtrl(QWidget* parent = nullptr);
    CSynEditCtrl(const std::string& storePath, QWidget* parent);
    // Saves the settings (the switches that do not save themselves too).
    ~CSynEditCtrl() override;

    // Applies every setting and empties the text; call before setting text.
    virtual void Initialize();

    // Indexes outside 0 to 34 are plain text.
    void SetLanguage(int language);
    int GetLanguage() const { return m_settings.m_nLanguage; }

    void SetShowLineNumber(bool show);
    void SetShowReturnLineToken(bool show);
    void SetShowSelectLine(bool show);
    void SetShowUnderLine(bool show);
    // These two reach the store with the next save.
    void SetShowCross(bool show);
    void SetShowTabSpace(bool show);
    bool GetShowLineNumber() const { return m_settings.m_bShowLineNumber != 0; }
    bool GetShowReturnLineToken() const { return m_settings.m_bShowReturnLineToken != 0; }
    bool GetShowSelectLine() const { return m_settings.m_bShowSelectLine != 0; }
    bool GetShowUnderLine() const { return m_settings.m_bShowUnderLine != 0; }
    bool GetShowCross() const { return m_settings.m_bShowCross != 0; }
    bool GetShowTabSpace() const { return m_settings.m_bShowTabSpace != 0; }

    // 0: one row per line, scrolled sideways; 1: lines wrap at the edge.
    void SetWrapMode(int mode);
    int GetWrapMode() const { return m_settings.m_nWrapMode; }
    void SetTabSize(int characters);
    int GetTabSize() const { return m_settings.m_nTabSize; }
    void SetReadOnly(bool readOnly);
    bool GetReadOnly() const { return m_settings.m_bReadOnly != 0; }
    // Qt's undo has no depth limit: 0 turns undo off, any other value keeps it.
    void SetUndoLimit(int limit);
    int GetUndoLimit() const { return m_settings.m_nUndoLimits; }
    // On, a mouse selection that leaves the word it started in takes whole
    // words. Reaches the store with the next save; Initialize brings back the
    // value the editor was built with.
    void SetAutoWordSelect(bool on) { m_settings.m_bAutoWordSelect = on ? 1 : 0; }
    bool GetAutoWordSelect() const { return m_settings.m_bAutoWordSelect != 0; }

    // Kinds of SyntaxColorKind and the drawing colours 6 to 17, as 0x00BBGGRR.
    void SetColor(int kind, std::uint32_t color);
    std::uint32_t GetColor(int kind) const { return m_settings.GetColor(kind); }

    void SetLogFont(const EditorFont& font);
    EditorFont GetLogFont() const { return m_settings.m_font; }

    // UTF-8 text; "\r\n" line ends are read as "\n", which GetText gives back.
    void SetText(const std::string& text);
    std::string GetText() const;
    // False (and an empty editor) when the file cannot be read.
    bool LoadFromFile(const std::string& path);
    static bool FileExists(const std::string& path);

    // Lines counted from 1; 0 and 1 are the first line, beyond the end the
    // last. A line out of view is scrolled to the top without moving the caret.
    void GotoLine(int line);
    // 0-based line of the caret.
    int GetCurrentLine() const;
    // 0-based lines the selection touches; a selection ending at the start of
    // a line does not count that line.
    std::pair<int, int> GetSelectedLines() const;
    // The selection when it lies within one line, else the identifier around
    // the selection's end.
    std::string GetCurrentWord() const;
    int GetVisibleLineCount() const;
    int GetFirstVisibleLine() const;
    int GetSpaceWidth() const { return m_spaceWidth; }
    std::string GetLineComment(int language) const;
    // Recolours from that 0-based line to the end.
    void InvalidateLineStates(int line);

    // Geometry in pixels: the left margin (line numbers, separator, marker
    // column), the width of "8", the distance between tab stops.
    int GetMarginWidth() const { return m_marginWidth; }
    int GetDigitWidth() const { return m_digitWidth; }
    double GetTabWidth() const { return tabStopDistance(); }
    int GetLineHeight() const { return m_lineHeight; }

    bool SaveSettings();
    const EditorSettings& Settings() const { return m_settings; }

    void PaintMargin(QWidget* margin, const QRect& dirty);

    static constexpr int kMarkerColumnWidth = 15;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Build();
    void ApplyLanguage();
    void ApplyColors();
    void ApplyFont();
    void ApplyTabStops();
    void ApplyWrapMode();
    void UpdateMargin();
    void UpdateCurrentLine();
    void RefreshMargin(const QRect& rect, int dy);
    void PaintMarkers(QPainter& painter, const QRect& dirty);
    int VisualLinesBefore(int block) const;

    ZySettingsStore m_store;
    EditorSettings m_settings;
    ParseRules m_rules;
    SyntaxKeywordList m_keywords;
    SynEditHighlighter* m_highlighter = nullptr;
    SynEditLineNumberArea* m_margin = nullptr;
    int m_loadedAutoWordSelect = 0;
    // Where a mouse selection started, while the button is held; -1 otherwise.
    int m_wordSelectAnchor = -1;
    int m_numberDigits = 0;
    int m_marginWidth = 1;
    int m_digitWidth = 1;
    int m_spaceWidth = 1;
    int m_lineHeight = 17;
};
