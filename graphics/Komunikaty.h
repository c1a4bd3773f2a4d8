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

// Unsaved changes, undo and recovery.
inline constexpr const char* KomunikatPytanieOZapis = "Profil został zmieniony. Czy zapisać zmiany?";
inline constexpr const char* StatusCofnieto = "Cofnięto: ";
inline constexpr const char* StatusPonowiono = "Ponowiono: ";
// "Znaleziono niezapisany profil z <data, godzina> (<plik>). Czy go przywrócić?"
inline constexpr const char* KomunikatOdzyskiwanieOd = "Znaleziono niezapisany profil z ";
inline constexpr const char* KomunikatOdzyskiwanieDo = ". Czy go przywrócić?";
inline constexpr const char* TekstNowyProfil = "„nowy profil”";
inline constexpr const char* KomunikatBleduOdzyskiwania = "Nie można zapisać kopii profilu do odzyskania!";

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

    // Unsaved changes, undo and recovery.
    {KomunikatPytanieOZapis, "Profil ma niezapisane zmiany, a polecenie zamknęłoby go. „Zapisz” zapisuje profil "
                             "(bez nazwy pliku – przez „Zapisz profil jako ...”) i wykonuje polecenie, „Nie zapisuj” "
                             "porzuca zmiany, „Anuluj” przerywa polecenie."},
    {"Cofnięto: …", "Pasek stanu po poleceniu „Cofnij”: nazwa cofniętego kroku."},
    {"Ponowiono: …", "Pasek stanu po poleceniu „Ponów”: nazwa ponowionego kroku."},
    {"Znaleziono niezapisany profil z … (…). Czy go przywrócić?",
     "Poprzednie uruchomienie programu nie zakończyło się normalnie, a profil miał niezapisane zmiany. „Tak” "
     "otwiera kopię jako profil zmieniony (zapisz go), „Nie” usuwa kopię."},
    {KomunikatBleduOdzyskiwania, "Kopii bezpieczeństwa nie można zapisać w folderze danych użytkownika (brak miejsca "
                                 "lub uprawnień). Zapisz profil jak najszybciej."},
};

} // namespace wg
