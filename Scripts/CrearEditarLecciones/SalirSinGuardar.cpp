/*
 * Keeps the requested exit in pendiente_ while the dialog is up; either answer empties it and
 * hides the dialog.
 */
#include "Scripts/CrearEditarLecciones/SalirSinGuardar.h"

#include "Scripts/CrearEditarLecciones/EditLessonManager.h"

void SalirSinGuardar::awake() {
    sceneObject().setActive(false);
}

void SalirSinGuardar::Pide(std::function<void()> salida) {
    if (!editor || !editor->HayGrabacionesSinGuardar()) {
        salida();
        return;
    }
    pendiente_ = std::move(salida);
    sceneObject().setActive(true);
}

void SalirSinGuardar::Quedarse() {
    pendiente_ = nullptr;
    sceneObject().setActive(false);
}

void SalirSinGuardar::Salir() {
    // Taken out before it runs, so an exit that calls Pide again does not lose its new request.
    std::function<void()> salida = std::move(pendiente_);
    pendiente_ = nullptr;
    sceneObject().setActive(false);
    if (salida) salida();
}
