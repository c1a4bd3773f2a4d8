#pragma once
// Small companion-project files for the import tests.

#include <array>
#include <string>
#include <vector>

namespace wg {

// A companion project with the geometry of the bore, written line by line the way the
// two programs keep their files.
struct Projekt {
    std::string T = "100,0", A = "5", B = "5", C = "3", D = "3", E = "10", F = "10";
    std::string G = "0,00";
    // depth, distance, ignored, kind; KORWIT writes n + 1 records after the count n
    std::vector<std::array<const char*, 4>> Punkty;

    std::string Korwit(const char* wersja = "KORWIT wersja 2.0") const {
        std::string s;
        auto w = [&](const std::string& l) { s += l + "\r\n"; };
        w(wersja);
        for (int i = 0; i < 6; ++i) w(i == 2 ? "1\r\nblok" : "0");
        for (const char* l : {"1", "1", "2", "10", "0"}) w(l); // PE100 RC, dwuwarstwowa, SDR11, 160 mm
        for (int i = 0; i < 6; ++i) w("t");
        w(G);
        w("x");
        for (int i = 0; i < 4; ++i) w("0");
        for (int i = 0; i < 13; ++i) w("x");
        for (const std::string& l : {T, A, B, std::string("x"), C, std::string("0"), D, std::string("0"), E,
                                     std::string("0"), F, std::string("0"), std::string("x")})
            w(l);
        w(Punkty.empty() ? "0" : std::to_string(Punkty.size() - 1));
        for (const auto& p : Punkty)
            for (const char* v : p) w(v);
        return s;
    }

    std::string Molderan(const char* zewnetrzna = "273", const char* scianka = "7,1") const {
        std::string s;
        auto w = [&](const std::string& l) { s += l + "\r\n"; };
        for (int i = 0; i < 6; ++i) w("0");
        w(zewnetrzna);
        w(scianka);
        for (int i = 0; i < 12; ++i) w("x");
        for (int i = 0; i < 3; ++i) w("0");
        for (int i = 0; i < 3; ++i) w("x");
        for (const std::string& l : {T, A, B, std::string("x"), D, C, std::string("0"), std::string("0"), F,
                                     std::string("0"), E, std::string("0")})
            w(l);
        w(std::to_string(Punkty.size() - 1));
        for (const auto& p : Punkty)
            for (const char* v : p) w(v);
        for (int i = 0; i < 4; ++i) w("x");
        w(G);
        return s;
    }
};

} // namespace wg
