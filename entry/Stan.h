#pragma once
// The state that entry/ keeps besides the document: the data panel, the file commands,
// the title-block editing mode and the options panel. Owned by the window (or a test,
// or the command-line tool) and passed by reference.

#include "entry/Historia.h"
#include "entry/PanelDanych.h"
#include "model/PamiecRysunku.h"

#include <cstdint>
#include <string>

namespace wg {

struct TStanPlikow {
    std::string KatalogProgramu; // holds the default title block "tabelka.txt"
    std::string NazwaPliku;     // the current profile file
    std::string OstatniKatalog; // folder of the last file chosen, with its separator
    int WersjaPliku = 0;        // of the last file opened: 1, 2 or 3
    // The profile belongs to NazwaPliku (opened or saved there). A new or imported profile
    // has no name: "Zapisz profil" asks for one.
    bool Nazwany = false;
    // Counts the profiles opened or saved: the window's list of recent files follows it.
    uint64_t LicznikPlikow = 0;
};

struct TStanTabelki {
    bool TrybEdycji = false; // the memo is shown and can be typed into
    std::string PlikTabelki;
    std::string OstatniKatalogTabelki;
    bool EksportujDoPDF = false;
    bool EksportujDoDXF = false;
    // Dragging the memo.
    bool Przeciaganie = false;
    bool PamiecZablokowana = false; // the memo takes no typing during a move or resize
    int32_t OstatniX = 0;           // last screen position of the cursor
    int32_t OstatniY = 0;
};

struct TPanelOpcji {
    bool Widoczny = false;
};

struct TStanWprowadzania {
    TPanelDanych Panel;
    TStanPlikow Pliki;
    TStanTabelki Tabelka;
    TPanelOpcji Opcje;
    THistoria Historia;
    // The last generation of the document's drawing, so that a change redraws only what
    // it reaches.
    TPamiecRysunku PamiecRysunku;
};

} // namespace wg
