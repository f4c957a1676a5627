/*
 * Gathers a course's progress from the saved data into one report and writes it as plain text or
 * as an HTML page. read() does the gathering: planets with their lessons, then the counters, then
 * the two dates; the writers work from what the report holds. text() lines its columns up by
 * counting characters. html() puts one htmlBody() per report inside a shared page, and each body
 * draws a chart() for each planet. Planet names and lesson titles go through escaped() before they
 * enter the markup.
 */
#include "Scripts/Padres/ProgressReport.h"

#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Otros/EnteroDeTexto.h"
#include "Scripts/Padres/FechaDeJuego.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

// Coins and tickets are stored encrypted as text, unlike the plain integers that storedInt()
// reads; a missing key is read as empty text.
std::int32_t storedCounter(const ClaveCifrada& key) {
    return EnteroDeTexto::LeerContador(SaveOpenPlayerData::GetDecryptedString(std::string(key.nombre), ""));
}

int storedInt(const Clave<int>& key) {
    return SaveOpenPlayerData::GetInt(std::string(key.nombre));
}

// Builds two lists in one pass: the lessons to show, and the keys from which DePlaneta() works out
// the planet's percentage.
ProgressReport::Planet planetOf(const Planeta& planeta) {
    ProgressReport::Planet planet{planeta.nombre(), 0, {}};
    std::vector<ProgresoGuardado::LeccionDelPlaneta> keys;
    for (const Leccion& leccion : planeta.lecciones()) {
        // The course says whether a lesson has a writing test, while the progress calls ask
        // whether it lacks one, hence the negation here and again for hasWrite.
        bool withoutWrite = !leccion.tieneEscribir();
        keys.emplace_back(leccion.clave(), withoutWrite);
        planet.lessons.push_back(
            {leccion.titulo(), !withoutWrite, ProgresoGuardado::DeLeccion(leccion.clave(), withoutWrite)});
    }
    // The solar system's bar divides by the number of lessons listed.
    planet.percentage = ProgresoGuardado::DePlaneta(keys, static_cast<int>(keys.size()));
    return planet;
}

// "La ñ" is five bytes but four characters, so a width of 22 adds 18 spaces. A text as wide as its
// column or wider is not cut and still gets one space, which keeps it apart from the next figure.
std::string padded(const std::string& text, std::size_t width) {
    // Widths count characters, not bytes: the titles are UTF-8 ("La ñ").
    std::size_t characters =
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return text + std::string(width > characters ? width - characters : 1, ' ');
}

// Right-aligned in three places, so 5, 50 and 100 end in the same column.
std::string percent(int value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%3d", value);
    return buffer;
}

// Each character is looked at once, so the ampersand of an entity just written is not escaped
// again. Bytes of accented letters pass through unchanged. The double quote is covered because
// planet names also go inside a quoted attribute.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A channel from 0 to 1 becomes 40 to 240, so pure red turns into rgb(240,40,40).
std::string cssColor(int percentage) {
    perico::Color c = ProgresoGuardado::ColorDelPorcentaje(percentage);
    // The app's pure red, yellow and green, softened so that they print well.
    auto channel = [](float v) { return std::to_string(static_cast<int>(v * 200 + 40)); };
    return "rgb(" + channel(c.r) + "," + channel(c.g) + "," + channel(c.b) + ")";
}

// With "Perico me escucha" on, the syllables of the Listen test the child said back.
std::string dichasEnVozAlta(const ProgresoGuardado::Leccion& leccion) {
    return "dichas en voz alta: " + std::to_string(leccion.dichas) + " de " +
           std::to_string(leccion.escuchadas);
}

// A horizontal bar chart of a planet: one row per lesson with its tests and total.
std::string chart(const ProgressReport::Planet& planet) {
    // Columns start at 150, 248, 346 and 444, each a bar and a gap after the one before, which
    // makes the chart 542 wide.
    constexpr int rowHeight = 22, labelWidth = 150, barWidth = 90, gap = 8;
    const char* tests[] = {"Escuchar", "Ordenar", "Escribir", "Total"};
    const int width = labelWidth + 4 * (barWidth + gap);
    // One row more than the lessons, for the headings: three lessons give 22 * 4 + 8 = 96.
    const int height = rowHeight * (static_cast<int>(planet.lessons.size()) + 1) + gap;
    std::ostringstream svg;
    // No fixed size: the chart takes the page's width up to its own, so a phone shows it whole.
    svg << "<svg class=\"planeta\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << width << ' '
        << height << "\" style=\"max-width:" << width << "px\" role=\"img\" aria-label=\""
        << escaped(planet.name) << "\">";
    for (int t = 0; t < 4; ++t)
        svg << "<text x=\"" << labelWidth + t * (barWidth + gap) << "\" y=\"15\" class=\"cabecera\">"
            << tests[t] << "</text>";
    // The first row of lessons starts below the headings.
    int y = rowHeight;
    for (const ProgressReport::Lesson& lesson : planet.lessons) {
        svg << "<text x=\"0\" y=\"" << y + 15 << "\">" << escaped(lesson.title) << "</text>";
        const int values[] = {lesson.percentages.escuchar, lesson.percentages.ordenar,
                              lesson.percentages.escribir, lesson.percentages.total};
        for (int t = 0; t < 4; ++t) {
            int x = labelWidth + t * (barWidth + gap);
            // The grey track is drawn at full width first, because later SVG shapes cover earlier
            // ones and the coloured bar must lie on top.
            svg << "<rect x=\"" << x << "\" y=\"" << y + 3 << "\" width=\"" << barWidth
                << "\" height=\"16\" rx=\"8\" class=\"fondo\"/>";
            // Column 2 is "Escribir"; a lesson without that test gets a dash, so that it does not
            // look like a zero.
            if (t == 2 && !lesson.hasWrite) {
                svg << "<text x=\"" << x + barWidth / 2 << "\" y=\"" << y + 15
                    << "\" class=\"nada\">—</text>";
                continue;
            }
            // Multiplying before dividing keeps the whole-number result useful: 90 * 75 / 100
            // gives 67, while 75 / 100 first would give 0.
            svg << "<rect x=\"" << x << "\" y=\"" << y + 3 << "\" width=\"" << barWidth * values[t] / 100
                << "\" height=\"16\" rx=\"8\" fill=\"" << cssColor(values[t]) << "\"/>";
            svg << "<text x=\"" << x + barWidth / 2 << "\" y=\"" << y + 15 << "\" class=\"valor\">"
                << values[t] << "</text>";
        }
        y += rowHeight;
    }
    svg << "</svg>";
    return svg.str();
}

// Styles the classes that chart() and htmlBody() write, so a class renamed there has to be renamed
// here too. It travels inside the page, which needs no separate style sheet.
const char* pageStyle =
    R"(body{font-family:"Comic Neue","Comic Sans MS",sans-serif;background:#eaf6fd;color:#382614;margin:2em}
@media (max-width:600px){body{margin:.6em}section{padding:.6em .5em}}
svg.planeta{display:block;width:100%;height:auto}
h1{color:#1e88e5}h2{margin:1.2em 0 .3em}
.resumen{display:flex;flex-wrap:wrap;gap:1em;padding:0;list-style:none}
.resumen li{background:#fff;border-radius:1em;padding:.6em 1.2em;box-shadow:0 2px 4px #0002}
.resumen b{font-size:1.6em;color:#1e88e5;display:block}
section{background:#fff;border-radius:1.2em;padding:1em 1.4em;margin:1em 0;box-shadow:0 2px 4px #0002}
.barra{display:inline-block;width:12em;max-width:40%;height:1em;border-radius:.5em;background:#ddd;vertical-align:middle;margin-left:.6em}
.barra span{display:block;height:100%;border-radius:.5em;background:#ffc71a}
svg text{font-size:13px;font-family:inherit;fill:#382614}
svg .cabecera{font-weight:bold}svg .valor,svg .nada{text-anchor:middle}svg .fondo{fill:#eee})";

} // namespace

// The order matters beyond the words: read() pairs these labels with its values by position, and
// MuestraProgreso fills its counters in the same order.
std::vector<std::string> ProgressReport::figureLabels() {
    return {"Monedas",
            "Entradas del editor",
            "Estrellas de las tablas",
            "Récord de Perico vuela",
            "Récord de Perico corre",
            "Récord de La serpiente"};
}

// Nothing here names the child whose data is read; the caller settles that beforehand, as
// MuestraProgreso does with ValoresDelNino. The child's name is not filled in either.
ProgressReport ProgressReport::read(const BibliotecaDeContenido& course) {
    ProgressReport report;
    for (const Planeta& planeta : course.planetas())
        report.planets_.push_back(planetOf(planeta));
    const std::vector<std::string> labels = figureLabels();
    // Same order as figureLabels(). The loop below runs to the number of labels, so a label added
    // there needs its value here, or the loop would read past the array.
    const int values[] = {
        storedCounter(ClavesGuardado::SavedCoins),     storedCounter(ClavesGuardado::SavedEditContentTickets),
        storedInt(ClavesGuardado::EstrellasGanadas),   storedInt(ClavesGuardado::RecordPajaroVoladorGame),
        storedInt(ClavesGuardado::PuntajeJuegoPerico), storedInt(ClavesGuardado::RecordSnakeGame)};
    for (std::size_t i = 0; i < labels.size(); ++i)
        report.figures_.push_back({labels[i], values[i]});
    report.made_ = FechaDeJuego::Hoy();
    report.lastPlay_ = FechaDeJuego::Ultima();
    return report;
}

std::string ProgressReport::dates() const {
    return "Hecho el " + made_ + " · Último juego: " + (lastPlay_.empty() ? "todavía ninguno" : lastPlay_);
}

std::string ProgressReport::text() const {
    std::ostringstream out;
    out << heading() << "\n" << dates() << "\n\n";
    for (const Figure& figure : figures_)
        out << padded(figure.label + ":", 34) << figure.value << '\n';
    for (const Planet& planet : planets_) {
        // The planet's name takes 24 columns, the same as the two spaces and 22 columns of a
        // lesson, so the figures below start from one edge.
        out << '\n' << padded(planet.name, 24) << percent(planet.percentage) << " %\n";
        out << "  " << padded("", 22) << "Escuchar  Ordenar  Escribir  Total\n";
        for (const Lesson& lesson : planet.lessons) {
            const ProgresoGuardado::Leccion& p = lesson.percentages;
            // The runs of spaces set each three-place figure under the end of its heading: five
            // spaces and three digits match the eight letters of "Escuchar". Changing a heading
            // means changing these too.
            out << "  " << padded(lesson.title, 22) << "     " << percent(p.escuchar) << "      "
                << percent(p.ordenar) << "       " << (lesson.hasWrite ? percent(p.escribir) : "  -")
                << "    " << percent(p.total) << '\n';
            // The spoken line appears only when syllables were counted, which also avoids a bare
            // "0 de 0".
            if (p.escuchadas > 0) out << "  " << padded("", 22) << dichasEnVozAlta(p) << '\n';
        }
    }
    return out.str();
}

std::string ProgressReport::heading() const {
    return child_.empty() ? "Progreso en Perico" : "Progreso de " + child_ + " en Perico";
}

std::string ProgressReport::html() const {
    // A list of one, so a single report and a family's go through the same page builder.
    return html({*this});
}

// One page for several children's reports, one after the other, each under its heading.
std::string ProgressReport::html(const std::vector<ProgressReport>& reports) {
    std::ostringstream page;
    // A lone report gives the page its own heading as title; several, or none, get the general
    // one.
    const std::string title = reports.size() == 1 ? reports.front().heading() : "Progreso en Perico";
    page << "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"es\"><head><meta "
            "charset=\"utf-8\"/>"
         << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>"
         << "<title>" << escaped(title) << "</title><style>" << pageStyle << "</style></head><body>";
    for (const ProgressReport& report : reports)
        page << report.htmlBody();
    page << "</body></html>\n";
    return page.str();
}

// Leaves out the document's head and closing tags, so that several bodies can follow one another
// in a page.
std::string ProgressReport::htmlBody() const {
    std::ostringstream page;
    page << "<h1>" << escaped(heading()) << "</h1><p>" << escaped(dates()) << "</p><ul class=\"resumen\">";
    for (const Figure& figure : figures_)
        page << "<li><b>" << figure.value << "</b>" << escaped(figure.label) << "</li>";
    page << "</ul>";
    for (const Planet& planet : planets_) {
        // The percentage serves twice, as the figure in the heading and as the width of the inner
        // span: 40 fills 40 % of the bar.
        page << "<section><h2>" << escaped(planet.name) << " · " << planet.percentage
             << " %<span class=\"barra\"><span style=\"width:" << planet.percentage
             << "%\"></span></span></h2>" << chart(planet);
        for (const Lesson& lesson : planet.lessons)
            if (lesson.percentages.escuchadas > 0)
                page << "<p>" << escaped(lesson.title) << ": " << dichasEnVozAlta(lesson.percentages)
                     << "</p>";
        page << "</section>";
    }
    return page.str();
}
