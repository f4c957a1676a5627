/*
 * Once per frame, after the updates, the camera's background colour is compared with the one seen
 * last, and a change or an elapsed interval starts a pass over the graphics in draw order. The
 * pass picks the texts that lie on the bare background and gives each the ink TintaPara() chooses.
 * textos_ remembers for each of them its own colour and the ink given last, which is how a later
 * pass tells a colour set by the screen from one set here.
 */
#include "Scripts/Ajustes/TintaLegibleSobreFondo.h"

#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Contrast.h"
#include "platform/ui/UiSystem.h"
#include "platform/world/Camera.h"

#include <algorithm>

namespace {

constexpr perico::Color tintaOscura{0.10f, 0.10f, 0.14f, 1};
constexpr perico::Color tintaClara{1, 1, 1, 1};

bool mismoColor(const perico::Color& a, const perico::Color& b) {
    return a.approximately(b);
}

} // namespace

perico::Color TintaLegibleSobreFondo::TintaPara(perico::Color propio, int tamano, perico::Color fondo) {
    // The size picks the limit: a text of size 31 needs 4.5, one of size 32 needs 3.
    const double minimo = tamano >= tamanoGrande ? contrasteTextoGrande : contrasteTexto;
    if (perico::Contrast::ratio(propio, fondo) >= minimo) return propio;
    // White on white has a ratio of 1, below either limit, so it takes the dark ink. On a tie the
    // dark ink wins.
    perico::Color tinta =
        perico::Contrast::ratio(tintaOscura, fondo) >= perico::Contrast::ratio(tintaClara, fondo)
            ? tintaOscura
            : tintaClara;
    // Only the hue changes: a half faded text stays half faded.
    tinta.a = propio.a;
    return tinta;
}

void TintaLegibleSobreFondo::lateUpdate() {
    const perico::Camera* camara = sceneObject().getComponent<perico::Camera>();
    if (!camara) return;
    desdeRepaso_ += deltaTime();
    const perico::Color fondo = camara->backgroundColor();
    // fondoVisto_ starts at -1 in every component, which no real background matches, so the first
    // frame with a camera makes a pass without waiting.
    if (mismoColor(fondo, fondoVisto_) && desdeRepaso_ < segundosEntreRepasos) return;
    fondoVisto_ = fondo;
    desdeRepaso_ = 0;
    Repasa(fondo);
}

void TintaLegibleSobreFondo::Repasa(perico::Color fondo) {
    // Entries whose text no longer exists go first, so the list doesn't grow as screens come and
    // go.
    std::erase_if(textos_, [](const Texto& t) { return !t.texto; });
    const perico::UiSystem* interfaz = engine().system<perico::UiSystem>();
    if (!interfaz) return;
    const auto& dibujados = interfaz->graphicsInDrawOrder();
    for (std::size_t i = 0; i < dibujados.size(); ++i) {
        auto* texto = dynamic_cast<perico::Text*>(dibujados[i]);
        // The span ends before index i: only what is drawn earlier can lie under this text.
        if (!texto || !SobreElFondo(*texto, {dibujados.data(), i})) continue;
        // This reference holds only until the next Registro() call, which may grow the vector and
        // move its entries.
        Texto& registro = Registro(*texto);
        // A colour its screen gave it since is its own from now on.
        if (!mismoColor(texto->color(), registro.puesta)) registro.propio = texto->color();
        // The choice starts from the text's own colour, not from the ink it wears now; otherwise a
        // text once darkened would never return to its own colour.
        registro.puesta = TintaPara(registro.propio, texto->fontSize(), fondo);
        texto->setColor(registro.puesta);
    }
}

TintaLegibleSobreFondo::Texto& TintaLegibleSobreFondo::Registro(perico::Text& texto) {
    auto visto =
        std::find_if(textos_.begin(), textos_.end(), [&](const Texto& t) { return t.texto == &texto; });
    if (visto != textos_.end()) return *visto;
    // Both colours start as the current one, so the check in Repasa() sees no change on the first
    // pass.
    return textos_.emplace_back(Texto{texto, texto.color(), texto.color()});
}

// Nothing drawn before it (a card, a panel, a picture) lies under its centre.
bool TintaLegibleSobreFondo::SobreElFondo(const perico::Text& texto,
                                          std::span<perico::Graphic* const> debajo) {
    const perico::RectTransform* propio = texto.sceneObject().rectTransform();
    if (!propio) return false;
    perico::Vec2 esquinas[4];
    propio->worldCorners(esquinas);
    // Corners 0 and 2 are opposite: (100, 50) and (300, 90) give the centre (200, 70).
    const perico::Vec2 centro = (esquinas[0] + esquinas[2]) * 0.5f;
    return std::none_of(debajo.begin(), debajo.end(), [&](const perico::Graphic* grafico) {
        const perico::RectTransform* area = grafico->sceneObject().rectTransform();
        // Other texts and graphics less than half opaque don't count as cover; an alpha of exactly
        // 0.5 does.
        if (!area || dynamic_cast<const perico::Text*>(grafico) || grafico->drawColor().a < 0.5f)
            return false;
        perico::Vec2 borde[4];
        area->worldCorners(borde);
        return centro.x >= borde[0].x && centro.x <= borde[2].x && centro.y >= borde[0].y &&
               centro.y <= borde[2].y;
    });
}
