// Which operations of another language's forms a template's language leaves
// out: what would not compile or would break the class goes, the rest stays.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ElementTypeCode.h"
#include "ForgeModelSupport.h"
#include "ZyFgcMemberForms.h"

using namespace fgctest;

namespace {

using Reason = ZyFgcMemberForms::Reason;

// The members the class sheet's "Add ..." menus make for a class "Book
// Item" in each language, and an ordinary operation.
enum Form
{
    CppDestructor,
    CppAssignment,
    CppCopyConstructor,
    JavaCopyConstructor,
    // As Java's class sheet makes it: the parameter's type is the class as
    // Java writes it.
    JavaSheetCopyConstructor,
    PlainOperation,
    StaticPlus,
    PythonDel,
    RubyInitializeCopy,
    PhpConstruct,
    PerlDestroy,
    FormCount
};

std::unique_ptr<ZyMethod> MakeOfForm(Form form)
{
    const std::string cls = "Book Item";
    switch (form)
    {
    case CppDestructor: return std::unique_ptr<ZyMethod>(NewMethod("", "~" + cls));
    case CppAssignment:
        return std::unique_ptr<ZyMethod>(NewMethod(cls + "&", "operator=", {NewPara("const " + cls + "&", "copyObj")}));
    case CppCopyConstructor:
        return std::unique_ptr<ZyMethod>(NewMethod("", cls, {NewPara("const " + cls + "&", "copyObj")}));
    case JavaCopyConstructor: return std::unique_ptr<ZyMethod>(NewMethod("", cls, {NewPara(cls, "copyObj")}));
    case JavaSheetCopyConstructor:
        return std::unique_ptr<ZyMethod>(NewMethod("", cls, {NewPara("Book_Item", "copyObj")}));
    case PlainOperation: return std::unique_ptr<ZyMethod>(NewMethod("int", "lend", {NewPara("int", "days")}));
    case StaticPlus:
    {
        std::unique_ptr<ZyMethod> plus(NewMethod(cls, "operator+", {NewPara(cls, "a"), NewPara(cls, "b")}));
        plus->SetAttr(VisibilityPublic | FlagStatic);
        return plus;
    }
    case PythonDel: return std::unique_ptr<ZyMethod>(NewMethod("", "__del__"));
    case RubyInitializeCopy: return std::unique_ptr<ZyMethod>(NewMethod("", "initialize_copy", {NewPara(cls, "copyObj")}));
    case PhpConstruct: return std::unique_ptr<ZyMethod>(NewMethod("", "__construct"));
    case PerlDestroy: return std::unique_ptr<ZyMethod>(NewMethod("", "DESTROY"));
    case FormCount: break;
    }
    return nullptr;
}

constexpr Reason N = Reason::None;
constexpr Reason O = Reason::Operator;
constexpr Reason D = Reason::Destructor;
constexpr Reason R = Reason::ReferenceType;
constexpr Reason S = Reason::OtherLanguageSpecialMember;
constexpr Reason V = Reason::CopyConstructorByValue;
constexpr Reason T = Reason::TypedLanguageConstructor;

struct LanguageRow
{
    const char* language;
    Reason reasons[FormCount];
};

// Columns in the order of Form.
constexpr LanguageRow kRows[] = {
    //            ~X  op= X(&) X(X) X(X_) lend op+ __del__ init_copy __construct DESTROY
    {"C++", {N, N, N, V, V, N, N, S, S, S, S}},
    {"Java", {D, O, R, N, N, N, O, S, S, S, S}},
    {"C#", {D, O, R, N, N, N, N, S, S, S, S}},
    {"PHP5", {D, O, T, T, T, N, O, N, N, N, N}},
    {"Python", {D, O, T, T, T, N, O, N, N, N, N}},
    {"Ruby", {D, O, T, T, T, N, O, N, N, N, N}},
    {"Perl", {D, O, T, T, T, N, O, N, N, N, N}},
};

TEST(MemberForms, EachLanguageLeavesOutWhatItCannotHave)
{
    for (const LanguageRow& row : kRows)
    {
        const ZyFgcIdentifierRules* rules = ZyFgcIdentifierRules::ForLanguage(row.language);
        ASSERT_NE(rules, nullptr) << row.language;
        for (int form = 0; form < FormCount; ++form)
        {
            const std::unique_ptr<ZyMethod> method = MakeOfForm(static_cast<Form>(form));
            EXPECT_EQ(ZyFgcMemberForms::LeftOut(rules->GetLanguage(), *method, "Book Item"), row.reasons[form])
                << row.language << " " << method->GetCodeName();
        }
    }
}

// C# overloads an operator only in a static operation, and never "=".
TEST(MemberForms, CSharpKeepsOnlyOperatorsItCanOverload)
{
    const ZyFgcIdentifierRules::Language cs = ZyFgcIdentifierRules::ForLanguage("C#")->GetLanguage();
    std::unique_ptr<ZyMethod> plus(NewMethod("Money", "operator+", {NewPara("Money", "a"), NewPara("Money", "b")}));
    plus->SetAttr(VisibilityPublic);
    EXPECT_EQ(ZyFgcMemberForms::LeftOut(cs, *plus, "Money"), Reason::Operator);
    std::unique_ptr<ZyMethod> assign(NewMethod("Money", "operator=", {NewPara("Money", "a")}));
    assign->SetAttr(VisibilityPublic | FlagStatic);
    EXPECT_EQ(ZyFgcMemberForms::LeftOut(cs, *assign, "Money"), Reason::Operator);
    // A name that only begins with "operator" is an ordinary operation.
    std::unique_ptr<ZyMethod> named(NewMethod("int", "operatorCount"));
    EXPECT_EQ(ZyFgcMemberForms::LeftOut(cs, *named, "Money"), Reason::None);
    EXPECT_EQ(ZyFgcMemberForms::LeftOut(ZyFgcIdentifierRules::Language::Java, *named, "Money"), Reason::None);
}

} // namespace
