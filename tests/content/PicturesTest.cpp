// Every picture of Assets/art can be drawn by the engine's SVG reader and is credited.

#include "platform/files/AssetFolder.h"
#include "platform/render/Surface.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

// Root of the directory walk, of the relative names in messages and of the path to CREDITS.md, so
// all three agree on one folder.
std::filesystem::path carpetaDeDibujos() {
    return perico::AssetFolder::source() / "art";
}

// Subfolders are walked too, and files other than .svg and .png, such as the credits, are passed
// over.
std::vector<std::filesystem::path> todosLosDibujos() {
    std::vector<std::filesystem::path> dibujos;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(carpetaDeDibujos()))
        if (entrada.is_regular_file() &&
            (entrada.path().extension() == ".svg" || entrada.path().extension() == ".png"))
            dibujos.push_back(entrada.path());
    // Directory iteration has no fixed order; sorting keeps failures in the same order from run to
    // run.
    std::sort(dibujos.begin(), dibujos.end());
    return dibujos;
}

// A file that cannot be opened gives an empty string, not an error. A drawing then fails for its
// missing viewBox, and an unreadable credits file leaves each picture uncredited.
std::string leer(const std::filesystem::path& archivo) {
    std::ifstream entrada(archivo, std::ios::binary);
    std::stringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
}

// Gives forward slashes on any platform, for instance planetas/sol.svg, because the result is
// searched for in the text of CREDITS.md.
std::string relativo(const std::filesystem::path& archivo) {
    return std::filesystem::relative(archivo, carpetaDeDibujos()).generic_string();
}

// What the SVG reader would silently leave out or draw wrongly.
std::vector<std::string> loQueNoSeDibujaria(const std::string& svg) {
    // These are plain substring searches, not XML parsing, so a match inside an XML comment counts
    // too. An empty list means nothing was found.
    std::vector<std::string> faltas;
    if (svg.find("<text") != std::string::npos) faltas.push_back("<text> is not drawn");
    if (svg.find("<style") != std::string::npos) faltas.push_back("<style> is ignored");
    if (svg.find(" class=") != std::string::npos) faltas.push_back("class attributes are ignored");
    if (svg.find("<use") != std::string::npos) faltas.push_back("<use> is not followed");
    if (svg.find("viewBox=") == std::string::npos) faltas.push_back("no viewBox to scale by");
    // Matches the opening tag up to its first closing bracket, so the colour stops inside the
    // gradient are not examined.
    static const std::regex gradiente(R"(<(linear|radial)Gradient\b[^>]*>)");
    // Group 1 is the attribute name and group 2 its value: cx="50%" gives cx and 50%.
    static const std::regex coordenada(R"(\b(x1|y1|x2|y2|cx|cy|r|fx|fy)="([^"]*)\")");
    // A default-constructed iterator marks the end of any search, so fin ends both loops.
    for (std::sregex_iterator g(svg.begin(), svg.end(), gradiente), fin; g != fin; ++g) {
        std::string etiqueta = g->str();
        // Such a gradient gives its coordinates in the drawing's own units, so percentages are not
        // demanded of it.
        if (etiqueta.find("userSpaceOnUse") != std::string::npos) continue;
        // The iterator points into etiqueta, which is why the tag is kept in a named string. With
        // x1="0" and x2="100%", x1 is reported and x2 passes.
        for (std::sregex_iterator c(etiqueta.begin(), etiqueta.end(), coordenada); c != fin; ++c)
            if ((*c)[2].str().back() != '%')
                faltas.push_back("gradient " + (*c)[1].str() + " not in percent");
    }
    return faltas;
}

} // namespace

TEST(Pictures, NoneUsesWhatTheSvgReaderLeavesOut) {
    for (const auto& dibujo : todosLosDibujos()) {
        if (dibujo.extension() != ".svg") continue;
        // Comparing with an empty list, instead of asking whether it is empty, makes a failure
        // print the faults found.
        EXPECT_EQ(loQueNoSeDibujaria(leer(dibujo)), std::vector<std::string>{}) << relativo(dibujo);
    }
}

TEST(Pictures, EveryPictureRasterisesToAVisibleImage) {
    // With a side of 64 the threshold below is 4096 / 200 = 20 in integer division, so a picture
    // needs at least 21 opaque pixels.
    const int lado = 64;
    for (const auto& dibujo : todosLosDibujos()) {
        SCOPED_TRACE(relativo(dibujo));
        perico::Surface imagen;
        ASSERT_NO_THROW(imagen = perico::Surface::load(dibujo, lado, lado));
        ASSERT_EQ(imagen.width(), lado);
        // Even the smallest part of the parrot covers more than a few stray pixels.
        EXPECT_GT(imagen.opaquePixelCount(), lado * lado / 200);
    }
}

TEST(Pictures, EveryPictureIsCreditedWithItsOrigin) {
    std::string creditos = leer(carpetaDeDibujos() / "CREDITS.md");
    for (const auto& dibujo : todosLosDibujos()) {
        std::string nombre = relativo(dibujo);
        // The backticks on both sides stop a name from matching as the tail or the start of a
        // longer one.
        bool porRuta = creditos.find("`" + nombre + "`") != std::string::npos;
        // The other accepted form names the file and its folder separately, anywhere in the text:
        // `sol.svg` in one place and `planetas/` in another.
        bool enSuCarpeta =
            creditos.find("`" + dibujo.filename().string() + "`") != std::string::npos &&
            creditos.find("`" + dibujo.parent_path().filename().string() + "/`") != std::string::npos;
        EXPECT_TRUE(porRuta || enSuCarpeta) << nombre << " is not in CREDITS.md";
    }
}

TEST(Pictures, TheAppHasItsParrotPlanetsIconHandsAndRewards) {
    // The other tests check whatever files they find, so a deleted picture would go unnoticed
    // there; this list makes its absence a failure.
    const char* necesarios[] = {"icono.svg",
                                "perico/perico.svg",
                                "perico/cabeza.svg",
                                "perico/cuerpo.svg",
                                "perico/pico.svg",
                                "perico/pico-abajo.svg",
                                "perico/ala-izquierda.svg",
                                "perico/ala-derecha.svg",
                                "perico/cola.svg",
                                "planetas/sol.svg",
                                "planetas/mercurio.svg",
                                "planetas/venus.svg",
                                "planetas/tierra.svg",
                                "planetas/marte.svg",
                                "planetas/jupiter.svg",
                                "planetas/saturno.svg",
                                "planetas/urano.svg",
                                "planetas/neptuno.svg",
                                "premios/moneda.svg",
                                "premios/estrella.svg",
                                "ayuda/mano-arriba.svg",
                                "botones/boton.svg",
                                "botones/boton-resaltado.svg",
                                "botones/boton-pulsado.svg",
                                "botones/boton-desactivado.svg",
                                "botones/atras.svg"};
    for (const char* nombre : necesarios)
        EXPECT_TRUE(std::filesystem::is_regular_file(carpetaDeDibujos() / nombre)) << nombre;
}
