#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ZyFgcStandardHeaders.h"

namespace {

struct HeaderCase
{
    const char* type;
    std::vector<std::string_view> headers;
};

// The headers a type text needs, in the order first named.
const HeaderCase kHeaderCases[] = {
    {"std::vector<int>", {"vector"}},
    {"const std::map<std::string, std::vector<Order Item*>>&", {"map", "string", "vector"}},
    {"std::multimap<int, int>", {"map"}},
    {"std::unordered_map<std::string, int>", {"unordered_map", "string"}},
    {"std::unique_ptr<Shape>", {"memory"}},
    {"std::shared_ptr<int>", {"memory"}},
    {"std::weak_ptr<int>", {"memory"}},
    {"std::optional<std::pair<int, double>>", {"optional", "utility"}},
    {"std::function<void(std::tuple<int>)>", {"functional", "tuple"}},
    {"std::variant<int, std::string_view>", {"variant", "string_view"}},
    {"std::priority_queue<int>", {"queue"}},
    {"std::array<std::bitset<8>, 4>", {"array", "bitset"}},
    {"std::chrono::seconds", {"chrono"}},
    {"std::chrono::duration<int, std::ratio<1, 1000>>", {"chrono", "ratio"}},
    {"std::filesystem::path", {"filesystem"}},
    // The leading "::" and blanks around "::" name the same.
    {"::std::deque<int>", {"deque"}},
    {"std :: forward_list < int >", {"forward_list"}},
    // The C integer types, with "std::" or without.
    {"size_t", {"cstddef"}},
    {"std::size_t", {"cstddef"}},
    {"const uint8_t*", {"cstdint"}},
    {"std::int64_t", {"cstdint"}},
    {"std::nullptr_t", {"cstddef"}},
    // Initial and default values are scanned as types are.
    {"std::numeric_limits<int>::max()", {"limits"}},
    {"std::vector<int>(3, std::numeric_limits<int>::min())", {"vector", "limits"}},
    // No standard name: a name without "std::", one in a namespace of its
    // own, part of a longer word, or a word the table does not know.
    {"vector<int>", {}},
    {"nullptr_t", {}},
    {"mylib::std::vector<int>", {}},
    {"mystd::vector<int>", {}},
    {"std::vectorish", {}},
    {"std::", {}},
    {"int", {}},
    {"Käse size_t", {"cstddef"}},
    {"Kä_size_t", {}},
    {"", {}},
};

TEST(ZyFgcStandardHeaders, ATypeTextNeedsTheHeadersOfTheStandardTypesItNames)
{
    for (const HeaderCase& c : kHeaderCases)
        EXPECT_EQ(ZyFgcStandardHeaders::Of(c.type), c.headers) << c.type;
}

} // namespace
