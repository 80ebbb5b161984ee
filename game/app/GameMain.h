// The game's two hooks into the engine and the scene it runs.
#pragma once

#include <cstdint>

#include "game/core/Scene.h"

#include "engine/core/VelaCamera.h"
// The engine camera the frame loop aims every frame; kNoCamera from boot until GameMain creates it.
extern CameraHandle velaCamera;

// The frame's clear colour and the application name.
constexpr uint32_t kClearColor = 0xFF5A5A78;
constexpr const char* kApplicationName = "POKATEMA QUILMS ver1.01";

// The settings made before the window opens; first of all it installs the game's pieces (InstallGame).
bool GameBoot();
void GameMain(int argc, char** argv);

// One frame of the loop after the pump: clear, input, play time, camera, scene, present.
void GameFrame();
