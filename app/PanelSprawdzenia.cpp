/*
 * Runs the design checks on the main window's document and shows their findings as a list with
 * severity icons. It also builds the marks painted over the profile and opens the dialogs for
 * check settings, the rod plan, hydraulics and pullback. Odswiez compares the document fields and
 * parameters with copies saved by the last Przelicz, and recomputes only when one of them differs.
 * NakladkaWidoku and showEvent both go through Odswiez, so the marks match the document they are
 * painted over. Each list row maps to a finding through wiersze_, which Wybierz uses to move the
 * data panel and the view onto that finding. The check parameters and the PDF box persist through
 * QSettings.
 */
#include "app/PanelSprawdzenia.h"

#include "app/Forma.h"
#include "app/OknoHydrauliki.h"
#include "app/OknoPlanuZerdzi.h"
#include "app/OknoWciagania.h"
#include "app/UstawieniaSprawdzenia.h"
#include "entry/ParametryPrzejscia.h"
#include "entry/Zdarzenia.h"
#include "podstawa/Komunikaty.h"
#include "model/NakladkaSprawdzenia.h"
#include "model/PlanZerdzi.h"
#include "model/RaportSprawdzenia.h"
#include "model/Sprawdzenie.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QVBoxLayout>

namespace wg {

namespace {
// QSettings key for the PDF report box; read once in the constructor and written on every toggle.
constexpr const char* KluczRaportu = "sprawdzenie/raport_do_pdf";

// Maps a finding's severity to the style's standard message-box icon; a value outside the three
// cases gets an empty icon.
QIcon IkonaPoziomu(TPoziom p) {
    switch (p) {
    case TPoziom::Blad: return qApp->style()->standardIcon(QStyle::SP_MessageBoxCritical);
    case TPoziom::Ostrzezenie: return qApp->style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case TPoziom::Informacja: return qApp->style()->standardIcon(QStyle::SP_MessageBoxInformation);
    }
    return {};
}
} // namespace

// The panel is a child of the main window and keeps a reference to it for the document, the view
// and the menu. The layout is the list on top, then one row with the summary (stretch 1), the PDF
// box and four buttons.
TPanelSprawdzenia::TPanelSprawdzenia(TFORMA& forma) : QDockWidget("Sprawdzenie projektu", &forma), forma_(forma) {
    setObjectName("SPRAWDZENIE");
    setAccessibleName("Sprawdzenie projektu");
    auto* wnetrze = new QWidget(this);
    auto* uklad = new QVBoxLayout(wnetrze);
    uklad->setContentsMargins(4, 4, 4, 4);
    Lista = new QListWidget(wnetrze);
    Lista->setObjectName("SPRAWDZENIE_Lista");
    Lista->setAccessibleName("Wyniki sprawdzenia projektu");
    Lista->setWordWrap(true);
    uklad->addWidget(Lista);
    auto* dol = new QHBoxLayout;
    Podsumowanie = new QLabel(wnetrze);
    Podsumowanie->setObjectName("SPRAWDZENIE_Podsumowanie");
    Podsumowanie->setAccessibleName("Podsumowanie sprawdzenia");
    dol->addWidget(Podsumowanie, 1);
    RaportDoPdf = new QCheckBox("Dołącz sprawdzenie i plan żerdzi do eksportu PDF", wnetrze);
    RaportDoPdf->setObjectName("SPRAWDZENIE_RaportDoPdf");
    RaportDoPdf->setAccessibleName("Dołącz sprawdzenie i plan żerdzi do eksportu PDF");
    dol->addWidget(RaportDoPdf);
    Ustawienia = new QPushButton("Ustawienia ...", wnetrze);
    Ustawienia->setObjectName("SPRAWDZENIE_Ustawienia");
    Ustawienia->setAccessibleName("Ustawienia sprawdzenia");
    dol->addWidget(Ustawienia);
    Plan = new QPushButton("Plan żerdzi ...", wnetrze);
    Plan->setObjectName("SPRAWDZENIE_Plan");
    Plan->setAccessibleName("Plan żerdzi");
    dol->addWidget(Plan);
    Hydraulika_ = new QPushButton("Hydraulika ...", wnetrze);
    Hydraulika_->setObjectName("SPRAWDZENIE_Hydraulika");
    Hydraulika_->setAccessibleName("Parametry hydrauliki rury");
    Hydraulika_->setToolTip("Medium, przepływ obliczeniowy, kierunek przepływu i chropowatość rury przewiertu");
    dol->addWidget(Hydraulika_);
    Wciaganie_ = new QPushButton("Wciąganie ...", wnetrze);
    Wciaganie_->setObjectName("SPRAWDZENIE_Wciaganie");
    Wciaganie_->setAccessibleName("Parametry siły wciągania rury");
    Wciaganie_->setToolTip("Płuczka, balast, tarcie i wiertnica do obliczenia siły wciągania rury PE");
    dol->addWidget(Wciaganie_);
    uklad->addLayout(dol);
    setWidget(wnetrze);

    // The check parameters are loaded before anything is computed, so the first Przelicz already
    // uses the user's saved settings.
    QSettings ustawienia;
    parametry_ = WczytajParametrySprawdzenia(ustawienia);
    RaportDoPdf->setChecked(ustawienia.value(KluczRaportu, false).toBool());
    // Each toggle is written at once, so the choice survives a restart without a separate save
    // step.
    connect(RaportDoPdf, &QCheckBox::toggled, this, [](bool b) { QSettings().setValue(KluczRaportu, b); });
    // Activation (Enter or double click) and a single click both select. Wybierz ignores heading
    // and message rows because their wiersze_ entries are null.
    connect(Lista, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) { Wybierz(Lista->row(i)); });
    connect(Lista, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { Wybierz(Lista->row(i)); });
    connect(Ustawienia, &QPushButton::clicked, this, &TPanelSprawdzenia::PokazUstawienia);
    connect(Plan, &QPushButton::clicked, this, &TPanelSprawdzenia::PokazPlan);
    connect(Hydraulika_, &QPushButton::clicked, this, &TPanelSprawdzenia::PokazHydraulike);
    connect(Wciaganie_, &QPushButton::clicked, this, &TPanelSprawdzenia::PokazWciaganie);

    forma.MENU_Narzedzia->addSeparator();
    AkcjaSprawdzenia = forma.MENU_Narzedzia->addAction("&Sprawdzenie projektu");
    AkcjaSprawdzenia->setObjectName("MENU_Narzedzia_Sprawdzenie");
    AkcjaSprawdzenia->setCheckable(true);
    // The action only shows or hides the panel. showEvent and hideEvent set its check mark, so
    // closing the dock by its own button also unchecks the menu item.
    connect(AkcjaSprawdzenia, &QAction::triggered, this, [this](bool b) { setVisible(b); });
    AkcjaPlanu = forma.MENU_Narzedzia->addAction("&Plan żerdzi ...");
    AkcjaPlanu->setObjectName("MENU_Narzedzia_PlanZerdzi");
    connect(AkcjaPlanu, &QAction::triggered, this, &TPanelSprawdzenia::PokazPlan);
    AkcjaUstawien = forma.MENU_Narzedzia->addAction("&Ustawienia sprawdzenia ...");
    AkcjaUstawien->setObjectName("MENU_Narzedzia_UstawieniaSprawdzenia");
    connect(AkcjaUstawien, &QAction::triggered, this, &TPanelSprawdzenia::PokazUstawienia);

    // The panel may dock only above or below the view and starts at the bottom, hidden until the
    // menu item shows it.
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    forma.addDockWidget(Qt::BottomDockWidgetArea, this);
    hide();
}

// Becoming visible checks the document at once. The view is then repainted because NakladkaWidoku
// now returns the marks instead of null.
void TPanelSprawdzenia::showEvent(QShowEvent* e) {
    QDockWidget::showEvent(e);
    AkcjaSprawdzenia->setChecked(true);
    Odswiez();
    OdswiezWidokPozniej();
}

// Hidden, the panel gives no marks, so the view is repainted to remove them.
void TPanelSprawdzenia::hideEvent(QHideEvent* e) {
    QDockWidget::hideEvent(e);
    AkcjaSprawdzenia->setChecked(false);
    OdswiezWidokPozniej();
}

void TPanelSprawdzenia::OdswiezWidokPozniej() {
    // Queued: a panel hidden while the window is being destroyed must not paint it; a
    // queued call to a destroyed window is dropped.
    QMetaObject::invokeMethod(&forma_, [f = &forma_] { f->OdswiezWidok(); }, Qt::QueuedConnection);
}

// The returned pointer is to the panel's own member. It stays the same object, but its contents
// are replaced by the next Przelicz.
GGrafika* TPanelSprawdzenia::NakladkaWidoku() {
    if (!isVisible()) return nullptr;
    Odswiez();
    return &nakladka_;
}

// The cache key is six values: segments, extensions, reference level, both scales and the
// parameters. policzono_ is false before the first run, which forces the first computation
// whatever the copies hold.
void TPanelSprawdzenia::Odswiez() {
    const TDokument& d = forma_.Dokument;
    if (policzono_ && odcinki_ == d.Odcinki && rozszerzenia_ == d.Rozszerzenia && poziom_ == d.PoziomPorownawczy &&
        skalaPozioma_ == d.SkalaPozioma && skalaPionowa_ == d.SkalaPionowa && parametryPoliczone_ == parametry_)
        return;
    Przelicz();
}

// Recomputes findings and extras, rebuilds the overlay and the list, and records the inputs as the
// new cache key.
void TPanelSprawdzenia::Przelicz() {
    const TDokument& d = forma_.Dokument;
    wyniki_ = SprawdzProjekt(d, parametry_);
    // The extras (hydraulics and pullback) use the same parameters as the design checks.
    dodatki_ = ObliczeniaDodatkowe(d, parametry_);
    // The groups of the extras, under their headings, after the design checks.
    const std::pair<const char*, const TWynikiSprawdzenia*> grupy[] = {
        {"Hydraulika", dodatki_.Hydraulika ? &dodatki_.Hydraulika->Uwagi : nullptr},
        {"Wciąganie rury", dodatki_.Wciaganie ? &dodatki_.Wciaganie->Uwagi : nullptr},
    };
    // The combined list is the design findings followed by the hydraulics notes and then the
    // pullback notes. It feeds the overlay and the summary, while the list rows show each group
    // under its own heading.
    TWynikiSprawdzenia wszystkie = wyniki_;
    for (const auto& [nazwa, uwagi] : grupy)
        if (uwagi) wszystkie.insert(wszystkie.end(), uwagi->begin(), uwagi->end());
    nakladka_ = NakladkaSprawdzenia(d, wszystkie);
    // The inputs are recorded only after the computation, so Odswiez treats exactly these values
    // as already computed.
    odcinki_ = d.Odcinki;
    rozszerzenia_ = d.Rozszerzenia;
    poziom_ = d.PoziomPorownawczy;
    skalaPozioma_ = d.SkalaPozioma;
    skalaPionowa_ = d.SkalaPionowa;
    parametryPoliczone_ = parametry_;
    policzono_ = true;

    // wiersze_ runs parallel to the list rows: every addItem below is matched by exactly one
    // push_back, so a row index is also an index into wiersze_.
    Lista->clear();
    wiersze_.clear();
    // Message rows get a null entry, so selecting them does nothing.
    auto tekst = [this](const QString& t) {
        Lista->addItem(t);
        wiersze_.push_back(nullptr);
    };
    // The stored pointers refer to elements of wyniki_ or dodatki_, not of the local combined
    // copy. They remain valid until the next Przelicz replaces those members.
    auto uwagi = [&](const TWynikiSprawdzenia& w) {
        for (const TWynikSprawdzenia& r : w) {
            auto* pozycja = new QListWidgetItem(IkonaPoziomu(r.Poziom), QString::fromStdString(r.Opis));
            pozycja->setToolTip(QString::fromUtf8(NazwaPoziomu(r.Poziom)));
            Lista->addItem(pozycja);
            wiersze_.push_back(&r);
        }
    };
    // With fewer than two segments a message replaces the empty-findings text. Any findings are
    // still listed after either message.
    if (d.Odcinki.size() < 2) {
        tekst(QString::fromUtf8(KomunikatBrakOdcinkowDoSprawdzenia));
    } else if (wyniki_.empty()) {
        tekst(QString::fromUtf8(KomunikatBrakUwag));
    }
    uwagi(wyniki_);
    for (const auto& [nazwa, lista] : grupy) {
        // A group appears only when its extra was computed and the profile has at least two
        // segments.
        if (!lista || d.Odcinki.size() < 2) continue;
        // A group of its own, headed by its name; its findings select as the others do.
        auto* naglowek = new QListWidgetItem(QString::fromUtf8(nazwa));
        QFont f = naglowek->font();
        f.setBold(true);
        naglowek->setFont(f);
        // Only ItemIsEnabled is set, so a heading row cannot be selected.
        naglowek->setFlags(Qt::ItemIsEnabled);
        Lista->addItem(naglowek);
        wiersze_.push_back(nullptr);
        // An empty group still gets its heading, followed by the no-findings text.
        if (lista->empty()) tekst(QString::fromUtf8(KomunikatBrakUwag));
        uwagi(*lista);
    }
    Podsumowanie->setText(QString::fromStdString(PodsumowanieSprawdzenia(wszystkie)));
    // An open rod plan window is kept in step with the recomputed document; a closed one is left
    // alone until PokazPlan.
    if (OknoPlanu && OknoPlanu->isVisible()) OknoPlanu->Pokaz(PlanZerdzi(d, parametry_), parametry_.PromienZerdzi);
}

// The new parameters no longer equal parametryPoliczone_, so Odswiez recomputes unless they match
// the last ones computed. The view is repainted directly so the marks change even while nothing
// else triggers a paint.
void TPanelSprawdzenia::UstawParametry(const TParametrySprawdzenia& p) {
    parametry_ = p;
    QSettings ustawienia;
    ZapiszParametrySprawdzenia(ustawienia, p);
    Odswiez();
    if (OknoPlanu && OknoPlanu->isVisible()) OknoPlanu->Pokaz(PlanZerdzi(forma_.Dokument, p), p.PromienZerdzi);
    forma_.OdswiezWidok();
}

// Out-of-range rows and rows with a null entry (headings, messages) are ignored.
void TPanelSprawdzenia::Wybierz(int wiersz) {
    if (wiersz < 0 || static_cast<size_t>(wiersz) >= wiersze_.size() || !wiersze_[static_cast<size_t>(wiersz)]) return;
    // The finding is copied, so it stays usable even if the calls below lead to a recomputation
    // that replaces the stored findings and clears wiersze_.
    const TWynikSprawdzenia r = *wiersze_[static_cast<size_t>(wiersz)];
    {
        TKontekst k = forma_.Kontekst();
        k.Panel.Widoczny = true;
        // Numbers are 1-based and 0 means none. A collision wins over an ordinate, and an ordinate
        // over a segment. The selector is clicked by the difference from its current position; for
        // example, collision 5 with the selector at 2 clicks it by +3.
        if (r.Kolizja > 0) {
            if (ZmienZakladke(k, TZakladka::Kolizje))
                KliknijSelektor(k, TKontrolka::updKolNumer, r.Kolizja - k.Panel.KolNumer.Pozycja);
        } else if (r.Rzedna > 0) {
            if (ZmienZakladke(k, TZakladka::Teren))
                KliknijSelektor(k, TKontrolka::updRzedNumer, r.Rzedna - k.Panel.RzedNumer.Pozycja);
        } else if (r.Odcinek > 0) {
            if (ZmienZakladke(k, TZakladka::Odcinki))
                KliknijSelektor(k, TKontrolka::updOdcNumer, r.Odcinek - k.Panel.OdcNumer.Pozycja);
        }
    }
    // The window applies the panel change before the view is moved.
    forma_.PoOperacjiPanelu();
    // The middle of the finding to the middle of the view.
    const TDokument& d = forma_.Dokument;
    const double s = forma_.StanWidoku.Powiekszenie;
    // The horizontal target is the middle of the finding's chainage range; for example, Od 10 and
    // Do 30 give the drawing x of 20.
    double x = XRysunku(d, (r.Od + r.Do) / 2.0), y = 0.0;
    // The vertical target is the collision's axis level or the ordinate's design terrain, each
    // bounds-checked against the first segment. Otherwise it is the middle of the overlay's
    // vertical extent, or 0 when the overlay is empty.
    if (r.Kolizja > 0 && static_cast<size_t>(r.Kolizja) <= d.Odcinki.front().Kolizje.size()) {
        y = YRysunku(d, d.Odcinki.front().Kolizje[static_cast<size_t>(r.Kolizja - 1)].RzednaOsi);
    } else if (r.Rzedna > 0 && static_cast<size_t>(r.Rzedna) <= d.Odcinki.front().Rzedne.size()) {
        y = YRysunku(d, d.Odcinki.front().Rzedne[static_cast<size_t>(r.Rzedna - 1)].TerenProjektowany);
    } else {
        double najwyzej = -1e300, najnizej = 1e300;
        for (const GElement& e : nakladka_.Elementy) {
            najwyzej = std::max(najwyzej, static_cast<double>(e.MaxY));
            najnizej = std::min(najnizej, static_cast<double>(e.MinY));
        }
        y = nakladka_.Elementy.empty() ? 0.0 : (najwyzej + najnizej) / 2.0;
    }
    // Scroll values put the point at the view's centre. For example, a logical width of 1000, x of
    // 300 and zoom 2 give a horizontal value of -(500 - 600) = 100; the vertical bar uses height/2
    // - y·zoom without the sign flip.
    forma_.PROF_scbPoziom->setValue(-static_cast<int>(forma_.StanWidoku.SzerokoscLogiczna / 2.0 - x * s));
    forma_.PROF_scbPion->setValue(static_cast<int>(forma_.StanWidoku.WysokoscLogiczna / 2.0 - y * s));
    forma_.OdswiezWidok();
}

// The plan window is created on first use as a child of the main window and reused afterwards;
// each call refills it from the current document.
void TPanelSprawdzenia::PokazPlan() {
    if (!OknoPlanu) {
        OknoPlanu = new TOknoPlanuZerdzi(forma_, &forma_);
    }
    OknoPlanu->Pokaz(PlanZerdzi(forma_.Dokument, parametry_), parametry_.PromienZerdzi);
    OknoPlanu->show();
    OknoPlanu->raise();
}

// The settings dialog is created once, with a callback that sends its messages through the main
// window. Each opening refills it from the current parameters, and acceptance goes through
// UstawParametry. open() is window-modal and returns at once.
void TPanelSprawdzenia::PokazUstawienia() {
    if (!OknoUstawien) {
        OknoUstawien = new TOknoUstawienSprawdzenia(parametry_, [this](const std::string& t) { forma_.Komunikat(t); },
                                                    &forma_);
        connect(OknoUstawien, &QDialog::accepted, this, [this] { UstawParametry(OknoUstawien->Parametry()); });
    }
    OknoUstawien->Pokaz(parametry_);
    OknoUstawien->open();
}

void TPanelSprawdzenia::PokazHydraulike() {
    if (!OknoHydrauliki) {
        OknoHydrauliki = new TOknoHydrauliki(&forma_);
        // Accepting writes the parameters into the document through a context. Only when that
        // reports a change are they also kept as the user's defaults. PoPoleceniu then closes the
        // command before the checks and the view are refreshed.
        connect(OknoHydrauliki, &QDialog::accepted, this, [this] {
            const TParametryHydrauliki p = OknoHydrauliki->Parametry();
            TKontekst k = forma_.Kontekst();
            if (UstawParametryHydrauliki(k, p)) {
                QSettings ustawienia;
                ZapiszDomyslnaHydraulike(ustawienia, p);
            }
            forma_.PoPoleceniu();
            Odswiez();
            forma_.OdswiezWidok();
        });
    }
    // The crossing's own parameters, or the user's defaults for one that has none yet.
    QSettings ustawienia;
    OknoHydrauliki->Pokaz(
        CzytajParametryHydrauliki(forma_.Dokument.Rozszerzenia).value_or(WczytajDomyslnaHydraulike(ustawienia)));
    OknoHydrauliki->open();
}

// Unlike hydraulics, a crossing without pullback parameters opens with value-initialised
// parameters rather than saved defaults, and accepting saves nothing to the settings.
void TPanelSprawdzenia::PokazWciaganie() {
    if (!OknoWciagania) {
        OknoWciagania = new TOknoWciagania(&forma_);
        connect(OknoWciagania, &QDialog::accepted, this, [this] {
            TKontekst k = forma_.Kontekst();
            UstawParametryWciagania(k, OknoWciagania->Parametry());
            forma_.PoPoleceniu();
            Odswiez();
            forma_.OdswiezWidok();
        });
    }
    OknoWciagania->Pokaz(CzytajParametryWciagania(forma_.Dokument.Rozszerzenia).value_or(TParametryWciagania{}));
    OknoWciagania->open();
}

// The pages are computed afresh from the document rather than taken from the cached findings, so
// they are current even while the panel is hidden and has not been refreshed.
std::vector<GGrafika> TPanelSprawdzenia::StronyRaportuPdf() {
    if (!RaportDoPdf->isChecked()) return {};
    const TDokument& d = forma_.Dokument;
    const TObliczeniaDodatkowe dodatki = ObliczeniaDodatkowe(d, parametry_);
    return StronyRaportu(d, parametry_, SprawdzProjekt(d, parametry_), PlanZerdzi(d, parametry_), forma_.miernik_,
                         dodatki.Dodatki());
}

} // namespace wg
