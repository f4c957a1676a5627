/*
 * Copies one child's progress report into the page's texts and bars. The child's number is the
 * only state kept: start() takes it from whoever plays, OtroNino() moves it on, and both then
 * redraw everything through MuestraNino(). Bars are matched to the report by position alone, so
 * the scene's lists must follow the report's order.
 */
#include "Scripts/Padres/MuestraProgreso.h"

#include "Scripts/Padres/ProgressReport.h"
#include "Scripts/SaveOpenPlayerData/Familia.h"
#include "Scripts/SaveOpenPlayerData/ValoresDelNino.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Picture.h"

#include <algorithm>
#include <string>

void MuestraProgreso::start() {
    nino_ = Familia::QuienJuega();
    MuestraNino();
}

void MuestraProgreso::OtroNino() {
    const std::vector<Nino> ninos = Familia::Ninos();
    auto actual =
        std::find_if(ninos.begin(), ninos.end(), [&](const Nino& nino) { return nino.numero == nino_; });
    // After the last child, or when the number is no longer in the family, the first one comes:
    // with three children the third gives way to the first.
    nino_ = (actual == ninos.end() || actual + 1 == ninos.end() ? ninos.begin() : actual + 1)->numero;
    MuestraNino();
}

void MuestraProgreso::MuestraNino() {
    const std::vector<Nino> ninos = Familia::Ninos();
    if (botonNino) botonNino->setActive(ninos.size() > 1);
    for (const Nino& nino : ninos) {
        if (nino.numero != nino_) continue;
        if (nombreNino) nombreNino->setText(Familia::NombreDe(nino));
        if (animalNino)
            animalNino->setPicture(perico::Picture::asset(
                "ninos/" + std::string(Familia::Animales()[static_cast<std::size_t>(nino.animal)].archivo) +
                ".svg"));
    }
    if (!curso) return;
    // read() takes no child's number, so this object has to be built before it and live through
    // the reading for the figures to be those of nino_.
    ValoresDelNino suyos(nino_);
    const ProgressReport report = ProgressReport::read(*curso);
    // The shorter of the two lists sets the end, so a page with fewer texts than figures shows
    // just the first ones.
    for (std::size_t i = 0; i < cifras.size() && i < report.figures().size(); ++i)
        if (cifras[i]) cifras[i]->setText(std::to_string(report.figures()[i].value));
    if (ultimoJuego)
        ultimoJuego->setText(report.lastPlay().empty() ? "Sin juegos todavía"
                                                       : "Último juego: " + report.lastPlay());
    // barra runs on across planets and is not reset: the course's third lesson fills bars 8 to 11.
    std::size_t planeta = 0, barra = 0;
    for (const ProgressReport::Planet& planet : report.planets()) {
        if (planeta < planetas.size()) Muestra(planetas[planeta++], planet.percentage);
        for (const ProgressReport::Lesson& lesson : planet.lessons) {
            const ProgresoGuardado::Leccion& p = lesson.percentages;
            // Four bars are used up even when the lesson has no writing test; skipping one would
            // shift the bars of the lessons after it.
            for (int valor : {p.escuchar, p.ordenar, p.escribir, p.total})
                if (barra < lecciones.size()) Muestra(lecciones[barra++], valor);
        }
    }
}

void MuestraProgreso::Muestra(Barra& barra, int porcentaje) {
    // No fill: a test the lesson does not have, shown as a dash.
    if (!barra.relleno) return;
    // The fill is a fraction, so 75 becomes 0.75.
    barra.relleno->setFillAmount(static_cast<float>(porcentaje) / 100.0f);
    barra.relleno->setColor(ProgresoGuardado::ColorDelPorcentaje(porcentaje));
    if (barra.valor) barra.valor->setText(std::to_string(porcentaje));
}
