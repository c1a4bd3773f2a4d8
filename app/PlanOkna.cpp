// The plan view, picking in both views and the menu "Plan".
#include "app/PlanOkna.h"

#include "app/Forma.h"
#include "app/OknaPlanu.h"
#include "entry/EksportPlanu.h"
#include "entry/KomendyPlikow.h"
#include "files/BladPliku.h"
#include "files/OperacjePlikowe.h"
#include "files/PodkladWProfilu.h"
#include "files/RysunekDxf.h"
#include "graphics/Dopasowanie.h"
#include "graphics/GraniceEksportu.h"
#include "graphics/Malowanie.h"
#include "model/Generowanie.h"
#include "model/Liczby.h"
#include "model/OsPrzewiertu.h"
#include "podstawa/Komunikaty.h"
#include "podstawa/Zaokraglanie.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>

#include <cmath>
#include <filesystem>

namespace wg {

namespace {

// The tab indices follow the order in which the constructor adds the tabs.
constexpr int ZakladkaProfilu = 0;
constexpr int ZakladkaPlanu = 1;
// Where the plan view puts the entry (drawing units), clear of the scroll bars' start.
constexpr double MarginesPlanu = 600.0;

// The marks of a picked object: its shapes again, thick, in the highlight colour.
void DodajWyroznienie(GGrafika& g, const GElement& z) {
    // The picked element is copied whole and then restyled, so the shape and position stay the
    // same.
    GElement& e = g.DodajElement();
    e = z;
    e.Kolor = KolorWyroznienia;
    e.Grubosc = 3;
    e.StylLinii = StylPiora::Ciagly;
    // A polygon becomes a polyline and fill is cleared, so only the outline is marked and the
    // object stays visible beneath.
    if (e.Typ == TypElementu::Wielobok) e.Typ = TypElementu::Lamana;
    e.KolorWypelnienia = BrakKoloru;
    e.StylWypelnienia = StylPedzla::Brak;
    // The bounds are recomputed after the change of width and type.
    WyliczGranice(e);
}

} // namespace

// Creates the tab bar at a fixed place on the client area, a label in the status bar for the
// picked object, and the "Plan" menu placed before the zoom menu.
TWidokPlanu::TWidokPlanu(TFORMA& forma) : QObject(&forma), forma_(forma) {
    Zakladki = new QTabBar(forma.Klient);
    Zakladki->setObjectName("PROF_tabWidok");
    Zakladki->setAccessibleName("Widok rysunku: profil albo plan");
    Zakladki->addTab("Profil");
    Zakladki->addTab("Plan");
    Zakladki->setDrawBase(false);
    Zakladki->setGeometry(940, 2, 150, 26);
    Zakladki->setFocusPolicy(Qt::NoFocus);
    Zakladki->show();
    connect(Zakladki, &QTabBar::currentChanged, this, &TWidokPlanu::ZmianaZakladki);

    StanWyboru = new QLabel(forma.statusBar());
    StanWyboru->setObjectName("STAN_Wybor");
    StanWyboru->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StanWyboru->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StanWyboru->setAccessibleName("Wybrany obiekt");
    // Inserted at status bar position 4 with stretch 2; the Ignored size policy lets a long
    // description be cut off instead of widening the bar.
    forma.statusBar()->insertWidget(4, StanWyboru, 2);

    Menu = new QMenu("Pl&an", &forma);
    Menu->setObjectName("MENU_Plan");
    forma.menuBar()->insertMenu(forma.MENU_Zoom->menuAction(), Menu);
    // Every item of the menu runs only when PrzedPoleceniem allows it, and is always followed by
    // PoPoleceniu.
    const auto pozycja = [&](const char* nazwa, const char* tekst, void (TWidokPlanu::*obsluga)()) {
        QAction* a = Menu->addAction(QString::fromUtf8(tekst));
        a->setObjectName(nazwa);
        connect(a, &QAction::triggered, this, [this, obsluga] {
            if (!forma_.PrzedPoleceniem()) return;
            (this->*obsluga)();
            forma_.PoPoleceniu();
        });
        return a;
    };
    MENU_Plan_Wspolrzedne = pozycja("MENU_Plan_Wspolrzedne", "&Współrzędne przejścia ...",
                                    &TWidokPlanu::MENU_Plan_WspolrzedneClick);
    Menu->addSeparator();
    MENU_Plan_Podklad = pozycja("MENU_Plan_Podklad", "Wczytaj &podkład mapy ...", &TWidokPlanu::MENU_Plan_PodkladClick);
    MENU_Plan_Warstwy =
        pozycja("MENU_Plan_Warstwy", "&Warstwy podkładu mapy ...", &TWidokPlanu::MENU_Plan_WarstwyClick);
    MENU_Plan_UsunPodklad =
        pozycja("MENU_Plan_UsunPodklad", "&Usuń podkład mapy", &TWidokPlanu::MENU_Plan_UsunPodkladClick);
    MENU_Plan_Uzbrojenie =
        pozycja("MENU_Plan_Uzbrojenie", "Uzbrojenie z &mapy ...", &TWidokPlanu::MENU_Plan_UzbrojenieClick);
    Menu->addSeparator();
    MENU_Plan_EksportujDxf =
        pozycja("MENU_Plan_EksportujDxf", "&Eksportuj plan DXF ...", &TWidokPlanu::MENU_Plan_EksportujDxfClick);
    QMenu* rysunek = Menu->addMenu("&Rysunek wydruku i eksportu");
    rysunek->setObjectName("MENU_Plan_Rysunek");
    auto* grupa = new QActionGroup(this);
    // Three exclusive choices of what printing and export draw; an action group enforces one at a
    // time, and the profile is the default.
    const char* nazwy[] = {"&Profil", "P&lan i profil", "Pl&an"};
    const char* obiekty[] = {"MENU_Plan_RysunekProfil", "MENU_Plan_RysunekPlanIProfil", "MENU_Plan_RysunekPlan"};
    for (size_t i = 0; i < 3; ++i) {
        QAction* a = rysunek->addAction(QString::fromUtf8(nazwy[i]));
        a->setObjectName(obiekty[i]);
        a->setCheckable(true);
        grupa->addAction(a);
        MENU_Plan_Rysunek[i] = a;
    }
    MENU_Plan_Rysunek[0]->setChecked(true);
    // The map items are enabled only when the document carries a base map, checked each time the
    // menu opens.
    connect(Menu, &QMenu::aboutToShow, this, [this] {
        const bool mapa = MaPodklad(forma_.Dokument.Rozszerzenia);
        MENU_Plan_Warstwy->setEnabled(mapa);
        MENU_Plan_UsunPodklad->setEnabled(mapa);
        MENU_Plan_Uzbrojenie->setEnabled(mapa);
    });
}

TWidokPlanu::~TWidokPlanu() = default;

bool TWidokPlanu::Aktywny() const { return zakladka_ == ZakladkaPlanu; }

// Index 1 means plan and profile, index 2 the plan alone, anything else the profile.
TRysunekWyjscia TWidokPlanu::RysunekWydruku() const {
    if (MENU_Plan_Rysunek[1]->isChecked()) return TRysunekWyjscia::PlanIProfil;
    if (MENU_Plan_Rysunek[2]->isChecked()) return TRysunekWyjscia::Plan;
    return TRysunekWyjscia::Profil;
}

void TWidokPlanu::PokazZakladke(int zakladka) { Zakladki->setCurrentIndex(zakladka); }

// Each tab keeps its own zoom, offsets and scroll ranges in widoki_. The old tab's values are
// saved from the window and the new tab's are restored.
void TWidokPlanu::ZmianaZakladki(int indeks) {
    if (indeks == zakladka_) return;
    // Title-block editing belongs to the profile.
    if (indeks == ZakladkaPlanu && forma_.Stan.Tabelka.TrybEdycji) {
        // The blocker lets the tab be set back without re-entering this slot.
        const QSignalBlocker b(Zakladki);
        Zakladki->setCurrentIndex(zakladka_);
        return;
    }
    TStanWidoku& s = forma_.StanWidoku;
    TWidok& stary = widoki_[static_cast<size_t>(zakladka_)];
    stary.Powiekszenie = s.Powiekszenie;
    stary.PrzesuniecieX = s.PrzesuniecieX;
    stary.PrzesuniecieY = s.PrzesuniecieY;
    stary.PoziomMin = forma_.PROF_scbPoziom->minimum();
    stary.PoziomMax = forma_.PROF_scbPoziom->maximum();
    stary.PionMin = forma_.PROF_scbPion->minimum();
    stary.PionMax = forma_.PROF_scbPion->maximum();
    zakladka_ = indeks;
    const TWidok& nowy = widoki_[static_cast<size_t>(indeks)];
    s.Powiekszenie = nowy.Powiekszenie;
    s.PrzesuniecieX = nowy.PrzesuniecieX;
    s.PrzesuniecieY = nowy.PrzesuniecieY;
    // The mouse mode is reset so that a drag in progress does not carry over into the other view.
    s.TrybMyszy = TrybMyszy::Brak;
    {
        // The blockers keep the scroll bars' handlers from reacting while ranges and values are
        // restored.
        const QSignalBlocker b1(forma_.PROF_scbPoziom), b2(forma_.PROF_scbPion);
        forma_.PROF_scbPoziom->setRange(nowy.PoziomMin, nowy.PoziomMax);
        forma_.PROF_scbPion->setRange(nowy.PionMin, nowy.PionMax);
        forma_.PROF_scbPoziom->setValue(-nowy.PrzesuniecieX);
        forma_.PROF_scbPion->setValue(nowy.PrzesuniecieY);
    }
    forma_.UstawKursor(TrybMyszy::Brak);
    forma_.PokazPowiekszenie();
    // The first visit to the plan fits it to the view. When there is a plan, the method returns
    // without setting the title or repainting here.
    if (indeks == ZakladkaPlanu && !widoki_[ZakladkaPlanu].Dopasowany) {
        // The first look at the plan shows it whole.
        widoki_[ZakladkaPlanu].Dopasowany = true;
        Aktualizuj();
        if (plan_) {
            forma_.MENU_Zoom_DopasujClick();
            return;
        }
    }
    forma_.UstawTytul();
    forma_.OdswiezWidok();
}

void TWidokPlanu::Aktualizuj() {
    const TDokument& d = forma_.Dokument;
    // The plan depends on the segments, extensions, horizontal scale and options; it is rebuilt
    // only when one of them changed.
    TKlucz k{d.Odcinki, d.Rozszerzenia, d.SkalaPozioma, d.Opcje};
    if (klucz_ && *klucz_ == k) return;
    klucz_ = std::move(k);
    bool uszkodzony = false;
    // The base map comes from the cache; uszkodzony is set when the stored map cannot be read.
    const TPodkladMapy* m = pamiec_.Podklad(d.Rozszerzenia, &uszkodzony);
    const std::optional<TWspolrzednePrzejscia> w = CzytajWspolrzedne(d.Rozszerzenia);
    // The entry where the whole corridor (or the line with some room) lies right and up of
    // the view's start.
    DPunkt wejscie{MarginesPlanu, MarginesPlanu};
    if (w) {
        const double k = JednostkiNaMetr(d);
        // The origin is the base map's start, or else the entry rounded to whole metres.
        const TPunktGeodezyjny o = m ? m->Poczatek : TPunktGeodezyjny{std::round(w->Wejscie.X), std::round(w->Wejscie.Y)};
        // Geodetic X runs north and is drawn upward, so the drawing's x comes from the Y
        // coordinates and its y from the X coordinates. The minimum of both ends leaves 30 m of
        // room, and the map's elements extend the minimum further.
        double minX = std::min(w->Wejscie.Y, w->Wyjscie.Y) - o.Y - 30.0;
        double minY = std::min(w->Wejscie.X, w->Wyjscie.X) - o.X - 30.0;
        if (m)
            for (const GElement& e : m->Grafika.Elementy) {
                minX = std::min<double>(minX, e.MinX);
                minY = std::min<double>(minY, e.MinY);
            }
        // The entry is shifted so the lowest point lands at the margin. For example, with no map
        // and an entry 0.4 m past the rounded origin in Y, the westmost end gives minX = 0.4 − 30
        // = −29.6, and the entry lands at the margin plus 30 m times the units per metre.
        wejscie = {MarginesPlanu + (w->Wejscie.Y - o.Y - minX) * k, MarginesPlanu + (w->Wejscie.X - o.X - minY) * k};
    }
    plan_ = RysujPlan(d, pamiec_, TUlozeniePlanu::PolnocWGore, wejscie, forma_.Separator);
    // A damaged map is reported once, at the first build only, not on every rebuild.
    if (uszkodzony && !planAktualny_) forma_.Status(0, KomunikatPodkladUszkodzony);
    planAktualny_ = true;
    // Clearing the highlighted object forces the highlight to be rebuilt against the new plan.
    wyroznionyPlan_ = {};
}

GStrona TWidokPlanu::Strona() {
    if (forma_.Stan.Tabelka.TrybEdycji) {
        // Editing the title block brought the profile back.
        PokazZakladke(ZakladkaProfilu);
    }
    Aktualizuj();
    if (!plan_) return {};
    // A selection is dropped when its object is gone: a map object needs a base map, and any other
    // object must still exist in the document.
    if (wybrany_ && !(wybrany_.Rodzaj == TRodzajObiektu::Mapa ? plan_->Podklad != nullptr
                                                             : ObiektIstnieje(forma_.Dokument, wybrany_)))
        Wybierz({});
    // The highlight is rebuilt only when the selection differs from the one it was built for.
    if (!(wyroznionyPlan_ == wybrany_)) {
        wyroznieniePlanu_.Inicjuj();
        if (wybrany_.Rodzaj == TRodzajObiektu::Mapa) {
            // Zrodla[i] is the source index of map element i; every element from the selected
            // source is highlighted.
            if (plan_->Mapa)
                for (size_t i = 0; i < plan_->Mapa->Zrodla.size(); ++i)
                    if (static_cast<int>(plan_->Mapa->Zrodla[i]) == wybrany_.Indeks)
                        DodajWyroznienie(wyroznieniePlanu_, plan_->Mapa->Grafika.Elementy[i]);
        } else if (wybrany_) {
            for (size_t i = 0; i < plan_->Wybor.Obiekty.size(); ++i)
                if (plan_->Wybor.Obiekty[i] == wybrany_)
                    DodajWyroznienie(wyroznieniePlanu_, plan_->Wybor.Grafika.Elementy[i]);
        }
        wyroznieniePlanu_.WyliczWielkosc();
        wyroznionyPlan_ = wybrany_;
    }
    // The highlight is passed only while something is selected.
    return StronaPlanu(*plan_, wybrany_ ? &wyroznieniePlanu_ : nullptr);
}

// Map objects exist only on the plan, so they have no highlight on the profile.
const GGrafika* TWidokPlanu::WyroznienieProfilu() {
    const TDokument& d = forma_.Dokument;
    if (wybrany_ && wybrany_.Rodzaj != TRodzajObiektu::Mapa && !ObiektIstnieje(d, wybrany_)) Wybierz({});
    if (!wybrany_ || wybrany_.Rodzaj == TRodzajObiektu::Mapa) return nullptr;
    // Extensions and options are left empty in the key because the profile's pick areas depend
    // only on the segments and scale, besides the level and vertical scale checked separately.
    TKlucz k{d.Odcinki, {}, d.SkalaPozioma, {}};
    const bool nowe = !kluczProfilu_ || !(*kluczProfilu_ == k) || poziomProfilu_ != d.PoziomPorownawczy ||
                      skalaPionowa_ != d.SkalaPionowa;
    if (nowe) {
        profil_ = ObszaryWyboruProfilu(d);
        kluczProfilu_ = std::move(k);
        poziomProfilu_ = d.PoziomPorownawczy;
        skalaPionowa_ = d.SkalaPionowa;
    }
    if (nowe || !(wyroznionyProfil_ == wybrany_)) {
        wyroznienieProfilu_.Inicjuj();
        for (size_t i = 0; i < profil_.Obiekty.size(); ++i)
            if (profil_.Obiekty[i] == wybrany_) DodajWyroznienie(wyroznienieProfilu_, profil_.Grafika.Elementy[i]);
        wyroznienieProfilu_.WyliczWielkosc();
        wyroznionyProfil_ = wybrany_;
    }
    return &wyroznienieProfilu_;
}

// Converts a widget pixel to drawing units, rounded, then undoes the zoom and offset with y
// counted up from the bottom. A zoom of 0 or less is treated as 1.
DPunkt TWidokPlanu::Rysunek(QPoint p) const {
    const TStanWidoku& w = forma_.StanWidoku;
    const double x = rnd(p.x() * JednostkiNaPiksel), y = rnd(p.y() * JednostkiNaPiksel);
    const double s = w.Powiekszenie > 0 ? w.Powiekszenie : 1.0;
    return {(x - w.PrzesuniecieX) / s, (double(w.WysokoscLogiczna) - y - w.PrzesuniecieY) / s};
}

// The view position is mapped back through the plan's transform and added to the origin; m.y goes
// to geodetic X and m.x to Y, matching the swap in Aktualizuj.
QString TWidokPlanu::Odczyt(int32_t x, int32_t y) {
    if (!plan_) return {};
    const TStanWidoku& w = forma_.StanWidoku;
    const double s = w.Powiekszenie > 0 ? w.Powiekszenie : 1.0;
    const DPunkt r{(double(x) - w.PrzesuniecieX) / s, (double(w.WysokoscLogiczna) - y - w.PrzesuniecieY) / s};
    const DPunkt m = plan_->Przeksztalcenie.Odwrotnie(r);
    const TPunktGeodezyjny g{plan_->Poczatek.X + m.y, plan_->Poczatek.Y + m.x};
    const char sep = forma_.Separator;
    const std::string X = FormatujLiczbe(g.X, 2, sep), Y = FormatujLiczbe(g.Y, 2, sep);
    const double dlugosc = forma_.Dokument.Odcinki.empty() ? 0.0 : forma_.Dokument.Odcinki.front().Dlugosc;
    const TLiniaPrzejscia linia(plan_->Wspolrzedne.Wejscie, plan_->Wspolrzedne.Wyjscie, dlugosc);
    const TLiniaPrzejscia::TRzut r2 = linia.Rzut(g);
    // Near the line: within 20 mm of paper, between the ends.
    const double blisko = MetryPapieru(20.0, forma_.Dokument.SkalaPozioma);
    // The crossing's length comes from the first segment, or the plan line's own length when that
    // is 0. The 1e-9 tolerance keeps points exactly at either end on the line.
    const double koniec = dlugosc > 0 ? dlugosc : linia.DlugoscPlanu();
    if (std::abs(r2.Odsuniecie) <= blisko && r2.Odleglosc >= -1e-9 && r2.Odleglosc <= koniec + 1e-9)
        return QString::fromStdString(TekstKomunikatu(
            TekstOdczytuPlanuLinii, {X, Y, FormatujLiczbe(r2.Odleglosc, 2, sep), FormatujLiczbe(r2.Odsuniecie, 2, sep)}));
    return QString::fromStdString(TekstKomunikatu(TekstOdczytuPlanu, {X, Y}));
}

// ---- Picking ----------------------------------------------------------------------------

void TWidokPlanu::Nacisniecie(Qt::MouseButtons przyciski, QPoint p, bool przesuwanie) {
    // A press is remembered only for the left button in panning mode; any other press resets it,
    // so its release picks nothing.
    nacisk_.reset();
    przeciagniety_ = false;
    if ((przyciski & Qt::LeftButton) && przesuwanie) nacisk_ = p;
}

// Returns true while the pointer stays within the threshold, so the caller holds back panning.
// Once the threshold is passed, the press counts as a drag and this returns false until the next
// press.
bool TWidokPlanu::CzekaNaRuch(Qt::MouseButtons przyciski, QPoint p) {
    if (!nacisk_ || przeciagniety_ || !(przyciski & Qt::LeftButton)) return false;
    const QPoint d = p - *nacisk_;
    if (std::abs(d.x()) < ProgPrzeciagania && std::abs(d.y()) < ProgPrzeciagania) return true;
    przeciagniety_ = true;
    return false;
}

// A click is a remembered press released without a drag; only then is the point picked.
void TWidokPlanu::Zwolnienie(QPoint p) {
    const bool klik = nacisk_ && !przeciagniety_;
    nacisk_.reset();
    przeciagniety_ = false;
    if (klik) WybierzW(p);
}

void TWidokPlanu::WybierzW(QPoint p) {
    const double s = forma_.StanWidoku.Powiekszenie > 0 ? forma_.StanWidoku.Powiekszenie : 1.0;
    // The pick radius is ZasiegWyboru pixels in drawing units, divided by the zoom so it stays the
    // same size on screen.
    const double zasieg = ZasiegWyboru * JednostkiNaPiksel / s;
    const DPunkt r = Rysunek(p);
    std::optional<TObiekt> o;
    if (Aktywny()) {
        Aktualizuj();
        if (plan_) o = WybierzNaPlanie(*plan_, r, zasieg);
    } else {
        // WyroznienieProfilu refreshes the pick areas only while a non-map object is selected, so
        // the key is checked again here. A rebuild also forgets the highlighted object, so the
        // highlight follows the new areas.
        WyroznienieProfilu();
        const TDokument& d = forma_.Dokument;
        TKlucz k{d.Odcinki, {}, d.SkalaPozioma, {}};
        if (!kluczProfilu_ || !(*kluczProfilu_ == k) || poziomProfilu_ != d.PoziomPorownawczy ||
            skalaPionowa_ != d.SkalaPionowa) {
            profil_ = ObszaryWyboruProfilu(d);
            kluczProfilu_ = std::move(k);
            poziomProfilu_ = d.PoziomPorownawczy;
            skalaPionowa_ = d.SkalaPionowa;
            wyroznionyProfil_ = {};
        }
        o = WybierzObiekt(profil_, r, zasieg);
    }
    // A click on empty space clears the selection.
    Wybierz(o.value_or(TObiekt{}));
    if (o && o->Rodzaj != TRodzajObiektu::Mapa) {
        // The data panel shows the object, as its tab and selector would.
        if (forma_.ZatwierdzPoleDanych()) {
            TKontekst k = forma_.Kontekst();
            PokazWPanelu(k, *o);
        }
        forma_.PokazStan();
    }
    forma_.OdswiezWidok();
}

void TWidokPlanu::Wybierz(const TObiekt& o) {
    wybrany_ = o;
    PokazOpis();
}

// With nothing selected the label is cleared; otherwise it describes the object, using the base
// map when the plan has one.
void TWidokPlanu::PokazOpis() {
    if (!wybrany_) {
        StanWyboru->clear();
        return;
    }
    const TPodkladMapy* m = plan_ ? plan_->Podklad : nullptr;
    StanWyboru->setText(QString::fromStdString(OpisWybranego(forma_.Dokument, wybrany_, m, forma_.Separator)));
}

// ---- The menu "Plan" --------------------------------------------------------------------

void TWidokPlanu::MENU_Plan_WspolrzedneClick() {
    // The dialog needs the first segment's length, so an empty profile gets a message instead.
    if (forma_.Dokument.Odcinki.empty()) {
        forma_.Komunikat(KomunikatBrakProfilu);
        return;
    }
    if (!OknoWspolrzednych) {
        OknoWspolrzednych = new TOknoWspolrzednych(&forma_, forma_.Separator);
        // On acceptance, invalid input is reported with its reason and nothing in the document
        // changes.
        connect(OknoWspolrzednych, &QDialog::accepted, this, [this] {
            std::string blad;
            const std::optional<TWspolrzednePrzejscia> w = OknoWspolrzednych->Wspolrzedne(&blad);
            if (!w) {
                forma_.Komunikat(blad);
                return;
            }
            TKontekst k = forma_.Kontekst();
            UstawWspolrzedne(k, *w, OknoWspolrzednych->Ustawienia());
            forma_.PoPoleceniu();
            forma_.OdswiezWidok();
        });
    }
    // The dialog opens with the stored coordinates and plan settings, either of which may be
    // absent.
    OknoWspolrzednych->Pokaz(CzytajWspolrzedne(forma_.Dokument.Rozszerzenia),
                             CzytajUstawieniaPlanu(forma_.Dokument.Rozszerzenia), forma_.Dokument.Odcinki.front().Dlugosc);
    OknoWspolrzednych->open();
}

void TWidokPlanu::MENU_Plan_PodkladClick() {
    TKontekst k = forma_.Kontekst();
    // The profile and the coordinates are checked before the file dialog, so no file is chosen in
    // vain.
    if (forma_.Dokument.Odcinki.empty()) {
        forma_.Komunikat(KomunikatBrakProfilu);
        return;
    }
    if (!CzytajWspolrzedne(forma_.Dokument.Rozszerzenia)) {
        forma_.Komunikat(KomunikatPlanBezWspolrzednych);
        return;
    }
    TOknoPliku okno = OknoPlikuPodkladu();
    okno.Katalog = forma_.Stan.Pliki.OstatniKatalog;
    const std::optional<std::string> plik = forma_.WybierzPlik(okno);
    if (!plik) return;
    TRysunek r;
    // A DXF that cannot be read is reported with its details, and the document is left untouched.
    try {
        r = WczytajRysunekDxf(*plik);
    } catch (const BladPliku& b) {
        forma_.Komunikat(KomunikatZPrzyczyna(b.what(), b.Szczegoly()));
        return;
    }
    // Only the file's name, without its folder, is passed along with the drawing.
    WczytajPodkladMapy(k, r, 0, std::filesystem::path(*plik).filename().string());
    forma_.OdswiezWidok();
}

void TWidokPlanu::MENU_Plan_WarstwyClick() {
    bool uszkodzony = false;
    const TPodkladMapy* m = pamiec_.Podklad(forma_.Dokument.Rozszerzenia, &uszkodzony);
    // Without a readable map nothing opens; a message appears only when the stored map is damaged.
    if (!m) {
        if (uszkodzony) forma_.Komunikat(KomunikatPodkladUszkodzony);
        return;
    }
    if (!OknoWarstw) {
        OknoWarstw = new TOknoWarstwPodkladu(&forma_);
        connect(OknoWarstw, &QDialog::accepted, this, [this] {
            TKontekst k = forma_.Kontekst();
            UstawWarstwyPodkladu(k, OknoWarstw->Warstwy());
            forma_.PoPoleceniu();
            forma_.OdswiezWidok();
        });
    }
    OknoWarstw->Pokaz(m->Warstwy);
    OknoWarstw->open();
}

void TWidokPlanu::MENU_Plan_UsunPodkladClick() {
    TKontekst k = forma_.Kontekst();
    UsunPodkladMapy(k);
    forma_.OdswiezWidok();
}

void TWidokPlanu::MENU_Plan_UzbrojenieClick() {
    const TDokument& d = forma_.Dokument;
    bool uszkodzony = false;
    const TPodkladMapy* m = pamiec_.Podklad(d.Rozszerzenia, &uszkodzony);
    const std::optional<TWspolrzednePrzejscia> w = CzytajWspolrzedne(d.Rozszerzenia);
    // The map, the coordinates and a segment are all needed. The message names a damaged map when
    // that is the cause, and missing coordinates otherwise.
    if (!m || !w || d.Odcinki.empty()) {
        forma_.Komunikat(uszkodzony ? KomunikatPodkladUszkodzony : KomunikatPlanBezWspolrzednych);
        return;
    }
    if (!OknoUzbrojenia) {
        OknoUzbrojenia = new TOknoUzbrojenia(&forma_, forma_.Separator);
        connect(OknoUzbrojenia, &QDialog::accepted, this, [this] {
            const std::vector<TPrzeciecieMapy> wybrane = OknoUzbrojenia->Wybrane();
            // With no crossings chosen, a message appears and nothing is added.
            if (wybrane.empty()) {
                forma_.Komunikat(KomunikatBrakPrzeciec);
                return;
            }
            const TDokument& d = forma_.Dokument;
            if (d.Odcinki.empty()) return;
            // The axis under the existing terrain at the depth typed.
            const TTerenPrzewiertu teren(d.Odcinki.front());
            std::vector<TKolizja> kolizje;
            for (const TPrzeciecieMapy& p : wybrane)
                kolizje.push_back(KolizjaZPrzeciecia(p, OknoUzbrojenia->Srednica(),
                                                     teren.Istniejacy(p.Odleglosc) - OknoUzbrojenia->Glebokosc()));
            TKontekst k = forma_.Kontekst();
            DodajKolizjeZMapy(k, kolizje);
            forma_.PokazStan();
            forma_.PoPoleceniu();
            forma_.OdswiezWidok();
        });
    }
    // The dialog gets the map and the crossing line between entry and exit, with the first
    // segment's length.
    OknoUzbrojenia->Pokaz(*m, TLiniaPrzejscia(w->Wejscie, w->Wyjscie, d.Odcinki.front().Dlugosc));
    OknoUzbrojenia->open();
}

void TWidokPlanu::MENU_Plan_EksportujDxfClick() {
    if (!CzytajWspolrzedne(forma_.Dokument.Rozszerzenia)) {
        forma_.Komunikat(KomunikatPlanBezWspolrzednych);
        return;
    }
    TOknoPliku okno;
    okno.Zapis = true;
    okno.Tytul = "Eksportuj plan DXF";
    okno.Filtr = "Pliki DXF (*.dxf)|*.DXF";
    okno.DomyslneRozszerzenie = "dxf";
    okno.Katalog = forma_.Stan.Pliki.OstatniKatalog;
    // The default name is the document's file stem with "-plan" added.
    okno.Nazwa = std::filesystem::path(forma_.Stan.Pliki.NazwaPliku).stem().string() + "-plan";
    const std::optional<std::string> plik = forma_.WybierzPlik(okno);
    if (!plik) return;
    const std::optional<TOpcjeZapisu> opcje = ZgodaNaZapis(forma_, *plik);
    // When saving is not agreed to, the export stops without a message.
    if (!opcje) return;
    try {
        std::string uwaga;
        ZapiszPlikZeStrumienia(
            *plik,
            [&](std::ostream& wy) {
                // Only the first note from the writer is kept, and it is shown after the file is
                // written.
                ZapiszPlanDxf(forma_.Dokument, pamiec_, wy, forma_.Separator, [&](const std::string& u) {
                    if (uwaga.empty()) uwaga = u;
                });
            },
            KomunikatBleduZapisu, *opcje);
        forma_.Status(0, StatusEksportPlanuDxf);
        if (!uwaga.empty()) forma_.Komunikat(uwaga);
    } catch (const std::exception& b) {
        forma_.Komunikat(KomunikatBledu(b));
    }
}

} // namespace wg
