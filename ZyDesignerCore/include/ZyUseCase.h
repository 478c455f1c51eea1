/*
 * Describes a use case through three constants and inherits its behaviour, Init included, from
 * ZyNodeKind instantiated on the class itself.
 */
#pragma once

#include "ZyNodeKind.h"

// A use case of a use case model.
class ZyUseCase final : public ZyNodeKind<ZyUseCase>
{
public:
    static constexpr int kTypeCode = TypeUseCase;
    static constexpr const char* kElementName = "UseCase";
    // ZyTempNamed appends an underscore and this kind's own counter, which starts at 1, giving
    // UseCase_1.
    static constexpr const char* kTempPrefix = "UseCase";

    ZyUseCase() = default;
    ZyUseCase(const std::string& name, ZyPackage* package) : ZyNodeKind(name, package) {}
    ZyUseCase(const ZyUseCase& other) = default;
    ZyUseCase& operator=(const ZyUseCase& other) = default;
};

extern template class ZyTempNamed<ZyUseCase>;
extern template class ZyNodeKind<ZyUseCase>;
