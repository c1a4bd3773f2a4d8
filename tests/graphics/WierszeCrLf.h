#pragma once
// Splits writer output into lines; fails the calling test when a line does not end with
// CR LF or holds a line break of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::vector<std::string> WierszeCrLf(const std::string& s) {
    std::vector<std::string> w;
    size_t p = 0;
    while (p < s.size()) {
        const size_t k = s.find("\r\n", p);
        if (k == std::string::npos) {
            ADD_FAILURE() << "line without CR LF at the end: " << s.substr(p);
            break;
        }
        EXPECT_EQ(s.substr(p, k - p).find_first_of("\r\n"), std::string::npos);
        w.push_back(s.substr(p, k - p));
        p = k + 2;
    }
    return w;
}
