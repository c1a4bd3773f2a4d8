#pragma once
// The window's dialogs answered by a test: every message and question is recorded, the
// answers come from queues (then from a default), every file dialog is recorded and
// chooses the queued file or the one set, and the print dialogs print into a PDF file.

#include "app/Dialogi.h"

#include <QPrinter>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wg::test {

class DialogiTestowe : public TDialogi {
  public:
    QStringList komunikaty;
    QStringList pytania;       // the yes/no questions and the Tak/Nie/Anuluj ones
    QStringList pytaniaOZapis; // "save the changes?"
    QStringList dokumenty;     // handed to the desktop
    std::vector<TOknoPliku> okna;

    std::deque<bool> odpowiedzi;
    bool odpowiedz = false; // when the queue is empty
    std::deque<TOdpowiedz> odpowiedziTrzy;
    TOdpowiedz odpowiedzTrzy = TOdpowiedz::Anuluj;
    std::deque<TOdpowiedzZapisu> odpowiedziZapisu;
    TOdpowiedzZapisu odpowiedzZapisu = TOdpowiedzZapisu::Anuluj;
    std::deque<std::optional<std::string>> pliki;
    std::optional<std::string> plik; // when the queue is empty
    bool otwiera = true;             // whether the desktop has a handler for a document

    std::optional<TUstawieniaArkuszy> arkusze; // nothing: the sheet dialog is cancelled
    QString wydrukDo;                          // the printer prints to this PDF file; empty: cancelled
    int podglady = 0;

    void Komunikat(const std::string& t) override { komunikaty << QString::fromStdString(t); }
    bool Pytanie(const std::string& t) override {
        pytania << QString::fromStdString(t);
        return Nastepna(odpowiedzi, odpowiedz);
    }
    TOdpowiedz PytanieTakNieAnuluj(const std::string& t) override {
        pytania << QString::fromStdString(t);
        return Nastepna(odpowiedziTrzy, odpowiedzTrzy);
    }
    TOdpowiedzZapisu PytanieOZapis(const std::string& t) override {
        pytaniaOZapis << QString::fromStdString(t);
        return Nastepna(odpowiedziZapisu, odpowiedzZapisu);
    }
    std::optional<std::string> WybierzPlik(const TOknoPliku& o) override {
        okna.push_back(o);
        return Nastepna(pliki, plik);
    }
    bool OtworzDokument(const std::string& s) override {
        dokumenty << QString::fromStdString(s);
        return otwiera;
    }
    bool UstawArkusze(const std::string&, TUstawieniaArkuszy& u) override {
        if (arkusze) u = *arkusze;
        return arkusze.has_value();
    }
    bool WybierzDrukarke(QPrinter& d) override {
        if (wydrukDo.isEmpty()) return false;
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setOutputFileName(wydrukDo);
        return true;
    }
    void PodgladWydruku(QPrinter& d, const std::function<void(QPrinter*)>& maluj) override {
        ++podglady;
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setOutputFileName(wydrukDo);
        maluj(&d);
    }

  private:
    template <typename T> static T Nastepna(std::deque<T>& kolejka, const T& domyslna) {
        if (kolejka.empty()) return domyslna;
        T o = kolejka.front();
        kolejka.pop_front();
        return o;
    }
};

} // namespace wg::test
