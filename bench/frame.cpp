// One headless frame (update and draw) of an interface of 200 widgets at 1280x720:
// 100 images and 100 texts in a grid, some moving each frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/render/Surface.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/InterfaceBuilder.h"

#include <benchmark/benchmark.h>

using namespace perico;

namespace {

class Bob : public Behaviour {
  public:
    void update() override {
        Vec2 p = sceneObject().rect().anchoredPosition();
        sceneObject().rect().setAnchoredPosition(
            {p.x, p.y + (static_cast<int>(time() * 60) % 2 ? 1.0f : -1.0f)});
    }
};

void buildGrid(Scene& scene) {
    SceneObject& canvas = test::makeCanvas(scene);
    for (int i = 0; i < 100; ++i) {
        // Ten columns and ten rows: i = 37 is column 7, row 3, so x = -560 + 868 = 308 and y =
        // -300 + 198 = -102. The colour ramps stay within 0 to 1 up to i = 99, where red is 0.992
        // and blue 0.108.
        Vec2 at{-560.0f + static_cast<float>(i % 10) * 124, -300.0f + static_cast<float>(i / 10) * 66};
        Image& image = test::makeImage(scene, canvas, "Tile " + std::to_string(i), at, {110, 56},
                                       {0.2f + 0.008f * i, 0.5f, 0.9f - 0.008f * i, 1});
        // One image in four moves, 25 in all, and its label goes with it as its child.
        if (i % 4 == 0) image.sceneObject().addComponent<Bob>();
        SceneObject& label = scene.createInterfaceObject("Label", &image.sceneObject());
        label.rect().setAnchors({0, 0}, {1, 1});
        label.rect().setSizeDelta({0, 0});
        Text& text = label.addComponent<Text>();
        text.setText("ma " + std::to_string(i));
        text.setFontSize(24);
    }
}

void BM_HeadlessFrame200Widgets(benchmark::State& state) {
    test::HeadlessApp app;
    app.engine().sceneLoader().add("Grid", buildGrid);
    app.engine().startWith("Grid");
    app.host().frame();
    app.host().render(); // warm the picture and text caches, as a running app has them
    for (auto _ : state) {
        app.host().frame();
        app.host().draw();
    }
}
BENCHMARK(BM_HeadlessFrame200Widgets)->Unit(benchmark::kMillisecond);

} // namespace
