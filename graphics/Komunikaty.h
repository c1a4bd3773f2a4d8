#pragma once
// The program's one list of the texts a user can read in a message box, a question, the
// status bar or on the command line. Every such text is a constant here, and the table
// below lists them all with a short hint for the user; the manual's table of messages is
// made from that table, and a test checks that the manual holds every text.
//
// Texts with a part that varies write it as "…" in the table (the manual shows them so);
// the code builds them from the constants' fixed parts.

namespace wg {

// Files.
inline constexpr const char* KomunikatBleduOdczytu = "Błąd odczytu pliku!";
inline constexpr const char* KomunikatBleduZapisu = "Błąd zapisu do pliku!";
inline constexpr const char* KomunikatBleduOtwarcia = "Błąd otwarcia pliku!";
inline constexpr const char* KomunikatZlegoFormatu = "Nieprawidłowy format pliku!";
// Hardened file and export paths.
inline constexpr const char* KomunikatRysunekZaDuzyNaStronePdf = "Rysunek jest za duży, by zmieścić go na stronie PDF!";
inline constexpr const char* KomunikatTekstDxfSkrocony = "Tekst dłuższy niż 255 bajtów skrócono w pliku DXF: „…”";
inline constexpr const char* PrzyczynaKataZero = "kąt wejścia i kąt wyjścia projektu muszą być różne od zera";
inline constexpr const char* PrzyczynaUjemnejDlugosci =
    "z wymiarów projektu wychodzi ujemna długość łuku lub odcinka środkowego";
inline constexpr const char* KomunikatWieleDowiazan =
    "plik ma kilka nazw (dowiązań twardych); zapis rozdzieliłby je, więc plik pozostał bez zmian";

struct TOpisKomunikatu {
    const char* Tekst;      // as the user reads it ("…" where a part varies)
    const char* CoZrobic;   // what it means and what to do, for the manual
};

inline constexpr TOpisKomunikatu WszystkieKomunikaty[] = {
    {KomunikatBleduOdczytu, "Plik nie istnieje, nie jest plikiem profilu albo jest uszkodzony. Szczegóły (plik, wiersz, "
                            "powód) są podane pod komunikatem."},
    {KomunikatBleduZapisu, "Pliku nie można zapisać (brak miejsca, brak uprawnień, folder tylko do odczytu). Poprzednia "
                           "wersja pliku pozostaje nienaruszona; zapisz profil w innym miejscu."},
    {KomunikatBleduOtwarcia, "Pliku projektu nie można otworzyć lub odczytać; profil pozostaje bez zmian."},
    {KomunikatZlegoFormatu, "Rozszerzenie lub zawartość pliku nie odpowiada żadnemu z obsługiwanych formatów."},
    // Hardened file and export paths.
    {KomunikatRysunekZaDuzyNaStronePdf, "Rysunek (zwykle przez uszkodzoną, olbrzymią współrzędną) przekracza największą "
                                        "stronę, jaką da się zapisać w PDF. Sprawdź dane profilu i wygeneruj rysunek "
                                        "ponownie; eksport DXF nie ma tego ograniczenia."},
    {KomunikatTekstDxfSkrocony, "Format DXF R12 przyjmuje napis o długości najwyżej 255 bajtów; dłuższy tekst zapisano "
                                "w pliku DXF obcięty. Rysunek i plik profilu zawierają tekst w całości."},
    {PrzyczynaKataZero, "Podawany pod komunikatem „Błąd otwarcia pliku!” przy imporcie: łuki przewiertu powstają z "
                        "kątów wejścia i wyjścia projektu, więc żaden z nich nie może wynosić 0. Popraw projekt w "
                        "programie, który go utworzył."},
    {PrzyczynaUjemnejDlugosci, "Podawany pod komunikatem „Błąd otwarcia pliku!” przy imporcie: długość przewiertu, "
                               "głębokości i kąty projektu nie dają się połączyć w łuki i odcinek środkowy. Sprawdź "
                               "wymiary w programie, który utworzył projekt."},
    {KomunikatWieleDowiazan, "Podawany pod komunikatem „Błąd zapisu do pliku!”: plik docelowy ma więcej niż jedną "
                             "nazwę (dowiązanie twarde), a nowa treść trafiłaby tylko pod jedną z nich. Zapisz profil "
                             "pod inną nazwą albo usuń zbędne dowiązania."},
};

} // namespace wg
