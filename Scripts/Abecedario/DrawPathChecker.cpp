/*
 * Keeps the trace score in two records that grow together: `points`, the names of the checkpoints
 * met, in order, and `pointsCount`, one tally per stroke. Trigger contacts and the path swept by
 * `CuentaRecorrido` both end in `Cuenta`, where a name counts once however often it is met. A
 * stroke must be opened with `AddPointsCheckerCountByDraw` before its checkpoints can raise the
 * score. Counting and wiping set a new `percentage`, and `update` slides the bar towards it.
 */
#include "Scripts/Abecedario/DrawPathChecker.h"

#include "Scripts/Abecedario/PointsCheckGenerator.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <numeric>

float DrawPathChecker::ValorBarra() const {
    return sliderPercentDrawText ? sliderPercentDrawText->value() : 0;
}

void DrawPathChecker::PonBarra(float valor) {
    if (sliderPercentDrawText) sliderPercentDrawText->setValue(valor);
}

// `speedAnim` grows by 5 a second, so a slide from rest takes 0.2 s: going from 0.2 to 0.6, the
// bar stands at 0.4 after 0.1 s. The clamp makes the last step land on the target instead of
// passing it.
void DrawPathChecker::update() {
    if (!animateProgress) return;
    speedAnim += 5 * deltaTime();
    PonBarra(currentPercent + (percentage - currentPercent) * std::clamp(speedAnim, 0.0f, 1.0f));
    if (speedAnim >= 1) {
        animateProgress = false;
        speedAnim = 0;
    }
}

void DrawPathChecker::onTriggerEnter2D(perico::Collider2D& other) {
    Cuenta(other.sceneObject());
}

void DrawPathChecker::Cuenta(perico::SceneObject& punto) {
    if (!punto.compareTag(tagCheckpoint)) return;
    // The letter's total is taken at the first checkpoint and kept until `Reset`. While it is 0
    // the share is set to 0, which avoids a division by zero.
    if (totalCheckPoints == 0) {
        const PointsCheckGenerator* letra =
            punto.parent() ? punto.parent()->getComponent<PointsCheckGenerator>() : nullptr;
        if (letra) totalCheckPoints = letra->pointsCount;
    }
    if (std::find(points.begin(), points.end(), punto.name()) != points.end()) return;
    // The slide starts from where the bar stands now, so a checkpoint met in mid-slide does not
    // pull it back.
    currentPercent = ValorBarra();
    if (!pointsCount.empty()) {
        ++pointsCount.back();
        allPoints = std::accumulate(pointsCount.begin(), pointsCount.end(), 0);
    }
    percentage =
        totalCheckPoints > 0 ? static_cast<float>(allPoints) / static_cast<float>(totalCheckPoints) : 0;
    points.push_back(punto.name());
    animateProgress = true;
}

// Everything goes, the running total and a moving bar too, so that the next letter
// starts from nothing.
void DrawPathChecker::Reset() {
    points.clear();
    pointsCount.clear();
    totalCheckPoints = 0;
    allPoints = 0;
    percentage = 0;
    currentPercent = 0;
    animateProgress = false;
    speedAnim = 0;
    PonBarra(0);
}

void DrawPathChecker::AddPointsCheckerCountByDraw() {
    pointsCount.push_back(0);
}

// The score drops with the wiped stroke at once: "¡Listo!" never shows checkpoints
// that no longer count.
void DrawPathChecker::ResetPointsCheckerCountByDraw() {
    // Names are appended as they are met, so the last `k` belong to the current stroke. With
    // tallies {3, 2} and ten checkpoints, two names go, the total falls from 5 to 3 and the share
    // to 0.3. The names removed can count again.
    int k = pointsCount.empty() ? 0 : pointsCount.back();
    // The cap keeps the iterator from stepping back past the start of the list.
    points.erase(points.end() - std::min<std::ptrdiff_t>(k, static_cast<std::ptrdiff_t>(points.size())),
                 points.end());
    if (pointsCount.empty() || k == 0) return;
    pointsCount.back() = 0;
    Recalcula();
}

void DrawPathChecker::Recalcula() {
    currentPercent = ValorBarra();
    allPoints = std::accumulate(pointsCount.begin(), pointsCount.end(), 0);
    percentage =
        totalCheckPoints > 0 ? static_cast<float>(allPoints) / static_cast<float>(totalCheckPoints) : 0;
    animateProgress = true;
}

void DrawPathChecker::CheckCompleteDraw() {
    float porCiento = percentage * 100;
    // With nothing counted the screen stays shut. Otherwise the share is rounded: 7 of 9 is 77.8
    // and shows as 78%.
    if (!(porCiento > 0)) return;
    if (textPercentageDraw) textPercentageDraw->setText(std::to_string(std::lround(porCiento)) + "%");
    screenCompleteDraw.require().setActive(true);
}

// The letter shown is the one whose checkpoints are active; it is looked up again
// once it is hidden (the carousel moved on).
perico::SceneObject* DrawPathChecker::LetraVisible() {
    if (letra_ && letra_->activeInHierarchy()) return letra_.get();
    letra_ = nullptr;
    engine().forEachRoot([this](perico::SceneObject& raiz) {
        if (letra_) return;
        if (auto* letra = raiz.getComponentInChildren<PointsCheckGenerator>()) letra_ = letra->sceneObject();
    });
    return letra_.get();
}

namespace {

float Radio(const perico::SceneObject& objeto) {
    // An object without a circle has reach 0 and is measured as a bare point.
    const auto* circulo = objeto.getComponent<perico::CircleCollider2D>();
    return circulo ? circulo->radius() * objeto.transform().lossyScale().x : 0;
}

// Where along the segment a point comes closest (0 at `a`, 1 at `b`), and how close.
std::pair<float, float> Cercania(perico::Vec2 a, perico::Vec2 b, perico::Vec2 p) {
    perico::Vec2 ab = b - a;
    float largo = ab.x * ab.x + ab.y * ab.y;
    // From (0,0) to (4,0) with the point at (1,3), `t` is 4 / 16 = 0.25 and the distance 3. A
    // finger that did not move gives length 0, and `t` stays 0 instead of dividing by it.
    float t = largo > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / largo, 0.0f, 1.0f) : 0;
    return {t, perico::Vec2::distance(a + ab * t, p)};
}

} // namespace

void DrawPathChecker::CuentaRecorrido(perico::Vec3 desde, perico::Vec3 hasta) {
    perico::SceneObject* letra = LetraVisible();
    if (!letra) return;
    const float alcance = Radio(sceneObject());
    std::vector<std::pair<float, perico::SceneObject*>> pasados;
    for (std::size_t i = 0; i < letra->childCount(); ++i) {
        perico::SceneObject& punto = letra->child(i);
        if (!punto.compareTag(tagCheckpoint) || !punto.activeInHierarchy()) continue;
        auto [t, distancia] = Cercania(desde.xy(), hasta.xy(), punto.transform().position().xy());
        // Two circles touch when their centres are no further apart than the sum of their radii.
        if (distancia <= alcance + Radio(punto)) pasados.emplace_back(t, &punto);
    }
    // Checkpoints count in the order the finger passed them; ties keep the order of the letter's
    // children.
    std::stable_sort(pasados.begin(), pasados.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [t, punto] : pasados)
        Cuenta(*punto);
}
