// The data panel's tabs: key/value editors, number selectors and buttons. The widgets
// show entry's panel state; every event goes to entry/ and the whole panel is shown
// again afterwards.
#include "app/Forma.h"
#include "app/Ustawienia.h"

#include "entry/Klawisze.h"
#include "entry/Zdarzenia.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace wg {

namespace {

// Describes one button of a tab. Podpowiedz is an empty string when the button has no tooltip. An
// entry whose Nazwa is null marks an unused slot.
struct TOpisPrzycisku {
    TKontrolka Kontrolka;
    const char* Nazwa;
    const char* Tekst;
    const char* Podpowiedz;
};

// Describes one page of the data panel: its object names, its editor, an optional number selector
// with three accessible names, and up to three buttons.
struct TOpisZakladki {
    const char* Strona;
    const char* Edytor;
    TEdytorId Id;
    TKontrolka Selektor; // Brak: a tab with a single "Zmień"
    const char* NazwaSelektora;
    std::array<const char*, 3> OpisySelektora; // the selector, its left and right arrow
    std::array<TOpisPrzycisku, 3> Przyciski;
};

using K = TKontrolka;

// In page order.
const TOpisZakladki Zakladki[7] = {
    {"DANE_tbsRura", "DANE_vleRura", TEdytorId::Rura, K::Brak, "", {},
     {{{K::btnRuraZmien, "DANE_btnRuraZmien", "Zmień", ""}, {}, {}}}},
    {"DANE_tbsPoczatek", "DANE_vlePoczatek", TEdytorId::Poczatek, K::Brak, "", {},
     {{{K::btnWejscieZmien, "DANE_btnWejscieZmien", "Zmień", ""}, {}, {}}}},
    {"DANE_tbsKoniec", "DANE_vleKoniec", TEdytorId::Koniec, K::Brak, "", {},
     {{{K::btnWyjscieZmien, "DANE_btnWyjscieZmien", "Zmień", ""}, {}, {}}}},
    {"DANE_tbsRzedna", "DANE_vleRzedna", TEdytorId::Rzedna, K::updRzedNumer, "DANE_updRzedNumer",
     {"Numer rzędnej", "Poprzednia rzędna", "Następna rzędna"},
     {{{K::btnRzedWprowadz, "DANE_btnRzedWprowadz", "Wprowadź", "Wprowadza dodatkową rzędną do projektu."},
       {K::btnRzedZmien, "DANE_btnRzedZmien", "Zmień", "Zmień dane"},
       {K::btnRzedUsun, "DANE_btnRzedUsun", "Usuń", ""}}}},
    {"DANE_tbsWoda", "DANE_vleWoda", TEdytorId::Woda, K::Brak, "", {},
     {{{K::btnWodaZmien, "DANE_btnWodaZmien", "Zmień", ""}, {}, {}}}},
    {"DANE_tbsKolizja", "DANE_vleKolizja", TEdytorId::Kolizja, K::updKolNumer, "DANE_updKolNumer",
     {"Numer kolizji", "Poprzednia kolizja", "Następna kolizja"},
     {{{K::btnKolWprowadz, "DANE_btnKolWprowadz", "Wprowadź", "Wprowadza kolizję do projektu."},
       {K::btnKolZmien, "DANE_btnKolZmien", "Zmień", ""},
       {K::btnKolUsun, "DANE_btnKolUsun", "Usuń", ""}}}},
    {"DANE_tbsOdcinek", "DANE_vleOdcinek", TEdytorId::Odcinek, K::updOdcNumer, "DANE_updOdcNumer",
     {"Numer odcinka", "Poprzedni odcinek", "Następny odcinek"},
     {{{K::btnOdcWprowadz, "DANE_btnOdcWprowadz", "Wprowadź", ""},
       {K::btnOdcZmien, "DANE_btnOdcZmien", "Zmień", ""},
       {K::btnOdcUsun, "DANE_btnOdcUsun", "Usuń", ""}}}},
};

// Gives the position of a control in DANE_Kontrolki. The code relies on the enum order: each
// selector is followed by its Wprowadz, Zmien and Usun buttons, consecutively.
size_t Indeks(TKontrolka k) { return static_cast<size_t>(k); }

// Counts the panel operations that are running: the counter rises on construction and falls on
// destruction, also when a handler returns early. While it is above zero, the focusChanged handler
// ignores focus moves caused by the panel re-showing itself.
class TOperacja {
  public:
    explicit TOperacja(int& licznik) : licznik_(licznik) { ++licznik_; }
    ~TOperacja() { --licznik_; }
    TOperacja(const TOperacja&) = delete;
    TOperacja& operator=(const TOperacja&) = delete;

  private:
    int& licznik_;
};

// Tabs with a narrow margin around their captions, so that all seven fit the panel.
class TStylZakladek : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric miara, const QStyleOption* opcja, const QWidget* w) const override {
        // Each caption gets 8 pixels of horizontal space; every other metric comes from the
        // wrapped style.
        if (miara == PM_TabBarTabHSpace) return 8;
        return QProxyStyle::pixelMetric(miara, opcja, w);
    }
};

} // namespace

void TFORMA::UtworzPanelDanych() {
    DANE = new TPanelPlywajacy("DANE", "Dane profilu", "Panel1", "DANE_btnZamknij", QSize(311, 289), Klient);
    auto* uklad = new QVBoxLayout(DANE->Wnetrze());
    uklad->setContentsMargins(2, 2, 2, 2);
    DANE_pgcDane = new QTabWidget(DANE->Wnetrze());
    DANE_pgcDane->setObjectName("DANE_pgcDane");
    auto* styl = new TStylZakladek;
    // The style is parented to the tab widget so that it is destroyed with it, because setStyle
    // does not take ownership.
    styl->setParent(DANE_pgcDane);
    DANE_pgcDane->tabBar()->setStyle(styl);
    DANE_pgcDane->tabBar()->setUsesScrollButtons(false);
    DANE_pgcDane->tabBar()->setExpanding(false);
    for (const TOpisZakladki& z : Zakladki) {
        auto* strona = new QWidget(DANE_pgcDane);
        strona->setObjectName(z.Strona);
        auto* pionowy = new QVBoxLayout(strona);
        pionowy->setContentsMargins(3, 3, 3, 3);
        pionowy->setSpacing(4);
        auto* edytor = new TEdytorWartosci(z.Edytor, strona);
        const TEdytorId id = z.Id;
        // Each callback captures its editor's id, so one set of handlers serves all seven editors.
        edytor->NaKlawisz = [this, id](QKeyEvent* e) { return DANE_Klawisz(id, e); };
        edytor->NaWiersz = [this, id](int wiersz) { DANE_Wiersz(id, wiersz); };
        edytor->NaWybor = [this, id](const QString& t) { DANE_Wybor(id, t); };
        DANE_Edytory[static_cast<size_t>(id)] = edytor;
        pionowy->addWidget(edytor, 1);

        auto* poziomy = new QHBoxLayout;
        poziomy->setSpacing(4);
        if (z.Selektor != K::Brak) {
            auto* selektor = new TSelektorQt(z.NazwaSelektora, QString::fromUtf8(z.OpisySelektora[0]),
                                             QString::fromUtf8(z.OpisySelektora[1]),
                                             QString::fromUtf8(z.OpisySelektora[2]), strona);
            const TKontrolka s = z.Selektor;
            selektor->NaKlik = [this, s](int krok) { DANE_Selektor(s, krok); };
            // Selectors lie four controls apart, each followed by its three buttons, so this gives
            // slot 0 for updRzedNumer, 1 for updKolNumer and 2 for updOdcNumer. PokazPanelDanych
            // reads the slots in that order.
            DANE_Selektory[static_cast<size_t>(Indeks(s) - Indeks(K::updRzedNumer)) / 4] = selektor;
            DANE_Kontrolki[Indeks(s)] = selektor;
            poziomy->addWidget(selektor);
        }
        poziomy->addStretch();
        for (const TOpisPrzycisku& p : z.Przyciski) {
            // Skips unused button slots.
            if (!p.Nazwa) continue;
            auto* b = new QPushButton(QString::fromUtf8(p.Tekst), strona);
            b->setObjectName(p.Nazwa);
            if (*p.Podpowiedz) b->setToolTip(QString::fromUtf8(p.Podpowiedz));
            b->setFixedSize(70, 25);
            b->setAutoDefault(true); // Enter on the focused button clicks it
            const TKontrolka kontrolka = p.Kontrolka;
            connect(b, &QPushButton::clicked, this, [this, kontrolka] { DANE_Przycisk(kontrolka); });
            DANE_Kontrolki[Indeks(kontrolka)] = b;
            poziomy->addWidget(b);
        }
        pionowy->addLayout(poziomy);
        DANE_pgcDane->addTab(strona, QString::fromUtf8(NazwaZakladki(ZakladkaEdytora(z.Id))));
    }
    // The terrain tab also takes its ordinates from a survey file.
    if (auto* strona = DANE_pgcDane->findChild<QWidget*>("DANE_tbsRzedna")) {
        // The import button is placed below the terrain tab's buttons. Its click goes straight to
        // the file-import command rather than through DANE_Przycisk.
        auto* b = new QPushButton(QString::fromUtf8("Importuj rzędne terenu ..."), strona);
        b->setObjectName("DANE_btnRzedImportuj");
        b->setAccessibleName(QString::fromUtf8("Importuj rzędne terenu"));
        b->setToolTip(QString::fromUtf8("Wczytuje rzędne terenu z pliku geodety (CSV, TXT, LandXML, DXF)."));
        connect(b, &QPushButton::clicked, this, &TFORMA::MENU_Plik_ImportujTerenClick);
        // The cast relies on the page's layout being the QVBoxLayout created for it in the loop
        // above.
        static_cast<QVBoxLayout*>(strona->layout())->addWidget(b);
    }
    uklad->addWidget(DANE_pgcDane);
    connect(DANE_pgcDane, &QTabWidget::currentChanged, this, &TFORMA::DANE_pgcDaneChange);
    connect(DANE->Zamknij(), &QToolButton::clicked, this, &TFORMA::DANE_btnZamknijClick);
    // Wider for long descriptions, taller for long lists; never below the size it was laid out for.
    DANE->PozwolNaZmianeRozmiaru(DANE->size());
    // Restores the saved size, with the minimum size as the fallback.
    DANE->resize(WczytajRozmiarPanelu(DANE->minimumSize()));
    // Each resize is saved and the panel is placed again.
    DANE->NaZmianeRozmiaru = [this](QSize rozmiar) {
        ZapiszRozmiarPanelu(rozmiar);
        UmiescPanelDanych();
    };
    // A click or Tab into an editor makes it entry's focused control.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nowy) {
        // Focus moves that happen while a panel operation is running come from the panel itself
        // and are not reported to entry.
        if (!nowy || operacjaPanelu_ > 0) return;
        for (const TOpisZakladki& z : Zakladki) {
            TEdytorWartosci* e = DANE_Edytory[static_cast<size_t>(z.Id)];
            if (e == nowy || e->isAncestorOf(nowy)) {
                TKontekst k = Kontekst();
                UstawFokus(k, KontrolkaEdytora(z.Id));
            }
        }
    });
}

// Shows entry's panel state: the editors, the three selectors, and the Wprowadz, Zmien and Usun
// buttons, found at offsets 0, 1 and 2 from each Wprowadz.
void TFORMA::PokazPanelDanych() {
    const TPanelDanych& p = Stan.Panel;
    for (const TOpisZakladki& z : Zakladki) {
        TEdytorWartosci* e = DANE_Edytory[static_cast<size_t>(z.Id)];
        // After an operation every field shows entry's cell (its typed text went there first).
        if (przeladujPola_) e->Przeladuj();
        e->Pokaz(p.Edytor(z.Id));
    }
    DANE_Selektory[0]->Pokaz(p.RzedNumer);
    DANE_Selektory[1]->Pokaz(p.KolNumer);
    DANE_Selektory[2]->Pokaz(p.OdcNumer);
    for (auto [wprowadz, przyciski] : {std::pair{K::btnRzedWprowadz, &p.PrzyciskiRzednych},
                                       std::pair{K::btnKolWprowadz, &p.PrzyciskiKolizji},
                                       std::pair{K::btnOdcWprowadz, &p.PrzyciskiOdcinkow}}) {
        DANE_Kontrolki[Indeks(wprowadz)]->setEnabled(przyciski->Wprowadz);
        DANE_Kontrolki[Indeks(wprowadz) + 1]->setEnabled(przyciski->Zmien);
        DANE_Kontrolki[Indeks(wprowadz) + 2]->setEnabled(przyciski->Usun);
    }
    // The signal blocker keeps this tab change from calling DANE_pgcDaneChange, which would commit
    // the field and change the tab in entry again.
    const QSignalBlocker blokada(DANE_pgcDane);
    DANE_pgcDane->setCurrentIndex(static_cast<int>(p.Zakladka));
}

void TFORMA::PokazFokus() {
    // Moves focus to the control that entry marks as focused. An editor's control maps to the
    // editor's inner focus widget, and any other control maps to its widget. Focus is set only
    // when the panel is visible and the widget is visible, enabled and not already focused.
    if (!DANE->isVisible()) return;
    const TKontrolka f = Stan.Panel.Fokus;
    QWidget* w = nullptr;
    for (const TOpisZakladki& z : Zakladki)
        if (f == KontrolkaEdytora(z.Id)) w = DANE_Edytory[static_cast<size_t>(z.Id)]->Fokus();
    if (!w && f != K::Brak) w = DANE_Kontrolki[Indeks(f)];
    if (w && w->isVisible() && w->isEnabled() && !w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
}

void TFORMA::PoOperacjiPanelu() {
    // The flag is on only during this re-show, so only a re-show after an operation replaces the
    // text typed in the fields. Focus is set afterwards, once the widgets are in their new state.
    przeladujPola_ = true;
    PokazStan();
    przeladujPola_ = false;
    PokazFokus();
}

// Commits the current tab's typed text before another action. It returns true when there is
// nothing to commit: the row differs from entry's, the row is out of range, or the text is
// unchanged. Otherwise it returns what ZatwierdzKomorke returns, and a false result stops the
// caller's action. The text is read before Przeladuj is called.
bool TFORMA::ZatwierdzPoleDanych() {
    const TEdytorId id = EdytorZakladki(Stan.Panel.Zakladka);
    const TEdytor& e = Stan.Panel.Edytor(id);
    TEdytorWartosci* w = DANE_Edytory[static_cast<size_t>(id)];
    if (w->Wiersz() != e.Wiersz || e.Wiersz < 0 || e.Wiersz >= e.LiczbaWierszy()) return true;
    const std::string tekst = w->Tekst().toStdString();
    if (tekst == e[e.Wiersz]) return true;
    TKontekst k = Kontekst();
    w->Przeladuj();
    return ZatwierdzKomorke(k, id, tekst);
}

// Returns true when the key is used here and false when the editor should handle it. For example,
// typing "a" gives klawisz 'a', which entry judges. Text of several characters is swallowed.
bool TFORMA::DANE_Klawisz(TEdytorId id, QKeyEvent* e) {
    const TOperacja operacja(operacjaPanelu_);
    char32_t klawisz = 0;
    // Tab moves between the panel's controls; it is no character of a cell.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    // Delete edits like the arrows; under X11 it carries the character DEL, typed by nobody.
    if (e->key() == Qt::Key_Delete) return false;
    // The field's own keys for its typing: select all, undo and redo of the typing, copy.
    if (e->matches(QKeySequence::SelectAll) || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo) ||
        e->matches(QKeySequence::Copy))
        return false;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        klawisz = KlawiszEnter;
    } else if (e->key() == Qt::Key_Backspace) {
        klawisz = KlawiszBackspace;
    } else if (e->matches(QKeySequence::Paste) && e->text().isEmpty()) {
        // Shift+Insert carries no character: the row's key filter decides as for Ctrl+V.
        klawisz = 0x16;
    } else {
        const QList<uint> znaki = e->text().toUcs4();
        // Keys without a character (arrows, Delete, Home) edit as usual.
        if (znaki.isEmpty()) return false;
        if (znaki.size() != 1) return true;
        klawisz = znaki.front();
    }
    TEdytorWartosci* w = DANE_Edytory[static_cast<size_t>(id)];
    TKontekst k = Kontekst();
    UstawFokus(k, KontrolkaEdytora(id));
    const TReakcjaKlawisza r = DANE_vleKeyPress(k, id, klawisz, w->Tekst().toStdString());
    // When the key moves no row, changes no focus and is not Enter, the panel is not shown again.
    // Przyjmij lets the field type the key itself, Zastap inserts entry's character instead, and
    // any other action swallows the key.
    if (klawisz != KlawiszEnter && r.DoWiersza < 0 && r.Fokus == K::Brak) {
        if (r.Akcja == TAkcjaKlawisza::Przyjmij) return false;
        if (r.Akcja == TAkcjaKlawisza::Zastap) w->Wstaw(QString::fromStdString(r.Znak));
        return true;
    }
    PoOperacjiPanelu();
    // When Powtorz is set, the key is sent again to the inner widget of the row now shown, but
    // only if the editor did not keep focus itself.
    if (r.Powtorz && w->Wiersz() == r.DoWiersza && w->Fokus() != w) {
        // Typed on the item's number: the key goes into the row now shown, over its text.
        QKeyEvent kopia(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(), e->count());
        QCoreApplication::sendEvent(w->Fokus(), &kopia);
    }
    return true;
}

void TFORMA::DANE_Wiersz(TEdytorId id, int wiersz) {
    const TOperacja operacja(operacjaPanelu_);
    if (ZatwierdzPoleDanych()) {
        TKontekst k = Kontekst();
        ZaznaczWiersz(k, id, wiersz);
    }
    PoOperacjiPanelu();
}

// A choice from a list is committed directly, without ZatwierdzPoleDanych.
void TFORMA::DANE_Wybor(TEdytorId id, const QString& tekst) {
    const TOperacja operacja(operacjaPanelu_);
    TKontekst k = Kontekst();
    UstawFokus(k, KontrolkaEdytora(id));
    ZatwierdzKomorke(k, id, tekst.toStdString());
    PoOperacjiPanelu();
}

// Button clicks, selector steps and tab changes follow one pattern: commit the field, act only if
// the commit succeeded, and always show the panel again.
void TFORMA::DANE_Przycisk(TKontrolka przycisk) {
    const TOperacja operacja(operacjaPanelu_);
    if (ZatwierdzPoleDanych()) {
        TKontekst k = Kontekst();
        KliknijPrzycisk(k, przycisk);
    }
    PoOperacjiPanelu();
}

void TFORMA::DANE_Selektor(TKontrolka selektor, int krok) {
    const TOperacja operacja(operacjaPanelu_);
    if (ZatwierdzPoleDanych()) {
        TKontekst k = Kontekst();
        KliknijSelektor(k, selektor, krok);
    }
    PoOperacjiPanelu();
}

void TFORMA::DANE_pgcDaneChange(int indeks) {
    const TOperacja operacja(operacjaPanelu_);
    // An index outside the seven pages, such as -1, returns without showing the panel again. The
    // cast relies on the pages being added in TZakladka order.
    if (indeks < 0 || indeks >= 7) return;
    if (ZatwierdzPoleDanych()) {
        TKontekst k = Kontekst();
        ZmienZakladke(k, static_cast<TZakladka>(indeks));
    }
    PoOperacjiPanelu();
}

} // namespace wg
