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
};

} // namespace wg
