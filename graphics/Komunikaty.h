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
// Terrain import from survey files.
inline constexpr const char* KomunikatTerenuWiersz = "Nieprawidłowe dane w wierszu … pliku terenu!";
inline constexpr const char* KomunikatTerenuBrakDanych = "Plik nie zawiera punktów terenu!";
inline constexpr const char* KomunikatTerenuXml = "Nieprawidłowy plik LandXML w wierszu …!";
inline constexpr const char* KomunikatTerenuJednostka = "Nieobsługiwana jednostka długości „…” w pliku LandXML!";
inline constexpr const char* KomunikatTerenuPowierzchnia = "W pliku nie ma powierzchni „…”!";
inline constexpr const char* KomunikatTerenuDxf = "Nieprawidłowy plik DXF w wierszu … (obiekt …)!";
inline constexpr const char* KomunikatTerenuDxfBinarny = "Binarny plik DXF nie jest obsługiwany, zapisz rysunek jako DXF tekstowy!";
inline constexpr const char* KomunikatTerenuBrakWejscia = "Podaj współrzędne wejścia i wyjścia!";
inline constexpr const char* KomunikatTerenuPlan = "Punkty wejścia i wyjścia w planie pokrywają się!";
inline constexpr const char* KomunikatTerenuDlugosc =
    "Odległość wejścia od wyjścia w planie (… m) różni się od długości profilu (… m) o więcej niż 1%!";
inline constexpr const char* KomunikatTerenuNicNaLinii = "Żaden punkt pliku nie leży na linii wejście – wyjście!";
inline constexpr const char* KomunikatTerenuWczytano = "Wczytano … rzędnych terenu (pominięto …)";
inline constexpr const char* KomunikatTerenuPole = "Nieprawidłowa liczba w polu „…”!";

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
    // Terrain import from survey files.
    {KomunikatTerenuWiersz, "We wskazanym wierszu brakuje wybranej kolumny albo jej wartość nie jest liczbą. Popraw "
                            "plik lub wybierz inne kolumny; rzędne terenu pozostają bez zmian."},
    {KomunikatTerenuBrakDanych, "W pliku nie znaleziono żadnego wiersza z liczbami, powierzchni profilu ani punktów "
                                "rysunku. Sprawdź, czy wybrano właściwy plik."},
    {KomunikatTerenuXml, "Plik nie jest poprawnym plikiem XML albo lista punktów powierzchni jest uszkodzona we "
                         "wskazanym wierszu. Rzędne terenu pozostają bez zmian."},
    {KomunikatTerenuJednostka, "Plik podaje długości w jednostce innej niż metry lub stopy. Wyeksportuj go ponownie "
                               "w metrach."},
    {KomunikatTerenuPowierzchnia, "Podanej trasy lub powierzchni nie ma w pliku LandXML. Sprawdź nazwę (wielkość liter "
                                  "ma znaczenie)."},
    {KomunikatTerenuDxf, "We wskazanym wierszu pliku DXF, w podanym obiekcie, kod grupy lub współrzędna nie jest "
                         "liczbą albo plik się urywa. Rzędne terenu pozostają bez zmian."},
    {KomunikatTerenuDxfBinarny, "Odczytywane są tylko pliki DXF w postaci tekstowej; zapisz rysunek ponownie jako DXF "
                                "ASCII."},
    {KomunikatTerenuBrakWejscia, "Punkty pomiaru trzeba rzutować na linię wejście – wyjście, a w pliku nie ma punktów, "
                                 "z których można ją wziąć. Wpisz współrzędne wejścia i wyjścia."},
    {KomunikatTerenuPlan, "Współrzędne wejścia i wyjścia są takie same, więc nie wyznaczają linii profilu. Popraw "
                          "współrzędne."},
    {KomunikatTerenuDlugosc, "Ostrzeżenie: współrzędne wejścia i wyjścia nie odpowiadają długości profilu. Punkty są "
                             "wczytywane, ale sprawdź współrzędne i kolejność osi."},
    {KomunikatTerenuNicNaLinii, "Wszystkie punkty leżą dalej od linii wejście – wyjście niż dopuszczalne odsunięcie "
                                "albo poza odcinkiem. Sprawdź współrzędne, kolejność osi lub zwiększ odsunięcie."},
    {KomunikatTerenuPole, "W oknie importu rzędnych terenu wpisano w podanym polu coś, co nie jest liczbą; popraw "
                          "wartość, zanim naciśniesz „OK”."},
    {KomunikatTerenuWczytano, "Rzędne terenu z pliku zostały wprowadzone; pominięto punkty odrzucone przez odsunięcie, "
                              "zakres, scalenie lub przerzedzenie."},
};

} // namespace wg
