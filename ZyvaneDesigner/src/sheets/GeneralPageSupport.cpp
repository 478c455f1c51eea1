/*
 * Builds, fills, watches, checks and saves the rows that General pages share, so that a page only
 * arranges them. The Make and Add functions create the controls, the Load functions fill them from
 * the object, the Watch functions turn edits into SetModified, and the Check functions run before
 * the Save functions write back. Loading has to come before watching: some watched signals also
 * fire on programmatic writes, and a page merely opened would then count as modified. The controls
 * hold the state between these steps; the object stays unchanged until a save.
 */
#include "GeneralPageSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "CGetGuidDlg.h"
#include "CPropertyPageBase.h"
#include "ElementTypeCode.h"
#include "IUiServices.h"
#include "PropertySheetContext.h"
#include "StringTable.h"
#include "ZyObjectRoot.h"
#include "ZyPackage.h"
#include "ZyvaneModel.h"

namespace {

// The package from which an identifier lookup starts. A package stands for itself here, whereas
// PlaceOfElement starts from its parent. The element must not be null; the result can be.
ZyPackage* PackageOfPlace(ZyObjectRoot* element)
{
    if (element->GetType() == TypePackage)
        return static_cast<ZyPackage*>(element);
    return element->GetParentPkg();
}

} // namespace

// A null element or one without a parent package gives the default place: not in a library, both
// texts empty.
ElementPlace PlaceOfElement(ZyObjectRoot* element)
{
    ElementPlace place;
    ZyPackage* package = element ? element->GetParentPkg() : nullptr;
    if (!package)
        return place;
    if (!element->IsInModelRoot())
        place.packagePath = QString::fromStdString(package->GetPackagePath());
    // Model and library are both reached through the topmost package: in a library its own name is
    // the owner's name, otherwise its model supplies it. With neither, the owner stays empty.
    ZyPackage* top = package->GetTopPackage();
    if (element->IsInLibrary()) {
        place.inLibrary = true;
        place.owner = QString::fromStdString(top->GetName());
    } else if (ZyvaneModel* model = top->GetModel()) {
        place.owner = QString::fromStdString(model->GetModelName());
    }
    return place;
}

// With the name "Order", an empty stored code name gives "Order" and a stored "ord" gives "ord".
std::string EffectiveCodeName(const ZyRoot& object)
{
    return object.GetStoredCodeName().empty() ? object.GetName() : object.GetStoredCodeName();
}

// Text of nothing but spaces counts as empty, because it is trimmed first. On refusal `into` keeps
// its old value, since parsing goes into a local.
bool ReadGuidText(IUiServices& services, const QString& text, const ZyGuid& current, ZyGuid& into)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        into = current;
        return true;
    }
    ZyGuid parsed;
    if (!ZyGuid::ParseStrict(trimmed.toStdString(), parsed)) {
        services.ShowMessage(StringTable::kGuidMalformed, IUiServices::Icon::Information);
        return false;
    }
    into = parsed;
    return true;
}

// The search does not leave out the element itself, so a caller must first rule out that `guid` is
// the element's own, as CheckGuidText does. Without a package there is nowhere to look and the
// answer is false.
bool GuidUsedElsewhere(ZyObjectRoot* element, const ZyGuid& guid)
{
    ZyPackage* package = PackageOfPlace(element);
    if (!package)
        return false;
    ZyPackage* top = package->GetTopPackage();
    // The model's own identifier is compared separately from the lookup among its objects.
    if (ZyvaneModel* model = top->GetModel())
        return model->GetGuid() == guid || model->FindGuid(guid) != nullptr;
    return top->FindGuid(guid) != nullptr;
}

bool CheckGuidText(IUiServices& services, ZyObjectRoot* element, const QString& text)
{
    ZyGuid guid;
    if (!ReadGuidText(services, text, element->GetGuid(), guid))
        return false;
    // An emptied box reads back as the element's own identifier, so it passes here without a
    // search, just like an unchanged one.
    if (guid != element->GetGuid() && GuidUsedElsewhere(element, guid)) {
        services.ShowMessage(StringTable::kGuidConflict, IUiServices::Icon::Information);
        return false;
    }
    return true;
}

// The link is a child of the name box and goes when that box goes, so a caller need not keep the
// pointer. The code box and the check box must live as long as the link can still be triggered.
SameAsNameLink::SameAsNameLink(QLineEdit* name, QLineEdit* code, QCheckBox* sameAsName, Mode mode)
    : QObject(name), m_pName(name), m_pCode(code), m_pSameAsName(sameAsName)
{
    if (mode == Mode::BothWays) {
        connect(m_pName, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (m_pSameAsName->isChecked())
                m_pCode->setText(text);
        });
    }
    // textEdited fires for typing but not for setText, so the copy made here does not set off the
    // opposite handler and the two boxes cannot chase each other.
    connect(m_pCode, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_pSameAsName->isChecked())
            m_pName->setText(text);
    });
    // clicked, unlike toggled, is not sent by setChecked, so ticking the box while loading copies
    // nothing.
    connect(m_pSameAsName, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            m_pCode->setText(m_pName->text());
    });
}

// With the name "Order", an empty code becomes "Order" and gives true, while "ord" stays as it is
// and gives false. `code` is changed in the empty case alone.
bool SameAsNameLink::LoadCodeText(const QString& name, QString& code)
{
    if (code.isEmpty()) {
        code = name;
        return true;
    }
    return code == name;
}

QLineEdit* NewGuidEdit(QWidget* page)
{
    auto* edit = NamedPageControl<QLineEdit>("GuidEdit", page);
    // 34 characters are measured: 32 digits and two braces. The width is taken once, in the font
    // the box has at this moment.
    const QString widest = QLatin1Char('{') + QString(32, QLatin1Char('D')) + QLatin1Char('}');
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(widest) + 12);
    return edit;
}

namespace GeneralPageRows {

namespace {

// The English text is the key of the translation in the "GeneralPage" context; rewording a caption
// in the code loses its translations until they are updated too.
QString RowText(const char* text)
{
    return QCoreApplication::translate("GeneralPage", text);
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A form row's field with its button or box at the right.
QHBoxLayout* FieldAndSide(QWidget* field, QWidget* side)
{
    // The layout starts without a parent; the form takes it over when the row is added. The
    // stretch of 1 gives spare width to the field, not to the side control.
    auto* line = new QHBoxLayout;
    line->addWidget(field, 1);
    line->addWidget(side);
    return line;
}

// The caption is in column 0, the identifier in columns 1 to `fieldSpan`, the button in the next,
// and the comment spans field and button. With `row` 2 and `fieldSpan` 3 the identifier covers
// columns 1 to 3 of row 2, the button is in column 4, the comment covers columns 1 to 4 of row 3,
// and 4 is returned.
int GuidAndCommentRows(QGridLayout& grid, int row, int fieldSpan, const GuidRow& guid, QPlainTextEdit* comment,
                       QWidget* page)
{
    grid.addWidget(new QLabel(RowText("Guid:"), page), row, 0);
    grid.addWidget(guid.guid, row, 1, 1, fieldSpan);
    grid.addWidget(guid.setGuid, row++, 1 + fieldSpan);
    grid.addWidget(new QLabel(RowText("Comment:"), page), row, 0, Qt::AlignTop);
    grid.addWidget(comment, row++, 1, 1, fieldSpan + 1);
    // `row` has already moved past the comment, so the comment's own row is one less.
    grid.setRowStretch(row - 1, 1);
    return row;
}

} // namespace

QLineEdit* MakeName(QWidget* page)
{
    return Named(new QLineEdit(page), "NameEdit");
}

CodeRow MakeCode(QWidget* page)
{
    // Braces evaluate from left to right, so the code box is created before its check box.
    // Creation order is Qt's default Tab order.
    return {Named(new QLineEdit(page), "CodeEdit"), Named(new QCheckBox(RowText("Same as name"), page), "SameAsName")};
}

QComboBox* MakeStereotype(QWidget* page)
{
    auto* stereotype = Named(new QComboBox(page), "StereotypeCombo");
    stereotype->setEditable(true);
    // With the default policy, pressing Enter would append the typed text to the list.
    stereotype->setInsertPolicy(QComboBox::NoInsert);
    return stereotype;
}

// The owner's caption is handed out with the boxes because ShowPlaceOfElement may have to change
// it later.
PlaceRow MakePlace(QWidget* page)
{
    const PlaceRow row{Named(new QLabel(RowText("Model:"), page), "ModelLabel"),
                       Named(new QLineEdit(page), "ModelEdit"), Named(new QLineEdit(page), "PackageEdit")};
    row.owner->setReadOnly(true);
    row.package->setReadOnly(true);
    return row;
}

GuidRow MakeGuid(QWidget* page)
{
    const GuidRow row{NewGuidEdit(page), Named(new QPushButton(RowText("Set GUID..."), page), "SetGuid")};
    // The user cannot type here; a new identifier comes in through the button, by way of
    // AskGuidInto.
    row.guid->setReadOnly(true);
    return row;
}

QPlainTextEdit* MakeComment(QWidget* page)
{
    auto* comment = Named(new QPlainTextEdit(page), "CommentEdit");
    // A sheet is filled in with Tab from field to field; a comment holds
    // prose, not indented code.
    comment->setTabChangesFocus(true);
    return comment;
}

NamespaceRows MakeNamespaceRows(QWidget* page)
{
    return {MakeName(page), Named(new QCheckBox(RowText("Use Namespace"), page), "UseNamespace"), MakeCode(page)};
}

// Captions take column 0, the boxes columns 1 to 3 and the check boxes column 4. Rows 0 and 1 are
// fixed, so what follows must start at row 2 or below.
void NamespaceGridRows(QGridLayout& grid, const QString& nameLabel, const NamespaceRows& rows, QWidget* page)
{
    grid.addWidget(new QLabel(nameLabel, page), 0, 0);
    grid.addWidget(rows.name, 0, 1, 1, 3);
    grid.addWidget(rows.useNamespace, 0, 4);
    grid.addWidget(new QLabel(RowText("Code:"), page), 1, 0);
    grid.addWidget(rows.code.code, 1, 1, 1, 3);
    grid.addWidget(rows.code.sameAsName, 1, 4);
}

// Starting at row 0, the name goes into row 0, the code into row 1, and 2 is returned. The code
// box also covers column 2, where the row above has the check box.
int NameAndCodeGridRows(QGridLayout& grid, int row, QLineEdit* name, const CodeRow& code, QWidget* page)
{
    grid.addWidget(new QLabel(RowText("Name:"), page), row, 0);
    grid.addWidget(name, row, 1);
    grid.addWidget(code.sameAsName, row++, 2);
    grid.addWidget(new QLabel(RowText("Code:"), page), row, 0);
    grid.addWidget(code.code, row++, 1, 1, 2);
    // "Same as name" stands beside the name: Tab reaches it next.
    QWidget::setTabOrder(name, code.sameAsName);
    // Each call orders one pair, so the chain has to be built from front to back. By creation
    // alone the code box would come before "Same as name".
    QWidget::setTabOrder(code.sameAsName, code.code);
    return row;
}

int PlaceGridRows(QGridLayout& grid, int row, const PlaceRow& place, QWidget* page)
{
    grid.addWidget(place.label, row, 0);
    grid.addWidget(place.owner, row++, 1, 1, 2);
    grid.addWidget(new QLabel(RowText("Package:"), page), row, 0);
    grid.addWidget(place.package, row++, 1, 1, 2);
    return row;
}

int GuidAndCommentGridRows(QGridLayout& grid, int row, const GuidRow& guid, QPlainTextEdit* comment, QWidget* page)
{
    row = GuidAndCommentRows(grid, row, 1, guid, comment, page);
    grid.setColumnStretch(1, 1);
    return row;
}

// Matches the five columns of NamespaceGridRows through a field span of 3. No column stretch is
// set here, unlike in GuidAndCommentGridRows.
int NamespaceGuidAndCommentGridRows(QGridLayout& grid, int row, const GuidRow& guid, QPlainTextEdit* comment,
                                    QWidget* page)
{
    return GuidAndCommentRows(grid, row, 3, guid, comment, page);
}

QLineEdit* AddName(QFormLayout& form, QWidget* page)
{
    auto* name = MakeName(page);
    form.addRow(RowText("Name:"), name);
    return name;
}

CodeRow AddCode(QFormLayout& form, QWidget* page)
{
    const CodeRow row = MakeCode(page);
    form.addRow(RowText("Code:"), FieldAndSide(row.code, row.sameAsName));
    return row;
}

PlaceRow AddPlace(QFormLayout& form, QWidget* page)
{
    const PlaceRow row = MakePlace(page);
    auto* line = new QHBoxLayout;
    line->addWidget(row.owner, 1);
    line->addWidget(new QLabel(RowText("Package:"), page));
    line->addWidget(row.package, 1);
    // The label itself is passed rather than a text, so that the form shows the very label whose
    // caption can change.
    form.addRow(row.label, line);
    return row;
}

QComboBox* AddStereotype(QFormLayout& form, QWidget* page)
{
    auto* stereotype = MakeStereotype(page);
    form.addRow(RowText("Stereotype:"), stereotype);
    return stereotype;
}

GuidRow AddGuid(QFormLayout& form, QWidget* page)
{
    const GuidRow row = MakeGuid(page);
    form.addRow(RowText("Guid:"), FieldAndSide(row.guid, row.setGuid));
    return row;
}

QPlainTextEdit* AddComment(QFormLayout& form, QWidget* page)
{
    auto* comment = MakeComment(page);
    form.addRow(RowText("Comment:"), comment);
    return comment;
}

ElementRows AddElementRows(QFormLayout& form, QWidget* page)
{
    ElementRows rows{};
    rows.name = AddName(form, page);
    rows.code = AddCode(form, page);
    rows.place = AddPlace(form, page);
    rows.stereotype = AddStereotype(form, page);
    return rows;
}

// `codeText` goes through LoadCodeText before it is shown, since an empty one is replaced by the
// name there. The writes to name, code and check box do not trigger a SameAsNameLink, but
// setPlainText sends textChanged, so the comment must be loaded before it is watched.
void LoadSharedRows(const ZyRoot& object, const QString& name, QLineEdit* nameBox, const CodeRow& code,
                    const GuidRow& guid, QPlainTextEdit* comment)
{
    QString codeText = QString::fromStdString(object.GetStoredCodeName());
    code.sameAsName->setChecked(SameAsNameLink::LoadCodeText(name, codeText));
    nameBox->setText(name);
    code.code->setText(codeText);
    guid.guid->setText(QString::fromStdString(object.GetGuid().ToString()));
    comment->setPlainText(QString::fromStdString(object.GetComment()));
}

void LoadElementRows(ZyObjectRoot& element, const QString& name, const ElementRows& rows, const GuidRow& guid,
                     QPlainTextEdit* comment)
{
    LoadSharedRows(element, name, rows.name, rows.code, guid, comment);
    ShowPlaceOfElement(&element, rows.place.label, rows.place.owner, rows.place.package);
    // Shows a stereotype even if the list lacks it. It sends editTextChanged, so WatchElementRows
    // has to come later.
    rows.stereotype->setEditText(QString::fromStdString(element.GetStereoType()));
}

void WatchGuid(CPropertyPageBase& page, const ZyRoot& object, const GuidRow& guid)
{
    // The box pointer is copied because `guid` may be gone by the time of the click. `page` and
    // `object` are held by reference, so the object must outlive the page; the connection itself
    // ends with the page. Without services a click does nothing.
    QObject::connect(guid.setGuid, &QPushButton::clicked, &page, [&page, &object, box = guid.guid] {
        if (page.Context().services && AskGuidInto(*page.Context().services, object.GetGuid(), *box))
            page.SetModified(true);
    });
}

// Without services, or with text that does not parse, the object keeps its identifier. Whether the
// identifier is already used is not asked here; that belongs to CheckGuidText.
void SaveGuid(IUiServices* services, const GuidRow& guid, ZyRoot& object)
{
    ZyGuid read;
    if (services && ReadGuidText(*services, guid.guid->text(), object.GetGuid(), read))
        object.SetGuid(read);
}

void SaveElementRows(IUiServices* services, const ElementRows& rows, const GuidRow& guid, QPlainTextEdit* comment,
                     ZyObjectRoot& element)
{
    SaveGuid(services, guid, element);
    element.SetName(rows.name->text().toStdString());
    // A code name that was empty on loading is stored as the name shown in its place, unless the
    // user changed it.
    element.SetCodeName(rows.code.code->text().toStdString());
    element.SetStereoType(rows.stereotype->currentText().toStdString());
    element.SetComment(comment->toPlainText().toStdString());
}

// textChanged also reports programmatic writes, including the copies a SameAsNameLink makes, so
// call this after the page is loaded.
void WatchNamespaceRows(CPropertyPageBase& page, const NamespaceRows& rows, QPlainTextEdit* comment)
{
    const auto modified = [&page] { page.SetModified(true); };
    for (QLineEdit* edit : {rows.name, rows.code.code})
        QObject::connect(edit, &QLineEdit::textChanged, &page, modified);
    QObject::connect(comment, &QPlainTextEdit::textChanged, &page, modified);
    QObject::connect(rows.useNamespace, &QCheckBox::clicked, &page, modified);
    // Ticking may leave the texts equal to what they were, and then no textChanged arrives; the
    // tick is therefore reported on its own.
    QObject::connect(rows.code.sameAsName, &QCheckBox::clicked, &page, [&page](bool checked) {
        if (checked)
            page.SetModified(true);
    });
}

} // namespace GeneralPageRows

bool CheckNames(IUiServices& services, const std::string& name, bool emptyAllowed,
                const std::function<bool()>& nameTaken, const std::function<bool()>& codeTaken)
{
    if (name.empty() && !emptyAllowed) {
        services.ShowMessage(StringTable::kNameEmpty, IUiServices::Icon::Information);
        return false;
    }
    // An empty function means that check is skipped; calling it would throw. `codeTaken` is not
    // asked once the name is found taken.
    if ((nameTaken && nameTaken()) || (codeTaken && codeTaken())) {
        services.ShowMessage(StringTable::kNameExists, IUiServices::Icon::Information);
        return false;
    }
    return true;
}

void WatchElementRows(CPropertyPageBase& page, const ZyObjectRoot& element, const GeneralPageRows::ElementRows& rows,
                      const GeneralPageRows::GuidRow& guid, QPlainTextEdit* comment)
{
    WatchSharedEdits(page, rows.name, rows.code, comment);
    QObject::connect(rows.stereotype, &QComboBox::editTextChanged, &page, [&page] { page.SetModified(true); });
    GeneralPageRows::WatchGuid(page, element, guid);
}

bool CheckGuidAndNames(IUiServices& services, ZyObjectRoot* element, const GeneralPageRows::GuidRow& guid,
                       const std::string& name, bool emptyAllowed, const std::function<bool()>& nameTaken,
                       const std::function<bool()>& codeTaken)
{
    // The names are not checked after a refused identifier, so the user gets one message at a
    // time.
    return CheckGuidText(services, element, guid.guid->text()) &&
           CheckNames(services, name, emptyAllowed, nameTaken, codeTaken);
}

// The dialog works on a copy of the text, so the box stays as it was unless a new one is accepted.
// setText sends no textEdited; the caller has to mark the page modified, as WatchGuid does.
bool AskGuidInto(IUiServices& services, const ZyGuid& current, QLineEdit& guidBox)
{
    QString text = guidBox.text();
    if (!AskForNewGuid(services, current, text))
        return false;
    guidBox.setText(text);
    return true;
}

void ShowPlaceOfElement(ZyObjectRoot* element, QLabel* ownerLabel, QLineEdit* owner, QLineEdit* package)
{
    const ElementPlace place = PlaceOfElement(element);
    // Outside a library the caption is left as the page made it.
    if (place.inLibrary)
        ownerLabel->setText(StringTable::Text(StringTable::kLibraryLabel));
    owner->setText(place.owner);
    package->setText(place.packagePath);
}

void WatchSharedEdits(CPropertyPageBase& page, QLineEdit* name, const GeneralPageRows::CodeRow& code,
                      QPlainTextEdit* comment)
{
    // Not a leak: the link is owned by the name box.
    new SameAsNameLink(name, code.code, code.sameAsName);
    const auto modified = [&page] { page.SetModified(true); };
    QObject::connect(name, &QLineEdit::textEdited, &page, modified);
    QObject::connect(code.code, &QLineEdit::textEdited, &page, modified);
    QObject::connect(comment, &QPlainTextEdit::textChanged, &page, modified);
    QObject::connect(code.sameAsName, &QCheckBox::clicked, &page, [&page](bool checked) {
        if (checked)
            page.SetModified(true);
    });
}

bool WatchUnlessLinked(CPropertyPageBase& page, ZyObjectRoot& element, QLineEdit* name,
                       const GeneralPageRows::CodeRow& code, const GeneralPageRows::GuidRow& guid,
                       QPlainTextEdit* comment, std::initializer_list<QWidget*> pageControls)
{
    if (element.IsInLinkLibrary()) {
        for (QWidget* control : {static_cast<QWidget*>(name), static_cast<QWidget*>(code.code),
                                 static_cast<QWidget*>(code.sameAsName), static_cast<QWidget*>(guid.setGuid)})
            control->setEnabled(false);
        // These controls are closed here but not watched below; on true, the page connects them
        // itself.
        for (QWidget* control : pageControls)
            control->setEnabled(false);
        // Read-only rather than disabled, so that a long comment can still be scrolled and copied.
        comment->setReadOnly(true);
        return false;
    }
    WatchSharedEdits(page, name, code, comment);
    GeneralPageRows::WatchGuid(page, element, guid);
    return true;
}
