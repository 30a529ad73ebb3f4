#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The name GoogleTest shows for a row of a table of cases: its place in the table and its own
// name, kept to the letters, digits and underscores GoogleTest allows in a name.
std::string CaseName(std::size_t index, std::string_view name);

// For INSTANTIATE_TEST_SUITE_P over a table whose rows have a name.
struct RowName {
    template <class Info> std::string operator()(const Info &info) const
    {
        return CaseName(info.index, info.param.name);
    }
};
