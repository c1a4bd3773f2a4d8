#pragma once
// The windows of the menu "Plan": the crossing's coordinates and plan settings, the base
// map's layers, and the utilities of the map that cross the bore.

#include "model/PodkladMapy.h"
#include "model/Wspolrzedne.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace wg {

class TOknoWspolrzednych : public QDialog {
    Q_OBJECT

  public:
    TOknoWspolrzednych(QWidget* rodzic, char separator);
    void Pokaz(const std::optional<TWspolrzednePrzejscia>& w, const TUstawieniaPlanu& u, double dlugoscProfilu);
    // What the fields hold; nothing (and the message in *blad) for a field that does not
    // convert.
    std::optional<TWspolrzednePrzejscia> Wspolrzedne(std::string* blad = nullptr) const;
    TUstawieniaPlanu Ustawienia() const;
    // The system chosen (0: not given).
    int Uklad() const;

    QComboBox* UkladNazwany = nullptr; // the named systems, "Inny kod EPSG", "Nie podano"
    QSpinBox* KodEpsg = nullptr;
    QLineEdit *WejscieX = nullptr, *WejscieY = nullptr, *WyjscieX = nullptr, *WyjscieY = nullptr;
    QDoubleSpinBox* Pas = nullptr;
    QLabel* Wgs84 = nullptr;   // the ends' positions in WGS 84, for getting to the site
    QLabel* Dlugosc = nullptr; // the plan length against the profile's

  private:
    void Odswiez();
    char separator_;
    double dlugoscProfilu_ = 0.0;
};

class TOknoWarstwPodkladu : public QDialog {
    Q_OBJECT

  public:
    explicit TOknoWarstwPodkladu(QWidget* rodzic);
    void Pokaz(const std::vector<TWarstwaPodkladu>& w);
    std::vector<TWarstwaPodkladu> Warstwy() const;

    QListWidget* Lista = nullptr;
};

// The map's lines that cross the bore: the layers chosen, the crossings found on them
// (each can be left out), the diameter and the depth under the terrain that every
// collision entered from them takes.
class TOknoUzbrojenia : public QDialog {
    Q_OBJECT

  public:
    TOknoUzbrojenia(QWidget* rodzic, char separator);
    void Pokaz(const TPodkladMapy& m, const TLiniaPrzejscia& linia);
    // The crossings ticked.
    std::vector<TPrzeciecieMapy> Wybrane() const;
    std::vector<std::string> WybraneWarstwy() const;
    uint16_t Srednica() const;
    double Glebokosc() const;

    QListWidget* Warstwy = nullptr;
    QTableWidget* Przeciecia = nullptr;
    QSpinBox* PoleSrednicy = nullptr;      // mm
    QDoubleSpinBox* PoleGlebokosci = nullptr; // m under the existing terrain
    QPushButton* Dodaj = nullptr;

  private:
    void Szukaj();
    const TPodkladMapy* mapa_ = nullptr;
    std::optional<TLiniaPrzejscia> linia_;
    std::vector<TPrzeciecieMapy> przeciecia_;
    char separator_;
};

} // namespace wg
