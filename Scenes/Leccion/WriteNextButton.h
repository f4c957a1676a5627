#pragma once

#include "platform/core/Scene.h"

class MoveCamFromFormarPalabraAFormarOracion;

// The round "next" button of a Write stage, bottom right. Built inactive: the stage
// shows it when it is done.
class WriteNextButton {
  public:
    static MoveCamFromFormarPalabraAFormarOracion& build(perico::Scene& scene, perico::SceneObject& stage,
                                                         const std::string& name);
};
