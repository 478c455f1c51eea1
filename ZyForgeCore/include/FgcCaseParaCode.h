#pragma once

// The condition of a case node (its EPara). Every condition is false while
// the case node has no current object.
enum FgcCaseParaCode : int
{
    FgcCaseAlways = 1,
    FgcCaseNever = 2,
    FgcCaseClassHasBase = 3,
    FgcCaseClassHasBaseClass = 4,
    FgcCaseClassHasBaseInterface = 5,
    FgcCaseInterfaceHasBase = 6,
    // 7 to 11, 13, 15 and 16 keep their sense only with EOP 1; any other
    // EOP inverts them.
    FgcCaseMethodFlags = 7,
    FgcCaseAttributeFlags = 8,
    FgcCaseClassFlags = 9,
    FgcCaseAttributeHasInitialValue = 10,
    FgcCaseParaHasDefaultValue = 11,
    FgcCaseUsesNamespace = 12,
    FgcCaseStereoTypeIs = 13,
    FgcCaseClassHasTemplateParas = 14,
    FgcCaseParaHasType = 15,
    FgcCaseMethodHasParas = 16,
    // Always true; as the last child of a case node it is the else branch.
    FgcCaseElse = 101,
};
