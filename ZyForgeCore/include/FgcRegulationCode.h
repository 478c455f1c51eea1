#pragma once

// The template variables: "?" and a two-digit number in a leaf's text or a
// file-name rule. 8 to 21, 30, 40 to 42, 46 and 47 give a value only in a leaf's text.
enum FgcRegulationCode : int
{
    FgcVarCodeName = 1,
    FgcVarFullCodeName = 2,
    FgcVarFullCodeNameUnderscore = 3,
    FgcVarModelCodeName = 4,
    FgcVarRelativePath = 5,
    FgcVarStereoType = 6,
    FgcVarSuperiorCodeName = 7,
    FgcVarReturnType = 8,
    FgcVarMethodCodeName = 9,
    FgcVarMethodBody = 10,
    FgcVarAttributeType = 11,
    FgcVarAttributeCodeName = 12,
    FgcVarAttributeInitialValue = 13,
    FgcVarParaType = 14,
    FgcVarParaCodeName = 15,
    FgcVarParaDefaultValue = 16,
    FgcVarPackagePathDot = 17,
    FgcVarPackagePathUnderscore = 18,
    FgcVarClassModifiers = 19,
    // The package path as Perl names a package ("Draw::geo"), and as Ruby
    // names a module, each part begun with a capital as Ruby's constants
    // must be ("Draw::Geo").
    FgcVarPackagePathColons = 20,
    FgcVarPackagePathModules = 21,
    // The return type and a blank, or nothing where there is no return type
    // (a constructor, a destructor): "?30?09(" never starts with a blank.
    FgcVarReturnTypeAndBlank = 30,
    // The current attribute as an enumerator of its class: its value as the
    // C family counts it (the initial value; without one, one more than the
    // enumerator before it, the first 0), for a language that needs every
    // value written; and its name as the language names a constant (Ruby's
    // begins with a capital).
    FgcVarEnumeratorValue = 40,
    FgcVarEnumeratorName = 41,
    // The body of the current method as a C macro's replacement: its lines
    // joined by a backslash at each line end, blank lines at its end left
    // out.
    FgcVarMacroBody = 42,
    // The code name of the current action of a state, as the language
    // writes an operation's name.
    FgcVarActionCodeName = 43,
    // The path of the current object's file (its full name with "/") seen
    // from the folder of the superior object's file, "../" for each folder
    // up: "../Drawable" for Draw/Drawable seen from Draw/geo/Shape. Lets one
    // generated file load another by where it lies, whatever folder the
    // code is in.
    FgcVarRelativeFilePath = 44,
    // The name of the current enumerator as a plain C++ enumeration writes
    // it: ?12, with "_" after it where an enumeration declared before in
    // the same namespace has an enumerator of that name (condition 48).
    FgcVarEnumeratorOwnName = 45,
    // The names of the current class's template parameters that stand for a
    // type (condition 50), joined by ", ": a generic class's or method's
    // type parameters in Java and C# ("T, U" of <class T, int N, U>).
    FgcVarTypeParameters = 46,
    // The body of the current method read as a type (a typedef's aliased
    // type, which the class sheet keeps there): continued over its lines as
    // ?42, with the model's class names written as the language writes them,
    // as in ?08.
    FgcVarAliasedType = 47,
};
