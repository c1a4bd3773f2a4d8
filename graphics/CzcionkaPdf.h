#pragma once
// The font resource F8 of the PDF export: a Type0 font whose encoding is an embedded
// CMap over UTF-8 byte sequences, so the content can show the texts' UTF-8 bytes as
// they are, with a TrueType descendant (the font file embedded), widths and a
// ToUnicode map for search and copy.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

// CIDs for the multi-byte UTF-8 codes used (ASCII bytes are their own CIDs and are
// not listed). A 2-byte code gets its own 2-byte value; 3- and 4-byte codes get the
// free 2-byte values of the <C280>..<DFBF> space in code order, so every CID lies
// numerically inside the codespace as long as such values remain.
std::map<std::string, uint16_t> PrzydzielCid(const std::set<std::string>& kody);

// The UTF-8 codes of a valid UTF-8 text, one string per character.
std::vector<std::string> KodyUtf8(std::string_view poprawnyUtf8);

class CzcionkaPdf {
  public:
    // Opens the font file with FreeType. Throws BladCzcionki when it cannot be read
    // or has no TrueType outlines. A file is read, checked and compressed for embedding
    // once per process while it stays the same file (device, inode, size and times);
    // fonts may be opened on several threads at once.
    explicit CzcionkaPdf(const std::string& sciezka);
    ~CzcionkaPdf();
    CzcionkaPdf(const CzcionkaPdf&) = delete;
    CzcionkaPdf& operator=(const CzcionkaPdf&) = delete;

    // Registers the characters of a valid UTF-8 text.
    void Dodaj(std::string_view poprawnyUtf8);

    // The body of one object: Tekst, then Dane, then Koniec. Dane is the embedded font
    // file as this font holds it (not copied for every export), valid while the font
    // lives; the other objects are whole in Tekst.
    struct Obiekt {
        std::string Tekst;
        std::string_view Dane;
        std::string Koniec;
    };
    // The bodies of the font's objects, to be numbered pierwszy, pierwszy + 1, ...;
    // the first is the Type0 font to name as F8.
    std::vector<Obiekt> Obiekty(int pierwszy) const;

    // Exposed for checks: the encoding CMap and the ToUnicode CMap as written.
    std::string CMapKodowania() const;
    std::string CMapUnicode() const;

  private:
    struct Dane;
    std::unique_ptr<Dane> d_;
};

// zlib (Flate) compression of a stream's data.
std::string KompresujFlate(std::string_view dane);

} // namespace wg
