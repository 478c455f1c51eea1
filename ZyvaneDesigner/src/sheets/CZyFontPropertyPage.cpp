/*
 * Edits a font through its controls while m_font holds the working copy, so the source stays
 * untouched until OnPageSave. OnInitPage copies the font and colour in, fills the controls and
 * remembers the texts they show. Each user change then runs RebuildFont, which compares the fields
 * with those remembered texts, and refreshes the sample. OnKillActive holds the user on the page
 * while the size has no digits. The graph, source or kind row must be set before OnInitPage, and
 * unchanged at the save, for the font to return where it came from.
 */
#include "CZyFontPropertyPage.h"

#include <cstring>
#include <set>

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "CColorPicker.h"
#include "FormatColors.h"
#include "IUiServices.h"
#include "LogFontConversion.h"
#include "PropertySheetContext.h"
#include "StoredComboText.h"
#include "StringTable.h"
#include "ZyFormat.h"
#include "ZyGraphRoot.h"
#include "ZyPainterDrawContext.h"
#include "ZyTextGraph.h"

namespace {

constexpr QSize kPreviewMinimum(240, 90);

// The letters and the program's name stay as they are in every language.
const char* const kFontPageSampleLetters = "AaBbYyZz                          ZyvaneDesigner\n\n";

QComboBox* MakeFontPageCombo(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    // Editable, so that a face, style or size outside the list can be typed; NoInsert keeps such
    // text from becoming a list entry.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// The family names of the system, each once whatever its case, sorted
// without regard to case.
QStringList FontPageFamilies()
{
    QStringList families;
    std::set<QString> seen;
    // The lower-case form serves only as the key, and the first spelling met is the one listed:
    // after "Arial", a later "ARIAL" is passed over.
    for (const QString& family : QFontDatabase::families())
        if (seen.insert(family.toLower()).second)
            families.append(family);
    std::sort(families.begin(), families.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return families;
}

} // namespace

CZyFontPropertyPage::CZyFontPropertyPage(PropertySheetContext& context, QWidget* parent)
    : CZyFormatPageBase(tr("Font"), context, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Font:"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Font style:"), this), 0, 1);
    grid->addWidget(new QLabel(tr("Size:"), this), 0, 2);
    m_wndFace = MakeFontPageCombo(this, "FaceCombo");
    m_wndStyle = MakeFontPageCombo(this, "StyleCombo");
    m_wndSize = MakeFontPageCombo(this, "SizeCombo");
    grid->addWidget(m_wndFace, 1, 0);
    grid->addWidget(m_wndStyle, 1, 1);
    grid->addWidget(m_wndSize, 1, 2);
    layout->addLayout(grid);

    auto* effects = new QGroupBox(tr("Effects"), this);
    auto* effectsLayout = new QGridLayout(effects);
    m_pStrikeOut = new QCheckBox(tr("Strikeout"), effects);
    m_pStrikeOut->setObjectName(QStringLiteral("StrikeoutCheck"));
    m_pUnderline = new QCheckBox(tr("Underline"), effects);
    m_pUnderline->setObjectName(QStringLiteral("UnderlineCheck"));
    effectsLayout->addWidget(m_pStrikeOut, 0, 0, 1, 2);
    effectsLayout->addWidget(m_pUnderline, 1, 0, 1, 2);
    effectsLayout->addWidget(new QLabel(tr("Color:"), effects), 2, 0);
    auto* colorRow = new QHBoxLayout;
    m_wndColor = new CColorPicker(effects);
    m_pColorText = new QLineEdit(effects);
    m_pColorText->setObjectName(QStringLiteral("ColorText"));
    colorRow->addWidget(m_wndColor);
    colorRow->addWidget(m_pColorText);
    effectsLayout->addLayout(colorRow, 2, 1);
    effectsLayout->addWidget(new QLabel(tr("(RClick box to get more)"), effects), 3, 0, 1, 2);
    auto* preview = new QGroupBox(tr("Preview"), this);
    auto* previewLayout = new QVBoxLayout(preview);
    m_wndPreview = new QLabel(QString::fromLatin1(kFontPageSampleLetters) + tr("Modeling Tool"), preview);
    m_wndPreview->setObjectName(QStringLiteral("FontPreview"));
    // A centred static text: lines break at blanks and stand from the top,
    // so the long run of blanks puts each sample word on a line of its own
    // rather than pushing both off the sides.
    m_wndPreview->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_wndPreview->setWordWrap(true);
    m_wndPreview->setTextFormat(Qt::PlainText);
    // The sample is clipped to its box: a large font must not widen the sheet.
    m_wndPreview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_wndPreview->setMinimumSize(kPreviewMinimum);
    previewLayout->addWidget(m_wndPreview);
    auto* lower = new QHBoxLayout;
    lower->addWidget(effects);
    lower->addWidget(preview, 1);
    layout->addLayout(lower);
    layout->addStretch();
}

const QStringList& CZyFontPropertyPage::FontSizes()
{
    static const QStringList sizes{"8",  "9",  "10", "11", "12", "14", "16", "18",
                                   "20", "22", "24", "26", "28", "36", "48"};
    return sizes;
}

int CZyFontPropertyPage::MulDiv(int a, int b, int c)
{
    // A zero divisor gives -1, as the Windows function of the same name does.
    if (c == 0)
        return -1;
    // The product is formed in 64 bits, since two int factors can exceed the int range before the
    // division brings them back.
    const long long product = static_cast<long long>(a) * b;
    const long long divisor = c;
    const bool negative = (product < 0) != (divisor < 0);
    // Doubling both sides adds half a divisor without fractions, and working on magnitudes makes
    // halves go away from zero for either sign. For 11 * 96 / 72 the product is 1056, and (2112 +
    // 72) / 144 gives 15, the nearest to 14.67.
    const long long magnitude = (std::llabs(product) * 2 + std::llabs(divisor)) / (std::llabs(divisor) * 2);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

QString CZyFontPropertyPage::SizeText(std::int32_t lfHeight)
{
    // Points, as a font dialog shows them, whichever height is stored.
    return QString::number(MulDiv(lfHeight < 0 ? -lfHeight : lfHeight, 72, kLogPixelsY));
}

bool CZyFontPropertyPage::HeightOfSize(const QString& size, std::int32_t& lfHeight)
{
    // Leading blanks, a sign and the digits up to the first other character.
    const QString text = size.trimmed();
    int at = 0;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    long long points = 0;
    int digits = 0;
    // Nine digits at most keep the number within an int for the cast below. Reading stops at the
    // first other character, so "12 pt" counts as 12 and "10.5" as 10.
    for (; at < text.size() && text[at].isDigit() && digits < 9; ++at, ++digits)
        points = points * 10 + text[at].digitValue();
    // The caller's height is left as it was when there is nothing to read.
    if (digits == 0)
        return false;
    // A size in points is a character height, as a font dialog writes it.
    lfHeight = -MulDiv(static_cast<int>(points), kLogPixelsY, 72);
    return true;
}

QString CZyFontPropertyPage::StyleText(const ZyLogFont& font)
{
    // Weights are reduced to two names: 600 shows as regular and 900 as bold. The exact weight is
    // still kept until the style text changes.
    const bool bold = font.lfWeight >= 700;
    if (bold && font.lfItalic)
        return tr("Bold Italic");
    if (font.lfItalic)
        return tr("Italic");
    return bold ? tr("Bold") : tr("Regular");
}

void CZyFontPropertyPage::OnInitPage()
{
    // With a graph the kind row holds the font source, not an element kind. If the graph is not of
    // the type its source asks for, or no default format exists, source stays null and the page
    // shows the initial values of m_font and m_crColor.
    const ZyLogFont* source = nullptr;
    if (m_pGraph) {
        if (m_iKindRow == 0) {
            if (auto* text = dynamic_cast<ZyTextGraph*>(m_pGraph)) {
                source = text->GetPLogFont();
                m_crColor = text->GetColorFont();
            }
        } else if (m_iKindRow == 1) {
            if (auto* graph = dynamic_cast<ZyGraphRoot*>(m_pGraph)) {
                source = graph->GetPLogFont();
                m_crColor = graph->GetColorFont();
            }
        }
    } else if (const ZyFormat* format = EditedDefaultFormat()) {
        source = &format->m_FontFormat.m_LogFont;
        m_crColor = format->m_FontFormat.m_ulColor;
    }
    // Copied by value, so that edits and the sample never reach the graph or the format before the
    // save.
    if (source)
        m_font = *source;

    m_wndFace->addItems(FontPageFamilies());
    m_wndSize->addItems(FontSizes());
    m_wndStyle->addItems({tr("Regular"), tr("Bold"), tr("Italic"), tr("Bold Italic")});
    m_pStrikeOut->setChecked(m_font.lfStrikeOut != 0);
    m_pUnderline->setChecked(m_font.lfUnderline != 0);
    // The stored face is written only when the user changes the shown one.
    StoredComboText::Show(m_wndFace, LogFontConversion::DrawnFace(m_font));
    StoredComboText::Show(m_wndSize, SizeText(m_font.lfHeight));
    StoredComboText::Show(m_wndStyle, StyleText(m_font));
    // Taken from the combos after they are filled, so they hold what is really shown. RebuildFont
    // compares against them, and a field left alone therefore never overwrites the stored value,
    // even where the shown face differs from the stored one.
    m_strAppliedFace = m_wndFace->currentText();
    m_strAppliedSize = m_wndSize->currentText();
    m_strAppliedStyle = m_wndStyle->currentText();
    m_wndColor->SetBuddy(m_pColorText);
    m_wndColor->SetServices(Context().services);
    m_wndColor->SetColor(m_crColor);
    m_wndPreview->setFont(ZyPainterDrawContext::MakeFont(m_font));
    QPalette palette = m_wndPreview->palette();
    palette.setColor(QPalette::WindowText, FormatColorToQt(m_crColor));
    m_wndPreview->setPalette(palette);

    // Connected last, so that loading the values neither rebuilds the font nor marks the page
    // modified. Choosing a list entry reports through activated, typed text through
    // editingFinished.
    for (QComboBox* combo : {m_wndFace, m_wndStyle, m_wndSize}) {
        connect(combo, &QComboBox::activated, this, &CZyFontPropertyPage::OnFontChanged);
        // Focus moving about the page is no change of the user's.
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
            if (m_wndFace->currentText() != m_strAppliedFace || m_wndSize->currentText() != m_strAppliedSize ||
                m_wndStyle->currentText() != m_strAppliedStyle)
                OnFontChanged();
        });
    }
    connect(m_pStrikeOut, &QCheckBox::toggled, this, &CZyFontPropertyPage::OnFontChanged);
    connect(m_pUnderline, &QCheckBox::toggled, this, &CZyFontPropertyPage::OnFontChanged);
    connect(m_wndColor, &CColorPicker::ColorPicked, this, &CZyFontPropertyPage::OnFontChanged);
}

void CZyFontPropertyPage::RebuildFont()
{
    // Starting from the current font carries along the parts that no control on the page shows.
    ZyLogFont font = m_font;
    font.lfStrikeOut = m_pStrikeOut->isChecked() ? 1 : 0;
    font.lfUnderline = m_pUnderline->isChecked() ? 1 : 0;
    const QString face = m_wndFace->currentText();
    if (face != m_strAppliedFace) {
        // At most 31 bytes, cut on a character boundary.
        QByteArray bytes = face.toUtf8();
        int length = std::min<int>(static_cast<int>(bytes.size()), ZyLogFont::kFaceNameSize - 1);
        // A byte of the form 10xxxxxx continues a UTF-8 character, so a cut in front of one would
        // split it. If a two-byte letter fills bytes 30 and 31, the length steps back from 31 to
        // 30 and the whole letter is dropped. A name that fits is not shortened.
        while (length > 0 && length < bytes.size() && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80)
            --length;
        // Clearing the whole field first leaves no rest of a longer old name and ends the new one
        // with a zero.
        std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
        std::memcpy(font.lfFaceName, bytes.constData(), static_cast<std::size_t>(length));
    }
    const QString size = m_wndSize->currentText();
    std::int32_t height = 0;
    // A size without digits keeps the height; leaving the page refuses it.
    if (size != m_strAppliedSize && HeightOfSize(size, height)) {
        font.lfHeight = height;
        m_strAppliedSize = size;
    }
    const QString style = m_wndStyle->currentText();
    if (style != m_strAppliedStyle) {
        // A listed style in the interface language, else by its English words,
        // case-sensitive: "bold" typed in lower case makes a regular font.
        const bool boldItalic = style == tr("Bold Italic");
        // The conditional applies to the whole chain of tests. A typed "Bold Oblique" thus gives
        // 700 without italic. Any changed style sets the weight to 700 or 400, so a stored 900
        // lasts only while the style text is left alone.
        font.lfWeight = boldItalic || style == tr("Bold") || style.contains(QStringLiteral("Bold")) ? 700 : 400;
        font.lfItalic = boldItalic || style == tr("Italic") || style.contains(QStringLiteral("Italic")) ? 1 : 0;
    }
    m_font = font;
    m_crColor = m_wndColor->GetColor();
    m_strAppliedFace = face;
    m_strAppliedStyle = style;
}

void CZyFontPropertyPage::OnFontChanged()
{
    // Comes first, because the sample below is drawn from m_font and m_crColor, not from the
    // controls.
    RebuildFont();
    m_wndPreview->setFont(ZyPainterDrawContext::MakeFont(m_font));
    QPalette palette = m_wndPreview->palette();
    palette.setColor(QPalette::WindowText, FormatColorToQt(m_crColor));
    m_wndPreview->setPalette(palette);
    SetModified(true);
}

bool CZyFontPropertyPage::OnKillActive()
{
    std::int32_t height = 0;
    // Only the answer matters here; the height itself is dropped, as RebuildFont reads the size on
    // its own.
    if (!HeightOfSize(m_wndSize->currentText(), height)) {
        Context().services->ShowMessage(StringTable::kEnterInteger, IUiServices::Icon::Information);
        m_wndSize->setFocus();
        return false;
    }
    return true;
}

void CZyFontPropertyPage::OnPageSave()
{
    // Text typed into a field counts even when the field still has the focus.
    RebuildFont();
    if (m_pGraph) {
        // The same tests as in OnInitPage, so the font goes back to the object it was read from. A
        // graph of another type is neither written nor redrawn.
        if (m_iKindRow == 0) {
            if (auto* text = dynamic_cast<ZyTextGraph*>(m_pGraph)) {
                *text->GetPLogFont() = m_font;
                text->SetColorFont(m_crColor);
                RedrawGraphDiagram();
            }
        } else if (m_iKindRow == 1) {
            if (auto* graph = dynamic_cast<ZyGraphRoot*>(m_pGraph)) {
                *graph->GetPLogFont() = m_font;
                graph->SetColorFont(m_crColor);
                RedrawGraphDiagram();
            }
        }
        // With a graph the row is a font source, and no default format has changed that anyone
        // should hear of.
        return;
    }
    if (ZyFormat* format = EditedDefaultFormat()) {
        format->m_FontFormat.m_LogFont = m_font;
        format->m_FontFormat.m_ulColor = m_crColor;
    }
    NotifyDefaultFormatChanged();
}
