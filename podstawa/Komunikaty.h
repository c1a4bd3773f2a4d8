/*
 * Holds every user-visible Polish text as an inline constexpr C string, grouped by topic, with
 * WszystkieKomunikaty pairing texts with hints for the manual. Two helpers complete it:
 * TekstKomunikatu fills each "…" of a pattern in order, and LiczbaZRzeczownikiem writes a count
 * with the Polish noun form it needs. The constants carry no behaviour. Whoever shows a message
 * picks a constant and passes its parts, so changing the number or order of a text's "…" changes
 * what every caller must pass. Some texts are fragments that fill a part of another message.
 */
#pragma once
// The program's one list of the texts a user can read in a message box, a question, the
// status bar or on the command line. Every such text is a constant here, and the table
// below lists them all with a short hint for the user; the manual's table of messages is
// made from that table, and a test checks that the manual holds every text.
//
// Texts with a part that varies write it as "…" in the table (the manual shows them so);
// the code fills those places in with TekstKomunikatu.

#include <initializer_list>
#include <string>
#include <string_view>

namespace wg {

// Files.
inline constexpr const char* KomunikatBleduOdczytu = "Błąd odczytu pliku!";
// "Error writing to file!"; its hint says the previous version of the file stays intact.
// KomunikatWieleDowiazan or one of the Przyczyna* reasons is shown beneath it; no placeholders.
inline constexpr const char* KomunikatBleduZapisu = "Błąd zapisu do pliku!";
// "Error opening file!"; on import, PrzyczynaKataZero or PrzyczynaUjemnejDlugosci is shown beneath
// it, according to their hints. No placeholders.
inline constexpr const char* KomunikatBleduOtwarcia = "Błąd otwarcia pliku!";
// "Invalid file format!": neither the extension nor the content matches a supported format. No
// placeholders.
inline constexpr const char* KomunikatZlegoFormatu = "Nieprawidłowy format pliku!";
// The file's path.
inline constexpr const char* PytanieTylkoDoOdczytu = "Plik „…” jest tylko do odczytu. Czy mimo to go zastąpić?";
// Terrain import from survey files.
inline constexpr const char* KomunikatTerenuWiersz = "Nieprawidłowe dane w wierszu … pliku terenu!";
// "The file holds no terrain points!"; per its hint this covers text rows, LandXML surfaces and
// drawing points alike.
inline constexpr const char* KomunikatTerenuBrakDanych = "Plik nie zawiera punktów terenu!";
// One part: the line of the LandXML file where the XML or a point list is broken.
inline constexpr const char* KomunikatTerenuXml = "Nieprawidłowy plik LandXML w wierszu …!";
// One part: the length unit the LandXML file names; per the hint only metres and feet are read.
inline constexpr const char* KomunikatTerenuJednostka = "Nieobsługiwana jednostka długości „…” w pliku LandXML!";
// Two parts: the surface asked for, then the file's surfaces, or TekstTerenuBrakNazw when it has
// none. The hint tells the user that letter case matters.
inline constexpr const char* KomunikatTerenuPowierzchnia = "W pliku nie ma powierzchni „…”! Powierzchnie w pliku: …";
// Two parts in order: the DXF line number, then the object being read there.
inline constexpr const char* KomunikatTerenuDxf = "Nieprawidłowy plik DXF w wierszu … (obiekt …)!";
// No placeholders; the user is told to save the drawing as text DXF.
inline constexpr const char* KomunikatTerenuDxfBinarny = "Binarny plik DXF nie jest obsługiwany, zapisz rysunek jako DXF tekstowy!";
// Asks for entry and exit coordinates when survey points need the entry–exit line and the file
// gives nothing to build it from.
inline constexpr const char* KomunikatTerenuBrakWejscia = "Podaj współrzędne wejścia i wyjścia!";
// Coincident entry and exit points give no line to project onto; no placeholders.
inline constexpr const char* KomunikatTerenuPlan = "Punkty wejścia i wyjścia w planie pokrywają się!";
// Two parts: the plan distance between entry and exit, then the profile length, both in metres.
// The 1 % threshold is literal. The hint calls it a warning: the points are still read.
inline constexpr const char* KomunikatTerenuDlugosc =
    "Odległość wejścia od wyjścia w planie (… m) różni się od długości profilu (… m) o więcej niż 1%!";
// Every point lies farther from the entry–exit line than the allowed offset, or outside the span;
// no placeholders.
inline constexpr const char* KomunikatTerenuNicNaLinii = "Żaden punkt pliku nie leży na linii wejście – wyjście!";
// The first part is the count with its noun ("3 rzędne"); then the points left out.
inline constexpr const char* KomunikatTerenuWczytano =
    "Wczytano … terenu (pominięto: poza przewiertem …, za daleko od linii …, połączone z sąsiednimi …)";
// Adjacent literals join into one pattern with five parts: the count with its noun, then points
// outside the bore, too far from the line, merged with neighbours, and thinned.
// KomunikatTerenuWczytano is the same pattern without the last part.
inline constexpr const char* KomunikatTerenuWczytanoPrzerzedzone = "Wczytano … terenu (pominięto: poza przewiertem …, "
                                                                   "za daleko od linii …, połączone z sąsiednimi …, "
                                                                   "przerzedzone …)";
// One part: the entry's new existing-terrain level. The leading "; " suits appending it to the
// Wczytano status text.
inline constexpr const char* TekstTerenuWejscia = "; teren wejścia … m";
// Same as the previous text, for the exit's level.
inline constexpr const char* TekstTerenuWyjscia = "; teren wyjścia … m";
// One part: the name of the import dialog field whose text is not a number.
inline constexpr const char* KomunikatTerenuPole = "Nieprawidłowa liczba w polu „…”!";
// Bounds of what a terrain file may hold.
inline constexpr const char* KomunikatTerenuZaDuzy = "Plik danych terenu jest za duży (… MB); wczytywane są pliki do 256 MB!";
// The 2 000 000 point limit is written into the text, not filled in, so a changed limit needs the
// text changed too.
inline constexpr const char* KomunikatTerenuZaDuzoPunktow = "Plik danych terenu zawiera więcej niż 2 000 000 punktów!";
// The 4 000 000 triangle limit is likewise literal text.
inline constexpr const char* KomunikatTerenuZaDuzoTrojkatow = "Plik danych terenu zawiera więcej niż 4 000 000 trójkątów!";
// No placeholders; a zero byte marks a damaged file, or one of another kind.
inline constexpr const char* KomunikatTerenuNul =
    "Plik zawiera bajty zerowe – jest uszkodzony albo nie jest plikiem danych terenu!";
// One part: the line number. The −500 to 9000 m range is literal and uses a Unicode minus sign.
inline constexpr const char* KomunikatTerenuRzednaWiersz =
    "Rzędna w wierszu … pliku terenu jest poza zakresem od −500 do 9000 m!";
// One part: the level in metres after unit conversion, with the same literal range as the previous
// text.
inline constexpr const char* KomunikatTerenuRzedna = "Rzędna … m jest poza zakresem od −500 do 9000 m!";
// LandXML surfaces, survey points and units.
inline constexpr const char* KomunikatTerenuXmlNieparzysta =
    "Lista punktów w wierszu … pliku LandXML ma nieparzystą liczbę wartości (…)!";
// Two parts: the line number, then the count of values, which must split into north–east–level
// triples. The odd-count text above is the PntList2D counterpart.
inline constexpr const char* KomunikatTerenuXmlTrojki =
    "Lista punktów w wierszu … pliku LandXML ma liczbę wartości niepodzielną przez 3 (…)!";
// One part: the line of a P or CgPoint element that lacks three coordinates.
inline constexpr const char* KomunikatTerenuXmlPunkt = "Punkt w wierszu … pliku LandXML nie ma trzech współrzędnych!";
// Two parts: the line of the face, then the name of the point it refers to.
inline constexpr const char* KomunikatTerenuXmlSciana =
    "Trójkąt w wierszu … pliku LandXML odwołuje się do nieznanego punktu „…”!";
// No placeholders; a notice that lengths and levels were taken as metres.
inline constexpr const char* KomunikatTerenuXmlBezJednostek = "Plik LandXML nie podaje jednostek – przyjęto metry.";
// The names of the file follow: „A”, „B”, or TekstTerenuBrakNazw.
inline constexpr const char* KomunikatTerenuTrasa = "W pliku nie ma trasy „…”! Trasy w pliku: …";
// "none": fills the list part of KomunikatTerenuTrasa, KomunikatTerenuPowierzchnia or
// KomunikatTerenuWarstwa when the file has no names at all.
inline constexpr const char* TekstTerenuBrakNazw = "brak";
// Two parts: the surface name, then the spans without levels, each built from
// TekstTerenuOdcinekLinii. The hint says terrain is joined by a straight line there.
inline constexpr const char* KomunikatTerenuPozaPowierzchnia =
    "Linia wejście – wyjście wychodzi poza powierzchnię „…” (…); tam nie ma rzędnych.";
// Two parts: where a span without levels starts and where it ends along the profile, in metres.
inline constexpr const char* TekstTerenuOdcinekLinii = "od … do … m";
// DXF drawings.
inline constexpr const char* KomunikatTerenuDxfUrwany = "Plik DXF jest urwany (brak „…”)!";
// One part: the unit the drawing declares; the coordinates are still taken as metres.
inline constexpr const char* KomunikatTerenuDxfJednostka =
    "Rysunek DXF podaje jednostkę „…” – współrzędne przyjęto w metrach.";
// No placeholders: the drawing declares no unit, so metres are assumed.
inline constexpr const char* KomunikatTerenuDxfBezJednostki =
    "Rysunek DXF nie podaje jednostki – współrzędne przyjęto w metrach.";
// One part: the feet unit the coordinates and levels were converted from.
inline constexpr const char* KomunikatTerenuDxfStopy = "Współrzędne rysunku DXF w jednostce „…” przeliczono na metry.";
// Three adjacent literals, no placeholders. The "m|ft|ftus" choices are the same values
// BladCliJednostki names.
inline constexpr const char* KomunikatTerenuDxfImperialny =
    "Rysunek DXF w miarach angielskich nie podaje jednostki – wybierz jednostki: metry, stopy lub stopy "
    "amerykańskie (--jednostki m|ft|ftus)!";
// No placeholders; flat lines at level 0 are left out unless the user picks their layer.
inline constexpr const char* KomunikatTerenuWarstwiceZero =
    "Wszystkie warstwice rysunku mają rzędną 0 – pominięto je; wybierz ich warstwę, jeśli to teren.";
// Two parts: the layer asked for, then the drawing's layers.
inline constexpr const char* KomunikatTerenuWarstwa = "W rysunku nie ma warstwy „…”! Warstwy rysunku: …";
// A survey listing given without the line to project onto.
inline constexpr const char* KomunikatTerenuPomiarBezKoncow =
    "Plik wygląda na współrzędne punktów – podaj --wejscie i --wyjscie.";
// The import dialog: the spacing, the horizontal scale, the spacing proposed and the count
// with its noun that would remain.
inline constexpr const char* KomunikatTerenuGesto =
    "Rzędne leżą gęściej niż … m – ich opisy w pasie „RZĘDNA TERENU” zachodzą na siebie w skali 1:…. "
    "Proponowany odstęp: … m (zostanie …).";

// Unsaved changes, undo and recovery.
inline constexpr const char* KomunikatPytanieOZapis = "Profil został zmieniony. Czy zapisać zmiany?";
// One part: the name of the undone step, for the status bar.
inline constexpr const char* StatusCofnieto = "Cofnięto: …";
// One part: the name of the redone step.
inline constexpr const char* StatusPonowiono = "Ponowiono: …";
// The date and time of the copy, then the profile's file name or TekstNowyProfil.
inline constexpr const char* KomunikatOdzyskiwanie = "Znaleziono niezapisany profil z … (…). Czy go przywrócić?";
// Carries its own quotation marks, so it reads like a quoted name when it fills the second part of
// KomunikatOdzyskiwanie in place of a file name.
inline constexpr const char* TekstNowyProfil = "„nowy profil”";
// The system's reason, in Polish, with a full stop.
inline constexpr const char* KomunikatBleduOdzyskiwania = "Nie można zapisać kopii odzyskiwania: … Zapisz profil.";
// No placeholders. The reason was given once by KomunikatBleduOdzyskiwania; the hint says this
// status clears after the next successful copy or a save.
inline constexpr const char* StatusBleduOdzyskiwania = "Nie zapisano kopii odzyskiwania!";
// No placeholders; per the recovery hints, declined copies are kept for 14 days.
inline constexpr const char* KomunikatBrakOdzyskanych = "Nie ma odzyskanych profili do otwarcia.";
// Design checks and the rod plan ("…" stands for the varying parts, filled in order).
inline constexpr const char* KomunikatPromienRury =
    "Promień odcinka … (… m) jest mniejszy od dopuszczalnego dla … o średnicy … mm (… × … m = … m)";
// Like KomunikatPromienRury, seven parts: segment, radius, pipe phrase, diameter, then the two
// factors and the product. The 1,2 recommended margin is literal.
inline constexpr const char* KomunikatPromienRuryZalecany =
    "Promień odcinka … (… m) jest mniejszy od zalecanego dla … o średnicy … mm (1,2 × … × … m = … m)";
// Three parts: the segment, its radius, and the least bend radius of the rods.
inline constexpr const char* KomunikatPromienZerdzi =
    "Promień odcinka … (… m) jest mniejszy od najmniejszego promienia gięcia żerdzi (… m)";
// The segment, the radius stored in the profile (or TekstPromienNieLiczba), the radius its
// length and angles give (or TekstPromienProstego).
inline constexpr const char* KomunikatPromienNiezgodny =
    "Promień odcinka … zapisany w profilu (…) nie zgadza się z jego długością i kątami (…)";
// Fills the second part of KomunikatPromienNiezgodny when the stored radius is not a number.
inline constexpr const char* TekstPromienNieLiczba = "nie jest liczbą";
// Fills the third part of KomunikatPromienNiezgodny when the start and end angles are equal, so no
// radius follows from them.
inline constexpr const char* TekstPromienProstego = "kąty początku i końca są równe";
// Three parts: the first segment's angle, then the configured least and greatest; the degree sign
// is literal after each.
inline constexpr const char* KomunikatKatWejscia = "Kąt wejścia (…°) jest poza zalecanym zakresem od …° do …°";
// The same three parts for the last segment's angle.
inline constexpr const char* KomunikatKatWyjscia = "Kąt wyjścia (…°) jest poza zalecanym zakresem od …° do …°";
// Four parts: the start and end of the span from the entry, the least cover found there, and the
// cover required.
inline constexpr const char* KomunikatPrzykrycie =
    "Przykrycie otworu od … m do … m od punktu wejścia wynosi najmniej … m, mniej niż wymagane … m";
// The same four parts under a watercourse, against its larger requirement; two literals join into
// one pattern.
inline constexpr const char* KomunikatPrzykrycieCieku =
    "Przykrycie otworu pod ciekiem od … m do … m od punktu wejścia wynosi najmniej … m, mniej niż wymagane "
    "pod ciekiem … m";
// Two parts: the cover required, then the largest cover found anywhere along the bore.
inline constexpr const char* KomunikatBrakPrzykrycia =
    "Przewiert nigdzie nie osiąga wymaganego przykrycia … m (największe przykrycie otworu: … m)";
// Four parts: the collision's number, its description (quoted in the text), the clearance found,
// and the clearance required.
inline constexpr const char* KomunikatOdstepKolizji =
    "Odstęp otworu od kolizji … („…”) wynosi … m, mniej niż wymagane … m";
// The same four parts against the recommended clearance, which the hint puts at twice the required
// one.
inline constexpr const char* KomunikatOdstepKolizjiZalecany =
    "Odstęp otworu od kolizji … („…”) wynosi … m, mniej niż zalecane … m";
// Three parts: span start, span end, and the groundwater level in metres above sea level; per the
// hint, information only.
inline constexpr const char* KomunikatWodaGruntowa =
    "Oś przewiertu od … m do … m od punktu wejścia leży powyżej poziomu wody gruntowej (… m n.p.m.)";
// Three parts: where the bore ends, how far short of the exit that is, and the exit distance. The
// hint's 0,05 m tolerance equals TolerancjaWyjscia in ZakresProfilu.h.
inline constexpr const char* KomunikatPrzewiertPrzedWyjsciem =
    "Oś przewiertu kończy się … m od punktu wejścia, … m przed punktem wyjścia (… m)";
// The same three parts when the bore runs past the exit; the drawing stops at the exit.
inline constexpr const char* KomunikatPrzewiertZaWyjsciem =
    "Oś przewiertu kończy się … m od punktu wejścia, … m za punktem wyjścia (… m)";
// Three parts: the level where the axis ends, the designed terrain at the exit, and their
// difference.
inline constexpr const char* KomunikatKoniecOsiNieNaTerenie =
    "Oś przewiertu kończy się na rzędnej … m n.p.m., a teren projektowany w punkcie wyjścia leży na rzędnej "
    "… m n.p.m. (różnica … m)";
// Three parts: the axis end level, then the chamber's bottom and terrain levels it should lie
// between.
inline constexpr const char* KomunikatKoniecOsiPozaKomora =
    "Oś przewiertu kończy się na rzędnej … m n.p.m., poza komorą końcową (od dna … m n.p.m. do terenu … m n.p.m.)";
// Three parts: the ordinate's number, its distance, and the exit distance; the text tells the user
// it is not drawn.
inline constexpr const char* KomunikatRzednaPozaProfilem =
    "Rzędna terenu nr … leży … m od punktu wejścia, poza profilem (od 0 do … m), i nie jest rysowana";
// Four parts: the collision's number, its description, its distance, and the exit distance.
inline constexpr const char* KomunikatKolizjaPozaProfilem =
    "Kolizja … („…”) leży … m od punktu wejścia, poza profilem (od 0 do … m), i nie jest rysowana";
// No placeholders; the check found no errors, warnings or information.
inline constexpr const char* KomunikatBrakUwag = "Nie znaleziono uwag do projektu.";
// No placeholders; shown instead of a check when the profile has no segments.
inline constexpr const char* KomunikatBrakOdcinkowDoSprawdzenia =
    "Profil nie ma odcinków przewiertu – nie ma czego sprawdzić.";
// Three counts in order: errors, warnings, information.
inline constexpr const char* KomunikatPodsumowanieSprawdzenia = "Błędy: …, ostrzeżenia: …, informacje: …";
// One part: the reason, one of the phrases TekstBlednaWartoscParametru, TekstZerowaZerdz,
// TekstMalePoszerzenie or TekstZakresKatow.
inline constexpr const char* KomunikatBledneParametry = "Nieprawidłowe parametry sprawdzenia: …";
// Two parts: the number of rods, then the rods' bend radius; unlike most warnings it ends with a
// full stop.
inline constexpr const char* KomunikatPlanZerdziPrzekroczenie =
    "Zmiana kąta na … żerdziach przekracza dopuszczalną dla promienia gięcia żerdzi … m.";
// Hydraulics of the pipe ("…" filled in order).
inline constexpr const char* KomunikatHydrPrzepustowosc =
    "Przepustowość rury przy pełnym wypełnieniu (… l/s przy spadku … %) jest mniejsza od przepływu obliczeniowego "
    "(… l/s)";
// Two parts: the filling ratio h/D at the design flow, then the allowed ratio.
inline constexpr const char* KomunikatHydrNapelnienie =
    "Napełnienie rury przy przepływie obliczeniowym wynosi h/D = …, więcej niż dopuszczalne …";
// Two parts: the speed at full flow, then the self-cleaning speed, both in m/s.
inline constexpr const char* KomunikatHydrPredkosc =
    "Prędkość przy pełnym wypełnieniu (… m/s) jest mniejsza od prędkości samooczyszczania (… m/s)";
// Three parts: the segment, its slope and the minimum, both in %; the hint gives 1/DN as the
// default minimum.
inline constexpr const char* KomunikatHydrSpadek = "Spadek odcinka … (… %) jest mniejszy od minimalnego (… %)";
// Four parts: span start, span end, the depth of standing sewage, and the pipe's inner diameter in
// mm; three literals joined.
inline constexpr const char* KomunikatHydrPrzeciwspadek =
    "Przeciwspadek od … m do … m od punktu wejścia: ścieki stoją w rurze na głębokości do … m (średnica "
    "wewnętrzna … mm)";
// The same four parts when the standing sewage fills the whole section, which makes the bore a
// syphon.
inline constexpr const char* KomunikatHydrPrzeciwspadekSyfon =
    "Przeciwspadek od … m do … m od punktu wejścia: ścieki stoją w rurze na głębokości do … m i wypełniają ją "
    "całkowicie (średnica wewnętrzna … mm) – przewiert działa jak syfon";
// Three parts: span start, span end, and the high point's level.
inline constexpr const char* KomunikatHydrOdpowietrzenie =
    "Punkt wysoki osi od … m do … m od punktu wejścia (rzędna … m n.p.m.): gromadzi się tu powietrze, "
    "przewidź odpowietrzenie";
// One part: the pipe type. "323,9x8" shows the diameter-x-wall form the hint asks for.
inline constexpr const char* KomunikatHydrBrakScianki =
    "Nieznana grubość ścianki rury „…”: podaj ją w parametrach hydrauliki albo w typie rury (np. „323,9x8”)";
// Pullback of the pipe ("…" filled in order).
inline constexpr const char* KomunikatWciaganieWytrzymalosc =
    "Siła wciągania (… kN z oporem hydrokinetycznym) przekracza wytrzymałość rury na rozciąganie (… kN)";
// Three parts: the distance of the deepest point, the external pressure there, and the allowed
// collapse pressure, in kPa.
inline constexpr const char* KomunikatWciaganieZapadanie =
    "Ciśnienie zewnętrzne w najgłębszym punkcie osi (… m od punktu wejścia) wynosi … kPa, więcej niż "
    "dopuszczalne ze względu na zgniecenie rury … kPa";
// Three parts: the pull force, the safety factor, and the rig's pull capacity, in kN.
inline constexpr const char* KomunikatWciaganieWiertnica =
    "Siła wciągania … kN razy współczynnik bezpieczeństwa … przekracza siłę uciągu wiertnicy … kN";
// Three parts: the bending strain in %, the segment, and its radius. The hint gives strain as
// diameter / (2 × radius): a 0.2 m pipe on a 100 m radius gives 0.1 %.
inline constexpr const char* KomunikatWciaganieOdksztalcenie =
    "Odkształcenie gięcia rury w najciaśniejszym łuku wynosi … % (odcinek …, promień … m)";
// Two parts: the empty pipe's buoyancy in N/m, then the pull force when it is filled with water.
inline constexpr const char* KomunikatWciaganieBalast =
    "Pusta rura wypływa w płuczce (wypór … N/m): wypełniona wodą wymaga siły … kN";
// One part: the pipe type for which no pull force is given.
inline constexpr const char* KomunikatWciaganieTylkoPE =
    "Siła wciągania jest liczona tylko dla rur PE; dla rury „…” program jej nie podaje";
// Parts of the sentences above (the pipe in the radius messages, the reasons of wrong settings).
inline constexpr const char* TekstRuryPe = "rury PE SDR …";
// Pipe phrase for the radius messages when a fitting sits in the bend. It has no placeholder,
// unlike TekstRuryPe, whose SDR "…" must be filled first because inserted parts are never scanned
// again.
inline constexpr const char* TekstRuryPeKsztaltka = "rury PE z kształtką w łuku";
// Pipe phrase for steel pipe in the radius messages.
inline constexpr const char* TekstRuryStalowej = "rury stalowej";
// Plain pipe phrase, for pipes that match none of the other kinds.
inline constexpr const char* TekstRuryInnej = "rury";
// Casing counterpart of TekstRuryPe, with the same SDR placeholder to fill before use.
inline constexpr const char* TekstOslonyPe = "rury osłonowej PE SDR …";
// Casing counterpart of the PE phrase with a fitting in the bend.
inline constexpr const char* TekstOslonyPeKsztaltka = "rury osłonowej PE z kształtką w łuku";
// Casing counterpart of the steel phrase.
inline constexpr const char* TekstOslonyStalowej = "stalowej rury osłonowej";
// Plain casing phrase.
inline constexpr const char* TekstOslonyInnej = "rury osłonowej";
// One part: the offending value. The whole phrase is the reason part of KomunikatBledneParametry.
inline constexpr const char* TekstBlednaWartoscParametru = "wartość „…” jest ujemna lub nie jest liczbą";
// Reason used when the rod length or its least radius is not above zero.
inline constexpr const char* TekstZerowaZerdz = "długość i promień minimalny żerdzi muszą być większe od zera";
// Reason used when the hole diameter is below the pipe's.
inline constexpr const char* TekstMalePoszerzenie = "średnica otworu nie może być mniejsza od średnicy rury";
// Reason used when the least entry or exit angle exceeds the greatest.
inline constexpr const char* TekstZakresKatow = "najmniejszy kąt wejścia lub wyjścia jest większy od największego";
// Printing, sheets, SVG and PNG ("…" filled in order).
inline constexpr const char* KomunikatArkuszFormat = "Nieznany format arkusza „…” (obsługiwane: A4, A3, A2, A1, A0)!";
// No placeholders: the printer's page is smaller than the sheet with its margins.
inline constexpr const char* KomunikatArkuszPapier = "Papier jest za mały na rysunek z marginesami!";
// One part: the number of sheets the drawing would need.
inline constexpr const char* KomunikatArkuszZaDuzo =
    "Rysunek zająłby … arkuszy – wybierz większy format albo dopasowanie do jednego arkusza!";
// Four parts: the value, the option, the lower bound and the upper bound.
inline constexpr const char* KomunikatOpcjaZakres = "wartość „…” opcji … musi być liczbą od … do …";
// Two parts: the option, then the kind of output file it applies to.
inline constexpr const char* KomunikatOpcjaTylkoDla = "opcja … dotyczy tylko pliku …";
// Two parts: the option given, then the option it needs.
inline constexpr const char* KomunikatOpcjaWymaga = "opcja … wymaga opcji …";
// Two parts: width × height in pixels at the chosen resolution.
inline constexpr const char* KomunikatObrazZaDuzy = "Obraz miałby … × … pikseli – zmniejsz rozdzielczość!";
// The same two parts for SVG, which has no resolution to lower.
inline constexpr const char* KomunikatObrazSvgZaDuzy =
    "Rysunek jest za duży na obraz SVG (… × … pikseli) – wyeksportuj go do pliku PDF lub DXF!";
// The value, the option, the path's length, the most rods, the shortest rod.
inline constexpr const char* KomunikatZerdzZaKrotka =
    "wartość „…” opcji … jest za mała: przewiert o długości … m wymagałby ponad … żerdzi; podaj co najmniej … m";
// No placeholders; builds without Qt cannot write SVG or PNG.
inline constexpr const char* KomunikatObrazBezQt = "Ta wersja programu nie zapisuje obrazów SVG ani PNG!";
// No placeholders; the printer is unavailable or refused the job.
inline constexpr const char* KomunikatBleduWydruku = "Nie można rozpocząć wydruku na wybranej drukarce!";
// One part: the number of sheets in the PDF.
inline constexpr const char* StatusEksportArkuszy = "Rysunek został wyeksportowany do pliku PDF na … arkuszach!";
// One part: the file that was written.
inline constexpr const char* StatusEksportObrazu = "Rysunek został wyeksportowany do pliku …!";
// One part: the number of sheets sent to the printer.
inline constexpr const char* StatusWydruku = "Wysłano do drukarki … arkuszy.";
// Texts printed on every sheet.
inline constexpr const char* TekstOpisuArkusza = "Arkusz … z …";
// Two parts: the horizontal and vertical scale denominators. The leading " – " suits joining it
// after TekstOpisuArkusza, whose two parts are the sheet number and the sheet count.
inline constexpr const char* TekstSkaliArkusza = " – skala 1:… / 1:…";

// Window, data panel, drawing, file details, fonts and command line (one list for the manual).
inline constexpr const char* PytanieZamkniecia = "Zamknąć program? Pamiętaj o zapisaniu profilu!";
// No placeholders; reports that a changed scale or reference level was accepted and the drawing
// regenerated.
inline constexpr const char* StatusParametryZmienione = "Parametry zostały zmienione";
// One part: the rejected text; the previous reference level stays.
inline constexpr const char* KomunikatPoziomuPorownawczego = "Poziom porównawczy: „…” nie jest prawidłową liczbą.";
// No placeholders; the PDF was written.
inline constexpr const char* StatusEksportPdf = "Rysunek został wyeksportowany do pliku PDF!";
// No placeholders; the DXF was written.
inline constexpr const char* StatusEksportDxf = "Rysunek został wyeksportowany do pliku DXF!";
// No placeholders; the profile was saved.
inline constexpr const char* StatusProfilZapisany = "Profil został zapisany!";
// No placeholders; the profile was read.
inline constexpr const char* StatusProfilWczytany = "Profil został wczytany!";
// No placeholders; the title block was saved.
inline constexpr const char* StatusTabelkaZapisana = "Tabelka została zapisana!";
// One part: the number of the segment added.
inline constexpr const char* StatusWprowadzonoOdcinek = "Wprowadzono odcinek …";
// One part: the number of the segment removed, which per the hint is always the last.
inline constexpr const char* StatusUsunietoOdcinek = "Usunięto odcinek …";
// No placeholders; the command needs a profile with entry and exit data.
inline constexpr const char* KomunikatBrakProfilu = "Profil jeszcze nie istnieje!";
// Two adjacent literals, no placeholders. The hint says it is asked when the pipe axis at the
// entry is 0,00, and "No" is the default.
inline constexpr const char* PytanieImportu =
    "Przed importem należy wprowadzić rzędne terenu Wejścia i Wyjścia oraz rzędną osi rury na Wejściu. "
    "Wtedy rzędne importowanego profilu zostaną odpowiednio dostosowane. Czy kontynuować import?";
// One part: the name of the empty field.
inline constexpr const char* KomunikatPolePuste = "Pole „…” jest puste!";
// Two parts: the typed text, then the field's name.
inline constexpr const char* KomunikatZlaLiczbaWPolu = "Nieprawidłowa liczba „…” w polu „…”!";
// No placeholders; unlike the next text it ends with "!" and writes entry and exit in lower case.
inline constexpr const char* KomunikatBrakNaglowka = "Najpierw wprowadź dane wejścia i wyjścia!";
// The collisions tab's variant of the text above.
inline constexpr const char* KomunikatBrakNaglowkaKolizji = "Najpierw wprowadź dane Wejścia i Wyjścia";
// No placeholders; the existing-terrain level is empty.
inline constexpr const char* KomunikatWpiszTerenIstniejacy = "Wpisz rzędną terenu istniejącego!";
// No placeholders; the designed-terrain level is empty.
inline constexpr const char* KomunikatWpiszTerenProjektowany = "Wpisz rzędną terenu projektowanego!";
// No placeholders; the distance from the entry is empty.
inline constexpr const char* KomunikatWpiszOdleglosc = "Wpisz odległość od punktu wejścia!";
inline constexpr const char* KomunikatWpiszSrednice = "Wpisz średnicę kolzji!";
// No placeholders; the collision's axis level is empty.
inline constexpr const char* KomunikatWpiszOsKolizji = "Wpisz rzędną osi kolizji!";
// The 65535 mm limit is literal text; the hint says diameters are stored in millimetres as numbers
// up to it.
inline constexpr const char* KomunikatSrednicaZaDuza = "Średnica kolizji nie może przekraczać 65535 mm!";
// No placeholders; a segment needs a positive horizontal length.
inline constexpr const char* KomunikatDlugoscZero = "Długość w poziomie odcinka musi być większa od zera!";
// No placeholders; a new segment that would pass the exit is shortened to end there.
inline constexpr const char* KomunikatPrzyciecieWprowadz =
    "Długość odcinka przekracza punkt wyjścia! Długość zostanie odpowiednio zmniejszona.";
// The same when a segment is changed: the changed segment is the one shortened.
inline constexpr const char* KomunikatPrzyciecieZmien =
    "Długość wszystkich odcinków przekracza punkt wyjścia! Długość odcinka zostanie odpowiednio zmniejszona.";
// No placeholders; the length and angles give no arc radius.
inline constexpr const char* KomunikatBrakPromienia = "Nie można wyznaczyć promienia krzywizny odcinka!";
// One part: the exit distance; the lower bound "0,0 m" is literal.
inline constexpr const char* KomunikatOdlegloscPozaProfilem =
    "Odległość od punktu wejścia musi wynosić od 0,0 m do … m (punkt wyjścia)!";
// No placeholders; the open range −90° to 90° is written with an ASCII hyphen. The hint says the
// angle is positive when the axis descends towards the exit.
inline constexpr const char* KomunikatKatPozaZakresem = "Kąt nachylenia musi być większy od -90° i mniejszy od 90°!";
// No placeholders; the segments already reach the exit, so a new one would be 0,0 m long.
inline constexpr const char* KomunikatPrzewiertDochodzi =
    "Przewiert dochodzi już do punktu wyjścia – nie można dodać odcinka.";
// No placeholders; the change would leave the edited segment 0,0 m long.
inline constexpr const char* KomunikatOdcinekZerowy =
    "Pozostałe odcinki dochodzą już do punktu wyjścia – zmieniony odcinek miałby długość 0,0 m.";
// Two parts: the ordinate's number, then its distance from the entry.
inline constexpr const char* PytanieZastapieniaRzednej =
    "Rzędna terenu nr … leży już w odległości … m od punktu wejścia. Czy zastąpić ją nowymi wartościami?";
// The new exit distance, then the list of what lies past it (the parts below, joined by commas).
inline constexpr const char* PytanieSkroceniaProfilu =
    "Za punktem wyjścia (… m) znajdą się: …. Nie będą one rysowane. Czy mimo to zmienić odległość punktu wyjścia?";
// One part: where the bore ends. It is one of the comma-joined items in the second part of
// PytanieSkroceniaProfilu.
inline constexpr const char* TekstPozaWyjsciemPrzewiert = "koniec przewiertu (… m)";
// One part: the numbers of the ordinates past the exit.
inline constexpr const char* TekstPozaWyjsciemRzedne = "rzędne terenu nr …";
// One part: the numbers of the collisions past the exit.
inline constexpr const char* TekstPozaWyjsciemKolizje = "kolizje nr …";
// The tab's name.
inline constexpr const char* PytanieNiewprowadzone =
    "Dane na zakładce „…” nie zostały wprowadzone. Wprowadzić je przed zapisem?";
// No placeholders; no dip in the terrain lies below the given water level.
inline constexpr const char* KomunikatBrakCieku = "Nie znaleziono cieku lub zbiornika!";
// No placeholders; the terrain left of the watercourse never rises above the water level.
inline constexpr const char* KomunikatBrakLewegoBrzegu =
    "Nie znaleziono lewego brzegu cieku lub zbiornika dla podanej rzędnej lustra wody";
// No placeholders; the same for the right bank.
inline constexpr const char* KomunikatBrakPrawegoBrzegu =
    "Nie znaleziono prawego brzegu cieku lub zbiornika dla podanej rzędnej lustra wody";
// No placeholders; the groundwater level lies above the designed terrain.
inline constexpr const char* KomunikatWodaPonadTerenem =
    "Rzędna wody gruntowej nie może być większa od rzędnej terenu projektowanego!";
// One part: the text. Per the hint, the program's number syntax is digits and one decimal
// separator.
inline constexpr const char* KomunikatNieLiczba = "„…” nie jest prawidłową liczbą";
// Two parts: the line number, then the text found there.
inline constexpr const char* SzczegolNieLiczbaWWierszu = "wiersz …: „…” nie jest liczbą";
// One part: the text of the version line.
inline constexpr const char* SzczegolWersjaPliku = "nierozpoznany wiersz wersji „…”";
// Two parts: the line number, then the entry, which is neither "key=value" nor a "[key]" block
// header.
inline constexpr const char* SzczegolWpisRozszerzen = "wiersz …: nieprawidłowy wpis w sekcji rozszerzeń „…”";
// Three parts: the line number, the block's key, and the number of lines it announces.
inline constexpr const char* SzczegolBlokRozszerzen = "wiersz …: blok „…” zapowiada … wierszy, a plik kończy się wcześniej";
// Two parts: the line number, then the diameter code.
inline constexpr const char* SzczegolKodSrednicy = "wiersz …: nieznany kod średnicy …";
// One part, before the colon: the file whose extension is not recognised. The hint lists
// lower-case .krw and .mlx.
inline constexpr const char* SzczegolRozszerzenie = "…: nieznane rozszerzenie pliku";
// One of the reason phrases below, shown in a file error's details, each lower-case and without a
// full stop: the file or folder does not exist.
inline constexpr const char* PrzyczynaBrakPliku = "plik lub katalog nie istnieje";
// Reason: no permission.
inline constexpr const char* PrzyczynaBrakUprawnien = "brak uprawnień";
// Reason: the path is a folder.
inline constexpr const char* PrzyczynaKatalog = "to jest katalog";
// Reason: part of the path is not a folder.
inline constexpr const char* PrzyczynaNieKatalog = "ścieżka prowadzi przez coś, co nie jest katalogiem";
// Reason: the disk is full.
inline constexpr const char* PrzyczynaBrakMiejsca = "brak miejsca na dysku";
// Reason: the file system is read-only, as distinct from PrzyczynaPlikTylkoDoOdczytu, where the
// file itself has no write permission.
inline constexpr const char* PrzyczynaTylkoDoOdczytu = "system plików tylko do odczytu";
// Reason: not a regular file. Per the hint, devices and FIFOs are not opened, so the program does
// not wait forever for their data.
inline constexpr const char* PrzyczynaNieZwyklyPlik = "to nie jest zwykły plik";
// Reason: the disk quota is exceeded.
inline constexpr const char* PrzyczynaPrzydzial = "przekroczony przydział miejsca";
// Reason: the name or path is too long.
inline constexpr const char* PrzyczynaDlugaNazwa = "nazwa pliku lub ścieżka jest za długa";
// Reason: symbolic links form a loop.
inline constexpr const char* PrzyczynaPetlaDowiazan = "dowiązania symboliczne tworzą pętlę";
// Reason: too many files are open.
inline constexpr const char* PrzyczynaZaDuzoPlikow = "otwartych jest za dużo plików";
// Reason: the device reported an input/output error.
inline constexpr const char* PrzyczynaWejscieWyjscie = "błąd wejścia-wyjścia urządzenia";
// Reason: the file is larger than the file system allows.
inline constexpr const char* PrzyczynaPlikZaDuzy = "plik jest za duży";
// Reason: the file or device is busy.
inline constexpr const char* PrzyczynaZajety = "plik lub urządzenie jest zajęte";
// Reason: the file already exists and cannot be replaced.
inline constexpr const char* PrzyczynaIstnieje = "plik już istnieje";
// Reason: the file is on another file system; per the hint, saving through a temporary file needs
// a single file system.
inline constexpr const char* PrzyczynaInnySystemPlikow = "plik leży na innym systemie plików";
// Reason: the device is gone.
inline constexpr const char* PrzyczynaBrakUrzadzenia = "brak urządzenia";
// Reason: the file has too many hard links.
inline constexpr const char* PrzyczynaDowiazania = "za dużo dowiązań do pliku";
// Reason: a stale handle to a network file.
inline constexpr const char* PrzyczynaNieaktualnyUchwyt = "plik sieciowy jest niedostępny (nieaktualny uchwyt)";
// Reason: the device timed out.
inline constexpr const char* PrzyczynaCzasOczekiwania = "upłynął czas oczekiwania na urządzenie";
// Reason: the resource is temporarily unavailable.
inline constexpr const char* PrzyczynaNiedostepny = "zasób chwilowo niedostępny";
// One part: the system's error number, for conditions without a phrase of their own.
inline constexpr const char* PrzyczynaBladSystemu = "błąd systemu nr …";
// Reason: the target file lacks write permission. The hint says the command line never replaces
// it, while the window asks.
inline constexpr const char* PrzyczynaPlikTylkoDoOdczytu = "plik jest tylko do odczytu";
// One part: the font asked for. The fallback Liberation Sans Narrow and the fonts-liberation
// package are named literally.
inline constexpr const char* KomunikatBrakCzcionki =
    "Nie znaleziono czcionki „…” ani zgodnej z nią Liberation Sans Narrow. Zainstaluj pakiet fonts-liberation.";
// One part: the detail, placed after the first sentence's full stop.
inline constexpr const char* KomunikatFontconfig = "Nie można uruchomić fontconfig. …";
inline constexpr const char* KomunikatFreeType = "Nie można uruchomić biblioteki FreeType.";
// One part: the font file's path, followed directly by the sentence's full stop.
inline constexpr const char* KomunikatOtwarcieCzcionki = "Nie można otworzyć pliku czcionki ….";
// The same path form, for reading the font during PDF export.
inline constexpr const char* KomunikatOdczytCzcionki = "Nie można odczytać pliku czcionki ….";
// One part: the font file. PDF export embeds TrueType, so other font kinds are refused.
inline constexpr const char* KomunikatCzcionkaNieTrueType =
    "Plik czcionki … nie jest czcionką TrueType, której wymaga eksport PDF.";
// No placeholders; the hint says the usual cause is lack of memory.
inline constexpr const char* KomunikatKompresjiPdf = "Błąd kompresji danych PDF.";
// Apart from BladCliSzczegoly, the command-line texts down to BladCliInny start lower-case and
// have no final mark. This one has no placeholders.
inline constexpr const char* BladCliZaMaloArgumentow = "za mało argumentów";
// One part: the extra argument.
inline constexpr const char* BladCliNadmiarowyArgument = "nadmiarowy argument „…”";
// Two parts: the option, then the text that is not a number.
inline constexpr const char* BladCliWartoscOpcji = "wartość opcji … nie jest liczbą: „…”";
// Two parts: the command, then the output path lacking .wgf.
inline constexpr const char* BladCliRozszerzenieWgf = "plik wyjściowy polecenia … musi mieć rozszerzenie .wgf: „…”";
// Two parts: the unknown extension, then the supported extensions.
inline constexpr const char* BladCliFormatWyjscia =
    "nieznany format pliku wyjściowego „…” (obsługiwane rozszerzenia: …)";
// One part: the separator given.
inline constexpr const char* BladCliSeparator = "separator dziesiętny może być tylko „,” albo „.”, podano „…”";
// No placeholders; no command was given.
inline constexpr const char* BladCliBrakPolecenia = "nie podano polecenia";
// One part: the unknown command.
inline constexpr const char* BladCliNieznanePolecenie = "nieznane polecenie „…”";
// No placeholders; --separator came last with nothing after it.
inline constexpr const char* BladCliBrakSeparatora = "po --separator brakuje separatora";
// One part: the option missing its value.
inline constexpr const char* BladCliBrakWartosci = "po … brakuje wartości";
// Two parts: the option, then the command that does not know it.
inline constexpr const char* BladCliNieznanaOpcja = "nieznana opcja „…” polecenia …";
// Three parts: the value, the option, and the list of allowed values.
inline constexpr const char* BladCliWartoscWyboru = "wartość „…” opcji … musi być jedną z: …";
// Hint added after a call error; the command name is literal.
inline constexpr const char* BladCliSzczegoly = "Szczegóły: wiertograf-cli --help";
// One part: the reason text measuring could not get a font.
inline constexpr const char* BladCliBrakCzcionki = "brak czcionki do mierzenia tekstów: …";
// No placeholders; out of memory.
inline constexpr const char* BladCliPamiec = "za mało pamięci";
// One part: the error's description after the colon.
inline constexpr const char* BladCliInny = "błąd: …";
// wiertograf-cli teren.
inline constexpr const char* BladCliWspolrzedne = "opcja … wymaga współrzędnych w postaci X,Y albo X;Y: „…”";
// No placeholders; --wejscie and --wyjscie must be given together.
inline constexpr const char* BladCliWejscieWyjscie = "opcje --wejscie i --wyjscie podaje się razem";
// Two parts: the option, then the negative value.
inline constexpr const char* BladCliUjemna = "wartość opcji … nie może być ujemna: „…”";
// One part: the column description given; the allowed roles are listed literally.
inline constexpr const char* BladCliKolumny =
    "nieprawidłowy opis kolumn „…” (role: nr, x, y, z, odl, teren, proj, -; punkty: x, y, z; profil: odl, teren)";
// One part: the unit given; only m, ft and ftus are named.
inline constexpr const char* BladCliJednostki = "opcja --jednostki przyjmuje m, ft albo ftus, podano „…”";
// One part: the help file's path, followed by a full stop.
inline constexpr const char* KomunikatBrakPomocy = "Nie znaleziono pliku pomocy …. Zainstaluj program ponownie.";
// One part: the same help file path, when no program could open it.
inline constexpr const char* KomunikatPomocNieOtwarta =
    "Nie można otworzyć pliku pomocy …. Zainstaluj program do przeglądania plików PDF.";
// Hardened file and export paths.
inline constexpr const char* KomunikatRysunekZaDuzyNaStronePdf = "Rysunek jest za duży, by zmieścić go na stronie PDF!";
// One part: the text as cut. The 255-byte limit of DXF R12 is literal.
inline constexpr const char* KomunikatTekstDxfSkrocony = "Tekst dłuższy niż 255 bajtów skrócono w pliku DXF: „…”";
// Import reason shown under KomunikatBleduOtwarcia: the design's entry and exit angles must both
// be non-zero. No placeholders.
inline constexpr const char* PrzyczynaKataZero = "kąt wejścia i kąt wyjścia projektu muszą być różne od zera";
// Import reason shown under KomunikatBleduOtwarcia: the design's dimensions give a negative arc or
// middle length.
inline constexpr const char* PrzyczynaUjemnejDlugosci =
    "z wymiarów projektu wychodzi ujemna długość łuku lub odcinka środkowego";
// Reason shown under KomunikatBleduZapisu: the target has several hard links, so the file was left
// unchanged.
inline constexpr const char* KomunikatWieleDowiazan =
    "plik ma kilka nazw (dowiązań twardych); zapis rozdzieliłby je, więc plik pozostał bez zmian";

// The window's recent files and the pointer readout in the crossing's units.
inline constexpr const char* KomunikatBrakOstatniego = "Plik „…” nie istnieje i został usunięty z listy ostatnio otwieranych!";
// Two parts: the distance from the entry, then the level under the pointer.
inline constexpr const char* TekstOdczytu = "Odległość … m, rzędna … m n.p.m.";

// Drawings read from DXF and WMF files and the program's own drawing files (*.wgr), and
// coordinate systems ("…" filled in order).
// The line, then the reason (one of the texts below).
inline constexpr const char* KomunikatRysunekDxf = "Nieprawidłowy rysunek DXF w wierszu …: …!";
// One part: the text found where a group code belongs; the −32768 to 32767 bounds are literal
// text.
inline constexpr const char* PrzyczynaDxfKod = "kod grupy „…” nie jest liczbą całkowitą od -32768 do 32767";
// No placeholders; the last group code has no value after it.
inline constexpr const char* PrzyczynaDxfBezWartosci = "po kodzie grupy plik się kończy, brak wartości";
// The value, then the code.
inline constexpr const char* PrzyczynaDxfLiczba = "wartość „…” grupy … nie jest liczbą";
// No placeholders; the file ends before the EOF marker.
inline constexpr const char* PrzyczynaDxfBezEof = "plik urywa się, brak znacznika końca EOF";
// One part: the point limit after expanding blocks.
inline constexpr const char* PrzyczynaDxfZaDuzo = "po rozwinięciu bloków rysunek miałby ponad … punktów";
// The record's number, then the reason.
inline constexpr const char* KomunikatRysunekWmf = "Nieprawidłowy plik WMF (rekord nr …): …!";
// WMF reason: the header does not describe a Windows metafile.
inline constexpr const char* PrzyczynaWmfNaglowek = "nagłówek nie opisuje metapliku Windows";
// WMF reason: a record's size or content is impossible.
inline constexpr const char* PrzyczynaWmfUszkodzony = "rekord jest uszkodzony";
// WMF reason: the file ends inside a record.
inline constexpr const char* PrzyczynaWmfUrwany = "plik urywa się w środku rekordu";
// WMF reason: a header or record asks for more data than the file can hold.
inline constexpr const char* PrzyczynaWmfPamiec = "rekord wymaga więcej pamięci, niż może opisać plik";
// Two parts: the line number, then the unit text. Per the hint, the unit line gives one drawing
// unit's length in metres.
inline constexpr const char* SzczegolJednostkaRysunku = "wiersz …: nieprawidłowa jednostka rysunku „…”";
// One part: how many objects fell outside the file's coordinate range and were dropped.
inline constexpr const char* KomunikatRysunekPozaZakresem =
    "… obiektów rysunku leży poza zakresem współrzędnych pliku rysunku – pominięto je";
// The number of elements, then the skipped objects ("3 × 3DFACE, 1 × IMAGE") or "brak".
inline constexpr const char* StatusRysunekZapisany = "Zapisano rysunek: … elementów; pominięte obiekty: …";
// Two parts: the input extension, then the supported extensions.
inline constexpr const char* BladCliFormatWejscia = "nieznany format pliku wejściowego „…” (obsługiwane rozszerzenia: …)";
// One part: the EPSG code that is not known.
inline constexpr const char* KomunikatUkladNieznany = "Nieznany układ współrzędnych „…”!";
// The point (X; Y), the systems from and to.
inline constexpr const char* KomunikatUkladPrzeliczenie = "Nie można przeliczyć punktu (…; …) z układu … do układu …!";
// No placeholders; PROJ's proj.db comes with the proj-data package.
inline constexpr const char* KomunikatUkladBrakBazy =
    "Brak bazy układów współrzędnych biblioteki PROJ (proj.db) – zainstaluj pakiet proj-data!";

// Drawings placed into the profile and the title block's logo.
// The file's name.
inline constexpr const char* KomunikatRysunekPusty = "Rysunek „…” nie zawiera niczego, co program umie narysować!";
// The drawing's entries ("rysunki.2", "rysunki.logo"), then the reason.
inline constexpr const char* SzczegolRysunekWstawiony = "rysunek „…” w sekcji „Rozszerzenia”: …";
// The value's name.
inline constexpr const char* PrzyczynaRysunekWartosc = "brak wartości „…” albo jest ona nieprawidłowa";
// No placeholders; the scale range 1:0,001 to 1:1000000 is literal text. Three literals joined.
inline constexpr const char* KomunikatRysunekMiejsce =
    "Nieprawidłowe położenie rysunku: skala musi być od 1:0,001 do 1:1000000, a odległość, rzędna i kąt muszą być "
    "liczbami!";
// No placeholders; the profile has no inserted drawings to save.
inline constexpr const char* KomunikatBrakRysunkow = "Profil nie ma wstawionych rysunków!";
// Status while inserting a drawing by mouse; Esc cancels.
inline constexpr const char* StatusWskazPunktWstawienia = "Wskaż punkt wstawienia rysunku (Esc przerywa)";
// Status after the first click: the second point gives the drawing's direction and width on paper.
inline constexpr const char* StatusWskazDrugiPunkt =
    "Wskaż drugi punkt: kierunek i szerokość rysunku na papierze (Esc przerywa)";
// The file's name, the number of elements, the skipped objects ("3 × 3DFACE") or "brak".
inline constexpr const char* StatusRysunekWstawiony = "Wstawiono rysunek „…”: … elementów; pominięte obiekty: …";
// The file's path.
inline constexpr const char* StatusRysunekZapisanyDoPliku = "Rysunek został zapisany do pliku …";
// wiertograf-cli wstaw.
inline constexpr const char* BladCliMiejsce =
    "opcja --miejsce wymaga odległości i rzędnej w postaci ODLEGLOSC,RZEDNA albo ODLEGLOSC;RZEDNA: „…”";
// No placeholders; the place is required in the form shown.
inline constexpr const char* BladCliBrakMiejsca = "podaj miejsce rysunku: --miejsce ODLEGLOSC,RZEDNA";
// One part: the scale text given; the 0,001 to 1000000 range is literal.
inline constexpr const char* BladCliSkalaRysunku = "skala rysunku musi być liczbą od 0,001 do 1000000: „…”";
// The crossing in plan: coordinates, the base map, picking, the plan's outputs.
inline constexpr const char* StatusWspolrzedne = "Współrzędne przejścia zostały zmienione";
// One part: the coordinate field's text.
inline constexpr const char* KomunikatWspolrzedneLiczba = "Nieprawidłowa współrzędna „…”!";
// The "..." here is three ASCII dots, part of a menu command's name, not the "…" placeholder, so
// TekstKomunikatu leaves it alone; the message takes no parts.
inline constexpr const char* KomunikatPlanBezWspolrzednych =
    "Profil nie ma współrzędnych wejścia i wyjścia – podaj je poleceniem „Współrzędne przejścia ...”!";
// One part: the map's system; the profile's own system is the missing one.
inline constexpr const char* KomunikatPodkladBezUkladu =
    "Podaj układ współrzędnych profilu albo mapy – bez niego nie można przeliczyć mapy z układu … do układu profilu!";
// The number of elements kept, then the skipped objects ("3 × 3DFACE") or "brak".
inline constexpr const char* StatusPodkladWczytany = "Wczytano podkład mapy: … elementów w korytarzu; pominięte obiekty: …";
// No placeholders; no map object lies in the corridor along the bore. Three literals joined.
inline constexpr const char* KomunikatPodkladPusty =
    "W korytarzu wzdłuż przewiertu nie ma żadnego obiektu mapy – sprawdź układ współrzędnych mapy i współrzędne "
    "wejścia i wyjścia!";
// No placeholders; the base map was removed, and the step can be undone.
inline constexpr const char* StatusPodkladUsuniety = "Podkład mapy został usunięty";
// No placeholders; the visible layers of the base map changed.
inline constexpr const char* StatusWarstwyPodkladu = "Zmieniono widoczne warstwy podkładu mapy";
// No placeholders; the stored map block cannot be read, so the plan is drawn without it.
inline constexpr const char* KomunikatPodkladUszkodzony =
    "Podkład mapy zapisany w profilu jest uszkodzony – nie jest rysowany; wczytaj go ponownie!";
// No placeholders; no line on the chosen layers crosses the bore line.
inline constexpr const char* KomunikatBrakPrzeciec = "Żadna linia wybranych warstw podkładu nie przecina linii przewiertu!";
// The count with its noun ("2 kolizje").
inline constexpr const char* StatusKolizjeZMapy = "Dodano … z podkładu mapy";
// One part: how many crossings outside the entry–exit span were left out.
inline constexpr const char* KomunikatKolizjeZMapyPoza =
    "Kolizje spoza odcinka od wejścia do wyjścia pominięto (…)!";
// No placeholders; the plan was written as DXF in the profile's system.
inline constexpr const char* StatusEksportPlanuDxf = "Plan został wyeksportowany do pliku DXF!";
// Picking: the object under a click, in the status bar.
inline constexpr const char* OpisWybranegoOdcinkaProstego = "Odcinek …: prosty, długość … m, nachylenie …°";
// Five parts, in the order OpisObiektu passes them: number, radius, length, start angle, end
// angle.
inline constexpr const char* OpisWybranegoOdcinkaKrzywego =
    "Odcinek …: łuk R = … m, długość … m, nachylenie od …° do …°";
// Four parts: position + 1, distance, existing terrain, designed terrain.
inline constexpr const char* OpisWybranejRzednej =
    "Rzędna terenu …: odległość … m, teren istniejący … m n.p.m., projektowany … m n.p.m.";
// Five parts: position + 1, description, diameter, axis level, distance.
inline constexpr const char* OpisWybranejKolizji = "Kolizja …: „…”, Ø … mm, oś … m n.p.m., odległość … m";
// Three parts: the entry's label, designed terrain, pipe axis.
inline constexpr const char* OpisWybranegoWejscia = "Wejście „…”: teren … m n.p.m., oś rury … m n.p.m.";
// Four parts: the exit's label, the profile length, designed terrain, pipe axis.
inline constexpr const char* OpisWybranegoWyjscia = "Wyjście „…”: odległość … m, teren … m n.p.m., oś rury … m n.p.m.";
// What the element is ("linia", "tekst „…”"), then its layer.
inline constexpr const char* OpisWybranegoElementuMapy = "Podkład mapy: …, warstwa „…”";
// The plan view's pointer readout; near the bore line also the distance and the offset.
inline constexpr const char* TekstOdczytuPlanu = "X = … m, Y = … m";
// Four parts: X, Y, the distance along the bore and the offset. The offset is positive to the
// right looking towards the exit, as TLiniaPrzejscia::Rzut gives it.
inline constexpr const char* TekstOdczytuPlanuLinii = "X = … m, Y = … m; odległość … m, odsunięcie … m";
// Two parts: the option, then the value that is not an EPSG code.
inline constexpr const char* BladCliUklad = "opcja … wymaga kodu EPSG układu współrzędnych, podano „…”";
// Two parts: the command, then the option it needs.
inline constexpr const char* BladCliBrakOpcji = "polecenie … wymaga opcji …";
// Two parts: the option, then the file types it can write.
inline constexpr const char* BladCliPlan = "opcja … zapisuje tylko pliki …";
// No placeholders; --plan and --plan-i-profil exclude each other.
inline constexpr const char* BladCliPlanIProfil = "opcje --plan i --plan-i-profil wykluczają się";
// Five parts: the system, the entry's X and Y, the exit's X and Y.
inline constexpr const char* StatusWspolrzedneCli = "Współrzędne przejścia: układ …, wejście X = … Y = …, wyjście X = … Y = …";

// A row pairs a message constant's pointer with its hint; both point at string literals, so a row
// owns nothing.
struct TOpisKomunikatu {
    const char* Tekst;      // as the user reads it ("…" where a part varies)
    const char* CoZrobic;   // what it means and what to do, for the manual
};

// Rows are grouped by topic, in an order that differs from the constants above; a text left out of
// this array gets no hint in the manual's table.
inline constexpr TOpisKomunikatu WszystkieKomunikaty[] = {
    {KomunikatBleduOdczytu, "Plik nie istnieje, nie jest plikiem profilu albo jest uszkodzony. Szczegóły (plik, wiersz, "
                            "powód) są podane pod komunikatem."},
    {KomunikatBleduZapisu, "Pliku nie można zapisać (brak miejsca, brak uprawnień, folder tylko do odczytu). Poprzednia "
                           "wersja pliku pozostaje nienaruszona; zapisz profil w innym miejscu."},
    {KomunikatBleduOtwarcia, "Pliku projektu nie można otworzyć lub odczytać; profil pozostaje bez zmian."},
    {KomunikatZlegoFormatu, "Rozszerzenie lub zawartość pliku nie odpowiada żadnemu z obsługiwanych formatów."},
    {PytanieTylkoDoOdczytu, "Plik, który zapis lub eksport miałby zastąpić, nie ma prawa zapisu (ktoś go przed zmianą "
                            "zabezpieczył). „Tak” zastępuje go nową treścią, a plik pozostaje tylko do odczytu; "
                            "„Nie” (domyślnie) pozostawia go bez zmian i niczego nie zapisuje. Wiersz poleceń "
                            "takiego pliku nie zastępuje."},

    // Unsaved changes, undo and recovery.
    {KomunikatPytanieOZapis, "Profil ma niezapisane zmiany, a polecenie zamknęłoby go. „Zapisz” zapisuje profil "
                             "(bez nazwy pliku – przez „Zapisz profil jako ...”) i wykonuje polecenie, „Nie zapisuj” "
                             "porzuca zmiany, „Anuluj” przerywa polecenie."},
    {StatusCofnieto, "Pasek stanu po poleceniu „Cofnij”: nazwa cofniętego kroku."},
    {StatusPonowiono, "Pasek stanu po poleceniu „Ponów”: nazwa ponowionego kroku."},
    {KomunikatOdzyskiwanie,
     "Poprzednie uruchomienie programu nie zakończyło się normalnie, a profil miał niezapisane zmiany. „Tak” "
     "(domyślnie, także klawisz Enter) otwiera kopię jako profil zmieniony (zapisz go), „Nie” odkłada kopię "
     "na 14 dni: można ją otworzyć poleceniem „Plik” → „Odzyskane profile ...”."},
    {KomunikatBleduOdzyskiwania,
     "Kopii zapasowej niezapisanego profilu nie można zapisać w folderze odzyskiwania z podanej przyczyny "
     "(np. brak miejsca na dysku, brak uprawnień). Po awarii można by odzyskać najwyżej stan z ostatniej udanej "
     "kopii. Program ponawia zapis przy każdym kolejnym kroku i co dwie minuty, nie powtarzając komunikatu; "
     "zapisz profil, a gdy to możliwe, zwolnij miejsce lub popraw uprawnienia folderu."},
    {StatusBleduOdzyskiwania, "Pasek stanu: ostatni zapis kopii odzyskiwania się nie udał (przyczynę podał "
                              "komunikat „Nie można zapisać kopii odzyskiwania: … Zapisz profil.”). Napis znika "
                              "po pierwszym udanym zapisie kopii albo po zapisaniu profilu."},
    {KomunikatBrakOdzyskanych, "„Odzyskane profile ...” pokazuje kopie niezapisanych profili, których nie "
                               "przywrócono przy uruchomieniu programu. Żadnej takiej kopii nie ma: nie było "
                               "awarii albo od odrzucenia kopii minęło 14 dni."},
    // Design checks and the rod plan.
    {KomunikatPromienRury, "Łuk odcinka jest ciaśniejszy, niż pozwala rura (współczynnik × średnica zewnętrzna). "
                           "Zwiększ promień: wydłuż odcinek albo zmniejsz różnicę jego kątów."},
    {KomunikatPromienRuryZalecany, "Promień łuku mieści się w dopuszczalnym, ale z zapasem mniejszym niż 20%. "
                                   "Warto go zwiększyć."},
    {KomunikatPromienZerdzi, "Żerdzie nie przejdą przez tak ciasny łuk. Zwiększ promień odcinka."},
    {KomunikatPromienNiezgodny,
     "Promień łuku zapisany w pliku profilu różni się od wyliczonego z długości odcinka i kątów jego początku "
     "i końca (więcej niż o zaokrąglenie do 0,001 m), np. po ręcznej edycji pliku. Sprawdzenie i plan żerdzi "
     "liczą promień z długości i kątów, a rysunek i pasek promieni pokazują zapisany: otwórz odcinek na karcie "
     "„Odcinki” i naciśnij „Zmień”, aby zapisać promień na nowo."},
    {TekstPromienNieLiczba, "Część komunikatu o niezgodnym promieniu: w pliku zamiast promienia zapisano "
                            "wartość, która nie jest liczbą."},
    {TekstPromienProstego, "Część komunikatu o niezgodnym promieniu: odcinek zapisany jako łuk ma równe kąty "
                           "początku i końca, więc jest prosty."},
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
    {KomunikatPrzewiertPrzedWyjsciem, "Suma długości odcinków nie sięga punktu wyjścia (dopuszczalna różnica "
                                      "0,05 m). Dodaj lub wydłuż odcinki albo popraw odległość punktu wyjścia na "
                                      "karcie „Wyjście”."},
    {KomunikatPrzewiertZaWyjsciem, "Odcinki sięgają za punkt wyjścia (np. po zmniejszeniu jego odległości); rysunek "
                                   "pokazuje przewiert tylko do punktu wyjścia. Skróć lub usuń ostatnie odcinki albo "
                                   "popraw odległość punktu wyjścia na karcie „Wyjście”."},
    {KomunikatKoniecOsiNieNaTerenie, "Bez komory końcowej oś przewiertu powinna wyjść na teren projektowany w punkcie "
                                     "wyjścia (dopuszczalna różnica 0,05 m). Zmień kąty lub długości odcinków albo "
                                     "rzędne terenu na karcie „Wyjście”."},
    {KomunikatKoniecOsiPozaKomora, "Z komorą końcową oś przewiertu powinna kończyć się między dnem komory a terenem "
                                   "projektowanym (z tolerancją 0,05 m). Zmień odcinki albo zagłębienie komory na "
                                   "karcie „Wyjście”."},
    {KomunikatRzednaPozaProfilem, "Rysunek pokazuje teren tylko od punktu wejścia do punktu wyjścia. Popraw "
                                  "odległość rzędnej lub usuń ją na karcie „Teren” albo popraw odległość punktu "
                                  "wyjścia."},
    {KomunikatKolizjaPozaProfilem, "Rysunek pokazuje kolizje tylko od punktu wejścia do punktu wyjścia. Popraw "
                                   "odległość kolizji lub usuń ją na karcie „Kolizje” albo popraw odległość punktu "
                                   "wyjścia."},
    {KomunikatHydrPrzepustowosc, "Rura przy najmniejszym spadku przewiertu nie przeniesie przepływu obliczeniowego "
                                 "nawet całym przekrojem. Zwiększ spadek albo średnicę rury."},
    {KomunikatHydrNapelnienie, "Przy przepływie obliczeniowym rura jest wypełniona bardziej, niż pozwala ustawione "
                               "napełnienie dopuszczalne. Zwiększ spadek albo średnicę rury."},
    {KomunikatHydrPredkosc, "Przy tym spadku ścieki płyną za wolno, by rura się samooczyszczała; osady zmniejszą jej "
                            "przekrój. Zwiększ spadek."},
    {KomunikatHydrSpadek, "Odcinek ma spadek mniejszy od minimalnego dla tej średnicy (domyślnie 1/DN). Zwiększ "
                          "spadek odcinka."},
    {KomunikatHydrPrzeciwspadek, "Oś przewiertu wznosi się w kierunku przepływu: w zagłębieniu stoją ścieki "
                                 "(głębokość wody liczona do najwyżej położonego dna rury dalej z biegiem "
                                 "przepływu). Kanał grawitacyjny wymaga spadku na całej długości."},
    {KomunikatHydrPrzeciwspadekSyfon, "Jak wyżej, ale stojące ścieki wypełniają cały przekrój rury: przewiert w "
                                      "kształcie litery U jest dla kanału grawitacyjnego syfonem. Zaprojektuj oś "
                                      "ze stałym spadkiem."},
    {KomunikatHydrOdpowietrzenie, "W przewodzie ciśnieniowym w najwyższym punkcie między dwoma niższymi zbiera się "
                                  "powietrze i zmniejsza przepływ. Przewidź zawór odpowietrzający albo zmień oś."},
    {KomunikatHydrBrakScianki, "Dla rur innych niż PE program nie zna grubości ścianki. Wpisz ją w oknie parametrów "
                               "hydrauliki albo w typie rury jako „średnica x ścianka”."},
    {KomunikatWciaganieWytrzymalosc, "Rura zerwie się lub trwale odkształci przy wciąganiu. Zmniejsz siłę (balast, "
                                     "krótszy przewiert, mniejsze tarcie) albo wybierz rurę o grubszej ściance."},
    {KomunikatWciaganieZapadanie, "Płuczka w głębokim otworze może zgnieść rurę. Balastuj rurę wodą albo wybierz "
                                  "rurę o grubszej ściance (mniejsze SDR)."},
    {KomunikatWciaganieWiertnica, "Wiertnica o podanej sile uciągu nie wciągnie rury z wymaganym zapasem. Wybierz "
                                  "większą wiertnicę albo zmniejsz siłę wciągania."},
    {KomunikatWciaganieOdksztalcenie, "Informacja o największym odkształceniu gięcia rury (średnica / (2 × promień)) "
                                      "przy przejściu przez łuk."},
    {KomunikatWciaganieBalast, "Pusta rura jest lżejsza od płuczki i ociera o strop otworu; balast wodą zmniejsza "
                               "siłę wciągania do podanej wartości."},
    {KomunikatWciaganieTylkoPE, "Metoda obliczeń siły wciągania i naprężeń dotyczy rur PE; dla rur stalowych i "
                                "innych program nie podaje wartości."},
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
    {KomunikatTerenuPowierzchnia, "Podanej powierzchni nie ma w pliku LandXML; komunikat wymienia powierzchnie, które "
                                  "w nim są (wielkość liter ma znaczenie)."},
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
    {KomunikatTerenuWczytano, "Pasek stanu: rzędne terenu z pliku zostały wprowadzone. Pominięte są punkty przed "
                              "wejściem lub za wyjściem, dalsze od linii wejście – wyjście niż odsunięcie oraz bliższe "
                              "niż 0,01 m innemu punktowi (zostaje jeden z nich)."},
    {KomunikatTerenuWczytanoPrzerzedzone, "Jak wyżej, gdy wybrano przerzedzenie lub najmniejszy odstęp: podaje też, "
                                          "ile punktów usunęło przerzedzenie."},
    {TekstTerenuWejscia, "Dopisek paska stanu po imporcie rzędnych terenu: nowa rzędna terenu istniejącego na wejściu, "
                         "wzięta z pomiaru (także na karcie „Wejście”)."},
    {TekstTerenuWyjscia, "Dopisek paska stanu po imporcie rzędnych terenu: nowa rzędna terenu istniejącego na wyjściu, "
                         "wzięta z pomiaru (także na karcie „Wyjście”)."},
    {KomunikatTerenuZaDuzy, "Tak duży plik nie opisuje terenu jednego przewiertu; wytnij z niego okolicę przewiertu "
                            "w programie geodezyjnym."},
    {KomunikatTerenuZaDuzoPunktow, "Tyle punktów nie potrzeba do profilu jednego przewiertu; wytnij z pliku okolicę "
                                   "przewiertu."},
    {KomunikatTerenuZaDuzoTrojkatow, "Powierzchnia ma za dużo trójkątów; wytnij z niej okolicę przewiertu."},
    {KomunikatTerenuNul, "Plik tekstowy, LandXML ani DXF nie zawiera bajtów o wartości zero; plik jest uszkodzony "
                         "(np. niedokończone kopiowanie) albo to inny rodzaj pliku."},
    {KomunikatTerenuRzednaWiersz, "Wskazany wiersz podaje rzędną, której nie ma na Ziemi; zwykle to zła kolumna "
                                  "(np. współrzędna zamiast rzędnej) albo uszkodzony plik."},
    {KomunikatTerenuRzedna, "Po przeliczeniu wybranych jednostek rzędna wyszła poza Ziemię; sprawdź wybór jednostek "
                            "rysunku."},
    {KomunikatTerenuXmlNieparzysta, "Lista PntList2D to pary stacja – rzędna; w podanym wierszu jednej liczby brakuje "
                                    "lub jest nadmiarowa. Popraw plik w programie, który go utworzył."},
    {KomunikatTerenuXmlTrojki, "Lista PntList3D to trójki północ – wschód – rzędna; w podanym wierszu liczb nie da się "
                               "podzielić na trójki. Popraw plik w programie, który go utworzył."},
    {KomunikatTerenuXmlPunkt, "Punkt powierzchni (P) lub pomiaru (CgPoint) musi podawać północ, wschód i rzędną."},
    {KomunikatTerenuXmlSciana, "Trójkąt powierzchni (F) wskazuje punkt, którego nie ma w liście punktów (Pnts) tej "
                               "powierzchni; plik jest niekompletny."},
    {KomunikatTerenuXmlBezJednostek, "Plik LandXML nie ma elementu Units; odległości i rzędne przyjęto w metrach. "
                                     "Sprawdź je w podglądzie."},
    {KomunikatTerenuTrasa, "Podanej trasy nie ma w pliku LandXML; komunikat wymienia trasy, które w nim są (wielkość "
                           "liter ma znaczenie)."},
    {TekstTerenuBrakNazw, "Część komunikatu o brakującej trasie, powierzchni lub warstwie: plik nie ma żadnej."},
    {KomunikatTerenuPozaPowierzchnia, "Powierzchnia nie obejmuje całej linii przewiertu; na podanych odcinkach nie ma "
                                      "rzędnych z pomiaru i rysunek łączy teren linią prostą."},
    {TekstTerenuOdcinekLinii, "Część komunikatu o linii poza powierzchnią: odcinek profilu bez rzędnych."},
    {KomunikatTerenuDxfUrwany, "Plik DXF kończy się przed końcem sekcji (ENDSEC) albo pliku (EOF); jest niepełny, np. "
                               "po przerwanym kopiowaniu. Zapisz rysunek ponownie."},
    {KomunikatTerenuDxfJednostka, "Rysunek deklaruje jednostkę inną niż metry, ale rysunki geodezyjne są zwykle w "
                                  "metrach; sprawdź odległości w podglądzie albo wybierz jednostki."},
    {KomunikatTerenuDxfBezJednostki, "Rysunek nie deklaruje jednostki; sprawdź odległości w podglądzie albo wybierz "
                                     "jednostki."},
    {KomunikatTerenuDxfStopy, "Rysunek jest w stopach; współrzędne i rzędne przeliczono na metry."},
    {KomunikatTerenuDxfImperialny, "Rysunek w miarach angielskich bez podanej jednostki może być w stopach albo w "
                                   "metrach; wybierz jednostki w oknie importu lub opcją --jednostki."},
    {KomunikatTerenuWarstwiceZero, "Linie płaskie na rzędnej 0 to zwykle ramki i linie pomocnicze, a nie warstwice; "
                                   "jeśli to jednak teren, wybierz ich warstwę."},
    {KomunikatTerenuWarstwa, "Wybranej warstwy nie ma w rysunku; komunikat wymienia warstwy, które w nim są."},
    {KomunikatTerenuPomiarBezKoncow, "Kolumny pliku to współrzędne w planie i rzędne, więc punkty trzeba rzutować na "
                                     "linię przewiertu: podaj współrzędne wejścia i wyjścia."},
    {KomunikatTerenuGesto, "Opisy rzędnych w pasie tabeli mają stałą wysokość, więc zbyt gęste rzędne się nakładają. "
                           "Przyjmij proponowany najmniejszy odstęp albo wybierz mniejszą skalę poziomą."},
    // Window, data panel, drawing, file details, fonts and command line.
    {PytanieZamkniecia, "Pytanie przy zamykaniu programu. „Tak” zamyka program bez zapisu, „Nie” pozostawia okno i profil; zapisz profil przed zamknięciem."},
    {StatusParametryZmienione, "Pasek stanu: zmieniona skala lub wpisany poziom porównawczy zostały przyjęte i rysunek wygenerowano ponownie."},
    {KomunikatPoziomuPorownawczego, "Wpisany poziom porównawczy nie jest liczbą; poprzedni poziom pozostaje. Wpisz liczbę (np. 95,00)."},
    {StatusEksportPdf, "Pasek stanu: plik PDF został zapisany."},
    {StatusEksportDxf, "Pasek stanu: plik DXF został zapisany."},
    {StatusProfilZapisany, "Pasek stanu: profil został zapisany do pliku."},
    {StatusProfilWczytany, "Pasek stanu: profil został wczytany z pliku."},
    {StatusTabelkaZapisana, "Pasek stanu: tabelka opisowa została zapisana do pliku."},
    {StatusWprowadzonoOdcinek, "Pasek stanu: odcinek o podanym numerze dopisano do profilu."},
    {StatusUsunietoOdcinek, "Pasek stanu: ostatni odcinek (prosty lub krzywy) usunięto z profilu."},
    {KomunikatBrakProfilu, "Polecenie wymaga profilu z danymi wejścia i wyjścia. Wprowadź je na kartach „Wejście” i „Wyjście” albo otwórz profil."},
    {PytanieImportu, "Pytanie przed importem, gdy rzędna osi rury na wejściu wynosi 0,00. „Nie” (domyślnie) przerywa import; wpisz wtedy rzędne wejścia i wyjścia i zacznij import ponownie."},
    {KomunikatPolePuste, "Wymagany wiersz edytora jest pusty; kursor wraca do tego wiersza. Wpisz wartość."},
    {KomunikatZlaLiczbaWPolu, "Wpisany tekst nie jest liczbą albo liczba jest spoza dopuszczalnego zakresu; kursor wraca do tego wiersza. Popraw wartość."},
    {KomunikatBrakNaglowka, "Rzędne terenu, kolizje i odcinki wymagają najpierw danych wejścia i wyjścia. Wypełnij karty „Wejście” i „Wyjście” i zatwierdź je przyciskiem „Zmień”."},
    {KomunikatBrakNaglowkaKolizji, "Jak wyżej, na karcie „Kolizje”: najpierw zatwierdź dane wejścia i wyjścia."},
    {KomunikatWpiszTerenIstniejacy, "Wiersz rzędnej terenu istniejącego jest pusty; wpisz ją przed „Wprowadź” lub „Zmień”."},
    {KomunikatWpiszTerenProjektowany, "Wiersz rzędnej terenu projektowanego jest pusty; wpisz ją przed „Wprowadź” lub „Zmień”."},
    {KomunikatWpiszOdleglosc, "Wiersz odległości od punktu wejścia jest pusty; wpisz ją przed „Wprowadź” lub „Zmień”."},
    {KomunikatWpiszSrednice, "Średnica kolizji jest pusta lub równa zero; wpisz średnicę w milimetrach."},
    {KomunikatWpiszOsKolizji, "Wiersz rzędnej osi kolizji jest pusty; wpisz ją przed „Wprowadź” lub „Zmień”."},
    {KomunikatSrednicaZaDuza, "Średnica kolizji jest zapisywana w milimetrach jako liczba do 65535; wpisz mniejszą wartość."},
    {KomunikatDlugoscZero, "Odcinek musi mieć dodatnią długość w poziomie; wpisz ją w wierszu „Długość w poziomie [m]”."},
    {KomunikatPrzyciecieWprowadz, "Nowy odcinek sięgałby za punkt wyjścia; program skraca go tak, by kończył się w punkcie wyjścia."},
    {KomunikatPrzyciecieZmien, "Po zmianie odcinki sięgałyby za punkt wyjścia; program skraca zmieniany odcinek."},
    {KomunikatBrakPromienia, "Z podanej długości i kątów nie da się wyznaczyć promienia łuku; zmień długość lub kąty."},
    {KomunikatOdlegloscPozaProfilem, "Rzędna terenu i kolizja muszą leżeć między punktem wejścia a punktem wyjścia; "
                                     "popraw odległość albo najpierw zmień odległość punktu wyjścia na karcie "
                                     "„Wyjście”. Nic nie zostało zmienione."},
    {KomunikatKatPozaZakresem, "Kąt nachylenia odcinka (w stopniach, dodatni, gdy oś opada od wejścia ku wyjściu) "
                               "musi leżeć między -90° a 90°; kursor wraca do tego wiersza."},
    {KomunikatPrzewiertDochodzi, "Dotychczasowe odcinki kończą się już w punkcie wyjścia, więc nowy miałby długość "
                                 "0,0 m. Aby wydłużyć przewiert, zmień odległość punktu wyjścia albo skróć któryś "
                                 "odcinek."},
    {KomunikatOdcinekZerowy, "Pozostałe odcinki zajmują już całą odległość do punktu wyjścia; skróć najpierw inny "
                             "odcinek albo zmień odległość punktu wyjścia. Nic nie zostało zmienione."},
    {PytanieZastapieniaRzednej, "Dwie rzędne w tej samej odległości dałyby pionowy uskok terenu. „Tak” zastępuje "
                                "istniejącą rzędną wpisanymi wartościami, „Nie” (domyślnie) pozostawia profil bez "
                                "zmian."},
    {PytanieSkroceniaProfilu, "Nowa odległość punktu wyjścia jest mniejsza niż zasięg przewiertu, rzędnych terenu lub "
                              "kolizji. „Tak” zmienia ją mimo to: to, co leży za punktem wyjścia, nie jest rysowane, "
                              "a sprawdzenie projektu to zgłasza. „Nie” (domyślnie) pozostawia profil bez zmian."},
    {TekstPozaWyjsciemPrzewiert, "Część pytania o zmianę odległości punktu wyjścia: gdzie kończy się przewiert."},
    {TekstPozaWyjsciemRzedne, "Część pytania o zmianę odległości punktu wyjścia: numery rzędnych terenu za punktem "
                              "wyjścia."},
    {TekstPozaWyjsciemKolizje, "Część pytania o zmianę odległości punktu wyjścia: numery kolizji za punktem wyjścia."},
    {PytanieNiewprowadzone, "Na podanej zakładce wpisano rzędną, kolizję lub odcinek, ale nie naciśnięto "
                            "„Wprowadź” ani „Zmień”. „Tak” (domyślnie) wprowadza te dane i wykonuje polecenie (gdy "
                            "dane zostaną odrzucone, polecenie jest przerywane), „Nie” wykonuje polecenie bez nich, "
                            "„Anuluj” przerywa polecenie."},
    {KomunikatBrakCieku, "Na profilu nie ma zagłębienia terenu poniżej podanej rzędnej lustra wody; sprawdź rzędną lustra wody na karcie „Woda” i rzędne terenu."},
    {KomunikatBrakLewegoBrzegu, "Teren na lewo od cieku nie wznosi się ponad lustro wody; dodaj rzędną terenu lub obniż lustro wody."},
    {KomunikatBrakPrawegoBrzegu, "Teren na prawo od cieku nie wznosi się ponad lustro wody; dodaj rzędną terenu lub obniż lustro wody."},
    {KomunikatWodaPonadTerenem, "Rzędna wody gruntowej jest wyższa od terenu projektowanego; popraw ją na karcie „Woda”."},
    {KomunikatNieLiczba, "Tekst nie jest liczbą w zapisie programu (cyfry i jeden separator dziesiętny)."},
    {SzczegolNieLiczbaWWierszu, "Szczegół błędu odczytu: w podanym wierszu pliku jest tekst zamiast liczby; plik jest uszkodzony lub nie jest plikiem tego formatu."},
    {SzczegolWersjaPliku, "Szczegół błędu odczytu: pierwszy wiersz pliku nie podaje znanej wersji formatu."},
    {SzczegolWpisRozszerzen, "Szczegół błędu odczytu: w sekcji „Rozszerzenia” na końcu pliku wiersz nie jest ani "
                             "wpisem „klucz=wartość” (klucz z małych liter, cyfr, kropek i podkreśleń), ani "
                             "nagłówkiem bloku „[klucz]”. Plik jest uszkodzony; profil pozostaje bez zmian."},
    {SzczegolBlokRozszerzen, "Szczegół błędu odczytu: blok danych w sekcji „Rozszerzenia” zapowiada więcej wierszy, "
                             "niż ich jest w pliku (plik jest ucięty). Profil pozostaje bez zmian."},
    {SzczegolKodSrednicy, "Szczegół błędu importu: projekt KORWIT zawiera nieznany kod średnicy rury."},
    {SzczegolRozszerzenie, "Szczegół błędu importu: importowane są tylko pliki *.krw i *.mlx (małymi literami)."},
    {PrzyczynaBrakPliku, "Przyczyna podana przy błędzie pliku: pliku lub folderu nie ma pod tą ścieżką."},
    {PrzyczynaBrakUprawnien, "Przyczyna: brak prawa odczytu lub zapisu; wybierz inny folder."},
    {PrzyczynaKatalog, "Przyczyna: wskazano folder zamiast pliku."},
    {PrzyczynaNieKatalog, "Przyczyna: część ścieżki jest plikiem, a nie folderem."},
    {PrzyczynaBrakMiejsca, "Przyczyna: dysk jest pełny; zwolnij miejsce lub zapisz gdzie indziej."},
    {PrzyczynaTylkoDoOdczytu, "Przyczyna: nośnik jest tylko do odczytu; zapisz w innym miejscu."},
    {PrzyczynaNieZwyklyPlik, "Przyczyna: ścieżka wskazuje urządzenie, potok (FIFO) lub inny obiekt niebędący "
                             "zwykłym plikiem; program go nie otwiera, by nie czekać bez końca na jego dane."},
    {PrzyczynaPrzydzial, "Przyczyna: wyczerpany przydział miejsca na dysku."},
    {KomunikatBrakCzcionki, "Brak czcionki rysunku; zainstaluj pakiet fonts-liberation."},
    {KomunikatFontconfig, "Biblioteka wyszukiwania czcionek nie działa; sprawdź instalację systemu."},
    {KomunikatFreeType, "Biblioteka czcionek nie działa; sprawdź instalację systemu."},
    {KomunikatOtwarcieCzcionki, "Pliku czcionki nie można otworzyć; zainstaluj ponownie pakiet fonts-liberation."},
    {KomunikatOdczytCzcionki, "Pliku czcionki nie można odczytać przy eksporcie PDF; zainstaluj ponownie pakiet fonts-liberation."},
    {KomunikatCzcionkaNieTrueType, "Eksport PDF osadza czcionkę TrueType; zainstaluj pakiet fonts-liberation."},
    {KomunikatKompresjiPdf, "Wewnętrzny błąd zapisu PDF (zwykle brak pamięci); spróbuj ponownie."},
    {BladCliZaMaloArgumentow, "wiertograf-cli: polecenie wymaga więcej plików; zobacz wiertograf-cli --help."},
    {BladCliNadmiarowyArgument, "wiertograf-cli: podano za dużo argumentów."},
    {BladCliWartoscOpcji, "wiertograf-cli: wartość opcji rzędnej musi być liczbą."},
    {BladCliRozszerzenieWgf, "wiertograf-cli: plik wynikowy tego polecenia musi być plikiem profilu *.wgf."},
    {BladCliFormatWyjscia, "wiertograf-cli eksportuj: rozszerzenie pliku wynikowego wybiera format (.dxf, .pdf, .wgf)."},
    {BladCliSeparator, "wiertograf-cli: --separator przyjmuje tylko przecinek albo kropkę."},
    {BladCliBrakPolecenia, "wiertograf-cli: podaj polecenie (regeneruj, eksportuj, importuj)."},
    {BladCliNieznanePolecenie, "wiertograf-cli: takiego polecenia nie ma; zobacz wiertograf-cli --help."},
    {BladCliBrakSeparatora, "wiertograf-cli: po --separator podaj „,” albo „.”."},
    {BladCliBrakWartosci, "wiertograf-cli: opcja wymaga wartości."},
    {BladCliNieznanaOpcja, "wiertograf-cli: polecenie nie zna tej opcji; zobacz wiertograf-cli POLECENIE --help."},
    {BladCliWartoscWyboru, "wiertograf-cli: opcja przyjmuje tylko jedną z wymienionych wartości (np. --medium "
                           "kanal albo wodociag)."},
    {BladCliSzczegoly, "Dopisek po błędzie wywołania: pełny opis poleceń i opcji."},
    {BladCliBrakCzcionki, "wiertograf-cli: brak czcionki rysunku; zainstaluj pakiet fonts-liberation."},
    {BladCliPamiec, "wiertograf-cli: zabrakło pamięci; plik jest zbyt duży."},
    {BladCliInny, "wiertograf-cli: inny błąd; opis podany po dwukropku."},
    {BladCliWspolrzedne, "wiertograf-cli teren: współrzędne wejścia i wyjścia podaje się jako dwie liczby, np. "
                         "5567100.5,7412300 albo 5567100,5;7412300."},
    {BladCliWejscieWyjscie, "wiertograf-cli teren: linia profilu wymaga obu końców; podaj obie opcje."},
    {BladCliUjemna, "wiertograf-cli teren: odsunięcie, przerzedzenie i odstęp są odległościami, więc nie mogą być "
                    "ujemne."},
    {BladCliKolumny, "wiertograf-cli teren: --kolumny podaje rolę każdej kolumny pliku po kolei, rozdzielone "
                     "przecinkami (np. nr,x,y,z albo odl,teren,proj); „-” pomija kolumnę."},
    {BladCliJednostki, "wiertograf-cli teren: jednostki rysunku DXF: m (metry), ft (stopy), ftus (stopy "
                       "amerykańskie)."},
    {KomunikatBrakPomocy, "„Obsługa programu”: podręcznik Pomoc.pdf nie leży obok programu ani w jego folderze "
                          "danych (../share/wiertograf); zainstaluj pakiet programu ponownie."},
    {KomunikatPomocNieOtwarta, "„Obsługa programu”: system nie ma programu, który otwiera pliki PDF; zainstaluj "
                               "przeglądarkę PDF (np. pakiet evince lub okular) albo otwórz podany plik ręcznie."},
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
    {PrzyczynaDlugaNazwa, "Przyczyna: nazwa pliku lub cała ścieżka jest dłuższa, niż system plików przyjmuje; wybierz krótszą nazwę."},
    {PrzyczynaPetlaDowiazan, "Przyczyna: dowiązanie symboliczne wskazuje (pośrednio) samo na siebie; popraw dowiązania lub zapisz pod inną ścieżką."},
    {PrzyczynaZaDuzoPlikow, "Przyczyna: system nie pozwala otworzyć kolejnego pliku; zamknij inne programy i spróbuj ponownie."},
    {PrzyczynaWejscieWyjscie, "Przyczyna: dysk lub nośnik zgłosił błąd; sprawdź nośnik i zapisz w innym miejscu."},
    {PrzyczynaPlikZaDuzy, "Przyczyna: plik przekracza największy rozmiar, jaki przyjmuje system plików."},
    {PrzyczynaZajety, "Przyczyna: inny program używa pliku; zamknij go i spróbuj ponownie."},
    {PrzyczynaIstnieje, "Przyczyna: pod tą nazwą jest już plik, którego nie można zastąpić."},
    {PrzyczynaInnySystemPlikow, "Przyczyna: zapis przez plik tymczasowy wymaga jednego systemu plików; zapisz w innym folderze."},
    {PrzyczynaBrakUrzadzenia, "Przyczyna: nośnik lub urządzenie zostało odłączone."},
    {PrzyczynaDowiazania, "Przyczyna: plik ma więcej dowiązań twardych, niż system plików przyjmuje."},
    {PrzyczynaNieaktualnyUchwyt, "Przyczyna: plik w folderze sieciowym zmienił się lub zniknął; otwórz folder ponownie."},
    {PrzyczynaCzasOczekiwania, "Przyczyna: dysk sieciowy lub urządzenie nie odpowiada; sprawdź połączenie."},
    {PrzyczynaNiedostepny, "Przyczyna: system chwilowo nie może wykonać operacji; spróbuj ponownie."},
    {PrzyczynaBladSystemu, "Przyczyna: inny błąd zgłoszony przez system operacyjny (podany jego numer)."},
    {PrzyczynaPlikTylkoDoOdczytu, "Przyczyna: plik docelowy nie ma prawa zapisu. Wiersz poleceń go nie zastępuje; "
                                  "zdejmij ochronę pliku (np. chmod u+w) albo zapisz pod inną nazwą. Okno pyta, "
                                  "czy mimo to go zastąpić."},
    {KomunikatWieleDowiazan, "Podawany pod komunikatem „Błąd zapisu do pliku!”: plik docelowy ma więcej niż jedną "
                             "nazwę (dowiązanie twarde), a nowa treść trafiłaby tylko pod jedną z nich. Zapisz profil "
                             "pod inną nazwą albo usuń zbędne dowiązania."},
    // Printing, sheets, SVG and PNG.
    {KomunikatArkuszFormat, "Podany format papieru nie jest obsługiwany; wybierz jeden z formatów A4–A0."},
    {KomunikatArkuszPapier, "Strona wybrana w drukarce jest mniejsza niż marginesy arkusza. Wybierz większy papier."},
    {KomunikatArkuszZaDuzo, "Rysunek w skali rzeczywistej nie mieści się na rozsądnej liczbie arkuszy. Wybierz "
                            "większy format albo „Dopasuj do jednego arkusza”."},
    {KomunikatOpcjaZakres, "Wartość opcji polecenia (zakładka w mm, rozdzielczość w dpi) jest poza dozwolonym "
                           "zakresem albo nie jest liczbą; popraw ją."},
    {KomunikatOpcjaTylkoDla, "Opcja ma sens tylko dla wskazanego formatu pliku wyjściowego (--arkusz dla PDF, --dpi "
                             "dla PNG); zmień rozszerzenie pliku albo usuń opcję."},
    {KomunikatOpcjaWymaga, "Opcje --pionowo, --zakladka i --dopasuj opisują arkusze, więc wymagają też --arkusz."},
    {KomunikatObrazZaDuzy, "Rysunek w wybranej rozdzielczości dałby zbyt duży obraz; zmniejsz wartość --dpi."},
    {KomunikatObrazSvgZaDuzy, "Rysunek jest dłuższy lub wyższy, niż obraz SVG w skali rzeczywistej może pomieścić "
                              "(obraz SVG nie ma rozdzielczości do zmniejszenia). Wyeksportuj go do PDF (także na "
                              "arkuszach) lub DXF."},
    {KomunikatZerdzZaKrotka, "wiertograf-cli: plan żerdzi ma najwyżej 100 000 wierszy, więc tak krótkie żerdzie nie "
                             "mieszczą się w nim dla tego przewiertu. Podaj długość żerdzi (--zerdz) nie mniejszą "
                             "niż wskazana."},
    {KomunikatObrazBezQt, "Program zbudowano bez biblioteki Qt, więc obrazów nie da się zapisać; użyj PDF lub DXF."},
    {KomunikatBleduWydruku, "Drukarka jest niedostępna albo odrzuciła zadanie. Sprawdź drukarkę lub wydrukuj do "
                            "pliku PDF."},
    {StatusEksportArkuszy, "Pasek stanu po eksporcie PDF na arkuszach: liczba arkuszy w pliku."},
    {StatusEksportObrazu, "Pasek stanu po eksporcie rysunku do obrazu SVG lub PNG."},
    {StatusWydruku, "Pasek stanu po wydruku: liczba arkuszy wysłanych do drukarki."},
    {TekstOpisuArkusza, "Opis w dolnym marginesie każdego arkusza (z nazwą pliku): numer arkusza i ich liczba. "
                        "Sąsiednie arkusze sklej wzdłuż znaczników cięcia, nakładając zakładkę."},
    {TekstSkaliArkusza, "Dopisek opisu arkusza przy dopasowaniu rysunku do jednego arkusza: rzeczywiste skale "
                           "pozioma i pionowa wydruku."},
    // The window's recent files and the pointer readout.
    {KomunikatBrakOstatniego, "Wybranego z listy „Ostatnio otwierane” pliku nie ma już w tym miejscu (przeniesiony, "
                              "usunięty, niedostępny dysk). Pozycja znika z listy; otwórz plik przez „Otwórz profil ...”."},
    {TekstOdczytu, "Pasek stanu: odległość wskazanego kursorem miejsca od punktu wejścia i jego rzędna, wyliczone ze "
                   "skal i poziomu porównawczego. Poza zakresem profilu pole jest puste."},    // Drawings, the program's drawing files and coordinate systems.
    {KomunikatRysunekDxf, "Plik DXF rysunku jest uszkodzony we wskazanym wierszu; przyczyna stoi po dwukropku. "
                          "Zapisz rysunek ponownie w programie, który go utworzył (DXF tekstowy); nic nie zostało "
                          "wczytane."},
    {PrzyczynaDxfKod, "Przyczyna błędu rysunku DXF: w wierszu, w którym powinien stać kod grupy, stoi coś innego – "
                      "plik jest uszkodzony albo nie jest plikiem DXF."},
    {PrzyczynaDxfBezWartosci, "Przyczyna błędu rysunku DXF: ostatni kod grupy nie ma wartości, plik jest ucięty."},
    {PrzyczynaDxfLiczba, "Przyczyna błędu rysunku DXF: współrzędna, wysokość, kąt lub inna wartość liczbowa nie jest "
                         "liczbą (na przykład ma przecinek dziesiętny)."},
    {PrzyczynaDxfBezEof, "Przyczyna błędu rysunku DXF: plik kończy się przed znacznikiem końca (0 / EOF), więc "
                         "zapisano go tylko w części. Skopiuj lub zapisz go ponownie."},
    {PrzyczynaDxfZaDuzo, "Przyczyna błędu rysunku DXF: bloki wstawione w bloki (także szyki wstawień) dają więcej "
                         "punktów, niż program przyjmuje. Rozbij lub usuń zbędne wstawienia bloków."},
    {KomunikatRysunekWmf, "Metaplik WMF jest uszkodzony albo nie jest metaplikiem; numer rekordu liczy się od "
                          "pierwszego rekordu po nagłówku. Zapisz rysunek ponownie; nic nie zostało wczytane."},
    {PrzyczynaWmfNaglowek, "Przyczyna błędu WMF: plik nie zaczyna się nagłówkiem metapliku Windows (ani "
                           "nagłówkiem metapliku umieszczalnego)."},
    {PrzyczynaWmfUszkodzony, "Przyczyna błędu WMF: rozmiar lub treść rekordu są niemożliwe."},
    {PrzyczynaWmfUrwany, "Przyczyna błędu WMF: plik jest ucięty."},
    {PrzyczynaWmfPamiec, "Przyczyna błędu WMF: nagłówek lub rekord zapowiada więcej danych, niż plik może zawierać; "
                         "plik jest uszkodzony."},
    {SzczegolJednostkaRysunku, "Szczegół błędu pliku rysunku *.wgr: wiersz jednostki podaje długość jednostki "
                               "rysunku w metrach, a stoi w nim liczba ujemna albo nieskończona."},
    {KomunikatRysunekPozaZakresem, "Obiekty rysunku leżą tak daleko, że ich współrzędne nie mieszczą się w liczbach "
                                   "całkowitych pliku rysunku; zapisano rysunek bez nich. Sprawdź jednostki rysunku."},
    {StatusRysunekZapisany, "Polecenie rysunek zapisało plik rysunku; obiekty, których program nie rysuje (na "
                            "przykład bryły 3D, obrazy), są policzone według rodzaju."},
    {BladCliFormatWejscia, "Polecenie rozpoznaje format pliku po rozszerzeniu; podaj plik o jednym z wymienionych "
                           "rozszerzeń."},
    {KomunikatUkladNieznany, "Biblioteka PROJ nie zna układu o tym kodzie EPSG. Sprawdź kod (np. 2177 dla "
                             "PL-2000 strefa 6, 2180 dla PL-1992, 4326 dla WGS 84)."},
    {KomunikatUkladPrzeliczenie, "Punktu nie da się przeliczyć między układami (leży poza obszarem układu albo "
                                 "współrzędne są zamienione). Sprawdź kolejność X (północ) i Y (wschód)."},
    {KomunikatUkladBrakBazy, "Program przelicza współrzędne biblioteką PROJ, której baza układów pochodzi z pakietu "
                             "proj-data; zainstaluj go lub zainstaluj program ponownie."},
    // Drawings placed into the profile and the title block's logo.
    {KomunikatRysunekPusty, "Wybrany rysunek nie ma żadnego obiektu, który program rysuje (na przykład same obrazy "
                            "rastrowe, bryły 3D albo tylko wyłączone warstwy). Nic nie zostało wstawione."},
    {SzczegolRysunekWstawiony, "Szczegół błędu odczytu: wstawiony do profilu rysunek (jego wpisy w sekcji "
                               "„Rozszerzenia” na końcu pliku) jest uszkodzony; przyczyna stoi po dwukropku."},
    {PrzyczynaRysunekWartosc, "Przyczyna błędu wstawionego rysunku: wpis położenia (odległość, rzędna, skala, kąt) "
                              "albo blok rysunku (wgr) nie istnieje lub nie jest poprawną liczbą."},
    {KomunikatRysunekMiejsce, "Położenie rysunku wpisane w oknie nie nadaje się do rysowania. Popraw wartości; "
                              "rysunek pozostał bez zmian."},
    {KomunikatBrakRysunkow, "„Zapisz rysunek ...” zapisuje jeden z rysunków wstawionych do profilu, a profil "
                            "żadnego nie ma. Wstaw rysunek przez „Narzędzia” → „Wstaw rysunek ...”."},
    {StatusWskazPunktWstawienia, "Pasek stanu podczas wstawiania rysunku myszą: kliknij na rysunku miejsce, w którym "
                                 "ma stanąć punkt wstawienia rysunku. Klawisz Esc albo prawy przycisk przerywa."},
    {StatusWskazDrugiPunkt, "Pasek stanu po pierwszym kliknięciu: drugi punkt wyznacza kierunek osi X rysunku (kąt) "
                            "i długość, jaką ma na papierze szerokość rysunku (skala)."},
    {StatusRysunekWstawiony, "Pasek stanu i wiersz poleceń po wstawieniu rysunku: liczba elementów i obiekty pliku, "
                             "których program nie rysuje, policzone według rodzaju."},
    {StatusRysunekZapisanyDoPliku, "Pasek stanu po „Zapisz rysunek ...”: rysunek zapisano jako plik rysunku *.wgr, "
                                   "który można wstawić do innego profilu."},
    {BladCliMiejsce, "Polecenie wstaw przyjmuje miejsce rysunku jako odległość od punktu wejścia w metrach i rzędną "
                     "w m n.p.m., rozdzielone przecinkiem (kropka dziesiętna) albo średnikiem."},
    {BladCliBrakMiejsca, "Polecenie wstaw wymaga opcji --miejsce z odległością i rzędną punktu wstawienia."},
    {BladCliSkalaRysunku, "Opcja --skala podaje mianownik skali papieru rysunku (1:N) względem jego rzeczywistych "
                          "wymiarów; musi być dodatnia."},
    {StatusWspolrzedne, "Pasek stanu po zmianie współrzędnych wejścia i wyjścia albo układu współrzędnych; krok "
                        "można cofnąć."},
    {KomunikatWspolrzedneLiczba, "Współrzędna musi być liczbą (przecinek albo kropka dziesiętna); popraw pole."},
    {KomunikatPlanBezWspolrzednych, "Plan, podkład mapy i eksport planu wymagają współrzędnych wejścia i wyjścia. "
                                    "Podaj je w oknie „Plan” → „Współrzędne przejścia ...” albo wczytaj rzędne terenu "
                                    "z pomiaru we współrzędnych."},
    {KomunikatPodkladBezUkladu, "Mapa jest w innym układzie niż profil, a profil nie ma zapisanego układu. Wybierz "
                                "układ profilu w oknie współrzędnych albo wczytaj mapę w układzie profilu."},
    {StatusPodkladWczytany, "Pasek stanu po wczytaniu podkładu mapy: liczba elementów mapy w korytarzu wzdłuż "
                            "przewiertu i obiekty pliku DXF, których program nie rysuje."},
    {KomunikatPodkladPusty, "Żaden obiekt mapy nie leży w korytarzu wzdłuż linii wejście – wyjście; mapa jest "
                            "zwykle w innym układzie albo współrzędne wejścia i wyjścia są zamienione (X to północ, "
                            "Y to wschód). Podkład nie został zmieniony."},
    {StatusPodkladUsuniety, "Pasek stanu: podkład mapy usunięto z profilu; krok można cofnąć."},
    {StatusWarstwyPodkladu, "Pasek stanu: zmieniono, które warstwy podkładu mapy są widoczne na planie."},
    {KomunikatPodkladUszkodzony, "Blok podkładu mapy w sekcji „Rozszerzenia” pliku profilu nie daje się odczytać "
                                 "(plik zmieniono poza programem). Plan rysowany jest bez podkładu; wczytaj mapę "
                                 "ponownie albo usuń podkład."},
    {KomunikatBrakPrzeciec, "Żadna linia na wybranych warstwach podkładu nie przecina linii przewiertu między "
                            "wejściem a wyjściem; wybierz inne warstwy."},
    {StatusKolizjeZMapy, "Pasek stanu po dodaniu kolizji z linii podkładu mapy przecinających przewiert; krok "
                         "można cofnąć."},
    {KomunikatKolizjeZMapyPoza, "Część wybranych przecięć leży poza odcinkiem wejście – wyjście profilu (np. przy "
                                "innej długości profilu niż w planie) i nie została dodana jako kolizje."},
    {StatusEksportPlanuDxf, "Pasek stanu po zapisaniu planu w pliku DXF we współrzędnych układu profilu."},
    {OpisWybranegoOdcinkaProstego, "Panel wyboru na pasku stanu: kliknięty odcinek prosty przewiertu."},
    {OpisWybranegoOdcinkaKrzywego, "Panel wyboru na pasku stanu: kliknięty odcinek krzywy (łuk) przewiertu."},
    {OpisWybranejRzednej, "Panel wyboru na pasku stanu: kliknięta rzędna terenu."},
    {OpisWybranejKolizji, "Panel wyboru na pasku stanu: kliknięta kolizja."},
    {OpisWybranegoWejscia, "Panel wyboru na pasku stanu: kliknięty punkt wejścia."},
    {OpisWybranegoWyjscia, "Panel wyboru na pasku stanu: kliknięty punkt wyjścia."},
    {OpisWybranegoElementuMapy, "Panel wyboru na pasku stanu: kliknięty obiekt podkładu mapy i jego warstwa."},
    {TekstOdczytuPlanu, "Pasek stanu w widoku planu: współrzędne wskazanego miejsca w układzie profilu (X – "
                        "północ, Y – wschód)."},
    {TekstOdczytuPlanuLinii, "Pasek stanu w widoku planu blisko linii przewiertu: współrzędne, odległość wzdłuż "
                             "przewiertu od wejścia i odsunięcie od linii (dodatnie w prawo patrząc ku wyjściu)."},
    {BladCliUklad, "wiertograf-cli: układ współrzędnych podaje się kodem EPSG, np. 2177 (PL-2000 strefa 6) albo "
                   "2180 (PL-1992)."},
    {BladCliBrakOpcji, "wiertograf-cli: polecenie nie działa bez tej opcji; zobacz wiertograf-cli POLECENIE --help."},
    {BladCliPlan, "wiertograf-cli eksportuj: plan zapisuje się do pliku DXF (we współrzędnych) albo PDF, arkusze "
                  "planu i profilu tylko do PDF."},
    {BladCliPlanIProfil, "wiertograf-cli eksportuj: wybierz albo sam plan, albo plan i profil."},
    {StatusWspolrzedneCli, "wiertograf-cli wspolrzedne: zapisane współrzędne wejścia i wyjścia i ich układ."},
};

// The text of a message: each "…" of the pattern in turn replaced by a part.
inline std::string TekstKomunikatu(std::string_view wzor, std::initializer_list<std::string_view> czesci) {
    // The placeholder is one multibyte character, not three dots, so the scan skips its full
    // size().
    static constexpr std::string_view wielokropek = "…";
    std::string wynik;
    // Parts are taken in order, one per placeholder.
    auto czesc = czesci.begin();
    std::size_t od = 0;
    // Each search starts after the last replaced placeholder and scans the pattern, not the
    // result, so a part holding "…" is copied literally. The loop stops when either runs out.
    // "Arkusz … z …" with {"2", "5"} gives "Arkusz 2 z 5", and with {"2"} gives "Arkusz 2 z …";
    // extra parts are ignored.
    for (std::size_t p = wzor.find(wielokropek); p != std::string_view::npos && czesc != czesci.end();
         p = wzor.find(wielokropek, od)) {
        wynik.append(wzor.substr(od, p - od)).append(*czesc++);
        od = p + wielokropek.size();
    }
    // Appends whatever follows the last replaced placeholder; with no parts, the pattern comes
    // back unchanged.
    return wynik.append(wzor.substr(od));
}

// A count with its noun in the form Polish gives it: "1 rzędną", "3 rzędne", "5 rzędnych",
// "22 rzędne", "12 rzędnych".
inline std::string LiczbaZRzeczownikiem(long long n, std::string_view jeden, std::string_view kilka,
                                        std::string_view wiele) {
    // The noun form depends on the absolute value, but the number is printed with its sign.
    const long long r = n < 0 ? -n : n;
    // 1 takes jeden. A last digit of 2–4, outside 12–14, takes kilka (3, 22, 104). Everything else
    // takes wiele (0, 5, 11, 12, 21, 112).
    const std::string_view slowo = r == 1                                                   ? jeden
                                   : r % 10 >= 2 && r % 10 <= 4 && (r % 100 < 12 || r % 100 > 14) ? kilka
                                                                                             : wiele;
    // For example, 22 with the forms rzędną, rzędne, rzędnych gives "22 rzędne".
    return std::to_string(n) + " " + std::string(slowo);
}

} // namespace wg
