// Saving and reading whole files: temporaries, links, owners, long names, the reasons
// given, and reading that stops at a first line of another kind.

#include "files/BladPliku.h"
#include "files/OperacjePlikowe.h"
#include "files/DaneTerenu.h"
#include "files/PlikTabelki.h"
#include "files/Profil.h"
#include "files/Projekty.h"
#include "podstawa/Komunikaty.h"

#include "Pomocnicze.h"
#include "tests/BezZawieszenia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace wg;
using namespace wg::test;

namespace fs = std::filesystem;

namespace {

std::string SzczegolyZapisu(const fs::path& p, std::string_view tresc) {
    try {
        ZapiszPlik(p, tresc, KomunikatBleduZapisu);
    } catch (const BladPliku& e) {
        EXPECT_STREQ(e.what(), KomunikatBleduZapisu);
        return e.Szczegoly();
    }
    return {};
}

// Starts a save in a child process and kills it in the middle of writing.
pid_t ZapisZabity(const fs::path& p) {
    const pid_t dziecko = ::fork();
    if (dziecko == 0) {
        const std::string tresc(1 << 20, 'x');
        try {
            ZapiszPlik(p, tresc, KomunikatBleduZapisu, {.Zapis = [](int fd, const char* dane, size_t) -> long {
                           (void)!::write(fd, dane, 4096);
                           ::raise(SIGKILL);
                           return -1;
                       }});
        } catch (...) {
        }
        ::_exit(0);
    }
    int stan = 0;
    ::waitpid(dziecko, &stan, 0);
    EXPECT_TRUE(WIFSIGNALED(stan));
    return dziecko;
}

} // namespace

TEST(OperacjePlikowe, AKilledSaveLeavesNothingAndOnlyTemporariesOfEndedSavesGo) {
    KatalogRoboczy k;
    const auto plik = k / "profil.wgf";
    Zapisz(plik, "stara treść");
    const pid_t martwy = ZapisZabity(plik);
    EXPECT_EQ(Bajty(plik), "stara treść");
    // The temporary had no name (where the file system allows it, as here).
    EXPECT_EQ(k.Pliki(), std::vector<std::string>{"profil.wgf"});

    // A save killed after its temporary got a name: a process that names one as its saves
    // do, and ends.
    int rura[2];
    ASSERT_EQ(::pipe(rura), 0);
    const pid_t dziecko = ::fork();
    if (dziecko == 0) {
        const std::string nazwa = NazwaPlikuTymczasowego(7);
        Zapisz(k / nazwa, "porzucony");
        (void)!::write(rura[1], nazwa.data(), nazwa.size());
        ::_exit(0);
    }
    ::close(rura[1]);
    char bufor[256];
    const ssize_t n = ::read(rura[0], bufor, sizeof bufor);
    ::close(rura[0]);
    ASSERT_GT(n, 0);
    const std::string porzucony(bufor, static_cast<size_t>(n));
    ::waitpid(dziecko, nullptr, 0);
    ASSERT_TRUE(fs::exists(k / porzucony));
    // The same name with another start time: its process id is now another process's
    // (here this one's), so the save that made it has ended too.
    std::string innyStart = NazwaPlikuTymczasowego(3);
    const size_t cyfra = innyStart.find('-', innyStart.find('-', 4) + 1) - 1; // the start time's last
    innyStart[cyfra] = innyStart[cyfra] == '9' ? '8' : static_cast<char>(innyStart[cyfra] + 1);
    const std::string odchodza[] = {porzucony, innyStart};

    // A live save of this process, and files that only look like temporaries: the names
    // earlier versions gave (which told nothing of the process's start), a user's own.
    char nazwa[64];
    std::snprintf(nazwa, sizeof nazwa, ".wg-%010d-0007.tmp", static_cast<int>(martwy));
    const std::string zostaja[] = {NazwaPlikuTymczasowego(5),
                                   nazwa,
                                   ".profil.wgf.tmp-" + std::to_string(martwy) + "-3",
                                   porzucony + ".kopia",
                                   ".wg-abc.tmp",
                                   "notatki.tmp-" + std::to_string(martwy) + "-1"};
    for (const auto& n : odchodza) Zapisz(k / n, "x");
    for (const auto& n : zostaja) Zapisz(k / n, "x");
    ZapiszPlik(plik, "nowa treść", KomunikatBleduZapisu);
    EXPECT_EQ(Bajty(plik), "nowa treść");
    std::vector<std::string> oczekiwane(std::begin(zostaja), std::end(zostaja));
    oczekiwane.push_back("profil.wgf");
    std::vector<std::string> pliki = k.Pliki();
    std::sort(pliki.begin(), pliki.end());
    std::sort(oczekiwane.begin(), oczekiwane.end());
    EXPECT_EQ(pliki, oczekiwane);
}

// A file with no write permission is what the user made read-only: a save, which would
// need only the folder's permission for its rename, leaves it unless told to replace it.
// Then the new content keeps the file's mode. Every way of saving goes the same way.
TEST(OperacjePlikowe, AReadOnlyTargetIsKeptUnlessTheSaveMayReplaceIt) {
    KatalogRoboczy k;
    const auto plik = k / "chroniony.wgf";
    TTabelka tabelka;
    tabelka.Linie = {"Nowa tabelka"};
    const struct {
        const char* opis;
        std::function<void(const TOpcjeZapisu&)> zapisz;
    } zapisy[] = {
        {"whole", [&](const TOpcjeZapisu& o) { ZapiszPlik(plik, "nowa treść", KomunikatBleduZapisu, o); }},
        {"from a stream",
         [&](const TOpcjeZapisu& o) {
             ZapiszPlikZeStrumienia(plik, [](std::ostream& w) { w << "nowy rysunek"; }, KomunikatBleduZapisu, o);
         }},
        {"profile", [&](const TOpcjeZapisu& o) { ZapiszProfil(TDokument{}, plik, o); }},
        {"title block", [&](const TOpcjeZapisu& o) { ZapiszTbl(tabelka, plik, o); }},
    };
    for (const auto& z : zapisy) {
        SCOPED_TRACE(z.opis);
        Zapisz(plik, "chroniona treść");
        ASSERT_EQ(::chmod(plik.c_str(), 0444), 0);
        try {
            z.zapisz({});
            ADD_FAILURE() << "replaced";
        } catch (const BladPliku& e) {
            EXPECT_STREQ(e.what(), KomunikatBleduZapisu);
            EXPECT_EQ(e.Szczegoly(), plik.string() + ": " + PrzyczynaPlikTylkoDoOdczytu);
        }
        EXPECT_EQ(Bajty(plik), "chroniona treść");
        EXPECT_EQ(k.Pliki(), std::vector<std::string>{"chroniony.wgf"});

        z.zapisz({.ZastapTylkoDoOdczytu = true, .Zapis = {}});
        const std::string nowa = Bajty(plik);
        EXPECT_NE(nowa, "chroniona treść");
        EXPECT_FALSE(nowa.empty());
        struct stat st {};
        ASSERT_EQ(::stat(plik.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0444u);
        EXPECT_EQ(k.Pliki(), std::vector<std::string>{"chroniony.wgf"});
        fs::remove(plik);
    }
}

TEST(OperacjePlikowe, ReadOnlyMeansNoWriteBitOnAnExistingFile) {
    KatalogRoboczy k;
    const struct {
        const char* nazwa;
        int tryb; // 0: not created
        bool tylkoDoOdczytu;
    } przypadki[] = {
        {"zwykly.wgf", 0644, false}, {"tylko_wlasciciel.wgf", 0400, true}, {"wszyscy_czytaja.wgf", 0444, true},
        {"grupa_pisze.wgf", 0464, ::geteuid() != 0}, // its owner may not write it, others may
        {"nie_ma.wgf", 0, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        if (p.tryb != 0) {
            Zapisz(k / p.nazwa, "treść");
            ASSERT_EQ(::chmod((k / p.nazwa).c_str(), static_cast<mode_t>(p.tryb)), 0);
        }
        EXPECT_EQ(PlikTylkoDoOdczytu(k / p.nazwa), p.tylkoDoOdczytu);
    }
    // Through a link the file it names counts; a folder is no file to replace.
    fs::create_symlink("wszyscy_czytaja.wgf", k / "link.wgf");
    EXPECT_TRUE(PlikTylkoDoOdczytu(k / "link.wgf"));
    fs::create_directory(k / "katalog.wgf");
    ::chmod((k / "katalog.wgf").c_str(), 0555);
    EXPECT_FALSE(PlikTylkoDoOdczytu(k / "katalog.wgf"));
}

// A named pipe given to any reader of the program is refused at once with the reason; the
// open alone would otherwise wait for a writer for ever. A link to one is refused too, a
// link to a regular file read as the file.
TEST(OperacjePlikowe, APipeGivenToAnyReaderIsRefusedWithoutWaiting) {
    KatalogRoboczy k;
    const struct {
        const char* nazwa;
        std::function<void(const fs::path&)> czytaj;
        const char* komunikat;
    } czytniki[] = {
        {"profil.wgf", [](const fs::path& p) { TDokument d; ZaladujProfil(p, d); }, KomunikatBleduOdczytu},
        {"tabelka.tbl", [](const fs::path& p) { WczytajTbl(p); }, KomunikatBleduOdczytu},
        {"tabelka.txt", [](const fs::path& p) { WczytajTabelkeDomyslna(p); }, KomunikatBleduOdczytu},
        {"projekt.krw", [](const fs::path& p) { WczytajProjekt(p, ','); }, KomunikatBleduOtwarcia},
        {"projekt.mlx", [](const fs::path& p) { WczytajProjekt(p, ','); }, KomunikatBleduOtwarcia},
        {"teren.txt", [](const fs::path& p) { WczytajDaneTerenu(p); }, KomunikatBleduOtwarcia},
        {"teren.xml", [](const fs::path& p) { WczytajDaneTerenu(p); }, KomunikatBleduOtwarcia},
        {"teren.dxf", [](const fs::path& p) { WczytajDaneTerenu(p); }, KomunikatBleduOtwarcia},
    };
    for (const auto& c : czytniki) {
        const fs::path potok = k / c.nazwa, link = k / ("link_" + std::string(c.nazwa));
        UtworzPotok(potok);
        fs::create_symlink(c.nazwa, link);
        for (const fs::path& sciezka : {potok, link}) {
            SCOPED_TRACE(sciezka.string());
            const std::string wynik = CzytajBezZawieszenia(potok, [&]() -> std::string {
                try {
                    c.czytaj(sciezka);
                    return "read";
                } catch (const BladPliku& e) {
                    return std::string(e.what()) + " " + e.Szczegoly();
                }
            });
            EXPECT_EQ(wynik, std::string(c.komunikat) + " " + sciezka.string() + ": " + PrzyczynaNieZwyklyPlik);
        }
    }
    fs::create_symlink(Dane("profil_21.wgf"), k / "link_do_profilu.wgf");
    TDokument d;
    EXPECT_EQ(ZaladujProfil(k / "link_do_profilu.wgf", d), WersjaPliku::W21);
    EXPECT_FALSE(d.Odcinki.empty());
}

TEST(OperacjePlikowe, TheLongestValidNameSaves) {
    KatalogRoboczy k;
    std::string nazwa;
    for (int i = 0; i < 125; ++i) nazwa += "ż"; // 250 bytes
    nazwa += ".wgf";                            // 254 of the 255 a name may have
    const auto plik = k / nazwa;
    TDokument d;
    d.SkalaPozioma = 250;
    ZapiszProfil(d, plik);
    ZapiszProfil(d, plik); // over the existing file too
    TDokument wczytany;
    ZaladujProfil(plik, wczytany);
    EXPECT_EQ(wczytany.SkalaPozioma, 250);
    EXPECT_EQ(k.Pliki(), std::vector<std::string>{nazwa});
    // One byte more is no valid name: the reason says so in Polish.
    EXPECT_NE(SzczegolyZapisu(k / (nazwa + "xx"), "x").find("nazwa pliku lub ścieżka jest za długa"),
              std::string::npos);
}

TEST(OperacjePlikowe, ReasonsArePolish) {
    const int bledy[] = {ENOENT, EACCES, EPERM, EISDIR, ENOTDIR, ENOSPC, EROFS, EINVAL, EDQUOT, ENAMETOOLONG,
                         ELOOP, EMFILE, ENFILE, EIO, EFBIG, EOVERFLOW, ETXTBSY, EBUSY, EEXIST, EXDEV, ENOMEM,
                         ENXIO, ENODEV, EMLINK, ESTALE, ETIMEDOUT, EAGAIN, 12345};
    for (int b : bledy) {
        SCOPED_TRACE(b);
        const std::string p = PrzyczynaBledu(b);
        EXPECT_FALSE(p.empty());
        EXPECT_NE(p, std::strerror(b));
    }
    EXPECT_EQ(PrzyczynaBledu(12345), "błąd systemu nr 12345");
}

// The system's reason also comes alone, for messages that name no file.
TEST(OperacjePlikowe, TheReasonComesAloneBesideTheDetails) {
    KatalogRoboczy k;
    Zapisz(k / "plik", "x");
    const FunkcjaZapisu pelny = [](int, const char*, size_t) -> long {
        errno = ENOSPC;
        return -1;
    };
    struct Przypadek {
        const char* nazwa;
        fs::path sciezka;
        FunkcjaZapisu zapis;
        const char* przyczyna;
    };
    const Przypadek przypadki[] = {
        {"a folder that is a file", k / "plik" / "a.wgf", {}, PrzyczynaNieKatalog},
        {"a missing folder", k / "brak" / "a.wgf", {}, PrzyczynaBrakPliku},
        {"a full disk", k / "a.wgf", pelny, PrzyczynaBrakMiejsca},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        try {
            ZapiszPlik(p.sciezka, "treść", KomunikatBleduZapisu, TOpcjeZapisu{false, p.zapis});
            ADD_FAILURE() << "saved";
        } catch (const BladPliku& e) {
            EXPECT_EQ(e.Przyczyna(), p.przyczyna);
            EXPECT_EQ(e.Szczegoly(), p.sciezka.string() + ": " + p.przyczyna);
        }
    }
    EXPECT_FALSE(fs::exists(k / "a.wgf"));
}

TEST(OperacjePlikowe, SymbolicLinksAreFollowedToTheFileTheyName) {
    KatalogRoboczy k;
    fs::create_directory(k / "dane");
    // A dangling link, through a relative chain: the file it names is created.
    fs::create_symlink("dane/cel.wgf", k / "posredni");
    fs::create_symlink("posredni", k / "link.wgf");
    ZapiszPlik(k / "link.wgf", "treść", KomunikatBleduZapisu);
    EXPECT_TRUE(fs::is_symlink(k / "link.wgf"));
    EXPECT_TRUE(fs::is_symlink(k / "posredni"));
    EXPECT_EQ(Bajty(k / "dane" / "cel.wgf"), "treść");
    // An existing target is replaced in its own folder.
    ZapiszPlik(k / "link.wgf", "druga", KomunikatBleduZapisu);
    EXPECT_EQ(Bajty(k / "dane" / "cel.wgf"), "druga");
    EXPECT_EQ(fs::read_symlink(k / "link.wgf"), "posredni");
    // A loop is refused, and the links stay.
    fs::create_symlink("b.wgf", k / "a.wgf");
    fs::create_symlink("a.wgf", k / "b.wgf");
    EXPECT_NE(SzczegolyZapisu(k / "a.wgf", "x").find("dowiązania symboliczne tworzą pętlę"), std::string::npos);
    EXPECT_EQ(fs::read_symlink(k / "a.wgf"), "b.wgf");
    EXPECT_EQ(fs::read_symlink(k / "b.wgf"), "a.wgf");
}

TEST(OperacjePlikowe, AFileWithSeveralHardLinksIsRefusedUnchanged) {
    KatalogRoboczy k;
    Zapisz(k / "a.wgf", "wspólna treść");
    ASSERT_EQ(::link((k / "a.wgf").c_str(), (k / "b.wgf").c_str()), 0);
    EXPECT_NE(SzczegolyZapisu(k / "a.wgf", "nowa").find(KomunikatWieleDowiazan), std::string::npos);
    EXPECT_EQ(Bajty(k / "a.wgf"), "wspólna treść");
    EXPECT_EQ(Bajty(k / "b.wgf"), "wspólna treść");
    struct stat st {};
    ::stat((k / "a.wgf").c_str(), &st);
    EXPECT_EQ(st.st_nlink, 2u);
    // With the second name gone the file saves again.
    fs::remove(k / "b.wgf");
    ZapiszPlik(k / "a.wgf", "nowa", KomunikatBleduZapisu);
    EXPECT_EQ(Bajty(k / "a.wgf"), "nowa");
}

TEST(OperacjePlikowe, TheOwnerAndGroupOfAnotherUsersFileStay) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can save over a file of another user";
    KatalogRoboczy k;
    const auto plik = k / "cudzy.wgf";
    Zapisz(plik, "jego");
    ASSERT_EQ(::chown(plik.c_str(), 54321, 54322), 0);
    ASSERT_EQ(::chmod(plik.c_str(), 0640), 0);
    ZapiszPlik(plik, "nowa", KomunikatBleduZapisu);
    struct stat st {};
    ASSERT_EQ(::stat(plik.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 54321u);
    EXPECT_EQ(st.st_gid, 54322u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Bajty(plik), "nowa");
}

namespace {

// Bytes this process has read through system calls so far (Linux).
long long PrzeczytaneBajty() {
    std::ifstream io("/proc/self/io");
    std::string klucz;
    long long v = -1;
    while (io >> klucz >> v)
        if (klucz == "rchar:") return v;
    return -1;
}

} // namespace

TEST(OperacjePlikowe, AFirstLineOfAnotherKindStopsTheReadingAtOnce) {
    if (PrzeczytaneBajty() < 0) GTEST_SKIP() << "no /proc/self/io to count the bytes read";
    KatalogRoboczy k;
    struct Przypadek {
        const char* opis;
        std::string poczatek;
    };
    const Przypadek przypadki[] = {
        {"binary first line", std::string("\x7F" "ELF\0\x01\x02\x1B[31m", 12) + "\n"},
        {"no line end at all", std::string(10000, 'A')},
        {"a version line with a blank", "WIERTOGRAF 2.1 \r\n"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const auto plik = k / "duzy.wgf";
        Zapisz(plik, p.poczatek);
        // 256 MiB that take no disk space: reading them all would show in the count.
        fs::resize_file(plik, 256ull << 20);
        TDokument d;
        const long long przed = PrzeczytaneBajty();
        try {
            ZaladujProfil(plik, d);
            ADD_FAILURE() << "loaded";
        } catch (const BladPliku& e) {
            EXPECT_STREQ(e.what(), KomunikatBleduOdczytu);
            EXPECT_NE(e.Szczegoly().find("nierozpoznany wiersz wersji"), std::string::npos);
            // The quote shows no control characters.
            for (unsigned char c : e.Szczegoly()) EXPECT_TRUE(c >= 0x20 && c != 0x7F) << int(c);
        }
        EXPECT_LT(PrzeczytaneBajty() - przed, 64 << 10);
    }
}

// Writers that write to a stream save through a small buffer: the bytes are those written,
// whatever the sizes of the writes, and a failure on the way (of the device or of the
// writer itself) leaves the earlier file and no temporary one.
TEST(OperacjePlikowe, SavingFromAStreamKeepsTheBytesAndFailsCleanly) {
    KatalogRoboczy k;
    const fs::path plik = k / "rysunek.pdf";
    std::string oczekiwane;
    const auto pisz = [&](std::ostream& wy) {
        oczekiwane.clear();
        for (int i = 0; i < 3000; ++i) {
            const std::string kawalek(static_cast<size_t>(i % 7 == 0 ? 70000 : i % 50), static_cast<char>('a' + i % 26));
            wy << kawalek << i << '\n';
            oczekiwane += kawalek + std::to_string(i) + '\n';
        }
    };
    ZapiszPlikZeStrumienia(plik, pisz, KomunikatBleduZapisu);
    ASSERT_GT(oczekiwane.size(), 20u << 20);
    EXPECT_TRUE(Bajty(plik) == oczekiwane);

    ZapiszPlik(plik, "poprzedni", KomunikatBleduZapisu);
    size_t zapisane = 0;
    const auto pelny = [&](int fd, const char* dane, size_t ile) -> long {
        if (zapisane >= (1u << 20)) {
            errno = ENOSPC;
            return -1;
        }
        const long n = ::write(fd, dane, std::min(ile, (1u << 20) - zapisane));
        zapisane += static_cast<size_t>(n);
        return n;
    };
    try {
        ZapiszPlikZeStrumienia(plik, pisz, KomunikatBleduZapisu, {.Zapis = pelny});
        ADD_FAILURE() << "saved";
    } catch (const BladPliku& e) {
        EXPECT_STREQ(e.what(), "Błąd zapisu do pliku!");
        EXPECT_NE(e.Szczegoly().find("brak miejsca"), std::string::npos) << e.Szczegoly();
    }
    EXPECT_EQ(Bajty(plik), "poprzedni");

    const auto przerwany = [](std::ostream& wy) {
        wy << std::string(200000, 'x');
        throw std::runtime_error("Rysunek jest za duży");
    };
    EXPECT_THROW(ZapiszPlikZeStrumienia(plik, przerwany, KomunikatBleduZapisu), std::runtime_error);
    EXPECT_EQ(Bajty(plik), "poprzedni");
    EXPECT_EQ(k.Pliki(), std::vector<std::string>{"rysunek.pdf"});
}
