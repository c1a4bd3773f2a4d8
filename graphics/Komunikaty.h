/*
 * Holds every user-visible message text as a string constant and pairs each message with a hint
 * for the user in one compile-time table. Most constants are whole sentences. A few hold only a
 * fixed prefix or suffix, and the table then lists the full sentence as a literal with an ellipsis
 * where the variable part goes. The Tekst constants are fragments placed into other messages'
 * slots, so most have no row of their own. The table groups messages differently from the order of
 * the constants below.
 */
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
// Its hint tells the user the earlier version of the file is left untouched.
inline constexpr const char* KomunikatBleduZapisu = "Błąd zapisu do pliku!";
// Per its hint, a project file that cannot be opened leaves the profile unchanged.
inline constexpr const char* KomunikatBleduOtwarcia = "Błąd otwarcia pliku!";
// Covers both a wrong extension and content that fits no supported format.
inline constexpr const char* KomunikatZlegoFormatu = "Nieprawidłowy format pliku!";
// Terrain import from survey files.
inline constexpr const char* KomunikatTerenuWiersz = "Nieprawidłowe dane w wierszu … pliku terenu!";
// No slot; per its hint, the file had no numeric row, profile surface or drawing point.
inline constexpr const char* KomunikatTerenuBrakDanych = "Plik nie zawiera punktów terenu!";
// One slot: the line number where the XML or the surface point list went wrong.
inline constexpr const char* KomunikatTerenuXml = "Nieprawidłowy plik LandXML w wierszu …!";
// One slot, inside Polish quotation marks, for the unit name read from the file; the hint names
// metres and feet as the ones understood.
inline constexpr const char* KomunikatTerenuJednostka = "Nieobsługiwana jednostka długości „…” w pliku LandXML!";
// One slot for the surface or alignment name sought; the hint warns the name is case-sensitive.
inline constexpr const char* KomunikatTerenuPowierzchnia = "W pliku nie ma powierzchni „…”!";
// Two slots in order: the line number, then the object being read when the group code or
// coordinate failed.
inline constexpr const char* KomunikatTerenuDxf = "Nieprawidłowy plik DXF w wierszu … (obiekt …)!";
// No slot; binary DXF is refused outright.
inline constexpr const char* KomunikatTerenuDxfBinarny = "Binarny plik DXF nie jest obsługiwany, zapisz rysunek jako DXF tekstowy!";
// Per its hint, survey points are projected onto the entry–exit line, and this asks for
// coordinates when the file gives none to build it from.
inline constexpr const char* KomunikatTerenuBrakWejscia = "Podaj współrzędne wejścia i wyjścia!";
// Equal entry and exit plan coordinates define no line, so no projection is possible.
inline constexpr const char* KomunikatTerenuPlan = "Punkty wejścia i wyjścia w planie pokrywają się!";
// Two slots, both in metres: the plan distance first, then the profile length. The 1% tolerance is
// fixed wording, not a slot.
inline constexpr const char* KomunikatTerenuDlugosc =
    "Odległość wejścia od wyjścia w planie (… m) różni się od długości profilu (… m) o więcej niż 1%!";
// Per its hint, every point was farther from the line than the allowed offset or beyond the
// segment's ends.
inline constexpr const char* KomunikatTerenuNicNaLinii = "Żaden punkt pliku nie leży na linii wejście – wyjście!";
// Two counts in order: elevations read, then points skipped. It has no exclamation mark, since its
// hint reports success.
inline constexpr const char* KomunikatTerenuWczytano = "Wczytano … rzędnych terenu (pominięto …)";
// One slot for the label of the import dialog field whose entry is not a number.
inline constexpr const char* KomunikatTerenuPole = "Nieprawidłowa liczba w polu „…”!";

// Unsaved changes, undo and recovery.
inline constexpr const char* KomunikatPytanieOZapis = "Profil został zmieniony. Czy zapisać zmiany?";
// Prefix only: the step's name follows the colon and space, so the table lists it as a literal
// with an ellipsis.
inline constexpr const char* StatusCofnieto = "Cofnięto: ";
// Prefix only, like StatusCofnieto; the table has its own literal row.
inline constexpr const char* StatusPonowiono = "Ponowiono: ";
// "Znaleziono niezapisany profil z <data, godzina> (<plik>). Czy go przywrócić?"
inline constexpr const char* KomunikatOdzyskiwanieOd = "Znaleziono niezapisany profil z ";
// Suffix of the recovery question; the table joins both parts with "… (…)" between them.
inline constexpr const char* KomunikatOdzyskiwanieDo = ". Czy go przywrócić?";
// Carries its own Polish quotation marks; it is a fragment, not a message, and has no table row.
inline constexpr const char* TekstNowyProfil = "„nowy profil”";
// Per its hint, the backup copy goes to the user's data folder and could not be written there.
inline constexpr const char* KomunikatBleduOdzyskiwania = "Nie można zapisać kopii profilu do odzyskania!";
// Design checks and the rod plan ("…" stands for the varying parts, filled in order).
inline constexpr const char* KomunikatPromienRury =
    "Promień odcinka … (… m) jest mniejszy od dopuszczalnego dla … o średnicy … mm (… × … m = … m)";
// Seven slots in order: segment, radius, pipe phrase, diameter, then coefficient, diameter in
// metres and product. The factor 1,2 is fixed text, matching the hint's 20% margin; for example a
// coefficient of 25 and 0.110 m give 1.2 × 25 × 0.110 = 3.3 m.
inline constexpr const char* KomunikatPromienRuryZalecany =
    "Promień odcinka … (… m) jest mniejszy od zalecanego dla … o średnicy … mm (1,2 × … × … m = … m)";
// Three slots: segment, its radius, then the smallest rod bending radius.
inline constexpr const char* KomunikatPromienZerdzi =
    "Promień odcinka … (… m) jest mniejszy od najmniejszego promienia gięcia żerdzi (… m)";
// Three slots: the angle found, then the lower and upper bounds set in the check parameters.
inline constexpr const char* KomunikatKatWejscia = "Kąt wejścia (…°) jest poza zalecanym zakresem od …° do …°";
// Same three slots as the entry angle, for the last segment.
inline constexpr const char* KomunikatKatWyjscia = "Kąt wyjścia (…°) jest poza zalecanym zakresem od …° do …°";
// Four slots: start and end of the stretch, measured from the entry point, the least cover found
// there, and the cover required.
inline constexpr const char* KomunikatPrzykrycie =
    "Przykrycie otworu od … m do … m od punktu wejścia wynosi najmniej … m, mniej niż wymagane … m";
// Same four slots as KomunikatPrzykrycie; the literal is split over two lines, and the compiler
// joins adjacent string literals into one.
inline constexpr const char* KomunikatPrzykrycieCieku =
    "Przykrycie otworu pod ciekiem od … m do … m od punktu wejścia wynosi najmniej … m, mniej niż wymagane "
    "pod ciekiem … m";
// Two slots: the required cover, then the greatest cover reached anywhere along the bore.
inline constexpr const char* KomunikatBrakPrzykrycia =
    "Przewiert nigdzie nie osiąga wymaganego przykrycia … m (największe przykrycie otworu: … m)";
// Four slots: the collision's number, its name in quotation marks, the distance found and the
// distance required.
inline constexpr const char* KomunikatOdstepKolizji =
    "Odstęp otworu od kolizji … („…”) wynosi … m, mniej niż wymagane … m";
// Same slots; its hint sets the recommended distance at twice the required one.
inline constexpr const char* KomunikatOdstepKolizjiZalecany =
    "Odstęp otworu od kolizji … („…”) wynosi … m, mniej niż zalecane … m";
// Three slots: start and end of the stretch, then the groundwater level in metres above sea level;
// its hint treats it as information.
inline constexpr const char* KomunikatWodaGruntowa =
    "Oś przewiertu od … m do … m od punktu wejścia leży powyżej poziomu wody gruntowej (… m n.p.m.)";
// No slot: the check found no errors, warnings or information.
inline constexpr const char* KomunikatBrakUwag = "Nie znaleziono uwag do projektu.";
// No slot; the dash inside is an en dash, part of the exact text.
inline constexpr const char* KomunikatBrakOdcinkowDoSprawdzenia =
    "Profil nie ma odcinków przewiertu – nie ma czego sprawdzić.";
// Three counts in order: errors, warnings, information.
inline constexpr const char* KomunikatPodsumowanieSprawdzenia = "Błędy: …, ostrzeżenia: …, informacje: …";
// One slot, filled with one of the reason texts below.
inline constexpr const char* KomunikatBledneParametry = "Nieprawidłowe parametry sprawdzenia: …";
// Two slots: the number of rods, then the rod bending radius in metres.
inline constexpr const char* KomunikatPlanZerdziPrzekroczenie =
    "Zmiana kąta na … żerdziach przekracza dopuszczalną dla promienia gięcia żerdzi … m.";
// Parts of the sentences above (the pipe in the radius messages, the reasons of wrong settings).
inline constexpr const char* TekstRuryPe = "rury PE SDR …";
// Fixed variant of the PE phrase, without the SDR slot that TekstRuryPe carries.
inline constexpr const char* TekstRuryPeKsztaltka = "rury PE z kształtką w łuku";
inline constexpr const char* TekstRuryStalowej = "rury stalowej";
// Bare word with no material, unlike the phrases before it.
inline constexpr const char* TekstRuryInnej = "rury";
// Casing counterpart of TekstRuryPe, with the same SDR slot.
inline constexpr const char* TekstOslonyPe = "rury osłonowej PE SDR …";
inline constexpr const char* TekstOslonyPeKsztaltka = "rury osłonowej PE z kształtką w łuku";
// The casing phrases follow the pipe phrases one for one: PE with SDR, PE with a fitting, steel,
// and bare.
inline constexpr const char* TekstOslonyStalowej = "stalowej rury osłonowej";
inline constexpr const char* TekstOslonyInnej = "rury osłonowej";
// A reason for KomunikatBledneParametry, with one quoted slot for the rejected value.
inline constexpr const char* TekstBlednaWartoscParametru = "wartość „…” jest ujemna lub nie jest liczbą";
// Reasons from here on have no slot; each names the rule a setting breaks.
inline constexpr const char* TekstZerowaZerdz = "długość i promień minimalny żerdzi muszą być większe od zera";
inline constexpr const char* TekstMalePoszerzenie = "średnica otworu nie może być mniejsza od średnicy rury";
inline constexpr const char* TekstZakresKatow = "najmniejszy kąt wejścia lub wyjścia jest większy od największego";

// The window's recent files and the pointer readout in the crossing's units.
inline constexpr const char* KomunikatBrakOstatniego = "Plik „…” nie istnieje i został usunięty z listy ostatnio otwieranych!";
// Status-bar readout with two slots, distance from the entry and elevation, both in metres; per
// its hint, the field is empty outside the profile.
inline constexpr const char* TekstOdczytu = "Odległość … m, rzędna … m n.p.m.";

// One row of the message table: the text as read, paired with the hint printed beside it.
struct TOpisKomunikatu {
    const char* Tekst;      // as the user reads it ("…" where a part varies)
    const char* CoZrobic;   // what it means and what to do, for the manual
};

// Prefix-only and two-part messages appear here as literals with ellipses, and fragments such as
// TekstRuryPe and TekstNowyProfil have no row. As an inline constexpr array, it is a single
// definition shared by every file that includes this header.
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
    // Design checks and the rod plan.
    {KomunikatPromienRury, "Łuk odcinka jest ciaśniejszy, niż pozwala rura (współczynnik × średnica zewnętrzna). "
                           "Zwiększ promień: wydłuż odcinek albo zmniejsz różnicę jego kątów."},
    {KomunikatPromienRuryZalecany, "Promień łuku mieści się w dopuszczalnym, ale z zapasem mniejszym niż 20%. "
                                   "Warto go zwiększyć."},
    {KomunikatPromienZerdzi, "Żerdzie nie przejdą przez tak ciasny łuk. Zwiększ promień odcinka."},
    {KomunikatKatWejscia, "Kąt pierwszego odcinka jest poza zakresem ustawionym w parametrach sprawdzenia. "
                          "Sprawdź, czy wiertnica pozwala na taki kąt."},
    {KomunikatKatWyjscia, "Kąt ostatniego odcinka jest poza zakresem ustawionym w parametrach sprawdzenia. "
                          "Sprawdź, czy rurę da się wciągnąć pod takim kątem."},
    {KomunikatPrzykrycie, "Nad poszerzonym otworem jest za mało gruntu. Obniż oś przewiertu na tym odcinku."},
    {KomunikatPrzykrycieCieku, "Pod ciekiem wymagane jest większe przykrycie. Obniż oś przewiertu pod ciekiem."},
    {KomunikatBrakPrzykrycia, "Oś przewiertu na całej długości leży za płytko. Obniż przewiert."},
    {KomunikatOdstepKolizji, "Poszerzony otwór przechodzi za blisko istniejącego uzbrojenia. Odsuń oś przewiertu."},
    {KomunikatOdstepKolizjiZalecany, "Odstęp od uzbrojenia jest mniejszy niż dwukrotność wymaganego. Warto go "
                                     "zwiększyć."},
    {KomunikatWodaGruntowa, "Informacja do planu płuczki: na tym odcinku otwór leży nad wodą gruntową."},
    {KomunikatBrakUwag, "Sprawdzenie nie znalazło błędów, ostrzeżeń ani informacji."},
    {KomunikatBrakOdcinkowDoSprawdzenia, "Wprowadź odcinki przewiertu, aby sprawdzić projekt."},
    {KomunikatPodsumowanieSprawdzenia, "Liczba uwag każdego rodzaju znalezionych przez sprawdzenie."},
    {KomunikatBledneParametry, "Popraw podaną wartość w ustawieniach sprawdzenia lub w opcjach polecenia."},
    {KomunikatPlanZerdziPrzekroczenie, "Na oznaczonych żerdziach łuk jest ciaśniejszy, niż pozwalają żerdzie. "
                                       "Zwiększ promień odpowiednich odcinków."},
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
    // The window's recent files and the pointer readout.
    {KomunikatBrakOstatniego, "Wybranego z listy „Ostatnio otwierane” pliku nie ma już w tym miejscu (przeniesiony, "
                              "usunięty, niedostępny dysk). Pozycja znika z listy; otwórz plik przez „Otwórz profil ...”."},
    {TekstOdczytu, "Pasek stanu: odległość wskazanego kursorem miejsca od punktu wejścia i jego rzędna, wyliczone ze "
                   "skal i poziomu porównawczego. Poza zakresem profilu pole jest puste."},
};

} // namespace wg
