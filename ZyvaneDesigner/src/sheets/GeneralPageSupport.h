#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include <QObject>
#include <QString>

#include "ZyGuid.h"

class CPropertyPageBase;
class IUiServices;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class ZyObjectRoot;
class ZyPackage;
class ZyRoot;

// Where an element lies, as the General pages show it: the model's name, or
// "Library:" and the library's name; the package path, empty directly in a
// model's "Default" package.
struct ElementPlace
{
    bool inLibrary = false;
    QString owner;
    QString packagePath;
};
ElementPlace PlaceOfElement(ZyObjectRoot* element);
// The place in a page's place rows; the owner's caption becomes "Library:"
// inside a library.
void ShowPlaceOfElement(ZyObjectRoot* element, QLabel* ownerLabel, QLineEdit* owner, QLineEdit* package);

// The code name an object answers to, without storing its name as code
// name the way asking the object does: a sheet that is only looked at
// changes nothing.
std::string EffectiveCodeName(const ZyRoot& object);

// Reads the identifier text of a page. An empty text keeps `current`; a text
// that is not an identifier is refused with a message. True with `into` set.
bool ReadGuidText(IUiServices& services, const QString& text, const ZyGuid& current, ZyGuid& into);

// Whether another object of the element's model (the model itself included)
// or, outside a model, of its library already has `guid`. For a package the
// package itself is the place it is looked up from.
bool GuidUsedElsewhere(ZyObjectRoot* element, const ZyGuid& guid);

// The identifier check of a General page on leaving it: the text must read
// as an identifier and, when it changed, be free in the element's model or
// library. Shows the message of the first failure.
bool CheckGuidText(IUiServices& services, ZyObjectRoot* element, const QString& text);

// The name checks a General page runs on leaving it, after the identifier
// check: an empty name is refused ("Name can not be null") unless
// `emptyAllowed`; then a name, or a code, that `nameTaken` or `codeTaken`
// finds on another object is refused ("That name already exists"). The
// first refusal shows its message.
bool CheckNames(IUiServices& services, const std::string& name, bool emptyAllowed,
                const std::function<bool()>& nameTaken, const std::function<bool()>& codeTaken = nullptr);

// "Set GUID...": the dialog over the identifier box; true when the box got
// a new text.
bool AskGuidInto(IUiServices& services, const ZyGuid& current, QLineEdit& guidBox);

// "Same as name": while the box is ticked, what the user types into the name
// is copied into the code (unless only the code leads) and what the user
// types into the code is copied into the name; ticking the box copies the
// name into the code. Programmatic writes are not copied, so loading a page
// copies nothing.
class SameAsNameLink : public QObject
{
    Q_OBJECT

public:
    enum class Mode { BothWays, CodeToNameOnly };

    SameAsNameLink(QLineEdit* name, QLineEdit* code, QCheckBox* sameAsName, Mode mode = Mode::BothWays);

    // The state a page opens with: an empty code takes the name and ticks the
    // box; otherwise the box is ticked when code and name are equal.
    static bool LoadCodeText(const QString& name, QString& code);

private:
    QLineEdit* m_pName;
    QLineEdit* m_pCode;
    QCheckBox* m_pSameAsName;
};

// A control of a page under the name the tests find it by.
template <typename Widget>
Widget* NamedPageControl(const char* name, QWidget* page)
{
    auto* widget = new Widget(page);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The identifier box of a General page: wide enough for a whole identifier.
QLineEdit* NewGuidEdit(QWidget* page);

// The rows the General pages share, added to a page's form; each control
// carries the name the tests find it by.
namespace GeneralPageRows {

QLineEdit* AddName(QFormLayout& form, QWidget* page);

struct CodeRow
{
    QLineEdit* code;
    QCheckBox* sameAsName;
};
CodeRow AddCode(QFormLayout& form, QWidget* page);

// "Model:" (or "Library:") with its owner's name, and "Package:".
struct PlaceRow
{
    QLabel* label;
    QLineEdit* owner;
    QLineEdit* package;
};
PlaceRow AddPlace(QFormLayout& form, QWidget* page);

QComboBox* AddStereotype(QFormLayout& form, QWidget* page);

struct GuidRow
{
    QLineEdit* guid;
    QPushButton* setGuid;
};
GuidRow AddGuid(QFormLayout& form, QWidget* page);
QPlainTextEdit* AddComment(QFormLayout& form, QWidget* page);

// The same controls made without a layout, for the pages laid out in a
// grid; the place and identifier boxes are read-only.
QLineEdit* MakeName(QWidget* page);
CodeRow MakeCode(QWidget* page);
// An editable box that takes no new entries into its list.
QComboBox* MakeStereotype(QWidget* page);
PlaceRow MakePlace(QWidget* page);
GuidRow MakeGuid(QWidget* page);
QPlainTextEdit* MakeComment(QWidget* page);

// Rows of a three-column grid (caption, field, side control) from `row` on;
// each gives the next free row. The comment takes the free height.
// The name with "Use Namespace" and the code with "Same as name", as the
// model, library and package pages open: rows 0 and 1 of a five-column grid.
struct NamespaceRows
{
    QLineEdit* name;
    QCheckBox* useNamespace;
    CodeRow code;
};
NamespaceRows MakeNamespaceRows(QWidget* page);
void NamespaceGridRows(QGridLayout& grid, const QString& nameLabel, const NamespaceRows& rows, QWidget* page);
int NameAndCodeGridRows(QGridLayout& grid, int row, QLineEdit* name, const CodeRow& code, QWidget* page);
int PlaceGridRows(QGridLayout& grid, int row, const PlaceRow& place, QWidget* page);
int GuidAndCommentGridRows(QGridLayout& grid, int row, const GuidRow& guid, QPlainTextEdit* comment, QWidget* page);
// The identifier and comment rows below NamespaceGridRows, from `row` on.
int NamespaceGuidAndCommentGridRows(QGridLayout& grid, int row, const GuidRow& guid, QPlainTextEdit* comment,
                                    QWidget* page);

// Name, code, place and stereotype, in this order: the rows an element's
// General page opens with.
struct ElementRows
{
    QLineEdit* name;
    CodeRow code;
    PlaceRow place;
    QComboBox* stereotype;
};
ElementRows AddElementRows(QFormLayout& form, QWidget* page);

// Loads the rows every named General page shows: the name, the code with
// "Same as name" as SameAsNameLink::LoadCodeText decides, the identifier and
// the comment.
void LoadSharedRows(const ZyRoot& object, const QString& name, QLineEdit* nameBox, const CodeRow& code,
                    const GuidRow& guid, QPlainTextEdit* comment);

// LoadSharedRows, then the element's place and stereotype.
void LoadElementRows(ZyObjectRoot& element, const QString& name, const ElementRows& rows, const GuidRow& guid,
                     QPlainTextEdit* comment);

// "Set GUID..." over the object's identifier; a new text marks the page
// modified.
void WatchGuid(CPropertyPageBase& page, const ZyRoot& object, const GuidRow& guid);

// Writes the identifier the row holds; an empty box keeps the object's.
void SaveGuid(IUiServices* services, const GuidRow& guid, ZyRoot& object);

// Writes what LoadElementRows shows, the place aside: identifier, name,
// code, stereotype and comment.
void SaveElementRows(IUiServices* services, const ElementRows& rows, const GuidRow& guid, QPlainTextEdit* comment,
                     ZyObjectRoot& element);

// The name, code and comment of a page whose name and code rows are linked
// by a SameAsNameLink of the page's own: every change of their texts, and
// ticking "Same as name" or "Use Namespace", marks the page modified.
void WatchNamespaceRows(CPropertyPageBase& page, const NamespaceRows& rows, QPlainTextEdit* comment);

} // namespace GeneralPageRows

// What the user changes in the shared rows of an element's General page:
// typing into the name, the code or the comment, and ticking "Same as name"
// (unticking leaves name and code as they are, so it is no edit). Each marks
// the page modified; name and code are linked while the box is ticked.
void WatchSharedEdits(CPropertyPageBase& page, QLineEdit* name, const GeneralPageRows::CodeRow& code,
                      QPlainTextEdit* comment);

// WatchSharedEdits over an element's rows; typing or choosing a stereotype
// and a new identifier from "Set GUID..." mark the page modified too.
void WatchElementRows(CPropertyPageBase& page, const ZyObjectRoot& element, const GeneralPageRows::ElementRows& rows,
                      const GeneralPageRows::GuidRow& guid, QPlainTextEdit* comment);

// The checks of a General page on leaving it, in this order: CheckGuidText
// on the identifier row, then CheckNames.
bool CheckGuidAndNames(IUiServices& services, ZyObjectRoot* element, const GeneralPageRows::GuidRow& guid,
                       const std::string& name, bool emptyAllowed, const std::function<bool()>& nameTaken,
                       const std::function<bool()>& codeTaken = nullptr);

// The shared rows of an element's grid-laid General page (and the page's
// own `pageControls`) take edits unless the element lies in a linked
// library: the sheet writes nothing of such an element, so an editable
// field would lose what the user typed without a word. True when the rows
// are watched; false when they were closed.
bool WatchUnlessLinked(CPropertyPageBase& page, ZyObjectRoot& element, QLineEdit* name,
                       const GeneralPageRows::CodeRow& code, const GeneralPageRows::GuidRow& guid,
                       QPlainTextEdit* comment, std::initializer_list<QWidget*> pageControls);
