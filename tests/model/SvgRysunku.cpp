/*
 * Renders a GGrafika display list as one SVG document string. SvgRysunku takes the union of the
 * boxes of elements that have points, pads it by 50 units and flips Y so that larger model Y is
 * drawn higher. It then writes lines, ellipses, polylines and labels in list order, using Kolor
 * for stroke colours and Tekst for label text.
 */
#include "SvgRysunku.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace wg {

namespace {

// The lowest byte becomes the first hex pair, which SVG reads as red: 0x0000FF gives "#FF0000" and
// 0xFF0000 gives "#0000FF".
std::string Kolor(int32_t k) {
    char b[16];
    std::snprintf(b, sizeof b, "#%02X%02X%02X", k & 0xFF, (k >> 8) & 0xFF, (k >> 16) & 0xFF);
    return b;
}

// Only the three characters that would break SVG text content are escaped; the result is used only
// between text tags, never in an attribute.
std::string Tekst(const std::string& t) {
    std::string w;
    for (char z : t) {
        if (z == '<') w += "&lt;";
        else if (z == '>') w += "&gt;";
        else if (z == '&') w += "&amp;";
        else w += z;
    }
    return w;
}

} // namespace

std::string SvgRysunku(const GGrafika& g) {
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const GElement& e : g.Elementy) {
        if (e.Pointy().empty()) continue;
        minX = std::min(minX, e.MinX);
        minY = std::min(minY, e.MinY);
        maxX = std::max(maxX, e.MaxX);
        maxY = std::max(maxY, e.MaxY);
    }
    // With no element that has points, minX stays at INT_MAX above maxX, so the drawing gets a box
    // around the origin instead.
    if (minX > maxX) minX = minY = maxX = maxY = 0;
    minX -= 50;
    minY -= 50;
    maxX += 50;
    maxY += 50;
    // Measuring from the padded maxY puts the top edge at 0 and minY at the viewBox height.
    auto Y = [&](double y) { return maxY - y; };
    char b[512];
    std::string s;
    // The picture is shown at half size: a box from 0 to 1000 becomes -50 to 1050, a viewBox 1100
    // wide and a width of 550.
    std::snprintf(b, sizeof b,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"%d 0 %d %d\">\n"
                  "<rect x=\"%d\" y=\"0\" width=\"%d\" height=\"%d\" fill=\"white\"/>\n",
                  (maxX - minX) / 2, (maxY - minY) / 2, minX, maxX - minX, maxY - minY, minX, maxX - minX,
                  maxY - minY);
    s += b;
    for (const GElement& e : g.Elementy) {
        const std::string kolor = Kolor(e.Kolor);
        const double gr = std::max(1.5, e.Grubosc * 2.35);
        const char* kreski = e.StylLinii ? " stroke-dasharray=\"15,5\"" : "";
        const auto& p = e.Punkty;
        switch (e.Typ) {
        case TypElementu::Linia:
            if (p.size() < 2) break;
            std::snprintf(b, sizeof b,
                          "<line x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\" stroke=\"%s\" stroke-width=\"%g\"%s/>\n", p[0].x,
                          Y(p[0].y), p[1].x, Y(p[1].y), kolor.c_str(), gr, kreski);
            s += b;
            break;
        case TypElementu::Elipsa:
            if (p.size() < 2) break;
            // The two points are opposite corners; centre and radii do not depend on which corner
            // comes first.
            std::snprintf(b, sizeof b,
                          "<ellipse cx=\"%g\" cy=\"%g\" rx=\"%g\" ry=\"%g\" fill=\"none\" stroke=\"%s\" "
                          "stroke-width=\"%g\"/>\n",
                          (p[0].x + p[1].x) / 2, Y((p[0].y + p[1].y) / 2), std::abs(p[1].x - p[0].x) / 2,
                          std::abs(p[1].y - p[0].y) / 2, kolor.c_str(), gr);
            s += b;
            break;
        case TypElementu::Lamana: {
            s += "<polyline fill=\"none\" stroke=\"" + kolor + "\" stroke-width=\"" + std::to_string(gr) + "\"" +
                 kreski + " points=\"";
            for (const DPunkt& q : p) {
                std::snprintf(b, sizeof b, "%g,%g ", q.x, Y(q.y));
                s += b;
            }
            s += "\"/>\n";
            break;
        }
        case TypElementu::Napis: {
            // A label needs the four corners of its box, which is outlined in grey before the
            // text.
            if (p.size() < 4) break;
            s += "<polygon fill=\"none\" stroke=\"#C0C0C0\" stroke-width=\"1\" points=\"";
            for (const DPunkt& q : p) {
                std::snprintf(b, sizeof b, "%g,%g ", q.x, Y(q.y));
                s += b;
            }
            s += "\"/>\n";
            // The cell height is Wysokosc; the em of the font is a little smaller.
            std::snprintf(b, sizeof b,
                          "<text x=\"%g\" y=\"%g\" font-family=\"Liberation Sans Narrow\" font-size=\"%g\" "
                          "fill=\"%s\" transform=\"rotate(%g %g %g)\">",
                          p[0].x, Y(p[0].y) - e.Wysokosc * 0.2, e.Wysokosc * 0.87, kolor.c_str(),
                          -e.KatObrotu / 10.0, p[0].x, Y(p[0].y));
            // The text rotates about its anchor p[0] by KatObrotu divided by 10 and negated for
            // the Y flip, so 900 gives rotate(-90 ...).
            s += b;
            s += Tekst(e.Tekst) + "</text>\n";
            break;
        }
        default:
            break;
        }
    }
    s += "</svg>\n";
    return s;
}

} // namespace wg
