/*
 * Turns the mouse or a single finger into strokes on the board. Each position is cast as a ray
 * from the camera: a press that hits the board starts a new line, a drag adds points and carries
 * the drawer and the verifier along, and a release parks both. draws and numVertices grow and
 * empty together, and their last entries belong to the stroke in progress. The trace score is kept
 * by DrawPathChecker, which is told of new strokes, distances and erasures.
 */
#include "Scripts/Abecedario/DibujarLetrasABC.h"

#include "Scripts/Abecedario/DrawPathChecker.h"
#include "Scripts/Abecedario/SeleccionColorTrazoABC.h"
#include "Scripts/Abecedario/VerificaTrazoLetrasABC.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "platform/world/Camera.h"
#include "platform/world/LineRenderer.h"
#include "platform/world/Raycaster3D.h"

using perico::Input;
using perico::MouseButton;
using perico::Touch;
using perico::Vec2;
using perico::Vec3;

void DibujarLetrasABC::update() {
    Input* entrada = engine().system<Input>();
    if (!entrada) return;
    // Comes before the widget test, so that letting go over a button still ends the stroke.
    if (!entrada->mouseButtonHeld(MouseButton::Left) && entrada->touchCount() == 0) trazoEnCurso_ = false;
    if (const perico::UiSystem* ui = engine().system<perico::UiSystem>(); ui && ui->isPointerOverWidget())
        return;

    if (entrada->mouseButtonHeld(MouseButton::Right) ||
        (entrada->touchCount() == 2 && entrada->touch(1).phase == Touch::Phase::Moved))
        EraseDraw();

    // A frame with a left-button event returns before LeeToques, so a touch that is also reported
    // as a mouse press is not handled twice.
    if (entrada->mouseButtonDown(MouseButton::Left)) {
        EmpiezaEnPizarra(entrada->mousePosition());
        return;
    }
    if (entrada->mouseButtonHeld(MouseButton::Left)) {
        SigueEnPizarra(entrada->mousePosition());
        return;
    }
    if (entrada->mouseButtonUp(MouseButton::Left)) {
        Aparca();
        return;
    }
    LeeToques();
}

void DibujarLetrasABC::LeeToques() {
    Input& entrada = *engine().system<Input>();
    // One finger draws; two are left to the erasing gesture in update.
    if (entrada.touchCount() != 1) return;
    const Touch& toque = entrada.touch(0);
    switch (toque.phase) {
    case Touch::Phase::Began:
        EmpiezaEnPizarra(toque.position);
        break;
    case Touch::Phase::Moved:
        SigueEnPizarra(toque.position);
        break;
    case Touch::Phase::Ended:
        Aparca();
        break;
    default:
        break;
    }
}

// Leaves the hit in rayInfo, whose point may be read only after this returns true.
bool DibujarLetrasABC::LanzaRayo(Vec2 pantalla) {
    ray = mainCamera.require().screenPointToRay(pantalla);
    rayInfo = perico::Raycaster3D::cast(engine(), ray, distanciaRayo);
    return TocaPizarra();
}

bool DibujarLetrasABC::TocaPizarra() const {
    return rayInfo && rayInfo->tag() == tagPizarra;
}

void DibujarLetrasABC::EmpiezaEnPizarra(Vec2 pantalla) {
    trazoEnCurso_ = LanzaRayo(pantalla);
    if (!trazoEnCurso_) return;
    GeneraNuevoTrazo();
    // The verifier waits where the finger landed, so that the way to the first move counts.
    LlevaVerificador(rayInfo->point);
}

// The point is set as a local position but remembered as a world position, so distances are
// counted between two world points.
void DibujarLetrasABC::LlevaVerificador(Vec3 punto) {
    drawer.require().transform().setLocalPosition(punto);
    drawVerifier.require().transform().setLocalPosition(punto);
    ultimoPunto_ = drawVerifier->transform().position();
}

void DibujarLetrasABC::SigueEnPizarra(Vec2 pantalla) {
    if (LanzaRayo(pantalla)) ControlaLineaTrazo(rayInfo->point);
}

void DibujarLetrasABC::GeneraNuevoTrazo() {
    // With a limit of 3, the fourth press wipes the three strokes and starts again with one.
    if (static_cast<int>(draws.size()) >= maxDraws) EraseDraw();
    perico::SceneObject& trazo = engine().instantiate(templateDibujaTrazoLetra.require(), &sceneObject());
    trazo.transform().setLocalPosition({0, 0, 0});
    trazo.transform().setLocalRotation(0);
    trazo.setActive(true);
    lineaLetras = trazo.getComponent<perico::LineRenderer>();
    perico::Color color = SeleccionColorTrazoABC::colorTrazoLetra.toColor();
    lineaLetras->setStartColor(color);
    lineaLetras->setEndColor(color);
    draws.emplace_back(trazo);
    numVertices.push_back(0);
    if (DrawPathChecker* verificador = Verificador()) verificador->AddPointsCheckerCountByDraw();
}

void DibujarLetrasABC::ControlaLineaTrazo(Vec3 punto) {
    if (draws.empty() || !trazoEnCurso_ || !lineaLetras) return;
    // Copied first, because LlevaVerificador overwrites ultimoPunto_ with the new position.
    const std::optional<Vec3> desde = ultimoPunto_;
    LlevaVerificador(punto);
    if (desde && !VerificaTrazoLetrasABC::trazoIncorrecto)
        if (DrawPathChecker* verificador = Verificador()) verificador->CuentaRecorrido(*desde, *ultimoPunto_);
    // Tiny moves add no vertex, which keeps the line short, though their distance has already been
    // counted above.
    if (Vec3::distance(posAnteriosPuntero, punto) > distanciaMinima &&
        !VerificaTrazoLetrasABC::trazoIncorrecto) {
        int puntos = ++numVertices.back();
        lineaLetras->setPositionCount(puntos);
        posAnteriosPuntero = punto;
        lineaLetras->setPosition(puntos - 1, punto);
    }
    // The line is emptied but keeps its place in both lists, so they stay equally long.
    if (VerificaTrazoLetrasABC::trazoIncorrecto) {
        lineaLetras->setPositionCount(0);
        numVertices.back() = 0;
        if (DrawPathChecker* verificador = Verificador()) verificador->ResetPointsCheckerCountByDraw();
    }
}

void DibujarLetrasABC::EraseDraw() {
    for (const auto& trazo : draws)
        if (trazo) engine().destroy(*trazo);
    if (DrawPathChecker* verificador = Verificador()) verificador->Reset();
    draws.clear();
    numVertices.clear();
    // Until the next press makes a line, ControlaLineaTrazo sees null and returns, so a drag that
    // goes on after erasing draws nothing.
    lineaLetras = nullptr;
}

// Forgets the last point as well, so the gap between two strokes is not counted as distance
// traced.
void DibujarLetrasABC::Aparca() {
    trazoEnCurso_ = false;
    ultimoPunto_.reset();
    drawer.require().transform().setPosition(posicionAparcado);
    drawVerifier.require().transform().setPosition(posicionAparcado);
}

DrawPathChecker* DibujarLetrasABC::Verificador() const {
    return drawVerifier ? drawVerifier->getComponent<DrawPathChecker>() : nullptr;
}
